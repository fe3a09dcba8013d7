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
#include "masters/maestros_llenos.h"
#include "platform/cajas.h"
#include "ventanas/editor_registro.h"
#include "ventanas/ventanas.h"

namespace {

FormGesDestinatarios* Maestros()
{
    return Ventanas::Busca<FormGesDestinatarios>(QStringLiteral("FormGesDestinatarios"));
}

// New on a full master says so instead of doing nothing.
template <class T>
bool CreceMaestro(Tabla<T>& t, const QString& queNoCabe, QWidget* padre)
{
    if (t.Crece())
        return true;
    AvisaTablaLlena(padre, queNoCabe);
    return false;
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
    AbreEditorNuevo<FormGesCategorias>(m, m.EdicionCategoria,
                                       [&] { return CreceMaestro(m.Categorias, kCategoriasNoCaben, padre); }, origen,
                                       padre);
}

void NuevaSubcategoria(Modelo& m, int origen, QWidget* padre)
{
    AbreEditorNuevo<FormGesSubcategorias>(
        m, m.EdicionSubcategoria, [&] { return CreceMaestro(m.Subcategorias, kSubcategoriasNoCaben, padre); },
        origen, padre);
}

void AvisaCategoriasLlenas(QWidget* padre) { AvisaTablaLlena(padre, kCategoriasNoCaben); }

void AvisaSubcategoriasLlenas(QWidget* padre) { AvisaTablaLlena(padre, kSubcategoriasNoCaben); }

void NuevoDestinatario(Modelo& m, int origen, QWidget* padre)
{
    AbreEditorNuevo<FormGesDestinatarios1>(
        m, m.EdicionDestinatario, [&] { return CreceMaestro(m.Destinatarios, kDestinatariosNoCaben, padre); },
        origen, padre);
}

void NuevoFitosanitario(Modelo& m, int origen, QWidget* padre)
{
    AbreEditorNuevo<FormGesFitosanitarios>(
        m, m.EdicionFitosanitario, [&] { return CreceMaestro(m.Fitosanitarios, kFitosanitariosNoCaben, padre); },
        origen, padre);
}

void NuevoFertilizante(Modelo& m, int origen, QWidget* padre)
{
    AbreEditorNuevo<FormGesFertilizantes>(
        m, m.EdicionFertilizante, [&] { return CreceMaestro(m.Fertilizantes, kFertilizantesNoCaben, padre); },
        origen, padre);
}

void NuevaPlaga(Modelo& m, int origen, QWidget* padre)
{
    AbreEditorNuevo<FormGesPlagas>(m, m.EdicionPlaga, [&] { return CreceMaestro(m.Plagas, kAgentesNoCaben, padre); },
                                   origen, padre);
}

void EditaPlaga(Modelo& m, QWidget* padre)
{
    const int fila = m.EdicionPlaga.Seleccion;
    if (fila < 1 || fila > m.NumPlagas())
        return;
    m.EdicionPlaga.Editando = -1;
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
    ventana.AbiertaPorMas(origen);
    ventana.exec();
}

void AbreCuentas(Modelo& m, int origen, QWidget* padre)
{
    m.EdicionCuenta.Origen = origen;
    FormGesCuentas ventana(m, padre);
    ventana.AbiertaPorMas(origen);
    ventana.exec();
}

void AbreFormulados(Modelo& m, QWidget* principal)
{
    FormFormulados::Muestra(m, principal);
}

void NuevaFenologia(Modelo& m, int origen, QWidget* padre)
{
    AbreEditorNuevo<FormGesFenologia>(m, m.EdicionFenologia,
                                      [&] { return CreceMaestro(m.Fenologias, kFenologiasNoCaben, padre); }, origen,
                                      padre);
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
