// The text report of the notebook's treatments: one record per treatment with
// up to six product lines, then the holding's closing lines on advice.

#include "core/modelo.h"
#include "reports/informe_registro.h"
#include "reports/informe_secciones.h"

namespace {

using T = Tratamiento;

// "  5 gr. de X a dosis de 2 cc./lt.  P.S.: 7 días".
CampoInforme<T> Producto(int k)
{
    const QString etiqueta = SangriaEtiqueta() + QStringLiteral("Producto %1: ").arg(k);
    return [etiqueta, k](ContextoInforme& c, const T& t, int) {
        const ColumnasLineaTratamiento& l = LineaTratamiento(k);
        if ((t.*l.Producto).isEmpty())
            return;
        QString linea = TextoNumero(t.*l.Cantidad) + QLatin1Char(' ') + t.*l.Unidad + QStringLiteral(" de ") + t.*l.Producto;
        if (t.*l.Dosis > 0)
            linea += QStringLiteral(" a dosis de") + TextoNumero(t.*l.Dosis) + QLatin1Char(' ') + t.*l.UnidadDosis;
        if (t.*l.PlazoSeguridad > 0)
            linea += QStringLiteral("  P.S.:") + TextoNumero(int(t.*l.PlazoSeguridad)) + QStringLiteral(" días");
        EscribeCampo(c, etiqueta, 27, linea);
    };
}

std::vector<CampoInforme<T>> Campos()
{
    std::vector<CampoInforme<T>> campos = {
        NumeroDeFila<T>(QStringLiteral("Número de orden: "), 27),
        Fecha<T>(QStringLiteral("Fecha de tratamiento:"), 27, &T::FechaTratamiento),
        LugarDeTipo<T>(QStringLiteral("En la finca: "), 28, &T::FincaTratamiento, &T::PorParcelaTratamiento, 0),
        LugarDeTipo<T>(QStringLiteral("En la parcela: "), 28, &T::FincaTratamiento, &T::PorParcelaTratamiento, -1),
        Texto<T>(QStringLiteral("Técnico responsable: "), 28, &T::TecnicoTratamiento),
        Direcciones<T>(&T::TecnicoTratamiento, 29),
        Texto<T>(QStringLiteral("Aplicador tratamiento: "), 28, &T::AplicadorTratamiento),
        Direcciones<T>(&T::AplicadorTratamiento, 29),
        Texto<T>(QStringLiteral("Máquina utilizada: "), 28, &T::MaquinariaTratamiento),
        Texto<T>(QStringLiteral("Cultivo receptor: "), 28, &T::CultivoTratamiento),
        Texto<T>(QStringLiteral("Plaga o patógeno: "), 28, &T::PlagaTratamiento),
        Numero<T>(QStringLiteral("Volumen de caldo: "), 27, &T::VolumenCaldoTratamiento, QStringLiteral(" litros")),
    };
    for (int k = 1; k <= kLineasTratamiento; ++k)
        campos.push_back(Producto(k));
    campos.push_back(Texto<T>(QStringLiteral("Eficacia: "), 28, &T::EficaciaTratamiento));
    campos.push_back([](ContextoInforme& c, const T& t, int) {
        if (!t.DistanciaTratamiento.isEmpty())
            EscribeCampo(c, SangriaEtiqueta() + QStringLiteral("Distancia a pozos/masas de agua: "), 38,
                         t.DistanciaTratamiento + QStringLiteral(" metros"));
    });
    campos.push_back(Texto<T>(QStringLiteral("Observaciones: "), 28, &T::ObservacionesTratamiento));
    return campos;
}

// Exemption from advice, or the block to validate the treatments, by the
// holding's flags; nothing with no current holding.
void Cierre(ContextoInforme& c)
{
    const Explotacion& e = FilaOVacia(c.m.Explotaciones, c.m.ExplotacionActual);
    EscritorTexto& x = c.texto;
    if (e.BajaUtilizacionExplotacion == -1 && e.GestionPlagasExplotacion == 0) {
        x.SaltoLinea();
        x.SaltoLinea();
        x.Anade(QStringLiteral("     Explotación excenta de asesoramiento por baja utilización de productos "
                               "fitosanitarios (Art. 10.3 del R.D. 1311/2012) "));
    } else if (e.GestionPlagasExplotacion == -1) {
        auto columnas = [](const char* a, const char* b) {
            QString linea = QStringLiteral("     ") + QString::fromUtf8(a);
            linea = linea.leftJustified(63, QLatin1Char(' '));
            return linea + QString::fromUtf8(b);
        };
        x.SaltoLinea();
        x.SaltoLinea();
        x.Anade(QStringLiteral("     VALIDAR LOS TRATAMIENTOS: "));
        x.SaltoLinea();
        x.SaltoLinea();
        x.Anade(columnas("VALIDACIÓN INTERMEDIA", "VALIDACIÓN  FINAL"));
        x.SaltoLinea();
        x.Anade(columnas("FIRMA:", "FIRMA:"));
        for (int i = 0; i < 5; ++i)
            x.SaltoLinea();
        x.Anade(columnas("Nº ROPO:", "Nº ROPO:"));
        x.SaltoLinea();
        x.Anade(columnas("FECHA:", "FECHA:"));
        x.SaltoLinea();
    }
}

} // namespace

void EscribeInformeTratamientos(ContextoInforme& c)
{
    EscribeTitulo(c, 16, QStringLiteral("REALIZACIÓN DE TRATAMIENTOS"), 27);
    EscribeRegistros(c, c.m.Tratamientos, c.m.EdicionTratamiento.Seleccion, Campos());
    Cierre(c);
    c.texto.SaltoLinea();
    c.texto.SaltoLinea();
}
