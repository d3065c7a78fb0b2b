/*
 * Tests the RTF reader and writer against documents built in code, RTF shaped like real word
 * processors' output, hand-made escape cases, and malformed and randomly damaged input. The
 * helpers flatten a QTextDocument into paragraphs of merged runs, with each font resolved against
 * the document default. Two documents therefore compare by what a reader sees, not by how Qt
 * splits fragments. Round trips write with TRtfWriter and read back through Read. The refusal
 * cases expect an ERtfError whose message prefix and offset are checked.
 */
#include "platform/TSymbolFont.h"
#include "platform/rtf/ERtfError.h"
#include "platform/rtf/RtfFormat.h"
#include "platform/rtf/TRtfReader.h"
#include "platform/rtf/TRtfWriter.h"

#include <QColor>
#include <QObject>
#include <QRandomGenerator>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <functional>
#include <tuple>
#include <vector>

namespace {

// What a reader of the document sees in one run of text.
struct TRun
{
    // The run's characters, merged across neighbouring fragments whose Key is equal.
    QString Text;
    QString Family;
    qreal Points = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    // An invalid QColor when the format sets no foreground brush, so "not set" never equals an
    // explicit colour such as black.
    QColor Color;
    QColor Highlight;

    // Every field except Text, tied into a tuple so one == compares all the formatting at once;
    // Paragraphs merges on it and the round-trip test compares runs with it.
    auto Key() const { return std::tie(Family, Points, Bold, Italic, Underline, Strike, Color, Highlight); }
};

// One text block: its horizontal alignment and its runs in reading order.
struct TParagraph
{
    Qt::Alignment Alignment;
    std::vector<TRun> Runs;
};

// Walks every block and its fragments in document order and merges formatting-equal neighbours. A
// document that splits "ab" into two fragments with the same format therefore yields one run "ab",
// just as one that stores it whole does.
std::vector<TParagraph> Paragraphs(const QTextDocument &document)
{
    std::vector<TParagraph> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Masking drops any vertical alignment flags, so only left, right, centre and justify take
        // part in comparisons.
        TParagraph paragraph{block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, {}};
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Resolving against the default font fills in properties the fragment leaves unset, so
            // a fragment with no family or size still reports what it is shown with.
            const QFont font = format.font().resolve(document.defaultFont());
            // Colours are taken only when the format carries the brush property; otherwise they
            // stay invalid, so an inherited colour and an explicitly set one differ.
            TRun run{fragment.text(), font.family(), font.pointSizeF(), font.bold(), font.italic(),
                     font.underline(), font.strikeOut(),
                     format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor(),
                     format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color() : QColor()};
            // Runs split differently but formatted alike read the same.
            if (!paragraph.Runs.empty() && paragraph.Runs.back().Key() == run.Key())
                paragraph.Runs.back().Text += run.Text;
            else
                paragraph.Runs.push_back(run);
        }
        paragraphs.push_back(paragraph);
    }
    return paragraphs;
}

// Every test reads through here; TRtfReader::Read reports malformed input by throwing ERtfError,
// which malformedInputIsRefused relies on.
void Read(const QByteArray &rtf, QTextDocument &document)
{
    TRtfReader::Read(rtf, document);
}

// One string per block, in order; an empty document still gives one empty string because a
// QTextDocument always holds at least one block.
QStringList BlockTexts(const QTextDocument &document)
{
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

// Returns the first merged run of that paragraph whose text contains the sample. When none does it
// returns a default TRun with an empty family and invalid colours, so the field checks fail
// instead of the test crashing. An out-of-range paragraph index throws from at().
TRun RunAt(const QTextDocument &document, int paragraph, const QString &containing)
{
    const std::vector<TParagraph> paragraphs = Paragraphs(document);
    for (const TRun &run : paragraphs.at(std::size_t(paragraph)).Runs)
        if (run.Text.contains(containing))
            return run;
    return {};
}

// Each call builds a fresh format, so a run inherits nothing from the one inserted before it; the
// optional callback edits the format after family and size are set.
void Insert(QTextCursor &cursor, const QString &text, const QString &family, qreal points,
            const std::function<void(QTextCharFormat &)> &more = {})
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{family});
    format.setFontPointSize(points);
    if (more)
        more(format);
    cursor.insertText(text, format);
}

