#include "base/textos.h"
#include "core/modelo.h"
#include "platform/rejilla.h"
#include "shell/contrasenas.h"
#include "shell/form_accesos.h"
#include "shell/form_entrar.h"
#include "shell/form_ges_usuarios.h"
#include "shell/form_ges_usuarios1.h"
#include "support/ayuda.h"
#include "support/disco_lleno.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <map>

namespace prueba_usuarios_ventanas_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace {

const QString kVersion = QStringLiteral("Version.ver");

// A String item of the data files for an ASCII text: 16-bit length, then one
// 16-bit code per character. Used for hash texts, too long to spell in hex.
QByteArray Cadena(const QString& ascii)
{
    QByteArray b;
    b.append(char(ascii.size() & 0xFF)).append(char(ascii.size() >> 8));
    for (QChar c : ascii)
        b.append(char(c.unicode() & 0xFF)).append('\0');
    return b;
}

// Real hashes cost a noticeable moment: each password is hashed once per run.
const QString& HashDe(const QString& contrasena)
{
    static std::map<QString, QString> hechos;
    auto it = hechos.find(contrasena);
    if (it == hechos.end())
        it = hechos.emplace(contrasena, CifraContrasena(contrasena)).first;
    return it->second;
}

void AgregaUsuario(Modelo& m, const QString& nombre, const QString& clave, const QString& contrasena)
{
    m.Usuarios.Crece();
    Usuario& u = m.Usuarios.Ultima();
    u.NombreUsuario = nombre;
    u.ClaveUsuario = clave;
    u.ContrasenaUsuario = contrasena;
    u.RepetirContrasenaUsuario = contrasena;
}

// The editor that the users window opens modally.
FormGesUsuarios1* EditorAbierto()
{
    return qobject_cast<FormGesUsuarios1*>(QApplication::activeModalWidget());
}

// Runs `accion` on the editor once the users window has opened it.
void EnElEditor(std::function<void(FormGesUsuarios1&)> accion)
{
    QTimer::singleShot(0, [accion] {
        FormGesUsuarios1* ed = EditorAbierto();
        if (!ed) {
            ADD_FAILURE() << "el editor de usuarios no se abrió";
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
            return;
        }
        accion(*ed);
        // Whatever the test did, never leave a modal loop running.
        if (ed->isVisible()) {
            ADD_FAILURE() << "el editor de usuarios sigue abierto";
            ed->reject();
        }
    });
}

void RellenaEditor(FormGesUsuarios1& ed, const QString& nombre, const QString& clave, const QString& contra,
                   const QString& repetida)
{
    for (const char* n : {"TextNombreUsuario", "TextClaveUsuario", "TextContrasena", "TextContrasenaR"})
        Borra(Caja(ed, n));
    Teclea(Caja(ed, "TextNombreUsuario"), nombre);
    Teclea(Caja(ed, "TextClaveUsuario"), clave);
    Teclea(Caja(ed, "TextContrasena"), contra);
    Teclea(Caja(ed, "TextContrasenaR"), repetida);
}

} // namespace

// ---------------------------------------------------------------------------
// Passwords

TEST(UsuariosContrasenas, SeGuardanComoHashSalado)
{
    const QString a = CifraContrasena(QStringLiteral("Mañana 1"));
    const QString b = CifraContrasena(QStringLiteral("Mañana 1"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("$argon2id$"))) << a.toStdString();
    EXPECT_NE(a, b) << "each hash has its own salt";
    EXPECT_FALSE(a.contains(QStringLiteral("Mañana")));
    EXPECT_TRUE(EsContrasenaCifrada(a));
    EXPECT_TRUE(CompruebaContrasena(a, QStringLiteral("Mañana 1")));
    EXPECT_TRUE(CompruebaContrasena(b, QStringLiteral("Mañana 1")));
    EXPECT_FALSE(CompruebaContrasena(a, QStringLiteral("Manana 1")));
    EXPECT_FALSE(CompruebaContrasena(a, QString()));
}

