// The product lines of the treatment editor: picks, typed quantities and
// prices, the fertiliser marks, the list buttons, the price lock, the costs
// and the booking out of the store.

#include "base/textos.h"
#include "notebook/almacen_cuaderno.h"
#include "notebook/costes_tratamiento.h"
#include "masters/masters.h"
#include "notebook/form_ges_tratamientos.h"
#include "platform/cajas.h"
#include "ventanas/fecha_campo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

QString FormGesTratamientos::AvisoProducto(int n) const
{
    return QStringLiteral("Selecciona el producto nº") + QString::number(n);
}

void FormGesTratamientos::ConectaLinea(int n)
{
    Linea& l = lineas_[size_t(n)];
    const ColumnasLineaTratamiento& c = LineaTratamiento(n);
    connect(l.producto, &ComboElegir::Elegido, this, [this, n](int, const QString& t) { EligeProducto(n, t); });
    connect(l.cantidad, &CajaDecimal::Modificada, this, [this, n] { CambiaCantidad(n); });
    connect(l.precio, &CajaDecimal::Modificada, this, [this, n] { CambiaPrecio(n); });
    connect(l.dosis, &CajaDecimal::Modificada, this, [this, n, c] {
        if (Registro().BloquearPrecioTratamiento)
            Registro().*c.Dosis = float(lineas_[size_t(n)].dosis->Valor());
        Marca();
    });
    connect(l.ps, &CajaDecimal::Modificada, this, [this, n, c] {
        if (Registro().BloquearPrecioTratamiento)
            Registro().*c.PlazoSeguridad = lineas_[size_t(n)].ps->ValorEntero();
        Marca();
    });
    connect(l.unidad, &ComboElegir::Elegido, this, [this, c](int, const QString& t) {
        Registro().*c.Unidad = t;
        Marca();
        CalculaCostes();
    });
    connect(l.unidadDosis, &ComboElegir::Elegido, this, [this, c](int, const QString& t) {
        Registro().*c.UnidadDosis = t;
        Marca();
    });
    connect(l.check, &QCheckBox::clicked, this, [this, n](bool marcada) { MarcaFertilizante(n, marcada); });
    connect(l.filtro, &QPushButton::clicked, this, [this, n] { Filtro(n); });
    connect(l.todo, &QPushButton::clicked, this, [this, n] { Todo(n); });
    connect(l.boton, &QPushButton::clicked, this, [this, n] { NuevoProductoLinea(n); });
}

// The line's "+": a new fertiliser on a fertiliser line, else a new product,
// each editor refilling this line's list by its caller number.
void FormGesTratamientos::NuevoProductoLinea(int n)
{
    static const int kOrigenProducto[kLineasTratamiento + 1] = {0, 1, 2, 3, 8, 10, 11};
    static const int kOrigenFertilizante[kLineasTratamiento + 1] = {0, 5, 6, 7, 8, 13, 14};
    if (lineas_[size_t(n)].check->isChecked())
        NuevoFertilizante(m_, kOrigenFertilizante[n], this);
    else
        NuevoFitosanitario(m_, kOrigenProducto[n], this);
}

void FormGesTratamientos::RellenaProductos(int n)
{
    Linea& l = lineas_[size_t(n)];
    QStringList productos;
    if (l.check->isChecked()) {
        for (const Fertilizante& f : m_.Fertilizantes)
            productos << f.NombreComercialFertilizante;
    } else {
        const QString plaga = comboPlaga_->currentText();
        for (const Fitosanitario& f : m_.Fitosanitarios)
            if (f.PlagaFitosanitario == plaga)
                productos << f.NombreComercialFitosanitario;
    }
    l.producto->clear();
    l.producto->addItems(productos);
}

