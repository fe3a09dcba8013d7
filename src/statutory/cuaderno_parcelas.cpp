// The notebook's plot pages: the agronomic data, the SIGPAC enclosures and
// the water catchment points of the named plots, then every plot's
// observations and protected-zone statements.

#include "statutory/registros_cuaderno.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/celdas_impresas.h"
#include "statutory/cuaderno.h"

#include <QHash>

#include <utility>
#include <vector>

namespace {

const QString kGuionParcelas = QStringLiteral("                    -");
const QString kNotaSuperficieParcelas = QStringLiteral("Nota: Superf. = Superficie en hectáreas");
// The protection cell holds 12 characters, centred in its field.
constexpr int kCeldaProteccion = 12;

void TituloParcelas(Impresora& p, int columna, const QString& titulo)
{
    p.FontSize = 11;
    p.FontUnderline = true;
    p.Imprime(columna, titulo, true);
}

void TrasTituloParcelas(Impresora& p)
{
    p.LineaVacia();
    p.FontUnderline = false;
    p.FontSize = 10;
}

void CabeceraParcelas(Impresora& p, std::initializer_list<std::pair<const char*, int>> cabecera)
{
    for (const auto& [texto, columna] : cabecera)
        p.Imprime(columna, QString::fromUtf8(texto), false);
    BajaTrasCabeceraCuaderno(p);
}

struct CultivoParcelaCuaderno {
    QString cultivo;
    QString variedad;
};

// The crop and variety of every plot (position 0 unused), found in one pass
// over the crop plan's plot lists and one over the crop master: a plot's
// crop is the last campaign crop whose list names it, its variety that of
// the first crop of the master with that name.
std::vector<CultivoParcelaCuaderno> CultivosDeParcelas(const Modelo& m)
{
    QHash<QString, QString> cultivoDe;
    for (int k = 1; k <= m.NumCultivosCampaña(); ++k) {
        const CultivoCampaña& c = m.CultivosCampaña[k];
        const int n = qMin<int>(c.NumParcelasCultivoCampaña, CultivoCampaña::CapacidadParcelas(k));
        for (int r = 1; r <= n; ++r)
            cultivoDe.insert(c.ParcelasCultivoCampaña[size_t(r)].NombreParcelaCultivoCampaña, c.NombreCultivoCampaña);
    }
    QHash<QString, QString> variedadDe;
    for (const Cultivo& c : m.Cultivos)
        if (!variedadDe.contains(c.NombreCultivo))
            variedadDe.insert(c.NombreCultivo, c.VariedadCultivo);
    std::vector<CultivoParcelaCuaderno> cultivos(size_t(qMax(0, m.NumParcelas())) + 1);
    for (int i = 1; i <= m.NumParcelas(); ++i) {
        CultivoParcelaCuaderno& c = cultivos[size_t(i)];
        c.cultivo = cultivoDe.value(m.Parcelas[i].NombreParcela);
        if (!c.cultivo.isEmpty())
            c.variedad = variedadDe.value(c.cultivo);
    }
    return cultivos;
}

void ImprimeAgronomicos(Modelo& m, Impresora& p)
{
    LeyendaCortes notas;
    TituloParcelas(p, 20, QStringLiteral("DATOS AGRONÓMICOS DE LAS PARCELAS EXISTENTES EN LA EXPLOTACIÓN"));
    TrasTituloParcelas(p);
    CabeceraParcelas(p, {{"Nº Orden", 11},
                         {"Denominación de parcela", 22},
                         {"Paraje o lugar", 50},
                         {"Cultivo", 66},
                         {"Variedad", 79},
                         {"Protección", 92},
                         {"Caudal riego", 104},
                         {"Sup.Útil", 118}});
    const std::vector<CultivoParcelaCuaderno> cultivos = CultivosDeParcelas(m);
    for (int i = 1; i <= m.NumParcelas(); ++i) {
        p.Cuenta();
        const Parcela& q = m.Parcelas[i];
        if (q.NombreParcela.isEmpty())
            continue;
        const CultivoParcelaCuaderno& c = cultivos[size_t(i)];
        FilaCuaderno fila(p, kFilaParcelas);
        ImprimeNumeroFila(fila, i);
        fila.Celda(22, CorteValor(q.NombreParcela, 22));
        fila.Celda(50, CorteValor(q.ParajeParcela, 11));
        fila.Celda(66, CorteValor(c.cultivo, 9));
        fila.Celda(79, CorteValor(c.variedad, 9));
        fila.Centrada(92, kCeldaProteccion, CorteValor(q.ProteccionParcela, kCeldaProteccion));
        fila.Derecha(113, TextoDecimalesFijos(double(q.CaudalParcela)));
        fila.Derecha(124, TextoDecimalesFijos(double(q.SuperficieUtilParcela)));
        fila.Enmarca();
    }
    CierraTablaCuaderno(p, kFilaParcelas.Derecha);
    p.Imprime(12, kNotaSuperficieParcelas, true);
    // Every plot's values are noted, in the table or left out of it for
    // want of a name; a value cut alike in several plots once.
    for (int i = 1; i <= m.NumParcelas(); ++i) {
        const Parcela& q = m.Parcelas[i];
        const CultivoParcelaCuaderno& c = cultivos[size_t(i)];
        for (const auto& [valor, n] : {std::pair<const QString&, int>{q.NombreParcela, 22}, {q.ParajeParcela, 11},
                                       {c.cultivo, 9}, {c.variedad, 9}, {q.ProteccionParcela, kCeldaProteccion}})
            notas.Corta(valor, n);
    }
    ImprimeNotasExplotacion(p, notas);
    p.LineaVacia();
    SaltoForzadoCuaderno(p);
}

// A number in the Str form of its own type (a Single keeps 7 significant
// digits) placed with its middle at `columna`.
template <class N>
void CentroParcelas(FilaCuaderno& fila, int columna, N valor)
{
    const QString texto = TextoNumero(valor);
    fila.Celda(int(RedondeaPar(columna - double(texto.size()) / 2)), texto, columna);
}

void ImprimeRecintos(Modelo& m, Impresora& p)
{
    LeyendaCortes notas;
    TituloParcelas(p, 16,
                   QStringLiteral("DATOS IDENTIFICATIVOS DE LAS PARCELAS SIGPAC EXISTENTES EN LA EXPLOTACIÓN"));
    TrasTituloParcelas(p);
    CabeceraParcelas(p, {{"Nº Orden", 11},
                         {"Denominación de parcela", 22},
                         {"Cod.Prov.", 52},
                         {"Cod.Mun.", 63},
                         {"Polígono", 74},
                         {"Parcela", 85},
                         {"Recinto", 95},
                         {"Superficie", 104},
                         {"Uso suelo", 116}});
    for (int i = 1; i <= m.NumParcelas(); ++i) {
        p.Cuenta();
        const Parcela& q = m.Parcelas[i];
        if (q.NombreParcela.isEmpty())
            continue;
        const int recintos = qBound(0, int(q.NumRecintosParcela), Parcela::MaxRecintos);
        for (int r = 1; r <= recintos; ++r) {
            const RecintoParcela& e = q.RecintosParcela[size_t(r)];
            FilaCuaderno fila(p, kFilaRecintos);
            ImprimeNumeroFila(fila, i);
            fila.Celda(22, r == 1 ? CorteValor(q.NombreParcela, 25) : kGuionParcelas);
            CentroParcelas(fila, 56, int(e.ProvinciaRecintoParcela));
            CentroParcelas(fila, 68, int(e.MunicipioRecintoParcela));
            CentroParcelas(fila, 78, int(e.PoligonoRecintoParcela));
            CentroParcelas(fila, 88, int(e.ParcelaRecintoParcela));
            CentroParcelas(fila, 98, int(e.NumeroRecintoParcela));
            CentroParcelas(fila, 109, e.SuperficieRecintoParcela);
            fila.IdentificadorCentrado(116, 10, e.UsoRecintoParcela);
            fila.Enmarca();
        }
    }
    CierraTablaCuaderno(p, kFilaRecintos.Derecha);
    // Every plot's name is noted, with enclosures or not.
    for (int i = 1; i <= m.NumParcelas(); ++i)
        notas.Corta(m.Parcelas[i].NombreParcela, 25);
    ImprimeNotasExplotacion(p, notas);
    p.LineaVacia();
    SaltoForzadoCuaderno(p);
}

// Whether a point lies in the catchment zone: a point with both answers
// ticked prints "No", as the lists settle such a pair.
QString IncluidaCaptacion(const CaptacionParcela& c)
{
    if (c.NoIncluidaCaptacionParcela == -1)
        return QStringLiteral("No");
    if (c.IncluidaCaptacionParcela == -1)
        return QStringLiteral("Si");
    return {};
}

int CaptacionesDeParcela(const Parcela& q) { return qBound(0, int(q.NumCaptacionesParcela), Parcela::MaxCaptaciones); }

void ImprimeCaptaciones(Modelo& m, Impresora& p)
{
    bool alguna = false;
    for (int i = 1; i <= m.NumParcelas() && !alguna; ++i)
        alguna = CaptacionesDeParcela(m.Parcelas[i]) > 0;
    if (!alguna)
        return;
    LeyendaCortes notas;
    p.LineaVacia();
    SaltoForzadoCuaderno(p);
    TituloParcelas(p, 25, QStringLiteral("DATOS IDENTIFICATIVOS MEDIOAMBIENTALES DE LAS PARCELAS"));
    p.Imprime(11,
              QStringLiteral("Puntos de captación de agua procedente de pozos y masas de agua utilizadas para "
                             "consumo humano"),
              true);
    TrasTituloParcelas(p);
    CompruebaSaltoPaginaFuente10(p);
    CabeceraParcelas(p, {{"Nº Orden", 11},
                         {"Denominación de la parcela", 22},
                         {"Denominación punto", 52},
                         {"Incluido", 75},
                         {"Dist.", 86},
                         {"Sup.", 93},
                         {"Prof.", 100},
                         {"Coord X", 107},
                         {"Coord Y", 117}});
    for (int i = 1; i <= m.NumParcelas(); ++i) {
        const Parcela& q = m.Parcelas[i];
        if (q.NombreParcela.isEmpty())
            continue;
        for (int k = 1; k <= CaptacionesDeParcela(q); ++k) {
            const CaptacionParcela& c = q.CaptacionesParcela[size_t(k)];
            FilaCuaderno fila(p, kFilaCaptaciones);
            ImprimeNumeroFila(fila, i);
            fila.Celda(22, k == 1 ? notas.Corta(q.NombreParcela, 25) : kGuionParcelas);
            // A water point's name carries its code ("Pozo de la NORIA
            // P-0012"): cut, it would read as another, complete one.
            fila.Identificador(52, c.NombreCaptacionParcela);
            fila.Celda(78, IncluidaCaptacion(c));
            const std::pair<float, int> medidas[] = {
                {c.DistanciaCaptacionParcela, 90},   {c.SuperficieCaptacionParcela, 98},
                {c.ProfundidadCaptacionParcela, 105}, {c.CoordXCaptacionParcela, 115},
                {c.CoordYCaptacionParcela, 125},
            };
            for (const auto& [valor, fin] : medidas)
                fila.Derecha(fin, TextoNumero(RedondeaPar(double(valor))));
            fila.Enmarca();
        }
    }
    CierraTablaCuaderno(p, kFilaCaptaciones.Derecha);
    for (const char* nota : {"Nota: Dist. = Distancia del punto de agua a la parcela en metros",
                             "Nota: Sup. = Superficie si se trata de una masa de agua en metros cuadrados",
                             "Nota: Prof. = Profundidad si se trata de un punto de captación como pozo en metros"})
        p.Imprime(12, QString::fromUtf8(nota), true);
    CompruebaSaltoPaginaFuente8(p);
    ImprimeNotasExplotacion(p, notas);
    p.CurrentY += 1;
}

void ImprimeObservacionesParcelas(Modelo& m, Impresora& p)
{
    p.FontSize = 8;
    for (int i = 1; i <= m.NumParcelas(); ++i) {
        const QString& observaciones = m.Parcelas[i].ObservacionesParcela;
        if (!observaciones.isEmpty()) {
            const QString texto =
                QStringLiteral("Observaciones de nº orden ") + TextoNumero(i) + QStringLiteral(":  ") + observaciones;
            if (texto.size() < 125) {
                p.Imprime(12, texto, true);
            } else {
                m.TabTextoImpresion = 12;
                m.AnchoTextoImpresion = 125;
                m.TextoImpresion = texto;
                LimpiaTexto(m.TextoImpresion);
                ImprimeTextoCuaderno(m, p);
            }
        }
        CompruebaSaltoPaginaFuente8(p);
    }
}

const char* const kZonasParcelas[] = {
    "La explotación se encuentra en zona de extracción de agua para consumo humano (volumen medio de al menos 10 "
    "metros cúbicos diarios ó abastecimiento a más de 50 personas) ",
    "La explotación se encuentra en zona de protección de hábitat y especies (incluidos los Lugares de "
    "Importancia Comunitaria, Zonas de Especial Protección para las Aves y Zonas especiales de conservación "
    "integrados en la Red Natura 2000) ",
    "La explotación se encuentra en zona de protección de especies acuáticas significativas desde el punto de "
    "vista económico ",
    "La explotación se encuentra en zona de protección en el marco del listado de especies silvestres en régimen "
    "de protección especial y catálogo español de especies amenazadas ",
};

void ImprimeZonasParcelas(Modelo& m, Impresora& p)
{
    p.FontSize = 8;
    p.CurrentY += 1;
    m.TabTextoImpresion = 10;
    m.AnchoTextoImpresion = 115;
    for (int i = 1; i <= m.NumParcelas(); ++i) {
        const Parcela& q = m.Parcelas[i];
        const qint16 zonas[] = {q.Zona1Parcela, q.Zona2Parcela, q.Zona3Parcela, q.Zona4Parcela};
        for (int z = 0; z < 4; ++z) {
            if (zonas[z] != -1)
                continue;
            p.Imprime(16, QStringLiteral("Situación total o parcial según RD 907/2007: "), false);
            m.TextoImpresion = QString::fromUtf8(kZonasParcelas[z]);
            LimpiaTexto(m.TextoImpresion);
            ImprimeTextoCuaderno(m, p);
            p.LineaVacia();
            CompruebaSaltoPaginaFuente8(p);
        }
    }
}

} // namespace

void ImprimeParcelasCuaderno(Modelo& m, Impresora& p)
{
    ImprimeAgronomicos(m, p);
    ImprimeRecintos(m, p);
    ImprimeCaptaciones(m, p);
    ImprimeObservacionesParcelas(m, p);
    ImprimeZonasParcelas(m, p);
    CierraPaginaCuaderno(p, 282);
}