TEST(UsuariosContrasenas, TextoClaroAntiguoSeComparaExacto)
{
    const struct {
        const char* guardada;
        const char* tecleada;
        bool vale;
    } casos[] = {
        {"Clave", "Clave", true},   {"Clave", "clave", false}, {"Clave", "Clave ", false},
        {"año", "ano", false},      {"año", "año", true},      {"", "", false},
        {"x", "", false},           {"", "x", false},          {"$argon2id$roto", "$argon2id$roto", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CompruebaContrasena(QString::fromUtf8(c.guardada), QString::fromUtf8(c.tecleada)), c.vale)
            << c.guardada << " / " << c.tecleada;
}

// ---------------------------------------------------------------------------
// Login

TEST(UsuariosFormEntrar, OfreceLaClaveDelUltimoAccesoYOcultaLaContrasena)
{
    Entorno e;
    e.m->ClaveUltimoAcceso = QStringLiteral("ana");
    FormEntrar f(*e.m);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Acceso al programa"));
    EXPECT_EQ(Caja(f, "TextClave")->text(), QStringLiteral("ana"));
    EXPECT_EQ(Caja(f, "TextContra")->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(Boton(f, "AceptarEntrar"));
    EXPECT_TRUE(Boton(f, "CancelarEntrar"));
    bool aviso = false;
    for (QLabel* l : f.findChildren<QLabel*>())
        aviso |= l->text().startsWith(QStringLiteral("Si se le olvidó la clave y/o contraseña mande un mensaje a: "));
    EXPECT_TRUE(aviso);
}

TEST(UsuariosFormEntrar, EntraElPrimerUsuarioQueCoincide)
{
    const struct {
        const char* clave;
        const char* contra;
        const char* usuario;
    } casos[] = {
        {"ana", "uno", "Ana López"},  // rows 1 and 3 both match: the first wins
        {"ana", "dos", "Beatriz"},
        {"luis", "uno", "Luis"},
    };
    for (const auto& c : casos) {
        Entorno e;
        AgregaUsuario(*e.m, QStringLiteral("Ana López"), QStringLiteral("ana"), HashDe(QStringLiteral("uno")));
        AgregaUsuario(*e.m, QStringLiteral("Beatriz"), QStringLiteral("ana"), HashDe(QStringLiteral("dos")));
        AgregaUsuario(*e.m, QStringLiteral("Carmen"), QStringLiteral("ana"), HashDe(QStringLiteral("uno")));
        AgregaUsuario(*e.m, QStringLiteral("Luis"), QStringLiteral("luis"), HashDe(QStringLiteral("uno")));
        e.m->ClaveUltimoAcceso = QStringLiteral("otra");
        FormEntrar f(*e.m);
        f.show();
        Borra(Caja(f, "TextClave"));
        Teclea(Caja(f, "TextClave"), QString::fromUtf8(c.clave));
        Teclea(Caja(f, "TextContra"), QString::fromUtf8(c.contra));
        Boton(f, "AceptarEntrar")->click();
        EXPECT_EQ(f.result(), QDialog::Accepted) << c.clave << "/" << c.contra;
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(e.m->UsuarioActual, QString::fromUtf8(c.usuario));
        EXPECT_EQ(e.m->ClaveUltimoAcceso, QString::fromUtf8(c.clave));
        EXPECT_TRUE(e.m->ContrasenaUltimoAcceso.isEmpty());
        // Hashed passwords need no rewrite: the start writes the file later.
        EXPECT_FALSE(QFileInfo::exists(e.Ruta(kVersion)));
    }
}

TEST(UsuariosFormEntrar, CredencialesErroneasSeRechazanYSePuedeReintentar)
{
    const struct {
        const char* clave;
        const char* contra;
    } casos[] = {
        {"Ana", "uno"}, {"ana ", "uno"}, {"pepe", "uno"}, {"ana", "Uno"}, {"ana", "uno "},
    };
    Entorno e;
    AgregaUsuario(*e.m, QStringLiteral("Ana"), QStringLiteral("ana"), HashDe(QStringLiteral("uno")));
    FormEntrar f(*e.m);
    f.show();
    for (const auto& c : casos) {
        Borra(Caja(f, "TextClave"));
        Borra(Caja(f, "TextContra"));
        Teclea(Caja(f, "TextClave"), QString::fromUtf8(c.clave));
        Teclea(Caja(f, "TextContra"), QString::fromUtf8(c.contra));
        {
            GuionTest guion;
            guion.Espera(Tipo::Aviso, QStringLiteral("Usuario o contraseña no válida. Inténtalo de nuevo"));
            Boton(f, "AceptarEntrar")->click();
        }
        EXPECT_TRUE(f.isVisible()) << c.clave << "/" << c.contra;
        EXPECT_EQ(Caja(f, "TextClave")->text(), QString::fromUtf8(c.clave));
        EXPECT_EQ(Caja(f, "TextContra")->text(), QString::fromUtf8(c.contra));
        EXPECT_TRUE(e.m->UsuarioActual.isEmpty());
    }
    Borra(Caja(f, "TextClave"));
    Borra(Caja(f, "TextContra"));
    Teclea(Caja(f, "TextClave"), QStringLiteral("ana"));
    Teclea(Caja(f, "TextContra"), QStringLiteral("uno"));
    Boton(f, "AceptarEntrar")->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(e.m->UsuarioActual, QStringLiteral("Ana"));
}

TEST(UsuariosFormEntrar, UnaClaveOContrasenaVaciaNuncaEntra)
{
    // Rows the old program could leave behind: a user closed half-typed.
    Entorno e;
    AgregaUsuario(*e.m, QString(), QString(), QString());
    AgregaUsuario(*e.m, QStringLiteral("Sin clave"), QString(), QStringLiteral("x"));
    AgregaUsuario(*e.m, QStringLiteral("Sin contraseña"), QStringLiteral("k"), QString());
    const struct {
        const char* clave;
        const char* contra;
    } casos[] = {{"", ""}, {"", "x"}, {"k", ""}};
    for (const auto& c : casos) {
        FormEntrar f(*e.m);
        f.show();
        Teclea(Caja(f, "TextClave"), QString::fromUtf8(c.clave));
        Teclea(Caja(f, "TextContra"), QString::fromUtf8(c.contra));
        GuionTest guion;
        guion.Espera(Tipo::Aviso, QStringLiteral("Usuario o contraseña no válida. Inténtalo de nuevo"));
        Boton(f, "AceptarEntrar")->click();
        EXPECT_TRUE(f.isVisible()) << c.clave << "/" << c.contra;
        // Nor does closing the window let such texts through.
        f.close();
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(e.m->UsuarioActual.isEmpty());
    }
}

TEST(UsuariosFormEntrar, CerrarSoloSeAdmiteConUnaEntradaValida)
{
    Entorno e;
    AgregaUsuario(*e.m, QStringLiteral("Ana"), QStringLiteral("ana"), HashDe(QStringLiteral("uno")));
    FormEntrar f(*e.m);
    f.show();
    Teclea(Caja(f, "TextClave"), QStringLiteral("ana"));
    Teclea(Caja(f, "TextContra"), QStringLiteral("dos"));
    f.close();
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(e.m->UsuarioActual.isEmpty());

    Borra(Caja(f, "TextContra"));
    Teclea(Caja(f, "TextContra"), QStringLiteral("uno"));
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(e.m->UsuarioActual, QStringLiteral("Ana"));
}

TEST(UsuariosLogin, CancelarYNoSigueYCancelarYSiSaleSinGuardarNada)
{
    Entorno e;
    AgregaUsuario(*e.m, QStringLiteral("Ana"), QStringLiteral("ana"), HashDe(QStringLiteral("uno")));
    e.m->ClaveUltimoAcceso = QStringLiteral("ana");
    const QString pregunta = QStringLiteral("Con esta acción se sale del programa, ¿Desea salir igualmente?");
    GuionTest guion;
    guion.Espera(Tipo::Mensaje, pregunta, Respuesta::No).Espera(Tipo::Mensaje, pregunta, Respuesta::Si);
    bool seguiaAbierto = false;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<FormEntrar*>(QApplication::activeModalWidget());
        if (!f) {
            ADD_FAILURE() << "no se abrió el acceso";
            return;
        }
        Teclea(Caja(*f, "TextContra"), QStringLiteral("uno"));
        Boton(*f, "CancelarEntrar")->click();
        seguiaAbierto = f->isVisible();
        Boton(*f, "CancelarEntrar")->click();
        if (f->isVisible())
            f->done(QDialog::Accepted);
    });
    EXPECT_FALSE(Login(*e.m, nullptr));
    EXPECT_TRUE(seguiaAbierto);
    ASSERT_EQ(guion.Vistas().size(), 2);
    EXPECT_EQ(guion.Vistas()[0].titulo, Dialogo::kTituloAviso);
    EXPECT_TRUE(e.m->UsuarioActual.isEmpty());
    EXPECT_EQ(e.m->NumAccesos(), 0);
    EXPECT_FALSE(QFileInfo::exists(e.Ruta(kVersion)));
    EXPECT_FALSE(QFileInfo::exists(e.Ruta(QStringLiteral("Accesos.Acc"))));
}

