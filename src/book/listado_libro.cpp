#include "book/listado_libro.h"

#include "book/book.h"
#include "base/textos.h"
#include "core/importes.h"
#include "core/modelo.h"
#include "platform/ancho_cifras.h"

#include <QLocale>


QColor FondoListado()
{
    return QColor(192, 255, 192);
}

QColor FondoPendiente()
{
    return QColor(255, 255, 192);
}

QColor RojoListado()
{
    return QColor(255, 0, 0);
}

QColor VerdeListado()
{
    return QColor(0, 192, 0);
}

namespace {

bool EsDeCuenta(const Apunte& a, const QString& cuenta)
{
    return QString(a.CuentaOrigenApunte) == cuenta;
}

bool TomaDeCuenta(const FiltroListado& f, const Apunte& a, VistaFila* vista)
{
    if (!EsPierna(a))
        return EsDeCuenta(a, f.cuenta);
    if (f.clase != ClaseListado::Cuenta)
        return false;
    const ClaseApunte clase = ClaseDe(a);
    if (clase == ClaseApunte::Origen && QString(a.CuentaOrigenApunte) == f.cuenta) {
        if (vista)
            *vista = VistaFila::SaleDeCuenta;
        return true;
    }
    if (clase == ClaseApunte::Destino && QString(a.CuentaFinalApunte) == f.cuenta) {
        if (vista)
            *vista = VistaFila::EntraEnCuenta;
        return true;
    }
    return false;
}

bool TomaPorClase(const FiltroListado& f, const Apunte& a, VistaFila* vista)
{
    const bool conCantidad = a.CantidadApunte > 0;
    const bool pierna = EsPierna(a);
    switch (f.clase) {
    case ClaseListado::Todos:
        return true;
    case ClaseListado::GastosEIngresos:
        return conCantidad;
    case ClaseListado::SinTransferencias:
        return conCantidad && !pierna;
    case ClaseListado::Cuenta:
    case ClaseListado::CuentaSinTransferencias:
        return TomaDeCuenta(f, a, vista);
    case ClaseListado::Ingresos:
        return a.GastoApunte == 0 && conCantidad && !pierna;
    case ClaseListado::Gastos:
        return a.GastoApunte == -1 && conCantidad && !pierna;
    case ClaseListado::IngresosCuenta:
        return a.GastoApunte == 0 && conCantidad && !pierna && EsDeCuenta(a, f.cuenta);
    case ClaseListado::GastosCuenta:
        return a.GastoApunte == -1 && conCantidad && !pierna && EsDeCuenta(a, f.cuenta);
    case ClaseListado::Generales:
        return a.GeneralApunte == -1;
    }
    return false;
}

// The row's signed amount: the entry's amount, or the leg's seen from the
// chosen account.
Centimos TotalDeFila(const Apunte& a, VistaFila vista)
{
    if (vista == VistaFila::Entera)
        return ImporteConSigno(a);
    const Centimos t = ImporteMovidoApunte(a);
    return vista == VistaFila::SaleDeCuenta ? -t : t;
}

} // namespace

bool TomaApunte(const FiltroListado& f, const Apunte& a, VistaFila* vista)
{
    if (vista)
        *vista = VistaFila::Entera;
    if (f.campaña >= 1 && a.CampañaApunte != f.campaña)
        return false;
    return TomaPorClase(f, a, vista);
}

Listado ListaApuntes(const Modelo& m, const FiltroListado& f)
{
    Listado l;
    Centimos saldo = 0;
    int r = 0;
    for (int j = 1; j <= m.Apuntes.Num(); ++j) {
        const Apunte& a = m.Apuntes[j];
        VistaFila vista = VistaFila::Entera;
        if (!TomaApunte(f, a, &vista))
            continue;
        ++r;
        const Centimos total = TotalDeFila(a, vista);
        if (a.PendienteApunte == 0)
            saldo += total;
        l.mapa.Agrega(FilaTabla{j, 0, r});
        l.filas.push_back(FilaListada{total, saldo, vista});
        // A leg counts only where it leaves or reaches the chosen account.
        if (vista == VistaFila::SaleDeCuenta || (vista == VistaFila::Entera && !EsPierna(a) && a.GastoApunte == -1))
            l.gastos -= total;
        else if (vista == VistaFila::EntraEnCuenta || (vista == VistaFila::Entera && !EsPierna(a)))
            l.ingresos += total;
    }
    // The export's ranges end past the book, or past the rows of one
    // campaign's listing.
    l.filaFinal = f.campaña >= 1 ? r : m.Apuntes.Num() + 2;
    return l;
}

QString TituloColumnaListado(int columna, const QString& nombreImpuesto)
{
    static const char* const titulos[kColumnasListado] = {
        "    Nº", "     Fecha", "                 Subategoría", "  Cantidad", "    Precio", "   Importe", "",
        "     Total", "     Saldo", "      Cuenta asociada", "                 Cultivo",
        "                  Destinatario", "           Categoría", "         Finca asociada", " Forma de pago",
        " Nº lote producto", " Nº albarán/factura", "                            Anotaciones"};
    if (columna < 0 || columna >= kColumnasListado)
        return {};
    if (columna == 6)
        return ColumnaImpuesto(nombreImpuesto);
    return QString::fromUtf8(titulos[columna]);
}

