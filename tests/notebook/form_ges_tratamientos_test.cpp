// The treatment editor: its ways out, the place, the lists and boxes, the
// product lines and their costs, the special registers and the store.

#include "cuaderno.h"

#include "base/textos.h"
#include "core/rutas.h"
#include "masters/form_ges_fertilizantes.h"
#include "masters/form_ges_fitosanitarios.h"
#include "masters/form_ges_plagas.h"
#include "notebook/form_ges_tratamientos.h"
#include "ventanas/form_sugerencia.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <limits>

namespace prueba_form_ges_tratamientos_test {

namespace {

using Editor = FormGesTratamientos;

struct Banco : ConCampaña {
    Banco() { LlenaRegistros(); }

    std::unique_ptr<Editor> Nuevo()
    {
        return EditorNuevo<Editor>(*m, m->Tratamientos, m->EdicionTratamiento);
    }
    std::unique_ptr<Editor> Edita(int fila) { return EditorEnFila<Editor>(*m, m->EdicionTratamiento, fila); }
    std::unique_ptr<Editor> Copia(int fila)
    {
        m->EdicionTratamiento.Seleccion = fila;
        m->EdicionTratamiento.Copiando = -1;
        return Nuevo();
    }
    // One stored treatment of sector S1, written to its file.
    void Guarda(const Tratamiento& t)
    {
        m->Tratamientos.Crece();
        m->Tratamientos.Ultima() = t;
        CalculaSufijoCampaña(*m);
        EstableceRutaExplotacion(*m);
        ASSERT_TRUE(GrabaFicheroTratamientos(*m));
    }
    QString Fichero() const { return RutaFicheroCampaña(*m, QStringLiteral("Tratamientos ")); }
    bool Escrito() const { return QFileInfo::exists(Fichero()); }
};

Tratamiento Guardado()
{
    Tratamiento t;
    t.FechaTratamiento = DiaOle(QDate(2026, 4, 2));
    t.FincaTratamiento = QStringLiteral("S1");
    t.PorParcelaTratamiento = -1;
    t.CultivoTratamiento = QStringLiteral("Olivo");
    t.PlagaTratamiento = QStringLiteral("Mosca");
    t.EficaciaTratamiento = QStringLiteral("4: Bueno");
    t.DistanciaTratamiento = QStringLiteral("100");
    t.Producto1Tratamiento = QStringLiteral("Dimetoato 40");
    t.Cantidad1Tratamiento = 500;
    t.Unidad1Tratamiento = QStringLiteral("gr.");
    t.Precio1Tratamiento = 12;
    t.Dosis1Tratamiento = 0.5f;
    t.UnidadDosis1Tratamiento = QStringLiteral("l./Ha");
    t.PlazoSeguridad1Tratamiento = 30;
    t.CosteProductosTratamiento = 6;
    t.CosteTratamiento = 6;
    return t;
}

void CierraVentana(QDialog& d)
{
    QCloseEvent e;
    QApplication::sendEvent(&d, &e);
    if (d.isVisible())
        d.close();
}

ComboElegir* Combo(QObject& w, const char* nombre)
{
    return Hijo<ComboElegir>(&w, nombre);
}

} // namespace

// ---------------------------------------------------------------- ways out

TEST(EditorTratamientos, SalidasDejanLaFilaComoDebe)
{
    enum class Salida { AceptaSinTocar, AceptaConFecha, AceptaCopia, CancelaCopia, CierraNueva, CierraEdicion };
    struct Caso {
        const char* nombre;
        Salida salida;
        int filas;       // treatments after
        bool escrito;    // the file was written by the editor
    };
    const Caso casos[] = {
        {"nueva sin cambios", Salida::AceptaSinTocar, 1, false},
        {"solo la fecha", Salida::AceptaConFecha, 2, true},
        {"copia aceptada", Salida::AceptaCopia, 2, true},
        {"copia cancelada", Salida::CancelaCopia, 1, false},
        {"cierre de una nueva", Salida::CierraNueva, 1, false},
        {"cierre de una edición", Salida::CierraEdicion, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        b.m->Tratamientos.Crece();
        b.m->Tratamientos.Ultima() = Guardado();
        const Tratamiento antes = Guardado();
        std::unique_ptr<Editor> w;
        GuionTest g;
        switch (c.salida) {
        case Salida::AceptaSinTocar:
            w = b.Nuevo();
            Pulsa(*w, "AceptarTratamiento");
            break;
        case Salida::AceptaConFecha:
            w = b.Nuevo();
            EligeFecha(*w, "BotonFecha", QDate(2026, 5, 6));
            g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca o de parcela"));
            Pulsa(*w, "AceptarTratamiento");
            break;
        case Salida::AceptaCopia:
            w = b.Copia(1);
            Pulsa(*w, "AceptarTratamiento");
            break;
        case Salida::CancelaCopia:
            w = b.Copia(1);
            Pulsa(*w, "Cancelar");
            break;
        case Salida::CierraNueva:
            w = b.Nuevo();
            Elige(*w, "ComboEficacia", QStringLiteral("2: Malo"));
            CierraVentana(*w);
            break;
        case Salida::CierraEdicion:
            w = b.Edita(1);
            Elige(*w, "ComboEficacia", QStringLiteral("2: Malo"));
            Escribe(Caja(*w, "TextDistancia"), QStringLiteral("5"));
            CierraVentana(*w);
            break;
        }
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(b.m->Tratamientos.Num(), c.filas);
        EXPECT_EQ(b.Escrito(), c.escrito);
        EXPECT_TRUE(b.m->Tratamientos[1] == antes) << "the stored treatment is as it was";
        const EstadoEdicion& ed = b.m->EdicionTratamiento;
        EXPECT_EQ(ed.Nuevo | ed.Editando | ed.Copiando | ed.Modificado, 0);
        EXPECT_EQ(ed.Seleccion, 0);
        if (c.salida == Salida::AceptaConFecha) {
            EXPECT_EQ(b.m->Tratamientos[2].FechaTratamiento, DiaOle(QDate(2026, 5, 6)));
        }
        if (c.escrito) {
            EXPECT_EQ(b.TratamientosEnFichero().Num(), 2);
        }
    }
}

TEST(EditorTratamientos, CancelarDevuelveEficaciaDistanciaLugarYProductos)
{
    Banco b;
    b.Guarda(Guardado());
    auto w = b.Edita(1);
    Elige(*w, "ComboEficacia", QStringLiteral("1: Muy mal"));
    Escribe(Caja(*w, "TextDistancia"), QStringLiteral("20"));
    Elige(*w, "ComboFinca", QStringLiteral("S2"));
    Elige(*w, "ComboProducto1", QStringLiteral("Spinosad"));
    Pulsa(*w, "Cancelar");
    EXPECT_TRUE(b.m->Tratamientos[1] == Guardado());
    EXPECT_TRUE(b.TratamientosEnFichero()[1] == Guardado()) << "nothing written";
}

TEST(EditorTratamientos, AceptarAvisaUnaVezDelLugarYGuardaLosAvisosVacios)
{
    Banco b;
    auto w = b.Nuevo();
    EXPECT_EQ(Combo(*w, "ComboTecnico")->currentText(), QStringLiteral("Selecciona el asesor técnico"));
    EXPECT_EQ(Hijo<QLabel>(*w, "Label25")->text(), QStringLiteral("Nº 1"));
    Elige(*w, "ComboEficacia", QStringLiteral("4: Bueno"));
    PulsaConAviso(*w, "AceptarTratamiento", QStringLiteral("Es conveniente asignar un nombre de finca o de parcela"));
    ASSERT_EQ(b.m->Tratamientos.Num(), 1);
    const Tratamiento t = b.TratamientosEnFichero()[1];
    EXPECT_EQ(t.EficaciaTratamiento, QStringLiteral("4: Bueno"));
    for (const TextoFila& s : {t.TecnicoTratamiento, t.AplicadorTratamiento, t.CultivoTratamiento,
                             t.MaquinariaTratamiento, t.Producto1Tratamiento, t.Producto6Tratamiento,
                             t.Fauna1Tratamiento, t.FincaTratamiento})
        EXPECT_EQ(s, QString());
    EXPECT_EQ(t.FechaTratamiento, HoyOle());
    EXPECT_EQ(t.DistanciaTratamiento, QStringLiteral("> 50"));
    EXPECT_EQ(t.JustificacionTratamiento, QStringLiteral("Se ha superado el umbral"));
    EXPECT_EQ(t.Unidad1Tratamiento, QStringLiteral("gr."));
}

TEST(EditorTratamientos, TerminosYFiltroEnLosDosModos)
{
    Banco b;
    b.m->Parcelas.Crece();
    b.m->Parcelas.Ultima().NombreParcela = QStringLiteral("S4");   // no term
    b.m->ModoParcela = -1;
    auto w = b.Nuevo();
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*w, "ComboTermino")), (QStringList{"Lorca", "Águilas"}));
    EXPECT_EQ(Entradas(Combo(*w, "ComboFinca")), (QStringList{"S1", "S2", "S3", "S4"}));
    EXPECT_EQ(Combo(*w, "ComboFinca")->currentText(), QStringLiteral("Selección de sector"));
    Elige(*w, "ComboTermino", QStringLiteral("Lorca"));
    EXPECT_EQ(Entradas(Combo(*w, "ComboFinca")), (QStringList{"S1", "S3"}));

    Pulsa(Hijo<QRadioButton>(*w, "OptionFinca"));
    EXPECT_EQ(b.m->ModoParcela, 0) << "the kind is the program's for the next entry";
    EXPECT_EQ(Hijo<QLabel>(*w, "Label11")->text(), QStringLiteral("Finca o grupo de sectores afectado"));
    EXPECT_FALSE(Hijo<QComboBox>(*w, "ComboTermino")->isEnabled());
    Pulsa(Hijo<QRadioButton>(*w, "OptionParcela"));
    Pulsa(Hijo<QRadioButton>(*w, "OptionFinca"));
    // Farms filtered by the terms of their members.
    b.m->ModoParcela = 0;
    auto* termino = Hijo<QComboBox>(*w, "ComboTermino");
    termino->setEnabled(true);
    Elige(termino, QStringLiteral("Águilas"));
    EXPECT_EQ(Entradas(Combo(*w, "ComboFinca")), QStringList{"Finca Este"});
    Pulsa(*w, "Cancelar");
}

