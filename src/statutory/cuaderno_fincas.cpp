// The notebook's farm and crop tables: one line per member plot, the farm's
// or crop's own data on its first line and dash texts on the others.

#include "statutory/registros_cuaderno.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/celdas_impresas.h"
#include "statutory/cuaderno.h"

#include <utility>

namespace {

const QString kGuionFincas = QStringLiteral("                    -");
const QString kNotaSuperficieFincas = QStringLiteral("Nota: Superf. = Superficie en hectáreas");
// A certification outside the known texts prints its stored text cut to
// the cell, which holds this many characters before "Parcelas afectadas".
constexpr int kCeldaCertificacion = 25;

void TituloFincas(Impresora& p, int columnaTitulo, const QString& titulo,
                  std::initializer_list<std::pair<const char*, int>> cabecera)
{
    p.FontSize = 11;
    p.FontUnderline = true;
    p.Imprime(columnaTitulo, titulo, true);
    p.LineaVacia();
    p.FontUnderline = false;
    p.FontSize = 10;
    for (const auto& [texto, columna] : cabecera)
        p.Imprime(columna, QString::fromUtf8(texto), false);
    BajaTrasCabeceraCuaderno(p);
}

void CierraTablaFincas(Impresora& p, double derecha)
{
    CierraTablaCuaderno(p, derecha);
    p.Imprime(12, kNotaSuperficieFincas, true);
}

// The plot a farm member names: the first campaign plot of that name.
const Parcela* ParcelaDeMiembro(const Modelo& m, const QString& referencia)
{
    for (int i = 1; i <= m.NumParcelas(); ++i)
        if (m.Parcelas[i].NombreParcela == referencia)
            return &m.Parcelas[i];
    return nullptr;
}

// Term, polygon and parcel of a member line. The polygon and parcel are
// those of the member plot's first enclosure: a member's position in its
// farm has nothing to do with the plot's enclosures.
void LugarDeMiembro(FilaCuaderno& fila, LeyendaCortes& notas, const Parcela* parcela)
{
    if (!parcela)
        return;
    fila.Celda(75, notas.Corta(parcela->TerminoParcela, 25));
    if (parcela->NumRecintosParcela < 1)
        return;
    const RecintoParcela& recinto = parcela->RecintosParcela[1];
    fila.Celda(101, TextoNumeroCelda(recinto.PoligonoRecintoParcela));
    fila.Celda(111, TextoNumeroCelda(recinto.ParcelaRecintoParcela));
}

// The short form of a crop's certification scheme, cut to the cell.
QString CertificacionCorta(LeyendaCortes& notas, const QString& certificacion)
{
    return notas.Corta(EtiquetaCertificacion(certificacion), kCeldaCertificacion);
}

// The plot of a crop-plan entry: after the last "Nom.: " when it has one.
QString ParcelaDeEntrada(const QString& entrada)
{
    const QString marca = QStringLiteral("Nom.: ");
    const qsizetype k = entrada.lastIndexOf(marca);
    return k < 0 ? entrada : entrada.mid(k + marca.size());
}

} // namespace

void ImprimeFincasCuaderno(Modelo& m, Impresora& p)
{
    TituloFincas(p, 28, QStringLiteral("FINCAS O AGRUPACIONES DE PARCELAS DE LA EXPLOTACIÓN"),
                 {{"Nº Orden", 11},
                  {"Denominación de la finca", 22},
                  {"Denominación sector", 50},
                  {"Término Municipal", 75},
                  {"Polígono", 97},
                  {"Parcela", 108},
                  {"Superf.", 118}});
    // Every name, sector and term cut in a cell, once.
    LeyendaCortes notas;
    for (int f = 1; f <= m.NumFincas(); ++f) {
        p.Cuenta();
        const Finca& finca = m.Fincas[f];
        if (finca.NombreFinca.isEmpty())
            continue;
        const int miembros = qBound(0, int(finca.NumParcelasFinca), Finca::MaxParcelas);
        for (int r = 1; r <= miembros; ++r) {
            const QString& referencia = finca.ParcelasFinca[size_t(r)].ReferenciaParcelaFinca;
            FilaCuaderno fila(p, kFilaFincas);
            if (r == 1) {
                ImprimeNumeroFila(fila, f);
                fila.Celda(22, notas.Corta(finca.NombreFinca, 25));
            } else {
                fila.Celda(22, kGuionFincas);
            }
            fila.Celda(50, notas.Corta(referencia, 25));
            LugarDeMiembro(fila, notas, ParcelaDeMiembro(m, referencia));
            if (r == 1)
                fila.Derecha(125, TextoDecimalesFijos(double(finca.SuperficieFinca)));
            else
                fila.Celda(120, QStringLiteral("    -"));
            fila.Enmarca();
        }
        // A farm without members is left out of the table but noted.
        if (miembros == 0)
            notas.Corta(finca.NombreFinca, 25);
    }
    CierraTablaFincas(p, kFilaFincas.Derecha);
    ImprimeNotasExplotacion(p, notas);
    CierraPaginaCuaderno(p, 282);
}

