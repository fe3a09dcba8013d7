#pragma once
// The invoice and store windows in tests: a fresh program folder with a
// current holding, amounts written the Spanish way while the test runs, one
// printer ("Oficina", the default: a list printed without the dialog goes
// there, whatever printers the machine has), the window opened as its button
// opens it and deleted when the test ends; and the records the tests of
// these windows start from.

#include "core/modelo.h"
#include "platform/escritorio.h"
#include "platform/impresora.h"
#include "support/ayuda.h"
#include "support/cronometro.h"
#include "support/impresion.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <initializer_list>

// A fixture on window W, which `abre` opens as the program's button does.
template <class W, QWidget* (*abre)(Modelo&, QWidget*)>
class ConVentanaFacturas : public ::testing::Test {
protected:
    ConVentanaFacturas() { PreparaExplotacion(m, QStringLiteral("Sur")); }
    ~ConVentanaFacturas() override
    {
        delete ventana.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    W& Abre()
    {
        ventana = qobject_cast<W*>(abre(m, nullptr));
        EXPECT_TRUE(ventana);
        return *ventana;
    }
    QPushButton* B(const char* nombre) { return Boton(ventana.data(), nombre); }
    // The list printed by its button with the printer on PDF, the file of an
    // earlier printout ("Anterior.pdf") proposed, and the save dialog
    // answered with `fichero`; the printer's settings from scratch after.
    void ImprimeListaEnPdf(const QString& fichero)
    {
        ImpresoraActual().Pdf = true;
        ImpresoraActual().FicheroPdf = m.RutaPrograma + QStringLiteral("Anterior.pdf");
        SustituyeAbreDocumento([](const QString&) { return true; });
        {
            GuionTest guion;
            guion.Espera(Dialogo::Tipo::GuardarFichero, QStringLiteral("Guardar como PDF"),
                         Dialogo::Respuesta::Aceptar, fichero);
            Pulsa(B("ImprimirAlmacenCosecha"));
        }
        SustituyeAbreDocumento(nullptr);
        ImpresoraActual() = AjustesImpresora{};
    }

    EnEspañol español;
    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    QPointer<W> ventana;
};

// A subcategory of `categoria` (kind 0 expense, 1 sale, 2 both).
inline void AñadeSubcategoria(Modelo& m, const char* nombre, const char* categoria, const char* unidad,
                              qint16 tipo = 0)
{
    m.Subcategorias.Crece();
    Subcategoria& s = m.Subcategorias.Ultima();
    s.NombreSubcategoria = QString::fromUtf8(nombre);
    s.CategoriaSubcategoria = QString::fromUtf8(categoria);
    s.UnidadSubcategoria = QString::fromUtf8(unidad);
    s.TipoSubcategoria = tipo;
}

// A line of a harvest invoice, in "Kg." of quality "Extra".
struct LineaCosechaPrueba {
    const char* producto;
    float cantidad;
    float precio;
    float iva;
};

// A harvest invoice added last, with these lines.
inline FacturaCosecha& AñadeFacturaCosecha(Modelo& m, const char* serie, const char* numero, const char* comprador,
                                          qint16 cobrada, float base, std::initializer_list<LineaCosechaPrueba> lineas)
{
    m.FacturasCosecha.Crece();
    FacturaCosecha& f = m.FacturasCosecha.Ultima();
    f.SerieFacturaCosecha = QString::fromUtf8(serie);
    f.NumeroFacturaCosecha = QString::fromUtf8(numero);
    f.PerceptorFacturaCosecha = QString::fromUtf8(comprador);
    f.CobradaFacturaCosecha = cobrada;
    f.BaseFacturaCosecha = base;
    for (const LineaCosechaPrueba& l : lineas) {
        LineaFacturaCosecha& lf = f.LineasFacturaCosecha[++f.NumLineasFacturaCosecha];
        lf.ProductoLineaFacturaCosecha = QString::fromUtf8(l.producto);
        lf.CalidadLineaFacturaCosecha = QStringLiteral("Extra");
        lf.CantidadLineaFacturaCosecha = l.cantidad;
        lf.UnidadLineaFacturaCosecha = QStringLiteral("Kg.");
        lf.PrecioLineaFacturaCosecha = l.precio;
        lf.IvaLineaFacturaCosecha = l.iva;
    }
    return f;
}

// A list's find box at the row limit: `texto` put in at once is one pass
// over the list (5 to 110 ms measured with the machine loaded); typed
// letter by letter it costs about that one pass too, each letter going on
// from the cell the text before it found, not through the whole list again.
// That fault makes a word a pass per letter: 0.38 to 1.2 s against 0.06 to
// 0.12 s, measured with the machine loaded.
inline void TecleoDeUnaPasada(QLineEdit* filtro, const QString& texto)
{
    const auto escribe = [filtro](const QString& t) { filtro->setText(t); };
    const qint64 pasada = MejorTiempoDeTrabajo(3, [&] {
        filtro->clear();
        filtro->setText(texto);
    });
    EXPECT_LE(pasada, 1000) << texto.toStdString();
    EXPECT_LE(TiempoDeTecleo(texto, 3, escribe), 3 * pasada + 40) << texto.toStdString();
}
