#include "platform/rtf.h"
#include "platform/rtf_lector.h"
#include "support/ayuda.h"
#include "support/rutas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <random>

namespace prueba_rtf_test {

namespace {

QString Visible(QString t)
{
    t.replace(QLatin1Char('\t'), QStringLiteral("<tab>"));
    t.replace(QChar(0x2028), QStringLiteral("<br>"));
    return t;
}

// The document as one line per paragraph: its alignment, then each run as
// [family size b i u #colour]text, adjacent runs of one format joined.
std::string Describe(const QTextDocument& doc)
{
    QString s;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        s += a & Qt::AlignJustify ? QStringLiteral("J:") : a & Qt::AlignHCenter ? QStringLiteral("C:")
             : a & Qt::AlignRight ? QStringLiteral("R:") : QStringLiteral("L:");
        QString ultimo;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            const QStringList familias = c.fontFamilies().toStringList();
            QString formato = QStringLiteral("[%1 %2").arg(familias.value(0)).arg(c.fontPointSize());
            if (c.fontWeight() > QFont::Medium)
                formato += QStringLiteral(" b");
            if (c.fontItalic())
                formato += QStringLiteral(" i");
            if (c.fontUnderline())
                formato += QStringLiteral(" u");
            if (c.hasProperty(QTextFormat::ForegroundBrush))
                formato += QLatin1Char(' ') + c.foreground().color().name();
            formato += QLatin1Char(']');
            if (formato != ultimo)
                s += formato;
            ultimo = formato;
            s += Visible(f.text());
        }
        s += QLatin1Char('\n');
    }
    return s.toStdString();
}

// The text of every paragraph, one per line, characters as stored (UTF-8,
// so that a failure shows it readably).
std::string Texto(const QTextDocument& doc)
{
    QStringList lineas;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        lineas << b.text();
    return lineas.join(QLatin1Char('\n')).toStdString();
}

QByteArray Rtf(const char* cuerpo)
{
    return QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}") + cuerpo + "}";
}

QTextCharFormat Formato(const QString& familia, double puntos, bool negrita = false, bool cursiva = false,
                        bool subrayado = false, QColor color = QColor())
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{familia});
    f.setFontPointSize(puntos);
    f.setFontWeight(negrita ? QFont::Bold : QFont::Normal);
    f.setFontItalic(cursiva);
    f.setFontUnderline(subrayado);
    if (color.isValid())
        f.setForeground(color);
    return f;
}

// What a report writes: runs of every attribute, data with braces and
// backslashes, letters of the code page and beyond it, tabs and a line
// break inside a paragraph, an empty line.
void DocumentoDeInforme(QTextDocument& doc)
{
    QTextCursor c(&doc);
    QTextBlockFormat centrado;
    centrado.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centrado);
    c.insertText(QStringLiteral("Cursiva "), Formato(QStringLiteral("Courier New"), 10, false, true));
    c.insertText(QStringLiteral("recta "), Formato(QStringLiteral("Courier New"), 12));
    c.insertText(QStringLiteral("negrita "), Formato(QStringLiteral("Arial"), 12, true));
    c.insertText(QStringLiteral("subrayado "), Formato(QStringLiteral("Arial"), 11, false, false, true));
    c.insertText(QStringLiteral("rojo"), Formato(QStringLiteral("Arial"), 11, true, true, true, QColor(200, 16, 32)));

    QTextBlockFormat izquierda;
    izquierda.setAlignment(Qt::AlignLeft);
    c.insertBlock(izquierda, Formato(QStringLiteral("Arial"), 12));
    c.insertText(QStringLiteral("ñ á € { } \\ \tő → 😀") + QChar(0x2028) + QStringLiteral("Parcela {7}\\b0"),
                 Formato(QStringLiteral("Arial"), 12));

    QTextBlockFormat derecha;
    derecha.setAlignment(Qt::AlignRight);
    c.insertBlock(derecha, Formato(QStringLiteral("Courier New"), 16));

    QTextBlockFormat justificado;
    justificado.setAlignment(Qt::AlignJustify);
    c.insertBlock(justificado, Formato(QStringLiteral("Courier New"), 12));
    c.insertText(QStringLiteral("Fin; "), Formato(QStringLiteral("Raro;{x}\\"), 9));
    c.insertText(QStringLiteral("azul"), Formato(QStringLiteral("Courier New"), 12, false, false, false, Qt::blue));
}

