/*
 * Checks how the circular text layout places each letter, by its index, its escapement in tenths
 * of a degree and its reference point, for full, half and quarter arcs, mirrored and upright text,
 * and letters that fall outside the box. Input fills in a layout input with a fixed cell height
 * and character width, so every expected point can be worked out from the box size alone. The last
 * two tests draw a whole TGPCircleText: OnScreen paints it on a white image and InkOf finds the
 * box around the dark pixels, which is first checked on screen and then compared with a print at
 * 300 dpi.
 */
#include "objects/text/TCircleTextLayout.h"
#include "objects/text/TGPCircleText.h"
#include "platform/TReport.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

using TLetters = std::vector<TCircleTextLayout::TLetter>;

// A 200 x 200 box with a 10-pixel cell and 5-pixel characters: a full
// circle centred at (100, 100) whose letters stand on radius 100 - 4 - 10.
TCircleTextLayout::TInput Input(int letters, TDegrees degrees, TDegrees start, QSize box = QSize(200, 200))
{
    // Fields not set here, such as Mirror and Angled, keep their defaults unless a test changes
    // them.
    TCircleTextLayout::TInput in;
    in.LetterCount = letters;
    in.Degrees = degrees;
    in.StartingVector = start;
    in.Box = box;
    in.CellHeight = 10;
    in.AverageCharWidth = 5;
    return in;
}

// Joins every pixel darker than mid grey into one rectangle, which stays null when nothing was
// drawn.
QRect InkOf(const QImage &image)
{
    QRect found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                found |= QRect(x, y, 1, 1);
    return found;
}

// The image is as large as the control and starts white, so any dark pixel comes from Paint.
QImage OnScreen(TGPCircleText &text)
{
    QImage image(text.Width(), text.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    text.Paint(painter, TPaintContext());
    return image;
}

} // namespace

