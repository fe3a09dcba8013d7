// The printed work reports through their window: which printout the picks
// and the list layout choose, the tables, the grouped listing, the
// information report with its picks and selection, the date range, page
// numbers, and the failures told before or after the print dialog.

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "shell/form_ges_general.h"
#include "support/ayuda.h"
#include "support/filas.h"
#include "support/impresion.h"
#include "support/progreso.h"
#include "support/ventanas.h"
#include "work/form_ges_imprimir_partes.h"
#include "work/impresion_partes.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDate>
#include <QLineEdit>

namespace prueba_impresion_partes_test {

// At 10 pt a print column is 2 mm and a line 4 mm.
double X(int columna)
{
    return (columna - 1) * 2.0;
}

double Dia(int d, int mes)
{
    return DiaOle(QDate(2026, mes, d));
}

class ImpresionPartes : public ::testing::Test {
protected:
    ImpresionPartes()
    {
        FilasConTexto(m.GruposOperaciones, &GrupoOperaciones::NombreGrupoOperaciones, {"Poda", "Riegos", "Recogida"});
        m.OperacionesTrabajo.Crece();
        m.OperacionesTrabajo.Ultima() = {QStringLiteral("Cortar"), QStringLiteral("Poda")};
        FilasConTexto(m.Personas, &Persona::NombrePersona, {"Ana", "Luis"});
    }
    Parte& Añade(const QString& trabajador, const QString& grupo, double fecha = 0)
    {
        m.Partes.Crece();
        Parte& p = m.Partes.Ultima();
        p.TrabajadorParte = trabajador;
        p.GrupoOperacionesParte = grupo;
        p.OperacionParte = QStringLiteral("Cortar");
        p.FechaParte = fecha;
        return p;
    }
    // The window made, `elige` picking in it, Imprimir with the print
    // dialog accepted after picking its entries `elegidas`; the document
    // that went out, or none.
    const DocumentoImpreso* Imprime(const std::function<void(FormGesImprimirPartes&)>& elige = {},
                                    std::vector<int> elegidas = {})
    {
        const size_t antes = captura.documentos.size();
        FormGesImprimirPartes w(m);
        w.show();
        if (elige)
            elige(w);
        lista.clear();
        RespondeImpresion("CmdOk", [this, elegidas](QDialog* d) {
            auto* combo = d->findChild<ComboElegir*>(QStringLiteral("ComboElementos"));
            ASSERT_TRUE(combo);
            for (int i = 0; i < combo->count(); ++i)
                lista << combo->itemText(i);
            for (int i : elegidas)
                emit combo->Elegido(i, combo->itemText(i));
        });
        Pulsa(w, "Imprimir");
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(m.EdicionParte.Imprimiendo, 0);
        return captura.documentos.size() > antes ? &captura.documentos.back() : nullptr;
    }
    static void PorTrabajador(FormGesImprimirPartes& w, const QString& nombre)
    {
        Pulsa(w, "OptionTrabajador");
        Elige(w, "ComboTrabajador", nombre);
    }
    static const OperacionImpresa& Op(const DocumentoImpreso* doc, const QString& texto, int vez = 0)
    {
        static const OperacionImpresa ninguna;
        const OperacionImpresa* op = doc ? Busca(*doc, texto, vez) : nullptr;
        EXPECT_TRUE(op) << texto.toStdString();
        return op ? *op : ninguna;
    }
    static int Cuenta(const DocumentoImpreso* doc, const QString& inicio)
    {
        int n = 0;
        for (const PaginaImpresa& p : doc->paginas)
            for (const QString& t : p.Textos())
                n += t.startsWith(inicio) ? 1 : 0;
        return n;
    }

    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
    QStringList lista;
};

// The title is centred on a line of 110 columns: 40 characters at column
// 45, 41 at 44 (a half to the even one); the worker's reports under it.
TEST_F(ImpresionPartes, TablaDeUnTrabajadorConSuTituloCentrado)
{
    for (const auto& [nombre, columna] : {std::pair{"Andrés", 45}, std::pair{"Andrésa", 44}}) {
        SCOPED_TRACE(nombre);
        m.Personas[1].NombrePersona = QString::fromUtf8(nombre);
        m.Partes.Limpia();
        Parte& p = Añade(QString::fromUtf8(nombre), QStringLiteral("Poda"), Dia(5, 3));
        p.HorasNormalParte = 2.5f;
        Añade(QStringLiteral("Luis"), QStringLiteral("Poda"));
        const DocumentoImpreso* doc = Imprime([&](FormGesImprimirPartes& w) { PorTrabajador(w, QString::fromUtf8(nombre)); });
        ASSERT_TRUE(doc);
        const QString titulo = QStringLiteral("Partes de trabajo del trabajador: ") + QString::fromUtf8(nombre);
        EXPECT_DOUBLE_EQ(Op(doc, titulo).x, X(columna));
        EXPECT_DOUBLE_EQ(Op(doc, QStringLiteral("Operación de trabajo")).x, X(33));
        EXPECT_DOUBLE_EQ(Op(doc, QStringLiteral("Parte nº 1")).x, X(6));
        EXPECT_DOUBLE_EQ(Op(doc, QStringLiteral("05/03/2026")).x, X(19));
        EXPECT_DOUBLE_EQ(Op(doc, QStringLiteral(" 2.5 horas")).x, X(79));
        EXPECT_EQ(Cuenta(doc, QStringLiteral("Parte nº")), 1);
    }
}

TEST_F(ImpresionPartes, RangoDeFechasIncluyeSusExtremosYNoLasSinFecha)
{
    for (const double fecha : {Dia(28, 2), Dia(1, 3), Dia(15, 3), Dia(31, 3), Dia(1, 4), 0.0})
        Añade(QStringLiteral("Ana"), QStringLiteral("Poda"), fecha);
    const struct {
        const char* desde;
        const char* hasta;
        int partes;
    } casos[] = {{"01/03/2026", "31/03/2026", 3}, {"01/03/2026", "", 6}, {"", "31/03/2026", 6}, {"", "", 6}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.desde) + " - " + c.hasta);
        const DocumentoImpreso* doc = Imprime([&](FormGesImprimirPartes& w) {
            PorTrabajador(w, QStringLiteral("Ana"));
            Caja(w, "TextFecha1")->setText(QString::fromUtf8(c.desde));
            Caja(w, "TextFecha2")->setText(QString::fromUtf8(c.hasta));
        });
        ASSERT_TRUE(doc);
        EXPECT_EQ(Cuenta(doc, QStringLiteral("Parte nº")), c.partes);
    }
    // The month view fills the box it was opened for.
    const DocumentoImpreso* doc = Imprime([&](FormGesImprimirPartes& w) {
        PorTrabajador(w, QStringLiteral("Ana"));
        EligeFecha(w, "BotonFecha1", QDate(2026, 3, 15));
        EligeFecha(w, "BotonFecha2", QDate(2026, 4, 1));
        EXPECT_EQ(Caja(w, "TextFecha1")->text(), QStringLiteral("15/03/2026"));
    });
    ASSERT_TRUE(doc);
    EXPECT_EQ(Cuenta(doc, QStringLiteral("Parte nº")), 3);
}