TEST(UsuariosLogin, DevuelveVerdaderoAlEntrar)
{
    Entorno e;
    AgregaUsuario(*e.m, QStringLiteral("Ana"), QStringLiteral("ana"), HashDe(QStringLiteral("uno")));
    e.m->ClaveUltimoAcceso = QStringLiteral("ana");
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<FormEntrar*>(QApplication::activeModalWidget());
        if (!f) {
            ADD_FAILURE() << "no se abrió el acceso";
            return;
        }
        Teclea(Caja(*f, "TextContra"), QStringLiteral("uno"));
        QTest::keyClick(Caja(*f, "TextContra"), Qt::Key_Return);
        if (f->isVisible())
            f->done(QDialog::Rejected);
    });
    EXPECT_TRUE(Login(*e.m, nullptr));
    EXPECT_EQ(e.m->UsuarioActual, QStringLiteral("Ana"));
}

TEST(UsuariosLogin, ContrasenaEnClaroDelProgramaAntiguoPasaAHash)
{
    // Two users as the old program stored them, passwords as typed.
    const QByteArray antiguo = Hex(
        "02 00"
        "03 00 41 00 6E 00 61 00  03 00 42 00 65 00 61 00"   // "Ana", "Bea"
        "03 00 61 00 6E 00 61 00  03 00 62 00 65 00 61 00"   // "ana", "bea"
        "04 00 31 00 32 00 33 00 34 00  02 00 F1 00 58 00"   // "1234", "ñX"
        "04 00 31 00 32 00 33 00 34 00  02 00 F1 00 58 00"
        "00"
        "03 00 61 00 6E 00 61 00"                            // last key "ana"
        "04 00 31 00 32 00 33 00 34 00");                    // last password, old style
    Entorno e;
    EscribeBytes(e.Ruta(kVersion), antiguo);
    LeeFicheroUsuarios(*e.m);
    ASSERT_EQ(e.m->NumUsuarios(), 2);

    FormEntrar f(*e.m);
    f.show();
    Teclea(Caja(f, "TextContra"), QStringLiteral("1234"));
    Boton(f, "AceptarEntrar")->click();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(e.m->UsuarioActual, QStringLiteral("Ana"));

    const QString hashAna = e.m->Usuarios[1].ContrasenaUsuario;
    const QString hashBea = e.m->Usuarios[2].ContrasenaUsuario;
    EXPECT_TRUE(hashAna.startsWith(QStringLiteral("$argon2id$"))) << hashAna.toStdString();
    EXPECT_TRUE(hashBea.startsWith(QStringLiteral("$argon2id$"))) << hashBea.toStdString();
    EXPECT_TRUE(CompruebaContrasena(hashAna, QStringLiteral("1234")));
    EXPECT_TRUE(CompruebaContrasena(hashBea, QStringLiteral("ñX")));

    const QByteArray escrito = LeeBytes(e.Ruta(kVersion));
    const QByteArray esperado = Hex("02 00"
                                    "03 00 41 00 6E 00 61 00  03 00 42 00 65 00 61 00"
                                    "03 00 61 00 6E 00 61 00  03 00 62 00 65 00 61 00")
                                + Cadena(hashAna) + Cadena(hashBea) + Cadena(hashAna) + Cadena(hashBea)
                                + Hex("00  03 00 61 00 6E 00 61 00  00 00");
    EXPECT_EQ(HexDe(escrito), HexDe(esperado));
    EXPECT_FALSE(escrito.contains(Hex("31 00 32 00 33 00 34 00")));
    EXPECT_FALSE(escrito.contains(Hex("F1 00 58 00")));

    // The next start logs in against the hash.
    Entorno otra;
    EscribeBytes(otra.Ruta(kVersion), escrito);
    LeeFicheroUsuarios(*otra.m);
    FormEntrar g(*otra.m);
    g.show();
    Borra(Caja(g, "TextClave"));
    Teclea(Caja(g, "TextClave"), QStringLiteral("bea"));
    Teclea(Caja(g, "TextContra"), QStringLiteral("ñX"));
    Boton(g, "AceptarEntrar")->click();
    EXPECT_EQ(g.result(), QDialog::Accepted);
    EXPECT_EQ(otra.m->UsuarioActual, QStringLiteral("Bea"));
}

