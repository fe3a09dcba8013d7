#pragma once
// A list of the holding hub over one of the current holding's tables: it
// shows only once a holding is selected. New on a full table says so, naming
// its records `queNoCabe` (explotacion_llena.h), unless the section says it
// in its own words.

#include "holding/explotacion_llena.h"
#include "holding/form_ges_explotacion.h"
#include "ventanas/seccion_tabla.h"

template <class T, class Editor>
class SeccionDeExplotacion : public SeccionTabla<T, Editor> {
public:
    using Base = SeccionTabla<T, Editor>;

    SeccionDeExplotacion(FormGesExplotacion& hub, Modelo& m, EstadoEdicion& ed, Tabla<T>& tabla,
                         const SeccionHub::Controles& c, std::vector<ColumnaTabla<T>> columnas,
                         typename Base::Escritor graba, QString textoEliminar, QString queNoCabe = {})
        : Base(&hub, m, ed, tabla, c, std::move(columnas), graba, std::move(textoEliminar)), hub_(hub),
          queNoCabe_(std::move(queNoCabe))
    {
    }

    bool Precondicion() override { return hub_.HayExplotacion(); }

protected:
    void TablaLlena() override
    {
        if (!queNoCabe_.isEmpty())
            AvisaTablaLlena(this->ventana_, queNoCabe_);
    }

    FormGesExplotacion& hub_;

private:
    QString queNoCabe_;
};
