#include "core/ficheros/estructura.h"
#include "core/ficheros/explotaciones.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/cajas.h"
#include "platform/escritorio.h"
#include "holding/form_ges_explotaciones2.h"
#include "support/ayuda.h"
#include "support/disco_lleno.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace prueba_form_ges_explotaciones2_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace {

const QString kFichero = QStringLiteral("Explotaciones .Ges");
const QString kSinNombre = QStringLiteral("Debe introducir un nombre de explotación");
const QString kNombreNoCarpeta = QStringLiteral(
    "El nombre de la explotación es también el nombre de su carpeta: no puede ser \".\" ni \"..\" ni contener los "
    "caracteres / \\ : * ? \" < > | ni caracteres de control.");

void Explotaciones(Modelo& m, const QStringList& nombres)
{
    for (const QString& n : nombres) {
        ASSERT_TRUE(m.Explotaciones.Crece());
        m.Explotaciones.Ultima().NombreExplotacion = n;
        QDir().mkpath(m.RutaPrograma + n);
    }
}

// Every column of a holding as text, to compare whole rows.
QStringList Campos(const Explotacion& r)
{
    QStringList c = {
        r.NombreExplotacion, r.CifExplotacion, r.DomicilioExplotacion, r.CodigoPostalExplotacion,
        r.PoblacionExplotacion, r.ProvinciaExplotacion, r.Telefono1Explotacion, r.Telefono2Explotacion,
        r.WebExplotacion, r.CorreoExplotacion, r.RepresentanteExplotacion, r.ObservacionesExplotacion,
        r.RegistroExplotacion, r.RiesgoExplotacion, r.GrupoExplotacion,
    };
    for (qint16 v : {r.CertificacionExplotacion, r.BajaUtilizacionExplotacion, r.GestionPlagasExplotacion,
                     r.EcologicaExplotacion, r.IntegradaExplotacion, r.AtriaExplotacion, r.AsistidaAsesorExplotacion,
                     r.Zona1Explotacion, r.Zona2Explotacion, r.Zona3Explotacion, r.Zona4Explotacion,
                     r.EsCaptacionPuntoAgua1Explotacion, r.EsCaptacionPuntoAgua4Explotacion})
        c << QString::number(v);
    for (float v : {r.DistanciaPuntoAgua1Explotacion, r.SuperficiePuntoAgua2Explotacion,
                    r.CoordXPuntoAgua3Explotacion, r.CoordYPuntoAgua4Explotacion, r.ProfundidadPuntoAgua1Explotacion})
        c << QString::number(double(v));
    return c;
}

// A holding with every field set.
void Completa(Explotacion& r, const QString& nombre)
{
    r.NombreExplotacion = nombre;
    r.CifExplotacion = QStringLiteral("B30111222");
    r.DomicilioExplotacion = QStringLiteral("Calle Mayor 1");
    r.CodigoPostalExplotacion = QStringLiteral("30001");
    r.PoblacionExplotacion = QStringLiteral("Murcia");
    r.ProvinciaExplotacion = QStringLiteral("Murcia");
    r.Telefono1Explotacion = QStringLiteral("968000001");
    r.Telefono2Explotacion = QStringLiteral("968000002");
    r.WebExplotacion = QStringLiteral("www.olivar.es");
    r.CorreoExplotacion = QStringLiteral("olivar@correo.es");
    r.RepresentanteExplotacion = QStringLiteral("Ana");
    r.ObservacionesExplotacion = QStringLiteral("notas");
    r.RegistroExplotacion = QStringLiteral("R-7");
    r.RiesgoExplotacion = QStringLiteral("riesgo bajo");
    r.GrupoExplotacion = QStringLiteral("Gestorías");
    r.CertificacionExplotacion = -1;
    r.GestionPlagasExplotacion = -1;
    r.EcologicaExplotacion = -1;
    r.Zona1Explotacion = -1;
    r.Zona3Explotacion = -1;
    r.EsCaptacionPuntoAgua4Explotacion = -1;
    r.DistanciaPuntoAgua1Explotacion = 12.5f;
    r.SuperficiePuntoAgua2Explotacion = 3;
    r.CoordXPuntoAgua3Explotacion = -1;
    r.CoordYPuntoAgua4Explotacion = 100;
    r.ProfundidadPuntoAgua1Explotacion = 0.25f;
}

void Destinatarios(Modelo& m)
{
    AñadeGrupos(m, {"G1", "G2"});
    AñadeDestinatarios(m, {"Ana"}, "G1");
    AñadeDestinatarios(m, {"Luis", "Marta"}, "G2");
}

// The editor on holding k, on a new row or on a copy of holding k.
enum class Modo { Edita, Nueva, Copia };
std::unique_ptr<FormGesExplotaciones2> Editor(Modelo& m, Modo modo, int k = 0)
{
    EstadoEdicion& ed = m.EdicionExplotacion;
    if (modo == Modo::Edita) {
        ed.Editando = -1;
    } else {
        m.Explotaciones.Crece();
        ed.Nuevo = -1;
        ed.Copiando = modo == Modo::Copia ? -1 : 0;
    }
    ed.Seleccion = k;
    auto editor = std::make_unique<FormGesExplotaciones2>(m);
    editor->show();
    return editor;
}

