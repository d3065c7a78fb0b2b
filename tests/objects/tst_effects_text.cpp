// Special-effects text: its layout, its painting on the surface and in
// export, and its print at the page's resolution.
#include "objects/graphics/SurfaceFill.h"
#include "objects/graphics/TGVodirOriz.h"
#include "objects/graphics/TVodirOrizLayout.h"
#include "platform/TImageReport.h"
#include "support/PixelRuns.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Fill colour of every helper image; any other pixel counts as ink.
const QRgb White = qRgb(255, 255, 255);

// Any pixel that is not exactly white counts, so anti-aliased edges and pale shades of a face or
// shadow count as ink too.
bool Inked(QRgb pixel)
{
    return pixel != White;
}

// Letters without outline or shadow: only their face shows.
std::unique_ptr<TGVodirOriz> Letters(const QString &caption, Gsstext::TSurfaceType surface, QSize size)
{
    auto text = std::make_unique<TGVodirOriz>();
    text->SetCaption(caption);
    text->SetSurfaceType(surface);
    text->SetOutlineStyle(TPenStyle::psClear);
    text->SetShadowOrientation(TShadowOrientation::sdNone);
    // The bounds start at 0, 0, so when drawn at the image's origin the image's pixels are the
    // object's own coordinates.
    text->SetBounds(0, 0, size.width(), size.height());
    return text;
}

// Draws the object with its top-left corner at the image's origin. The default context draws as
// export does; TPaintContext::ForSurface() gives the design surface's drawing, which is the only
// one that shows the crossed empty box.
QImage Painted(TGVodirOriz &text, QSize size, const TPaintContext &context = TPaintContext())
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(White);
    QPainter painter(&image);
    text.DrawOnto(painter, 0, 0, context);
    return image;
}

// The smallest rectangle holding every inked pixel.
QRect InkBounds(const QImage &image)
{
    // A null QRect united with a 1 × 1 rectangle gives that rectangle, so the bounds start empty
    // and isEmpty() stays true when nothing is inked.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Inked(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Ascent plus descent without leading: the text height that the shrink-to-text rule multiplies by
// 1.2.
int CellHeight(const TFont &font)
{
    const QFontMetrics metrics(font.ToQFont());
    return metrics.ascent() + metrics.descent();
}

} // namespace

