#include "core/ficheros/parcelas.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

// The campaign file and the template share this layout item for item. Counts
// of catchment points and enclosures are kept within what a plot can hold
// (no points at all beyond the 200th plot); the surplus is read into the
// spare element 0 and dropped, so the items after it stay in place.
template <class A>
void ItemsParcelas(A& a, Tabla<Parcela>& t)
{
    a.Cuenta(t);
    a.Columnas(t,
               &Parcela::CaudalParcela,
               &Parcela::SuperficieUtilParcela);
    a.Filas(t, [&](Parcela& r) {
        a.item(r.Zona1Parcela);
        a.item(r.Zona2Parcela);
        a.item(r.Zona3Parcela);
        a.item(r.Zona4Parcela);
    });
    a.Filas(t, [&](Parcela& r, int i) { a.Subcuenta(r.NumCaptacionesParcela, Parcela::CapacidadCaptaciones(i)); });
    a.Filas(t, [&](Parcela& r) {
        a.Subfilas(r.NumCaptacionesParcela, [&](int j) {
            CaptacionParcela& c = r.CaptacionesParcela[size_t(j)];
            a.item(c.SuperficieCaptacionParcela);
            a.item(c.CoordXCaptacionParcela);
            a.item(c.CoordYCaptacionParcela);
            a.item(c.ProfundidadCaptacionParcela);
            a.item(c.DistanciaCaptacionParcela);
            a.item(c.IncluidaCaptacionParcela);
            a.item(c.NoIncluidaCaptacionParcela);
        });
    });
    a.Filas(t, [&](Parcela& r) { a.Subcuenta(r.NumRecintosParcela, Parcela::MaxRecintos); });
    a.Filas(t, [&](Parcela& r) {
        a.Subfilas(r.NumRecintosParcela, [&](int j) {
            RecintoParcela& e = r.RecintosParcela[size_t(j)];
            a.item(e.ProvinciaRecintoParcela);
            a.item(e.MunicipioRecintoParcela);
            a.item(e.PoligonoRecintoParcela);
            a.item(e.ParcelaRecintoParcela);
            a.item(e.NumeroRecintoParcela);
            a.item(e.SuperficieRecintoParcela);
            a.item(e.PendienteRecintoParcela);
        });
    });
    a.Columnas(t,
               &Parcela::NombreParcela,
               &Parcela::CultivoParcela,
               &Parcela::TerminoParcela,
               &Parcela::ParajeParcela,
               &Parcela::ProteccionParcela,
               &Parcela::ObservacionesParcela);
    // The strings of the sub-rows come last, in three passes over all plots.
    a.Filas(t, [&](Parcela& r) {
        a.Subfilas(r.NumCaptacionesParcela,
                   [&](int j) { a.item(r.CaptacionesParcela[size_t(j)].NombreCaptacionParcela); });
    });
    a.Filas(t, [&](Parcela& r) {
        a.Subfilas(r.NumRecintosParcela, [&](int j) { a.item(r.RecintosParcela[size_t(j)].UsoRecintoParcela); });
    });
    a.Filas(t, [&](Parcela& r) {
        a.Subfilas(r.NumRecintosParcela, [&](int j) { a.item(r.RecintosParcela[size_t(j)].FicheroRecintoParcela); });
    });
    if constexpr (A::Leyendo) {
        for (Parcela& r : t) {
            r.CaptacionesParcela.Vacia(0);
            r.RecintosParcela.Vacia(0);
        }
    }
}

template <class A>
void ItemsParcelasCampaña(A& a, Modelo& m)
{
    ItemsParcelas(a, m.Parcelas);
}

template <class A>
void ItemsParcelasModelo(A& a, Modelo& m)
{
    ItemsParcelas(a, m.ParcelasModelo);
}

QString RutaParcelasModelo(const Modelo& m) { return RutaFicheroPrograma(m, QStringLiteral("Parcelas.Ges")); }

} // namespace

LABRANTIS_FICHERO(Parcelas, RutaFicheroCampaña(m, QStringLiteral("Parcelas ")), ItemsParcelasCampaña)
LABRANTIS_FICHERO(ParcelasModelo, RutaParcelasModelo(m), ItemsParcelasModelo)

void CopiaParcelasAModelo(Modelo& m)
{
    const int n = m.Parcelas.Num();
    if (n <= 0)
        return;
    m.ParcelasModelo.Redimensiona(n);
    for (int i = 1; i <= n; ++i) {
        Parcela& modelo = m.ParcelasModelo[i];
        modelo = m.Parcelas[i];
        // The template never carries more enclosures than a plot can hold.
        modelo.NumRecintosParcela = qint16(qBound(0, int(modelo.NumRecintosParcela), Parcela::MaxRecintos));
    }
    GrabaFicheroParcelasModelo(m);
}

void CopiaModeloAParcelas(Modelo& m)
{
    const int n = m.ParcelasModelo.Num();
    if (n <= 0)
        return;
    m.Parcelas.Redimensiona(n);
    for (int i = 1; i <= n; ++i)
        m.Parcelas[i] = m.ParcelasModelo[i];
}

void CreaFicheroParcelasModelo(Modelo& m)
{
    if (!CompruebaFichero(m, RutaParcelasModelo(m)) && m.Parcelas.Num() > 0)
        CopiaParcelasAModelo(m);
}
