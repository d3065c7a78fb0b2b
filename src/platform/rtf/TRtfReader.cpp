/*
 * Reads RTF into a QTextDocument in one pass. Braces push and pop TGroup copies that carry
 * character state, paragraph state and destination. Control words are dispatched by destination to
 * the font table, the colour table, or the document, character, paragraph and text handlers. Text
 * bytes collect into a run with one character state and are decoded by their font's code page once
 * the state changes or a Unicode character arrives; the run is then inserted through the cursor.
 * Paragraph marks set block formats, and every error throws ERtfError with the byte offset.
 */
#include "platform/rtf/TRtfReader.h"

#include "platform/TSymbolFont.h"
#include "platform/Windows1252.h"
#include "platform/rtf/ERtfError.h"
#include "platform/rtf/RtfFormat.h"

#include <QColor>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cctype>
#include <limits>
#include <tuple>
#include <vector>

namespace {

constexpr int MaxWordLetters = 32;
constexpr int MaxParameterDigits = 10;
constexpr int DefaultHalfPoints = 24; // 12 points, as RTF defines it
constexpr int MaxHalfPoints = 3276;   // 1638 points, the largest size word processors offer
constexpr int MaxTwips = 31680;       // 22 inches: no indent or spacing on any page is larger
constexpr int MaxFallbackLength = 255;
constexpr double TwipsPerPixel = 15.0; // 1440 twips an inch over 96 pixels
constexpr int DocumentCodePage = 0;    // a font without a character set of its own
constexpr int SymbolCharset = 2;

// A CodePage of DocumentCodePage means the font follows the document's code page.
struct TFontEntry
{
    QString Name;
    int CodePage = DocumentCodePage;
    bool Symbol = false;
};

struct TCharState
{
    int Font = -1; // -1: the document's default font
    int HalfPoints = DefaultHalfPoints;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    int Color = 0;     // colour table index; 0 is the automatic colour
    int Highlight = 0; // 0: none
    int Shift = 0;     // 1 superscript, -1 subscript

    // The tie lists every field, so two states are equal only when all formatting matches. OpenRun
    // relies on this to decide where one run of text ends.
    auto Key() const { return std::tie(Font, HalfPoints, Bold, Italic, Underline, Strike, Color, Highlight, Shift); }
    bool operator==(const TCharState &other) const { return Key() == other.Key(); }
    bool operator!=(const TCharState &other) const { return !(*this == other); }
};

// Values are in twips as the RTF gave them; BlockFormat converts them to pixels.
struct TParaState
{
    Qt::Alignment Alignment = Qt::AlignLeft;
    int LeftIndent = 0; // twips, as all of these
    int RightIndent = 0;
    int FirstIndent = 0;
    int SpaceBefore = 0;
    int SpaceAfter = 0;
};

// The destination decides what bytes and words mean. Text goes to the document, the tables are
// collected, and Skipped discards everything.
enum class TDestination { Text, FontTable, ColorTable, Skipped };

// Each group starts as a copy of its parent, so formatting set inside a group ends with it.
struct TGroup
{
    TCharState Char;
    TParaState Para;
    TDestination Destination = TDestination::Text;
    int FallbackLength = 1; // \uc: characters that stand in for each \u
};

// Destinations whose content is not text of the document.
bool IsSkippedDestination(const QByteArray &word)
{
    // Whole groups under these words are discarded, including nested groups, since each child
    // copies its parent's destination.
    static const char *const names[] = {
        "annotation", "atnauthor", "atnid", "bkmkend", "bkmkstart", "colorschememapping", "datafield",
        "datastore", "filetbl", "fldinst", "footer", "footerf", "footerl", "footerr", "footnote", "formfield",
        "generator", "header", "headerf", "headerl", "headerr", "info", "latentstyles", "listoverridetable",
        "listtable", "mmathPr", "nonshppict", "objdata", "object", "pict", "pn", "private", "revtbl",
        "rsidtbl", "shpinst", "stylesheet", "tc", "template", "themedata", "xe", "xmlnstbl",
    };
    return std::any_of(std::begin(names), std::end(names), [&](const char *name) { return word == name; });
}

QChar SpecialCharacter(const QByteArray &word)
{
    static const std::pair<const char *, char16_t> specials[] = {
        {"bullet", 0x2022}, {"emdash", 0x2014}, {"emspace", 0x2003}, {"endash", 0x2013},
        {"enspace", 0x2002}, {"ldblquote", 0x201C}, {"lquote", 0x2018}, {"qmspace", 0x2005},
        {"rdblquote", 0x201D}, {"rquote", 0x2019}, {"zwj", 0x200D}, {"zwnj", 0x200C},
    };
    for (const auto &[name, character] : specials)
        if (word == name)
            return QChar(character);
    return QChar();
}

// Maps RTF character set numbers to code pages. Any other set, the symbol set 2 included, follows
// the document.
int CodePageOfCharset(int charset)
{
    switch (charset) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    default: return DocumentCodePage;
    }
}