QStringList Contenido(const QString& carpeta)
{
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

TEST(FormGesExplotaciones2, NuevaAceptadaEnSeguidaPideElNombre)
{
    Entorno e;
    Explotaciones(*e.m, {QStringLiteral("Olivar")});
    auto ed = Editor(*e.m, Modo::Nueva);
    EXPECT_EQ(ed->windowTitle(), QStringLiteral("Explotaciones"));
    EXPECT_EQ(Hijo<QLabel>(*ed, QStringLiteral("Label17"))->text(), QStringLiteral("Nº2"));
    EXPECT_TRUE(Hijo<QCheckBox>(*ed, QStringLiteral("CheckGestion"))->isChecked());
    EXPECT_TRUE(Hijo<QCheckBox>(*ed, QStringLiteral("CheckOtras"))->isChecked());
    EXPECT_FALSE(Hijo<QCheckBox>(*ed, QStringLiteral("CheckBaja"))->isChecked());
    EXPECT_FALSE(Hijo<QCheckBox>(*ed, QString::fromUtf8("CheckEcológica"))->isChecked());
    for (const char* b : {"BotonDestinatario", "BotonRepresentante", "VerArchivo"})
        EXPECT_TRUE(Boton(*ed, b)->isEnabled()) << b;

    // The two pre-checked boxes count as a change: the empty name is refused.
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, kSinNombre);
        Boton(*ed, "AceptarExplotacion")->click();
    }
    EXPECT_TRUE(ed->isVisible());
    EXPECT_EQ(ed->focusWidget(), Caja(*ed, QStringLiteral("TextNombreExplotacion")));
    EXPECT_EQ(e.m->NumExplotaciones(), 2);
    EXPECT_FALSE(QFileInfo::exists(e.Ruta(kFichero)));

    // Cancel drops the new row and writes nothing.
    Boton(*ed, "Cancelar")->click();
    EXPECT_FALSE(ed->isVisible());
    EXPECT_EQ(e.m->NumExplotaciones(), 1);
    EXPECT_EQ(e.m->EdicionExplotacion.Nuevo, 0);
    EXPECT_EQ(e.m->EdicionExplotacion.Modificado, 0);
    EXPECT_FALSE(QFileInfo::exists(e.Ruta(kFichero)));
    EXPECT_EQ(Contenido(e.m->RutaPrograma), QStringList({"Olivar"}));
}

TEST(FormGesExplotaciones2, AyudaDelTema6)
{
    Entorno e;
    Explotaciones(*e.m, {QStringLiteral("Olivar")});
    auto ed = Editor(*e.m, Modo::Edita, 1);
    int tema = 0;
    QString ventana;
    AlAbrirseModal([&](QDialog* d) {
        tema = e.m->TemaAyuda;
        ventana = d->objectName();
        d->reject();
    });
    Boton(*ed, "BotonAyuda")->click();
    EXPECT_EQ(ventana, QStringLiteral("FormSugerencia"));
    EXPECT_EQ(tema, 6);
    EXPECT_EQ(e.m->TemaAyuda, 0);
    EXPECT_TRUE(ed->isVisible());
    ed->reject();
}

TEST(FormGesExplotaciones2, NuevaAceptadaCreaSuCarpetaYGraba)
{
    Entorno e;
    Explotaciones(*e.m, {QStringLiteral("Olivar")});
    auto ed = Editor(*e.m, Modo::Nueva);
    Teclea(Caja(*ed, QStringLiteral("TextNombreExplotacion")), QStringLiteral("Viña Norte, S.A."));
    Hijo<QCheckBox>(*ed, QStringLiteral("CheckOtras"))->click();
    Boton(*ed, "AceptarExplotacion")->click();
    EXPECT_FALSE(ed->isVisible());
    ASSERT_EQ(e.m->NumExplotaciones(), 2);
    const Explotacion& r = e.m->Explotaciones[2];
    EXPECT_EQ(r.NombreExplotacion, QStringLiteral("Viña Norte, S.A."));
    EXPECT_EQ(r.GestionPlagasExplotacion, -1);
    EXPECT_EQ(r.AsistidaAsesorExplotacion, 0);
    // The prompts of the lists never become values.
    EXPECT_EQ(r.RepresentanteExplotacion, QString());
    EXPECT_EQ(r.GrupoExplotacion, QString());
    EXPECT_TRUE(QFileInfo(e.Ruta(QStringLiteral("Viña Norte, S.A."))).isDir());

    Modelo leido;
    leido.RutaPrograma = e.m->RutaPrograma;
    LeeFicheroExplotaciones(leido);
    ASSERT_EQ(leido.NumExplotaciones(), 2);
    EXPECT_EQ(Campos(leido.Explotaciones[2]), Campos(r));
}

// A new holding whose holdings file cannot be written leaves no folder of its
// own behind: not on Cancel, and Accept once the disk has room makes it again
// without asking about a folder that belongs to no holding.
class NuevaSinGrabar : public ::testing::TestWithParam<bool> {};

