#include "masters/form_ges_plagas_cultivo.h"
#include "masters/masters.h"
#include "support/ayuda.h"
#include "support/filas.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace prueba_form_ges_plagas_cultivo_test {

using Dialogo::Tipo;

namespace {

const QString kFicheroCultivos = QStringLiteral("Cultivos .Ges");

// Crops Vid, Olivo and Almendro; agents Pulgón (Aphis) and Grama; products
// Cobre (WP) and Azufre.
struct ConCatalogo : Entorno {
    ConCatalogo()
    {
        FilasConTexto(m->Cultivos, &Cultivo::NombreCultivo, {"Vid", "Olivo", "Almendro"});
        for (auto [comun, cientifico] : {std::pair{"Pulgón", "Aphis"}, std::pair{"Grama", ""}}) {
            m->Plagas.Crece();
            m->Plagas.Ultima().NombreComunPlaga = QString::fromUtf8(comun);
            m->Plagas.Ultima().NombreCientificoPlaga = QString::fromUtf8(cientifico);
        }
        for (auto [nombre, formulado] : {std::pair{"Cobre", "WP"}, std::pair{"Azufre", ""}}) {
            m->Fitosanitarios.Crece();
            m->Fitosanitarios.Ultima().NombreComercialFitosanitario = QString::fromUtf8(nombre);
            m->Fitosanitarios.Ultima().FormuladoFitosanitario = QString::fromUtf8(formulado);
        }
    }
    // Agent `etiqueta` at the end of crop `c`, with these products.
    void Agente(int c, const QString& etiqueta, const QStringList& productos = {})
    {
        Cultivo& cultivo = m->Cultivos[c];
        PlagaCultivo& p = cultivo.PlagasCultivo[size_t(++cultivo.NumPlagasCultivo)];
        p.NombrePlagaCultivo = etiqueta;
        for (const QString& producto : productos)
            p.NombreProductoPlagaCultivo[size_t(++p.NumProductosPlagaCultivo)] = producto;
    }
    QStringList Agentes(int c) const
    {
        QStringList r;
        for (int a = 1; a <= m->Cultivos[c].NumPlagasCultivo; ++a)
            r << m->Cultivos[c].PlagasCultivo[size_t(a)].NombrePlagaCultivo;
        return r;
    }
    QStringList Productos(int c, int a) const
    {
        QStringList r;
        const PlagaCultivo& p = m->Cultivos[c].PlagasCultivo[size_t(a)];
        for (int k = 1; k <= p.NumProductosPlagaCultivo; ++k)
            r << p.NombreProductoPlagaCultivo[size_t(k)];
        return r;
    }
    std::unique_ptr<FormGesPlagasCultivo> Abre()
    {
        auto v = std::make_unique<FormGesPlagasCultivo>(*m);
        v->show();
        return v;
    }
    QListWidget* L(FormGesPlagasCultivo& v, const char* nombre) { return Hijo<QListWidget>(v, nombre); }
};

} // namespace

// No crop stored, or one deleted since (above the crop count), or one past
// the tree's crops: the last crop is shown.
TEST(FormGesPlagasCultivo, AbreEnElCultivoGuardadoOEnElUltimo)
{
    const struct {
        qint16 guardado;
        const char* visto;
    } casos[] = {{0, "Almendro"}, {7, "Almendro"}, {-3, "Almendro"}, {2, "Olivo"}};
    for (const auto& c : casos) {
        ConCatalogo e;
        e.m->CultivoActualProductos = c.guardado;
        auto v = e.Abre();
        EXPECT_EQ(Hijo<QComboBox>(*v, "ComboCultivo")->currentText(), QString::fromUtf8(c.visto)) << c.guardado;
        EXPECT_EQ(Hijo<QComboBox>(*v, "ComboPlagas")->currentText(), QStringLiteral("Seleccione un elemento"));
        EXPECT_EQ(Entradas(Hijo<QComboBox>(*v, "ComboProductos")), QStringList({"Cobre (WP)", "Azufre"}));
    }
}

