#include "platform/rtf/TRtfWriter.h"

#include "platform/TSymbolFont.h"
#include "platform/Windows1252.h"
#include "platform/rtf/RtfFormat.h"

#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double TwipsPerPixel = 15.0; // 1440 twips an inch over 96 pixels

// One font-table entry. The same family as a symbol font and as a plain font gets two entries,
// because their \fcharset differs.
struct TFontKey
{
    QString Name;
    bool Symbol = false;
    bool operator==(const TFontKey &other) const { return Name == other.Name && Symbol == other.Symbol; }
};

// Equal keys give equal hashes, as QHash needs, since both fields feed the hash.
size_t qHash(const TFontKey &key, size_t seed = 0)
{
    return ::qHash(key.Name, seed) ^ size_t(key.Symbol);
}

class TWriter
{
public:
    explicit TWriter(const QTextDocument &document) : FDocument(document) {}

    QByteArray Run()
    {
        QByteArray body;
        for (QTextBlock block = FDocument.begin(); block.isValid(); block = block.next())
            body += Paragraph(block);
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
        out += FontTable();
        out += ColorTable();
        out += "\\viewkind4\n";
        out += body;
        out += "}";
        return out;
    }

private:
    const QTextDocument &FDocument;
    // A font's position here is its \f number, and FFontIndex maps back to it. FColors position i
    // is colour index i + 1.
    std::vector<TFontKey> FFonts;
    QHash<TFontKey, int> FFontIndex;
    std::vector<QColor> FColors;
    QHash<QRgb, int> FColorIndex;
    QHash<QString, QHash<char32_t, quint8>> FSymbolCodes;

    // The first use appends the font. For example, Arial then Times gives 0 and 1, and Arial again
    // returns 0.
    int FontIndex(const TFontKey &key)
    {
        if (const auto found = FFontIndex.constFind(key); found != FFontIndex.constEnd())
            return *found;
        FFonts.push_back(key);
        return FFontIndex[key] = int(FFonts.size()) - 1;
    }

    // Index 0 is the automatic colour; the table starts at 1.
    int ColorIndex(const QColor &color)
    {
        // The key is the RGB value alone, so colours that differ only in alpha share one entry.
        const QRgb rgb = color.rgb();
        if (const auto found = FColorIndex.constFind(rgb); found != FColorIndex.constEnd())
            return *found;
        FColors.push_back(color);
        // The size after the push is the index, so the first colour gets 1, after the empty
        // leading ";" entry.
        return FColorIndex[rgb] = int(FColors.size());
    }

