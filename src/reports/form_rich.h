#pragma once
// The rich-text window "Informe": a small word processor that opens on the
// text report of the section the user is looking at (or empty, as a notes
// pad), or shows the manual read-only.

#include "reports/informes_texto.h"
#include "reports/reports.h"

#include <QDialog>

#include <array>

class QPushButton;
class TextoRico;
struct Modelo;

class FormRich : public QDialog {
    Q_OBJECT
public:
    // Reads m.ModoEditorTexto: the window keeps that mode until it closes.
    explicit FormRich(Modelo& m, QWidget* padre = nullptr);
    ~FormRich() override;

    // Shows the toolbar and, in mode 0, writes the report of m.Seccion. A
    // long report shows its progress over the window's parent; cancelled
    // there, the text stays empty and the window is not to be shown
    // (InformeCancelado).
    void IniciaInforme();
    bool InformeCancelado() const { return cancelado_; }
    ResultadoGuardar GuardaTexto();
    bool AbreTexto();
    // The click of toolbar button `indice` (0 "Nuevo" to 10 "Color").
    void Opcion(int indice);
    // Address blocks on or off, and the report written again; a long one
    // cancelled leaves the text, the choice and the caption as they were.
    void PulsaDirecciones();

    TextoRico& Texto() const { return *texto_; }
    quint8 Modo() const { return modo_; }
    qint16 IncluirDirecciones() const { return incluirDirecciones_; }

protected:
    // Salir, the close box and Escape all end here.
    void reject() override;
    // Escape does not close the window: it would throw away the text.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void CargaManual();
    // The report of m.Seccion in place of the text; false, the text as it
    // was, when the user cancelled it.
    bool EscribeInforme(qint16 direcciones);
    void Cierra();

    Modelo& m_;
    const quint8 modo_;
    TextoRico* texto_;
    std::array<QPushButton*, 11> opciones_{};
    QPushButton* botonDirecciones_;
    QPushButton* botonSalir_;
    // -1 while the reports write the recipients' address blocks.
    qint16 incluirDirecciones_ = 0;
    bool cancelado_ = false;
    bool cerrado_ = false;
};