TEST(EditorTratamientos, ElegirLugarDaCultivoSuperficieYProblemas)
{
    Banco b;
    b.m->ModoParcela = -1;
    auto w = b.Nuevo();
    Elige(*w, "ComboFinca", QStringLiteral("S1"));
    const Tratamiento& t = b.m->Tratamientos[1];
    EXPECT_EQ(t.FincaTratamiento, QStringLiteral("S1"));
    EXPECT_EQ(t.CultivoTratamiento, QStringLiteral("Olivo"));
    EXPECT_EQ(Combo(*w, "ComboCultivo")->currentText(), QStringLiteral("Olivo"));
    EXPECT_EQ(Hijo<QLabel>(*w, "LabelSSuperf")->text(), QStringLiteral("Superficie de parcela=  2.5 Ha"));
    EXPECT_EQ(Entradas(Combo(*w, "ComboPlaga")), (QStringList{"Mosca", "Repilo"}));
    EXPECT_EQ(Combo(*w, "ComboPlaga")->currentText(), QStringLiteral("Selecciona la Plaga"));
    // A sector no crop holds gives no crop.
    Elige(*w, "ComboFinca", QStringLiteral("S3"));
    EXPECT_EQ(b.m->Tratamientos[1].CultivoTratamiento, QString());
    Pulsa(*w, "Cancelar");
    EXPECT_EQ(b.m->Tratamientos.Num(), 0);
}

