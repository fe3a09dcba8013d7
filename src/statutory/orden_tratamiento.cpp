// "ORDEN DE TRATAMIENTO FITOSANITARIO": one treatment order on a framed
// page 210 units wide and 296 high: the holding and campaign, the number,
// date and province, the place, problem, crop and stage, the justification,
// six product lines with their register number and composition, machinery
// and weather, the applicator, the observations, the alternatives and the
// two signature boxes. Titles print in Arial, labels in Courier New and
// values, headings and the product table in Tahoma.

#include "statutory/statutory.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/celdas_impresas.h"
#include "printing/frm_prt_dlg.h"
#include "printing/informe_registros.h"

#include <iterator>

namespace {

const QString kTituloFormOrden = QStringLiteral("Arial");
const QString kEtiquetaFormOrden = QStringLiteral("courier new");
const QString kValorFormOrden = QStringLiteral("tahoma");

// How much higher than its label a value prints.
constexpr double kSubeValorOrden = 0.4;
// The sides of every box of the form, the rule down the middle of the
// boxes split in two, and the room kept between a rule and a text.
constexpr double kIzquierdaFormOrden = 22.5;
constexpr double kDerechaFormOrden = 190;
constexpr double kMitadFormOrden = 105;
constexpr double kHolguraFormOrden = 0.6;
// The top and the foot of the boxes of the justification, the observations
// and the alternatives.
constexpr double kTechoJustificacionFormOrden = 62;
constexpr double kPieJustificacionFormOrden = 80.5;
constexpr double kTechoObservacionesFormOrden = 181;
constexpr double kPieObservacionesFormOrden = 196;
constexpr double kTechoAlternativasFormOrden = 209;
constexpr double kPieAlternativasFormOrden = 225;
constexpr double kPieFirmasFormOrden = 277;
// The tops of the boxes of one row: machinery and weather, the applicator.
constexpr double kTechoMaquinariaFormOrden = 143;
constexpr double kTechoAplicadorFormOrden = 162;

// A number as a print statement gives it: a blank in place of the plus sign,
// the system's form, a blank after.
QString NumeroFormOrden(double valor)
{
    return (valor < 0 ? QString() : QStringLiteral(" ")) + TextoNumeroSistema(valor) + QLatin1Char(' ');
}

// A label in Courier New at `columna`, left open.
void EtiquetaFormOrden(Impresora& p, int columna, const QString& etiqueta)
{
    p.FontName = kEtiquetaFormOrden;
    p.Imprime(columna, etiqueta, false);
}

// A value in Tahoma just after its label, a little higher.
void ValorFormOrden(Impresora& p, const QString& valor, bool finLinea)
{
    p.CurrentY -= kSubeValorOrden;
    p.FontName = kValorFormOrden;
    p.Texto(valor);
    if (finLinea)
        p.FinLinea();
}

void CampoFormOrden(Impresora& p, int columna, const QString& etiqueta, const QString& valor, bool finLinea)
{
    EtiquetaFormOrden(p, columna, etiqueta);
    ValorFormOrden(p, valor, finLinea);
}

// A text placed around the middle of a box: `inicio` plus half of what
// `ancho` leaves of its length, cut toward 0.
int CentradaFormOrden(int inicio, int ancho, const QString& texto)
{
    return inicio + (ancho - int(texto.size())) / 2;
}

// The column of the headings over the boxes, where the texts in the boxes
// begin too.
constexpr int kColumnaEncabezadoFormOrden = 16;

// A heading in Tahoma at its column, ending its line.
void EncabezadoFormOrden(Impresora& p, double y, const QString& texto)
{
    p.CurrentY = y;
    p.FontName = kValorFormOrden;
    p.Imprime(kColumnaEncabezadoFormOrden, texto);
}

// The smallest size a text of the order is set in to fit its box.
constexpr double kMenorPuntosFormOrden = 6;

// Whether `lineas` printed from `inicio` down from the cursor fit the box
// that ends at `abajo`: down and across.
bool CabeFormOrden(Impresora& p, const QStringList& lineas, double inicio, double abajo)
{
    if (p.CurrentY + double(lineas.size()) * p.TextHeight() > abajo - kHolguraFormOrden)
        return false;
    for (QString linea : lineas) {
        while (linea.endsWith(QLatin1Char(' ')))
            linea.chop(1);
        if (inicio + p.TextWidth(linea) > kDerechaFormOrden - kHolguraFormOrden)
            return false;
    }
    return true;
}

// `texto` wrapped in lines of `ancho` characters at most.
QStringList EnvuelveFormOrden(const QString& texto, int ancho)
{
    QStringList lineas;
    for (qsizetype inicio = 0; inicio < texto.size();) {
        const qsizetype n = LongitudLineaEnvuelta(texto.mid(inicio), ancho + 1);
        lineas << texto.mid(inicio, n);
        inicio += n;
    }
    return lineas;
}

// A text of the order cleaned and wrapped under its heading, inside its box
// (from `arriba` down to `abajo`): its lines begin where the heading begins,
// the first clear of the box's top rule (the justification's heading stands
// higher over its box when the order has no stage), and they end before the
// box's side. It is
// wrapped as the long texts are when those lines fit the box; else in the
// largest smaller size whose lines do, and at the smallest in as many lines
// as the box holds, each narrowed to end before the box's side. A long text
// is never cut, and never runs over the frame.
void TextoLargoFormOrden(Modelo& m, Impresora& p, const QString& texto, double arriba, double abajo)
{
    if (texto.isEmpty())
        return;
    p.FontName = kValorFormOrden;
    m.TextoImpresion = texto;
    LimpiaTexto(m.TextoImpresion);
    // From the heading's column in the long texts' width, whatever another
    // printout left set (the notebook's zones leave column 10).
    m.TabTextoImpresion = kColumnaEncabezadoFormOrden;
    m.AnchoTextoImpresion = 0;
    // Smaller sizes keep the lines where the heading, in the size in force,
    // starts.
    const double inicio = qMax(p.XColumna(kColumnaEncabezadoFormOrden), kIzquierdaFormOrden + kHolguraFormOrden);
    const double fin = kDerechaFormOrden - kHolguraFormOrden;
    p.CurrentY = qMax(p.CurrentY, arriba + kHolguraFormOrden);
    const double puntos = p.FontSize;
    QStringList lineas = LineasTextoLargo(m, p);
    if (!CabeFormOrden(p, lineas, inicio, abajo)) {
        const double hueco = fin - inicio;
        for (p.FontSize = puntos - 0.5; p.FontSize >= kMenorPuntosFormOrden; p.FontSize -= 0.5) {
            lineas = EnvuelveFormOrden(m.TextoImpresion, qMax(1, int(hueco / p.AnchoColumna())));
            if (CabeFormOrden(p, lineas, inicio, abajo))
                break;
        }
        if (p.FontSize < kMenorPuntosFormOrden) {
            p.FontSize = kMenorPuntosFormOrden;
            const int caben = qMax(1, int((abajo - kHolguraFormOrden - p.CurrentY) / p.TextHeight()));
            for (int ancho = int(hueco / p.AnchoColumna());; ++ancho) {
                lineas = EnvuelveFormOrden(m.TextoImpresion, ancho);
                if (lineas.size() <= caben)
                    break;
            }
        }
    }
    ImprimeLineasTextoLargo(m, p, lineas, inicio, fin);
    p.FontSize = puntos;
}

// The first register row of that name, or none.
template <class T>
const T* PrimeraFormOrden(const Tabla<T>& t, QString T::*nombre, const QString& valor)
{
    for (const T& r : t)
        if (r.*nombre == valor)
            return &r;
    return nullptr;
}

void CabeceraFormOrden(Modelo& m, Impresora& p, int fila, const Orden& o)
{
    const QString explotacion = m.Explotaciones[m.ExplotacionActual].NombreExplotacion;
    const QString campaña = m.Campañas.Nombre(m.ExplotacionActual, m.CampañaActual);
    p.FontName = kTituloFormOrden;
    p.CurrentY = 13;
    p.FontItalic = false;
    p.FontSize = 12;
    p.FontUnderline = true;
    p.Imprime(23, QStringLiteral("ORDEN DE TRATAMIENTO FITOSANITARIO  Campaña: ") + campaña);
    p.FontUnderline = false;
    p.CurrentY += 6;
    // Centred by its characters, but inside the box it stands in: a long
    // name started it left of the box, over its side.
    const QString linea = QStringLiteral("Explotación: ") + explotacion;
    p.Tab(CentradaFormOrden(0, 116, linea + QStringLiteral("  Campaña: ") + campaña));
    p.CurrentX = qMax(p.CurrentX, kIzquierdaFormOrden + kHolguraFormOrden);
    p.TextoHasta(linea, kDerechaFormOrden - kHolguraFormOrden);
    p.FinLinea();

    p.FontSize = 10;
    p.CurrentY += 2;
    CampoFormOrden(p, 12, QStringLiteral("Nº de orden: "), QString::number(fila), false);
    if (o.FechaOrden != 0) {
        p.CurrentY += kSubeValorOrden;
        CampoFormOrden(p, 37, QStringLiteral("Fecha: "), TextoFechaCorta(o.FechaOrden), false);
    }
    const QString provincia = m.Explotaciones[m.ExplotacionActual].ProvinciaExplotacion;
    if (!provincia.isEmpty()) {
        p.CurrentY += kSubeValorOrden;
        CampoFormOrden(p, 60, QStringLiteral("Provincia: "), provincia, true);
    }
}

// A label and its value in a box of a row of boxes, between the rules at
// `izquierda` and `derecha`: the label at `columna` (where the form centres
// the pair, or puts it), but never left of the box, where a long value would
// put it; the value, open, narrowed where it would pass the box's right-hand
// rule. Each keeps to its box and to the row's line, which a label left of
// the cursor would leave for the next. The first field of its row starts
// on a line of its own when the line before was left open (a heading
// without the province, a place without the problem), wherever its column:
// a column right of the cursor kept it on that line, over the rule above.
void CampoEnCajaFormOrden(Impresora& p, LeyendaCortes& leyenda, int columna, double izquierda, double derecha,
                          const QString& etiqueta, const QString& valor, bool primeroDeFila = false)
{
    p.FontName = kEtiquetaFormOrden;
    if (primeroDeFila && p.CurrentX > 0)
        p.FinLinea();
    p.CurrentX = qMax(p.XColumna(columna), izquierda + kHolguraFormOrden);
    p.Texto(etiqueta);
    if (valor.isEmpty())
        return;
    p.CurrentY -= kSubeValorOrden;
    p.FontName = kValorFormOrden;
    ImprimeCortadoLegible(p, valor, derecha - kHolguraFormOrden, leyenda);
}

// The rules across the place row and the crop row.
constexpr double kRayaCultivoFormOrden = 82;
constexpr double kRayaEstadioFormOrden = 135;

// Place and problem, then crop, variety and stage, each in its box; true
// when the stage was printed.
bool LugarFormOrden(Impresora& p, LeyendaCortes& leyenda, const Orden& o)
{
    p.CurrentY += 2.9;
    if (!o.FincaOrden.isEmpty()) {
        const QString etiqueta = o.PorParcelaOrden == -1 ? QStringLiteral("Sector: ") : QStringLiteral("Finca: ");
        CampoEnCajaFormOrden(p, leyenda, CentradaFormOrden(6, 51, etiqueta + o.FincaOrden), kIzquierdaFormOrden,
                             kMitadFormOrden, etiqueta, o.FincaOrden, true);
    }
    if (!o.PlagaOrden.isEmpty()) {
        const QString etiqueta = QStringLiteral("Patógeno: ");
        p.CurrentY += kSubeValorOrden;
        CampoEnCajaFormOrden(p, leyenda, CentradaFormOrden(45, 51, etiqueta + o.PlagaOrden), kMitadFormOrden,
                             kDerechaFormOrden, etiqueta, o.PlagaOrden, o.FincaOrden.isEmpty());
        p.FinLinea();
    }
    p.CurrentY += 3.5;
    if (!o.CultivoOrden.isEmpty())
        CampoEnCajaFormOrden(p, leyenda, 12, kIzquierdaFormOrden, kRayaCultivoFormOrden, QStringLiteral("Cultivo: "),
                             o.CultivoOrden, true);
    if (!o.VariedadOrden.isEmpty()) {
        p.CurrentY += kSubeValorOrden;
        CampoEnCajaFormOrden(p, leyenda, 41, kRayaCultivoFormOrden, kRayaEstadioFormOrden, QStringLiteral("Variedad: "),
                             o.VariedadOrden, o.CultivoOrden.isEmpty());
    }
    if (o.FenologiaOrden.isEmpty())
        return false;
    p.CurrentY += kSubeValorOrden;
    CampoEnCajaFormOrden(p, leyenda, 66, kRayaEstadioFormOrden, kDerechaFormOrden, QStringLiteral("Estadio: "),
                         o.FenologiaOrden, o.CultivoOrden.isEmpty() && o.VariedadOrden.isEmpty());
    p.FinLinea();
    return true;
}

// The rules of the products table from its left-hand side to its right:
// cell n lies between the n-th and the next.
constexpr double kRayasProductosFormOrden[] = {kIzquierdaFormOrden, 45, 84, 132, 148, 157, 168, 177.5,
                                               kDerechaFormOrden};

// The Y of the text of row `fila` of the products table (0: its headings),
// its line centred between the row's rules: its accents and descenders
// clear of both. The rows are 5 units high from 94.
double FilaProductosFormOrden(const Impresora& p, int fila)
{
    return 94 + 5.0 * fila + (5 - p.TextHeight()) / 2;
}

// The room of cell `celda` of the products table, less its margins.
double IzquierdaCeldaFormOrden(int celda) { return kRayasProductosFormOrden[celda] + kHolguraFormOrden; }
double DerechaCeldaFormOrden(int celda) { return kRayasProductosFormOrden[celda + 1] - kHolguraFormOrden; }

// Where an item of `texto` goes in its ruled cell, at `columna`: moved
// left, no further than the cell's start, when it would run past the
// cell's right-hand rule. A column past the table's right-hand side (a font
// much wider than the ones the frame was drawn for) keeps its item where
// the column puts it.
void ColocaFormOrden(Impresora& p, int celda, int columna, const QString& texto)
{
    double x = p.XColumna(columna);
    if (x < kDerechaFormOrden) {
        qsizetype tinta = texto.size();
        while (tinta > 0 && texto.at(tinta - 1) == QLatin1Char(' '))
            --tinta;
        x = qMax(IzquierdaCeldaFormOrden(celda), qMin(x, DerechaCeldaFormOrden(celda) - p.TextWidth(texto.left(tinta))));
    }
    p.CurrentX = x;
}

// An item of a product line in its ruled cell, at `columna`, narrowed when
// even moved left it would pass the cell's right-hand rule. A large
// quantity or a long unit then stays in its cell and on its product's row,
// instead of running over the rule and taking the rest of the line a row
// lower.
void CeldaFormOrden(Impresora& p, int celda, int columna, const QString& texto)
{
    ColocaFormOrden(p, celda, columna, texto);
    p.TextoHasta(texto, DerechaCeldaFormOrden(celda));
}

// A name of a product line (its trade name, its composition) in its cell:
// whole, narrowed as far as legible; what even so does not fit is cut and
// explained by a legend line under the form.
void NombreFormOrden(Impresora& p, int celda, int columna, const QString& texto, LeyendaCortes& leyenda)
{
    ColocaFormOrden(p, celda, columna, texto);
    if (!CabeLegible(p, texto, DerechaCeldaFormOrden(celda)))
        p.CurrentX = IzquierdaCeldaFormOrden(celda);
    ImprimeCortadoLegible(p, texto, DerechaCeldaFormOrden(celda), leyenda);
}

// A registration number in its cell, whole: narrowed as far as legible,
// and in a smaller size where even so it would not fit, as the table's rows
// hold one line each; its first characters would read as another product's
// number.
void RegistroFormOrden(Impresora& p, int celda, int columna, const QString& registro)
{
    const double puntos = p.FontSize;
    const double alto = p.TextHeight();
    const double y = p.CurrentY;
    ColocaFormOrden(p, celda, columna, registro);
    if (!CabeLegible(p, registro, DerechaCeldaFormOrden(celda))) {
        p.CurrentX = IzquierdaCeldaFormOrden(celda);
        while (p.FontSize > kMenorPuntosFormOrden && !CabeLegible(p, registro, DerechaCeldaFormOrden(celda)))
            p.FontSize -= 0.5;
        // The smaller line keeps the row's middle.
        p.CurrentY = y + (alto - p.TextHeight()) / 2;
    }
    p.TextoHasta(registro, DerechaCeldaFormOrden(celda));
    p.FontSize = puntos;
    p.CurrentY = y;
}

// One line of the product table. Its first item goes to its column on a
// new line; the rest stand each in its cell of that line.
void LineaProductoFormOrden(const Modelo& m, Impresora& p, const Orden& o, int k, LeyendaCortes& leyenda)
{
    const ColumnasLineaOrden& l = LineaOrden(k);
    const QString& producto = o.*l.Producto;
    const Fitosanitario* f =
        PrimeraFormOrden(m.Fitosanitarios, &Fitosanitario::NombreComercialFitosanitario, producto);
    const QString registro = f ? f->RegistroFitosanitario : QString();
    const QString composicion = f ? f->FormuladoFitosanitario : QString();
    const int columnaRegistro = int((12.0 - double(registro.size())) / 2 + 16);
    p.Tab(columnaRegistro);
    RegistroFormOrden(p, 0, columnaRegistro, registro);
    NombreFormOrden(p, 1, 30, producto, leyenda);
    NombreFormOrden(p, 2, 55, composicion, leyenda);
    const float cantidad = o.*l.Cantidad;
    if (cantidad != 0)
        CeldaFormOrden(p, 3, 89, NumeroFormOrden(cantidad));
    const QString& unidad = o.*l.Unidad;
    if (!unidad.isEmpty() && cantidad != 0)
        CeldaFormOrden(p, 4, 100 - int(unidad.size()), unidad);
    const float dosis = o.*l.Dosis;
    if (dosis != 0)
        CeldaFormOrden(p, 5, 104, NumeroFormOrden(dosis));
    // The dose unit goes with the dose: a dose never stands without it.
    const QString& unidadDosis = o.*l.UnidadDosis;
    if (!unidadDosis.isEmpty() && dosis != 0)
        CeldaFormOrden(p, 6, 116 - int(unidadDosis.size()), unidadDosis);
    const double plazo = PlazoSeguridadOrden(o, k);
    if (plazo != 0)
        CeldaFormOrden(p, 7, l.PsEntero ? 118 : 116, NumeroFormOrden(plazo));
}

// "Volumen caldo= 1500 Lt." on the heading's line: at column 65, or a blank
// after the heading where the heading's capitals run past that column. A
// line lower it would stand in the table's header row and push the header
// into the first product's row. Where its three parts would pass the
// table's right-hand side they are narrowed, each in the same proportion,
// to end before it.
void VolumenFormOrden(Impresora& p, float volumen)
{
    const QString etiqueta = QStringLiteral("Volumen caldo= ");
    const QString valor = NumeroFormOrden(volumen);
    const QString litros = QStringLiteral(" Lt.");
    p.FontName = kValorFormOrden;
    const double anchoValor = p.TextWidth(valor);
    const double anchoLitros = p.TextWidth(litros);
    p.FontName = kEtiquetaFormOrden;
    const double anchoEtiqueta = p.TextWidth(etiqueta);
    const double x = qMax(p.XColumna(65), p.CurrentX + p.TextWidth(QStringLiteral(" ")));
    const double hueco = kDerechaFormOrden - kHolguraFormOrden - x;
    const double parte = qMin(1.0, hueco / (anchoEtiqueta + anchoValor + anchoLitros));

    p.CurrentY += kSubeValorOrden;
    p.CurrentX = x;
    p.TextoHasta(etiqueta, x + anchoEtiqueta * parte);
    p.CurrentY -= kSubeValorOrden;
    p.FontName = kValorFormOrden;
    p.TextoHasta(valor, x + (anchoEtiqueta + anchoValor) * parte);
    p.TextoHasta(litros, x + (anchoEtiqueta + anchoValor + anchoLitros) * parte);
    p.FinLinea();
}

void ProductosFormOrden(const Modelo& m, Impresora& p, const Orden& o, LeyendaCortes& leyenda)
{
    p.CurrentY = 89.5;
    p.FontName = kValorFormOrden;
    p.Imprime(16, QStringLiteral("PRODUCTOS FITOSANITARIOS A EMPLEAR Y CONDICIONES DE USO"), false);
    if (o.VolumenCaldoOrden > 0)
        VolumenFormOrden(p, o.VolumenCaldoOrden);
    p.FontName = kValorFormOrden;
    // The headings in the table's first row, each in its cell clear of the
    // rules beside it.
    const std::pair<int, const char*> cabeceras[] = {{17, "Nº registro"}, {33, "Nombre comercial"},
                                                     {64, "Composición"}, {86, "Cantidad"},
                                                     {96, "Und."},        {102, "Dosis"},
                                                     {109, "Und."},       {115, "P.Seg."}};
    p.CurrentX = 0;
    p.CurrentY = FilaProductosFormOrden(p, 0);
    int celda = 0;
    for (const auto& [columna, texto] : cabeceras)
        CeldaFormOrden(p, celda++, columna, QString::fromUtf8(texto));
    for (int k = 1; k <= kLineasOrden; ++k) {
        p.CurrentX = 0;
        p.CurrentY = FilaProductosFormOrden(p, k);
        LineaProductoFormOrden(m, p, o, k, leyenda);
    }
    p.FinLinea();
}

// The line of labels and values of a box of one row, 6 units high from
// `techo`: the labels' line and the values' a little higher, together in
// the middle of the box, their accents and descenders clear of its rules.
void LineaEnCajaFormOrden(Impresora& p, double techo)
{
    p.FontName = kEtiquetaFormOrden;
    p.CurrentX = 0;
    p.CurrentY = techo + (6 - p.TextHeight() + kSubeValorOrden) / 2;
}

// Machinery and weather; true when the weather was printed.
bool MaquinariaFormOrden(Impresora& p, const Orden& o, LeyendaCortes& leyenda)
{
    EncabezadoFormOrden(p, 134, QStringLiteral("MAQUINARIA UTILIZADA"));
    LineaEnCajaFormOrden(p, kTechoMaquinariaFormOrden);
    const QString maquinaria = QStringLiteral("Maquinaria: ");
    CampoEnCajaFormOrden(p, leyenda, CentradaFormOrden(6, 51, maquinaria + o.MaquinariaOrden), kIzquierdaFormOrden,
                         kMitadFormOrden, maquinaria, o.MaquinariaOrden);
    p.CurrentY += kSubeValorOrden;
    const QString clima = QStringLiteral("Climatología: ");
    CampoEnCajaFormOrden(p, leyenda, CentradaFormOrden(45, 51, clima + o.ClimaOrden), kMitadFormOrden,
                         kDerechaFormOrden, clima, o.ClimaOrden);
    if (o.ClimaOrden.isEmpty())
        return false;
    p.FinLinea();
    return true;
}

// The applicator's name and card number in their box: the card number
// whole, the name as much of it as leaves the number its room legibly, a
// cut name explained under the form. "Nºcarnet:" stands three blanks of
// the values' face after the name however far the name is narrowed: blanks
// of its own text would be narrowed with it, down to a blank or so.
void AplicadorFormOrden(const Modelo& m, Impresora& p, const Orden& o, bool conClima, LeyendaCortes& leyenda)
{
    const Asesor* aplicador = PrimeraFormOrden(m.Asesores, &Asesor::NombreTratadorAsesor, o.AplicadorOrden);
    EncabezadoFormOrden(p, conClima ? 157 : 153, QStringLiteral("APLICADOR RESPONSABLE"));
    LineaEnCajaFormOrden(p, kTechoAplicadorFormOrden);
    EtiquetaFormOrden(p, 12, QStringLiteral("Aplicador responsable: "));
    if (o.AplicadorOrden.isEmpty())
        return;
    p.CurrentY -= kSubeValorOrden;
    p.FontName = kValorFormOrden;
    const QString carnet = QStringLiteral("Nºcarnet: ") + (aplicador ? aplicador->CarnetTratadorAsesor : QString());
    const double fin = kDerechaFormOrden - kHolguraFormOrden;
    const double hueco = HuecoEtiqueta(p);
    ImprimeCortadoLegible(p, o.AplicadorOrden, fin - hueco - p.TextWidthEstrecho(carnet, kAnchoLegible), leyenda);
    p.CurrentX += hueco;
    p.TextoHasta(carnet, fin);
}

void FirmasFormOrden(const Modelo& m, Impresora& p, const Orden& o)
{
    p.CurrentY = 238;
    p.FontName = kValorFormOrden;
    p.Imprime(16, QStringLiteral("TÉCNICO ASESOR QUE EMITE LA ORDEN"), false);
    p.Imprime(69, QStringLiteral("OPERARIO QUE RECIBE Y/O APLICA LA ORDEN"));
    p.FontName = kEtiquetaFormOrden;
    p.CurrentY += 2;
    p.Imprime(12, QStringLiteral(" Firma:"), false);
    p.Imprime(51, QStringLiteral(" Firma:"));

    const Asesor* asesor = PrimeraFormOrden(m.Asesores, &Asesor::NombreAsesor, o.TecnicoOrden);
    const Asesor* recibidor = PrimeraFormOrden(m.Asesores, &Asesor::NombreTratadorAsesor, o.RecibidorOrden);
    p.CurrentY = 263;
    p.Imprime(13, QStringLiteral("Nombre asesor: "), false);
    p.Imprime(52, QStringLiteral("Nombre operario: "));
    p.FontName = kValorFormOrden;
    const bool hayTecnico = !o.TecnicoOrden.isEmpty();
    const bool hayRecibidor = !o.RecibidorOrden.isEmpty();
    // Two lines of the signature boxes, each text narrowed where it would
    // pass its box's right-hand rule: a long adviser's name no longer runs
    // over the middle rule and takes the operator's a line lower, nor the
    // operator's past the frame.
    const auto linea = [&](const QString& tecnico, const QString& operario) {
        if (hayTecnico) {
            p.Tab(17);
            p.TextoHasta(tecnico, kMitadFormOrden - kHolguraFormOrden);
        }
        if (hayRecibidor) {
            p.Tab(70);
            p.TextoHasta(operario, kDerechaFormOrden - kHolguraFormOrden);
            p.FinLinea();
        }
    };
    linea(o.TecnicoOrden, o.RecibidorOrden);
    linea(QStringLiteral("Nº Ropo: ") + (asesor ? asesor->RopoAsesor : QString()),
          QStringLiteral("Nº carnet: ") + (recibidor ? recibidor->CarnetTratadorAsesor : QString()));
}

// A box drawn as the form draws it: the top from left to right, then the
// right side, the bottom and the left side, each from where the last ended.
void CajaFormOrden(Impresora& p, double arriba, double abajo)
{
    constexpr double izquierda = kIzquierdaFormOrden;
    constexpr double derecha = kDerechaFormOrden;
    p.Linea(izquierda, arriba, derecha, arriba);
    p.Linea(derecha, arriba, derecha, abajo);
    p.Linea(derecha, abajo, izquierda, abajo);
    p.Linea(izquierda, abajo, izquierda, arriba);
}

void MarcoFormOrden(Impresora& p)
{
    CajaFormOrden(p, 22.5, 50.5);
    for (double y : {29.5, 36.5, 43.5})
        p.Linea(22.5, y, 190, y);
    for (double x : {70.0, 121.0})
        p.Linea(x, 29.5, x, 36.5);
    p.Linea(105, 36.5, 105, 43.5);
    for (double x : {kRayaCultivoFormOrden, kRayaEstadioFormOrden})
        p.Linea(x, 43.5, x, 50.5);
    CajaFormOrden(p, kTechoJustificacionFormOrden, kPieJustificacionFormOrden);
    CajaFormOrden(p, 94, 129);
    for (double y : {99.0, 104.0, 109.0, 114.0, 119.0, 124.0})
        p.Linea(22.5, y, 190, y);
    for (size_t n = 1; n + 1 < std::size(kRayasProductosFormOrden); ++n)
        p.Linea(kRayasProductosFormOrden[n], 94, kRayasProductosFormOrden[n], 129);
    CajaFormOrden(p, kTechoMaquinariaFormOrden, kTechoMaquinariaFormOrden + 6);
    p.Linea(105, kTechoMaquinariaFormOrden, 105, kTechoMaquinariaFormOrden + 6);
    CajaFormOrden(p, kTechoAplicadorFormOrden, kTechoAplicadorFormOrden + 6);
    CajaFormOrden(p, kTechoObservacionesFormOrden, kPieObservacionesFormOrden);
    CajaFormOrden(p, kTechoAlternativasFormOrden, kPieAlternativasFormOrden);
    CajaFormOrden(p, 237, kPieFirmasFormOrden);
    p.Linea(22.5, 243, 190, 243);
    p.Linea(105, 237, 105, kPieFirmasFormOrden);
}

// Under the signature boxes, in 8 points: a legend line for each value
// cut in its box, going on to another page when the foot is reached.
void LeyendaFormOrden(Impresora& p, const LeyendaCortes& leyenda)
{
    if (leyenda.Vacia())
        return;
    p.FontName = kValorFormOrden;
    p.FontSize = 8;
    p.CurrentX = 0;
    p.CurrentY = kPieFirmasFormOrden + 2;
    ImprimeLeyendaCortes(p, leyenda, 12, [&p] {
        if (p.CurrentY + p.TextHeight() <= p.ScaleHeight())
            return;
        p.NewPage();
        p.CurrentY = 13;
    });
}

// The prompts an editor may have left in the row print as nothing, and the
// row keeps them empty: the program's own clean-up, no change of the user's.
void QuitaAvisosFormOrden(Orden& o)
{
    const std::pair<QString Orden::*, const char*> avisos[] = {
        {&Orden::FenologiaOrden, "Selecciona la fenología"},
        {&Orden::MaquinariaOrden, "Selección de maquinaria"},
        {&Orden::TecnicoOrden, "Selecciona el asesor técnico"},
        {&Orden::RecibidorOrden, "Selecciona el recibidor y que firma la orden"},
    };
    for (const auto& [columna, aviso] : avisos)
        if (o.*columna == QString::fromUtf8(aviso))
            (o.*columna).clear();
}

// The form's page is 210 units wide and 296 high whatever the paper. On an
// upright A4 sheet, the one it was drawn for, a unit across is the paper's
// millimetre: its columns of text are as wide as the font's characters and
// its ruled frame was drawn for them, so the units are not squeezed into the
// printable width, which would leave the rules short of the text drawn for
// them. Down, the 296 units fill the printable height, where the lines of
// text meet the table's rows. On a smaller sheet (A5, Executive, a turned
// sheet) the whole form shrinks in one proportion, its text with its frames,
// so that every text keeps its place among the frames instead of running
// into the next one.
void EscalaFormOrden(Impresora& p)
{
    p.EscalaMilimetros();
    p.EscalaFormulario(kAnchoAreaVertical, 296, {kAnchoAreaVertical, kAltoAreaVertical});
}

} // namespace

