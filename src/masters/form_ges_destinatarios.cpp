#include "masters/form_ges_destinatarios.h"

#include "core/modelo.h"
#include "masters/form_ges_cuentas.h"
#include "masters/form_ges_grupos.h"
#include "masters/seccion_maestro.h"
#include "platform/cajas.h"
#include "platform/iconos.h"
#include "platform/rejilla.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString kFiltrarCategorias = QStringLiteral("Filtrar por categorías");
const QString kListarTodos = QStringLiteral("Listar todos");

QPushButton* BotonPlano(QWidget* padre, const char* nombre, const QString& texto)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromUtf8(nombre));
    b->setFlat(true);
    return b;
}

} // namespace

FormGesDestinatarios::FormGesDestinatarios(Modelo& m, QWidget* principal, QWidget* padre)
    : QWidget(padre, Qt::Window), m_(m), principal_(principal)
{
    setObjectName(QStringLiteral("FormGesDestinatarios"));
    setWindowTitle(QStringLiteral("Maestros"));
    setAttribute(Qt::WA_DeleteOnClose);
    Ventanas::Registra(this);
    CreaControles();
    secciones_[1] = CreaSeccionCategorias(*this, m_);
    secciones_[2] = CreaSeccionSubcategorias(*this, m_);
    secciones_[3] = CreaSeccionDestinatarios(*this, m_);
    secciones_[4] = CreaSeccionFitosanitarios(*this, m_);
    secciones_[5] = CreaSeccionFertilizantes(*this, m_);
    Coloca();
}

void FormGesDestinatarios::CreaControles()
{
    label1_ = CabeceraHub(this);
    label14_ = new QLabel(QStringLiteral("Explotación seleccionada:"), this);
    label14_->setObjectName(QStringLiteral("Label14"));
    labelCampaña_ = new QLabel(QStringLiteral("Campaña seleccionada"), this);
    labelCampaña_->setObjectName(QString::fromUtf8("LabelCampaña"));
    labelInformacion_ = InformacionHub(this);

    comboCategorias_ = CreaComboElegir(this, "ComboCategorias", 24);
    comboGrupos_ = CreaComboElegir(this, "ComboGrupos", 24);
    comboCategorias_->hide();
    comboGrupos_->hide();
    listado1_ = BotonPlano(this, "BotonListado1", QStringLiteral("List1"));
    listado2_ = BotonPlano(this, "BotonListado2", QStringLiteral("List2"));
    listado1_->hide();
    listado2_->hide();
    connect(listado1_, &QPushButton::clicked, this, [this] { Listado(1); });
    connect(listado2_, &QPushButton::clicked, this, [this] { Listado(2); });

    salir_ = BotonIcono(this, "Salir", QStringLiteral("Sa"), QString(), 28);
    connect(salir_, &QPushButton::clicked, this, &FormGesDestinatarios::Salir);
}

void FormGesDestinatarios::Coloca()
{
    auto* izquierda = new QVBoxLayout;
    for (int k = 1; k <= 5; ++k) {
        if (SeccionMaestro* s = secciones_[size_t(k)]) {
            izquierda->addWidget(s->BotonSeccion());
            connect(s->BotonSeccion(), &QPushButton::clicked, this, [this, k] { CambiaSeccion(k); });
            s->AlCerrarEditor = [this] { Activa(); };
        }
    }
    izquierda->addStretch();
    QPushButton* cuentas = BotonPlano(this, "BotonCuentas", QStringLiteral("Cuentas bancarias"));
    QPushButton* grupos = BotonPlano(this, "BotonGrupos", QStringLiteral("Grupos de destinatarios"));
    izquierda->addWidget(cuentas);
    izquierda->addWidget(grupos);
    // Neither sets a caller number: the last caller's list is refilled again.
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

    auto* titulo = new QHBoxLayout;
    auto* grids = new QVBoxLayout;
    auto* botones = new QHBoxLayout;
    for (SeccionMaestro* s : secciones_)
        if (s) {
            titulo->addWidget(s->Imagen());
            grids->addWidget(s->Grid());
            botones->addWidget(s->Barra());
        }
    botones->addWidget(comboCategorias_);
    botones->addWidget(comboGrupos_);
    botones->addWidget(listado1_);
    botones->addWidget(listado2_);
    DisponeHub(this, {.izquierda = izquierda,
                      .titulo = titulo,
                      .cabecera = label1_,
                      .grids = grids,
                      .botones = botones,
                      .explotacion = label14_,
                      .campaña = labelCampaña_,
                      .salir = salir_,
                      .informacion = labelInformacion_});
}

