#pragma once
// The frame of the cross-compliance record editors, on the entry flow: the
// heading with the record's number and date, Accept and Cancel, and the
// pieces several of them share: a person or company picked through its
// group, an attached document, and the place (farm or sector) with its crop
// and the total cost. Each editor makes its own boxes, binds them, lays them
// out and shows a stored or copied row.

#include "base/textos.h"
#include "compliance/documento_condicionalidad.h"
#include "holding/holding.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "platform/escritorio.h"
#include "platform/iconos.h"
#include "ventanas/controles.h"
#include "ventanas/destinatario_entrada.h"
#include "ventanas/editor_entrada.h"
#include "ventanas/fecha_campo.h"
#include "ventanas/lugar_entrada.h"
#include "ventanas/servicios.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// What tells the editors' frames apart.
struct MarcoCondicionalidad {
    const char* nombre;    // the window's object name
    QString titulo;        // its caption
    QString cabecera;      // the heading
    QString numero;        // "Nº", followed by the row number with its blank
    const char* fecha;     // the date box
    const char* aceptar;   // the Accept button
};

inline const QString kAvisoLugarCondicionalidad = QStringLiteral("Es conveniente asignar un nombre de finca");
inline const QString kAvisoCultivoCondicionalidad = QStringLiteral("Selección de cultivo");

// The place of a record: its columns, the caller numbers of the "+" buttons
// beside the place and the crop, and the words of the place label.
template <class T>
struct LugarCondicionalidad {
    QString T::*lugar;
    QString T::*cultivo;
    qint16 T::*porParcela;
    int origenFinca;
    int origenParcela;
    int origenCultivo;
    const char* etiqueta;       // the place label's object name
    QString etiquetaFinca;      // the label in farm mode
    QString opcionSector;       // the sector option's caption
    bool cultivoEscrito;        // the crop list takes typed text too
};

template <class T>
class EditorCondicionalidad : public EditorEntrada<T> {
protected:
    using Base = EditorEntrada<T>;
    using Base::Abierto;
    using Base::Fila;
    using Base::Registro;

    EditorCondicionalidad(Modelo& m, EstadoEdicion& ed, Tabla<T>& tabla, QWidget* padre, double T::*fecha,
                          const MarcoCondicionalidad& d)
        : Base(m, ed, tabla, padre), fechaColumna_(fecha), marco_(d)
    {
        this->setObjectName(QString::fromUtf8(d.nombre));
        this->setWindowTitle(d.titulo);
        numero_ = new QLabel(this);
        numero_->setObjectName(QStringLiteral("LabelNumero"));
        fecha_ = new FechaCampo(this, d.fecha);
        aceptar_ = Boton(this, d.aceptar, QStringLiteral("Aceptar"));
        cancelar_ = Boton(this, "Cancelar", QStringLiteral("Cancelar"));
        QObject::connect(aceptar_, &QPushButton::clicked, this, [this] { this->AceptaEntrada(); });
        QObject::connect(cancelar_, &QPushButton::clicked, this, [this] { this->Cancela(); });
        QObject::connect(fecha_, &FechaCampo::Elegida, this, [this](double dia) { this->Apunta(fechaColumna_, dia); });
        this->AlMostrar([this] {
            numero_->setText(marco_.numero + TextoNumero(Fila()));
            fecha_->Muestra(Registro().*fechaColumna_);
            if (!NuevoSinCopia())
                MuestraFila();
        });
    }

    bool NuevoSinCopia() const { return this->EsNueva() && !this->EsCopia(); }

    // A stored row, or the copy just made, shown in the editor's own
    // controls (the text boxes show themselves).
    virtual void MuestraFila() {}
    // Each time the window comes forward with its row open.
    virtual void AlActivar()
    {
        if (documento_)
            MuestraDocumento();
    }

    double& FechaEntrada() override { return Registro().*fechaColumna_; }
    bool LugarConocido() override { return !lugar_ || lugar_->Existe(Registro().*lugarC_.lugar); }
    QString AvisoLugar() const override { return kAvisoLugarCondicionalidad; }

    // ------------------------------------------------------------ layout

