#include "shell/form_accesos.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/medidas.h"
#include "platform/rejilla.h"
#include "ventanas/controles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Columna {
    const char* cabecera;
    const char* etiqueta;
    int twips;
    bool centrada;
};

constexpr Columna kColumnasAccesos[] = {
    {"    Fecha   ", "Fecha", 1100, true},
    {"Hora inicio", "Hora inicio", 1100, true},
    {"  Hora fin ", "Hora fin", 1100, true},
    {"                 Usuario", "Usuario", 3000, false},
    {"       Clave  ", "Clave", 1360, false},
};

QString TextoFecha(double dia)
{
    return QLocale().toString(FechaDeDiaOle(dia), QLocale::ShortFormat);
}

// The desktop's short time form with the seconds the log holds: the long
// form would add a time zone, which times of day stored here do not have.
QString TextoHora(double dia)
{
    QString formato = QLocale().timeFormat(QLocale::ShortFormat);
    if (!formato.contains(QLatin1String("ss")))
        formato.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    return QLocale().toString(HoraDeDiaOle(dia), formato);
}

} // namespace

FormAccesos::FormAccesos(Modelo& m, QWidget* padre) : QDialog(padre), m_(m)
{
    setObjectName(QStringLiteral("FormAccesos"));
    setWindowTitle(QStringLiteral("Accesos al programa"));
    setModal(true);

    auto* titulo = new QLabel(QStringLiteral("CONTROL DE ACCESOS AL PROGRAMA"), this);
    titulo->setAlignment(Qt::AlignCenter);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);

    grid_ = new Rejilla(this);
    grid_->setObjectName(QStringLiteral("GridAccesos"));

    auto* etiquetas = new QHBoxLayout;
    etiquetas->setSpacing(0);
    for (const Columna& c : kColumnasAccesos) {
        auto* l = new QLabel(QString::fromUtf8(c.etiqueta), this);
        l->setObjectName(QStringLiteral("Label") + QString::fromUtf8(c.etiqueta).remove(QLatin1Char(' ')));
        l->setAlignment(c.centrada ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        l->hide();
        etiquetas->addWidget(l);
        etiquetas_ << l;
    }
    etiquetas->addStretch();
    // In line with the grid's columns, inside its frame.
    etiquetas->setContentsMargins(grid_->frameWidth(), 0, 0, 0);

    auto* salir = new QPushButton(QStringLiteral("Salir"), this);
    salir->setObjectName(QStringLiteral("SalirAccesos"));
    connect(salir, &QPushButton::clicked, this, &QDialog::accept);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(salir);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(titulo);
    todo->addLayout(etiquetas);
    todo->addWidget(grid_, 1);
    todo->addLayout(botones);

    Rellena();
    int ancho = 0;
    for (int c = 0; c < grid_->Columnas(); ++c)
        ancho += grid_->columnWidth(c);
    resize(ancho + 60, PixelesDeTwips(5600));
}

void FormAccesos::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    CentraEnPantalla(this);
}

qint16 FormAccesos::fgi(int fila, int columna) const
{
    return qint16(columna + fila * grid_->Columnas());
}

void FormAccesos::Rellena()
{
    grid_->Limpia();
    grid_->EstableceColumnas(int(std::size(kColumnasAccesos)));
    for (int c = 0; c < int(std::size(kColumnasAccesos)); ++c) {
        grid_->EstableceTexto(0, c, QString::fromUtf8(kColumnasAccesos[c].cabecera));
        grid_->setColumnWidth(c, PixelesDeTwips(kColumnasAccesos[c].twips));
        if (kColumnasAccesos[c].centrada)
            grid_->AlineaColumna(c, Qt::AlignHCenter);
    }

    // The last row is this run, still going: only finished runs are listed.
    const int n = m_.NumAccesos();
    const int desde = n - 1;
    const int hasta = qMax(1, n - kMaxFilas);
    grid_->EstableceFilas(qMax(0, desde - hasta + 1) + 1);
    int fila = 0;
    for (int k = desde; k >= hasta; --k) {
        const Acceso& a = m_.Accesos[k];
        ++fila;
        grid_->EstableceTexto(fila, 0, TextoFecha(a.FechaAcceso));
        grid_->EstableceTexto(fila, 1, TextoHora(a.HoraInicioAcceso));
        grid_->EstableceTexto(fila, 2, TextoHora(a.HoraFinAcceso));
        grid_->EstableceTexto(fila, 3, a.UsuarioAcceso);
        grid_->EstableceTexto(fila, 4, a.ClaveAcceso);
    }
    // The desktop's date form may be longer than the column was drawn for.
    grid_->AjustaAnchos();
    // Above the header row, the column names stay in sight of a long list.
    for (int c = 0; c < etiquetas_.size(); ++c) {
        etiquetas_[c]->setFixedWidth(grid_->columnWidth(c));
        etiquetas_[c]->setVisible(n > 12);
    }
    grid_->DesplazaArriba();
}