// ---------------------------------------------------------------------------
// Users window

namespace {

// Stand-ins for stored hashes where no login is made: the window only has to
// tell them from clear text.
const QString kHashA = QStringLiteral("$argon2id$A");
const QString kHashB = QStringLiteral("$argon2id$B");
const QString kHashC = QStringLiteral("$argon2id$C");

void TresUsuarios(Modelo& m)
{
    AgregaUsuario(m, QStringLiteral("Ana"), QStringLiteral("a"), kHashA);
    AgregaUsuario(m, QStringLiteral("Bea"), QStringLiteral("b"), kHashB);
    AgregaUsuario(m, QStringLiteral("Carlos"), QStringLiteral("c"), kHashC);
}

} // namespace

TEST(UsuariosFormGesUsuarios, ListaSinContrasenasYBotonesSegunSeleccion)
{
    Entorno e;
    TresUsuarios(*e.m);
    FormGesUsuarios w(*e.m);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Control de usuarios"));
    auto* grid = w.findChild<Rejilla*>(QStringLiteral("GridUsuarios"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->Texto(0, 0), QStringLiteral(" Nº "));
    EXPECT_EQ(grid->Texto(0, 1), QStringLiteral("                           Nombre "));
    EXPECT_EQ(grid->Texto(0, 2), QStringLiteral("         Clave"));
    ASSERT_EQ(grid->Filas(), 4);
    ASSERT_EQ(grid->Columnas(), 3);
    EXPECT_EQ(grid->Texto(2, 0), QStringLiteral(" 2"));
    EXPECT_EQ(grid->Texto(2, 1), QStringLiteral("Bea"));
    EXPECT_EQ(grid->Texto(2, 2), QStringLiteral("b"));
    for (int f = 0; f < grid->Filas(); ++f)
        for (int c = 0; c < grid->Columnas(); ++c)
            EXPECT_FALSE(grid->Texto(f, c).contains(QStringLiteral("argon")));
    EXPECT_EQ(w.fgi(2, 1), 7);

    EXPECT_FALSE(Boton(w, "ModificarUsuario")->isEnabled());
    EXPECT_FALSE(Boton(w, "EliminarUsuario")->isEnabled());
    EXPECT_TRUE(Boton(w, "NewUsuario")->isEnabled());
    EXPECT_TRUE(Boton(w, "ImprimirUsuario")->isEnabled());

    emit grid->FilaPulsada(1);
    emit grid->FilaPulsada(3);
    EXPECT_EQ(w.EdicionUsuario.Seleccion, 3);
    EXPECT_EQ(grid->ColorDeFila(1), QColor(255, 255, 192));
    EXPECT_EQ(grid->ColorDeFila(3), w.palette().color(QPalette::Highlight));
    EXPECT_TRUE(Boton(w, "ModificarUsuario")->isEnabled());
    EXPECT_TRUE(Boton(w, "EliminarUsuario")->isEnabled());

    // Nothing changed: closing writes nothing.
    Boton(w, "SalirUsuario")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(QFileInfo::exists(e.Ruta(kVersion)));
}

TEST(UsuariosFormGesUsuarios, MasDeOchoUsuariosUnaFilaPorUsuario)
{
    Entorno e;
    for (int k = 1; k <= 12; ++k)
        AgregaUsuario(*e.m, QString::number(k), QString::number(k), kHashA);
    FormGesUsuarios w(*e.m);
    w.show();
    auto* grid = w.findChild<Rejilla*>(QStringLiteral("GridUsuarios"));
    EXPECT_EQ(grid->Filas(), 13);
    EXPECT_EQ(grid->Texto(12, 1), QStringLiteral("12"));
}

TEST(UsuariosFormGesUsuarios, MarcaEntrarSinContrasenaSeGuardaAlCerrar)
{
    Entorno e;
    AgregaUsuario(*e.m, QStringLiteral("Ana"), QStringLiteral("a"), kHashA);
    e.m->ClaveUltimoAcceso = QStringLiteral("a");
    FormGesUsuarios w(*e.m);
    w.show();
    auto* check = w.findChild<QCheckBox*>(QStringLiteral("CheckUsuario"));
    ASSERT_TRUE(check);
    EXPECT_FALSE(check->isChecked());
    check->click();
    EXPECT_EQ(e.m->EntrarSinContrasena, 1);
    EXPECT_FALSE(QFileInfo::exists(e.Ruta(kVersion))) << "saved only when the window closes";
    w.close();
    EXPECT_FALSE(w.isVisible());
    const QByteArray esperado = Hex("01 00  03 00 41 00 6E 00 61 00  01 00 61 00") + Cadena(kHashA)
                                + Cadena(kHashA) + Hex("01  01 00 61 00  00 00");
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kVersion))), HexDe(esperado));
    EXPECT_TRUE(QFileInfo::exists(e.Ruta(QStringLiteral("General .Ges"))));
    EXPECT_EQ(w.EdicionUsuario.Modificado, 0);

    FormGesUsuarios otra(*e.m);
    EXPECT_TRUE(otra.findChild<QCheckBox*>(QStringLiteral("CheckUsuario"))->isChecked());
}