    // A row of the editor's grid: label, control, and up to two buttons.
    void FilaDe(QGridLayout* capa, QWidget* etiqueta, QWidget* control, QWidget* b1 = nullptr,
                QWidget* b2 = nullptr)
    {
        const int f = capa->rowCount();
        if (etiqueta)
            capa->addWidget(etiqueta, f, 0);
        capa->addWidget(control, f, 1);
        if (b1)
            capa->addWidget(b1, f, 2);
        if (b2)
            capa->addWidget(b2, f, 3);
    }
    void FilaDe(QGridLayout* capa, const QString& etiqueta, QWidget* control, QWidget* b1 = nullptr,
                QWidget* b2 = nullptr)
    {
        FilaDe(capa, new QLabel(etiqueta, this), control, b1, b2);
    }
    void FilaDe(QGridLayout* capa, const QString& etiqueta, QLayout* linea)
    {
        const int f = capa->rowCount();
        capa->addWidget(new QLabel(etiqueta, this), f, 0);
        capa->addLayout(linea, f, 1, 1, 3);
    }

    // The whole window: the heading row, the editor's grid, the commands.
    void Dispone(QGridLayout* datos)
    {
        datos->setColumnStretch(1, 1);
        datos->setColumnMinimumWidth(1, 380);
        auto* cabecera = FilaPartida({Titulo(this, marco_.cabecera, 1.0)},
                                     {numero_, new QLabel(QStringLiteral("Fecha"), this), fecha_->Caja(),
                                      fecha_->Boton()});
        auto* todo = new QVBoxLayout(this);
        todo->addLayout(cabecera);
        todo->addLayout(datos);
        todo->addStretch(1);
        todo->addLayout(FilaPartida({}, {aceptar_, cancelar_}));
    }

    QLineEdit* Texto(const char* nombre) { return Caja(this, nombre); }

    // A text box bound to its column: every change, typed or pasted, is
    // written and marks the row.
    void LigaCaja(QLineEdit* caja, QString T::*campo)
    {
        this->LigaTexto(caja, campo);
        this->MarcaAlTocar(caja);
    }

    // ------------------------------------------------------------ person

    struct PersonaCondicionalidad {
        QString T::*persona;
        QString T::*grupo;
        // Every change of the list's text reaches the column (the prompt
        // too: Accept blanks it); otherwise only a pick, and Accept.
        bool escribeAlCambiar;
        // A pick shows the group of the person picked.
        bool grupoSigue;
    };

    // The person or company list with its group filter, laid out from the
    // next row of `capa`.
    void CreaPersona(QGridLayout* capa, const DestinatarioEntrada::Datos& d, const PersonaCondicionalidad& p)
    {
        persona_ = new DestinatarioEntrada(this->m_, this, capa, capa->rowCount(), d,
                                           {AbreGrupos, NuevoDestinatario, VerDestinatario});
        personaC_ = p;
        QObject::connect(persona_, &DestinatarioEntrada::Elegido, this, [this](const QString& nombre) {
            if (personaC_.grupoSigue)
                persona_->MuestraGrupo();
            this->Apunta(personaC_.persona, nombre);
        });
        if (p.escribeAlCambiar)
            QObject::connect(persona_, &DestinatarioEntrada::TextoCambiado, this, [this](const QString& t) {
                if (Abierto() && !this->Rellenando())
                    Registro().*personaC_.persona = t;
            });
        QObject::connect(persona_, &DestinatarioEntrada::GrupoElegido, this,
                         [this](const QString& grupo) { this->Apunta(personaC_.grupo, grupo); });
    }

    void MuestraPersona()
    {
        persona_->Combo()->EstableceTexto(Registro().*personaC_.persona);
        persona_->ComboGrupos()->EstableceTexto(Registro().*personaC_.grupo);
    }

    // ------------------------------------------------------------ document

    // The document box takes the reference typed into it (an invoice's or
    // an authorisation's number), or shows the file name of the document
    // "+" attached through the file picker, which "Ver" opens. Holding a
    // document, it is read-only and its tip says so and where the document
    // is: what is typed no longer reaches the row.
    void CreaDocumento(const char* caja, QString T::*ficha, DestinoFichero destino)
    {
        documento_ = Texto(caja);
        fichaColumna_ = ficha;
        agregarArchivo_ = BotonIcono(this, "AgregarArchivo", QStringLiteral("+"), QStringLiteral("Agregar documento"), 20);
        verFicha_ = BotonIcono(this, "VerFicha", QStringLiteral("Ve"), QStringLiteral("Ver el documento"), 20);
        QObject::connect(documento_, &QLineEdit::textEdited, this, [this](const QString& texto) {
            if (!Abierto() || EsDocumentoAdjunto(Registro().*fichaColumna_))
                return;
            Registro().*fichaColumna_ = texto;
            this->Modifica();
        });
        QObject::connect(agregarArchivo_, &QPushButton::clicked, this, [this, destino] {
            if (!Abierto())
                return;
            EligeFichero(this->m_, destino, Fila(), 0, this);
            MuestraDocumento();
        });
        QObject::connect(verFicha_, &QPushButton::clicked, this, [this] { AbreDocumentoFila(); });
        this->AlMostrar([this] { MuestraDocumento(); });
    }

