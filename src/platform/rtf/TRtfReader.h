#pragma once

#include <QByteArrayView>

class QTextDocument;

// Reads RTF as word processors write it into a QTextDocument: font and
// colour tables, bold, italic, underline, strike-out, sizes, colours,
// highlights, super- and subscript, paragraph alignment, indents and
// spacing, line breaks and tabs, text in the document's code page or a
// font's character set, Unicode characters with their fallbacks. Pictures,
// headers, style sheets and every ignorable or unknown destination are
// skipped, unknown control words ignored.
//
// Input is bounded (size, group nesting, table sizes, word lengths), and
// whatever breaks the format or the bounds ends in ERtfError, never in a
// crash or a runaway allocation.
class TRtfReader
{
public:
    static constexpr qsizetype MaxBytes = 16 * 1024 * 1024;
    static constexpr int MaxNesting = 200;
    static constexpr int MaxTableEntries = 4096;

    // Replaces the document's content with the RTF's. Bytes after the
    // closing brace (the zero bytes a design file stores after it) are
    // ignored. Throws ERtfError.
    static void Read(QByteArrayView rtf, QTextDocument &document);
};