// A users file that cannot be written keeps the window open with the
// changes still marked, so that they are not lost on closing; once the disk
// has room, Salir stores them.
TEST(UsuariosFormGesUsuarios, SinPoderGrabarLaVentanaSigueAbierta)
{
    Entorno e;
    AgregaUsuario(*e.m, QStringLiteral("Ana"), QStringLiteral("a"), kHashA);
    AgregaUsuario(*e.m, QStringLiteral("Beto"), QStringLiteral("b"), kHashA);
    const QString resultado = EnDiscoLleno(16, [&] {
        FormGesUsuarios w(*e.m);
        w.show();
        w.findChild<QCheckBox*>(QStringLiteral("CheckUsuario"))->click();
        w.PulsaFila(1);
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, QStringLiteral("Confirmar la eliminación de este usuario  ¿Esta seguro?"));
        Boton(w, "EliminarUsuario")->click();
        QStringList r;
        Boton(w, "SalirUsuario")->click();
        r << QString::number(w.isVisible()) << QString::number(w.EdicionUsuario.Modificado)
          << QString::number(e.errores.size());
        LiberaDisco();
        Boton(w, "SalirUsuario")->click();
        r << QString::number(w.isVisible());
        auto leido = OtraEjecucion(*e.m);
        LeeFicheroUsuarios(*leido);
        r << QString::number(leido->NumUsuarios()) << leido->Usuarios[1].NombreUsuario
          << QString::number(leido->EntrarSinContrasena);
        return r.join(QLatin1Char('|'));
    });
    EXPECT_EQ(resultado.split(QLatin1Char('|')), (QStringList{"1", "-1", "2", "0", "1", "Beto", "1"}))
        << resultado.toStdString();
}

TEST(UsuariosFormGesUsuarios, EliminarConfirmadoSubeLasFilasYGuardaAlSalir)
{
    Entorno e;
    TresUsuarios(*e.m);
    FormGesUsuarios w(*e.m);
    w.show();
    auto* grid = w.findChild<Rejilla*>(QStringLiteral("GridUsuarios"));
    const QString pregunta = QStringLiteral("Confirmar la eliminación de este usuario  ¿Esta seguro?");
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, pregunta, Respuesta::Cancelar);
        emit grid->FilaPulsada(2);
        Boton(w, "EliminarUsuario")->click();
    }
    EXPECT_EQ(e.m->NumUsuarios(), 3);
    EXPECT_EQ(w.EdicionUsuario.Modificado, 0);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, pregunta, Respuesta::Aceptar);
        Boton(w, "EliminarUsuario")->click();
    }
    ASSERT_EQ(e.m->NumUsuarios(), 2);
    EXPECT_EQ(e.m->Usuarios[2].NombreUsuario, QStringLiteral("Carlos"));
    EXPECT_EQ(w.EdicionUsuario.Seleccion, 0);
    EXPECT_FALSE(Boton(w, "EliminarUsuario")->isEnabled());
    EXPECT_EQ(grid->Filas(), 3);
    EXPECT_EQ(grid->Texto(2, 0), QStringLiteral(" 2"));
    EXPECT_EQ(grid->Texto(2, 1), QStringLiteral("Carlos"));
    EXPECT_EQ(grid->Texto(0, 1), QStringLiteral("                           Nombre "));

    Boton(w, "SalirUsuario")->click();
    const QByteArray esperado = Hex("02 00  03 00 41 00 6E 00 61 00  06 00 43 00 61 00 72 00 6C 00 6F 00 73 00"
                                    "01 00 61 00  01 00 63 00")
                                + Cadena(kHashA) + Cadena(kHashC) + Cadena(kHashA) + Cadena(kHashC)
                                + Hex("00  00 00  00 00");
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kVersion))), HexDe(esperado));
}

// ---------------------------------------------------------------------------
// User editor

