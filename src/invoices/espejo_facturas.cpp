#include "invoices/espejo_facturas.h"

#include "book/book.h"
#include "invoices/campos_linea.h"
#include "ventanas/textos_libro.h"

#include <utility>

namespace {

ResultadoEspejo Falla(const QString& error)
{
    ResultadoEspejo r;
    r.error = error;
    return r;
}

ResultadoEspejo Aviso(const QString& aviso)
{
    ResultadoEspejo r;
    r.aviso = aviso;
    return r;
}

// The header fields the mirrors carry, read alike from both kinds.
struct ValoresCabecera {
    double fecha, vencimiento;
    qint16 dias, automatico, pendiente;
    QString anotaciones, destinatario, cuenta, formaPago, serie, numero, fichero;
};

ValoresCabecera CabeceraDe(const FacturaCompra& f)
{
    return {f.FechaFacturaCompra, f.VencimientoFacturaCompra, f.DiasFacturaCompra, f.AutomaticoFacturaCompra,
            f.PendienteFacturaCompra, f.AnotacionesFacturaCompra, f.DestinatarioFacturaCompra,
            f.CuentaFacturaCompra, f.FormaPagoFacturaCompra, f.SerieFacturaCompra, f.NumeroFacturaCompra,
            f.FicheroFacturaCompra};
}

ValoresCabecera CabeceraDe(const FacturaVenta& f)
{
    return {f.FechaFacturaVenta, f.VencimientoFacturaVenta, f.DiasFacturaVenta, f.AutomaticoFacturaVenta,
            f.PendienteFacturaVenta, f.AnotacionesFacturaVenta, f.DestinatarioFacturaVenta, f.CuentaFacturaVenta,
            f.FormaPagoFacturaVenta, f.SerieFacturaVenta, f.NumeroFacturaVenta, f.FicheroFacturaVenta};
}

void PonCabecera(Apunte& a, const ValoresCabecera& c)
{
    a.FechaApunte = c.fecha;
    a.VencimientoApunte = c.vencimiento;
    a.DiasApunte = c.dias;
    a.AutomaticoApunte = c.automatico;
    a.AnotacionesApunte = c.anotaciones;
    a.DestinatarioApunte = c.destinatario;
    a.CuentaOrigenApunte = c.cuenta;
    a.PendienteApunte = c.pendiente;
    a.FormaPagoApunte = c.formaPago;
    a.LoteApunte = c.serie;
    a.AlbaranApunte = c.numero;
    a.FicheroApunte = c.fichero;
}

void PonLinea(Apunte& a, const LineaDesglose& v)
{
    a.PrecioApunte = v.precio;
    a.CantidadApunte = v.cantidad;
    a.IvaApunte = v.iva;
    a.TotalApunte = v.total;
    a.FincaApunte = v.finca;
    a.CategoriaApunte = v.categoria;
    a.SubcategoriaApunte = v.subcategoria;
    a.CultivoApunte = v.cultivo;
    a.GeneralApunte = v.general;
    a.OpcionParcelaApunte = v.opcionParcela;
}

// True when book row `fila` is an invoice mirror showing the line's values:
// a link that a change elsewhere left pointing at another entry fails.
bool EsEspejo(const Modelo& m, int fila, const LineaDesglose& v)
{
    if (fila < 1 || fila > m.Apuntes.Num())
        return false;
    const Apunte& a = m.Apuntes[fila];
    return a.FacturaApunte == -1 && !EsPierna(a) && a.PrecioApunte == v.precio && a.CantidadApunte == v.cantidad
        && a.IvaApunte == v.iva && a.TotalApunte == v.total && QString(a.FincaApunte) == v.finca
        && QString(a.CategoriaApunte) == v.categoria && QString(a.SubcategoriaApunte) == v.subcategoria
        && QString(a.CultivoApunte) == v.cultivo;
}

QString MensajeEnlaceRoto()
{
    return QStringLiteral("El apunte del libro que refleja esta línea de factura ha cambiado. No se ha modificado "
                          "nada.");
}

template <class Factura>
bool LineaValida(const Tabla<Factura>& facturas, int factura, int linea)
{
    return factura >= 1 && factura <= facturas.Num() && linea >= 1 && linea <= LineasEnUso(facturas[factura]);
}

template <class Factura>
ResultadoEspejo Crea(Modelo& m, Tabla<Factura>& facturas, qint16 gasto, int factura, int linea)
{
    if (!LineaValida(facturas, factura, linea))
        return Falla(QStringLiteral("La línea de factura no existe."));
    const int fila = AñadeApunte(m);
    if (!fila)
        return Falla(QString::fromUtf8(MensajeLibroLleno()));
    const Factura& f = facturas[factura];
    Apunte& a = m.Apuntes[fila];
    PonCabecera(a, CabeceraDe(f));
    PonLinea(a, DesgloseDe(LineasDe(f)[size_t(linea)]));
    a.GastoApunte = gasto;
    a.AgregadoAlmacenApunte = DesgloseDe(LineasDe(f)[size_t(linea)]).agregado;
    a.FacturaApunte = -1;
    a.CampañaApunte = qint16(m.CampañaActual);
    a.NumeroApunte = qint16(fila);
    EnlaceDe(LineasDe(facturas[factura])[size_t(linea)]) = qint16(fila);
    facturas.AnotaCambio();
    return {};
}

template <class Factura, class Linea>
ResultadoEspejo Actualiza(Modelo& m, const Tabla<Factura>& facturas, int factura, int linea, const Linea& antes)
{
    if (!LineaValida(facturas, factura, linea))
        return Falla(QStringLiteral("La línea de factura no existe."));
    const Linea& l = LineasDe(facturas[factura])[size_t(linea)];
    const int fila = EnlaceDe(l);
    if (!EsEspejo(m, fila, DesgloseDe(antes)))
        return Falla(MensajeEnlaceRoto());
    PonLinea(m.Apuntes[fila], DesgloseDe(l));
    m.Apuntes.AnotaCambio();
    return {};
}

bool GrabaFacturas(Modelo& m, const Tabla<FacturaCompra>&) { return GrabaFicheroFacturasCompra(m); }
bool GrabaFacturas(Modelo& m, const Tabla<FacturaVenta>&) { return GrabaFicheroFacturasVenta(m); }

template <class Factura>
ResultadoEspejo Quita(Modelo& m, Tabla<Factura>& facturas, int factura, int linea)
{
    if (!LineaValida(facturas, factura, linea))
        return Falla(QStringLiteral("La línea de factura no existe."));
    const auto& l = LineasDe(std::as_const(facturas)[factura])[size_t(linea)];
    const int fila = EnlaceDe(l);
    // A link of 0 names no entry: the entry was removed from the book
    // before, and the line goes alone.
    if (fila != 0 && !EsEspejo(m, fila, DesgloseDe(l)))
        return Falla(MensajeEnlaceRoto());
    // The line goes first, so that the removal routine lowers the links of
    // the lines after it and what it writes is the invoice without the line,
    // with the sums of the lines it keeps.
    Factura& f = facturas[factura];
    const int n = LineasEnUso(f);
    auto& lineas = LineasDe(f);
    for (int k = linea; k < n; ++k)
        lineas[size_t(k)] = lineas[size_t(k + 1)];
    lineas.Vacia(size_t(n));
    CuentaLineas(f) = float(n - 1);
    SumaLineas(f);
    facturas.AnotaCambio();
    const bool grabado = (fila == 0 || QuitaApunte(m, fila).grabado) && GrabaFacturas(m, facturas);
    if (!grabado)
        return Falla(QStringLiteral("No se han podido grabar el libro y las facturas después de quitar la línea."));
    return {};
}

template <class Factura>
ResultadoEspejo Copia(Modelo& m, const Tabla<Factura>& facturas, int factura)
{
    if (factura < 1 || factura > facturas.Num())
        return Falla(QStringLiteral("La factura no existe."));
    const Factura& f = facturas[factura];
    const ValoresCabecera c = CabeceraDe(f);
    int rotas = 0;
    for (int l = 1; l <= LineasEnUso(f); ++l) {
        const auto& linea = LineasDe(f)[size_t(l)];
        const int fila = EnlaceDe(linea);
        if (!EsEspejo(m, fila, DesgloseDe(linea))) {
            ++rotas;
            continue;
        }
        PonCabecera(m.Apuntes[fila], c);
        m.Apuntes.AnotaCambio();
    }
    if (rotas > 0)
        return Falla(QStringLiteral("%1 línea(s) de la factura no tienen ya su apunte en el libro: sus apuntes no se han "
                               "actualizado.")
                    .arg(rotas));
    return {};
}

template <class Factura>
int BuscaFactura(const Tabla<Factura>& facturas, int fila)
{
    int encontrada = 0;
    for (int k = 1; k <= facturas.Num(); ++k) {
        const Factura& f = facturas[k];
        for (int l = 1; l <= LineasEnUso(f); ++l)
            if (EnlaceDe(LineasDe(f)[size_t(l)]) == fila)
                encontrada = k;
    }
    return encontrada;
}

void PonPierna(Apunte& a, double fecha, const QString& origen, const QString& destino, float importe,
               const QString& anotaciones)
{
    a.FechaApunte = fecha;
    a.CuentaOrigenApunte = origen;
    a.CuentaFinalApunte = destino;
    a.ImporteTransferenciaApunte = importe;
    a.AnotacionesApunte = anotaciones;
}

} // namespace

