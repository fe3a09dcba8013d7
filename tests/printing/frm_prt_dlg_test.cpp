#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/claves_impresion.h"
#include "printing/frm_prt_dlg.h"
#include "platform/cajas.h"
#include "support/ayuda.h"
#include "support/cronometro.h"
#include "support/ventanas.h"
#include "ventanas/controles.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <memory>

namespace prueba_frm_prt_dlg_test {

namespace {

using Resultado = frmPrtDlg::ResultadoPropiedades;

double D(int y, int m, int d) { return DiaOle(QDate(y, m, d)); }

std::string Junta(const QStringList& l) { return l.join(QStringLiteral(" | ")).toStdString(); }

// Types into the copies box, replacing what it holds.
void EscribeCopias(QWidget& w, const QString& texto)
{
    auto* caja = Hijo<QLineEdit>(w, QStringLiteral("txtCopies"));
    Borra(caja);
    QTest::keyClicks(caja, texto);
}

class DialogoImpresion : public ::testing::Test {
protected:
    void SetUp() override
    {
        ImpresoraActual() = AjustesImpresora{};
        frmPrtDlg::SustituyeImpresoras([] {
            return frmPrtDlg::ImpresorasSistema{
                {{QStringLiteral("Oficina"), QStringLiteral("Planta baja")}, {QStringLiteral("Almacén"), QString()}},
                QStringLiteral("Oficina")};
        });
        // No test may reach the system's page set-up by accident.
        frmPrtDlg::SustituyePropiedades([](QWidget*, AjustesImpresora&) {
            ADD_FAILURE() << "page set-up opened";
            return Resultado::Canceladas;
        });
    }
    void TearDown() override
    {
        frmPrtDlg::SustituyeImpresoras({});
        frmPrtDlg::SustituyePropiedades({});
        ImpresoraActual() = AjustesImpresora{};
    }

    std::unique_ptr<frmPrtDlg> Abre()
    {
        auto d = std::make_unique<frmPrtDlg>(m());
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        return d;
    }

