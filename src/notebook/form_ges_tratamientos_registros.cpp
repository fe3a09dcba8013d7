// The four special registers of a treatment: treated seed, post-harvest,
// storage premises and means of transport. A mark relabels the spray volume
// and the weather so that the same columns hold what the register asks for.

#include "notebook/form_ges_tratamientos.h"

#include "ventanas/servicios.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

struct RegistroEspecial {
    const char* nombre;
    const char* caption;
    qint16 Tratamiento::*columna;
    int tema;
    const char* titulo;
    const char* volumen;
    const char* unidad;
    const char* clima;   // nullptr: the weather keeps its label
};

const RegistroEspecial kRegistros[4] = {
    {"CheckSemilla", "Semilla", &Tratamiento::SemillaTratamiento, 16, "Registro de uso de semilla tratada",
     "Cantidad de semilla", "Kg", nullptr},
    {"CheckPostcosecha", "Postcosecha", &Tratamiento::PostcosechaTratamiento, 17,
     "Registro de tratamientos postcosecha (en producto vegetal)", "Cantidad tratada", "Kg./Lt.",
     "Producto vegetal tratado"},
    {"CheckLocales", "Locales", &Tratamiento::LocalesTratamiento, 18,
     "Registro de tratamiento de los locales de almacenamiento", "Volumen tratado", "m3",
     "Local tratado (tipo y dirección)"},
    {"CheckVehiculos", "Vehículos", &Tratamiento::VehiculosTratamiento, 19,
     "Registro de tratamiento de los medios de transporte", "Volumen tratado", "m3",
     "Vehículo tratado (tipo, modelo y matrícula)"},
};

const QColor kAzulClaro{192, 192, 255};

void Fondo(QLineEdit* caja, const QColor& color)
{
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, color);
    caja->setPalette(p);
}

} // namespace

void FormGesTratamientos::CreaRegistros(QGridLayout* capa)
{
    auto* frame = new QGroupBox(QStringLiteral("Tratamiento en"), this);
    frame->setObjectName(QStringLiteral("Frame4"));
    auto* fila = new QHBoxLayout(frame);
    for (int k = 0; k < 4; ++k) {
        auto* c = new QCheckBox(QString::fromUtf8(kRegistros[k].caption), frame);
        c->setObjectName(QString::fromUtf8(kRegistros[k].nombre));
        fila->addWidget(c);
        registros_[size_t(k)] = c;
    }
    capa->addWidget(frame, capa->rowCount(), 0, 1, 4);
}

void FormGesTratamientos::MarcaRegistro(int k, bool marcada)
{
    if (marcada)
        for (int j = 0; j < 4; ++j)
            if (j != k && registros_[size_t(j)]->isChecked()) {
                registros_[size_t(j)]->setChecked(false);
                MarcaRegistro(j, false);
            }
    Registro().*kRegistros[k].columna = marcada ? -1 : 0;
    EtiquetasRegistro(marcada ? k : -2);
    Marca();
}

// The texts and colours of mark k (0 … 3); -1 those of the row's mark;
// any other number the designed ones.
void FormGesTratamientos::EtiquetasRegistro(int k)
{
    if (k == -1) {
        k = -2;
        for (int j = 0; j < 4; ++j)
            if (Registro().*kRegistros[j].columna)
                k = j;
    }
    const bool hay = k >= 0 && k < 4;
    const RegistroEspecial* r = hay ? &kRegistros[k] : nullptr;
    labelExplotacion_->setText(hay ? QString::fromUtf8(r->titulo)
                                   : QStringLiteral("Tratamientos de defensa en los cultivos"));
    label9_->setText(hay ? QString::fromUtf8(r->volumen) : QStringLiteral("Volumen caldo"));
    label37_->setText(hay ? QString::fromUtf8(r->unidad) : QStringLiteral("Litros"));
    const bool clima = hay && r->clima;
    label10_->setText(clima ? QString::fromUtf8(r->clima) : QStringLiteral("Condiciones climatológicas"));
    Fondo(textVolumenCaldo_, hay ? kAzulClaro : Qt::white);
    Fondo(textClima_, clima ? kAzulClaro : Qt::white);
}

// The first time a register is used in the campaign, its help comes before
// the box is ticked.
void FormGesTratamientos::AyudaPrimerUso(int k)
{
    if (registros_[size_t(k)]->isChecked())
        return;
    for (const Tratamiento& t : m_.Tratamientos)
        if (t.*kRegistros[k].columna == -1)
            return;
    temaAyuda_ = kRegistros[k].tema;
    MuestraAyuda(m_, temaAyuda_, this);
}

bool FormGesTratamientos::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        for (int k = 0; k < 4; ++k)
            if (objeto == registros_[size_t(k)])
                AyudaPrimerUso(k);
    return EditorEntrada<Tratamiento>::eventFilter(objeto, e);
}
