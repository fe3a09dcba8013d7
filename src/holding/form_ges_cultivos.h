#pragma once
// The crop master editor "Cultivos existentes": one crop of the program-wide
// crop master, from which every campaign's crop plan picks its crops. The
// holding hub grows the master (CreceTabla) and sets NuevoCultivo, or sets
// SeleccionCultivo and EditandoCultivo, and shows it modally; the "+" crop
// buttons of other windows open it on a new row with OrigenCultivo set, and
// every closing refills the crop list of the window that number names.

#include "core/ficheros/catalogo_agronomico.h"
#include "ventanas/editor_registro.h"

class ComboElegir;
class QLabel;
class QPushButton;
class QRadioButton;

class FormGesCultivos : public EditorTabla<Cultivo> {
public:
    explicit FormGesCultivos(Modelo& m, QWidget* padre = nullptr);

    // The lists its closing refills, by caller number.
    static const TablaLlamadores& Llamadores();

    // Grows the crop master by one empty row for a new crop, as every opener
    // of a new crop does before it shows the editor. The agents of a crop
    // are kept for the first 50 crops only, so a 51st crop is refused with a
    // message and the table is left as it is.
    static bool CreceTabla(Modelo& m, QWidget* padre);

    // The protection values, in the order the list offers them.
    static const QStringList& Protecciones();

protected:
    void AlAbrir() override;
    bool Comprueba() override;
    void Graba() override;
    void AlCerrar() override;

private:
    // One of the four pairs of options and the column they set.
    struct Par {
        QRadioButton* primera;
        QRadioButton* segunda;
        qint16 valorPrimera;
        qint16 valorSegunda;
        qint16 Cultivo::*campo;
    };
    void LigaPar(const Par& par);
    static void MuestraPar(const Par& par, qint16 valor);
    void MuestraProteccion(const QString& texto);

    QLabel* label16_;
    QLineEdit* textNombre_;
    QLineEdit* textVariedad_;
    ComboElegir* comboProteccion_;
    QLineEdit* textRegadio_;
    QLineEdit* textMarco_;
    QPlainTextEdit* textObservaciones_;
    QPushButton* aceptar_;
    std::vector<Par> pares_;
};