    void MuestraDocumento()
    {
        if (!Fila())
            return;
        const QString ficha = Registro().*fichaColumna_;
        const bool adjunto = EsDocumentoAdjunto(ficha);
        const QString texto = TextoFichaCondicionalidad(ficha);
        if (documento_->text() != texto)
            documento_->setText(texto);
        documento_->setReadOnly(adjunto);
        documento_->setToolTip(adjunto ? QStringLiteral("Documento adjunto, de solo lectura: %1. "
                                                        "Otro documento se adjunta con «+».")
                                             .arg(ficha)
                                       : QString());
    }

    // The stored path comes from a data file: only a document is handed to
    // the desktop, never a program, and a text that is no document's path
    // names nothing that can be found.
    void AbreDocumentoFila()
    {
        if (!Fila())
            return;
        const QString ruta = Registro().*fichaColumna_;
        if (!EsDocumentoAdjunto(ruta))
            return;
        AbreDocumentoSeguro(this, QString(ruta).replace(QLatin1Char('\\'), QLatin1Char('/')));
    }

    // ------------------------------------------------------------ place

    // The place options, the term filter, the place list with its "+", the
    // crop list with its "+", laid out from the next row of `capa`.
    void CreaLugar(QGridLayout* capa, const LugarCondicionalidad<T>& l)
    {
        lugarC_ = l;
        lugar_ = new LugarEntrada(this->m_, this);
        lugar_->LabelSSuperf()->hide();
        lugar_->EstableceEtiqueta(l.etiqueta, l.etiquetaFinca, QStringLiteral("Sector afectado"));
        lugar_->EstableceSector(l.opcionSector, QStringLiteral("Selección de sector"));
        lugar_->AbreNuevoAlPulsar([this](bool sector) {
            if (sector)
                AbreParcelaNueva(this->m_, lugarC_.origenParcela, this);
            else
                AbreFincaNueva(this->m_, lugarC_.origenFinca, this);
        });
        if (l.cultivoEscrito) {
            comboCultivo_ = new QComboBox(this);
            comboCultivo_->setObjectName(QStringLiteral("ComboCultivo"));
            comboCultivo_->setEditable(true);
            comboCultivo_->setInsertPolicy(QComboBox::NoInsert);
            comboCultivo_->setCompleter(nullptr);
            // A crop typed, or pasted, is a change of the record: Accept
            // takes it even when nothing else was touched.
            QObject::connect(comboCultivo_->lineEdit(), &QLineEdit::textEdited, this, [this] {
                if (Abierto() && !this->Rellenando())
                    this->Modifica();
            });
        } else {
            comboCultivo_ = CreaComboElegir(this, "ComboCultivo");
        }
        botonCultivo_ =
            BotonIcono(this, "BotonCultivo", QStringLiteral("+"), QStringLiteral("Agregar cultivo a la campaña"), 20);
        // The place's "+" looks like the editor's other "+" buttons.
        QPushButton* finca = lugar_->BotonFinca();
        finca->setText(QString());
        finca->setIcon(botonCultivo_->icon());
        finca->setIconSize(botonCultivo_->iconSize());
        finca->setFlat(botonCultivo_->isFlat());
        finca->setToolTip(QStringLiteral("Agregar finca o sector"));

        const int f = capa->rowCount();
        capa->addWidget(new QLabel(QStringLiteral("Seleccionar por:"), this), f, 0);
        capa->addLayout(lugar_->CapaOpciones(false), f, 1, 1, 3);
        FilaDe(capa, lugar_->Label11(), lugar_->ComboFinca(), lugar_->BotonFinca());
        FilaDe(capa, QStringLiteral("Cultivo"), comboCultivo_, botonCultivo_);

        // The kind of place goes with the place picked: a name is stored
        // with the kind it was picked as, so an option switched without a
        // new pick leaves both as they were.
        if (auto* elegir = qobject_cast<ComboElegir*>(comboCultivo_)) {
            this->LigaLugar(lugar_, l.lugar, l.porParcela, l.cultivo, elegir);
            this->LigaEleccion(elegir, &ComboElegir::Elegido, l.cultivo);
        } else {
            this->LigaLugar(lugar_, l.lugar, l.porParcela, l.cultivo, comboCultivo_);
            this->LigaEleccion(comboCultivo_, &QComboBox::activated, l.cultivo);
        }
        QObject::connect(botonCultivo_, &QPushButton::clicked, this,
                         [this] { AbreCultivosCampaña(this->m_, lugarC_.origenCultivo, this); });
    }

