#include "masters/form_ges_destinatarios.h"

#include "core/modelo.h"
#include "masters/form_ges_cuentas.h"
#include "masters/form_ges_grupos.h"
#include "masters/seccion_maestro.h"
#include "platform/cajas.h"
#include "platform/rejilla.h"

#include <QCloseEvent>
#include <QPushButton>

namespace {

const QString kFiltrarCategorias = QStringLiteral("Filtrar por categorías");
const QString kListarTodos = QStringLiteral("Listar todos");

} // namespace

FormGesDestinatarios::FormGesDestinatarios(Modelo& m, QWidget* principal, QWidget* padre)
    : VentanaHub(m, principal, padre, "FormGesDestinatarios", QStringLiteral("Maestros"),
                 {QStringLiteral("Explotación seleccionada: "), QStringLiteral("Explotación seleccionada:"),
                  QStringLiteral("Campaña seleccionada")})
{
    recortaFilas_ = true;
    CreaFiltros();
    for (auto crea : {CreaSeccionCategorias, CreaSeccionSubcategorias, CreaSeccionDestinatarios,
                      CreaSeccionFitosanitarios, CreaSeccionFertilizantes})
        AñadeSeccion(crea(*this, m_));
    CreaEditoresGrupo();
    Dispone();
}

// The filter lists and the two layouts of the subcategories and recipients,
// at the right of the heading, as the holdings' filter box: in the command
// row they left the holding's and campaign's lines a narrow column on a
// 1024-pixel screen, a few words a line.
void FormGesDestinatarios::CreaFiltros()
{
    comboCategorias_ = CreaComboElegir(this, "ComboCategorias", 20);
    comboGrupos_ = CreaComboElegir(this, "ComboGrupos", 20);
    listado1_ = BotonHub("BotonListado1", QStringLiteral("List1"));
    listado2_ = BotonHub("BotonListado2", QStringLiteral("List2"));
    for (QWidget* w : {static_cast<QWidget*>(comboCategorias_), static_cast<QWidget*>(comboGrupos_),
                       static_cast<QWidget*>(listado1_), static_cast<QWidget*>(listado2_)}) {
        w->hide();
        AñadeTitulo(w);
    }
    connect(listado1_, &QPushButton::clicked, this, [this] { Listado(1); });
    connect(listado2_, &QPushButton::clicked, this, [this] { Listado(2); });
}

// Neither editor sets a caller number: the last caller's list is refilled
// again.
void FormGesDestinatarios::CreaEditoresGrupo()
{
    QPushButton* cuentas = BotonHub("BotonCuentas", QStringLiteral("Cuentas bancarias"));
    QPushButton* grupos = BotonHub("BotonGrupos", QStringLiteral("Grupos de destinatarios"));
    AñadeAbajo(cuentas);
    AñadeAbajo(grupos);
    connect(cuentas, &QPushButton::clicked, this, [this] {
        FormGesCuentas ventana(m_, this);
        ventana.exec();
        Activa();
    });
    connect(grupos, &QPushButton::clicked, this, [this] {
        FormGesGrupos ventana(m_, this);
        ventana.exec();
        Activa();
    });
}

SeccionMaestro* FormGesDestinatarios::Seccion(int visible) const
{
    return static_cast<SeccionMaestro*>(VentanaHub::Seccion(visible));
}

void FormGesDestinatarios::AlCargar()
{
    LlenaComboCategorias(kFiltrarCategorias);
    LlenaComboGrupos(QStringLiteral("Filtrar por grupos"));
}

