#include "core/ficheros/catalogo_agronomico.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

#include <deque>

namespace {

template <class A>
void ItemsFenologia(A& a, Modelo& m)
{
    auto& t = m.Fenologias;
    a.Cuenta(t);
    a.Columnas(t,
               &Fenologia::NombreFenologia,
               &Fenologia::CultivoFenologia,
               &Fenologia::ObservacionesFenologia);
}

template <class A>
void ItemsPlagas(A& a, Modelo& m)
{
    auto& t = m.Plagas;
    a.Cuenta(t);
    a.Columnas(t,
               &Plaga::TipoPlaga,
               &Plaga::NombreComunPlaga,
               &Plaga::NombreCientificoPlaga,
               &Plaga::FichaPlaga,
               &Plaga::FotoPlaga,
               &Plaga::ObservacionesPlaga);
}

// The fewest bytes one crop row takes in the file: four Integers, three
// Singles, a Date, its agent count and six empty strings.
constexpr qsizetype kBytesMinimosCultivo = 4 * 2 + 3 * 4 + 8 + 2 + 6 * 2;

// The crop → agent → product tree is stored level by level: the agent counts
// with the numbers, the product counts of every agent right after them, and
// the agent names and product names after the crop texts, so that every count
// is known before the strings it governs.
template <class A>
void ItemsCultivos(A& a, Modelo& m)
{
    auto& t = m.Cultivos;
    if constexpr (A::Leyendo) {
        // Each crop row carries the whole fixed tree in memory, so a damaged
        // count must not make rows the file cannot hold. Up to the 50 crops
        // that have a tree a short file still gives every row it counts, as
        // any cut file does; beyond them only what the bytes left can hold.
        const qsizetype caben = qMax<qsizetype>(0, (a.Restantes() - 6) / kBytesMinimosCultivo);
        a.Cuenta(t, int(qMax<qsizetype>(Cultivo::MaxCultivosConPlagas, caben)));
    } else {
        a.Cuenta(t);
    }
    a.item(m.CultivoActualProductos);
    a.item(m.PlagaActualProductos);
    a.Columnas(t,
               &Cultivo::SistemaCultivo,
               &Cultivo::ModalidadCultivo,
               &Cultivo::IntensidadCultivo,
               &Cultivo::TipoCultivo,
               &Cultivo::SuperficieCultivo,
               &Cultivo::PlantasCultivo,
               &Cultivo::EdadCultivo,
               &Cultivo::FechaPlantacionCultivo);
    a.Filas(t, [&](Cultivo& r, int i) { a.Subcuenta(r.NumPlagasCultivo, Cultivo::CapacidadPlagas(i)); });

    // Agents beyond what a crop keeps are read and dropped; the product count
    // of each of them is remembered here, in file order, so that their
    // product names can be skipped further on. A deque keeps every element
    // where it is while it grows.
    std::deque<qint16> productosSobrantes;
    a.Filas(t, [&](Cultivo& r) {
        a.Subfilas(r.NumPlagasCultivo, [&](int j) {
            if (j > 0)
                a.Subcuenta(r.PlagasCultivo[size_t(j)].NumProductosPlagaCultivo, PlagaCultivo::MaxProductos);
            else
                a.Subcuenta(productosSobrantes.emplace_back(), 0);
        });
    });

    a.Columnas(t,
               &Cultivo::NombreCultivo,
               &Cultivo::VariedadCultivo,
               &Cultivo::ProteccionCultivo,
               &Cultivo::SistemaRiegoCultivo,
               &Cultivo::MarcoCultivo);
    a.Filas(t, [&](Cultivo& r) {
        a.Subfilas(r.NumPlagasCultivo, [&](int j) { a.item(r.PlagasCultivo[size_t(j)].NombrePlagaCultivo); });
    });

    size_t sobrante = 0;
    const qint16 ninguno = 0;
    a.Filas(t, [&](Cultivo& r) {
        a.Subfilas(r.NumPlagasCultivo, [&](int j) {
            PlagaCultivo& plaga = r.PlagasCultivo[size_t(j)];
            const qint16& productos = j > 0                                  ? plaga.NumProductosPlagaCultivo
                                      : sobrante < productosSobrantes.size() ? productosSobrantes[sobrante++]
                                                                             : ninguno;
            a.Subfilas(productos, [&](int k) { a.item(plaga.NombreProductoPlagaCultivo[size_t(k)]); });
        });
    });
    a.Columna(t, &Cultivo::ObservacionesCultivo);

    if constexpr (A::Leyendo) {
        // The spare elements took whatever was dropped; they hold no agent
        // and no product.
        for (Cultivo& r : t) {
            r.PlagasCultivo.Vacia(0);
            r.PlagasCultivo.Usados([](PlagaCultivo& plaga) { plaga.NombreProductoPlagaCultivo.Vacia(0); });
        }
    }
}

} // namespace

LABRANTIS_FICHERO(Fenologia, RutaFicheroPrograma(m, QStringLiteral("Fenologia .Ges")), ItemsFenologia)
LABRANTIS_FICHERO(Plagas, RutaFicheroPrograma(m, QStringLiteral("Plagas .Ges")), ItemsPlagas)
// The program-folder crop master, not the campaign crop plan "Cultivos ".
LABRANTIS_FICHERO(Cultivos, RutaFicheroPrograma(m, QStringLiteral("Cultivos .Ges")), ItemsCultivos)

QString EtiquetaPlagaCultivo(const QString& nombreComun, const QString& nombreCientifico)
{
    if (nombreCientifico.isEmpty())
        return nombreComun;
    return nombreComun + QStringLiteral(" (") + nombreCientifico + QLatin1Char(')');
}

QString EtiquetaProductoPlagaCultivo(const QString& nombreComercial, const QString& formulado)
{
    if (formulado.isEmpty())
        return nombreComercial;
    return nombreComercial + QStringLiteral(" (") + formulado + QLatin1Char(')');
}
