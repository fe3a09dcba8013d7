#include "support/celdas_impresas.h"

#include <QHash>
#include <QRectF>

#include <vector>

namespace {

// Half the width of a rule's ink (the pen the output draws rules with).
constexpr double kMediaRaya = 0.1;

struct Raya {
    double x1, y1, x2, y2;
};

std::vector<Raya> RayasDePagina(const PaginaImpresa& pagina)
{
    std::vector<Raya> rayas;
    for (const OperacionImpresa& op : pagina.operaciones) {
        if (op.tipo == OperacionImpresa::Tipo::Linea) {
            rayas.push_back({qMin(op.x, op.x2), qMin(op.y, op.y2), qMax(op.x, op.x2), qMax(op.y, op.y2)});
        } else if (op.tipo == OperacionImpresa::Tipo::Caja) {
            const double l = qMin(op.x, op.x2), r = qMax(op.x, op.x2);
            const double t = qMin(op.y, op.y2), b = qMax(op.y, op.y2);
            rayas.push_back({l, t, r, t});
            rayas.push_back({l, b, r, b});
            rayas.push_back({l, t, l, b});
            rayas.push_back({r, t, r, b});
        }
    }
    return rayas;
}

QString Describe(size_t pagina, const OperacionImpresa& op, const QRectF& tinta)
{
    return QStringLiteral("página %1: «%2» de (%3, %4) a (%5, %6)")
        .arg(pagina + 1)
        .arg(op.texto.trimmed().left(40))
        .arg(tinta.left(), 0, 'f', 2)
        .arg(tinta.top(), 0, 'f', 2)
        .arg(tinta.right(), 0, 'f', 2)
        .arg(tinta.bottom(), 0, 'f', 2);
}

// The texts of a page in drawing order, trimmed.
QStringList TextosRecortados(const PaginaImpresa& pagina)
{
    QStringList textos;
    for (const OperacionImpresa& op : pagina.operaciones)
        if (op.tipo == OperacionImpresa::Tipo::Texto && !op.texto.trimmed().isEmpty())
            textos << op.texto.trimmed();
    return textos;
}

// Whether the texts after textos[i] go on with `resto`, piece by piece, to
// its end: a value wrapped in lines (or an identifier in a cell) is not cut.
bool SigueEnLasSiguientes(const QStringList& textos, qsizetype i, QString resto)
{
    for (qsizetype j = i + 1; j < textos.size() && !resto.isEmpty(); ++j) {
        resto = resto.trimmed();
        if (!resto.startsWith(textos[j]))
            return false;
        resto = resto.mid(textos[j].size());
    }
    return resto.trimmed().isEmpty();
}

// The cut a legend line spells out before " = " and the whole value, when
// that value starts with the cut; none otherwise.
QString CorteDeLeyenda(const QString& linea)
{
    const qsizetype igual = linea.indexOf(QStringLiteral(" = "));
    if (igual < 0)
        return {};
    QString corte = linea.left(igual);
    if (corte.startsWith(QStringLiteral("Nota: ")))
        corte = corte.mid(6);
    while (corte.endsWith(QLatin1Char(' ')))
        corte.chop(1);
    if (corte.endsWith(QStringLiteral("...")))
        corte.chop(3);
    corte = corte.trimmed();
    return linea.mid(igual + 3).startsWith(corte) ? corte : QString();
}

} // namespace

QStringList TextosSobreRayas(const DocumentoImpreso& doc, double margen)
{
    const double holgura = margen + kMediaRaya;
    QStringList sobre;
    for (size_t n = 0; n < doc.paginas.size(); ++n) {
        const std::vector<Raya> rayas = RayasDePagina(doc.paginas[n]);
        for (const OperacionImpresa& op : doc.paginas[n].operaciones) {
            if (op.tipo != OperacionImpresa::Tipo::Texto)
                continue;
            const QRectF tinta = MetricasSistema().CajaTinta(op.fuente, op.texto).translated(op.x, op.y);
            if (tinta.isEmpty())
                continue;
            for (const Raya& r : rayas) {
                const bool horizontal = r.y1 == r.y2;
                const bool cruzan =
                    horizontal ? qMin(r.x2, tinta.right()) - qMax(r.x1, tinta.left()) > 0.05 &&
                                     r.y1 > tinta.top() - holgura && r.y1 < tinta.bottom() + holgura
                               : r.x1 == r.x2 && qMin(r.y2, tinta.bottom()) - qMax(r.y1, tinta.top()) > 0.05 &&
                                     r.x1 > tinta.left() - holgura && r.x1 < tinta.right() + holgura;
                if (!cruzan)
                    continue;
                sobre << Describe(n, op, tinta)
                             + QStringLiteral(" junto a la raya de (%1, %2) a (%3, %4)")
                                   .arg(r.x1, 0, 'f', 2)
                                   .arg(r.y1, 0, 'f', 2)
                                   .arg(r.x2, 0, 'f', 2)
                                   .arg(r.y2, 0, 'f', 2);
                break;
            }
        }
    }
    return sobre;
}

