#include "filters/resumen_campana.h"

#include "base/textos.h"
#include "book/book.h"
#include "core/importes.h"
#include "core/modelo.h"
#include "platform/hoja_calculo.h"

#include <QHash>

QColor RojoResumen()
{
    return QColor(255, 0, 0);
}

QColor VerdeResumen()
{
    return QColor(0, 192, 0);
}

namespace {

struct SumaNombreResumen {
    Centimos ingresos = 0;
    Centimos gastos = 0;
    bool usada = false;
};

const TextoFila& ColumnaResumen(const Apunte& a, TipoResumen tipo)
{
    switch (tipo) {
    case TipoResumen::Cultivos:
        return a.CultivoApunte;
    case TipoResumen::Destinatarios:
        return a.DestinatarioApunte;
    case TipoResumen::Categorias:
        return a.CategoriaApunte;
    case TipoResumen::Subcategorias:
        return a.SubcategoriaApunte;
    case TipoResumen::Fincas:
    case TipoResumen::Parcelas:
        break;
    }
    return a.FincaApunte;
}

QStringList MiembrosResumen(const Modelo& m, TipoResumen tipo)
{
    QStringList nombres;
    auto toma = [&nombres](const auto& tabla, auto campo) {
        for (const auto& fila : tabla)
            nombres << fila.*campo;
    };
    switch (tipo) {
    case TipoResumen::Fincas:
        toma(m.Fincas, &Finca::NombreFinca);
        break;
    case TipoResumen::Parcelas:
        toma(m.Parcelas, &Parcela::NombreParcela);
        break;
    case TipoResumen::Cultivos:
        toma(m.CultivosCampaña, &CultivoCampaña::NombreCultivoCampaña);
        break;
    case TipoResumen::Destinatarios:
        toma(m.Destinatarios, &Destinatario::NombreDestinatario);
        break;
    case TipoResumen::Categorias:
        toma(m.Categorias, &Categoria::NombreCategoria);
        break;
    case TipoResumen::Subcategorias:
        toma(m.Subcategorias, &Subcategoria::NombreSubcategoria);
        break;
    }
    return nombres;
}

const MiembroResumen* MiembroFilaResumen(const ResumenCampaña& r, int fila)
{
    if (fila < 1 || fila > int(r.miembros.size()) || !r.miembros[size_t(fila - 1)].conApuntes)
        return nullptr;
    return &r.miembros[size_t(fila - 1)];
}

// A member's share of a total; "  --" for a value of 0, nothing when the
// total is not above 0.
QString ParteCeldaResumen(Centimos valor, Centimos total)
{
    if (valor == 0)
        return QStringLiteral("  --");
    return total > 0 ? TextoImporte(ParteResumen(valor, total)) : QString();
}

QString ValorOGuionesResumen(Centimos valor)
{
    return valor == 0 ? QStringLiteral("--") : TextoImporte(EnEuros(valor));
}

QColor ColorSaldoResumen(Centimos saldo, const QColor& cero)
{
    return saldo > 0 ? VerdeResumen() : saldo < 0 ? RojoResumen() : cero;
}

} // namespace

double ParteResumen(Centimos valor, Centimos total)
{
    return double(valor) * 100 / double(total);
}

ResumenCampaña ResumeCampaña(const Modelo& m, TipoResumen tipo)
{
    ResumenCampaña r;
    r.tipo = tipo;
    // One pass over the campaign's entries, summed by the name they carry.
    QHash<QString, SumaNombreResumen> sumas;
    for (const Apunte& a : m.Apuntes) {
        if (a.CampañaApunte != m.CampañaActual)
            continue;
        // A transfer moves money between accounts: neither spent nor earned.
        const Centimos importe = EsPierna(a) ? 0 : CifrasDeApunte(a).total;
        const bool gasto = a.GastoApunte == -1;
        (gasto ? r.totalGastos : r.totalIngresos) += importe;
        SumaNombreResumen& s = sumas[ColumnaResumen(a, tipo)];
        if (gasto)
            s.gastos -= importe;
        else
            s.ingresos += importe;
    }
    const QStringList nombres = MiembrosResumen(m, tipo);
    r.miembros.resize(size_t(nombres.size()));
    for (qsizetype i = 0; i < nombres.size(); ++i) {
        auto s = sumas.find(nombres[i]);
        if (s == sumas.end() || s->usada)
            continue;
        s->usada = true;
        r.miembros[size_t(i)] = MiembroResumen{true, nombres[i], s->ingresos, s->gastos};
        r.ingresosGrupo += s->ingresos;
        r.gastosGrupo -= s->gastos;
    }
    return r;
}

