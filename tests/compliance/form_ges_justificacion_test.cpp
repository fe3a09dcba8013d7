// The pest-count editor: place, crop, stage and notes, the insect lines of
// both lists (add, click, remove, the limits), Accept, Cancel and Copy; and
// the pest counts list of the integrated-production hub.

#include "compliance/form_ges_justificacion.h"
#include "compliance/form_ges_pi.h"
#include "condicionalidad_prueba.h"
#include "core/rutas.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/cronometro.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace prueba_form_ges_justificacion_test {

const QString kPulgon = QStringLiteral("Pulgón (Aphis gossypii)");
const QString kMosca = QStringLiteral("Mosca");
const QString kCrisopa = QStringLiteral("Crisopa (Chrysoperla carnea)");

struct Conteos : ConCondicionalidad {
    Conteos()
    {
        LlenaRegistros();
        AñadePlaga(*m, 1, QStringLiteral("Pulgón"), QStringLiteral("Aphis gossypii"));
        AñadePlaga(*m, 1, QStringLiteral("Mosca"));
        AñadePlaga(*m, 5, QStringLiteral("Crisopa"), QStringLiteral("Chrysoperla carnea"));
        m->Fenologias.Crece();
        m->Fenologias.Ultima().NombreFenologia = QStringLiteral("Floración");
        m->ModoParcela = -1;
    }
    std::unique_ptr<FormGesJustificacion> NuevoConteo()
    {
        return Nuevo<FormGesJustificacion>(m->Justificaciones, m->EdicionJustificacion);
    }
    // A stored pest count with the lines given (harmful, useful), counts 1, 2, 3.
    void Conteo(const QString& finca, const std::vector<std::pair<QString, QString>>& lineas,
                const QString& notas = QString())
    {
        m->Justificaciones.Crece();
        Justificacion& j = m->Justificaciones.Ultima();
        j.FechaJustificacion = DiaOle(QDate(2026, 4, 2));
        j.PorParcelaJustificacion = -1;
        j.FincaJustificacion = finca;
        j.CultivoJustificacion = QStringLiteral("Olivo");
        j.ObservacionesJustificacion = notas;
        j.NumInsectosJustificacion = qint16(lineas.size());
        for (size_t k = 0; k < lineas.size(); ++k) {
            InsectoJustificacion& i = j.InsectosJustificacion[k + 1];
            i.PerjudicialInsectoJustificacion = lineas[k].first;
            i.UtilInsectoJustificacion = lineas[k].second;
            i.PerjudicialHuevosInsectoJustificacion = 1;
            i.PerjudicialLarvasInsectoJustificacion = 2;
            i.PerjudicialAdultosInsectoJustificacion = 3;
            i.UtilAdultosInsectoJustificacion = 7;
        }
    }
    Tabla<Justificacion> EnFichero() const
    {
        return TablaEnFichero(*m, LeeFicheroJustificaciones, &Modelo::Justificaciones);
    }
};

void Cuentas(QWidget& w, const char* lado, const char* h, const char* l, const char* a)
{
    const QString s = QString::fromUtf8(lado);
    Teclea(Hijo<QLineEdit>(w, (QStringLiteral("Text") + s + QStringLiteral("Huevos")).toUtf8().constData()),
           QString::fromUtf8(h));
    Teclea(Hijo<QLineEdit>(w, (QStringLiteral("Text") + s + QStringLiteral("Larvas")).toUtf8().constData()),
           QString::fromUtf8(l));
    Teclea(Hijo<QLineEdit>(w, (QStringLiteral("Text") + s + QStringLiteral("Adultos")).toUtf8().constData()),
           QString::fromUtf8(a));
}

