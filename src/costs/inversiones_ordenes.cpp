// The commands of the investments window: New, Modify, Delete, Delete all,
// the inactivation, a click in the list and Salir.

#include "costs/form_ges_inversiones.h"

#include "core/cargas.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "masters/masters.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace {

const QString kCategoriaInversiones = QStringLiteral("Amortizaciones");

bool HayCategoriaInversiones(const Modelo& m)
{
    for (const Categoria& c : m.Categorias)
        if (c.NombreCategoria == kCategoriaInversiones)
            return true;
    return false;
}

bool HaySubcategoriaInversion(const Modelo& m, const QString& nombre)
{
    for (const Subcategoria& s : m.Subcategorias)
        if (s.NombreSubcategoria == nombre)
            return true;
    return false;
}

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
    // Emptied first: a holding that never stored its list has no file, and
    // the read alone would keep what the user gave up.
    BorraTablaAmortizaciones(m_);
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
    if (!CabenMaestros(nombre, true))
        return;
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
        // A new name needs its subcategory; the old one was filed with New.
        const QString nombre = nombre_->text();
        if (nombre != m_.Amortizaciones[actual_].NombreAmortizacion && !CabenMaestros(nombre, false))
            return;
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

// An investment is only stored when its category and subcategory can be
// filed too: with either table full the user is told, as the masters tell,
// and the form keeps what was typed.
bool FormGesInversiones::CabenMaestros(const QString& nombre, bool conCategoria)
{
    if (conCategoria && !HayCategoriaInversiones(m_) && m_.Categorias.Num() >= Tabla<Categoria>::MaxFilas) {
        AvisaCategoriasLlenas(this);
        return false;
    }
    if (!HaySubcategoriaInversion(m_, nombre) && m_.Subcategorias.Num() >= Tabla<Subcategoria>::MaxFilas) {
        AvisaSubcategoriasLlenas(this);
        return false;
    }
    return true;
}

void FormGesInversiones::AñadeCategoria()
{
    if (HayCategoriaInversiones(m_) || !m_.Categorias.Crece())
        return;
    m_.Categorias.Ultima().NombreCategoria = kCategoriaInversiones;
}

void FormGesInversiones::AñadeSubcategoria(const QString& nombre)
{
    if (HaySubcategoriaInversion(m_, nombre) || !m_.Subcategorias.Crece())
        return;
    Subcategoria& s = m_.Subcategorias.Ultima();
    s.NombreSubcategoria = nombre;
    s.TipoSubcategoria = 0;
    s.CategoriaSubcategoria = kCategoriaInversiones;
    s.UnidadSubcategoria = QStringLiteral("Nada");
}
