#include "book/book.h"

#include "core/importes.h"
#include "core/modelo.h"

#include <algorithm>
#include <array>

ClaseApunte ClaseDe(const Apunte& a)
{
    if (a.TransferenciaApunte == -1) {
        if (a.SentidoTransferenciaApunte == 1)
            return ClaseApunte::Origen;
        if (a.SentidoTransferenciaApunte == 2)
            return ClaseApunte::Destino;
        return a.GastoApunte == -1 ? ClaseApunte::Origen : ClaseApunte::Destino;
    }
    return a.GastoApunte == -1 ? ClaseApunte::Gasto : ClaseApunte::Ingreso;
}

bool EsPierna(const Apunte& a)
{
    return a.TransferenciaApunte == -1;
}

std::optional<double> CifraColumnaApunte(const Apunte& a, int columna)
{
    if (EsPierna(a))
        return std::nullopt;
    switch (columna) {
    case 3:
        return AlCentimo(a.CantidadApunte);
    case 4:
        return AlCentimo(a.PrecioApunte);
    case 5:
        return EnEuros(CifrasDeApunte(a).base);
    case 6:
        return EnEuros(CifrasDeApunte(a).impuesto);
    }
    return std::nullopt;
}

QString CuentaDeApunte(const Apunte& a)
{
    const bool destino = a.TransferenciaApunte == -1 && a.SentidoTransferenciaApunte == 2;
    return destino ? a.CuentaFinalApunte : a.CuentaOrigenApunte;
}

bool CabenApuntes(const Modelo& m, int filas)
{
    return m.Apuntes.Num() + filas <= Tabla<Apunte>::MaxFilas;
}

int AñadeApunte(Modelo& m)
{
    const int retenidas = ApuntesSinAceptar(m);
    if (retenidas == 0)
        return m.Apuntes.Crece() ? m.Apuntes.Num() : 0;
    const int fila = m.Apuntes.Num() - retenidas + 1;
    const int antes = m.Apuntes.Num();
    m.Apuntes.Inserta(fila, Apunte{});
    if (m.Apuntes.Num() == antes)
        return 0;
    // The editor's own row number follows its row (the table moves it); the
    // shared ones too.
    for (int* f : {&m.FilaApunte, &m.EdicionApunte.Fila})
        if (*f >= fila)
            ++*f;
    return fila;
}

const char* MensajeLibroLleno()
{
    return "Número de apuntes excesivo. Consulte al distribuidor del programa";
}

namespace {

bool MismaTransferencia(const Apunte& a, const Apunte& b)
{
    return a.FechaApunte == b.FechaApunte && a.ImporteTransferenciaApunte == b.ImporteTransferenciaApunte
        && QString(a.CuentaOrigenApunte) == QString(b.CuentaOrigenApunte)
        && QString(a.CuentaFinalApunte) == QString(b.CuentaFinalApunte);
}

} // namespace

int OtraPierna(const Modelo& m, int fila, const Apunte& como)
{
    if (fila < 1 || fila > m.Apuntes.Num() || !EsPierna(como))
        return 0;
    const bool origen = ClaseDe(como) == ClaseApunte::Origen;
    const int otra = origen ? fila + 1 : fila - 1;
    if (otra < 1 || otra > m.Apuntes.Num())
        return 0;
    const Apunte& b = m.Apuntes[otra];
    const ClaseApunte buscada = origen ? ClaseApunte::Destino : ClaseApunte::Origen;
    if (!EsPierna(b) || ClaseDe(b) != buscada || !MismaTransferencia(como, b))
        return 0;
    return otra;
}

int OtraPierna(const Modelo& m, int fila)
{
    if (fila < 1 || fila > m.Apuntes.Num())
        return 0;
    return OtraPierna(m, fila, m.Apuntes[fila]);
}

bool ApunteDeFacturas(const Modelo& m, int fila)
{
    if (fila < 1 || fila > m.Apuntes.Num())
        return false;
    if (fila <= m.UltimoApunteAntiguo)
        return m.EntradaPorFacturas == -1;
    return m.Apuntes[fila].FacturaApunte == -1;
}

float TotalDeApunte(float precio, float cantidad, float iva)
{
    return float(EnEuros(CifrasDeImporte(precio, cantidad, iva, 0).total));
}

Centimos ImporteConSigno(const Apunte& a)
{
    const Centimos total = ImporteMovidoApunte(a);
    const ClaseApunte clase = ClaseDe(a);
    return clase == ClaseApunte::Gasto || clase == ClaseApunte::Origen ? -total : total;
}