TEST_P(NuevaSinGrabar, NoDejaSuCarpeta)
{
    const bool reintenta = GetParam();
    Entorno e;
    Explotaciones(*e.m, {QStringLiteral("Olivar")});
    const QString resultado = EnDiscoLleno(0, [&] {
        auto ed = Editor(*e.m, Modo::Nueva);
        QStringList fuera;
        Dialogo::Guion guion([&](const QString& t) { fuera << t; });
        Teclea(Caja(*ed, QStringLiteral("TextNombreExplotacion")), QStringLiteral("Huerta"));
        Boton(*ed, "AceptarExplotacion")->click();
        QStringList r{QString::number(e.errores.size()), QString::number(ed->isVisible()),
                      Contenido(e.m->RutaPrograma).join(QLatin1Char(','))};
        if (reintenta) {
            LiberaDisco();
            Boton(*ed, "AceptarExplotacion")->click();
        } else {
            Boton(*ed, "Cancelar")->click();
        }
        r << QString::number(ed->isVisible()) << QString::number(e.m->NumExplotaciones())
          << Contenido(e.m->RutaPrograma).join(QLatin1Char(',')) << fuera.join(QLatin1Char(','));
        return r.join(QLatin1Char('|'));
    });
    const QString despues = reintenta ? QStringLiteral("Explotaciones .Ges,Huerta,Olivar") : QStringLiteral("Olivar");
    EXPECT_EQ(resultado, QStringLiteral("1|1|Olivar|0|%1|%2|").arg(reintenta ? 2 : 1).arg(despues));
}

INSTANTIATE_TEST_SUITE_P(FormGesExplotaciones2, NuevaSinGrabar, ::testing::Bool());

// A folder that was there before the accept is not this accept's to take
// away, even when empty.
TEST(FormGesExplotaciones2, CarpetaQueYaEstabaSeQuedaSinGrabar)
{
    Entorno e;
    Explotaciones(*e.m, {QStringLiteral("Olivar")});
    QDir().mkpath(e.Ruta(QStringLiteral("Huerta")));
    const QString resultado = EnDiscoLleno(0, [&] {
        auto ed = Editor(*e.m, Modo::Nueva);
        Dialogo::Guion guion([](const QString&) {});
        guion.Espera(Tipo::Confirmacion, QStringLiteral("Ya existe una carpeta de nombre Huerta que no pertenece a "
                                                        "ninguna explotación. Sus ficheros pasarán a ser los de esta "
                                                        "explotación. ¿Esta seguro?"));
        Teclea(Caja(*ed, QStringLiteral("TextNombreExplotacion")), QStringLiteral("Huerta"));
        Boton(*ed, "AceptarExplotacion")->click();
        Boton(*ed, "Cancelar")->click();
        return QString::number(guion.Completo()) + QLatin1Char('|') + QString::number(e.errores.size());
    });
    EXPECT_EQ(resultado, QStringLiteral("1|1"));
    EXPECT_TRUE(QFileInfo(e.Ruta(QStringLiteral("Huerta"))).isDir());
}

TEST(FormGesExplotaciones2, CancelarUnaEdicionDevuelveCadaCampo)
{
    Entorno e;
    Destinatarios(*e.m);
    Explotaciones(*e.m, {QStringLiteral("Olivar")});
    Completa(e.m->Explotaciones[1], QStringLiteral("Olivar"));
    const QStringList antes = Campos(e.m->Explotaciones[1]);
    auto ed = Editor(*e.m, Modo::Edita, 1);
    EXPECT_EQ(Caja(*ed, QStringLiteral("TextCifExplotacion"))->text(), QStringLiteral("B30111222"));
    EXPECT_EQ(Caja(*ed, QStringLiteral("TextRiesgoExplotacion"))->text(), QStringLiteral("riesgo bajo"));
    EXPECT_TRUE(Hijo<QCheckBox>(*ed, QStringLiteral("CheckCertificacion"))->isChecked());
    EXPECT_FALSE(Hijo<QCheckBox>(*ed, QStringLiteral("CheckOtras"))->isChecked());

    for (QLineEdit* caja : ed->findChildren<QLineEdit*>())
        if (caja->objectName().startsWith(QStringLiteral("Text")))
            Teclea(caja, QStringLiteral("x"));
    for (QCheckBox* marca : ed->findChildren<QCheckBox*>())
        marca->click();
    QTest::keyClick(Hijo<ComboElegir>(*ed, QStringLiteral("ComboGrupos")), Qt::Key_Down);
    QTest::keyClick(Hijo<ComboElegir>(*ed, QStringLiteral("ComboRepresentante")), Qt::Key_Down);
    ASSERT_NE(Campos(e.m->Explotaciones[1]), antes);
    EXPECT_EQ(e.m->Explotaciones[1].CifExplotacion, QStringLiteral("B30111222x"));

    Boton(*ed, "Cancelar")->click();
    EXPECT_EQ(Campos(e.m->Explotaciones[1]), antes);
    EXPECT_EQ(e.m->EdicionExplotacion.Editando, 0);
    EXPECT_EQ(e.m->EdicionExplotacion.Modificado, 0);
    EXPECT_FALSE(QFileInfo::exists(e.Ruta(kFichero)));
}

