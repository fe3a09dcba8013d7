#include "core/ficheros/programacion.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/cajas.h"
#include "platform/escritorio.h"
#include "platform/rejilla.h"
#include "ventanas/form_drive.h"
#include "holding/form_ges_parcelas.h"
#include "holding/form_ges_parcelas_a.h"
#include "holding/form_ges_rd.h"
#include "support/ayuda.h"
#include "support/programas_guardados.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace prueba_form_ges_parcelas_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace {

// Holding "Norte" with its campaigns 2023 and 2024, the second current, and
// its folder made.
struct EnCampaña : ConExplotacion {
    EnCampaña() : ConExplotacion(QStringLiteral("Norte"), {QStringLiteral("2023"), QStringLiteral("2024")}, 2) {}
    QString Parcelas() const { return m->RutaExplotacion + QStringLiteral("Parcelas Norte Ejercicio 2024.Cam"); }
    QString Plantilla() const { return Ruta(QStringLiteral("Parcelas.Ges")); }

    // The plots as a fresh reading of the campaign file finds them.
    std::unique_ptr<Modelo> Relee() const
    {
        auto otro = OtraEjecucion(*m);
        LeeFicheroParcelas(*otro);
        return otro;
    }
};

Parcela& AñadeParcela(Modelo& m, const QString& nombre, float superficie, std::initializer_list<float> recintos)
{
    m.Parcelas.Crece();
    Parcela& p = m.Parcelas.Ultima();
    p.NombreParcela = nombre;
    p.SuperficieUtilParcela = superficie;
    p.ProteccionParcela = QStringLiteral("Invernadero");
    for (float r : recintos) {
        ++p.NumRecintosParcela;
        RecintoParcela& e = p.RecintosParcela[size_t(p.NumRecintosParcela)];
        e.NumeroRecintoParcela = p.NumRecintosParcela;
        e.PoligonoRecintoParcela = 9;
        e.SuperficieRecintoParcela = r;
        e.UsoRecintoParcela = QStringLiteral("TA");
    }
    return p;
}

// Every field of a plot, sub-rows included, to compare whole rows.
QString Describe(const Parcela& p)
{
    QStringList t;
    t << p.NombreParcela << p.CultivoParcela << p.TerminoParcela << p.ParajeParcela << p.ProteccionParcela
      << p.ObservacionesParcela << QString::number(double(p.CaudalParcela))
      << QString::number(double(p.SuperficieUtilParcela))
      << QStringLiteral("%1 %2 %3 %4").arg(p.Zona1Parcela).arg(p.Zona2Parcela).arg(p.Zona3Parcela).arg(p.Zona4Parcela);
    t << QStringLiteral("puntos %1").arg(p.NumCaptacionesParcela);
    for (int k = 1; k <= Parcela::MaxCaptaciones; ++k) {
        const CaptacionParcela& c = p.CaptacionesParcela[size_t(k)];
        t << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                 .arg(c.NombreCaptacionParcela)
                 .arg(double(c.DistanciaCaptacionParcela))
                 .arg(double(c.SuperficieCaptacionParcela))
                 .arg(double(c.ProfundidadCaptacionParcela))
                 .arg(double(c.CoordXCaptacionParcela))
                 .arg(double(c.CoordYCaptacionParcela))
                 .arg(c.IncluidaCaptacionParcela)
                 .arg(c.NoIncluidaCaptacionParcela);
    }
    t << QStringLiteral("recintos %1").arg(p.NumRecintosParcela);
    for (int k = 1; k <= Parcela::MaxRecintos; ++k) {
        const RecintoParcela& r = p.RecintosParcela[size_t(k)];
        t << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                 .arg(r.ProvinciaRecintoParcela)
                 .arg(r.MunicipioRecintoParcela)
                 .arg(r.PoligonoRecintoParcela)
                 .arg(r.ParcelaRecintoParcela)
                 .arg(r.NumeroRecintoParcela)
                 .arg(double(r.SuperficieRecintoParcela))
                 .arg(double(r.PendienteRecintoParcela))
                 .arg(r.UsoRecintoParcela, r.FicheroRecintoParcela);
    }
    return t.join(QLatin1Char('\n'));
}

void Edita(Modelo& m, int fila)
{
    m.EdicionParcela.Seleccion = fila;
    m.EdicionParcela.Editando = -1;
}

void Nueva(Modelo& m)
{
    m.Parcelas.Crece();
    m.EdicionParcela.Nuevo = -1;
}

const QString kSinRecintos = QStringLiteral("Tiene que rellenar los recintos de parcela");
const QString kSuperficieSigPac =
    QStringLiteral("Revise la superficie cultivada que no puede ser mayor que la superficie SigPac");

} // namespace

// ---------------------------------------------------------------------------
// Plot editor