class TestEffectsText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every row expects a 5-pixel left inset. A shadow cast leftward pushes the text right by its
    // offset so that the shadow starts at the inset; a downward or rightward shadow adds its
    // offset to the text's origin instead. In the zoomed row, 3 × 1.5 = 4.5 truncates to 4, which
    // gives text at 5 + 4 = 9.
    void layoutPlacesTextAndShadow_data()
    {
        QTest::addColumn<TShadowOrientation>("orientation");
        QTest::addColumn<int>("depth");
        QTest::addColumn<float>("zoom");
        QTest::addColumn<QPoint>("text");
        QTest::addColumn<QPoint>("shadow");
        QTest::newRow("left, depth 4: the text moves right, the shadow starts 5 in")
            << TShadowOrientation::sdLeft << 4 << 1.0f << QPoint(9, 0) << QPoint(5, 0);
        QTest::newRow("down right") << TShadowOrientation::sdDownRight << 3 << 1.0f << QPoint(5, 0) << QPoint(8, 3);
        QTest::newRow("down left") << TShadowOrientation::sdDownLeft << 2 << 1.0f << QPoint(7, 0) << QPoint(5, 2);
        QTest::newRow("none") << TShadowOrientation::sdNone << 6 << 1.0f << QPoint(5, 0) << QPoint(5, 0);
        QTest::newRow("zoomed offset truncates")
            << TShadowOrientation::sdLeft << 3 << 1.5f << QPoint(9, 0) << QPoint(5, 0);
    }
    void layoutPlacesTextAndShadow()
    {
        QFETCH(TShadowOrientation, orientation);
        QFETCH(int, depth);
        QFETCH(float, zoom);
        QFETCH(QPoint, text);
        QFETCH(QPoint, shadow);
        TVodirOrizLayout::TInput input;
        // Only orientation and depth go into the offset; the zoomed row shows that LayOut scales
        // it by Zoom.
        input.ShadowOffset = TVodirOrizLayout::ShadowOffset(orientation, depth);
        input.Zoom = zoom;
        input.TextHeight = 20;
        input.TextWidth = 80;
        input.Box = QSize(100, 30);
        const TVodirOrizLayout::TResult result = TVodirOrizLayout::LayOut(input);
        QCOMPARE(result.TextOrigin, text);
        QCOMPARE(result.ShadowOrigin, shadow);
        // Indent is the x of whichever origin lies further right, text or shadow.
        QCOMPARE(result.Indent(), qMax(text.x(), shadow.x()));
    }

    // With FitsHeight the height becomes 1.2 × (20 + 3) = 27.6, truncated to 27. Without it the
    // height only grows, up to 20 + 3 = 23. A width of 5 is replaced by the text's 80, while a
    // width of 6 is kept.
    void layoutSizesTheBox_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("fitsHeight");
        QTest::addColumn<QSize>("expected");
        // Text 20 high and 80 wide, shadow 3 down.
        QTest::newRow("a high transparent box shrinks to 1.2 x (20 + 3)") << QSize(100, 200) << true << QSize(100, 27);
        QTest::newRow("a box with a border keeps its height") << QSize(100, 200) << false << QSize(100, 200);
        QTest::newRow("a low box grows to text and shadow") << QSize(100, 10) << false << QSize(100, 23);
        QTest::newRow("a box 5 wide takes the text's width") << QSize(5, 30) << false << QSize(80, 30);
        QTest::newRow("a box 6 wide keeps it") << QSize(6, 30) << false << QSize(6, 30);
    }
    void layoutSizesTheBox()
    {
        QFETCH(QSize, box);
        QFETCH(bool, fitsHeight);
        QFETCH(QSize, expected);
        TVodirOrizLayout::TInput input;
        input.ShadowOffset = TVodirOrizLayout::ShadowOffset(TShadowOrientation::sdDown, 3);
        input.TextHeight = 20;
        input.TextWidth = 80;
        input.Box = box;
        input.FitsHeight = fitsHeight;
        QCOMPARE(TVodirOrizLayout::LayOut(input).Box, expected);
    }

    // A default object is transparent and borderless, so LayOutContent applies the fits-height
    // rule to the real font: int(1.2 × (cell height + 4)). The width of 300 is far above the
    // 5-pixel limit and stays.
    void transparentObjectShrinksToItsText()
    {
        TGVodirOriz text; // 48-point caption, transparent and borderless
        text.SetShadowDepth(4);
        text.SetShadowOrientation(TShadowOrientation::sdDownRight);
        text.SetBounds(0, 0, 300, 200);
        text.LayOutContent();
        QCOMPARE(text.Height(), int(1.2 * (CellHeight(text.Font()) + 4)));
        QCOMPARE(text.Width(), 300);
        // A border keeps the box as the user made it.
        text.SetBorderStyle(TBorderStyle::bsSingle);
        // The height goes back to 200 first, because the first layout shrank it; with a border,
        // the next layout must leave it as it is.
        text.SetHeight(200);
        text.LayOutContent();
        QCOMPARE(text.Height(), 200);
    }

    // FittingCaption keeps the longest prefix whose advance fits within the width less the 5-pixel
    // inset. The checks require the shown prefix to fit within 115 and one more character to go
    // past it.
    void captionIsShortenedFromItsEndToFit()
    {
        auto text = Letters(QStringLiteral("Quandrel"), Gsstext::TSurfaceType::stNormal, QSize(120, 80));
        const QString shown = text->FittingCaption();
        QVERIFY(!shown.isEmpty());
        QVERIFY(QStringLiteral("Quandrel").startsWith(shown));
        QVERIFY(shown.size() < 8);
        const QFontMetrics metrics(text->Font().ToQFont());
        QVERIFY(metrics.horizontalAdvance(shown) <= 120 - 5);
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("Quandrel").left(shown.size() + 1)) > 120 - 5);
        // The letters end within the box.
        QVERIFY(InkBounds(Painted(*text, QSize(200, 100))).right() < 120);
    }

    // Not one letter fits: the surface crosses the box so that the object
    // can still be found; export and print show nothing of it.
    void emptyCaptionIsCrossedOnTheSurfaceOnly()
    {
        // An 8-wide box leaves 8 − 5 = 3 pixels for the caption, and a W does not fit there, so
        // the fitting caption is empty.
        auto text = Letters(QStringLiteral("W"), Gsstext::TSurfaceType::stNormal, QSize(8, 80));
        QVERIFY(text->FittingCaption().isEmpty());
        // The image takes the object's own size so that its corners are the box's corners.
        const QSize size(text->Width(), text->Height());
        const QImage surface = Painted(*text, size, TPaintContext::ForSurface());
        // Top-left and bottom-right are black: the two ends of one diagonal.
        QCOMPARE(surface.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(surface.pixel(7, size.height() - 1), qRgb(0, 0, 0));
        // The diagonals cross the inside of the box.
        QVERIFY(PixelRuns::Row(surface, size.height() / 2) != QStringLiteral("0-0 7-7"));
        // Checked at a quarter of the height as well as at half, so that one bar through the
        // middle cannot pass for the cross.
        QVERIFY(PixelRuns::Row(surface, size.height() / 4) != QStringLiteral("0-0 7-7"));
        // Drawn as for export, the same object leaves the image entirely white.
        QVERIFY(InkBounds(Painted(*text, size)).isEmpty());
        // A page 1 by 2 inches at 96 dpi, so its pixels match screen pixels.
        TImageReport page(1, 2, 96);
        text->PrintTo(page.Report(), 0, 0);
        QVERIFY(InkBounds(page.Image()).isEmpty());
    }

    // The expected colour at the centre of the ink: the red font colour for a normal face, white
    // for a transparent face where only the outline is drawn, and the green of the 6 × 6 texture
    // for an image brush.
    void faceFillsTheLetters_data()
    {
        QTest::addColumn<Gsstext::TSurfaceType>("surface");
        QTest::addColumn<bool>("outlined");
        QTest::addColumn<QRgb>("inside");
        QTest::newRow("normal: the font colour") << Gsstext::TSurfaceType::stNormal << false << qRgb(255, 0, 0);
        QTest::newRow("transparent: outline only")
            << Gsstext::TSurfaceType::stBrushTransparent << true << White;
        QTest::newRow("texture") << Gsstext::TSurfaceType::stBrushImage << false << qRgb(0, 128, 0);
    }
    void faceFillsTheLetters()
    {
        QFETCH(Gsstext::TSurfaceType, surface);
        QFETCH(bool, outlined);
        QFETCH(QRgb, inside);
        // The font colour and the texture are set in every row, so each row checks that its
        // surface type picks the right one of the two.
        auto text = Letters(QStringLiteral("I"), surface, QSize(100, 90));
        text->Font().SetColor(TColors::clRed);
        QImage texture(6, 6, QImage::Format_RGB32);
        texture.fill(qRgb(0, 128, 0));
        text->Image().SetImage(texture);
        if (outlined)
            text->SetOutlineStyle(TPenStyle::psSolid);
        const QImage image = Painted(*text, QSize(100, 90));
        const QRect ink = InkBounds(image);
        QVERIFY(!ink.isEmpty());
        QCOMPARE(image.pixel(ink.center()), inside);
        // For the outlined row, the leftmost inked pixel on the middle row is the outline pen,
        // drawn black here.
        if (outlined)
            QCOMPARE(image.pixel(ink.left(), ink.center().y()), qRgb(0, 0, 0));
    }

    // The shadow is the same letters moved by the depth. A 6-pixel down-right shadow widens the
    // ink by 6 to the right and 6 down, leaves blue shadow 3 pixels right of the stem, and keeps
    // the stem's centre black because the face is painted over it.
    void shadowFollowsTheLetters()
    {
        auto text = Letters(QStringLiteral("I"), Gsstext::TSurfaceType::stNormal, QSize(100, 90));
        const QRect plain = InkBounds(Painted(*text, QSize(100, 90)));
        text->SetShadowOrientation(TShadowOrientation::sdDownRight);
        text->SetShadowDepth(6);
        text->SetShadowcolor(TColors::clBlue);
        const QImage image = Painted(*text, QSize(100, 90));
        QCOMPARE(InkBounds(image), plain.adjusted(0, 0, 6, 6));
        QCOMPARE(image.pixel(plain.right() + 3, plain.center().y()), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(plain.center()), qRgb(0, 0, 0));
    }

    // The gradient runs over the object's width: gdLeft starts with the "to"
    // colour at the left edge and ends with the "from" colour at the right.
    void leftGradientRunsFromToColourToFromColour()
    {
        // Thirty I's nearly fill the 400-pixel width, so the samples near the ink's edges read the
        // two ends of the gradient.
        auto text = Letters(QString(30, u'I'), Gsstext::TSurfaceType::stGradientFill, QSize(400, 90));
        text->SetFillDirection(TFillDirection::gdLeft);
        text->SetGradientFromColor(TColors::clBlue);
        text->SetGradientToColor(TColors::clYellow);
        const QImage image = Painted(*text, QSize(400, 90));
        const QRect ink = InkBounds(image);
        QVERIFY(ink.left() < 20 && ink.right() > 360);
        const int row = ink.center().y();
        // Sampled one column inside the ink, away from the blended edge pixels.
        const QColor left = image.pixelColor(ink.left() + 1, row);
        const QColor right = image.pixelColor(ink.right() - 1, row);
        // Yellow has red but no blue, so high red with low blue marks the "to" colour on the left;
        // high blue with low red marks blue, the "from" colour, on the right.
        QVERIFY2(left.red() > 230 && left.blue() < 25, qPrintable(left.name()));
        QVERIFY2(right.blue() > 210 && right.red() < 45, qPrintable(right.name()));
    }

    // Values no dialog offers, read from a file, draw as the largest offered
    // and never overflow the layout.
    void storedExtremesDrawWithinLimits()
    {
        auto text = Letters(QStringLiteral("I"), Gsstext::TSurfaceType::stBrushTransparent, QSize(100, 90));
        text->SetShadowOrientation(TShadowOrientation::sdDownLeft);
        text->SetShadowDepth(std::numeric_limits<int>::max());
        text->SetOutlineStyle(TPenStyle::psSolid);
        text->SetOutlineWidth(std::numeric_limits<int>::max());
        // INT_MAX for both depth and width is drawn as 10.
        QCOMPARE(text->DrawnShadowDepth(), 10);
        QCOMPARE(text->DrawnOutlineWidth(), 10);
        const QImage image = Painted(*text, QSize(200, 200));
        QVERIFY(text->Height() < 120);
        // The text moves right by the 5-pixel inset plus the clamped 10-pixel leftward shadow: 15.
        // The height and the ink both stay small.
        QCOMPARE(text->Layout().TextOrigin, QPoint(15, 0));
        QVERIFY(InkBounds(image).width() < 100);
        text->SetShadowDepth(-5);
        // A negative depth is drawn as no shadow.
        QCOMPARE(text->DrawnShadowDepth(), 0);
    }

    // A zero width and a negative height are each raised to 1, and the position is kept.
    void boundsNeverShrinkBelowOnePixel()
    {
        TGVodirOriz text;
        text.SetBounds(3, 4, 0, -7);
        QCOMPARE(text.BoundsRect(), QRect(3, 4, 1, 1));
    }

    // Print places the same letters at the page's resolution, with its own
    // baseline rule. Compared at 300 dpi, the inked area's edges lie within
    // one screen pixel and one page pixel (4 page pixels) of the screen's,
    // once the print is moved by the baselines' difference (0.88 of the
    // size against the font's ascent, about 5 page pixels at 48 points).
    void printAgreesWithTheScreen()
    {
        auto text = Letters(QStringLiteral("Card"), Gsstext::TSurfaceType::stGradientFill, QSize(200, 80));
        text->SetOutlineStyle(TPenStyle::psSolid);
        text->SetShadowOrientation(TShadowOrientation::sdDownRight);
        text->SetShadowDepth(3);
        text->SetBounds(48, 24, 200, 80);
        // Screen units are 96 per inch, so one screen pixel is 300 / 96 = 3.125 page pixels; the
        // screen image takes the page's size, 1200 × 600.
        constexpr double scale = 300.0 / 96;
        QImage screen(int(std::lround(4 * 300)), int(std::lround(2 * 300)), QImage::Format_RGB32);
        screen.fill(White);
        {
            QPainter painter(&screen);
            painter.scale(scale, scale);
            // Drawn at the object's own position, 48, 24, because PrintTo with a zero offset also
            // places the object by its bounds: half an inch right and a quarter inch down.
            text->DrawOnto(painter, text->Left(), text->Top());
        }
        TImageReport page(4, 2, 300);
        text->PrintTo(page.Report(), 0, 0);
        const QRect shown = InkBounds(screen);
        const QRect printed = InkBounds(page.Image());
        const QFontMetrics metrics(text->Font().ToQFont());
        // Positive when the ascent exceeds 0.88 of the pixel size; adding it to the printed edges
        // brings them to the screen's baseline.
        const double baselineShift = (metrics.ascent() - 0.88 * text->Font().ToQFont().pixelSize()) * scale;
        // 3.125 + 1 = 4.125 page pixels.
        const double tolerance = scale + 1;
        QVERIFY(std::abs(printed.left() - shown.left()) <= tolerance);
        QVERIFY(std::abs(printed.right() - shown.right()) <= tolerance);
        QVERIFY(std::abs(printed.top() + baselineShift - shown.top()) <= tolerance);
        QVERIFY(std::abs(printed.bottom() + baselineShift - shown.bottom()) <= tolerance);
    }

    void outlineWidthPrintsInHundredthsOfAnInch()
    {
        auto text = Letters(QStringLiteral("I"), Gsstext::TSurfaceType::stBrushTransparent, QSize(96, 90));
        text->SetOutlineStyle(TPenStyle::psSolid);
        text->SetOutlineWidth(3);
        TImageReport page(2, 2, 300);
        text->PrintTo(page.Report(), 0, 0);
        const QImage &image = page.Image();
        const QRect ink = InkBounds(image);
        // Across the stem of the I: its left edge's pen, white inside, its right edge's pen.
        int run = 0;
        // Counts from the ink's left edge along the middle row until the first white pixel, which
        // is the stem's hollow inside because the face is transparent, so the run is the width of
        // one pen. The range 8 to 10 allows a pixel of rounding either way.
        for (int x = ink.left(); x <= ink.right() && Inked(image.pixel(x, ink.center().y())); ++x)
            ++run;
        QVERIFY2(run >= 8 && run <= 10, qPrintable(QString::number(run))); // 0.03 inch at 300 dpi: 9 pixels
    }

    // The printed gradient spans the face's fill rectangle (the object's
    // place on the page, reaching 0.03 inch further left and up) once, from
    // the page's own corner: on a printer whose printable area starts away
    // from the paper's corner, every column keeps the colour of its band.
    void printedGradientSpansTheFillRectangle_data()
    {
        // Where the printable area starts on the paper, in inches; a report with this origin draws
        // every position that much further up and left in the image.
        QTest::addColumn<QPointF>("deviceOrigin");
        QTest::newRow("paper corner") << QPointF();
        QTest::newRow("printer margins") << QPointF(0.25, 0.5);
    }
    void printedGradientSpansTheFillRectangle()
    {
        QFETCH(QPointF, deviceOrigin);
        auto text = Letters(QStringLiteral("IIIIIIIIII"), Gsstext::TSurfaceType::stGradientFill, QSize(200, 80));
        text->SetFillDirection(TFillDirection::gdRight);
        text->SetGradientFromColor(TColors::clBlack);
        text->SetGradientToColor(TColors::clRed);
        // One inch right and half an inch down on the card, at 96 per inch.
        text->SetBounds(96, 48, text->Width(), text->Height());
        constexpr int dpi = 300;
        QImage image(4 * dpi, 3 * dpi, QImage::Format_RGB32);
        image.fill(White);
        {
            QPainter painter(&image);
            TReport report(painter, dpi, dpi, deviceOrigin);
            text->PrintTo(report, 0.5, 0.25);
        }
        // Converts a paper position in inches to an image column. With origin 0.25, the face at
        // 0.5 + 1 = 1.5 inches lands at (1.5 − 0.25) × 300 = 375, and the fill starts 9 columns
        // earlier, at 366.
        const auto device = [&](double inches, double origin) { return int(std::lround((inches - origin) * dpi)); };
        const int fillLeft = device(0.5 + 96 / 96.0, deviceOrigin.x()) - 9;
        const int fillRight = device(0.5 + (96 + text->Width()) / 96.0, deviceOrigin.x());
        const QRect ink = InkBounds(image);
        QVERIFY(!ink.isEmpty());
        const int row = ink.center().y();
        int checked = 0;
        for (int x = ink.left(); x <= ink.right(); ++x) {
            const QColor pixel = image.pixelColor(x, row);
            if (!Inked(pixel.rgb()))
                continue;
            // Black to red: the red channel is the band's number.
            const int band = (x - fillLeft) * SurfaceFill::GradientBands / (fillRight - fillLeft);
            QVERIFY2(std::abs(pixel.red() - band) <= 2, qPrintable(QStringLiteral("column %1: red %2, band %3")
                                                                       .arg(x).arg(pixel.red()).arg(band)));
            ++checked;
        }
        // More than 50 columns must be checked, so the loop cannot pass by skipping nearly every
        // pixel.
        QVERIFY(checked > 50);
    }
};

QTEST_MAIN(TestEffectsText)
#include "tst_effects_text.moc"