    // The cost box with the currency sign beside it.
    QHBoxLayout* CreaCoste(float T::*coste)
    {
        coste_ = new CajaDecimal(this);
        coste_->setObjectName(QStringLiteral("TextCoste"));
        coste_->setMaximumWidth(120);
        moneda_ = new QLabel(this->m_.MonedaMostrada().left(1), this);
        moneda_->setObjectName(QStringLiteral("LabelMoneda"));
        LigaCifra(coste_, coste);
        this->SeleccionaAlEntrar(coste_);
        auto* linea = new QHBoxLayout;
        linea->addWidget(coste_);
        linea->addWidget(moneda_);
        linea->addStretch(1);
        return linea;
    }

    // A number box that marks the row as it is typed in and writes its
    // column when it is left. A new record shows it empty, a stored one
    // shows its number (MuestraFila), 0 included.
    void LigaCifra(CajaDecimal* caja, float T::*campo)
    {
        QObject::connect(caja, &CajaDecimal::Modificada, this, [this] {
            if (!this->Rellenando())
                this->Modifica();
        });
        QObject::connect(caja, &CajaDecimal::Dejada, this, [this, campo](double valor) {
            if (Abierto() && !this->Rellenando())
                Registro().*campo = float(valor);
        });
        this->MarcaAlPulsar(caja);
    }

    // The opening's lists: terms, places and crops, with their prompts on a
    // new row.
    void AbreLugar()
    {
        lugar_->RellenaTerminos();
        lugar_->RellenaLugares(this->EsNueva());
        QStringList cultivos;
        for (const CultivoCampaña& c : this->m_.CultivosCampaña)
            cultivos << c.NombreCultivoCampaña;
        comboCultivo_->clear();
        comboCultivo_->addItems(cultivos);
        if (this->EsNueva())
            MuestraCultivo(kAvisoCultivoCondicionalidad);
    }

    // A stored place: its option first (which sets the program's place
    // mode), then the name and the crop.
    void MuestraLugar()
    {
        const T& r = Registro();
        lugar_->Muestra(r.*lugarC_.lugar, r.*lugarC_.porParcela);
        MuestraCultivo(r.*lugarC_.cultivo);
    }

    void MuestraCultivo(const QString& texto)
    {
        if (auto* elegir = qobject_cast<ComboElegir*>(comboCultivo_))
            elegir->EstableceTexto(texto);
        else
            comboCultivo_->setEditText(texto);
    }

    // What Accept takes of the place: the crop the list shows (typed or
    // picked, its prompt as none); a record still without a place takes the
    // mode in force.
    void CopiaLugar()
    {
        T& r = Registro();
        const QString cultivo = comboCultivo_->currentText();
        r.*lugarC_.cultivo = cultivo == kAvisoCultivoCondicionalidad ? QString() : cultivo;
        this->TipoDeLugarVacio(lugar_, lugarC_.lugar, lugarC_.porParcela);
    }

    // ------------------------------------------------------------ events

    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate && Abierto())
            AlActivar();
        return Base::event(e);
    }

    QLabel* numero_ = nullptr;
    FechaCampo* fecha_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    QPushButton* cancelar_ = nullptr;

    DestinatarioEntrada* persona_ = nullptr;

    QLineEdit* documento_ = nullptr;
    QPushButton* agregarArchivo_ = nullptr;
    QPushButton* verFicha_ = nullptr;

    LugarEntrada* lugar_ = nullptr;
    QComboBox* comboCultivo_ = nullptr;
    QPushButton* botonCultivo_ = nullptr;
    CajaDecimal* coste_ = nullptr;
    QLabel* moneda_ = nullptr;

private:
    double T::*fechaColumna_;
    MarcoCondicionalidad marco_;
    PersonaCondicionalidad personaC_{};
    QString T::*fichaColumna_ = nullptr;
    LugarCondicionalidad<T> lugarC_{};
};
