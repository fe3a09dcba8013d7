// The grid printout of the lists printed without the print dialog (the
// stores window, the account-book invoices).

#include "printing/ayudas_impresion.h"

#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/impresora.h"
#include "platform/rejilla.h"
#include "printing/informe_registros.h"

#include <QFileInfo>
#include <QHeaderView>

namespace {

// What the printout reads of a grid, taken on the window's thread, so that
// the pages are laid out on a thread of their own without asking the grid
// anything: its texts (the fill's made as they are read), the columns'
// widths and alignments and the rows' heights in pixels (the header's
// first), its font and which rows are bold.
struct RejillaTomada {
    explicit RejillaTomada(const Rejilla& g) : textos(g.Textos()), fuente(g.font())
    {
        for (int c = 0; c < g.Columnas(); ++c) {
            anchos.push_back(g.columnWidth(c));
            alineaciones.push_back(g.Alineacion(c));
        }
        altos.push_back(g.horizontalHeader()->height());
        negritas.push_back(false);
        for (int f = 1; f < g.Filas(); ++f) {
            altos.push_back(g.rowHeight(f - 1));
            negritas.push_back(g.Columnas() > 0 && g.Negrita(f, 0));
        }
    }

    TextosRejilla textos;
    QFont fuente;
    std::vector<int> anchos;
    std::vector<Qt::Alignment> alineaciones;
    std::vector<int> altos;
    std::vector<bool> negritas;
};

constexpr double kTwipsPorMm = 1440.0 / 25.4;
constexpr int kTwipsPorPixel = 15;
constexpr double kSeparacionCeldas = 10;
// A row scaled to the page's width ends there but for rounding.
constexpr double kHolguraBorde = 0.001;

class ImpresionRejilla {
public:
    ImpresionRejilla(Impresora& p, const RejillaTomada& g) : p_(p), g_(g) {}

    // The width in twips of a row printed whole: every column of some
    // width, 10 twips between one and the next.
    double Ancho() const
    {
        double ancho = 0;
        for (const int pixeles : g_.anchos) {
            const double columna = double(pixeles * kTwipsPorPixel);
            if (columna > 0)
                ancho += (ancho > 0 ? kSeparacionCeldas : 0) + columna;
        }
        return ancho;
    }

    // Each row of the grid is a step.
    void Imprime()
    {
        const int ultima = UltimaConTexto();
        p_.Cuenta(g_.textos.Filas() - 1 - ultima);
        for (int f = 1; f <= ultima; ++f) {
            if (y_ == 0)
                Fila(0);
            Fila(f);
            if (f < ultima && y_ + Alto(f + 1) > p_.ScaleHeight()) {
                p_.NewPage();
                y_ = 0;
            }
            p_.Cuenta();
        }
    }

private:
    // The grid keeps the rows of a longer list shown before (a stock list
    // after the movements): the blank rows after the list are no part of it.
    int UltimaConTexto() const
    {
        for (int f = g_.textos.Filas() - 1; f >= 1; --f)
            for (int c = 0; c < g_.textos.Columnas(); ++c)
                if (!g_.textos.Texto(f, c).isEmpty())
                    return f;
        return 0;
    }

    double Alto(int fila) const
    {
        return double(g_.altos[size_t(fila)] * kTwipsPorPixel);
    }

    void Fila(int fila)
    {
        const double alto = Alto(fila);
        if (alto <= 0)
            return;
        double x = 0;
        for (int c = 0; c < g_.textos.Columnas(); ++c) {
            const double ancho = double(g_.anchos[size_t(c)] * kTwipsPorPixel);
            if (x + ancho > p_.ScaleWidth() + kHolguraBorde)
                break;
            if (ancho <= 0)
                continue;
            Celda(fila, c, x, ancho, alto);
            x += ancho + kSeparacionCeldas;
        }
        y_ += alto;
    }

    void Celda(int fila, int columna, double x, double ancho, double alto)
    {
        const QFont& fuente = g_.fuente;
        p_.FontName = fuente.family();
        p_.FontSize = fuente.pointSizeF() > 0 ? fuente.pointSizeF() : 8;
        p_.FontBold = fila > 0 && g_.negritas[size_t(fila)];
        p_.FontItalic = fuente.italic();
        p_.Caja(x, y_, x + ancho, y_ + alto);
        const QString texto = TextoQueCabe(g_.textos.Texto(fila, columna), ancho);
        if (texto.isEmpty())
            return;
        const Qt::Alignment a = fila == 0 ? Qt::AlignHCenter : g_.alineaciones[size_t(columna)];
        const double hueco = ancho - p_.TextWidth(texto);
        double desde = 0;
        if (a & Qt::AlignHCenter)
            desde = hueco / 2;
        else if (a & Qt::AlignRight)
            desde = hueco;
        p_.CurrentX = x + desde;
        p_.CurrentY = y_;
        p_.Texto(texto);
    }

    // A text wider than its cell is cut with "…", as the grid shows it, so
    // that it stays inside its frame instead of running over the next cell.
    QString TextoQueCabe(const QString& texto, double ancho) const
    {
        if (p_.TextWidth(texto) <= ancho)
            return texto;
        const QString puntos = QStringLiteral("…");
        qsizetype cabe = 0;
        for (qsizetype desde = 1, hasta = texto.size() - 1; desde <= hasta;) {
            const qsizetype n = (desde + hasta) / 2;
            if (p_.TextWidth(texto.left(n) + puntos) <= ancho) {
                cabe = n;
                desde = n + 1;
            } else {
                hasta = n - 1;
            }
        }
        if (cabe > 0)
            return texto.left(cabe) + puntos;
        return p_.TextWidth(puntos) <= ancho ? puntos : QString();
    }

    Impresora& p_;
    const RejillaTomada& g_;
    double y_ = 0;
};

// The grid prints in twips, as it is drawn. When its columns are wider
// than the sheet's printable width, or the sheet is narrower than an
// upright A4 (A5, Executive), the whole grid shrinks in one proportion, its
// text with its cells: to the columns' width, so that every column prints
// under its heading rather than the last ones (the totals of an invoice
// list) being left off without a word, and at least to an A4's, so that a
// narrower sheet holds what an A4 does. A grid that fits a sheet as wide as
// an A4 or wider prints on the paper's twips.
void EscalaRejilla(Impresora& p, double anchoTwips)
{
    const QSizeF area = AreaImprimible(p.Ajustes());
    const double hoja = qMax(area.width(), kAnchoAreaVertical);
    const double ancho = qMax(hoja, anchoTwips / kTwipsPorMm);
    if (ancho <= area.width()) {
        p.EscalaUsuario(area.width() * kTwipsPorMm, area.height() * kTwipsPorMm);
        return;
    }
    // The sheet as one that wide, as long in proportion.
    const double proporcion = area.width() / ancho;
    const QSizeF diseño(ancho, area.height() / proporcion);
    p.EscalaFormulario(diseño.width() * kTwipsPorMm, diseño.height() * kTwipsPorMm, diseño);
}

} // namespace

bool ImprimeRejilla(QWidget* padre, Modelo& m, const Rejilla& g)
{
    if (!PideFicheroPdfActual(padre, m))
        return false;
    Impresora p;
    const RejillaTomada tomada(g);
    ImpresionRejilla impresion(p, tomada);
    EscalaRejilla(p, impresion.Ancho());
    // A cancelled printout prints nothing and leaves the grid as it was.
    if (!PreparaPaginas(padre, p, QStringLiteral("Preparando la lista..."), g.Filas() - 1, [&] { impresion.Imprime(); }))
        return false;
    return TerminaDocumento(padre, m, p, false);
}