bool DimensionaFacturaCompra(Modelo& m)
{
    return m.FacturasCompra.Crece();
}

bool DimensionaFacturaVenta(Modelo& m)
{
    return m.FacturasVenta.Crece();
}

int FacturaDeApunte(const Modelo& m, TipoFactura tipo, int fila)
{
    if (fila < 1)
        return 0;
    return tipo == TipoFactura::Compra ? BuscaFactura(m.FacturasCompra, fila) : BuscaFactura(m.FacturasVenta, fila);
}

ResultadoEspejo CreaApunteLinea(Modelo& m, TipoFactura tipo, int factura, int linea)
{
    return tipo == TipoFactura::Compra ? Crea(m, m.FacturasCompra, -1, factura, linea)
                                       : Crea(m, m.FacturasVenta, 0, factura, linea);
}

ResultadoEspejo ActualizaApunteLinea(Modelo& m, int factura, int linea, const LineaFacturaCompra& antes)
{
    return Actualiza(m, m.FacturasCompra, factura, linea, antes);
}

ResultadoEspejo ActualizaApunteLinea(Modelo& m, int factura, int linea, const LineaFacturaVenta& antes)
{
    return Actualiza(m, m.FacturasVenta, factura, linea, antes);
}

ResultadoEspejo QuitaLineaFactura(Modelo& m, TipoFactura tipo, int factura, int linea)
{
    return tipo == TipoFactura::Compra ? Quita(m, m.FacturasCompra, factura, linea)
                                       : Quita(m, m.FacturasVenta, factura, linea);
}