// One agent is listed unselected with its products; a product added without
// a pick is the register's last, and goes to that agent.
TEST(FormGesPlagasCultivo, UnAgenteRecibeElProducto)
{
    ConCatalogo e;
    e.Agente(3, QStringLiteral("Pulgón (Aphis)"), {QStringLiteral("Cobre (WP)")});
    auto v = e.Abre();
    EXPECT_EQ(Entradas(e.L(*v, "ListaPlagas")), QStringList{"Pulgón (Aphis)"});
    EXPECT_EQ(e.L(*v, "ListaPlagas")->currentRow(), -1);
    EXPECT_EQ(Entradas(e.L(*v, "ListaProductos")), QStringList{"Cobre (WP)"});
    EXPECT_EQ(e.m->EdicionPlagaCultivo.Modificado, 0);
    Pulsa(*v, "AgregarProducto");
    EXPECT_EQ(e.Productos(3, 1), QStringList({"Cobre (WP)", "Azufre"}));
    EXPECT_EQ(Entradas(e.L(*v, "ListaProductos")), QStringList({"Cobre (WP)", "Azufre"}));
}

// Without a pick the register's last agent is added; a second add changes
// nothing. A product command on a crop without agents changes nothing.
TEST(FormGesPlagasCultivo, AgregarSinElegirAñadeElUltimoUnaVez)
{
    ConCatalogo e;
    auto v = e.Abre();
    Pulsa(*v, "AgregarProducto");
    Pulsa(*v, "QuitarProducto");
    Pulsa(*v, "QuitarPlaga");
    EXPECT_TRUE(e.Agentes(3).isEmpty());
    Pulsa(*v, "AgregarPlaga");
    Pulsa(*v, "AgregarPlaga");
    EXPECT_EQ(e.Agentes(3), QStringList{"Grama"});
    Elige(*v, "ComboPlagas", QStringLiteral("Pulgón (Aphis)"));
    Pulsa(*v, "AgregarPlaga");
    EXPECT_EQ(e.Agentes(3), QStringList({"Grama", "Pulgón (Aphis)"}));
    EXPECT_EQ(Hijo<QComboBox>(*v, "ComboPlagas")->currentText(), QStringLiteral("Seleccione un agente externo"));
}

// Removing the second of three agents moves the third up with its products;
// the freed place keeps nothing for the next agent.
TEST(FormGesPlagasCultivo, QuitarElSegundoDeTresAgentes)
{
    ConCatalogo e;
    e.Agente(1, QStringLiteral("X"), {QStringLiteral("px")});
    e.Agente(1, QStringLiteral("Y"), {QStringLiteral("py")});
    e.Agente(1, QStringLiteral("Z"), {QStringLiteral("pz1"), QStringLiteral("pz2")});
    e.m->CultivoActualProductos = 1;
    auto v = e.Abre();
    PulsaEntrada(*v, "ListaPlagas", 1);
    EXPECT_EQ(Entradas(e.L(*v, "ListaProductos")), QStringList{"py"});
    Pulsa(*v, "QuitarPlaga");
    EXPECT_EQ(e.Agentes(1), QStringList({"X", "Z"}));
    EXPECT_EQ(e.Productos(1, 2), QStringList({"pz1", "pz2"}));
    EXPECT_TRUE(e.m->Cultivos[1].PlagasCultivo[3].NombrePlagaCultivo.isEmpty());
    EXPECT_EQ(e.m->Cultivos[1].PlagasCultivo[3].NumProductosPlagaCultivo, 0);
    EXPECT_TRUE(Entradas(e.L(*v, "ListaProductos")).isEmpty());
    Pulsa(*v, "AgregarPlaga");
    EXPECT_TRUE(e.Productos(1, 3).isEmpty());
}

// The tree has room for 50 agents a crop and 50 products an agent.
TEST(FormGesPlagasCultivo, ElAgenteOProducto51SeNiega)
{
    ConCatalogo e;
    QStringList productos;
    for (int k = 1; k <= 50; ++k)
        productos << QStringLiteral("p%1").arg(k);
    for (int a = 1; a <= 50; ++a)
        e.Agente(3, QStringLiteral("a%1").arg(a), a == 50 ? productos : QStringList());
    auto v = e.Abre();
    GuionTest guion;
    guion.Espera(Tipo::Aviso,
                 QStringLiteral("No se permite mas de 50 agentes por cultivo. Consulte al distribuidor del programa"));
    guion.Espera(Tipo::Aviso,
                 QStringLiteral("No se permite mas de 50 productos por agente. Consulte al distribuidor del programa"));
    Pulsa(*v, "AgregarPlaga");
    Pulsa(*v, "AgregarProducto");
    EXPECT_EQ(e.m->Cultivos[3].NumPlagasCultivo, 50);
    EXPECT_EQ(e.m->Cultivos[3].PlagasCultivo[50].NumProductosPlagaCultivo, 50);
}