    Modelo& m() { return *e.m; }
    Entorno e;
};

// ------------------------------------------------------------------- copies

TEST_F(DialogoImpresion, CopiasFueraDeRangoSeRechazanYElDialogoSigueAbierto)
{
    const struct {
        const char* texto;
        bool aceptado;
    } casos[] = {{"", false}, {"0", false}, {"10", false}, {"9", true}, {"1", true}};
    for (const auto& c : casos) {
        ImpresoraActual().Copias = 5;
        auto d = Abre();
        EscribeCopias(*d, QString::fromLatin1(c.texto));
        {
            GuionTest guion;
            if (!c.aceptado)
                guion.Espera(Dialogo::Tipo::Mensaje, QStringLiteral("Número de copias incorrecto"));
            Pulsa(*d, "CmdOk");
            if (!c.aceptado) {
                ASSERT_EQ(guion.Vistas().size(), 1);
                EXPECT_EQ(guion.Vistas()[0].titulo, QStringLiteral(" ¡Error!"));
            }
        }
        EXPECT_EQ(d->isVisible(), !c.aceptado) << c.texto;
        EXPECT_EQ(d->result(), c.aceptado ? QDialog::Accepted : QDialog::Rejected) << c.texto;
        if (c.aceptado) {
            EXPECT_EQ(ImpresoraActual().Copias, QString::fromLatin1(c.texto).toInt());
        } else {
            EXPECT_EQ(ImpresoraActual().Copias, 5) << c.texto;
            EXPECT_EQ(d->focusWidget(), Hijo<QLineEdit>(*d, QStringLiteral("txtCopies"))) << c.texto;
            // The period step has run all the same.
            EXPECT_EQ(m().ImprimirTodos, -1);
        }
    }
}

TEST_F(DialogoImpresion, LaCajaDeCopiasSoloAdmiteCifras)
{
    auto d = Abre();
    auto* caja = Hijo<QLineEdit>(*d, QStringLiteral("txtCopies"));
    EXPECT_EQ(caja->text(), QStringLiteral("1"));
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Mensaje, QStringLiteral("Solo se aceptan números"));
        guion.Espera(Dialogo::Tipo::Mensaje, QStringLiteral("Solo se aceptan números"));
        guion.Espera(Dialogo::Tipo::Mensaje, QStringLiteral("Solo se aceptan números"));
        caja->setFocus();
        caja->setCursorPosition(1);
        QTest::keyClick(caja, Qt::Key_A);
        QTest::keyClick(caja, Qt::Key_Minus);
        // Enter neither types nor accepts the dialog.
        QTest::keyClick(caja, Qt::Key_Return);
        // Digits and backspace pass without a word.
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClicks(caja, QStringLiteral("3"));
        EXPECT_EQ(guion.Vistas().size(), 3);
        for (const Dialogo::Peticion& p : guion.Vistas())
            EXPECT_EQ(p.titulo, QStringLiteral(" ¡Error!"));
    }
    EXPECT_EQ(caja->text(), QStringLiteral("3"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);

    // The spinner writes its negated value; typing did not move it.
    auto* giro = Hijo<QScrollBar>(*d, QStringLiteral("VScroll1"));
    EXPECT_EQ(giro->value(), -1);
    giro->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(caja->text(), QStringLiteral("2"));
    for (int i = 0; i < 20; ++i)
        giro->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(caja->text(), QStringLiteral("9"));
    Pulsa(*d, "CmdOk");
    EXPECT_EQ(ImpresoraActual().Copias, 9);
}

// ---------------------------------------------------------- record picker

// A row more in `tabla`, dated `dia`, with `texto` in its column `campo`.
template <class T>
T& FilaDelDia(Tabla<T>& tabla, double T::*fecha, double dia, QString T::*campo, const char* texto)
{
    tabla.Crece();
    T& fila = tabla.Ultima();
    fila.*fecha = dia;
    fila.*campo = QString::fromUtf8(texto);
    return fila;
}

// One row in every table the picker offers, with distinct fields.
void LlenaUnaFilaDeCada(Modelo& m)
{
    const double f = D(2023, 5, 4);
    m.Destinatarios.Crece();
    m.Destinatarios[1].NombreDestinatario = QStringLiteral("Cooperativa");
    m.Parcelas.Crece();
    m.Parcelas[1].NombreParcela = QStringLiteral("La Vega");
    m.Tratamientos.Redimensiona(3);
    m.Tratamientos[3].FechaTratamiento = f;
    FilaDelDia(m.Analisis, &Analisis::FechaAnalisis, f, &Analisis::ObjetoAnalisis, "Hoja");
    FilaDelDia(m.Cosechas, &Cosecha::FechaCosecha, f, &Cosecha::FincaCosecha, "Norte").ReceptorCosecha =
        QStringLiteral("Almazara");
    m.Revisiones.Redimensiona(2);
    m.Revisiones[2].FechaRevision = f;
    m.Revisiones[2].MaquinariaRevision = QStringLiteral("Tractor");
    m.Revisiones[2].EmpresaRevision = QStringLiteral("Talleres Sur");
    FilaDelDia(m.Abonados, &Abonado::FechaAbonado, f, &Abonado::CultivoAbonado, "Olivo");
    FilaDelDia(m.Riegos, &Riego::FechaRiego, f, &Riego::FincaRiego, "Sur").ModalidadRiego = QStringLiteral("Goteo");
    FilaDelDia(m.Partes, &Parte::FechaParte, f, &Parte::FincaParte, "Este").TrabajadorParte = QStringLiteral("Ana");
    FilaDelDia(m.Labores, &Labor::FechaLabor, f, &Labor::NombreLabor, "Arado");
    FilaDelDia(m.Plantaciones, &Plantacion::FechaPlantacion, f, &Plantacion::FincaPlantacion, "Oeste");
    FilaDelDia(m.Mantenimientos, &Mantenimiento::FechaMantenimiento, f, &Mantenimiento::InstalacionMantenimiento,
               "Nave");
    FilaDelDia(m.Desinfecciones, &Desinfeccion::FechaDesinfeccion, f, &Desinfeccion::NombreDesinfeccion, "Almacén");
    FilaDelDia(m.Estructurales, &Estructural::FechaEstructural, f, &Estructural::NombreEstructural, "Ribazo");
    FilaDelDia(m.Rastrojos, &Rastrojo::FechaRastrojo, f, &Rastrojo::ElementoRastrojo, "Paja");
    FilaDelDia(m.Residuos, &Residuo::FechaResiduo, f, &Residuo::TipoResiduo, "Envases");
    FilaDelDia(m.Actuaciones, &Actuacion::FechaActuacion, f, &Actuacion::TipoActuacion, "Setos");
}

TEST_F(DialogoImpresion, ClavesDeCadaClase)
{
    LlenaUnaFilaDeCada(m());
    const struct {
        QString (*clave)(const Modelo&, int);
        int fila;
        const char* esperada;
    } casos[] = {
        {ClaveDestinatario, 1, "Cooperativa"},
        {ClaveParcela, 1, "La Vega"},
        // Empty alternatives: the key ends in the three blanks.
        {ClaveTratamiento, 3, " 3   04/05/2023   "},
        {ClaveAnalisis, 1, " 1   04/05/2023   Hoja"},
        {ClaveCosecha, 1, " 1   04/05/2023   Norte   Almazara"},
        // No row number for the machinery inspections.
        {ClaveRevision, 2, "04/05/2023   Tractor   Talleres Sur"},
        {ClaveAbonado, 1, " 1   04/05/2023   Olivo"},
        {ClaveRiego, 1, " 1   04/05/2023   Sur   Goteo"},
        {ClaveParte, 1, " 1   04/05/2023   Este   Ana"},
        {ClaveLabor, 1, " 1   04/05/2023   Arado"},
        {ClavePlantacion, 1, " 1   04/05/2023   Oeste"},
        {ClaveMantenimiento, 1, " 1   04/05/2023   Nave"},
        {ClaveDesinfeccion, 1, " 1   04/05/2023   Almacén"},
        {ClaveEstructural, 1, " 1   04/05/2023   Ribazo"},
        {ClaveRastrojo, 1, " 1   04/05/2023   Paja"},
        {ClaveResiduo, 1, " 1   04/05/2023   Envases"},
        {ClaveActuacion, 1, " 1   04/05/2023   Setos"},
        // A row that is not there has no key.
        {ClaveTratamiento, 4, ""},
        {ClaveRevision, 0, ""},
        {ClaveDestinatario, 2, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.clave(m(), c.fila), QString::fromUtf8(c.esperada)) << c.esperada;
}

TEST_F(DialogoImpresion, CadaClaseMuestraSuAvisoYSusFilas)
{
    LlenaUnaFilaDeCada(m());
    const struct {
        EstadoEdicion Modelo::*edicion;
        const char* aviso;
        int filas;
    } casos[] = {
        {&Modelo::EdicionDestinatario, "Selección de destinatarios", 1},
        {&Modelo::EdicionParcela, "Selección de sectores", 1},
        {&Modelo::EdicionTratamiento, "Selección de tratamientos fitosanitarios", 3},
        {&Modelo::EdicionAnalisis, "Selección de análisis fitosanitarios", 1},
        {&Modelo::EdicionCosecha, "Selección de cosecha efectuada", 1},
        {&Modelo::EdicionRevision, "Selección de revisión de maquinaria", 2},
        {&Modelo::EdicionAbonado, "Selección de nitrógeno aplicado", 1},
        {&Modelo::EdicionRiego, "Selección de riegos aplicados", 1},
        {&Modelo::EdicionParte, "Selección de partes de trabajo", 1},
        {&Modelo::EdicionLabor, "Selección del laboreo realizado", 1},
        {&Modelo::EdicionPlantacion, "Selección de la plantación realizada", 1},
        {&Modelo::EdicionMantenimiento, "Selección del mantenimiento realizado", 1},
        {&Modelo::EdicionDesinfeccion, "Selección de la desinfección realizada", 1},
        {&Modelo::EdicionEstructural, "Selección de los elementos estructurales realizados", 1},
        {&Modelo::EdicionRastrojo, "Selección del tratamiento a rastrojos", 1},
        {&Modelo::EdicionResiduo, "Selección de tratamiento a residuos", 1},
        {&Modelo::EdicionActuacion, "Selección de otras actuaciones realizadas", 1},
    };
    ASSERT_EQ(std::size(casos), ClasesImpresion().size());
    for (const auto& c : casos) {
        (m().*c.edicion).Imprimiendo = -1;
        auto d = Abre();
        auto* combo = Hijo<QComboBox>(*d, QStringLiteral("ComboElementos"));
        EXPECT_TRUE(combo->isVisible()) << c.aviso;
        EXPECT_EQ(combo->currentText(), QString::fromUtf8(c.aviso));
        EXPECT_EQ(combo->count(), c.filas) << c.aviso;
        // The items are the keys the reports compose.
        const ClaseImpresion* clase = nullptr;
        for (const ClaseImpresion& k : ClasesImpresion())
            if (k.edicion == c.edicion)
                clase = &k;
        ASSERT_TRUE(clase) << c.aviso;
        for (int f = 1; f <= c.filas; ++f)
            EXPECT_EQ(combo->itemText(f - 1), clase->clave(m(), f)) << c.aviso;
        EXPECT_FALSE(Hijo<QWidget>(*d, QStringLiteral("ComboSeleccionCampos"))->isVisible());
        (m().*c.edicion).Imprimiendo = 0;
    }
}

TEST_F(DialogoImpresion, ConVariasClasesElPickerMuestraLaUltima)
{
    LlenaUnaFilaDeCada(m());
    m().EdicionTratamiento.Imprimiendo = -1;
    m().EdicionActuacion.Imprimiendo = -1;
    auto d = Abre();
    auto* combo = Hijo<QComboBox>(*d, QStringLiteral("ComboElementos"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Selección de otras actuaciones realizadas"));
    EXPECT_EQ(Junta(Entradas(combo)), " 1   04/05/2023   Setos");
}

TEST_F(DialogoImpresion, ClaseSobreTablaVaciaMuestraElAvisoSinElementos)
{
    m().EdicionRevision.Imprimiendo = -1;
    m().ElegidoImpresion = {QStringLiteral("de antes")};
    auto d = Abre();
    auto* combo = Hijo<QComboBox>(*d, QStringLiteral("ComboElementos"));
    EXPECT_TRUE(combo->isVisible());
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Selección de revisión de maquinaria"));
    EXPECT_EQ(m().NumElegidosImpresion(), 0);
    // Nothing to add or remove.
    Pulsa(*d, "AgregarParcela");
    Pulsa(*d, "QuitarParcela");
    Pulsa(*d, "CmdOk");
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(m().ImprimirTodos, -1);
    EXPECT_TRUE(m().ElegidoImpresion.isEmpty());
}

TEST_F(DialogoImpresion, SinClaseNoHayPickerYSeImprimeTodo)
{
    m().ElegidoImpresion = {QStringLiteral("de antes")};
    m().ImprimirTodos = 0;
    auto d = Abre();
    EXPECT_FALSE(Hijo<QWidget>(*d, QStringLiteral("ComboElementos"))->isVisible());
    EXPECT_FALSE(Hijo<QWidget>(*d, QStringLiteral("ListListaParcelas"))->isVisible());
    EXPECT_FALSE(Hijo<QWidget>(*d, QStringLiteral("ListSeleccionaCampos"))->isVisible());
    EXPECT_FALSE(Hijo<QWidget>(*d, QStringLiteral("ComboFechas"))->isVisible());
    EXPECT_TRUE(Hijo<QWidget>(*d, QStringLiteral("cbxPrinters"))->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Diálogo impresión"));
    Pulsa(*d, "CmdOk");
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(m().ImprimirTodos, -1);
    EXPECT_TRUE(m().ElegidoImpresion.isEmpty());
    EXPECT_EQ(m().ImpresionCancelada, 0);
}

// A record already picked is not added again, by the list or by "+": it
// would print twice, as two records. Taken out, it can be picked again.
TEST_F(DialogoImpresion, ElegirSinRepetirYQuitarElementosEnOrden)
{
    m().Tratamientos.Redimensiona(3);
    for (int f = 1; f <= 3; ++f) {
        m().Tratamientos[f].FechaTratamiento = D(2023, 4, f);
        m().Tratamientos[f].AlternativasTratamiento = QStringLiteral("alt %1").arg(f);
    }
    const QString k1 = QStringLiteral(" 1   01/04/2023   alt 1");
    const QString k2 = QStringLiteral(" 2   02/04/2023   alt 2");
    const QString k3 = QStringLiteral(" 3   03/04/2023   alt 3");
    m().EdicionTratamiento.Imprimiendo = -1;
    m().IndiceElegidoCombo = 2;   // left by another picker: not a choice made here
    m().IndiceElegidoLista = 1;
    auto d = Abre();
    auto* lista = Hijo<QListWidget>(*d, QStringLiteral("ListListaParcelas"));

    // Before anything is chosen or clicked in this dialog, both buttons do nothing.
    Pulsa(*d, "AgregarParcela");
    Pulsa(*d, "QuitarParcela");
    EXPECT_EQ(m().NumElegidosImpresion(), 0);

    Elige(*d, QStringLiteral("ComboElementos"), 1);
    Elige(*d, QStringLiteral("ComboElementos"), 0);
    Elige(*d, QStringLiteral("ComboElementos"), 1);
    EXPECT_EQ(m().IndiceElegidoCombo, 2);
    Pulsa(*d, "AgregarParcela");
    Elige(*d, QStringLiteral("ComboElementos"), 2);
    EXPECT_EQ(Junta(m().ElegidoImpresion), Junta({k2, k1, k3}));
    EXPECT_EQ(Junta(Entradas(lista)), Junta(m().ElegidoImpresion));

    PulsaEntrada(*d, "ListListaParcelas", 1);
    EXPECT_EQ(m().IndiceElegidoLista, 2);
    Pulsa(*d, "QuitarParcela");
    EXPECT_EQ(Junta(m().ElegidoImpresion), Junta({k2, k3}));
    // Taken out, a record can be picked again.
    Elige(*d, QStringLiteral("ComboElementos"), 0);
    EXPECT_EQ(Junta(m().ElegidoImpresion), Junta({k2, k3, k1}));
    PulsaEntrada(*d, "ListListaParcelas", 2);
    Pulsa(*d, "QuitarParcela");
    EXPECT_EQ(Junta(m().ElegidoImpresion), Junta({k2, k3}));
    // The position clicked now lies beyond the end: the last entry goes.
    Pulsa(*d, "QuitarParcela");
    EXPECT_EQ(Junta(m().ElegidoImpresion), Junta({k2}));
    EXPECT_EQ(Junta(Entradas(lista)), Junta(m().ElegidoImpresion));
}

TEST_F(DialogoImpresion, RevisionElegidaSeReconocePorSuClave)
{
    m().Revisiones.Redimensiona(2);
    m().Revisiones[2].FechaRevision = D(2022, 11, 30);
    m().Revisiones[2].MaquinariaRevision = QStringLiteral("Atomizador");
    m().Revisiones[2].EmpresaRevision = QStringLiteral("ITEAF Sur");
    m().EdicionRevision.Imprimiendo = -1;
    auto d = Abre();
    Elige(*d, QStringLiteral("ComboElementos"), 1);
    Pulsa(*d, "CmdOk");
    EXPECT_EQ(Junta(m().ElegidoImpresion), "30/11/2022   Atomizador   ITEAF Sur");
    EXPECT_TRUE(ClaveElegida(m(), ClaveRevision(m(), 2)));
    EXPECT_FALSE(ClaveElegida(m(), ClaveRevision(m(), 1)));
}

// ---------------------------------------------------------- column picker

TEST_F(DialogoImpresion, ColumnasDelLibroYOrientacion)
{
    m().EdicionApunte.Imprimiendo = -1;
    m().PeriodoImpresion = 3;
    m().CampoElegidoImpresion = {QStringLiteral("Cuenta")};
    ImpresoraActual().Orientacion = QPageLayout::Landscape;
    auto d = Abre();
    auto* lista = Hijo<QListWidget>(*d, QStringLiteral("ListSeleccionaCampos"));
    auto* vertical = Hijo<QRadioButton>(*d, QStringLiteral("OptionVertical"));
    auto* horizontal = Hijo<QRadioButton>(*d, QStringLiteral("OptionHorizontal"));
    const QStringList seis = {"Categoría", "Subcategoría", "Finca afectada", "Cultivo", "Destinatario", "Cuenta"};

    EXPECT_TRUE(lista->isVisible());
    EXPECT_FALSE(Hijo<QWidget>(*d, QStringLiteral("ComboElementos"))->isVisible());
    EXPECT_EQ(Junta(Entradas(Hijo<QComboBox>(*d, QStringLiteral("ComboSeleccionCampos")))), Junta(seis));
    EXPECT_EQ(Hijo<QComboBox>(*d, QStringLiteral("ComboSeleccionCampos"))->currentText(),
              QStringLiteral("Selección de campos"));
    EXPECT_EQ(Junta(Entradas(Hijo<QComboBox>(*d, QStringLiteral("ComboFechas")))),
              "Último mes | Trimestre actual | Semestre actual | Último año | Toda la campaña");
    EXPECT_EQ(Hijo<QComboBox>(*d, QStringLiteral("ComboFechas"))->currentText(), QStringLiteral("Selección de fechas"));
    EXPECT_EQ(m().PeriodoImpresion, 0);
    EXPECT_EQ(Junta(m().CampoDisponibleImpresion), Junta(seis));
    EXPECT_EQ(Junta(m().CampoElegidoImpresion), Junta(seis));
    EXPECT_EQ(Junta(Entradas(lista)), Junta(seis));
    EXPECT_TRUE(vertical->isChecked());
    EXPECT_FALSE(horizontal->isEnabled());
    EXPECT_EQ(ImpresoraActual().Orientacion, QPageLayout::Portrait);

    // Nothing chosen or clicked yet: the buttons do nothing.
    Pulsa(*d, "CampoMas");
    Pulsa(*d, "CampoMenos");
    EXPECT_EQ(Junta(m().CampoElegidoImpresion), Junta(seis));

    // One column fewer: landscape.
    PulsaEntrada(*d, "ListSeleccionaCampos", 1);
    Pulsa(*d, "CampoMenos");
    const QStringList cinco = {"Categoría", "Finca afectada", "Cultivo", "Destinatario", "Cuenta"};
    EXPECT_EQ(Junta(m().CampoElegidoImpresion), Junta(cinco));
    EXPECT_EQ(Junta(Entradas(lista)), Junta(cinco));
    EXPECT_TRUE(horizontal->isEnabled());
    EXPECT_TRUE(horizontal->isChecked());
    EXPECT_EQ(ImpresoraActual().Orientacion, QPageLayout::Landscape);

    // Back to six (a column may stand twice): portrait again.
    Elige(*d, QStringLiteral("ComboSeleccionCampos"), QStringLiteral("Cuenta"));
    EXPECT_EQ(m().IndiceElegidoCombo, 6);
    Pulsa(*d, "CampoMas");
    QStringList seisOtra = cinco;
    seisOtra << QStringLiteral("Cuenta");
    EXPECT_EQ(Junta(m().CampoElegidoImpresion), Junta(seisOtra));
    EXPECT_TRUE(vertical->isChecked());
    EXPECT_FALSE(horizontal->isEnabled());
    EXPECT_EQ(ImpresoraActual().Orientacion, QPageLayout::Portrait);

    // A seventh changes nothing.
    Elige(*d, QStringLiteral("ComboSeleccionCampos"), QStringLiteral("Cultivo"));
    Pulsa(*d, "CampoMas");
    EXPECT_EQ(Junta(m().CampoElegidoImpresion), Junta(seisOtra));
    EXPECT_TRUE(vertical->isChecked());

    // Moving: the first cannot go up, the last cannot go down.
    PulsaEntrada(*d, "ListSeleccionaCampos", 0);
    Pulsa(*d, "ButtonSubir");
    PulsaEntrada(*d, "ListSeleccionaCampos", 5);
    Pulsa(*d, "ButtonBajar");
    EXPECT_EQ(Junta(m().CampoElegidoImpresion), Junta(seisOtra));

    PulsaEntrada(*d, "ListSeleccionaCampos", 2);
    Pulsa(*d, "ButtonSubir");
    const QStringList subida = {"Categoría", "Cultivo", "Finca afectada", "Destinatario", "Cuenta", "Cuenta"};
    EXPECT_EQ(Junta(m().CampoElegidoImpresion), Junta(subida));
    EXPECT_EQ(Junta(Entradas(lista)), Junta(subida));
    EXPECT_EQ(lista->currentRow(), 1);
    // The moved column stays selected and keeps moving.
    Pulsa(*d, "ButtonSubir");
    EXPECT_EQ(Junta(m().CampoElegidoImpresion),
              "Cultivo | Categoría | Finca afectada | Destinatario | Cuenta | Cuenta");
    Pulsa(*d, "ButtonBajar");
    Pulsa(*d, "ButtonBajar");
    EXPECT_EQ(Junta(m().CampoElegidoImpresion),
              "Categoría | Finca afectada | Cultivo | Destinatario | Cuenta | Cuenta");
    EXPECT_EQ(lista->currentRow(), 2);

    Pulsa(*d, "CmdOk");
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(m().NumCamposElegidosImpresion(), 6);
}

TEST_F(DialogoImpresion, QuitarColumnasMasAllaDelFinalQuitaLaUltima)
{
    m().EdicionApunte.Imprimiendo = -1;
    auto d = Abre();
    PulsaEntrada(*d, "ListSeleccionaCampos", 5);
    for (int i = 0; i < 8; ++i)
        Pulsa(*d, "CampoMenos");
    EXPECT_EQ(m().NumCamposElegidosImpresion(), 0);
    EXPECT_EQ(Hijo<QListWidget>(*d, QStringLiteral("ListSeleccionaCampos"))->count(), 0);
    Pulsa(*d, "ButtonSubir");
    Pulsa(*d, "ButtonBajar");
    EXPECT_EQ(m().NumCamposElegidosImpresion(), 0);
}

// ------------------------------------------------------------------ period

// Picks a day in the month view that the date button opens, by keyboard.
// The view opens on the day its box shows, or on today.
void EligeDia(QWidget& d, const char* boton, const QDate& dia)
{
    const QString caja = QString::fromUtf8(boton).replace(QStringLiteral("Boton"), QStringLiteral("Text"));
    const QString texto = Hijo<QLineEdit>(d, caja)->text();
    Pulsa(d, boton);
    auto* cal = Hijo<QCalendarWidget>(d, QStringLiteral("Calendario"));
    ASSERT_TRUE(cal->isVisible());
    EXPECT_EQ(cal->selectedDate(),
              texto.isEmpty() ? QDate::currentDate() : QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")));
    cal->setSelectedDate(dia);
    auto* vista = cal->findChild<QTableView*>();
    ASSERT_TRUE(vista);
    QTest::keyClick(vista, Qt::Key_Return);
    EXPECT_FALSE(cal->isVisible());
}

TEST_F(DialogoImpresion, PeriodoAlImprimir)
{
    const int y = QDate::currentDate().year();
    const double inicio2000 = D(2000, 1, 1);
    const double finAño = D(y, 12, 31);
    {
        // No preset, no day picked.
        m().EdicionApunte.Imprimiendo = -1;
        auto d = Abre();
        Pulsa(*d, "CmdOk");
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(m().FechaDesdeImpresion, inicio2000);
        EXPECT_EQ(m().FechaHastaImpresion, finAño);
    }
    {
        // Only "Desde:" picked: the end is filled.
        m().FechaDesdeImpresion = m().FechaHastaImpresion = 0;
        auto d = Abre();
        EligeDia(*d, "BotonFecha1", QDate(2021, 3, 5));
        EXPECT_EQ(Hijo<QLineEdit>(*d, QStringLiteral("TextFecha1"))->text(), QStringLiteral("05/03/2021"));
        EXPECT_EQ(m().FechaDesdeImpresion, D(2021, 3, 5));
        Pulsa(*d, "CmdOk");
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(m().FechaDesdeImpresion, D(2021, 3, 5));
        EXPECT_EQ(m().FechaHastaImpresion, finAño);
    }
    {
        // Both picked, the wrong way round: refused, the dialog stays.
        auto d = Abre();
        // The days kept from the last use are shown.
        EXPECT_EQ(Hijo<QLineEdit>(*d, QStringLiteral("TextFecha1"))->text(), QStringLiteral("05/03/2021"));
        EligeDia(*d, "BotonFecha1", QDate(2022, 6, 2));
        EligeDia(*d, "BotonFecha2", QDate(2022, 6, 1));
        EXPECT_EQ(Hijo<QLineEdit>(*d, QStringLiteral("TextFecha2"))->text(), QStringLiteral("01/06/2022"));
        {
            GuionTest guion;
            guion.Espera(Dialogo::Tipo::Mensaje, QStringLiteral("La fecha inicial es posterior a la final"));
            Pulsa(*d, "CmdOk");
        }
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->result(), QDialog::Rejected);
        // Put right, it is accepted as picked.
        EligeDia(*d, "BotonFecha2", QDate(2022, 6, 30));
        Pulsa(*d, "CmdOk");
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(m().FechaDesdeImpresion, D(2022, 6, 2));
        EXPECT_EQ(m().FechaHastaImpresion, D(2022, 6, 30));
    }
    {
        // A preset replaces the days picked.
        auto d = Abre();
        Elige(*d, QStringLiteral("ComboFechas"), QStringLiteral("Último año"));
        EXPECT_EQ(m().PeriodoImpresion, 4);
        Pulsa(*d, "CmdOk");
        EXPECT_EQ(m().FechaDesdeImpresion, D(y, 1, 1));
        EXPECT_EQ(m().FechaHastaImpresion, finAño);
    }
    {
        // Another printout without the book listing computes the preset
        // again: it is kept until the book listing opens the dialog.
        m().EdicionApunte.Imprimiendo = 0;
        m().FechaDesdeImpresion = D(2010, 1, 1);
        auto d = Abre();
        Pulsa(*d, "CmdOk");
        EXPECT_EQ(m().PeriodoImpresion, 4);
        EXPECT_EQ(m().FechaDesdeImpresion, D(y, 1, 1));
    }
    {
        m().EdicionApunte.Imprimiendo = -1;
        auto d = Abre();
        Elige(*d, QStringLiteral("ComboFechas"), QStringLiteral("Toda la campaña"));
        Pulsa(*d, "CmdOk");
        EXPECT_EQ(m().FechaDesdeImpresion, inicio2000);
        EXPECT_EQ(m().FechaHastaImpresion, finAño);
    }
}

// ---------------------------------------------------------------- printer

TEST_F(DialogoImpresion, ListaDeImpresorasEstadoYUbicacion)
{
    auto d = Abre();
    auto* lista = Hijo<QComboBox>(*d, QStringLiteral("cbxPrinters"));
    auto* estado = Hijo<QLabel>(*d, QStringLiteral("lblStatus"));
    auto* puerto = Hijo<QLabel>(*d, QStringLiteral("lblPort"));
    EXPECT_EQ(Junta(Entradas(lista)), "Oficina | Almacén | Fichero PDF");
    // No current printer yet: the system's default.
    EXPECT_EQ(lista->currentText(), QStringLiteral("Oficina"));
    EXPECT_EQ(estado->text(), QStringLiteral("Impresora predeterminada; preparada"));
    EXPECT_EQ(puerto->text(), QStringLiteral("Planta baja"));

    Elige(*d, QStringLiteral("cbxPrinters"), QStringLiteral("Almacén"));
    EXPECT_EQ(estado->text(), QStringLiteral("Preparada"));
    EXPECT_EQ(puerto->text(), QString());
    EXPECT_EQ(ImpresoraActual().Impresora, QStringLiteral("Almacén"));
    EXPECT_FALSE(ImpresoraActual().Pdf);

    Elige(*d, QStringLiteral("cbxPrinters"), QStringLiteral("Fichero PDF"));
    EXPECT_EQ(estado->text(), QStringLiteral("Preparada"));
    EXPECT_EQ(puerto->text(), QStringLiteral("Fichero"));
    EXPECT_TRUE(ImpresoraActual().Pdf);

    Elige(*d, QStringLiteral("cbxPrinters"), QStringLiteral("Oficina"));
    EXPECT_EQ(estado->text(), QStringLiteral("Impresora predeterminada; preparada"));
    EXPECT_EQ(ImpresoraActual().Impresora, QStringLiteral("Oficina"));
    EXPECT_FALSE(ImpresoraActual().Pdf);
}

TEST_F(DialogoImpresion, ImpresoraInicial)
{
    const struct {
        const char* caso;
        QList<frmPrtDlg::EquipoImpresion> equipos;
        const char* predeterminada;
        const char* actual;
        bool pdf;
        const char* elegida;
        const char* ubicacion;
    } casos[] = {
        {"la actual, no la predeterminada", {{"Oficina", "Planta baja"}, {"Almacén", "Nave 2"}}, "Oficina", "Almacén",
         false, "Almacén", "Nave 2"},
        {"la actual ya no existe", {{"Oficina", "Planta baja"}, {"Almacén", ""}}, "Almacén", "Retirada", false,
         "Almacén", ""},
        {"predeterminada desconocida", {{"Oficina", "Planta baja"}, {"Almacén", ""}}, "Otra", "", false, "Oficina",
         "Planta baja"},
        {"la última salida fue a fichero", {{"Oficina", "Planta baja"}}, "Oficina", "Oficina", true, "Fichero PDF",
         "Fichero"},
        {"sin impresoras", {}, "", "", false, "Fichero PDF", "Fichero"},
    };
    for (const auto& c : casos) {
        frmPrtDlg::SustituyeImpresoras([&] {
            return frmPrtDlg::ImpresorasSistema{c.equipos, QString::fromUtf8(c.predeterminada)};
        });
        ImpresoraActual().Impresora = QString::fromUtf8(c.actual);
        ImpresoraActual().Pdf = c.pdf;
        auto d = Abre();
        EXPECT_EQ(Hijo<QComboBox>(*d, QStringLiteral("cbxPrinters"))->currentText(), QString::fromUtf8(c.elegida))
            << c.caso;
        EXPECT_EQ(Hijo<QLabel>(*d, QStringLiteral("lblStatus"))->text(), QStringLiteral("Impresora predeterminada; preparada"))
            << c.caso;
        EXPECT_EQ(Hijo<QLabel>(*d, QStringLiteral("lblPort"))->text(), QString::fromUtf8(c.ubicacion)) << c.caso;
        EXPECT_EQ(ImpresoraActual().Pdf, QString::fromUtf8(c.elegida) == frmPrtDlg::kEntradaPdf) << c.caso;
    }
}

TEST_F(DialogoImpresion, FicheroPdfPideDondeGuardar)
{
    auto d = Abre();
    Elige(*d, QStringLiteral("cbxPrinters"), QStringLiteral("Fichero PDF"));
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::GuardarFichero, QStringLiteral("Guardar como PDF"), Dialogo::Respuesta::Cancelar);
        Pulsa(*d, "CmdOk");
    }
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(ImpresoraActual().FicheroPdf, QString());

    const QString sinExtension = e.Ruta(QStringLiteral("informe"));
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::GuardarFichero, QStringLiteral("Guardar como PDF"), Dialogo::Respuesta::Aceptar,
                     sinExtension);
        Pulsa(*d, "CmdOk");
    }
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_TRUE(ImpresoraActual().Pdf);
    EXPECT_EQ(ImpresoraActual().FicheroPdf, sinExtension + QStringLiteral(".pdf"));

    // A name with its own ending is kept as given.
    auto d2 = Abre();
    EXPECT_EQ(Hijo<QComboBox>(*d2, QStringLiteral("cbxPrinters"))->currentText(), frmPrtDlg::kEntradaPdf);
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::GuardarFichero, QStringLiteral("Guardar como PDF"), Dialogo::Respuesta::Aceptar,
                     e.Ruta(QStringLiteral("otro.PDF")));
        Pulsa(*d2, "CmdOk");
    }
    EXPECT_EQ(ImpresoraActual().FicheroPdf, e.Ruta(QStringLiteral("otro.PDF")));
}

