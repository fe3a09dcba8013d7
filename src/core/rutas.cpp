#include "core/rutas.h"

#include "core/modelo.h"

QString RutaConBarra(const QString& carpeta)
{
    return carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/');
}

QString LimpiaNombreSufijo(const QString& texto)
{
    static const QString kSustituidos = QStringLiteral("/,*ñ!¡?¿\\<>;:Ç");
    QString limpio = texto;
    for (QChar& c : limpio)
        if (kSustituidos.contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    return limpio;
}

QString LimpiaControles(const QString& texto)
{
    QString limpio = texto;
    for (QChar& c : limpio)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    return limpio;
}

void CalculaSufijoExplotacion(Modelo& m)
{
    if (m.NumExplotaciones() <= 0 || m.ExplotacionActual < 1 || m.ExplotacionActual > m.NumExplotaciones())
        return;
    m.SufijoExplotacion =
        LimpiaNombreSufijo(m.Explotaciones[m.ExplotacionActual].NombreExplotacion) + QStringLiteral(".Exp");
}

QString SufijoCampaña(const QString& explotacion, const QString& campaña)
{
    return LimpiaNombreSufijo(explotacion + QStringLiteral(" Ejercicio ") + campaña) + QStringLiteral(".Cam");
}

QString SufijoDeCampaña(const Modelo& m, int campaña)
{
    if (m.NumExplotaciones() <= 0 || campaña <= 0 || m.ExplotacionActual < 1
        || m.ExplotacionActual > m.NumExplotaciones())
        return QString();
    return SufijoCampaña(m.Explotaciones[m.ExplotacionActual].NombreExplotacion,
                         m.Campañas.Nombre(m.ExplotacionActual, campaña));
}

void CalculaSufijoCampaña(Modelo& m)
{
    const QString sufijo = SufijoDeCampaña(m, m.CampañaActual);
    if (!sufijo.isEmpty())
        m.SufijoCampaña = sufijo;
}

bool NombreCarpetaValido(const QString& nombre)
{
    const QString recortado = nombre.trimmed();
    if (recortado.isEmpty() || recortado == QLatin1String(".") || recortado == QLatin1String(".."))
        return false;
    for (QChar c : nombre)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    return true;
}

bool NombreCarpetaPortable(const QString& nombre)
{
    static const QString kProhibidos = QStringLiteral(":*?\"<>|");
    if (!NombreCarpetaValido(nombre))
        return false;
    for (QChar c : nombre)
        if (kProhibidos.contains(c))
            return false;
    return true;
}

bool NombreCarpetaCabe(const QString& nombre)
{
    return nombre.toUtf8().size() <= kMaxBytesNombreExplotacion;
}

void EstableceRutaExplotacion(Modelo& m)
{
    m.RutaExplotacion.clear();
    if (m.ExplotacionActual < 1 || m.ExplotacionActual > m.NumExplotaciones())
        return;
    const QString& nombre = m.Explotaciones[m.ExplotacionActual].NombreExplotacion;
    if (NombreCarpetaValido(nombre))
        m.RutaExplotacion = m.RutaPrograma + nombre + QLatin1Char('/');
}

QString RutaFicheroPrograma(const Modelo& m, const QString& nombre)
{
    return m.RutaPrograma + nombre;
}

QString RutaFicheroExplotacion(const Modelo& m, const QString& palabra)
{
    if (m.RutaExplotacion.isEmpty())
        return {};
    return m.RutaExplotacion + palabra + m.SufijoExplotacion;
}

QString RutaFicheroCampaña(const Modelo& m, const QString& palabra)
{
    // Without a campaign suffix no campaign is selected: nothing may be
    // stored under another campaign's name.
    if (m.RutaExplotacion.isEmpty() || m.SufijoCampaña.isEmpty())
        return {};
    return m.RutaExplotacion + palabra + m.SufijoCampaña;
}

void PreparaRutaExplotacion(Modelo& m)
{
    CalculaSufijoExplotacion(m);
    EstableceRutaExplotacion(m);
}

void PreparaRutaCampaña(Modelo& m)
{
    PreparaRutaExplotacion(m);
    CalculaSufijoCampaña(m);
}
