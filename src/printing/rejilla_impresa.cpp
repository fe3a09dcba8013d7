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

constexpr double kTwipsPorMm = 1440.0 / 25.4;
constexpr int kTwipsPorPixel = 15;
constexpr double kSeparacionCeldas = 10;

class ImpresionRejilla {
public:
    ImpresionRejilla(Impresora& p, const Rejilla& g) : p_(p), g_(g) {}

    void Imprime()
    {
        const int ultima = UltimaConTexto();
        for (int f = 1; f <= ultima; ++f) {
            if (y_ == 0)
                Fila(0);
            Fila(f);
            if (f < ultima && y_ + Alto(f + 1) > p_.ScaleHeight()) {
                p_.NewPage();
                y_ = 0;
            }
        }
    }

private:
    // The grid keeps the rows of a longer list shown before (a stock list
    // after the movements): the blank rows after the list are no part of it.
    int UltimaConTexto() const
    {
        for (int f = g_.Filas() - 1; f >= 1; --f)
            for (int c = 0; c < g_.Columnas(); ++c)
                if (!g_.Texto(f, c).isEmpty())
                    return f;
        return 0;
    }

    double Alto(int fila) const
    {
        const int pixeles = fila == 0 ? g_.horizontalHeader()->height() : g_.rowHeight(fila - 1);
        return double(pixeles * kTwipsPorPixel);
    }

    void Fila(int fila)
    {
        const double alto = Alto(fila);
        if (alto <= 0)
            return;
        double x = 0;
        for (int c = 0; c < g_.Columnas(); ++c) {
            const double ancho = double(g_.columnWidth(c) * kTwipsPorPixel);
            if (x + ancho > p_.ScaleWidth())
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
        const QFont fuente = g_.font();
        p_.FontName = fuente.family();
        p_.FontSize = fuente.pointSizeF() > 0 ? fuente.pointSizeF() : 8;
        p_.FontBold = fila > 0 && g_.Negrita(fila, columna);
        p_.FontItalic = fuente.italic();
        p_.Caja(x, y_, x + ancho, y_ + alto);
        const QString texto = TextoQueCabe(g_.Texto(fila, columna), ancho);
        if (texto.isEmpty())
            return;
        const Qt::Alignment a = fila == 0 ? Qt::AlignHCenter : g_.Alineacion(columna);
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
    const Rejilla& g_;
    double y_ = 0;
};

// The grid prints in twips, as it is drawn, its columns as far as the sheet
// is wide. On a sheet narrower than an upright A4 (A5, Executive) the whole
// grid shrinks in the proportion of the widths, its text with its cells, so
// that the columns an A4 sheet holds are all on the page rather than the
// last ones left off without a word; on a sheet as wide or wider the twips
// are the paper's.
void EscalaRejilla(Impresora& p)
{
    const QSizeF area = AreaImprimible(p.Ajustes());
    const double proporcion = area.width() / kAnchoAreaVertical;
    if (proporcion >= 1) {
        p.EscalaUsuario(area.width() * kTwipsPorMm, area.height() * kTwipsPorMm);
        return;
    }
    // The sheet as an A4-wide one, as long in proportion.
    const QSizeF diseño(kAnchoAreaVertical, area.height() / proporcion);
    p.EscalaFormulario(diseño.width() * kTwipsPorMm, diseño.height() * kTwipsPorMm, diseño);
}

} // namespace

bool ImprimeRejilla(QWidget* padre, Modelo& m, const Rejilla& g)
{
    if (!PideFicheroPdfActual(padre))
        return false;
    Impresora p;
    EscalaRejilla(p);
    ImpresionRejilla(p, g).Imprime();
    return TerminaDocumento(padre, m, p, false);
}
