#include "holding/form_ges_cultivos.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "ventanas/controles.h"
#include "ventanas/servicios.h"
#include "ventanas/ventanas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kTemaCultivos = 7;

const QString kSeleccionaCultivoMaestro = QStringLiteral("Selecciona el cultivo");

} // namespace

bool FormGesCultivos::CreceTabla(Modelo& m, QWidget* padre)
{
    if (m.NumCultivos() >= Cultivo::MaxCultivosConPlagas) {
        Dialogo::Aviso(padre, QStringLiteral("Número de cultivos excesivo. Consulte al distribuidor del programa"));
        return false;
    }
    return m.Cultivos.Crece();
}

const QStringList& FormGesCultivos::Protecciones()
{
    static const QStringList kProtecciones{
        QStringLiteral("Aire libre"), QStringLiteral("Invernadero"), QStringLiteral("Umbráculo"),
        QStringLiteral("Malla sombra"), QStringLiteral("Microtúnel"), QStringLiteral("Acolchado"),
        QStringLiteral("Mulching")};
    return kProtecciones;
}

FormGesCultivos::FormGesCultivos(Modelo& m, QWidget* padre)
    : EditorTabla<Cultivo>(m, m.EdicionCultivo, m.Cultivos, padre)
{
    setObjectName(QStringLiteral("FormGesCultivos"));
    setWindowTitle(QStringLiteral("Cultivos existentes"));

    auto* titulo = Titulo(this, QStringLiteral("Datos de cultivos"));
    label16_ = new QLabel(this);
    label16_->setObjectName(QStringLiteral("Label16"));

    textNombre_ = Caja(this, "TextNombre");
    textNombre_->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192)"));
    textVariedad_ = Caja(this, "TextVariedad");
    comboProteccion_ = new ComboElegir(this);
    comboProteccion_->setObjectName(QStringLiteral("ComboProteccion"));
    textRegadio_ = Caja(this, "TextRegadio");
    textRegadio_->setToolTip(QStringLiteral("Método de regadío"));
    textMarco_ = Caja(this, "TextMarco");
    textMarco_->setToolTip(QStringLiteral("Indicar el marco si es necesario"));
    textObservaciones_ = CajaNotas(this, "TextObservaciones");
    textObservaciones_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Each pair of options in a container of its own, so that the four
    // choices are independent of each other.
    auto* opciones = new QGridLayout;
    auto par = [&](int columna, const char* nombre1, const QString& texto1, qint16 valor1, const char* nombre2,
                   const QString& texto2, qint16 valor2, qint16 Cultivo::*campo) {
        auto* marco = new QWidget(this);
        auto* capa = new QVBoxLayout(marco);
        capa->setContentsMargins(0, 0, 0, 0);
        auto* a = new QRadioButton(texto1, marco);
        a->setObjectName(QString::fromLatin1(nombre1));
        auto* b = new QRadioButton(texto2, marco);
        b->setObjectName(QString::fromLatin1(nombre2));
        capa->addWidget(a);
        capa->addWidget(b);
        a->setChecked(true);
        opciones->addWidget(marco, 0, columna);
        LigaPar(Par{a, b, valor1, valor2, campo});
    };
    par(0, "OptionAire", QStringLiteral("Ecológico"), 1, "OptionInvernadero", QStringLiteral("Convencional"), 2,
        &Cultivo::SistemaCultivo);
    par(1, "OptionRegadio", QStringLiteral("Regadío"), 1, "OptionSecano", QStringLiteral("Secano"), 2,
        &Cultivo::ModalidadCultivo);
    par(2, "OptionFrutal", QStringLiteral("Frutal"), 1, "OptionHerbaceo", QStringLiteral("Herbaceo"), 2,
        &Cultivo::TipoCultivo);
    par(3, "OptionIntensivo", QStringLiteral("Intensivo"), 2, "OptionExtensivo", QStringLiteral("Extensivo"), 1,
        &Cultivo::IntensidadCultivo);

    aceptar_ = Boton(this, "Aceptar", QStringLiteral("Aceptar"));
    auto* cancelar = Boton(this, "Cancelar", QStringLiteral("Cancelar"));
    auto* ayuda = Boton(this, "BotonAyuda", QString());
    ayuda->setIcon(IconoBoton(PapelBoton::Ayuda, QStringLiteral("?"), QColor(150, 180, 120), 24));
    ayuda->setIconSize(QSize(24, 24));
    ayuda->setToolTip(QStringLiteral("Ayuda"));

    auto* arriba = FilaPartida({titulo}, {label16_});

    auto* datos = new QGridLayout;
    int fila = 0;
    auto linea = [&](const QString& etiqueta, QWidget* control) {
        datos->addWidget(new QLabel(etiqueta, this), fila, 0);
        datos->addWidget(control, fila++, 1);
    };
    linea(QStringLiteral("Nombre"), textNombre_);
    linea(QStringLiteral("Variedad"), textVariedad_);
    linea(QStringLiteral("Tipo de protección"), comboProteccion_);
    linea(QStringLiteral("Sistema de regadío"), textRegadio_);
    linea(QStringLiteral("Marco"), textMarco_);
    datos->setColumnStretch(1, 1);

    auto* ordenes = FilaPartida({ayuda}, {aceptar_, cancelar});

    ColumnaEditor(this, {arriba, datos, opciones}, textObservaciones_, ordenes);
    resize(520, 460);

    LigaEleccion(comboProteccion_, &ComboElegir::Elegido, &Cultivo::ProteccionCultivo);
    connect(ayuda, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, kTemaCultivos, this); });
    connect(aceptar_, &QPushButton::clicked, this, &FormGesCultivos::Acepta);
    connect(cancelar, &QPushButton::clicked, this, &FormGesCultivos::Cancela);

    for (QWidget* w : std::initializer_list<QWidget*>{textNombre_, textVariedad_, textRegadio_, textMarco_,
                                                      textObservaciones_})
        MarcaAlTocar(w);
    // Shift+Enter breaks a line of the notes; Enter alone moves on.
    SiguienteConEnter(textNombre_, textVariedad_);
    SiguienteConEnter(textVariedad_, textRegadio_);
    SiguienteConEnter(textRegadio_, textObservaciones_);
    SiguienteConEnter(textMarco_, textObservaciones_);
    SiguienteConEnter(comboProteccion_, textObservaciones_);
    SiguienteConEnter(textObservaciones_, aceptar_);
    AceptaConEnter(aceptar_, [this] { aceptar_->click(); });

    LigaTexto(textNombre_, &Cultivo::NombreCultivo);
    LigaTexto(textVariedad_, &Cultivo::VariedadCultivo);
    LigaTexto(textRegadio_, &Cultivo::SistemaRiegoCultivo);
    LigaTexto(textMarco_, &Cultivo::MarcoCultivo);
    LigaTexto(textObservaciones_, &Cultivo::ObservacionesCultivo);
    AlMostrar([this] { comboProteccion_->EstableceTexto(Registro().ProteccionCultivo); });
    Inicia();
}

