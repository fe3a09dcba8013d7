// "PERSONAL DE LA EXPLOTACIÓN": each worker with contract, post, bank
// account and hourly costs.

#include "holding/impresiones_explotacion.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/listas_explotacion.h"

namespace {

void TituloPersonal(PaginaLista& l)
{
    l.Titulo(10, 12, QStringLiteral("PERSONAL DE LA EXPLOTACIÓN"));
    l.LineaVacia();
}

void BloquePersonal(PaginaLista& l, int fila)
{
    const Persona& w = l.m.Personas[fila];
    Impresora& p = l.p;

    p.FontSize = 12;
    l.NumeroRegistro(10, QStringLiteral("Nº: "), fila);
    p.FontItalic = false;
    l.Baja(2);
    l.Salto();
    l.Baja(1);

    if (!w.NombrePersona.isEmpty())
        l.Etiqueta(15, QStringLiteral("Nombre trabajador: "), w.NombrePersona, false);
    if (w.ContratacionPersona == 1) {
        l.Salto();
        l.Baja(1);
        int columna = 15;
        if (!w.TipoContratoPersona.isEmpty()) {
            const QString etiqueta = QStringLiteral("Tipo de contrato: ");
            l.Etiqueta(15, etiqueta, w.TipoContratoPersona, false);
            columna = int((etiqueta + w.TipoContratoPersona).size()) + 23;
        }
        if (w.FechaContratoPersona != 0)
            l.Etiqueta(columna, QStringLiteral("Fecha del comtrato: "), TextoFechaCorta(w.FechaContratoPersona), true);
    }
    l.Salto();

    if (!w.CargoPersona.isEmpty())
        l.Etiqueta(15, QStringLiteral("Cargo que ocupa: "), w.CargoPersona, true);
    l.Salto();

    int columna = 15;
    if (!w.EntidadPersona.isEmpty()) {
        const QString etiqueta = QStringLiteral("Entidad bancaria: ");
        l.Baja(1);
        l.Etiqueta(15, etiqueta, w.EntidadPersona, false);
        columna = int((etiqueta + w.EntidadPersona).size()) + 23;
    }
    if (!w.CuentaPersona.isEmpty())
        l.Etiqueta(columna, QStringLiteral("Nº cuenta (IBAN): "), w.CuentaPersona, true);
    l.Salto();

    if (w.CostoNormalPersona != 0 || w.CostoExtraPersona != 0 || w.CostoSocialPersona != 0) {
        const auto coste = [&l](float valor) { return TextoNumero(valor) + QLatin1Char(' ') + l.m.SignoMoneda; };
        l.Baja(1);
        l.Etiqueta(15, QStringLiteral("Sueldo hora normal: "), coste(w.CostoNormalPersona), false);
        l.Baja(1);
        l.Etiqueta(15, QStringLiteral("Sueldo hora extra: "), coste(w.CostoExtraPersona), true);
        l.Baja(1);
        l.Etiqueta(15, QStringLiteral("Hora seguridad social: "), coste(w.CostoSocialPersona), true);
    }
    l.Salto();

    if (!w.ObservacionesPersona.isEmpty()) {
        l.Baja(1);
        l.Observaciones(15, w.ObservacionesPersona);
    }

    l.LineaVacia();
    l.Salto();
}

} // namespace

void ImprimeListaPersonal(QWidget* padre, Modelo& m)
{
    ListaExplotacion lista;
    lista.Filas = m.NumPersonas();
    lista.Seleccion = &m.EdicionPersona.Seleccion;
    lista.Desplazamiento = 0.4;
    lista.Titulo = TituloPersonal;
    lista.Bloque = BloquePersonal;
    ImprimeListaExplotacion(padre, m, lista);
}