QString NombreGrupoResumen(TipoResumen tipo)
{
    static const char* const nombres[] = {"Finca asociada",        "Parcela asociada",   "Cultivo asociado",
                                          "Destinatario asociado", "Categoría asociada", "Subcategoría asociada"};
    const int k = int(tipo) - 1;
    return k >= 0 && k < 6 ? QString::fromUtf8(nombres[k]) : QString();
}

QString TituloColumnaResumen(TipoResumen tipo, int columna)
{
    static const char* const grupos[] = {"           Finca asociada",       "          Parcela asociada",
                                         "          Cultivo asociado",      "      Destinatario asociado",
                                         "        Categoría asociada",      "     Subcategoría asociada"};
    static const char* const titulos[kColumnasResumen] = {"",       " Ingresos ", "     %",
                                                          "   Gastos ", "     %", "    Saldo "};
    if (columna == 0) {
        const int k = int(tipo) - 1;
        return k >= 0 && k < 6 ? QString::fromUtf8(grupos[k]) : QStringLiteral("                  Denominación ");
    }
    return columna > 0 && columna < kColumnasResumen ? QString::fromUtf8(titulos[columna]) : QString();
}

int AnchoColumnaResumen(int columna)
{
    static const int anchos[kColumnasResumen] = {2890, 1100, 800, 1100, 800, 1100};
    return columna >= 0 && columna < kColumnasResumen ? anchos[columna] : 0;
}

Qt::Alignment AlineacionColumnaResumen(int columna)
{
    if (columna == 0)
        return Qt::AlignLeft | Qt::AlignVCenter;
    if (columna == 2 || columna == 4)
        return Qt::AlignCenter;
    return Qt::AlignRight | Qt::AlignTop;
}

QString TextoCeldaResumen(const ResumenCampaña& r, int fila, int columna)
{
    const MiembroResumen* x = MiembroFilaResumen(r, fila);
    if (!x)
        return {};
    switch (columna) {
    case 0:
        return QLatin1Char(' ') + x->nombre;
    case 1:
        return ValorOGuionesResumen(x->ingresos);
    case 2:
        return ParteCeldaResumen(x->ingresos, r.totalIngresos);
    case 3:
        return ValorOGuionesResumen(x->gastos);
    case 4:
        return ParteCeldaResumen(x->gastos, r.totalGastos);
    case 5:
        // Equal income and expenses show the formatted zero, not "--".
        return x->ingresos == 0 && x->gastos == 0 ? QStringLiteral("--") : TextoImporte(EnEuros(x->Saldo()));
    }
    return {};
}

Rejilla::ColoresCelda ColoresCeldaResumen(const ResumenCampaña& r, int fila, int columna)
{
    Rejilla::ColoresCelda c;
    const MiembroResumen* x = MiembroFilaResumen(r, fila);
    if (!x)
        return c;
    if (columna == 1 || columna == 2)
        c.texto = VerdeResumen();
    else if (columna == 3 || columna == 4)
        c.texto = RojoResumen();
    else if (columna == 5)
        c.texto = ColorSaldoResumen(x->Saldo(), QColor());
    return c;
}

TotalesResumen TextosTotalesResumen(const ResumenCampaña& r, const QString& moneda)
{
    TotalesResumen t;
    const Centimos saldoGrupo = r.ingresosGrupo - r.gastosGrupo;
    t.ingresosGrupo = TextoImporte(EnEuros(r.ingresosGrupo));
    t.gastosGrupo = TextoImporte(EnEuros(-r.gastosGrupo));
    t.saldoGrupo = TextoImporte(EnEuros(saldoGrupo));
    t.colorSaldoGrupo = ColorSaldoResumen(saldoGrupo, Qt::black);
    const QString signo = QLatin1Char(' ') + moneda;
    const Centimos saldo = r.totalIngresos - r.totalGastos;
    t.ingresos = TextoImporte(EnEuros(r.totalIngresos)) + signo;
    t.gastos = TextoImporte(EnEuros(-r.totalGastos)) + signo;
    t.saldo = TextoImporte(EnEuros(saldo)) + signo;
    t.colorSaldo = ColorSaldoResumen(saldo, Qt::black);
    return t;
}

HojaCalculo HojaDelResumen(const Rejilla& grid, int filaFinal)
{
    using A = HojaCalculo::Alineacion;
    HojaCalculo hoja;
    hoja.Anchos = {30, 12, 12, 12, 12, 12};
    const QString n = QString::number(filaFinal);
    auto rango = [&](char columna) {
        return QLatin1Char(columna) + QStringLiteral("2:") + QLatin1Char(columna) + n;
    };
    hoja.Alineaciones.push_back({QStringLiteral("A1:E1"), A::Centro});
    for (char c : {'C', 'E'})
        hoja.Alineaciones.push_back({rango(c), A::Centro});
    for (char c : {'B', 'D', 'F'})
        hoja.Alineaciones.push_back({rango(c), A::Derecha});
    hoja.DeRejilla = grid.Textos();
    return hoja;
}
