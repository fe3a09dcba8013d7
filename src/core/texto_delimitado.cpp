#include "core/texto_delimitado.h"

#include "base/cp1252.h"
#include "base/textos.h"

#include <cmath>

bool LectorDelimitado::EsFinDeLinea(qsizetype p) const
{
    return datos_[p] == '\r' || datos_[p] == '\n';
}

bool LectorDelimitado::Fin()
{
    while (pos_ < datos_.size() && (datos_[pos_] == ' ' || EsFinDeLinea(pos_)))
        ++pos_;
    return pos_ >= datos_.size();
}

// Past the comma or the line end that closes a value; a CR LF is one end.
void LectorDelimitado::SaltaSeparador()
{
    if (pos_ >= datos_.size())
        return;
    if (datos_[pos_] == '\r' && pos_ + 1 < datos_.size() && datos_[pos_ + 1] == '\n')
        ++pos_;
    ++pos_;
}

QString LectorDelimitado::Valor()
{
    const qsizetype n = datos_.size();
    while (pos_ < n && datos_[pos_] == ' ')
        ++pos_;
    qsizetype inicio = pos_;
    qsizetype fin = pos_;
    if (pos_ < n && datos_[pos_] == '"') {
        inicio = ++pos_;
        while (pos_ < n && datos_[pos_] != '"')
            ++pos_;
        fin = pos_;
        // What follows the closing quote up to the separator belongs to no value.
        while (pos_ < n && datos_[pos_] != ',' && !EsFinDeLinea(pos_))
            ++pos_;
    } else {
        while (pos_ < n && datos_[pos_] != ',' && !EsFinDeLinea(pos_))
            ++pos_;
        fin = pos_;
    }
    SaltaSeparador();
    return TextoDeCp1252(datos_.mid(inicio, fin - inicio));
}

QByteArray LineaDelimitada(const QStringList& valores)
{
    QByteArray linea;
    for (qsizetype i = 0; i < valores.size(); ++i) {
        if (i > 0)
            linea.append(',');
        // A double quote would close the value early and the rest of the
        // value, up to its next comma, would become the next one: every
        // later value of the file would then be read one place out. It is
        // written as a single quote, which keeps the values in step.
        QString valor = valores[i];
        valor.replace(QLatin1Char('"'), QLatin1Char('\''));
        linea.append('"').append(Cp1252DeTexto(valor)).append('"');
    }
    return linea.append("\r\n");
}

int EnteroDelimitado(const QString& valor)
{
    const double numero = NumeroInicial(valor);
    if (!std::isfinite(numero))
        return 0;
    return int(qBound(-2147483648.0, std::trunc(numero), 2147483647.0));
}

qint16 VerdadDelimitada(const QString& valor)
{
    QString texto = valor.trimmed();
    texto.remove(QLatin1Char('#'));
    if (texto.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0
        || texto.compare(QLatin1String("Verdadero"), Qt::CaseInsensitive) == 0)
        return -1;
    return EnteroDelimitado(texto) != 0 ? -1 : 0;
}
