#include "notebook/form_ges_nitrogeno.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "notebook/almacen_cuaderno.h"
#include "notebook/costes_tratamiento.h"
#include "masters/masters.h"
#include "platform/medidas.h"
#include "ventanas/ventanas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kAvisoProductoAbonado = QStringLiteral("Selecciona el producto");
constexpr int kSlotsAbonado = Abonado::MaxProductos;
// Room in each product list for a fertiliser's whole commercial name, its
// richness included ("Nitrato amónico cálcico 27%").
constexpr int kAnchoNombreAbonado = 40;

const ColumnasEntradaCampo<Abonado> kCamposAbonado = {&Abonado::FechaAbonado,         &Abonado::FincaAbonado,
                                                       &Abonado::CultivoAbonado,       &Abonado::PorParcelaAbonado,
                                                       &Abonado::ObservacionesAbonado, &Abonado::CosteAbonado};
const DatosEntradaCampo kDatosAbonado = {"Label7", "TextFechaNitrogeno", "TextObservacionesNitrogeno",
                                         "AceptarNitrogeno", 4, 7, 2};

} // namespace

FormGesNitrogeno::FormGesNitrogeno(Modelo& m, QWidget* padre)
    : EditorCampo<Abonado>(m, m.EdicionAbonado, m.Abonados, padre, kCamposAbonado, kDatosAbonado)
{
    setObjectName(QStringLiteral("FormGesNitrogeno"));
    setWindowTitle(QStringLiteral("Abonado nitrogenado."));
    Ventanas::Registra(this);
    CreaControles();
    Conecta();
    Inicia();
    if (Fila() && Registro().DescontadoAbonado)
        botonAlmacen_->setEnabled(false);
    CalculaCoste();
}

void FormGesNitrogeno::CreaControles()
{
    lugar_->EstableceEtiqueta("Label11", QStringLiteral("Finca"), QStringLiteral("Sector"));
    for (int k = 1; k <= kSlotsAbonado; ++k) {
        // Slot k's boxes are numbered k - 1, as the callers that refill
        // them know them.
        const QByteArray n = QByteArray::number(k - 1);
        productos_[size_t(k)] = CreaComboElegir(this, ("ComboProducto" + n).constData(), kAnchoNombreAbonado);
        auto* caja = new CajaDecimal(this);
        caja->setObjectName(QStringLiteral("TextCantidad") + QString::number(k - 1));
        caja->setMaximumWidth(PixelesDeTwips(1100));
        cantidades_[size_t(k)] = caja;
    }
    botonProducto_ = BotonCampo("BotonProducto1", QStringLiteral("+"));
    checkPrecio_ = new QCheckBox(QStringLiteral("Bloquear precio"), this);
    checkPrecio_->setObjectName(QStringLiteral("CheckNitrogeno"));
    botonAyuda_ = BotonCampo("BotonAyuda", QStringLiteral("Ayuda"));
    botonAlmacen_ = BotonCampo("BotonAlmacen", QStringLiteral("Descontar del almacén"));
    coste_->setMaximumWidth(PixelesDeTwips(1100));

    auto* datos = new QGridLayout;
    FilasEntrada filas(datos);
    filas.Linea(lugar_->CapaOpciones(false), 3);
    filas.Fila(lugar_->Label11(), lugar_->ComboFinca(), lugar_->BotonFinca());
    filas.Fila(new QLabel(QStringLiteral("Cultivo"), this), comboCultivo_, botonCultivo_);

    auto* lineas = new QGridLayout;
    lineas->addWidget(new QLabel(QStringLiteral("Productos utilizados"), this), 0, 0);
    lineas->addWidget(botonProducto_, 0, 1);
    lineas->addWidget(new QLabel(QStringLiteral("Cantidad"), this), 0, 2);
    lineas->addWidget(new QLabel(QStringLiteral("Kg/lt"), this), 0, 3);
    for (int k = 1; k <= kSlotsAbonado; ++k) {
        lineas->addWidget(productos_[size_t(k)], k, 0, 1, 2);
        lineas->addWidget(cantidades_[size_t(k)], k, 2);
    }

    auto* totales = FilaPartida(
        {new QLabel(QStringLiteral("Coste total"), this), coste_, new QLabel(QStringLiteral("Euros"), this), checkPrecio_},
        {});
    auto* notas = new QHBoxLayout;
    notas->addWidget(new QLabel(QStringLiteral("Observaciones"), this));
    notas->addWidget(observaciones_, 1);

    ApilaEntrada(this, {CabeceraCampo(QStringLiteral("Aplicación de fertilizantes")), datos, lineas, totales, notas,
                        FilaPartida({botonAyuda_, botonAlmacen_}, {aceptar_, cancelar_})});
}

