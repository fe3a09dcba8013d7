#include "ventanas/lugar_entrada.h"

#include "base/textos.h"
#include "core/busca_cultivo.h"
#include "core/modelo.h"
#include "platform/cajas.h"
#include "ventanas/editor_registro.h"
#include "ventanas/ventanas.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString kAvisoTermino = QStringLiteral("Selección de término");
} // namespace

LugarEntrada::LugarEntrada(Modelo& m, QWidget* ventana)
    : QObject(ventana), m_(m), ventana_(ventana), modo_(m.ModoParcela == -1 ? -1 : 0)
{
    optionFinca_ = new QRadioButton(QStringLiteral("Finca"), ventana);
    optionFinca_->setObjectName(QStringLiteral("OptionFinca"));
    optionParcela_ = new QRadioButton(QStringLiteral("Sector"), ventana);
    optionParcela_->setObjectName(QStringLiteral("OptionParcela"));
    comboTermino_ = new QComboBox(ventana);
    comboTermino_->setObjectName(QStringLiteral("ComboTermino"));
    comboTermino_->setMinimumContentsLength(16);
    buttonOffice1_ = new QPushButton(QStringLiteral("Términos"), ventana);
    buttonOffice1_->setObjectName(QStringLiteral("ButtonOffice1"));
    label11_ = new QLabel(ventana);
    label11_->setObjectName(QStringLiteral("Label11"));
    etiquetaFinca_ = QStringLiteral("Finca o grupo de sectores afectado");
    etiquetaSector_ = QStringLiteral("Sector afectado");
    avisoSector_ = QStringLiteral("Selección de sector");
    avisoFinca_ = QStringLiteral("Selección de finca");
    comboFinca_ = CreaComboElegir(ventana, "ComboFinca", 24);
    botonFinca_ = new QPushButton(QStringLiteral("+"), ventana);
    botonFinca_->setObjectName(QStringLiteral("BotonFinca"));
    labelSSuperf_ = new QLabel(ventana);
    labelSSuperf_->setObjectName(QStringLiteral("LabelSSuperf"));
    // Only an editor that lays the area out shows it; left to itself the
    // label would stand over the editor's heading.
    labelSSuperf_->hide();

    connect(optionFinca_, &QRadioButton::clicked, this, [this] {
        CambiaModo(0);
        emit ModoCambiado();
    });
    connect(optionParcela_, &QRadioButton::clicked, this, [this] {
        CambiaModo(-1);
        emit ModoCambiado();
    });
    connect(comboTermino_, &QComboBox::activated, this,
            [this](int i) { FiltraPorTermino(comboTermino_->itemText(i)); });
    connect(buttonOffice1_, &QPushButton::clicked, this, [this] {
        RellenaLugares(true);
        RellenaTerminos();
        comboTermino_->showPopup();
    });
    connect(comboFinca_, &ComboElegir::Elegido, this, [this](int, const QString& texto) { Elige(texto); });
}

QHBoxLayout* LugarEntrada::CapaOpciones(bool conEtiquetas) const
{
    auto* opciones = new QHBoxLayout;
    if (conEtiquetas)
        opciones->addWidget(new QLabel(QStringLiteral("Seleccionar por:"), ventana_));
    opciones->addWidget(optionFinca_);
    opciones->addWidget(optionParcela_);
    if (conEtiquetas)
        opciones->addWidget(new QLabel(QStringLiteral("Filtro por término municipal"), ventana_));
    opciones->addWidget(comboTermino_);
    opciones->addWidget(buttonOffice1_);
    opciones->addStretch(1);
    return opciones;
}

void LugarEntrada::AbreNuevoAlPulsar(AbreLugarNuevo abre)
{
    connect(botonFinca_, &QPushButton::clicked, this, [this, abre = std::move(abre)] { abre(modo_ == -1); });
}

void LugarEntrada::EstableceEtiqueta(const char* nombre, const QString& finca, const QString& sector)
{
    label11_->setObjectName(QString::fromUtf8(nombre));
    etiquetaFinca_ = finca;
    etiquetaSector_ = sector;
}

void LugarEntrada::EstableceSector(const QString& opcion, const QString& aviso)
{
    optionParcela_->setText(opcion);
    avisoSector_ = aviso;
}

void LugarEntrada::EstableceNombres(const char* combo, const char* boton)
{
    comboFinca_->setObjectName(QString::fromUtf8(combo));
    botonFinca_->setObjectName(QString::fromUtf8(boton));
}

void LugarEntrada::EstableceAvisos(const QString& finca, const QString& sector)
{
    avisoFinca_ = finca;
    avisoSector_ = sector;
}

QString LugarEntrada::Aviso() const
{
    return modo_ == -1 ? avisoSector_ : avisoFinca_;
}

