#include "core/ficheros/general.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "support/ayuda.h"
#include "support/ventanas.h"
#include "ventanas/editor_registro.h"
#include "ventanas/filas_guardadas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace prueba_editor_registro_test {

namespace {

// Where an editor's opening marks its row changed, as the program's editors
// do: a step of the opening (a new holding's defaults, a copy), or the
// constructor once the row is shown (a treatment with a ticked mark).
enum class MarcaApertura { Ninguna, AlAbrir, TrasIniciar };

// A small editor over the holdings table: a text box, a decimal box and a
// check box, enough to drive every rule of the pattern.
class EditorPrueba : public EditorTabla<Explotacion> {
public:
    EditorPrueba(Modelo& m, bool nombreObligatorio = false, MarcaApertura marca = MarcaApertura::Ninguna)
        : EditorTabla(m, m.EdicionExplotacion, m.Explotaciones, nullptr), obligatorio_(nombreObligatorio),
          marca_(marca)
    {
        nombre = new QLineEdit(this);
        distancia = new CajaDecimal(this);
        gestion = new QCheckBox(this);
        LigaTexto(nombre, &Explotacion::NombreExplotacion);
        LigaNumero(distancia, &Explotacion::DistanciaPuntoAgua1Explotacion);
        LigaMarca(gestion, &Explotacion::GestionPlagasExplotacion);
        Inicia();
        if (marca_ == MarcaApertura::TrasIniciar)
            Modifica();
    }

