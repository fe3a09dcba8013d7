// The plot list on the per-record report frame, through the real print
// dialog (plots picked in its list or none) and caught with fixed metrics:
// at 10 pt a column is 2 mm and a line 4 mm, at 8 pt 1.6 mm and 3.2 mm.

#include "holding/impresiones_explotacion.h"

#include "core/modelo.h"
#include "platform/cajas.h"
#include "printing/frm_prt_dlg.h"
#include "printing/informe_registros.h"
#include "support/ayuda.h"
#include "support/impresion.h"

#include <QDialog>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

namespace prueba_informe_parcelas_test {

namespace {

constexpr double kCol8 = 1.6;

// Picks the entries `elegidas` (positions in the dialog's record list, in
// order) and then presses `boton`.
void ResponderDialogo(const char* boton, std::vector<int> elegidas = {})
{
    RespondeImpresion(boton, [elegidas](QDialog* d) {
        auto* combo = d->findChild<ComboElegir*>(QStringLiteral("ComboElementos"));
        ASSERT_TRUE(combo);
        for (int i : elegidas) {
            ASSERT_LT(i, combo->count());
            emit combo->Elegido(i, combo->itemText(i));
        }
    });
}

class InformeParcelas : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.Parcelas.Redimensiona(2);
        Parcela& n = m.Parcelas[1];
        n.NombreParcela = QStringLiteral("Norte");
        n.SuperficieUtilParcela = 2.5f;
        n.TerminoParcela = QStringLiteral("Lorca");
        n.ParajeParcela = QStringLiteral("El Campo");
        n.CaudalParcela = 3;
        n.ObservacionesParcela = QStringLiteral("Riego por goteo");
        n.NumRecintosParcela = 2;
        RecintoParcela& r = n.RecintosParcela[1];
        r.NumeroRecintoParcela = 1;
        r.ProvinciaRecintoParcela = 30;
        r.MunicipioRecintoParcela = 24;
        r.PoligonoRecintoParcela = 5;
        r.ParcelaRecintoParcela = 77;
        r.SuperficieRecintoParcela = 1.25f;
        r.PendienteRecintoParcela = 4;
        r.UsoRecintoParcela = QStringLiteral("TA");
        // The second enclosure is all zeros: an empty line.
        m.Parcelas[2].NombreParcela = QStringLiteral("Sur");
    }
    // The plot button: the kind flag first, then the report.
    QStringList Imprime(std::vector<int> elegidas = {})
    {
        const size_t antes = captura.documentos.size();
        m.EdicionParcela.Imprimiendo = -1;
        ResponderDialogo("CmdOk", elegidas);
        ImprimeInformeParcelas(nullptr, m);
        EXPECT_EQ(m.EdicionParcela.Imprimiendo, 0);
        EXPECT_EQ(m.ImpresionCancelada, 0);
        EXPECT_EQ(captura.documentos.size(), antes + 1);
        return captura.documentos.size() > antes ? captura.Textos() : QStringList();
    }
    const DocumentoImpreso& Doc() const { return captura.documentos.back(); }

    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
};

const QStringList kNorteConRecintos = {
    "Denominación: ", "Norte", "Superficie cultivada: ", " 2.5", "Término municipal: ", "Lorca", "Paraje: ",
    "El Campo", "Caudal parcela: ", " 3 litros/m2-hora", "Total parcelas SigPac: ", " 2", "Recinto: ", " 1",
    "Código prov.: ", " 30", "Código muni.: ", " 24", "Polígono: ", " 5", "Sector: ", " 77", "Superficie SigPac: ",
    " 1.25 Ha", "Pendiente: ", " 4", "Uso de suelo:  ", "TA", "Observaciones:  ", "Riego por goteo"};
const QStringList kSurConRecintos = {"Denominación: ", "Sur", "Total parcelas SigPac: ", " 0"};
const QString kTitulo = QStringLiteral("RELACIÓN DE PARCELAS CATASTRALES Y RECINTOS");