TEST(RtfIdaYVuelta, TramosFormatosYTextoVuelvenIguales)
{
    QTextDocument original;
    DocumentoDeInforme(original);
    const QByteArray rtf = EscribeRtf(original);

    QTextDocument leido;
    QString error;
    ASSERT_TRUE(LeeRtf(rtf, leido, &error)) << error.toStdString();
    EXPECT_EQ(Describe(leido), Describe(original)) << rtf.toStdString();
    EXPECT_EQ(Describe(leido).substr(0, Describe(leido).find('\n')),
              "C:[Courier New 10 i]Cursiva [Courier New 12]recta [Arial 12 b]negrita [Arial 11 u]subrayado "
              "[Arial 11 b i u #c81020]rojo");
    EXPECT_EQ(Texto(leido), Texto(original));
    EXPECT_EQ(leido.blockCount(), 4);
    // The empty right-aligned line keeps the size it is drawn in.
    EXPECT_EQ(leido.findBlockByNumber(2).charFormat().fontPointSize(), 16);

    // Every byte is 7-bit: no code page can garble the file.
    for (const char b : rtf)
        ASSERT_LT(static_cast<unsigned char>(b), 0x80);
}

TEST(RtfIdaYVuelta, UnaLineaVaciaAlFinalNoSePierdeNiSeAnade)
{
    struct Caso {
        QStringList parrafos;
    };
    const Caso casos[] = {
        {{QString()}},
        {{QStringLiteral("A")}},
        {{QStringLiteral("A"), QString()}},
        {{QString(), QString()}},
        {{QString(), QStringLiteral("B"), QString(), QString()}},
    };
    for (const Caso& caso : casos) {
        QTextDocument doc;
        QTextCursor c(&doc);
        for (int i = 0; i < caso.parrafos.size(); ++i) {
            if (i > 0)
                c.insertBlock();
            c.insertText(caso.parrafos[i]);
        }
        QTextDocument leido;
        ASSERT_TRUE(LeeRtf(EscribeRtf(doc), leido));
        EXPECT_EQ(Texto(leido), caso.parrafos.join(QLatin1Char('\n')).toStdString()) << EscribeRtf(doc).toStdString();
    }
}

// The face the text asks for is the one saved, even where the system draws
// it with another: Word elsewhere must show Courier New, not Liberation Mono.
TEST(RtfEscritor, BytesDeUnDocumentoPequeno)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Año {1}"), Formato(QStringLiteral("Courier New"), 12, true));
    c.insertText(QStringLiteral(" y\\ "), Formato(QStringLiteral("Courier New"), 10, true, true));
    c.insertText(QStringLiteral("€→"), Formato(QStringLiteral("Arial"), 10, false, true, true, QColor(255, 0, 0)));
    QTextBlockFormat centrado;
    centrado.setAlignment(Qt::AlignHCenter);
    c.insertBlock(centrado, Formato(QStringLiteral("Arial"), 10));
    c.insertText(QStringLiteral("\tok"), Formato(QStringLiteral("Arial"), 10));

    const QByteArray esperado =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}{\\f1\\fswiss Arial;}}\n"
        "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\n"
        "\\pard\\ql\\f0\\fs24\\b A\\'f1o \\{1\\}\\fs20\\i  y\\\\ \\f1\\b0\\ul\\cf2 \\'80\\u8594?\\par\n"
        "\\pard\\qc\\i0\\ulnone\\cf0 \\tab ok}\n";
    EXPECT_EQ(EscribeRtf(doc).toStdString(), esperado.toStdString());
}

TEST(RtfEscritor, FueraDelPlanoBasicoSeEscribenDosSustitutosConSigno)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("😀\uFFFD"), Formato(QStringLiteral("Arial"), 12));
    const QByteArray rtf = EscribeRtf(doc);
    EXPECT_TRUE(rtf.contains("\\u-10179?\\u-8704?\\u-3?")) << rtf.toStdString();
}

