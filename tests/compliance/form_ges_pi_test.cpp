// The integrated-production hub: opening on the stages, the activation, the
// stages and agents lists (delete, export), the web links and what leaving
// writes.

#include "compliance/form_ges_pi.h"
#include "condicionalidad_prueba.h"
#include "core/modelo.h"
#include "base/textos.h"
#include "core/rutas.h"
#include "masters/masters.h"
#include "platform/escritorio.h"
#include "platform/rejilla.h"
#include "platform/texto_rico.h"
#include "reports/form_rich.h"
#include "support/ayuda.h"
#include "support/hoja_leida.h"
#include "support/ventana_texto.h"
#include "support/ventanas.h"
#include "shell/form_ges_general.h"
#include "ventanas/seccion_hub.h"
#include "ventanas/ventanas.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QTest>

namespace prueba_form_ges_pi_test {

struct HubPI : ConExplotacion {
    HubPI() : ConExplotacion(QStringLiteral("Sur"), {QStringLiteral("2026")}, 1) {}
    ~HubPI() { CierraHub(hub); }
    FormGesPI* Abre() { return AbreHubCumplimiento(*m, hub); }
    Rejilla* Grid(const char* nombre) { return Hijo<Rejilla>(hub.data(), nombre); }
    void Fenologias(int n)
    {
        for (int k = 1; k <= n; ++k) {
            m->Fenologias.Crece();
            Fenologia& f = m->Fenologias.Ultima();
            f.NombreFenologia = QStringLiteral("Estado %1").arg(k);
            f.CultivoFenologia = QStringLiteral("Olivo");
            f.ObservacionesFenologia = QStringLiteral("Nota %1").arg(k);
        }
    }
    QPointer<FormGesPI> hub;
};

TEST(FormGesPI, AbreEnLosEstadosFenologicos)
{
    HubPI h;
    h.m->Seccion = 26;
    h.Fenologias(2);
    h.Abre();
    EXPECT_EQ(h.hub->windowTitle(), QStringLiteral("Producción integrada"));
    EXPECT_EQ(h.hub->SeccionMostrada(), 1);
    EXPECT_EQ(Hijo<QLabel>(h.hub.data(), "Label1")->text(), QStringLiteral("ESTADOS FENOLÓGICOS DEL CULTIVO"));
    EXPECT_EQ(Hijo<QLabel>(h.hub.data(), "Label14")->text(), QStringLiteral("Explotación seleccionada: Sur"));
    EXPECT_EQ(Hijo<QLabel>(h.hub.data(), "LabelCampaña")->text(), QStringLiteral("Campaña seleccionada: 2026"));
    EXPECT_EQ(Fila(h.Grid("GridFenologia"), 2).mid(0, 4),
              (QStringList{"2", "Estado 2", "Olivo", "Nota 2"}));
    EXPECT_TRUE(Boton(h.hub.data(), "NewFenologia")->isEnabled());
    EXPECT_FALSE(Boton(h.hub.data(), "ModificarFenologia")->isEnabled());
    EXPECT_TRUE(Boton(h.hub.data(), "BotonExcelFeno")->isEnabled());
    EXPECT_TRUE(Boton(h.hub.data(), "BotonOrden")->isEnabled());
    EXPECT_EQ(Boton(h.hub.data(), "EliminarPlagas")->toolTip(), QStringLiteral("Eliminar plaga"));
    EXPECT_EQ(Boton(h.hub.data(), "ImageWeb")->toolTip(), QStringLiteral("Enlace a páginas de la Junta sobre PI"));

    Pulsa(*h.hub, "BotonPlagas");
    EXPECT_EQ(h.m->Seccion, 27);
    EXPECT_EQ(Hijo<QLabel>(h.hub.data(), "Label1")->text(),
              QStringLiteral("BASE DE DATOS DE PLAGAS, ENFERMEDADES, ETC."));
    EXPECT_FALSE(Boton(h.hub.data(), "BotonExcelPlagas")->isEnabled()) << "no agents, nothing to export";
}

// Another window set Seccion meanwhile: the activation refreshes the list
// shown, and one whose table has not changed is not rebuilt.
// New on a full stages or agents master opens no editor and says why, from
// the hub as from a "+" of another window.
TEST(FormGesPI, NuevoEnUnMaestroLlenoLoDice)
{
    const struct {
        const char* seccion;
        const char* nueva;
        bool plagas;
        const char* texto;
    } casos[] = {
        {"BotonFenologia", "NewFenologia", false, "No caben más estados fenológicos"},
        {"BotonPlagas", "NewPlagas", true, "No caben más agentes en la base de datos de plagas y enfermedades"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nueva);
        HubPI h;
        if (c.plagas)
            h.m->Plagas.Redimensiona(Tabla<Plaga>::MaxFilas);
        else
            h.m->Fenologias.Redimensiona(Tabla<Fenologia>::MaxFilas);
        h.Abre();
        Pulsa(*h.hub, c.seccion);
        AlAbrirseModal(
            [](QDialog* d) {
                ADD_FAILURE() << d->objectName().toStdString();
                d->reject();
            },
            true);
        PulsaConAviso(*h.hub, c.nueva,
                      QString::fromUtf8(c.texto) + QStringLiteral(": se ha llegado al máximo de 32767."));
        EXPECT_EQ(c.plagas ? h.m->NumPlagas() : h.m->NumFenologias(), Tabla<int>::MaxFilas);
        const EstadoEdicion& ed = c.plagas ? h.m->EdicionPlaga : h.m->EdicionFenologia;
        EXPECT_EQ(ed.Nuevo, 0);
        {
            // The "+" of another window goes through the same opening.
            GuionTest g;
            g.Espera(Dialogo::Tipo::Aviso,
                     QString::fromUtf8(c.texto) + QStringLiteral(": se ha llegado al máximo de 32767."));
            (c.plagas ? NuevaPlaga : NuevaFenologia)(*h.m, 2, h.hub.data());
        }
        EXPECT_EQ(c.plagas ? h.m->NumPlagas() : h.m->NumFenologias(), Tabla<int>::MaxFilas);
    }
}

TEST(FormGesPI, LaActivacionMantieneLaListaVisible)
{
    HubPI h;
    h.Fenologias(1);
    AñadePlaga(*h.m, 1, QStringLiteral("Pulgón"));
    h.Abre();
    Pulsa(*h.hub, "BotonPlagas");
    SeccionHub* plagas = h.hub->Seccion(2);
    const int antes = plagas->Reconstrucciones();
    h.m->Seccion = 12;
    h.hub->Activa();
    EXPECT_EQ(h.hub->SeccionMostrada(), 2);
    EXPECT_TRUE(h.Grid("GridPlagas")->isVisible());
    EXPECT_EQ(plagas->Reconstrucciones(), antes) << "nothing changed, nothing rebuilt";
    AñadePlaga(*h.m, 2, QStringLiteral("Mildiu"));
    h.hub->Activa();
    EXPECT_EQ(plagas->Reconstrucciones(), antes + 1);
    EXPECT_EQ(h.Grid("GridPlagas")->Texto(2, 2), QStringLiteral("Mildiu"));
}

TEST(FormGesPI, TipoDeAgente)
{
    HubPI h;
    const struct {
        int tipo;
        const char* texto;
    } casos[] = {{0, ""}, {1, "Plaga"}, {2, "Enfermedad"}, {3, "Fisiopatía"}, {4, "Mala hierba"},
                 {5, "Fauna auxiliar"}, {6, ""}};
    for (const auto& c : casos)
        AñadePlaga(*h.m, c.tipo, QStringLiteral("Agente %1").arg(c.tipo));
    h.Abre();
    Pulsa(*h.hub, "BotonPlagas");
    for (int k = 0; k < int(std::size(casos)); ++k)
        EXPECT_EQ(h.Grid("GridPlagas")->Texto(k + 1, 1), QString::fromUtf8(casos[k].texto)) << casos[k].tipo;
}

// The stage goes at once from the master file; the later stage moves up.
TEST(FormGesPI, EliminarUnEstadoReescribeElFichero)
{
    HubPI h;
    h.Fenologias(3);
    ASSERT_TRUE(GrabaFicheroFenologia(*h.m));
    h.Abre();
    PulsaFila(h.Grid("GridFenologia"), 2);
    PulsaConfirmando(*h.hub, "EliminarFenologia",
                     QStringLiteral("Confirmar la eliminación de esta categoría  ¿Esta seguro?"));
    auto otra = OtraEjecucion(*h.m);
    LeeFicheroFenologia(*otra);
    ASSERT_EQ(otra->NumFenologias(), 2);
    EXPECT_EQ(otra->Fenologias[2].NombreFenologia, QStringLiteral("Estado 3"));
    EXPECT_EQ(h.Grid("GridFenologia")->Texto(2, 1), QStringLiteral("Estado 3"));
    EXPECT_EQ(h.Grid("GridFenologia")->Texto(3, 1), QString());
    EXPECT_EQ(h.m->EdicionFenologia.Seleccion, 0);
}

// The sheet read back: every grid row (the heading in row 1, the empty rows
// below the records), texts that look like formulas kept as texts.
TEST(FormGesPI, ExportarLosAgentes)
{
    HubPI h;
    AñadePlaga(*h.m, 1, QStringLiteral("=1+1"), QStringLiteral("Aphis"));
    AñadePlaga(*h.m, 5, QStringLiteral("Crisopa"));
    h.Abre();
    Pulsa(*h.hub, "BotonPlagas");
    const QStringList abiertos = DocumentosAbiertos([&] { Pulsa(*h.hub, "BotonExcelPlagas"); });
    ASSERT_EQ(abiertos.size(), 1);
    const HojaLeida hoja = LeeHojaLeida(abiertos[0]);
    const QMap<QString, QString>& celdas = hoja.textos;
    EXPECT_EQ(celdas.value("A1"), QStringLiteral("   Nº"));
    EXPECT_EQ(celdas.value("C1"), QStringLiteral("            Nombre común"));
    EXPECT_EQ(celdas.value("B2"), QStringLiteral("Plaga"));
    EXPECT_EQ(celdas.value("C2"), QStringLiteral("=1+1"));
    EXPECT_EQ(celdas.value("B3"), QStringLiteral("Fauna auxiliar"));
    EXPECT_FALSE(celdas.contains("A4"));
    EXPECT_FALSE(hoja.formulas);
    EXPECT_EQ(hoja.ultimaFila, h.Grid("GridPlagas")->Filas()) << "the empty grid rows go too";
}

TEST(FormGesPI, EnlacesWeb)
{
    HubPI h;
    h.Abre();
    auto* lista = Hijo<QListWidget>(h.hub.data(), "ListWeb");
    EXPECT_FALSE(lista->isVisible());
    Pulsa(*h.hub, "ImageWeb");
    Pulsa(*h.hub, "ImageWeb");
    ASSERT_TRUE(lista->isVisible());
    EXPECT_EQ(Entradas(lista), (QStringList{"PÁGINA RAIF", "ORGANISMOS DE CONTROL BIOLÓGICO",
                                            "REGLAMENTO PRODUCCION INTEGRADA",
                                            "REGISTRO DE PRODUCTOS FITOSANITARIOS"}));
    Escritorio escritorio({QStringLiteral("https")});
    {
        Red red(false);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(2)).center());
    }
    EXPECT_TRUE(escritorio.abiertos.isEmpty()) << "without a connection nothing opens";
    EXPECT_FALSE(lista->isVisible());
    Pulsa(*h.hub, "ImageWeb");
    {
        Red red(true);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(3)).center());
    }
    EXPECT_EQ(escritorio.abiertos, QStringList{FormGesPI::DireccionesWeb()[3]});
    EXPECT_FALSE(lista->isVisible());
}

