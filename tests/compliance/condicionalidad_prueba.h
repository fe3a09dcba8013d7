#pragma once
// A holding with one campaign and the registers the cross-compliance
// windows pick from, for the compliance tests.

#include "compliance/form_ges_condicionalidad.h"
#include "core/modelo.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <memory>

class Rejilla;

// A compliance hub of type H over `m` as the main window opens it: loaded,
// shown at 1200 × 700, exposed and its first activation over.
template <class H>
H* AbreHubCumplimiento(Modelo& m, QPointer<H>& hub)
{
    hub = new H(m, nullptr);
    hub->Carga();
    hub->resize(1200, 700);
    hub->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(hub));
    QApplication::processEvents();
    return hub;
}

// Holding "Sur" with campaign "2026", current and with its folder made.
struct ConCondicionalidad : ConExplotacion {
    ConCondicionalidad();
    ~ConCondicionalidad();

    // The hub as the main window opens it, shown at 1200 × 700.
    FormGesCondicionalidad* AbreHub();
    // A grid of the hub.
    Rejilla* Grid(const char* nombre);
    QPointer<FormGesCondicionalidad> hub;

    // Sectors S1 (term "Lorca", 2.5 ha, crop "Olivo"), S2 ("Águilas", 1.25
    // ha, "Almendro"), S3 ("Lorca", 3 ha, no crop); farms "Finca Norte" (S1,
    // 4 ha) and "Finca Este" (S2, 1.25 ha); crops "Olivo" and "Almendro" in
    // the plan; groups "Talleres" and "Viveros"; recipients "Taller Sur"
    // (Talleres), "Vivero Vega" (Viveros), "Vivero Alto" (Viveros) and
    // "Sin Grupo" (none).
    void LlenaRegistros();

    // The editor as the hub opens it: on a new last row, on a copy of row
    // `fila`, or on row `fila`.
    template <class E, class T>
    std::unique_ptr<E> Nuevo(Tabla<T>& t, EstadoEdicion& ed)
    {
        return EditorNuevo<E>(*m, t, ed);
    }
    template <class E, class T>
    std::unique_ptr<E> Copia(Tabla<T>& t, EstadoEdicion& ed, int fila)
    {
        ed.Seleccion = fila;
        ed.Copiando = -1;
        return EditorNuevo<E>(*m, t, ed);
    }
    template <class E>
    std::unique_ptr<E> Edita(EstadoEdicion& ed, int fila)
    {
        return EditorEnFila<E>(*m, ed, fila);
    }

    // The campaign file of `palabra` ("Plantacion "): its path and bytes.
    QString Fichero(const QString& palabra) const;
    QByteArray Bytes(const QString& palabra) const;
};