void ImprimeCultivosCuaderno(Modelo& m, Impresora& p)
{
    TituloFincas(p, 38, QStringLiteral("CULTIVOS EXISTENTES EN LA EXPLOTACIÓN"),
                 {{"Nº Orden", 11},
                  {"Denominación del cultivo", 22},
                  {"Fecha inicio", 49},
                  {"Duración", 62},
                  {"Sistema de certificación", 73},
                  {"Parcelas afectadas", 99},
                  {"Superf.", 120}});
    LeyendaCortes notas;
    for (int k = 1; k <= m.NumCultivosCampaña(); ++k) {
        p.Cuenta();
        const CultivoCampaña& c = m.CultivosCampaña[k];
        if (c.NombreCultivoCampaña.isEmpty())
            continue;
        const int parcelas = qBound(0, int(c.NumParcelasCultivoCampaña), CultivoCampaña::CapacidadParcelas(k));
        for (int r = 1; r <= parcelas; ++r) {
            FilaCuaderno fila(p, kFilaCultivos);
            if (r == 1) {
                ImprimeNumeroFila(fila, k);
                fila.Celda(22, notas.Corta(c.NombreCultivoCampaña, 25));
                fila.Celda(49, TextoFechaLocalOVacia(c.FechaCultivoCampaña));
                fila.Celda(64, TextoNumeroCelda(double(c.DuracionCultivoCampaña)));
                fila.Celda(73, CertificacionCorta(notas, c.CertificacionCultivoCampaña));
            } else {
                fila.Celda(22, kGuionFincas);
                fila.Celda(50, QStringLiteral("      -"));
                fila.Celda(64, QStringLiteral("  -"));
                fila.Celda(75, QStringLiteral("               -"));
            }
            const QString parcela = ParcelaDeEntrada(c.ParcelasCultivoCampaña[size_t(r)].NombreParcelaCultivoCampaña);
            fila.Celda(99, notas.Corta(parcela, 18));
            if (r == 1)
                fila.Derecha(126, TextoDecimalesFijos(double(c.SuperficieCultivoCampaña)));
            else
                fila.Celda(118, QStringLiteral("        -"));
            fila.Enmarca();
        }
        // A crop without plots is left out of the table but noted.
        if (parcelas == 0)
            notas.Corta(c.NombreCultivoCampaña, 25);
    }
    CierraTablaFincas(p, kFilaCultivos.Derecha);
    ImprimeNotasExplotacion(p, notas);
    CierraPaginaCuaderno(p, 282);
}

QString EtiquetaCertificacion(const QString& certificacion)
{
    static const std::pair<const char*, const char*> cortas[] = {
        {"Agricultura ecológica (R. CE) n.º 834/2007)", "Agricultura ecológica"},
        {"Atrías u otras agrupaciones oficialmente reconocidas", "Atrías"},
        {"Técnico asesor que cumpla el art. 10.1 del R.D.", "Asesor técnico"},
        {"Otras certificaciones (escribir el nombre)", "Certificadora"},
        {"Sin obligación de la gestión integrada de plagas", "No obligado"},
    };
    for (const auto& [guardada, corta] : cortas)
        if (certificacion == QString::fromUtf8(guardada))
            return QString::fromUtf8(corta);
    return certificacion;
}
