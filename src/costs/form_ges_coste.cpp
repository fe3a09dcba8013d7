#include "costs/form_ges_coste.h"
#include "costs/form_ges_gastos_resumen.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/ancho_cifras.h"
#include "platform/hoja_calculo.h"
#include "platform/rejilla.h"
#include "ventanas/controles.h"
#include "ventanas/ventanas.h"

#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kColumnasCoste = 3;
constexpr int kFilasInicialesCoste = 11;   // the header and ten blank rows
// The amount column's own width (twips), which a larger figure widens.
constexpr int kAnchoImporteCoste = 1200;

QString CabeceraLugar(EstadoCoste estado, bool mayusculas)
{
    switch (estado) {
    case EstadoCoste::Entradas:
        return QStringLiteral("     Finca o parcela a tratar");
    case EstadoCoste::Fincas:
        return QStringLiteral("             Finca a tratar");
    case EstadoCoste::Parcelas:
        return mayusculas ? QStringLiteral("            Parcela a tratar") : QStringLiteral("            parcela a tratar");
    case EstadoCoste::Cultivos:
        break;
    }
    return mayusculas ? QStringLiteral("            Cultivo a tratar") : QStringLiteral("            cultivo a tratar");
}

} // namespace

std::vector<FilaCoste> SumasCoste(const std::vector<EntradaCoste>& entradas, const QStringList& claves,
                                  bool porCultivo, double hoy)
{
    // One pass over the entries, each name's sum built in table order, in
    // double: kept in single precision at each step, a thousand costs of
    // 12.34 made 12,339.91.
    QHash<QString, double> sumas;
    for (const EntradaCoste& e : entradas)
        sumas[porCultivo ? e.cultivo : e.lugar] += double(e.importe);
    std::vector<FilaCoste> filas;
    for (const QString& clave : claves) {
        const double s = sumas.value(clave, 0.0);
        if (s > 0)
            filas.push_back({hoy, clave, float(s)});
    }
    return filas;
}

FormGesCoste::FormGesCoste(Modelo& m, const DefinicionInforme& d, QWidget* padre)
    : QDialog(padre), m_(m), d_(d), hoy_([] { return HoyOle(); })
{
    setObjectName(QString::fromUtf8(d.ventana));
    setWindowTitle(d.titulo);

    auto* cabecera = Etiqueta(this, "LabelExplotacion", d.cabecera);
    QFont negrita = cabecera->font();
    negrita.setBold(true);
    cabecera->setFont(negrita);
    cabecera->setWordWrap(true);
    cabecera->setAlignment(Qt::AlignCenter);
    auto* linea = Etiqueta(this, "Label4", QStringLiteral("Ejercicio"));
    linea->setAlignment(Qt::AlignCenter);

    opcionFincas_ = new QRadioButton(QStringLiteral("Por fincas o parcelas"), this);
    opcionFincas_->setObjectName(QStringLiteral("OptionFincas"));
    opcionCultivos_ = new QRadioButton(QStringLiteral("Por cultivos"), this);
    opcionCultivos_->setObjectName(QStringLiteral("OptionCultivos"));
    opcionFincas_->setChecked(true);
    auto* opciones = new QVBoxLayout;
    opciones->addStretch();
    opciones->addWidget(opcionFincas_);
    opciones->addWidget(opcionCultivos_);
    opciones->addStretch();

    auto* bloques = new QHBoxLayout;
    for (const RejillaCoste& r : d.rejillas) {
        bloques_.push_back(std::make_unique<Bloque>());
        bloques_.back()->def = &r;
        // The option pair stands between the two blocks, or beside the only one.
        if (bloques_.size() == 2)
            bloques->addLayout(opciones);
        bloques->addWidget(CreaBloque(*bloques_.back()), 1);
    }
    if (bloques_.size() == 1)
        bloques->addLayout(opciones);

    auto* salir = Boton(this, "SalirUsuario", QStringLiteral("Salir"));
    connect(salir, &QPushButton::clicked, this, &QDialog::close);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(cabecera);
    capa->addWidget(linea);
    capa->addLayout(bloques, 1);
    capa->addLayout(FilaPartida({}, {salir}));

    for (auto& b : bloques_)
        Conecta(*b);
    connect(opcionFincas_, &QRadioButton::toggled, this, [this](bool si) {
        if (si)
            PulsaOpcion(false);
    });
    connect(opcionCultivos_, &QRadioButton::toggled, this, [this](bool si) {
        if (si)
            PulsaOpcion(true);
    });
    resize(bloques_.size() == 2 ? 980 : 640, 600);
    Carga();
}