void FormGesCultivos::LigaPar(const Par& par)
{
    pares_.push_back(par);
    auto elige = [this, par](qint16 valor) {
        if (!Abierto())
            return;
        Registro().*(par.campo) = valor;
        MuestraPar(par, valor);
        Modifica();
    };
    connect(par.primera, &QRadioButton::clicked, this, [elige, par] { elige(par.valorPrimera); });
    connect(par.segunda, &QRadioButton::clicked, this, [elige, par] { elige(par.valorSegunda); });
    AlMostrar([this, par] { MuestraPar(par, Registro().*(par.campo)); });
}

void FormGesCultivos::MuestraPar(const Par& par, qint16 valor)
{
    // A crop stored without a value shows the first option, as the crop
    // list shows it.
    if (valor == par.valorSegunda)
        par.segunda->setChecked(true);
    else
        par.primera->setChecked(true);
}

void FormGesCultivos::MuestraProteccion(const QString& texto)
{
    comboProteccion_->EstableceTexto(texto);
    if (Fila())
        Registro().ProteccionCultivo = texto;
}

void FormGesCultivos::AlAbrir()
{
    label16_->setText(QStringLiteral("Nº") + TextoNumero(Fila()));
    comboProteccion_->clear();
    comboProteccion_->addItems(Protecciones());
    if (!Fila())
        return;
    // A new crop starts outdoors, Ecológico, Regadío, Frutal and Intensivo.
    // An existing crop keeps the protection it has: merely opening it must
    // not change it.
    if (EsNueva()) {
        MuestraProteccion(Protecciones().first());
        Cultivo& c = Registro();
        c.SistemaCultivo = 1;
        c.ModalidadCultivo = 1;
        c.IntensidadCultivo = 2;
        c.TipoCultivo = 1;
    }
}

bool FormGesCultivos::Comprueba()
{
    if (Registro().NombreCultivo.isEmpty())
        Dialogo::Aviso(this, QStringLiteral("Es recomendable introducir el nombre del cultivo"));
    return true;
}

void FormGesCultivos::Graba()
{
    // The whole master with its agent tree; it lives in the program folder.
    GrabaFicheroCultivos(m_);
}

void FormGesCultivos::AlCerrar()
{
    ed_.Seleccion = 0;
    comboProteccion_->hidePopup();
    // Every closing refills the list of the caller the number names; a caller
    // that has closed since it set the number is left alone.
    Ventanas::RellenaOrigen(Llamadores(), ed_.Origen, m_.Cultivos, &Cultivo::NombreCultivo);
}

const TablaLlamadores& FormGesCultivos::Llamadores()
{
    static const TablaLlamadores tabla{{1, "FormGesFenologia", "ComboFenologia", kSeleccionaCultivoMaestro},
                                       {3, "FormGesPlagasCultivo", "ComboCultivo"},
                                       {9, "FormGesFitosanitarios", "ComboCultivo", kSeleccionaCultivoMaestro},
                                       {11, "FormCultivosCampaña", "ComboCultivos", kSeleccionaCultivoMaestro}};
    return tabla;
}
