#pragma once
// A per-record report in tests (the notebook's and the cross-compliance
// registers'): the print dialog answered by a script, entries of its record
// list picked by position or none, and the documents caught with the fixed
// metrics of CapturaImpresion.

#include "core/modelo.h"
#include "platform/cajas.h"
#include "support/ayuda.h"
#include "support/impresion.h"

#include <QDialog>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

class InformeElegido : public ::testing::Test {
public:
    using Informe = void (*)(QWidget*, Modelo&);

protected:
    // The section's print button: the kind flag, then the report, with the
    // dialog answered by `boton` after picking the entries at `elegidas`.
    // The texts of the document that went out (none when none did).
    QStringList Imprime(Informe informe, EstadoEdicion& edicion, std::vector<int> elegidas = {},
                        const char* boton = "CmdOk")
    {
        const size_t antes = captura.documentos.size();
        lista.clear();
        edicion.Imprimiendo = -1;
        RespondeImpresion(boton, [this, elegidas](QDialog* d) {
            auto* combo = d->findChild<ComboElegir*>(QStringLiteral("ComboElementos"));
            ASSERT_TRUE(combo);
            for (int i = 0; i < combo->count(); ++i)
                lista << combo->itemText(i);
            for (int i : elegidas) {
                ASSERT_LT(i, combo->count());
                emit combo->Elegido(i, combo->itemText(i));
            }
        });
        informe(nullptr, m);
        EXPECT_EQ(edicion.Imprimiendo, 0);
        EXPECT_EQ(m.ImpresionCancelada, 0);
        return captura.documentos.size() > antes ? captura.Textos() : QStringList();
    }
    const DocumentoImpreso& Doc() const { return captura.documentos.back(); }

    // The texts of the dialog's record list at its last opening.
    QStringList lista;
    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
};
