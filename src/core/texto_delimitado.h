#pragma once
// The delimited text files of the program folder: the authorised-products
// list and the text catalogues of integrated production. Windows-1252 text
// whose values are separated by commas and line ends alike, so a record may
// span lines and a line may hold more than one record.

#include <QByteArray>
#include <QString>
#include <QStringList>

class LectorDelimitado {
public:
    explicit LectorDelimitado(QByteArray datos) : datos_(std::move(datos)) {}

    // Between records: passes over blanks and empty lines, which start no
    // record of their own, and tells whether anything is left.
    bool Fin();

    // The next value. One that begins with a double quote runs to the next
    // double quote, commas and line ends included; the quotes are dropped and
    // whatever stands between the closing quote and the next separator is
    // passed over. Any other runs to the next comma or line end, its leading
    // blanks dropped. CR LF counts as one line end. Past the end: empty.
    QString Valor();

private:
    bool EsFinDeLinea(qsizetype p) const;
    void SaltaSeparador();

    QByteArray datos_;
    qsizetype pos_ = 0;
};

// One record as the writer writes it: every value in double quotes (a double
// quote inside a value as a single quote, since no reader could tell it from
// the closing one), a comma without blank between values, CR LF at the end,
// in Windows-1252.
QByteArray LineaDelimitada(const QStringList& valores);

// A whole number value of such a file ("12", " 3", "-1"); anything that does
// not start with a number reads 0.
int EnteroDelimitado(const QString& valor);
// A truth value as such files write it ("#TRUE#", "True", "-1"); anything
// else reads 0 (false), -1 otherwise.
qint16 VerdadDelimitada(const QString& valor);