// A new plot without an enclosure is refused and the editor stays open
// with what was typed: nothing is written, and once an enclosure is added
// the plot is stored with it.
TEST(FormGesParcelas, NuevaSinRecintosSeRechazaYQuedaAbierta)
{
    EnCampaña e;
    AñadeParcela(*e.m, QStringLiteral("P1"), 1, {1});
    Nueva(*e.m);
    FormGesParcelas ed(*e.m);
    Activa(ed);
    EXPECT_EQ(Hijo<ComboElegir>(&ed, "ComboProteccion")->currentText(), QStringLiteral("Aire libre"));
    Teclea(Caja(&ed, "TextTabla"), QStringLiteral("P2"));
    Teclea(Caja(&ed, "TextParaje"), QStringLiteral("Bajo"));
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, kSinRecintos);
        Boton(ed, "AceptarParcelas")->click();
    }
    EXPECT_TRUE(ed.isVisible()) << "the refusal leaves the editor open";
    EXPECT_EQ(Caja(&ed, "TextTabla")->text(), QStringLiteral("P2"));
    EXPECT_EQ(Caja(&ed, "TextParaje")->text(), QStringLiteral("Bajo"));
    ASSERT_EQ(e.m->NumParcelas(), 2);
    EXPECT_EQ(e.m->Parcelas[2].NombreParcela, QStringLiteral("P2"));
    EXPECT_EQ(e.m->EdicionParcela.Nuevo, -1);
    EXPECT_EQ(e.m->EdicionParcela.Modificado, -1);
    EXPECT_FALSE(QFile::exists(e.Parcelas())) << "nothing is written";

    EnModal<FormGesParcelasA>([](FormGesParcelasA& a) {
        Escribe(Caja(&a, "TextRecinto"), QStringLiteral("7"));
        Escribe(Caja(&a, "TextSuperficieParcela"), QStringLiteral("1,25"));
        Boton(a, "AceptarA")->click();
    });
    Boton(ed, "BotonNuevo")->click();
    Boton(ed, "AceptarParcelas")->click();
    EXPECT_FALSE(ed.isVisible());
    auto leido = e.Relee();
    ASSERT_EQ(leido->NumParcelas(), 2);
    EXPECT_EQ(leido->Parcelas[2].NombreParcela, QStringLiteral("P2"));
    EXPECT_EQ(leido->Parcelas[2].ParajeParcela, QStringLiteral("Bajo"));
    EXPECT_EQ(leido->Parcelas[2].NumRecintosParcela, 1);
    EXPECT_EQ(LeeBytes(e.Plantilla()), LeeBytes(e.Parcelas()));
    EXPECT_TRUE(e.errores.isEmpty());
}

TEST(FormGesParcelas, NuevaSinTocarSeQuitaSinEscribir)
{
    EnCampaña e;
    AñadeParcela(*e.m, QStringLiteral("P1"), 1, {1});
    Nueva(*e.m);
    FormGesParcelas ed(*e.m);
    Activa(ed);
    Boton(ed, "AceptarParcelas")->click();
    EXPECT_EQ(e.m->NumParcelas(), 1);
    EXPECT_FALSE(QFile::exists(e.Parcelas()));
    EXPECT_FALSE(QFile::exists(e.Plantilla()));
}

// Each plot is compared with the sum of its own enclosures; the advice does
// not stop the save.
TEST(FormGesParcelas, SuperficieMayorQueLaSigPacAvisaYGuarda)
{
    EnCampaña e;
    AñadeParcela(*e.m, QStringLiteral("P1"), 5, {2.5f, 2});
    AñadeParcela(*e.m, QStringLiteral("P2"), 1, {2});
    AñadeParcela(*e.m, QStringLiteral("P3"), 0.5f, {});
    // Three enclosures of 0.45 ha hold 1.35 ha, although their sum in single
    // precision falls a hair short of it; a tenth of a square metre more is
    // more.
    AñadeParcela(*e.m, QStringLiteral("P4"), 1.35f, {0.45f, 0.45f, 0.45f});
    AñadeParcela(*e.m, QStringLiteral("P5"), 1.35001f, {0.45f, 0.45f, 0.45f});
    const struct {
        int fila;
        bool avisa;
    } casos[] = {{1, true}, {2, false}, {3, true}, {1, true}, {4, false}, {5, true}};
    for (const auto& c : casos) {
        Edita(*e.m, c.fila);
        FormGesParcelas ed(*e.m);
        Activa(ed);
        Teclea(Caja(&ed, "TextObservacionesParcela"), QStringLiteral("x"));
        {
            GuionTest guion;
            if (c.avisa)
                guion.Espera(Tipo::Aviso, kSuperficieSigPac);
            Boton(ed, "AceptarParcelas")->click();
        }
        EXPECT_FALSE(ed.isVisible()) << c.fila;
        EXPECT_TRUE(e.Relee()->Parcelas[c.fila].ObservacionesParcela.endsWith(QLatin1Char('x'))) << c.fila;
    }
}

