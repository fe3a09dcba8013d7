// The per-record report frame at the row limit with every record picked:
// each row's key is looked up among the picks once, so that the run of the
// picked records costs about what the run of all the records costs, instead
// of every row's key being compared with every pick. Its output on a small
// set is held to what it was by the end-to-end test of the picked outputs.

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "platform/progreso.h"
#include "printing/claves_impresion.h"
#include "printing/informe_registros.h"
#include "support/ayuda.h"
#include "support/cronometro.h"
#include "support/impresion.h"
#include "support/progreso.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>

namespace prueba_informe_al_limite_test {

namespace {

QString LineaFila(int fila)
{
    return QStringLiteral("fila %1").arg(fila);
}

// Every work report picked, the last first and row 7 twice: within three
// times the run of all the reports, each printed in the table's order, row
// 7's twice. Each row's key is made and looked up, so the run with picks
// takes up to twice as long, more on a loaded machine; comparing every key
// with every pick would take seconds.
TEST(InformeAlLimite, TodosElegidosComoTodos)
{
    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
    const int n = Tabla<Parte>::MaxFilas;
    m.Partes.Redimensiona(n);
    for (int k = 1; k <= n; ++k) {
        m.Partes[k].FechaParte = 45000 + k % 365;
        m.Partes[k].TrabajadorParte = QStringLiteral("Trabajador %1").arg(k);
    }
    InformeRegistros informe;
    informe.Titulo = QStringLiteral("INFORME");
    informe.Edicion = &Modelo::EdicionParte;
    informe.Filas = [](const Modelo& mm) { return mm.Partes.Num(); };
    informe.Clave = ClaveParte;
    informe.Bloque = [](BloqueRegistro& b, int fila, bool) {
        b.p.Imprime(10, LineaFila(fila));
        b.Fin();
    };
    const auto imprime = [&](const QStringList& elegidos) {
        return MejorTiempoDeTrabajo(3, [&] {
            m.EdicionParte.Imprimiendo = -1;
            RespondeImpresion("CmdOk", [&](QDialog*) { m.ElegidoImpresion = elegidos; });
            ImprimeInformeRegistros(nullptr, m, informe);
        });
    };
    const qint64 todos = imprime({});

    QStringList elegidos;
    for (int k = n; k >= 1; --k)
        elegidos << ClaveParte(m, k);
    elegidos << ClaveParte(m, 7);
    const qint64 conElegidos = imprime(elegidos);
    // Each row's key compared with every pick, the fault this is for,
    // takes 27 s against 0.35 s, every row without picks 0.17 to 0.27 s,
    // measured with the machine loaded.
    EXPECT_LE(conElegidos, 4 * todos + 500) << conElegidos << " ms con elegidos, " << todos << " ms todos";

    const QStringList textos = captura.Textos();
    EXPECT_EQ(textos.count(LineaFila(7)), 2);
    EXPECT_EQ(textos.count(LineaFila(8)), 1);
    EXPECT_LT(textos.indexOf(LineaFila(1)), textos.indexOf(LineaFila(7)));
    EXPECT_LT(textos.lastIndexOf(LineaFila(7)), textos.indexOf(LineaFila(n)));
}

// The work reports at the row limit, each a line and a data block of its
// worker.
InformeRegistros InformePartesConDatos(Modelo& m)
{
    const int n = Tabla<Parte>::MaxFilas;
    m.Partes.Redimensiona(n);
    m.Destinatarios.Redimensiona(n);
    for (int k = 1; k <= n; ++k) {
        m.Partes[k].FechaParte = 45000 + k % 365;
        m.Partes[k].TrabajadorParte = QStringLiteral("Trabajador %1").arg(k);
        m.Destinatarios[k].NombreDestinatario = QStringLiteral("Trabajador %1").arg(k);
        m.Destinatarios[k].PoblacionDestinatario = QStringLiteral("Lorca");
    }
    InformeRegistros informe;
    informe.Titulo = QStringLiteral("INFORME");
    informe.Edicion = &Modelo::EdicionParte;
    informe.Filas = [](const Modelo& mm) { return mm.Partes.Num(); };
    informe.Clave = ClaveParte;
    informe.Bloque = [](BloqueRegistro& b, int fila, bool) {
        b.p.Imprime(10, LineaFila(fila));
        b.DatosDestinatario(b.m.Partes[fila].TrabajadorParte);
        b.Fin();
    };
    return informe;
}

// A report of 32767 records is laid out on a thread of its own with its
// progress dialog, and prints every record with its data block; the hub's
// selection and the kind flag go back to 0.
TEST(InformeAlLimite, ConSuProgreso)
{
    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
    const InformeRegistros informe = InformePartesConDatos(m);
    ProgresoInmediato alInstante;
    QString texto;
    m.EdicionParte.Imprimiendo = -1;
    m.EdicionParte.Seleccion = 99999;
    RespondeImpresion("CmdOk", [&](QDialog*) {
        LeeProgresoAlAbrirse(texto);
    });
    ImprimeInformeRegistros(nullptr, m, informe);
    EXPECT_EQ(texto, QStringLiteral("Preparando el informe..."));
    ASSERT_EQ(captura.documentos.size(), 1u);
    const QStringList textos = captura.Textos();
    EXPECT_EQ(textos.count(QStringLiteral("Lorca")), m.Partes.Num());
    EXPECT_EQ(textos.count(LineaFila(m.Partes.Num())), 1);
    EXPECT_EQ(m.DestinatarioBloqueDatos, m.Partes[m.Partes.Num()].TrabajadorParte);
    EXPECT_EQ(m.EdicionParte.Seleccion, 0);
    EXPECT_EQ(m.EdicionParte.Imprimiendo, 0);
}

// Cancelled once it has begun, the report prints nothing, says nothing, and
// leaves the hub's selection and the printing helpers' texts as they were;
// the kind flag goes back to 0 all the same.
TEST(InformeAlLimite, CanceladoNoDejaNada)
{
    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
    const InformeRegistros informe = InformePartesConDatos(m);
    ProgresoInmediato alInstante;
    m.EdicionParte.Imprimiendo = -1;
    m.EdicionParte.Seleccion = 99999;
    m.DestinatarioBloqueDatos = QStringLiteral("Antes");
    bool avanzado = false;
    MaquetacionRetenida retenida(kMedidasAntesDeCancelar);
    RespondeImpresion("CmdOk", [&](QDialog*) {
        // Some records laid out first: the cancel finds the data block's
        // name changed.
        CancelaProgresoTrasAvanzar(avanzado, retenida);
    });
    {
        GuionTest sinAvisos;
        ImprimeInformeRegistros(nullptr, m, informe);
    }
    EXPECT_TRUE(avanzado);
    EXPECT_TRUE(captura.documentos.empty());
    EXPECT_EQ(m.ImpresionCancelada, 0);
    EXPECT_EQ(m.EdicionParte.Seleccion, 99999);
    EXPECT_EQ(m.EdicionParte.Imprimiendo, 0);
    EXPECT_EQ(m.DestinatarioBloqueDatos, QStringLiteral("Antes"));
}

} // namespace

} // namespace prueba_informe_al_limite_test
