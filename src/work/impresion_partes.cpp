#include "work/impresion_partes.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/claves_impresion.h"
#include "printing/frm_prt_dlg.h"
#include "printing/informe_registros.h"
#include "ventanas/registros_por_grupo.h"

#include <QLocale>

#include <functional>
#include <span>

namespace {

// A note shorter than this follows its label on the same line.
constexpr int kNotaCortaPartes = 75;

// The print dialog of every listing here; false when it was cancelled.
bool PideListadoPartes(QWidget* padre, Modelo& m)
{
    m.EdicionParte.Imprimiendo = 0;
    return PideImpresion(padre, m);
}

// The page as every listing here starts it, on the printer the dialog left.
void EmpiezaListadoPartes(Impresora& p)
{
    EscalaListado(p);
    p.FontItalic = false;
    p.FontUnderline = true;
    p.FontSize = 10;
    p.CurrentY = kInicioPagina;
}

QString FechaParteImpresa(double dia)
{
    return TextoFechaOVacia(dia);
}

// The reports of a listing laid out with the progress dialog, each report
// looked at a step of `partes`; cancelled, nothing is printed and the
// printing helpers' texts (a long note wrapped) are as they were.
bool PreparaPartes(QWidget* padre, Modelo& m, Impresora& p, qint64 partes, const std::function<void()>& parte)
{
    return PreparaPaginas(padre, m, p, QStringLiteral("Preparando los partes de trabajo..."), partes, parte);
}

// One table: the title centred on a 110-column line, the header, and one
// line per report of that worker (or operation).
void ImprimeTablaPartes(QWidget* padre, Modelo& m, const QString& titulo, const QString& nombre,
                        bool porTrabajador, const RangoPartes& rango)
{
    if (!PideListadoPartes(padre, m))
        return;
    Impresora p;
    EmpiezaListadoPartes(p);
    const QString texto = titulo + nombre;
    p.Imprime(int(RedondeaPar((110.0 - double(texto.size())) / 2)) + 10, texto, true);
    p.LineaVacia();
    p.Imprime(10, QStringLiteral("Nº"), false);
    p.Imprime(22, QStringLiteral("Fecha"), false);
    p.Imprime(33, porTrabajador ? QStringLiteral("Operación de trabajo") : QStringLiteral("Trabajador"), false);
    p.Imprime(79, QStringLiteral("Horas normal"), false);
    p.Imprime(95, QStringLiteral("Horas extra"), false);
    p.Imprime(109, QStringLiteral("Horas maquinaria"), true);
    p.FontUnderline = false;
    p.CurrentY += 2;
    if (!PreparaPartes(padre, m, p, m.Partes.Num(), [&] {
            int n = 0;
            for (const Parte& r : m.Partes) {
                const QString& suyo = porTrabajador ? r.TrabajadorParte : r.OperacionParte;
                if (suyo == nombre && rango.Contiene(r.FechaParte)) {
                    ++n;
                    p.Imprime(6, QStringLiteral("Parte nº") + TextoNumero(n), false);
                    p.Imprime(19, FechaParteImpresa(r.FechaParte), false);
                    p.Imprime(33, (porTrabajador ? r.OperacionParte : r.TrabajadorParte).left(30), false);
                    const QString horas = QStringLiteral(" horas");
                    p.Imprime(79, TextoNumero(r.HorasNormalParte) + horas, false);
                    p.Imprime(95, TextoNumero(r.HorasExtraParte) + horas, false);
                    p.Imprime(109, TextoNumero(r.HorasMaquinariaParte) + horas, true);
                }
                CompruebaSaltoPagina(p);
                p.Cuenta();
            }
        }))
        return;
    TerminaDocumento(padre, m, p, false);
}

// The note of a listing's block: in small italics its label, then the note
// on that line or, from 75 characters on, cleaned and wrapped below.
void ImprimeNotaRelacion(Modelo& m, Impresora& p, const QString& nota)
{
    p.CurrentY += 2.4;
    p.FontSize = 8;
    p.FontItalic = true;
    p.Imprime(11, QStringLiteral("Observaciones:  "), false);
    p.CurrentY -= 0.4;
    p.FontSize = 10;
    p.FontItalic = false;
    if (nota.size() < kNotaCortaPartes) {
        p.Texto(nota);
        p.FinLinea();
        return;
    }
    m.TextoImpresion = nota;
    LimpiaTexto(m.TextoImpresion);
    ImprimeTextoLargo(m, p);
}

// The block of report `r` in the listing, numbered `n` within its group.
void ImprimeBloqueRelacion(Modelo& m, Impresora& p, const Parte& r, int n)
{
    p.Imprime(10,
              QStringLiteral("Operación nº") + TextoNumero(n) + QStringLiteral("   Fecha:  ")
                  + FechaParteImpresa(r.FechaParte) + QStringLiteral("   Operación de trabajo:  ") + r.OperacionParte,
              true);
    if (!r.FincaParte.isEmpty())
        p.Imprime(10,
                  (r.PorParcelaParte == -1 ? QStringLiteral("Parcela afectada:  ") : QStringLiteral("Finca afectada:  "))
                      + r.FincaParte,
                  false);
    if (!r.CultivoParte.isEmpty()) {
        p.Imprime(40 + int(r.FincaParte.size()), QStringLiteral("Cultivo:  ") + r.CultivoParte, true);
        CompruebaSaltoPagina(p);
    }
    if (!r.TrabajadorParte.isEmpty()) {
        p.Imprime(10, QStringLiteral("Trabajador:  ") + r.TrabajadorParte, true);
        CompruebaSaltoPagina(p);
    }
    if (r.HorasNormalParte != 0 || r.HorasExtraParte != 0 || r.HorasMaquinariaParte != 0) {
        const QString h = QStringLiteral(" h. ");
        p.Imprime(10,
                  QStringLiteral("Tiempo normal utilizado:  ") + HorasParte(r.HorasNormalParte) + h
                      + QStringLiteral("Tiempo extra utilizado:  ") + HorasParte(r.HorasExtraParte) + h
                      + QStringLiteral("Tiempo maquinaria:  ") + HorasParte(r.HorasMaquinariaParte) + h,
                  true);
        CompruebaSaltoPagina(p);
    }
    if (r.CosteManoObraParte != 0 || r.CosteMaquinariaParte != 0) {
        const QString signo = QStringLiteral(" ") + m.MonedaMostrada();
        p.Imprime(10,
                  QStringLiteral("Coste de mano de obra:  ") + HorasParte(r.CosteManoObraParte) + signo
                      + QStringLiteral("   Coste de maquinaria:  ") + HorasParte(r.CosteMaquinariaParte) + signo,
                  true);
        CompruebaSaltoPagina(p);
    }
    if (!r.ObservacionesParte.isEmpty())
        ImprimeNotaRelacion(m, p, r.ObservacionesParte);
}

void TituloRelacion(Impresora& p)
{
    p.Imprime(48, QStringLiteral("RELACIÓN DE PARTES DE TRABAJO"), true);
    p.LineaVacia();
    p.FontUnderline = false;
    p.CurrentY += 2;
}

} // namespace