// A new pest count on a sector: its crop follows, the stage, a harmful and a
// useful insect with their counts; Accept stores it all, no history.
TEST(FormGesJustificacion, NuevoConInsectosSeGraba)
{
    Conteos c;
    auto w = c.NuevoConteo();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Justificación de los tratamientos"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboPerjudicial")->currentText(), QStringLiteral("Selecciona el insecto"));
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*w, "ComboPerjudicial")), (QStringList{kPulgon, kMosca}));
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*w, "ComboUtil")), QStringList{kCrisopa});
    Elige(*w, "ComboFinca", QStringLiteral("S1"));
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboCultivo")->currentText(), QStringLiteral("Olivo"));
    Elige(*w, "ComboFenologia", QStringLiteral("Floración"));
    Elige(*w, "ComboPerjudicial", kPulgon);
    Cuentas(*w, "Perjudicial", "5", "0", "12");
    Pulsa(*w, "AgregarPerjudicial");
    EXPECT_EQ(Entradas(Hijo<QListWidget>(*w, "ListaPerjudicial")),
              QStringList{QStringLiteral("H: 5  L: 0  A: 12  ") + kPulgon});
    Elige(*w, "ComboUtil", kCrisopa);
    Cuentas(*w, "Util", "0", "3", "4");
    Pulsa(*w, "AgregarUtil");
    Teclea(Hijo<QLineEdit>(*w, "TextObservacionesLaboreo"), QStringLiteral("Umbral superado"));
    Pulsa(*w, "Aceptar");

    const Tabla<Justificacion> t = c.EnFichero();
    ASSERT_EQ(t.Num(), 1);
    const Justificacion& j = t[1];
    EXPECT_EQ(j.FincaJustificacion, QStringLiteral("S1"));
    EXPECT_EQ(j.PorParcelaJustificacion, -1);
    EXPECT_EQ(j.CultivoJustificacion, QStringLiteral("Olivo"));
    EXPECT_EQ(j.FenologiaJustificacion, QStringLiteral("Floración"));
    EXPECT_EQ(j.ObservacionesJustificacion, QStringLiteral("Umbral superado"));
    EXPECT_NE(j.FechaJustificacion, 0.0) << "dated today";
    ASSERT_EQ(j.NumInsectosJustificacion, 2);
    const InsectoJustificacion& a = j.InsectosJustificacion[1];
    EXPECT_EQ(a.PerjudicialInsectoJustificacion, kPulgon);
    EXPECT_EQ(a.PerjudicialHuevosInsectoJustificacion, 5);
    EXPECT_EQ(a.PerjudicialAdultosInsectoJustificacion, 12);
    EXPECT_EQ(a.UtilInsectoJustificacion, QString());
    EXPECT_EQ(a.UtilLarvasInsectoJustificacion, 0);
    const InsectoJustificacion& b = j.InsectosJustificacion[2];
    EXPECT_EQ(b.PerjudicialInsectoJustificacion, QString());
    EXPECT_EQ(b.UtilInsectoJustificacion, kCrisopa);
    EXPECT_EQ(b.UtilLarvasInsectoJustificacion, 3);
    EXPECT_EQ(b.UtilAdultosInsectoJustificacion, 4);
    EXPECT_FALSE(QFile::exists(c.Fichero(QStringLiteral("Historial ")))) << "pest counts rebuild no history";
}