// A document with a little of everything the editor can make.
void MakeMixed(QTextDocument &document)
{
    QTextCursor cursor(&document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    // Braces and a backslash in the text must come back as literal characters, not as RTF syntax.
    Insert(cursor, QStringLiteral("Acme {Ltd} \\ "), QStringLiteral("Arial"), 14,
           [](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); });
    // A fractional size: RTF sizes count half points, so 9.5 points is exactly 19 and must survive
    // the round trip.
    Insert(cursor, QStringLiteral("costs 5 \u20AC"), QStringLiteral("Times New Roman"), 9.5,
           [](QTextCharFormat &f) { f.setForeground(QColor(200, 0, 0)); });
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    cursor.insertBlock(right);
    // A Greek letter, a CJK ideograph and a character beyond the basic plane, which QString holds
    // as a surrogate pair.
    Insert(cursor, QStringLiteral("\u0394elta \u4E2D \U0001F600"), QStringLiteral("Courier New"), 10,
           [](QTextCharFormat &f) {
               f.setFontItalic(true);
               f.setFontUnderline(true);
               f.setBackground(QColor(255, 255, 0));
           });
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    cursor.insertBlock(justified);
    // A tab and a line separator inside one block; both must read back as themselves rather than
    // splitting the paragraph.
    Insert(cursor, QStringLiteral("struck\ttab\u2028next line"), QStringLiteral("Arial"), 8,
           [](QTextCharFormat &f) { f.setFontStrikeOut(true); });
    // Ends on an empty block with a default format, so the last paragraph is empty and the round
    // trip must neither drop it nor add another.
    cursor.insertBlock(QTextBlockFormat());
}

const char WordPadShaped[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}"
    "{\\f1\\fnil Times New Roman;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
    "\\pard\\sa200\\sl276\\slmult1\\qc\\cf1\\b\\f0\\fs32 Big red\\cf0\\b0\\fs22  plain \\'80 5\\par\r\n"
    "\\pard\\sa200\\sl276\\slmult1\\i\\f1 italic \\u1044?\\i0\\par\r\n"
    "}\r\n";

const char WordShaped[] =
    "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\adeff31507\\deff0\\stshfdbch31505\\deflang1033"
    "{\\fonttbl{\\f0\\fbidi \\froman\\fcharset0\\fprq2{\\*\\panose 02020603050405020304}Times New Roman;}"
    "{\\f37\\fbidi \\fswiss\\fcharset0\\fprq2{\\*\\panose 020f0502020204030204}Calibri;}}\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\n"
    "{\\*\\defchp \\f31506\\fs22 }{\\stylesheet{\\ql \\li0\\ri0\\sa160\\sl259\\slmult1\\widctlpar\\f31506\\fs22"
    "\\lang1033\\snext0 \\sqformat \\spriority0 Normal;}}\n"
    "{\\*\\rsidtbl \\rsid1\\rsid2}{\\info{\\author Someone}{\\creatim\\yr2024\\mo1\\dy2}}\n"
    "\\paperw12240\\paperh15840\\margl1440\\margr1440\\margt1440\\margb1440\n"
    "{\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang {\\pntxta .}}\n"
    "\\pard\\plain \\ltrpar\\qr \\li0\\ri0\\sa160\\widctlpar\\rin0\\lin0 \\rtlch\\fcs1 \\af31507 \\ltrch\\fcs0 "
    "\\f37\\fs22\\insrsid1 Right {\\b\\cf2 blue bold} {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}} "
    "{\\upr{\\f37 na\\'efve}{\\*\\ud{\\f37 na\\u239?ve}}}\\par\n"
    "{\\*\\themedata 0102}{\\*\\datastore 0105}}";