// Written by hand as word processors save: tables of fonts, colours and
// styles, generator and information groups, ignorable destinations,
// Unicode with its fallbacks under different \uc, fields, pictures.
TEST(RtfLector, UnDocumentoComoLoGuardaUnProcesador)
{
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff3\\adeflang1025\n"
        "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}\n"
        "{\\f3\\fswiss\\fprq2\\fcharset0{\\*\\panose 020b0604020202020204}Arial{\\*\\falt Helvetica};}"
        "{\\f4\\fmodern\\fprq1\\fcharset0 Courier New;}}\n"
        "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n"
        "{\\*\\expandedcolortbl;;\\csgenericrgb\\c0\\c0\\c0;}\n"
        "{\\stylesheet{\\s0\\snext0\\ql\\f3\\fs24 Normal;}{\\*\\cs15\\snext15 Strong;}}\n"
        "{\\*\\generator LibreOffice/7.4$Linux_X86_64}{\\info{\\title Prueba}{\\author Ana}"
        "{\\creatim\\yr2024\\mo3\\dy1}}\n"
        "\\paperw11906\\paperh16838\\margl1134{\\*\\pgdsctbl{\\pgdsc0\\pgdscuse451 Default Page Style;}}\n"
        "\\pard\\plain \\s0\\ql\\f3\\fs24 Campa\\'f1a m\\'e1s {\\b cereal} \\u8364\\'80 100\\par\n"
        "\\pard\\plain \\qc\\f4\\fs20\\i Centrado {\\cf2 rojo}\\i0  y normal\\par\n"
        "\\pard\\plain {\\uc0\\u8212 guion}{\\uc2\\u8364\\'80\\'80 x}\\par\n"
        "{\\*\\bkmkstart a}{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt enlace}}{\\*\\bkmkend a}"
        "\\tab fin\\line otra\\par\n"
        "\\pard\\qr{\\pict\\pngblip\\picw10 89504e470d0a1a0a}\\ul sub\\ulnone rayado\\~no\\-ta\\_x "
        "\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\par\n"
        "\\pard\\qj\\f0\\fs22\\cf3\\b\\i\\ul Todo\\plain  liso\n"
        "}";
    QTextDocument doc;
    ASSERT_TRUE(LeeRtf(rtf, doc));
    EXPECT_EQ(Describe(doc),
              "L:[Arial 12]Campaña más [Arial 12 b]cereal[Arial 12] € 100\n"
              "C:[Courier New 10 i]Centrado [Courier New 10 i #ff0000]rojo[Courier New 10] y normal\n"
              "L:[Arial 12]—guion€ x\n"
              "L:[Arial 12]enlace<tab>fin<br>otra\n"
              "R:[Arial 12 u]sub[Arial 12]rayado\u00A0nota\u2011x —–•‘’“”\n"
              "J:[Times New Roman 11 b i u #0000ff]Todo[Arial 12] liso\n");
}

TEST(RtfLector, CaracteresEscapesYDestinos)
{
    struct Caso {
        const char* cuerpo;
        QString texto;
    };
    const Caso casos[] = {
        {"a\\'e1b", QStringLiteral("aáb")},
        {"caf\\'E9 \\'80\\'93", QStringLiteral("café €“")},
        {"\\u8364?x", QStringLiteral("€x")},
        {"\\uc0\\u8364 x", QStringLiteral("€x")},
        {"{\\uc2\\u8364\\'80\\'80x}y", QStringLiteral("€xy")},
        // The fallback of \u is cut short by a group.
        {"\\uc3\\u8364?{}x", QStringLiteral("€x")},
        {"\\u-3913?", QString(QChar(0xF0B7))},
        {"\\u-10179?\\u-8704?", QStringLiteral("😀")},
        {"\\u55357?x", QStringLiteral("\uFFFDx")},
        {"\\u0?\\u13?\\u10?a\\u9?b", QStringLiteral("a\tb")},
        {"\\{\\}\\\\", QStringLiteral("{}\\")},
        {"a\\~b\\-c\\_d", QStringLiteral("a\u00A0bc\u2011d")},
        {"a\\tab b\\line c", QStringLiteral("a\tb\u2028c")},
        {"a\\par b\\par\\par c", QStringLiteral("a\nb\n\nc")},
        {"a\\\nb\\\r\nc", QStringLiteral("a\nb\nc")},
        {"a\r\nb\nc", QStringLiteral("abc")},
        {"{\\*\\desconocido oculto {anidado}}visible", QStringLiteral("visible")},
        {"{\\fldinst x}{\\fldrslt y}", QStringLiteral("y")},
        {"{\\header cabecera}{\\footer pie}{\\footnote nota}cuerpo", QStringLiteral("cuerpo")},
        {"a\\bin3 {}\\b", QStringLiteral("ab")},
        {"a\\bin99999 {", QStringLiteral("a")},
        {"\\palabraquenoexiste123 x\\b0\\i-5 y", QStringLiteral("xy")},
        {"\\'zz\\'4", QStringLiteral("zz")},
        {"a}b", QStringLiteral("a")},
        {"a\\cell b\\cell\\row c", QStringLiteral("a\tb\t\nc")},
        {"\\'3b;", QStringLiteral(";;")},
        // Hidden text is not part of what is read.
        {"a{\\v oculto}b\\v c\\v0 d\\v e\\plain f", QStringLiteral("abdf")},
    };
    for (const Caso& c : casos) {
        QTextDocument doc;
        ASSERT_TRUE(LeeRtf(Rtf(c.cuerpo), doc)) << c.cuerpo;
        EXPECT_EQ(Texto(doc), c.texto.toStdString()) << c.cuerpo;
    }
}