void FormGesTratamientos::RellenaProductosPorPlaga()
{
    // A line that holds a product goes on showing it, so that Accept keeps
    // it; an empty line shows its prompt.
    for (int n = 1; n <= kLineasTratamiento; ++n) {
        Linea& l = lineas_[size_t(n)];
        if (l.check->isChecked())
            continue;
        RellenaProductos(n);
        const QString producto = Registro().*LineaTratamiento(n).Producto;
        l.producto->EstableceTexto(producto.isEmpty() ? AvisoProducto(n) : producto);
    }
}

void FormGesTratamientos::EligeProducto(int n, const QString& texto)
{
    LimpiaLineaProducto(n);
    Registro().*LineaTratamiento(n).Producto = texto;
    Marca();
    CalculaCostes();
}

void FormGesTratamientos::LimpiaLineaProducto(int n)
{
    Linea& l = lineas_[size_t(n)];
    const ColumnasLineaTratamiento& c = LineaTratamiento(n);
    SinMarcar([&] {
        for (CajaDecimal* caja : {l.cantidad, l.precio, l.dosis, static_cast<CajaDecimal*>(l.ps)})
            caja->EstableceTexto(QString());
        l.unidadDosis->EstableceTexto(QString());
    });
    Tratamiento& t = Registro();
    t.*c.Cantidad = 0;
    t.*c.Precio = 0;
    t.*c.Dosis = 0;
    t.*c.PlazoSeguridad = 0;
    (t.*c.UnidadDosis).clear();
}

void FormGesTratamientos::CambiaCantidad(int n)
{
    // Read as the box keeps it once left ("2,5" is 2.5, "1.234,56" keeps its
    // thousands); the text is cleaned only then, for a comma typed is not
    // yet known to be the decimal point ("1,234.5").
    Registro().*LineaTratamiento(n).Cantidad = float(lineas_[size_t(n)].cantidad->Valor());
    Marca();
    CalculaCostes();
}

void FormGesTratamientos::CambiaPrecio(int n)
{
    // Without the lock the price is the register's: the box only shows it.
    if (!Registro().BloquearPrecioTratamiento)
        return;
    // Read as the quantity is.
    Registro().*LineaTratamiento(n).Precio = float(lineas_[size_t(n)].precio->Valor());
    Marca();
    CalculaCostes();
}

// The mark says which register the line's product comes from. A product the
// other register does not have is no product of the line any more: the line
// is emptied, so that it is never priced by one register in the other's
// units. Either way the costs follow what the line now holds.
void FormGesTratamientos::MarcaFertilizante(int n, bool marcada)
{
    if (!Abierto())
        return;
    const ColumnasLineaTratamiento& c = LineaTratamiento(n);
    Tratamiento& t = Registro();
    t.*c.Fertilizante = marcada ? -1 : 0;
    RellenaProductos(n);
    const QString producto = t.*c.Producto;
    const bool enSuRegistro =
        marcada ? UltimoFertilizante(m_, producto) != nullptr : UltimoFitosanitario(m_, producto) != nullptr;
    if (!producto.isEmpty() && !enSuRegistro) {
        LimpiaLineaProducto(n);
        (t.*c.Producto).clear();
    }
    const QString queda = t.*c.Producto;
    const bool aviso = queda.isEmpty() && (NuevoSinCopia() || !producto.isEmpty());
    lineas_[size_t(n)].producto->EstableceTexto(aviso ? AvisoProducto(n) : queda);
    Marca();
    CalculaCostes();
}

// Both list buttons empty the line: a change of the treatment, which Accept
// stores and Cancel puts back, never a row changed in memory alone.
void FormGesTratamientos::Filtro(int n)
{
    if (!Abierto())
        return;
    Marca();
    Linea& l = lineas_[size_t(n)];
    SinMarcar([&] {
        for (CajaDecimal* caja : {l.cantidad, l.dosis, static_cast<CajaDecimal*>(l.ps)})
            caja->EstableceTexto(QString());
        l.unidadDosis->EstableceTexto(QString());
    });
    Registro().*LineaTratamiento(n).Cantidad = 0;
    if (l.check->isChecked())
        return;
    RellenaProductos(n);
    l.producto->EstableceTexto(AvisoProducto(n));
}

