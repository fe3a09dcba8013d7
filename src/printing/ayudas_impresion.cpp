#include "printing/ayudas_impresion.h"

#include "base/textos.h"
#include "core/destinatarios_por_nombre.h"
#include "core/modelo.h"
#include "platform/guardar_como.h"
#include "platform/impresora.h"
#include "platform/progreso.h"
#include "printing/frm_prt_dlg.h"


namespace {

constexpr int kTabDefecto = 16;
constexpr int kAnchoDefecto = 102;
// Texts written in capitals print wider: their lines are this much shorter.
constexpr int kReduccionMayusculas = 32;

bool SegundaEsMayuscula(const QString& texto)
{
    if (texto.size() < 2)
        return false;
    const QChar c = texto.at(1);
    return c != c.toLower();
}

void CuentaLinea(Modelo& m)
{
    ++m.LineasTextoImpresion;
}

// Removes, once per position from the first to the one before the last, the
// character there when `quita` says so; a removed character's successor moves
// into its place and is not looked at.
template <typename Condicion>
void PasadaLimpieza(QString& texto, Condicion quita)
{
    const qsizetype longitud = texto.size();
    for (qsizetype i = 0; i < longitud - 1; ++i) {
        if (i >= texto.size())
            break;
        if (quita(texto, i))
            texto.remove(i, 1);
    }
}

} // namespace

int AnchoEnPapel(const Impresora& p, int tab, int ancho)
{
    if (!ColumnasAcercadas(p))
        return ancho;
    const double hueco = p.ScaleWidth() - p.XColumna(tab);
    const double diseño = p.AnchoDiseño - double(qMax(1, tab) - 1) * p.AnchoColumna();
    if (diseño <= 0 || hueco >= diseño)
        return ancho;
    return qMax(2, 1 + int(double(ancho - 1) * hueco / diseño));
}

qsizetype LongitudLineaEnvuelta(const QString& resto, qsizetype ancho)
{
    const qsizetype max = qMax<qsizetype>(1, ancho - 1);
    if (resto.size() <= max)
        return resto.size();
    for (qsizetype k = max - 1; k >= 0; --k)
        if (resto.at(k) == QLatin1Char(' '))
            return k + 1;
    return max;
}

void ImprimeEncabezadoGrupo(Impresora& p, const QString& rotulo, int numero, const QString& nombre, int columna,
                            int columnaNombre)
{
    p.FontBold = true;
    if (numero > 1)
        p.LineaVacia();
    p.Imprime(columna, rotulo + TextoNumero(numero), false);
    p.Imprime(columnaNombre, nombre);
    p.FontBold = false;
}

void ImprimeEncabezadoGrupo(Impresora& p, const QString& rotulo, const QString& nombre, int columna,
                            int columnaNombre)
{
    p.FontBold = true;
    p.Imprime(columna, rotulo, false);
    p.Imprime(columnaNombre, nombre);
    p.FontBold = false;
}

void EscalaListado(Impresora& p, double anchoDiseño)
{
    p.EscalaMilimetros();
    p.AnchoDiseño = anchoDiseño;
}

bool ColumnasAcercadas(const Impresora& p)
{
    return p.AnchoDiseño > AreaImprimible(p.Ajustes()).width();
}

double XEnPagina(const Impresora& p, double mm)
{
    if (!ColumnasAcercadas(p))
        return mm;
    return mm * AreaImprimible(p.Ajustes()).width() / p.AnchoDiseño;
}

double AlturaEnPagina(const Impresora& p, double mm, double alto)
{
    return mm - qMax(0.0, alto - p.ScaleHeight());
}

double AlturaPie(const Impresora& p, double mm, double alto)
{
    return qMin(AlturaEnPagina(p, mm, alto), p.ScaleHeight() - p.TextHeight());
}

void CompruebaSaltoPagina(Impresora& p)
{
    if (p.CurrentY <= AlturaEnPagina(p, kLimitePagina))
        return;
    p.CurrentY = AlturaPie(p, 282);
    p.Tab(58);
    p.Numero(p.Page());
    p.FinLinea();
    p.NewPage();
    p.CurrentY = kInicioPagina;
}

QString PideNombrePdf(QWidget* padre, const QString& propuesto)
{
    return GuardarFicheroConExtension(padre, QStringLiteral("Guardar como PDF"), propuesto,
                                      QStringLiteral("Documentos PDF (*.pdf)"));
}

bool PideFicheroPdfActual(QWidget* padre, const Modelo& m)
{
    TomaImpresoraInicial();
    AjustesImpresora& a = ImpresoraActual();
    if (!a.Pdf)
        return true;
    // No file was asked for yet in this run: the dialog's proposal.
    const QString propuesto = a.FicheroPdf.isEmpty() ? m.RutaPrograma + QStringLiteral("Listado.pdf") : a.FicheroPdf;
    const QString fichero = PideNombrePdf(padre, propuesto);
    if (fichero.isEmpty())
        return false;
    a.FicheroPdf = fichero;
    return true;
}