TEST(RtfLector, TablasDeFuentesYColoresRaras)
{
    struct Caso {
        const char* rtf;
        std::string esperado;
    };
    const Caso casos[] = {
        // Entries without braces, a name with an escaped ';', a font that
        // the table lacks (the default font stands in).
        {"{\\rtf1\\deff1{\\fonttbl\\f0\\fswiss Arial;\\f1 Uno\\'3b dos;}\\f0 a\\f1 b\\f7 c}",
         "L:[Arial 12]a[Uno; dos 12]bc\n"},
        // Without a table no face is imposed.
        {"{\\rtf1 a}", "L:[ 12]a\n"},
        // A colour number beyond the table, the automatic entry, an entry
        // missing its last ';'.
        {"{\\rtf1{\\colortbl;\\red1\\green2\\blue3;\\red9\\green8\\blue7}\\cf9 a\\cf0 b\\cf2 c\\cf1 d}",
         "L:[ 12]ab[ 12 #090807]c[ 12 #010203]d\n"},
        // Sizes out of range.
        {"{\\rtf1\\fs0 a\\fs-8 b\\fs99999 c\\fs7 d}", "L:[ 12]ab[ 1638]c[ 3.5]d\n"},
        // Format and alignment come back when a group closes.
        {"{\\rtf1\\qr a{\\b\\qc b}c\\par}", "R:[ 12]a[ 12 b]b[ 12]c\n"},
    };
    for (const Caso& c : casos) {
        QTextDocument doc;
        ASSERT_TRUE(LeeRtf(c.rtf, doc)) << c.rtf;
        EXPECT_EQ(Describe(doc), c.esperado) << c.rtf;
    }
}

// A font's name with characters the writer leaves out (an object mark, a
// paragraph mark, frame marks, a byte-order mark) reads without them, so
// that what is written reads back to the same face and writes the same
// bytes again.
TEST(RtfLector, NombreDeFuenteSinLasMarcasQueNoSeEscriben)
{
    struct Caso {
        QByteArray rtf;
        std::string esperado;
    };
    const Caso casos[] = {
        {"{\\rtf1{\\fonttbl{\\f0 \\u-4?Arial;}}\\f0 a}", "L:[Arial 12]a\n"},
        {"{\\rtf1{\\fonttbl{\\f0 \\u-4? Arial;}}\\f0 a}", "L:[Arial 12]a\n"},
        {"{\\rtf1{\\fonttbl{\\f0 Ari\\u8233?al\\u-257?;}}\\f0 a}", "L:[Arial 12]a\n"},
        {"{\\rtf1{\\fonttbl{\\f0 \\u-560?Ari\\u-559?al;}}\\f0 a}", "L:[Arial 12]a\n"},
        // Only marks: a name with nothing in it.
        {"{\\rtf1{\\fonttbl{\\f0 \\u-4?;}}\\f0 a}", "L:[ 12]a\n"},
        // As the fuzzer found it.
        {QByteArray("{\\rtf\0a\\fonttbl\\f\\u-4N;", 23), "L:[ 12]a\n"},
    };
    for (const Caso& c : casos) {
        QTextDocument doc;
        ASSERT_TRUE(LeeRtf(c.rtf, doc)) << HexDe(c.rtf);
        EXPECT_EQ(Describe(doc), c.esperado) << HexDe(c.rtf);
        const QByteArray escrito = EscribeRtf(doc);
        QTextDocument otra;
        ASSERT_TRUE(LeeRtf(escrito, otra)) << escrito.toStdString();
        EXPECT_EQ(EscribeRtf(otra).toStdString(), escrito.toStdString()) << HexDe(c.rtf);
    }
}

