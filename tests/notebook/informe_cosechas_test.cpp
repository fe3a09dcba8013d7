// The harvest and machinery-inspection reports: the currency sign asked
// once and kept, the harvest's quantity line, the inspections' own header,
// columns and reviser label, and the keys the dialog lists them under.

#include "informes_prueba.h"

#include "base/textos.h"
#include "notebook/informes_cuaderno.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

namespace prueba_informe_cosechas_test {

using namespace prueba_informes_prueba;

namespace {

const QString kPreguntaMoneda =
    QStringLiteral("Todavía no ha configurado el signo de moneda, introduce un signo de Moneda válido");

double Dia5Marzo() { return DiaOle(QDate(2026, 3, 5)); }

Cosecha CosechaBase()
{
    Cosecha c;
    c.FechaCosecha = Dia5Marzo();
    c.FincaCosecha = QStringLiteral("Norte");
    c.ReceptorCosecha = QStringLiteral("Cooperativa");
    return c;
}

Revision RevisionBase()
{
    Revision r;
    r.FechaRevision = Dia5Marzo();
    r.MaquinariaRevision = QStringLiteral("Tractor");
    r.EmpresaRevision = QStringLiteral("Taller");
    return r;
}

class InformeCosechas : public InformeCuaderno {
protected:
    QStringList ImprimeCosechas(std::vector<Cosecha> filas, std::vector<int> elegidas = {},
                                const char* boton = "CmdOk")
    {
        m.Cosechas.Redimensiona(int(filas.size()));
        for (size_t k = 0; k < filas.size(); ++k)
            m.Cosechas[int(k) + 1] = filas[k];
        return Imprime(ImprimeInformeCosechas, m.EdicionCosecha, std::move(elegidas), boton);
    }
    QStringList ImprimeRevisiones(std::vector<Revision> filas, std::vector<int> elegidas = {})
    {
        m.Revisiones.Redimensiona(int(filas.size()));
        for (size_t k = 0; k < filas.size(); ++k)
            m.Revisiones[int(k) + 1] = filas[k];
        return Imprime(ImprimeInformeRevisiones, m.EdicionRevision, std::move(elegidas));
    }
    double X(const char* texto) const
    {
        const OperacionImpresa* op = Busca(Doc(), QString::fromUtf8(texto));
        EXPECT_TRUE(op) << texto;
        return op ? op->x : -1;
    }
    QString FicheroGeneral() const { return e.Ruta(QStringLiteral("General .Ges")); }
};

TEST_F(InformeCosechas, SinSignoDeMonedaSePreguntaUnaVez)
{
    const struct {
        Dialogo::Respuesta respuesta;
        const char* respuestaTexto;
        const char* boton;        // of the print dialog
        const char* signo;        // in memory afterwards
        bool grabado;             // stored in "General .Ges"
    } casos[] = {
        {Dialogo::Respuesta::Aceptar, "$", "CmdOk", "$", true},
        // Cancelling the print dialog keeps the sign answered.
        {Dialogo::Respuesta::Aceptar, "$", "CmdCancel", "$", true},
        {Dialogo::Respuesta::Cancelar, "", "CmdOk", "€", false},
        {Dialogo::Respuesta::Aceptar, "", "CmdOk", "€", false},
    };
    for (const auto& c : casos) {
        QFile::remove(FicheroGeneral());
        m.SignoMoneda.clear();
        Cosecha cosecha = CosechaBase();
        cosecha.PrecioCosecha = 3.5f;
        QStringList textos;
        {
            GuionTest guion;
            guion.Espera(Dialogo::Tipo::Entrada, kPreguntaMoneda, c.respuesta, QString::fromUtf8(c.respuestaTexto));
            textos = ImprimeCosechas({cosecha}, {}, c.boton);
        }
        EXPECT_EQ(m.SignoMoneda, QString::fromUtf8(c.signo));
        EXPECT_EQ(QFileInfo::exists(FicheroGeneral()), c.grabado) << c.respuestaTexto;
        if (c.grabado) {
            const auto otra = OtraEjecucion(m);
            LeeFicheroGeneral(*otra);
            EXPECT_EQ(otra->SignoMoneda, QString::fromUtf8(c.signo));
        }
        if (QLatin1String(c.boton) == QLatin1String("CmdOk")) {
            EXPECT_TRUE(textos.contains(QStringLiteral(" 3.50 ") + QString::fromUtf8(c.signo))) << T(textos);
        }
    }
    // The sign is set now: no prompt (the script has no step for one).
    GuionTest guion;
    ImprimeRevisiones({RevisionBase()});
}

TEST_F(InformeCosechas, UnaCosechaCompletaConLosDatosDelComprador)
{
    m.SignoMoneda = QStringLiteral("€");
    m.Destinatarios.Redimensiona(1);
    m.Destinatarios[1].NombreDestinatario = QStringLiteral("Cooperativa");
    m.Destinatarios[1].PoblacionDestinatario = QStringLiteral("Lorca");
    Cosecha c = CosechaBase();
    c.PorParcelaCosecha = -1;
    c.ProductoCosecha = QStringLiteral("Aceituna");
    c.CantidadCosecha = 1200;
    c.UnidadesCosecha = QStringLiteral("Kilos");
    c.PrecioCosecha = 0.5f;
    c.CalidadCosecha = QStringLiteral("Media");
    c.ObservacionesCosecha = QStringLiteral("Lote 3");
    const QStringList textos = ImprimeCosechas({c});
    EXPECT_EQ(T(textos), T({"INFORME DE COSECHA RECOLECTADA", "Nº:  1   05/03/2026", "Sector: ", "Norte",
                            "Producto cosechado: ", "Aceituna", "Destinatario: ", "Cooperativa", " ", "Datos: ",
                            "Población: ", "Lorca", "Cantidad recogida: ", " 1200 Kilos", "Precio:  ",
                            " 0.50 €", "Calidad: ", "Media", "Observaciones:  ",
                            "Lote 3", " 1 "}));
    // 15 + " 1200 Kilos" + "Cantidad recogida: " + 8; then the price measured
    // one blank short: + " 0.50 €" + "Precio: " + 8; a price with two
    // decimals at least, as an amount.
    EXPECT_DOUBLE_EQ(X("Precio:  "), 52 * kCol8);
    EXPECT_DOUBLE_EQ(X("Calidad: "), (52 + 5 + 2 + 8 + 8) * kCol8);
}

TEST_F(InformeCosechas, LaLineaDeCantidadSoloConAlgoQueDecir)
{
    m.SignoMoneda = QStringLiteral("€");
    Cosecha sinNada = CosechaBase();
    sinNada.ObservacionesCosecha = QStringLiteral("Nada");
    ImprimeCosechas({sinNada});
    const double observaciones = Busca(Doc(), QStringLiteral("Observaciones:  "))->y;
    const double destinatario = Busca(Doc(), QStringLiteral("Cooperativa"))->y;
    // The receiver's line end, the observations' 2 mm and their label's 0.4.
    EXPECT_NEAR(observaciones - destinatario, 4 + 2 + 0.4, 1e-9) << "no quantity line and no gap";

    Cosecha calidad = CosechaBase();
    calidad.CalidadCosecha = QStringLiteral("Extra");
    const QStringList textos = ImprimeCosechas({calidad});
    EXPECT_EQ(T(Entre(textos, QStringLiteral("Cooperativa"))), T({"Cooperativa", "Calidad: ", "Extra", " 1 "}));
    EXPECT_DOUBLE_EQ(X("Calidad: "), 14 * kCol8);
}

TEST_F(InformeCosechas, RevisionConSuCabeceraYElRevisorSegunLaPasada)
{
    m.SignoMoneda = QStringLiteral("€");
    Revision r = RevisionBase();
    r.AlbaranRevision = QStringLiteral("A-1");
    r.EstadoRevision = QStringLiteral("Apto");
    const struct {
        std::vector<int> elegidas;
        const char* revisor;
    } casos[] = {{{}, "Revisor:  "}, {{0}, "Revisor: "}};
    for (const auto& c : casos) {
        const QStringList textos = ImprimeRevisiones({r}, c.elegidas);
        EXPECT_EQ(T(textos), T({"INFORME DE REVISIÓN DE MAQUINARIA Y EQUIPOS", "Nº:  1   Fecha: 05/03/2026",
                                "Máquina: ", "Tractor", c.revisor, "Taller", "Nº Albarán/Factura: ", "A-1",
                                "Estado al final: ", "Apto", " 1 "}));
        EXPECT_DOUBLE_EQ(X("Máquina: "), 14 * kCol8);
        // From column 0: "Tractor" + "Máquina: " + 25, and 10 more.
        EXPECT_DOUBLE_EQ(X(c.revisor), 50 * kCol8);
        // "A-1" + "Nº Albarán/Factura: " + 25.
        EXPECT_DOUBLE_EQ(X("Estado al final: "), 47 * kCol8);
    }
}

TEST_F(InformeCosechas, RevisionSinMaquinaNiAlbaran)
{
    m.SignoMoneda = QStringLiteral("€");
    Revision r = RevisionBase();
    r.MaquinariaRevision.clear();
    r.EstadoRevision = QStringLiteral("Apto");
    ImprimeRevisiones({r});
    EXPECT_DOUBLE_EQ(X("Revisor:  "), 9 * kCol8);
    EXPECT_DOUBLE_EQ(X("Estado al final: "), 0);
}

TEST_F(InformeCosechas, LasClavesDeLaLista)
{
    m.SignoMoneda = QStringLiteral("€");
    ImprimeCosechas({CosechaBase()}, {0});
    EXPECT_EQ(T(lista), T({" 1   05/03/2026   Norte   Cooperativa"}));
    EXPECT_TRUE(Busca(Doc(), QStringLiteral("Nº:  1   05/03/2026")));

    // Without the position: two equal inspections are both printed for one
    // pick.
    Revision otra = RevisionBase();
    otra.EstadoRevision = QStringLiteral("Apto");
    const QStringList textos = ImprimeRevisiones({RevisionBase(), otra}, {0});
    EXPECT_EQ(T(lista), T({"05/03/2026   Tractor   Taller", "05/03/2026   Tractor   Taller"}));
    EXPECT_EQ(textos.count(QStringLiteral("Tractor")), 2) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("Apto")));
}

} // namespace

} // namespace prueba_informe_cosechas_test
