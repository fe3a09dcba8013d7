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
#include "statutory/cuaderno.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr int kNombrePersonal = 25;
constexpr int kNombreMaquina = 32;

// The frame of a staff or equipment table, one 5-mm box per printed row.
// The first box stands 3 mm under the header's rounded Y, as the layout
// has it; every later box keeps the same place relative to its own row, so
// that rows continued on a new page are framed there too.
class MarcoPersonal {
public:
    MarcoPersonal(Impresora& p, double izquierda, double derecha, std::vector<double> interiores)
        : p_(p), rejilla_{derecha, std::move(interiores), izquierda}
    {
    }

    // The rules of every row, for its cells.
    const RejillaCuaderno& Rejilla() const { return rejilla_; }

    // Right after the header and its 1-mm move.
    void TrasCabecera() { y0_ = std::round(p_.CurrentY); }

    // The box of the row whose text stands at `yTexto`, and holds
    // `lineas` text lines (marks one under another) below it.
    void Fila(double yTexto, int lineas = 1)
    {
        if (filas_ == 0)
            desfase_ = yTexto - (y0_ + 3);
        ++filas_;
        arriba_ = yTexto - desfase_;
        abajo_ = arriba_ + 5 + (qMax(1, lineas) - 1) * p_.TextHeight();
        p_.Caja(XEnPagina(p_, rejilla_.Izquierda), arriba_, XEnPagina(p_, rejilla_.Derecha), abajo_);
        for (double x : rejilla_.Interiores)
            p_.Linea(XEnPagina(p_, x), arriba_, XEnPagina(p_, x), abajo_);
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
    double y0_ = 0;
    double desfase_ = 0;
    double arriba_ = 0;
    double abajo_ = 0;
    int filas_ = 0;
};

// The recipient a staff name stands for: the first of that name, or none.
const Destinatario* DestinatarioPersonal(const Modelo& m, const QString& nombre)
{
    for (int i = 1; i <= m.Destinatarios.Num(); ++i)
        if (m.Destinatarios[i].NombreDestinatario == nombre)
            return &m.Destinatarios[i];
    return nullptr;
}

void CentradaPersonal(FilaCuaderno& fila, int inicio, const QString& texto)
{
    fila.Centrada(inicio, 20, texto);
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
    // The text lines of a row: more than one where its marks stand one
    // under another.
    std::function<int(const Asesor&)> lineas;
    double izquierda;
    double derecha;
    std::vector<double> interiores;
};

// The kind of contract, ending the row's line.
void Contratacion(Impresora& p, FilaCuaderno& fila, qint16 tipo, qint16 contratado, int columna)
{
    if (tipo == contratado)
        fila.Celda(columna, QStringLiteral("Contratado"));
    else if (tipo == (contratado == 0 ? 1 : 0))
        fila.Celda(columna + 1, QStringLiteral(" Autónomo"));
    else
        return;
    p.FinLinea();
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
         [](Impresora& p, FilaCuaderno& fila, const Asesor& a, const Destinatario& d) {
             CentradaPersonal(fila, 67, d.CifDestinatario);
             CentradaPersonal(fila, 85, a.RopoAsesor);
             Contratacion(p, fila, a.TipoAsesor, 0, 108);
         },
         {}, 22.5, 190, {44, 106, 136, 162}},
        {&Asesor::NombreTratadorAsesor, true, "IDENTIFICACIÓN DEL PERSONAL QUE REALIZA LOS TRATAMIENTOS", 25,
         {{"Nº Orden", 12}, {"Nombre físico o jurídico", 25}, {"N.I.F. o C.I.F.", 62}, {"Nº Carnet", 79},
          {"Tipo Carnet", 94}, {"Contratación", 112}},
         true, 11, 25,
         [](Impresora& p, FilaCuaderno& fila, const Asesor& a, const Destinatario& d) {
             CentradaPersonal(fila, 58, d.CifDestinatario);
             CentradaPersonal(fila, 73, a.CarnetTratadorAsesor);
             CentradaPersonal(fila, 88, a.TipoCarnetTratadorAsesor);
             Contratacion(p, fila, a.TipoTratadorAsesor, 1, 113);
         },
         {}, 14, 197, {35, 92, 118, 142, 169}},
        {&Asesor::NombreAsociacionAsesor, true,
         "AGRUPACIÓN O ENTIDAD DE ASESORAMIENTO A QUE PERTENECE LA EXPLOTACIÓN", 16,
         {{"Nº Orden", 12}, {"Denominación de la entidad", 26}, {"N.I.F. o C.I.F.", 66}, {"Nº R.O.P.O.", 84},
          {"Tipo gestión de plagas", 101}},
         true, 11, 26,
         [](Impresora& p, FilaCuaderno& fila, const Asesor& a, const Destinatario& d) {
             CentradaPersonal(fila, 61, d.CifDestinatario);
             CentradaPersonal(fila, 79, d.IdentificacionDestinatario);
             for (const QString& manera : ManerasAsesor(a)) {
                 fila.Celda(102, manera, 0, true);
                 p.FinLinea();
             }
         },
         [](const Asesor& a) { return int(ManerasAsesor(a).size()); }, 14, 197, {35, 95, 127, 153}},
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
    int ultima = m.Asesores.Num();
    while (ultima >= 1 && nombre(ultima).isEmpty())
        --ultima;
    if (ultima >= 1) {
        TituloTablaPersonal(p, t.separada, t.columnaTitulo, QString::fromUtf8(t.titulo));
        CabeceraPersonal(p, t.cabecera);
        MarcoPersonal marco(p, t.izquierda, t.derecha, t.interiores);
        marco.TrasCabecera();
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
            marco.Fila(p.CurrentY, t.lineas ? t.lineas(m.Asesores[i]) : 1);
            fila.Celda(t.columnaNombre, CeldaCuaderno(nombre(i), kNombrePersonal));
            t.celdas(p, fila, m.Asesores[i], d ? *d : ninguno);
            p.CurrentY += 1;
            if (i != ultima)
                CompruebaSaltoPaginaFuente10(p);
        }
        marco.Fin();
    }
    // The rows after the last named one, or all of them when none is.
    p.Cuenta(m.Asesores.Num() - qMax(0, ultima));
    p.FontSize = 8;
    for (int i = 1; i <= ultima; ++i)
        if (nombre(i).size() > kNombrePersonal)
            ImprimeNotaExplotacion(p, CeldaCuaderno(nombre(i), kNombrePersonal), nombre(i));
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
    marco.TrasCabecera();
    CompruebaSaltoPaginaFuente10(p);
    for (int i = 1; i <= n; ++i) {
        p.Cuenta();
        const Maquina& q = m.Maquinas[i];
        if (q.NombreMaquina.isEmpty())
            continue;
        FilaCuaderno fila(p, marco.Rejilla());
        ImprimeNumeroFila(fila, i, 11, 10);
        marco.Fila(p.CurrentY);
        fila.Celda(26, CeldaCuaderno(q.NombreMaquina, kNombreMaquina));
        CentradaPersonal(fila, 60, q.ReferenciaMaquina);
        fila.Celda(83, TextoFechaLocalOVacia(q.FechaAdquisicionMaquina));
        fila.Celda(108, TextoFechaLocalOVacia(q.FechaInspeccionMaquina));
        p.FinLinea();
        p.CurrentY += 1;
        if (i != n)
            CompruebaSaltoPaginaFuente10(p);
    }
    marco.Fin();
    p.FontSize = 8;
    for (int i = 1; i <= n; ++i) {
        const QString& nombre = m.Maquinas[i].NombreMaquina;
        if (nombre.size() > kNombreMaquina)
            ImprimeNotaExplotacion(p, CeldaCuaderno(nombre, kNombreMaquina), nombre);
    }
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
