// The notebook's page of the people and equipment that take part in the
// plant-protection treatments: advisers, applicators and associations from
// the register of qualified staff, and the holding's own machines. Staff and
// machines are numbered by their row, as the treatments register numbers
// them.

#include "statutory/registros_cuaderno.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/celdas_impresas.h"
#include "statutory/cuaderno.h"

#include <functional>
#include <vector>

namespace {

constexpr int kNombrePersonal = 25;
constexpr int kNombreMaquina = 32;

// The frame of a staff or equipment table, one 5-mm box per printed row
// from 0.5 mm above its text, as a ruled table frames its rows: its text,
// descenders included, stands clear of the box's rules wherever the
// header left the rows. A row of several text lines (marks one under
// another, an identifier in pieces) has its box around all of them.
class MarcoPersonal {
public:
    MarcoPersonal(Impresora& p, double izquierda, double derecha, std::vector<double> interiores)
        : p_(p), rejilla_{derecha, std::move(interiores), izquierda}
    {
    }

    // The rules of every row, for its cells.
    const RejillaCuaderno& Rejilla() const { return rejilla_; }

    // The box of the row whose first text line stands at `arriba` and its
    // last at `abajo`.
    void Fila(double arriba, double abajo)
    {
        ++filas_;
        const double techo = arriba - 0.5;
        abajo_ = abajo - 0.5 + 5;
        p_.Caja(XEnPagina(p_, rejilla_.Izquierda), techo, XEnPagina(p_, rejilla_.Derecha), abajo_);
        for (double x : rejilla_.Interiores)
            p_.Linea(XEnPagina(p_, x), techo, XEnPagina(p_, x), abajo_);
    }

