#include "reports/informes_texto.h"

#include "core/destinatarios_por_nombre.h"
#include "core/modelo.h"
#include "masters/masters.h"
#include "platform/escritor_texto.h"
#include "platform/progreso.h"
#include "platform/texto_compacto.h"
#include "reports/informe_secciones.h"

namespace {

using Informe = void (*)(ContextoInforme&);

// Which procedure writes the report of a section. `modo` is the list layout
// for the sections that have one report per layout (8 and 9), 0 for the rest.
// A section whose report is not written yet has no procedure and writes
// nothing; adding one is filling in its entry.
struct EntradaInforme {
    int seccion;
    int modo;
    Informe informe;
};

constexpr EntradaInforme kInformes[] = {
    {1, 0, EscribeInformeExplotaciones},
    {2, 0, EscribeInformeParcelas},
    {3, 0, EscribeInformeFincas},
    {4, 0, EscribeInformeAsesores},
    {5, 0, EscribeInformeMaquinaria},
    {6, 0, EscribeInformeCultivos},
    {7, 0, EscribeInformeCategorias},
    {8, 1, EscribeInformeSubcategoriasPorCategoria},
    {8, 2, EscribeInformeSubcategorias},
    {8, 3, EscribeInformeSubcategoriasDeCategoria},
    {9, 1, EscribeInformeDestinatariosPorGrupo},
    {9, 2, EscribeInformeDestinatarios},
    {9, 3, EscribeInformeDestinatariosDeGrupo},
    {10, 0, EscribeInformeFitosanitarios},
    {11, 0, EscribeInformeFertilizantes},
    {12, 0, EscribeInformeLabores},
    {13, 0, EscribeInformeTratamientos},
    {14, 0, EscribeInformeAnalisis},
    {15, 0, EscribeInformeAbonados},
    {16, 0, EscribeInformeRiegos},
    {17, 0, EscribeInformeCosechas},
    {18, 0, EscribeInformeRevisiones},
    {19, 0, EscribeInformePlantaciones},
    {20, 0, EscribeInformeMantenimientos},
    {21, 0, EscribeInformeDesinfecciones},
    {22, 0, EscribeInformeEstructurales},
    {23, 0, EscribeInformeRastrojos},
    {24, 0, EscribeInformeResiduos},
    {25, 0, EscribeInformeActuaciones},
    {26, 0, EscribeInformeFenologias},
    {27, 0, EscribeInformePlagas},
    {28, 0, EscribeInformeProductosPlaga},
    {29, 0, EscribeInformeJustificaciones},
    {30, 0, EscribeInformeOrdenes},
    {31, 0, EscribeInformeCultivosCampaña},
    {32, 0, EscribeInformePersonal},
    {33, 0, EscribeInformePartes},
};

bool TieneModos(int seccion) { return seccion == 8 || seccion == 9; }

Informe InformeDe(int seccion, int modoListado)
{
    const int modo = TieneModos(seccion) ? (modoListado == 0 ? 1 : modoListado) : 0;
    for (const auto& e : kInformes)
        if (e.seccion == seccion && e.modo == modo)
            return e.informe;
    return nullptr;
}

// What the report of m.Seccion takes of the windows, on the window thread:
// the address button shown, the masters hub's filter read.
Informe PreparaInforme(ContextoInforme& c)
{
    const Informe informe = InformeDe(c.m.Seccion, c.m.ModoListado);
    if (!informe)
        return nullptr;
    if (SeccionConDirecciones(c.m.Seccion) && c.MuestraBotonDirecciones)
        c.MuestraBotonDirecciones();
    if (c.m.Seccion == 8)
        c.FiltroMaestros = TextoFiltroCategorias();
    else if (c.m.Seccion == 9)
        c.FiltroMaestros = TextoFiltroGrupos();
    return informe;
}

void EscribePreparado(ContextoInforme& c, Informe informe)
{
    // Each report finds the recipients as the table holds them when it starts.
    c.destinatarios.reset();
    EstiloBase(c);
    informe(c);
}

} // namespace

void EscribeInformeSeccion(ContextoInforme& c)
{
    if (const Informe informe = PreparaInforme(c))
        EscribePreparado(c, informe);
}