// A name typed without an ending gets ".pdf"; the file dialog asked about the
// name as typed, so a PDF already there under the full name is replaced only
// when the user says so, and "No" goes back to the file dialog. The same
// for the dialog's PDF entry and for a printout made without the dialog.
TEST_F(DialogoImpresion, UnPdfQueYaExisteSoloSeReemplazaSiSeConfirma)
{
    const QString nombre = e.Ruta(QStringLiteral("informe"));
    const QString existente = nombre + QStringLiteral(".pdf");
    EscribeBytes(existente, "%PDF anterior");
    const QString pregunta = QStringLiteral("El archivo \"") + existente + QStringLiteral("\" ya existe. ¿Desea reemplazarlo?");
    const QString otro = e.Ruta(QStringLiteral("nuevo.pdf"));
    const struct {
        const char* caso;
        std::function<bool()> pide;
    } vias[] = {
        {"diálogo de impresión",
         [&] {
             auto d = Abre();
             Elige(*d, QStringLiteral("cbxPrinters"), QStringLiteral("Fichero PDF"));
             Pulsa(*d, "CmdOk");
             return d->result() == QDialog::Accepted;
         }},
        {"sin diálogo", [&] { return PideFicheroPdfActual(nullptr, m()); }},
    };
    for (const auto& v : vias) {
        SCOPED_TRACE(v.caso);
        ImpresoraActual().Pdf = true;
        ImpresoraActual().FicheroPdf.clear();
        {
            GuionTest guion;
            guion.Espera(Dialogo::Tipo::GuardarFichero, QStringLiteral("Guardar como PDF"), Dialogo::Respuesta::Aceptar,
                         nombre)
                .Espera(Dialogo::Tipo::Mensaje, pregunta, Dialogo::Respuesta::No)
                .Espera(Dialogo::Tipo::GuardarFichero, QStringLiteral("Guardar como PDF"), Dialogo::Respuesta::Aceptar,
                        otro);
            EXPECT_TRUE(v.pide());
        }
        EXPECT_EQ(ImpresoraActual().FicheroPdf, otro);
        {
            GuionTest guion;
            guion.Espera(Dialogo::Tipo::GuardarFichero, QStringLiteral("Guardar como PDF"), Dialogo::Respuesta::Aceptar,
                         nombre)
                .Espera(Dialogo::Tipo::Mensaje, pregunta, Dialogo::Respuesta::Si);
            EXPECT_TRUE(v.pide());
        }
        EXPECT_EQ(ImpresoraActual().FicheroPdf, existente);
        EXPECT_EQ(LeeBytes(existente), QByteArray("%PDF anterior")) << "nothing is written before the printout";
    }
}

