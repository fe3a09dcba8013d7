// New on a master table at its last row, from the window "Maestros" and from
// a "+" of another window: no editor opens, the advice names the records and
// the limit, and nothing is written.

#include "apoyo_maestros.h"
#include "core/ficheros.h"
#include "masters/form_ges_fertilizantes.h"
#include "masters/form_ges_plagas_cultivo.h"
#include "masters/form_ges_subcategorias.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>

namespace prueba_maestros_llenos_test {

namespace {

using Dialogo::Tipo;

// A "+" pressed where the table's records are picked.
using Mas = void (*)(ConMaestros&, const QString& aviso);

// The "+" of an editor of this window that `abre` opens on a new row: the
// advice, then the editor cancelled.
template <class Editor>
void MasEnEditor(ConMaestros& e, void (*abre)(Modelo&, int, QWidget*), const char* boton, const QString& aviso)
{
    EnModal<Editor>([&](Editor& editor) {
        SoloAviso(aviso, [&] { Pulsa(editor, boton); }, &editor);
        Pulsa(editor, "Cancelar");
    });
    abre(*e.m, 0, e.v.data());
}

// The "+" of the crop-pest-product catalogue, shown over the window.
void MasEnCatalogo(ConMaestros& e, const QString& aviso)
{
    FormGesPlagasCultivo catalogo(*e.m, e.v.data());
    catalogo.show();
    SoloAviso(aviso, [&] { Pulsa(catalogo, "BotonProductos"); }, &catalogo);
}

struct Caso {
    int seccion;
    const char* nuevo;
    const char* registros;
    const char* fichero;
    void (*llena)(Modelo&);
    bool (*graba)(Modelo&);
    const EstadoEdicion Modelo::*edicion;
    int (*num)(const Modelo&);
    Mas mas;
};

template <auto Maestro>
void Llena(Modelo& m)
{
    (m.*Maestro).Redimensiona(Tabla<int>::MaxFilas);
}

template <auto Maestro>
int Num(const Modelo& m)
{
    return (m.*Maestro).Num();
}

// The names of the program folder's files and the bytes of each.
QMap<QString, QByteArray> Ficheros(const Modelo& m)
{
    QMap<QString, QByteArray> r;
    for (const QString& n : QDir(m.RutaPrograma).entryList(QDir::Files))
        r[n] = LeeBytes(m.RutaPrograma + n);
    return r;
}

} // namespace

TEST(MaestrosLlenos, NuevoEnUnaTablaLlenaLoDiceYNoGrabaNada)
{
    const Caso casos[] = {
        {7, "NewCategorias", "categorías de gastos e ingresos", "Categorias .Ges", Llena<&Modelo::Categorias>,
         GrabaFicheroCategorias, &Modelo::EdicionCategoria, Num<&Modelo::Categorias>,
         [](ConMaestros& e, const QString& aviso) {
             MasEnEditor<FormGesSubcategorias>(e, NuevaSubcategoria, "BotonCategoria", aviso);
         }},
        {8, "NewSubcategorias", "subcategorías de gastos e ingresos", "Subcategorias .Ges",
         Llena<&Modelo::Subcategorias>, GrabaFicheroSubcategorias, &Modelo::EdicionSubcategoria,
         Num<&Modelo::Subcategorias>,
         [](ConMaestros& e, const QString& aviso) {
             MasEnEditor<FormGesFertilizantes>(e, NuevoFertilizante, "BotonSubcategoria", aviso);
         }},
        // The recipients' and fertilisers' "+" stand in other folders'
        // windows, each calling the face's opening with its caller number.
        {9, "NewDestinatarios", "destinatarios", "Destinatarios .Ges", Llena<&Modelo::Destinatarios>,
         GrabaFicheroDestinatarios, &Modelo::EdicionDestinatario, Num<&Modelo::Destinatarios>,
         [](ConMaestros& e, const QString& aviso) {
             SoloAviso(aviso, [&] { NuevoDestinatario(*e.m, 4, e.v.data()); });
         }},
        {10, "NewFitosanitarios", "productos fitosanitarios", "Fitosanitarios .Ges", Llena<&Modelo::Fitosanitarios>,
         GrabaFicheroFitosanitarios, &Modelo::EdicionFitosanitario, Num<&Modelo::Fitosanitarios>, MasEnCatalogo},
        {11, "NewFertilizantes", "productos fertilizantes", "Fertilizantes .Ges", Llena<&Modelo::Fertilizantes>,
         GrabaFicheroFertilizantes, &Modelo::EdicionFertilizante, Num<&Modelo::Fertilizantes>,
         [](ConMaestros& e, const QString& aviso) {
             SoloAviso(aviso, [&] { NuevoFertilizante(*e.m, 17, e.v.data()); });
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nuevo);
        ConMaestros e;
        c.llena(*e.m);
        ASSERT_TRUE(c.graba(*e.m));
        const QMap<QString, QByteArray> antes = Ficheros(*e.m);
        ASSERT_TRUE(antes.contains(QString::fromUtf8(c.fichero)));
        e.Abre(c.seccion);
        const QString aviso = AvisoTablaLlena(c.registros);

        SoloAviso(aviso, [&] { Pulsa(*e.v, c.nuevo); });
        EXPECT_EQ(c.num(*e.m), Tabla<int>::MaxFilas);
        EXPECT_EQ((*e.m.*c.edicion).Nuevo, 0);

        c.mas(e, aviso);
        EXPECT_EQ(c.num(*e.m), Tabla<int>::MaxFilas);
        EXPECT_EQ((*e.m.*c.edicion).Nuevo, 0);
        EXPECT_TRUE(Ficheros(*e.m) == antes) << "nothing written";
        EXPECT_TRUE(e.errores.isEmpty());
    }
}

} // namespace prueba_maestros_llenos_test