bool LugarEntrada::EsAviso(const QString& texto) const
{
    return texto == avisoSector_ || texto == avisoFinca_;
}

void LugarEntrada::RellenaTerminos()
{
    comboTermino_->clear();
    comboTermino_->addItems(TextosDistintos(m_.Parcelas, &Parcela::TerminoParcela));
    comboTermino_->setCurrentIndex(-1);
    comboTermino_->setPlaceholderText(kAvisoTermino);
}

void LugarEntrada::RellenaLugares(bool conAviso)
{
    const bool sectores = modo_ == -1;
    QStringList lugares;
    if (sectores)
        for (const Parcela& p : m_.Parcelas)
            lugares << p.NombreParcela;
    else
        for (const Finca& f : m_.Fincas)
            lugares << f.NombreFinca;
    comboFinca_->clear();
    comboFinca_->addItems(lugares);
    if (conAviso)
        comboFinca_->EstableceTexto(Aviso());
    label11_->setText(sectores ? etiquetaSector_ : etiquetaFinca_);
    (sectores ? optionParcela_ : optionFinca_)->setChecked(true);
    const bool filtro = modo_ == filtroEn_;
    comboTermino_->setEnabled(filtro);
    buttonOffice1_->setEnabled(filtro);
}

void LugarEntrada::PonModo(qint16 modo)
{
    modo_ = modo == -1 ? -1 : 0;
    if (!SoloVista())
        m_.ModoParcela = modo_;
}

bool LugarEntrada::SoloVista() const
{
    const auto* editor = qobject_cast<const EditorRegistro*>(ventana_);
    return editor && editor->EsSoloVista();
}

void LugarEntrada::CambiaModo(qint16 modo)
{
    PonModo(modo);
    RellenaLugares(true);
    labelSSuperf_->clear();
}

void LugarEntrada::FiltraPorTermino(const QString& termino)
{
    auto enTermino = [&](const QString& nombre) {
        for (const Parcela& p : m_.Parcelas)
            if (p.NombreParcela == nombre && p.TerminoParcela == termino)
                return true;
        return false;
    };
    QStringList lugares;
    if (modo_ == -1) {
        for (const Parcela& p : m_.Parcelas)
            if (p.TerminoParcela == termino)
                lugares << p.NombreParcela;
    } else {
        for (const Finca& f : m_.Fincas) {
            const int n = qBound(0, int(f.NumParcelasFinca), Finca::MaxParcelas);
            for (int j = 1; j <= n; ++j)
                if (enTermino(f.ParcelasFinca[size_t(j)].NombreParcelaFinca)) {
                    lugares << f.NombreFinca;
                    break;
                }
        }
    }
    comboFinca_->clear();
    comboFinca_->addItems(lugares);
    comboFinca_->EstableceTexto(Aviso());
}

void LugarEntrada::Elige(const QString& lugar)
{
    BuscaLugarElegido(m_, lugar);
    MuestraSuperficie(m_.IndiceLugarElegido);
    emit Elegido(lugar, m_.CultivoLugarElegido, Modo());
}

void LugarEntrada::MuestraSuperficie(int indice)
{
    superficie_ = 0;
    if (modo_ == -1 && indice >= 1 && indice <= m_.Parcelas.Num())
        superficie_ = m_.Parcelas[indice].SuperficieUtilParcela;
    else if (modo_ == 0 && indice >= 1 && indice <= m_.Fincas.Num())
        superficie_ = m_.Fincas[indice].SuperficieFinca;
    else
        return;
    labelSSuperf_->setText(QStringLiteral("Superficie de parcela= ") + TextoNumero(superficie_) + QStringLiteral(" Ha"));
}

void LugarEntrada::Muestra(const QString& lugar, qint16 porParcela)
{
    PonModo(porParcela);
    RellenaLugares(false);
    labelSSuperf_->clear();
    comboFinca_->EstableceTexto(lugar);
    int indice = 0;
    if (modo_ == -1) {
        for (int i = 1; i <= m_.Parcelas.Num() && !indice; ++i)
            if (m_.Parcelas[i].NombreParcela == lugar)
                indice = i;
    } else {
        for (int i = 1; i <= m_.Fincas.Num() && !indice; ++i)
            if (m_.Fincas[i].NombreFinca == lugar)
                indice = i;
    }
    if (indice) {
        if (!SoloVista())
            m_.IndiceLugarElegido = qint16(indice);
        MuestraSuperficie(indice);
    }
}

qint16 LugarEntrada::Modo() const
{
    return modo_;
}

bool LugarEntrada::Existe(const QString& lugar) const
{
    if (lugar.isEmpty())
        return false;
    for (const Finca& f : m_.Fincas)
        if (f.NombreFinca == lugar)
            return true;
    for (const Parcela& p : m_.Parcelas)
        if (p.NombreParcela == lugar)
            return true;
    return false;
}