// The record picker shows its prompt whole for every kind, the longest
// ("Selección de los elementos estructurales realizados") included.
TEST_F(DialogoImpresion, ElAvisoDelSelectorSeVeEntero)
{
    for (const ClaseImpresion& clase : ClasesImpresion()) {
        SCOPED_TRACE(clase.aviso.toStdString());
        (m().*clase.edicion).Imprimiendo = -1;
        auto d = Abre();
        d->layout()->activate();
        auto* combo = Hijo<QComboBox>(*d, QStringLiteral("ComboElementos"));
        EXPECT_EQ(combo->currentText(), clase.aviso);
        EXPECT_GE(combo->width(), AnchoComboPara(*combo, clase.aviso));
        (m().*clase.edicion).Imprimiendo = 0;
    }
}

TEST_F(DialogoImpresion, PapelOrientacionYCopiasLleganALaImpresora)
{
    const struct {
        const char* papel;
        QPageSize::PageSizeId id;
        double ancho, alto;   // mm
    } casos[] = {
        {"A3 (297 x 420)", QPageSize::A3, 297, 420},
        {"A4 (210 x 297)", QPageSize::A4, 210, 297},
        {"A5 (149 x 210)", QPageSize::A5, 148, 210},
        {"Carta (216 x 279)", QPageSize::Letter, 215.9, 279.4},
        {"Ejecutivo (190 x 254)", QPageSize::Executive, 190.5, 254},
        {"Folio (216 x 330)", QPageSize::FanFoldGermanLegal, 215.9, 330},
    };
    for (const auto& c : casos) {
        ImpresoraActual().Papel = QPageSize::B5;
        auto d = Abre();
        auto* tamaño = Hijo<QComboBox>(*d, QStringLiteral("ComboTamaño"));
        EXPECT_EQ(tamaño->currentText(), QStringLiteral("A4 (210 x 297)"));
        Elige(*d, QStringLiteral("ComboTamaño"), QString::fromUtf8(c.papel));
        EscribeCopias(*d, QStringLiteral("3"));
        Pulsa(*d, "CmdOk");
        EXPECT_EQ(d->result(), QDialog::Accepted) << c.papel;
        EXPECT_EQ(ImpresoraActual().Papel, c.id) << c.papel;
        const QSizeF mm = QPageSize(ImpresoraActual().Papel).size(QPageSize::Millimeter);
        EXPECT_NEAR(mm.width(), c.ancho, 0.1) << c.papel;
        EXPECT_NEAR(mm.height(), c.alto, 0.1) << c.papel;
        EXPECT_EQ(ImpresoraActual().Copias, 3);
        EXPECT_EQ(ImpresoraActual().Orientacion, QPageLayout::Portrait);
    }
}