TEST(EditorTratamientos, AbrirUnoPorFincaCambiaElModoDelPrograma)
{
    Banco b;
    Tratamiento t = Guardado();
    t.FincaTratamiento = QStringLiteral("Finca Este");
    t.PorParcelaTratamiento = 0;
    b.Guarda(t);
    b.m->ModoParcela = -1;
    auto w = b.Edita(1);
    EXPECT_EQ(b.m->ModoParcela, 0);
    EXPECT_TRUE(Hijo<QRadioButton>(*w, "OptionFinca")->isChecked());
    EXPECT_EQ(Combo(*w, "ComboFinca")->currentText(), QStringLiteral("Finca Este"));
    EXPECT_EQ(Hijo<QLabel>(*w, "LabelSSuperf")->text(), QStringLiteral("Superficie de parcela=  1.25 Ha"));
    Pulsa(*w, "Cancelar");
}

TEST(EditorTratamientos, TeclasDeLasCajasNumericas)
{
    Banco b;
    auto w = b.Nuevo();
    auto* ps = Caja(*w, "TextPs1");
    auto* cantidad = Caja(*w, "TextCantidad1");
    Teclea(ps, QStringLiteral("3"));
    QTest::keyClick(ps, Qt::Key_Comma);   // 188
    EXPECT_EQ(ps->text(), QStringLiteral("3"));
    Teclea(ps, QStringLiteral("a"));
    EXPECT_EQ(ps->text(), QStringLiteral("3"));
    Teclea(cantidad, QStringLiteral("2"));
    QTest::keyClick(cantidad, Qt::Key_Comma);
    Teclea(cantidad, QStringLiteral("5"));
    // The comma is the decimal point from the key on; the box shows it as a
    // point once left.
    EXPECT_EQ(b.m->Tratamientos[1].Cantidad1Tratamiento, 2.5f);
    Deja(cantidad);
    EXPECT_EQ(cantidad->text(), QStringLiteral("2.5"));
    EXPECT_EQ(b.m->Tratamientos[1].Cantidad1Tratamiento, 2.5f);
    Teclea(cantidad, QStringLiteral("x"));
    EXPECT_EQ(cantidad->text(), QStringLiteral("2.5"));
    Pulsa(*w, "Cancelar");
}