// Groups keep their number in the list of groups; every group after the
// first comes after an empty line.
TEST_F(ImpresionPartes, RelacionAgrupadaNumeraLosGruposPorSuLugar)
{
    for (const auto& [grupo, numero, y] : {std::tuple{"Poda", 1, 30.0}, std::tuple{"Recogida", 3, 34.0}}) {
        SCOPED_TRACE(grupo);
        m.Partes.Limpia();
        Añade(QStringLiteral("Ana"), QString::fromUtf8(grupo), Dia(5, 3));
        m.ModoListado = 1;
        const DocumentoImpreso* doc = Imprime();
        ASSERT_TRUE(doc);
        EXPECT_DOUBLE_EQ(Op(doc, QStringLiteral("RELACIÓN DE PARTES DE TRABAJO")).x, X(48));
        const OperacionImpresa& cabecera = Op(doc, QStringLiteral("GRUPO Nº") + TextoNumero(numero));
        EXPECT_DOUBLE_EQ(cabecera.y, y);
        EXPECT_TRUE(cabecera.fuente.Negrita);
        EXPECT_EQ(Cuenta(doc, QStringLiteral("GRUPO Nº")), 1);
        EXPECT_EQ(Op(doc, QString::fromUtf8(grupo)).x, X(30));
        EXPECT_TRUE(Busca(*doc, QStringLiteral("Operación nº 1   Fecha:  05/03/2026   Operación de trabajo:  Cortar")));
    }
}