// Leaving writes the files still marked as changed, and only those.
TEST(FormGesPI, SalirGrabaSoloLoMarcado)
{
    HubPI h;
    h.Fenologias(1);
    AñadePlaga(*h.m, 1, QStringLiteral("Pulgón"));
    h.m->Justificaciones.Crece();
    h.m->EdicionPlaga.Modificado = -1;
    h.m->EdicionJustificacion.Modificado = -1;
    h.Abre();
    Pulsa(*h.hub, "Salir");
    EXPECT_TRUE(QFile::exists(h.Ruta(QStringLiteral("Plagas .Ges"))));
    EXPECT_FALSE(QFile::exists(h.Ruta(QStringLiteral("Fenologia .Ges"))));
    EXPECT_FALSE(QFile::exists(h.Ruta(QStringLiteral("Cultivos .Ges"))));
    PreparaRutaCampaña(*h.m);
    auto otra = OtraEjecucion(*h.m);
    LeeFicheroJustificaciones(*otra);
    EXPECT_EQ(otra->Justificaciones.Num(), 1);
    EXPECT_EQ(h.m->EdicionPlaga.Modificado, 0);
    EXPECT_EQ(h.m->EdicionJustificacion.Modificado, 0);
}

// A marked file that cannot be written keeps its mark, so that the changes
// still in memory are written by the next exit; the others are written and
// unmarked.
TEST(FormGesPI, UnFicheroNoEscritoConservaSuMarca)
{
    HubPI h;
    h.Fenologias(1);
    AñadePlaga(*h.m, 1, QStringLiteral("Pulgón"));
    h.m->EdicionFenologia.Modificado = -1;
    h.m->EdicionPlaga.Modificado = -1;
    const QString plagas = h.Ruta(QStringLiteral("Plagas .Ges"));
    ASSERT_TRUE(QDir().mkpath(plagas));
    h.Abre();
    Pulsa(*h.hub, "Salir");
    EXPECT_FALSE(h.errores.isEmpty());
    EXPECT_EQ(h.m->EdicionPlaga.Modificado, -1);
    EXPECT_EQ(h.m->EdicionFenologia.Modificado, 0);
    EXPECT_TRUE(QFile::exists(h.Ruta(QStringLiteral("Fenologia .Ges"))));
    ASSERT_TRUE(QDir(plagas).removeRecursively());
    h.Abre();
    Pulsa(*h.hub, "Salir");
    EXPECT_EQ(h.m->EdicionPlaga.Modificado, 0);
    auto otra = OtraEjecucion(*h.m);
    LeeFicheroPlagas(*otra);
    EXPECT_EQ(otra->NumPlagas(), 1);
}