TEST_F(DialogoImpresion, PropiedadesDevuelvenPapelYOrientacionQueSeConservan)
{
    AjustesImpresora recibidos;
    frmPrtDlg::SustituyePropiedades([&](QWidget*, AjustesImpresora& a) {
        recibidos = a;
        a.Papel = QPageSize::A3;
        a.Orientacion = QPageLayout::Landscape;
        return Resultado::Aceptadas;
    });
    auto d = Abre();
    Elige(*d, QStringLiteral("ComboTamaño"), QStringLiteral("A5 (149 x 210)"));
    Pulsa(*d, "cmdPropert");
    // It opened on what the dialog shows.
    EXPECT_EQ(recibidos.Papel, QPageSize::A5);
    EXPECT_EQ(recibidos.Impresora, QStringLiteral("Oficina"));
    EXPECT_EQ(Hijo<QComboBox>(*d, QStringLiteral("ComboTamaño"))->currentText(), QStringLiteral("A3 (297 x 420)"));
    auto* horizontal = Hijo<QRadioButton>(*d, QStringLiteral("OptionHorizontal"));
    EXPECT_TRUE(horizontal->isEnabled());
    EXPECT_TRUE(horizontal->isChecked());
    EXPECT_EQ(ImpresoraActual().Orientacion, QPageLayout::Landscape);

    // Coming back to the dialog does not bring A4 back.
    d->activateWindow();
    QApplication::processEvents();
    Pulsa(*d, "CmdOk");
    EXPECT_EQ(ImpresoraActual().Papel, QPageSize::A3);
    EXPECT_EQ(ImpresoraActual().Orientacion, QPageLayout::Landscape);
}

