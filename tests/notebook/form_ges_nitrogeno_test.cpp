// The fertilisation section and its editor: the packed product columns, the
// cost from the register and its lock, the place and fertiliser "+", the
// booking out of the raw-material store, and what Accept writes.

#include "cuaderno.h"

#include "base/textos.h"
#include "core/rutas.h"
#include "notebook/form_ges_nitrogeno.h"
#include "notebook/seccion_campo.h"
#include "platform/rejilla.h"
#include "masters/form_ges_fertilizantes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace prueba_form_ges_nitrogeno_test {

namespace {

using Editor = FormGesNitrogeno;

// The registers with, besides "Quelato Fe" at 20 and "Foliar NPK" at 4, a
// later "Quelato Fe" at 99 and "Humus" at 3 without a package unit.
struct Banco : ConCampaña {
    Banco()
    {
        LlenaRegistros();
        for (const auto& [nombre, precio] : {std::pair{"Quelato Fe", 99.0f}, std::pair{"Humus", 3.0f}}) {
            m->Fertilizantes.Crece();
            m->Fertilizantes.Ultima().NombreComercialFertilizante = QString::fromUtf8(nombre);
            m->Fertilizantes.Ultima().PrecioFertilizante = precio;
        }
        PreparaRutaCampaña(*m);
    }
    std::unique_ptr<Editor> Nuevo() { return EditorNuevo<Editor>(*m, m->Abonados, m->EdicionAbonado); }
    std::unique_ptr<Editor> Edita(int fila) { return EditorEnFila<Editor>(*m, m->EdicionAbonado, fila); }
    // `cantidad` of `producto` entered into the store.
    void Existencias(const QString& producto, float cantidad)
    {
        m->MovimientosAlmacen.Crece();
        MovimientoAlmacen& mov = m->MovimientosAlmacen.Ultima();
        mov.FechaMovimientoAlmacen = 46000;
        mov.ProductoMovimientoAlmacen = producto;
        mov.CantidadMovimientoAlmacen = cantidad;
        mov.EntradaMovimientoAlmacen = -1;
    }
    void Guarda(const Abonado& a)
    {
        m->Abonados.Crece();
        m->Abonados.Ultima() = a;
        ASSERT_TRUE(GrabaFicheroAbonados(*m));
    }
    QString Fichero() const { return RutaFicheroCampaña(*m, QStringLiteral("Fertilizantes ")); }
    Tabla<Abonado> EnFichero() const
    {
        return TablaEnFichero(*m, LeeFicheroAbonados, &Modelo::Abonados);
    }
};

Abonado ConProductos(std::initializer_list<std::pair<int, const char*>> huecos, float coste = 0)
{
    Abonado a;
    a.FechaAbonado = DiaOle(QDate(2026, 4, 1));
    a.FincaAbonado = QStringLiteral("S1");
    a.PorParcelaAbonado = -1;
    a.CultivoAbonado = QStringLiteral("Olivo");
    for (const auto& [k, nombre] : huecos) {
        a.ProductoAbonado[size_t(k)] = QString::fromUtf8(nombre);
        a.CantidadAbonado[size_t(k)] = float(k);
    }
    a.CosteAbonado = coste;
    a.BloquearPrecioAbonado = -1;
    return a;
}

QString Coste(QObject& w)
{
    return Caja(w, "TextCoste")->text();
}

// The boxes of product slot k are numbered k - 1.
QLineEdit* Cantidad(QObject& w, int k)
{
    return Caja(w, QStringLiteral("TextCantidad%1").arg(k - 1));
}

QComboBox* Producto(QObject& w, int k)
{
    return Hijo<QComboBox>(w, QStringLiteral("ComboProducto%1").arg(k - 1));
}

} // namespace

// ---------------------------------------------------------------- the list

