#pragma once
// The SIGPAC enclosure editor "Añadir datos SigPac": one enclosure of the plot
// open in the plot editor (FilaParcela). The plot editor sets
// NuevoRecintoParcela after raising the plot's enclosure count by one, or
// EditandoRecintoParcela with FilaRecintoParcela on the selected enclosure,
// then shows it modally.
//
// The editor works on a copy of the plot's enclosures and puts them back into
// the plot row when it closes: Accept keeps what was typed and picked, Cancel
// (Escape, the close box) puts the enclosure back as it was or drops the new
// one. Nothing is written to disk here; the plot editor's accept writes the
// plots file, and its Cancel undoes this editor's changes too.

#include "core/ficheros/parcelas.h"
#include "ventanas/editor_registro.h"

#include <vector>

class QLabel;
class QPushButton;

namespace detalle {
// The enclosures being edited; a base of the editor so that they exist before
// the editor's table pattern is built on them.
struct RecintosEnEdicion {
    Tabla<RecintoParcela> recintos;
};
} // namespace detalle

class FormGesParcelasA : private detalle::RecintosEnEdicion, public EditorTabla<RecintoParcela> {
public:
    explicit FormGesParcelasA(Modelo& m, QWidget* padre = nullptr);

    // The commands, as their buttons run them.
    void AceptarA();
    void AgregarArchivo();
    void VerArchivo();

    // The sheet file as TextFichero shows it: the part after the last
    // folder separator ("/", or "\" in paths kept from older data).
    static QString NombreFichero(const QString& ruta);

protected:
    void Graba() override;
    void AlCerrar() override;

private:
    // The constructor's steps: the controls, their arrangement, their columns, and their signals and keys.
    void CreaControles();
    void ColocaControles();
    void Liga();
    void Conecta();

    // The plot row of the plot editor, or nullptr when there is none.
    Parcela* ParcelaEditada();
    void MuestraFichero();

    // The plot's enclosures when the editor opened, a new one not counted:
    // what the close compares with to know whether the plot changed.
    std::vector<RecintoParcela> originales_;

    QLabel* label7_;
    CajaEntera* textRecinto_;
    CajaEntera* textCodigoProvincia_;
    CajaEntera* textCodigoMunicipio_;
    CajaEntera* textPoligono_;
    CajaEntera* textParcela_;
    CajaDecimal* textSuperficieParcela_;
    CajaDecimal* textPendiente_;
    QLineEdit* textUso_;
    QLineEdit* textFichero_;
    QPushButton* agregarArchivo_;
    QPushButton* aceptarA_;
    QPushButton* verArchivo_;
    QPushButton* cancelarA_;
};
