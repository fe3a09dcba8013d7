#include "notebook/cuaderno.h"

#include "core/modelo.h"
#include "notebook/notebook.h"
#include "platform/texto_rico.h"

#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr double kPuntosEtiqueta = 10;
constexpr double kPuntosValor = 12;

} // namespace

QString TextoNumeroLocal(float valor)
{
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local.toString(double(valor), 'g', 7);
}

QString Etiqueta(const char* texto) { return QString(15, QLatin1Char(' ')) + QString::fromUtf8(texto); }

QString campo::SignoMoneda(const Cuaderno& c) { return c.m.SignoMoneda; }

void Cuaderno::AñadeSalto() { texto_.SaltoLinea(); }

void Cuaderno::AñadeTexto(const QString& texto) { texto_.Anade(texto); }

void Cuaderno::FormatoEtiqueta()
{
    texto_.EstableceCursiva(true);
    texto_.EstableceTamaño(kPuntosEtiqueta);
}

void Cuaderno::FormatoValor()
{
    texto_.EstableceCursiva(false);
    texto_.EstableceTamaño(kPuntosValor);
}

void Cuaderno::FormatoNota()
{
    texto_.EstableceCursiva(true);
    texto_.EstableceTamaño(8);
}

void Cuaderno::AñadeEtiqueta(const QString& etiqueta)
{
    FormatoEtiqueta();
    texto_.Anade(etiqueta);
}

void Cuaderno::AñadeValor(const QString& valor)
{
    FormatoValor();
    texto_.Anade(valor);
}

void Cuaderno::AñadeCampo(const QString& etiqueta, const QString& valor)
{
    AñadeSalto();
    AñadeEtiqueta(etiqueta);
    AñadeValor(valor);
}

void Cuaderno::AbreApartado(const QString& titulo)
{
    AñadeSalto();
    AñadeSalto();
    AñadeTexto(titulo);
    AñadeSalto();
}

void Cuaderno::AñadeObservaciones(const QString& texto, int limite)
{
    FormatoValor();
    if (texto.size() > limite)
        texto_.Anade(texto.left(limite) + QLatin1Char('-') + texto.mid(limite));
    else
        texto_.Anade(texto);
}

void Cuaderno::EscribeDatosDestinatarioCuaderno()
{
    struct Linea {
        const char* etiqueta;
        QString Destinatario::*columna;
    };
    static const Linea kLineas[] = {
        {"Dirección: ", &Destinatario::DireccionDestinatario},
        {"Código postal: ", &Destinatario::CodigoPostalDestinatario},
        {"Población: ", &Destinatario::PoblacionDestinatario},
        {"Provincia: ", &Destinatario::ProvinciaDestinatario},
        {"N.I.F: ", &Destinatario::CifDestinatario},
        {"Tlf. 1: ", &Destinatario::Tlf1Destinatario},
        {"Tlf. 2: ", &Destinatario::Tlf2Destinatario},
    };
    for (const Destinatario& d : m.Destinatarios) {
        if (d.NombreDestinatario != m.DestinatarioBloqueDatos)
            continue;
        for (const Linea& l : kLineas)
            if (!(d.*l.columna).isEmpty())
                AñadeCampo(Etiqueta(l.etiqueta), d.*l.columna);
    }
}

void Cuaderno::Direccion(const QString& nombre)
{
    m.DestinatarioBloqueDatos = nombre;
    EscribeDatosDestinatarioCuaderno();
}

QString LineaProducto(float cantidad, const QString& unidad, const QString& producto, float dosis,
                      const QString& unidadDosis, float plazo)
{
    QString linea = TextoNumero(cantidad) + QLatin1Char(' ') + unidad + QStringLiteral(" de ") + producto;
    if (dosis > 0)
        linea += QStringLiteral(" a dosis de") + TextoNumero(dosis) + QLatin1Char(' ') + unidadDosis;
    if (plazo > 0)
        linea += QStringLiteral("  P.S.:") + TextoNumero(plazo) + QStringLiteral(" días");
    return linea;
}

void ListadoCuadernoBasico(Modelo& m, TextoRico& texto)
{
    // One edit block: a campaign of thousands of records is laid out once,
    // not once per append. Writing it is no edit the user could undo.
    QTextDocument* documento = texto.document();
    const bool deshacer = documento->isUndoRedoEnabled();
    documento->setUndoRedoEnabled(false);
    QTextCursor bloque(documento);
    bloque.beginEditBlock();
    Cuaderno c(m, texto);
    EscribeTituloEIndice(c);
    EscribeDatosExplotacion(c);
    EscribeParcelasYFincas(c);
    EscribeCultivos(c);
    EscribeMaquinariaYAsesores(c);
    EscribeTratamientos(c);
    EscribeTrabajosDeCampo(c);
    EscribeJustificacionesOrdenesYPartes(c);
    EscribeCondicionalidadYFirma(c);
    c.AñadeSalto();
    bloque.endEditBlock();
    documento->setUndoRedoEnabled(deshacer);
}