TEST(FormGesParcelas, CaudalAlDejarLaCaja)
{
    const struct {
        const char* tecleado;
        const char* queda;
        float caudal;
        bool excesivo;
    } casos[] = {
        {"12,5", "12.5", 12.5f, false}, {"150", "", 0, true},  {"100", "100", 100, false},
        {"-4", "4", 4, false},          {"4a7", "47", 47, false},
    };
    for (const auto& c : casos) {
        EnCampaña e;
        AñadeParcela(*e.m, QStringLiteral("P1"), 1, {1});
        Edita(*e.m, 1);
        FormGesParcelas ed(*e.m);
        Activa(ed);
        auto* caja = Caja(&ed, "TextCaudal");
        {
            GuionTest guion;
            if (c.excesivo)
                guion.Espera(Tipo::Aviso, QStringLiteral("Caudal excesivo"));
            Escribe(caja, QString::fromLatin1(c.tecleado));
        }
        EXPECT_EQ(caja->text(), QString::fromLatin1(c.queda)) << c.tecleado;
        EXPECT_EQ(e.m->Parcelas[1].CaudalParcela, c.caudal) << c.tecleado;
        EXPECT_EQ(e.m->EdicionParcela.Modificado, -1) << c.tecleado;
        ed.Cancela();
    }
}

// A box that still has the cursor when the editor is cancelled must not
// write into the row that Cancel has just put back (Escape, once the user
// says to leave without the changes).
TEST(FormGesParcelas, EscapeConUnNumeroSinDejarRestauraLaFila)
{
    EnCampaña e;
    Parcela& p = AñadeParcela(*e.m, QStringLiteral("P1"), 1.5f, {1});
    p.CaudalParcela = 3;
    const QString antes = Describe(p);
    Edita(*e.m, 1);
    FormGesParcelas ed(*e.m);
    Activa(ed);
    Teclea(Caja(&ed, "TextSupUtil"), QStringLiteral("7"));
    ASSERT_TRUE(Caja(&ed, "TextSupUtil")->hasFocus());
    SaleSinGuardar(ed);
    EXPECT_FALSE(ed.isVisible());
    EXPECT_EQ(Describe(e.m->Parcelas[1]), antes);
    EXPECT_EQ(e.m->EdicionParcela.Modificado, 0);
}

TEST(FormGesParcelas, CancelarTrasAceptarUnRecintoDejaFicheroYMemoria)
{
    EnCampaña e;
    AñadeParcela(*e.m, QStringLiteral("P1"), 1, {1});
    ASSERT_TRUE(GrabaFicheroParcelas(*e.m));
    const QByteArray fichero = LeeBytes(e.Parcelas());
    const QString antes = Describe(e.m->Parcelas[1]);

    Edita(*e.m, 1);
    FormGesParcelas ed(*e.m);
    Activa(ed);
    EnModal<FormGesParcelasA>([](FormGesParcelasA& a) {
        EXPECT_EQ(Hijo<QLabel>(&a, "Label7")->text(), QStringLiteral("Parcela nº  1 Recinto nº  2"));
        Escribe(Caja(&a, "TextRecinto"), QStringLiteral("7"));
        Escribe(Caja(&a, "TextSuperficieParcela"), QStringLiteral("1,25"));
        Boton(a, "AceptarA")->click();
    });
    Boton(ed, "BotonNuevo")->click();

    const Parcela& p = e.m->Parcelas[1];
    ASSERT_EQ(p.NumRecintosParcela, 2);
    EXPECT_EQ(p.RecintosParcela[2].NumeroRecintoParcela, 7);
    EXPECT_EQ(p.RecintosParcela[2].SuperficieRecintoParcela, 1.25f);
    EXPECT_EQ(e.m->EdicionParcela.Modificado, -1);
    EXPECT_EQ(Hijo<Rejilla>(&ed, "GridRecintos")->Texto(2, 1), QStringLiteral("7"));
    EXPECT_EQ(LeeBytes(e.Parcelas()), fichero) << "the enclosure editor writes nothing";

    Boton(ed, "Cancelar")->click();
    EXPECT_EQ(Describe(e.m->Parcelas[1]), antes);
    EXPECT_EQ(LeeBytes(e.Parcelas()), fichero);
    EXPECT_FALSE(QFile::exists(e.Plantilla()));
}

TEST(FormGesParcelas, ElRecintoVeintiunoSeRechaza)
{
    EnCampaña e;
    AñadeParcela(*e.m, QStringLiteral("P1"), 1, {});
    Parcela& p = e.m->Parcelas[1];
    for (int k = 1; k <= Parcela::MaxRecintos; ++k)
        p.RecintosParcela[size_t(k)].NumeroRecintoParcela = qint16(k);
    p.NumRecintosParcela = Parcela::MaxRecintos;
    const QString antes = Describe(p);
    Edita(*e.m, 1);
    FormGesParcelas ed(*e.m);
    Activa(ed);
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, FormGesParcelas::kDemasiadosRecintos);
        Boton(ed, "BotonNuevo")->click();
    }
    EXPECT_EQ(Describe(e.m->Parcelas[1]), antes);
    EXPECT_EQ(e.m->EdicionRecintoParcela.Nuevo, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), &ed);
    ed.Cancela();
}