QWidget* FormGesCoste::CreaBloque(Bloque& b)
{
    const RejillaCoste& r = *b.def;
    auto* bloque = new QWidget(this);
    auto* capa = new QVBoxLayout(bloque);
    capa->setContentsMargins(0, 0, 0, 0);
    if (r.etiqueta) {
        auto* titulo = Etiqueta(bloque, r.etiqueta, r.titulo);
        titulo->setAlignment(Qt::AlignCenter);
        capa->addWidget(titulo);
    }
    b.grid = new Rejilla(bloque);
    b.grid->setObjectName(QString::fromUtf8(r.grid));
    b.grid->EstableceColumnas(kColumnasCoste);
    b.grid->EstableceFilas(kFilasInicialesCoste);
    capa->addWidget(b.grid, 1);
    const auto caja = [bloque](const char* nombre, const QString& texto) {
        auto* c = new QCheckBox(texto, bloque);
        c->setObjectName(QString::fromUtf8(nombre));
        return c;
    };
    b.fincas = caja(r.sumaFincas, QStringLiteral("Sumar por fincas"));
    b.parcelas = caja(r.sumaParcelas, QStringLiteral("Sumar por parcelas"));
    b.cultivos = caja(r.sumaCultivos, QStringLiteral("Sumar por cultivos"));
    auto* exportar = Boton(bloque, r.exportar, QStringLiteral("Exportar"));
    auto* imprimir = Boton(bloque, r.imprimir, QStringLiteral("Imprimir"));
    connect(exportar, &QPushButton::clicked, this, [this, &b] { Exporta(b); });
    connect(imprimir, &QPushButton::clicked, this, [this, &b] { Imprime(b); });
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(b.fincas);
    marcas->addWidget(b.parcelas);
    marcas->addWidget(b.cultivos);
    marcas->addStretch();
    capa->addLayout(marcas);
    capa->addLayout(FilaPartida({}, {exportar, imprimir}));
    return bloque;
}

// A tick set from the program runs the box's handler as a user's click does:
// the farm and plot boxes untick each other through it.
void FormGesCoste::Conecta(Bloque& b)
{
    connect(b.fincas, &QCheckBox::toggled, this, [this, &b] { PulsaSuma(b, EstadoCoste::Fincas); });
    connect(b.parcelas, &QCheckBox::toggled, this, [this, &b] { PulsaSuma(b, EstadoCoste::Parcelas); });
    connect(b.cultivos, &QCheckBox::toggled, this, [this, &b] { PulsaSuma(b, EstadoCoste::Cultivos); });
}

void FormGesCoste::Carga()
{
    CentraEnPantalla(this);
    const int h = m_.ExplotacionActual;
    const QString explotacion = h >= 1 && h <= m_.Explotaciones.Num() ? m_.Explotaciones[h].NombreExplotacion : QString();
    findChild<QLabel*>(QStringLiteral("Label4"))
        ->setText(QStringLiteral("Explotación: ") + explotacion + QStringLiteral("   Campaña: ") +
                  m_.Campañas.Nombre(h, m_.CampañaActual));
    for (auto& b : bloques_) {
        b->grid->AlineaColumna(0, Qt::AlignHCenter | Qt::AlignVCenter);
        b->grid->AlineaColumna(1, Qt::AlignLeft | Qt::AlignVCenter);
        b->grid->AlineaColumna(2, Qt::AlignRight | Qt::AlignVCenter);
        b->fincas->setVisible(true);
        b->parcelas->setVisible(true);
        b->cultivos->setVisible(false);
    }
    for (auto& b : bloques_) {
        EscribeCabecera(*b);
        RellenaEntradas(*b);
    }
}

int FormGesCoste::IndiceCelda(int rejilla, int fila, int columna) const
{
    return columna + fila * bloques_[size_t(rejilla)]->grid->Columnas();
}

// The header row by the state the boxes and the option give; every cell is
// emptied and the grid keeps its rows.
void FormGesCoste::EscribeCabecera(Bloque& b)
{
    b.grid->LimpiaTextos();
    b.filas.clear();
    b.estado = EstadoCoste::Entradas;
    EstadoCoste estado = EstadoCoste::Cultivos;
    if (opcionFincas_->isChecked()) {
        estado = EstadoCoste::Entradas;
        if (b.fincas->isChecked())
            estado = EstadoCoste::Fincas;
        if (b.parcelas->isChecked())
            estado = EstadoCoste::Parcelas;
    }
    b.grid->EstableceTexto(0, 0, QStringLiteral("     Fecha"));
    b.grid->EstableceTexto(0, 1, CabeceraLugar(estado, b.def->mayusculas));
    b.grid->EstableceTexto(0, 2, b.def->columnaImporte);
    b.grid->AnchoColumna(0, AnchoFechaCostes(*b.grid));
    b.grid->AnchoColumna(1, 3000);
    b.grid->AnchoColumna(2, kAnchoImporteCoste);
}

void FormGesCoste::RellenaEntradas(Bloque& b)
{
    const bool porCultivo = opcionCultivos_->isChecked();
    std::vector<FilaCoste> filas;
    const std::vector<EntradaCoste> entradas = b.def->entradas(m_);
    filas.reserve(entradas.size());
    for (const EntradaCoste& e : entradas)
        filas.push_back({e.fecha, porCultivo ? e.cultivo : e.lugar, float(e.importe)});
    b.estado = EstadoCoste::Entradas;
    Muestra(b, std::move(filas));
    b.grid->DesplazaAbajo();
}