bool PreparaPaginas(QWidget* padre, Impresora& p, const QString& texto, qint64 pasos,
                    const std::function<void()>& parte)
{
    p.EnviaPorPaginas();
    return TrabajoConProgreso(padre, texto, [&](Progreso& progreso) {
        progreso.Total(pasos);
        p.SigueProgreso(&progreso);
        try {
            parte();
        } catch (const ImpresionCancelada&) {
        }
        p.SigueProgreso(nullptr);
    });
}

bool PreparaPaginas(QWidget* padre, Modelo& m, Impresora& p, const QString& texto, qint64 pasos,
                    const std::function<void()>& parte)
{
    const QString textoImpresion = m.TextoImpresion;
    const qint16 tab = m.TabTextoImpresion;
    const qint16 ancho = m.AnchoTextoImpresion;
    const int lineas = m.LineasTextoImpresion;
    const QString destinatario = m.DestinatarioBloqueDatos;
    if (PreparaPaginas(padre, p, texto, pasos, parte))
        return true;
    m.TextoImpresion = textoImpresion;
    m.TabTextoImpresion = tab;
    m.AnchoTextoImpresion = ancho;
    m.LineasTextoImpresion = lineas;
    m.DestinatarioBloqueDatos = destinatario;
    return false;
}

bool CierraDocumentoImpreso(Impresora& p)
{
    p.CurrentY = AlturaPie(p, 280);
    p.Tab(65);
    p.Numero(p.Page());
    p.FinLinea();
    p.NewPage();
    return p.EndDoc();
}

double HuecoEtiqueta(Impresora& p)
{
    const double puntos = p.FontSize;
    const bool cursiva = p.FontItalic;
    p.FontSize = 10;
    p.FontItalic = false;
    const double hueco = p.TextWidth(QStringLiteral("   "));
    p.FontSize = puntos;
    p.FontItalic = cursiva;
    return hueco;
}

double XEtiqueta(Impresora& p, int columna)
{
    const double puntos = p.FontSize;
    p.FontSize = 8;
    const double x = p.XColumna(columna);
    p.FontSize = puntos;
    return x;
}

void ImprimeEtiquetaValor(Impresora& p, int columna, const QString& etiqueta, const QString& valor,
                          double desplazamiento, bool finLinea)
{
    // After a text on its line, a label stands at its column or, when that
    // text ends close to it, far enough on to stand apart from it; when
    // the text ended past the column, the label starts the next line there.
    const double fin = p.CurrentX;
    const bool trasTexto = fin > 0;
    const bool pasada = trasTexto && XEtiqueta(p, columna) < fin;
    const double apartada = fin + HuecoEtiqueta(p);
    p.CurrentY += desplazamiento;
    p.FontSize = 8;
    p.FontItalic = true;
    if (pasada)
        p.SiguienteLinea();
    p.Tab(columna);
    if (trasTexto && !pasada)
        p.CurrentX = qMax(p.CurrentX, apartada);
    p.Texto(etiqueta);
    p.CurrentY -= desplazamiento;
    p.FontSize = 10;
    p.FontItalic = false;
    p.Texto(valor);
    if (finLinea)
        p.FinLinea();
}

double FinEtiquetaValor(Impresora& p, int columna, const QString& etiqueta, const QString& valor)
{
    const double puntos = p.FontSize;
    const bool cursiva = p.FontItalic;
    p.FontSize = 8;
    p.FontItalic = true;
    double fin = p.XColumna(columna) + p.TextWidth(etiqueta);
    p.FontSize = 10;
    p.FontItalic = false;
    QString tinta = valor;
    while (tinta.endsWith(QLatin1Char(' ')))
        tinta.chop(1);
    fin += p.TextWidth(tinta);
    p.FontSize = puntos;
    p.FontItalic = cursiva;
    return fin;
}

void TextoEnCelda(Impresora& p, double x, double izquierda, double derecha, const QString& texto)
{
    QString tinta = texto;
    while (tinta.endsWith(QLatin1Char(' ')))
        tinta.chop(1);
    p.CurrentX = qMax(izquierda, qMin(x, derecha - p.TextWidth(tinta)));
    p.TextoHasta(texto, derecha);
}

int LineaCampos::Campo(int columna, const QString& etiqueta, const QString& valor, bool finLinea)
{
    int donde = columna;
    if (primera_ == 0) {
        primera_ = columna;
    } else if (columna > primera_ && FinEtiquetaValor(p_, columna, etiqueta, valor) > p_.ScaleWidth()) {
        p_.FontSize = 10;
        p_.FontItalic = false;
        p_.FinLinea();
        donde = primera_;
    }
    ImprimeEtiquetaValor(p_, donde, etiqueta, valor, desplazamiento_, finLinea);
    return donde;
}

QStringList LineasTextoLargo(const Modelo& m, const Impresora& p)
{
    const int tab = m.TabTextoImpresion != 0 ? m.TabTextoImpresion : kTabDefecto;
    const int ancho = m.AnchoTextoImpresion != 0 ? m.AnchoTextoImpresion : kAnchoDefecto;
    const QString& texto = m.TextoImpresion;
    const int w = AnchoEnPapel(p, tab, SegundaEsMayuscula(texto) ? ancho - kReduccionMayusculas : ancho);
    QStringList lineas;
    for (qsizetype inicio = 0; inicio < texto.size();) {
        const qsizetype n = LongitudLineaEnvuelta(texto.mid(inicio), w);
        lineas << texto.mid(inicio, n);
        inicio += n;
    }
    return lineas;
}