void FormGesTratamientos::Todo(int n)
{
    if (!Abierto())
        return;
    Marca();
    Linea& l = lineas_[size_t(n)];
    LimpiaLineaProducto(n);
    if (l.check->isChecked())
        return;
    QStringList productos;
    for (const Fitosanitario& f : m_.Fitosanitarios)
        productos << f.NombreComercialFitosanitario;
    l.producto->clear();
    l.producto->addItems(productos);
    l.producto->EstableceTexto(AvisoProducto(n));
}

void FormGesTratamientos::BloqueaPrecio(bool marcada)
{
    Registro().BloquearPrecioTratamiento = marcada ? -1 : 0;
    AplicaBloqueo();
    CalculaCostes();
    Marca();
}

void FormGesTratamientos::AplicaBloqueo()
{
    const bool bloqueado = Fila() && Registro().BloquearPrecioTratamiento;
    for (int n = 1; n <= kLineasTratamiento; ++n)
        lineas_[size_t(n)].precio->setReadOnly(!bloqueado);
}

void FormGesTratamientos::CalculaCostes()
{
    if (!Abierto())
        return;
    Tratamiento& t = Registro();
    for (int n = 1; n <= kLineasTratamiento; ++n)
        t.*LineaTratamiento(n).Unidad = lineas_[size_t(n)].unidad->currentText();
    CalculaCostesTratamiento(m_, t);
    SinMarcar([&] {
        for (int n = 1; n <= kLineasTratamiento; ++n) {
            const ColumnasLineaTratamiento& c = LineaTratamiento(n);
            if ((t.*c.Producto).isEmpty())
                continue;
            Linea& l = lineas_[size_t(n)];
            // A locked price is the one being typed: its box is left as it is.
            if (!t.BloquearPrecioTratamiento)
                l.precio->EstableceTexto(TextoCaja(t.*c.Precio));
            if (!(t.*c.Fertilizante) && UltimoFitosanitario(m_, t.*c.Producto)) {
                l.dosis->EstableceTexto(TextoCaja(t.*c.Dosis));
                l.unidadDosis->EstableceTexto(t.*c.UnidadDosis);
                l.ps->EstableceTexto(QString::number(t.*c.PlazoSeguridad));
            }
        }
        MuestraCostes();
    });
}

void FormGesTratamientos::MuestraCostes()
{
    const Tratamiento& t = Registro();
    textCosteProducto_->setText(TextoCaja(t.CosteProductosTratamiento));
    textCoste_->setText(TextoCaja(t.CosteTratamiento));
}

void FormGesTratamientos::DescuentaAlmacen()
{
    if (!Abierto() || Registro().DescontadoTratamiento)
        return;
    Tratamiento& t = Registro();
    // The movement carries the treatment's date; an undated treatment is
    // dated today, as Accept would date it.
    if (t.FechaTratamiento == 0) {
        t.FechaTratamiento = HoyOle();
        fecha_->Muestra(t.FechaTratamiento);
    }
    std::vector<LineaAlmacen> lineas;
    for (int n = 1; n <= kLineasTratamiento; ++n) {
        const ColumnasLineaTratamiento& c = LineaTratamiento(n);
        lineas.push_back({t.*c.Producto, t.*c.Cantidad, lineas_[size_t(n)].unidad->currentText(),
                          t.*c.Fertilizante != 0});
    }
    if (!::DescuentaAlmacen(m_, this, t.FechaTratamiento, lineas))
        return;
    Dialogo::Aviso(this, QStringLiteral("Producto descontado en almacén de materias primas"));
    Registro().DescontadoTratamiento = -1;
    ed_.Modificado = -1;
    imageSubcategorias_->setEnabled(false);
    cancelar_->setEnabled(false);
    descontadoEnSesion_ = true;
}
