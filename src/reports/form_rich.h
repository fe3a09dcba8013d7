#pragma once
// The rich-text window "Informe": a small word processor that opens on the
// text report of the section the user is looking at (or empty, as a notes
// pad), or shows the manual read-only.

#include "reports/informes_texto.h"
#include "reports/reports.h"

#include <QDialog>

#include <array>
#include <memory>

class QPushButton;
class TextoRico;
struct Modelo;

class FormRich : public QDialog {
    Q_OBJECT
public:
    // Reads m.ModoEditorTexto: the window keeps that mode until it closes.
    explicit FormRich(Modelo& m, QWidget* padre = nullptr);
    ~FormRich() override;

    // Shows the toolbar and, in mode 0, writes the report of m.Seccion.
    void IniciaInforme();
    ResultadoGuardar GuardaTexto();
    bool AbreTexto();
    // The click of toolbar button `indice` (0 "Nuevo" to 10 "Color").
    void Opcion(int indice);
    // Address blocks on or off, and the report written again.
    void PulsaDirecciones();

    TextoRico& Texto() const { return *texto_; }
    quint8 Modo() const { return modo_; }
    qint16 IncluirDirecciones() const { return contexto_->IncluirDirecciones; }

protected:
    // Salir, the close box and Escape all end here.
    void reject() override;
    // Escape does not close the window: it would throw away the text.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void CargaManual();
    void Cierra();

    Modelo& m_;
    const quint8 modo_;
    TextoRico* texto_;
    std::array<QPushButton*, 11> opciones_{};
    QPushButton* botonDirecciones_;
    QPushButton* botonSalir_;
    std::unique_ptr<ContextoInforme> contexto_;
    bool cerrado_ = false;
};
