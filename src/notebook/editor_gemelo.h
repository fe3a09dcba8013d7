#pragma once
// The frame the harvest, analysis and inspection editors share on the
// notebook's entry flow: the date, the person or company picked by recipient
// group, the currency label and the ways out.

#include "masters/masters.h"
#include "notebook/capa_entrada.h"
#include "platform/cajas.h"
#include "ventanas/destinatario_entrada.h"
#include "ventanas/editor_entrada.h"
#include "ventanas/fecha_campo.h"
#include "ventanas/servicios.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

// The frame of the three twin editors on the entry flow: the date, the
// currency label, Accept and Cancel, and the close box (Cancel, unless the
// editor says its entry must be accepted). Each editor lays out its
// recipient rows (destinatario_) among its own controls.
template <class T>
class EditorGemelo : public EditorEntrada<T> {
protected:
    using Base = EditorEntrada<T>;

    EditorGemelo(Modelo& m, EstadoEdicion& ed, Tabla<T>& tabla, QWidget* padre, double T::*fecha,
                 const char* cajaFecha, const char* aceptar)
        : Base(m, ed, tabla, padre), fechaColumna_(fecha)
    {
        fecha_ = new FechaCampo(this, cajaFecha);
        moneda_ = new QLabel(this);
        moneda_->setObjectName(QStringLiteral("Label15"));
        aceptar_ = new QPushButton(QStringLiteral("Aceptar"), this);
        aceptar_->setObjectName(QString::fromUtf8(aceptar));
        aceptar_->setAutoDefault(false);
        cancelar_ = new QPushButton(QStringLiteral("Cancelar"), this);
        cancelar_->setObjectName(QStringLiteral("Cancelar"));
        cancelar_->setAutoDefault(false);
        // The sign of the settings, its first character only.
        moneda_->setText(m.MonedaMostrada().left(1));
        QObject::connect(aceptar_, &QPushButton::clicked, this, [this] { this->AceptaEntrada(); });
        QObject::connect(cancelar_, &QPushButton::clicked, this, [this] { this->Cancela(); });
        QObject::connect(fecha_, &FechaCampo::Elegida, this, [this](double dia) { this->Apunta(fechaColumna_, dia); });
        this->AlMostrar([this] { fecha_->Muestra(this->Registro().*fechaColumna_); });
    }

    // Whether the close box must accept rather than cancel (something was
    // already written for the entry).
    virtual bool AceptaAlCerrar() const { return false; }
    // A close that accepts throws nothing away: nothing to ask.
    bool CierreDescarta() const override { return !AceptaAlCerrar() && EditorEntrada<T>::CierreDescarta(); }

    void reject() override
    {
        if (AceptaAlCerrar())
            this->AceptaEntrada();
        else
            this->Cancela();
    }

    double& FechaEntrada() override { return this->Registro().*fechaColumna_; }

    // The recipient rows laid into `capa` from row `fila` on; their buttons
    // open the recipient register's windows.
    void CreaDestinatario(QGridLayout* capa, int fila, const DestinatarioEntrada::Datos& d)
    {
        destinatario_ = new DestinatarioEntrada(this->m_, this, capa, fila, d,
                                                {AbreGrupos, NuevoDestinatario, VerDestinatario});
    }

    FechaCampo* fecha_ = nullptr;
    DestinatarioEntrada* destinatario_ = nullptr;
    QLabel* moneda_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    QPushButton* cancelar_ = nullptr;

private:
    double T::*fechaColumna_;
};