// A new plot typed in full, with one enclosure, accepted: the campaign file
// and the template hold exactly that plot.
TEST(FormGesParcelas, BytesDeParcelasTrasAceptar)
{
    EnCampaña e;
    Nueva(*e.m);
    FormGesParcelas ed(*e.m);
    Activa(ed);
    Teclea(Caja(&ed, "TextTabla"), QStringLiteral("P1"));
    Teclea(Caja(&ed, "TextTermino"), QStringLiteral("Níjar"));
    Escribe(Caja(&ed, "TextCaudal"), QStringLiteral("4"));
    Escribe(Caja(&ed, "TextSupUtil"), QStringLiteral("1,5"));
    EnModal<FormGesParcelasA>([](FormGesParcelasA& a) {
        Escribe(Caja(&a, "TextCodigoProvincia"), QStringLiteral("4"));
        Escribe(Caja(&a, "TextCodigoMunicipio"), QStringLiteral("13"));
        Escribe(Caja(&a, "TextPoligono"), QStringLiteral("7"));
        Escribe(Caja(&a, "TextParcela"), QStringLiteral("42"));
        Escribe(Caja(&a, "TextRecinto"), QStringLiteral("3"));
        Escribe(Caja(&a, "TextSuperficieParcela"), QStringLiteral("1.5"));
        Escribe(Caja(&a, "TextPendiente"), QStringLiteral("2,5"));
        Teclea(Caja(&a, "TextUso"), QStringLiteral("TA"));
        Boton(a, "AceptarA")->click();
    });
    Boton(ed, "BotonNuevo")->click();
    Boton(ed, "AceptarParcelas")->click();
    EXPECT_FALSE(ed.isVisible());

    const QByteArray esperado = Hex(
        "01 00"
        "00 00 80 40"                 // CaudalParcela 4
        "00 00 C0 3F"                 // SuperficieUtilParcela 1.5
        "00 00 00 00 00 00 00 00"     // zones 1 to 4
        "00 00"                       // NumCaptacionesParcela
        "01 00"                       // NumRecintosParcela
        // province 4, municipality 13, polygon 7, parcel 42, enclosure 3, area 1.5, slope 2.5
        "04 00 0D 00 07 00 2A 00 03 00 00 00 C0 3F 00 00 20 40"
        "02 00 50 00 31 00"                                    // NombreParcela "P1"
        "00 00"                                                // CultivoParcela
        "05 00 4E 00 ED 00 6A 00 61 00 72 00"                  // TerminoParcela "Níjar"
        "00 00"                                                // ParajeParcela
        "0A 00 41 00 69 00 72 00 65 00 20 00 6C 00 69 00 62 00 72 00 65 00"   // "Aire libre"
        "00 00"                                                // ObservacionesParcela
        "02 00 54 00 41 00"                                    // land use "TA"
        "00 00");                                              // no sheet
    EXPECT_EQ(HexDe(LeeBytes(e.Parcelas())), HexDe(esperado));
    EXPECT_EQ(HexDe(LeeBytes(e.Plantilla())), HexDe(esperado));
    EXPECT_TRUE(e.errores.isEmpty());
}

TEST(FormGesParcelas, CopiaSinRecintosNiCultivo)
{
    EnCampaña e;
    Parcela& p = AñadeParcela(*e.m, QStringLiteral("P1"), 3, {1, 1, 1});
    p.TerminoParcela = QStringLiteral("Níjar");
    p.CaudalParcela = 8;
    p.CultivoParcela = QStringLiteral("Vid");
    p.Zona3Parcela = -1;
    p.NumCaptacionesParcela = 1;
    p.CaptacionesParcela[1].NombreCaptacionParcela = QStringLiteral("Pozo");
    e.m->Parcelas.Crece();
    e.m->EdicionParcela.Nuevo = -1;
    e.m->EdicionParcela.Copiando = -1;
    e.m->EdicionParcela.Seleccion = 1;
    FormGesParcelas ed(*e.m);
    Activa(ed);
    const Parcela& copia = e.m->Parcelas[2];
    EXPECT_EQ(copia.NombreParcela, QStringLiteral("P1"));
    EXPECT_EQ(copia.TerminoParcela, QStringLiteral("Níjar"));
    EXPECT_EQ(copia.ProteccionParcela, QStringLiteral("Invernadero"));
    EXPECT_EQ(copia.CaudalParcela, 8.0f);
    EXPECT_EQ(copia.Zona3Parcela, -1);
    EXPECT_EQ(copia.NumRecintosParcela, 0);
    EXPECT_EQ(copia.NumCaptacionesParcela, 0);
    EXPECT_TRUE(copia.CultivoParcela.isEmpty());
    EXPECT_EQ(Caja(&ed, "TextTabla")->text(), QStringLiteral("P1"));
    EXPECT_EQ(Hijo<ComboElegir>(&ed, "ComboProteccion")->currentText(), QStringLiteral("Invernadero"));
    EXPECT_TRUE(Hijo<Rejilla>(&ed, "GridRecintos")->Texto(1, 0).isEmpty());
    Teclea(Caja(&ed, "TextParaje"), QStringLiteral("Bajo"));
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, kSinRecintos);
        Boton(ed, "AceptarParcelas")->click();
    }
    EXPECT_TRUE(ed.isVisible());
    EXPECT_EQ(e.m->NumParcelas(), 2) << "the copy stays, to be given its enclosures";
    ed.Cancela();
    EXPECT_EQ(e.m->NumParcelas(), 1);
}

