#pragma once
// Rich Text Format, written and read by the program itself: what the reports
// write (fonts, sizes, bold, italic, underline, colours, alignment, tabs,
// paragraphs) and what common word processors save.

#include <QByteArray>
#include <QString>

#include <functional>

class Progreso;
class QTextDocument;
class TextoCompacto;

// The whole document as RTF (\rtf1\ansi\ansicpg1252, font and colour tables).
QByteArray EscribeRtf(const QTextDocument& doc);
// The same of a compact document, handed to `salida` in pieces as it is
// written, each paragraph a share of `progreso`. False, with the rest
// unwritten, once `salida` returns false or `progreso` is cancelled.
bool EscribeRtf(const TextoCompacto& texto, const std::function<bool(const QByteArray&)>& salida,
                Progreso* progreso = nullptr);

// Replaces the document's content with the RTF read. A text that is not RTF
// or is damaged beyond reading returns false with the reason in `error` and
// leaves the document as it was. Never crashes, whatever the bytes.
bool LeeRtf(const QByteArray& datos, QTextDocument& doc, QString* error = nullptr);
