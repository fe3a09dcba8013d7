#include "ventanas/destinatario_entrada.h"

#include "core/modelo.h"

#include <QPushButton>

DestinatarioEntrada::DestinatarioEntrada(Modelo& m, QWidget* ventana, QGridLayout* capa, int fila, const Datos& d,
                                         Aperturas aperturas)
    : QObject(ventana), m_(m), ventana_(ventana), d_(d), aperturas_(std::move(aperturas))
{
    filtro_ = new FiltroDestinatario(m, ventana, capa, fila,
                                     {"ComboGrupos", "BotonGrupo", d.combo, "BotonDestinatario", "BotonEditar",
                                      d.etiquetaGrupo, d.etiqueta, d.ayudaDestinatario, QStringLiteral("Ver ficha")});
    filtro_->BotonGrupo()->setToolTip(d.ayudaGrupo);
    connect(filtro_->Grupo(), &ComboElegir::Elegido, this, [this] { emit GrupoElegido(filtro_->FiltraPorGrupo()); });
    connect(filtro_->Persona(), &ComboElegir::Elegido, this, [this](int, const QString& nombre) { emit Elegido(nombre); });
    connect(filtro_->Persona(), &QComboBox::editTextChanged, this, [this](const QString& t) { emit TextoCambiado(t); });
    connect(filtro_->BotonGrupo(), &QPushButton::clicked, this, [this] { aperturas_.grupos(m_, d_.origenGrupo, ventana_); });
    connect(filtro_->BotonPersona(), &QPushButton::clicked, this,
            [this] { aperturas_.nuevo(m_, d_.origenDestinatario, ventana_); });
    // A name that is no recipient opens nothing: another recipient selected
    // earlier must never be opened in its place.
    connect(filtro_->BotonVer(), &QPushButton::clicked, this,
            [this] { aperturas_.ver(m_, d_.origenDestinatario, filtro_->Persona()->currentText(), ventana_); });
}

ComboElegir* DestinatarioEntrada::Combo() const
{
    return filtro_->Persona();
}

ComboElegir* DestinatarioEntrada::ComboGrupos() const
{
    return filtro_->Grupo();
}

void DestinatarioEntrada::Rellena(bool conAvisos)
{
    filtro_->Rellena(conAvisos, d_.aviso);
}

void DestinatarioEntrada::MuestraGrupo()
{
    filtro_->MuestraGrupo();
}

QString DestinatarioEntrada::Texto() const
{
    const QString t = Combo()->currentText();
    return t == d_.aviso ? QString() : t;
}

void DestinatarioEntrada::QuitaAviso()
{
    if (Combo()->currentText() == d_.aviso)
        Combo()->EstableceTexto(QString());
}