// The close box leaves the same way: the marked stages and crop tree are
// written, the unmarked agents not.
TEST(FormGesPI, LaCruzGrabaLoMarcado)
{
    HubPI h;
    h.Fenologias(2);
    AñadePlaga(*h.m, 1, QStringLiteral("Pulgón"));
    h.m->Cultivos.Crece();
    h.m->Cultivos.Ultima().NombreCultivo = QStringLiteral("Olivo");
    h.m->EdicionFenologia.Modificado = -1;
    h.m->EdicionPlagaCultivo.Modificado = -1;
    h.Abre();
    h.hub->close();
    auto otra = OtraEjecucion(*h.m);
    LeeFicheroFenologia(*otra);
    LeeFicheroCultivos(*otra);
    EXPECT_EQ(otra->NumFenologias(), 2);
    EXPECT_EQ(otra->NumCultivos(), 1);
    EXPECT_FALSE(QFile::exists(h.Ruta(QStringLiteral("Plagas .Ges"))));
    EXPECT_FALSE(QDir(h.m->RutaExplotacion).exists(QStringLiteral("Justificacion ") + h.m->SufijoCampaña));
    EXPECT_EQ(h.m->EdicionFenologia.Modificado, 0);
}

} // namespace prueba_form_ges_pi_test

namespace prueba_form_ges_pi_test {

// Crop `nombre` with its agents, each with its product entries.
void CultivoConArbol(Modelo& m, const QString& nombre, const std::vector<std::pair<QString, QStringList>>& plagas)
{
    m.Cultivos.Crece();
    Cultivo& c = m.Cultivos.Ultima();
    c.NombreCultivo = nombre;
    c.NumPlagasCultivo = qint16(plagas.size());
    for (size_t a = 0; a < plagas.size(); ++a) {
        PlagaCultivo& p = c.PlagasCultivo[int(a) + 1];
        p.NombrePlagaCultivo = plagas[a].first;
        p.NumProductosPlagaCultivo = qint16(plagas[a].second.size());
        for (int k = 0; k < plagas[a].second.size(); ++k)
            p.NombreProductoPlagaCultivo[k + 1] = plagas[a].second[k];
    }
}

void Producto(Modelo& m, const QString& nombre, float dosis, int plazo, const QString& notas = QString())
{
    m.Fitosanitarios.Crece();
    Fitosanitario& f = m.Fitosanitarios.Ultima();
    f.NombreComercialFitosanitario = nombre;
    f.DosisFitosanitario = dosis;
    f.PlazoSeguridadFitosanitario = qint16(plazo);
    f.ObservacionesFitosanitario = notas;
}

TEST(ProductosPI, ElArbolEnteroNumeradoPorPlaga)
{
    HubPI h;
    CultivoConArbol(*h.m, QStringLiteral("Olivo"),
                    {{QStringLiteral("Mosca"), {"A", "B", "C"}}, {QStringLiteral("Prays"), {"D", "E"}}});
    h.Abre();
    Pulsa(*h.hub, "BotonProducto");
    EXPECT_EQ(h.m->Seccion, 28);
    EXPECT_FALSE(Hijo<QLabel>(h.hub.data(), "Label14")->isVisible());
    Rejilla* g = h.Grid("GridProductos");
    EXPECT_EQ(Columna(g, 0, 6), (QStringList{"1", "2", "3", "1", "2", ""}));
    EXPECT_EQ(Fila(g, 4).mid(1, 3), (QStringList{"Olivo", "Prays", "D"}));
    EXPECT_TRUE(Boton(h.hub.data(), "EditarProductos")->isEnabled());
    Pulsa(*h.hub, "BotonFenologia");
    EXPECT_TRUE(Hijo<QLabel>(h.hub.data(), "Label14")->isVisible());
}

// Dose, interval and notes come from the master product the entry names,
// and from no other.
TEST(ProductosPI, ProductoRecomendado)
{
    HubPI h;
    Producto(*h.m, QString(), 9, 99, QStringLiteral("sin nombre"));
    Producto(*h.m, QStringLiteral("Cobre"), 0.5f, 15, QStringLiteral("No mezclar"));
    Producto(*h.m, QStringLiteral("Cobre 50"), 2, 21);
    Producto(*h.m, QStringLiteral("Azufre (micronizado)"), 3, 5);
    Producto(*h.m, QStringLiteral("Renombrado"), 1, 7);
    const struct {
        const char* entrada;
        const char* dosis;
        const char* plazo;
        const char* notas;
    } casos[] = {
        {"Cobre", "0.5", "15", "No mezclar"},                // exact
        {"Cobre (oxicloruro 50%)", "0.5", "15", "No mezclar"},  // with its formulation
        {"Cobre 50 (WP)", "2", "21", ""},                    // a shorter name is no match
        {"Cobrex", "", "", ""},                              // nor a name that begins it
        {"Azufre (micronizado) (WG)", "3", "5", ""},         // a name holding " ("
        {"Hierro", "", "", ""},                              // the empty name matches nothing
        {"Antiguo (SC)", "", "", ""},                        // renamed in the master
    };
    QStringList entradas;
    for (const auto& c : casos)
        entradas << QString::fromUtf8(c.entrada);
    CultivoConArbol(*h.m, QStringLiteral("Vid"), {{QStringLiteral("Mildiu"), entradas}});
    h.Abre();
    Pulsa(*h.hub, "BotonProducto");
    Rejilla* g = h.Grid("GridProductos");
    for (int k = 0; k < int(std::size(casos)); ++k) {
        SCOPED_TRACE(casos[k].entrada);
        const QString d = QString::fromUtf8(casos[k].dosis);
        const QString dosis = d.isEmpty() ? QString() : TextoNumeroSistema(d.toDouble());
        EXPECT_EQ(Fila(g, k + 1).mid(4, 3),
                  (QStringList{dosis, QString::fromUtf8(casos[k].plazo), QString::fromUtf8(casos[k].notas)}));
    }
}

// Only the first 50 crops keep agents: a 51st lists nothing, even picked.
TEST(ProductosPI, CultivoFueraDelArbolYEleccionDeCultivo)
{
    HubPI h;
    CultivoConArbol(*h.m, QStringLiteral("Olivo"),
                    {{QStringLiteral("Mosca"), {"A", "B"}}, {QStringLiteral("Prays"), {"C"}}});
    CultivoConArbol(*h.m, QStringLiteral("Vid"),
                    {{QStringLiteral("Mildiu"), {"D"}}, {QStringLiteral("Prays"), {"E", "F"}}});
    for (int k = 3; k <= 51; ++k)
        CultivoConArbol(*h.m, QStringLiteral("Cultivo %1").arg(k), {});
    // Held in memory past the tree: no list shows it.
    Cultivo& fuera = h.m->Cultivos[51];
    fuera.NumPlagasCultivo = 1;
    fuera.PlagasCultivo[1].NombrePlagaCultivo = QStringLiteral("Mildiu");
    fuera.PlagasCultivo[1].NumProductosPlagaCultivo = 1;
    fuera.PlagasCultivo[1].NombreProductoPlagaCultivo[1] = QStringLiteral("Z");
    h.m->CultivoActualProductos = 1;
    h.m->PlagaActualProductos = 2;
    h.Abre();
    Pulsa(*h.hub, "BotonProducto");
    Rejilla* g = h.Grid("GridProductos");
    EXPECT_EQ(Columna(g, 3, 7), (QStringList{"A", "B", "C", "D", "E", "F", ""}));
    EXPECT_EQ(Hijo<QComboBox>(h.hub.data(), "ComboPlagas")->currentText(), QStringLiteral("Prays"));

    // Prays is the second agent of Vid too: it stays chosen, at its place there.
    Elige(*h.hub, "ComboCultivo", QStringLiteral("Vid"));
    EXPECT_EQ(h.m->CultivoActualProductos, 2);
    EXPECT_EQ(h.m->PlagaActualProductos, 2);
    EXPECT_EQ(Entradas(Hijo<QComboBox>(h.hub.data(), "ComboPlagas")), (QStringList{"Mildiu", "Prays"}));
    EXPECT_EQ(Columna(g, 3, 3), (QStringList{"E", "F", ""}));

    Elige(*h.hub, "ComboPlagas", QStringLiteral("Mildiu"));
    EXPECT_EQ(Columna(g, 3, 2), (QStringList{"D", ""}));

    // A crop without Mildiu: no agent chosen, nothing listed.
    Elige(*h.hub, "ComboCultivo", QStringLiteral("Cultivo 51"));
    EXPECT_EQ(h.m->PlagaActualProductos, 0);
    EXPECT_TRUE(Entradas(Hijo<QComboBox>(h.hub.data(), "ComboPlagas")).isEmpty());
    EXPECT_EQ(g->Texto(1, 3), QString());

    // The activation lists the whole tree again.
    h.hub->Activa();
    EXPECT_EQ(Columna(g, 3, 7), (QStringList{"A", "B", "C", "D", "E", "F", ""}));
}

// The double click and EditarProductos open the tree editor; once it
// closes the list shows the whole tree again, changes included, whatever a
// combo box narrowed before.
TEST(ProductosPI, ElEditorDelArbolYLaListaEntera)
{
    HubPI h;
    CultivoConArbol(*h.m, QStringLiteral("Olivo"), {{QStringLiteral("Mosca"), {"A", "B"}}});
    CultivoConArbol(*h.m, QStringLiteral("Vid"), {{QStringLiteral("Mildiu"), {"D"}}});
    h.Abre();
    Pulsa(*h.hub, "BotonProducto");
    Rejilla* g = h.Grid("GridProductos");
    for (bool doble : {true, false}) {
        SCOPED_TRACE(doble);
        Elige(*h.hub, "ComboCultivo", QStringLiteral("Vid"));
        Elige(*h.hub, "ComboPlagas", QStringLiteral("Mildiu"));
        ASSERT_EQ(Columna(g, 3, 2), (QStringList{"D", ""}));
        QString vista;
        AlAbrirseModal([&](QDialog* d) {
            vista = d->objectName();
            // An entry added in the tree, as the editor adds it.
            PlagaCultivo& p = h.m->Cultivos[1].PlagasCultivo[1];
            p.NombreProductoPlagaCultivo[size_t(++p.NumProductosPlagaCultivo)] = QStringLiteral("N");
            Pulsa(*d, "Aceptar");
        });
        if (doble)
            PulsaFila(g, 1, true);
        else
            Pulsa(*h.hub, "EditarProductos");
        EXPECT_EQ(vista, QStringLiteral("FormGesPlagasCultivo"));
        h.hub->Activa();
        const QStringList esperadas =
            doble ? QStringList{"A", "B", "N", "D", ""} : QStringList{"A", "B", "N", "N", "D", ""};
        EXPECT_EQ(Columna(g, 3, int(esperadas.size())), esperadas);
    }
}

// The campaign's pest counts leave the open hub's list when the campaign
// changes; no hub is loaded for that.
TEST(FormGesPI, LimpiaGridsCampaña)
{
    HubPI h;
    h.Fenologias(1);
    h.m->Justificaciones.Crece();
    h.m->Justificaciones.Ultima().FincaJustificacion = QStringLiteral("S1");
    LimpiaGridsCampaña();
    EXPECT_EQ(Ventanas::Busca(QStringLiteral("FormGesPI")), nullptr);
    h.Abre();
    Pulsa(*h.hub, "BotonJustificacion");
    EXPECT_EQ(h.Grid("GridJustificacion")->Texto(1, 1), QStringLiteral("S1"));
    LimpiaGridsCampaña();
    EXPECT_EQ(h.Grid("GridJustificacion")->Texto(1, 1), QString());
    EXPECT_EQ(h.Grid("GridFenologia")->Texto(1, 1), QStringLiteral("Estado 1")) << "the masters stay";
}

} // namespace prueba_form_ges_pi_test