TEST_F(DialogoImpresion, PropiedadesConPapelFueraDeLaListaLoAnaden)
{
    frmPrtDlg::SustituyePropiedades([](QWidget*, AjustesImpresora& a) {
        a.Papel = QPageSize::B5;
        return Resultado::Aceptadas;
    });
    auto d = Abre();
    Pulsa(*d, "cmdPropert");
    auto* tamaño = Hijo<QComboBox>(*d, QStringLiteral("ComboTamaño"));
    EXPECT_EQ(tamaño->count(), 7);
    EXPECT_EQ(tamaño->currentText(), QPageSize(QPageSize::B5).name());
    EXPECT_TRUE(Hijo<QRadioButton>(*d, QStringLiteral("OptionVertical"))->isChecked());
    Pulsa(*d, "CmdOk");
    EXPECT_EQ(ImpresoraActual().Papel, QPageSize::B5);
}

TEST_F(DialogoImpresion, PropiedadesSinImpresoraAvisanYNoCambianNada)
{
    frmPrtDlg::SustituyePropiedades([](QWidget*, AjustesImpresora& a) {
        a.Papel = QPageSize::A3;
        return Resultado::Fallo;
    });
    auto d = Abre();
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Mensaje, QStringLiteral("¡Fallo de impresora!"));
        Pulsa(*d, "cmdPropert");
        ASSERT_EQ(guion.Vistas().size(), 1);
        EXPECT_EQ(guion.Vistas()[0].titulo, QStringLiteral(" Propiedades"));
    }
    EXPECT_EQ(Hijo<QComboBox>(*d, QStringLiteral("ComboTamaño"))->currentText(), QStringLiteral("A4 (210 x 297)"));
    EXPECT_TRUE(d->isVisible());
}

