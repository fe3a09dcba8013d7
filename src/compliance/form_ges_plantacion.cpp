#include "compliance/form_ges_plantacion.h"

#include "core/modelo.h"

#include <QGroupBox>

namespace {

const MarcoCondicionalidad kMarcoPlantacion = {
    "FormGesPlantacion",
    QStringLiteral("Plantación y siembra"),
    QStringLiteral("Plantación o siembra"),
    QStringLiteral("Nº"),
    "TextFechaPlantacion",
    "AceptarPlantacion",
};

const LugarCondicionalidad<Plantacion> kLugarPlantacion = {
    &Plantacion::FincaPlantacion,
    &Plantacion::CultivoPlantacion,
    &Plantacion::PorParcelaPlantacion,
    7,
    10,
    8,
    "Label11",
    QStringLiteral("Finca o grupos de sectores afectado"),
    QStringLiteral("Sector"),
    false,
};

DestinatarioEntrada::Datos ViveroPlantacion()
{
    return {"ComboVivero", QStringLiteral("Selecciona el vivero de procedencia"), 12, 20,
            QStringLiteral("Filtrar vivero por grupos"), QStringLiteral("Nombre del vivero"),
            QStringLiteral("Agregar nuevo vivero"), QStringLiteral("Agregar nuevo grupo de destinatarios")};
}

struct MarcaPlantacion {
    const char* nombre;
    const char* texto;
    qint16 Plantacion::*columna;
};

// The three frames of two independent ticks each.
const struct {
    const char* titulo;
    MarcaPlantacion marcas[2];
} kMarcasPlantacion[] = {
    {"Patrón",
     {{"CheckPatronSemilla", "Semilla", &Plantacion::PatronSemillaPlantacion},
      {"CheckPatronClonado", "Clonado", &Plantacion::PatronClonadoPlantacion}}},
    {"Semilla OGM",
     {{"CheckOmgSi", "Si", &Plantacion::OmgSiPlantacion}, {"CheckOmgNo", "No", &Plantacion::OmgNoPlantacion}}},
    {"Semilla tratada",
     {{"OptionTratadaSi", "Si", &Plantacion::TratadaSiPlantacion},
      {"OptionTratadaNo", "No", &Plantacion::TratadaNoPlantacion}}},
};

} // namespace

FormGesPlantacion::FormGesPlantacion(Modelo& m, QWidget* padre)
    : EditorCondicionalidad<Plantacion>(m, m.EdicionPlantacion, m.Plantaciones, padre, &Plantacion::FechaPlantacion,
                                        kMarcoPlantacion)
{
    Ventanas::Registra(this);
    QLineEdit* lote = Texto("TextLote");
    QLineEdit* albaran = Texto("TextPatronPlantacion");
    QLineEdit* marco = Texto("TextMarco");
    QLineEdit* producto = Texto("TextProductoSemilla");
    QLineEdit* observaciones = Texto("TextObservacionesPlantacion");

    auto* datos = new QGridLayout;
    CreaLugar(datos, kLugarPlantacion);
    CreaPersona(datos, ViveroPlantacion(),
                {&Plantacion::ViveroPlantacion, &Plantacion::GrupoViveroPlantacion, false, true});
    FilaDe(datos, QStringLiteral("Nº lote plantón"), lote);
    FilaDe(datos, QStringLiteral("Nº factura/albarán"), albaran);
    FilaDe(datos, QStringLiteral("Coste total"), CreaCoste(&Plantacion::CostePlantacion));
    FilaDe(datos, QStringLiteral("Nº plantones"), CreaCifras());
    FilaDe(datos, QStringLiteral("Marco plant."), marco);
    FilaDe(datos, QString(), CreaMarcas());
    FilaDe(datos, QStringLiteral("Si la semilla esta tratada, indicar el producto utilizado"), producto);
    FilaDe(datos, QStringLiteral("Observaciones, forma de siembra//plantación"), observaciones);
    Dispone(datos);

    LigaCaja(lote, &Plantacion::LotePlantacion);
    LigaCaja(albaran, &Plantacion::AlbaranPlantacion);
    LigaCaja(marco, &Plantacion::MarcoPlantacion);
    LigaCaja(producto, &Plantacion::ProductoSemillaPlantacion);
    LigaCaja(observaciones, &Plantacion::ObservacionesPlantacion);
    ConectaCifras();
    // The batch leads on to the delivery note, not back to the crop, so
    // that Enter reaches every box.
    CadenaConEnter({fecha_->Caja(), lugar_->ComboFinca(), comboCultivo_, persona_->Combo(), lote, albaran, coste_,
                    textPlantones_, marco, textSemilla_, producto, observaciones, aceptar_},
                   Qt::TabFocusReason);
    SiguienteConEnter(persona_->ComboGrupos(), persona_->Combo(), Qt::TabFocusReason);
    Inicia();
}