namespace prueba_form_ges_pi_test {

// The main window's button and its menu entry open the hub on the stages,
// whatever Seccion another window left.
TEST(FormGesPI, ElBotonDeLaPrincipalLaAbre)
{
    HubPI h;
    h.m->Seccion = 13;
    FormGesGeneral principal(*h.m);
    principal.show();
    auto* boton = principal.findChild<QPushButton*>(QStringLiteral("BotonPI"));
    ASSERT_TRUE(boton);
    ASSERT_TRUE(boton->isEnabled());
    boton->click();
    h.hub = Ventanas::Busca<FormGesPI>(QStringLiteral("FormGesPI"));
    ASSERT_TRUE(h.hub);
    EXPECT_EQ(h.m->Seccion, 26);
    EXPECT_EQ(h.hub->SeccionMostrada(), 1);
    auto* menu = principal.findChild<QAction*>(QStringLiteral("MenuIrProduccionIntegrada"));
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->isEnabled());
    Pulsa(*h.hub, "BotonPlagas");
    menu->trigger();
    EXPECT_EQ(Ventanas::Busca<FormGesPI>(QStringLiteral("FormGesPI")), h.hub.data()) << "the open hub comes forward";
    EXPECT_EQ(h.hub->SeccionMostrada(), 2);
}

} // namespace prueba_form_ges_pi_test