TEST(FormGesExplotaciones2, EditarYAceptarEscribeElFichero)
{
    Entorno e;
    Explotaciones(*e.m, {QStringLiteral("A")});
    e.m->OrdenadoExplotacion = -1;
    auto ed = Editor(*e.m, Modo::Edita, 1);
    EXPECT_EQ(Hijo<QLabel>(*ed, QStringLiteral("Label17"))->text(), QStringLiteral("Nº1"));
    Teclea(Caja(*ed, QStringLiteral("TextCifExplotacion")), QStringLiteral("X1"));
    Boton(*ed, "AceptarExplotacion")->click();
    EXPECT_FALSE(ed->isVisible());
    // Count, the certification column, the 12- and 98-byte blocks, then the
    // fifteen text columns: the name "A", the tax identity "X1", 13 empty.
    const QByteArray esperado = Hex("01 00  00 00") + QByteArray(12 + 98, '\0') + Hex("01 00 41 00  02 00 58 00 31 00")
                              + QByteArray(13 * 2, '\0');
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kFichero))), HexDe(esperado));
    EXPECT_EQ(e.m->EdicionExplotacion.Editando, 0);
    EXPECT_EQ(e.m->EdicionExplotacion.Seleccion, 0);
    EXPECT_EQ(e.m->OrdenadoExplotacion, 0);
    EXPECT_EQ(Contenido(e.m->RutaPrograma), QStringList({"A", kFichero}));
}

TEST(FormGesExplotaciones2, ListasDeGruposYAdministradores)
{
    Entorno e;
    Destinatarios(*e.m);
    Explotaciones(*e.m, {QStringLiteral("Olivar")});
    e.m->Explotaciones[1].RepresentanteExplotacion = QStringLiteral("Ana");
    e.m->Explotaciones[1].GrupoExplotacion = QStringLiteral("G1");
    {
        auto ed = Editor(*e.m, Modo::Edita, 1);
        auto* grupos = Hijo<ComboElegir>(*ed, QStringLiteral("ComboGrupos"));
        auto* administrador = Hijo<ComboElegir>(*ed, QStringLiteral("ComboRepresentante"));
        EXPECT_EQ(grupos->currentText(), QStringLiteral("G1"));
        EXPECT_EQ(administrador->currentText(), QStringLiteral("Ana"));
        EXPECT_EQ(administrador->count(), 3);

        // Picking a group alone marks the holding changed; the administrator
        // list keeps that group's recipients only.
        QTest::keyClick(grupos, Qt::Key_Down);
        EXPECT_EQ(grupos->currentText(), QStringLiteral("G2"));
        EXPECT_EQ(e.m->EdicionExplotacion.Modificado, -1);
        EXPECT_EQ(e.m->Explotaciones[1].GrupoExplotacion, QStringLiteral("G2"));
        ASSERT_EQ(administrador->count(), 2);
        EXPECT_EQ(administrador->itemText(1), QStringLiteral("Marta"));
        EXPECT_EQ(administrador->currentText(), QStringLiteral("Luis"));
        // Typing in a list is undone.
        QTest::keyClicks(grupos->lineEdit(), "zz");
        EXPECT_EQ(grupos->currentText(), QStringLiteral("G2"));

        // Picking an administrator stores it and shows its group.
        QTest::keyClick(administrador, Qt::Key_Down);
        EXPECT_EQ(e.m->Explotaciones[1].RepresentanteExplotacion, QStringLiteral("Marta"));
        EXPECT_EQ(grupos->currentText(), QStringLiteral("G2"));
        Boton(*ed, "AceptarExplotacion")->click();
        Modelo leido;
        leido.RutaPrograma = e.m->RutaPrograma;
        LeeFicheroExplotaciones(leido);
        ASSERT_EQ(leido.NumExplotaciones(), 1);
        EXPECT_EQ(leido.Explotaciones[1].GrupoExplotacion, QStringLiteral("G2"));
        EXPECT_EQ(leido.Explotaciones[1].RepresentanteExplotacion, QStringLiteral("Marta"));
    }
    {
        // A new holding shows the prompts; with recipients, the group list
        // says that no recipient is picked.
        auto ed = Editor(*e.m, Modo::Nueva);
        EXPECT_EQ(Hijo<ComboElegir>(*ed, QStringLiteral("ComboRepresentante"))->currentText(),
                  QStringLiteral("Selecciona administrador"));
        EXPECT_EQ(Hijo<ComboElegir>(*ed, QStringLiteral("ComboGrupos"))->currentText(),
                  QStringLiteral("GRUPOS DE DESTINATARIO"));
        ed->reject();
    }
    e.m->Destinatarios.Limpia();
    auto ed = Editor(*e.m, Modo::Nueva);
    EXPECT_EQ(Hijo<ComboElegir>(*ed, QStringLiteral("ComboGrupos"))->currentText(),
              QStringLiteral("Selecciona un grupo"));
    ed->reject();
    EXPECT_EQ(e.m->NumExplotaciones(), 1);
}