TEST_F(ImpresionPartes, CultivoTrasElLugarYNotasLargasPartidas)
{
    const QString nota74 = QStringLiteral("uno dos tres cuatro cinco seis siete ocho nueve diez once doce trece catorc").left(74);
    const QString nota75 = nota74 + QStringLiteral("e");
    ASSERT_EQ(nota74.size(), 74);
    Parte& a = Añade(QStringLiteral("Ana"), QStringLiteral("Poda"), Dia(5, 3));
    a.FincaParte = QStringLiteral("Finca Larg");
    a.CultivoParte = QStringLiteral("Olivo");
    a.ObservacionesParte = nota74;
    Parte& b = Añade(QStringLiteral("Ana"), QStringLiteral("Poda"), Dia(6, 3));
    b.CultivoParte = QStringLiteral("Vid");
    b.ObservacionesParte = nota75;
    Parte& c = Añade(QStringLiteral("Ana"), QStringLiteral("Poda"), Dia(7, 3));
    c.FincaParte = QStringLiteral("S1");
    c.PorParcelaParte = -1;
    c.HorasNormalParte = 1.005f;
    c.CosteManoObraParte = 12.125f;
    m.ModoListado = 1;
    const DocumentoImpreso* doc = Imprime();
    ASSERT_TRUE(doc);
    EXPECT_DOUBLE_EQ(Op(doc, QStringLiteral("Finca afectada:  Finca Larg")).x, X(10));
    EXPECT_DOUBLE_EQ(Op(doc, QStringLiteral("Cultivo:  Olivo")).x, X(50));
    EXPECT_DOUBLE_EQ(Op(doc, QStringLiteral("Cultivo:  Vid")).x, X(40));
    EXPECT_TRUE(Busca(*doc, QStringLiteral("Parcela afectada:  S1")));
    EXPECT_TRUE(Busca(*doc, QStringLiteral("Tiempo normal utilizado:   1 h. Tiempo extra utilizado:   0 h. "
                                           "Tiempo maquinaria:   0 h. ")));
    EXPECT_TRUE(Busca(*doc, QStringLiteral("Coste de mano de obra:   12.12 €   Coste de maquinaria:   0 €")));

    const OperacionImpresa& etiqueta = Op(doc, QStringLiteral("Observaciones:  "));
    const OperacionImpresa& corta = Op(doc, nota74);
    EXPECT_DOUBLE_EQ(corta.y, etiqueta.y - 0.4) << "a 74-character note on its label's line";
    // From 75 characters on, the note starts below its label, at column 16.
    const OperacionImpresa& partida = Op(doc, QStringLiteral("Observaciones:  "), 1);
    const OperacionImpresa& larga = Op(doc, nota75);
    EXPECT_DOUBLE_EQ(larga.x, X(16));
    EXPECT_GT(larga.y, partida.y);
}

TEST_F(ImpresionPartes, LaTablaDeUnaOperacionSigueLoQueMuestraSuLista)
{
    Añade(QStringLiteral("Ana"), QStringLiteral("Poda"), Dia(5, 3));
    // A group picked after the operation leaves its prompt in the box: the
    // table of that text, with no rows.
    const DocumentoImpreso* doc = Imprime([](FormGesImprimirPartes& w) {
        Elige(w, "ComboOperacion", QStringLiteral("Cortar"));
        Elige(w, "ComboGruposOperaciones", QStringLiteral("Poda"));
    });
    ASSERT_TRUE(doc);
    EXPECT_TRUE(Busca(*doc, QStringLiteral("Partes de trabajo de la operación: Selecciona la operación")));
    EXPECT_EQ(Cuenta(doc, QStringLiteral("Parte nº")), 0);

    // Worker chosen but none picked: nothing prints, the window closes.
    FormGesImprimirPartes w(m);
    w.show();
    Elige(w, "ComboOperacion", QStringLiteral("Cortar"));
    Pulsa(w, "OptionTrabajador");
    SinDialogo ninguno;
    Pulsa(w, "Imprimir");
    EXPECT_FALSE(ninguno.Abierto());
    EXPECT_FALSE(w.isVisible());
}