int AnchoColumnaListado(int columna)
{
    static const int anchos[kColumnasListado] = {700,  1200, 3500, 1200, 1200, 1200, 1200, 1200, 1300,
                                                 2500, 2600, 3500, 2500, 2600, 1660, 1830, 2100, 5000};
    return columna >= 0 && columna < kColumnasListado ? anchos[columna] : 0;
}

Qt::Alignment AlineacionColumnaListado(int columna)
{
    if (columna == 0 || columna == 1 || columna == 13)
        return Qt::AlignCenter;
    if (columna >= 3 && columna <= 9)
        return Qt::AlignRight | Qt::AlignTop;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

namespace {

QString TextoEntero(const Apunte& a, int columna)
{
    if (columna >= 3 && columna <= 6) {
        const std::optional<double> cifra = CifraColumnaApunte(a, columna);
        return cifra ? TextoImporte(*cifra) : QString();
    }
    switch (columna) {
    case 9:
        return QLatin1Char(' ') + QString(ClaseDe(a) == ClaseApunte::Destino && EsPierna(a) ? a.CuentaFinalApunte
                                                                                         : a.CuentaOrigenApunte);
    case 10:
        return QLatin1Char(' ') + QString(a.CultivoApunte);
    case 11:
        return QLatin1Char(' ') + QString(a.DestinatarioApunte);
    case 12:
        return QLatin1Char(' ') + QString(a.CategoriaApunte);
    case 13:
        return QLatin1Char(' ') + QString(a.FincaApunte);
    case 14:
        return QLatin1Char(' ') + QString(a.FormaPagoApunte);
    case 15:
        return QLatin1Char(' ') + QString(a.LoteApunte);
    case 16:
        return QLatin1Char(' ') + QString(a.AlbaranApunte);
    case 17:
        return QLatin1Char(' ') + QString(a.AnotacionesApunte);
    }
    return {};
}

} // namespace

QString TextoCeldaListado(const Modelo& m, const Listado& l, int fila, int columna)
{
    const FilaTabla* f = l.mapa.De(fila);
    if (!f || f->registro > m.Apuntes.Num())
        return {};
    const Apunte& a = m.Apuntes[f->registro];
    const FilaListada& d = l.filas[size_t(fila - 1)];
    switch (columna) {
    case 0:
        return QString::number(f->registro);
    case 1:
        return TextoFechaLocalOVacia(a.FechaApunte);
    case 2:
        return QLatin1Char(' ') + QString(a.SubcategoriaApunte);
    case 7:
        return TextoImporte(EnEuros(d.total));
    case 8:
        return TextoImporte(EnEuros(d.saldo));
    }
    if (d.vista == VistaFila::Entera)
        return TextoEntero(a, columna);
    if (columna == 9)
        return QLatin1Char(' ') + QString(d.vista == VistaFila::SaleDeCuenta ? a.CuentaOrigenApunte : a.CuentaFinalApunte);
    return {};
}

QStringList CifrasMasAnchasListado(const Modelo& m, const Listado& l, int columna)
{
    ExtremosImporte extremos;
    for (int fila = 1; fila <= l.mapa.Num(); ++fila) {
        const FilaTabla* f = l.mapa.De(fila);
        if (!f || f->registro > m.Apuntes.Num())
            continue;
        const Apunte& a = m.Apuntes[f->registro];
        const FilaListada& d = l.filas[size_t(fila - 1)];
        // As TextoCeldaListado shows them: a leg, or a row seen as a leg,
        // has its amount and balance only.
        const std::optional<double> cifra =
            d.vista == VistaFila::Entera ? CifraColumnaApunte(a, columna) : std::nullopt;
        switch (columna) {
        case 3:
        case 4:
        case 5:
        case 6:
            if (cifra)
                extremos.Anota(*cifra);
            break;
        case 7:
            extremos.Anota(EnEuros(d.total));
            break;
        case 8:
            extremos.Anota(EnEuros(d.saldo));
            break;
        }
    }
    return extremos.Textos();
}

Rejilla::ColoresCelda ColoresCeldaListado(const Modelo& m, const Listado& l, int fila, int columna)
{
    Rejilla::ColoresCelda c;
    const FilaTabla* f = l.mapa.De(fila);
    if (!f || f->registro > m.Apuntes.Num())
        return c;
    const Apunte& a = m.Apuntes[f->registro];
    const FilaListada& d = l.filas[size_t(fila - 1)];
    const bool pendiente = a.PendienteApunte == -1 && d.vista == VistaFila::Entera;
    c.fondo = pendiente ? FondoPendiente() : FondoListado();
    if (columna == 7)
        c.texto = (d.vista == VistaFila::Entera ? a.GastoApunte == -1 : d.vista == VistaFila::SaleDeCuenta)
                      ? RojoListado()
                      : VerdeListado();
    else if (columna == 8)
        c.texto = d.saldo < 0 ? RojoListado() : VerdeListado();
    return c;
}

TotalesListado TextosTotales(Centimos ingresos, Centimos gastos)
{
    TotalesListado t;
    const Centimos diferencia = ingresos - gastos;
    t.colorSaldo = diferencia > 0 ? VerdeListado() : diferencia < 0 ? RojoListado() : QColor(Qt::black);
    if (ingresos != 0)
        t.ingresos = TextoImporte(EnEuros(ingresos));
    if (gastos != 0)
        t.gastos = TextoImporte(EnEuros(-gastos));
    if (diferencia != 0)
        t.saldo = TextoImporte(EnEuros(diferencia));
    return t;
}