// The file an Accept leaves, byte for byte: one pest count on sector S1 of
// 2 April 2026, a harmful line and a useful one.
TEST(FormGesJustificacion, AceptarGrabaElFicheroExacto)
{
    Conteos c;
    AñadePlaga(*c.m, 5, QStringLiteral("Sirfo"));
    auto w = c.NuevoConteo();
    EligeFecha(*w, "BotonFecha", QDate(2026, 4, 2));
    Elige(*w, "ComboFinca", QStringLiteral("S1"));
    Elige(*w, "ComboFenologia", QStringLiteral("Floración"));
    Elige(*w, "ComboPerjudicial", kMosca);
    Cuentas(*w, "Perjudicial", "5", "0", "12");
    Pulsa(*w, "AgregarPerjudicial");
    Elige(*w, "ComboUtil", QStringLiteral("Sirfo"));
    Cuentas(*w, "Util", "0", "3", "4");
    Pulsa(*w, "AgregarUtil");
    Teclea(Hijo<QLineEdit>(*w, "TextObservacionesLaboreo"), QStringLiteral("Umbral"));
    Pulsa(*w, "Aceptar");
    const char* esperado =
        "01 00"
        "00 00 00 00 40 84 E6 40"                                  // Fecha 46114
        "FF FF"                                                    // PorParcela: a sector
        "02 00"                                                    // NumInsectos
        "05 00 00 00"                                              // PerjudicialHuevos  5 | 0
        "00 00 00 00"                                              // PerjudicialLarvas  0 | 0
        "0C 00 00 00"                                              // PerjudicialAdultos 12 | 0
        "00 00 00 00"                                              // UtilHuevos   0 | 0
        "00 00 03 00"                                              // UtilLarvas   0 | 3
        "00 00 04 00"                                              // UtilAdultos  0 | 4
        "02 00 53 00 31 00"                                        // Finca "S1"
        "05 00 4F 00 6C 00 69 00 76 00 6F 00"                      // Cultivo "Olivo"
        "09 00 46 00 6C 00 6F 00 72 00 61 00 63 00 69 00 F3 00 6E 00"   // Fenologia "Floración"
        "06 00 55 00 6D 00 62 00 72 00 61 00 6C 00"                // Observaciones "Umbral"
        "05 00 4D 00 6F 00 73 00 63 00 61 00  00 00"               // Perjudicial "Mosca" | ""
        "00 00  05 00 53 00 69 00 72 00 66 00 6F 00";              // Util "" | "Sirfo"
    EXPECT_EQ(HexDe(c.Bytes(QStringLiteral("Justificacion "))), HexDe(Hex(esperado)));
}

TEST(FormGesJustificacion, UnInsectoRepetidoNoSeAgrega)
{
    Conteos c;
    auto w = c.NuevoConteo();
    for (int k = 0; k < 2; ++k) {
        Elige(*w, "ComboPerjudicial", kMosca);
        Pulsa(*w, "AgregarPerjudicial");
    }
    EXPECT_EQ(c.m->Justificaciones.Ultima().NumInsectosJustificacion, 1);
    EXPECT_EQ(Entradas(Hijo<QListWidget>(*w, "ListaPerjudicial")).size(), 1);
    Pulsa(*w, "Cancelar");
}

// Any agent may be counted, wherever it stands in the master; a row holds 50
// lines, and its count boxes take nothing more then.
TEST(FormGesJustificacion, CincuentaLineasYAgenteEnLaPosicion51)
{
    Conteos c;
    for (int k = 4; k <= 50; ++k)
        AñadePlaga(*c.m, 2, QStringLiteral("Hongo %1").arg(k));
    AñadePlaga(*c.m, 1, QStringLiteral("Trips"));
    ASSERT_EQ(c.m->NumPlagas(), 51);
    std::vector<std::pair<QString, QString>> lineas;
    for (int k = 1; k <= 49; ++k)
        lineas.push_back({QStringLiteral("Otro %1").arg(k), QString()});
    c.Conteo(QStringLiteral("S1"), lineas);
    auto w = c.Edita<FormGesJustificacion>(c.m->EdicionJustificacion, 1);
    Elige(*w, "ComboPerjudicial", QStringLiteral("Trips"));
    Pulsa(*w, "AgregarPerjudicial");
    ASSERT_EQ(c.m->Justificaciones[1].NumInsectosJustificacion, 50);
    EXPECT_EQ(c.m->Justificaciones[1].InsectosJustificacion[50].PerjudicialInsectoJustificacion,
              QStringLiteral("Trips"));
    EXPECT_FALSE(Hijo<QLineEdit>(*w, "TextUtilHuevos")->isEnabled());
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("No se permite mas de 50 insectos beneficiosos"));
        Elige(*w, "ComboUtil", kCrisopa);
        Pulsa(*w, "AgregarUtil");
    }
    EXPECT_EQ(c.m->Justificaciones[1].NumInsectosJustificacion, 50);
    Pulsa(*w, "Cancelar");
}