// The information report: the dialog lists the reports by their keys; a
// report picked twice is picked once and prints once; a report selected in
// the hub limits the printout and is no longer selected after it.
TEST_F(ImpresionPartes, InformeConLosElegidosYElSeleccionado)
{
    for (int k = 1; k <= 3; ++k) {
        Parte& p = Añade(QStringLiteral("Ana"), QStringLiteral("Poda"), Dia(k, 3));
        p.FincaParte = QStringLiteral("Finca Norte");
    }
    m.ModoListado = 2;
    const DocumentoImpreso* doc = Imprime({}, {1, 1});
    ASSERT_TRUE(doc);
    EXPECT_EQ(lista.value(1), QStringLiteral(" 2   02/03/2026   Finca Norte   Ana"));
    // An empty line of 12 points, then the title: from the top of the page.
    EXPECT_DOUBLE_EQ(Op(doc, QStringLiteral("INFORME SOBRE PARTES DE TRABAJO")).y, 4.8);
    EXPECT_EQ(Cuenta(doc, QStringLiteral("Nº:  2   02/03/2026")), 1);
    EXPECT_EQ(Cuenta(doc, QStringLiteral("Nº: ")), 1);

    m.EdicionParte.Seleccion = 3;
    doc = Imprime();
    ASSERT_TRUE(doc);
    EXPECT_EQ(Cuenta(doc, QStringLiteral("Nº: ")), 1);
    EXPECT_EQ(Cuenta(doc, QStringLiteral("Nº:  3")), 1);
    EXPECT_EQ(m.EdicionParte.Seleccion, 0);

    m.EdicionParte.Seleccion = 3;
    doc = Imprime({}, {0});
    ASSERT_TRUE(doc);
    EXPECT_EQ(Cuenta(doc, QStringLiteral("Nº: ")), 0) << "report 1 picked, report 3 selected";
}

TEST_F(ImpresionPartes, InformeLargoConSusNumerosDePagina)
{
    for (int k = 1; k <= 40; ++k) {
        Parte& p = Añade(QStringLiteral("Ana"), QStringLiteral("Poda"), Dia(1 + k % 28, 3));
        p.FincaParte = QStringLiteral("Finca Norte");
        p.CultivoParte = QStringLiteral("Olivo");
        p.HorasNormalParte = 8;
        p.CosteManoObraParte = 80;
    }
    m.ModoListado = 2;
    const DocumentoImpreso* doc = Imprime();
    ASSERT_TRUE(doc);
    ASSERT_GE(doc->paginas.size(), 2u);
    EXPECT_EQ(Cuenta(doc, QStringLiteral("Nº: ")), 40);
    const auto numero = [&](size_t pagina) {
        const std::vector<OperacionImpresa> ops = TextosDePagina(doc->paginas[pagina]);
        return ops.back();
    };
    EXPECT_EQ(numero(0).texto, QStringLiteral(" 1 "));
    EXPECT_DOUBLE_EQ(numero(0).y, 282);
    EXPECT_DOUBLE_EQ(numero(0).x, X(58));
    const size_t ultima = doc->paginas.size() - 1;
    EXPECT_EQ(numero(ultima).texto, TextoNumero(int(ultima + 1)) + QStringLiteral(" "));
    EXPECT_DOUBLE_EQ(numero(ultima).y, 280);
    EXPECT_DOUBLE_EQ(numero(ultima).x, X(65));
    EXPECT_TRUE(Busca(*doc, QStringLiteral("Tiempo normal 8 h. Tiempo extra 0 h. Tiempo maquinaria 0 h. ")));
}

TEST_F(ImpresionPartes, UnaFechaQueNoLoEsSeDiceAntesDelDialogo)
{
    Añade(QStringLiteral("Ana"), QStringLiteral("Poda"), Dia(5, 3));
    m.ModoListado = 1;
    FormGesImprimirPartes w(m);
    w.show();
    Caja(w, "TextFecha1")->setText(QStringLiteral("32/13/2026"));
    Caja(w, "TextFecha2")->setText(QStringLiteral("01/04/2026"));
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("La fecha \"32/13/2026\" no es válida"));
    SinDialogo ninguno;
    Pulsa(w, "Imprimir");
    EXPECT_FALSE(ninguno.Abierto());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(captura.documentos.empty());
}

TEST_F(ImpresionPartes, UnaImpresoraQueFallaLoDiceYNoSaleNada)
{
    Añade(QStringLiteral("Ana"), QStringLiteral("Poda"), Dia(5, 3));
    m.ModoListado = 1;
    ImpresoraQueFalla falla;
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("No se pudo imprimir el documento en la impresora Oficina"));
        EXPECT_FALSE(Imprime());
    }
    EXPECT_EQ(falla.entregas, 1);
    EXPECT_EQ(m.ImpresionCancelada, 0);
}

