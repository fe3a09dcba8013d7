#include "masters/masters.h"

#include "core/modelo.h"
#include "masters/form_formulados.h"
#include "masters/form_ges_categorias.h"
#include "masters/form_ges_fenologia.h"
#include "masters/form_ges_plagas_cultivo.h"
#include "masters/form_ges_cuentas.h"
#include "masters/form_ges_destinatarios.h"
#include "masters/form_ges_destinatarios1.h"
#include "masters/form_ges_fertilizantes.h"
#include "masters/form_ges_fitosanitarios.h"
#include "masters/form_ges_grupos.h"
#include "masters/form_ges_plagas.h"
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

bool DimensionaFitosanitario(Modelo& m)
{
    if (!m.Fitosanitarios.Crece())
        return false;
    m.EdicionFitosanitario.Nuevo = -1;
    return true;
}

bool DimensionaFertilizante(Modelo& m)
{
    if (!m.Fertilizantes.Crece())
        return false;
    m.EdicionFertilizante.Nuevo = -1;
    return true;
}

void NuevoFitosanitario(Modelo& m, int origen, QWidget* padre)
{
    if (!DimensionaFitosanitario(m))
        return;
    m.EdicionFitosanitario.Origen = origen;
    FormGesFitosanitarios editor(m, padre);
    editor.exec();
}

void NuevoFertilizante(Modelo& m, int origen, QWidget* padre)
{
    if (!DimensionaFertilizante(m))
        return;
    m.EdicionFertilizante.Origen = origen;
    FormGesFertilizantes editor(m, padre);
    editor.exec();
}

void NuevaPlaga(Modelo& m, int origen, QWidget* padre)
{
    if (!m.Plagas.Crece())
        return;
    m.EdicionPlaga.Nuevo = -1;
    m.EdicionPlaga.Origen = origen;
    FormGesPlagas editor(m, padre);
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

void AbreFormulados(Modelo& m, QWidget* principal)
{
    FormFormulados::Muestra(m, principal);
}

void NuevaFenologia(Modelo& m, int origen, QWidget* padre)
{
    if (!m.Fenologias.Crece())
        return;
    m.EdicionFenologia.Nuevo = -1;
    if (origen != 0)
        m.EdicionFenologia.Origen = origen;
    FormGesFenologia editor(m, padre);
    editor.exec();
}

void EditaFenologia(Modelo& m, QWidget* padre)
{
    const int fila = m.EdicionFenologia.Seleccion;
    if (fila < 1 || fila > m.NumFenologias())
        return;
    m.EdicionFenologia.Editando = -1;
    FormGesFenologia editor(m, padre);
    editor.exec();
}

void AbrePlagasCultivo(Modelo& m, QWidget* padre)
{
    FormGesPlagasCultivo catalogo(m, padre);
    catalogo.exec();
}