const char LibreOfficeShaped[] =
    "{\\rtf1\\ansi\\deff4\\adeflang1025\n"
    "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f4\\fswiss\\fprq2\\fcharset0 Liberation Sans"
    "{\\*\\falt Arial};}}\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\n"
    "{\\stylesheet{\\s0\\snext0\\dbch\\af7\\langfe2052\\afs24\\loch\\f4\\fs24\\lang1033 Default;}}\n"
    "{\\*\\generator LibreOffice/7.4.7.2$Linux_X86_64 LibreOffice_project/40$Build-2}{\\info}\\deftab709\n"
    "{\\*\\pgdsctbl\n{\\pgdsc0\\pgdscuse451\\pgwsxn11906\\pghsxn16838 Default Page Style;}}\n"
    "\\formshade\\paperh16838\\paperw11906\\sectd\\sbknone\\pgndec\\pard\\plain \\s0\\ql\\widctlpar"
    "\\hyphpar0\\ltrpar\\cf0\\kerning1\\dbch\\af5\\langfe2052\\dbch\\af6\\afs24\\alang1081\\loch\\f4\\hich\\af4"
    "\\fs24\\lang1033{\\cf2\\i\\loch Red italic} and \\u8364\\'80 euro\n\\par }";

// Font-table entries without braces of their own, an expanded colour table to ignore, and a
// backslash before a newline, which ends the paragraph and so yields two blocks. \cf2 is green
// because entry 1 is white.
const char TextEditShaped[] =
    "{\\rtf1\\ansi\\ansicpg1252\\cocoartf2639\n\\cocoatextscaling0\\cocoaplatform0"
    "{\\fonttbl\\f0\\fswiss\\fcharset0 Helvetica;\\f1\\fnil\\fcharset0 Menlo-Regular;}\n"
    "{\\colortbl;\\red255\\green255\\blue255;\\red0\\green128\\blue0;}\n"
    "{\\*\\expandedcolortbl;;\\cssrgb\\c0\\c50196\\c0;}\n"
    "\\paperw11900\\paperh16840\\margl1440\\margr1440\\vieww11520\\viewh8400\\viewkind0\n"
    "\\pard\\tx566\\tx1133\\pardirnatural\\qj\\partightenfactor0\n\n"
    "\\f0\\fs24 \\cf2 Green justified\\\nsecond line \n\\f1 mono}";

} // namespace

