#include "ventanas/enlace.h"

#include "ventanas/controles.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include <utility>

namespace {

const QString kNombreFiltroEnlace = QStringLiteral("FiltroEnlace");

class FiltroEnlace : public QObject {
public:
    FiltroEnlace(QLabel* enlace, const QColor& color, const QColor& resaltado, std::function<void()> sigue)
        : QObject(enlace), enlace_(enlace), color_(color), resaltado_(resaltado), sigue_(std::move(sigue))
    {
        setObjectName(kNombreFiltroEnlace);
        Pinta(color_);
    }

    void Apaga() { Pinta(color_); }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (objeto != enlace_)
            return false;
        switch (e->type()) {
        case QEvent::Enter:
            // One link lit at a time.
            if (QWidget* ventana = enlace_->window())
                ApagaEnlaces(ventana);
            Pinta(resaltado_);
            return false;
        case QEvent::Leave:
            Pinta(color_);
            return false;
        case QEvent::MouseButtonPress:
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && sigue_)
                sigue_();
            return true;
        default:
            return false;
        }
    }

private:
    void Pinta(const QColor& color)
    {
        QPalette p = enlace_->palette();
        p.setColor(QPalette::WindowText, color);
        enlace_->setPalette(p);
    }

    QLabel* enlace_;
    QColor color_;
    QColor resaltado_;
    std::function<void()> sigue_;
};

} // namespace

QLabel* Enlace(QWidget* padre, const char* nombre, const QString& texto, const QColor& color,
               const QColor& resaltado, std::function<void()> sigue)
{
    QLabel* enlace = Etiqueta(padre, nombre, texto);
    enlace->setCursor(Qt::PointingHandCursor);
    enlace->setTextInteractionFlags(Qt::NoTextInteraction);
    enlace->installEventFilter(new FiltroEnlace(enlace, color, resaltado, std::move(sigue)));
    return enlace;
}

void ApagaEnlaces(QWidget* ventana)
{
    for (QObject* f : ventana->findChildren<QObject*>(kNombreFiltroEnlace))
        static_cast<FiltroEnlace*>(f)->Apaga();
}