TEST(RtfLector, LoQueNoEsRtfSeRechazaYElDocumentoQuedaComoEstaba)
{
    const QByteArray casos[] = {
        "", "   ", "Hola", "{\\rt", "rtf1 {\\rtf1 x}", "{ \\rtf1 x}", "{\\RTF1 x}",
        QByteArray("\0{\\rtf1 x}", 10),
    };
    for (const QByteArray& datos : casos) {
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("Lo que había"));
        doc.setModified(true);
        QString error;
        EXPECT_FALSE(LeeRtf(datos, doc, &error)) << datos.toStdString();
        EXPECT_EQ(error, QStringLiteral("El archivo no está en formato RTF."));
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("Lo que había"));
        EXPECT_TRUE(doc.isModified());
    }
}

TEST(RtfLector, BlancosYMarcaDeOrdenAntesDeLaCabeceraSeAceptan)
{
    QTextDocument doc;
    ASSERT_TRUE(LeeRtf("\xEF\xBB\xBF \r\n\t{\\rtf1 x}", doc));
    EXPECT_EQ(Texto(doc), "x");
}

TEST(RtfLector, UnaLecturaSustituyeTodoElTextoYNoSePuedeDeshacer)
{
    QTextDocument doc;
    QTextCursor(&doc).insertText(QStringLiteral("Antes\nde abrir"));
    doc.setModified(true);
    ASSERT_TRUE(LeeRtf(Rtf("Abierto"), doc));
    EXPECT_EQ(Texto(doc), "Abierto");
    EXPECT_FALSE(doc.isModified());
    EXPECT_FALSE(doc.isUndoAvailable());
}

