#include "base/textos.h"

#include <QLocale>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

QString ConRegla(double valor, int digitos)
{
    // What is not a number (a damaged or foreign file) shows as 0, as an
    // amount does: never "NAN" or "INF" on screen or paper.
    if (valor == 0.0 || !std::isfinite(valor))
        return QStringLiteral(" 0");
    // The C library's "%.*G" in its own "C" locale: never the system's,
    // whose decimal comma (a Spanish system's) would take the point's place.
    char buf[64];
    char* fin = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::general, digitos).ptr;
    // Its "G": the exponent's "E", "INF".
    for (char* c = buf; c != fin; ++c)
        if (*c >= 'a' && *c <= 'z')
            *c = char(*c - 'a' + 'A');
    QString t = QString::fromLatin1(buf, fin - buf);
    if (!t.startsWith(QLatin1Char('-')))
        t.prepend(QLatin1Char(' '));
    return t;
}

bool EsBlanco(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

} // namespace

QString TextoNumero(float valor) { return ConRegla(double(valor), 7); }
QString TextoNumero(double valor) { return ConRegla(valor, 15); }

QString TextoNumero(int valor)
{
    return valor < 0 ? QString::number(valor) : QLatin1Char(' ') + QString::number(valor);
}

double NumeroInicial(const QString& texto)
{
    // Collect the characters of the leading number, blanks left out, then let
    // the C library convert them.
    QByteArray numero;
    int i = 0;
    const int n = int(texto.size());
    auto salta = [&] { while (i < n && EsBlanco(texto[i])) ++i; };
    auto digitos = [&] {
        bool alguno = false;
        for (salta(); i < n && texto[i].isDigit() && texto[i].unicode() < 128; salta()) {
            numero.append(char(texto[i].unicode()));
            ++i;
            alguno = true;
        }
        return alguno;
    };
    salta();
    if (i < n && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+')))
        numero.append(char(texto[i++].unicode()));
    bool entero = digitos();
    bool fraccion = false;
    if (i < n && texto[i] == QLatin1Char('.')) {
        numero.append('.');
        ++i;
        fraccion = digitos();
    }
    if (!entero && !fraccion)
        return 0.0;
    if (i < n && (texto[i].toUpper() == QLatin1Char('E') || texto[i].toUpper() == QLatin1Char('D'))) {
        QByteArray exponente("e");
        int j = i + 1;
        if (j < n && (texto[j] == QLatin1Char('-') || texto[j] == QLatin1Char('+')))
            exponente.append(char(texto[j++].unicode()));
        const int inicio = j;
        while (j < n && texto[j].isDigit() && texto[j].unicode() < 128)
            exponente.append(char(texto[j++].unicode()));
        if (j > inicio)
            numero.append(exponente);
    }
    // Read in the C locale: the system's (a Spanish one) would stop at the
    // point and drop the decimals.
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    const double v = strtod_l(numero.constData(), nullptr, c);
    return std::isfinite(v) ? v : 0.0;
}

QString CabeceraImpuesto(const QString& nombreImpuesto)
{
    static const QStringList iva = {QStringLiteral("Iva"), QStringLiteral("iva"), QStringLiteral("IVA")};
    static const QStringList igic = {QStringLiteral("Igic"), QStringLiteral("igic"), QStringLiteral("IGIC")};
    if (iva.contains(nombreImpuesto))
        return QStringLiteral("Iva");
    if (igic.contains(nombreImpuesto))
        return QStringLiteral("Igic");
    return {};
}

QString ColumnaImpuesto(const QString& nombreImpuesto)
{
    const QString impuesto = CabeceraImpuesto(nombreImpuesto);
    return impuesto.isEmpty() ? impuesto : impuesto.rightJustified(10);
}

QString TextoDecimalesFijos(double valor)
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(std::isfinite(valor) ? valor : 0.0, 'f', 2);
}

double RedondeaPar(double valor) { return std::nearbyint(valor); }

double RedondeaPar(double valor, int decimales)
{
    const double f = std::pow(10.0, decimales);
    return std::nearbyint(valor * f) / f;
}

namespace {
const QDate kDiaCero(1899, 12, 30);
}

double DiaOle(const QDate& fecha)
{
    return fecha.isValid() ? double(kDiaCero.daysTo(fecha)) : 0.0;
}

double HoraOle(const QTime& hora)
{
    return hora.isValid() ? hora.msecsSinceStartOfDay() / 86400000.0 : 0.0;
}

double FechaHoraOle(const QDateTime& momento)
{
    return DiaOle(momento.date()) + HoraOle(momento.time());
}

QDate FechaDeDiaOle(double dia)
{
    if (!std::isfinite(dia) || std::fabs(dia) > 3.0e6)
        return {};
    return kDiaCero.addDays(qint64(std::trunc(dia)));
}