ResultadoEspejo CopiaCabeceraFactura(Modelo& m, TipoFactura tipo, int factura)
{
    return tipo == TipoFactura::Compra ? Copia(m, m.FacturasCompra, factura) : Copia(m, m.FacturasVenta, factura);
}

QString ErrorTransferencia(const QString& origen, const QString& destino, double importe)
{
    const auto real = [](const QString& c) { return !c.trimmed().isEmpty() && c != TextosLibro::kSeleccionCuenta; };
    if (!real(origen) || !real(destino))
        return QStringLiteral("Elija la cuenta de origen y la de destino de la transferencia.");
    if (origen == destino)
        return QStringLiteral("La cuenta de origen y la de destino deben ser distintas.");
    if (!(importe > 0))
        return QStringLiteral("El importe de la transferencia debe ser mayor que 0.");
    return {};
}

ResultadoEspejo RegistraTransferencia(Modelo& m, double fecha, const QString& origen, const QString& destino,
                                      float importe, const QString& anotaciones)
{
    if (const QString error = ErrorTransferencia(origen, destino, importe); !error.isEmpty())
        return Falla(error);
    if (!CabenApuntes(m, 2))
        return Falla(QString::fromUtf8(MensajeLibroLleno()));
    for (const qint16 sentido : {qint16(1), qint16(2)}) {
        const int fila = AñadeApunte(m);
        Apunte& a = m.Apuntes[fila];
        PonPierna(a, fecha, origen, destino, importe, anotaciones);
        a.GastoApunte = sentido == 1 ? -1 : 0;
        a.TransferenciaApunte = -1;
        a.SentidoTransferenciaApunte = sentido;
        a.SubcategoriaApunte = QStringLiteral("Transferencia");
        a.CampañaApunte = qint16(m.CampañaActual);
        a.NumeroApunte = qint16(fila);
    }
    return {};
}

ResultadoEspejo ModificaTransferencia(Modelo& m, int fila, double fecha, const QString& origen,
                                      const QString& destino, float importe, const QString& anotaciones)
{
    if (fila < 1 || fila > m.Apuntes.Num() || !EsPierna(m.Apuntes[fila]))
        return Falla(QStringLiteral("El apunte no es una transferencia."));
    if (const QString error = ErrorTransferencia(origen, destino, importe); !error.isEmpty())
        return Falla(error);
    const int otra = OtraPierna(m, fila);
    PonPierna(m.Apuntes[fila], fecha, origen, destino, importe, anotaciones);
    m.Apuntes[fila].FacturaApunte = -1;
    if (otra)
        PonPierna(m.Apuntes[otra], fecha, origen, destino, importe, anotaciones);
    m.Apuntes.AnotaCambio();
    if (!otra)
        return Aviso(QStringLiteral("La otra parte de esta transferencia no está junto a ella en el libro: se ha "
                                   "modificado solo este apunte."));
    return {};
}
