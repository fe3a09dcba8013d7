#pragma once
// The pieces the harvest, analysis and inspection editors share: the person or company picked by recipient group
// (with its "+" and "Ver ficha" buttons), and the editor frame that joins
// them to the notebook's entry flow with the currency label and the ways out.

#include "notebook/capa_entrada.h"
#include "notebook/editor_entrada.h"
#include "notebook/fecha_campo.h"
#include "platform/cajas.h"

#include "ventanas/filtro_destinatario.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QObject>
#include <QPushButton>
#include <QString>

struct Modelo;

// The person or company of an entry, from the recipient register: the kit's
// recipient picked through its group (ComboGrupos with its "+", the name
// list with its "+" and "Ver ficha"), the buttons opening the group list,
// a new recipient and the recipient shown, by this editor's caller numbers.
class DestinatarioEntrada : public QObject {
    Q_OBJECT
public:
    struct Datos {
        const char* combo;          // ComboReceptor, ComboLaboratorio …
        QString aviso;              // the list's prompt for a new entry
        int origenGrupo;            // caller number of the group list
        int origenDestinatario;     // caller number of the recipient editor
        QString etiquetaGrupo;      // "Filtrar por grupos"
        QString etiqueta;           // "Receptor de la cosecha"
        QString ayudaDestinatario;  // tooltip of BotonDestinatario
        QString ayudaGrupo;         // tooltip of BotonGrupo
    };

    // Lays its two rows into `capa` from row `fila` on, columns 0 to 3.
    DestinatarioEntrada(Modelo& m, QWidget* ventana, QGridLayout* capa, int fila, const Datos& d);

    ComboElegir* Combo() const;
    ComboElegir* ComboGrupos() const;

    // Every group and every recipient; the prompts when `conAvisos`.
    void Rellena(bool conAvisos);
    // The group box shows the present group of the recipient named in the
    // box, or "GRUPOS DE DESTINATARIO" when no recipient has that name;
    // nothing changes when there are no recipients.
    void MuestraGrupo();
    // The box's text, blank when it is the prompt.
    QString Texto() const;
    // The prompt is blanked in the box (its change reaches who listens).
    void QuitaAviso();

signals:
    // A group picked in ComboGrupos; the list holds only its recipients and
    // shows the first of them (empty when it has none).
    void GrupoElegido(const QString& grupo);
    // A name picked in the list.
    void Elegido(const QString& nombre);
    // Every change of the box's text, by a pick, a filter, a refill from the
    // recipient editor or the prompt.
    void TextoCambiado(const QString& texto);

private:
    Modelo& m_;
    QWidget* ventana_;
    Datos d_;
    FiltroDestinatario* filtro_;
};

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
        moneda_->setText(m.SignoMoneda.left(1));
        QObject::connect(aceptar_, &QPushButton::clicked, this, [this] { this->AceptaEntrada(); });
        QObject::connect(cancelar_, &QPushButton::clicked, this, [this] { this->Cancela(); });
        QObject::connect(fecha_, &FechaCampo::Elegida, this, [this](double dia) { this->Apunta(fechaColumna_, dia); });
        this->AlMostrar([this] { fecha_->Muestra(this->Registro().*fechaColumna_); });
    }

    // Whether the close box must accept rather than cancel (something was
    // already written for the entry).
    virtual bool AceptaAlCerrar() const { return false; }

    void reject() override
    {
        if (AceptaAlCerrar())
            this->AceptaEntrada();
        else
            this->Cancela();
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        fecha_->Oculta();
        Base::mousePressEvent(e);
    }

    double& FechaEntrada() override { return this->Registro().*fechaColumna_; }

    FechaCampo* fecha_ = nullptr;
    DestinatarioEntrada* destinatario_ = nullptr;
    QLabel* moneda_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    QPushButton* cancelar_ = nullptr;

private:
    double T::*fechaColumna_;
};
