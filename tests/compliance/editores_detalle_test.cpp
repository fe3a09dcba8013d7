// What the cross-compliance editors do beyond the common row handling: the
// person picked through its group, the place and its kind, the cost and the
// planting's seedlings, seed and ticks, the "+" of a farm, the attached
// document, and the planting file and history an accept writes.

#include "condicionalidad_prueba.h"

#include "base/textos.h"
#include "compliance/form_ges_desinfeccion.h"
#include "compliance/form_ges_estructurales.h"
#include "compliance/form_ges_mantenimiento.h"
#include "compliance/form_ges_plantacion.h"
#include "compliance/form_ges_rastrojos.h"
#include "compliance/form_ges_residuos.h"
#include "core/ficheros/condicionalidad.h"
#include "core/rutas.h"
#include "platform/escritorio.h"
#include "support/ayuda.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace prueba_editores_detalle_test {

struct Banco : ConCondicionalidad {
    Banco() { LlenaRegistros(); }

    std::unique_ptr<FormGesPlantacion> NuevaPlantacion()
    {
        return Nuevo<FormGesPlantacion>(m->Plantaciones, m->EdicionPlantacion);
    }
    std::unique_ptr<FormGesEstructurales> NuevoEstructural()
    {
        return Nuevo<FormGesEstructurales>(m->Estructurales, m->EdicionEstructural);
    }
    Tabla<Plantacion> PlantacionesEnFichero() const
    {
        return TablaEnFichero(*m, LeeFicheroPlantaciones, &Modelo::Plantaciones);
    }
    Tabla<Estructural> EstructuralesEnFichero() const
    {
        return TablaEnFichero(*m, LeeFicheroEstructurales, &Modelo::Estructurales);
    }
    // A stored structural action at `lugar`, of kind `porParcela`.
    void AgregaEstructural(const QString& lugar, qint16 porParcela)
    {
        m->Estructurales.Crece();
        Estructural& r = m->Estructurales.Ultima();
        r.FechaEstructural = DiaOle(QDate(2026, 3, 4));
        r.FincaEstructural = lugar;
        r.PorParcelaEstructural = porParcela;
        r.NombreEstructural = QStringLiteral("Seto");
        ASSERT_TRUE(GrabaFicheroEstructurales(*m));
    }
};

const QString kSinFincaDetalle = QStringLiteral("Es conveniente asignar un nombre de finca");

// ------------------------------------------------------------------ person

// The group list follows the person in the list: at the opening of a
// cleaning record and at each pick.
TEST(PersonaCondicionalidad, ElGrupoSigueALaPersona)
{
    Banco b;
    auto w = b.Nuevo<FormGesDesinfeccion>(b.m->Desinfecciones, b.m->EdicionDesinfeccion);
    auto* grupos = Hijo<QComboBox>(*w, "ComboGrupos");
    EXPECT_EQ(grupos->currentText(), QStringLiteral("GRUPOS DE DESTINATARIO")) << "the prompt names no recipient";
    const struct {
        const char* persona;
        const char* grupo;
    } casos[] = {{"Vivero Vega", "Viveros"}, {"Sin Grupo", ""}, {"Taller Sur", "Talleres"}};
    for (const auto& c : casos) {
        Elige(*w, "ComboPersonaDesinfeccion", QString::fromUtf8(c.persona));
        EXPECT_EQ(grupos->currentText(), QString::fromUtf8(c.grupo)) << c.persona;
    }
    EXPECT_EQ(b.m->Desinfecciones[1].GrupoPersonaDesinfeccion, QString()) << "showing a group is no pick";
}

TEST(PersonaCondicionalidad, SinDestinatariosElGrupoQuedaComoEstaba)
{
    Banco b;
    b.m->Destinatarios.Limpia();
    auto w = b.Nuevo<FormGesDesinfeccion>(b.m->Desinfecciones, b.m->EdicionDesinfeccion);
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboGrupos")->currentText(), QStringLiteral("Selecciona un grupo"));
}

