#include "printing/paginas_listado.h"

#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"

#include <QStringList>

namespace {

struct PieListado {
    double limite;   // a line ending below it ends the page
    double pie;      // the page number's position
    int columna;     // and column
};

PieListado PieDe(SaltoListado salto)
{
    switch (salto) {
    case SaltoListado::Listado:
    case SaltoListado::ListadoFuente10:
        return {265, 282, 68};
    case SaltoListado::ListadoHorizontal:
        return {190, 196, 98};
    case SaltoListado::Horizontal:
        return {180, 196, 98};
    }
    return {265, 282, 68};
}

} // namespace

void PiePaginaListado(Impresora& p, SaltoListado salto)
{
    const PieListado pie = PieDe(salto);
    if (salto == SaltoListado::ListadoFuente10)
        p.FontSize = 10;
    p.CurrentY = pie.pie;
    p.Tab(pie.columna);
    p.Numero(p.Page());
    p.FinLinea();
}

bool CompruebaSaltoListado(Impresora& p, SaltoListado salto, const std::function<void()>& cabecera)
{
    if (p.CurrentY <= PieDe(salto).limite)
        return false;
    PiePaginaListado(p, salto);
    p.NewPage();
    p.CurrentY = kInicioPagina;
    if (cabecera)
        cabecera();
    return true;
}

QString CabeceraImpuesto(const QString& nombreImpuesto)
{
    static const QStringList iva = {QStringLiteral("Iva"), QStringLiteral("iva"), QStringLiteral("IVA")};
    static const QStringList igic = {QStringLiteral("Igic"), QStringLiteral("igic"), QStringLiteral("IGIC")};
    if (iva.contains(nombreImpuesto))
        return QStringLiteral("Iva");
    if (igic.contains(nombreImpuesto))
        return QStringLiteral("Igic");
    return {};
}

void ImprimeHastaColumna(Impresora& p, int columna, const QString& texto, const QString& tras)
{
    p.Imprime(columna - int(texto.size()), texto + tras, false);
}

bool PreparaImpresoraVertical(QWidget* padre)
{
    if (!PideFicheroPdfActual(padre))
        return false;
    ImpresoraActual().Orientacion = QPageLayout::Portrait;
    return true;
}