std::optional<double> DiaDeTextoParte(const QString& texto)
{
    const QString t = texto.trimmed();
    for (const QString& formato : {QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy"), QStringLiteral("d/M/yy"),
                                   QLocale().dateFormat(QLocale::ShortFormat)}) {
        QDate d = QDate::fromString(t, formato);
        if (d.isValid() && formato.count(QLatin1Char('y')) == 2 && d.year() < 1930)
            d = d.addYears(100);
        if (d.isValid())
            return DiaOle(d);
    }
    return std::nullopt;
}

QString HorasParte(double valor)
{
    return TextoNumero(RedondeaPar(valor, 2));
}

void ImprimePartesTrabajador(QWidget* padre, Modelo& m, const QString& trabajador, const RangoPartes& rango)
{
    ImprimeTablaPartes(padre, m, QStringLiteral("Partes de trabajo del trabajador: "), trabajador, true, rango);
}

void ImprimePartesOperacion(QWidget* padre, Modelo& m, const QString& operacion, const RangoPartes& rango)
{
    ImprimeTablaPartes(padre, m, QStringLiteral("Partes de trabajo de la operación: "), operacion, false, rango);
}

// A group is headed when any report names it, even when none of them falls
// in the range; the groups keep their numbers in the list of groups.
void ImprimeRelacionPartes(QWidget* padre, Modelo& m, const RangoPartes& rango)
{
    if (!PideListadoPartes(padre, m))
        return;
    Impresora p;
    EmpiezaListadoPartes(p);
    TituloRelacion(p);
    const auto& nombres = m.GruposOperaciones;
    const RegistrosPorGrupo grupos(
        nombres.Num(), [&](int k) -> const QString& { return nombres[k].NombreGrupoOperaciones; }, m.Partes.Num(),
        [&](int j) -> const QString& { return m.Partes[j].GrupoOperacionesParte; });
    qint64 agrupados = 0;
    for (int i = 1; i <= nombres.Num(); ++i)
        agrupados += qint64(grupos.De(i).size());
    if (!PreparaPartes(padre, m, p, agrupados, [&] {
            for (int i = 1; i <= nombres.Num(); ++i) {
                const QString& nombre = nombres[i].NombreGrupoOperaciones;
                const std::span<const int> partes = grupos.De(i);
                if (partes.empty())
                    continue;
                ImprimeEncabezadoGrupo(p, QStringLiteral("GRUPO Nº"), i, nombre, 10, 30);
                int n = 0;
                for (const int j : partes) {
                    const Parte& r = m.Partes[j];
                    if (rango.Contiene(r.FechaParte))
                        ImprimeBloqueRelacion(m, p, r, ++n);
                    CompruebaSaltoPagina(p);
                    p.Cuenta();
                }
            }
        }))
        return;
    TerminaDocumento(padre, m, p, false);
}