class TestCircleText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fullCircleOfFifteenLettersSpans355Degrees()
    {
        const TLetters letters = TCircleTextLayout::PlaceLetters(Input(15, TDegrees::dg360, TDegrees::dg180));
        QCOMPARE(int(letters.size()), 15);
        // From the left, up over the top, 355 / 15 degrees apart, tops outward.
        const int expected[][3] = {{900, 14, 100}, {663, 21, 65}, {427, 42, 37}, {190, 72, 19}};
        for (int b = 0; b < 4; ++b) {
            QCOMPARE(letters[b].Index, b);
            QCOMPARE(letters[b].Escapement, expected[b][0]);
            QCOMPARE(letters[b].Reference, QPoint(expected[b][1], expected[b][2]));
        }
        // The last letter stops short of the first: 355 - 355 / 15 degrees on.
        QVERIFY(letters[14].Reference.y() > 100 && letters[14].Reference.x() < 30);
    }

    void fiveLettersOnAFullCircleAre72DegreesApart()
    {
        const TLetters letters = TCircleTextLayout::PlaceLetters(Input(5, TDegrees::dg360, TDegrees::dg180));
        QCOMPARE(int(letters.size()), 5);
        // Each escapement falls by 720 tenths, 72 degrees, and wraps past zero: 180 - 720 + 3600 =
        // 3060.
        const int escapements[] = {900, 180, 3060, 2340, 1620};
        for (int b = 0; b < 5; ++b)
            QCOMPARE(letters[b].Escapement, escapements[b]);
        QCOMPARE(letters[0].Reference, QPoint(14, 100));
        QCOMPARE(letters[1].Reference, QPoint(73, 18)); // 108 degrees round from the right
    }

    void halfArcRunsFromItsStartToItsEnd_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lastEscapement");
        QTest::newRow("seven letters") << 7 << 2700;
        // With a single letter, it is placed at the end of the arc.
        QTest::newRow("one letter at the arc's end") << 1 << 2700;
    }

    void halfArcRunsFromItsStartToItsEnd()
    {
        QFETCH(int, count);
        QFETCH(int, lastEscapement);
        // Centred on the bottom side pulled up by a cell: (100, 190), radius
        // min(100, 190) - 4 - 10.
        const TLetters letters = TCircleTextLayout::PlaceLetters(Input(count, TDegrees::dg180, TDegrees::dg180));
        QCOMPARE(int(letters.size()), count);
        if (count > 1) {
            // The radius is 100 - 14 = 86, so the first letter is at (14, 190), the middle one is
            // 86 above the centre at (100, 104), and the last is at (186, 190).
            QCOMPARE(letters.front().Reference, QPoint(14, 190));
            QCOMPARE(letters.front().Escapement, 900); // top pointing left, away from the centre
            // With seven letters, count / 2 is 3, the middle one, at the top of the arc.
            QCOMPARE(letters[count / 2].Reference, QPoint(100, 104));
            QCOMPARE(letters[count / 2].Escapement, 0);
        }
        QCOMPARE(letters.back().Reference, QPoint(186, 190));
        QCOMPARE(letters.back().Escapement, lastEscapement); // turned 90 degrees clockwise
    }

    void mirroredTextHangsInsideTheLowerHalf()
    {
        TCircleTextLayout::TInput in = Input(5, TDegrees::dg180, TDegrees::dg360);
        in.Mirror = true;
        const TLetters letters = TCircleTextLayout::PlaceLetters(in);
        QCOMPARE(int(letters.size()), 5);
        // Centred on the top side pulled down by a cell, (100, 10); the
        // radius keeps the cell: min(100, 190) - 4.
        QCOMPARE(letters.front().Index, 4);
        QCOMPARE(letters.front().Reference, QPoint(196, 10));
        QCOMPARE(letters.front().Escapement, 900);
        QCOMPARE(letters[2].Index, 2);
        QCOMPARE(letters[2].Reference, QPoint(100, 106));
        QCOMPARE(letters[2].Escapement, 3600); // upside down, reading left to right
        QCOMPARE(letters.back().Index, 0);
        QCOMPARE(letters.back().Reference, QPoint(4, 10));
        QCOMPARE(letters.back().Escapement, 2700);
    }

    void uprightLettersIgnoreMirror()
    {
        TCircleTextLayout::TInput plain = Input(9, TDegrees::dg270, TDegrees::dg90);
        // With Angled off, the letters stand upright, and Mirror then changes neither their order
        // nor their points.
        plain.Angled = false;
        TCircleTextLayout::TInput mirrored = plain;
        mirrored.Mirror = true;
        const TLetters a = TCircleTextLayout::PlaceLetters(plain);
        const TLetters b = TCircleTextLayout::PlaceLetters(mirrored);
        QCOMPARE(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            QCOMPARE(a[i].Index, int(i));
            QCOMPARE(b[i].Index, a[i].Index);
            QCOMPARE(b[i].Reference, a[i].Reference);
        }
    }

    void lettersOutsideTheBoxAreSkipped()
    {
        // No letters give an empty result.
        QVERIFY(TCircleTextLayout::PlaceLetters(Input(0, TDegrees::dg360, TDegrees::dg180)).empty());
        // A negative radius throws every letter across the centre and out.
        QVERIFY(TCircleTextLayout::PlaceLetters(Input(15, TDegrees::dg360, TDegrees::dg180, QSize(10, 10))).empty());
        // In a slightly larger box some land inside; the right and bottom
        // edges are outside.
        const TLetters some = TCircleTextLayout::PlaceLetters(Input(15, TDegrees::dg360, TDegrees::dg180, QSize(14, 14)));
        // Three of the fifteen fall outside, the first of them index 0; contains excludes x = 14
        // and y = 14.
        QCOMPARE(int(some.size()), 12);
        QCOMPARE(some.front().Index, 1);
        QCOMPARE(some.front().Reference, QPoint(13, 10));
        for (const auto &letter : some)
            QVERIFY(QRect(0, 0, 14, 14).contains(letter.Reference));
    }

    void quarterArcIsCentredInTheOppositeCorner_data()
    {
        QTest::addColumn<TDegrees>("start");
        QTest::addColumn<QPoint>("centre");
        // The centre lies in the corner opposite the start, moved in by the 5-pixel character
        // width on the x axis and by the 10-pixel cell on the y axis; the radius 186 is 200 - 4 -
        // 10, using the whole side.
        QTest::newRow("top") << TDegrees::dg90 << QPoint(5, 190);
        QTest::newRow("left") << TDegrees::dg180 << QPoint(195, 190);
        QTest::newRow("bottom") << TDegrees::dg270 << QPoint(195, 10);
        QTest::newRow("right") << TDegrees::dg360 << QPoint(5, 10);
    }

    void quarterArcIsCentredInTheOppositeCorner()
    {
        QFETCH(TDegrees, start);
        QFETCH(QPoint, centre);
        const auto circle = TCircleTextLayout::CircleGeometry(TDegrees::dg90, start, QSize(200, 200), 10, 5);
        QCOMPARE(circle.Centre, centre);
        QCOMPARE(circle.Radius, 186);
    }

    void drawsTheDefaultTextAndKeepsItsBoxAtLeastOnePixel()
    {
        TGPCircleText text;
        QVERIFY(!InkOf(OnScreen(text)).isEmpty());
        text.SetCaption(QString());
        // An empty caption leaves no ink at all.
        QVERIFY(InkOf(OnScreen(text)).isEmpty());
        text.SetBorderStyle(TBorderStyle::bsSingle);
        // With no caption, the border is the only ink.
        QCOMPARE(InkOf(OnScreen(text)), QRect(0, 0, 142, 33));
        // A width of zero and a negative height are both raised to one pixel.
        text.SetBounds(0, 0, 0, -5);
        QCOMPARE(QSize(text.Width(), text.Height()), QSize(1, 1));
        OnScreen(text); // a one-pixel box draws without harm
    }

    void printAt300DpiMatchesTheScreen()
    {
        TGPCircleText text;
        text.SetBounds(0, 0, 200, 200);
        const QRect screen = InkOf(OnScreen(text));
        // A 200-pixel control at 300 / 96 scale comes to about 625 dots, which fits on the 700-dot
        // page.
        QImage page(700, 700, QImage::Format_RGB32);
        page.fill(Qt::white);
        page.setDotsPerMeterX(qRound(300 / 0.0254));
        page.setDotsPerMeterY(qRound(300 / 0.0254));
        {
            QPainter painter(&page);
            TReport report(painter, 300, 300);
            text.PrintTo(report, 0.0, 0.0);
        }
        const QRect printed = InkOf(page);
        const double scale = 300.0 / 96.0;
        // The tolerance is two screen pixels at page scale, about 6 dots.
        const auto near = [scale](int onPage, int onScreen) { return qAbs(onPage - onScreen * scale) <= 2 * scale; };
        QVERIFY2(near(printed.left(), screen.left()) && near(printed.top(), screen.top())
                     && near(printed.right(), screen.right()) && near(printed.bottom(), screen.bottom()),
                 qPrintable(QStringLiteral("screen %1,%2 %3x%4, page %5,%6 %7x%8")
                                .arg(screen.x()).arg(screen.y()).arg(screen.width()).arg(screen.height())
                                .arg(printed.x()).arg(printed.y()).arg(printed.width()).arg(printed.height())));
    }
};

// Creates a full application object, unlike the GUI-less main in the other tests, because this
// test draws text.
QTEST_MAIN(TestCircleText)
#include "tst_circle_text.moc"