    QByteArray FontTable() const
    {
        // Word processors want at least one font.
        std::vector<TFontKey> fonts = FFonts;
        // The fallback goes only into the local copy, so \deff0 names a real entry even when no
        // run used a font.
        if (fonts.empty())
            fonts.push_back({QStringLiteral("Arial"), false});
        QByteArray table = "{\\fonttbl";
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            // Symbol fonts get \fcharset2 and all others \fcharset0.
            table += "{\\f" + QByteArray::number(qulonglong(i)) + "\\fnil\\fcharset"
                + (fonts[i].Symbol ? "2 " : "0 ") + Escaped(fonts[i].Name) + ";}";
        }
        return table + "}\n";
    }

    QByteArray ColorTable() const
    {
        // With no colours no \cf or \highlight was written, so the table is left out altogether.
        if (FColors.empty())
            return {};
        QByteArray table = "{\\colortbl ;";
        for (const QColor &color : FColors)
            table += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green())
                + "\\blue" + QByteArray::number(color.blue()) + ";";
        return table + "}\n";
    }

    QByteArray Paragraph(const QTextBlock &block)
    {
        const QTextBlockFormat format = block.blockFormat();
        // Each paragraph is its own group and starts with \pard, so its settings do not carry over
        // into the next one.
        QByteArray out = "{\\pard" + Alignment(format.alignment());
        out += Twips("\\li", format.leftMargin()) + Twips("\\ri", format.rightMargin())
            + Twips("\\fi", format.textIndent()) + Twips("\\sb", format.topMargin())
            + Twips("\\sa", format.bottomMargin());
        bool empty = true;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            if (!piece.isValid() || piece.text().isEmpty())
                continue;
            // Each fragment sits in its own group, so its words end at the closing brace. The
            // space ends the last control word before the text.
            out += "{" + CharacterWords(piece.charFormat()) + " " + Text(piece.text(), piece.charFormat()) + "}";
            empty = false;
        }
        // The mark of an empty paragraph keeps its font, which gives the line its height.
        if (empty)
            out += CharacterWords(block.charFormat());
        return out + "\\par}\n";
    }

    static QByteArray Alignment(Qt::Alignment alignment)
    {
        // Justify is checked first. Anything not justified, centred or right-aligned is written as
        // left.
        if (alignment & Qt::AlignJustify)
            return "\\qj";
        if (alignment & Qt::AlignHCenter)
            return "\\qc";
        if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
            return "\\qr";
        return "\\ql";
    }

    static QByteArray Twips(const char *word, qreal pixels)
    {
        // For example, 10 px gives 150 twips. A value that rounds to zero, such as 0.02 px, writes
        // no word.
        const qint64 twips = std::llround(pixels * TwipsPerPixel);
        return twips == 0 ? QByteArray() : word + QByteArray::number(twips);
    }

    QFont ResolvedFont(const QTextCharFormat &format) const
    {
        // Properties the format leaves unset are taken from the document's default font.
        return format.font().resolve(FDocument.defaultFont());
    }

    // The symbol font a run was read in, while it still shows in that
    // font's face; empty once the user gave it another face.
    QString SymbolFontOf(const QTextCharFormat &format) const
    {
        const QString name = format.property(RtfFormat::SymbolFontName).toString();
        if (name.isEmpty() || TSymbolFont::Resolve(name).Family() != ResolvedFont(format).family())
            return QString();
        return name;
    }

    QByteArray CharacterWords(const QTextCharFormat &format)
    {
        const QFont font = ResolvedFont(format);
        const QString symbolName = SymbolFontOf(format);
        const TFontKey key = !symbolName.isEmpty() ? TFontKey{symbolName, true} : TFontKey{font.family(), false};
        QByteArray words = "\\f" + QByteArray::number(FontIndex(key));
        // The size is given in half points: 10.5 pt becomes \fs21. Without a point size it uses 12
        // pt, giving \fs24, and never less than 2.
        const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : 12.0;
        words += "\\fs" + QByteArray::number(std::max<qint64>(2, std::llround(points * 2)));
        // DemiBold and heavier weights are written as bold.
        if (font.weight() >= QFont::DemiBold)
            words += "\\b";
        if (font.italic())
            words += "\\i";
        if (font.underline())
            words += "\\ul";
        if (font.strikeOut())
            words += "\\strike";
        // Only brushes set on the format itself produce a colour word.
        if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
            words += "\\cf" + QByteArray::number(ColorIndex(format.foreground().color()));
        if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush)
            words += "\\highlight" + QByteArray::number(ColorIndex(format.background().color()));
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            words += "\\super";
        else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            words += "\\sub";
        return words;
    }

    QByteArray Text(const QString &text, const QTextCharFormat &format)
    {
        const QString symbolName = SymbolFontOf(format);
        if (symbolName.isEmpty())
            return Escaped(text);
        const QHash<char32_t, quint8> &codes = SymbolCodes(symbolName);
        QByteArray out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // Stand-ins may draw a code as a character beyond 16 bits.
            const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            const char32_t character = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
            // A character with no code in the symbol font falls back to ordinary escaping.
            if (const auto code = codes.constFind(character); code != codes.constEnd())
                out += HexEscape(*code);
            else
                out += Escaped(text.mid(i, pair ? 2 : 1));
            if (pair)
                ++i;
        }
        return out;
    }

    // The codes of a symbol font by the characters the reader drew them
    // with: the substitution's table read backwards.
    const QHash<char32_t, quint8> &SymbolCodes(const QString &fontName)
    {
        auto found = FSymbolCodes.find(fontName);
        if (found != FSymbolCodes.end())
            return *found;
        QHash<char32_t, quint8> codes;
        const TSymbolFont font = TSymbolFont::Resolve(fontName);
        // Each byte from 0x20 to 0xFF is sent through Windows-1252 and the font's translation.
        // Only results that are a single code point are kept, and when two bytes draw the same
        // character the lower byte wins.
        for (int byte = 0x20; byte <= 0xFF; ++byte) {
            const QList<uint> drawn = font.Translate(QString(Windows1252::charOfByte(quint8(byte)))).toUcs4();
            if (drawn.size() == 1 && !codes.contains(drawn.front()))
                codes.insert(drawn.front(), quint8(byte));
        }
        return *FSymbolCodes.insert(fontName, codes);
    }

    static QByteArray HexEscape(quint8 byte)
    {
        // A byte is written as two lowercase hex digits, so 0x0A becomes \'0a.
        return "\\'" + QByteArray::number(byte, 16).rightJustified(2, '0');
    }

    static QByteArray Escaped(const QString &text)
    {
        QByteArray out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const char16_t code = c.unicode();
            // Backslash and braces would otherwise read as RTF syntax.
            if (code == '\\' || code == '{' || code == '}')
                out += '\\' + QByteArray(1, char(code));
            else if (code == '\t')
                out += "\\tab ";
            else if (code == QChar::LineSeparator)
                out += "\\line ";
            else if (code == 0x00A0)
                out += "\\~";
            else if (code >= 0x20 && code < 0x7F)
                out += char(code);
            else if (code < 0x20 || code == QChar::ObjectReplacementCharacter || code == QChar::ParagraphSeparator)
                continue; // nothing a paragraph of text can carry
            else if (const int byte = Windows1252::byteOfChar(c); byte >= 0x80)
                out += HexEscape(quint8(byte));
            else
                out += "\\u" + QByteArray::number(qint16(code)) + "?";
        }
        return out;
    }
};

} // namespace

QByteArray TRtfWriter::Write(const QTextDocument &document)
{
    // Each call gets a fresh writer, so the tables and the symbol cache start empty.
    return TWriter(document).Run();
}