void FormGesNitrogeno::Conecta()
{
    for (int k = 1; k <= kSlotsAbonado; ++k) {
        connect(productos_[size_t(k)], &ComboElegir::Elegido, this, [this, k](int, const QString& t) {
            if (!Abierto())
                return;
            Registro().ProductoAbonado[size_t(k)] = t;
            Modifica();
            // A product picked after its quantity is priced at once, so
            // that the cost stored is never that of the product before.
            CalculaCoste();
        });
        CajaDecimal* caja = cantidades_[size_t(k)];
        connect(caja, &CajaDecimal::Modificada, this, [this, k] { CambiaCantidad(k); });
        MarcaAlPulsar(caja);
        SeleccionaAlEntrar(caja);
    }
    connect(checkPrecio_, &QCheckBox::clicked, this, &FormGesNitrogeno::BloqueaPrecio);
    connect(botonProducto_, &QPushButton::clicked, this, &FormGesNitrogeno::AñadeFertilizante);
    connect(botonAyuda_, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, 21, this); });
    connect(botonAlmacen_, &QPushButton::clicked, this, &FormGesNitrogeno::DescuentaAlmacen);
    MarcaAlPulsar(observaciones_);

    CadenaConEnter({fecha_->Caja(), coste_, lugar_->ComboFinca(), comboCultivo_, productos_[1]}, Qt::TabFocusReason);
    for (int k = 1; k <= kSlotsAbonado; ++k) {
        SiguienteConEnter(productos_[size_t(k)], cantidades_[1], Qt::TabFocusReason);
        SiguienteConEnter(cantidades_[size_t(k)],
                          k < kSlotsAbonado ? static_cast<QWidget*>(productos_[size_t(k + 1)]) : observaciones_,
                          Qt::TabFocusReason);
    }
    SiguienteConEnter(observaciones_, aceptar_, Qt::TabFocusReason);
}

void FormGesNitrogeno::AlAbrir()
{
    AbreComun();
    const QStringList fertilizantes = TextosColumna(m_.Fertilizantes, &Fertilizante::NombreComercialFertilizante);
    for (int k = 1; k <= kSlotsAbonado; ++k) {
        ComboElegir* c = productos_[size_t(k)];
        c->clear();
        c->addItems(fertilizantes);
        if (EsNueva())
            c->EstableceTexto(kAvisoProductoAbonado);
    }
}

void FormGesNitrogeno::MuestraEntrada()
{
    MuestraComun();
    const Abonado& a = Registro();
    for (int k = 1; k <= kSlotsAbonado; ++k) {
        productos_[size_t(k)]->EstableceTexto(a.ProductoAbonado[size_t(k)]);
        cantidades_[size_t(k)]->EstableceTexto(TextoCaja(a.CantidadAbonado[size_t(k)]));
    }
    checkPrecio_->setChecked(a.BloquearPrecioAbonado != 0);
}

void FormGesNitrogeno::CopiaSeleccion()
{
    // A copy is an application of its own, entered by hand: it has booked
    // nothing, no programme made it, and it has no older product list.
    EditorCampo<Abonado>::CopiaSeleccion();
    Abonado& a = Registro();
    a.DescontadoAbonado = 0;
    a.SemanaParcelaAbonado = 0;
    a.SemanaFincaAbonado = 0;
    for (QString* p : {&a.Producto1Abonado, &a.Producto2Abonado, &a.Producto3Abonado, &a.Producto4Abonado})
        p->clear();
    for (float* c : {&a.Cantidad1Abonado, &a.Cantidad2Abonado, &a.Cantidad3Abonado, &a.Cantidad4Abonado})
        *c = 0;
}

void FormGesNitrogeno::RestauraFila()
{
    // What was booked out of the store stays booked.
    const qint16 descontado = Registro().DescontadoAbonado;
    EditorCampo<Abonado>::RestauraFila();
    Registro().DescontadoAbonado = descontado;
}

void FormGesNitrogeno::CambiaCantidad(int k)
{
    if (!Abierto() || Rellenando())
        return;
    // Read as the box keeps it once left ("1,5" is 1.5, "1.234,5" keeps its
    // thousands); the text is cleaned only then, for a comma typed is not
    // yet known to be the decimal point ("1,234.5").
    Registro().CantidadAbonado[size_t(k)] = float(cantidades_[size_t(k)]->Valor());
    Modifica();
    CalculaCoste();
}