void ImprimeRelacionPartesGrupo(QWidget* padre, Modelo& m, const QString& grupo, const RangoPartes& rango)
{
    if (!PideListadoPartes(padre, m))
        return;
    Impresora p;
    EmpiezaListadoPartes(p);
    TituloRelacion(p);
    ImprimeEncabezadoGrupo(p, QStringLiteral("Grupo de:"), grupo, 10, 30);
    if (!PreparaPartes(padre, m, p, m.Partes.Num(), [&] {
            int n = 0;
            for (const Parte& r : m.Partes) {
                if (r.GrupoOperacionesParte == grupo && rango.Contiene(r.FechaParte)) {
                    ImprimeBloqueRelacion(m, p, r, ++n);
                    p.LineaVacia();
                }
                CompruebaSaltoPagina(p);
                p.Cuenta();
            }
        }))
        return;
    TerminaDocumento(padre, m, p, false);
}

namespace {

// A label in small italics 1 mm lower than a plain line, its value after it.
void CampoInformePartes(Impresora& p, int columna, const QString& etiqueta, const QString& valor, bool finLinea)
{
    p.CurrentY += 1;
    ImprimeEtiquetaValor(p, columna, etiqueta, valor, 0.4, finLinea);
}

void BloqueInformePartes(BloqueRegistro& b, int fila, bool)
{
    const Parte& r = b.m.Partes[fila];
    Impresora& p = b.p;
    b.Cabecera(fila, r.FechaParte);
    int columnaCultivo = 15;
    if (!r.FincaParte.isEmpty()) {
        CampoInformePartes(p, 15, r.PorParcelaParte == -1 ? QStringLiteral("Sector: ") : QStringLiteral("Finca: "),
                           r.FincaParte, false);
        columnaCultivo = 47 + int(r.FincaParte.size());
    }
    if (!r.CultivoParte.isEmpty()) {
        ImprimeEtiquetaValor(p, columnaCultivo, QStringLiteral("Cultivo: "), r.CultivoParte, 0.4, true);
        CompruebaSaltoPagina(p);
    }
    if (!r.TrabajadorParte.isEmpty()) {
        CampoInformePartes(p, 15, QStringLiteral("Trabajador: "), r.TrabajadorParte, true);
        CompruebaSaltoPagina(p);
    }
    int columnaOperacion = 15;
    if (!r.GrupoOperacionesParte.isEmpty()) {
        CampoInformePartes(p, 15, QStringLiteral("Grupo de trabajo: "), r.GrupoOperacionesParte, false);
        columnaOperacion = 41 + int(r.GrupoOperacionesParte.size());
    }
    if (!r.OperacionParte.isEmpty()) {
        CampoInformePartes(p, columnaOperacion, QStringLiteral("Operación de trabajo: "), r.OperacionParte, true);
        CompruebaSaltoPagina(p);
    }
    if (r.HorasNormalParte != 0 || r.HorasExtraParte != 0 || r.HorasMaquinariaParte != 0) {
        const QString h = QStringLiteral(" h. ");
        CampoInformePartes(p, 15, QStringLiteral("Tiempo empleado: "),
                           QStringLiteral("Tiempo normal") + HorasParte(r.HorasNormalParte) + h
                               + QStringLiteral("Tiempo extra") + HorasParte(r.HorasExtraParte) + h
                               + QStringLiteral("Tiempo maquinaria") + HorasParte(r.HorasMaquinariaParte) + h,
                           true);
        CompruebaSaltoPagina(p);
    }
    const QString signo = QStringLiteral(" ") + b.m.MonedaMostrada();
    if (r.CosteManoObraParte != 0) {
        CampoInformePartes(p, 15, QStringLiteral("Coste de la mano de obra: "),
                           HorasParte(r.CosteManoObraParte) + signo, true);
        CompruebaSaltoPagina(p);
    }
    if (r.CosteMaquinariaParte != 0) {
        CampoInformePartes(p, 15, QStringLiteral("Coste de la maquinaria: "),
                           HorasParte(r.CosteMaquinariaParte) + signo, true);
        CompruebaSaltoPagina(p);
    }
    if (!r.ObservacionesParte.isEmpty()) {
        p.CurrentY += 2;
        ImprimeObservaciones(b.m, p, 15, QStringLiteral("Observaciones:  "), r.ObservacionesParte, 0.4);
    }
    p.LineaVacia();
    CompruebaSaltoPagina(p);
}

} // namespace

void ImprimeInformePartes(QWidget* padre, Modelo& m, const RangoPartes& rango)
{
    InformeRegistros informe;
    informe.Titulo = QStringLiteral("INFORME SOBRE PARTES DE TRABAJO");
    informe.Edicion = &Modelo::EdicionParte;
    informe.Filas = [](const Modelo& mm) { return mm.Partes.Num(); };
    informe.Clave = ClaveParte;
    informe.Bloque = BloqueInformePartes;
    informe.SeleccionLimitaElegidos = true;
    if (rango.activo)
        informe.Incluye = [rango](const Modelo& mm, int fila) { return rango.Contiene(mm.Partes[fila].FechaParte); };
    m.EdicionParte.Imprimiendo = -1;
    ImprimeInformeRegistros(padre, m, informe);
}
