// The users list, printed from the users window through the print dialog and
// caught with fixed metrics (10 pt: columns of 2 mm, lines of 4 mm).

#include "shell/lista_usuarios.h"

#include "core/modelo.h"
#include "printing/frm_prt_dlg.h"
#include "shell/form_ges_usuarios.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/progreso.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace prueba_lista_usuarios_test {

namespace {

constexpr double kCol10 = 2.0;

void AgregaUsuario(Modelo& m, const QString& nombre, const QString& clave)
{
    m.Usuarios.Crece();
    Usuario& u = m.Usuarios.Ultima();
    u.NombreUsuario = nombre;
    u.ClaveUsuario = clave;
    u.ContrasenaUsuario = QStringLiteral("secreta-") + clave;
    u.RepetirContrasenaUsuario = u.ContrasenaUsuario;
}

class ListaUsuarios : public ::testing::Test {
protected:
    // Opens the users window and presses its print button, answering the
    // print dialog with `boton`.
    void PulsaImprimir(const char* boton)
    {
        FormGesUsuarios w(m);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        auto* imprimir = w.findChild<QPushButton*>(QStringLiteral("ImprimirUsuario"));
        ASSERT_TRUE(imprimir);
        ASSERT_TRUE(imprimir->isEnabled());
        RespondeImpresion(boton);
        QTest::mouseClick(imprimir, Qt::LeftButton);
        // Printing changes nothing the window would save.
        EXPECT_EQ(w.EdicionUsuario.Modificado, 0);
    }

    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
};

TEST_F(ListaUsuarios, NumeroNombreYClaveNuncaLaContrasena)
{
    AgregaUsuario(m, QStringLiteral("Ana"), QStringLiteral("a1"));
    AgregaUsuario(m, QStringLiteral("Beatriz {jefa}"), QStringLiteral("b2"));
    PulsaImprimir("CmdOk");
    ASSERT_EQ(captura.documentos.size(), 1u);
    EXPECT_EQ(T(captura.Textos()), T({"RELACIÓN DE USUARIOS", "  Nº  ", "Nombre usuario", "Clave", " 1 ", "Ana", "a1",
                                      " 2 ", "Beatriz {jefa}", "b2", " 1 "}));
    for (const QString& t : captura.Textos())
        EXPECT_FALSE(t.contains(QStringLiteral("secreta"))) << t.toStdString();

    const auto ops = TextosDePagina(captura.documentos[0].paginas[0]);
    // Title at 20 mm, a blank line, the header, then one line per user.
    const struct {
        double x, y;
        bool cursiva, subrayada;
    } esperadas[] = {
        {9 * kCol10, 20, false, true},  {9 * kCol10, 28, false, true},  {19 * kCol10, 28, false, true},
        {59 * kCol10, 28, false, true}, {9 * kCol10, 32, true, false},  {19 * kCol10, 32, true, false},
        {59 * kCol10, 32, true, false}, {9 * kCol10, 36, true, false},  {19 * kCol10, 36, true, false},
        {59 * kCol10, 36, true, false},
    };
    ASSERT_EQ(ops.size(), std::size(esperadas) + 1);
    for (size_t i = 0; i < std::size(esperadas); ++i) {
        EXPECT_DOUBLE_EQ(ops[i].x, esperadas[i].x) << i;
        EXPECT_DOUBLE_EQ(ops[i].y, esperadas[i].y) << i;
        EXPECT_EQ(ops[i].fuente.Cursiva, esperadas[i].cursiva) << i;
        EXPECT_EQ(ops[i].fuente.Subrayada, esperadas[i].subrayada) << i;
        EXPECT_EQ(ops[i].fuente.Puntos, 10) << i;
    }
    EXPECT_DOUBLE_EQ(ops.back().y, 280);
    EXPECT_DOUBLE_EQ(ops.back().x, 64 * kCol10);
}

TEST_F(ListaUsuarios, CancelarNoImprimeNada)
{
    AgregaUsuario(m, QStringLiteral("Ana"), QStringLiteral("a1"));
    PulsaImprimir("CmdCancel");
    EXPECT_TRUE(captura.documentos.empty());
    EXPECT_EQ(m.ImpresionCancelada, 0);
}

TEST_F(ListaUsuarios, SinUsuariosNoSePuedeImprimir)
{
    FormGesUsuarios w(m);
    w.show();
    auto* imprimir = w.findChild<QPushButton*>(QStringLiteral("ImprimirUsuario"));
    ASSERT_TRUE(imprimir);
    EXPECT_FALSE(imprimir->isEnabled());
}

TEST_F(ListaUsuarios, ListaLargaSigueEnPaginasNumeradas)
{
    for (int k = 1; k <= 80; ++k)
        AgregaUsuario(m, QStringLiteral("Usuario ") + QString::number(k), QStringLiteral("u") + QString::number(k));
    PulsaImprimir("CmdOk");
    ASSERT_EQ(captura.documentos.size(), 1u);
    const DocumentoImpreso& doc = captura.documentos[0];
    ASSERT_EQ(doc.paginas.size(), 2u);
    const auto primera = TextosDePagina(doc.paginas[0]);
    const auto segunda = TextosDePagina(doc.paginas[1]);
    // Lines from 32 mm every 4 mm: the 59th ends below 265 mm and breaks the page.
    EXPECT_EQ(primera[primera.size() - 2].texto, QStringLiteral("u59"));
    EXPECT_EQ(primera.back().texto, QStringLiteral(" 1 "));
    EXPECT_DOUBLE_EQ(primera.back().y, 282);
    EXPECT_DOUBLE_EQ(primera.back().x, 57 * kCol10);
    EXPECT_EQ(segunda.front().texto, QStringLiteral(" 60 "));
    EXPECT_DOUBLE_EQ(segunda.front().y, 20);
    EXPECT_TRUE(segunda.front().fuente.Cursiva);
    EXPECT_EQ(segunda.back().texto, QStringLiteral(" 2 "));
    EXPECT_DOUBLE_EQ(segunda.back().y, 280);
    EXPECT_DOUBLE_EQ(segunda.back().x, 64 * kCol10);
}

// A users list at the row limit, each with a name and a key.
void UsuariosAlLimite(Modelo& m)
{
    for (int k = 1; k <= Tabla<Usuario>::MaxFilas; ++k)
        AgregaUsuario(m, QStringLiteral("Usuario ") + QString::number(k), QStringLiteral("u") + QString::number(k));
}

// Cancelled as its progress dialog opens, the list of 32767 users prints
// nothing and says nothing.
TEST_F(ListaUsuarios, AlLimiteCanceladaNoImprimeNada)
{
    UsuariosAlLimite(m);
    ProgresoInmediato alInstante;
    QString texto;
    MaquetacionRetenida retenida;
    RespondeImpresion("CmdOk", [&](QDialog*) { CancelaProgresoAlAbrirse(&texto, &retenida); });
    {
        GuionTest sinAvisos;
        ImprimeListaUsuarios(nullptr, m);
    }
    EXPECT_EQ(texto, QStringLiteral("Preparando la lista..."));
    EXPECT_TRUE(captura.documentos.empty());
    EXPECT_EQ(m.ImpresionCancelada, 0);
}

// Run to the end with its dialog showing, the list of 32767 users gives the
// pages it always gave: 59 users on the first, 62 on each of the others,
// every user once and in order.
TEST_F(ListaUsuarios, AlLimiteCompletaConSusPaginasDeSiempre)
{
    UsuariosAlLimite(m);
    ProgresoInmediato alInstante;
    RespondeImpresion("CmdOk");
    ImprimeListaUsuarios(nullptr, m);
    ASSERT_EQ(captura.documentos.size(), 1u);
    const DocumentoImpreso& doc = captura.documentos[0];
    const int n = Tabla<Usuario>::MaxFilas;
    ASSERT_EQ(doc.paginas.size(), size_t(1 + (n - 59 + 61) / 62));
    int siguiente = 1;
    for (size_t k = 0; k < doc.paginas.size(); ++k) {
        const auto textos = TextosDePagina(doc.paginas[k]);
        const int enPagina = k == 0 ? 59 : qMin(62, n - siguiente + 1);
        // Title and headings on the first page, the page number on each.
        const size_t antes = k == 0 ? 4 : 0;
        ASSERT_EQ(textos.size(), antes + 3 * size_t(enPagina) + 1) << "página " << k + 1;
        for (int j = 0; j < enPagina; ++j, ++siguiente)
            ASSERT_EQ(textos[antes + 3 * size_t(j) + 2].texto, QStringLiteral("u") + QString::number(siguiente))
                << "página " << k + 1;
        EXPECT_EQ(textos.back().texto, QStringLiteral(" %1 ").arg(k + 1));
    }
    EXPECT_EQ(siguiente, n + 1);
}

} // namespace

}  // namespace prueba_lista_usuarios_test
