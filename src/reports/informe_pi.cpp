// The text reports of the integrated-production sections: the phenological
// stages, the agents, the products recommended for the crop and agent chosen
// last, and the pest counts with their insect lines. An empty table writes
// one line break and no title.

#include "core/arbol_productos.h"
#include "core/modelo.h"
#include "reports/informe_registro.h"
#include "reports/informe_secciones.h"

#include <QHash>

namespace {

// The title 10 blanks in, its rule one blank further.
void TituloPI(ContextoInforme& c, const QString& titulo)
{
    EscribeTitulo(c, QString(10, QLatin1Char(' ')) + titulo,
                  QString(11, QLatin1Char(' ')) + QString(titulo.size(), QLatin1Char('-')));
}

// A list of this hub: `anchoEtiqueta` the label column; the title, the
// records each followed by a line break, one line break to close. An empty
// table writes the closing line break alone.
template <class T>
void EscribePI(ContextoInforme& c, int anchoEtiqueta, const QString& titulo, const Tabla<T>& tabla, int seleccion,
               const std::vector<CampoInforme<T>>& campos)
{
    c.AnchoEtiqueta = qint16(anchoEtiqueta);
    if (tabla.Num() > 0) {
        TituloPI(c, titulo);
        EscribeRegistros(c, tabla, seleccion, campos);
    }
    c.texto.SaltoLinea();
}

std::vector<CampoInforme<Fenologia>> CamposFenologia()
{
    using F = Fenologia;
    return {
        NumeroDeFila<F>(QStringLiteral("Número de orden: "), 35),
        Texto<F>(QStringLiteral("Nombre del estado fenológico: "), 36, &F::NombreFenologia),
        Texto<F>(QStringLiteral("Cultivo: "), 36, &F::CultivoFenologia),
        Texto<F>(QStringLiteral("Observaciones: "), 36, &F::ObservacionesFenologia),
    };
}

// The word of an agent type; a type without one leaves the label alone.
CampoInforme<Plaga> TipoDeAgente()
{
    return [etiqueta = SangriaEtiqueta() + QStringLiteral("Tipo de agente: ")](ContextoInforme& c, const Plaga& p,
                                                                               int) {
        static const char* const kTiposAgente[] = {"Plaga", "Enfermedad", "Fisiopatía", "Mala hierba",
                                                   "Fauna auxiliar"};
        if (p.TipoPlaga == 0)
            return;
        const int t = p.TipoPlaga;
        EscribeCampo(c, etiqueta, 36, t >= 1 && t <= 5 ? QString::fromUtf8(kTiposAgente[t - 1]) : QString());
    };
}

std::vector<CampoInforme<Plaga>> CamposPlaga()
{
    using P = Plaga;
    return {
        NumeroDeFila<P>(QStringLiteral("Número de orden: "), 35),
        TipoDeAgente(),
        Texto<P>(QStringLiteral("Nonmbre común: "), 36, &P::NombreComunPlaga),
        Texto<P>(QStringLiteral("Nonmbre científico: "), 36, &P::NombreCientificoPlaga),
        Texto<P>(QStringLiteral("Observaciones: "), 36, &P::ObservacionesPlaga),
    };
}

// How many agents of the master show under each display name: a line is
// written once for each agent its insect names.
QHash<QString, int> AgentesPorNombre(const Modelo& m)
{
    QHash<QString, int> n;
    for (int j = 1; j <= m.NumPlagas(); ++j)
        ++n[EtiquetaPlagaCultivo(m.Plagas[j].NombreComunPlaga, m.Plagas[j].NombreCientificoPlaga)];
    return n;
}

QString CuentaInsecto(qint16 huevos, qint16 larvas, qint16 adultos, const QString& insecto)
{
    return QStringLiteral("H:") + TextoNumero(int(huevos)) + QStringLiteral("  L:") + TextoNumero(int(larvas))
        + QStringLiteral("  A:") + TextoNumero(int(adultos)) + QStringLiteral("  ") + insecto;
}

// Every harmful line before every useful one; an insect that names no agent
// is left out.
CampoInforme<Justificacion> InsectosJustificacion(std::shared_ptr<const QHash<QString, int>> agentes)
{
    return [agentes](ContextoInforme& c, const Justificacion& j, int fila) {
        const int lineas = qMin(int(j.NumInsectosJustificacion), Justificacion::CapacidadInsectos(fila));
        const QString perjudiciales = SangriaEtiqueta() + QStringLiteral("Insectos perjudiciales: ");
        const QString beneficiosos = SangriaEtiqueta() + QStringLiteral("Insectos beneficiosos: ");
        for (int k = 1; k <= lineas; ++k) {
            const InsectoJustificacion& i = j.InsectosJustificacion[size_t(k)];
            for (int n = agentes->value(i.PerjudicialInsectoJustificacion); n > 0; --n)
                EscribeCampo(c, perjudiciales, 30,
                             CuentaInsecto(i.PerjudicialHuevosInsectoJustificacion,
                                           i.PerjudicialLarvasInsectoJustificacion,
                                           i.PerjudicialAdultosInsectoJustificacion, i.PerjudicialInsectoJustificacion));
        }
        for (int k = 1; k <= lineas; ++k) {
            const InsectoJustificacion& i = j.InsectosJustificacion[size_t(k)];
            for (int n = agentes->value(i.UtilInsectoJustificacion); n > 0; --n)
                EscribeCampo(c, beneficiosos, 30,
                             CuentaInsecto(i.UtilHuevosInsectoJustificacion, i.UtilLarvasInsectoJustificacion,
                                           i.UtilAdultosInsectoJustificacion, i.UtilInsectoJustificacion));
        }
    };
}

std::vector<CampoInforme<Justificacion>> CamposJustificacion(const Modelo& m)
{
    using J = Justificacion;
    return {
        NumeroDeFila<J>(QStringLiteral("Número de orden: "), 29),
        Fecha<J>(QStringLiteral("Fecha de contéo:"), 29, &J::FechaJustificacion),
        Texto<J>(QStringLiteral("Finca de observación: "), 30, &J::FincaJustificacion),
        Texto<J>(QStringLiteral("Cultivo a observar: "), 30, &J::CultivoJustificacion),
        Texto<J>(QStringLiteral("Estado fenológico: "), 30, &J::FenologiaJustificacion),
        Texto<J>(QStringLiteral("Justificación del tratamiento: "), 36, &J::ObservacionesJustificacion),
        InsectosJustificacion(std::make_shared<const QHash<QString, int>>(AgentesPorNombre(m))),
    };
}

} // namespace