TEST(EditorTratamientos, PonerACeroYJustificacionEscrita)
{
    Banco b;
    b.Guarda(Guardado());
    auto w = b.Edita(1);
    Pulsa(*w, "CommandCero");
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(Combo(*w, ("ComboUnidad" + std::to_string(n)).c_str())->currentText(), QStringLiteral("cc."));
        EXPECT_EQ(Combo(*w, ("ComboUnidadDosis" + std::to_string(n)).c_str())->currentText(), QStringLiteral("gr./lt."));
    }
    EXPECT_EQ(Combo(*w, "ComboPlaga")->currentText(), QStringLiteral("Seleccione el problema"));
    EXPECT_EQ(Caja(*w, "TextFechaTratamiento")->text(), TextoFechaCorta(HoyOle()));
    EXPECT_EQ(b.m->Tratamientos[1].FechaTratamiento, HoyOle());
    EXPECT_EQ(b.m->Tratamientos[1].Producto1Tratamiento, QString());
    auto* justificacion = Hijo<QComboBox>(*w, "ComboJustificacion");
    Teclea(justificacion, QStringLiteral("Trampas llenas"));
    PulsaConAviso(*w, "AceptarTratamiento", QStringLiteral("Es conveniente asignar un nombre de finca o de parcela"));
    const Tratamiento t = b.TratamientosEnFichero()[1];
    EXPECT_EQ(t.JustificacionTratamiento, QStringLiteral("Trampas llenas"));
    EXPECT_EQ(t.Unidad1Tratamiento, QStringLiteral("cc."));
    EXPECT_EQ(t.Cantidad1Tratamiento, 0.0f);
}

TEST(EditorTratamientos, SoloLaJustificacionEscritaSeGuarda)
{
    Banco b;
    b.Guarda(Guardado());
    auto w = b.Edita(1);
    Teclea(Hijo<QComboBox>(*w, "ComboJustificacion"), QStringLiteral("X"));
    Pulsa(*w, "AceptarTratamiento");
    EXPECT_EQ(b.TratamientosEnFichero()[1].JustificacionTratamiento, QStringLiteral("X"));
}

// ---------------------------------------------------------------- "+" buttons

// The "+" buttons open the product, fertiliser and agent editors with the
// caller number whose list they refill: a product line by its line, a line
// ticked as fertiliser the fertiliser editor.
TEST(EditorTratamientos, LosMasAbrenLosRegistrosConSuLlamador)
{
    const struct {
        const char* boton;
        int linea;  // the line ticked as fertiliser, 0 for none
        int producto, fertilizante, plaga;
    } casos[] = {
        {"BotonProducto1", 0, 1, 0, 0}, {"BotonProducto4", 0, 8, 0, 0},  {"BotonProducto6", 0, 11, 0, 0},
        {"BotonProducto2", 2, 0, 6, 0}, {"BotonProducto5", 5, 0, 13, 0}, {"BotonPlaga", 0, 0, 0, 8},
        {"BotonFauna1", 0, 0, 0, 9},    {"BotonFauna2", 0, 0, 0, 10},
    };
    for (const auto& c : casos) {
        Banco b;
        auto e = b.Nuevo();
        if (c.linea)
            Pulsa(Hijo<QCheckBox>(*e, QStringLiteral("Check%1").arg(c.linea)));
        if (c.producto)
            EnModal<FormGesFitosanitarios>([](FormGesFitosanitarios& f) { Pulsa(f, "Cancelar"); });
        else if (c.fertilizante)
            EnModal<FormGesFertilizantes>([](FormGesFertilizantes& f) { Pulsa(f, "Cancelar"); });
        else
            EnModal<FormGesPlagas>([](FormGesPlagas& p) { Pulsa(p, "Cancelar"); });
        Pulsa(*e, c.boton);
        EXPECT_EQ(b.m->EdicionFitosanitario.Origen, c.producto) << c.boton;
        EXPECT_EQ(b.m->EdicionFertilizante.Origen, c.fertilizante) << c.boton;
        EXPECT_EQ(b.m->EdicionPlaga.Origen, c.plaga) << c.boton;
    }
}