// Removing a harmful insect closes up the harmful halves only: every useful
// insect stays, and the line count keeps the last line that names one.
TEST(FormGesJustificacion, QuitarUnPerjudicialDejaLosUtiles)
{
    Conteos c;
    c.Conteo(QStringLiteral("S1"), {{kPulgon, QString()}, {kMosca, kCrisopa}, {QString(), QString()}});
    c.m->Justificaciones[1].NumInsectosJustificacion = 2;
    auto w = c.Edita<FormGesJustificacion>(c.m->EdicionJustificacion, 1);
    auto* lista = Hijo<QListWidget>(*w, "ListaPerjudicial");
    ASSERT_EQ(lista->count(), 2);
    PulsaEntrada(lista, 0);
    EXPECT_EQ(Hijo<QComboBox>(*w, "ComboPerjudicial")->currentText(), kPulgon);
    EXPECT_EQ(Hijo<QLineEdit>(*w, "TextPerjudicialAdultos")->text(), QStringLiteral("3"));
    // A line chosen in the other list does not lend its number here.
    PulsaEntrada(Hijo<QListWidget>(*w, "ListaUtil"), 0);
    Pulsa(*w, "QuitarPerjudicial");
    const Justificacion& j = c.m->Justificaciones[1];
    EXPECT_EQ(Entradas(lista), QStringList{QStringLiteral("H: 1  L: 2  A: 3  ") + kMosca});
    EXPECT_EQ(Entradas(Hijo<QListWidget>(*w, "ListaUtil")), QStringList{QStringLiteral("H: 0  L: 0  A: 7  ") + kCrisopa});
    EXPECT_EQ(j.NumInsectosJustificacion, 2);
    EXPECT_EQ(j.InsectosJustificacion[1].PerjudicialInsectoJustificacion, kMosca);
    EXPECT_EQ(j.InsectosJustificacion[2].UtilInsectoJustificacion, kCrisopa);
    // The useful line chosen before is still this list's own choice.
    Pulsa(*w, "QuitarUtil");
    EXPECT_TRUE(Entradas(Hijo<QListWidget>(*w, "ListaUtil")).isEmpty());
    EXPECT_EQ(Entradas(lista), QStringList{QStringLiteral("H: 1  L: 2  A: 3  ") + kMosca});
    EXPECT_EQ(j.NumInsectosJustificacion, 1);
    Pulsa(*w, "Cancelar");
}

