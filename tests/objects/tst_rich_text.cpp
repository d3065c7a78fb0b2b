/*
 * Checks the rich-text label end to end: its defaults, how edited text is stored as RTF bytes and
 * written to a label stream, how stored bytes read back, how it paints, and how its lines break
 * across zoom and print. Helpers build a label from plain text inside a design, paint it onto a
 * white image, and reduce an image to the rows and right edges of its text lines. Line positions
 * are kept as fractions of the image, so pictures of different sizes can be compared. Stream runs
 * the filer on one object, so tests can look for the RTFText.Data key or compare two streams byte
 * for byte.
 */
#include "core/TDesign.h"
#include "core/TFont.h"
#include "core/TGLabelObjectFiler.h"
#include "core/TRichTextEngine.h"
#include "objects/StandardClasses.h"
#include "objects/text/TGPRichBaseLabel.h"
#include "platform/TImageReport.h"
#include "platform/rtf/TRtfReader.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>
#include <vector>

namespace {

// RTF with one font and a colour table whose entry 1 is pure red, so the word Red is drawn in red
// and words in the default colour. Tests append four zero bytes, the same tail the label writes
// after its own RTF.
const QByteArray WordPadText = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
                               "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
                               "\\viewkind4\\uc1 \\pard\\cf1\\f0\\fs20 Red \\cf0 words\\par\r\n}\r\n";

// Text long enough to wrap several times in a 100-pixel box.
const char LongText[] = "Quandrel prints business cards with words that wrap across several lines";

// The document is first passed through the engine's Prepare, then the text is inserted with an
// explicit 10-point format, and SetRichText stores it on the label before the design takes
// ownership. Add returns the base pointer, so it is cast back; after the move the unique_ptr no
// longer holds the object.
TGPRichBaseLabel *AddRich(TDesign &design, const QString &text, QRect bounds)
{
    auto rich = std::make_unique<TGPRichBaseLabel>();
    rich->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    QTextDocument document;
    TRichTextEngine::Prepare(document);
    QTextCharFormat format;
    format.setFontFamilies(QStringList{QStringLiteral("Arial")});
    format.setFontPointSize(10);
    QTextCursor(&document).insertText(text, format);
    rich->SetRichText(document);
    return static_cast<TGPRichBaseLabel *>(design.Add(std::move(rich)));
}

QImage Drawn(TGPRichBaseLabel &rich)
{
    // The image follows the object's current pixel size, so after a zoom change it shrinks with
    // the object.
    QImage image(rich.Width(), rich.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    rich.Paint(painter, TPaintContext());
    return image;
}

// The rows of ink of each text line inside the frame, as fractions of the
// box: the first row, the last row and the rightmost column of each line.
struct TLine
{
    double Top, Bottom, Right;
};

// A text line is a run of consecutive rows holding at least one pixel darker than grey 160, and a
// blank row ends it. Rows are divided by the image height and columns by the width, so a 100-pixel
// drawing and a 300 dpi print of the same box compare directly.
std::vector<TLine> Lines(const QImage &image)
{
    // The border is one pixel of the drawing; stay two pixels inside it.
    const int inset = qMax(2, image.width() / 50);
    std::vector<TLine> lines;
    bool inLine = false;
    for (int y = inset; y < image.height() - inset; ++y) {
        int right = -1;
        for (int x = inset; x < image.width() - inset; ++x)
            if (qGray(image.pixel(x, y)) < 160)
                right = x;
        // The first inked row after a gap opens a new line; later inked rows only extend its
        // Bottom and Right.
        if (right >= 0 && !inLine) {
            lines.push_back({double(y) / image.height(), 0, 0});
            inLine = true;
        }
        if (right >= 0) {
            lines.back().Bottom = double(y) / image.height();
            lines.back().Right = qMax(lines.back().Right, double(right) / image.width());
        } else {
            inLine = false;
        }
    }
    return lines;
}

QByteArray Stream(const TGGraphicControl &object)
{
    return TGLabelObjectFiler::WriteStream({&object});
}

} // namespace

class tst_rich_text : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newObjectIsAnEmptyFramedTransparentBox()
    {
        TGPRichBaseLabel rich;
        // A new label defaults to 190 x 33 pixels, transparent, with a single border, no RTF bytes
        // and a white background colour.
        QCOMPARE(rich.Width(), 190);
        QCOMPARE(rich.Height(), 33);
        QVERIFY(rich.Transparent());
        QCOMPARE(rich.BorderStyle(), TBorderStyle::bsSingle);
        QVERIFY(rich.RTFText().IsEmpty());
        QCOMPARE(rich.BGColor(), TColor(0xFFFFFF));
        // Only its frame shows.
        const QImage image = Drawn(rich);
        // Column 0 is the one-pixel frame, so it is black; the interior point stays white because
        // there is no text and the label is transparent.
        QCOMPARE(qGray(image.pixel(0, 10)), 0);
        QCOMPARE(image.pixel(100, 16), qRgb(255, 255, 255));
    }

