// The commands of the investments window: New, Modify, Delete, Delete all,
// the inactivation, a click in the list and Salir.

#include "costs/form_ges_inversiones.h"

#include "core/cargas.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace {

const QString kCategoriaInversiones = QStringLiteral("Amortizaciones");

} // namespace

bool FormGesInversiones::Graba()
{
    PreparaRutaExplotacion(m_);
    pendiente_ = !GrabaFicheroAmortizaciones(m_);
    return !pendiente_;
}

bool FormGesInversiones::PuedeSalir()
{
    if (!pendiente_ || Graba())
        return true;
    if (!Dialogo::SaleSinGuardar(this, QStringLiteral("la lista de amortizaciones")))
        return false;
    LeeFicheroAmortizaciones(m_);
    pendiente_ = false;
    return true;
}

void FormGesInversiones::Suelta()
{
    actual_ = 0;
    m_.EdicionAmortizacion.Seleccion = 0;
    ActivaBotones();
}

void FormGesInversiones::Nuevo()
{
    const QString nombre = nombre_->text();
    if (nombre.isEmpty())
        return;
    for (const Amortizacion& a : m_.Amortizaciones) {
        if (a.NombreAmortizacion == nombre) {
            Dialogo::Aviso(this, QStringLiteral("Nombre ya existente"));
            nombre_->setFocus();
            return;
        }
    }
    if (!m_.Amortizaciones.Crece()) {
        Dialogo::Aviso(this, QStringLiteral("No se pueden entrar más amortizaciones. Consulte al distribuidor del programa"));
        return;
    }
    actual_ = m_.Amortizaciones.Num();
    GuardaFormulario(actual_);
    Graba();
    Rellena();
    VaciaFormulario();
    AñadeCategoria();
    AñadeSubcategoria(nombre);
    Suelta();
    Aclara(grid_->FilaActual());
}

void FormGesInversiones::Modifica()
{
    const int n = m_.Amortizaciones.Num();
    if (n > 0 && actual_ >= 1 && actual_ <= n) {
        GuardaFormulario(actual_);
        Graba();
        Rellena();
        AñadeSubcategoria(m_.Amortizaciones[actual_].NombreAmortizacion);
    } else {
        Rellena();
    }
    VaciaFormulario();
    Suelta();
    Aclara(grid_->FilaActual());
}

void FormGesInversiones::Elimina()
{
    const int s = m_.EdicionAmortizacion.Seleccion;
    if (s < 1 || s > m_.Amortizaciones.Num())
        return;
    if (Dialogo::Confirma(this, QStringLiteral("Confirmar la eliminación de esta amortización "))) {
        m_.Amortizaciones.Borra(s);
        VaciaFormulario();
        Graba();
        Suelta();
        Cabecera();
        Rellena();
    } else {
        Suelta();
        nombre_->setFocus();
    }
    Aclara(grid_->FilaActual());
}

void FormGesInversiones::BorraTodas()
{
    if (m_.Amortizaciones.Num() > 0
        && Dialogo::Confirma(this, QStringLiteral("Confirmar el borrado de todas las amortizaciones "))) {
        BorraTablaAmortizaciones(m_);
        actual_ = 0;
        VaciaFormulario();
        Cabecera();
        Rellena();
        Graba();
        ActivaBotones();
    }
    salir_->setFocus();
}

void FormGesInversiones::Pulsa(int fila)
{
    const int n = m_.Amortizaciones.Num();
    const int s = fila > n ? n : fila;
    m_.EdicionAmortizacion.Seleccion = s;
    if (s >= 1) {
        Aclara(resaltada_);
        grid_->ColorFila(s, QApplication::palette().color(QPalette::Highlight));
        resaltada_ = s;
    }
    ActivaBotones();
    actual_ = s;
    if (s >= 1)
        MuestraRegistro(s);
}

// The inactivation reaches the file at once.
void FormGesInversiones::Inactiva(bool marcada)
{
    const int s = m_.EdicionAmortizacion.Seleccion;
    if (s < 1 || s > m_.Amortizaciones.Num())
        return;
    m_.Amortizaciones[s].InactivaAmortizacion = marcada ? -1 : 0;
    m_.Amortizaciones.AnotaCambio();
    grid_->TachaFila(s, marcada);
    Graba();
}

void FormGesInversiones::Sal()
{
    if (!PuedeSalir())
        return;
    Aclara(resaltada_);
    VaciaFormulario();
    m_.EdicionAmortizacion.Seleccion = 0;
    QDialog::reject();
}

void FormGesInversiones::AñadeCategoria()
{
    for (const Categoria& c : m_.Categorias)
        if (c.NombreCategoria == kCategoriaInversiones)
            return;
    if (!m_.Categorias.Crece())
        return;
    m_.Categorias.Ultima().NombreCategoria = kCategoriaInversiones;
    GrabaFicheroCategorias(m_);
}

void FormGesInversiones::AñadeSubcategoria(const QString& nombre)
{
    for (const Subcategoria& s : m_.Subcategorias)
        if (s.NombreSubcategoria == nombre)
            return;
    if (!m_.Subcategorias.Crece())
        return;
    Subcategoria& s = m_.Subcategorias.Ultima();
    s.NombreSubcategoria = nombre;
    s.TipoSubcategoria = 0;
    s.CategoriaSubcategoria = kCategoriaInversiones;
    s.UnidadSubcategoria = QStringLiteral("Nada");
    GrabaFicheroSubcategorias(m_);
}