// Unlisted code pages are named "windows-" plus the number, so 1251 gives "windows-1251".
QByteArray EncodingNameOf(int codePage)
{
    switch (codePage) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 10000: return "macintosh";
    default: return "windows-" + QByteArray::number(codePage);
    }
}

// Text in a code page; Windows-1252 serves where this machine's converters
// know no other (and is what the documents of this program use).
QString DecodeCodePage(const QByteArray &bytes, int codePage)
{
    // Code page 1252, or one this machine has no decoder for, falls back to Windows-1252.
    if (codePage != 1252) {
        QStringDecoder decoder(EncodingNameOf(codePage).constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return Windows1252::decode(bytes);
}

// A lone half of a surrogate pair cannot be laid out or written back.
QString WithoutLoneSurrogates(QString text)
{
    // A high surrogate followed by a low one is kept as a pair. Any other surrogate becomes
    // U+FFFD.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

// Clamping happens in 64 bits before narrowing, so large parameters cannot wrap.
int Bounded(qint64 value, int low, int high)
{
    return int(std::clamp<qint64>(value, low, high));
}

// Wraps the parse in one edit block, which ends even when a failure throws.
class TEditBlock
{
public:
    explicit TEditBlock(QTextCursor &cursor) : FCursor(cursor) { FCursor.beginEditBlock(); }
    ~TEditBlock() { FCursor.endEditBlock(); }
    TEditBlock(const TEditBlock &) = delete;
    TEditBlock &operator=(const TEditBlock &) = delete;

private:
    QTextCursor &FCursor;
};

class TParser
{
public:
    TParser(QByteArrayView rtf, QTextDocument &document) : FIn(rtf), FDocument(document), FCursor(&document) {}

    void Run()
    {
        // The size limit is checked before anything else.
        if (FIn.size() > TRtfReader::MaxBytes)
            Fail(QStringLiteral("it is larger than %1 bytes").arg(TRtfReader::MaxBytes));
        // Leading white space is allowed, but the text after it must open the RTF group.
        while (FPos < FIn.size() && std::isspace(quint8(FIn[FPos])))
            ++FPos;
        if (!FIn.sliced(FPos).startsWith("{\\rtf"))
            Fail(QStringLiteral("it does not start with {\\rtf"));
        // The document is cleared only after the start is checked, so a refused input leaves it as
        // it was.
        FDocument.clear();
        const TEditBlock edit(FCursor);
        while (FPos < FIn.size()) {
            const char c = FIn[FPos++];
            if (c == '{')
                OpenGroup();
            else if (c == '}') {
                CloseGroup();
                // Once the outermost group closes, the document is finished, and any bytes after
                // it are ignored.
                if (FGroups.empty())
                    return Finish();
            } else if (c == '\\')
                ReadControl();
            else if (c != '\r' && c != '\n' && !SkipFallback())
                Byte(quint8(c));
        }
        Fail(QStringLiteral("it ends before all its groups are closed"));
    }

private:
    QByteArrayView FIn;
    qsizetype FPos = 0;
    QTextDocument &FDocument;
    QTextCursor FCursor;
    std::vector<TGroup> FGroups;
    TGroup FLastGroup; // the outermost group as it closed
    int FSkip = 0; // fallback characters of a \u still to skip

    // Windows-1252 is used until \ansicpg, \mac, \pc or \pca says otherwise.
    int FCodePage = 1252;
    int FDefaultFont = 0;
    QHash<int, TFontEntry> FFonts;
    // The font table entry being collected: its index, character set and raw name bytes.
    int FFontIndex = 0;
    TFontEntry FFontEntry;
    QByteArray FFontName;
    std::vector<QColor> FColors;
    // The colour table entry being collected, with a flag saying whether any component was given.
    int FRed = 0, FGreen = 0, FBlue = 0;
    bool FColorGiven = false;

    // The pending run: its state, bytes not yet decoded, and text already decoded.
    bool FRunOpen = false;
    TCharState FRunState;
    QByteArray FRunBytes;
    QString FRunText;

    [[noreturn]] void Fail(const QString &reason) const { throw ERtfError(reason, FPos); }

    TGroup &Top() { return FGroups.back(); }
    // Before the first group or after the last one, nothing counts as text.
    TDestination Destination() const { return FGroups.empty() ? TDestination::Skipped : FGroups.back().Destination; }

    // ------------------------------------------------------------ groups

    void OpenGroup()
    {
        if (int(FGroups.size()) >= TRtfReader::MaxNesting)
            Fail(QStringLiteral("its groups nest deeper than %1 levels").arg(TRtfReader::MaxNesting));
        // A new group copies its parent, so formatting is inherited and then undone when the group
        // closes.
        FGroups.push_back(FGroups.empty() ? TGroup() : FGroups.back());
        FSkip = 0;
    }

    void CloseGroup()
    {
        if (FGroups.empty())
            Fail(QStringLiteral("a group closes that never opened"));
        // Font entries written without their closing semicolon end with their group.
        if (Top().Destination == TDestination::FontTable && !FFontName.isEmpty())
            CommitFont();
        // The group is kept after closing, so Finish can still read the outermost group's state.
        FLastGroup = Top();
        FGroups.pop_back();
        FSkip = 0;
    }

    // ------------------------------------------------------------ tokens

    void ReadControl()
    {
        if (FPos >= FIn.size())
            Fail(QStringLiteral("it ends in a backslash"));
        // A non-letter after the backslash is a control symbol of one character.
        const char first = FIn[FPos];
        if (!std::isalpha(quint8(first))) {
            ++FPos;
            return Symbol(first);
        }
        const qsizetype start = FPos;
        // Letters are counted as they are read, so a 32-letter word passes and a 33rd letter
        // fails.
        while (FPos < FIn.size() && std::isalpha(quint8(FIn[FPos])))
            if (FPos++ - start >= MaxWordLetters)
                Fail(QStringLiteral("a control word is longer than %1 letters").arg(MaxWordLetters));
        const QByteArray word = FIn.sliced(start, FPos - start).toByteArray();
        bool hasParameter = false;
        qint64 parameter = 0;
        // A minus sign counts only before digits. If no digits follow, the parameter stays absent,
        // though the sign is still consumed.
        const bool negative = FPos < FIn.size() && FIn[FPos] == '-';
        if (negative)
            ++FPos;
        const qsizetype digitsStart = FPos;
        while (FPos < FIn.size() && std::isdigit(quint8(FIn[FPos]))) {
            // Ten digits at most keeps the value within 64 bits.
            if (FPos - digitsStart >= MaxParameterDigits)
                Fail(QStringLiteral("the number of \\%1 has more than %2 digits")
                         .arg(QString::fromLatin1(word))
                         .arg(MaxParameterDigits));
            parameter = parameter * 10 + (FIn[FPos++] - '0');
            hasParameter = true;
        }
        if (negative)
            parameter = -parameter;
        // One space after a control word is its delimiter and is not text.
        if (FPos < FIn.size() && FIn[FPos] == ' ')
            ++FPos;
        Word(word, hasParameter, parameter);
    }

    void Symbol(char symbol)
    {
        // A hex escape is handled first, because HexByte itself counts as one fallback character.
        if (symbol == '\'')
            return HexByte();
        if (SkipFallback())
            return;
        switch (symbol) {
        case '\\':
        case '{':
        // Escaped braces and backslashes are literal text.
        case '}': return Byte(quint8(symbol));
        // An ignorable destination (\*) is always skipped, even when its word is known.
        case '*': Top().Destination = TDestination::Skipped; return; // no ignorable destination is read
        case '~': return Text(QChar(0x00A0));
        case '_': return Text(QChar(0x2011));
        case '-': return Text(QChar(0x00AD));
        case '\r':
        case '\n': return Paragraph();
        default: return;
        }
    }

    void HexByte()
    {
        const auto hexValue = [](char c) {
            return std::isxdigit(quint8(c)) ? QByteArray(1, c).toInt(nullptr, 16) : -1;
        };
        // Both hex digits must be present. For example, \'e9 gives byte 0xE9.
        if (FPos + 2 > FIn.size() || hexValue(FIn[FPos]) < 0 || hexValue(FIn[FPos + 1]) < 0)
            Fail(QStringLiteral("a \\' escape lacks its two hexadecimal digits"));
        const int value = hexValue(FIn[FPos]) * 16 + hexValue(FIn[FPos + 1]);
        FPos += 2;
        if (!SkipFallback())
            Byte(quint8(value));
    }

    bool SkipFallback()
    {
        if (FSkip == 0)
            return false;
        --FSkip;
        return true;
    }

    void Word(const QByteArray &word, bool hasParameter, qint64 parameter)
    {
        // \bin is handled before the skip checks, so its binary data is stepped over in every
        // destination.
        if (word == "bin")
            return SkipBinary(hasParameter ? parameter : 0);
        if (SkipFallback() || Destination() == TDestination::Skipped)
            return;
        // A word with no parameter or a non-zero one turns a toggle on, so \b turns bold on and
        // \b0 turns it off.
        const bool on = !hasParameter || parameter != 0;
        // Destination words come first. After that, the current destination decides which handler
        // reads the word.
        if (word == "fonttbl")
            Top().Destination = TDestination::FontTable;
        else if (word == "colortbl")
            Top().Destination = TDestination::ColorTable;
        else if (IsSkippedDestination(word))
            Top().Destination = TDestination::Skipped;
        else if (Destination() == TDestination::FontTable)
            FontTableWord(word, parameter);
        else if (Destination() == TDestination::ColorTable)
            ColorTableWord(word, parameter);
        else if (!DocumentWord(word, parameter) && !CharacterWord(word, hasParameter, parameter, on))
            TextWord(word, parameter);
    }

    void SkipBinary(qint64 length)
    {
        if (length < 0 || length > FIn.size() - FPos)
            Fail(QStringLiteral("its binary data runs past the end"));
        FPos += length;
        // The whole \bin counts as one fallback character.
        SkipFallback();
    }

    // ------------------------------------------------------------ tables

    void FontTableWord(const QByteArray &word, qint64 parameter)
    {
        // \f starts a new entry and discards any unfinished one.
        if (word == "f") {
            FFontIndex = Bounded(parameter, 0, std::numeric_limits<int>::max());
            FFontEntry = TFontEntry();
            FFontName.clear();
        } else if (word == "fcharset") {
            // Character set 2 marks a symbol font, and its text is translated later.
            FFontEntry.Symbol = parameter == SymbolCharset;
            FFontEntry.CodePage = CodePageOfCharset(int(parameter));
        } else if (word == "cpg") {
            FFontEntry.CodePage = Bounded(parameter, 0, 65535);
        }
    }

    void CommitFont()
    {
        // Replacing an index already in the table does not count against the limit.
        if (FFonts.size() >= TRtfReader::MaxTableEntries && !FFonts.contains(FFontIndex))
            Fail(QStringLiteral("its font table has more than %1 entries").arg(TRtfReader::MaxTableEntries));
        // DocumentCodePage is resolved to the document's code page at commit time.
        const int codePage = FFontEntry.CodePage == DocumentCodePage ? FCodePage : FFontEntry.CodePage;
        FFontEntry.Name = DecodeCodePage(FFontName, codePage).trimmed();
        FFonts.insert(FFontIndex, FFontEntry);
        FFontName.clear();
    }

    void ColorTableWord(const QByteArray &word, qint64 parameter)
    {
        // Only red, green and blue words mark the entry as given.
        const int component = Bounded(parameter, 0, 255);
        if (word == "red")
            FRed = component;
        else if (word == "green")
            FGreen = component;
        else if (word == "blue")
            FBlue = component;
        else
            return;
        FColorGiven = true;
    }

    void CommitColor()
    {
        if (int(FColors.size()) >= TRtfReader::MaxTableEntries)
            Fail(QStringLiteral("its colour table has more than %1 entries").arg(TRtfReader::MaxTableEntries));
        // An entry with no components, just ";", becomes the invalid colour, meaning automatic.
        FColors.push_back(FColorGiven ? QColor(FRed, FGreen, FBlue) : QColor());
        FRed = FGreen = FBlue = 0;
        FColorGiven = false;
    }

    QColor ColorAt(int index) const
    {
        // Index 0 and any index past the table give the invalid colour, so no colour is set for
        // them.
        return index > 0 && index < int(FColors.size()) ? FColors[std::size_t(index)] : QColor();
    }

    // ------------------------------------------------------------ formatting

    bool DocumentWord(const QByteArray &word, qint64 parameter)
    {
        if (word == "ansicpg")
            FCodePage = Bounded(parameter, 0, 65535);
        else if (word == "mac")
            FCodePage = 10000;
        else if (word == "pc")
            FCodePage = 437;
        else if (word == "pca")
            FCodePage = 850;
        else if (word == "deff")
            FDefaultFont = Bounded(parameter, 0, std::numeric_limits<int>::max());
        else
            return false;
        return true;
    }

    bool CharacterWord(const QByteArray &word, bool hasParameter, qint64 parameter, bool on)
    {
        TCharState &state = Top().Char;
        if (word == "plain")
            state = TCharState();
        else if (word == "f")
            state.Font = Bounded(parameter, 0, std::numeric_limits<int>::max());
        else if (word == "fs")
            state.HalfPoints = hasParameter ? Bounded(parameter, 2, MaxHalfPoints) : DefaultHalfPoints;
        else if (word == "b")
            state.Bold = on;
        else if (word == "i")
            state.Italic = on;
        else if (word == "ulnone")
            state.Underline = false;
        else if (word.startsWith("ul") && word != "ulc")
            state.Underline = on; // every kind of underline draws as one
        else if (word == "strike" || word == "striked")
            state.Strike = on;
        else if (word == "cf")
            state.Color = Bounded(parameter, 0, TRtfReader::MaxTableEntries);
        else if (word == "highlight" || word == "cb" || word == "chcbpat")
            state.Highlight = Bounded(parameter, 0, TRtfReader::MaxTableEntries);
        else if (word == "super")
            state.Shift = 1;
        else if (word == "sub")
            state.Shift = -1;
        else if (word == "nosupersub")
            state.Shift = 0;
        else if (word == "uc")
            Top().FallbackLength = Bounded(parameter, 0, MaxFallbackLength);
        else
            return ParagraphWord(word, parameter);
        return true;
    }

    bool ParagraphWord(const QByteArray &word, qint64 parameter)
    {
        TParaState &para = Top().Para;
        // Twips are clamped to ±22 inches before use.
        const int twips = Bounded(parameter, -MaxTwips, MaxTwips);
        if (word == "pard")
            para = TParaState();
        else if (word == "ql")
            para.Alignment = Qt::AlignLeft;
        else if (word == "qr")
            para.Alignment = Qt::AlignRight;
        else if (word == "qc")
            para.Alignment = Qt::AlignHCenter;
        else if (word == "qj" || word == "qd")
            para.Alignment = Qt::AlignJustify;
        else if (word == "li")
            para.LeftIndent = twips;
        else if (word == "ri")
            para.RightIndent = twips;
        else if (word == "fi")
            para.FirstIndent = twips;
        else if (word == "sb")
            para.SpaceBefore = twips;
        else if (word == "sa")
            para.SpaceAfter = twips;
        else
            return false;
        return true;
    }

    void TextWord(const QByteArray &word, qint64 parameter)
    {
        // Section, page and table row breaks all become paragraph breaks, and table cells become
        // tabs.
        if (word == "par" || word == "sect" || word == "page" || word == "row")
            Paragraph();
        else if (word == "line")
            Text(QChar::LineSeparator);
        else if (word == "tab" || word == "cell")
            Text(QChar::Tabulation);
        else if (word == "u")
            Unicode(parameter);
        else if (const QChar special = SpecialCharacter(word); !special.isNull())
            Text(special);
    }

    // ------------------------------------------------------------ text

    void Byte(quint8 byte)
    {
        switch (Destination()) {
        case TDestination::Text:
            OpenRun();
            FRunBytes += char(byte);
            break;
        case TDestination::FontTable:
            // A semicolon ends a font entry. Any other byte belongs to the font's name.
            if (byte == ';')
                CommitFont();
            else
                FFontName += char(byte);
            break;
        case TDestination::ColorTable:
            // Only the semicolon matters here; colour values arrive as control words.
            if (byte == ';')
                CommitColor();
            break;
        case TDestination::Skipped: break;
        }
    }

    void Text(QChar character)
    {
        if (Destination() != TDestination::Text)
            return;
        OpenRun();
        // Pending bytes are decoded first, so they stay ahead of this character in the text.
        DecodeRunBytes();
        FRunText += character;
    }

    void Unicode(qint64 parameter)
    {
        // Negative numbers are the upper half of the 16-bit range.
        const int code = Bounded(parameter < 0 ? parameter + 65536 : parameter, 0, 0xFFFF);
        // The fallback count is read before the character, in case formatting changes.
        const int fallback = Top().FallbackLength;
        // Symbol fonts number their characters from U+F000 in Unicode.
        if (FontOf(Top().Char).Symbol && code >= 0xF000 && code <= 0xF0FF)
            Byte(quint8(code - 0xF000));
        else
            Text(QChar(char16_t(code)));
        // The fallback count is set after the character, so the next characters that stand in for
        // it are dropped. For example, a negative parameter of -3913 becomes 61623, which is
        // 0xF0B7; in a symbol font it then gives byte 0xB7.
        FSkip = fallback;
    }

    TFontEntry FontOf(const TCharState &state) const
    {
        // A font missing from the table gives a default entry: not a symbol font, following the
        // document's code page.
        return FFonts.value(state.Font < 0 ? FDefaultFont : state.Font);
    }

    void OpenRun()
    {
        const TCharState &state = Top().Char;
        // A run continues for as long as the character state is unchanged.
        if (FRunOpen && state == FRunState)
            return;
        FlushRun();
        FRunState = state;
        FRunOpen = true;
    }

    void DecodeRunBytes()
    {
        if (FRunBytes.isEmpty())
            return;
        const TFontEntry font = FontOf(FRunState);
        // Symbol-font bytes become characters through Windows-1252, and the symbol font
        // substitution's Translate then maps them.
        if (font.Symbol) {
            QString codes;
            for (const char byte : std::as_const(FRunBytes))
                codes += Windows1252::charOfByte(quint8(byte));
            FRunText += TSymbolFont::Resolve(font.Name).Translate(codes);
        } else {
            FRunText += DecodeCodePage(FRunBytes, font.CodePage == DocumentCodePage ? FCodePage : font.CodePage);
        }
        FRunBytes.clear();
    }

    void FlushRun()
    {
        DecodeRunBytes();
        // Only a run with text is inserted, with the run's format.
        if (!FRunText.isEmpty())
            FCursor.insertText(WithoutLoneSurrogates(FRunText), CharFormat(FRunState));
        FRunText.clear();
        FRunOpen = false;
    }

    QTextCharFormat CharFormat(const TCharState &state) const
    {
        QTextCharFormat format;
        // When the font is not in the table, no family is set, and the document's default applies.
        if (FFonts.contains(state.Font < 0 ? FDefaultFont : state.Font)) {
            const TFontEntry font = FontOf(state);
            if (font.Symbol) {
                format.setFontFamilies(QStringList{TSymbolFont::Resolve(font.Name).Family()});
                format.setProperty(RtfFormat::SymbolFontName, font.Name);
            } else {
                format.setFontFamilies(QStringList{font.Name});
            }
        }
        // Sizes are stored in half points, so \fs24 gives 12 points.
        format.setFontPointSize(state.HalfPoints / 2.0);
        format.setFontWeight(state.Bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(state.Italic);
        format.setFontUnderline(state.Underline);
        format.setFontStrikeOut(state.Strike);
        if (const QColor color = ColorAt(state.Color); color.isValid())
            format.setForeground(color);
        if (const QColor color = ColorAt(state.Highlight); color.isValid())
            format.setBackground(color);
        if (state.Shift != 0)
            format.setVerticalAlignment(state.Shift > 0 ? QTextCharFormat::AlignSuperScript
                                                        : QTextCharFormat::AlignSubScript);
        return format;
    }

    static QTextBlockFormat BlockFormat(const TParaState &para)
    {
        QTextBlockFormat format;
        format.setAlignment(para.Alignment);
        // At 15 twips a pixel, \li720 gives a 48-pixel margin.
        format.setLeftMargin(para.LeftIndent / TwipsPerPixel);
        format.setRightMargin(para.RightIndent / TwipsPerPixel);
        format.setTextIndent(para.FirstIndent / TwipsPerPixel);
        format.setTopMargin(para.SpaceBefore / TwipsPerPixel);
        format.setBottomMargin(para.SpaceAfter / TwipsPerPixel);
        return format;
    }

    // ------------------------------------------------------------ paragraphs

    void EndParagraph(const TParaState &para, const TCharState &mark)
    {
        // The run is flushed first, so the paragraph's text is in place before its block is
        // formatted.
        FlushRun();
        // The paragraph state at the mark applies to the whole paragraph.
        FCursor.setBlockFormat(BlockFormat(para));
        // An empty paragraph is as high as the font of its mark.
        if (FCursor.block().length() <= 1)
            FCursor.setBlockCharFormat(CharFormat(mark));
    }

    void Paragraph()
    {
        if (Destination() != TDestination::Text)
            return;
        EndParagraph(Top().Para, Top().Char);
        // A new block is started for whatever follows.
        FCursor.insertBlock();
    }

    // A document's last paragraph mark ends its last paragraph; it does not
    // begin an empty one.
    void Finish()
    {
        FlushRun();
        // When the final \par left a trailing empty block, deleting the previous character removes
        // that block's separator.
        if (FDocument.blockCount() > 1 && FCursor.block().length() <= 1) {
            FCursor.deletePreviousChar();
            return;
        }
        // Otherwise the last paragraph has no mark of its own and takes its format from the
        // outermost group's final state.
        EndParagraph(FLastGroup.Para, FLastGroup.Char);
    }
};

} // namespace

void TRtfReader::Read(QByteArrayView rtf, QTextDocument &document)
{
    // Each call uses a fresh parser, so no state is carried over from one document to the next.
    TParser(rtf, document).Run();
}
