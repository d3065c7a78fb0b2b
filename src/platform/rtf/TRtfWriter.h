#pragma once

#include <QByteArray>

class QTextDocument;

// Writes a QTextDocument as RTF that word processors open and TRtfReader
// reads back with the same formats: per paragraph its alignment, indents
// and spacing; per run its font, size, bold, italic, underline,
// strike-out, colour, highlight and super- or subscript. Text goes out in
// Windows-1252 where it can, as \u characters elsewhere, and text in a
// symbol font as that font's own codes.
class TRtfWriter
{
public:
    static QByteArray Write(const QTextDocument &document);
};
