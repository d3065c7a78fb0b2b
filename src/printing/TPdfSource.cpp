/*
 * Reads back a PDF by finding the last "startxref", loading the cross-reference table into a map
 * of object offsets, and then reading each object the first time Object asks for it, keeping it in
 * FObjects. A small tokenizer treats literal strings, comments, hex strings and the dictionary
 * brackets as whole tokens, and every lookup (Value, Reference, References, Renumbered) works on
 * those tokens, so text inside a string is never taken for a key or a reference. The constructor
 * must read the table before it resolves the catalog's /Pages and walks the page tree into FPages.
 */
#include "printing/TPdfSource.h"

#include "platform/EQuandrelError.h"

#include <climits>

namespace {

EQuandrelError Malformed(const char *what)
{
    return EQuandrelError(QStringLiteral("The PDF writer's output has an unexpected shape: ") + QLatin1String(what));
}

// PDF whitespace, NUL included; it separates tokens and is skipped before each one.
bool IsWhite(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// Whitespace or a PDF delimiter ends a word, number or name token.
bool IsDelimiter(char c)
{
    return IsWhite(c) || c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{'
        || c == '}' || c == '/' || c == '%';
}

// One lexical token of PDF syntax: its place in the text. Strings and
// comments are whole tokens, so that nothing inside them is taken for a
// keyword or a reference.
struct TToken
{
    // Byte offsets into the text: Begin inclusive, End exclusive, as Text's mid(Begin, End -
    // Begin) takes them.
    qsizetype Begin = 0;
    qsizetype End = 0;
};

// Holds a reference to the text, so the text must outlive the tokenizer; FAt is where the next
// token search starts.
class TTokenizer
{
public:
    TTokenizer(const QByteArray &text, qsizetype from) : FText(text), FAt(from) {}

    // Example: "<</Type /Page>>" yields "<<", "/Type", "/Page" and ">>". A lone '<' runs to the
    // next '>' as one hex string; when none follows, indexOf gives -1, qMax keeps FAt and the
    // token is that one byte. A stray ')' or '>' becomes a one-byte token.
    bool Next(TToken &token)
    {
        const qsizetype size = FText.size();
        while (FAt < size && IsWhite(FText[FAt]))
            ++FAt;
        if (FAt >= size)
            return false;
        token.Begin = FAt;
        const char c = FText[FAt];
        const char next = FAt + 1 < size ? FText[FAt + 1] : '\0';
        if (c == '(')
            SkipString();
        else if (c == '%')
            while (FAt < size && FText[FAt] != '\n' && FText[FAt] != '\r')
                ++FAt;
        else if ((c == '<' && next == '<') || (c == '>' && next == '>'))
            FAt += 2;
        else if (c == '<')
            FAt = qMax(FText.indexOf('>', FAt), FAt) + 1;
        else if (c == '[' || c == ']' || c == '{' || c == '}' || c == ')' || c == '>')
            ++FAt;
        else {
            ++FAt; // a name's slash, or the first character of a word
            while (FAt < size && !IsDelimiter(FText[FAt]))
                ++FAt;
        }
        // Clamped because a backslash as the string's last byte makes SkipString step past the end
        // of the text.
        token.End = qMin(FAt, size);
        return true;
    }

    QByteArray Text(const TToken &token) const { return FText.mid(token.Begin, token.End - token.Begin); }

private:
    // Starts on the '(' that makes depth 1 and stops just past the ')' that brings it back to 0,
    // so "(a(b)c)" is one token; a backslash skips the next byte, so escaped parentheses do not
    // count. An unclosed string runs to the end of the text.
    void SkipString()
    {
        int depth = 0;
        for (; FAt < FText.size(); ++FAt) {
            const char c = FText[FAt];
            if (c == '\\')
                ++FAt;
            else if (c == '(')
                ++depth;
            else if (c == ')' && --depth == 0) {
                ++FAt;
                return;
            }
        }
    }

    const QByteArray &FText;
    qsizetype FAt;
};

// Digits only, with no sign or point, as object and generation numbers are written.
bool IsUnsigned(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The references of a text: where each "N G R" starts and ends, and N.
struct TReferenceAt
{
    TToken Whole;
    int Number = 0;
};

// Keeps the last three tokens and records a match whenever they read "N G R". After a match the
// window empties, so the "R" never starts another one. Example: "[3 0 R 4 0 R]" gives 3, then 4;
// "(3 0 R)" gives nothing, being one string token.
QVector<TReferenceAt> ReferencesIn(const QByteArray &body)
{
    QVector<TReferenceAt> result;
    TTokenizer tokens(body, 0);
    TToken window[3];
    int filled = 0;
    TToken token;
    while (tokens.Next(token)) {
        if (filled == 3) {
            window[0] = window[1];
            window[1] = window[2];
            filled = 2;
        }
        window[filled++] = token;
        if (filled == 3 && tokens.Text(window[2]) == "R" && IsUnsigned(tokens.Text(window[0]))
            && IsUnsigned(tokens.Text(window[1]))) {
            result.append({TToken{window[0].Begin, window[2].End}, tokens.Text(window[0]).toInt()});
            filled = 0;
        }
    }
    return result;
}

} // namespace

TPdfSource::TPdfSource(const QByteArray &document) : FDocument(document)
{
    ReadCrossReferences();
    const TObject &catalog = Object(FRoot);
    CollectPages(Reference(catalog.Body, "/Pages"), 0);
}

void TPdfSource::ReadCrossReferences()
{
    // Searching from the end finds the marker nearest the file's end.
    const qsizetype start = FDocument.lastIndexOf("startxref");
    if (start < 0)
        throw Malformed("no startxref");
    // The 9 skips the letters of "startxref".
    TTokenizer tail(FDocument, start + 9);
    TToken token;
    if (!tail.Next(token))
        throw Malformed("no cross-reference offset");
    const qsizetype xref = tail.Text(token).toLongLong();
    // A missing or unparsable offset reads as 0 and fails here, as does one that does not land on
    // "xref".
    if (xref <= 0 || xref >= FDocument.size() || !FDocument.mid(xref).startsWith("xref"))
        throw Malformed("no cross-reference table");
    // The 4 skips the letters of "xref".
    TTokenizer table(FDocument, xref + 4);
    // Subsections of "first count" followed by 20-byte entries, until the trailer.
    while (table.Next(token)) {
        const QByteArray word = table.Text(token);
        if (word == "trailer")
            break;
        const int first = word.toInt();
        if (!table.Next(token))
            throw Malformed("cut cross-reference table");
        const int count = table.Text(token).toInt();
        // Each entry takes 20 bytes, so no table counts more than the document holds.
        if (first < 0 || count < 0 || count > FDocument.size() / 20 || first > INT_MAX - count)
            throw Malformed("a cross-reference table larger than the document");
        // first > INT_MAX - count was rejected above, so first + i cannot overflow; e.g.
        // subsection "0 6" covers objects 0 to 5.
        for (int i = 0; i < count; ++i) {
            TToken offset, generation, kind;
            if (!table.Next(offset) || !table.Next(generation) || !table.Next(kind))
                throw Malformed("cut cross-reference entry");
            // Only in-use entries keep an offset; free ones are read past, so asking Object for
            // them fails as missing. A number listed twice keeps its later offset.
            if (table.Text(kind) == "n")
                FOffsets.insert(first + i, table.Text(offset).toLongLong());
        }
    }
    const qsizetype trailer = token.End;
    const qsizetype trailerEnd = FDocument.indexOf(">>\n", trailer);
    // The trailer dictionary runs through the first ">>" followed by a newline, the + 2 keeping
    // the ">>"; without one, the rest of the document is taken.
    const QByteArray trailerBody = FDocument.mid(trailer, trailerEnd < 0 ? -1 : trailerEnd + 2 - trailer);
    FRoot = Reference(trailerBody, "/Root");
    // /Info is optional: without it FInfo stays 0.
    if (!Value(trailerBody, "/Info").isEmpty())
        FInfo = Reference(trailerBody, "/Info");
}

// References handed out stay valid because FObjects is a node map. FReading holds the numbers
// being read, since ReadObject calls back here for an indirect /Length.
const TPdfSource::TObject &TPdfSource::Object(int number) const
{
    const auto found = FObjects.find(number);
    if (found != FObjects.end())
        return found->second;
    // A stream's length may be another object; one that leads back to the
    // object being read would never end.
    if (FReading.contains(number))
        throw Malformed("an object whose length needs itself");
    FReading.insert(number);
    TObject object = ReadObject(number);
    FReading.remove(number);
    return FObjects.emplace(number, std::move(object)).first->second;
}

TPdfSource::TObject TPdfSource::ReadObject(int number) const
{
    const qsizetype offset = FOffsets.value(number, -1);
    if (offset < 0 || offset >= FDocument.size())
        throw Malformed("an object missing from the cross-reference table");
    TTokenizer tokens(FDocument, offset);
    TToken token;
    // Only the object number is compared; the generation token is read past unchecked.
    if (!tokens.Next(token) || tokens.Text(token).toInt() != number || !tokens.Next(token) || !tokens.Next(token)
        || tokens.Text(token) != "obj")
        throw Malformed("an object not where the table says");
    const qsizetype bodyStart = token.End;
    TObject object;
    // Because strings are whole tokens, an "endobj" or "stream" inside a string does not end the
    // body.
    while (tokens.Next(token)) {
        const QByteArray word = tokens.Text(token);
        if (word != "stream" && word != "endobj")
            continue;
        object.Body = FDocument.mid(bodyStart, token.Begin - bodyStart);
        if (word == "endobj")
            return object;
        // After "stream" one CR and one LF are skipped, so both "stream\r\n" and "stream\n" start
        // the data on the next line.
        qsizetype data = token.End;
        if (data < FDocument.size() && FDocument[data] == '\r')
            ++data;
        if (data < FDocument.size() && FDocument[data] == '\n')
            ++data;
        const QByteArray lengthValue = Value(object.Body, "/Length");
        // An indirect length is read from its own object, e.g. "/Length 12 0 R" reads object 12's
        // body, trims it and parses the number.
        const qsizetype length = lengthValue.endsWith('R')
            ? Object(Reference(object.Body, "/Length")).Body.trimmed().toLongLong()
            : lengthValue.toLongLong();
        // A negative length, or one past the document's end, is rejected before mid copies it.
        if (length < 0 || length > FDocument.size() - data)
            throw Malformed("a stream longer than the document");
        object.Stream = FDocument.mid(data, length);
        object.HasStream = true;
        return object;
    }
    throw Malformed("an object without its end");
}

// Depth-first in /Kids order, so FPages keeps the document's page order; the depth limit bounds
// the recursion when the tree refers back to itself. Any node that is not /Type /Page is treated
// as an inner node, and one without /Kids adds nothing.
void TPdfSource::CollectPages(int node, int depth)
{
    if (depth > 32)
        throw Malformed("a page tree too deep");
    const QByteArray &body = Object(node).Body;
    if (Value(body, "/Type") == "/Page") {
        FPages.append(node);
        return;
    }
    for (const TReferenceAt &kid : ReferencesIn(Value(body, "/Kids")))
        CollectPages(kid.Number, depth + 1);
}

// Keys match whole tokens, so "/Length" never matches "/Length1". Example: in "<< /Length 12 0 R
// /Filter /FlateDecode >>", "/Length" gives "12 0 R" and "/Filter" gives "/FlateDecode".
QByteArray TPdfSource::Value(const QByteArray &body, const QByteArray &key)
{
    // Only the entries of the outermost dictionary count.
    TTokenizer tokens(body, 0);
    TToken token;
    int depth = 0;
    while (tokens.Next(token)) {
        const QByteArray word = tokens.Text(token);
        if (word == "<<" || word == "[")
            ++depth;
        else if (word == ">>" || word == "]")
            --depth;
        else if (depth == 1 && word == key) {
            TToken value;
            if (!tokens.Next(value))
                return QByteArray();
            const QByteArray first = tokens.Text(value);
            qsizetype end = value.End;
            // An array or dictionary value runs to its matching close: each opener adds one to
            // nested and each closer takes one away, until it returns to 0.
            if (first == "[" || first == "<<") {
                int nested = 1;
                while (nested > 0 && tokens.Next(token)) {
                    const QByteArray inner = tokens.Text(token);
                    nested += (inner == "[" || inner == "<<") ? 1 : (inner == "]" || inner == ">>") ? -1 : 0;
                    end = token.End;
                }
            } else if (IsUnsigned(first)) {
                // A reference is three tokens.
                TTokenizer ahead(body, value.End);
                TToken generation, r;
                if (ahead.Next(generation) && ahead.Next(r) && IsUnsigned(ahead.Text(generation))
                    && ahead.Text(r) == "R")
                    end = r.End;
            }
            return body.mid(value.Begin, end - value.Begin);
        }
    }
    return QByteArray();
}

// Exactly one reference must be in the value, so a direct value or an array of two references
// throws.
int TPdfSource::Reference(const QByteArray &body, const QByteArray &key)
{
    const QVector<TReferenceAt> references = ReferencesIn(Value(body, key));
    if (references.size() != 1)
        throw Malformed("an entry that should refer to one object");
    return references.first().Number;
}

QVector<int> TPdfSource::References(const QByteArray &body)
{
    QVector<int> result;
    for (const TReferenceAt &reference : ReferencesIn(body))
        result.append(reference.Number);
    return result;
}

// Text between references is copied as it stands; each mapped reference is rewritten as "M 0 R",
// its generation written as 0. Example: "/Parent 3 0 R /Contents 7 0 R" with {3 → 1} becomes
// "/Parent 1 0 R /Contents 7 0 R".
QByteArray TPdfSource::Renumbered(const QByteArray &body, const QHash<int, int> &numbers)
{
    QByteArray result;
    qsizetype copied = 0;
    for (const TReferenceAt &reference : ReferencesIn(body)) {
        const auto found = numbers.constFind(reference.Number);
        if (found == numbers.constEnd())
            continue;
        result += body.mid(copied, reference.Whole.Begin - copied);
        result += QByteArray::number(*found) + " 0 R";
        copied = reference.Whole.End;
    }
    return result + body.mid(copied);
}