TEST(RtfLector, UnArchivoCortadoSeLeeHastaDondeLlega)
{
    QTextDocument doc;
    ASSERT_TRUE(LeeRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\qc Hola\\par {\\b mundo \\u8364", doc));
    EXPECT_EQ(Describe(doc), "C:[Arial 12]Hola\nC:[Arial 12 b]mundo €\n");

    // Cut inside the font table: no text, no crash.
    QTextDocument otro;
    ASSERT_TRUE(LeeRtf("{\\rtf1{\\fonttbl{\\f0 Ari", otro));
    EXPECT_EQ(Texto(otro), "");
}

TEST(RtfLector, AnidamientoMuyProfundo)
{
    QByteArray rtf = "{\\rtf1 a";
    rtf += QByteArray(100000, '{') + "oculto" + QByteArray(100000, '}') + "b}";
    QTextDocument doc;
    ASSERT_TRUE(LeeRtf(rtf, doc));
    EXPECT_EQ(Texto(doc), "ab");

    // Just within the bound the text still counts.
    QByteArray cerca = "{\\rtf1 a";
    cerca += QByteArray(200, '{') + "\\b visible" + QByteArray(200, '}') + "b}";
    ASSERT_TRUE(LeeRtf(cerca, doc));
    EXPECT_EQ(Describe(doc), "L:[ 12]a[ 12 b]visible[ 12]b\n");

    // Never closed.
    QTextDocument abierto;
    ASSERT_TRUE(LeeRtf("{\\rtf1 x" + QByteArray(100000, '{') + "y", abierto));
    EXPECT_EQ(Texto(abierto), "x");
}

// Pseudo-random bytes, half of them mixed from RTF's own pieces so that the
// reader goes deep. Whatever it reads writes out, and what is written reads
// back to the same text and writes out again byte for byte.
TEST(RtfLector, BytesAlAzarNoLoRompen)
{
    static const char* const piezas[] = {
        "{", "}", "\\", "\\par ", "\\b ", "\\b0", "\\u", "-", "8364", "?", "\\'", "e1", "\\uc", "2", "\\*",
        "\\fonttbl", "\\colortbl", "\\red", "255", ";", "\\f", "\\fs", "\\cf", "\\bin", "\\pict", "\\qc",
        "\\line", "\\tab", "a", " ", "\n", "\\plain", "\\pard", "99999999999", "\\~", "\\-", "\\_", "\\ul",
    };
    std::mt19937 azar(20240611);
    for (int vuelta = 0; vuelta < 3000; ++vuelta) {
        QByteArray datos;
        const int largo = int(azar() % 400);
        if (vuelta % 2 == 0) {
            datos = "{\\rtf1";
            while (datos.size() < largo)
                datos += piezas[azar() % std::size(piezas)];
        } else {
            if (vuelta % 4 == 1)
                datos = "{\\rtf";
            while (datos.size() < largo)
                datos += char(azar() % 256);
        }
        QTextDocument doc;
        if (!LeeRtf(datos, doc))
            continue;
        const QByteArray escrito = EscribeRtf(doc);
        QTextDocument otra;
        ASSERT_TRUE(LeeRtf(escrito, otra)) << HexDe(datos);
        ASSERT_EQ(Texto(otra), Texto(doc)) << HexDe(datos);
        ASSERT_EQ(EscribeRtf(otra).toStdString(), escrito.toStdString()) << HexDe(datos);
    }
}

QString Programa(const QStringList& nombres)
{
    for (const QString& n : nombres) {
        const QString ruta = QStandardPaths::findExecutable(n);
        if (!ruta.isEmpty())
            return ruta;
    }
    return QString();
}

// A word processor of this system reads what we write.
TEST(RtfConProcesador, LibreOfficeLeeElMismoTexto)
{
    const QString soffice = Programa({QStringLiteral("soffice"), QStringLiteral("libreoffice")});
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice no está instalado";

    QTextDocument doc;
    DocumentoDeInforme(doc);
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString rtf = carpeta.filePath(QStringLiteral("informe.rtf"));
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(EscribeRtf(doc));
    f.close();

    QProcess p;
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + carpeta.filePath(QStringLiteral("perfil")),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                      QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"), carpeta.path(), rtf});
    ASSERT_TRUE(p.waitForFinished(180000)) << "LibreOffice no terminó";
    QFile txt(carpeta.filePath(QStringLiteral("informe.txt")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly)) << p.readAllStandardError().toStdString();
    QString leido = QString::fromUtf8(txt.readAll());
    if (leido.startsWith(QChar(0xFEFF)))
        leido.remove(0, 1);
    leido.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString esperado = QString::fromStdString(Texto(doc));
    esperado.replace(QChar(0x2028), QLatin1Char('\n'));
    EXPECT_EQ(leido.trimmed(), esperado.trimmed());
}

TEST(RtfManual, ElManualSeLeeYTieneSusApartados)
{
    const QString ruta = RutaDatos(QStringLiteral("Ayuda Labrantis.rtf"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    QTextDocument doc;
    QString error;
    ASSERT_TRUE(LeeRtf(f.readAll(), doc, &error)) << error.toStdString();

    // Sections are bold 14 points, subsections bold 12, the body 11 in Arial.
    QStringList secciones, apartados;
    int cuerpo = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.text().isEmpty())
            continue;
        const QTextCharFormat c = b.begin().fragment().charFormat();
        EXPECT_EQ(c.fontFamilies().toStringList().value(0), QStringLiteral("Arial")) << b.text().toStdString();
        const bool negrita = c.fontWeight() > QFont::Medium;
        if (negrita && c.fontPointSize() == 14)
            secciones << b.text();
        else if (negrita && c.fontPointSize() == 12)
            apartados << b.text();
        else if (!negrita && c.fontPointSize() == 11)
            ++cuerpo;
    }
    EXPECT_EQ(doc.firstBlock().text(), QStringLiteral("Manual básico de Labrantis"));
    for (const char* t : {"Qué guarda Labrantis", "Primeros pasos", "La ventana principal", "La ventana Inicio",
                          "Gestión de cultivos", "Usuarios y control de acceso", "Copias de seguridad",
                          "Imprimir un listado", "Los informes de texto"})
        EXPECT_TRUE(secciones.contains(QString::fromUtf8(t))) << t << "\n" << secciones.join(" | ").toStdString();
    for (const char* t : {"Explotaciones", "Parcelas", "Fincas o agrupación de sectores", "Asesores y aplicadores",
                          "Maquinaria", "Cultivos en general", "Personal"})
        EXPECT_TRUE(apartados.contains(QString::fromUtf8(t))) << t << "\n" << apartados.join(" | ").toStdString();
    EXPECT_GT(cuerpo, 40);
}

} // namespace

}  // namespace prueba_rtf_test