// An agent entered from the problem's "+" is in the problem list at once.
TEST(EditorTratamientos, LaPlagaNuevaLlegaALaLista)
{
    Banco b;
    auto e = b.Nuevo();
    EnModal<FormGesPlagas>([](FormGesPlagas& p) {
        Teclea(p, "TextNombreComun", QStringLiteral("Trips"));
        Pulsa(p, "Aceptar");
    });
    Pulsa(*e, "BotonPlaga");
    auto* plaga = Hijo<QComboBox>(*e, "ComboPlaga");
    EXPECT_TRUE(Entradas(plaga).contains(QStringLiteral("Trips")));
    EXPECT_EQ(plaga->currentText(), QStringLiteral("Trips"));
}

// What a "+" adds is picked in the list whose "+" was pressed, as the user
// picks it: the treatment stores it. The other insect list keeps what it
// showed; a "+" left without adding anything picks nothing.
TEST(EditorTratamientos, LoQueAñadeUnMasQuedaElegido)
{
    const struct {
        const char* boton;
        int fertilizante;   // the line ticked as fertiliser, 0 for none
        const char* lista;
        const char* nombre;   // what the editor adds; none: it is cancelled
        QString esperado;     // what the list shows after
        TextoFila Tratamiento::*columna;
    } casos[] = {
        {"BotonPlaga", 0, "ComboPlaga", "Trips", QStringLiteral("Trips"), &Tratamiento::PlagaTratamiento},
        {"BotonFauna2", 0, "ComboFauna2", "Orius", QStringLiteral("Orius"), &Tratamiento::Fauna2Tratamiento},
        {"BotonProducto1", 0, "ComboProducto1", "Confidor", QStringLiteral("Confidor"),
         &Tratamiento::Producto1Tratamiento},
        {"BotonProducto2", 2, "ComboProducto2", "Nitrato", QStringLiteral("Nitrato"), &Tratamiento::Producto2Tratamiento},
        {"BotonPlaga", 0, "ComboPlaga", nullptr, QStringLiteral("Seleccione el problema"), &Tratamiento::PlagaTratamiento},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.boton) + (c.nombre ? "" : " cancelado"));
        Banco b;
        AñadeCategorias(*b.m, {"Fitosanitarios", "Fertilizantes"});
        AñadeSubcategorias(*b.m, {"Confidor"}, "Fitosanitarios");
        AñadeSubcategorias(*b.m, {"Nitrato"}, "Fertilizantes");
        auto e = b.Nuevo();
        if (c.fertilizante)
            Pulsa(Hijo<QCheckBox>(*e, QStringLiteral("Check%1").arg(c.fertilizante)));
        const QString nombre = c.nombre ? QString::fromUtf8(c.nombre) : QString();
        if (QByteArray(c.boton).startsWith("BotonProducto") && !c.fertilizante) {
            EnModal<FormGesFitosanitarios>([nombre](FormGesFitosanitarios& f) {
                Elige(f, "ComboSubcategoria", nombre);
                Pulsa(f, "Aceptar");
            });
        } else if (c.fertilizante) {
            EnModal<FormGesFertilizantes>([nombre](FormGesFertilizantes& f) {
                Elige(f, "ComboSubcategoria", nombre);
                Pulsa(f, "AceptarFer");
            });
        } else {
            EnModal<FormGesPlagas>([nombre, fauna = c.columna == &Tratamiento::Fauna2Tratamiento](FormGesPlagas& p) {
                if (nombre.isEmpty()) {
                    Pulsa(p, "Cancelar");
                    return;
                }
                Teclea(p, "TextNombreComun", nombre);
                if (fauna)
                    Pulsa(p, "OptionFaunaAuxiliar");
                Pulsa(p, "Aceptar");
            });
        }
        Pulsa(*e, c.boton);
        EXPECT_EQ(Hijo<QComboBox>(*e, c.lista)->currentText(), c.esperado);
        if (c.columna == &Tratamiento::Fauna2Tratamiento) {
            EXPECT_EQ(Hijo<QComboBox>(*e, "ComboFauna1")->currentText(), QStringLiteral("Selecciona beneficioso 1"));
        }
        // Something else changed, so that the treatment is stored either way.
        Escribe(Caja(*e, "TextObservaciones"), QStringLiteral("visto"));
        GuionTest g;
        g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca o de parcela"));
        Pulsa(*e, "AceptarTratamiento");
        const Tabla<Tratamiento> f = b.TratamientosEnFichero();
        ASSERT_EQ(f.Num(), 1);
        EXPECT_EQ(QString(f[1].*c.columna), c.nombre ? c.esperado : QString());
        EXPECT_EQ(QString(f[1].Fauna1Tratamiento), QString());
    }
}

