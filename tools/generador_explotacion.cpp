// The tables of one holding: campaigns, farms, machinery, staff, advisers,
// investments, the book with its invoices, and the stores.

#include "core/modelo.h"
#include "tools/generador_interno.h"

#include <algorithm>
#include <type_traits>

namespace generador {

namespace {

const char* const kFormasPago[] = {"Efectivo", "Pagaré", "Transferencia", "Recibo bancario", "Cheque"};

QString FormaPago(Azar& azar)
{
    return Texto(kFormasPago[azar.Entero(0, 4)]);
}

// A day of campaign c of the current holding; with no campaigns, of the last
// season.
double DiaDeCampaña(const Modelo& m, Azar& azar, int c)
{
    const int h = m.ExplotacionActual;
    const int n = m.Campañas.Num(h);
    const int año = n > 0 ? AñoCampaña(qBound(1, c, n), n) : 2025;
    return Ole(QDate(año, 10, 1)) + azar.Entero(0, 364);
}

// The campaign of a book entry or invoice: half in the current (last) one.
int CampañaAlAzar(const Modelo& m, Azar& azar)
{
    const int n = m.Campañas.Num(m.ExplotacionActual);
    if (n <= 0)
        return 0;
    return azar.Probabilidad(0.5) ? n : azar.Entero(1, n);
}

struct Lugar {
    qint16 general = 0;
    qint16 porParcela = 0;
    QString nombre;
    QString cultivo;
};

// Where an expense or income goes: the whole holding, a farm or a sector.
Lugar LugarAlAzar(const Modelo& m, Azar& azar, const std::vector<Sector>& sectores)
{
    Lugar l;
    const double p = azar.Real(0, 1);
    if (p < 0.25 || (m.Fincas.Vacia() && sectores.empty())) {
        l.general = -1;
        l.nombre = Texto("Explotación");
        l.cultivo = Texto("Explotación");
    } else if (p < 0.6 && !m.Fincas.Vacia()) {
        const Finca& f = m.Fincas[azar.Entero(1, m.Fincas.Num())];
        l.nombre = f.NombreFinca;
        l.cultivo = f.CultivoFinca;
    } else if (!sectores.empty()) {
        l.porParcela = -1;
        l.nombre = sectores[size_t(azar.Entero(0, int(sectores.size()) - 1))].Nombre;
        l.cultivo = m.Cultivos.Vacia() ? QString() : m.Cultivos[azar.Entero(1, m.Cultivos.Num())].NombreCultivo;
    } else {
        const Finca& f = m.Fincas[azar.Entero(1, m.Fincas.Num())];
        l.nombre = f.NombreFinca;
        l.cultivo = f.CultivoFinca;
    }
    return l;
}

void GeneraListaCampañas(Modelo& m, int n)
{
    const int h = m.ExplotacionActual;
    if (h < 1 || h > ListaCampañas::MaxExplotaciones)
        return;
    n = qBound(0, n, ListaCampañas::MaxCampañas);
    m.Campañas.NumCampañas[size_t(h)] = qint16(n);
    for (int c = 1; c <= n; ++c) {
        const int año = AñoCampaña(c, n);
        Campaña& r = m.Campañas.Fila(h, c);
        r.NombreCampaña = QStringLiteral("%1-%2").arg(año).arg(año + 1);
        r.FechaInicioCampaña = Ole(QDate(año, 10, 1));
        r.FechaFinCampaña = Ole(QDate(año + 1, 9, 30));
    }
}

void GeneraFincas(Modelo& m, Azar& azar, int n, const std::vector<Sector>& sectores)
{
    m.CosteFijoRiego = azar.Cantidad(20, 60);
    m.ConsumoUnitarioRiego = azar.Cantidad(0.05, 0.3, 3);
    m.Fincas.Redimensiona(n);
    const QString explotacion = m.Explotaciones[m.ExplotacionActual].NombreExplotacion;
    const int s = int(sectores.size());
    for (int k = 1; k <= m.Fincas.Num(); ++k) {
        Finca& r = m.Fincas[k];
        r.NombreFinca = QStringLiteral("Finca %1").arg(NombreUnico(Parajes(), k - 1));
        r.ExplotacionFinca = explotacion;
        r.CultivoFinca = m.Cultivos.Vacia() ? QString() : m.Cultivos[azar.Entero(1, m.Cultivos.Num())].NombreCultivo;
        // The first farm gathers as many sectors as a farm holds; the others
        // a handful each.
        const int miembros = k == 1 ? qMin(s, Finca::MaxParcelas) : qMin(s, azar.Entero(1, 8));
        r.NumParcelasFinca = qint16(miembros);
        const int desde = k == 1 ? 0 : azar.Entero(0, qMax(0, s - miembros));
        float total = 0;
        for (int j = 1; j <= miembros; ++j) {
            const Sector& sec = sectores[size_t(desde + j - 1)];
            ParcelaFinca& p = r.ParcelasFinca[size_t(j)];
            p.NombreParcelaFinca = sec.Nombre;
            p.ReferenciaParcelaFinca = sec.Nombre;
            p.SuperficieParcelaFinca = sec.Superficie;
            total += sec.Superficie;
        }
        r.SuperficieFinca = miembros > 0 ? total : azar.Cantidad(1, 40);
    }
}

void GeneraMaquinas(Modelo& m, Azar& azar, int n)
{
    const char* const tipos[][2] = {
        {"Tractor John Deere 6120M", "Laboreo y transporte"},  {"Tractor New Holland T5.110", "Laboreo"},
        {"Atomizador Hardi 1500 L", "Tratamientos"},           {"Cuba de herbicida 800 L", "Tratamientos"},
        {"Cultivador de 11 brazos", "Laboreo"},                {"Vibrador de troncos", "Recolección"},
        {"Remolque basculante 8 t", "Transporte"},             {"Trituradora de restos de poda", "Mantenimiento"},
        {"Abonadora centrífuga", "Abonado"},                   {"Sembradora de cereal", "Siembra"},
        {"Grada de discos", "Laboreo"},                        {"Motobomba de riego", "Riego"},
        {"Espolvoreadora de azufre", "Tratamientos"},          {"Vendimiadora arrastrada", "Recolección"},
    };
    const int nt = int(std::size(tipos));
    QStringList nombres;
    for (const auto& t : tipos)
        nombres << Texto(t[0]);
    m.Maquinas.Redimensiona(n);
    for (int k = 1; k <= m.Maquinas.Num(); ++k) {
        Maquina& r = m.Maquinas[k];
        r.NombreMaquina = NombreUnico(nombres, k - 1);
        r.UtilidadMaquina = Texto(tipos[(k - 1) % nt][1]);
        r.ReferenciaMaquina = azar.Probabilidad(0.5) ? QStringLiteral("ROMA %1").arg(azar.Entero(10000, 99999))
                                                     : QStringLiteral("E-%1-BC%2").arg(azar.Entero(1000, 9999))
                                                           .arg(QLatin1Char(char('D' + azar.Entero(0, 20))));
        r.FechaAdquisicionMaquina = Ole(QDate(azar.Entero(1995, 2024), azar.Entero(1, 12), azar.Entero(1, 28)));
        r.FechaInspeccionMaquina =
            azar.Probabilidad(0.6) ? Ole(QDate(azar.Entero(2019, 2025), azar.Entero(1, 12), azar.Entero(1, 28))) : 0;
        r.PropiedadMaquina = qint16(azar.Probabilidad(0.85) ? 1 : 2);
        r.CosteMaquina = azar.Cantidad(8, 65);
        r.ObservacionesMaquina = Observacion(azar, 0.15);
    }
}

void GeneraPersonas(Modelo& m, Azar& azar, int n)
{
    m.Personas.Redimensiona(n);
    for (int k = 1; k <= m.Personas.Num(); ++k) {
        Persona& r = m.Personas[k];
        r.NombrePersona = NombrePersona(azar);
        r.CargoPersona = azar.Elige({"Encargado", "Tractorista", "Peón agrícola", "Capataz", "Podador",
                                     "Aplicador de fitosanitarios", "Administrativa"});
        r.TipoContratoPersona = azar.Elige({"Fijo discontinuo", "Eventual", "Indefinido", "Por obra"});
        r.EntidadPersona = m.Cuentas.Num() >= 2 ? m.Cuentas[azar.Entero(2, m.Cuentas.Num())].NombreCuenta : QString();
        r.CuentaPersona = Iban(azar);
        r.ObservacionesPersona = Observacion(azar, 0.1);
        r.FechaContratoPersona = Ole(QDate(azar.Entero(2005, 2025), azar.Entero(1, 12), azar.Entero(1, 28)));
        r.ContratacionPersona = qint16(azar.Probabilidad(0.8) ? 1 : 2);
        r.CostoNormalPersona = azar.Cantidad(9.5, 16);
        r.CostoExtraPersona = r.CostoNormalPersona * 1.25f;
        r.CostoSocialPersona = azar.Cantidad(2, 5);
    }
}

void GeneraAsesores(Modelo& m, Azar& azar, int n)
{
    const QString grupoAsesores = m.Grupos.Num() >= 4 ? m.Grupos[4].NombreGrupo : QString();
    const QString grupoAplicadores = m.Grupos.Num() >= 5 ? m.Grupos[5].NombreGrupo : QString();
    m.Asesores.Redimensiona(n);
    for (int k = 1; k <= m.Asesores.Num(); ++k) {
        Asesor& r = m.Asesores[k];
        r.NombreAsesor = NombrePersona(azar);
        r.NombreTratadorAsesor = NombrePersona(azar);
        r.RopoAsesor = QStringLiteral("%1%2S").arg(azar.Entero(1, 52), 2, 10, QLatin1Char('0'))
                           .arg(azar.Entero(0, 99999999), 8, 10, QLatin1Char('0'));
        r.CarnetTratadorAsesor = Nif(azar);
        r.TipoCarnetTratadorAsesor = azar.Elige({"Básico", "Cualificado", "Fumigador"});
        r.NombreAsociacionAsesor = azar.Elige({"ATRIA Olivar de Jaén", "API Sierra Sur", "ADV Hortícola del Poniente",
                                               "ATRIA Viñedo de La Mancha", "API Cítricos de la Ribera"});
        r.GrupoAsesor = grupoAsesores;
        r.GrupoTratadorAsesor = grupoAplicadores;
        r.GrupoAsociacionAsesor = grupoAsesores;
        r.TipoAsesor = qint16(azar.Entero(0, 1));
        r.TipoTratadorAsesor = qint16(azar.Entero(0, 1));
        r.EcologicaAsesor = azar.Marca(0.2);
        r.IntegradaAsesor = azar.Marca(0.6);
        r.CertificacionAsesor = azar.Marca(0.3);
        r.AtriaAsesor = azar.Marca(0.4);
    }
}

void GeneraAmortizaciones(Modelo& m, Azar& azar, int n, const std::vector<Sector>& sectores)
{
    const char* const bienes[] = {"Tractor", "Nave de aperos", "Sistema de riego por goteo", "Plantación de olivar",
                                  "Balsa de riego", "Atomizador", "Vallado perimetral", "Caseta del cabezal",
                                  "Remolque", "Pozo y bomba sumergible", "Placas solares del bombeo"};
    const int nb = int(std::size(bienes));
    m.Amortizaciones.Redimensiona(n);
    for (int k = 1; k <= m.Amortizaciones.Num(); ++k) {
        Amortizacion& r = m.Amortizaciones[k];
        r.NombreAmortizacion = Texto(bienes[(k - 1) % nb]);
        if (k > nb)
            r.NombreAmortizacion += QStringLiteral(" %1").arg((k - 1) / nb + 1);
        const Lugar l = LugarAlAzar(m, azar, sectores);
        r.GeneralAmortizacion = l.general;
        r.FincaAmortizacion = l.nombre;
        r.CultivoAmortizacion = l.cultivo;
        r.ComentarioAmortizacion = Observacion(azar, 0.2);
        r.ValorAmortizacion = azar.Cantidad(1500, 120000);
        r.AñosAmortizacion = azar.Cantidad(5, 25, 0);
        r.InactivaAmortizacion = azar.Marca(0.1);
        r.PeriodoAmortizacion = qint16(azar.Entero(1, 2));
        r.FechaInicioAmortizacion = Ole(QDate(azar.Entero(2000, 2025), azar.Entero(1, 12), 1));
    }
}

struct EntradaLibro {
    Apunte a;
    int compra = 0;   // invoice row whose line this mirrors (purchases)
    int venta = 0;    // the same for sales
    int linea = 0;
};

template <class Factura, class Linea>
void GeneraFacturas(Modelo& m, Azar& azar, Tabla<Factura>& t, int n, bool venta, int& cupo,
                    const std::vector<Sector>& sectores, std::vector<EntradaLibro>& libro)
{
    const QString serie = venta ? QStringLiteral("V") : QStringLiteral("C");
    t.Redimensiona(n);
    int hechas = 0;
    for (int k = 1; k <= t.Num() && cupo > 0; ++k, ++hechas) {
        Factura& f = t[k];
        const int campaña = CampañaAlAzar(m, azar);
        const double fecha = DiaDeCampaña(m, azar, campaña);
        const QString numero = QStringLiteral("%1/%2").arg(QDate(1899, 12, 30).addDays(qint64(fecha)).year())
                                   .arg(k, 4, 10, QLatin1Char('0'));
        const QString destinatario = m.Destinatarios.Vacia()
            ? QString()
            : m.Destinatarios[azar.Entero(1, m.Destinatarios.Num())].NombreDestinatario;
        const QString cuenta = m.Cuentas.Vacia() ? QString() : m.Cuentas[azar.Entero(1, m.Cuentas.Num())].NombreCuenta;
        const QString formaPago = FormaPago(azar);
        const QString fichero =
            azar.Probabilidad(0.3) ? QStringLiteral("/home/oficina/Facturas/%1-%2.pdf").arg(serie).arg(k) : QString();
        // Most invoices have a few lines; now and then one is full.
        int lineas = azar.Probabilidad(0.03) ? Factura::MaxLineas : azar.Entero(1, 8);
        lineas = qMin(lineas, cupo);
        cupo -= lineas;

        float importe = 0;
        float iva = 0;
        for (int j = 1; j <= lineas; ++j) {
            Linea& l = [&]() -> Linea& {
                if constexpr (std::is_same_v<Factura, FacturaCompra>)
                    return f.LineasFacturaCompra[size_t(j)];
                else
                    return f.LineasFacturaVenta[size_t(j)];
            }();
            const Subcategoria* s = m.Subcategorias.Vacia()
                ? nullptr
                : &m.Subcategorias[azar.Entero(1, m.Subcategorias.Num())];
            const Lugar lugar = LugarAlAzar(m, azar, sectores);
            const float cantidad = azar.Cantidad(1, 500, 1);
            const float precio = azar.Cantidad(0.2, 90);
            const float tipo = venta ? m.TipoIvaVentas : m.TipoIvaCompras;
            const float base = cantidad * precio;
            const float cuota = base * tipo / 100;
            if constexpr (std::is_same_v<Factura, FacturaCompra>) {
                l.GeneralLineaFacturaCompra = lugar.general;
                l.CantidadLineaFacturaCompra = cantidad;
                l.PrecioLineaFacturaCompra = precio;
                l.ImporteLineaFacturaCompra = base;
                l.IvaLineaFacturaCompra = tipo;
                l.ImporteIvaLineaFacturaCompra = cuota;
                l.TotalLineaFacturaCompra = base + cuota;
                l.IndiceFacturaLineaFacturaCompra = qint16(k);
                l.OpcionParcelaLineaFacturaCompra = lugar.porParcela;
                l.AgregadoAlmacenLineaFacturaCompra = azar.Marca(0.2);
                l.CategoriaLineaFacturaCompra = s ? s->CategoriaSubcategoria : QString();
                l.SubcategoriaLineaFacturaCompra = s ? s->NombreSubcategoria : QString();
                l.FincaLineaFacturaCompra = lugar.nombre;
                l.CultivoLineaFacturaCompra = lugar.cultivo;
            } else {
                l.GeneralLineaFacturaVenta = lugar.general;
                l.CantidadLineaFacturaVenta = cantidad;
                l.PrecioLineaFacturaVenta = precio;
                l.ImporteLineaFacturaVenta = base;
                l.IvaLineaFacturaVenta = tipo;
                l.ImporteIvaLineaFacturaVenta = cuota;
                l.TotalLineaFacturaVenta = base + cuota;
                l.IndiceFacturaLineaFacturaVenta = qint16(k);
                l.OpcionParcelaLineaFacturaVenta = lugar.porParcela;
                l.AgregadoAlmacenLineaFacturaVenta = 0;
                l.CategoriaLineaFacturaVenta = s ? s->CategoriaSubcategoria : QString();
                l.SubcategoriaLineaFacturaVenta = s ? s->NombreSubcategoria : QString();
                l.FincaLineaFacturaVenta = lugar.nombre;
                l.CultivoLineaFacturaVenta = lugar.cultivo;
            }
            importe += base;
            iva += cuota;

            // The book entry that mirrors the line: the line's values and the
            // invoice's series, number and document.
            EntradaLibro e;
            e.a.FechaApunte = fecha;
            e.a.GastoApunte = venta ? qint16(0) : qint16(-1);
            e.a.FacturaApunte = -1;
            e.a.LoteApunte = serie;
            e.a.AlbaranApunte = numero;
            e.a.FicheroApunte = fichero;
            e.a.DestinatarioApunte = destinatario;
            e.a.CuentaOrigenApunte = cuenta;
            e.a.FormaPagoApunte = formaPago;
            e.a.CantidadApunte = cantidad;
            e.a.PrecioApunte = precio;
            e.a.IvaApunte = tipo;
            e.a.TotalApunte = base + cuota;
            e.a.CampañaApunte = qint16(campaña);
            e.a.GeneralApunte = lugar.general;
            e.a.OpcionParcelaApunte = lugar.porParcela;
            e.a.FincaApunte = lugar.nombre;
            e.a.CultivoApunte = lugar.cultivo;
            e.a.CategoriaApunte = s ? s->CategoriaSubcategoria : QString();
            e.a.SubcategoriaApunte = s ? s->NombreSubcategoria : QString();
            (venta ? e.venta : e.compra) = k;
            e.linea = j;
            libro.push_back(e);
        }

        const bool pagare = formaPago == Texto("Pagaré");
        if constexpr (std::is_same_v<Factura, FacturaCompra>) {
            f.FechaFacturaCompra = fecha;
            f.SerieFacturaCompra = serie;
            f.NumeroFacturaCompra = numero;
            f.DestinatarioFacturaCompra = destinatario;
            f.FormaPagoFacturaCompra = formaPago;
            f.CuentaFacturaCompra = cuenta;
            f.FicheroFacturaCompra = fichero;
            f.AnotacionesFacturaCompra = Observacion(azar, 0.15);
            f.NumLineasFacturaCompra = float(lineas);
            f.ImporteFacturaCompra = importe;
            f.ImporteIvaFacturaCompra = iva;
            f.TotalFacturaCompra = importe + iva;
            f.PendienteFacturaCompra = pagare ? qint16(-1) : qint16(0);
            f.DiasFacturaCompra = pagare ? qint16(azar.Elige({"30", "60", "90"}).toInt()) : qint16(0);
            f.VencimientoFacturaCompra = pagare ? fecha + f.DiasFacturaCompra : 0;
            f.AutomaticoFacturaCompra = pagare ? azar.Marca(0.5) : qint16(0);
        } else {
            f.FechaFacturaVenta = fecha;
            f.SerieFacturaVenta = serie;
            f.NumeroFacturaVenta = numero;
            f.DestinatarioFacturaVenta = destinatario;
            f.FormaPagoFacturaVenta = formaPago;
            f.CuentaFacturaVenta = cuenta;
            f.FicheroFacturaVenta = fichero;
            f.AnotacionesFacturaVenta = Observacion(azar, 0.15);
            f.NumLineasFacturaVenta = float(lineas);
            f.ImporteFacturaVenta = importe;
            f.ImporteIvaFacturaVenta = iva;
            f.TotalFacturaVenta = importe + iva;
            f.PendienteFacturaVenta = pagare ? qint16(-1) : qint16(0);
            f.DiasFacturaVenta = pagare ? qint16(azar.Elige({"30", "60", "90"}).toInt()) : qint16(0);
            f.VencimientoFacturaVenta = pagare ? fecha + f.DiasFacturaVenta : 0;
            f.AutomaticoFacturaVenta = pagare ? azar.Marca(0.5) : qint16(0);
        }
    }
    // A book that is full leaves no room for the lines of later invoices.
    t.Redimensiona(hechas);
}

// Entries typed in the book window: expenses, incomes and transfers between
// two accounts (one leg each way).
void GeneraApuntesSueltos(Modelo& m, Azar& azar, int n, const std::vector<Sector>& sectores,
                          std::vector<EntradaLibro>& libro)
{
    int hechos = 0;
    while (hechos < n) {
        const int campaña = CampañaAlAzar(m, azar);
        const double fecha = DiaDeCampaña(m, azar, campaña);
        if (n - hechos >= 2 && m.Cuentas.Num() >= 2 && azar.Probabilidad(0.05)) {
            const int origen = azar.Entero(1, m.Cuentas.Num());
            const int destino = 1 + origen % m.Cuentas.Num();
            const float importe = azar.Cantidad(100, 20000);
            for (qint16 sentido = 1; sentido <= 2; ++sentido) {
                EntradaLibro e;
                e.a.FechaApunte = fecha;
                e.a.TransferenciaApunte = -1;
                e.a.SentidoTransferenciaApunte = sentido;
                e.a.ImporteTransferenciaApunte = importe;
                e.a.GastoApunte = sentido == 1 ? qint16(-1) : qint16(0);
                e.a.CampañaApunte = qint16(campaña);
                e.a.CuentaOrigenApunte = m.Cuentas[origen].NombreCuenta;
                e.a.CuentaFinalApunte = m.Cuentas[destino].NombreCuenta;
                e.a.AnotacionesApunte = Texto("Traspaso entre cuentas");
                libro.push_back(e);
            }
            hechos += 2;
            continue;
        }
        EntradaLibro e;
        Apunte& a = e.a;
        const Subcategoria* s =
            m.Subcategorias.Vacia() ? nullptr : &m.Subcategorias[azar.Entero(1, m.Subcategorias.Num())];
        const Lugar lugar = LugarAlAzar(m, azar, sectores);
        a.FechaApunte = fecha;
        a.GastoApunte = s && s->TipoSubcategoria == 1 ? qint16(0) : qint16(-1);
        a.CantidadApunte = azar.Cantidad(1, 300, 1);
        a.PrecioApunte = azar.Cantidad(0.3, 120);
        a.IvaApunte = a.GastoApunte ? m.TipoIvaCompras : m.TipoIvaVentas;
        a.TotalApunte = a.CantidadApunte * a.PrecioApunte * (100 + a.IvaApunte) / 100;
        a.CampañaApunte = qint16(campaña);
        a.GeneralApunte = lugar.general;
        a.OpcionParcelaApunte = lugar.porParcela;
        a.FincaApunte = lugar.nombre;
        a.CultivoApunte = lugar.cultivo;
        a.DestinatarioApunte = m.Destinatarios.Vacia()
            ? QString()
            : m.Destinatarios[azar.Entero(1, m.Destinatarios.Num())].NombreDestinatario;
        a.CategoriaApunte = s ? s->CategoriaSubcategoria : QString();
        a.SubcategoriaApunte = s ? s->NombreSubcategoria : QString();
        a.AnotacionesApunte = Observacion(azar, 0.2);
        a.CuentaOrigenApunte = m.Cuentas.Vacia() ? QString() : m.Cuentas[azar.Entero(1, m.Cuentas.Num())].NombreCuenta;
        a.FormaPagoApunte = FormaPago(azar);
        a.AgregadoAlmacenApunte = a.GastoApunte ? azar.Marca(0.1) : qint16(0);
        a.LoteApunte = azar.Probabilidad(0.1) ? QStringLiteral("L%1").arg(azar.Entero(100, 9999)) : QString();
        a.AlbaranApunte = azar.Probabilidad(0.3) ? QStringLiteral("ALB-%1").arg(azar.Entero(1000, 99999)) : QString();
        if (a.FormaPagoApunte == Texto("Pagaré")) {
            a.DiasApunte = qint16(azar.Elige({"30", "60", "90"}).toInt());
            a.VencimientoApunte = fecha + a.DiasApunte;
            a.PendienteApunte = -1;
            a.AutomaticoApunte = azar.Marca(0.5);
        }
        libro.push_back(e);
        ++hechos;
    }
}

void GeneraLibroYFacturas(Modelo& m, Azar& azar, const TamañosExplotacion& t, const std::vector<Sector>& sectores)
{
    std::vector<EntradaLibro> libro;
    int cupo = Tabla<Apunte>::MaxFilas;
    GeneraFacturas<FacturaCompra, LineaFacturaCompra>(m, azar, m.FacturasCompra, t.FacturasCompra, false, cupo,
                                                      sectores, libro);
    GeneraFacturas<FacturaVenta, LineaFacturaVenta>(m, azar, m.FacturasVenta, t.FacturasVenta, true, cupo,
                                                    sectores, libro);
    GeneraApuntesSueltos(m, azar, qMin(t.Apuntes, cupo), sectores, libro);

    // The book in date order, as entries made day by day would stand; each
    // invoice line then learns where its mirror ended up.
    std::stable_sort(libro.begin(), libro.end(),
                     [](const EntradaLibro& x, const EntradaLibro& y) { return x.a.FechaApunte < y.a.FechaApunte; });
    m.Apuntes.Redimensiona(int(libro.size()));
    for (int p = 1; p <= m.Apuntes.Num(); ++p) {
        EntradaLibro& e = libro[size_t(p - 1)];
        e.a.NumeroApunte = qint16(p);
        m.Apuntes[p] = e.a;
        if (e.compra > 0)
            m.FacturasCompra[e.compra].LineasFacturaCompra[size_t(e.linea)].ApunteLineaFacturaCompra = qint16(p);
        if (e.venta > 0)
            m.FacturasVenta[e.venta].LineasFacturaVenta[size_t(e.linea)].ApunteLineaFacturaVenta = qint16(p);
    }
    m.IndiceCuentaOrigen = 0;
}

void GeneraAlmacen(Modelo& m, Azar& azar, const TamañosExplotacion& t)
{
    auto producto = [&](QString* unidad) {
        if (!m.Fitosanitarios.Vacia() && azar.Probabilidad(0.6)) {
            const Fitosanitario& f = m.Fitosanitarios[azar.Entero(1, m.Fitosanitarios.Num())];
            *unidad = f.UnidadEnvaseFitosanitario;
            return f.NombreComercialFitosanitario;
        }
        if (!m.Fertilizantes.Vacia()) {
            const Fertilizante& f = m.Fertilizantes[azar.Entero(1, m.Fertilizantes.Num())];
            *unidad = f.UnidadEnvaseFertilizante;
            return f.NombreComercialFertilizante;
        }
        *unidad = QStringLiteral("Ud.");
        return QString();
    };
    m.MovimientosAlmacen.Redimensiona(t.MovimientosAlmacen);
    for (int k = 1; k <= m.MovimientosAlmacen.Num(); ++k) {
        MovimientoAlmacen& r = m.MovimientosAlmacen[k];
        r.FechaMovimientoAlmacen = DiaDeCampaña(m, azar, CampañaAlAzar(m, azar));
        r.ProductoMovimientoAlmacen = producto(&r.UnidadMovimientoAlmacen);
        r.EntradaMovimientoAlmacen = azar.Marca(0.4);
        r.CantidadMovimientoAlmacen = azar.Cantidad(1, 1000, 1);
        r.PrecioMovimientoAlmacen = r.EntradaMovimientoAlmacen ? azar.Cantidad(0.2, 150) : 0;
    }

    const QStringList cosechados = {Texto("Aceituna de almazara"), Texto("Aceite de oliva virgen extra"),
                                    Texto("Uva de vinificación"), Texto("Almendra en cáscara"), Texto("Trigo duro"),
                                    Texto("Naranja Navelina"), Texto("Tomate Raf")};
    m.MovimientosCosecha.Redimensiona(t.MovimientosCosecha);
    for (int k = 1; k <= m.MovimientosCosecha.Num(); ++k) {
        MovimientoCosecha& r = m.MovimientosCosecha[k];
        r.FechaMovimientoCosecha = DiaDeCampaña(m, azar, CampañaAlAzar(m, azar));
        r.ProductoMovimientoCosecha = azar.Elige(cosechados);
        r.EntradaMovimientoCosecha = azar.Marca(0.5);
        r.CantidadMovimientoCosecha = azar.Cantidad(50, 20000, 0);
        r.PrecioMovimientoCosecha = r.EntradaMovimientoCosecha ? 0 : azar.Cantidad(0.3, 6);
        r.UnidadMovimientoCosecha = r.ProductoMovimientoCosecha.startsWith(QLatin1String("Aceite"))
            ? QStringLiteral("Lt.")
            : QStringLiteral("Kg.");
    }

    m.FacturasCosecha.Redimensiona(t.FacturasCosecha);
    for (int k = 1; k <= m.FacturasCosecha.Num(); ++k) {
        FacturaCosecha& r = m.FacturasCosecha[k];
        r.FechaFacturaCosecha = DiaDeCampaña(m, azar, CampañaAlAzar(m, azar));
        r.SerieFacturaCosecha = QStringLiteral("FC");
        r.NumeroFacturaCosecha = QString::number(k);
        r.PerceptorFacturaCosecha = m.Destinatarios.Vacia()
            ? QString()
            : m.Destinatarios[azar.Entero(1, m.Destinatarios.Num())].NombreDestinatario;
        r.FormaPagoFacturaCosecha = FormaPago(azar);
        r.NotasFacturaCosecha = Observacion(azar, 0.2);
        r.CobradaFacturaCosecha = qint16(azar.Probabilidad(0.7) ? 1 : 0);
        r.ApunteIngresoFacturaCosecha = r.CobradaFacturaCosecha ? azar.Marca(0.8) : qint16(0);
        r.NumLineasFacturaCosecha =
            qint16(azar.Probabilidad(0.03) ? FacturaCosecha::MaxLineas : azar.Entero(1, 6));
        float base = 0;
        for (int j = 1; j <= r.NumLineasFacturaCosecha; ++j) {
            LineaFacturaCosecha& l = r.LineasFacturaCosecha[size_t(j)];
            l.ProductoLineaFacturaCosecha = azar.Elige(cosechados);
            l.CalidadLineaFacturaCosecha = azar.Elige({"Extra", "Primera", "Segunda", "Industria"});
            l.CantidadLineaFacturaCosecha = azar.Cantidad(100, 30000, 0);
            l.UnidadLineaFacturaCosecha = QStringLiteral("Kg.");
            l.PrecioLineaFacturaCosecha = azar.Cantidad(0.2, 5);
            l.IvaLineaFacturaCosecha = m.TipoIvaVentas;
            l.DescontadoLineaFacturaCosecha = azar.Marca(0.6);
            base += l.CantidadLineaFacturaCosecha * l.PrecioLineaFacturaCosecha;
        }
        r.BaseFacturaCosecha = base;
    }
    m.RutaAnagrama = QString();
    m.PestañaAlmacen = 1;
}

} // namespace

void GeneraExplotacion(Modelo& m, Azar& azar, const TamañosExplotacion& t, const std::vector<Sector>& sectores)
{
    GeneraListaCampañas(m, t.Campañas);
    GeneraFincas(m, azar, t.Fincas, sectores);
    GeneraMaquinas(m, azar, t.Maquinas);
    GeneraPersonas(m, azar, t.Personas);
    GeneraAsesores(m, azar, t.Asesores);
    GeneraAmortizaciones(m, azar, t.Amortizaciones, sectores);
    GeneraLibroYFacturas(m, azar, t, sectores);
    GeneraAlmacen(m, azar, t);
}

} // namespace generador