TEST_F(InformeParcelas, TodasLasParcelasConSusRecintos)
{
    m.EdicionParcela.Seleccion = 0;
    const QStringList textos = Imprime();
    EXPECT_EQ(T(textos), T(QStringList{kTitulo} + kNorteConRecintos + kSurConRecintos + QStringList{" 1 "}));
    const DocumentoImpreso& doc = Doc();

    const OperacionImpresa* titulo = Busca(doc, kTitulo);
    EXPECT_TRUE(titulo->fuente.Subrayada);
    EXPECT_EQ(titulo->fuente.Puntos, 12);
    EXPECT_DOUBLE_EQ(titulo->y, 4.8);
    // Underline is off for the whole body.
    for (const auto& op : TextosDePagina(doc.paginas[0]))
        if (op.texto != kTitulo) {
            EXPECT_FALSE(op.fuente.Subrayada) << op.texto.toStdString();
        }
    // The running column: 15 + Len("Norte") + Len("Denominación: ") + 8.
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Superficie cultivada: "))->x, 41 * kCol8);
    // 15 + Len("Lorca") + Len("Término municipal: ") + 8 = 47; + 8 + 8 + 8 = 71.
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Paraje: "))->x, 46 * kCol8);
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Caudal parcela: "))->x, 70 * kCol8);
    // Enclosures step by 3: 15 + Len(" 1") + Len("Recinto: ") + 3 = 29, or
    // further on, to the first column three blanks of the figures' face
    // after the figure before it: in these metrics a blank is as wide as a
    // digit (2 mm), and " 1" ends at 40.8 mm, so the label goes on from
    // 44.8 mm to the column at 48.
    const OperacionImpresa* uno = Busca(doc, QStringLiteral(" 1"));
    EXPECT_DOUBLE_EQ(uno->x + 2 * 2, 40.8);
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Código prov.: "))->x, 30 * kCol8);
    const OperacionImpresa* recinto = Busca(doc, QStringLiteral("Recinto: "));
    EXPECT_NEAR(recinto->y - Busca(doc, QStringLiteral(" 1"))->y, 0.4, 1e-9);
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Uso de suelo:  "))->y, recinto->y);
    // The total's label stands level with its value.
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Total parcelas SigPac: "))->y, Busca(doc, QStringLiteral(" 2"))->y);
    // The all-zero enclosure takes one empty 10 pt line: the observations
    // are 1 mm below it.
    const OperacionImpresa* observaciones = Busca(doc, QStringLiteral("Observaciones:  "));
    EXPECT_NEAR(observaciones->y - (recinto->y - 0.4), 4 + 4 + 1 + 0.4, 1e-9);
}

TEST_F(InformeParcelas, ParcelaElegidaSinRecintosYConCaudal)
{
    m.EdicionParcela.Seleccion = 1;
    // "Norte" is the first entry of the dialog's list: its key is the name.
    const QStringList textos = Imprime({0});
    EXPECT_EQ(T(textos), T({kTitulo, "Denominación: ", "Norte", "Superficie cultivada: ", " 2.5", "Término municipal: ",
                            "Lorca", "Paraje: ", "El Campo", "Caudal: ", " 3 litros/m2-hora", "Observaciones:  ",
                            "Riego por goteo", " 1 "}));
    EXPECT_EQ(m.EdicionParcela.Seleccion, 0);
}

TEST_F(InformeParcelas, ElegidasSeBuscanEntreTodasLasParcelas)
{
    const struct {
        int seleccion;
        std::vector<int> elegidas;
        const char* nombres;   // the plots printed, in order
    } casos[] = {
        {0, {1, 0}, "Norte Sur"},
        // A name picked twice is picked once, and printed once.
        {0, {1, 1}, "Sur"},
        // Picks are looked for among all plots, whatever plot is selected.
        {2, {0}, "Norte"},
        {2, {1}, "Sur"},
        // A selection beyond the table is no selection.
        {9, {1}, "Sur"},
    };
    for (const auto& c : casos) {
        m.EdicionParcela.Seleccion = c.seleccion;
        const QStringList textos = Imprime(c.elegidas);
        QStringList nombres;
        for (qsizetype i = 0; i + 1 < textos.size(); ++i)
            if (textos[i] == QStringLiteral("Denominación: "))
                nombres << textos[i + 1];
        EXPECT_EQ(nombres.join(QLatin1Char(' ')), QString::fromLatin1(c.nombres)) << c.seleccion;
        EXPECT_FALSE(textos.contains(QStringLiteral("Total parcelas SigPac: ")));
        EXPECT_EQ(m.EdicionParcela.Seleccion, 0);
    }
}