namespace {

// "Listar todos" and the names of a table, what a filter list offers.
template <class T>
QStringList EntradasFiltro(const Tabla<T>& tabla, QString T::*nombre)
{
    QStringList nombres{kListarTodos};
    for (const T& r : tabla)
        nombres << r.*nombre;
    return nombres;
}

void LlenaFiltro(ComboElegir* filtro, const QStringList& entradas, const QString& texto)
{
    filtro->clear();
    filtro->addItems(entradas);
    filtro->EstableceTexto(texto);
}

// A filter list whose entries are no longer the table's takes them again,
// showing what it showed.
void RenuevaFiltro(ComboElegir* filtro, const QStringList& entradas)
{
    QStringList tiene;
    for (int k = 0; k < filtro->count(); ++k)
        tiene << filtro->itemText(k);
    if (tiene != entradas)
        LlenaFiltro(filtro, entradas, filtro->currentText());
}

} // namespace

void FormGesDestinatarios::LlenaComboCategorias(const QString& texto)
{
    LlenaFiltro(comboCategorias_, EntradasFiltro(m_.Categorias, &Categoria::NombreCategoria), texto);
}

void FormGesDestinatarios::LlenaComboGrupos(const QString& texto)
{
    LlenaFiltro(comboGrupos_, EntradasFiltro(m_.Grupos, &Grupo::NombreGrupo), texto);
}

// A category or group made by a "+" of an editor opened from here, or in
// another window, is offered at once.
void FormGesDestinatarios::AlActivar()
{
    RenuevaFiltro(comboCategorias_, EntradasFiltro(m_.Categorias, &Categoria::NombreCategoria));
    RenuevaFiltro(comboGrupos_, EntradasFiltro(m_.Grupos, &Grupo::NombreGrupo));
}

// What goes is hidden before what comes is shown: laid out with both
// filters, the window would grow for good.
void FormGesDestinatarios::AlMostrar(int visible)
{
    for (QWidget* w : {static_cast<QWidget*>(comboCategorias_), static_cast<QWidget*>(comboGrupos_),
                       static_cast<QWidget*>(listado1_), static_cast<QWidget*>(listado2_)})
        w->hide();
    comboCategorias_->setVisible(visible == 2);
    comboGrupos_->setVisible(visible == 3);
    listado1_->setVisible(visible == 2 || visible == 3);
    listado2_->setVisible(visible == 2 || visible == 3);
}

void FormGesDestinatarios::MuestraLista(SeccionHub& s)
{
    AjustaFilas(true);
    static_cast<SeccionMaestro&>(s).MuestraModo(SeccionMostrada() == 1 ? 2 : 1);
    AjustaFilas(true);
}

// A grouped list may need more rows than fit.
int FormGesDestinatarios::FilasMinimas(const SeccionHub& s) const
{
    return static_cast<const SeccionMaestro&>(s).FilasListado() + 1;
}

void FormGesDestinatarios::Listado(int modo)
{
    const int visible = SeccionMostrada();
    SeccionMaestro* s = Seccion(visible);
    if (!s || (visible != 2 && visible != 3))
        return;
    if (visible == 2)
        LlenaComboCategorias(kFiltrarCategorias);
    else
        LlenaComboGrupos(QStringLiteral("Filtrar por destinatarios"));
    s->MuestraModo(modo);
    AjustaFilas(true);
}

void FormGesDestinatarios::GrabaModificados()
{
    struct Fichero {
        EstadoEdicion Modelo::*edicion;
        bool (*graba)(Modelo&);
    };
    const Fichero ficheros[] = {
        {&Modelo::EdicionCategoria, GrabaFicheroCategorias},
        {&Modelo::EdicionSubcategoria, GrabaFicheroSubcategorias},
        {&Modelo::EdicionDestinatario, GrabaFicheroDestinatarios},
        {&Modelo::EdicionFitosanitario, GrabaFicheroFitosanitarios},
        {&Modelo::EdicionFertilizante, GrabaFicheroFertilizantes},
    };
    for (const Fichero& t : ficheros) {
        EstadoEdicion& ed = m_.*t.edicion;
        if (ed.Modificado == -1 && t.graba(m_))
            ed.Modificado = 0;
    }
}

void FormGesDestinatarios::closeEvent(QCloseEvent* e)
{
    GrabaModificados();
    QWidget::closeEvent(e);
}
