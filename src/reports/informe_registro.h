#pragma once
// A report's record as a list of fields, each a label, its width, the value
// it shows and when it is written, so that a report reads as its field table.

#include "base/textos.h"
#include "core/importes.h"
#include "core/tabla.h"
#include "core/texto.h"
#include "platform/escritor_texto.h"
#include "reports/informes_texto.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

// A field of a record of rows of type T: writes its line or lines for the row
// numbered `numero`, or nothing when its condition fails.
template <class T>
using CampoInforme = std::function<void(ContextoInforme& c, const T& fila, int numero)>;

// Always written; the label gets the five-blank indent.
template <class T>
CampoInforme<T> Siempre(const QString& etiqueta, int ancho, std::function<QString(const T&, int)> valor)
{
    return [etiqueta = SangriaEtiqueta() + etiqueta, ancho, valor](ContextoInforme& c, const T& f, int n) {
        EscribeCampo(c, etiqueta, ancho, valor(f, n));
    };
}

// The plain number text of the row's number, always.
template <class T>
CampoInforme<T> NumeroDeFila(const QString& etiqueta, int ancho)
{
    return Siempre<T>(etiqueta, ancho, [](const T&, int n) { return TextoNumero(n); });
}

// A text column, left out when empty.
template <class T, TextoDeColumna S>
CampoInforme<T> Texto(const QString& etiqueta, int ancho, S T::*columna)
{
    return [etiqueta = SangriaEtiqueta() + etiqueta, ancho, columna](ContextoInforme& c, const T& f, int) {
        if (!(f.*columna).isEmpty())
            EscribeCampo(c, etiqueta, ancho, f.*columna);
    };
}

// A number column as plain number text between `antes` and `despues`, left
// out when 0.
template <class T, class N>
CampoInforme<T> Numero(const QString& etiqueta, int ancho, N T::*columna, const QString& despues = {},
                       const QString& antes = {})
{
    return [etiqueta = SangriaEtiqueta() + etiqueta, ancho, columna, antes, despues](ContextoInforme& c,
                                                                                    const T& f, int) {
        if (f.*columna != 0)
            EscribeCampo(c, etiqueta, ancho, antes + TextoNumero(f.*columna) + despues);
    };
}

// An amount column (a cost) to the cent, then `despues`, left out when 0.
template <class T>
CampoInforme<T> Importe(const QString& etiqueta, int ancho, float T::*columna, const QString& despues = {})
{
    return [etiqueta = SangriaEtiqueta() + etiqueta, ancho, columna, despues](ContextoInforme& c, const T& f, int) {
        if (f.*columna != 0)
            EscribeCampo(c, etiqueta, ancho, TextoAlCentimo(f.*columna) + despues);
    };
}

// A number column as plain number text, always.
template <class T, class N>
CampoInforme<T> NumeroSiempre(const QString& etiqueta, int ancho, N T::*columna)
{
    return Siempre<T>(etiqueta, ancho, [columna](const T& f, int) { return TextoNumero(f.*columna); });
}

// A date column as date text, left out when 0.
template <class T>
CampoInforme<T> Fecha(const QString& etiqueta, int ancho, double T::*columna)
{
    return [etiqueta = SangriaEtiqueta() + etiqueta, ancho, columna](ContextoInforme& c, const T& f, int) {
        if (f.*columna != 0)
            EscribeCampo(c, etiqueta, ancho, TextoFechaCorta(f.*columna));
    };
}

// A place column under the label of its kind: written when it is not empty
// and the row's place-kind column holds `porParcela` (-1 a sector, 0 a farm).
template <class T, TextoDeColumna S>
CampoInforme<T> LugarDeTipo(const QString& etiqueta, int ancho, S T::*lugar, qint16 T::*tipo, qint16 porParcela)
{
    return [etiqueta = SangriaEtiqueta() + etiqueta, ancho, lugar, tipo, porParcela](ContextoInforme& c, const T& f,
                                                                                     int) {
        if (!(f.*lugar).isEmpty() && f.*tipo == porParcela)
            EscribeCampo(c, etiqueta, ancho, f.*lugar);
    };
}

// A coded column: the word of its code, nothing after the label for a code
// without one; always written.
template <class T>
CampoInforme<T> Codigo(const QString& etiqueta, int ancho, qint16 T::*columna,
                       std::initializer_list<std::pair<int, const char*>> palabras)
{
    std::vector<std::pair<int, QString>> tabla;
    for (const auto& [codigo, palabra] : palabras)
        tabla.emplace_back(codigo, QString::fromUtf8(palabra));
    return Siempre<T>(etiqueta, ancho, [columna, tabla](const T& f, int) {
        for (const auto& [codigo, palabra] : tabla)
            if (codigo == f.*columna)
                return palabra;
        return QString();
    });
}

// The address block of the recipient the column names, when address blocks
// are on; its labels are padded to `anchoEtiqueta` - 1.
template <class T, TextoDeColumna S>
CampoInforme<T> Direcciones(S T::*columna, int anchoEtiqueta)
{
    return [columna, anchoEtiqueta](ContextoInforme& c, const T& f, int) {
        if (c.IncluirDirecciones != -1)
            return;
        c.AnchoEtiqueta = qint16(anchoEtiqueta);
        EscribeDatosDestinatario(c, f.*columna);
    };
}

template <class T>
void EscribeRegistro(ContextoInforme& c, const std::vector<CampoInforme<T>>& campos, const T& fila, int numero)
{
    for (const auto& campo : campos)
        campo(c, fila, numero);
}

// The records of the rows the selection picks, each followed by
// `saltosPorRegistro` line breaks; none more once the user cancelled.
template <class T>
void EscribeRegistros(ContextoInforme& c, const Tabla<T>& tabla, int seleccion,
                      const std::vector<CampoInforme<T>>& campos, int saltosPorRegistro = 1)
{
    const std::vector<int> filas = FilasInforme(seleccion, tabla.Num());
    PasosInforme(c, qint64(filas.size()));
    for (int k : filas) {
        EscribeRegistro(c, campos, tabla[k], k);
        for (int i = 0; i < saltosPorRegistro; ++i)
            c.texto.SaltoLinea();
        if (!SigueInforme(c))
            return;
    }
}

// How a report opens: its title and rule, and whether an empty table writes
// no title.
struct MarcoInforme {
    int blancos = 0;   // before the title and before the rule
    QString titulo;
    int guiones = 0;   // length of the rule
    bool guardado = false;
};

// The usual report: title, the records, one closing line break. A guarded
// report of an empty table writes the closing line break alone.
template <class T>
void EscribeInformeTabla(ContextoInforme& c, const MarcoInforme& marco, const Tabla<T>& tabla, int seleccion,
                         const std::vector<CampoInforme<T>>& campos)
{
    if (!(marco.guardado && tabla.Num() == 0)) {
        EscribeTitulo(c, marco.blancos, marco.titulo, marco.guiones);
        EscribeRegistros(c, tabla, seleccion, campos);
    }
    c.texto.SaltoLinea();
}

// A row of a table, or an empty row for a number outside it (a current
// holding or campaign of 0, or one left over from a longer table).
template <class T>
const T& FilaOVacia(const Tabla<T>& tabla, int k)
{
    static const T vacia{};
    return k >= 1 && k <= tabla.Num() ? tabla[k] : vacia;
}