TEST(Abonado, LasColumnasDeProductoSiguenAlHuecoMayor)
{
    Banco b;
    FormGesCampo* hub = b.AbreCuaderno(15);
    EXPECT_EQ(hub->SeccionVisible(), 4);
    Rejilla* g = Hijo<Rejilla>(hub, "GridNitrogeno");
    EXPECT_EQ(Fila(g, 0), (QStringList{"    Nº", "     Fecha", "       Finca donde se aplica", "             Cultivo",
                                      "Coste total", "                         Observaciones"}));

    b.Guarda(ConProductos({{3, "Quelato Fe"}, {7, "Foliar NPK"}}, 88));
    hub->CambiaSeccion(4);
    ASSERT_EQ(g->Columnas(), 20);
    EXPECT_EQ(g->Texto(0, 4), QStringLiteral("        Nombre producto 1"));
    EXPECT_EQ(g->Texto(0, 17), QStringLiteral("Cantidad 7"));
    const QStringList fila = Fila(g, 1);
    EXPECT_EQ(fila.mid(0, 8), (QStringList{"1", "01/04/2026", "S1", "Olivo", "Quelato Fe", "3", "Foliar NPK", "7"}));
    EXPECT_EQ(fila[8], QString());
    EXPECT_EQ(fila[18], QStringLiteral("88"));
}

TEST(Abonado, EliminarUnaFilaDeArribaMueveTodosLosHuecos)
{
    Banco b;
    b.Guarda(ConProductos({{1, "Humus"}}, 1));
    b.Guarda(ConProductos({{2, "Quelato Fe"}, {10, "Guano"}}, 2));
    b.Guarda(ConProductos({{5, "Foliar NPK"}}, 3));
    const Abonado segunda = b.m->Abonados[2];
    const Abonado tercera = b.m->Abonados[3];
    FormGesCampo* hub = b.AbreCuaderno(15);
    PulsaFila(Hijo<Rejilla>(hub, "GridNitrogeno"), 1);
    PulsaConfirmando(*hub, "EliminarNitrogeno",
                     QStringLiteral("Confirmar la eliminación de este apunte sobre aplicación de nitrógeno  ¿Esta seguro?"));
    const Tabla<Abonado> f = b.EnFichero();
    ASSERT_EQ(f.Num(), 2);
    for (const Tabla<Abonado>* t : std::initializer_list<const Tabla<Abonado>*>{&b.m->Abonados, &f}) {
        for (int k = 1; k <= Abonado::MaxProductos; ++k) {
            EXPECT_EQ((*t)[1].ProductoAbonado[size_t(k)], segunda.ProductoAbonado[size_t(k)]) << k;
            EXPECT_EQ((*t)[1].CantidadAbonado[size_t(k)], segunda.CantidadAbonado[size_t(k)]) << k;
            EXPECT_EQ((*t)[2].ProductoAbonado[size_t(k)], tercera.ProductoAbonado[size_t(k)]) << k;
        }
        EXPECT_FLOAT_EQ((*t)[1].CosteAbonado, 2);
        EXPECT_FLOAT_EQ((*t)[2].CosteAbonado, 3);
    }
}

// ---------------------------------------------------------------- the cost

TEST(Abonado, ElCosteUsaElPrimerPrecioYSeRedondea)
{
    Banco b;
    auto w = b.Nuevo();
    EXPECT_EQ(Producto(*w, 10)->currentText(), QStringLiteral("Selecciona el producto"));
    Elige(Producto(*w, 1), QStringLiteral("Quelato Fe"));
    Escribe(Cantidad(*w, 1), QStringLiteral("1,5"));
    EXPECT_EQ(Cantidad(*w, 1)->text(), QStringLiteral("1.5"));
    EXPECT_FLOAT_EQ(b.m->Abonados[1].CantidadAbonado[1], 1.5f);
    EXPECT_EQ(Coste(*w), QStringLiteral("30")) << "the first Quelato Fe, at 20";
    Elige(Producto(*w, 4), QStringLiteral("Humus"));
    Escribe(Cantidad(*w, 4), QStringLiteral("0.3333"));
    EXPECT_EQ(Coste(*w), QStringLiteral("31"));   // 30 + 0.9999
    EXPECT_FLOAT_EQ(b.m->Abonados[1].CosteAbonado, 31);
    // A product picked after its quantity is priced at once.
    Elige(Producto(*w, 4), QStringLiteral("Foliar NPK"));
    EXPECT_EQ(Coste(*w), QStringLiteral("31.33"));
    Pulsa(*w, "Cancelar");
}

