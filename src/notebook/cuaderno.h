#pragma once
// The grammar of the notebook document: the appends every section writes
// with, and the per-record section built from a short table of fields.

#include "base/textos.h"
#include "core/importes.h"
#include "core/tabla.h"
#include "core/texto.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>
#include <initializer_list>

class Progreso;
class EscritorTexto;
class TextoCompacto;
struct Modelo;

class Cuaderno {
public:
    // Writes through `texto`; with `progreso`, each record is a step of it and
    // the writing stops once it is cancelled.
    Cuaderno(Modelo& m, EscritorTexto& texto, Progreso* progreso = nullptr)
        : m(m), texto_(texto), progreso_(progreso)
    {
    }
    // Writes into a compact text: the records of a long section are then
    // written by parts on threads of their own and joined in order.
    Cuaderno(Modelo& m, TextoCompacto& texto, Progreso* progreso = nullptr);
    ~Cuaderno();

    // The records 1 to `registros` of a section, each written by
    // `escribe(cuaderno, desde, hasta)` for a range of them, in order. Into
    // a compact text, a long section's ranges are written at once on
    // threads of their own, each into a text of its own that starts in the
    // format a record ends in (the value format) and is joined on when the
    // text before it did end so; a range that began otherwise is written
    // again in place. What is written is the same either way. The ranges
    // read the tables and write nothing but their text.
    void PorRegistros(int registros, const std::function<void(Cuaderno&, int, int)>& escribe);

    // Before each record: counts it as done and tells whether to go on.
    bool Sigue();

    // One line break.
    void AñadeSalto();
    // The text as it stands, in the format in effect.
    void AñadeTexto(const QString& texto);
    // Italic 10 pt, then the text.
    void AñadeEtiqueta(const QString& etiqueta);
    // Upright 12 pt, then the text.
    void AñadeValor(const QString& valor);
    // One field line: a break, the label, the value.
    void AñadeCampo(const QString& etiqueta, const QString& valor);
    // Two breaks, the heading in the format in effect, a break.
    void AbreApartado(const QString& titulo);
    // A long text in the value format, cut after `limite` characters by a "-"
    // (no break: the rest follows on the same line).
    void AñadeObservaciones(const QString& texto, int limite);
    // The format switches themselves.
    void FormatoEtiqueta();
    void FormatoValor();
    // The signature's footnote: italic, 8 pt.
    void FormatoNota();
    // The address lines of every recipient named exactly `nombre`, one
    // field line each; none for no such name. The name is the one the
    // program keeps as the last address block's (m.DestinatarioBloqueDatos)
    // once the notebook is written (Termina).
    void Direccion(const QString& nombre);
    // Leaves in the model what writing the notebook leaves there.
    void Termina();

    Modelo& m;

private:
    using IndiceDestinatarios = QHash<QString, QVector<int>>;
    // A part of `padre`'s section written into `texto`.
    Cuaderno(const Cuaderno& padre, TextoCompacto& texto);
    // The rows of the recipients by name, made at the first address block.
    const QVector<int>& DestinatariosLlamados(const QString& nombre);
    const IndiceDestinatarios& Destinatarios();

    EscritorTexto& texto_;
    TextoCompacto* compacto_ = nullptr;
    Progreso* progreso_;
    const IndiceDestinatarios* destinatarios_ = nullptr;
    IndiceDestinatarios propios_;
    QString ultimoDestinatario_;
    bool conDestinatario_ = false;
};

// The steps of the whole notebook of the current campaign: its records.
qint64 PasosCuaderno(const Modelo& m);

// A number in the system's own form, as some lines of the notebook write
// it: no leading blank, the system's decimal separator, no thousands
// separator, at most 7 significant digits.
QString TextoNumeroLocal(float valor);

// Fifteen blanks: the indent of every field label.
QString Etiqueta(const char* texto);

// One field of a per-record section: writes its line(s) for a row, or
// nothing when its condition does not hold.
template <class T>
using Campo = std::function<void(Cuaderno&, const T&)>;

// The labels of the record's first line.
inline constexpr const char* kNumeroOrden = "Nº de orden: ";
inline constexpr const char* kNumeroDeOrden = "Número de orden: ";

// Nothing for an empty table; else the heading and one record per row in
// stored order: the order-number line, each field, an empty line.
template <class T>
void EscribeApartado(Cuaderno& c, const char* titulo, const Tabla<T>& tabla, std::initializer_list<Campo<T>> campos,
                     const char* etiquetaOrden = kNumeroOrden)
{
    if (tabla.Num() == 0)
        return;
    c.AbreApartado(QString::fromUtf8(titulo));
    c.PorRegistros(tabla.Num(), [&](Cuaderno& parte, int desde, int hasta) {
        for (int i = desde; i <= hasta && parte.Sigue(); ++i) {
            parte.AñadeCampo(Etiqueta(etiquetaOrden), TextoNumero(i));
            for (const Campo<T>& campo : campos)
                campo(parte, tabla[i]);
            parte.AñadeSalto();
        }
    });
}