// A maintenance with its person picked through a group: the group's first
// recipient is the person; both reach the file.
TEST(PersonaCondicionalidad, PersonaElegidaPorGrupo)
{
    Banco b;
    auto w = b.Nuevo<FormGesMantenimiento>(b.m->Mantenimientos, b.m->EdicionMantenimiento);
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboPersonaMantenimiento")->currentText(),
              QStringLiteral("Selecciona la persona o empresa"));
    Teclea(Caja(*w, "TextInstalacionMantenimiento"), QStringLiteral("Tractor"));
    Elige(*w, "ComboGrupos", QStringLiteral("Viveros"));
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*w, "ComboPersonaMantenimiento")),
              (QStringList{QStringLiteral("Vivero Vega"), QStringLiteral("Vivero Alto")}));
    Elige(*w, "ComboPersonaMantenimiento", QStringLiteral("Vivero Alto"));
    Pulsa(*w, "AceptarMantenimiento");
    const Tabla<Mantenimiento> t = TablaEnFichero(*b.m, LeeFicheroMantenimientos, &Modelo::Mantenimientos);
    ASSERT_EQ(t.Num(), 1);
    EXPECT_EQ(t[1].PersonaMantenimiento, QStringLiteral("Vivero Alto"));
    EXPECT_EQ(t[1].GrupoPersonaMantenimiento, QStringLiteral("Viveros"));
}

// A group without recipients empties the list and the person.
TEST(PersonaCondicionalidad, GrupoVacio)
{
    Banco b;
    b.m->Grupos.Crece();
    b.m->Grupos.Ultima().NombreGrupo = QStringLiteral("Vacío");
    b.m->Mantenimientos.Crece();
    b.m->Mantenimientos.Ultima().PersonaMantenimiento = QStringLiteral("Taller Sur");
    auto w = b.Edita<FormGesMantenimiento>(b.m->EdicionMantenimiento, 1);
    Elige(*w, "ComboGrupos", QStringLiteral("Vacío"));
    EXPECT_TRUE(Entradas(Hijo<QComboBox>(*w, "ComboPersonaMantenimiento")).isEmpty());
    EXPECT_EQ(b.m->Mantenimientos[1].PersonaMantenimiento, QString());
    EXPECT_EQ(b.m->Mantenimientos[1].GrupoPersonaMantenimiento, QStringLiteral("Vacío"));
}

// The "+" beside the company and beside the group: the recipient editor and
// the group list refill the editor's lists when they close. The company made
// is picked, as the user picks it, and stored; the group made shows in the
// filter without filtering, so the company stays.
TEST(PersonaCondicionalidad, MasDeEmpresaYDeGrupoRellenanLasListas)
{
    Banco b;
    GuionTest g;
    g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es recomendable introducir la categoría de grupo al que pertenece"));
    auto w = b.Nuevo<FormGesResiduos>(b.m->Residuos, b.m->EdicionResiduo);
    AlAbrirseModal([](QDialog* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("FormGesDestinatarios1"));
        Teclea(Hijo<QLineEdit>(*d, "TextNombreDestinatario"), QStringLiteral("Gestora Nueva"));
        Hijo<QPushButton>(*d, "AceptarDestinatario")->click();
    });
    Pulsa(*w, "BotonDestinatario");
    auto* empresas = Hijo<QComboBox>(*w, "ComboEmpresaResiduos");
    EXPECT_TRUE(Entradas(empresas).contains(QStringLiteral("Gestora Nueva")));
    EXPECT_EQ(empresas->currentText(), QStringLiteral("Gestora Nueva"));
    AlAbrirseModal([](QDialog* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("FormGesGrupos"));
        Teclea(Hijo<QLineEdit>(*d, "TextNombreGrupos"), QStringLiteral("Gestoras"));
        Hijo<QPushButton>(*d, "BotonNuevo")->click();
        Hijo<QPushButton>(*d, "BotonAgregar")->click();
    });
    Pulsa(*w, "BotonGrupo");
    auto* grupos = Hijo<QComboBox>(*w, "ComboGrupos");
    EXPECT_EQ(grupos->currentText(), QStringLiteral("Gestoras"));
    EXPECT_EQ(empresas->currentText(), QStringLiteral("Gestora Nueva"));
    Pulsa(*w, "AceptarResiduos");
    const Tabla<Residuo> t = TablaEnFichero(*b.m, LeeFicheroResiduos, &Modelo::Residuos);
    ASSERT_EQ(t.Num(), 1);
    EXPECT_EQ(t[1].EmpresaResiduo, QStringLiteral("Gestora Nueva"));
    EXPECT_EQ(t[1].GrupoEmpresaResiduo, QString()) << "a group shown is no group picked";
}

