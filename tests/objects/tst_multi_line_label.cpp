/*
 * Checks the multi-line label in two ways: the plain wrapping routine on widths counted in
 * characters, and the label object's display lines as zoom, moves, layout and print act on them.
 * Also checked are alignment, the placeholder that shows only on the surface, fitting the height
 * to the lines, and a save and read round trip. The helpers build a label with a fixed font and
 * 120 × 200 bounds inside a design, draw it into a white image wider than the label, or print it
 * onto a 300-dpi page. The tests then measure the ink in those images by columns or by bands of
 * dark rows.
 */
#include "core/TDesign.h"
#include "core/TGLabelObjectFiler.h"
#include "objects/StandardClasses.h"
#include "objects/text/TGMultiLineLabel.h"
#include "objects/text/TLineWrap.h"
#include "platform/TReport.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// One unit per character, so wrapping cases read at a glance.
int Characters(const QString &text)
{
    // Used as the wrap's width measure, so a width of 7 means seven characters.
    return int(text.size());
}

TGMultiLineLabel *AddLines(TDesign &design, const QStringList &items, bool wordWrap)
{
    // A fixed face and size keep the pixel measures repeatable; the design takes the unique_ptr,
    // and the caller keeps the raw pointer.
    auto lines = std::make_unique<TGMultiLineLabel>();
    lines->Font().SetName(QStringLiteral("DejaVu Sans"));
    lines->Font().SetSize(10);
    lines->Items().SetStrings(items);
    lines->SetWordWrap(wordWrap);
    lines->SetBounds(10, 10, 120, 200);
    TGMultiLineLabel *placed = lines.get();
    design.Add(std::move(lines));
    return placed;
}