// ------------------------------------------------------------ cancel, close

TEST_F(DialogoImpresion, CancelarYCerrarSonCancelar)
{
    {
        auto d = Abre();
        Pulsa(*d, "CmdCancel");
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(m().ImpresionCancelada, -1);
    }
    for (const char* forma : {"CmdCancel", "cierre", "escape"}) {
        m().ImpresionCancelada = 0;
        bool visto = false;
        AlAbrirseModal([&](QDialog* d) {
            visto = true;
            EXPECT_EQ(d->objectName(), QStringLiteral("frmPrtDlg"));
            if (QString::fromLatin1(forma) == QStringLiteral("cierre"))
                d->close();
            else if (QString::fromLatin1(forma) == QStringLiteral("escape"))
                QTest::keyClick(d, Qt::Key_Escape);
            else
                Pulsa(*d, forma);
        });
        EXPECT_FALSE(PideImpresion(nullptr, m())) << forma;
        EXPECT_TRUE(visto);
        EXPECT_EQ(m().ImpresionCancelada, 0) << forma;
    }
    AlAbrirseModal([&](QDialog* d) { Pulsa(*d, "CmdOk"); });
    EXPECT_TRUE(PideImpresion(nullptr, m()));
    EXPECT_EQ(m().ImpresionCancelada, 0);
    EXPECT_EQ(m().ImprimirTodos, -1);
}