    QLineEdit* nombre;
    CajaDecimal* distancia;
    QCheckBox* gestion;
    int grabaciones = 0;
    int cierres = 0;
    // The table as its lists show it while the row is written.
    int filasAlGrabar = -1;
    QString nombreAlGrabar;

protected:
    void AlAbrir() override
    {
        if (marca_ == MarcaApertura::AlAbrir) {
            Registro().AsistidaAsesorExplotacion = -1;
            ed_.Modificado = -1;
        }
    }
    bool Comprueba() override { return !obligatorio_ || !Registro().NombreExplotacion.isEmpty(); }
    void Graba() override
    {
        ++grabaciones;
        const FilasGuardadas<Explotacion> guardadas(m_.Explotaciones);
        filasAlGrabar = guardadas.Num();
        nombreAlGrabar = guardadas[Fila()].NombreExplotacion;
    }
    void AlCerrar() override { ++cierres; }

private:
    bool obligatorio_;
    MarcaApertura marca_;
};

Explotacion Fila(const QString& nombre, float distancia, qint16 gestion)
{
    Explotacion e;
    e.NombreExplotacion = nombre;
    e.DistanciaPuntoAgua1Explotacion = distancia;
    e.GestionPlagasExplotacion = gestion;
    e.CifExplotacion = QStringLiteral("B12345678");
    return e;
}

struct EditorRegistroTest : ::testing::Test {
    Entorno e;
    Modelo& m = *e.m;
    void SetUp() override
    {
        m.Explotaciones.Crece();
        m.Explotaciones[1] = Fila(QStringLiteral("Finca Alta"), 12.5f, -1);
        m.Explotaciones.Crece();
        m.Explotaciones[2] = Fila(QStringLiteral("La Vega"), 3, 0);
    }
    void AbreNueva()
    {
        m.Explotaciones.Crece();
        m.EdicionExplotacion.Nuevo = -1;
    }
};

TEST_F(EditorRegistroTest, UnaFilaNuevaSinCambiosSeQuitaAlAceptar)
{
    AbreNueva();
    EditorPrueba ed(m);
    EXPECT_EQ(ed.Fila(), 3);
    EXPECT_EQ(m.EdicionExplotacion.Fila, 3);
    ed.Acepta();
    EXPECT_EQ(m.Explotaciones.Num(), 2);
    EXPECT_EQ(ed.grabaciones, 0);
    EXPECT_EQ(ed.result(), QDialog::Accepted);
    EXPECT_EQ(m.EdicionExplotacion.Nuevo, 0);
}

TEST_F(EditorRegistroTest, LoTecleadoVaALaFilaYSeGrabaAlAceptar)
{
    AbreNueva();
    EditorPrueba ed(m);
    QTest::keyClicks(ed.nombre, QStringLiteral("Los Olivos"));
    EXPECT_EQ(m.Explotaciones[3].NombreExplotacion, QStringLiteral("Los Olivos"));
    QTest::keyClicks(ed.distancia, QStringLiteral("7,5"));
    // A numeric box reaches the row when it is left.
    EXPECT_EQ(m.Explotaciones[3].DistanciaPuntoAgua1Explotacion, 0.0f);
    QFocusEvent fuera(QEvent::FocusOut);
    QApplication::sendEvent(ed.distancia, &fuera);
    EXPECT_EQ(m.Explotaciones[3].DistanciaPuntoAgua1Explotacion, 7.5f);
    ed.gestion->click();
    EXPECT_EQ(m.Explotaciones[3].GestionPlagasExplotacion, -1);
    ed.Acepta();
    EXPECT_EQ(m.Explotaciones.Num(), 3);
    EXPECT_EQ(ed.grabaciones, 1);
    EXPECT_EQ(m.EdicionExplotacion.Modificado, 0);
}

TEST_F(EditorRegistroTest, CancelarUnaEdicionDevuelveLaFilaEntera)
{
    m.EdicionExplotacion.Editando = -1;
    m.EdicionExplotacion.Seleccion = 1;
    EditorPrueba ed(m);
    EXPECT_EQ(ed.nombre->text(), QStringLiteral("Finca Alta"));
    EXPECT_EQ(ed.distancia->text(), QStringLiteral("12.5"));
    EXPECT_TRUE(ed.gestion->isChecked());
    EXPECT_FALSE(ed.Modificado()) << "showing the row is no change";
    ed.nombre->setText(QStringLiteral("Otra"));
    ed.gestion->click();
    m.Explotaciones[1].CifExplotacion = QStringLiteral("X");
    ed.Cancela();
    const Explotacion esperada = Fila(QStringLiteral("Finca Alta"), 12.5f, -1);
    EXPECT_EQ(m.Explotaciones[1].NombreExplotacion, esperada.NombreExplotacion);
    EXPECT_EQ(m.Explotaciones[1].CifExplotacion, esperada.CifExplotacion);
    EXPECT_EQ(m.Explotaciones[1].GestionPlagasExplotacion, -1);
    EXPECT_EQ(ed.grabaciones, 0);
    EXPECT_EQ(ed.result(), QDialog::Rejected);
    EXPECT_EQ(m.EdicionExplotacion.Editando, 0);
    EXPECT_EQ(m.EdicionExplotacion.Modificado, 0);
}

// A close the program makes (another holding loading, the program ending)
// is Cancel, typed changes or not.
TEST_F(EditorRegistroTest, UnCierreDelProgramaEsCancelar)
{
    AbreNueva();
    auto* ed = new EditorPrueba(m);
    ed->show();
    QTest::keyClicks(ed->nombre, QStringLiteral("Medio escrito"));
    GuionTest sinPreguntas;
    ed->close();
    EXPECT_EQ(m.Explotaciones.Num(), 2) << "the half-typed new row is dropped";
    EXPECT_EQ(m.EdicionExplotacion.Nuevo, 0);
    EXPECT_EQ(ed->cierres, 1);
    delete ed;
}

// Escape and the window's close box with typed changes ask before they go:
// Cancel keeps the editor open with them, OK leaves as Cancel does (the row
// put back, a new one dropped, nothing written).
TEST_F(EditorRegistroTest, EscapeYLaCajaConCambiosPreguntanAntes)
{
    for (const bool conCaja : {false, true}) {
        for (const bool nueva : {false, true}) {
            SCOPED_TRACE(std::string(conCaja ? "la caja de cierre" : "Escape") + (nueva ? ", fila nueva" : ", fila 1"));
            m.Explotaciones.Limpia();
            m.EdicionExplotacion = EstadoEdicion{};
            SetUp();
            const int filas = m.Explotaciones.Num();
            if (nueva) {
                AbreNueva();
            } else {
                m.EdicionExplotacion.Editando = -1;
                m.EdicionExplotacion.Seleccion = 1;
            }
            EditorPrueba ed(m);
            ed.show();
            ed.nombre->setFocus();
            const QString escrito = ed.nombre->text() + QStringLiteral("Orden de tratamiento");
            QTest::keyClicks(ed.nombre, QStringLiteral("Orden de tratamiento"));
            const int fila = ed.Fila();

            SaleSinGuardar(ed, conCaja, Dialogo::Respuesta::Cancelar);
            ASSERT_TRUE(ed.isVisible()) << "Cancel stays";
            EXPECT_EQ(ed.nombre->text(), escrito);
            EXPECT_EQ(m.Explotaciones[fila].NombreExplotacion, escrito);
            EXPECT_TRUE(ed.Modificado());
            EXPECT_EQ(ed.cierres, 0);

            SaleSinGuardar(ed, conCaja, Dialogo::Respuesta::Aceptar);
            EXPECT_FALSE(ed.isVisible());
            EXPECT_EQ(ed.result(), QDialog::Rejected);
            EXPECT_EQ(m.Explotaciones.Num(), filas) << "a new row is dropped";
            EXPECT_EQ(m.Explotaciones[1].NombreExplotacion, QStringLiteral("Finca Alta")) << "the row is put back";
            EXPECT_EQ(ed.grabaciones, 0);
            EXPECT_EQ(ed.cierres, 1);
            EXPECT_EQ(m.EdicionExplotacion.Modificado, 0);
        }
    }
}

// Nothing typed, nothing asked: Escape and the close box close at once. And
// Cancel throws typed changes away without asking, as it always did.
TEST_F(EditorRegistroTest, SinCambiosOConCancelarNoSePregunta)
{
    const struct {
        const char* caso;
        bool escribe;
        std::function<void(EditorPrueba&)> sal;
    } salidas[] = {
        {"Escape sin cambios", false, [](EditorPrueba& ed) { QTest::keyClick(&ed, Qt::Key_Escape); }},
        {"la caja sin cambios", false, [](EditorPrueba& ed) { EXPECT_TRUE(CierraConLaCaja(ed)); }},
        {"Cancelar con cambios", true, [](EditorPrueba& ed) { ed.Cancela(); }},
    };
    for (const auto& s : salidas) {
        SCOPED_TRACE(s.caso);
        m.EdicionExplotacion.Editando = -1;
        m.EdicionExplotacion.Seleccion = 1;
        EditorPrueba ed(m);
        ed.show();
        if (s.escribe)
            QTest::keyClicks(ed.nombre, QStringLiteral("Otra"));
        GuionTest sinPreguntas;
        s.sal(ed);
        EXPECT_FALSE(ed.isVisible());
        EXPECT_EQ(ed.cierres, 1);
        EXPECT_EQ(m.Explotaciones[1].NombreExplotacion, QStringLiteral("Finca Alta"));
    }
}

// What the opening marked is no change of the user's: Escape and the close
// box of an editor left untouched close as Cancel does, without asking and
// writing nothing, and Accept still writes the row. Whatever marks the row
// once the editor shows (a key, a window the editor opened that changes
// its record) is asked about.
TEST_F(EditorRegistroTest, LoQueMarcaLaAperturaNoSePreguntaYAceptarLoGraba)
{
    const struct {
        const char* caso;
        MarcaApertura marca;
        bool nueva;
    } aperturas[] = {
        {"marcada al abrir, fila 1", MarcaApertura::AlAbrir, false},
        {"marcada al abrir, fila nueva", MarcaApertura::AlAbrir, true},
        {"marcada tras mostrarla, fila 1", MarcaApertura::TrasIniciar, false},
    };
    const auto abre = [&](bool nueva) {
        m.Explotaciones.Limpia();
        m.EdicionExplotacion = EstadoEdicion{};
        SetUp();
        if (nueva) {
            AbreNueva();
        } else {
            m.EdicionExplotacion.Editando = -1;
            m.EdicionExplotacion.Seleccion = 1;
        }
    };
    for (const auto& a : aperturas) {
        for (const bool conCaja : {false, true}) {
            SCOPED_TRACE(std::string(a.caso) + (conCaja ? ", la caja de cierre" : ", Escape"));
            abre(a.nueva);
            const int filas = m.Explotaciones.Num();
            EditorPrueba ed(m, false, a.marca);
            ed.show();
            EXPECT_TRUE(ed.Modificado()) << "the opening marked it";
            {
                GuionTest sinPreguntas;
                if (conCaja)
                    EXPECT_TRUE(CierraConLaCaja(ed));
                else
                    QTest::keyClick(&ed, Qt::Key_Escape);
            }
            EXPECT_FALSE(ed.isVisible());
            EXPECT_EQ(ed.result(), QDialog::Rejected);
            EXPECT_EQ(ed.grabaciones, 0);
            EXPECT_EQ(m.Explotaciones.Num(), filas - (a.nueva ? 1 : 0));
            EXPECT_EQ(m.Explotaciones[1].AsistidaAsesorExplotacion, 0) << "the row is put back";
            EXPECT_EQ(m.EdicionExplotacion.Modificado, 0);
        }
        {
            SCOPED_TRACE(std::string(a.caso) + ", Aceptar");
            abre(a.nueva);
            EditorPrueba ed(m, false, a.marca);
            ed.show();
            ed.Acepta();
            EXPECT_EQ(ed.grabaciones, 1) << "Accept writes what the opening marked";
            EXPECT_EQ(m.Explotaciones.Num(), a.nueva ? 3 : 2);
            EXPECT_EQ(m.EdicionExplotacion.Modificado, 0);
        }
        const struct {
            const char* como;
            std::function<void(EditorPrueba&)> cambia;
        } cambios[] = {
            {"una tecla", [](EditorPrueba& ed) { QTest::keyClicks(ed.nombre, QStringLiteral("x")); }},
            {"una marca", [](EditorPrueba& ed) { ed.gestion->click(); }},
            // A window the editor opens (the invoice's lines) changes the
            // record and marks the table.
            {"otra ventana", [&](EditorPrueba&) { m.EdicionExplotacion.Modificado = -1; }},
        };
        for (const auto& c : cambios) {
            SCOPED_TRACE(std::string(a.caso) + ", cambiada con " + c.como);
            abre(a.nueva);
            EditorPrueba ed(m, false, a.marca);
            ed.show();
            ed.nombre->setFocus();
            c.cambia(ed);
            SaleSinGuardar(ed, false, Dialogo::Respuesta::Cancelar);
            EXPECT_TRUE(ed.isVisible()) << "Cancel stays";
            SaleSinGuardar(ed, true, Dialogo::Respuesta::Aceptar);
            EXPECT_FALSE(ed.isVisible());
            EXPECT_EQ(ed.grabaciones, 0);
        }
    }
}

// While an editor is open the table's lists see it as stored: without the
// new row (a new one or a copy), with the edited row as it was when the
// editor opened; what Accept writes is stored from the write on. A view-only
// opening holds nothing (UnaAperturaSoloVista…).
TEST_F(EditorRegistroTest, LasListasVenLaTablaComoEstaGuardada)
{
    const auto nombres = [&] {
        const FilasGuardadas<Explotacion> guardadas(m.Explotaciones);
        QStringList n;
        for (int k = 1; k <= guardadas.Num(); ++k)
            n << guardadas[k].NombreExplotacion;
        return n.join(QLatin1Char('|'));
    };
    const QString antes = QStringLiteral("Finca Alta|La Vega");
    const struct {
        const char* caso;
        std::function<void()> abre;
        int fila;
        QString tras;   // once accepted
    } aperturas[] = {
        {"nueva", [&] { AbreNueva(); }, 3, antes + QStringLiteral("|Tecleada")},
        {"copia",
         [&] {
             m.EdicionExplotacion.Seleccion = 1;
             m.EdicionExplotacion.Copiando = -1;
             AbreNueva();
         },
         3, antes + QStringLiteral("|Finca AltaTecleada")},
        {"edición",
         [&] {
             m.EdicionExplotacion.Editando = -1;
             m.EdicionExplotacion.Seleccion = 2;
         },
         2, QStringLiteral("Finca Alta|La VegaTecleada")},
    };
    for (const auto& a : aperturas) {
        for (const bool acepta : {false, true}) {
            SCOPED_TRACE(std::string(a.caso) + (acepta ? ", Aceptar" : ", Cancelar"));
            m.Explotaciones.Limpia();
            m.EdicionExplotacion = EstadoEdicion{};
            SetUp();
            a.abre();
            EditorPrueba ed(m);
            ASSERT_EQ(ed.Fila(), a.fila);
            ed.show();
            QTest::keyClicks(ed.nombre, QStringLiteral("Tecleada"));
            EXPECT_EQ(nombres(), antes);
            if (acepta) {
                ed.Acepta();
                EXPECT_EQ(ed.grabaciones, 1);
                EXPECT_EQ(ed.filasAlGrabar, a.tras.count(QLatin1Char('|')) + 1) << "stored as it is written";
                EXPECT_EQ(ed.nombreAlGrabar, a.tras.split(QLatin1Char('|'))[a.fila - 1]);
                EXPECT_EQ(nombres(), a.tras);
            } else {
                ed.Cancela();
                EXPECT_EQ(nombres(), antes);
            }
        }
    }
}

TEST_F(EditorRegistroTest, UnaCopiaSeLlenaDeLaSeleccionadaYCancelarLaQuita)
{
    m.EdicionExplotacion.Seleccion = 2;
    m.EdicionExplotacion.Copiando = -1;
    AbreNueva();
    {
        EditorPrueba ed(m);
        EXPECT_EQ(ed.Fila(), 3);
        EXPECT_TRUE(ed.EsCopia());
        EXPECT_EQ(ed.nombre->text(), QStringLiteral("La Vega"));
        EXPECT_EQ(m.Explotaciones[3].CifExplotacion, QStringLiteral("B12345678"));
        ed.Cancela();
    }
    EXPECT_EQ(m.Explotaciones.Num(), 2);
    EXPECT_EQ(m.Explotaciones[2].NombreExplotacion, QStringLiteral("La Vega"));
    EXPECT_EQ(m.EdicionExplotacion.Copiando, 0);
}

TEST_F(EditorRegistroTest, UnaComprobacionFallidaDejaElEditorAbierto)
{
    AbreNueva();
    EditorPrueba ed(m, true);
    ed.show();
    ed.gestion->click();
    ed.Acepta();
    EXPECT_TRUE(ed.isVisible());
    EXPECT_EQ(ed.grabaciones, 0);
    EXPECT_EQ(m.EdicionExplotacion.Nuevo, -1);
    EXPECT_EQ(m.Explotaciones.Num(), 3);
    QTest::keyClicks(ed.nombre, QStringLiteral("Ya con nombre"));
    ed.Acepta();
    EXPECT_FALSE(ed.isVisible());
    EXPECT_EQ(ed.grabaciones, 1);
    EXPECT_EQ(m.Explotaciones[3].NombreExplotacion, QStringLiteral("Ya con nombre"));
}

TEST_F(EditorRegistroTest, ElNumeroDeLlamadaSobreviveAlCierre)
{
    m.EdicionExplotacion.Origen = 4;
    m.EdicionExplotacion.Editando = -1;
    m.EdicionExplotacion.Seleccion = 2;
    EditorPrueba ed(m);
    ed.nombre->setText(QStringLiteral("Cambiada"));
    ed.Acepta();
    EXPECT_EQ(m.EdicionExplotacion.Origen, 4);
    EXPECT_EQ(ed.grabaciones, 1);
}

TEST_F(EditorRegistroTest, SinFilaQueEditarNoTocaNada)
{
    m.EdicionExplotacion.Editando = -1;
    m.EdicionExplotacion.Seleccion = 9;
    EditorPrueba ed(m);
    EXPECT_EQ(ed.Fila(), 0);
    ed.nombre->setText(QStringLiteral("Nada"));
    ed.Acepta();
    EXPECT_EQ(m.Explotaciones.Num(), 2);
    EXPECT_EQ(ed.grabaciones, 0);
}

// An editor like the account book's: its opening asks for a setting not yet
// made and stores the answer in "General .Ges", unless it is a look.
class EditorConPregunta : public EditorTabla<Explotacion> {
public:
    explicit EditorConPregunta(Modelo& m, QWidget* padre = nullptr)
        : EditorTabla(m, m.EdicionExplotacion, m.Explotaciones, padre)
    {
        nombre = new QLineEdit(this);
        nombre->setObjectName(QStringLiteral("TextNombre"));
        cerrar = new QPushButton(QStringLiteral("Cancelar"), this);
        cerrar->setObjectName(QStringLiteral("Cancelar"));
        connect(cerrar, &QPushButton::clicked, this, [this] { Cancela(); });
        LigaTexto(nombre, &Explotacion::NombreExplotacion);
        Inicia();
    }
    QLineEdit* nombre;
    QPushButton* cerrar;

protected:
    void AlAbrir() override
    {
        if (EsSoloVista() || !m_.SignoMoneda.isEmpty())
            return;
        m_.SignoMoneda = Dialogo::Entrada(this, QStringLiteral("Signo de la moneda"), QStringLiteral("Moneda"));
        GrabaFicheroGeneral(m_);
    }
    void Graba() override {}
};

TEST_F(EditorRegistroTest, UnaAperturaSoloVistaLoSabeDesdeSuPrimerPasoYNoEscribeNada)
{
    const EstadoEdicion antes = m.EdicionExplotacion;
    QPointer<EditorConPregunta> w;
    {
        GuionTest g;   // any prompt fails the test
        w = AbreSoloVista<EditorConPregunta>(m, m.EdicionExplotacion, 2, m.Explotaciones.Num(), nullptr,
                                             {"Cancelar"});
    }
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->EsSoloVista());
    EXPECT_EQ(w->nombre->text(), QStringLiteral("La Vega"));
    EXPECT_TRUE(w->nombre->isReadOnly());
    EXPECT_TRUE(m.SignoMoneda.isEmpty());
    EXPECT_FALSE(QFile::exists(e.Ruta(QStringLiteral("General .Ges"))));
    EXPECT_EQ(m.EdicionExplotacion.Editando, antes.Editando);
    EXPECT_EQ(m.EdicionExplotacion.Seleccion, antes.Seleccion);
    // It holds no row from the lists: what another window stores shows.
    m.Explotaciones[2].NombreExplotacion = QStringLiteral("Guardada en otra ventana");
    EXPECT_EQ(FilasGuardadas<Explotacion>(m.Explotaciones)[2].NombreExplotacion,
              QStringLiteral("Guardada en otra ventana"));
    m.Explotaciones[2].NombreExplotacion = QStringLiteral("La Vega");
    w->cerrar->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
    EXPECT_EQ(m.Explotaciones[2].NombreExplotacion, QStringLiteral("La Vega"));

    // The same editor opened for editing asks and stores the answer.
    m.EdicionExplotacion.Editando = -1;
    m.EdicionExplotacion.Seleccion = 2;
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::Entrada, QStringLiteral("Signo de la moneda"), Dialogo::Respuesta::Aceptar,
                 QStringLiteral("€"));
        EditorConPregunta editando(m);
        editando.Cancela();
    }
    EXPECT_EQ(m.SignoMoneda, QStringLiteral("€"));
    EXPECT_TRUE(QFile::exists(e.Ruta(QStringLiteral("General .Ges"))));
}

} // namespace

}  // namespace prueba_editor_registro_test
