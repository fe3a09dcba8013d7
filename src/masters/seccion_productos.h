#pragma once
// A product list of the window "Maestros" (plant-protection products,
// fertilisers): a click below the last row picks the last row, the printed
// list behind Print, and an export button, enabled while the list has
// records, that writes the list as a spreadsheet.

#include "masters/seccion_maestro.h"

#include <QPushButton>

#include <functional>

template <class T, class Editor>
class SeccionProductos : public SeccionDeMaestros<T, Editor> {
public:
    using Base = SeccionDeMaestros<T, Editor>;

    // The export: its button's name, then what ExportaListaMaestros takes.
    struct Exportacion {
        const char* boton;
        QString nombre;
        std::vector<double> anchos;
        const char* centradas;
        const char* derecha = "";
    };

    SeccionProductos(FormGesDestinatarios& hub, Modelo& m, EstadoEdicion& ed, Tabla<T>& tabla,
                     const SeccionHub::Controles& c, std::vector<ColumnaTabla<T>> columnas,
                     typename Base::Escritor graba, QString textoEliminar,
                     std::function<void(QWidget*, Modelo&)> imprime, Exportacion e)
        : Base(hub, m, ed, tabla, c, std::move(columnas), std::move(graba), std::move(textoEliminar))
    {
        this->tope_ = true;
        excel_ = BotonExportar(*this, e.boton);
        this->AlImprimir = [this, imprime = std::move(imprime)] {
            imprime(this->ventana_, this->m_);
            this->hub_.Activa();
        };
        QObject::connect(excel_, &QPushButton::clicked, this, [this, e = std::move(e)] {
            ExportaListaMaestros(*this, this->m_, e.nombre, e.anchos, e.centradas, e.derecha);
        });
    }

    void ActivaBotones() override
    {
        Base::ActivaBotones();
        excel_->setEnabled(this->NumRegistros() > 0);
    }

private:
    QPushButton* excel_;
};