TEST(FormGesJustificacion, LasCuentasSoloTomanCifrasHasta32767)
{
    Conteos c;
    auto w = c.NuevoConteo();
    auto* caja = Hijo<QLineEdit>(*w, "TextPerjudicialHuevos");
    Teclea(caja, QStringLiteral("4a"));
    EXPECT_EQ(caja->text(), QStringLiteral("4"));
    Teclea(caja, QStringLiteral("0000"));
    EXPECT_EQ(caja->text(), QStringLiteral("4000"));
    Teclea(caja, QStringLiteral("0"));
    EXPECT_EQ(caja->text(), QStringLiteral("4000")) << "40000 passes 32767";
    QTest::keyClick(caja, Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(caja->text(), QStringLiteral("4000"));
    EXPECT_EQ(c.m->Justificaciones.Ultima().InsectosJustificacion[1].PerjudicialHuevosInsectoJustificacion, 4000);
    Pulsa(*w, "Cancelar");
}

TEST(FormGesJustificacion, CancelarDevuelveLineasYNotas)
{
    Conteos c;
    c.Conteo(QStringLiteral("S1"), {{kPulgon, QString()}}, QStringLiteral("Antes"));
    auto w = c.Edita<FormGesJustificacion>(c.m->EdicionJustificacion, 1);
    EXPECT_EQ(Hijo<QLineEdit>(*w, "TextObservacionesLaboreo")->text(), QStringLiteral("Antes"));
    Teclea(Hijo<QLineEdit>(*w, "TextObservacionesLaboreo"), QStringLiteral(" y después"));
    Elige(*w, "ComboPerjudicial", kMosca);
    Pulsa(*w, "AgregarPerjudicial");
    PulsaEntrada(Hijo<QListWidget>(*w, "ListaPerjudicial"), 0);
    Pulsa(*w, "QuitarPerjudicial");
    Pulsa(*w, "Cancelar");
    const Justificacion& j = c.m->Justificaciones[1];
    EXPECT_EQ(j.ObservacionesJustificacion, QStringLiteral("Antes"));
    ASSERT_EQ(j.NumInsectosJustificacion, 1);
    EXPECT_EQ(j.InsectosJustificacion[1].PerjudicialInsectoJustificacion, kPulgon);
    EXPECT_EQ(j.InsectosJustificacion[2].PerjudicialInsectoJustificacion, QString());
}

// A copy keeps every line and count of its source, starts without notes and
// is stored by Accept even untouched.
TEST(FormGesJustificacion, CopiaSinTocarSeGraba)
{
    Conteos c;
    c.Conteo(QStringLiteral("S2"), {{kPulgon, kCrisopa}, {kMosca, QString()}}, QStringLiteral("Notas"));
    auto w = c.Copia<FormGesJustificacion>(c.m->Justificaciones, c.m->EdicionJustificacion, 1);
    EXPECT_EQ(Hijo<QListWidget>(*w, "ListaPerjudicial")->count(), 2);
    Pulsa(*w, "Aceptar");
    const Tabla<Justificacion> t = c.EnFichero();
    ASSERT_EQ(t.Num(), 2);
    EXPECT_EQ(t[2].FincaJustificacion, QStringLiteral("S2"));
    EXPECT_EQ(t[2].ObservacionesJustificacion, QString());
    ASSERT_EQ(t[2].NumInsectosJustificacion, 2);
    EXPECT_EQ(t[2].InsectosJustificacion[1].UtilInsectoJustificacion, kCrisopa);
    EXPECT_EQ(t[2].InsectosJustificacion[2].PerjudicialAdultosInsectoJustificacion, 3);
}

// The "+" of the harmful insects: the agent editor, whose accept refills the
// harmful list.
TEST(FormGesJustificacion, MasDePerjudicialRellenaSuLista)
{
    Conteos c;
    auto w = c.NuevoConteo();
    bool visto = false;
    AlAbrirseModal([&](QDialog* d) {
        visto = true;
        EXPECT_EQ(d->objectName(), QStringLiteral("FormGesPlagas"));
        Pulsa(*d, "OptionPlaga");
        Teclea(Hijo<QLineEdit>(*d, "TextNombreComun"), QStringLiteral("Cochinilla"));
        Hijo<QPushButton>(*d, "Aceptar")->click();
    });
    Pulsa(*w, "BotonPerjudicial");
    ASSERT_TRUE(visto);
    EXPECT_TRUE(Entradas(Hijo<QComboBox>(*w, "ComboPerjudicial")).contains(QStringLiteral("Cochinilla")));
    Pulsa(*w, "Cancelar");
}

// Every other "+" of the editor: the window it opens, what is added there,
// and the list its closing refills with the new entry, which it picks as the
// user picks it.
TEST(FormGesJustificacion, CadaMasRellenaSuLista)
{
    const struct {
        const char* boton;
        qint16 modo;
        const char* ventana;
        std::function<void(Modelo&, QDialog*)> añade;
        const char* lista;
        const char* nuevo;
        bool elegido = true;
    } casos[] = {
        {"BotonFinca", 0, "FormGesFinca",
         [](Modelo&, QDialog* d) {
             Teclea(Hijo<QLineEdit>(*d, "TextNombreFinca"), QStringLiteral("Finca Sur"));
             Pulsa(*d, "AceptarFinca");
         },
         "ComboFinca", "Finca Sur"},
        {"BotonFinca", -1, "FormGesParcelas",
         [](Modelo& m, QDialog* d) {
             Teclea(Hijo<QLineEdit>(*d, "TextTabla"), QStringLiteral("S9"));
             // The plot's enclosure, as the enclosure editor would leave it.
             m.Parcelas.Ultima().NumRecintosParcela = 1;
             m.Parcelas.Ultima().RecintosParcela[1].SuperficieRecintoParcela = 1;
             Pulsa(*d, "AceptarParcelas");
         },
         "ComboFinca", "S9"},
        // The crop is put in the plan behind the window's back: it is listed,
        // but the window made no crop to pick.
        {"BotonCultivo", -1, "FormCultivosCampaña",
         [](Modelo& m, QDialog* d) {
             m.CultivosCampaña.Crece();
             m.CultivosCampaña.Ultima().NombreCultivoCampaña = QStringLiteral("Vid");
             Pulsa(*d, "AceptarCultivos");
         },
         "ComboCultivo", "Vid", false},
        {"BotonFenologia", -1, "FormGesFenologia",
         [](Modelo&, QDialog* d) {
             Teclea(Hijo<QLineEdit>(*d, "TextNombreFenologia"), QStringLiteral("Envero"));
             Pulsa(*d, "AceptarFenologia");
         },
         "ComboFenologia", "Envero"},
        {"BotonUtil", -1, "FormGesPlagas",
         [](Modelo&, QDialog* d) {
             Pulsa(*d, "OptionFaunaAuxiliar");
             Teclea(Hijo<QLineEdit>(*d, "TextNombreComun"), QStringLiteral("Sirfo"));
             Pulsa(*d, "Aceptar");
         },
         "ComboUtil", "Sirfo"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.boton + std::string(" ") + k.ventana);
        Conteos c;
        c.m->ModoParcela = k.modo;
        auto w = c.NuevoConteo();
        QString vista;
        AlAbrirseModal([&](QDialog* d) {
            vista = d->objectName();
            k.añade(*c.m, d);
        });
        Pulsa(*w, k.boton);
        EXPECT_EQ(vista, QString::fromUtf8(k.ventana));
        EXPECT_TRUE(Entradas(Hijo<QComboBox>(*w, k.lista)).contains(QString::fromUtf8(k.nuevo)))
            << Entradas(Hijo<QComboBox>(*w, k.lista)).join(QLatin1Char('|')).toStdString();
        if (k.elegido) {
            EXPECT_EQ(Hijo<QComboBox>(*w, k.lista)->currentText(), QString::fromUtf8(k.nuevo));
        }
        Pulsa(*w, "Cancelar");
    }
}

// Lines are matched to agents by label and side: a line shows once for each
// agent of its side's type bearing its label, and not for an agent of the
// other type nor for a name no agent bears.
TEST(FormGesJustificacion, CadaLineaSaleUnaVezPorAgenteDeSuTipo)
{
    Conteos c;
    AñadePlaga(*c.m, 1, QStringLiteral("Mosca"));                   // a second "Mosca"
    AñadePlaga(*c.m, 5, QStringLiteral("Trips"));                   // useful only
    c.Conteo(QStringLiteral("S1"), {{kPulgon, kCrisopa}, {kMosca, kPulgon}, {QStringLiteral("Trips"), QString()},
                                    {QStringLiteral("Nadie"), QStringLiteral("Trips")}});
    auto w = c.Edita<FormGesJustificacion>(c.m->EdicionJustificacion, 1);
    const QString p = QStringLiteral("H: 1  L: 2  A: 3  ");
    const QString u = QStringLiteral("H: 0  L: 0  A: 7  ");
    EXPECT_EQ(Entradas(Hijo<QListWidget>(*w, "ListaPerjudicial")), (QStringList{p + kPulgon, p + kMosca, p + kMosca}));
    EXPECT_EQ(Entradas(Hijo<QListWidget>(*w, "ListaUtil")), (QStringList{u + kCrisopa, u + QStringLiteral("Trips")}));
    // The second "Mosca" item stands for the same line 2.
    PulsaEntrada(Hijo<QListWidget>(*w, "ListaPerjudicial"), 2);
    Pulsa(*w, "QuitarPerjudicial");
    EXPECT_EQ(c.m->Justificaciones[1].InsectosJustificacion[2].PerjudicialInsectoJustificacion, QStringLiteral("Trips"));
    EXPECT_EQ(Entradas(Hijo<QListWidget>(*w, "ListaPerjudicial")), QStringList{p + kPulgon});
    // An agent picked is the first bearing the name.
    Elige(*w, "ComboUtil", QStringLiteral("Trips"));
    Cuentas(*w, "Util", "4", "5", "6");
    Pulsa(*w, "AgregarUtil");
    EXPECT_EQ(Entradas(Hijo<QListWidget>(*w, "ListaUtil")).size(), 2) << "Trips is counted already";
    Pulsa(*w, "Cancelar");
}

// At the agents' row limit, a count of 50 lines opens at once (30 to 36 ms
// measured with the machine loaded), and a line is added and removed again
// as fast (14 to 15 ms); the lines still find their
// agents, the last ones in the master included.
TEST(FormGesJustificacion, AlLimiteDeAgentesSeAbreYCambiaPronto)
{
    Conteos c;
    while (c.m->NumPlagas() < Tabla<Plaga>::MaxFilas)
        AñadePlaga(*c.m, c.m->NumPlagas() % 2 ? 1 : 5, QStringLiteral("Agente %1").arg(c.m->NumPlagas() + 1));
    std::vector<std::pair<QString, QString>> lineas;
    for (int k = 0; k < 50; ++k)
        lineas.push_back({QStringLiteral("Agente %1").arg(Tabla<Plaga>::MaxFilas - 2 * k - 1),
                          QStringLiteral("Agente %1").arg(Tabla<Plaga>::MaxFilas - 2 * k)});
    c.Conteo(QStringLiteral("S1"), lineas);
    c.Conteo(QStringLiteral("S1"), std::vector<std::pair<QString, QString>>(lineas.begin(), lineas.end() - 1));
    EXPECT_LE(MejorTiempoDeTrabajo(3, [&] {
                  auto w = c.Edita<FormGesJustificacion>(c.m->EdicionJustificacion, 1);
                  EXPECT_EQ(Hijo<QListWidget>(*w, "ListaPerjudicial")->count(), 50);
                  EXPECT_EQ(Hijo<QListWidget>(*w, "ListaUtil")->count(), 50);
                  Pulsa(*w, "Cancelar");
              }),
              300);
    auto w = c.Edita<FormGesJustificacion>(c.m->EdicionJustificacion, 2);
    auto* lista = Hijo<QListWidget>(*w, "ListaPerjudicial");
    const QString nuevo = QStringLiteral("Agente 4");
    // One add and one removal each time round.
    EXPECT_LE(MejorTiempoDeTrabajo(3, [&] {
                  Elige(*w, "ComboPerjudicial", nuevo);
                  Pulsa(*w, "AgregarPerjudicial");
                  ASSERT_EQ(lista->count(), 50);
                  EXPECT_EQ(c.m->Justificaciones[2].InsectosJustificacion[50].PerjudicialInsectoJustificacion, nuevo);
                  PulsaEntrada(lista, 49);
                  Pulsa(*w, "QuitarPerjudicial");
              }),
              300);
    EXPECT_EQ(lista->count(), 49);
    EXPECT_EQ(c.m->Justificaciones[2].NumInsectosJustificacion, 49);
    Pulsa(*w, "Cancelar");
}

// ------------------------------------------------------------------ the list

struct HubConteos : Conteos {
    ~HubConteos() { CierraHub(pi); }
    FormGesPI* Abre()
    {
        AbreHubCumplimiento(*m, pi);
        Pulsa(*pi, "BotonJustificacion");
        return pi;
    }
    QPointer<FormGesPI> pi;
};

TEST(ListaJustificaciones, BorrarElPrimeroSubeLosInsectosDelSegundo)
{
    HubConteos h;
    h.Conteo(QStringLiteral("S1"), {{kMosca, QString()}});
    h.Conteo(QStringLiteral("S2"), {{kPulgon, QString()}, {kMosca, kCrisopa}});
    h.Abre();
    Rejilla* g = Hijo<Rejilla>(h.pi.data(), "GridJustificacion");
    EXPECT_EQ(g->Texto(0, 4), QStringLiteral("                            Obsevaciones"));
    EXPECT_EQ(g->Texto(2, 1), QStringLiteral("S2"));
    PulsaFila(g, 1);
    PulsaConfirmando(*h.pi, "EliminarJustificacion",
                     QStringLiteral("Confirmar la eliminación de esta justificación del tratamiento  ¿Esta seguro?"));
    const Tabla<Justificacion> t = h.EnFichero();
    ASSERT_EQ(t.Num(), 1);
    EXPECT_EQ(t[1].FincaJustificacion, QStringLiteral("S2"));
    ASSERT_EQ(t[1].NumInsectosJustificacion, 2);
    EXPECT_EQ(t[1].InsectosJustificacion[1].PerjudicialInsectoJustificacion, kPulgon);
    EXPECT_EQ(t[1].InsectosJustificacion[2].UtilInsectoJustificacion, kCrisopa);
    EXPECT_EQ(t[1].InsectosJustificacion[2].UtilAdultosInsectoJustificacion, 7);
    EXPECT_EQ(g->Texto(1, 1), QStringLiteral("S2"));
}

// Only the first 50 pest counts hold insect lines: New and Copy refuse a 51st.
TEST(ListaJustificaciones, LaCuentaNumero51SeRechaza)
{
    HubConteos h;
    for (int k = 1; k <= 50; ++k)
        h.Conteo(QStringLiteral("S1"), {});
    h.Abre();
    const QString aviso = QStringLiteral("Número de justificaciones excesivo. Consulte al distribuidor del programa");
    PulsaConAviso(*h.pi, "NewJustificacion", aviso);
    PulsaFila(Hijo<Rejilla>(h.pi.data(), "GridJustificacion"), 3);
    PulsaConAviso(*h.pi, "CopiarJustificacion", aviso);
    EXPECT_EQ(h.m->Justificaciones.Num(), 50);
}

} // namespace prueba_form_ges_justificacion_test

namespace prueba_form_ges_justificacion_test {

// A pest count whose file cannot be written: the editor stays open with its
// lines (the writer has said why); Cancel then drops the new count.
TEST(FormGesJustificacion, UnaGrabacionFallidaDejaElEditorAbierto)
{
    Conteos c;
    ASSERT_TRUE(QDir().mkpath(c.Fichero(QStringLiteral("Justificacion "))));
    auto w = c.NuevoConteo();
    Elige(*w, "ComboPerjudicial", kPulgon);
    Cuentas(*w, "Perjudicial", "5", "0", "12");
    Pulsa(*w, "AgregarPerjudicial");
    Pulsa(*w, "Aceptar");
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(c.errores.isEmpty());
    ASSERT_EQ(c.m->Justificaciones.Num(), 1);
    EXPECT_EQ(c.m->Justificaciones[1].NumInsectosJustificacion, 1);
    EXPECT_EQ(Hijo<QListWidget>(*w, "ListaPerjudicial")->count(), 1);
    Pulsa(*w, "Cancelar");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(c.m->Justificaciones.Num(), 0);
}

} // namespace prueba_form_ges_justificacion_test
