#include "core/ficheros/general.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "support/ayuda.h"
#include "support/ventanas.h"
#include "ventanas/editor_registro.h"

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

// A small editor over the holdings table: a text box, a decimal box and a
// check box, enough to drive every rule of the pattern.
class EditorPrueba : public EditorTabla<Explotacion> {
public:
    EditorPrueba(Modelo& m, bool nombreObligatorio = false)
        : EditorTabla(m, m.EdicionExplotacion, m.Explotaciones, nullptr), obligatorio_(nombreObligatorio)
    {
        nombre = new QLineEdit(this);
        distancia = new CajaDecimal(this);
        gestion = new QCheckBox(this);
        LigaTexto(nombre, &Explotacion::NombreExplotacion);
        LigaNumero(distancia, &Explotacion::DistanciaPuntoAgua1Explotacion);
        LigaMarca(gestion, &Explotacion::GestionPlagasExplotacion);
        Inicia();
    }

    QLineEdit* nombre;
    CajaDecimal* distancia;
    QCheckBox* gestion;
    int grabaciones = 0;
    int cierres = 0;

protected:
    bool Comprueba() override { return !obligatorio_ || !Registro().NombreExplotacion.isEmpty(); }
    void Graba() override { ++grabaciones; }
    void AlCerrar() override { ++cierres; }

private:
    bool obligatorio_;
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