TEST(UsuariosFormGesUsuarios1, ComprobacionesEnSuOrden)
{
    const QString nombre = QStringLiteral("Debe entrar un nombre de usuario");
    const QString clave = QStringLiteral("Debe entrar una clave de usuario");
    const QString contra = QStringLiteral("Debe entrar una contraseña de usuario");
    const QString repite = QStringLiteral("Debe repetir una contraseña de usuario");
    const QString distinta = QStringLiteral("La contraseña repetida no coincide con la primera");
    const struct {
        bool editando;
        const char* nombre;
        const char* clave;
        const char* contra;
        const char* repetida;
        const QString& mensaje;
        const char* caja;
    } casos[] = {
        {false, "", "", "", "", nombre, "TextNombreUsuario"},
        {false, "", "k", "p", "p", nombre, "TextNombreUsuario"},
        {false, "Ana", "", "", "", clave, "TextClaveUsuario"},
        {false, "Ana", "", "p", "p", clave, "TextClaveUsuario"},
        {false, "Ana", "k", "", "", contra, "TextContrasena"},
        {false, "Ana", "k", "", "p", contra, "TextContrasena"},
        {false, "Ana", "k", "p", "", repite, "TextContrasenaR"},
        {false, "Ana", "k", "p", "q", distinta, "TextContrasenaR"},
        {false, "Ana", "k", "p", "P", distinta, "TextContrasenaR"},
        {false, "Ana", "k", "p", "p ", distinta, "TextContrasenaR"},
        // Editing: the stored password stays unless one is typed, and then
        // the same checks hold.
        {true, "", "b", "", "", nombre, "TextNombreUsuario"},
        {true, "Bea", "", "", "", clave, "TextClaveUsuario"},
        {true, "Bea", "b", "", "p", contra, "TextContrasena"},
        {true, "Bea", "b", "p", "", repite, "TextContrasenaR"},
        {true, "Bea", "b", "p", "q", distinta, "TextContrasenaR"},
    };
    for (const auto& c : casos) {
        Entorno e;
        TresUsuarios(*e.m);
        EstadoEdicion edicion;
        if (c.editando) {
            edicion.Editando = -1;
            edicion.Seleccion = 2;
        } else {
            e.m->Usuarios.Crece();
            edicion.Nuevo = -1;
        }
        FormGesUsuarios1 ed(*e.m, edicion);
        ed.show();
        EXPECT_EQ(ed.FilaUsuario(), c.editando ? 2 : 4);
        RellenaEditor(ed, QString::fromUtf8(c.nombre), QString::fromUtf8(c.clave), QString::fromUtf8(c.contra),
                      QString::fromUtf8(c.repetida));
        {
            GuionTest guion;
            guion.Espera(Tipo::Aviso, c.mensaje);
            Boton(ed, "AceptarUsuario")->click();
        }
        const std::string caso = std::string(c.editando ? "editando " : "nuevo ") + c.nombre + "/" + c.clave + "/"
                                 + c.contra + "/" + c.repetida;
        EXPECT_TRUE(ed.isVisible()) << caso;
        EXPECT_EQ(ed.focusWidget(), Caja(ed, c.caja)) << caso;
        EXPECT_FALSE(QFileInfo::exists(e.Ruta(kVersion))) << caso;
        EXPECT_EQ(e.m->Usuarios[2].ContrasenaUsuario, kHashB) << caso;
    }
}

TEST(UsuariosFormGesUsuarios1, NuevoUsuarioSeGuardaConHashAlAceptar)
{
    Entorno e;
    e.m->ClaveUltimoAcceso = QStringLiteral("vieja");
    FormGesUsuarios w(*e.m);
    w.show();
    EnElEditor([](FormGesUsuarios1& ed) {
        EXPECT_EQ(ed.windowTitle(), QStringLiteral("Entrar la clave de usuario"));
        Teclea(Caja(ed, "TextNombreUsuario"), QStringLiteral("Íñigo"));
        Teclea(Caja(ed, "TextClaveUsuario"), QStringLiteral("ini"));
        QTest::keyClick(Caja(ed, "TextClaveUsuario"), Qt::Key_Return);
        EXPECT_EQ(ed.focusWidget(), Caja(ed, "TextContrasena"));
        Teclea(Caja(ed, "TextContrasena"), QStringLiteral("pá55"));
        Teclea(Caja(ed, "TextContrasenaR"), QStringLiteral("pá55"));
        QTest::keyClick(Caja(ed, "TextContrasenaR"), Qt::Key_Return);
        EXPECT_EQ(ed.focusWidget(), Boton(ed, "AceptarUsuario"));
        EXPECT_TRUE(ed.isVisible()) << "Enter in a box never accepts";
        Boton(ed, "AceptarUsuario")->click();
    });
    Boton(w, "NewUsuario")->click();

    ASSERT_EQ(e.m->NumUsuarios(), 1);
    const QString hash = e.m->Usuarios[1].ContrasenaUsuario;
    EXPECT_TRUE(CompruebaContrasena(hash, QStringLiteral("pá55")));
    EXPECT_EQ(e.m->ClaveUltimoAcceso, QStringLiteral("ini"));
    EXPECT_EQ(w.EdicionUsuario.Nuevo, 0);
    EXPECT_EQ(w.EdicionUsuario.Modificado, 0);
    // Written by the editor's accept, before the window closes.
    const QByteArray esperado = Hex("01 00  05 00 CD 00 F1 00 69 00 67 00 6F 00  03 00 69 00 6E 00 69 00")
                                + Cadena(hash) + Cadena(hash) + Hex("00  03 00 69 00 6E 00 69 00  00 00");
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kVersion))), HexDe(esperado));
    EXPECT_TRUE(QFileInfo::exists(e.Ruta(QStringLiteral("General .Ges"))));
    auto* grid = w.findChild<Rejilla*>(QStringLiteral("GridUsuarios"));
    EXPECT_EQ(grid->Filas(), 2);
    EXPECT_EQ(grid->Texto(1, 1), QStringLiteral("Íñigo"));
}

