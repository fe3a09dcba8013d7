#pragma once

#include <QMainWindow>

class QLabel;
struct Modelo;

// The main window.
class FormGesGeneral : public QMainWindow {
    Q_OBJECT
public:
    explicit FormGesGeneral(Modelo& m, QWidget* padre = nullptr);

private:
    void CreaPantallaInicio();

    Modelo& m_;
};
