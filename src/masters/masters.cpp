#include "masters/masters.h"

#include "core/modelo.h"
#include "masters/form_ges_categorias.h"
#include "masters/form_ges_cuentas.h"
#include "masters/form_ges_destinatarios.h"
#include "masters/form_ges_destinatarios1.h"
#include "masters/form_ges_grupos.h"
#include "masters/form_ges_subcategorias.h"
#include "platform/cajas.h"
#include "ventanas/ventanas.h"

namespace {

FormGesDestinatarios* Maestros()
{
    return Ventanas::Busca<FormGesDestinatarios>(QStringLiteral("FormGesDestinatarios"));
}

} // namespace

QWidget* CreaMaestros(Modelo& m, QWidget* principal)
{
    auto* ventana = new FormGesDestinatarios(m, principal, principal);
    ventana->Carga();
    return ventana;
}

QString TextoFiltroCategorias()
{
    FormGesDestinatarios* v = Maestros();
    return v ? v->ComboCategorias()->currentText() : QString();
}

QString TextoFiltroGrupos()
{
    FormGesDestinatarios* v = Maestros();
    return v ? v->ComboGrupos()->currentText() : QString();
}

void NuevaCategoria(Modelo& m, int origen, QWidget* padre)
{
    if (!m.Categorias.Crece())
        return;
    m.EdicionCategoria.Nuevo = -1;
    m.EdicionCategoria.Origen = origen;
    FormGesCategorias editor(m, padre);
    editor.exec();
}

void NuevaSubcategoria(Modelo& m, int origen, QWidget* padre)
{
    if (!m.Subcategorias.Crece())
        return;
    m.EdicionSubcategoria.Nuevo = -1;
    m.EdicionSubcategoria.Origen = origen;
    FormGesSubcategorias editor(m, padre);
    editor.exec();
}

void NuevoDestinatario(Modelo& m, int origen, QWidget* padre)
{
    if (!m.Destinatarios.Crece())
        return;
    m.EdicionDestinatario.Nuevo = -1;
    m.EdicionDestinatario.Origen = origen;
    FormGesDestinatarios1 editor(m, padre);
    editor.exec();
}

void VerDestinatario(Modelo& m, int origen, const QString& nombre, QWidget* padre)
{
    for (int k = 1; k <= m.Destinatarios.Num(); ++k)
        if (m.Destinatarios[k].NombreDestinatario == nombre) {
            m.EdicionDestinatario.Editando = -1;
            m.EdicionDestinatario.Seleccion = k;
            m.EdicionDestinatario.Origen = origen;
            FormGesDestinatarios1 editor(m, padre);
            editor.exec();
            return;
        }
}

void AbreGrupos(Modelo& m, int origen, QWidget* padre)
{
    m.EdicionGrupo.Origen = origen;
    FormGesGrupos ventana(m, padre);
    ventana.exec();
}

void AbreCuentas(Modelo& m, int origen, QWidget* padre)
{
    m.EdicionCuenta.Origen = origen;
    FormGesCuentas ventana(m, padre);
    ventana.exec();
}
