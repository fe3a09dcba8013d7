#pragma once
// The place of a notebook entry, as every entry editor shows it: the "Finca" /
// "Sector" options, the municipal-term filter, the place list and its area.
// The option shown is the program-wide ModoParcela, so a choice here is also
// the kind the next entry editor opens with. An entry's place kind is the
// kind of the place picked, taken with the pick: switching the option lists
// the other kind's places and changes neither the entry's place nor its kind.
// In a view-only editor the piece shows the stored kind and place without
// making them the program's (ModoParcela, IndiceLugarElegido).

#include <QObject>
#include <QString>

#include <functional>

class ComboElegir;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
struct Modelo;

class LugarEntrada : public QObject {
    Q_OBJECT
public:
    // Makes the controls as children of `ventana`: OptionFinca, OptionParcela,
    // ComboTermino, ButtonOffice1, Label11, ComboFinca, BotonFinca and
    // LabelSSuperf; the editor lays them out.
    LugarEntrada(Modelo& m, QWidget* ventana);

    QRadioButton* OptionFinca() const { return optionFinca_; }
    QRadioButton* OptionParcela() const { return optionParcela_; }
    QComboBox* ComboTermino() const { return comboTermino_; }
    QPushButton* ButtonOffice1() const { return buttonOffice1_; }
    QLabel* Label11() const { return label11_; }
    ComboElegir* ComboFinca() const { return comboFinca_; }
    QPushButton* BotonFinca() const { return botonFinca_; }
    QLabel* LabelSSuperf() const { return labelSSuperf_; }

    // The row of the kind options and the term filter, then room; with the
    // captions "Seleccionar por:" and "Filtro por término municipal" when
    // `conEtiquetas`.
    QHBoxLayout* CapaOpciones(bool conEtiquetas) const;
    // What BotonFinca opens, given by the editor: the editor of a new sector
    // (true) or of a new farm (false), each told the editor's caller number.
    using AbreLugarNuevo = std::function<void(bool sector)>;
    // BotonFinca opens a new sector in sector mode, a new farm otherwise.
    void AbreNuevoAlPulsar(AbreLugarNuevo abre);

    // The place label's object name and its texts in farm and in sector
    // mode, for an editor whose label is not the treatment editor's.
    void EstableceEtiqueta(const char* nombre, const QString& finca, const QString& sector);
    // The word of an editor that calls a sector a "parcela": the caption of
    // the sector option and the sector prompt.
    void EstableceSector(const QString& opcion, const QString& aviso);
    // The object names of the place list and its "+", and the prompts of
    // the list in farm and in sector mode, for an editor whose names differ
    // from the notebook's.
    void EstableceNombres(const char* combo, const char* boton);
    void EstableceAvisos(const QString& finca, const QString& sector);
    // The mode (-1 sectors, 0 farms) in which the term filter can be used;
    // sectors unless told. In farm mode it lists the farms with a member
    // sector in the term.
    void FiltroEnModo(qint16 modo) { filtroEn_ = modo == -1 ? -1 : 0; }

    // The sector prompt ("Selección de sector") or "Selección de finca", by
    // ModoParcela.
    QString Aviso() const;
    bool EsAviso(const QString& texto) const;

    // The distinct municipal terms of the campaign's sectors, each once, in
    // the order of the first sector that has it; no empty term.
    void RellenaTerminos();
    // The sectors or farms by ModoParcela, the option and the labels to
    // match; the place prompt when `conAviso`.
    void RellenaLugares(bool conAviso);
    // An option clicked: the option's kind is shown and becomes
    // ModoParcela, the list is refilled with its prompt. The entry's place is
    // not changed.
    void CambiaModo(qint16 modo);
    // A term picked: only the places of that term.
    void FiltraPorTermino(const QString& termino);
    // Shows a stored place: the option of its kind (which sets ModoParcela),
    // the name, its area; IndiceLugarElegido when the name is found. A
    // view-only editor sets neither.
    void Muestra(const QString& lugar, qint16 porParcela);
    // Whether the name is a farm or a sector.
    bool Existe(const QString& lugar) const;
    // The kind of the option shown: -1 sectors, 0 farms.
    qint16 Modo() const;
    // The area of the place picked last.
    float Superficie() const { return superficie_; }

signals:
    // A place picked: its name, the crop found for it (empty when none) and
    // its kind (-1 a sector, 0 a farm).
    void Elegido(const QString& lugar, const QString& cultivo, qint16 porParcela);
    // An option clicked: the entry is marked changed by the editor.
    void ModoCambiado();

private:
    void Elige(const QString& lugar);
    void MuestraSuperficie(int indice);
    void PonModo(qint16 modo);
    bool SoloVista() const;

    Modelo& m_;
    QWidget* ventana_;
    QRadioButton* optionFinca_;
    QRadioButton* optionParcela_;
    QComboBox* comboTermino_;
    QPushButton* buttonOffice1_;
    QLabel* label11_;
    ComboElegir* comboFinca_;
    QPushButton* botonFinca_;
    QLabel* labelSSuperf_;
    QString etiquetaFinca_;
    QString etiquetaSector_;
    QString avisoSector_;
    QString avisoFinca_;
    qint16 filtroEn_ = -1;
    float superficie_ = 0;
    // The kind shown: ModoParcela when the piece is made, then the option
    // clicked or the stored kind shown.
    qint16 modo_;
};