TEST(UsuariosFormGesUsuarios1, EditarSinTeclearContrasenaConservaLaGuardada)
{
    Entorno e;
    TresUsuarios(*e.m);
    FormGesUsuarios w(*e.m);
    w.show();
    emit w.findChild<Rejilla*>(QStringLiteral("GridUsuarios"))->FilaPulsada(2);
    EnElEditor([](FormGesUsuarios1& ed) {
        EXPECT_EQ(Caja(ed, "TextNombreUsuario")->text(), QStringLiteral("Bea"));
        EXPECT_EQ(Caja(ed, "TextClaveUsuario")->text(), QStringLiteral("b"));
        EXPECT_TRUE(Caja(ed, "TextContrasena")->text().isEmpty());
        EXPECT_TRUE(Caja(ed, "TextContrasenaR")->text().isEmpty());
        Teclea(Caja(ed, "TextNombreUsuario"), QStringLiteral("triz"));
        Boton(ed, "AceptarUsuario")->click();
    });
    Boton(w, "ModificarUsuario")->click();
    EXPECT_EQ(e.m->Usuarios[2].NombreUsuario, QStringLiteral("Beatriz"));
    EXPECT_EQ(e.m->Usuarios[2].ContrasenaUsuario, kHashB);
    EXPECT_EQ(e.m->Usuarios[2].RepetirContrasenaUsuario, kHashB);
    EXPECT_EQ(e.m->ClaveUltimoAcceso, QStringLiteral("b"));
    EXPECT_EQ(w.EdicionUsuario.Editando, 0);
    EXPECT_EQ(w.EdicionUsuario.Seleccion, 0);
    EXPECT_FALSE(Boton(w, "ModificarUsuario")->isEnabled());
    EXPECT_EQ(w.findChild<Rejilla*>(QStringLiteral("GridUsuarios"))->Texto(2, 1), QStringLiteral("Beatriz"));
    const QByteArray escrito = LeeBytes(e.Ruta(kVersion));
    EXPECT_TRUE(escrito.contains(Cadena(QStringLiteral("Beatriz")) + Cadena(QStringLiteral("Carlos"))));
}

TEST(UsuariosFormGesUsuarios1, EditarConContrasenaNuevaLaCambia)
{
    Entorno e;
    AgregaUsuario(*e.m, QStringLiteral("Ana"), QStringLiteral("a"), HashDe(QStringLiteral("vieja")));
    EstadoEdicion edicion;
    edicion.Editando = -1;
    edicion.Seleccion = 1;
    FormGesUsuarios1 ed(*e.m, edicion);
    ed.show();
    Teclea(Caja(ed, "TextContrasena"), QStringLiteral("nueva"));
    Teclea(Caja(ed, "TextContrasenaR"), QStringLiteral("nueva"));
    Boton(ed, "AceptarUsuario")->click();
    EXPECT_FALSE(ed.isVisible());
    const Usuario& u = e.m->Usuarios[1];
    EXPECT_TRUE(CompruebaContrasena(u.ContrasenaUsuario, QStringLiteral("nueva")));
    EXPECT_FALSE(CompruebaContrasena(u.ContrasenaUsuario, QStringLiteral("vieja")));
    EXPECT_EQ(u.RepetirContrasenaUsuario, u.ContrasenaUsuario);
    EXPECT_TRUE(LeeBytes(e.Ruta(kVersion)).contains(Cadena(u.ContrasenaUsuario)));
}

TEST(UsuariosFormGesUsuarios1, UnaFilaSinContrasenaDebeRecibirUna)
{
    Entorno e;
    AgregaUsuario(*e.m, QStringLiteral("Ana"), QStringLiteral("a"), QString());
    EstadoEdicion edicion;
    edicion.Editando = -1;
    edicion.Seleccion = 1;
    FormGesUsuarios1 ed(*e.m, edicion);
    ed.show();
    GuionTest guion;
    guion.Espera(Tipo::Aviso, QStringLiteral("Debe entrar una contraseña de usuario"));
    Boton(ed, "AceptarUsuario")->click();
    EXPECT_TRUE(ed.isVisible());
}

TEST(UsuariosFormGesUsuarios1, CancelarYCerrarDeshacenLoTecleado)
{
    // Each way out that is not Accept: the Cancel button, the close box, Escape.
    const std::function<void(FormGesUsuarios1&)> salidas[] = {
        [](FormGesUsuarios1& ed) { Boton(ed, "CancelarUsuario")->click(); },
        [](FormGesUsuarios1& ed) { ed.close(); },
        [](FormGesUsuarios1& ed) { QTest::keyClick(&ed, Qt::Key_Escape); },
    };
    for (const auto& sal : salidas) {
        Entorno e;
        TresUsuarios(*e.m);
        FormGesUsuarios w(*e.m);
        w.show();
        EnElEditor([&](FormGesUsuarios1& ed) {
            Teclea(Caja(ed, "TextNombreUsuario"), QStringLiteral("Intruso"));
            EXPECT_EQ(e.m->Usuarios[4].NombreUsuario, QStringLiteral("Intruso"));
            sal(ed);
        });
        Boton(w, "NewUsuario")->click();
        EXPECT_EQ(e.m->NumUsuarios(), 3);
        EXPECT_EQ(w.EdicionUsuario.Nuevo, 0);

        emit w.findChild<Rejilla*>(QStringLiteral("GridUsuarios"))->FilaPulsada(2);
        EnElEditor([&](FormGesUsuarios1& ed) {
            Borra(Caja(ed, "TextNombreUsuario"));
            Borra(Caja(ed, "TextClaveUsuario"));
            Teclea(Caja(ed, "TextClaveUsuario"), QStringLiteral("zz"));
            Teclea(Caja(ed, "TextContrasena"), QStringLiteral("x"));
            sal(ed);
        });
        Boton(w, "ModificarUsuario")->click();
        ASSERT_EQ(e.m->NumUsuarios(), 3);
        EXPECT_EQ(e.m->Usuarios[2].NombreUsuario, QStringLiteral("Bea"));
        EXPECT_EQ(e.m->Usuarios[2].ClaveUsuario, QStringLiteral("b"));
        EXPECT_EQ(e.m->Usuarios[2].ContrasenaUsuario, kHashB);
        EXPECT_EQ(w.EdicionUsuario.Editando, 0);
        EXPECT_EQ(w.EdicionUsuario.Seleccion, 0);
        EXPECT_FALSE(QFileInfo::exists(e.Ruta(kVersion)));
    }
}