// ------------------------------------------------------------------ place

TEST(LugarCondicionalidad, TerminosUnaVezEnSuOrdenYFiltro)
{
    Banco b;
    b.m->Parcelas.Crece();
    b.m->Parcelas.Ultima().NombreParcela = QStringLiteral("S4");   // no term
    b.m->ModoParcela = -1;
    auto w = b.NuevoEstructural();
    auto* terminos = Hijo<QComboBox>(*w, "ComboTermino");
    EXPECT_EQ(Entradas(terminos), (QStringList{QStringLiteral("Lorca"), QStringLiteral("Águilas")}));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboFinca")->currentText(), QStringLiteral("Selección de sector"));
    EXPECT_EQ(Hijo<QLabel>(*w, "Label11")->text(), QStringLiteral("Sector afectado"));
    Elige(terminos, QStringLiteral("Lorca"));
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*w, "ComboFinca")), (QStringList{QStringLiteral("S1"), QStringLiteral("S3")}));
    Pulsa(*w, "OptionFinca");
    EXPECT_EQ(b.m->ModoParcela, 0);
    EXPECT_FALSE(terminos->isEnabled());
    EXPECT_FALSE(Boton(*w, "ButtonOffice1")->isEnabled());
    EXPECT_EQ(Hijo<QLabel>(*w, "Label11")->text(), QStringLiteral("Finca o grupos de parcelas afectado"));
    Pulsa(*w, "Cancelar");
}