TEST(FormGesExplotaciones2, EnterAvanzaEnSuOrden)
{
    Entorno e;
    Explotaciones(*e.m, {QStringLiteral("Olivar")});
    auto ed = Editor(*e.m, Modo::Edita, 1);
    const struct {
        const char* desde;
        const char* hasta;
    } pasos[] = {
        {"TextNombreExplotacion", "TextRegistroExplotacion"},
        {"TextRegistroExplotacion", "TextCifExplotacion"},
        {"TextCifExplotacion", "TextTelefono1Explotacion"},
        {"TextTelefono2Explotacion", "TextDomicilioExplotacion"},
        {"TextProvinciaExplotacion", "TextCorreoExplotacion"},
        // From the e-mail back to the first telephone: the web box is
        // reached by mouse or Tab only.
        {"TextCorreoExplotacion", "TextTelefono1Explotacion"},
        {"TextWebExplotacion", "ComboRepresentante"},
        {"TextObservacionesExplotacion", "AceptarExplotacion"},
        {"TextRiesgoExplotacion", "AceptarExplotacion"},
    };
    for (const auto& p : pasos) {
        QWidget* desde = Hijo<QWidget>(*ed, QString::fromUtf8(p.desde));
        QWidget* hasta = Hijo<QWidget>(*ed, QString::fromUtf8(p.hasta));
        desde->setFocus();
        QTest::keyClick(desde, Qt::Key_Return);
        QWidget* foco = ed->focusWidget();
        EXPECT_TRUE(foco == hasta || foco->parentWidget() == hasta) << p.desde;
    }
    auto* grupos = Hijo<ComboElegir>(*ed, QStringLiteral("ComboGrupos"));
    grupos->lineEdit()->setFocus();
    QTest::keyClick(grupos->lineEdit(), Qt::Key_Return);
    QWidget* administrador = Hijo<QWidget>(*ed, QStringLiteral("ComboRepresentante"));
    EXPECT_TRUE(ed->focusWidget() == administrador || ed->focusWidget()->parentWidget() == administrador);
    EXPECT_TRUE(ed->isVisible()) << "Enter in a box never accepts";

    // Enter on the accept button accepts.
    Teclea(Caja(*ed, QStringLiteral("TextWebExplotacion")), QStringLiteral("w"));
    QTest::keyClick(Boton(*ed, "AceptarExplotacion"), Qt::Key_Return);
    EXPECT_FALSE(ed->isVisible());
    EXPECT_TRUE(QFileInfo::exists(e.Ruta(kFichero)));
}

TEST(FormGesExplotaciones2, NombresQueNoPuedenSerCarpetaSeRechazan)
{
    const struct {
        const char* nombre;
        bool nueva;
        const char* mensaje;   // nullptr: the folder-name message
    } casos[] = {
        {"   ", true, "Debe introducir un nombre de explotación"},
        {".", true, nullptr},
        {"..", true, nullptr},
        {" .. ", true, nullptr},
        {"a/b", true, nullptr},
        {"../fuera", true, nullptr},
        {"a\\b", true, nullptr},
        {"a:b", true, nullptr},
        {"a*b", true, nullptr},
        {"a?b", true, nullptr},
        {"a\"b", true, nullptr},
        {"a<b", true, nullptr},
        {"a>b", true, nullptr},
        {"a|b", true, nullptr},
        {"a\tb", true, nullptr},
        {"OLIVAR", true, "Ya existe una explotación de nombre Olivar. Cada explotación necesita un nombre distinto, "
                         "que es también el de su carpeta."},
        {"olivar", false, "Ya existe una explotación de nombre Olivar. Cada explotación necesita un nombre distinto, "
                          "que es también el de su carpeta."},
        {"Vega/..", false, nullptr},
        {"", false, "Debe introducir un nombre de explotación"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Entorno e;
        Explotaciones(*e.m, {QStringLiteral("Olivar"), QStringLiteral("Vega")});
        auto ed = Editor(*e.m, c.nueva ? Modo::Nueva : Modo::Edita, 2);
        auto* nombre = Caja(*ed, QStringLiteral("TextNombreExplotacion"));
        nombre->setText(QString::fromUtf8(c.nombre));
        {
            GuionTest guion;
            guion.Espera(Tipo::Aviso, c.mensaje ? QString::fromUtf8(c.mensaje) : kNombreNoCarpeta);
            Boton(*ed, "AceptarExplotacion")->click();
        }
        EXPECT_TRUE(ed->isVisible());
        EXPECT_EQ(Contenido(e.m->RutaPrograma), QStringList({"Olivar", "Vega"}));
        EXPECT_FALSE(QFileInfo::exists(e.m->RutaPrograma + QStringLiteral("../fuera"))) << "nothing made beside it";
        ed->reject();
        EXPECT_EQ(e.m->NumExplotaciones(), 2);
        EXPECT_EQ(e.m->Explotaciones[2].NombreExplotacion, QStringLiteral("Vega"));
    }
}

TEST(FormGesExplotaciones2, NombreDemasiadoLargoParaCarpetaSeRechazaDiciendoloAntesDeCrearla)
{
    const QString kLargo = QStringLiteral(
        "El nombre de la explotación es demasiado largo: es también el nombre de su carpeta y de sus ficheros, y "
        "puede tener como mucho 169 letras (las letras acentuadas, la ñ y otros signos cuentan como dos o más).");
    const struct {
        QString nombre;
        bool rechazado;
    } casos[] = {
        {QString(300, QLatin1Char('a')), true},
        {QString(169, QLatin1Char('a')), false},
        {QString(169, QChar(0x00F1)), true},   // "ñ" takes two bytes
        {QString(84, QChar(0x00F1)), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre.size());
        Entorno e;
        Explotaciones(*e.m, {QStringLiteral("Olivar")});
        auto ed = Editor(*e.m, Modo::Nueva, 2);
        Caja(*ed, QStringLiteral("TextNombreExplotacion"))->setText(c.nombre);
        {
            GuionTest guion;
            if (c.rechazado)
                guion.Espera(Tipo::Aviso, kLargo);
            Boton(*ed, "AceptarExplotacion")->click();
        }
        if (c.rechazado) {
            EXPECT_TRUE(ed->isVisible());
            EXPECT_EQ(Contenido(e.m->RutaPrograma), QStringList({"Olivar"})) << "no folder was tried";
            ed->reject();
            EXPECT_EQ(e.m->NumExplotaciones(), 1);
        } else {
            EXPECT_TRUE(QFileInfo(e.m->RutaPrograma + c.nombre).isDir());
            EXPECT_EQ(e.m->NumExplotaciones(), 2);
        }
    }
}

TEST(FormGesExplotaciones2, CarpetaSobranteSeUsaSoloTrasPreguntar)
{
    Entorno e;
    Explotaciones(*e.m, {QStringLiteral("Olivar")});
    EscribeBytes(e.Ruta(QStringLiteral("Huerta/Finca Huerta.Exp")), Hex("00 00"));
    EscribeBytes(e.Ruta(QStringLiteral("Pozo")), Hex("00"));
    const QString pregunta = QStringLiteral("Ya existe una carpeta de nombre Huerta que no pertenece a ninguna "
                                            "explotación. Sus ficheros pasarán a ser los de esta explotación. "
                                            "¿Esta seguro?");
    auto ed = Editor(*e.m, Modo::Nueva);
    auto* nombre = Caja(*ed, QStringLiteral("TextNombreExplotacion"));

    // A file of that name cannot become the folder.
    Teclea(nombre, QStringLiteral("Pozo"));
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, QStringLiteral("No se puede crear la carpeta de la explotación: ya existe un fichero "
                                                 "de nombre Pozo en la carpeta del programa."));
        Boton(*ed, "AceptarExplotacion")->click();
    }
    EXPECT_TRUE(ed->isVisible());

    nombre->setText(QStringLiteral("Huerta"));
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, pregunta, Respuesta::Cancelar);
        Boton(*ed, "AceptarExplotacion")->click();
    }
    EXPECT_TRUE(ed->isVisible());
    EXPECT_FALSE(QFileInfo::exists(e.Ruta(kFichero)));
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, pregunta);
        Boton(*ed, "AceptarExplotacion")->click();
    }
    EXPECT_FALSE(ed->isVisible());
    EXPECT_EQ(e.m->Explotaciones[2].NombreExplotacion, QStringLiteral("Huerta"));
    EXPECT_EQ(Contenido(e.Ruta(QStringLiteral("Huerta"))), QStringList({"Finca Huerta.Exp"}));
    EXPECT_TRUE(QFileInfo::exists(e.Ruta(kFichero)));
}