TEST(FormGesParcelas, EliminarRecintoSubeLosSiguientes)
{
    EnCampaña e;
    AñadeParcela(*e.m, QStringLiteral("P1"), 3, {1, 2, 3});
    Edita(*e.m, 1);
    FormGesParcelas ed(*e.m);
    Activa(ed);
    auto* grid = Hijo<Rejilla>(&ed, "GridRecintos");
    auto* eliminar = Hijo<QPushButton>(&ed, "EliminarOperaciones");
    EXPECT_FALSE(eliminar->isEnabled());
    ed.PulsaRecinto(2);
    EXPECT_TRUE(eliminar->isEnabled());
    EXPECT_FALSE(Hijo<QPushButton>(&ed, "BotonNuevo")->isEnabled());
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, QStringLiteral("Confirmar la eliminación de este recinto-parcela  ¿Esta seguro?"),
                     Respuesta::Cancelar);
        guion.Espera(Tipo::Confirmacion, QStringLiteral("Confirmar la eliminación de este recinto-parcela  ¿Esta seguro?"));
        eliminar->click();
        EXPECT_EQ(e.m->Parcelas[1].NumRecintosParcela, 3) << "Cancel changes nothing";
        EXPECT_EQ(e.m->EdicionParcela.Modificado, 0);
        ed.PulsaRecinto(2);
        eliminar->click();
    }
    const Parcela& p = e.m->Parcelas[1];
    ASSERT_EQ(p.NumRecintosParcela, 2);
    EXPECT_EQ(p.RecintosParcela[2].SuperficieRecintoParcela, 3.0f);
    EXPECT_EQ(p.RecintosParcela[3].SuperficieRecintoParcela, 0.0f);
    EXPECT_EQ(e.m->EdicionParcela.Modificado, -1);
    EXPECT_EQ(grid->Texto(2, 6), QStringLiteral("3"));
    EXPECT_TRUE(grid->Texto(3, 0).isEmpty());
    ed.Cancela();
    EXPECT_EQ(e.m->Parcelas[1].NumRecintosParcela, 3);
}

TEST(FormGesParcelas, SigPacSoloConRed)
{
    EnCampaña e;
    AñadeParcela(*e.m, QStringLiteral("P1"), 1, {1});
    Edita(*e.m, 1);
    FormGesParcelas ed(*e.m);
    Escritorio escritorio;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &escritorio, "Abre");
    for (bool hay : {false, true}) {
        Red red(hay);
        Boton(ed, "BotonSigPac")->click();
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // The handler records local paths; a web page shows as an empty one.
    EXPECT_EQ(escritorio.abiertos.size(), 1);
    ed.Cancela();
}

// ---------------------------------------------------------------------------
// Enclosure editor

TEST(FormGesParcelasA, NuevoSinTeclearSeQuita)
{
    EnCampaña e;
    AñadeParcela(*e.m, QStringLiteral("P1"), 1, {1});
    const QString antes = Describe(e.m->Parcelas[1]);
    Edita(*e.m, 1);
    FormGesParcelas ed(*e.m);
    Activa(ed);
    EnModal<FormGesParcelasA>([](FormGesParcelasA& a) {
        EXPECT_TRUE(Caja(&a, "TextRecinto")->text().isEmpty());
        Boton(a, "AceptarA")->click();
    });
    Boton(ed, "BotonNuevo")->click();
    EXPECT_EQ(Describe(e.m->Parcelas[1]), antes);
    EXPECT_EQ(e.m->EdicionParcela.Modificado, 0);
    EXPECT_EQ(e.m->EdicionRecintoParcela.Nuevo, 0);
    EXPECT_EQ(e.m->EdicionRecintoParcela.Seleccion, 0);
    ed.Cancela();
}

TEST(FormGesParcelasA, EditarYCancelarDejaLosNueveCampos)
{
    EnCampaña e;
    Parcela& p = AñadeParcela(*e.m, QStringLiteral("P1"), 1, {1, 2});
    p.RecintosParcela[2].FicheroRecintoParcela = QStringLiteral("/fichas/r2.pdf");
    const QString antes = Describe(p);
    Edita(*e.m, 1);
    FormGesParcelas ed(*e.m);
    Activa(ed);
    ed.PulsaRecinto(2);
    EnModal<FormGesParcelasA>([](FormGesParcelasA& a) {
        EXPECT_EQ(Caja(&a, "TextFichero")->text(), QStringLiteral("r2.pdf"));
        EXPECT_EQ(Caja(&a, "TextPoligono")->text(), QStringLiteral("9"));
        Teclea(Caja(&a, "TextPoligono"), QStringLiteral("x"));
        EXPECT_EQ(Caja(&a, "TextPoligono")->text(), QStringLiteral("9")) << "a letter is not kept";
        Escribe(Caja(&a, "TextSuperficieParcela"), QStringLiteral("9"));
        Escribe(Caja(&a, "TextPoligono"), QStringLiteral("12"));
        Teclea(Caja(&a, "TextUso"), QStringLiteral("OV"));
        Boton(a, "CancelarA")->click();
    });
    Boton(ed, "BotonModificar")->click();
    EXPECT_EQ(Describe(e.m->Parcelas[1]), antes);
    EXPECT_EQ(e.m->EdicionParcela.Modificado, 0);
    ed.Cancela();
}