    // The print position where the frame's last rule ends, from where the
    // notes start a line lower.
    void Fin()
    {
        if (filas_ == 0)
            return;
        p_.CurrentX = XEnPagina(p_, rejilla_.Interiores.empty() ? rejilla_.Derecha : rejilla_.Interiores.back());
        p_.CurrentY = abajo_;
    }

private:
    Impresora& p_;
    RejillaCuaderno rejilla_;
    double abajo_ = 0;
    int filas_ = 0;
};

// After a row's cells: its box, and the cursor a text line and 1 mm under
// the row's lowest line, where the next row starts.
void TrasFilaPersonal(Impresora& p, MarcoPersonal& marco, const FilaCuaderno& fila)
{
    marco.Fila(fila.Arriba(), fila.Abajo());
    p.CurrentX = 0;
    p.CurrentY = fila.Abajo() + p.TextHeight() + 1;
}

// The recipient a staff name stands for: the first of that name, or none.
const Destinatario* DestinatarioPersonal(const Modelo& m, const QString& nombre)
{
    for (int i = 1; i <= m.Destinatarios.Num(); ++i)
        if (m.Destinatarios[i].NombreDestinatario == nombre)
            return &m.Destinatarios[i];
    return nullptr;
}

// A tax id, ROPO, card or ROMA number centred in its field of 20 columns,
// whole.
void CentradaPersonal(FilaCuaderno& fila, int inicio, const QString& id)
{
    fila.IdentificadorCentrado(inicio, 20, id);
}

struct TablaPersonal {
    QString Asesor::*Nombre;
    bool separada;   // an empty line and a forced break before the title
    const char* titulo;
    int columnaTitulo;
    std::vector<std::pair<const char*, int>> cabecera;
    bool compruebaTrasCabecera;
    int inicioNumero;
    int columnaNombre;
    // The row's cells after the name, with the recipient of that name
    // (empty values when there is none).
    std::function<void(Impresora&, FilaCuaderno&, const Asesor&, const Destinatario&)> celdas;
    double izquierda;
    double derecha;
    std::vector<double> interiores;
};

// The kind of contract.
void Contratacion(FilaCuaderno& fila, qint16 tipo, qint16 contratado, int columna)
{
    if (tipo == contratado)
        fila.Celda(columna, QStringLiteral("Contratado"));
    else if (tipo == (contratado == 0 ? 1 : 0))
        fila.Celda(columna + 1, QStringLiteral(" Autónomo"));
}

// The ways of pest management an association is marked for, one under
// another in its row.
QStringList ManerasAsesor(const Asesor& a)
{
    const std::pair<qint16, const char*> maneras[] = {
        {a.EcologicaAsesor, "Agricultura ecológica"},
        {a.IntegradaAsesor, "Producción integrada"},
        {a.CertificacionAsesor, "Certificación privada"},
        {a.AtriaAsesor, "Agrupación en Atria"},
    };
    QStringList marcadas;
    for (const auto& [marca, texto] : maneras)
        if (marca == -1)
            marcadas << QString::fromUtf8(texto);
    return marcadas;
}

const std::vector<TablaPersonal>& TablasPersonal()
{
    static const std::vector<TablaPersonal> tablas = {
        {&Asesor::NombreAsesor, false, "IDENTIFICACIÓN DE LOS ASESORES AUTÓNOMOS O CONTRATADOS", 26,
         {{"Nº Orden", 18}, {"Nombre físico o jurídico", 32}, {"N.I.F. o C.I.F.", 72}, {"Nº R.O.P.O.", 90},
          {"Contratación", 107}},
         false, 17, 32,
         [](Impresora&, FilaCuaderno& fila, const Asesor& a, const Destinatario& d) {
             CentradaPersonal(fila, 67, d.CifDestinatario);
             CentradaPersonal(fila, 85, a.RopoAsesor);
             Contratacion(fila, a.TipoAsesor, 0, 108);
         },
         22.5, 190, {44, 106, 136, 162}},
        {&Asesor::NombreTratadorAsesor, true, "IDENTIFICACIÓN DEL PERSONAL QUE REALIZA LOS TRATAMIENTOS", 25,
         {{"Nº Orden", 12}, {"Nombre físico o jurídico", 25}, {"N.I.F. o C.I.F.", 62}, {"Nº Carnet", 79},
          {"Tipo Carnet", 94}, {"Contratación", 112}},
         true, 11, 25,
         [](Impresora&, FilaCuaderno& fila, const Asesor& a, const Destinatario& d) {
             CentradaPersonal(fila, 58, d.CifDestinatario);
             CentradaPersonal(fila, 73, a.CarnetTratadorAsesor);
             fila.Centrada(88, 20, a.TipoCarnetTratadorAsesor);
             Contratacion(fila, a.TipoTratadorAsesor, 1, 113);
         },
         14, 197, {35, 92, 118, 142, 169}},
        {&Asesor::NombreAsociacionAsesor, true,
         "AGRUPACIÓN O ENTIDAD DE ASESORAMIENTO A QUE PERTENECE LA EXPLOTACIÓN", 16,
         {{"Nº Orden", 12}, {"Denominación de la entidad", 26}, {"N.I.F. o C.I.F.", 66}, {"Nº R.O.P.O.", 84},
          {"Tipo gestión de plagas", 101}},
         true, 11, 26,
         [](Impresora& p, FilaCuaderno& fila, const Asesor& a, const Destinatario& d) {
             CentradaPersonal(fila, 61, d.CifDestinatario);
             CentradaPersonal(fila, 79, d.IdentificacionDestinatario);
             // One under another, each on a line of its own.
             const QStringList maneras = ManerasAsesor(a);
             for (qsizetype k = 0; k < maneras.size(); ++k) {
                 if (k > 0)
                     p.FinLinea();
                 fila.Celda(102, maneras[k], 0, k > 0);
             }
         },
         14, 197, {35, 95, 127, 153}},
    };
    return tablas;
}

void TituloTablaPersonal(Impresora& p, bool separada, int columna, const QString& titulo)
{
    if (separada) {
        p.LineaVacia();
        SaltoForzadoCuaderno(p);
    }
    p.FontSize = 11;
    p.FontUnderline = true;
    p.Imprime(columna, titulo, true);
    p.LineaVacia();
    p.FontSize = 10;
    p.FontUnderline = false;
    CompruebaSaltoPaginaFuente10(p);
}

void CabeceraPersonal(Impresora& p, const std::vector<std::pair<const char*, int>>& cabecera)
{
    for (const auto& [texto, columna] : cabecera)
        p.Imprime(columna, QString::fromUtf8(texto), false);
    p.CurrentY += 1;
}

void ImprimeTablaPersonal(Modelo& m, Impresora& p, const TablaPersonal& t)
{
    const auto nombre = [&](int i) -> const QString& { return m.Asesores[i].*t.Nombre; };
    LeyendaCortes notas;
    int ultima = m.Asesores.Num();
    while (ultima >= 1 && nombre(ultima).isEmpty())
        --ultima;
    if (ultima >= 1) {
        TituloTablaPersonal(p, t.separada, t.columnaTitulo, QString::fromUtf8(t.titulo));
        CabeceraPersonal(p, t.cabecera);
        MarcoPersonal marco(p, t.izquierda, t.derecha, t.interiores);
        if (t.compruebaTrasCabecera)
            CompruebaSaltoPaginaFuente10(p);
        static const Destinatario ninguno;
        for (int i = 1; i <= ultima; ++i) {
            p.Cuenta();
            if (nombre(i).isEmpty())
                continue;
            const Destinatario* d = DestinatarioPersonal(m, nombre(i));
            FilaCuaderno fila(p, marco.Rejilla());
            ImprimeNumeroFila(fila, i, t.inicioNumero, 10);
            fila.Celda(t.columnaNombre, notas.Corta(nombre(i), kNombrePersonal));
            t.celdas(p, fila, m.Asesores[i], d ? *d : ninguno);
            TrasFilaPersonal(p, marco, fila);
            if (i != ultima)
                CompruebaSaltoPaginaFuente10(p);
        }
        marco.Fin();
    }
    // The rows after the last named one, or all of them when none is.
    p.Cuenta(m.Asesores.Num() - qMax(0, ultima));
    p.FontSize = 8;
    ImprimeNotasExplotacion(p, notas);
}

void ImprimeMaquinasCuaderno(Modelo& m, Impresora& p)
{
    const int n = m.NumMaquinas();
    if (n <= 0)
        return;
    p.LineaVacia();
    SaltoForzadoCuaderno(p);
    TituloTablaPersonal(p, false, 12,
                        QStringLiteral("EQUIPOS DE APLICACIÓN DE PRODUCTOS FITOSANITARIOS PROPIOS DE LA EXPLOTACIÓN"));
    CabeceraPersonal(p, {{"Nº Orden", 12},
                         {"Nombre, marca y modelo del equipo", 26},
                         {"Nº ROMA", 66},
                         {"Fecha adquisición", 80},
                         {"Fecha última inspección", 100}});
    MarcoPersonal marco(p, 14, 197, {35, 100, 121, 154});
    CompruebaSaltoPaginaFuente10(p);
    LeyendaCortes notas;
    for (int i = 1; i <= n; ++i) {
        p.Cuenta();
        const Maquina& q = m.Maquinas[i];
        if (q.NombreMaquina.isEmpty())
            continue;
        FilaCuaderno fila(p, marco.Rejilla());
        ImprimeNumeroFila(fila, i, 11, 10);
        fila.Celda(26, notas.Corta(q.NombreMaquina, kNombreMaquina));
        CentradaPersonal(fila, 60, q.ReferenciaMaquina);
        fila.Celda(83, TextoFechaLocalOVacia(q.FechaAdquisicionMaquina));
        fila.Celda(108, TextoFechaLocalOVacia(q.FechaInspeccionMaquina));
        TrasFilaPersonal(p, marco, fila);
        if (i != n)
            CompruebaSaltoPaginaFuente10(p);
    }
    marco.Fin();
    p.FontSize = 8;
    ImprimeNotasExplotacion(p, notas);
}

} // namespace

void ImprimePersonalCuaderno(Modelo& m, Impresora& p)
{
    p.FontUnderline = true;
    p.Imprime(33, QStringLiteral("INFORMACIÓN GENERAL DE LA EXPLOTACIÓN"), true);
    p.LineaVacia();
    p.LineaVacia();
    SaltoForzadoCuaderno(p);
    p.FontSize = 11;
    p.Imprime(7,
              QStringLiteral("PERSONAS O EMPRESAS QUE INTERVIENEN EN EL TRATAMIENTO DE PRODUCTOS FITOSANITARIOS"),
              true);
    p.LineaVacia();
    for (const TablaPersonal& t : TablasPersonal())
        ImprimeTablaPersonal(m, p, t);
    ImprimeMaquinasCuaderno(m, p);
    CierraPaginaCuaderno(p, 282);
}