void ImprimeOrdenTratamiento(QWidget* padre, Modelo& m)
{
    const int fila = m.EdicionOrden.Seleccion;
    if (fila < 1 || fila > m.Ordenes.Num())
        return;
    if (!PideImpresion(padre, m))
        return;
    Orden& o = m.Ordenes[fila];
    QuitaAvisosFormOrden(o);

    Impresora p;
    p.FontName = kTituloFormOrden;
    EscalaFormOrden(p);
    CabeceraFormOrden(m, p, fila, o);
    // The values cut in their boxes, explained under the form.
    LeyendaCortes leyenda;
    const bool conEstadio = LugarFormOrden(p, leyenda, o);
    EncabezadoFormOrden(p, conEstadio ? 57 : 53, QStringLiteral("JUSTIFICACIÓN DEL TRATAMIENTO"));
    p.CurrentY += 1;
    TextoLargoFormOrden(m, p, o.JustificacionOrden, kTechoJustificacionFormOrden, kPieJustificacionFormOrden);
    ProductosFormOrden(m, p, o, leyenda);
    const bool conClima = MaquinariaFormOrden(p, o, leyenda);
    AplicadorFormOrden(m, p, o, conClima, leyenda);
    EncabezadoFormOrden(p, 172, QStringLiteral("OTRAS OBSERVACIONES RELACIONADAS CON EL TRATAMIENTO"));
    p.CurrentY += 1;
    TextoLargoFormOrden(m, p, o.ObservacionesOrden, kTechoObservacionesFormOrden, kPieObservacionesFormOrden);
    EncabezadoFormOrden(p, 204, QStringLiteral("ALTERNATIVAS NO QUÍMICAS DE INTERVENCIÓN"));
    p.CurrentY += 1;
    TextoLargoFormOrden(m, p, o.AlternativasOrden, kTechoAlternativasFormOrden, kPieAlternativasFormOrden);
    FirmasFormOrden(m, p, o);
    MarcoFormOrden(p);
    LeyendaFormOrden(p, leyenda);
    TerminaDocumento(padre, m, p, false);
}