// The sheet picked for an enclosure reaches the plot only when the enclosure
// editor is accepted; Cancel leaves the plot and its modified flag alone.
TEST(FormGesParcelasA, FicheroElegidoSoloLlegaAlAceptar)
{
    QTemporaryDir fichas;
    EscribeBytes(fichas.filePath(QStringLiteral("ficha.pdf")), QByteArray("%PDF-1.4\n"));
    for (bool acepta : {false, true}) {
        EnCampaña e;
        AñadeParcela(*e.m, QStringLiteral("P1"), 1, {1});
        Edita(*e.m, 1);
        FormGesParcelas ed(*e.m);
        Activa(ed);
        ed.PulsaRecinto(1);
        EnModal<FormGesParcelasA>([&](FormGesParcelasA& a) {
            EnModal<FormDrive>([&](FormDrive& picker) {
                picker.EstableceCarpeta(fichas.path());
                auto* lista = Hijo<QListWidget>(&picker, "File1");
                const auto items = lista->findItems(QStringLiteral("ficha.pdf"), Qt::MatchExactly);
                ASSERT_EQ(items.size(), 1);
                lista->setCurrentItem(items.first());
                Boton(picker, "Aceptar")->click();
            });
            Boton(a, "AgregarArchivo")->click();
            EXPECT_EQ(Caja(&a, "TextFichero")->text(), QStringLiteral("ficha.pdf"));
            EXPECT_TRUE(e.m->Parcelas[1].RecintosParcela[1].FicheroRecintoParcela.isEmpty());
            EXPECT_EQ(e.m->EdicionParcela.Modificado, 0);
            Boton(a, acepta ? "AceptarA" : "CancelarA")->click();
        });
        Boton(ed, "BotonModificar")->click();
        EXPECT_EQ(e.m->Parcelas[1].RecintosParcela[1].FicheroRecintoParcela,
                  acepta ? fichas.filePath(QStringLiteral("ficha.pdf")) : QString())
            << acepta;
        EXPECT_EQ(e.m->EdicionParcela.Modificado, acepta ? -1 : 0) << acepta;
        ed.Cancela();
        EXPECT_TRUE(e.m->Parcelas[1].RecintosParcela[1].FicheroRecintoParcela.isEmpty());
    }
}

// A sheet path comes from a data file: only a document that exists is handed
// to the desktop; programs, launchers and folders are refused with a message.
TEST(FormGesParcelasA, VerArchivoSoloAbreDocumentos)
{
    QTemporaryDir d;
    const QString documento = d.filePath(QStringLiteral("ficha.pdf"));
    EscribeBytes(documento, QByteArray("%PDF-1.4\n"));
    const QString programa = d.filePath(QStringLiteral("ficha2.pdf"));
    EscribeBytes(programa, QByteArray("#!/bin/sh\necho hola\n"));
    QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString lanzador = d.filePath(QStringLiteral("abre.desktop"));
    EscribeBytes(lanzador, QByteArray("[Desktop Entry]\nType=Application\nExec=xterm\n"));
    const QString guion = d.filePath(QStringLiteral("guion.sh"));
    EscribeBytes(guion, QByteArray("#!/bin/sh\necho hola\n"));
    const QString enlace = d.filePath(QStringLiteral("enlace.pdf"));
    QFile::link(programa, enlace);

    const QString programa_ = QStringLiteral("Por seguridad no se abre %1: es un programa o un lanzador, no un documento.");
    const QString noDocumento = QStringLiteral("Por seguridad no se abre %1: solo se abren documentos (PDF, imágenes, "
                                               "textos, RTF, hojas de cálculo, CSV, documentos de oficina y páginas "
                                               "HTML).");
    const struct {
        QString ruta;
        bool red;
        QString aviso;
        bool abre;
    } casos[] = {
        {documento, true, QString(), true},
        {documento, false, QString(), true},   // a local document needs no network
        {QStringLiteral("ficha.pdf"), true, QString(), false},
        {d.filePath(QStringLiteral("falta.pdf")), true,
         QStringLiteral("No se encuentra el documento ") + d.filePath(QStringLiteral("falta.pdf")), false},
        {programa, true, programa_.arg(programa), false},
        {enlace, true, programa_.arg(enlace), false},
        {lanzador, true, noDocumento.arg(lanzador), false},
        {guion, true, noDocumento.arg(guion), false},
        {d.path(), true, QStringLiteral("No se puede abrir %1: no es un documento.").arg(d.path()), false},
    };
    for (const auto& c : casos) {
        EnCampaña e;
        Parcela& p = AñadeParcela(*e.m, QStringLiteral("P1"), 1, {1});
        p.RecintosParcela[1].FicheroRecintoParcela = c.ruta;
        Edita(*e.m, 1);
        FormGesParcelas ed(*e.m);
        ed.PulsaRecinto(1);
        Escritorio escritorio;
        Red red(c.red);
        EnModal<FormGesParcelasA>([&](FormGesParcelasA& a) {
            GuionTest g;
            if (!c.aviso.isEmpty())
                g.Espera(Tipo::Aviso, c.aviso);
            Boton(a, "VerArchivo")->click();
            Boton(a, "CancelarA")->click();
        });
        Boton(ed, "BotonModificar")->click();
        const QStringList esperados{QFileInfo(c.ruta).canonicalFilePath()};
        EXPECT_EQ(escritorio.abiertos, c.abre ? esperados : QStringList()) << c.ruta.toStdString();
        ed.Cancela();
    }
}