QImage Drawn(TGMultiLineLabel &lines, const TPaintContext &context)
{
    // Wider than the object, to see what is cut at its edge.
    QImage image(lines.Width() + 60, lines.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    lines.Paint(painter, context);
    return image;
}

// Left and right columns holding anything but white; (-1, -1) for none.
std::pair<int, int> InkColumns(const QImage &image)
{
    // Scans column by column and stops at each column's first inked pixel, so first is set once
    // and last keeps moving right.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

// Runs of rows holding ink, top to bottom: one per printed line of text.
int InkBands(const QImage &image)
{
    // A band starts on a dark row that follows a clear one. Unlike InkColumns, only pixels with
    // grey below 160 count, so pale anti-aliasing does not count as ink.
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 160;
        bands += ink && !inBand;
        inBand = ink;
    }
    return bands;
}

QImage PrintedAt300Dpi(TGMultiLineLabel &lines)
{
    // The object's size at 300 per inch, for example 120 × 300 / 96 = 375 wide, plus 40 pixels to
    // spare.
    QImage page(lines.Width() * 300 / 96 + 40, lines.Height() * 300 / 96 + 40, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.setDotsPerMeterX(qRound(300 / 0.0254));
    page.setDotsPerMeterY(qRound(300 / 0.0254));
    QPainter painter(&page);
    TReport report(painter, 300, 300);
    // Printing places the object by its own position on the card.
    lines.PrintTo(report, -lines.Left() / 96.0, -lines.Top() / 96.0);
    return page;
}

const QString LongLine = QStringLiteral("The quick brown fox jumps over the lazy dog and keeps running far away");

} // namespace

class TestMultiLineLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wrapBreaksAtWordsWithinTheWidth_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        // Widths count characters. A row such as "  abcdef" at width 4 keeps its two leading
        // spaces with "ab", then "cdef"; at width 0 each line still takes one character, so
        // wrapping always moves forward.
        QTest::newRow("fits whole") << "one two" << 7 << QStringList{"one two"};
        QTest::newRow("breaks at the last space that fits") << "one two three" << 9 << QStringList{"one two", "three"};
        QTest::newRow("a space just past the width breaks there") << "abc def" << 3 << QStringList{"abc", "def"};
        QTest::newRow("spaces at a break are dropped") << "ab   cd" << 4 << QStringList{"ab", "cd"};
        QTest::newRow("a word wider than the line breaks inside") << "abcdefgh ij" << 3
                                                               << QStringList{"abc", "def", "gh", "ij"};
        QTest::newRow("leading spaces before a long word") << "  abcdef" << 4 << QStringList{"  ab", "cdef"};
        QTest::newRow("an empty line stays") << "" << 5 << QStringList{""};
        QTest::newRow("no room still makes progress") << "abc" << 0 << QStringList{"a", "b", "c"};
    }

    void wrapBreaksAtWordsWithinTheWidth()
    {
        QFETCH(QString, item);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        QCOMPARE(TLineWrap::Lines(item, width, &Characters), lines);
    }

    void longLineWrapsIntoLinesThatFitAndKeepsThemAtEveryZoom()
    {
        TDesign design;
        TGMultiLineLabel *lines = AddLines(design, {LongLine}, true);
        const QStringList wrapped = lines->DisplayLines();
        // Joining with single spaces must give the text back, so exactly one space is dropped at
        // each break, and every line fits within Width() − 1 pixels.
        QVERIFY(wrapped.size() > 2);
        QCOMPARE(wrapped.join(u' '), LongLine);
        const QFontMetrics metrics(lines->Font().ToQFont());
        for (const QString &line : wrapped)
            QVERIFY2(metrics.horizontalAdvance(line) <= lines->Width() - 1, qPrintable(line));
        // 1.0 comes last, so the checks that follow run unzoomed.
        for (const float zoom : {0.5f, 1.5f, 1.0f}) {
            design.SetZoom(zoom);
            QCOMPARE(lines->DisplayLines(), wrapped);
        }
        // Moving re-breaks at the same width, with the same result.
        lines->SetBounds(40, 40, lines->Width(), lines->Height());
        QCOMPARE(lines->DisplayLines(), wrapped);
        // The print path reads the same lines: its layout step keeps them,
        // and a 300-dpi page shows as many lines as the card.
        lines->LayOutContent();
        QCOMPARE(lines->DisplayLines(), wrapped);
        // One dark band for each wrapped line, both printed at 300 dpi and drawn on the card.
        QCOMPARE(InkBands(PrintedAt300Dpi(*lines)), int(wrapped.size()));
        QCOMPARE(InkBands(Drawn(*lines, TPaintContext())), int(wrapped.size()));
    }

    void wordWrapOffShowsItemsWholeAndCutsThemAtTheEdge()
    {
        TDesign design;
        TGMultiLineLabel *lines = AddLines(design, {LongLine}, true);
        lines->SetWordWrap(false);
        QCOMPARE(lines->DisplayLines(), QStringList{LongLine});
        const auto [first, last] = InkColumns(Drawn(*lines, TPaintContext()));
        QVERIFY(first >= 0);
        // The image is 60 pixels wider than the label, so ink ending before the width shows that
        // the long line is cut at the label's edge.
        QVERIFY(last < lines->Width());
        lines->SetWordWrap(true);
        QVERIFY(lines->DisplayLines().size() > 1);
    }

    void linesAreAlignedWithinTheWidth_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::newRow("left") << int(TAlignment::taLeftJustify);
        QTest::newRow("centre, one pixel right of half-way") << int(TAlignment::taCenter);
        QTest::newRow("right, one pixel before the edge") << int(TAlignment::taRightJustify);
    }

    void linesAreAlignedWithinTheWidth()
    {
        QFETCH(int, alignment);
        TDesign design;
        TGMultiLineLabel *lines = AddLines(design, {QStringLiteral("HH")}, false);
        const int leftInk = InkColumns(Drawn(*lines, TPaintContext())).first;
        const int width = QFontMetrics(lines->Font().ToQFont()).horizontalAdvance(QStringLiteral("HH"));
        // Indexed by the alignment's value in the order left, right, centre. Right moves the
        // text's right edge one pixel short of the width; centre moves it to half the width less
        // half the text, plus one.
        const int offsets[] = {0, lines->Width() - width - 1, lines->Width() / 2 - width / 2 + 1};
        lines->SetAlignment(TAlignment(alignment));
        QCOMPARE(InkColumns(Drawn(*lines, TPaintContext())).first, leftInk + offsets[alignment]);
    }

    void placeholderShowsOnTheSurfaceOnly_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::newRow("no lines") << QStringList();
        QTest::newRow("one line of spaces") << QStringList{"   "};
    }

    void placeholderShowsOnTheSurfaceOnly()
    {
        QFETCH(QStringList, items);
        TDesign design;
        TGMultiLineLabel *lines = AddLines(design, items, false);
        QVERIFY(InkColumns(Drawn(*lines, TPaintContext::ForSurface())).first >= 0);
        // No lines, or only spaces, draw a placeholder on the surface, and nothing is drawn in
        // export.
        QCOMPARE(InkColumns(Drawn(*lines, TPaintContext())).first, -1);
    }

    void fittingTakesTheLinesHeightAndKeepsOneForNoText()
    {
        TDesign design;
        TGMultiLineLabel *lines = AddLines(design, {"a", "b", "c"}, false);
        const QFontMetrics metrics(lines->Font().ToQFont());
        const int lineHeight = metrics.ascent() + metrics.descent();
        // The height becomes three lines of ascent plus descent, the width stays 120, and with no
        // items one line's height is kept rather than zero.
        lines->FitToLines();
        QCOMPARE(lines->Height(), 3 * lineHeight);
        QCOMPARE(lines->Width(), 120);
        lines->Items().SetStrings({});
        lines->FitToLines();
        QCOMPARE(lines->Height(), lineHeight);
    }

    void longLineAndAutoSizeFromAFileSurviveASave()
    {
        TDesign design;
        TGMultiLineLabel *lines = AddLines(design, {QString(300, u'x'), QStringLiteral("second")}, false);
        lines->SetAutoSize(true);
        // A 300-character line and AutoSize are written through the filer and read into a fresh
        // design; both must come back unchanged.
        const QByteArray stream = TGLabelObjectFiler::WriteStream({lines});
        TDesign read;
        TGLabelObjectFiler(StandardClasses()).ReadStream(stream, read);
        QCOMPARE(read.Count(), 1);
        auto *back = dynamic_cast<TGMultiLineLabel *>(read.At(0));
        QVERIFY(back);
        QCOMPARE(back->Items().Strings(), lines->Items().Strings());
        QVERIFY(back->AutoSize());
    }
};

QTEST_MAIN(TestMultiLineLabel)
#include "tst_multi_line_label.moc"