    void emptyTextWritesNoRtfData()
    {
        TGPRichBaseLabel rich;
        // Both before and after an empty document is set, the stream must carry no RTF data key at
        // all rather than an empty one.
        QVERIFY(!Stream(rich).contains("RTFText.Data"));
        QTextDocument empty;
        rich.SetRichText(empty);
        QVERIFY(rich.RTFText().IsEmpty());
        QVERIFY(!Stream(rich).contains("RTFText.Data"));
    }

    void editedTextIsStoredAsRtfAndFourZeroBytes()
    {
        TDesign design;
        TGPRichBaseLabel *rich = AddRich(design, QStringLiteral("Hello"), QRect(0, 0, 190, 33));
        const QByteArray data = rich->RTFText().Data();
        QVERIFY(data.startsWith("{\\rtf1"));
        // The explicit length 5 keeps the four zero bytes in the QByteArray, which a plain literal
        // would end at the first zero.
        QVERIFY(data.endsWith(QByteArray("}\0\0\0\0", 5)));
        QVERIFY(Stream(*rich).contains("RTFText.Data"));
        QCOMPARE(rich->Document()->toPlainText(), QStringLiteral("Hello"));
    }

    // Bytes another program wrote come back unchanged, drawn or not.
    void storedRtfReadsBackByteForByte()
    {
        TGPRichBaseLabel written;
        written.SetName(QStringLiteral("Component0")); // the name the design gives it
        written.RTFText().SetData(WordPadText + QByteArray(4, '\0'));
        const QByteArray stream = Stream(written);
        TDesign design;
        TGLabelObjectFiler filer(StandardClasses());
        const std::vector<TGGraphicControl *> read = filer.ReadStream(stream, design);
        QCOMPARE(read.size(), std::size_t(1));
        auto *rich = dynamic_cast<TGPRichBaseLabel *>(read.front());
        QVERIFY(rich);
        // Drawing parses the stored bytes; the stream compared afterwards must still equal the one
        // written, so parsing for display may not rewrite RTFText.
        Drawn(*rich);
        QCOMPARE(rich->Document()->toPlainText(), QStringLiteral("Red words"));
        QCOMPARE(Stream(*rich), stream);
    }

    void drawsTextColoursBackgroundAndBorder()
    {
        TGPRichBaseLabel rich;
        rich.RTFText().SetData(WordPadText + QByteArray(4, '\0'));
        rich.SetTransparent(false);
        rich.SetBGColor(TColor(0xFF0000)); // blue, in the stored byte order
        const QImage image = Drawn(rich);
        // Five pixels in from the bottom-right corner is inside the frame and below the text, so
        // it shows the now opaque background.
        QCOMPARE(image.pixel(rich.Width() - 5, rich.Height() - 5), qRgb(0, 0, 255));
        QCOMPARE(qGray(image.pixel(0, 5)), 0);
        // The word Red starts the text, so a strongly red pixel must appear within the first 40
        // columns.
        bool red = false;
        for (int y = 0; y < image.height() && !red; ++y)
            for (int x = 0; x < 40 && !red; ++x)
                red = qRed(image.pixel(x, y)) > 180 && qGreen(image.pixel(x, y)) < 90;
        QVERIFY(red);
    }

