#pragma once
// Rich Text Format, written and read by the program itself: what the reports
// write (fonts, sizes, bold, italic, underline, colours, alignment, tabs,
// paragraphs) and what common word processors save.

#include <QByteArray>
#include <QString>

class QTextDocument;

// The whole document as RTF (\rtf1\ansi\ansicpg1252, font and colour tables).
QByteArray EscribeRtf(const QTextDocument& doc);

// Replaces the document's content with the RTF read. A text that is not RTF
// or is damaged beyond reading returns false with the reason in `error` and
// leaves the document as it was. Never crashes, whatever the bytes.
bool LeeRtf(const QByteArray& datos, QTextDocument& doc, QString* error = nullptr);