// The seedlings and the seed in kilograms, on one row.
QLayout* FormGesPlantacion::CreaCifras()
{
    textPlantones_ = new CajaCantidad(this);
    textPlantones_->setObjectName(QStringLiteral("TextPlantones"));
    textPlantones_->setMaximumWidth(120);
    textSemilla_ = new CajaDecimal(this);
    textSemilla_->setObjectName(QStringLiteral("TextSemilla"));
    textSemilla_->setMaximumWidth(120);
    auto* linea = new QHBoxLayout;
    linea->addWidget(textPlantones_);
    linea->addSpacing(16);
    linea->addWidget(new QLabel(QStringLiteral("Semilla (Kg)"), this));
    linea->addWidget(textSemilla_);
    linea->addStretch(1);
    return linea;
}

QLayout* FormGesPlantacion::CreaMarcas()
{
    auto* linea = new QHBoxLayout;
    for (const auto& grupo : kMarcasPlantacion) {
        auto* marco = new QGroupBox(QString::fromUtf8(grupo.titulo), this);
        auto* capa = new QHBoxLayout(marco);
        for (const MarcaPlantacion& x : grupo.marcas) {
            auto* marca = new QCheckBox(QString::fromUtf8(x.texto), marco);
            marca->setObjectName(QString::fromUtf8(x.nombre));
            capa->addWidget(marca);
            LigaMarca(marca, x.columna);
        }
        linea->addWidget(marco);
    }
    linea->addStretch(1);
    return linea;
}

// The seedlings reach their column as they are typed; the seed when its box
// is left. Of the two, the one left while the other holds a number is
// emptied: a planting has seedlings or seed.
void FormGesPlantacion::ConectaCifras()
{
    connect(textPlantones_, &CajaDecimal::Modificada, this, [this] {
        if (!Abierto() || Rellenando())
            return;
        Registro().PlantonesPlantacion = float(textPlantones_->Valor());
        Modifica();
    });
    connect(textPlantones_, &CajaDecimal::Dejada, this, [this] {
        if (!Abierto() || textSemilla_->text().isEmpty())
            return;
        textPlantones_->EstableceTexto(QString());
        Registro().PlantonesPlantacion = 0;
    });
    MarcaAlPulsar(textPlantones_);
    SeleccionaAlEntrar(textPlantones_);
    LigaCifra(textSemilla_, &Plantacion::SemillaPlantacion);
    connect(textSemilla_, &CajaDecimal::Dejada, this, [this] {
        if (!Abierto() || textPlantones_->text().isEmpty())
            return;
        textSemilla_->EstableceTexto(QString());
        Registro().SemillaPlantacion = 0;
    });
    SeleccionaAlEntrar(textSemilla_);
}

void FormGesPlantacion::AlAbrir()
{
    AbreLugar();
    persona_->Rellena(EsNueva());
    if (EsNueva())
        persona_->ComboGrupos()->EstableceTexto(FiltroDestinatario::kGruposDestinatario);
}

// Nothing stored shows as an empty box, but a cost of 0 shows "0".
void FormGesPlantacion::MuestraFila()
{
    const Plantacion& r = Registro();
    MuestraLugar();
    MuestraPersona();
    coste_->EstableceTexto(TextoCaja(r.CostePlantacion));
    textPlantones_->EstableceTexto(r.PlantonesPlantacion == 0 ? QString() : TextoCaja(r.PlantonesPlantacion));
    textSemilla_->EstableceTexto(r.SemillaPlantacion == 0 ? QString() : TextoCaja(r.SemillaPlantacion));
}

void FormGesPlantacion::CopiaControles()
{
    CopiaLugar();
    Registro().ViveroPlantacion = persona_->Texto();
}

bool FormGesPlantacion::GrabaTabla()
{
    return GrabaFicheroPlantaciones(m_);
}