// Cancel puts back the tree as the window found it and writes nothing.
TEST(FormGesPlagasCultivo, CancelarDejaTodoComoAlAbrir)
{
    ConCatalogo e;
    e.Agente(3, QStringLiteral("A"), {QStringLiteral("pa")});
    e.Agente(3, QStringLiteral("B"));
    ASSERT_TRUE(GrabaFicheroCultivos(*e.m));
    const QByteArray antes = LeeBytes(e.Ruta(kFicheroCultivos));
    auto v = e.Abre();
    Pulsa(*v, "AgregarPlaga");
    Pulsa(*v, "AgregarProducto");
    PulsaEntrada(*v, "ListaPlagas", 0);
    Pulsa(*v, "QuitarPlaga");
    Pulsa(*v, "Cancelar");
    EXPECT_EQ(LeeBytes(e.Ruta(kFicheroCultivos)), antes);
    EXPECT_EQ(e.m->EdicionPlagaCultivo.Modificado, 0);
    ASSERT_TRUE(GrabaFicheroCultivos(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kFicheroCultivos))), HexDe(antes));
}

// Accept keeps the crop and agent shown and writes the tree; opening on a
// crop with two agents already counts as a change.
TEST(FormGesPlagasCultivo, AceptarGuardaCultivoYAgente)
{
    ConCatalogo e;
    e.Agente(2, QStringLiteral("A"));
    e.Agente(2, QStringLiteral("B"));
    auto v = e.Abre();
    Elige(*v, "ComboCultivo", QStringLiteral("Olivo"));
    PulsaEntrada(*v, "ListaPlagas", 1);
    Pulsa(*v, "Aceptar");
    EXPECT_EQ(e.m->CultivoActualProductos, 2);
    EXPECT_EQ(e.m->PlagaActualProductos, 2);
    auto otra = OtraEjecucion(*e.m);
    LeeFicheroCultivos(*otra);
    EXPECT_EQ(otra->CultivoActualProductos, 2);
    EXPECT_EQ(otra->PlagaActualProductos, 2);
}

// The close box writes the changes and forgets the crop shown.
TEST(FormGesPlagasCultivo, LaCajaDeCierreGrabaYOlvidaElCultivo)
{
    ConCatalogo e;
    e.m->CultivoActualProductos = 1;
    auto v = e.Abre();
    Pulsa(*v, "AgregarPlaga");
    v->close();
    EXPECT_EQ(e.m->CultivoActualProductos, 0);
    EXPECT_EQ(e.m->PlagaActualProductos, 0);
    auto otra = OtraEjecucion(*e.m);
    LeeFicheroCultivos(*otra);
    ASSERT_EQ(otra->NumCultivos(), 3);
    EXPECT_EQ(otra->Cultivos[1].NumPlagasCultivo, 1);
    EXPECT_EQ(otra->Cultivos[1].PlagasCultivo[1].NombrePlagaCultivo, QStringLiteral("Grama"));
    EXPECT_EQ(otra->CultivoActualProductos, 1);
}

// After the agent "+" the new agent is the one its list shows, and the one
// added.
TEST(FormGesPlagasCultivo, TrasElMasSeAñadeLoQueSeVe)
{
    ConCatalogo e;
    auto v = e.Abre();
    Elige(*v, "ComboPlagas", QStringLiteral("Pulgón (Aphis)"));
    EnModal<QDialog>([](QDialog& agente) {
        Escribe(Caja(agente, "TextNombreComun"), QStringLiteral("Trips"));
        Pulsa(agente, "Aceptar");
    });
    Pulsa(*v, "BotonPlagas");
    EXPECT_EQ(Hijo<QComboBox>(*v, "ComboPlagas")->currentText(), QStringLiteral("Trips"));
    Pulsa(*v, "AgregarPlaga");
    EXPECT_EQ(e.Agentes(3), QStringList{"Trips"});
}

} // namespace prueba_form_ges_plagas_cultivo_test
