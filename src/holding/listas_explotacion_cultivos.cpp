// "RELACIÓN DE CULTIVOS EN LA EXPLOTACIÓN": the crop master, one block per
// crop with its system, protection, irrigation, kind and plantation.

#include "holding/impresiones_explotacion.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/listas_explotacion.h"

namespace {

// The column after "Sistema: " and its longest value, "Convencional".
constexpr int kColumnaProteccion = 44;
// How far "Sistema riego: " stands from "Modalidad: " and its longest value,
// "Secano".
constexpr int kPasoSistemaRiego = 25;

void TituloCultivos(PaginaLista& l)
{
    Impresora& p = l.p;
    p.FontItalic = false;
    l.Titulo(15, 10, QStringLiteral("RELACIÓN DE CULTIVOS EN LA EXPLOTACIÓN"));
    l.LineaVacia();
    p.FontUnderline = false;
    l.Baja(2);
}

QString Sistema(qint16 s)
{
    if (s == 2)
        return QStringLiteral("Convencional");
    if (s == 0 || s == 1)
        return QStringLiteral("Ecológico");
    return QString();
}

QString Modalidad(qint16 m)
{
    if (m == 2)
        return QStringLiteral("Secano");
    if (m == 0 || m == 1)
        return QStringLiteral("Riego");
    return QString();
}

QString Tipo(qint16 t)
{
    if (t == 2)
        return QStringLiteral("hortícolas en ");
    if (t == 0 || t == 1)
        return QStringLiteral("Frutales en ");
    return QString();
}

QString Intensidad(qint16 i)
{
    if (i == 1)
        return QStringLiteral("Extensivo");
    if (i == 0 || i == 2)
        return QStringLiteral("Intensivo");
    return QString();
}

void BloqueCultivos(PaginaLista& l, int fila)
{
    const Cultivo& c = l.m.Cultivos[fila];
    Impresora& p = l.p;

    l.Baja(2);
    l.NumeroRegistro(10, QStringLiteral("Nº de cultivo: "), fila);
    l.Baja(2);

    int columna = 15;
    if (!c.NombreCultivo.isEmpty()) {
        const QString etiqueta = QStringLiteral("Nombre cultivo: ");
        l.Etiqueta(15, etiqueta, c.NombreCultivo, false);
        columna = int((etiqueta + c.NombreCultivo).size()) + 23;
    }
    if (!c.VariedadCultivo.isEmpty())
        l.EtiquetaQueCabe(columna, 15, QStringLiteral("Variedad: "), c.VariedadCultivo, true);
    l.Salto();

    if (!c.ProteccionCultivo.isEmpty() || !c.SistemaRiegoCultivo.isEmpty())
        l.Baja(1);
    l.Etiqueta(15, QStringLiteral("Sistema: "), Sistema(c.SistemaCultivo), false);
    columna = kColumnaProteccion;
    if (!c.ProteccionCultivo.isEmpty()) {
        const QString etiqueta = QStringLiteral("Tipo protección: ");
        l.Etiqueta(columna, etiqueta, c.ProteccionCultivo, false);
        columna += int((etiqueta + c.ProteccionCultivo).size()) + 8;
    }
    columna = l.EtiquetaQueCabe(columna, 15, QStringLiteral("Modalidad: "), Modalidad(c.ModalidadCultivo), false);
    if (!c.SistemaRiegoCultivo.isEmpty())
        l.EtiquetaQueCabe(columna + kPasoSistemaRiego, 15, QStringLiteral("Sistema riego: "), c.SistemaRiegoCultivo,
                          true);

    l.Baja(1);
    l.Etiqueta(15, QStringLiteral("Tipo cultivo: "), Tipo(c.TipoCultivo), false);
    p.Texto(Intensidad(c.IntensidadCultivo));
    p.FinLinea();
    l.Salto();

    if (c.SuperficieCultivo != 0 || c.PlantasCultivo != 0 || c.EdadCultivo != 0 || !c.MarcoCultivo.isEmpty())
        l.Baja(1);
    columna = 15;
    if (c.SuperficieCultivo != 0) {
        const QString etiqueta = QStringLiteral("Superficie (Ha): ");
        const QString valor = TextoNumero(c.SuperficieCultivo);
        l.Etiqueta(15, etiqueta, valor, false);
        columna = int((etiqueta + valor).size()) + 23;
    }
    if (c.PlantasCultivo != 0) {
        const QString etiqueta = QStringLiteral("Nº plantas: ");
        const QString valor = TextoNumero(c.PlantasCultivo);
        columna = l.EtiquetaQueCabe(columna, 15, etiqueta, valor, false);
        columna += int((etiqueta + valor).size()) + 8;
    }
    if (!c.MarcoCultivo.isEmpty()) {
        const QString etiqueta = QStringLiteral("Marco plantación: ");
        columna = l.EtiquetaQueCabe(columna, 15, etiqueta, c.MarcoCultivo, false);
        columna += int((etiqueta + c.MarcoCultivo).size()) + 8;
    }
    if (c.EdadCultivo != 0)
        l.EtiquetaQueCabe(columna, 15, QStringLiteral("Edad: "), TextoNumero(c.EdadCultivo), true);
    l.Salto();

    // Records are kept apart by the space before the next number, not by an
    // empty line.
    if (!c.ObservacionesCultivo.isEmpty()) {
        l.Baja(1);
        l.Observaciones(15, c.ObservacionesCultivo);
    }
    l.Salto();
}

} // namespace

void ImprimeListaCultivos(QWidget* padre, Modelo& m)
{
    ListaExplotacion lista;
    lista.Filas = m.NumCultivos();
    lista.Seleccion = &m.EdicionCultivo.Seleccion;
    lista.Desplazamiento = 0.4;
    lista.Titulo = TituloCultivos;
    lista.Bloque = BloqueCultivos;
    ImprimeListaExplotacion(padre, m, lista);
}