// The rows' texts are made when shown; rows below the list stay blank, and
// the grid never has fewer rows than it had.
void FormGesCoste::Muestra(Bloque& b, std::vector<FilaCoste> filas)
{
    b.filas = std::move(filas);
    const int total = qMax(b.grid->Filas(), int(b.filas.size()) + 1);
    auto datos = std::make_shared<const std::vector<FilaCoste>>(b.filas);
    b.grid->EstableceTextos(total - 1, [datos](int fila, int columna) {
        if (fila > int(datos->size()))
            return QString();
        const FilaCoste& f = (*datos)[size_t(fila - 1)];
        switch (columna) {
        case 0:
            return TextoFechaLocalOVacia(f.fecha);
        case 1:
            return f.nombre;
        default:
            return TextoImporte(f.importe);
        }
    });
    // An amount is never cut: the column takes the width its widest figure
    // needs, found from the rows' figures without writing each.
    ExtremosImporte importes;
    for (const FilaCoste& f : b.filas)
        importes.Anota(f.importe);
    b.grid->AnchoColumna(2, AnchoTextosVisible(*b.grid, kAnchoImporteCoste, importes.Textos()));
}

QStringList FormGesCoste::Claves(EstadoCoste tipo) const
{
    QStringList claves;
    if (tipo == EstadoCoste::Fincas)
        claves = TextosColumna(m_.Fincas, &Finca::NombreFinca);
    else if (tipo == EstadoCoste::Parcelas)
        claves = TextosColumna(m_.Parcelas, &Parcela::NombreParcela);
    else
        claves = TextosColumna(m_.CultivosCampaña, &CultivoCampaña::NombreCultivoCampaña);
    return claves;
}

void FormGesCoste::PulsaSuma(Bloque& b, EstadoCoste tipo)
{
    EscribeCabecera(b);
    QCheckBox* caja = tipo == EstadoCoste::Fincas ? b.fincas : tipo == EstadoCoste::Parcelas ? b.parcelas : b.cultivos;
    const bool cultivos = tipo == EstadoCoste::Cultivos;
    if (caja->isChecked() && (cultivos ? opcionCultivos_->isChecked() : opcionFincas_->isChecked())) {
        if (tipo == EstadoCoste::Fincas)
            b.parcelas->setChecked(false);
        else if (tipo == EstadoCoste::Parcelas)
            b.fincas->setChecked(false);
        b.estado = tipo;
        Muestra(b, SumasCoste(b.def->entradas(m_), Claves(tipo), cultivos, hoy_()));
        b.grid->DesplazaArriba();
    }
    const bool ninguna = cultivos ? !b.cultivos->isChecked() : !b.fincas->isChecked() && !b.parcelas->isChecked();
    if (ninguna)
        RellenaEntradas(b);
}

void FormGesCoste::PulsaOpcion(bool cultivos)
{
    for (auto& b : bloques_) {
        if (cultivos) {
            b->cultivos->setChecked(false);
        } else {
            b->fincas->setChecked(false);
            b->parcelas->setChecked(false);
        }
        // Hidden boxes keep their ticks; the option makes them count for nothing.
        b->fincas->setVisible(!cultivos);
        b->parcelas->setVisible(!cultivos);
        b->cultivos->setVisible(cultivos);
    }
    for (auto& b : bloques_) {
        EscribeCabecera(*b);
        RellenaEntradas(*b);
    }
}

// The sheet's formatted rows reach the last row of the list; every grid row,
// blank ones included, is copied as text.
void FormGesCoste::Exporta(const Bloque& b)
{
    const QString n = QString::number(int(b.filas.size()) + 1);
    HojaCalculo hoja;
    hoja.Anchos = {12, 40, 12};
    using A = HojaCalculo::Alineacion;
    hoja.Alineaciones = {{QStringLiteral("A1:C1"), A::Centro},
                         {QStringLiteral("A2:A") + n, A::Centro},
                         {QStringLiteral("B2:B") + n, A::General},
                         {QStringLiteral("C2:C") + n, A::Derecha}};
    hoja.DeRejilla = b.grid->Textos();
    ExportaHojaCalculo(this, hoja, m_.RutaPrograma + QStringLiteral("Exportaciones"), b.def->hoja);
}

void FormGesCoste::Imprime(const Bloque& b)
{
    ImprimeInformeCoste(this, m_, b, opcionCultivos_->isChecked());
}

QWidget* AbreInformeCostes(Modelo& m, InformeCostes informe, QWidget* padre)
{
    const DefinicionInforme& d = DefinicionDe(informe);
    return Ventanas::AbreUnaVez<QWidget>(QString::fromUtf8(d.ventana), [&] { return new FormGesCoste(m, d, padre); });
}