// ------------------------------------------------------------ at the limit

// A treatments table at the row limit: the dialog opens with every record
// in its picker at once, and picking every record one by one, then trying
// the last one again and taking a picked entry out, follows each pick in
// the picked list at once instead of refilling the whole list at every
// pick (some 537 million entries made before: the picks stop when the time
// runs out).
TEST_F(DialogoImpresion, ElegirUnoAUnoAlLimite)
{
    const int n = Tabla<Tratamiento>::MaxFilas;
    m().Tratamientos.Redimensiona(n);
    for (int f = 1; f <= n; ++f) {
        m().Tratamientos[f].FechaTratamiento = D(2023, 1, 1) + f % 365;
        m().Tratamientos[f].AlternativasTratamiento = QStringLiteral("alt %1").arg(f);
    }
    m().EdicionTratamiento.Imprimiendo = -1;
    std::unique_ptr<frmPrtDlg> d;
    EXPECT_LE(MejorTiempoDeTrabajo(1, [&] { d = Abre(); }), 1000);
    auto* combo = Hijo<ComboElegir>(*d, QStringLiteral("ComboElementos"));
    auto* lista = Hijo<QListWidget>(*d, QStringLiteral("ListListaParcelas"));
    ASSERT_EQ(combo->count(), n);

    QElapsedTimer reloj;
    reloj.start();
    int elegidos = 0;
    const qint64 ms = MejorTiempoDeTrabajo(1, [&] {
        for (; elegidos < n && reloj.elapsed() < 20000; ++elegidos)
            emit combo->Elegido(n - 1 - elegidos, combo->itemText(n - 1 - elegidos));
    });
    // Measured with the machine loaded: 0.07 to 0.1 s for every pick; with
    // the list refilled at every pick, the picks had not ended in 20 s.
    ASSERT_EQ(elegidos, n) << "picks made in 20 s";
    EXPECT_LE(ms, 3000);
    Pulsa(*d, "AgregarParcela");
    PulsaEntrada(*d, "ListListaParcelas", 1);
    Pulsa(*d, "QuitarParcela");

    const QString primera = ClaveTratamiento(m(), n);
    const QString ultima = ClaveTratamiento(m(), 1);
    ASSERT_EQ(m().NumElegidosImpresion(), n - 1);
    EXPECT_EQ(m().ElegidoImpresion.first(), primera);
    EXPECT_EQ(m().ElegidoImpresion[1], ClaveTratamiento(m(), n - 2));
    // "+" adds nothing: the last record picked is in the list already.
    EXPECT_EQ(m().ElegidoImpresion.last(), ultima);
    EXPECT_EQ(Entradas(lista), m().ElegidoImpresion);
    EXPECT_EQ(lista->selectedItems().size(), 0) << "taking an entry out selects no other";
}

} // namespace

}  // namespace prueba_frm_prt_dlg_test