// Field builders. Labels are given without their indent.
namespace campo {

QString SignoMoneda(const Cuaderno& c);

// A text column, when not empty.
template <class T, TextoDeColumna S>
Campo<T> Texto(const char* etiqueta, S T::*columna)
{
    return [=](Cuaderno& c, const T& r) {
        if (!(r.*columna).isEmpty())
            c.AñadeCampo(Etiqueta(etiqueta), r.*columna);
    };
}

// A number in plain number text followed by `tras`, when not 0.
template <class T, class N>
Campo<T> Numero(const char* etiqueta, N T::*columna, const char* tras = "")
{
    return [=](Cuaderno& c, const T& r) {
        if (r.*columna != 0)
            c.AñadeCampo(Etiqueta(etiqueta), TextoNumero(r.*columna) + QString::fromUtf8(tras));
    };
}

// An amount (a cost) to the cent, followed by " " and the currency sign
// unless `conMoneda` is false, when not 0.
template <class T>
Campo<T> Importe(const char* etiqueta, float T::*columna, bool conMoneda = true)
{
    return [=](Cuaderno& c, const T& r) {
        if (r.*columna != 0)
            c.AñadeCampo(Etiqueta(etiqueta),
                         TextoAlCentimo(r.*columna) + (conMoneda ? QStringLiteral(" ") + SignoMoneda(c) : QString()));
    };
}

// A price per unit as it was typed, with two decimals at least, followed
// by " " and the currency sign, when not 0: a price may run to more
// decimals than the cent.
template <class T>
Campo<T> Precio(const char* etiqueta, float T::*columna)
{
    return [=](Cuaderno& c, const T& r) {
        if (r.*columna != 0)
            c.AñadeCampo(Etiqueta(etiqueta), TextoPrecio(r.*columna) + QLatin1Char(' ') + SignoMoneda(c));
    };
}

// A date, when not 0.
template <class T>
Campo<T> Fecha(const char* etiqueta, double T::*columna)
{
    return [=](Cuaderno& c, const T& r) {
        if (r.*columna != 0)
            c.AñadeCampo(Etiqueta(etiqueta), TextoFechaCorta(r.*columna));
    };
}

// A long text cut after 99 characters, when not empty.
template <class T, TextoDeColumna S>
Campo<T> Observaciones(const char* etiqueta, S T::*columna)
{
    return [=](Cuaderno& c, const T& r) {
        if ((r.*columna).isEmpty())
            return;
        c.AñadeSalto();
        c.AñadeEtiqueta(Etiqueta(etiqueta));
        c.AñadeObservaciones(r.*columna, 99);
    };
}

// The address block of the recipient the column names, always looked up.
template <class T, TextoDeColumna S>
Campo<T> Direccion(S T::*columna)
{
    return [=](Cuaderno& c, const T& r) { c.Direccion(r.*columna); };
}

// A value computed from the row; an empty value writes no line.
template <class T>
Campo<T> Valor(const char* etiqueta, std::function<QString(const T&)> valor)
{
    return [=](Cuaderno& c, const T& r) {
        const QString v = valor(r);
        if (!v.isEmpty())
            c.AñadeCampo(Etiqueta(etiqueta), v);
    };
}
} // namespace campo

// The sections, in the order the document has them.
void EscribeTituloEIndice(Cuaderno& c);
void EscribeDatosExplotacion(Cuaderno& c);
void EscribeParcelasYFincas(Cuaderno& c);
void EscribeCultivos(Cuaderno& c);
void EscribeMaquinariaYAsesores(Cuaderno& c);
void EscribeTratamientos(Cuaderno& c);
void EscribeTrabajosDeCampo(Cuaderno& c);
void EscribeJustificacionesOrdenesYPartes(Cuaderno& c);
void EscribeCondicionalidadYFirma(Cuaderno& c);

// A product line of a treatment or an order: quantity, unit and name, then
// the dose when above 0 and the safety interval when above 0.
QString LineaProducto(float cantidad, const QString& unidad, const QString& producto, float dosis,
                      const QString& unidadDosis, float plazo);

// One of the six product lines of a treatment or an order.
struct ProductoCuaderno {
    const QString& nombre;
    float cantidad;
    const QString& unidad;
    float dosis;
    const QString& unidadDosis;
    float plazo;
};
// The six product lines, each as "Producto k: " and its LineaProducto; a
// line without a name is left out, and so is one whose quantity is 0 unless
// `conCantidadCero`.
void EscribeProductos(Cuaderno& c, const ProductoCuaderno (&productos)[6], bool conCantidadCero);
