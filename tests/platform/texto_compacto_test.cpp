#include "platform/progreso.h"
#include "platform/redactor_texto.h"
#include "platform/rtf.h"
#include "platform/texto_compacto.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <functional>

namespace prueba_texto_compacto_test {

namespace {

QTextCharFormat Base()
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{QStringLiteral("Courier New")});
    f.setFontPointSize(12);
    f.setFontWeight(QFont::Bold);
    f.setFontItalic(false);
    f.setFontUnderline(false);
    return f;
}

QFont Fuente()
{
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(12);
    f.setBold(true);
    return f;
}

// Every paragraph: its alignment, its mark's format and each run with its
// whole format, so that two documents compare in everything the box shows
// and the files keep.
QString Volcado(const QTextDocument& doc)
{
    const auto formato = [](const QTextCharFormat& f) {
        QString s;
        const auto propiedades = f.properties();
        for (auto it = propiedades.cbegin(); it != propiedades.cend(); ++it)
            s += QStringLiteral("%1=%2;").arg(it.key()).arg(it.value().toString());
        return s;
    };
    QString s;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        s += QStringLiteral("[%1|%2]").arg(int(b.blockFormat().alignment())).arg(formato(b.charFormat()));
        for (auto it = b.begin(); !it.atEnd(); ++it)
            s += QLatin1Char('{') + formato(it.fragment().charFormat()) + QLatin1Char('}') + it.fragment().text();
        s += QLatin1Char('\n');
    }
    return s;
}

// What the reports write: formats switched on and off, aligned
// paragraphs, line breaks of every kind inside a text, empty lines in
// other sizes, characters outside a byte and a last empty paragraph.
void Informe(EscritorTexto& e)
{
    e.Anade(QStringLiteral("    CUADERNO"));
    e.EstableceAlineacion(Qt::AlignHCenter);
    e.SaltoLinea();
    e.EstableceAlineacion(Qt::AlignLeft);
    e.EstableceCursiva(true);
    e.EstableceTamaño(10);
    e.Anade(QStringLiteral("               Dirección: "));
    e.EstableceCursiva(false);
    e.EstableceTamaño(12);
    e.Anade(QStringLiteral("C/ Año 5 € → {x}\\"));
    e.Anade(QStringLiteral("a\r\nb\rc\nd"));
    e.SaltoLinea();
    e.EstableceTamaño(8);
    e.SaltoLinea();
    e.EstableceTamaño(0);
    e.EstableceNegrita(false);
    e.EstableceSubrayado(true);
    e.EstableceColor(QColor(200, 0, 0));
    e.Anade(QStringLiteral("rojo"));
    e.EstableceColor(QColor());
    e.EstableceAlineacion(Qt::AlignRight);
    e.Anade(QStringLiteral(" y\tsin color"));
    e.EstableceCursiva(true);
    e.Anade(QStringLiteral(" y más"));
    e.SaltoLinea();
}

struct Escrito {
    std::unique_ptr<QTextDocument> documento = std::make_unique<QTextDocument>();
    std::unique_ptr<TextoCompacto> compacto = std::make_unique<TextoCompacto>(Base(), Fuente());
    QTextCharFormat formatoFinal;
};

Escrito EscribeAmbos(const std::function<void(EscritorTexto&)>& escribe)
{
    Escrito e;
    e.documento->setDefaultFont(Fuente());
    RedactorTexto::PreparaDocumento(*e.documento, Base());
    RedactorTexto redactor(*e.documento, Base());
    escribe(redactor);
    e.formatoFinal = redactor.Formato();
    escribe(*e.compacto);
    return e;
}

std::unique_ptr<QTextDocument> Vuelto(const TextoCompacto& t, qint64 desde = 0, qint64 n = -1)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(t.Fuente());
    t.Vuelca(desde, n < 0 ? t.NumParrafos() - desde : n, *doc);
    return doc;
}

QByteArray RtfDe(const TextoCompacto& t)
{
    QByteArray rtf;
    EXPECT_TRUE(EscribeRtf(t, [&rtf](const QByteArray& pieza) {
        rtf += pieza;
        return true;
    }));
    return rtf;
}

} // namespace

// The compact text holds what the laid-out writer writes, and gives the
// same document, the same RTF bytes and the same plain text.
TEST(TextoCompacto, GuardaLoMismoQueElDocumentoEscrito)
{
    const Escrito e = EscribeAmbos(Informe);
    ASSERT_EQ(e.compacto->NumParrafos(), e.documento->blockCount());
    EXPECT_EQ(Volcado(*Vuelto(*e.compacto)).toStdString(), Volcado(*e.documento).toStdString());
    EXPECT_EQ(RtfDe(*e.compacto).toStdString(), EscribeRtf(*e.documento).toStdString());
    EXPECT_EQ(e.compacto->TextoPlano(), e.documento->toPlainText());
    EXPECT_EQ(e.compacto->FormatoActual(), e.formatoFinal);

    QTemporaryDir dir;
    const QString rtf = dir.filePath(QStringLiteral("informe.rtf"));
    const QString txt = dir.filePath(QStringLiteral("informe.txt"));
    QString error;
    ASSERT_TRUE(e.compacto->GuardaRtf(rtf, &error)) << error.toStdString();
    ASSERT_TRUE(e.compacto->GuardaTextoPlano(txt, &error)) << error.toStdString();
    EXPECT_EQ(LeeBytes(rtf), EscribeRtf(*e.documento));
    EXPECT_EQ(LeeBytes(txt), e.documento->toPlainText().toUtf8());
}

