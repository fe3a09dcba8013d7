#include "masters/form_formulados.h"

#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/escritorio.h"
#include "ventanas/controles.h"
#include "ventanas/ventanas.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Crops 1 to 19 of "Cultivos.Plg" are the open-air ones, 20 to 27 the
// protected ones; later crops have no place.
constexpr int kFormuladosUltimoAireLibre = 19;
constexpr int kFormuladosUltimoProtegido = 27;
const QString kFormuladosAireLibre = QStringLiteral("Aire libre");

void ColorTexto(QLineEdit* caja, Qt::GlobalColor color)
{
    QPalette p = caja->palette();
    p.setColor(QPalette::Text, color);
    caja->setPalette(p);
}

QListWidget* ListaFormulados(QWidget* padre, const char* nombre)
{
    auto* lista = new QListWidget(padre);
    lista->setObjectName(QString::fromUtf8(nombre));
    return lista;
}

} // namespace

FormFormulados* FormFormulados::Muestra(Modelo& m, QWidget* principal)
{
    return Ventanas::AbreUnaVez<FormFormulados>(QStringLiteral("FormFormulados"),
                                                [&] { return new FormFormulados(m, principal); });
}

FormFormulados::FormFormulados(Modelo& m, QWidget* padre) : QWidget(padre, Qt::Window), m_(m)
{
    setObjectName(QStringLiteral("FormFormulados"));
    setWindowTitle(QStringLiteral("Formulados según plagas"));
    CreaControles();
    resize(900, 600);
    CentraEnPantalla(this);
    LeeFicheroCultivosPlg(m_, c_);
    RellenaCultivos();
    LeeFicheroPlagasPlg(m_, c_);
    LeeFicheroNotasPlg(m_, c_);
    LeeFicheroFormulados(m_, c_);
    LeeFicheroFormuladosP(m_, c_);
    DiceSiNoHayCatalogos();
}

// The catalogues come from outside the program: a folder without any of
// them would leave the window empty without a word.
void FormFormulados::DiceSiNoHayCatalogos()
{
    for (const char* nombre : kNombresCatalogosPlg)
        if (QFileInfo::exists(RutaFicheroPrograma(m_, QString::fromUtf8(nombre))))
            return;
    sinCatalogos_->setText(
        QStringLiteral("No se ha encontrado ningún catálogo de producción integrada. Los catálogos "
                       "(Cultivos.Plg, Plagas.Plg, Notas.Plg, Formulados.Plg y FormuladosP.Plg) se buscan en la "
                       "carpeta del programa: ")
        + QDir::toNativeSeparators(m_.RutaPrograma));
    sinCatalogos_->show();
}

void FormFormulados::CreaControles()
{
    auto* titulo = Titulo(this, QStringLiteral(
        "LISTADO DE PRODUCTOS AUTORIZADOS EN PRODUCCIÓN INTEGRADA SEGÚN CULTIVO Y FISIOPATÍA"));
    cultivos_ = ListaFormulados(this, "ListaCultivos");
    fisiopatias_ = ListaFormulados(this, "ListaFisiopatias");
    productos_ = ListaFormulados(this, "ListaProductos");
    observaciones_ = new QPlainTextEdit(this);
    observaciones_->setObjectName(QStringLiteral("TextObservaciones"));
    observaciones_->setReadOnly(true);
    observaciones_->viewport()->setCursor(Qt::ArrowCursor);
    enlace_ = new QLineEdit(this);
    enlace_->setObjectName(QStringLiteral("TextProducto"));
    enlace_->setReadOnly(true);
    enlace_->setCursor(Qt::ArrowCursor);
    ColorTexto(enlace_, Qt::red);
    auto* salir = Boton(this, "SalirUsuario", QStringLiteral("Salir"));
    sinCatalogos_ = new QLabel(this);
    sinCatalogos_->setObjectName(QStringLiteral("LabelSinCatalogos"));
    sinCatalogos_->setWordWrap(true);
    sinCatalogos_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    sinCatalogos_->hide();

    auto* listas = new QGridLayout;
    const std::pair<const char*, QListWidget*> columnas[] = {
        {"LISTADO DE CULTIVOS", cultivos_}, {"LISTADO DE FISIOPATÍAS", fisiopatias_}, {"SUSTANCIAS ACTIVAS", productos_}};
    int c = 0;
    for (const auto& [texto, lista] : columnas) {
        listas->addWidget(new QLabel(QString::fromUtf8(texto), this), 0, c);
        listas->addWidget(lista, 1, c++);
        lista->viewport()->installEventFilter(this);
    }
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(titulo);
    capa->addWidget(sinCatalogos_);
    capa->addLayout(listas, 1);
    capa->addWidget(observaciones_);
    capa->addWidget(new QLabel(QStringLiteral("Enlace a la ficha del producto en la página web del Ministerio de "
                                              "Agricultura, Pesca y Alimentación:"),
                               this));
    capa->addWidget(enlace_);
    capa->addWidget(salir, 0, Qt::AlignRight);
    enlace_->installEventFilter(this);

    connect(cultivos_, &QListWidget::itemClicked, this, &FormFormulados::EligeCultivo);
    connect(fisiopatias_, &QListWidget::itemClicked, this, &FormFormulados::EligeFisiopatia);
    connect(productos_, &QListWidget::itemClicked, this, &FormFormulados::EligeSustancia);
    connect(salir, &QPushButton::clicked, this, &QWidget::close);
}