// The main menu's entry prints the grouped listing, whatever layout the
// notebook left.
TEST_F(ImpresionPartes, ElMenuImprimeLaRelacionAgrupadaEnUnPdf)
{
    SALTA_SIN_PDFTOTEXT();
    Añade(QStringLiteral("Ana"), QStringLiteral("Recogida"), Dia(5, 3)).FincaParte = QStringLiteral("Finca Norte");
    m.ModoListado = 2;
    FormGesGeneral principal(m);
    ASSERT_TRUE(principal.Carga());
    auto* menu = principal.findChild<QAction*>(QStringLiteral("MenuImprimirPartes"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->isEnabled());

    SustituyeSalidaImpresion(nullptr);
    SustituyeAbreDocumento([](const QString&) { return true; });
    ImpresoraActual().Pdf = true;
    const QString fichero = m.RutaPrograma + QStringLiteral("Partes.pdf");
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::GuardarFichero, QStringLiteral("Guardar como PDF"), Dialogo::Respuesta::Aceptar,
                     fichero);
        EnModal<FormGesImprimirPartes>([](FormGesImprimirPartes& w) {
            RespondeImpresion("CmdOk");
            Pulsa(w, "Imprimir");
        });
        menu->trigger();
    }
    SustituyeAbreDocumento(nullptr);
    EXPECT_EQ(m.ModoListado, 1);
    const QString texto = TextoDePdf(fichero);
    for (const char* buscado : {"RELACIÓN DE PARTES DE TRABAJO", "GRUPO Nº 3", "Trabajador: Ana"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(buscado))) << buscado << "\n" << texto.toStdString();
}

namespace {

struct ListadoLargoPartes {
    const char* nombre;
    void (*imprime)(Modelo&);
};

const ListadoLargoPartes kListadosLargosPartes[] = {
    {"del trabajador", [](Modelo& m) { ImprimePartesTrabajador(nullptr, m, QStringLiteral("Ana"), RangoPartes{}); }},
    {"de la operación", [](Modelo& m) { ImprimePartesOperacion(nullptr, m, QStringLiteral("Cortar"), RangoPartes{}); }},
    {"relación", [](Modelo& m) { ImprimeRelacionPartes(nullptr, m, RangoPartes{}); }},
    {"relación del grupo",
     [](Modelo& m) { ImprimeRelacionPartesGrupo(nullptr, m, QStringLiteral("Poda"), RangoPartes{}); }},
};

} // namespace

// Every listing of 32767 reports of one worker, operation and group, each
// with a long note, is laid out with the progress dialog; cancelled there,
// nothing is printed, nothing is said and the printing helpers' texts are
// as they were.
TEST_F(ImpresionPartes, UnListadoAlLimiteCanceladoNoDejaNada)
{
    const QString nota = QStringLiteral("Poda de formación en los olivos jóvenes de la parcela, con los restos "
                                        "triturados y dejados sobre el terreno.");
    for (int k = 1; k <= Tabla<Parte>::MaxFilas; ++k)
        Añade(QStringLiteral("Ana"), QStringLiteral("Poda"), 46000 + k % 365).ObservacionesParte = nota;
    const ProgresoInmediato inmediato;
    for (const ListadoLargoPartes& listado : kListadosLargosPartes) {
        SCOPED_TRACE(listado.nombre);
        m.TextoImpresion = QStringLiteral("Texto de antes");
        m.LineasTextoImpresion = 3;
        QString texto;
        bool avanzado = false;
        // Some reports laid out first: a long note of theirs has gone
        // through the printing helpers' wrapped text by then.
        MaquetacionRetenida retenida(kMedidasAntesDeCancelar);
        RespondeImpresion("CmdOk", [&](QDialog*) { CancelaProgresoTrasAvanzar(avanzado, retenida, &texto); });
        {
            GuionTest sinAvisos;
            listado.imprime(m);
        }
        EXPECT_EQ(texto, QStringLiteral("Preparando los partes de trabajo..."));
        EXPECT_TRUE(avanzado);
        EXPECT_TRUE(captura.documentos.empty());
        EXPECT_EQ(m.ImpresionCancelada, 0);
        EXPECT_EQ(m.TextoImpresion, QStringLiteral("Texto de antes"));
        EXPECT_EQ(m.LineasTextoImpresion, 3);
    }
}

} // namespace prueba_impresion_partes_test