bool PagareAutomaticoVencido(const Apunte& a, double hoy)
{
    return a.DiasApunte > 0 && a.AutomaticoApunte == -1 && a.VencimientoApunte < hoy;
}

int VenceApuntesAutomaticos(Modelo& m, double hoy)
{
    int vencidos = 0;
    for (Apunte& a : m.Apuntes) {
        if (a.PendienteApunte != 0 && PagareAutomaticoVencido(a, hoy)) {
            a.PendienteApunte = 0;
            ++vencidos;
        }
    }
    if (vencidos > 0)
        m.Apuntes.AnotaCambio();
    return vencidos;
}

namespace {

// A row number that pointed into the book before rows `quitadas` (in
// ascending order) were removed, as it points now: lowered by the removed
// rows below it, 0 when it pointed at one of them.
qint16 EnlaceTrasQuitar(qint16 enlace, const std::array<int, 2>& quitadas, int n)
{
    if (enlace <= 0)
        return enlace;
    int debajo = 0;
    for (int k = 0; k < n; ++k) {
        if (quitadas[size_t(k)] == enlace)
            return 0;
        if (quitadas[size_t(k)] < enlace)
            ++debajo;
    }
    return qint16(enlace - debajo);
}

// Lowers the links of every line in use of every invoice; reads each line
// through a const reference first, so that an unchanged line makes no
// room in its invoice.
template <class Factura, class Lineas, class Enlace>
bool BajaEnlacesFacturas(Tabla<Factura>& facturas, Lineas lineasDe, Enlace enlaceDe,
                         const std::array<int, 2>& quitadas, int n)
{
    bool cambiado = false;
    for (Factura& f : facturas) {
        const Factura& lectura = f;
        const int lineas = std::min(LineasDeCuenta(lineasDe(lectura)), Factura::MaxLineas);
        for (int l = 1; l <= lineas; ++l) {
            const qint16 enlace = enlaceDe(lectura, l);
            const qint16 nuevo = EnlaceTrasQuitar(enlace, quitadas, n);
            if (nuevo != enlace) {
                enlaceDe(f, l) = nuevo;
                cambiado = true;
            }
        }
    }
    if (cambiado)
        facturas.AnotaCambio();
    return cambiado;
}

} // namespace

ApuntesQuitados QuitaApunte(Modelo& m, int fila)
{
    ApuntesQuitados r;
    if (fila < 1 || fila > m.Apuntes.Num())
        return r;
    std::array<int, 2> quitadas{fila, 0};
    int n = 1;
    if (const int otra = OtraPierna(m, fila)) {
        quitadas = {std::min(fila, otra), std::max(fila, otra)};
        n = 2;
    }
    // From the bottom up, so the second row is still where it was.
    for (int k = n - 1; k >= 0; --k)
        m.Apuntes.Borra(quitadas[size_t(k)]);
    r.filas = n;
    std::vector<int> filasQuitadas(quitadas.begin(), quitadas.begin() + n);

    const bool compras = BajaEnlacesFacturas(
        m.FacturasCompra, [](const FacturaCompra& f) { return f.NumLineasFacturaCompra; },
        [](auto& f, int l) -> auto& { return f.LineasFacturaCompra[size_t(l)].ApunteLineaFacturaCompra; }, quitadas, n);
    const bool ventas = BajaEnlacesFacturas(
        m.FacturasVenta, [](const FacturaVenta& f) { return f.NumLineasFacturaVenta; },
        [](auto& f, int l) -> auto& { return f.LineasFacturaVenta[size_t(l)].ApunteLineaFacturaVenta; }, quitadas, n);
    int antiguasQuitadas = 0;
    for (int k = 0; k < n; ++k)
        antiguasQuitadas += quitadas[size_t(k)] <= m.UltimoApunteAntiguo ? 1 : 0;
    m.UltimoApunteAntiguo = qint16(m.UltimoApunteAntiguo - antiguasQuitadas);

    r.grabado = GrabaFicheroApuntes(m);
    if (compras)
        r.grabado = GrabaFicheroFacturasCompra(m) && r.grabado;
    if (ventas)
        r.grabado = GrabaFicheroFacturasVenta(m) && r.grabado;
    if (antiguasQuitadas > 0)
        r.grabado = GrabaFicheroGeneral(m) && r.grabado;
    r.grabado = MarcasTrasQuitarApuntes(m, filasQuitadas) && r.grabado;
    return r;
}