std::unique_ptr<TextoCompacto> InformeSeccion(QWidget* padre, Modelo& m, qint16 direcciones,
                                              const QTextCharFormat& base, const std::function<void()>& muestraBoton)
{
    auto texto = std::make_unique<TextoCompacto>(base);
    ContextoInforme c{m, *texto, direcciones, 0, muestraBoton};
    const Informe informe = PreparaInforme(c);
    if (!informe)
        return texto;
    // The report reads the tables and writes none (only the name of the
    // last address block); meanwhile the windows only repaint, and the
    // user's input waits for it or goes to the progress dialog.
    const bool completo = TrabajoConProgreso(padre, QStringLiteral("Preparando el informe..."),
                                             [&](Progreso& progreso) {
                                                 c.progreso = &progreso;
                                                 EscribePreparado(c, informe);
                                             });
    return completo ? std::move(texto) : nullptr;
}

void PasosInforme(ContextoInforme& c, qint64 pasos)
{
    if (c.progreso)
        c.progreso->Total(c.progreso->TotalPasos() + pasos);
}

bool SigueInforme(ContextoInforme& c)
{
    if (!c.progreso)
        return true;
    c.progreso->Avanza();
    return !c.progreso->Cancelado();
}

bool SeccionConDirecciones(int seccion)
{
    switch (seccion) {
    case 1: case 4: case 13: case 14: case 17: case 18: case 19: case 20: case 21: case 24: case 30:
        return true;
    default:
        return false;
    }
}

void EstiloBase(ContextoInforme& c)
{
    c.texto.EstableceCursiva(false);
    c.texto.EstableceTamaño(12);
    c.texto.EstableceAlineacion(Qt::AlignLeft);
}

void EstiloEtiqueta(ContextoInforme& c)
{
    c.texto.EstableceCursiva(true);
    c.texto.EstableceTamaño(10);
}

void EstiloValor(ContextoInforme& c)
{
    c.texto.EstableceCursiva(false);
    c.texto.EstableceTamaño(12);
}

void EscribeTitulo(ContextoInforme& c, const QString& titulo, const QString& regla)
{
    c.texto.SaltoLinea();
    c.texto.Anade(titulo);
    c.texto.SaltoLinea();
    c.texto.Anade(regla);
}

void EscribeTitulo(ContextoInforme& c, int blancos, const QString& titulo, int guiones)
{
    const QString sangria(blancos, QLatin1Char(' '));
    EscribeTitulo(c, sangria + titulo, sangria + QString(guiones, QLatin1Char('-')));
}

void EscribeCampo(ContextoInforme& c, const QString& etiqueta, int ancho, const QString& valor)
{
    c.texto.SaltoLinea();
    EstiloEtiqueta(c);
    // The blanks stay in label style, so that the values line up in the
    // label's smaller type.
    c.texto.Anade(etiqueta + QString(qMax(0, ancho - int(etiqueta.size())), QLatin1Char(' ')));
    EstiloValor(c);
    c.texto.Anade(valor);
}

const std::vector<LineaDestinatario>& LineasDestinatario()
{
    static const std::vector<LineaDestinatario> lineas = {
        {"Dirección: ", &Destinatario::DireccionDestinatario},
        {"Código postal: ", &Destinatario::CodigoPostalDestinatario},
        {"Población: ", &Destinatario::PoblacionDestinatario},
        {"Provincia: ", &Destinatario::ProvinciaDestinatario},
        {"N.I.F: ", &Destinatario::CifDestinatario},
        {"Tlf. 1: ", &Destinatario::Tlf1Destinatario},
        {"Tlf. 2: ", &Destinatario::Tlf2Destinatario},
    };
    return lineas;
}

void EscribeDatosDestinatario(ContextoInforme& c, const QString& nombre)
{
    c.m.DestinatarioBloqueDatos = nombre;
    EscribeDatosDestinatario(c);
}

void EscribeDatosDestinatario(ContextoInforme& c)
{
    const QString& nombre = c.m.DestinatarioBloqueDatos;
    // A recipient saved without a name must not answer for an empty one.
    if (nombre.isEmpty())
        return;
    const int ancho = c.AnchoEtiqueta - 1;
    if (!c.destinatarios)
        c.destinatarios = std::make_shared<const DestinatariosPorNombre>(c.m.Destinatarios);
    for (const int fila : c.destinatarios->Filas(nombre)) {
        const Destinatario& d = c.m.Destinatarios[fila];
        for (const LineaDestinatario& l : LineasDestinatario())
            if (!(d.*l.columna).isEmpty())
                EscribeCampo(c, SangriaEtiqueta() + QString::fromUtf8(l.etiqueta), ancho, d.*l.columna);
    }
}

std::vector<int> FilasInforme(int seleccion, int numFilas)
{
    if (seleccion >= 1 && seleccion <= numFilas)
        return {seleccion};
    std::vector<int> filas;
    for (int k = 1; k <= numFilas; ++k)
        filas.push_back(k);
    return filas;
}
