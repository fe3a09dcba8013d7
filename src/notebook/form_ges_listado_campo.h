#pragma once
// "Listado cuaderno de campo": the whole field notebook of the current
// holding and campaign as one rich-text document the user can retouch, save
// and print. The editor of the text reports, with its own caption and fill.

#include <QDialog>

#include <array>
#include <memory>

class QPushButton;
class QTextCharFormat;
class TextoCompacto;
class TextoRico;
struct Modelo;

class FormGesListadoCampo : public QDialog {
    Q_OBJECT
public:
    // Reads m.ModoEditorTexto: 5 writes the notebook as the window opens.
    explicit FormGesListadoCampo(Modelo& m, QWidget* padre = nullptr);
    // Opens on `cuaderno`, the notebook already written (DocumentoCuaderno
    // with this window's base format), whatever the mode.
    FormGesListadoCampo(Modelo& m, std::unique_ptr<TextoCompacto> cuaderno, QWidget* padre = nullptr);

    // The base format of the notebook's text.
    static QTextCharFormat FormatoCuaderno();

    // The toolbar shown and, in mode 5, the notebook written.
    void IniciaCuaderno();

    TextoRico& Texto() const { return *texto_; }

protected:
    // The window stays maximised: minimising or restoring it brings it back.
    void changeEvent(QEvent* e) override;
    // Escape does not close the window: it would throw the document away.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void CreaControles();
    void MuestraBarra();

    Modelo& m_;
    TextoRico* texto_;
    std::array<QPushButton*, 11> opciones_{};
    QPushButton* botonSalir_;
};