// ---------------------------------------------------------------------------
// Environmental data editor

TEST(FormGesRd, PuntoSoloConNombreYSalir)
{
    EnCampaña e;
    AñadeParcela(*e.m, QStringLiteral("P1"), 1, {1});
    Edita(*e.m, 1);
    FormGesParcelas ed(*e.m);
    Activa(ed);
    EnModal<FormGesRd>([&](FormGesRd& rd) {
        EXPECT_EQ(Hijo<QLabel>(&rd, "Label16")->text(), QStringLiteral("Nº 1"));
        Boton(rd, "BotonNuevo")->click();   // with no name and no distance nothing happens
        EXPECT_EQ(e.m->Parcelas[1].NumCaptacionesParcela, 0);
        Teclea(Caja(&rd, "TextNombre"), QStringLiteral("Pozo"));
        Hijo<QCheckBox>(&rd, "CheckSi")->click();
        Boton(rd, "BotonNuevo")->click();
        for (const char* caja : {"TextNombre", "TextDistancia", "TextSuperficie", "TextProfundidad"})
            EXPECT_TRUE(Caja(&rd, caja)->text().isEmpty()) << caja;
        EXPECT_FALSE(Hijo<QCheckBox>(&rd, "CheckSi")->isChecked());
        EXPECT_EQ(Hijo<Rejilla>(&rd, "GridAgua")->Texto(1, 7), QStringLiteral("Si"));
        Boton(rd, "Aceptar")->click();
    });
    Boton(ed, "BotonRd")->click();
    const Parcela& p = e.m->Parcelas[1];
    ASSERT_EQ(p.NumCaptacionesParcela, 1);
    const CaptacionParcela& c = p.CaptacionesParcela[1];
    EXPECT_EQ(c.NombreCaptacionParcela, QStringLiteral("Pozo"));
    EXPECT_EQ(c.DistanciaCaptacionParcela, 0.0f);
    EXPECT_EQ(c.SuperficieCaptacionParcela, 0.0f);
    EXPECT_EQ(c.IncluidaCaptacionParcela, -1);
    EXPECT_EQ(c.NoIncluidaCaptacionParcela, 0);
    EXPECT_EQ(e.m->EdicionParcela.Modificado, -1);
    Boton(ed, "AceptarParcelas")->click();
    EXPECT_EQ(e.Relee()->Parcelas[1].CaptacionesParcela[1].NombreCaptacionParcela, QStringLiteral("Pozo"));
}

TEST(FormGesRd, PuntosMasAllaDeLoQueCabeSeRechazan)
{
    const struct {
        int plots;
        int puntos;
        QString aviso;
    } casos[] = {
        {1, 10, FormGesRd::kDemasiadosPuntos},
        {201, 0, FormGesRd::kSinSitioParaPuntos},
    };
    for (const auto& c : casos) {
        EnCampaña e;
        for (int i = 1; i <= c.plots; ++i)
            AñadeParcela(*e.m, QStringLiteral("P%1").arg(i), 1, {1});
        e.m->Parcelas[c.plots].NumCaptacionesParcela = qint16(c.puntos);
        const QString antes = Describe(e.m->Parcelas[c.plots]);
        e.m->EdicionParcela.Fila = c.plots;
        FormGesRd rd(*e.m);
        Activa(rd);
        Teclea(Caja(&rd, "TextNombre"), QStringLiteral("Balsa"));
        {
            GuionTest guion;
            guion.Espera(Tipo::Aviso, c.aviso);
            Boton(rd, "BotonNuevo")->click();
        }
        EXPECT_EQ(Describe(e.m->Parcelas[c.plots]), antes) << c.plots;
        rd.Cancela();
    }
}

// The zone flags and points changed here stay in memory until the plot
// editor decides: its Cancel puts them back.
TEST(FormGesRd, CancelarLaParcelaDeshaceZonasYPuntos)
{
    EnCampaña e;
    Parcela& p = AñadeParcela(*e.m, QStringLiteral("P1"), 1, {1});
    p.Zona2Parcela = -1;
    p.NumCaptacionesParcela = 1;
    p.CaptacionesParcela[1].NombreCaptacionParcela = QStringLiteral("Pozo");
    const QString antes = Describe(p);
    Edita(*e.m, 1);
    FormGesParcelas ed(*e.m);
    Activa(ed);
    EnModal<FormGesRd>([](FormGesRd& rd) {
        auto* zona2 = Hijo<QCheckBox>(&rd, "Check2");
        EXPECT_TRUE(zona2->isChecked());
        zona2->click();
        Teclea(Caja(&rd, "TextNombre"), QStringLiteral("Balsa"));
        Boton(rd, "BotonNuevo")->click();
        Boton(rd, "Aceptar")->click();
    });
    Boton(ed, "BotonRd")->click();
    EXPECT_EQ(e.m->Parcelas[1].Zona2Parcela, 0);
    EXPECT_EQ(e.m->Parcelas[1].NumCaptacionesParcela, 2);
    Boton(ed, "Cancelar")->click();
    EXPECT_EQ(Describe(e.m->Parcelas[1]), antes);
    EXPECT_FALSE(QFile::exists(e.Parcelas()));
}

