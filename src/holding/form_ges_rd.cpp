#include "holding/form_ges_rd.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "platform/rejilla.h"
#include "ventanas/controles.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

const QString FormGesRd::kDemasiadosPuntos =
    QStringLiteral("No se permite mas de 10 puntos de captación por parcela. Consulte al distribuidor del programa");
const QString FormGesRd::kSinSitioParaPuntos = QStringLiteral(
    "Sólo las 200 primeras parcelas admiten puntos de captación. Consulte al distribuidor del programa");

namespace {

const QColor kNaranjaClaro{255, 224, 192};
const QColor kVerdeClaroPunto{192, 255, 192};
constexpr int kColumnasAgua = 8;

CajaDecimal* CajaNumero(QWidget* padre, const char* nombre, const QString& ayuda)
{
    auto* c = new CajaDecimal(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setToolTip(ayuda);
    c->setMaximumWidth(110);
    return c;
}

} // namespace

FormGesRd::FormGesRd(Modelo& m, QWidget* padre) : EditorTabla<Parcela>(m, m.EdicionRdParcela, m.Parcelas, padre)
{
    setObjectName(QStringLiteral("FormGesRd"));
    setWindowTitle(QStringLiteral("Otros datos de la explotación"));

    CreaZonas();
    CreaControles();
    ColocaControles();
    Conecta();
    // Always the plot the plot editor has open.
    ed_.Nuevo = 0;
    ed_.Copiando = 0;
    ed_.Editando = -1;
    ed_.Seleccion = m_.EdicionParcela.Fila;
    Inicia();
    label16_->setText(QStringLiteral("Nº") + TextoNumero(Fila()));
    DibujaPuntos();
    ActivaBotones();
    CentraEnPantalla(this);
}

void FormGesRd::CreaZonas()
{
    // The zones: each check box carries its caption as a wrapped label
    // beside it, which a click ticks as well.
    static const struct {
        const char* nombre;
        const char* texto;
    } kZonas[] = {
        {"Check1", "Zonas de extracción de agua para consumo humano (volumen medio de al menos 10 metros cúbicos "
                   "diarios ó abastecimiento a más de 50 personas) \"ZONA 1\""},
        {"Check2", "Zonas de protección de hábitat y especies (incluidos los Lugares de Importancia Comunitaria, "
                   "Zonas de Especial Protección para las Aves y Zonas especiales de conservación integrados en la "
                   "Red Natura 2000) \"ZONA 2\""},
        {"Check3", "Zonas de protección de especies acuáticas significativas desde el punto de vista económico "
                   "\"ZONA 3\""},
        {"Check4", "Zonas de protección en el marco del listado de especies silvestres en régimen de protección "
                   "especial y catálogo español de especies amenazadas \"ZONA 4\""},
    };
    qint16 Parcela::*const kCampos[] = {&Parcela::Zona1Parcela, &Parcela::Zona2Parcela, &Parcela::Zona3Parcela,
                                        &Parcela::Zona4Parcela};
    zonas_ = new QGroupBox(
        QStringLiteral("Otros apartados relativos a la situación de la explotación según Art. 34.1. R.D. 1311/2012"),
        this);
    auto* capaZonas = new QGridLayout(zonas_);
    int f = 0;
    for (int z = 0; z < 4; ++z) {
        if (z == 0 || z == 1) {
            auto* titulo = new QLabel(
                z == 0 ? QStringLiteral("SE ENCUENTRA TOTAL O PARCIALMENTE EN (REAL DECRETO 907/2007):")
                       : QStringLiteral("SE ENCUENTRA TOTAL O PARCIALMENTE EN (REAL DECRETO 139/2011 REAL DECRETO "
                                        "1997/1995):"),
                zonas_);
            QFont negrita = titulo->font();
            negrita.setBold(true);
            titulo->setFont(negrita);
            capaZonas->addWidget(titulo, f++, 0, 1, 2);
        }
        const QString texto = QString::fromUtf8(kZonas[z].texto);
        auto* marca = new QCheckBox(zonas_);
        marca->setObjectName(QString::fromLatin1(kZonas[z].nombre));
        marca->setAccessibleName(texto);
        marca->setToolTip(texto);
        auto* etiqueta = new QLabel(texto, zonas_);
        etiqueta->setWordWrap(true);
        etiqueta->setProperty("marca", QVariant::fromValue<QObject*>(marca));
        etiqueta->installEventFilter(this);
        capaZonas->addWidget(marca, f, 0, Qt::AlignTop);
        capaZonas->addWidget(etiqueta, f++, 1);
        LigaMarca(marca, kCampos[z]);
    }
    capaZonas->setColumnStretch(1, 1);
}

void FormGesRd::CreaControles()
{
    label16_ = new QLabel(this);
    label16_->setObjectName(QStringLiteral("Label16"));

    textNombre_ = new QLineEdit(this);
    textNombre_->setObjectName(QStringLiteral("TextNombre"));
    textNombre_->setToolTip(QStringLiteral("Introducir una denominación"));
    textDistancia_ = CajaNumero(this, "TextDistancia",
                                QStringLiteral("Distancia en metros a la parcela si no esta incluido en la parcela"));
    textSuperficie_ = CajaNumero(this, "TextSuperficie", QStringLiteral("Superficie en m2 si es una masa de agua"));
    textProfundidad_ = CajaNumero(this, "TextProfundidad", QStringLiteral("Profundidad en metros si es un pozo"));
    textCoordX_ = CajaNumero(this, "TextCoordX", QString());
    textCoordY_ = CajaNumero(this, "TextCoordY", QString());
    checkSi_ = new QCheckBox(QStringLiteral("Si"), this);
    checkSi_->setObjectName(QStringLiteral("CheckSi"));
    checkNo_ = new QCheckBox(QStringLiteral("No"), this);
    checkNo_->setObjectName(QStringLiteral("CheckNo"));

    gridAgua_ = new Rejilla(this);
    gridAgua_->setObjectName(QStringLiteral("GridAgua"));
    gridAgua_->setToolTip(
        QStringLiteral("Hacer clic para seleccionar un elemento, para a continuación eliminar o modificar"));
    gridAgua_->EstableceColumnas(kColumnasAgua);
    gridAgua_->EstableceFilas(5);
    gridAgua_->setMinimumHeight(120);
    for (int c = 0; c < kColumnasAgua; ++c)
        gridAgua_->AlineaColumna(c, c == 1 ? Qt::AlignLeft : Qt::AlignHCenter);

    botonNuevo_ = BotonIcono(this, "BotonNuevo", QStringLiteral("+"), QStringLiteral("Agregar nuevo nombre"));
    botonModificar_ = BotonIcono(this, "BotonModificar", QStringLiteral("M"), QStringLiteral("Modificar nombre"));
    eliminarAgua_ = BotonIcono(this, "EliminarAgua", QStringLiteral("X"), QStringLiteral("Eliminar de la lista"));
    aceptar_ = new QPushButton(QStringLiteral("Salir"), this);
    aceptar_->setObjectName(QStringLiteral("Aceptar"));
    aceptar_->setAutoDefault(false);
}

void FormGesRd::ColocaControles()
{
    auto* puntos = new QGroupBox(QStringLiteral("Zonas de captación de agua para consumo humano que pueden resultar "
                                                "afectadas por los tratamientos Art. 33 R.D. (pozos, lagos, etc.)"),
                                 this);
    auto* cajas = new QGridLayout;
    const QList<QPair<QString, QWidget*>> columnas = {
        {QStringLiteral("Denominación del punto de captación"), textNombre_},
        {QStringLiteral("Distancia"), textDistancia_},
        {QStringLiteral("Superficie"), textSuperficie_},
        {QStringLiteral("Profundidad"), textProfundidad_},
        {QStringLiteral("Coord. X"), textCoordX_},
        {QStringLiteral("Coord. Y"), textCoordY_},
    };
    for (int c = 0; c < columnas.size(); ++c) {
        cajas->addWidget(new QLabel(columnas[c].first, puntos), 0, c);
        cajas->addWidget(columnas[c].second, 1, c);
    }
    auto* respuesta = new QHBoxLayout;
    respuesta->addWidget(checkSi_);
    respuesta->addWidget(checkNo_);
    cajas->addWidget(new QLabel(QStringLiteral("¿Incluido en la parcela?"), puntos), 0, int(columnas.size()));
    cajas->addLayout(respuesta, 1, int(columnas.size()));
    cajas->setColumnStretch(0, 1);
    auto* botones = new QVBoxLayout;
    botones->addWidget(botonNuevo_);
    botones->addWidget(botonModificar_);
    botones->addWidget(eliminarAgua_);
    botones->addStretch();
    auto* lista = new QHBoxLayout;
    lista->addWidget(gridAgua_, 1);
    lista->addLayout(botones);
    auto* capaPuntos = new QVBoxLayout(puntos);
    capaPuntos->addLayout(cajas);
    capaPuntos->addLayout(lista, 1);

    auto* pie = new QHBoxLayout;
    pie->addWidget(label16_);
    pie->addStretch();
    pie->addWidget(aceptar_);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(zonas_);
    todo->addWidget(puntos, 1);
    todo->addLayout(pie);
    resize(900, 640);
}

void FormGesRd::Conecta()
{
    for (QCheckBox* c : {checkSi_, checkNo_})
        connect(c, &QCheckBox::clicked, this, [this] { Modifica(); });
    connect(gridAgua_, &Rejilla::FilaPulsada, this, &FormGesRd::PulsaPunto);
    connect(botonNuevo_, &QPushButton::clicked, this, &FormGesRd::NuevoPunto);
    connect(botonModificar_, &QPushButton::clicked, this, &FormGesRd::ModificaPunto);
    connect(eliminarAgua_, &QPushButton::clicked, this, &FormGesRd::EliminaPunto);
    connect(aceptar_, &QPushButton::clicked, this, &FormGesRd::Salir);
    // Entering the name box readies a new point.
    textNombre_->installEventFilter(this);
    for (CajaDecimal* c : {textDistancia_, textSuperficie_, textProfundidad_, textCoordX_, textCoordY_})
        SeleccionaAlEntrar(c);
    CadenaConEnter({textNombre_, textDistancia_, textSuperficie_, textProfundidad_, textCoordX_, textCoordY_, aceptar_},
                   Qt::TabFocusReason);
}

int FormGesRd::NumPuntos()
{
    return Fila() ? qBound(0, int(Registro().NumCaptacionesParcela), Parcela::CapacidadCaptaciones(Fila())) : 0;
}

qint16 FormGesRd::fgi(int fila, int columna) const
{
    return qint16(columna + fila * gridAgua_->Columnas());
}

void FormGesRd::DibujaPuntos()
{
    Rejilla* g = gridAgua_;
    g->setUpdatesEnabled(false);
    g->LimpiaTextos();
    static const struct {
        const char* texto;
        int ancho;
    } kCabecera[kColumnasAgua] = {
        {"   Nº", 700},        {"  Nombre de la materia prima", 3000}, {"  Distancia", 1200},
        {" Superficie", 1200}, {"Profundidad", 1300},                  {"   Coord. X", 1200},
        {"   Coord. Y", 1200}, {"Incluido en parcela", 1960},
    };
    for (int c = 0; c < kColumnasAgua; ++c) {
        g->EstableceTexto(0, c, QString::fromUtf8(kCabecera[c].texto));
        g->AnchoColumna(c, kCabecera[c].ancho);
    }
    const int n = NumPuntos();
    if (g->Filas() < n + 1) {
        g->CreceHasta(n + 1);
        g->DesplazaAbajo();
    }
    for (int k = 1; k <= n; ++k) {
        const CaptacionParcela& c = Registro().CaptacionesParcela[size_t(k)];
        QString incluido;
        if (c.IncluidaCaptacionParcela == -1)
            incluido = QStringLiteral("Si");
        if (c.NoIncluidaCaptacionParcela == -1)
            incluido = QStringLiteral("No");
        const QString textos[kColumnasAgua] = {
            QString::number(k),
            c.NombreCaptacionParcela,
            TextoCaja(c.DistanciaCaptacionParcela),
            TextoCaja(c.SuperficieCaptacionParcela),
            TextoCaja(c.ProfundidadCaptacionParcela),
            TextoCaja(c.CoordXCaptacionParcela),
            TextoCaja(c.CoordYCaptacionParcela),
            incluido,
        };
        for (int col = 0; col < kColumnasAgua; ++col)
            g->EstableceTexto(k, col, textos[col]);
    }
    g->EnsanchaColumna(1, 3000);
    g->setUpdatesEnabled(true);
}

void FormGesRd::ActivaBotones()
{
    const bool elegido = punto_ >= 1 && punto_ <= NumPuntos();
    botonModificar_->setEnabled(Fila() && elegido);
    eliminarAgua_->setEnabled(Fila() && elegido);
    botonNuevo_->setEnabled(Fila() && !elegido);
}

void FormGesRd::VaciaCajas()
{
    textNombre_->clear();
    for (CajaDecimal* c : {textDistancia_, textSuperficie_, textProfundidad_, textCoordX_, textCoordY_})
        c->EstableceTexto(QString());
    checkSi_->setChecked(false);
    checkNo_->setChecked(false);
}

CaptacionParcela FormGesRd::PuntoDeCajas() const
{
    CaptacionParcela c;
    c.NombreCaptacionParcela = textNombre_->text();
    c.DistanciaCaptacionParcela = float(textDistancia_->Valor());
    c.SuperficieCaptacionParcela = float(textSuperficie_->Valor());
    c.ProfundidadCaptacionParcela = float(textProfundidad_->Valor());
    c.CoordXCaptacionParcela = float(textCoordX_->Valor());
    c.CoordYCaptacionParcela = float(textCoordY_->Valor());
    c.IncluidaCaptacionParcela = checkSi_->isChecked() ? -1 : 0;
    c.NoIncluidaCaptacionParcela = checkNo_->isChecked() ? -1 : 0;
    return c;
}

void FormGesRd::PulsaPunto(int fila)
{
    const int n = NumPuntos();
    punto_ = qBound(0, fila, n);
    gridAgua_->setUpdatesEnabled(false);
    gridAgua_->ColorFila(filaAnterior_, kNaranjaClaro);
    if (punto_ > 0) {
        gridAgua_->ColorFila(punto_, QApplication::palette().color(QPalette::Highlight));
        filaAnterior_ = punto_;
    }
    gridAgua_->setUpdatesEnabled(true);
    ActivaBotones();
    if (punto_ == 0)
        return;
    const CaptacionParcela& c = Registro().CaptacionesParcela[size_t(punto_)];
    textNombre_->setText(c.NombreCaptacionParcela);
    textDistancia_->EstableceTexto(TextoCaja(c.DistanciaCaptacionParcela));
    textSuperficie_->EstableceTexto(TextoCaja(c.SuperficieCaptacionParcela));
    textProfundidad_->EstableceTexto(TextoCaja(c.ProfundidadCaptacionParcela));
    textCoordX_->EstableceTexto(TextoCaja(c.CoordXCaptacionParcela));
    textCoordY_->EstableceTexto(TextoCaja(c.CoordYCaptacionParcela));
    checkSi_->setChecked(c.IncluidaCaptacionParcela == -1);
    checkNo_->setChecked(c.NoIncluidaCaptacionParcela == -1);
}

void FormGesRd::NuevoPunto()
{
    if (!Fila() || (textNombre_->text().isEmpty() && textDistancia_->text().isEmpty()))
        return;
    const int capacidad = Parcela::CapacidadCaptaciones(Fila());
    if (capacidad == 0) {
        Dialogo::Aviso(this, kSinSitioParaPuntos);
        return;
    }
    const int n = NumPuntos();
    if (n >= capacidad) {
        Dialogo::Aviso(this, kDemasiadosPuntos);
        return;
    }
    for (CajaDecimal* c : {textDistancia_, textSuperficie_, textProfundidad_, textCoordX_, textCoordY_})
        if (c->text().isEmpty())
            c->EstableceTexto(QStringLiteral("0"));
    Parcela& p = Registro();
    p.CaptacionesParcela[size_t(n + 1)] = PuntoDeCajas();
    p.NumCaptacionesParcela = qint16(n + 1);
    punto_ = n + 1;
    DibujaPuntos();
    VaciaCajas();
    Modifica();
}

void FormGesRd::ModificaPunto()
{
    const int n = NumPuntos();
    if (n == 0 || punto_ < 1 || punto_ > n)
        return;
    Registro().CaptacionesParcela[size_t(punto_)] = PuntoDeCajas();
    punto_ = 0;
    DibujaPuntos();
    ActivaBotones();
    VaciaCajas();
    Modifica();
}

void FormGesRd::EliminaPunto()
{
    gridAgua_->ColorFila(filaAnterior_, kVerdeClaroPunto);
    const int n = NumPuntos();
    if (punto_ < 1 || punto_ > n)
        return;
    if (!Dialogo::Confirma(this, QStringLiteral("Confirmar la eliminación de esta punto de agua ")))
        return;
    Parcela& p = Registro();
    for (int k = punto_; k < n; ++k)
        p.CaptacionesParcela[size_t(k)] = p.CaptacionesParcela[size_t(k + 1)];
    p.CaptacionesParcela[size_t(n)] = CaptacionParcela{};
    p.NumCaptacionesParcela = qint16(n - 1);
    Modifica();
    DibujaPuntos();
    ActivaBotones();
    VaciaCajas();
}

void FormGesRd::Salir()
{
    Acepta();
}

void FormGesRd::Graba()
{
    // Memory only: the plot editor's accept saves the plot.
    m_.EdicionParcela.Modificado = -1;
}

bool FormGesRd::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        if (auto* marca = qobject_cast<QCheckBox*>(objeto->property("marca").value<QObject*>())) {
            if (marca->isEnabled())
                marca->click();
            return true;
        }
    } else if (e->type() == QEvent::FocusIn && objeto == textNombre_) {
        botonNuevo_->setEnabled(Fila() != 0);
        eliminarAgua_->setEnabled(false);
    }
    return EditorTabla<Parcela>::eventFilter(objeto, e);
}