class tst_rtf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Builds MakeMixed, writes it, reads it back and compares text, alignment and every run's
    // formatting; then checks the bytes written and that a second write reproduces them.
    void roundTripKeepsTextAndFormats()
    {
        QTextDocument written;
        MakeMixed(written);
        const QByteArray rtf = TRtfWriter::Write(written);
        QTextDocument read;
        Read(rtf, read);
        // Block texts are compared first, so a text difference fails with readable strings before
        // any run-by-run check.
        QCOMPARE(BlockTexts(read), BlockTexts(written));
        const std::vector<TParagraph> expected = Paragraphs(written);
        const std::vector<TParagraph> actual = Paragraphs(read);
        QCOMPARE(actual.size(), expected.size());
        for (std::size_t p = 0; p < expected.size(); ++p) {
            QCOMPARE(actual[p].Alignment, expected[p].Alignment);
            QCOMPARE(actual[p].Runs.size(), expected[p].Runs.size());
            for (std::size_t r = 0; r < expected[p].Runs.size(); ++r) {
                QCOMPARE(actual[p].Runs[r].Text, expected[p].Runs[r].Text);
                // Key covers all formatting fields; the failure message names the run's text so
                // the broken run can be found.
                QVERIFY2(actual[p].Runs[r].Key() == expected[p].Runs[r].Key(),
                         qPrintable(expected[p].Runs[r].Text));
            }
        }
        // The text is plain 7-bit RTF: the euro sign in the code page, the rest as \u.
        QVERIFY(rtf.contains("\\'80"));
        QVERIFY(rtf.contains("\\u20013?"));
        // The emoji goes out as its UTF-16 pair, each unit as a signed 16-bit value: 0xD83D -
        // 65536 = -10179 and 0xDE00 - 65536 = -8704.
        QVERIFY(rtf.contains("\\u-10179?\\u-8704?"));
        // Every byte must be below 0x80; anything else has to be escaped.
        for (const char byte : rtf)
            QVERIFY(quint8(byte) < 0x80);
        // Written again, the text is the same: reading adds no paragraph.
        QCOMPARE(TRtfWriter::Write(read), rtf);
    }

    // An empty document must read back as exactly one empty block, not as an empty paragraph
    // followed by another.
    void emptyDocumentReadsBackEmpty()
    {
        QTextDocument empty;
        QTextDocument read;
        Read(TRtfWriter::Write(empty), read);
        QVERIFY(read.isEmpty());
        QCOMPARE(read.blockCount(), 1);
    }

    // Each row gives the expected block texts and first-block alignment, then a sample used to
    // find a run in the first paragraph whose family, size, weight, slant and colour are checked.
    void wordProcessorShapes_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QStringList>("paragraphs");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("color");

        // Two blocks from the two \par; the run holding "Big red" is bold, red and 16 points in
        // the default font \f0.
        QTest::newRow("WordPad") << QByteArray(WordPadShaped)
                                 << QStringList{QStringLiteral("Big red plain \u20AC 5"),
                                                QStringLiteral("italic \u0414")}
                                 << int(Qt::AlignHCenter) << QStringLiteral("Big red") << QStringLiteral("Calibri")
                                 << qreal(16) << true << false << QColor(255, 0, 0);
        // Only one \par, so one block; the run holding "blue bold" inherits \f37 and \fs22 and
        // adds \b and \cf2.
        QTest::newRow("Word") << QByteArray(WordShaped)
                              << QStringList{QStringLiteral("Right blue bold link na\u00EFve")}
                              << int(Qt::AlignRight) << QStringLiteral("blue bold") << QStringLiteral("Calibri")
                              << qreal(11) << true << false << QColor(0, 0, 255);
        // No \b anywhere, so bold is false; \i and \cf2 come from the inner group and the family
        // from \f4.
        QTest::newRow("LibreOffice") << QByteArray(LibreOfficeShaped)
                                     << QStringList{QStringLiteral("Red italic and \u20AC euro")}
                                     << int(Qt::AlignLeft) << QStringLiteral("Red italic")
                                     << QStringLiteral("Liberation Sans") << qreal(12) << false << true
                                     << QColor(255, 0, 0);
        // The second block carries "mono" from \f1, but the sample lies in the first block, where
        // \f0 and \fs24 give 12 points.
        QTest::newRow("TextEdit") << QByteArray(TextEditShaped)
                                  << QStringList{QStringLiteral("Green justified"), QStringLiteral("second line mono")}
                                  << int(Qt::AlignJustify) << QStringLiteral("Green") << QStringLiteral("Helvetica")
                                  << qreal(12) << false << false << QColor(0, 128, 0);
    }

    // QTEST compares each value with the data column of the same name, which is why family, points
    // and the rest are not fetched.
    void wordProcessorShapes()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QStringList, paragraphs);
        QFETCH(int, alignment);
        QFETCH(QString, sample);
        QTextDocument document;
        Read(rtf, document);
        QCOMPARE(BlockTexts(document), paragraphs);
        // Only the first block's alignment is checked, masked to its horizontal bits as Paragraphs
        // does.
        QCOMPARE(int(document.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask), alignment);
        const TRun run = RunAt(document, 0, sample);
        QTEST(run.Family, "family");
        QTEST(run.Points, "points");
        QTEST(run.Bold, "bold");
        QTEST(run.Italic, "italic");
        QTEST(run.Color, "color");
    }

    // Each body is read inside a minimal \rtf1\ansi group and compared as block texts joined by
    // newlines.
    void escapesAndUnicodeFallbacks_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown words skipped") << QByteArray("\\foo12 a\\bar b") << QStringLiteral("ab");
        QTest::newRow("ignorable group") << QByteArray("a{\\*\\unknown b}c") << QStringLiteral("ac");
        QTest::newRow("two fallback bytes") << QByteArray("\\uc2\\u8364\\'80\\'80X") << QStringLiteral("\u20ACX");
        QTest::newRow("no fallback") << QByteArray("\\uc0\\u8364 X") << QStringLiteral("\u20ACX");
        QTest::newRow("fallback ends with its group") << QByteArray("{\\uc3\\u8364 a}b") << QStringLiteral("\u20ACb");
        // -4064 + 65536 = 61472, which is 0xF020.
        QTest::newRow("negative code") << QByteArray("\\u-4064?") << QStringLiteral("\uF020");
        QTest::newRow("surrogate pair") << QByteArray("\\u-10179?\\u-8704?") << QStringLiteral("\U0001F600");
        // A high surrogate with no low one after it becomes U+FFFD, and the next character is
        // kept.
        QTest::newRow("lone surrogate") << QByteArray("\\u-10179?x") << QStringLiteral("\uFFFDx");
        QTest::newRow("escaped braces") << QByteArray("\\{\\}\\\\") << QStringLiteral("{}\\");
        QTest::newRow("special characters")
            << QByteArray("\\ldblquote q\\rdblquote\\~\\emdash") << QStringLiteral("\u201Cq\u201D\u00A0\u2014");
        QTest::newRow("line and tab") << QByteArray("a\\line b\\tab c") << QStringLiteral("a\u2028b\tc");
        // \bin3 takes the next three bytes, "}}}", as raw data after its delimiting space; the
        // fourth brace closes the \pict group.
        QTest::newRow("binary skipped") << QByteArray("a{\\pict\\bin3 }}}}b") << QStringLiteral("ab");
        // Carriage returns and line feeds in the source are not text.
        QTest::newRow("line ends ignored") << QByteArray("a\r\nb") << QStringLiteral("ab");
        QTest::newRow("Latin-1 byte") << QByteArray("caf\\'e9") << QStringLiteral("caf\u00E9");
        // \ansicpg1251 switches the code page, so the same byte values read as Cyrillic letters.
        QTest::newRow("document code page") << QByteArray("\\ansicpg1251\\'c4\\'e0") << QStringLiteral("\u0414\u0430");
        // \fcharset238 applies only inside text set in font 1: the same byte \'b9 reads as one
        // character outside it and as another within it.
        QTest::newRow("font character set")
            << QByteArray("{\\fonttbl{\\f1\\fcharset238 Arial;}}\\'b9{\\f1\\'b9}") << QStringLiteral("\u00B9\u0105");
    }

    void escapesAndUnicodeFallbacks()
    {
        QFETCH(QByteArray, body);
        QTextDocument document;
        Read("{\\rtf1\\ansi " + body + "}", document);
        // Block text, which keeps line separators and no-break spaces.
        QTEST(BlockTexts(document).join(u'\n'), "text");
    }

    void symbolFontTextKeepsItsCodes()
    {
        // Font 0 is an ordinary face; only the group switches to font 1.
        const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fnil\\fcharset2 Wingdings;}}"
                               "\\f0 A{\\f1\\'4a\\u61548?}B}";
        QTextDocument document;
        Read(rtf, document);
        const TSymbolFont symbol = TSymbolFont::Resolve(QStringLiteral("Wingdings"));
        QCOMPARE(document.toPlainText(),
                 QStringLiteral("A") + symbol.Translate(QStringLiteral("Jl")) + QStringLiteral("B"));
        QTextCursor cursor(&document);
        // charFormat at a position is the format of the character before it, which is here the
        // first symbol character.
        cursor.setPosition(2);
        // The format keeps the font name from the RTF, while the displayed family below is the one
        // TSymbolFont resolved to.
        QCOMPARE(cursor.charFormat().property(RtfFormat::SymbolFontName).toString(), QStringLiteral("Wingdings"));
        QCOMPARE(cursor.charFormat().font().family(), symbol.Family());

        const QByteArray written = TRtfWriter::Write(document);
        QVERIFY(written.contains("\\fcharset2 Wingdings;"));
        QVERIFY2(written.contains("\\'4a\\'6c"), written.constData());
        QTextDocument again;
        Read(written, again);
        QCOMPARE(again.toPlainText(), document.toPlainText());
    }

    // Each row must end in ERtfError.
    void malformedInputIsRefused_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not rtf") << QByteArray("hello {\\rtf1}");
        QTest::newRow("unclosed group") << QByteArray("{\\rtf1 abc{\\b def}");
        QTest::newRow("ends in backslash") << QByteArray("{\\rtf1 abc\\");
        QTest::newRow("short hex escape") << QByteArray("{\\rtf1 \\'4");
        QTest::newRow("bad hex escape") << QByteArray("{\\rtf1 \\'zz}");
        QTest::newRow("binary past the end") << QByteArray("{\\rtf1 \\bin99 ab}");
        QTest::newRow("negative binary") << QByteArray("{\\rtf1 \\bin-5 ab}");
        // A 40-letter control word.
        QTest::newRow("long word") << QByteArray("{\\rtf1 \\") + QByteArray(40, 'a') + "}";
        // An 11-digit parameter, beyond the range of int.
        QTest::newRow("long number") << QByteArray("{\\rtf1 \\fs12345678901 a}");
        // 5000 nested groups.
        QTest::newRow("deep nesting") << QByteArray("{\\rtf1 ") + QByteArray(5000, '{') + QByteArray(5000, '}') + "}";
        QByteArray fonts = "{\\rtf1{\\fonttbl";
        // The loop runs to MaxTableEntries inclusive, making one font entry more than the limit.
        for (int i = 0; i <= TRtfReader::MaxTableEntries; ++i)
            fonts += "{\\f" + QByteArray::number(i) + " F;}";
        QTest::newRow("huge font table") << fonts + "}}";
        // Colour entries end at each semicolon, so MaxTableEntries + 1 semicolons make one entry
        // more than the limit.
        QTest::newRow("huge colour table")
            << "{\\rtf1{\\colortbl " + QByteArray(TRtfReader::MaxTableEntries + 1, ';') + "}}";
        // MaxBytes letters plus the header and closing brace exceed MaxBytes.
        QTest::newRow("too large") << "{\\rtf1 " + QByteArray(TRtfReader::MaxBytes, 'a') + "}";
    }

    void malformedInputIsRefused()
    {
        QFETCH(QByteArray, rtf);
        QTextDocument document;
        try {
            Read(rtf, document);
            QFAIL("no error");
        } catch (const ERtfError &error) {
            // Every refusal message starts with the same prefix.
            QVERIFY(error.message().startsWith(QStringLiteral("The rich text cannot be read: ")));
            // The offset may equal the input size, for input that ends too early.
            QVERIFY(error.Offset() >= 0 && error.Offset() <= rtf.size());
        }
    }

    // The document group plus depth - 1 inner groups open depth levels around "deep", one below
    // MaxNesting, and this must still be read.
    void nestingWithinTheLimitIsRead()
    {
        const int depth = TRtfReader::MaxNesting - 1;
        QTextDocument document;
        Read("{\\rtf1 " + QByteArray(depth - 1, '{') + "deep" + QByteArray(depth - 1, '}') + "}", document);
        QCOMPARE(document.toPlainText(), QStringLiteral("deep"));
    }

    // Damaged copies of real shapes either read or end in ERtfError.
    void mutatedInputEndsCleanly()
    {
        // A fixed seed, so every run makes the same mutations and a failure can be repeated.
        QRandomGenerator random(20261212);
        const QByteArray seeds[] = {WordPadShaped, WordShaped, LibreOfficeShaped, TextEditShaped};
        const char tokens[] = "{}\\'*;0123456789abu- \n";
        for (int round = 0; round < 3000; ++round) {
            QByteArray rtf = seeds[round % 4];
            // Between 1 and 8 edits per copy.
            const int edits = 1 + int(random.bounded(8));
            for (int e = 0; e < edits; ++e) {
                // The position may equal the size, so an insert can append at the end.
                const int at = int(random.bounded(rtf.size() + 1));
                switch (random.bounded(3)) {
                case 0: rtf.insert(at, tokens[random.bounded(int(sizeof tokens - 1))]); break;
                case 1: rtf.remove(at, 1 + int(random.bounded(4))); break;
                default:
                    // A byte is overwritten only when the position lies inside the array.
                    if (at < rtf.size())
                        rtf[at] = char(random.bounded(256));
                }
            }
            QTextDocument document;
            try {
                // ERtfError is accepted; any other exception or a crash fails the test.
                Read(rtf, document);
            } catch (const ERtfError &) {
            }
        }
    }
};

// Q_OBJECT in a .cpp file needs the moc output included here; QTEST_MAIN provides main.
QTEST_MAIN(tst_rtf)
#include "tst_rtf.moc"
