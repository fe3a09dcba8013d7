#pragma once
// The context help of the record editors: a small window without a caption
// that shows the text of one help topic and goes away with a click.

#include "ventanas/servicios.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QVBoxLayout;
struct Modelo;

// The text of a help topic (1 to 25); any other number has no text.
QString TextoAyuda(int tema);

class FormSugerencia : public QDialog {
    Q_OBJECT
public:
    // Shows the topic the caller stored in m.TemaAyuda.
    explicit FormSugerencia(Modelo& m, QWidget* padre = nullptr);

    // The three outside links of the machinery cost topic, as opened.
    static const QString DireccionHoja;
    static const QString DireccionMinisterio;
    static const QString DireccionLaRioja;


    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    QLabel* CreaEnlace(const char* nombre, const QString& texto, const QString& direccion);
    void Coloca();
    void AbreEnlace(const QString& direccion);

    Modelo& m_;
    int tema_ = 0;
    QVBoxLayout* capa_ = nullptr;
    QPlainTextEdit* textSugerencia_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* image1_ = nullptr;
    QWidget* enlaces_ = nullptr;
};