    // The text lays out on a page of the object's unzoomed size; the zoom
    // and the printer's resolution only scale it, so lines break alike.
    void linesBreakAlikeAtEveryZoomAndInPrint()
    {
        TDesign design;
        TGPRichBaseLabel *rich = AddRich(design, QString::fromLatin1(LongText), QRect(0, 0, 100, 90));
        // At full size the 100 x 90 box must wrap the long text into at least four lines, or the
        // comparison below would prove little.
        const std::vector<TLine> atFull = Lines(Drawn(*rich));
        QVERIFY2(atFull.size() >= 4, qPrintable(QString::number(atFull.size())));

        rich->SetZoom(0.5f);
        QCOMPARE(rich->Width(), 50);
        const std::vector<TLine> atHalf = Lines(Drawn(*rich));
        // Zoom goes back to 1 before printing, since the print is compared against the full-size
        // drawing.
        rich->SetZoom(1.0f);

        // A page exactly the box's size in inches (100 and 90 pixels at 96 per inch), rendered at
        // 300 dpi, so its line fractions line up with the screen drawing.
        TImageReport page(100 / 96.0, 90 / 96.0, 300);
        rich->PrintTo(page.Report(), 0, 0);
        const std::vector<TLine> printed = Lines(page.Image());

        for (const std::vector<TLine> *other : {&atHalf, &printed}) {
            QCOMPARE(other->size(), atFull.size());
            for (std::size_t i = 0; i < atFull.size(); ++i) {
                // Only Top and Right are compared, each within 0.06 of the box; Bottom is left
                // out.
                QVERIFY(qAbs((*other)[i].Top - atFull[i].Top) < 0.06);
                QVERIFY2(qAbs((*other)[i].Right - atFull[i].Right) < 0.06,
                         qPrintable(QStringLiteral("line %1").arg(i)));
            }
        }
    }

    void textPastTheBoxIsCut()
    {
        TDesign design;
        // A box 30 pixels high holds little more than one 10-point line, so at most two lines may
        // show ink and the rest of the wrapped text must be clipped.
        TGPRichBaseLabel *rich = AddRich(design, QString::fromLatin1(LongText), QRect(0, 0, 100, 30));
        const std::vector<TLine> lines = Lines(Drawn(*rich));
        QVERIFY(!lines.empty());
        QVERIFY(lines.size() <= 2);
    }

    void damagedRtfDrawsNoTextAndSaysWhy()
    {
        TGPRichBaseLabel rich;
        // The braces never close, so the RTF cannot be parsed: the label keeps no document,
        // reports a reason, and paints an empty interior.
        rich.RTFText().SetData(QByteArray("{\\rtf1 {{{ never closed"));
        QVERIFY(rich.Document() == nullptr);
        QVERIFY(rich.ReadError().contains(QLatin1String("cannot be read")));
        const QImage image = Drawn(rich);
        QCOMPARE(image.pixel(100, 16), qRgb(255, 255, 255));
        // The bytes stay as they were read.
        QCOMPARE(rich.RTFText().Data(), QByteArray("{\\rtf1 {{{ never closed"));
    }

    // Turning transparency off and on is a change of the design; a font
    // applied to a selection leaves rich text alone.
    void userChangesAreReportedAndFontsAreNotApplied()
    {
        TDesign design;
        TGPRichBaseLabel *rich = AddRich(design, QStringLiteral("Mixed"), QRect(0, 0, 190, 33));
        int changes = 0;
        // The handler is attached after AddRich, so building the label is not counted.
        design.OnLabelChanged = [&changes] { ++changes; };
        rich->SetTransparent(false);
        QCOMPARE(changes, 1);
        const QByteArray before = rich->RTFText().Data();
        TFont courier;
        courier.SetName(QStringLiteral("Courier New"));
        courier.SetSize(30);
        // Applying a 30-point font to the label must leave the stored bytes as they were and
        // report no change.
        rich->ApplyFont(courier);
        QCOMPARE(rich->RTFText().Data(), before);
        QCOMPARE(changes, 1);
    }

    void zoomPercentRoundsTheFactor_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<int>("percent");
        QTest::newRow("1.0") << 1.0f << 100;
        // 1.3f is slightly less than 1.3, so a truncating conversion would give 129; expecting 130
        // requires rounding.
        QTest::newRow("1.3 stored below 1.3") << 1.3f << 130;
        QTest::newRow("0.5") << 0.5f << 50;
        QTest::newRow("1.5") << 1.5f << 150;
    }

    void zoomPercentRoundsTheFactor()
    {
        QFETCH(float, factor);
        QTEST(TRichTextEngine::ZoomPercent(factor), "percent");
    }
};

QTEST_MAIN(tst_rich_text)
#include "tst_rich_text.moc"