void ImprimeTextoLargo(Modelo& m, Impresora& p)
{
    const int tab = m.TabTextoImpresion != 0 ? m.TabTextoImpresion : kTabDefecto;
    const QStringList lineas = LineasTextoLargo(m, p);
    if (!lineas.isEmpty())
        p.Tab(tab);
    ImprimeLineasTextoLargo(m, p, lineas, p.XColumna(tab), p.ScaleWidth());
}

void ImprimeLineasTextoLargo(Modelo& m, Impresora& p, const QStringList& lineas, double izquierda, double derecha)
{
    m.LineasTextoImpresion = 0;
    if (!lineas.isEmpty() && p.CurrentX > izquierda)
        p.SiguienteLinea();
    for (const QString& linea : lineas) {
        p.CurrentX = izquierda;
        p.TextoHasta(linea, derecha);
        p.FinLinea();
        CompruebaSaltoPagina(p);
        CuentaLinea(m);
    }
    m.TabTextoImpresion = 0;
    m.AnchoTextoImpresion = 0;
}

void ImprimeTextoNormativa(Modelo& m, Impresora& p)
{
    const int tab = m.TabTextoImpresion != 0 ? m.TabTextoImpresion : kTabDefecto;
    const int ancho = AnchoEnPapel(p, tab, m.AnchoTextoImpresion != 0 ? m.AnchoTextoImpresion : kAnchoDefecto);
    m.LineasTextoImpresion = 0;
    const QString texto = m.TextoImpresion;
    for (qsizetype inicio = 0; inicio < texto.size();) {
        const qsizetype n = LongitudLineaEnvuelta(texto.mid(inicio), ancho);
        p.Imprime(tab, texto.mid(inicio, n), true);
        // Every width breaks its pages; a text left to run below the sheet
        // would be lost.
        if (p.CurrentY > AlturaEnPagina(p, kLimiteNormativa)) {
            p.Imprime(10, QString(), true);
            p.Tab(57);
            p.Numero(p.Page());
            p.FinLinea();
            p.NewPage();
            p.CurrentY = kInicioPagina;
        }
        CuentaLinea(m);
        inicio += n;
    }
}

void LimpiaTexto(QString& texto)
{
    PasadaLimpieza(texto, [](const QString& t, qsizetype i) {
        const QChar c = t.at(i);
        return c == QChar(10)
            || (c == QLatin1Char(' ') && i + 1 < t.size() && t.at(i + 1) == QLatin1Char(' '));
    });
    PasadaLimpieza(texto, [](const QString& t, qsizetype i) { return t.at(i) == QChar(13); });
}

namespace {

// The data block of one recipient: its heading when any field is set, then
// each field set.
void BloqueDatosDestinatario(Impresora& p, const Destinatario& d)
{
    const struct {
        const char* etiqueta;
        const QString& valor;
    } campos[] = {
        {"Dirección: ", d.DireccionDestinatario},   {"Código postal: ", d.CodigoPostalDestinatario},
        {"Población: ", d.PoblacionDestinatario},   {"Provincia: ", d.ProvinciaDestinatario},
        {"N.I.F: ", d.CifDestinatario},             {"Tlf. 1: ", d.Tlf1Destinatario},
        {"Tlf. 2: ", d.Tlf2Destinatario},
    };
    bool alguno = false;
    for (const auto& c : campos)
        alguno = alguno || !c.valor.isEmpty();
    if (alguno) {
        p.Imprime(15, QStringLiteral(" "), true);
        p.FontSize = 8;
        p.FontItalic = true;
        p.FontUnderline = true;
        p.Imprime(15, QStringLiteral("Datos: "), false);
        p.FontUnderline = false;
        p.FontSize = 10;
        p.FontItalic = false;
    }
    CompruebaSaltoPagina(p);
    for (const auto& c : campos) {
        if (!c.valor.isEmpty()) {
            p.CurrentY += 1;
            ImprimeEtiquetaValor(p, 18, QString::fromUtf8(c.etiqueta), c.valor, 0.25, true);
        }
        CompruebaSaltoPagina(p);
    }
}

} // namespace

void ImprimeDatosDestinatario(Modelo& m, Impresora& p)
{
    for (int i = 1; i <= m.Destinatarios.Num(); ++i)
        if (m.Destinatarios[i].NombreDestinatario == m.DestinatarioBloqueDatos)
            BloqueDatosDestinatario(p, m.Destinatarios[i]);
}

void ImprimeDatosDestinatario(Modelo& m, Impresora& p, const DestinatariosPorNombre& destinatarios)
{
    for (const int i : destinatarios.Filas(m.DestinatarioBloqueDatos))
        BloqueDatosDestinatario(p, m.Destinatarios[i]);
}
