#pragma once
// The about box: the program's name, version and where to find its maker.

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
struct Modelo;

class FormAcerca : public QDialog {
    Q_OBJECT
public:
    explicit FormAcerca(const Modelo& m, QWidget* padre = nullptr);

    // Shows the about box modally.
    static void Muestra(const Modelo& m, QWidget* padre = nullptr);

    // Where the two links lead.
    static const QString DireccionWeb;
    static const QString DireccionCorreo;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool colocada_ = false;
};