// The date box shows the date the treatment stores: it is picked in the month
// view, as in every entry editor; typing does not reach the box nor the row.
TEST(EditorTratamientos, LaFechaQueMuestraLaCajaEsLaQueSeGuarda)
{
    enum class Forma { Tecleada, Elegida, TecleadaEnUnaGuardada, ElegidaEnUnaGuardada };
    struct Caso {
        const char* nombre;
        Forma forma;
        QDate guardada;   // the stored date when editing; null for a new treatment
        QDate esperada;   // null: today, as an undated treatment is dated on Accept
    };
    const Caso casos[] = {
        {"tecleada en una nueva", Forma::Tecleada, QDate(), QDate()},
        {"elegida en una nueva", Forma::Elegida, QDate(), QDate(2026, 4, 15)},
        {"tecleada en una guardada", Forma::TecleadaEnUnaGuardada, QDate(2026, 4, 2), QDate(2026, 4, 2)},
        {"elegida en una guardada", Forma::ElegidaEnUnaGuardada, QDate(2026, 4, 2), QDate(2026, 4, 15)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        const bool guardada = c.guardada.isValid();
        if (guardada)
            b.Guarda(Guardado());
        auto w = guardada ? b.Edita(1) : b.Nuevo();
        QLineEdit* caja = Caja(*w, "TextFechaTratamiento");
        if (c.forma == Forma::Tecleada || c.forma == Forma::TecleadaEnUnaGuardada) {
            caja->setFocus();
            Teclea(caja, QStringLiteral("15/04/2026"));
            Deja(caja);
        } else {
            EligeFecha(*w, "BotonFecha", QDate(2026, 4, 15));
        }
        Escribe(Caja(*w, "TextObservaciones"), QStringLiteral("visto"));
        const QString mostrada = caja->text();
        const double esperada = c.esperada.isValid() ? DiaOle(c.esperada) : HoyOle();
        EXPECT_EQ(mostrada, c.esperada.isValid() ? TextoFechaCorta(esperada) : QString());
        GuionTest g;
        if (!guardada)
            g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca o de parcela"));
        Pulsa(*w, "AceptarTratamiento");
        ASSERT_FALSE(w->isVisible());
        const Tabla<Tratamiento> f = b.TratamientosEnFichero();
        ASSERT_EQ(f.Num(), 1);
        EXPECT_EQ(f[1].FechaTratamiento, esperada);
        if (!mostrada.isEmpty()) {
            EXPECT_EQ(TextoFechaCorta(f[1].FechaTratamiento), mostrada) << "the date shown is the date stored";
        }
    }
}

// The figures of a large treatment show whole in their boxes, even with the
// window as narrow as it goes (a 1024-pixel screen).
TEST(EditorTratamientos, LasCifrasCabenEnSusCajasConLaVentanaEstrecha)
{
    Banco b;
    Tratamiento t = Guardado();
    t.BloquearPrecioTratamiento = -1;   // the prices typed stay
    t.Cantidad1Tratamiento = 1250.5f;
    t.Precio1Tratamiento = 135.97f;
    t.Dosis1Tratamiento = 41.37f;
    t.PlazoSeguridad1Tratamiento = 120;
    t.VolumenCaldoTratamiento = 1500;
    t.CosteMOTratamiento = 116.13f;
    t.Trampas1Tratamiento = 250;
    b.Guarda(t);
    auto w = b.Edita(1);
    w->resize(w->minimumSizeHint());
    QApplication::processEvents();
    for (const char* nombre : {"TextCantidad1", "TextPrecio1", "TextDosis1", "TextPs1", "TextVolumenCaldo",
                               "TextCosteMO", "TextTrampas1"}) {
        QLineEdit* c = Caja(*w, nombre);
        EXPECT_TRUE(MuestraTodoElTexto(c)) << nombre << " «" << c->text().toStdString() << "»";
    }
    Pulsa(*w, "Cancelar");
}

// A figure typed with a comma is stored as the box shows it once left (the
// comma read as the decimal point), and the total follows it.
TEST(EditorTratamientos, LasCifrasConComaSeGuardanComoSeMuestran)
{
    Banco b;
    b.Guarda(Guardado());
    auto w = b.Edita(1);
    const float productos = b.m->Tratamientos[1].CosteProductosTratamiento;
    Escribe(Caja(*w, "TextVolumenCaldo"), QStringLiteral("1,5"));
    Escribe(Caja(*w, "TextCosteMO"), QStringLiteral("2,25"));
    EXPECT_EQ(Caja(*w, "TextVolumenCaldo")->text(), QStringLiteral("1.5"));
    EXPECT_EQ(Caja(*w, "TextCosteMO")->text(), QStringLiteral("2.25"));
    EXPECT_EQ(Caja(*w, "TextCoste")->text(), TextoCaja(productos + 2.25f));
    Pulsa(*w, "AceptarTratamiento");
    ASSERT_FALSE(w->isVisible());
    const Tabla<Tratamiento> f = b.TratamientosEnFichero();
    ASSERT_EQ(f.Num(), 1);
    EXPECT_EQ(f[1].VolumenCaldoTratamiento, 1.5f);
    EXPECT_EQ(f[1].CosteMOTratamiento, 2.25f);
    EXPECT_EQ(f[1].CosteTratamiento, productos + 2.25f);
}

// "Plaga" and "Todo" empty a product line: Accept stores the emptied line, so
// that memory and file agree; Cancel puts the line back.
TEST(EditorTratamientos, LosBotonesDeListaVacianLaLineaQueSeGuarda)
{
    for (const char* boton : {"Filtro1", "Todo1"}) {
        for (const bool acepta : {true, false}) {
            SCOPED_TRACE(std::string(boton) + (acepta ? " aceptado" : " cancelado"));
            Banco b;
            b.Guarda(Guardado());
            auto w = b.Edita(1);
            Pulsa(*w, boton);
            EXPECT_EQ(Caja(*w, "TextCantidad1")->text(), QString());
            Pulsa(*w, acepta ? "AceptarTratamiento" : "Cancelar");
            ASSERT_FALSE(w->isVisible());
            const Tabla<Tratamiento> f = b.TratamientosEnFichero();
            ASSERT_EQ(f.Num(), 1);
            EXPECT_EQ(f[1].Cantidad1Tratamiento, acepta ? 0.0f : 500.0f);
            EXPECT_EQ(f[1].Producto1Tratamiento, acepta ? QString() : QStringLiteral("Dimetoato 40"));
            EXPECT_EQ(b.m->Tratamientos[1].Cantidad1Tratamiento, f[1].Cantidad1Tratamiento)
                << "the list shows what the file holds";
            EXPECT_EQ(QString(b.m->Tratamientos[1].Producto1Tratamiento), QString(f[1].Producto1Tratamiento));
        }
    }
}

// A quantity or price typed with its thousands grouped and a decimal comma
// keeps its thousands, typed key by key or pasted whole; a text with one kind
// of mark reads as before.
TEST(EditorTratamientos, LasCifrasConMilesYComaDecimalConservanLosMiles)
{
    const struct {
        const char* tecleado;
        const char* mostrado;
        float valor;
    } casos[] = {
        {"1.234,56", "1234.56", 1234.56f},
        {"12.345,5", "12345.5", 12345.5f},
        {"2,5", "2.5", 2.5f},
        {"1.234", "1.234", 1.234f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        Banco b;
        Tratamiento t = Guardado();
        t.BloquearPrecioTratamiento = -1;   // the price typed stays
        b.Guarda(t);
        auto w = b.Edita(1);
        Escribe(Caja(*w, "TextCantidad1"), QString::fromUtf8(c.tecleado));
        Borra(Caja(*w, "TextPrecio1"));
        QApplication::clipboard()->setText(QString::fromUtf8(c.tecleado));
        QTest::keyClick(Caja(*w, "TextPrecio1"), Qt::Key_V, Qt::ControlModifier);
        Deja(Caja(*w, "TextPrecio1"));
        for (const char* nombre : {"TextCantidad1", "TextPrecio1"})
            EXPECT_EQ(Caja(*w, nombre)->text(), QString::fromUtf8(c.mostrado)) << nombre;
        Pulsa(*w, "AceptarTratamiento");
        ASSERT_FALSE(w->isVisible());
        const Tabla<Tratamiento> f = b.TratamientosEnFichero();
        ASSERT_EQ(f.Num(), 1);
        EXPECT_FLOAT_EQ(f[1].Cantidad1Tratamiento, c.valor);
        EXPECT_FLOAT_EQ(f[1].Precio1Tratamiento, c.valor);
    }
}

// A quantity or a price typed key by key keeps what was typed until the box
// is left and is read at every key as the box will keep it: a comma is not
// turned into a point before the next key shows whether it groups thousands.
TEST(EditorTratamientos, LasCifrasTecleadasSeLeenComoLaCajaLasDeja)
{
    const struct {
        const char* tecleado;
        const char* alDejar;
        float valor;
    } casos[] = {
        {"1,234.5", "1234.5", 1234.5f}, {"1.234,56", "1234.56", 1234.56f}, {"1,5", "1.5", 1.5f},
        {"1,234", "1.234", 1.234f},     {"1.234", "1.234", 1.234f},         {"12", "12", 12},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        Banco b;
        Tratamiento t = Guardado();
        t.BloquearPrecioTratamiento = -1;   // the price typed stays
        b.Guarda(t);
        auto w = b.Edita(1);
        for (const char* nombre : {"TextCantidad1", "TextPrecio1"}) {
            Borra(Caja(*w, nombre));
            Teclea(Caja(*w, nombre), QString::fromUtf8(c.tecleado));
            EXPECT_EQ(Caja(*w, nombre)->text(), QString::fromUtf8(c.tecleado)) << nombre;
        }
        EXPECT_FLOAT_EQ(b.m->Tratamientos[1].Cantidad1Tratamiento, c.valor);
        EXPECT_FLOAT_EQ(b.m->Tratamientos[1].Precio1Tratamiento, c.valor);
        for (const char* nombre : {"TextCantidad1", "TextPrecio1"}) {
            Deja(Caja(*w, nombre));
            EXPECT_EQ(Caja(*w, nombre)->text(), QString::fromUtf8(c.alDejar)) << nombre;
        }
        Pulsa(*w, "AceptarTratamiento");
        ASSERT_FALSE(w->isVisible());
        const Tabla<Tratamiento> f = b.TratamientosEnFichero();
        ASSERT_EQ(f.Num(), 1);
        EXPECT_FLOAT_EQ(f[1].Cantidad1Tratamiento, c.valor);
        EXPECT_FLOAT_EQ(f[1].Precio1Tratamiento, c.valor);
    }
}

// Figures stored as NaN or infinity (a damaged or foreign file) show as 0 in
// the editor's boxes, never as "nan" or "inf".
TEST(EditorTratamientos, LoQueNoEsNumeroSeMuestraComoCero)
{
    Banco b;
    Tratamiento t = Guardado();
    const float inf = std::numeric_limits<float>::infinity();
    t.BloquearPrecioTratamiento = -1;   // the figures stored stay
    t.Cantidad1Tratamiento = inf;
    t.Precio1Tratamiento = -inf;
    t.Producto2Tratamiento = QStringLiteral("Fuera del maestro");
    t.Dosis2Tratamiento = std::numeric_limits<float>::quiet_NaN();
    t.VolumenCaldoTratamiento = inf;
    t.CosteTratamiento = -inf;
    b.Guarda(t);
    auto w = b.Edita(1);
    for (const char* nombre : {"TextCantidad1", "TextPrecio1", "TextDosis2", "TextVolumenCaldo", "TextCoste"})
        EXPECT_EQ(Caja(*w, nombre)->text(), QStringLiteral("0")) << nombre;
    Pulsa(*w, "Cancelar");
}

}  // namespace prueba_form_ges_tratamientos_test
