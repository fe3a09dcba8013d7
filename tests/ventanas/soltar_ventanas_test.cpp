// The windows that work on a holding's data let go before another holding
// loads: editors first, then the windows that opened them, then the lists,
// each turn in the order its windows asked.

#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QWidget>

namespace prueba_soltar_ventanas_test {

TEST(SoltarVentanas, EditoresLuegoVentanasLuegoListas)
{
    using T = Ventanas::TurnoSoltar;
    QStringList orden;
    QWidget almacen, factura, otraLista, apunte;
    const struct {
        QWidget* ventana;
        const char* nombre;
        T turno;
    } avisos[] = {{&almacen, "almacen", T::Lista},  {&factura, "factura", T::Ventana},
                  {&otraLista, "libro", T::Lista},  {&apunte, "apunte", T::Editor}};
    for (const auto& a : avisos)
        Ventanas::AvisaAlSoltar(a.ventana, [&orden, n = a.nombre](bool) { orden << QString::fromUtf8(n); }, a.turno);
    {
        QWidget idaAntes;
        Ventanas::AvisaAlSoltar(&idaAntes, [&orden](bool) { orden << QStringLiteral("destruida"); }, T::Editor);
    }
    LimpiaGridsExplotacion();
    EXPECT_EQ(orden, (QStringList{"apunte", "factura", "almacen", "libro"}));

    // Each was told once.
    orden.clear();
    LimpiaGridsCampaña();
    EXPECT_TRUE(orden.isEmpty());
}

} // namespace prueba_soltar_ventanas_test