// A quantity typed with its thousands grouped and a decimal comma keeps its
// thousands; a text with one kind of mark reads as before.
TEST(Abonado, LaCantidadConMilesYComaDecimalConservaLosMiles)
{
    const struct {
        const char* tecleado;
        const char* mostrado;
        float valor;
    } casos[] = {
        {"1.234,5", "1234.5", 1234.5f},
        {"1.234", "1.234", 1.234f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        Banco b;
        auto w = b.Nuevo();
        Elige(Producto(*w, 1), QStringLiteral("Quelato Fe"));
        Escribe(Cantidad(*w, 1), QString::fromUtf8(c.tecleado));
        EXPECT_EQ(Cantidad(*w, 1)->text(), QString::fromUtf8(c.mostrado));
        EXPECT_FLOAT_EQ(b.m->Abonados[1].CantidadAbonado[1], c.valor);
        Pulsa(*w, "Cancelar");
    }
}

// A quantity typed key by key keeps what was typed until the box is left
// and is read at every key as the box will keep it: a comma is not turned
// into a point before the next key shows whether it groups thousands.
TEST(Abonado, LaCantidadTecleadaSeLeeComoLaCajaLaDeja)
{
    const struct {
        const char* tecleado;
        const char* alDejar;
        float valor;
        float coste;   // at the first Quelato Fe's 20
    } casos[] = {
        {"1,234.5", "1234.5", 1234.5f, 24690},
        {"1.234,5", "1234.5", 1234.5f, 24690},
        {"1,5", "1.5", 1.5f, 30},
        {"1,234", "1.234", 1.234f, 24.68f},
        {"1.234", "1.234", 1.234f, 24.68f},
        {"12", "12", 12, 240},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        Banco b;
        Abonado a = ConProductos({{1, "Quelato Fe"}});
        a.BloquearPrecioAbonado = 0;
        b.Guarda(a);
        auto w = b.Edita(1);
        Borra(Cantidad(*w, 1));
        Teclea(Cantidad(*w, 1), QString::fromUtf8(c.tecleado));
        EXPECT_EQ(Cantidad(*w, 1)->text(), QString::fromUtf8(c.tecleado));
        EXPECT_FLOAT_EQ(b.m->Abonados[1].CantidadAbonado[1], c.valor);
        Deja(Cantidad(*w, 1));
        EXPECT_EQ(Cantidad(*w, 1)->text(), QString::fromUtf8(c.alDejar));
        Pulsa(*w, "AceptarNitrogeno");
        ASSERT_FALSE(w->isVisible());
        const Tabla<Abonado> f = b.EnFichero();
        ASSERT_EQ(f.Num(), 1);
        EXPECT_FLOAT_EQ(f[1].CantidadAbonado[1], c.valor);
        EXPECT_FLOAT_EQ(f[1].CosteAbonado, c.coste);
    }
}

TEST(Abonado, ConElPrecioBloqueadoElCosteSeQuedaHastaQuitarlo)
{
    Banco b;
    b.Guarda(ConProductos({{2, "Quelato Fe"}}, 55));   // locked, 2 kg
    auto w = b.Edita(1);
    EXPECT_EQ(Coste(*w), QStringLiteral("55"));
    b.m->Fertilizantes[1].PrecioFertilizante = 30;
    w->CalculaCoste();
    EXPECT_EQ(Coste(*w), QStringLiteral("55"));
    Pulsa(*w, "CheckNitrogeno");
    EXPECT_EQ(Coste(*w), QStringLiteral("60"));
    EXPECT_EQ(b.m->Abonados[1].BloquearPrecioAbonado, 0);
    Pulsa(*w, "AceptarNitrogeno");
    EXPECT_FLOAT_EQ(b.EnFichero()[1].CosteAbonado, 60);
}

// Accepted without a change, a stored application keeps the cost it held:
// the cost at today's prices it was shown with does not stay in the row,
// where the next write of another application would store it.
TEST(Abonado, AceptadoSinCambiosGuardaSuCoste)
{
    Banco b;
    Abonado a = ConProductos({{2, "Quelato Fe"}}, 55);
    a.BloquearPrecioAbonado = 0;
    b.Guarda(a);
    auto w = b.Edita(1);
    EXPECT_EQ(Coste(*w), QStringLiteral("40"));
    Pulsa(*w, "AceptarNitrogeno");
    EXPECT_FALSE(w->isVisible());
    EXPECT_FLOAT_EQ(b.m->Abonados[1].CosteAbonado, 55);
    EXPECT_EQ(b.m->Abonados[1].FechaAbonado, a.FechaAbonado);
}

// ---------------------------------------------------------------- the "+"

// The "+" above the product lines puts the fertiliser it made into the
// first line left empty, picked as the user picks one; the other lines keep
// their products, and the cost follows.
TEST(Abonado, ElMasDeFertilizantesVaALaPrimeraLineaVacia)
{
    Banco b;
    b.m->Categorias.Crece();
    b.m->Categorias.Ultima().NombreCategoria = QStringLiteral("Fertilizantes");
    b.m->Subcategorias.Crece();
    b.m->Subcategorias.Ultima().NombreSubcategoria = QStringLiteral("Guano");
    b.m->Subcategorias.Ultima().CategoriaSubcategoria = QStringLiteral("Fertilizantes");
    auto w = b.Nuevo();
    Elige(Producto(*w, 1), QStringLiteral("Quelato Fe"));
    Escribe(Cantidad(*w, 1), QStringLiteral("2"));
    Elige(Producto(*w, 3), QStringLiteral("Foliar NPK"));
    Escribe(Cantidad(*w, 3), QStringLiteral("5"));
    bool abierto = false;
    EnModal<FormGesFertilizantes>([&](FormGesFertilizantes& f) {
        abierto = true;
        Elige(f, "ComboCategoria", QStringLiteral("Fertilizantes"));
        Elige(f, "ComboSubcategoria", QStringLiteral("Guano"));
        Escribe(Caja(f, "TextPrecio"), QStringLiteral("7"));
        Pulsa(f, "AceptarFer");
    });
    Pulsa(*w, "BotonProducto1");
    EXPECT_TRUE(abierto);
    EXPECT_EQ(Producto(*w, 1)->currentText(), QStringLiteral("Quelato Fe"));
    EXPECT_EQ(Producto(*w, 3)->currentText(), QStringLiteral("Foliar NPK"));
    EXPECT_EQ(Producto(*w, 2)->currentText(), QStringLiteral("Guano"));
    EXPECT_EQ(Producto(*w, 4)->currentText(), QStringLiteral("Selecciona el producto"));
    EXPECT_TRUE(Entradas(Producto(*w, 4)).contains(QStringLiteral("Guano")));
    EXPECT_EQ(b.m->Abonados.Ultima().ProductoAbonado[2], QStringLiteral("Guano"));
    EXPECT_EQ(Coste(*w), QStringLiteral("60"));
    Escribe(Cantidad(*w, 2), QStringLiteral("1"));
    PulsaConAviso(*w, "AceptarNitrogeno", QStringLiteral("Es conveniente asignar un nombre de finca"));
    const Abonado a = b.EnFichero()[1];
    EXPECT_EQ(a.ProductoAbonado[1], QStringLiteral("Quelato Fe"));
    EXPECT_EQ(a.ProductoAbonado[2], QStringLiteral("Guano"));
    EXPECT_EQ(a.ProductoAbonado[3], QStringLiteral("Foliar NPK"));
    EXPECT_EQ(a.ProductoAbonado[4], QString()) << "the prompt is no product";
    EXPECT_FLOAT_EQ(a.CosteAbonado, 67);
}

TEST(Abonado, UnaFincaAñadidaConMasSeGuardaSinElegirla)
{
    Banco b;
    b.m->ModoParcela = 0;
    auto w = b.Nuevo();
    EXPECT_EQ(Hijo<QLabel>(*w, "Label11")->text(), QStringLiteral("Finca"));
    FincaNuevaEnModal(QStringLiteral("Finca Sur"));
    Pulsa(*w, "BotonFinca");
    Escribe(Caja(*w, "TextObservacionesNitrogeno"), QStringLiteral("abonado de fondo"));
    Pulsa(*w, "AceptarNitrogeno");
    const Abonado a = b.EnFichero()[1];
    EXPECT_EQ(a.FincaAbonado, QStringLiteral("Finca Sur"));
    EXPECT_EQ(a.PorParcelaAbonado, 0);
    EXPECT_EQ(a.FechaAbonado, HoyOle());
    EXPECT_EQ(a.CultivoAbonado, QString());
}

// ---------------------------------------------------------------- the store

TEST(Abonado, DescontarDelAlmacen)
{
    struct Hueco {
        const char* producto;
        const char* cantidad;
    };
    struct Movimiento {
        const char* producto;
        float cantidad;
        float precio;
        const char* unidad;
    };
    struct Caso {
        const char* nombre;
        std::vector<Hueco> huecos;
        std::vector<std::pair<const char*, float>> existencias;
        QStringList avisos;
        std::vector<Movimiento> salidas;
    };
    const QString descontado = QStringLiteral("Producto descontado en almacén de materias primas");
    const Caso casos[] = {
        {"un hueco de cantidad 0 no cuenta", {{"Quelato Fe", "0"}, {"Foliar NPK", "2"}}, {{"Foliar NPK", 5}},
         {descontado}, {{"Foliar NPK", 2, 4, "Lt."}}},
        {"el segundo hueco del mismo producto ya no cabe", {{"Quelato Fe", "3"}, {"Quelato Fe", "4"}},
         {{"Quelato Fe", 5}},
         {QStringLiteral("No existe cantidad suficiente del producto nº 2 en almacén"),
          QStringLiteral("Existencias=  2 Unidades"), descontado},
         {{"Quelato Fe", 3, 20, "Kg."}}},
        {"un fertilizante sin unidad de envase", {{"Humus", "1.5"}}, {{"Humus", 2}},
         {QStringLiteral("La casilla de unidades en el apartado de fertilizantes se encuentra vacía"), descontado},
         {{"Humus", 1.5f, 3, ""}}},
        {"nada cabe", {{"Quelato Fe", "9"}}, {},
         {QStringLiteral("No existe cantidad suficiente del producto nº 1 en almacén"),
          QStringLiteral("Existencias=  0 Unidades")},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        for (const auto& [producto, cantidad] : c.existencias)
            b.Existencias(QString::fromUtf8(producto), cantidad);
        const int antes = b.m->MovimientosAlmacen.Num();
        auto w = b.Nuevo();
        for (size_t k = 0; k < c.huecos.size(); ++k) {
            Elige(Producto(*w, int(k) + 1), QString::fromUtf8(c.huecos[k].producto));
            Escribe(Cantidad(*w, int(k) + 1), QString::fromUtf8(c.huecos[k].cantidad));
        }
        {
            GuionTest g;
            for (const QString& aviso : c.avisos)
                g.Espera(Dialogo::Tipo::Aviso, aviso);
            Pulsa(*w, "BotonAlmacen");
        }
        const bool reservado = !c.salidas.empty();
        EXPECT_EQ(Boton(*w, "BotonAlmacen")->isEnabled(), !reservado);
        EXPECT_EQ(Boton(*w, "Cancelar")->isEnabled(), !reservado);
        EXPECT_EQ(Caja(*w, "TextFechaNitrogeno")->text(), TextoFechaCorta(HoyOle())) << "undated: today";
        // What was booked is in the store file at once.
        auto otra = OtraEjecucion(*b.m);
        LeeFicheroAlmacen(*otra);
        ASSERT_EQ(otra->MovimientosAlmacen.Num(), antes + int(c.salidas.size()));
        for (size_t k = 0; k < c.salidas.size(); ++k) {
            const MovimientoAlmacen& mov = otra->MovimientosAlmacen[antes + int(k) + 1];
            EXPECT_EQ(mov.ProductoMovimientoAlmacen, QString::fromUtf8(c.salidas[k].producto));
            EXPECT_FLOAT_EQ(mov.CantidadMovimientoAlmacen, c.salidas[k].cantidad);
            EXPECT_FLOAT_EQ(mov.PrecioMovimientoAlmacen, c.salidas[k].precio);
            EXPECT_EQ(mov.UnidadMovimientoAlmacen, QString::fromUtf8(c.salidas[k].unidad));
            EXPECT_EQ(mov.EntradaMovimientoAlmacen, 0);
            EXPECT_EQ(mov.FechaMovimientoAlmacen, HoyOle());
        }
        // The close box: after a booking it accepts, so that the mark
        // reaches the file; otherwise it cancels the new application.
        {
            GuionTest g;
            if (reservado)
                g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca"));
            w->close();
        }
        EXPECT_FALSE(w->isVisible());
        const Tabla<Abonado> f = b.EnFichero();
        ASSERT_EQ(f.Num(), reservado ? 1 : 0);
        if (!reservado)
            continue;
        EXPECT_EQ(f[1].DescontadoAbonado, -1);
        EXPECT_EQ(f[1].FechaAbonado, HoyOle());
        // After a restart the application cannot be booked again; a copy can.
        auto reinicio = OtraEjecucion(*b.m);
        LeeFicheroAbonados(*reinicio);
        {
            auto otraVez = EditorEnFila<Editor>(*reinicio, reinicio->EdicionAbonado, 1);
            EXPECT_FALSE(Boton(*otraVez, "BotonAlmacen")->isEnabled());
            Pulsa(*otraVez, "Cancelar");
        }
        reinicio->EdicionAbonado.Seleccion = 1;
        reinicio->EdicionAbonado.Copiando = -1;
        auto copia = EditorNuevo<Editor>(*reinicio, reinicio->Abonados, reinicio->EdicionAbonado);
        EXPECT_TRUE(Boton(*copia, "BotonAlmacen")->isEnabled());
        EXPECT_EQ(reinicio->Abonados[2].DescontadoAbonado, 0);
        Pulsa(*copia, "Cancelar");
    }
}

TEST(Abonado, LaSalidaDelAlmacenByteAByte)
{
    Banco b;
    b.Existencias(QStringLiteral("Quelato Fe"), 5);
    b.m->MovimientosAlmacen[1].PrecioMovimientoAlmacen = 20;
    b.m->MovimientosAlmacen[1].UnidadMovimientoAlmacen = QStringLiteral("Kg.");
    auto w = b.Nuevo();
    EligeFecha(*w, "BotonFecha", QDate(2026, 5, 6));
    Elige(Producto(*w, 1), QStringLiteral("Quelato Fe"));
    Escribe(Cantidad(*w, 1), QStringLiteral("2.5"));
    PulsaConAviso(*w, "BotonAlmacen", QStringLiteral("Producto descontado en almacén de materias primas"));
    EXPECT_EQ(HexDe(LeeBytes(RutaFicheroExplotacion(*b.m, QStringLiteral("Almacen ")))),
              HexDe(Hex("00 00"                                             // harvest movements
                        "02 00"                                             // raw-material movements
                        "00 00 00 00 00 76 E6 40  00 00 00 00 80 88 E6 40"  // dates 46000, 46148
                        "0A 00 51 00 75 00 65 00 6C 00 61 00 74 00 6F 00 20 00 46 00 65 00"  // "Quelato Fe"
                        "0A 00 51 00 75 00 65 00 6C 00 61 00 74 00 6F 00 20 00 46 00 65 00"
                        "00 00 A0 40  00 00 20 40"                          // quantities 5, 2.5
                        "00 00 A0 41  00 00 A0 41"                          // prices 20, 20
                        "FF FF  00 00"                                      // entry, exit
                        "03 00 4B 00 67 00 2E 00  03 00 4B 00 67 00 2E 00"  // "Kg."
                        "00 00"                                             // harvest invoices
                        "00 00"                                             // RutaAnagrama
                        "00 00")));                                         // PestañaAlmacen
    GuionTest g;
    g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca"));
    w->close();
}

TEST(Abonado, AceptarEscribeElAbonadoByteAByte)
{
    Banco b;
    auto w = b.Nuevo();
    EXPECT_EQ(Hijo<QLabel>(*w, "Label7")->text(), QStringLiteral("Nº 1"));
    Pulsa(*w, "OptionParcela");
    EligeFecha(*w, "BotonFecha", QDate(2026, 5, 6));
    Elige(*w, "ComboFinca", QStringLiteral("S1"));
    Elige(Producto(*w, 2), QStringLiteral("Foliar NPK"));
    Escribe(Cantidad(*w, 2), QStringLiteral("2.5"));
    Pulsa(*w, "AceptarNitrogeno");
    const QByteArray cantidades = Hex("00 00 00 00  00 00 20 40") + QByteArray(8 * 4, '\0');
    EXPECT_EQ(HexDe(LeeBytes(b.Fichero())),
              HexDe(Hex("01 00"                       // NumAbonados
                        "00 00"                       // DescontadoAbonado
                        "00 00 00 00 80 88 E6 40"     // FechaAbonado 46148 (6 May 2026)
                        "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"  // Cantidad1 … 4
                        "00 00 20 41"                 // CosteAbonado 10
                        "FF FF"                       // PorParcelaAbonado
                        "00 00  00 00")               // SemanaParcela, SemanaFinca
                    + cantidades                      // CantidadAbonado, slot by slot
                    + Hex("02 00 53 00 31 00"         // FincaAbonado "S1"
                          "05 00 4F 00 6C 00 69 00 76 00 6F 00"  // CultivoAbonado "Olivo"
                          "00 00  00 00  00 00  00 00"  // Producto1 … 4
                          "00 00"                     // ObservacionesAbonado
                          "00 00"                     // slot 1
                          "0A 00 46 00 6F 00 6C 00 69 00 61 00 72 00 20 00 4E 00 50 00 4B 00")  // slot 2 "Foliar NPK"
                    + QByteArray(8 * 2, '\0')         // slots 3 … 10
                    + Hex("00 00")));                 // BloquearPrecioAbonado
}

// A fertiliser's whole name shows in its list, even with the window as
// narrow as it goes.
TEST(Abonado, ElNombreEnteroDelFertilizanteSeVe)
{
    Banco b;
    const QString nombre = QStringLiteral("Fertiberia Nitrato amónico cálcico 27%");
    b.m->Fertilizantes.Crece();
    b.m->Fertilizantes.Ultima().NombreComercialFertilizante = nombre;
    Abonado a;
    a.FechaAbonado = DiaOle(QDate(2026, 3, 2));
    a.ProductoAbonado[1] = nombre;
    a.CantidadAbonado[1] = 19.8f;
    b.Guarda(a);
    auto w = b.Edita(1);
    w->resize(w->minimumSizeHint());
    QApplication::processEvents();
    auto* producto = Hijo<QComboBox>(*w, "ComboProducto0");   // slot 1
    ASSERT_EQ(producto->currentText(), nombre);
    EXPECT_TRUE(MuestraTodoElTexto(producto));
    Pulsa(*w, "Cancelar");
}

} // namespace prueba_form_ges_nitrogeno_test