// The two headings and the empty item always stand; the crops fill their
// places only as far as the file has them.
void FormFormulados::RellenaCultivos()
{
    cultivos_->clear();
    const int n = c_.CultivosPlg.Num();
    cultivos_->addItem(QStringLiteral("    CULTIVOS AIRE LIBRE"));
    for (int i = 1; i <= qMin(n, kFormuladosUltimoAireLibre); ++i)
        cultivos_->addItem(c_.CultivosPlg[i].NombreCultivoPlg);
    cultivos_->addItem(QString());
    cultivos_->addItem(QStringLiteral("   CULTIVOS PROTEGIDOS"));
    for (int i = kFormuladosUltimoAireLibre + 1; i <= qMin(n, kFormuladosUltimoProtegido); ++i)
        cultivos_->addItem(c_.CultivosPlg[i].NombreCultivoPlg);
    cultivos_->setCurrentRow(-1);
}

namespace {

QString TextoElegido(const QListWidget* lista)
{
    const QListWidgetItem* item = lista->currentItem();
    return item ? item->text() : QString();
}

} // namespace

void FormFormulados::EligeCultivo()
{
    const QString cultivo = TextoElegido(cultivos_);
    fisiopatias_->clear();
    fisiopatias_->setToolTip(QString());
    // The item ends with a blank, and a record matches it only so.
    for (const PlagaPlg& p : c_.PlagasPlg)
        if (p.CultivoPlagaPlg == cultivo)
            fisiopatias_->addItem(p.NombreComunPlagaPlg + QStringLiteral(" (") + p.NombreCientificoPlagaPlg
                                  + QStringLiteral(") "));
    productos_->clear();
    productos_->setToolTip(QString());
    enlace_->clear();
    observaciones_->clear();
    enlace_->setCursor(Qt::ArrowCursor);
}

// The table of the chosen crop's system: open air, or any other system
// (a heading or the empty item included) protected.
const Tabla<Formulado>& FormFormulados::TablaDelCultivo() const
{
    const QString cultivo = TextoElegido(cultivos_);
    for (const CultivoPlg& c : c_.CultivosPlg)
        if (c.NombreCultivoPlg == cultivo)
            return c.SistemaCultivoPlg == kFormuladosAireLibre ? c_.Formulados : c_.FormuladosP;
    return c_.FormuladosP;
}

bool FormFormulados::Coincide(const Formulado& f) const
{
    return f.FisiopatiaFormulado + QLatin1Char(' ') == TextoElegido(fisiopatias_)
           && f.CultivoFormulado == TextoElegido(cultivos_);
}

void FormFormulados::EligeFisiopatia()
{
    cultivos_->setToolTip(QString());
    productos_->setToolTip(QString());
    enlace_->clear();
    observaciones_->clear();
    enlace_->setCursor(Qt::ArrowCursor);
    productos_->clear();
    for (const Formulado& f : TablaDelCultivo())
        if (Coincide(f))
            productos_->addItem(f.SustanciaFormulado);
}

void FormFormulados::EligeSustancia()
{
    cultivos_->setToolTip(QString());
    fisiopatias_->setToolTip(QString());
    enlace_->clear();
    observaciones_->clear();
    enlace_->setCursor(Qt::PointingHandCursor);
    const QString sustancia = TextoElegido(productos_);
    for (const Formulado& f : TablaDelCultivo())
        if (f.SustanciaFormulado == sustancia && Coincide(f)) {
            observaciones_->setPlainText(f.ObservacionesFormulado);
            enlace_->setText(f.EnlaceFormulado);
            return;
        }
}

// The link comes from a catalogue file and could name a program: a web
// address goes to the browser, anything else only as a document that is
// no program.
void FormFormulados::AbreEnlace()
{
    const QString enlace = enlace_->text().trimmed();
    if (enlace.isEmpty())
        return;
    if (enlace.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || enlace.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        AbrePagina(enlace);
        return;
    }
    // A relative path is read from the program folder, as the catalogues are.
    const QString ruta = QDir::isRelativePath(enlace) ? m_.RutaPrograma + enlace : enlace;
    AbreDocumentoSeguro(this, ruta);
}

// A press on a list shows its chosen text as the tooltip when the list is
// too narrow for it: more characters than its width in twips over 120.
void FormFormulados::PonAyudaLista(QListWidget* lista, const QPoint& punto)
{
    const QListWidgetItem* item = lista->itemAt(punto);
    const QString texto = item ? item->text() : TextoElegido(lista);
    const int caben = int(std::lround(lista->width() * 15 / 120.0));
    lista->setToolTip(texto.size() > caben ? texto : QString());
}

bool FormFormulados::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == enlace_) {
        if (e->type() == QEvent::MouseButtonRelease)
            AbreEnlace();
        else if (e->type() == QEvent::Enter)
            ColorTexto(enlace_, Qt::blue);
        else if (e->type() == QEvent::Leave)
            ColorTexto(enlace_, Qt::red);
        return false;
    }
    if (e->type() == QEvent::MouseButtonPress)
        for (QListWidget* lista : {cultivos_, fisiopatias_, productos_})
            if (objeto == lista->viewport())
                PonAyudaLista(lista, static_cast<QMouseEvent*>(e)->position().toPoint());
    return QWidget::eventFilter(objeto, e);
}
