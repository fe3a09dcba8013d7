#pragma once
// A stand-in for a window whose lists an editor refills when it closes (the
// editor's caller), for windows that are not the one under test.

#include "support/ventanas.h"
#include "ventanas/ventanas.h"

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <type_traits>
#include <vector>

// Registered as open under the window's name `ventana`, with one list of type
// L (a QComboBox, a ComboElegir, a QListWidget) for each name of `listas`,
// each holding the item `inicial` when one is given; a QComboBox is editable
// when `editable`. The window is of type V as the program looks it up.
template <class L = QComboBox, class V = QWidget>
class VentanaSuplente {
public:
    VentanaSuplente(const NombreObjeto& ventana, const QStringList& listas, const QString& inicial = QString(),
                    bool editable = false)
    {
        w_.setObjectName(ventana.Texto());
        for (const QString& nombre : listas) {
            auto* lista = new L(&w_);
            lista->setObjectName(nombre);
            if constexpr (std::is_base_of_v<QComboBox, L>) {
                if (editable)
                    lista->setEditable(true);
            }
            if (!inicial.isEmpty())
                lista->addItem(inicial);
            listas_.push_back(lista);
        }
        Ventanas::Registra(&w_);
    }
    VentanaSuplente(const VentanaSuplente&) = delete;
    VentanaSuplente& operator=(const VentanaSuplente&) = delete;

    QString Nombre() const { return w_.objectName(); }
    // The lists in the order of their names.
    const std::vector<L*>& Listas() const { return listas_; }
    L* Lista() const { return listas_.front(); }
    L* Lista(const NombreObjeto& nombre) const { return w_.template findChild<L*>(nombre.Texto()); }

private:
    V w_;
    std::vector<L*> listas_;
};
