#pragma once
// The week grids of a programme window on a screen too short for all 26
// weeks of each half of the year.

#include "platform/rejilla.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <array>

// The window made shorter than its weeks takes that height; its two grids
// scroll together down to the last week, and no column goes under a scroll
// bar. At its own height every week is in sight without scrolling.
inline void SemanasDesplazables(QWidget& ventana)
{
    Activa(ventana);
    const std::array<Rejilla*, 2> grids = {Hijo<Rejilla>(ventana, "GridLista1"), Hijo<Rejilla>(ventana, "GridLista2")};
    for (Rejilla* g : grids) {
        ASSERT_TRUE(g);
        EXPECT_EQ(g->verticalScrollBar()->maximum(), 0) << g->objectName().toStdString();
    }
    const int alto = 450;
    ASSERT_LT(alto, ventana.height());
    ventana.resize(ventana.width(), alto);
    // Waited for at most 2 s: the assertion under it tells the height kept.
    static_cast<void>(QTest::qWaitFor([&] { return ventana.height() == alto; }, 2000));
    ASSERT_EQ(ventana.height(), alto) << "no se estrecha por debajo de " << ventana.minimumSizeHint().height();
    QApplication::processEvents();
    Rejilla* primera = grids[0];
    ASSERT_GT(primera->verticalScrollBar()->maximum(), 0);
    primera->verticalScrollBar()->setValue(primera->verticalScrollBar()->maximum());
    for (Rejilla* g : grids) {
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_EQ(g->verticalScrollBar()->value(), g->verticalScrollBar()->maximum());
        const QRect visto = g->viewport()->rect();
        const QRect ultima = g->RectanguloCelda(26, 2);
        EXPECT_TRUE(visto.contains(ultima)) << ultima.y() << " " << visto.height();
        const QRect esquina = g->RectanguloCelda(26, g->Columnas() - 1);
        EXPECT_LE(esquina.right(), visto.right());
    }
}