// A window of paragraphs edited in a document of its own goes back in
// place of the paragraphs it was made from, however many it has now.
TEST(TextoCompacto, SustituyeUnaVentanaEditada)
{
    struct Caso {
        qint64 desde;
        qint64 n;
        int parrafoEditado;
        const char* esperado;
    };
    const Caso casos[] = {
        {3, 3, 1, "p0\np1\np2\np3\nnuevo\np4 editado\np5\np6\np7\np8\np9"},
        {7, 3, 2, "p0\np1\np2\np3\np4\np5\np6\np7\np8\nnuevo\np9 editado"},
        {0, 2, 0, "nuevo\np0 editado\np1\np2\np3\np4\np5\np6\np7\np8\np9"},
    };
    for (const Caso& c : casos) {
        TextoCompacto t(Base(), Fuente());
        for (int i = 0; i < 10; ++i) {
            if (i > 0)
                t.SaltoLinea();
            t.EstableceCursiva(i % 2 == 1);
            t.Anade(QStringLiteral("p%1").arg(i));
        }
        const auto ventana = Vuelto(t, c.desde, c.n);
        QTextCursor cursor(ventana->findBlockByNumber(c.parrafoEditado));
        cursor.insertText(QStringLiteral("nuevo"));
        cursor.insertBlock();
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(QStringLiteral(" editado"));
        EXPECT_EQ(t.Sustituye(c.desde, c.n, *ventana), c.n + 1) << c.desde;
        EXPECT_EQ(t.TextoPlano(), QString::fromUtf8(c.esperado)) << c.desde;
        // The paragraphs around keep their formats: odd ones in italic.
        const auto todo = Vuelto(t);
        for (QTextBlock b = todo->begin(); b.isValid(); b = b.next()) {
            const QString texto = b.text();
            if (texto.size() == 2 && texto.startsWith(QLatin1Char('p'))) {
                EXPECT_EQ(b.begin().fragment().charFormat().fontItalic(), texto[1].digitValue() % 2 == 1)
                    << texto.toStdString();
            }
        }
    }
}

// A text written in two, the second part apart and appended, is the text
// written at once: paragraphs of no, one, two and more runs, the second
// part's first paragraph joined to the first part's last.
TEST(TextoCompacto, AnexarEsEscribirSeguido)
{
    const auto primera = [](EscritorTexto& e) {
        Informe(e);
        e.EstableceSubrayado(false);
        e.Anade(QStringLiteral("sigue "));
    };
    const auto segunda = [](EscritorTexto& e) {
        e.Anade(QStringLiteral("en la misma línea"));
        e.EstableceColor(QColor(0, 0, 200));
        e.Anade(QStringLiteral(" azul"));
        e.SaltoLinea();
        Informe(e);
    };
    const Escrito seguido = EscribeAmbos([&](EscritorTexto& e) {
        primera(e);
        segunda(e);
    });
    TextoCompacto junto(Base(), Fuente());
    primera(junto);
    TextoCompacto aparte(junto.FormatoActual(), Fuente());
    aparte.EstableceAlineacion(junto.AlineacionActual());
    segunda(aparte);
    junto.Anexa(std::move(aparte));
    EXPECT_EQ(Volcado(*Vuelto(junto)).toStdString(), Volcado(*seguido.documento).toStdString());
    EXPECT_EQ(junto.FormatoActual(), seguido.formatoFinal);
    // What follows goes on as in the text written at once.
    junto.Anade(QStringLiteral("fin"));
    seguido.compacto->Anade(QStringLiteral("fin"));
    EXPECT_EQ(RtfDe(junto), RtfDe(*seguido.compacto));
}

// A save cancelled part way writes nothing: the old file keeps its bytes and
// no temporary file is left beside it.
TEST(TextoCompacto, GuardarCanceladoNoTocaElFichero)
{
    TextoCompacto t(Base(), Fuente());
    for (int i = 0; i < 20000; ++i) {
        t.Anade(QStringLiteral("línea %1").arg(i));
        t.SaltoLinea();
    }
    QTemporaryDir dir;
    for (const bool rtf : {true, false}) {
        const QString ruta = dir.filePath(QStringLiteral("cuaderno.txt"));
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antes");
        f.close();
        Progreso progreso;
        progreso.Cancela();
        QString error;
        EXPECT_FALSE(rtf ? t.GuardaRtf(ruta, &error, &progreso) : t.GuardaTextoPlano(ruta, &error, &progreso));
        EXPECT_EQ(LeeBytes(ruta), QByteArray("antes"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("cuaderno.txt")});
    }
}

} // namespace prueba_texto_compacto_test
