// The analyses register of the statutory field notebook: the analyses sent
// to a laboratory, with the object and the destination as short codes
// explained by legend lines under the table.

#include "statutory/registros_cuaderno.h"

#include "core/modelo.h"
#include "platform/impresora.h"
#include "statutory/registro_cuaderno.h"

#include <QSet>

namespace {

struct ItemAnalisis {
    const char* Texto;
    const char* Codigo;
};

// The items of the entry editor's lists. The cell tests the objects in this
// order, the legends in the order of kLeyendasObjetoAnalisis.
const ItemAnalisis kObjetosAnalisis[] = {{"(Fo) Foliar", "(Fo)"},
                                         {"(Su) Suelo", "(Su)"},
                                         {"(Ag) Agua riego", "(Ag)"},
                                         {"(Co) Cosecha", "(Co)"},
                                         {"(Re) Residuo fitosanitario", "(Re)"}};
const ItemAnalisis kLeyendasObjetoAnalisis[] = {{"(Fo) Foliar", "(Fo)"},
                                                {"(Ag) Agua riego", "(Ag)"},
                                                {"(Su) Suelo", "(Su)"},
                                                {"(Co) Cosecha", "(Co)"},
                                                {"(Re) Residuo fitosanitario", "(Re)"}};
const ItemAnalisis kDestinosAnalisis[] = {{"(Pi) Producción integrada", "(Pi)"},
                                          {"(Pc) Producción controlada", "(Pc)"},
                                          {"(Co) Control oficial", "(Co)"},
                                          {"(At) Atria", "(At)"},
                                          {"(Cu) Cultivo normal", "(Cu)"}};

constexpr int kCeldaFincaAnalisis = 13;
constexpr int kCeldaLaboratorioAnalisis = 18;
constexpr int kCeldaMateriaAnalisis = 15;

// The code of a value: its item's, `otro` for any other text, none for an
// empty value (an analysis without object or destination shows no code).
template <std::size_t N>
QString CodigoAnalisis(const ItemAnalisis (&items)[N], const QString& valor, const char* otro)
{
    if (valor.isEmpty())
        return {};
    for (const ItemAnalisis& item : items)
        if (valor == QString::fromUtf8(item.Texto))
            return QString::fromUtf8(item.Codigo);
    return QString::fromUtf8(otro);
}

// The legend lines of the analyses with a laboratory, each in the row
// that first shows it: an item's code with the item, `otro` (the code the
// cell shows for any other text) with each other text; each code and text
// once, however many rows show it. None for an empty value.
template <std::size_t N>
QStringList LeyendasAnalisis(const Tabla<Analisis>& analisis, const ItemAnalisis (&items)[N],
                             QString Analisis::*campo, const char* otro)
{
    QStringList lineas(analisis.Num() + 1);
    QSet<QString> vistos;
    for (int fila = 1; fila <= analisis.Num(); ++fila) {
        const QString valor = analisis[fila].*campo;
        if (analisis[fila].LaboratorioAnalisis.isEmpty() || valor.isEmpty())
            continue;
        const QString linea = QStringLiteral("Nota: ") + CodigoAnalisis(items, valor, otro) + QStringLiteral(" = ") + valor;
        if (vistos.contains(linea))
            continue;
        vistos.insert(linea);
        lineas[fila] = linea;
    }
    return lineas;
}

ColumnaRegistro ColumnaCentradaAnalisis(int columna, double ancho, const QString& cabecera,
                                        std::function<QString(const LineaRegistro&)> texto)
{
    ColumnaRegistro c;
    c.Cabecera = cabecera;
    c.ColumnaCabecera = columna;
    c.Texto = std::move(texto);
    c.Posicion = [columna, ancho](const LineaRegistro&, const QString& t) {
        return ColumnaCentrada(columna, ancho, double(t.size()));
    };
    c.Ancla = int(columna + ancho / 2);
    return c;
}

LineasFilaRegistro LineasLeyendaAnalisis(const Tabla<Analisis>& analisis, const QStringList& lineas)
{
    LineasFilaRegistro l;
    l.Texto = [&lineas](int fila) { return lineas[fila]; };
    l.Envuelve = false;
    l.Cuenta = [&analisis](int fila) { return !analisis[fila].LaboratorioAnalisis.isEmpty(); };
    return l;
}

} // namespace

