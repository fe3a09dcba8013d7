#pragma once
// The rich-text windows (the text-report window, the field notebook's
// listing) as the user gets them: the text mode set, the window shown and
// exposed; their text box and their option buttons.

#include "core/modelo.h"
#include "platform/texto_rico.h"
#include "reports/form_rich.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <memory>

// The window W of `m` shown in mode `modo` (the model's ModoEditorTexto),
// kModo unless the test says otherwise.
template <class W, quint8 kModo>
struct VentanaTexto {
    explicit VentanaTexto(Modelo& m, quint8 modo = kModo)
    {
        m.ModoEditorTexto = modo;
        w = std::make_unique<W>(m);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    std::unique_ptr<W> w;
    W& operator*() { return *w; }
    W* operator->() { return w.get(); }
};

// The window's option button `i` (cmdOpcion_i).
inline QPushButton* Opcion(QWidget& w, int i)
{
    return Boton(w, QStringLiteral("cmdOpcion_%1").arg(i));
}

// The window's text box.
inline TextoRico& Texto(QWidget& w)
{
    auto* t = w.findChild<TextoRico*>(QStringLiteral("RichTextBox"));
    EXPECT_NE(t, nullptr);
    return *t;
}

// The plain text of the report window that the button `boton` of `ventana`
// opens, the window closed at once.
inline QString TextoDelInforme(const QObject& ventana, const NombreObjeto& boton)
{
    QString texto;
    AlAbrirseModal([&texto](QDialog* d) {
        auto* f = qobject_cast<FormRich*>(d);
        EXPECT_TRUE(f) << d->objectName().toStdString();
        if (f)
            texto = f->Texto().TextoPlano();
        d->reject();
    });
    Pulsa(ventana, boton);
    return texto;
}