TEST(FormGesExplotaciones2, RenombrarLlevaLaCarpetaYSusFicheros)
{
    Entorno e;
    Modelo& m = *e.m;
    Explotaciones(m, {QStringLiteral("Viña, Norte"), QStringLiteral("Vega")});
    m.ExplotacionActual = 1;
    m.Campañas.NumCampañas[1] = 2;
    m.Campañas.Fila(1, 1).NombreCampaña = QStringLiteral("2011");
    m.Campañas.Fila(1, 2).NombreCampaña = QStringLiteral("2012/2013");
    m.CampañaActual = 2;
    CalculaSufijoExplotacion(m);
    EstableceRutaExplotacion(m);
    CalculaSufijoCampaña(m);
    const QString antigua = e.Ruta(QStringLiteral("Viña, Norte/"));
    const QStringList antes = {"Campañas Vi_a_ Norte.Exp", "Finca Vi_a_ Norte.Exp", "Parcelas Vi_a_ Norte Ejercicio 2012_2013.Cam",
                               "Riego Vi_a_ Norte Ejercicio 2011.Cam", "notas.txt"};
    // The farms file is read again after the rename: an empty one is a
    // sound empty table, where any other bytes would be a damaged file.
    for (const QString& f : antes)
        EscribeBytes(antigua + f, f.startsWith(QStringLiteral("Finca")) ? QByteArray() : f.toUtf8());

    auto ed = Editor(m, Modo::Edita, 1);
    auto* nombre = Caja(*ed, QStringLiteral("TextNombreExplotacion"));
    nombre->setText(QStringLiteral("El Olivar"));
    Boton(*ed, "AceptarExplotacion")->click();
    EXPECT_FALSE(ed->isVisible());

    EXPECT_FALSE(QFileInfo::exists(antigua));
    const QString nueva = e.Ruta(QStringLiteral("El Olivar/"));
    EXPECT_EQ(Contenido(nueva), QStringList({"Campañas El Olivar.Exp", "Finca El Olivar.Exp",
                                             "Parcelas El Olivar Ejercicio 2012_2013.Cam",
                                             "Riego El Olivar Ejercicio 2011.Cam", "notas.txt"}));
    EXPECT_EQ(LeeBytes(nueva + QStringLiteral("Riego El Olivar Ejercicio 2011.Cam")),
              QByteArray("Riego Vi_a_ Norte Ejercicio 2011.Cam"));
    // The current holding's files are named from the new name from now on.
    EXPECT_EQ(m.RutaExplotacion, nueva);
    EXPECT_EQ(m.SufijoExplotacion, QStringLiteral("El Olivar.Exp"));
    EXPECT_EQ(m.SufijoCampaña, QStringLiteral("El Olivar Ejercicio 2012_2013.Cam"));
    Modelo leido;
    leido.RutaPrograma = m.RutaPrograma;
    LeeFicheroExplotaciones(leido);
    EXPECT_EQ(leido.Explotaciones[1].NombreExplotacion, QStringLiteral("El Olivar"));

    // Renaming a holding that is not the current one leaves the current
    // holding's path alone.
    auto otro = Editor(m, Modo::Edita, 2);
    Caja(*otro, QStringLiteral("TextNombreExplotacion"))->setText(QStringLiteral("Vega Alta"));
    Boton(*otro, "AceptarExplotacion")->click();
    EXPECT_TRUE(QFileInfo(e.Ruta(QStringLiteral("Vega Alta"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(e.Ruta(QStringLiteral("Vega"))));
    EXPECT_EQ(m.RutaExplotacion, nueva);
}

// The farms of a renamed holding name it as it is now, the current holding's
// in memory and on disk, another holding's on disk.
TEST(FormGesExplotaciones2, RenombrarLlevaElNombreALasFincas)
{
    Entorno e;
    Modelo& m = *e.m;
    Explotaciones(m, {QStringLiteral("Olivar"), QStringLiteral("Vega")});
    for (int k : {2, 1}) {
        m.ExplotacionActual = k;
        CalculaSufijoExplotacion(m);
        EstableceRutaExplotacion(m);
        m.Fincas.Limpia();
        for (const char* finca : {"Casa", "Molino"}) {
            m.Fincas.Crece();
            m.Fincas.Ultima().NombreFinca = QString::fromUtf8(finca);
            m.Fincas.Ultima().ExplotacionFinca = m.Explotaciones[k].NombreExplotacion;
        }
        ASSERT_TRUE(GrabaFicheroFincas(m));
    }
    const auto fincas = [&](const QString& explotacion) {
        auto leido = OtraEjecucion(m);
        leido->Explotaciones.Crece();
        leido->Explotaciones[1].NombreExplotacion = explotacion;
        leido->ExplotacionActual = 1;
        CalculaSufijoExplotacion(*leido);
        EstableceRutaExplotacion(*leido);
        LeeFicheroFincas(*leido);
        QStringList r;
        for (const Finca& f : leido->Fincas)
            r << f.NombreFinca + QLatin1Char('/') + f.ExplotacionFinca;
        return r;
    };
    for (const auto& [fila, nuevo] : {std::pair{1, QStringLiteral("Olivar Alto")}, std::pair{2, QStringLiteral("Vega Baja")}}) {
        auto ed = Editor(m, Modo::Edita, fila);
        Caja(*ed, QStringLiteral("TextNombreExplotacion"))->setText(nuevo);
        Boton(*ed, "AceptarExplotacion")->click();
        ASSERT_FALSE(ed->isVisible());
        EXPECT_EQ(fincas(nuevo), (QStringList{"Casa/" + nuevo, "Molino/" + nuevo}));
    }
    ASSERT_EQ(m.Fincas.Num(), 2);
    EXPECT_EQ(m.Fincas[1].ExplotacionFinca, QStringLiteral("Olivar Alto"));
    EXPECT_EQ(m.Fincas[2].ExplotacionFinca, QStringLiteral("Olivar Alto"));
    EXPECT_TRUE(e.errores.isEmpty()) << e.errores.join(QLatin1Char(' ')).toStdString();
}

TEST(FormGesExplotaciones2, RenombrarSobreOtraCarpetaSeRechaza)
{
    Entorno e;
    Explotaciones(*e.m, {QStringLiteral("Vega")});
    EscribeBytes(e.Ruta(QStringLiteral("Vega/Finca Vega.Exp")), Hex("01"));
    EscribeBytes(e.Ruta(QStringLiteral("Sierra/Finca Sierra.Exp")), Hex("02"));
    auto ed = Editor(*e.m, Modo::Edita, 1);
    Caja(*ed, QStringLiteral("TextNombreExplotacion"))->setText(QStringLiteral("Sierra"));
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, QStringLiteral("No se puede cambiar el nombre de la explotación: ya existe una "
                                                 "carpeta o un fichero de nombre Sierra en la carpeta del programa."));
        Boton(*ed, "AceptarExplotacion")->click();
    }
    EXPECT_TRUE(ed->isVisible());
    EXPECT_EQ(LeeBytes(e.Ruta(QStringLiteral("Vega/Finca Vega.Exp"))), Hex("01"));
    EXPECT_EQ(LeeBytes(e.Ruta(QStringLiteral("Sierra/Finca Sierra.Exp"))), Hex("02"));
    EXPECT_FALSE(QFileInfo::exists(e.Ruta(kFichero)));
    Boton(*ed, "Cancelar")->click();
    EXPECT_EQ(e.m->Explotaciones[1].NombreExplotacion, QStringLiteral("Vega"));
}

TEST(FormGesExplotaciones2, CopiaTomaLosDatosPeroNoLasZonas)
{
    Entorno e;
    Explotaciones(*e.m, {QStringLiteral("Olivar")});
    Completa(e.m->Explotaciones[1], QStringLiteral("Olivar"));
    auto ed = Editor(*e.m, Modo::Copia, 1);
    EXPECT_EQ(Hijo<QLabel>(*ed, QStringLiteral("Label17"))->text(), QStringLiteral("Nº2"));
    auto* nombre = Caja(*ed, QStringLiteral("TextNombreExplotacion"));
    EXPECT_EQ(nombre->text(), QStringLiteral("Olivar"));
    EXPECT_EQ(Hijo<ComboElegir>(*ed, QStringLiteral("ComboGrupos"))->currentText(), QStringLiteral("Gestorías"));
    EXPECT_TRUE(Hijo<QCheckBox>(*ed, QStringLiteral("CheckOtras"))->isChecked());
    EXPECT_TRUE(Hijo<QCheckBox>(*ed, QString::fromUtf8("CheckEcológica"))->isChecked());
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, QStringLiteral("Ya existe una explotación de nombre Olivar. Cada explotación "
                                                 "necesita un nombre distinto, que es también el de su carpeta."));
        Boton(*ed, "AceptarExplotacion")->click();
    }
    nombre->setText(QStringLiteral("Olivar Sur"));
    Boton(*ed, "AceptarExplotacion")->click();
    EXPECT_FALSE(ed->isVisible());
    ASSERT_EQ(e.m->NumExplotaciones(), 2);

    Explotacion esperada;
    Completa(esperada, QStringLiteral("Olivar Sur"));
    esperada.AsistidaAsesorExplotacion = -1;
    esperada.Zona1Explotacion = esperada.Zona3Explotacion = esperada.EsCaptacionPuntoAgua4Explotacion = 0;
    esperada.DistanciaPuntoAgua1Explotacion = esperada.SuperficiePuntoAgua2Explotacion = 0;
    esperada.CoordXPuntoAgua3Explotacion = esperada.CoordYPuntoAgua4Explotacion = 0;
    esperada.ProfundidadPuntoAgua1Explotacion = 0;
    EXPECT_EQ(Campos(e.m->Explotaciones[2]), Campos(esperada));
    EXPECT_TRUE(QFileInfo(e.Ruta(QStringLiteral("Olivar Sur"))).isDir());
}