namespace prueba_form_ges_pi_test {

// Each list's text button opens its own report, whatever another window
// left in Seccion.
TEST(FormGesPI, CadaTextoEsElDeSuLista)
{
    HubPI h;
    h.Fenologias(1);
    AñadePlaga(*h.m, 1, QStringLiteral("Pulgón"));
    CultivoConArbol(*h.m, QStringLiteral("Olivo"), {{QStringLiteral("Mosca"), {"Cobre (WP)"}}});
    h.m->CultivoActualProductos = 1;
    h.m->PlagaActualProductos = 1;
    h.m->Justificaciones.Crece();
    h.m->Justificaciones.Ultima().FincaJustificacion = QStringLiteral("S1");
    h.Abre();
    const struct {
        const char* seccion;
        const char* texto;
        int numero;
        const char* busca;
    } casos[] = {
        {"BotonFenologia", "TextoFenologia", 26, "ESTADOS FENOLÓGICOS SEGÚN CULTIVO"},
        {"BotonPlagas", "TextoPlagas", 27, "Pulgón"},
        {"BotonProducto", "TextoProductos", 28, "Producto: Cobre (WP)"},
        {"BotonJustificacion", "TextoJustificacion", 29, "S1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        Pulsa(*h.hub, c.seccion);
        h.m->Seccion = 12;
        const QString texto = TextoDelInforme(*h.hub, c.texto);
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.busca))) << texto.toStdString();
        EXPECT_EQ(h.m->Seccion, c.numero);
    }
}

} // namespace prueba_form_ges_pi_test

