#pragma once
// The pieces the tillage, fertilisation and irrigation editors share on top
// of the entry-editor flow: the entry's number, its date, its place, its crop
// with the crop plan's "+", its notes, its total cost, Accept and Cancel. An
// editor names the columns these stand for and the caller numbers of its "+"
// buttons, adds its own controls and lays everything out.

#include "base/textos.h"
#include "holding/holding.h"
#include "notebook/capa_entrada.h"
#include "notebook/lugar_nuevo.h"
#include "platform/cajas.h"
#include "ventanas/editor_entrada.h"
#include "ventanas/fecha_campo.h"
#include "ventanas/lugar_entrada.h"
#include "ventanas/servicios.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

template <class T>
struct ColumnasEntradaCampo {
    double T::*fecha;
    QString T::*lugar;
    QString T::*cultivo;
    qint16 T::*porParcela;
    QString T::*observaciones;
    float T::*coste;
};

// What tells the editors' shared controls apart: object names and the
// caller numbers their "+" buttons pass to the farm, plot and crop plan
// editors.
struct DatosEntradaCampo {
    const char* numero;          // the label "Nº n"
    const char* fecha;           // the date box
    const char* observaciones;   // the notes box
    const char* aceptar;         // the Accept button
    int origenFinca;
    int origenParcela;
    int origenCultivo;
};

inline const QString kAvisoCultivoCampo = QStringLiteral("Selección de cultivo");

template <class T>
class EditorCampo : public EditorEntrada<T> {
protected:
    using Base = EditorEntrada<T>;
    using Base::Fila;
    using Base::Registro;
    using Base::Abierto;

    EditorCampo(Modelo& m, EstadoEdicion& ed, Tabla<T>& tabla, QWidget* padre, const ColumnasEntradaCampo<T>& c,
                const DatosEntradaCampo& d)
        : Base(m, ed, tabla, padre), c_(c)
    {
        numero_ = new QLabel(this);
        numero_->setObjectName(QString::fromUtf8(d.numero));
        fecha_ = new FechaCampo(this, d.fecha);
        lugar_ = new LugarEntrada(m, this);
        // These entries show no area.
        lugar_->LabelSSuperf()->hide();
        comboCultivo_ = CreaComboElegir(this, "ComboCultivo");
        botonCultivo_ = BotonCampo("BotonCultivo", QStringLiteral("+"));
        observaciones_ = new QLineEdit(this);
        observaciones_->setObjectName(QString::fromUtf8(d.observaciones));
        coste_ = new CajaDecimal(this);
        coste_->setObjectName(QStringLiteral("TextCoste"));
        aceptar_ = BotonCampo(d.aceptar, QStringLiteral("Aceptar"));
        cancelar_ = BotonCampo("Cancelar", QStringLiteral("Cancelar"));
        ConectaComunes(d);
    }

    QPushButton* BotonCampo(const char* nombre, const QString& texto)
    {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromUtf8(nombre));
        b->setAutoDefault(false);
        return b;
    }

    // The top row: the bold title (LabelExplotacion), the number and the date.
    QHBoxLayout* CabeceraCampo(const QString& texto)
    {
        QLabel* titulo = Titulo(this, texto, 1.0);
        titulo->setObjectName(QStringLiteral("LabelExplotacion"));
        return FilaPartida({titulo}, {numero_, fecha_->Caja(), fecha_->Boton()});
    }

    bool NuevoSinCopia() const { return this->EsNueva() && !this->EsCopia(); }

    // The first steps of every opening: the number, the term and place lists
    // with the place prompt for a new entry, the crop list with its prompt.
    void AbreComun()
    {
        numero_->setText(QStringLiteral("Nº") + TextoNumero(Fila()));
        lugar_->RellenaTerminos();
        lugar_->RellenaLugares(this->EsNueva());
        QStringList cultivos;
        for (const CultivoCampaña& x : this->m_.CultivosCampaña)
            cultivos << x.NombreCultivoCampaña;
        comboCultivo_->clear();
        comboCultivo_->addItems(cultivos);
        if (this->EsNueva())
            comboCultivo_->EstableceTexto(kAvisoCultivoCampo);
    }

    // The stored or copied entry shown in the shared controls, the option
    // of its place kind first.
    void MuestraComun()
    {
        const T& r = Registro();
        lugar_->Muestra(r.*c_.lugar, r.*c_.porParcela);
        fecha_->Muestra(r.*c_.fecha);
        comboCultivo_->EstableceTexto(r.*c_.cultivo);
        observaciones_->setText(r.*c_.observaciones);
        coste_->EstableceTexto(TextoCaja(r.*c_.coste));
    }

    // What every accept copies from the shared controls: the crop without
    // its prompt, and the option's kind for a place still empty.
    void CopiaComun()
    {
        T& r = Registro();
        r.*c_.cultivo = TextoSinAviso(comboCultivo_, {kAvisoCultivoCampo});
        this->TipoDeLugarVacio(lugar_, c_.lugar, c_.porParcela);
    }

    bool LugarConocido() override { return lugar_->Existe(Registro().*c_.lugar); }
    double& FechaEntrada() override { return Registro().*c_.fecha; }

    QLabel* numero_ = nullptr;
    FechaCampo* fecha_ = nullptr;
    LugarEntrada* lugar_ = nullptr;
    ComboElegir* comboCultivo_ = nullptr;
    QPushButton* botonCultivo_ = nullptr;
    QLineEdit* observaciones_ = nullptr;
    CajaDecimal* coste_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    QPushButton* cancelar_ = nullptr;

private:
    void ConectaComunes(const DatosEntradaCampo& d)
    {
        QObject::connect(aceptar_, &QPushButton::clicked, this, [this] { AceptaCampo(); });
        QObject::connect(cancelar_, &QPushButton::clicked, this, [this] { this->Cancela(); });
        QObject::connect(fecha_, &FechaCampo::Elegida, this, [this](double dia) { this->Apunta(c_.fecha, dia); });
        this->LigaLugar(lugar_, c_.lugar, c_.porParcela, c_.cultivo, comboCultivo_);
        this->LigaEleccion(comboCultivo_, &ComboElegir::Elegido, c_.cultivo);
        lugar_->AbreNuevoAlPulsar(LugarNuevoCampo(this->m_, d.origenFinca, d.origenParcela, this));
        QObject::connect(botonCultivo_, &QPushButton::clicked, this,
                         [this, d] { AbreCultivosCampaña(this->m_, d.origenCultivo, this); });
        this->LigaTexto(observaciones_, c_.observaciones);
        // The cost box marks as it is typed in or clicked and writes its
        // column when it is left.
        QObject::connect(coste_, &CajaDecimal::Modificada, this, [this] { this->Modifica(); });
        QObject::connect(coste_, &CajaDecimal::Dejada, this, [this](double valor) {
            if (this->Abierto() && !this->Rellenando())
                Registro().*c_.coste = float(valor);
        });
        this->MarcaAlPulsar(coste_);
        this->SeleccionaAlEntrar(coste_);
        this->AlMostrar([this] {
            if (!NuevoSinCopia())
                MuestraEntrada();
        });
    }

protected:
    // Accept; an editor with steps of its own before the flow's overrides it.
    virtual void AceptaCampo() { this->AceptaEntrada(); }
    // The stored or copied entry shown, MuestraComun and the editor's own.
    virtual void MuestraEntrada() = 0;

    ColumnasEntradaCampo<T> c_;
};