QStringList IdentificadoresCortados(const DocumentoImpreso& doc, const QStringList& identificadores)
{
    QStringList cortados;
    for (size_t n = 0; n < doc.paginas.size(); ++n) {
        const QStringList textos = TextosRecortados(doc.paginas[n]);
        for (qsizetype i = 0; i < textos.size(); ++i)
            for (const QString& id : identificadores) {
                if (textos[i].endsWith(id))
                    continue;
                for (qsizetype k = id.size() - 1; k >= 4; --k) {
                    if (!textos[i].endsWith(id.left(k)))
                        continue;
                    if (!SigueEnLasSiguientes(textos, i, id.mid(k)))
                        cortados << QStringLiteral("página %1: «%2» de «%3»").arg(n + 1).arg(textos[i], id);
                    break;
                }
            }
    }
    return cortados;
}

// Whether each text of a page goes on a line wrapped before it: a legend
// line ("... = ...") and each of its lines left open by a blank at their
// end, or a value of `valores` whose line before it, left open by a blank,
// and it stand together in the value.
std::vector<bool> SiguenLineaAnterior(const PaginaImpresa& pagina, const QStringList& valores)
{
    std::vector<bool> siguen;
    bool leyenda = false;
    QString anterior;
    for (const OperacionImpresa& op : pagina.operaciones) {
        if (op.tipo != OperacionImpresa::Tipo::Texto || op.texto.trimmed().isEmpty())
            continue;
        bool sigue = leyenda;
        if (!sigue && anterior.endsWith(QLatin1Char(' '))) {
            const QString juntas = anterior.trimmed() + QLatin1Char(' ') + op.texto.trimmed();
            for (const QString& valor : valores)
                sigue = sigue || valor.contains(juntas);
        }
        siguen.push_back(sigue);
        leyenda = (leyenda || op.texto.contains(QStringLiteral(" = "))) && op.texto.endsWith(QLatin1Char(' '));
        anterior = op.texto;
    }
    return siguen;
}

QStringList CortesSinLeyenda(const DocumentoImpreso& doc, const QStringList& valores)
{
    QStringList todos;
    for (const PaginaImpresa& pagina : doc.paginas)
        todos << TextosRecortados(pagina);
    QStringList sinLeyenda;
    for (size_t n = 0; n < doc.paginas.size(); ++n) {
        const QStringList textos = TextosRecortados(doc.paginas[n]);
        const std::vector<bool> siguen = SiguenLineaAnterior(doc.paginas[n], valores);
        for (qsizetype i = 0; i < textos.size(); ++i)
            for (const QString& valor : valores) {
                const QString& t = textos[i];
                if (siguen[size_t(i)])
                    continue;
                if (t.size() < 3 || t.size() >= valor.trimmed().size() || !valor.startsWith(t) ||
                    SigueEnLasSiguientes(textos, i, valor.mid(t.size())))
                    continue;
                // Its legend line: the cell's characters, then the whole
                // value (a value a cell makes of it, such as an address
                // composed of the typed one, counts).
                bool explicado = false;
                for (const QString& linea : todos)
                    explicado = explicado || CorteDeLeyenda(linea) == t;
                if (!explicado)
                    sinLeyenda << QStringLiteral("página %1: «%2» de «%3»").arg(n + 1).arg(t, valor);
            }
    }
    sinLeyenda.removeDuplicates();
    return sinLeyenda;
}

QStringList LeyendasRepetidas(const DocumentoImpreso& doc)
{
    QStringList repetidas;
    for (size_t n = 0; n < doc.paginas.size(); ++n) {
        // The legend lines of one table follow one another: a text of
        // another kind (another table) starts a new run.
        QHash<QString, int> veces;
        for (const QString& t : TextosRecortados(doc.paginas[n])) {
            if (CorteDeLeyenda(t).isEmpty()) {
                veces.clear();
                continue;
            }
            if (++veces[t] == 2)
                repetidas << QStringLiteral("página %1: «%2»").arg(n + 1).arg(t);
        }
    }
    return repetidas;
}

QStringList TextosApretados(const DocumentoImpreso& doc, double minimo, const QStringList& solo)
{
    const auto mirado = [&solo](const QString& texto) {
        if (solo.isEmpty())
            return true;
        for (const QString& valor : solo)
            if (texto.contains(valor))
                return true;
        return false;
    };
    QStringList apretados;
    for (size_t n = 0; n < doc.paginas.size(); ++n)
        for (const OperacionImpresa& op : doc.paginas[n].operaciones)
            if (op.tipo == OperacionImpresa::Tipo::Texto && op.fuente.Ancho < minimo - 0.01 && mirado(op.texto))
                apretados << QStringLiteral("página %1: «%2» al %3 %")
                                 .arg(n + 1)
                                 .arg(op.texto.trimmed().left(40))
                                 .arg(op.fuente.Ancho, 0, 'f', 1);
    return apretados;
}