TEST(UsuariosFormGesUsuarios1, AnadirAceptarYCancelarOtroDejaTodosLosUsuarios)
{
    Entorno e;
    TresUsuarios(*e.m);
    FormGesUsuarios w(*e.m);
    w.show();
    EnElEditor([](FormGesUsuarios1& ed) {
        RellenaEditor(ed, QStringLiteral("Dora"), QStringLiteral("d"), QStringLiteral("p"), QStringLiteral("p"));
        Boton(ed, "AceptarUsuario")->click();
    });
    Boton(w, "NewUsuario")->click();
    ASSERT_EQ(e.m->NumUsuarios(), 4);

    emit w.findChild<Rejilla*>(QStringLiteral("GridUsuarios"))->FilaPulsada(1);
    EnElEditor([](FormGesUsuarios1& ed) { Boton(ed, "CancelarUsuario")->click(); });
    Boton(w, "ModificarUsuario")->click();

    ASSERT_EQ(e.m->NumUsuarios(), 4);
    const char* nombres[] = {"Ana", "Bea", "Carlos", "Dora"};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(e.m->Usuarios[k].NombreUsuario, QString::fromUtf8(nombres[k - 1]));
}

// ---------------------------------------------------------------------------
// Access log

namespace {

void LlenaAccesos(Modelo& m, int n)
{
    for (int k = 1; k <= n; ++k) {
        m.Accesos.Crece();
        Acceso& a = m.Accesos.Ultima();
        a.FechaAcceso = 45000 + k;
        a.HoraInicioAcceso = 0.25;
        a.HoraFinAcceso = 0.5;
        a.UsuarioAcceso = QString::number(k);
        a.ClaveAcceso = QStringLiteral("c") + QString::number(k);
    }
}

} // namespace

TEST(UsuariosFormAccesos, MuestraLasEjecucionesTerminadasMasRecientesPrimero)
{
    const struct {
        int ejecuciones;
        int filas;
        int primera;
        int ultima;
        bool etiquetas;
    } casos[] = {
        {600, 500, 599, 100, true}, {501, 500, 500, 1, true}, {500, 499, 499, 1, true},
        {14, 13, 13, 1, true},      {13, 12, 12, 1, true},    {12, 11, 11, 1, false},
        {2, 1, 1, 1, false},        {1, 0, 0, 0, false},      {0, 0, 0, 0, false},
    };
    for (const auto& c : casos) {
        Entorno e;
        LlenaAccesos(*e.m, c.ejecuciones);
        FormAccesos w(*e.m);
        w.show();
        auto* grid = w.findChild<Rejilla*>(QStringLiteral("GridAccesos"));
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->Filas(), c.filas + 1) << c.ejecuciones;
        if (c.filas) {
            EXPECT_EQ(grid->Texto(1, 3), QString::number(c.primera)) << c.ejecuciones;
            EXPECT_EQ(grid->Texto(1, 4), QStringLiteral("c") + QString::number(c.primera)) << c.ejecuciones;
            EXPECT_EQ(grid->Texto(c.filas, 3), QString::number(c.ultima)) << c.ejecuciones;
        }
        auto* etiqueta = w.findChild<QLabel*>(QStringLiteral("LabelHorainicio"));
        ASSERT_TRUE(etiqueta);
        EXPECT_EQ(etiqueta->isVisible(), c.etiquetas) << c.ejecuciones;
    }
}

TEST(UsuariosFormAccesos, CabeceraYTextosDeFechaYHora)
{
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    Entorno e;
    LlenaAccesos(*e.m, 2);
    e.m->Accesos[1].FechaAcceso = DiaOle(QDate(2024, 3, 5));
    e.m->Accesos[1].HoraInicioAcceso = HoraOle(QTime(9, 5, 7));
    e.m->Accesos[1].HoraFinAcceso = HoraOle(QTime(17, 30, 0));
    FormAccesos w(*e.m);
    w.show();
    QLocale::setDefault(antes);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Accesos al programa"));
    auto* grid = w.findChild<Rejilla*>(QStringLiteral("GridAccesos"));
    const char* cabecera[] = {"    Fecha   ", "Hora inicio", "  Hora fin ", "                 Usuario",
                              "       Clave  "};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(grid->Texto(0, c), QString::fromUtf8(cabecera[c]));
    EXPECT_EQ(grid->Texto(1, 0), QStringLiteral("5/3/24"));
    EXPECT_EQ(grid->Texto(1, 1), QStringLiteral("9:05:07"));
    EXPECT_EQ(grid->Texto(1, 2), QStringLiteral("17:30:00"));
    EXPECT_EQ(int(grid->Alineacion(0) & Qt::AlignHorizontal_Mask), int(Qt::AlignHCenter));
    EXPECT_EQ(int(grid->Alineacion(3) & Qt::AlignHorizontal_Mask), int(Qt::AlignLeft));
    EXPECT_EQ(w.fgi(1, 4), 9);
    Boton(w, "SalirAccesos")->click();
    EXPECT_FALSE(w.isVisible());
}

}  // namespace prueba_usuarios_ventanas_test