QTime HoraDeDiaOle(double dia)
{
    if (!std::isfinite(dia))
        return {};
    double fraccion = std::fabs(dia - std::trunc(dia));
    qint64 segundos = qint64(std::llround(fraccion * 86400.0));
    if (segundos >= 86400)
        segundos = 86399;
    return QTime(0, 0).addSecs(int(segundos));
}

double HoyOle() { return DiaOle(QDate::currentDate()); }
double AhoraHoraOle()
{
    const QTime t = QTime::currentTime();
    return HoraOle(QTime(t.hour(), t.minute(), t.second()));
}

QString TextoFechaCorta(double dia)
{
    return FechaDeDiaOle(dia).toString(QStringLiteral("dd/MM/yyyy"));
}

QString TextoFechaOVacia(double dia)
{
    return dia == 0 ? QString() : TextoFechaCorta(dia);
}

QString TextoFechaLocalOVacia(double dia)
{
    return dia == 0 ? QString() : QLocale().toString(FechaDeDiaOle(dia), QLocale::ShortFormat);
}

QString TextoNumeroSistema(double valor, int digitos)
{
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local.toString(std::isfinite(valor) ? valor : 0.0, 'g', digitos);
}

QString NombreDeRuta(const QString& ruta)
{
    const qsizetype barra = qMax(ruta.lastIndexOf(QLatin1Char('/')), ruta.lastIndexOf(QLatin1Char('\\')));
    return barra < 0 ? ruta : ruta.mid(barra + 1);
}

QString TextoImporte(double valor)
{
    if (!std::isfinite(valor))
        valor = 0;
    // Grouped by threes from four digits on, whatever the locale's own rule.
    const QLocale local;
    const QString digitos = QString::number(std::fabs(valor), 'f', 2);
    const qsizetype punto = digitos.indexOf(QLatin1Char('.'));
    QString entero = digitos.left(punto);
    for (qsizetype k = entero.size() - 3; k > 0; k -= 3)
        entero.insert(k, local.groupSeparator());
    const QString texto = entero + local.decimalPoint() + digitos.mid(punto + 1);
    return valor <= -0.005 ? local.negativeSign() + texto : texto;
}

int SignoImporte(double valor)
{
    if (!std::isfinite(valor))
        return 0;
    const double centimos = std::round(valor * 100);
    return centimos > 0 ? 1 : centimos < 0 ? -1 : 0;
}

QString CifrasDeTexto(const QString& texto)
{
    // An amount written with both marks ("1.234,56") groups its thousands
    // with the first and has its decimals after the last: each "," made a
    // point, it would be read as 1.234.
    if (texto.contains(QLatin1Char('.')) && texto.contains(QLatin1Char(',')))
        return CifrasDeImporte(texto);
    QString limpio;
    for (const QChar c : texto)
        if (c.isDigit() || c == QLatin1Char('.'))
            limpio += c;
        else if (c == QLatin1Char(','))
            limpio += QLatin1Char('.');
    return limpio;
}

QString CifrasDeImporte(const QString& texto)
{
    const QChar punto = QLatin1Char('.');
    const QChar coma = QLatin1Char(',');
    const qsizetype ultimoPunto = texto.lastIndexOf(punto);
    const qsizetype ultimaComa = texto.lastIndexOf(coma);
    // The decimal mark: the later of the two when both are there, else the
    // one that is there, unless it repeats and so groups thousands.
    QChar decimal;
    if (ultimoPunto >= 0 && ultimaComa >= 0)
        decimal = ultimoPunto > ultimaComa ? punto : coma;
    else if (ultimoPunto >= 0 && texto.count(punto) == 1)
        decimal = punto;
    else if (ultimaComa >= 0 && texto.count(coma) == 1)
        decimal = coma;
    const qsizetype posicion = decimal.isNull() ? -1 : texto.lastIndexOf(decimal);
    QString limpio;
    for (qsizetype k = 0; k < texto.size(); ++k) {
        const QChar c = texto[k];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            limpio += c;
        else if (k == posicion)
            limpio += punto;
    }
    return limpio;
}

namespace {

bool EsCifraOMarca(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(',');
}

} // namespace

double NumeroDeCifras(const QString& texto)
{
    qsizetype inicio = 0;
    while (inicio < texto.size() && EsBlanco(texto[inicio]))
        ++inicio;
    QString numero;
    if (inicio < texto.size() && (texto[inicio] == QLatin1Char('-') || texto[inicio] == QLatin1Char('+')))
        numero += texto[inicio++];
    qsizetype fin = inicio;
    while (fin < texto.size() && (EsCifraOMarca(texto[fin]) || EsBlanco(texto[fin])))
        ++fin;
    return NumeroInicial(numero + CifrasDeTexto(texto.mid(inicio, fin - inicio)));
}

double NumeroDeRespuesta(const QString& respuesta, bool conSigno)
{
    QString cifras;
    for (const QChar c : respuesta)
        if (EsCifraOMarca(c) || (conSigno && c == QLatin1Char('-')))
            cifras += c;
    return NumeroDeCifras(cifras);
}
