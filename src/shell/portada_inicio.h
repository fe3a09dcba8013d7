#pragma once
// The start screen's cover: the cover picture at its own size, or smaller
// where the room is smaller, keeping its proportions, at the top and centred
// across; the start texts over it, centred, one under another, at their sizes
// or all smaller in one proportion, so that together they stay within the
// picture whatever size the window takes. Without a picture they stand in
// the middle of the room.

#include <QWidget>

class QLabel;

class PortadaInicio : public QWidget {
public:
    explicit PortadaInicio(QWidget* padre);

    // ImagenPortada: the picture label; its pixmap is the picture as loaded.
    QLabel* Imagen() const { return imagen_; }
    void PonImagen(const QPixmap& imagen);
    // A start text under the ones added before it, bold, `puntos` points
    // high where there is room.
    QLabel* AñadeTexto(const char* nombre, const QString& texto, int puntos);
    // The texts laid out again (a text changed, or shown or hidden); only
    // while the cover shows, as its room is known then.
    void Coloca();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

private:
    // Where the picture is drawn; the whole room without a picture.
    QRect RectanguloImagen() const;
    struct TextoPortada {
        QLabel* etiqueta;
        int puntos;
    };
    // A text's font at `proporcion` of its size.
    static QFont Letra(const TextoPortada& t, double proporcion);
    // The room the texts shown take together at `proporcion` of their sizes.
    QSize MedidaTextos(double proporcion) const;

    QLabel* imagen_ = nullptr;
    QList<TextoPortada> textos_;
};
