#include "shell/form_ges_general.h"

#include "core/modelo.h"
#include "core/textos.h"
#include "platform/medidas.h"

#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

FormGesGeneral::FormGesGeneral(Modelo& m, QWidget* padre) : QMainWindow(padre), m_(m)
{
    setObjectName(QStringLiteral("FormGesGeneral"));
    setWindowTitle(QStringLiteral("Gestión explotaciones agrícolas"));

    QMenu* archivo = menuBar()->addMenu(QStringLiteral("Archivo"));
    QAction* salir = archivo->addAction(QStringLiteral("Salir"));
    salir->setObjectName(QStringLiteral("MenuSalir"));
    connect(salir, &QAction::triggered, this, &QWidget::close);

    CreaPantallaInicio();

    resize(PixelesDeTwips(12000), PixelesDeTwips(9240));
    if (const QScreen* pantalla = screen()) {
        const QRect r = pantalla->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

void FormGesGeneral::CreaPantallaInicio()
{
    auto* centro = new QWidget(this);
    auto* capa = new QVBoxLayout(centro);
    capa->addStretch();
    auto etiqueta = [&](const char* nombre, const QString& texto, int puntos, const QColor& color) {
        auto* l = new QLabel(texto, centro);
        l->setObjectName(QLatin1String(nombre));
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setPointSize(puntos);
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: %1").arg(color.name()));
        capa->addWidget(l);
        return l;
    };
    etiqueta("Label1", QStringLiteral("Labrantis"), 36, QColor(0, 128, 0));
    etiqueta("Label2", TextoNumero(m_.VersionPrograma), 14, QColor(0, 0, 0));
    etiqueta("Label3", QStringLiteral("Gestión de explotaciones agrícolas"), 18, QColor(192, 160, 0));
    capa->addStretch();
    setCentralWidget(centro);
}