void FormGesNitrogeno::BloqueaPrecio(bool marcada)
{
    if (!Abierto())
        return;
    Registro().BloquearPrecioAbonado = marcada ? -1 : 0;
    if (!marcada)
        CalculaCoste();
    Modifica();
}

void FormGesNitrogeno::CalculaCoste()
{
    if (!Abierto() || Registro().BloquearPrecioAbonado)
        return;
    Abonado& a = Registro();
    double suma = 0;
    for (int k = 1; k <= kSlotsAbonado; ++k) {
        const Fertilizante* f = PrimerFertilizante(m_, productos_[size_t(k)]->currentText());
        suma += double(a.CantidadAbonado[size_t(k)]) * (f ? double(f->PrecioFertilizante) : 0.0);
    }
    a.CosteAbonado = float(RedondeaPar(suma, 2));
    SinMarcar([this, &a] { coste_->EstableceTexto(TextoCaja(a.CosteAbonado)); });
}

// The register's refill leaves each of the ten boxes with what it showed:
// the cost follows the prices as they stand.
void FormGesNitrogeno::AñadeFertilizante()
{
    NuevoFertilizante(m_, 1, this);
    CalculaCoste();
}

void FormGesNitrogeno::DescuentaAlmacen()
{
    if (!Abierto() || Registro().DescontadoAbonado)
        return;
    Abonado& a = Registro();
    // The movements carry the application's date: an undated one is dated
    // today, as Accept would date it.
    if (a.FechaAbonado == 0) {
        a.FechaAbonado = HoyOle();
        fecha_->Muestra(a.FechaAbonado);
    }
    // A fertiliser slot has no unit of its own: its quantity is booked as it
    // is, in the fertiliser's package unit.
    std::vector<LineaAlmacen> lineas;
    for (int k = 1; k <= kSlotsAbonado; ++k)
        lineas.push_back({a.ProductoAbonado[size_t(k)], a.CantidadAbonado[size_t(k)], QString(), true});
    if (!::DescuentaAlmacen(m_, this, a.FechaAbonado, lineas))
        return;
    Registro().DescontadoAbonado = -1;
    Dialogo::Aviso(this, QStringLiteral("Producto descontado en almacén de materias primas"));
    // The mark must reach the file, or the same products could be booked
    // again after a restart.
    Modifica();
    botonAlmacen_->setEnabled(false);
    cancelar_->setEnabled(false);
    descontadoEnSesion_ = true;
}

bool FormGesNitrogeno::CierreDescarta() const
{
    return !descontadoEnSesion_ && EditorCampo<Abonado>::CierreDescarta();
}

void FormGesNitrogeno::reject()
{
    if (descontadoEnSesion_)
        AceptaCampo();
    else
        Cancela();
}

bool FormGesNitrogeno::event(QEvent* e)
{
    // Prices may have changed in a register opened from here.
    if (e->type() == QEvent::WindowActivate)
        CalculaCoste();
    return EditorCampo<Abonado>::event(e);
}

void FormGesNitrogeno::AceptaCampo()
{
    // A stored application left unchanged goes back to what it held: the
    // cost it was shown with at today's prices is not stored, and no later
    // write of the table may store it either.
    if (Abierto() && !EsNueva() && !Modificado())
        RestauraFila();
    else if (Abierto() && Registro().FechaAbonado == 0)
        Registro().FechaAbonado = HoyOle();
    AceptaEntrada();
}

bool FormGesNitrogeno::LugarConocido()
{
    // The place is the one the box shows, so that a farm or sector added
    // through "+" is stored without a pick; a name shown is of the option's
    // kind.
    Registro().FincaAbonado = lugar_->EsAviso(lugar_->ComboFinca()->currentText())
                                  ? QString()
                                  : lugar_->ComboFinca()->currentText();
    Registro().PorParcelaAbonado = lugar_->Modo();
    return lugar_->Existe(Registro().FincaAbonado);
}

QString FormGesNitrogeno::AvisoLugar() const
{
    return QStringLiteral("Es conveniente asignar un nombre de finca");
}

void FormGesNitrogeno::CopiaControles()
{
    CopiaComun();
    Abonado& a = Registro();
    for (int k = 1; k <= kSlotsAbonado; ++k)
        a.ProductoAbonado[size_t(k)] = TextoSinAviso(productos_[size_t(k)], {kAvisoProductoAbonado});
}

bool FormGesNitrogeno::GrabaTabla()
{
    return GrabaFicheroAbonados(m_);
}
