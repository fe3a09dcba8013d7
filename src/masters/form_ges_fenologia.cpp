#include "masters/form_ges_fenologia.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "holding/holding.h"
#include "platform/cajas.h"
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
#include <QVBoxLayout>

namespace {

constexpr int kTemaFenologia = 13;
// The crop editor's caller number for this editor's crop list.
constexpr int kOrigenCultivoFenologia = 1;

} // namespace

FormGesFenologia::FormGesFenologia(Modelo& m, QWidget* padre)
    : EditorTabla<Fenologia>(m, m.EdicionFenologia, m.Fenologias, padre)
{
    setObjectName(QStringLiteral("FormGesFenologia"));
    setWindowTitle(QStringLiteral("Estados fenológicos"));
    // The crop editor's "+" refill finds the crop list here.
    Ventanas::Registra(this);
    QLabel* titulo = Titulo(this, QStringLiteral("Estados fenológicos según cultivo"));
    label5_ = new QLabel(this);
    label5_->setObjectName(QStringLiteral("Label5"));
    QLineEdit* nombre = Caja(this, "TextNombreFenologia");
    cultivo_ = CreaComboElegir(this, "ComboFenologia", 30);
    auto* notas = CajaNotas(this, "TextObservaciones");
    QPushButton* botonCultivo = BotonIcono(this, "BotonFenologia", QStringLiteral("+"),
                                           QStringLiteral("Agregar nuevo cultivo"), 20);
    QPushButton* aceptar = Boton(this, "AceptarFenologia", QStringLiteral("Aceptar"));
    QPushButton* cancelar = Boton(this, "Cancelar", QStringLiteral("Cancelar"));
    QPushButton* ayuda = BotonIcono(this, "BotonAyuda", QStringLiteral("?"), QStringLiteral("Ayuda"));

    auto* arriba = FilaPartida({titulo}, {label5_});
    auto* datos = new QGridLayout;
    datos->addWidget(new QLabel(QStringLiteral("Nombre"), this), 0, 0);
    datos->addWidget(nombre, 0, 1, 1, 2);
    datos->addWidget(new QLabel(QStringLiteral("Cultivo"), this), 1, 0);
    datos->addWidget(cultivo_, 1, 1);
    datos->addWidget(botonCultivo, 1, 2);
    datos->setColumnStretch(1, 1);
    auto* ordenes = FilaPartida({ayuda}, {aceptar, cancelar});
    ColumnaEditor(this, {arriba, datos}, notas, ordenes);
    resize(520, 320);

    LigaTexto(nombre, &Fenologia::NombreFenologia);
    LigaTexto(notas, &Fenologia::ObservacionesFenologia);
    MarcaAlTocar(nombre);
    MarcaAlTocar(notas);
    // Only a pick names the crop; the prompt is never stored.
    LigaEleccion(cultivo_, &ComboElegir::Elegido, &Fenologia::CultivoFenologia);
    CadenaConEnter({nombre, cultivo_, notas, aceptar});
    AceptaConEnter(aceptar, [this] { Acepta(); });
    connect(aceptar, &QPushButton::clicked, this, &FormGesFenologia::Acepta);
    connect(cancelar, &QPushButton::clicked, this, &FormGesFenologia::Cancela);
    connect(botonCultivo, &QPushButton::clicked, this,
            [this] { AbreCultivoNuevo(m_, kOrigenCultivoFenologia, this); });
    connect(ayuda, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, kTemaFenologia, this); });
    Inicia();
    CentraEnPantalla(this);
}

void FormGesFenologia::LlenaCultivos()
{
    cultivo_->clear();
    cultivo_->addItems(TextosColumna(m_.Cultivos, &Cultivo::NombreCultivo));
}

void FormGesFenologia::AlAbrir()
{
    label5_->setText(QStringLiteral("Nº") + TextoNumero(Fila()));
    LlenaCultivos();
    cultivo_->EstableceTexto(EsNueva() || !Fila() ? QStringLiteral("Selecciona un cultivo")
                                                  : Registro().CultivoFenologia);
}

void FormGesFenologia::Graba()
{
    GrabaFicheroFenologia(m_);
}

// Accept and Cancel both refill the caller's stage list, changed or not.
void FormGesFenologia::AlCerrar()
{
    ed_.Seleccion = 0;
    Ventanas::RellenaOrigen(Llamadores(), ed_.Origen, m_.Fenologias, &Fenologia::NombreFenologia);
}

const TablaLlamadores& FormGesFenologia::Llamadores()
{
    static const QString aviso = QStringLiteral("Selecciona la fenología");
    static const TablaLlamadores tabla{{1, "FormGesJustificacion", "ComboFenologia", aviso},
                                       {2, "FormGesOrden", "ComboFenologia", aviso}};
    return tabla;
}