// A sector picked names the record's place and kind and brings its crop.
TEST(LugarCondicionalidad, UnSectorElegidoTraeSuCultivo)
{
    Banco b;
    b.m->ModoParcela = -1;
    auto w = b.NuevoEstructural();
    Elige(*w, "ComboFinca", QStringLiteral("S2"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboCultivo")->currentText(), QStringLiteral("Almendro"));
    Pulsa(*w, "AceptarEstructurales");
    const Tabla<Estructural> t = b.EstructuralesEnFichero();
    ASSERT_EQ(t.Num(), 1);
    EXPECT_EQ(t[1].FincaEstructural, QStringLiteral("S2"));
    EXPECT_EQ(t[1].CultivoEstructural, QStringLiteral("Almendro"));
    EXPECT_EQ(t[1].PorParcelaEstructural, -1);
    EXPECT_EQ(t[1].ActuacionEstructural, QString()) << "the kind's prompt is no kind";
}

// The kind goes with the place picked: switching the option without picking
// keeps both, and the program stays in the mode the option set.
TEST(LugarCondicionalidad, CambioDeOpcionSinElegirConservaLugarYClase)
{
    for (const qint16 clase : {qint16(-1), qint16(0)}) {
        Banco b;
        b.AgregaEstructural(clase == -1 ? QStringLiteral("S1") : QStringLiteral("Finca Norte"), clase);
        b.m->ModoParcela = clase == -1 ? 0 : -1;
        auto w = b.Edita<FormGesEstructurales>(b.m->EdicionEstructural, 1);
        EXPECT_EQ(b.m->ModoParcela, clase) << "a stored record opens in its own mode";
        Pulsa(*w, clase == -1 ? "OptionFinca" : "OptionParcela");
        Teclea(Caja(*w, "TextMotivoEstructurales"), QStringLiteral("Poda"));
        Pulsa(*w, "AceptarEstructurales");
        const Tabla<Estructural> t = b.EstructuralesEnFichero();
        ASSERT_EQ(t.Num(), 1);
        EXPECT_EQ(t[1].FincaEstructural, clase == -1 ? QStringLiteral("S1") : QStringLiteral("Finca Norte"));
        EXPECT_EQ(t[1].PorParcelaEstructural, clase);
        EXPECT_EQ(t[1].MotivoEstructural, QStringLiteral("Poda"));
        EXPECT_EQ(b.m->ModoParcela, clase == -1 ? 0 : -1);
    }
}

// A record that names no place takes the mode in force.
TEST(LugarCondicionalidad, SinLugarTomaElModoVigente)
{
    for (const qint16 modo : {qint16(-1), qint16(0)}) {
        Banco b;
        b.m->ModoParcela = modo;
        auto w = b.Nuevo<FormGesRastrojos>(b.m->Rastrojos, b.m->EdicionRastrojo);
        EXPECT_EQ(Hijo<QRadioButton>(*w, "OptionParcela")->text(), QStringLiteral("Parcela"));
        EligeFecha(*w, "BotonFecha", QDate(2026, 5, 6));
        PulsaConAviso(*w, "AceptarRastrojos", kSinFincaDetalle);
        const Tabla<Rastrojo> t = TablaEnFichero(*b.m, LeeFicheroRastrojos, &Modelo::Rastrojos);
        ASSERT_EQ(t.Num(), 1);
        EXPECT_EQ(t[1].PorParcelaRastrojo, modo);
        EXPECT_EQ(t[1].FincaRastrojo, QString());
        EXPECT_EQ(t[1].CosteRastrojo, 0.0f);
    }
}

// The structural crop list takes typed text; Accept stores it.
TEST(LugarCondicionalidad, CultivoEstructuralEscrito)
{
    Banco b;
    b.m->ModoParcela = 0;
    auto w = b.NuevoEstructural();
    Elige(*w, "ComboFinca", QStringLiteral("Finca Este"));
    auto* cultivo = Hijo<QComboBox>(*w, "ComboCultivo");
    cultivo->lineEdit()->clear();
    Teclea(cultivo->lineEdit(), QStringLiteral("Higuera"));
    Pulsa(*w, "AceptarEstructurales");
    const Tabla<Estructural> t = b.EstructuralesEnFichero();
    ASSERT_EQ(t.Num(), 1);
    EXPECT_EQ(t[1].CultivoEstructural, QStringLiteral("Higuera"));
    EXPECT_EQ(t[1].PorParcelaEstructural, 0);
}

// Typing a crop is a change of its own: a stored record whose crop alone is
// retyped keeps the new crop.
TEST(LugarCondicionalidad, CultivoEstructuralEscritoSoloEnUnaEdicion)
{
    Banco b;
    b.AgregaEstructural(QStringLiteral("Finca Norte"), 0);
    auto w = b.Edita<FormGesEstructurales>(b.m->EdicionEstructural, 1);
    auto* cultivo = Hijo<QComboBox>(*w, "ComboCultivo");
    cultivo->lineEdit()->clear();
    Teclea(cultivo->lineEdit(), QStringLiteral("Higuera"));
    Pulsa(*w, "AceptarEstructurales");
    const Tabla<Estructural> t = b.EstructuralesEnFichero();
    ASSERT_EQ(t.Num(), 1);
    EXPECT_EQ(t[1].CultivoEstructural.toStdString(), "Higuera");
    EXPECT_EQ(t[1].NombreEstructural.toStdString(), "Seto");
}

// "+" beside the place in farm mode: a new farm, which the list then shows.
TEST(LugarCondicionalidad, UnaFincaNuevaRellenaLaLista)
{
    Banco b;
    b.m->ModoParcela = 0;
    auto w = b.NuevoEstructural();
    bool vista = false;
    AlAbrirseModal([&](QDialog* d) {
        vista = true;
        EXPECT_EQ(d->objectName(), QStringLiteral("FormGesFinca"));
        Teclea(Hijo<QLineEdit>(*d, "TextNombreFinca"), QStringLiteral("Finca Sur"));
        Hijo<QPushButton>(*d, "AceptarFinca")->click();
    });
    Pulsa(*w, "BotonFinca");
    ASSERT_TRUE(vista);
    auto* lugares = Hijo<QComboBox>(*w, "ComboFinca");
    EXPECT_EQ(Entradas(lugares), (QStringList{QStringLiteral("Finca Norte"), QStringLiteral("Finca Este"),
                                              QStringLiteral("Finca Sur")}));
    EXPECT_EQ(lugares->currentText(), QStringLiteral("Finca Sur"));
    Pulsa(*w, "Cancelar");
}

// ------------------------------------------------------------------ numbers

TEST(CosteCondicionalidad, ComaComoPuntoYSinLetras)
{
    Banco b;
    b.m->ModoParcela = 0;
    auto w = b.NuevoEstructural();
    Elige(*w, "ComboFinca", QStringLiteral("Finca Norte"));
    auto* coste = Caja(*w, "TextCoste");
    Teclea(coste, QStringLiteral("1a2,5x"));
    EXPECT_EQ(coste->text(), QStringLiteral("12,5"));
    Deja(coste);
    EXPECT_EQ(coste->text(), QStringLiteral("12.5"));
    Pulsa(*w, "AceptarEstructurales");
    const Tabla<Estructural> t = b.EstructuralesEnFichero();
    ASSERT_EQ(t.Num(), 1);
    EXPECT_EQ(t[1].CosteEstructural, 12.5f);
}

// Seedlings are counted past 32767; of seedlings and seed, the box left
// while the other holds a number is emptied.
TEST(PlantacionCondicionalidad, PlantonesYSemillaSeExcluyen)
{
    Banco b;
    auto w = b.NuevaPlantacion();
    auto* plantones = Caja(*w, "TextPlantones");
    auto* semilla = Caja(*w, "TextSemilla");
    Teclea(plantones, QStringLiteral("40,0a00"));
    EXPECT_EQ(plantones->text(), QStringLiteral("40000")) << "no comma, no letter";
    Deja(plantones);
    EXPECT_EQ(b.m->Plantaciones[1].PlantonesPlantacion, 40000.0f);
    Teclea(semilla, QStringLiteral("3,5"));
    Deja(semilla);
    EXPECT_EQ(semilla->text(), QString());
    EXPECT_EQ(b.m->Plantaciones[1].SemillaPlantacion, 0.0f);
    EXPECT_EQ(plantones->text(), QStringLiteral("40000"));
    // The other way round: seed first, then seedlings left.
    Escribe(plantones, QString());
    Teclea(semilla, QStringLiteral("2"));
    Deja(semilla);
    EXPECT_EQ(b.m->Plantaciones[1].SemillaPlantacion, 2.0f);
    Teclea(plantones, QStringLiteral("7"));
    Deja(plantones);
    EXPECT_EQ(plantones->text(), QString());
    EXPECT_EQ(b.m->Plantaciones[1].PlantonesPlantacion, 0.0f);
    EXPECT_EQ(b.m->Plantaciones[1].SemillaPlantacion, 2.0f);
    Pulsa(*w, "Cancelar");
}

TEST(PlantacionCondicionalidad, ElPuntoDelTecladoNumericoSiElOtroNo)
{
    Banco b;
    auto w = b.NuevaPlantacion();
    auto* plantones = Caja(*w, "TextPlantones");
    plantones->setFocus();
    QTest::keyClick(plantones, Qt::Key_1);
    QTest::keyClick(plantones, Qt::Key_Period);
    QTest::keyClick(plantones, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(plantones, Qt::Key_5);
    EXPECT_EQ(plantones->text(), QStringLiteral("1.5"));
    Pulsa(*w, "Cancelar");
}

// A planting by sector with seedlings, both OGM ticks and a nursery: the
// file's bytes, and the history holds the entry.
TEST(PlantacionCondicionalidad, AceptarEscribeElFicheroYElHistorial)
{
    Banco b;
    b.m->ModoParcela = -1;
    auto w = b.NuevaPlantacion();
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboGrupos")->currentText(), QStringLiteral("GRUPOS DE DESTINATARIO"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboVivero")->currentText(),
              QStringLiteral("Selecciona el vivero de procedencia"));
    EligeFecha(*w, "BotonFecha", QDate(2026, 5, 6));
    Elige(*w, "ComboFinca", QStringLiteral("S1"));
    Elige(*w, "ComboVivero", QStringLiteral("Vivero Vega"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboGrupos")->currentText(), QStringLiteral("Viveros"));
    Escribe(Caja(*w, "TextPlantones"), QStringLiteral("40000"));
    Pulsa(*w, "CheckOmgSi");
    Pulsa(*w, "CheckOmgNo");
    Pulsa(*w, "AceptarPlantacion");
    const char* const esperado =
        "01 00"
        "00 00 00 00 80 88 E6 40"   // Fecha 6/5/2026
        "FF FF"                     // PorParcela: a sector
        "00 00 00 00"               // Coste
        "00 00 00 00"               // Superficie
        "00 40 1C 47"               // Plantones 40000
        "00 00 00 00"               // Semilla
        "00 00  00 00"              // Patrón
        "FF FF  FF FF"              // OGM: "Si" and "No" both ticked
        "00 00  00 00"              // Tratada
        "02 00 53 00 31 00"         // Finca "S1"
        "0B 00 56 00 69 00 76 00 65 00 72 00 6F 00 20 00 56 00 65 00 67 00 61 00"   // "Vivero Vega"
        "00 00"                     // Lote
        "05 00 4F 00 6C 00 69 00 76 00 6F 00"   // Cultivo "Olivo"
        "00 00  00 00  00 00  00 00  00 00"     // Variedad, Albarán, Marco, Observaciones, Producto
        "00 00";                    // Grupo: showing a group is no pick
    EXPECT_EQ(HexDe(b.Bytes(QStringLiteral("Plantacion "))), HexDe(Hex(esperado)));
    const QString historial = QString::fromUtf8(LeeBytes(b.m->RutaPrograma + QStringLiteral("Operaciones ")
                                                         + b.m->SufijoCampaña.chopped(4) + QStringLiteral(".rtf")));
    EXPECT_TRUE(historial.contains(QStringLiteral("Plantación en finca: S1. Procedente de: Vivero Vega")))
        << historial.toStdString();
    EXPECT_TRUE(QFile::exists(b.Fichero(QStringLiteral("Historial "))));
}

// An edited planting shows no seedlings for 0, but a cost of 0 as "0"; a
// nursery group picked alone gives the nursery its first recipient.
TEST(PlantacionCondicionalidad, EdicionYGrupoDeVivero)
{
    Banco b;
    b.m->Plantaciones.Crece();
    b.m->Plantaciones.Ultima().FincaPlantacion = QStringLiteral("Finca Norte");
    b.m->Plantaciones.Ultima().VariedadPlantacion = QStringLiteral("Picual");
    auto w = b.Edita<FormGesPlantacion>(b.m->EdicionPlantacion, 1);
    EXPECT_EQ(Caja(*w, "TextPlantones")->text(), QString());
    EXPECT_EQ(Caja(*w, "TextCoste")->text(), QStringLiteral("0"));
    Elige(*w, "ComboGrupos", QStringLiteral("Viveros"));
    Pulsa(*w, "AceptarPlantacion");
    const Tabla<Plantacion> t = b.PlantacionesEnFichero();
    ASSERT_EQ(t.Num(), 1);
    EXPECT_EQ(t[1].ViveroPlantacion, QStringLiteral("Vivero Vega"));
    EXPECT_EQ(t[1].GrupoViveroPlantacion, QStringLiteral("Viveros"));
    EXPECT_EQ(t[1].VariedadPlantacion, QStringLiteral("Picual")) << "what no control shows stays";
}

// ------------------------------------------------------------------ document

// The waste record's document: the box holding one shows the file's name
// and typing in it is never stored; "Ver" opens a document with a folder,
// never a name without one.
TEST(DocumentoCondicionalidad, FacturaDelResiduo)
{
    Banco b;
    Escritorio escritorio;
    const QString ruta = b.m->RutaPrograma + QStringLiteral("factura.pdf");
    EscribeBytes(ruta, QByteArray("%PDF-1.4\n"));
    b.m->Residuos.Crece();
    b.m->Residuos.Ultima().FichaResiduo = ruta;
    b.m->Residuos.Crece();
    b.m->Residuos.Ultima().FichaResiduo = QStringLiteral("factura.pdf");
    auto w = b.Edita<FormGesResiduos>(b.m->EdicionResiduo, 1);
    auto* caja = Caja(*w, "TextFichaResiduos");
    EXPECT_EQ(caja->text(), QStringLiteral("factura.pdf"));
    Teclea(caja, QStringLiteral("x"));
    EXPECT_EQ(b.m->Residuos[1].FichaResiduo, ruta);
    Pulsa(*w, "VerFicha");
    EXPECT_EQ(escritorio.abiertos, QStringList{ruta});
    Pulsa(*w, "Cancelar");
    auto sinCarpeta = b.Edita<FormGesResiduos>(b.m->EdicionResiduo, 2);
    Pulsa(*sinCarpeta, "VerFicha");
    EXPECT_EQ(escritorio.abiertos, QStringList{ruta}) << "a name without a folder opens nothing";
    Pulsa(*sinCarpeta, "Cancelar");
}

// The document box of the three records that have one, edited from the
// hub on a stored record with its place. A reference typed into it is
// stored and listed whole, slashes and all, under the column's own title;
// a document attached by "+" (a whole path) makes the box read-only, which
// its tip says, and the list shows the document's file name.
template <class E, class T>
struct CasoDocumento {
    const char* seccion;    // the hub's button
    const char* lista;      // its grid
    const char* editar;     // its edit button
    const char* caja;       // the editor's document box
    const char* aceptar;    // the editor's Accept
    Tabla<T> Modelo::*tabla;
    QString T::*ficha;
    QString T::*lugar;      // a column the record needs filled, or null
    void (*lee)(Modelo&);
    QString titulo;         // the list column's title
};

template <class E, class T>
void PruebaDocumento(const CasoDocumento<E, T>& c)
{
    SCOPED_TRACE(c.seccion);
    Banco b;
    const QString ruta = b.m->RutaPrograma + QStringLiteral("permiso.pdf");
    for (const QString& ficha : {QString(), ruta}) {
        ((*b.m).*c.tabla).Crece();
        if (c.lugar)
            ((*b.m).*c.tabla).Ultima().*c.lugar = QStringLiteral("Finca Norte");
        ((*b.m).*c.tabla).Ultima().*c.ficha = ficha;
    }
    b.AbreHub();
    Pulsa(*b.hub, c.seccion);
    Rejilla* g = b.Grid(c.lista);
    const int columna = int(Fila(g, 0).indexOf(c.titulo));
    ASSERT_GE(columna, 0) << Fila(g, 0).join(QLatin1Char('|')).toStdString();

    const QString referencia = QStringLiteral("AUT/2024-15");
    PulsaFila(g, 1);
    EnModal<E>([&](E& w) {
        auto* caja = Caja(w, c.caja);
        EXPECT_FALSE(caja->isReadOnly());
        Teclea(caja, referencia);
        Pulsa(w, c.aceptar);
    });
    Pulsa(*b.hub, c.editar);
    EXPECT_EQ(TablaEnFichero(*b.m, c.lee, c.tabla)[1].*c.ficha, referencia);
    EXPECT_EQ(Fila(g, 1).value(columna), referencia);

    PulsaFila(g, 2);
    EnModal<E>([&](E& w) {
        auto* caja = Caja(w, c.caja);
        EXPECT_EQ(caja->text(), QStringLiteral("permiso.pdf"));
        EXPECT_TRUE(caja->isReadOnly());
        EXPECT_TRUE(caja->toolTip().contains(QStringLiteral("solo lectura"))) << caja->toolTip().toStdString();
        EXPECT_TRUE(caja->toolTip().contains(ruta)) << caja->toolTip().toStdString();
        Teclea(caja, QStringLiteral("7"));
        EXPECT_EQ(((*b.m).*c.tabla)[2].*c.ficha, ruta);
        Pulsa(w, "Cancelar");
    });
    Pulsa(*b.hub, c.editar);
    EXPECT_EQ(Fila(g, 2).value(columna), QStringLiteral("permiso.pdf"));
    EXPECT_EQ(Fila(g, 0).value(columna), c.titulo);
}

TEST(DocumentoCondicionalidad, LaReferenciaTecleadaSeGuardaYSeLista)
{
    PruebaDocumento(CasoDocumento<FormGesResiduos, Residuo>{
        "BotonResiduos", "GridResiduos", "EditarResiduos", "TextFichaResiduos", "AceptarResiduos",
        &Modelo::Residuos, &Residuo::FichaResiduo, nullptr, LeeFicheroResiduos,
        QStringLiteral("        Nº Factura o albarán")});
    PruebaDocumento(CasoDocumento<FormGesEstructurales, Estructural>{
        "BotonEstructurales", "GridEstructurales", "EditarEstructurales", "TextFichaEstructurales",
        "AceptarEstructurales", &Modelo::Estructurales, &Estructural::FichaEstructural,
        &Estructural::FincaEstructural, LeeFicheroEstructurales, QStringLiteral("Referencia de la autorización")});
    PruebaDocumento(CasoDocumento<FormGesRastrojos, Rastrojo>{
        "BotonRastrojos", "GridRastrojos", "EditarRastrojos", "TextFichaRastrojos", "AceptarRastrojos",
        &Modelo::Rastrojos, &Rastrojo::FichaRastrojo, &Rastrojo::FincaRastrojo, LeeFicheroRastrojos,
        QStringLiteral("Referencia de la autorización")});
}

} // namespace prueba_editores_detalle_test