TEST(FormGesExplotaciones2, DocumentosDelProgramaSoloSiSonDocumentos)
{
    Entorno e;
    Explotaciones(*e.m, {QStringLiteral("Olivar")});
    const QString pdf = e.Ruta(QStringLiteral("Cultivos exentos.pdf"));
    const QString programa = QStringLiteral(": es un programa o un lanzador, no un documento.");
    const struct {
        const char* caso;
        std::function<void()> prepara;
        QString mensaje;   // empty: the document opens
    } casos[] = {
        {"falta", [] {}, QStringLiteral("No se encuentra el documento ") + pdf},
        {"carpeta", [&] { QDir().mkpath(pdf); },
         QStringLiteral("No se puede abrir ") + pdf + QStringLiteral(": no es un documento.")},
        {"ejecutable",
         [&] {
             EscribeBytes(pdf, "%PDF-1.4\n");
             QFile::setPermissions(pdf, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         },
         QStringLiteral("Por seguridad no se abre ") + pdf + programa},
        {"lanzador",
         [&] {
             EscribeBytes(e.Ruta(QStringLiteral("x.desktop")), "[Desktop Entry]\nType=Application\nExec=true\n");
             QFile::link(e.Ruta(QStringLiteral("x.desktop")), pdf);
         },
         QStringLiteral("Por seguridad no se abre ") + pdf
             + QStringLiteral(": solo se abren documentos (PDF, imágenes, textos, RTF, hojas de cálculo, CSV, "
                              "documentos de oficina y páginas HTML).")},
        {"guion", [&] { EscribeBytes(pdf, "#!/bin/sh\necho hola\n"); },
         QStringLiteral("Por seguridad no se abre ") + pdf + programa},
        {"documento", [&] { EscribeBytes(pdf, "%PDF-1.4\n%%EOF\n"); }, QString()},
    };
    Red red(true);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QDir(pdf).removeRecursively();
        QFile::remove(pdf);
        c.prepara();
        Escritorio escritorio;
        auto ed = Editor(*e.m, Modo::Edita, 1);
        {
            GuionTest guion;
            if (!c.mensaje.isEmpty())
                guion.Espera(Tipo::Aviso, c.mensaje);
            Boton(*ed, "BotonExcento")->click();
        }
        EXPECT_EQ(escritorio.abiertos,
                  c.mensaje.isEmpty() ? QStringList({QFileInfo(pdf).canonicalFilePath()}) : QStringList());
        ed->reject();
    }

    EscribeBytes(e.Ruta(QStringLiteral("Memoria.rtf")), "{\\rtf1 Memoria}");
    Escritorio escritorio;
    auto ed = Editor(*e.m, Modo::Edita, 1);
    Boton(*ed, "VerFicha")->click();
    EXPECT_EQ(escritorio.abiertos, QStringList({QFileInfo(e.Ruta(QStringLiteral("Memoria.rtf"))).canonicalFilePath()}));

    // A local document opens without a network as well.
    Red sinRed(false);
    {
        GuionTest nada;
        Boton(*ed, "BotonExcento")->click();
        Boton(*ed, "VerFicha")->click();
    }
    EXPECT_EQ(escritorio.abiertos.size(), 3);
    ed->reject();
}

}  // namespace prueba_form_ges_explotaciones2_test