TEST_F(InformeParcelas, SinElegirSoloLaSeleccionadaConSusRecintos)
{
    const struct {
        int seleccion;
        QStringList cuerpo;
    } casos[] = {
        {1, kNorteConRecintos},
        {2, kSurConRecintos},
        {3, kNorteConRecintos + kSurConRecintos},
    };
    for (const auto& c : casos) {
        m.EdicionParcela.Seleccion = c.seleccion;
        EXPECT_EQ(T(Imprime()), T(QStringList{kTitulo} + c.cuerpo + QStringList{" 1 "})) << c.seleccion;
        EXPECT_EQ(m.EdicionParcela.Seleccion, 0);
    }
}

TEST_F(InformeParcelas, CancelarNoImprimeYLimpiaLaClase)
{
    m.EdicionParcela.Seleccion = 2;
    m.EdicionParcela.Imprimiendo = -1;
    ResponderDialogo("CmdCancel");
    ImprimeInformeParcelas(nullptr, m);
    EXPECT_TRUE(captura.documentos.empty());
    EXPECT_EQ(m.EdicionParcela.Imprimiendo, 0);
    EXPECT_EQ(m.EdicionParcela.Seleccion, 2);
    EXPECT_EQ(m.ImpresionCancelada, 0);
}

TEST_F(InformeParcelas, ObservacionesLargasEnvueltasDesdeLaLineaSiguiente)
{
    m.Parcelas.Redimensiona(1);
    const QString largas = QString(60, QLatin1Char('a')) + QStringLiteral(" ") + QString(60, QLatin1Char('b'));
    m.Parcelas[1].ObservacionesParcela = largas;
    m.Parcelas[1].NumRecintosParcela = 0;
    const QStringList textos = Imprime();
    const qsizetype i = textos.indexOf(QStringLiteral("Observaciones:  "));
    ASSERT_GE(i, 0);
    EXPECT_EQ(T(textos.mid(i + 1, 2)), T({QString(60, QLatin1Char('a')) + QStringLiteral(" "),
                                          QString(60, QLatin1Char('b'))}));
    const OperacionImpresa* etiqueta = Busca(Doc(), QStringLiteral("Observaciones:  "));
    const OperacionImpresa* primera = Busca(Doc(), textos[i + 1]);
    EXPECT_DOUBLE_EQ(primera->x, 15 * 2.0);
    EXPECT_NEAR(primera->y, etiqueta->y - 0.4 + 4, 1e-9);
}

TEST_F(InformeParcelas, PdfQueNoSePuedeEscribirTerminaComoUnError)
{
    m.EdicionParcela.Seleccion = 1;
    const QString fichero = e.Ruta(QStringLiteral("no existe/Parcelas.pdf"));
    SustituyeSalidaImpresion(nullptr);
    ImpresoraActual().Pdf = true;
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::GuardarFichero, QStringLiteral("Guardar como PDF"), Dialogo::Respuesta::Aceptar,
                     fichero);
        guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("No se pudo escribir el documento ") + fichero);
        m.EdicionParcela.Imprimiendo = -1;
        ResponderDialogo("CmdOk");
        ImprimeInformeParcelas(nullptr, m);
    }
    EXPECT_EQ(m.EdicionParcela.Imprimiendo, 0);
    EXPECT_EQ(m.EdicionParcela.Seleccion, 1);
    EXPECT_EQ(m.ImpresionCancelada, 0);
    EXPECT_FALSE(QFileInfo::exists(fichero));
}

TEST(InformeParcelasFilas, SeleccionFueraDeLaTablaEsTodas)
{
    const struct {
        int seleccion, filas, desde, hasta;
    } casos[] = {{0, 3, 1, 3}, {2, 3, 2, 2}, {3, 3, 3, 3}, {4, 3, 1, 3}, {-2, 3, 1, 3}, {1, 0, 1, 0}};
    for (const auto& c : casos) {
        const FilasImpresas f = FilasAImprimir(c.seleccion, c.filas);
        EXPECT_EQ(f.Desde, c.desde) << c.seleccion << "/" << c.filas;
        EXPECT_EQ(f.Hasta, c.hasta) << c.seleccion << "/" << c.filas;
    }
}

} // namespace

}  // namespace prueba_informe_parcelas_test