SeccionMaestro* FormGesDestinatarios::Seccion(int visible) const
{
    return visible >= 1 && visible <= 5 ? secciones_[size_t(visible)] : nullptr;
}

void FormGesDestinatarios::Carga()
{
    // Over the main window, below its cool bar.
    QWidget* principal = principal_.data();
    if (principal) {
        const QWidget* banda = principal->findChild<QWidget*>(QStringLiteral("boton"));
        const int alto = banda ? banda->height() : 0;
        const QRect r = principal->geometry();
        setGeometry(r.x(), r.y() + alto, r.width(), r.height());
        if (auto* novedades = principal->findChild<QLabel*>(QStringLiteral("LabelNovedades")))
            novedades->clear();
    } else if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->availableGeometry();
        resize(r.width() * 3 / 4, r.height() * 3 / 4);
        move(r.center() - rect().center());
    }
    const int h = m_.ExplotacionActual;
    if (h >= 1 && h <= m_.NumExplotaciones())
        label14_->setText(QStringLiteral("Explotación seleccionada: ") + m_.Explotaciones[h].NombreExplotacion);
    for (SeccionMaestro* s : secciones_)
        if (s)
            s->EstableceFilaAnterior(1);
    LlenaComboCategorias(kFiltrarCategorias);
    LlenaComboGrupos(QStringLiteral("Filtrar por grupos"));
    if (h > 0 && m_.CampañaActual > 0 && m_.CampañaActual <= m_.Campañas.Num(h))
        labelCampaña_->setText(QStringLiteral("Campaña seleccionada: ") + m_.Campañas.Nombre(h, m_.CampañaActual));
    if (m_.Seccion < 7)
        m_.Seccion = 7;
    if (m_.Seccion <= 11)
        CambiaSeccion(m_.Seccion - 6);
    cargada_ = true;
}

void FormGesDestinatarios::LlenaComboCategorias(const QString& texto)
{
    QStringList nombres{kListarTodos};
    for (const Categoria& c : m_.Categorias)
        nombres << c.NombreCategoria;
    comboCategorias_->clear();
    comboCategorias_->addItems(nombres);
    comboCategorias_->EstableceTexto(texto);
}

void FormGesDestinatarios::LlenaComboGrupos(const QString& texto)
{
    QStringList nombres{kListarTodos};
    for (const Grupo& g : m_.Grupos)
        nombres << g.NombreGrupo;
    comboGrupos_->clear();
    comboGrupos_->addItems(nombres);
    comboGrupos_->EstableceTexto(texto);
}

void FormGesDestinatarios::CambiaSeccion(int visible)
{
    SeccionMaestro* nueva = Seccion(visible);
    if (!nueva)
        return;
    for (SeccionMaestro* s : secciones_)
        if (s)
            s->QuitaSeleccion();
    nueva->Alinea();
    for (SeccionMaestro* s : secciones_)
        if (s && s != nueva)
            s->Muestra(false);
    nueva->Muestra(true);
    comboCategorias_->setVisible(visible == 2);
    comboGrupos_->setVisible(visible == 3);
    listado1_->setVisible(visible == 2 || visible == 3);
    listado2_->setVisible(visible == 2 || visible == 3);
    label1_->setText(nueva->Datos().titulo);
    labelInformacion_->setText(nueva->Datos().informacion);
    seccionVisible_ = visible;
    m_.Seccion = nueva->Datos().seccion;
    AjustaFilas();
    // The lists with layouts always open grouped.
    nueva->MuestraModo(visible == 1 ? 2 : 1);
    AjustaFilas();
}

void FormGesDestinatarios::Activa()
{
    if (SeccionMaestro* s = Seccion(seccionVisible_)) {
        s->Refresca();
        AjustaFilas();
    }
}

void FormGesDestinatarios::Listado(int modo)
{
    SeccionMaestro* s = Seccion(seccionVisible_);
    if (!s || (seccionVisible_ != 2 && seccionVisible_ != 3))
        return;
    if (seccionVisible_ == 2)
        LlenaComboCategorias(kFiltrarCategorias);
    else
        LlenaComboGrupos(QStringLiteral("Filtrar por destinatarios"));
    s->MuestraModo(modo);
    AjustaFilas();
}

void FormGesDestinatarios::AjustaFilas()
{
    SeccionMaestro* s = Seccion(seccionVisible_);
    if (!s)
        return;
    Rejilla* g = s->Grid();
    g->EstableceFilas(qMax(g->FilasQueCaben(), s->FilasListado()) + 1);
}

void FormGesDestinatarios::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    AjustaFilas();
}

bool FormGesDestinatarios::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && cargada_)
        Activa();
    return QWidget::event(e);
}

void FormGesDestinatarios::Salir()
{
    close();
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
