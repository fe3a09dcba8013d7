#pragma once
// How many records each table holds: the current holding and campaign, the
// program-wide masters, the users and the access log.

#include <QDialog>
#include <QStringList>

class QListWidget;
struct Modelo;

// The lines of the counts list, in the order shown.
QStringList LineasContenido(const Modelo& m);

class FormGesContenido : public QDialog {
    Q_OBJECT
public:
    // The counts are taken here, when the window is made.
    explicit FormGesContenido(const Modelo& m, QWidget* padre = nullptr);

    // Shows the counts modally.
    static void Muestra(const Modelo& m, QWidget* padre = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QListWidget* listContenido_;
    bool colocada_ = false;
};