namespace prueba_form_ges_pi_test {

// A window 10,000 twips high (667 pixels at 15 twips a pixel) gives its
// list about 7,685 twips: with rows of 280 twips that is 26 rows below the
// heading (27 where the screen's type makes the heading lower), every row
// that fits and no more. A longer list keeps a row per record.
TEST(FormGesPI, DiezMilTwipsDeAltoDan26Filas)
{
    HubPI h;
    h.Fenologias(3);
    h.Abre();
    Rejilla* g = h.Grid("GridFenologia");
    g->verticalHeader()->setDefaultSectionSize(19);   // 280 twips
    h.hub->resize(1024, 10000 / 15);
    QApplication::processEvents();
    Pulsa(*h.hub, "BotonPlagas");
    Pulsa(*h.hub, "BotonFenologia");
    const int filas = g->Filas() - 1;
    EXPECT_GE(filas, 26);
    EXPECT_LE(filas, 27);
    EXPECT_LE(filas * 19, g->viewport()->height()) << "no row cut";
    EXPECT_GT((filas + 1) * 19, g->viewport()->height()) << "no empty space below the last row";
    h.Fenologias(40);
    h.hub->Activa();
    EXPECT_EQ(g->Filas(), 44) << "every record listed";
}

} // namespace prueba_form_ges_pi_test