TEST(FormGesRd, ElegirModificarYEliminarPuntos)
{
    EnCampaña e;
    Parcela& p = AñadeParcela(*e.m, QStringLiteral("P1"), 1, {1});
    p.NumCaptacionesParcela = 3;
    const char* nombres[] = {"Uno", "Dos", "Tres"};
    for (int k = 1; k <= 3; ++k)
        p.CaptacionesParcela[size_t(k)].NombreCaptacionParcela = QString::fromLatin1(nombres[k - 1]);
    p.CaptacionesParcela[1].NoIncluidaCaptacionParcela = -1;
    p.CaptacionesParcela[2].IncluidaCaptacionParcela = -1;
    p.CaptacionesParcela[3].IncluidaCaptacionParcela = -1;
    p.CaptacionesParcela[3].NoIncluidaCaptacionParcela = -1;
    e.m->EdicionParcela.Fila = 1;
    FormGesRd rd(*e.m);
    Activa(rd);
    auto* grid = Hijo<Rejilla>(&rd, "GridAgua");
    EXPECT_EQ(grid->Texto(3, 7), QStringLiteral("No")) << "both flags show No";
    auto* si = Hijo<QCheckBox>(&rd, "CheckSi");
    auto* no = Hijo<QCheckBox>(&rd, "CheckNo");
    rd.PulsaPunto(1);
    rd.PulsaPunto(2);
    EXPECT_EQ(Caja(&rd, "TextNombre")->text(), QStringLiteral("Dos"));
    EXPECT_TRUE(si->isChecked());
    EXPECT_FALSE(no->isChecked());
    si->click();
    no->click();
    Boton(rd, "BotonModificar")->click();
    EXPECT_EQ(p.CaptacionesParcela[2].IncluidaCaptacionParcela, 0);
    EXPECT_EQ(p.CaptacionesParcela[2].NoIncluidaCaptacionParcela, -1);
    EXPECT_EQ(rd.PuntoElegido(), 0);

    rd.PulsaPunto(1);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, QStringLiteral("Confirmar la eliminación de esta punto de agua  ¿Esta seguro?"));
        Boton(rd, "EliminarAgua")->click();
    }
    ASSERT_EQ(p.NumCaptacionesParcela, 2);
    EXPECT_EQ(p.CaptacionesParcela[1].NombreCaptacionParcela, QStringLiteral("Dos"));
    EXPECT_EQ(p.CaptacionesParcela[2].NombreCaptacionParcela, QStringLiteral("Tres"));
    EXPECT_TRUE(p.CaptacionesParcela[3].NombreCaptacionParcela.isEmpty());
    EXPECT_EQ(grid->Texto(2, 1), QStringLiteral("Tres"));
    EXPECT_TRUE(grid->Texto(3, 1).isEmpty());

    // The close box is Cancel: the row is as it was when the window opened.
    rd.close();
    EXPECT_EQ(p.NumCaptacionesParcela, 3);
    EXPECT_EQ(p.CaptacionesParcela[1].NombreCaptacionParcela, QStringLiteral("Uno"));
    EXPECT_EQ(e.m->EdicionParcela.Modificado, 0);
}

// A new plot whose campaign file cannot be written reaches neither the
// template nor the weekly programmes: they keep the plots stored.
TEST(FormGesParcelas, SiNoSeGrabaLaParcelaNiLaPlantillaNiLosProgramasLaCuentan)
{
    EnCampaña e;
    AñadeParcela(*e.m, QStringLiteral("P1"), 1, {1});
    const ProgramasGuardados programas(
        *e.m, [](Modelo& m) { m.ProgramasParcelas[1].ProgramaRiego[0].HorasParcelaProgramaRiego = 5; },
        e.Parcelas());
    ASSERT_FALSE(HasFailure());

    // The new row comes with its enclosure, as the enclosure editor leaves it.
    AñadeParcela(*e.m, QString(), 1, {1});
    e.m->EdicionParcela.Nuevo = -1;
    FormGesParcelas ed(*e.m);
    Activa(ed);
    Teclea(Caja(&ed, "TextTabla"), QStringLiteral("P2"));
    Boton(ed, "AceptarParcelas")->click();
    ASSERT_EQ(e.errores.size(), 1);
    EXPECT_TRUE(ed.isVisible());
    EXPECT_FALSE(QFile::exists(e.Plantilla()));
    EXPECT_EQ(LeeBytes(programas.ruta), programas.bytes);
    Boton(ed, "Cancelar")->click();
    EXPECT_EQ(e.m->NumParcelas(), 1);
    programas.CompruebaIntacto(*e.m, 1, 0);
}

}  // namespace prueba_form_ges_parcelas_test