void EscribeInformeFenologias(ContextoInforme& c)
{
    EscribePI(c, 36, QStringLiteral("ESTADOS FENOLÓGICOS SEGÚN CULTIVO"), c.m.Fenologias,
              c.m.EdicionFenologia.Seleccion, CamposFenologia());
}

void EscribeInformePlagas(ContextoInforme& c)
{
    EscribePI(c, 36, QStringLiteral("LISTADO DE AGENTES EXTERNOS QUE AFECTAN NUESTROS CULTIVOS"), c.m.Plagas,
              c.m.EdicionPlaga.Seleccion, CamposPlaga());
}

// One plain line per product of the crop and agent chosen last, with the
// dose and safety interval of the master product the entry names.
void EscribeInformeProductosPlaga(ContextoInforme& c)
{
    const Modelo& m = c.m;
    const int cultivo = m.CultivoActualProductos;
    const int plaga = m.PlagaActualProductos;
    const int n = ProductosDePlaga(m, cultivo, plaga);
    if (n == 0)
        return;
    TituloPI(c, QStringLiteral("LISTADO DE PRODUCTOS DE LUCHA PERMITIDOS SEGÚN CULTIVO Y PLAGA"));
    c.texto.SaltoLinea();
    const ProductoRecomendado productos(m);
    const PlagaCultivo& agente = m.Cultivos[cultivo].PlagasCultivo[size_t(plaga)];
    const QString cuatro(4, QLatin1Char(' '));
    for (int i = 1; i <= n; ++i) {
        const QString& entrada = agente.NombreProductoPlagaCultivo[size_t(i)];
        QString linea = QStringLiteral("Nº: ") + TextoNumero(i) + cuatro + QStringLiteral("Producto: ") + entrada + cuatro;
        if (const int j = productos.Busca(entrada); j >= 1 && j <= m.NumFitosanitarios()) {
            const Fitosanitario& f = m.Fitosanitarios[j];
            if (f.DosisFitosanitario > 0)
                linea += QStringLiteral("Dosis: ") + TextoNumero(f.DosisFitosanitario) + QStringLiteral("%    ");
            if (f.PlazoSeguridadFitosanitario > 0)
                linea += QStringLiteral("Plazo S: ") + TextoNumero(int(f.PlazoSeguridadFitosanitario))
                    + QStringLiteral("días   ");
        }
        c.texto.Anade(linea);
        c.texto.SaltoLinea();
    }
    c.texto.SaltoLinea();
}

void EscribeInformeJustificaciones(ContextoInforme& c)
{
    EscribePI(c, 30, QStringLiteral("JUSTIFICACIÓN DEL TRATAMIENTO"), c.m.Justificaciones,
              c.m.EdicionJustificacion.Seleccion, CamposJustificacion(c.m));
}
