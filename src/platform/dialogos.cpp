#include "platform/dialogos.h"

#include "platform/en_pantalla.h"
#include "platform/impresion_sistema.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

namespace Dialogo {

namespace {

Guion* gGuion = nullptr;

QString NombreTipo(Tipo t)
{
    switch (t) {
    case Tipo::Aviso: return QStringLiteral("aviso");
    case Tipo::Mensaje: return QStringLiteral("mensaje");
    case Tipo::Confirmacion: return QStringLiteral("confirmación");
    case Tipo::Entrada: return QStringLiteral("entrada");
    case Tipo::AbrirFichero: return QStringLiteral("abrir fichero");
    case Tipo::GuardarFichero: return QStringLiteral("guardar fichero");
    case Tipo::Color: return QStringLiteral("color");
    case Tipo::Imprimir: return QStringLiteral("imprimir");
    }
    return {};
}

QMessageBox::Icon IconoQt(Icono i)
{
    switch (i) {
    case Icono::Ninguno: return QMessageBox::NoIcon;
    case Icono::Informacion: return QMessageBox::Information;
    case Icono::Advertencia: return QMessageBox::Warning;
    case Icono::Critico: return QMessageBox::Critical;
    case Icono::Pregunta: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BotonesQt(Botones b)
{
    switch (b) {
    case Botones::Aceptar: return QMessageBox::Ok;
    case Botones::AceptarCancelar: return QMessageBox::Ok | QMessageBox::Cancel;
    case Botones::SiNo: return QMessageBox::Yes | QMessageBox::No;
    case Botones::SiNoCancelar: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

Respuesta RespuestaDe(int boton)
{
    switch (boton) {
    case QMessageBox::Ok: return Respuesta::Aceptar;
    case QMessageBox::Yes: return Respuesta::Si;
    case QMessageBox::No: return Respuesta::No;
    default: return Respuesta::Cancelar;
    }
}

// A message box sizes itself to its text as it is shown, keeping too little
// room beside its title for the window manager's icon and buttons: a blank
// across its foot as wide as the title needs makes it wider.
void EnsanchaCajaParaTitulo(QMessageBox& caja)
{
    auto* capa = qobject_cast<QGridLayout*>(caja.layout());
    const int ancho = AnchoParaTitulo(&caja);
    if (!capa || ancho <= 0)
        return;
    const QMargins margenes = capa->contentsMargins();
    capa->addItem(new QSpacerItem(ancho - margenes.left() - margenes.right(), 0, QSizePolicy::Fixed),
                  capa->rowCount(), 0, 1, capa->columnCount());
}

// The box shown and answered.
int MuestraCaja(QMessageBox& caja)
{
    caja.setTextFormat(Qt::PlainText);
    EnsanchaCajaParaTitulo(caja);
    return caja.exec();
}

} // namespace

Guion::Guion(std::function<void(const QString&)> alFallar)
    : alFallar_(std::move(alFallar)), anterior_(gGuion)
{
    gGuion = this;
}

Guion::~Guion() { gGuion = anterior_; }

Guion& Guion::Espera(Tipo tipo, const QString& texto, Respuesta respuesta, const QString& textoRespuesta)
{
    pasos_.push_back(Paso{tipo, texto, respuesta, textoRespuesta});
    return *this;
}

Guion& Guion::EsperaQueEmpiece(Tipo tipo, const QString& inicio, Respuesta respuesta)
{
    pasos_.push_back(Paso{tipo, inicio, respuesta, {}, true});
    return *this;
}

Guion& Guion::EsperaGuardar(const QString& titulo, const QString& ruta, int indiceFiltro)
{
    Paso p{Tipo::GuardarFichero, titulo, Respuesta::Aceptar, ruta};
    p.indiceFiltro = indiceFiltro;
    pasos_.push_back(p);
    return *this;
}

Guion& Guion::EsperaColor(const QString& titulo, const QColor& color)
{
    Paso p{Tipo::Color, titulo, color.isValid() ? Respuesta::Aceptar : Respuesta::Cancelar, {}};
    p.color = color;
    pasos_.push_back(p);
    return *this;
}

Guion& Guion::EsperaImpresora(Respuesta respuesta, bool seleccion, const QString& ficheroPdf,
                              const QString& titulo)
{
    Paso p{Tipo::Imprimir, titulo, respuesta, ficheroPdf};
    p.seleccion = seleccion;
    pasos_.push_back(p);
    return *this;
}

QStringList Guion::Pendientes() const
{
    QStringList l;
    for (const Paso& p : pasos_)
        l << NombreTipo(p.tipo) + QStringLiteral(": ") + p.texto;
    return l;
}

Paso Guion::Responde(const Peticion& p)
{
    vistas_.append(p);
    const QString visto = NombreTipo(p.tipo) + QStringLiteral(": \"") + p.texto + QLatin1Char('"');
    if (pasos_.empty()) {
        alFallar_(QStringLiteral("Diálogo inesperado: ") + visto);
        return Paso{p.tipo, p.texto, Respuesta::Cancelar, {}};
    }
    Paso paso = pasos_.front();
    const bool coincide = paso.soloInicio ? p.texto.startsWith(paso.texto) : p.texto == paso.texto;
    if (paso.tipo != p.tipo || !coincide) {
        alFallar_(QStringLiteral("Diálogo inesperado: ") + visto + QStringLiteral("; se esperaba ")
                  + NombreTipo(paso.tipo) + QStringLiteral(": \"") + paso.texto + QLatin1Char('"'));
        return Paso{p.tipo, p.texto, Respuesta::Cancelar, {}};
    }
    pasos_.pop_front();
    return paso;
}

QString TextoPartible(const QString& texto)
{
    constexpr int kLargoPalabra = 40;
    const QChar partible(0x200B);
    QString r;
    r.reserve(texto.size() + texto.size() / 8);
    int largo = 0;   // characters since the last place the line may break
    for (QChar c : texto) {
        r.append(c);
        if (c.isSpace()) {
            largo = 0;
            continue;
        }
        ++largo;
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || largo >= kLargoPalabra) {
            r.append(partible);
            largo = 0;
        }
    }
    return r;
}

void Aviso(QWidget* padre, const QString& texto)
{
    if (gGuion) {
        gGuion->Responde({Tipo::Aviso, texto, kTituloPrograma});
        return;
    }
    QMessageBox caja(QMessageBox::NoIcon, kTituloPrograma, TextoPartible(texto), QMessageBox::Ok, padre);
    MuestraCaja(caja);
}

Respuesta Mensaje(QWidget* padre, const QString& texto, const QString& titulo, Icono icono, Botones botones)
{
    if (gGuion)
        return gGuion->Responde({Tipo::Mensaje, texto, titulo}).respuesta;
    QMessageBox caja(IconoQt(icono), titulo, TextoPartible(texto), BotonesQt(botones), padre);
    return RespuestaDe(MuestraCaja(caja));
}

namespace {

// The style's picture of a message box's icon.
QStyle::StandardPixmap IconoEstilo(Icono i)
{
    switch (i) {
    case Icono::Informacion: return QStyle::SP_MessageBoxInformation;
    case Icono::Critico: return QStyle::SP_MessageBoxCritical;
    case Icono::Pregunta: return QStyle::SP_MessageBoxQuestion;
    default: return QStyle::SP_MessageBoxWarning;
    }
}

// A text of the message, wrapped within `ancho`.
QLabel* TextoMensaje(QDialog& caja, const char* nombre, const QString& texto, int ancho)
{
    auto* l = new QLabel(TextoPartible(texto), &caja);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setMaximumWidth(ancho);
    return l;
}

// The list's box, `ancho` wide: as tall as the list up to half the screen's
// height, scrolling beyond.
QScrollArea* CajaLista(QDialog& caja, const QString& lista, int ancho, const QRect& area)
{
    auto* lineas = TextoMensaje(caja, "TextoLista", lista, QWIDGETSIZE_MAX);
    lineas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lineas->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* desplaza = new QScrollArea(&caja);
    desplaza->setObjectName(QStringLiteral("ListaMensaje"));
    desplaza->setWidgetResizable(true);
    desplaza->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    desplaza->setWidget(lineas);
    const int marco = 2 * desplaza->frameWidth();
    const int barra = desplaza->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, desplaza);
    const int alto = lineas->heightForWidth(ancho - marco - barra) + marco;
    desplaza->setFixedSize(ancho, qMin(alto, area.height() / 2));
    return desplaza;
}

} // namespace

void MensajeConLista(QWidget* padre, const QString& texto, const QString& lista, const QString& pie,
                     const QString& titulo, Icono icono)
{
    if (gGuion) {
        gGuion->Responde({Tipo::Mensaje, texto + lista + pie, titulo});
        return;
    }
    QDialog caja(padre);
    caja.setObjectName(QStringLiteral("MensajeConLista"));
    caja.setWindowTitle(titulo);
    const QScreen* pantalla = padre ? padre->screen() : QGuiApplication::primaryScreen();
    const QRect area = pantalla->availableGeometry();
    const int ancho = qMin(caja.fontMetrics().averageCharWidth() * 72, area.width() * 3 / 4);
    auto* capa = new QGridLayout(&caja);
    capa->setSizeConstraint(QLayout::SetFixedSize);
    if (icono != Icono::Ninguno) {
        auto* dibujo = new QLabel(&caja);
        dibujo->setObjectName(QStringLiteral("IconoMensaje"));
        const int lado = caja.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &caja);
        dibujo->setPixmap(caja.style()->standardIcon(IconoEstilo(icono), nullptr, &caja).pixmap(lado, lado));
        capa->addWidget(dibujo, 0, 0, 3, 1, Qt::AlignTop);
    }
    capa->addWidget(TextoMensaje(caja, "TextoMensaje", texto.trimmed(), ancho), 0, 1);
    capa->addWidget(CajaLista(caja, lista.trimmed(), ancho, area), 1, 1);
    capa->addWidget(TextoMensaje(caja, "PieMensaje", pie.trimmed(), ancho), 2, 1);
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok, &caja);
    QObject::connect(botones, &QDialogButtonBox::accepted, &caja, &QDialog::accept);
    capa->addWidget(botones, 3, 0, 1, 2);
    QPushButton* aceptar = botones->button(QDialogButtonBox::Ok);
    aceptar->setDefault(true);
    aceptar->setFocus();
    // At its size before it shows, so that it is centred at that size.
    capa->activate();
    caja.exec();
}

bool Confirma(QWidget* padre, const QString& accion)
{
    const QString texto = accion + QStringLiteral(" ¿Esta seguro?");
    if (gGuion)
        return gGuion->Responde({Tipo::Confirmacion, texto, kTituloAviso}).respuesta == Respuesta::Aceptar;
    QMessageBox caja(QMessageBox::Warning, kTituloAviso, TextoPartible(texto), QMessageBox::Ok | QMessageBox::Cancel,
                     padre);
    return MuestraCaja(caja) == QMessageBox::Ok;
}

bool SaleSinGuardar(QWidget* padre, const QString& loQue)
{
    return Confirma(padre, QStringLiteral("No se ha podido guardar ") + loQue
                               + QStringLiteral(" y se perderá al salir. Salir sin guardarla "));
}

QString Entrada(QWidget* padre, const QString& pregunta, const QString& titulo, const QString& propuesta)
{
    if (gGuion) {
        const Paso p = gGuion->Responde({Tipo::Entrada, pregunta, titulo});
        return p.respuesta == Respuesta::Aceptar ? p.textoRespuesta : QString();
    }
    bool ok = false;
    const QString r = QInputDialog::getText(padre, titulo, pregunta, QLineEdit::Normal, propuesta, &ok);
    return ok ? r : QString();
}

QString AbrirFichero(QWidget* padre, const QString& titulo, const QString& carpeta, const QString& filtro)
{
    if (gGuion) {
        const Paso p = gGuion->Responde({Tipo::AbrirFichero, titulo, titulo});
        return p.respuesta == Respuesta::Aceptar ? p.textoRespuesta : QString();
    }
    return QFileDialog::getOpenFileName(padre, titulo, carpeta, filtro);
}

QString GuardarFichero(QWidget* padre, const QString& titulo, const QString& propuesto, const QString& filtro)
{
    if (gGuion) {
        const Paso p = gGuion->Responde({Tipo::GuardarFichero, titulo, titulo});
        return p.respuesta == Respuesta::Aceptar ? p.textoRespuesta : QString();
    }
    return QFileDialog::getSaveFileName(padre, titulo, propuesto, filtro);
}

QString GuardarFichero(QWidget* padre, const QString& titulo, const QString& propuesto, const QString& filtro,
                       int* indiceFiltro)
{
    if (gGuion) {
        const Paso p = gGuion->Responde({Tipo::GuardarFichero, titulo, titulo});
        if (p.respuesta != Respuesta::Aceptar || p.textoRespuesta.isEmpty())
            return QString();
        if (indiceFiltro)
            *indiceFiltro = p.indiceFiltro;
        return p.textoRespuesta;
    }
    const QStringList filtros = filtro.split(QStringLiteral(";;"));
    QString elegido;
    if (indiceFiltro && *indiceFiltro >= 1 && *indiceFiltro <= filtros.size())
        elegido = filtros[*indiceFiltro - 1];
    const QString ruta = QFileDialog::getSaveFileName(padre, titulo, propuesto, filtro, &elegido);
    if (!ruta.isEmpty() && indiceFiltro)
        *indiceFiltro = int(filtros.indexOf(elegido)) + 1;
    return ruta;
}

QColor EligeColor(QWidget* padre, const QString& titulo, const QColor& inicial)
{
    if (gGuion) {
        const Paso p = gGuion->Responde({Tipo::Color, titulo, titulo});
        return p.respuesta == Respuesta::Aceptar ? p.color : QColor();
    }
    return QColorDialog::getColor(inicial.isValid() ? inicial : QColor(Qt::black), padre, titulo);
}

bool EligeImpresora(QWidget* padre, QPagedPaintDevice& impresora, bool haySeleccion, bool* soloSeleccion,
                    const QString& titulo)
{
    if (soloSeleccion)
        *soloSeleccion = false;
    if (gGuion) {
        const Paso p = gGuion->Responde({Tipo::Imprimir, titulo, titulo, haySeleccion});
        if (p.respuesta != Respuesta::Aceptar)
            return false;
        if (!p.textoRespuesta.isEmpty())
            SalidaPdf(impresora, p.textoRespuesta);
        if (soloSeleccion)
            *soloSeleccion = haySeleccion && p.seleccion;
        return true;
    }
    return DialogoImpresoraSistema(padre, impresora, titulo, haySeleccion, soloSeleccion);
}

} // namespace Dialogo
