// "ASESORES RECONOCIDOS Y APLICADORES DE PRODUCTOS FITOSANITARIOS": per
// record the adviser, the applicator and the association, each with the data
// block of the recipient of the same name.

#include "holding/impresiones_explotacion.h"

#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/listas_explotacion.h"

namespace {

void TituloAsesores(PaginaLista& l)
{
    Impresora& p = l.p;
    l.Titulo(10, 12, QStringLiteral("ASESORES RECONOCIDOS Y APLICADORES DE PRODUCTOS FITOSANITARIOS"));
    p.CurrentY += 0.5;
    p.Imprime(26, QStringLiteral("QUE PRESTAN SUS SERVICIOS A LA EXPLOTACIÓN"), true);
    l.LineaVacia();
}

// The heading of a data block and the block of the recipient named `nombre`.
void DatosDe(PaginaLista& l, const QString& encabezado, const QString& nombre)
{
    Impresora& p = l.p;
    l.LineaVacia();
    p.FontItalic = true;
    p.FontUnderline = true;
    p.Imprime(12, encabezado, false);
    p.FontUnderline = false;
    l.DatosDestinatario(nombre);
}

QString ContratacionAsesor(qint16 tipo)
{
    switch (tipo) {
    case 0: return QStringLiteral("Asesor contratado por la explotación");
    case 1: return QStringLiteral("Asesor que presta sus servicios como autónomo");
    default: return QString();
    }
}

// The applicator's kind is coded the other way round from the adviser's.
QString ContratacionAplicador(qint16 tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("Aplicador contratado por la explotación");
    case 0: return QStringLiteral("Aplicador que presta sus servicios como autónomo");
    default: return QString();
    }
}

void BloqueAsesores(PaginaLista& l, int fila)
{
    const Asesor& a = l.m.Asesores[fila];
    Impresora& p = l.p;

    p.FontSize = 12;
    l.NumeroRegistro(11, QStringLiteral("Nº: "), fila);
    p.FontItalic = false;
    l.Baja(2);

    if (!a.NombreAsesor.isEmpty())
        l.Etiqueta(15, QStringLiteral("Nombre asesor: "), a.NombreAsesor, true);
    l.Salto();
    int columna = 15;
    if (!a.RopoAsesor.isEmpty()) {
        const QString etiqueta = QStringLiteral("Carnet: ");
        l.Etiqueta(15, etiqueta, a.RopoAsesor, false);
        columna = int((etiqueta + a.RopoAsesor).size()) + 23;
    }
    if (!a.NombreAsesor.isEmpty())
        l.Etiqueta(columna, QStringLiteral("Contratación: "), ContratacionAsesor(a.TipoAsesor), true);
    l.Salto();
    if (!a.NombreAsesor.isEmpty())
        DatosDe(l, QStringLiteral("Datos del asesor: "), a.NombreAsesor);
    l.Salto();

    if (!a.NombreTratadorAsesor.isEmpty()) {
        l.Baja(1);
        l.Etiqueta(15, QStringLiteral("Nombre aplicador: "), a.NombreTratadorAsesor, true);
    }
    l.Salto();
    columna = 15;
    if (!a.CarnetTratadorAsesor.isEmpty()) {
        const QString etiqueta = QStringLiteral("Carnet: ");
        l.Etiqueta(15, etiqueta, a.CarnetTratadorAsesor, false);
        columna = int((etiqueta + a.CarnetTratadorAsesor).size()) + 23;
    }
    if (!a.TipoCarnetTratadorAsesor.isEmpty()) {
        const QString etiqueta = QStringLiteral("Tipo de carnet: ");
        l.Etiqueta(columna, etiqueta, a.TipoCarnetTratadorAsesor, false);
        columna += int((etiqueta + a.TipoCarnetTratadorAsesor).size()) + 8;
    }
    if (!a.NombreTratadorAsesor.isEmpty())
        l.Etiqueta(columna, QStringLiteral("Contratación: "), ContratacionAplicador(a.TipoTratadorAsesor), true);
    l.Salto();
    if (!a.NombreTratadorAsesor.isEmpty())
        DatosDe(l, QStringLiteral("Datos del aplicador: "), a.NombreTratadorAsesor);
    l.Salto();

    if (!a.NombreAsociacionAsesor.isEmpty()) {
        l.Baja(0.4);
        l.Etiqueta(15, QStringLiteral("Nombre asociación: "), a.NombreAsociacionAsesor, true);
    }
    l.Salto();
    if (!a.NombreAsociacionAsesor.isEmpty())
        DatosDe(l, QStringLiteral("Datos de la asociación: "), a.NombreAsociacionAsesor);

    l.LineaVacia();
    l.Salto();
}

} // namespace

void ImprimeListaAsesores(QWidget* padre, Modelo& m)
{
    ListaExplotacion lista;
    lista.Filas = m.Asesores.Num();
    lista.Seleccion = &m.EdicionAsesor.Seleccion;
    lista.Desplazamiento = 0.4;
    lista.Titulo = TituloAsesores;
    lista.Bloque = BloqueAsesores;
    ImprimeListaExplotacion(padre, m, lista);
}