void ImprimeRegistroAnalisis(Modelo& m, Impresora& p)
{
    const auto& analisis = m.Analisis;
    if (analisis.Num() < 1)
        return;
    const auto finca = [&analisis](int fila) { return analisis[fila].FincaAnalisis; };
    const auto laboratorio = [&analisis](int fila) { return analisis[fila].LaboratorioAnalisis; };
    const auto boletin = [&analisis](int fila) { return analisis[fila].BoletinAnalisis; };
    const auto materia = [&analisis](int fila) { return analisis[fila].MateriaAnalisis; };
    const auto conLaboratorio = [&analisis](int fila) { return !analisis[fila].LaboratorioAnalisis.isEmpty(); };
    const QStringList leyendasObjeto =
        LeyendasAnalisis(analisis, kLeyendasObjetoAnalisis, &Analisis::ObjetoAnalisis, "(Ot)");
    const QStringList leyendasDestino = LeyendasAnalisis(analisis, kDestinosAnalisis, &Analisis::DestinoAnalisis, "(De)");

    DescripcionRegistro d;
    d.Titulo.Columna = 12;
    d.Titulo.Texto = QStringLiteral("REGISTRO DE ANÁLISIS DE RESIDUOS, VEGETAL Y DE ELEMENTOS DE LA EXPLOTACIÓN");
    d.Filas = analisis.Num();
    d.Filtro = [conLaboratorio](int fila, int) { return conLaboratorio(fila); };
    d.Columnas = {
        ColumnaNumeroRegistro(),
        ColumnaFechaRegistro(22, QStringLiteral("Fecha anál."),
                             [&analisis](int fila) { return analisis[fila].FechaAnalisis; }),
        ColumnaTextoRegistro(35, QStringLiteral("Sector/finca"), kCeldaFincaAnalisis, finca),
        ColumnaTextoRegistro(50, QStringLiteral("Nombre laboratorio"), kCeldaLaboratorioAnalisis, laboratorio),
        ColumnaIdentificadorRegistro(71, QStringLiteral("Nº boletín"), boletin),
        ColumnaCentradaAnalisis(83, 8, QStringLiteral("Objeto"),
                                [&analisis](const LineaRegistro& l) {
                                    return CodigoAnalisis(kObjetosAnalisis, analisis[l.Fila].ObjetoAnalisis, "(Ot)");
                                }),
        ColumnaCentradaAnalisis(91, 8, QStringLiteral("Destino"),
                                [&analisis](const LineaRegistro& l) {
                                    return CodigoAnalisis(kDestinosAnalisis, analisis[l.Fila].DestinoAnalisis, "(De)");
                                }),
        ColumnaTextoRegistro(101, QStringLiteral("Materia activa"), kCeldaMateriaAnalisis, materia),
        ColumnaCentradaAnalisis(117, 10, QStringLiteral("Resultado"),
                                [&analisis](const LineaRegistro& l) { return analisis[l.Fila].ConcentracionAnalisis; })};
    d.Rejilla = {199, {32, 52, 75, 108.5, 128, 140.5, 155, 181}};
    d.Leyendas = {QStringLiteral(
        "Nota: Incluir materia activa y resultado cuando se trata del análisis de un residuo o elemento")};

    LineasFilaRegistro observaciones =
        ObservacionesRegistro([&analisis](int fila) { return analisis[fila].ObservacionesAnalisis; });
    // Only analyses sent to a laboratory count, and only those with an
    // observation get a page check.
    observaciones.Cuenta = [&analisis, conLaboratorio](int fila) {
        return conLaboratorio(fila) && !analisis[fila].ObservacionesAnalisis.isEmpty();
    };
    d.TrasTabla = {LineasLeyendaAnalisis(analisis, leyendasObjeto),
                   LineasLeyendaAnalisis(analisis, leyendasDestino),
                   NotasRegistro{.Ancho = kCeldaFincaAnalisis, .Valor = finca},
                   NotasRegistro{.Ancho = kCeldaLaboratorioAnalisis, .Valor = laboratorio},
                   NotasRegistro{.Ancho = kCeldaMateriaAnalisis, .Valor = materia},
                   observaciones};
    d.Cierre = 282;
    ImprimeRegistroCuaderno(m, p, d);
}
