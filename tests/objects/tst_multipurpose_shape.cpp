/*
 * Tests TDidedErero and the ShapeOutline and SurfaceFill helpers it draws with. The geometry
 * functions (star points, boxes, pen width, shadow offset, corner size) are called directly with
 * fixed sizes and their exact numbers compared. Pixel tests build a shape, paint it onto a white
 * RGB32 image through Painted, and sample single pixels at known places. Setter tests check which
 * values TDidedErero refuses and which properties it resets when the shape or surface type
 * changes. One test prints to a TImageReport page to check the scaling from object pixels to
 * device pixels.
 */
#include "objects/graphics/ShapeOutline.h"
#include "objects/graphics/SurfaceFill.h"
#include "objects/graphics/TDidedErero.h"
#include "platform/TImageReport.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <limits>

// Lets TRect travel through QTest data columns and QFETCH, as the box rows of
// boxesFollowShadowAndPen do.
Q_DECLARE_METATYPE(TRect)

namespace {

// Painted fills its image with this colour, so any pixel the object leaves untouched reads back as
// White.
const QRgb White = qRgb(255, 255, 255);
// The gradient tests expect Red at the starting end and Blue at the far end.
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);

// Returns a white image of the given size with the object drawn at offset at, so tests can read
// exact pixels; the default offset draws at the top-left corner.
QImage Painted(TGGraphicControl &object, QSize size, QPoint at = QPoint())
{
    // RGB32 makes pixel() return opaque qRgb values that compare equal to the colour constants
    // above.
    QImage image(size, QImage::Format_RGB32);
    image.fill(White);
    QPainter painter(&image);
    object.DrawOnto(painter, at.x(), at.y());
    return image;
}

// A shape without outline or shadow: only its surface shows.
std::unique_ptr<TDidedErero> Surface(TGPShapeType shape, Gsshape::TSurfaceType surface, QSize size)
{
    auto object = std::make_unique<TDidedErero>();
    object->SetShape(shape);
    object->SetSurfaceType(surface);
    object->SetOutlineStyle(TPenStyle::psClear);
    // Bounds start at 0,0, so a Painted image of the same size holds the whole shape with nothing
    // around it.
    object->SetBounds(0, 0, size.width(), size.height());
    return object;
}

// A 32 x 32 texture with a black top-left pixel marking each tile's corner.
QImage MarkedTexture(int side)
{
    QImage texture(side, side, QImage::Format_RGB32);
    // Everything but the corner pixel is green, so each tile contributes exactly one black pixel
    // for MarkedColumns to find.
    texture.fill(qRgb(0, 255, 0));
    texture.setPixel(0, 0, qRgb(0, 0, 0));
    return texture;
}

// Where each run of marked pixels begins along the row: a zoomed marker is wider than one pixel.
QList<int> MarkedColumns(const QImage &image, int row)
{
    QList<int> columns;
    // The x >= 0 guard lets column 0 count as a run start, because x - 1 is -1 there. With zoom
    // 1.5 a marker covering columns 48 and 49 reports only 48.
    const auto marked = [&](int x) { return x >= 0 && image.pixel(x, row) == qRgb(0, 0, 0); };
    for (int x = 0; x < image.width(); ++x)
        if (marked(x) && !marked(x - 1))
            columns << x;
    return columns;
}

} // namespace

// Each private slot is one QTest function; a slot ending in _data supplies the rows for the slot
// of the same name.
class TestMultipurposeShape : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void starPointsFollowTheirCircles()
    {
        // The triple matches the star defaults restored by choosingAStarRestoresItsPoints: 10
        // vectors, angle 90, 50 percent. Ten vectors give ten points, and angle 90 puts the first
        // point straight above the centre, at x = 50.
        const QPolygon points = ShapeOutline::StarPoints({0, 0, 100, 60}, {10, 90, 50});
        QCOMPARE(points.size(), 10);
        QCOMPARE(points.at(0), QPoint(50, 4));
        QCOMPARE(points.at(1), QPoint(58, 19));
        // Clockwise on screen: the third vertex lies right of the first.
        QVERIFY(points.at(2).x() > 50);
        // Four vectors at angle 0 start right of the centre (50, 30) and go down next. Both radii
        // are 26 inside a 100 x 60 box, so the points lie on a circle, not an ellipse.
        const QPolygon regular = ShapeOutline::StarPoints({0, 0, 100, 60}, {4, 0, 0});
        QCOMPARE(regular, QPolygon({QPoint(76, 30), QPoint(50, 56), QPoint(24, 30), QPoint(50, 4)}));
    }

    void storedStarValuesOutOfRangeStayDrawable()
    {
        // Stored counts outside the setter's range are clamped when drawn: 1000 gives 60 points
        // and -5 gives 3.
        QCOMPARE(ShapeOutline::StarPoints({0, 0, 100, 60}, {1000, 90, 50}).size(), 60);
        QCOMPARE(ShapeOutline::StarPoints({0, 0, 100, 60}, {-5, 90, 50}).size(), 3);
        // An inner percent of 500 does not throw the inner point outside the box; point 1 lands on
        // the centre (50, 30).
        const QPolygon pulledPast = ShapeOutline::StarPoints({0, 0, 100, 60}, {10, 90, 500});
        QCOMPARE(pulledPast.at(1), QPoint(50, 30));
    }

    // kept is the value the setter leaves in place when it refuses: the defaults of 10 vectors,
    // angle 90 and 50 percent. The boundary rows show that 60 vectors and 359 degrees are
    // accepted.
    void settersRefuseValuesOutOfRange_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("kept");
        QTest::newRow("two vectors") << QByteArray("Vectors") << 2 << 10;
        QTest::newRow("sixty-one vectors") << QByteArray("Vectors") << 61 << 10;
        QTest::newRow("sixty vectors") << QByteArray("Vectors") << 60 << 60;
        QTest::newRow("angle 360") << QByteArray("StartingAngle") << 360 << 90;
        QTest::newRow("angle 359") << QByteArray("StartingAngle") << 359 << 359;
        QTest::newRow("percent 101") << QByteArray("InVectorPercent") << 101 << 50;
    }
    void settersRefuseValuesOutOfRange()
    {
        QFETCH(QByteArray, property);
        QFETCH(int, value);
        QFETCH(int, kept);
        TDidedErero shape;
        // One slot serves all three properties; the row's property name chooses the setter and
        // getter pair.
        if (property == "Vectors") {
            shape.SetVectors(value);
            QCOMPARE(shape.Vectors(), kept);
        } else if (property == "StartingAngle") {
            shape.SetStartingAngle(value);
            QCOMPARE(shape.StartingAngle(), kept);
        } else {
            shape.SetInVectorPercent(value);
            QCOMPARE(shape.InVectorPercent(), kept);
        }
    }

    void shadowDepthIsJudgedByTheCurrentDepth()
    {
        TDidedErero shape;
        shape.SetBounds(0, 0, 20, 20);
        shape.SetShadowDepth(8);
        QCOMPARE(shape.ShadowDepth(), 8);
        shape.SetShadowDepth(30);
        QCOMPARE(shape.ShadowDepth(), 30);
        // The setter judges by the depth already set. A depth of 30 exceeds half of the 20-pixel
        // side, so 4 is refused, although 4 would fit. The earlier 30 was accepted because the
        // current depth of 8 did not exceed 10.
        shape.SetShadowDepth(4);
        QCOMPARE(shape.ShadowDepth(), 30);
    }

    void choosingAStarRestoresItsPoints()
    {
        TDidedErero shape;
        shape.SetShape(TGPShapeType::gstRectangle);
        shape.SetStartingAngle(45);
        shape.SetInVectorPercent(0);
        shape.SetVectors(4);
        // Switching to gstStar resets angle, inner percent and vectors to 90, 50 and 10, whatever
        // the previous shape had set.
        shape.SetShape(TGPShapeType::gstStar);
        QCOMPARE(shape.StartingAngle(), 90);
        QCOMPARE(shape.InVectorPercent(), 50);
        QCOMPARE(shape.Vectors(), 10);
    }

    void choosingTransparentDropsShadowAndKeepsOutline()
    {
        TDidedErero shape;
        shape.SetSurfaceType(Gsshape::TSurfaceType::stBrushImage);
        shape.Image().SetImage(MarkedTexture(4));
        shape.SetShadowOrient(TShadowOrient::soLowerRight);
        shape.SetOutlineStyle(TPenStyle::psClear);
        // Choosing a transparent surface has three effects: it drops the shadow, turns a clear
        // outline back to solid, and empties the texture image set earlier.
        shape.SetSurfaceType(Gsshape::TSurfaceType::stBrushTransparent);
        QCOMPARE(shape.ShadowOrient(), TShadowOrient::soNone);
        QCOMPARE(shape.OutlineStyle(), TPenStyle::psSolid);
        QVERIFY(shape.Image().Data().isEmpty());
    }

    void boxesFollowShadowAndPen_data()
    {
        QTest::addColumn<TGPShapeType>("shape");
        QTest::addColumn<TShadowOrient>("orient");
        QTest::addColumn<int>("pen");
        QTest::addColumn<TRect>("shapeBox");
        QTest::addColumn<TRect>("shadowBox");
        const auto rect = TGPShapeType::gstRectangle;
        const auto diamond = TGPShapeType::gstDiamond;
        // A pen of 3 pulls the shape box in from each side, so the stroke stays inside the 50 x 50
        // object. There is no shadow here, so the empty TRect is never compared.
        QTest::newRow("wide pen") << rect << TShadowOrient::soNone << 3 << TRect{1, 1, 48, 48} << TRect{};
        // With depth 5, the shape shrinks to 45 on each axis and the shadow box is the same box
        // moved 5 toward the shadow side.
        QTest::newRow("lower right") << rect << TShadowOrient::soLowerRight << 1 << TRect{0, 0, 45, 45}
                                     << TRect{5, 5, 50, 50};
        QTest::newRow("upper right") << rect << TShadowOrient::soUpperRight << 1 << TRect{0, 5, 45, 50}
                                     << TRect{5, 0, 50, 45};
        QTest::newRow("upper left") << rect << TShadowOrient::soUpperLeft << 1 << TRect{5, 5, 50, 50}
                                    << TRect{0, 0, 45, 45};
        QTest::newRow("lower left") << rect << TShadowOrient::soLowerLeft << 1 << TRect{5, 0, 50, 45}
                                    << TRect{0, 5, 45, 50};
        // A diamond's boxes move only sideways: both keep the full 50-pixel height.
        QTest::newRow("diamond lower right") << diamond << TShadowOrient::soLowerRight << 1 << TRect{0, 0, 45, 50}
                                             << TRect{5, 0, 50, 50};
        QTest::newRow("diamond lower left") << diamond << TShadowOrient::soLowerLeft << 1 << TRect{5, 0, 50, 50}
                                            << TRect{0, 0, 45, 50};
    }
    void boxesFollowShadowAndPen()
    {
        QFETCH(TGPShapeType, shape);
        QFETCH(TShadowOrient, orient);
        QFETCH(int, pen);
        QFETCH(TRect, shapeBox);
        QFETCH(TRect, shadowBox);
        // The arguments after the shape type are the shadow orientation, the object size, the pen
        // width and a shadow depth of 5.
        const ShapeOutline::TBoxes boxes = ShapeOutline::Boxes(shape, orient, QSize(50, 50), pen, 5);
        QCOMPARE(boxes.Shape, shapeBox);
        // Rows without a shadow skip this comparison, which is why the soNone row can pass an
        // empty TRect.
        if (boxes.HasShadow)
            QCOMPARE(boxes.Shadow, shadowBox);
    }

    void triangleShadowIsTheTriangleMoved()
    {
        const ShapeOutline::TBoxes boxes =
            ShapeOutline::Boxes(TGPShapeType::gstTriangleUp, TShadowOrient::soLowerRight, QSize(50, 40), 1, 5);
        const QPolygon shape = ShapeOutline::Outline(TGPShapeType::gstTriangleUp, boxes.Shape, {}, 0).Points;
        const QPolygon shadow = ShapeOutline::Outline(TGPShapeType::gstTriangleUp, boxes.Shadow, {}, 0).Points;
        QCOMPARE(shape, QPolygon({QPoint(22, 0), QPoint(0, 34), QPoint(44, 34)}));
        // The shadow outline is the shape outline moved by the depth 5 on both axes, so the
        // triangle's shadow keeps its slopes.
        QCOMPARE(shadow, shape.translated(5, 5));
    }

    void extremeStoredValuesStayWithinTheObject_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("huge") << std::numeric_limits<int>::max();
        QTest::newRow("most negative") << std::numeric_limits<int>::min();
    }
    void extremeStoredValuesStayWithinTheObject()
    {
        QFETCH(int, value);
        const QSize object(40, 30);
        // For both integer extremes, the pen width, the shadow offset and the corner size must
        // each land within 0..40 for this 40 x 30 object. The boxes built from them must not turn
        // negative.
        const int pen = ShapeOutline::OutlinePenWidth(value, object);
        const int depth = ShapeOutline::ShadowOffset(value, 1.5f, object);
        QVERIFY(pen >= 0 && pen <= 40);
        QVERIFY(depth >= 0 && depth <= 40);
        const int corner = ShapeOutline::CornerSize(value, object);
        QVERIFY(corner >= 0 && corner <= 40);
        const ShapeOutline::TBoxes boxes =
            ShapeOutline::Boxes(TGPShapeType::gstRectangle, TShadowOrient::soUpperLeft, object, pen, depth);
        QVERIFY(boxes.Shape.Width() >= 0 && boxes.Shape.Height() >= 0);
        QVERIFY(boxes.Shadow.Width() >= 0 && boxes.Shadow.Height() >= 0);

        // The object keeps what it read and draws it all the same.
        TDidedErero shape;
        shape.SetBounds(0, 0, 40, 30);
        shape.SetShape(TGPShapeType::gstRoundRect);
        shape.SetShadowOrient(TShadowOrient::soLowerRight);
        shape.SetShadowDepth(value);
        shape.SetOutlineWidth(value);
        shape.SetRoundPerc(value);
        // The painted image is discarded; the row passes if drawing returns with these stored
        // extremes in place.
        Painted(shape, QSize(50, 40));
        QCOMPARE(shape.OutlineWidth(), value);

        // A stored size at the edge of the integers gives boxes and points, not overflow.
        const QSize huge(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
        const ShapeOutline::TBoxes far = ShapeOutline::Boxes(TGPShapeType::gstStar, TShadowOrient::soLowerRight,
                                                             huge, ShapeOutline::OutlinePenWidth(value, huge),
                                                             ShapeOutline::ShadowOffset(value, 1.0f, huge));
        QVERIFY(far.Shape.Right >= far.Shape.Left);
        // A default-constructed parameter set gives 10 points, even across a box whose size
        // reaches the integer limit.
        QCOMPARE(ShapeOutline::StarPoints(far.Shape, {}).size(), 10);
    }

    void gradientBandsRunBetweenTheirColours()
    {
        const auto down = SurfaceFill::Ends(TFillDirection::gdDown, Red, Blue);
        QCOMPARE(SurfaceFill::BandColor(down, 0), Red);
        // The mix is linear over 0..255: at band 128, red falls to 127 and blue rises to 128.
        QCOMPARE(SurfaceFill::BandColor(down, 128), qRgb(127, 0, 128));
        QCOMPARE(SurfaceFill::BandColor(down, 255), Blue);
        const auto up = SurfaceFill::Ends(TFillDirection::gdUp, Red, Blue);
        // gdUp swaps the ends, so band 0 is Blue.
        QCOMPARE(SurfaceFill::BandColor(up, 0), Blue);
        int nonEmpty = 0;
        for (int band = 0; band < SurfaceFill::GradientBands; ++band) {
            const TRect rect = SurfaceFill::BandRect(TFillDirection::gdRight, band, QSize(50, 10));
            // The expected Left is band * 50 / 256 rounded to the nearest integer. For example,
            // band 5 gives (500 + 256) / 512 = 1.
            QCOMPARE(rect.Left, (band * 50 * 2 + 256) / 512);
            nonEmpty += rect.Width() > 0 ? 1 : 0;
        }
        // 256 bands share 50 columns, so only 50 of them get a positive width and the rest are
        // empty.
        QCOMPARE(nonEmpty, 50);
    }

    void gradientSurfaceRunsFromTopToBottom_data()
    {
        QTest::addColumn<TFillDirection>("direction");
        QTest::addColumn<QRgb>("top");
        QTest::addColumn<QRgb>("bottom");
        QTest::newRow("down") << TFillDirection::gdDown << Red << Blue;
        QTest::newRow("up") << TFillDirection::gdUp << Blue << Red;
    }
    void gradientSurfaceRunsFromTopToBottom()
    {
        QFETCH(TFillDirection, direction);
        QFETCH(QRgb, top);
        QFETCH(QRgb, bottom);
        // One row a band: band 0 is the top row, band 255 the bottom one.
        auto shape = Surface(TGPShapeType::gstRectangle, Gsshape::TSurfaceType::stGradientFill, QSize(40, 256));
        shape->SetFillDirection(direction);
        const QImage image = Painted(*shape, QSize(40, 256));
        QCOMPARE(image.pixel(20, 0), top);
        QCOMPARE(image.pixel(20, 255), bottom);
        // A new direction shows at the next paint.
        shape->SetFillDirection(direction == TFillDirection::gdUp ? TFillDirection::gdDown : TFillDirection::gdUp);
        QCOMPARE(Painted(*shape, QSize(40, 256)).pixel(20, 0), bottom);
    }

    void surfaceStaysInsideTheOutline()
    {
        auto shape = Surface(TGPShapeType::gstDiamond, Gsshape::TSurfaceType::stBrushPattern, QSize(40, 40));
        shape->SetBackColor(TColors::clBlue);
        const QImage image = Painted(*shape, QSize(40, 40));
        // The centre is inside the diamond and takes the back colour. The corners (2,2) and
        // (37,37) are outside its edges and stay White.
        QCOMPARE(image.pixel(20, 20), Blue);
        QCOMPARE(image.pixel(2, 2), White);
        QCOMPARE(image.pixel(37, 37), White);
    }

    void shadowHasABlackRim()
    {
        auto shape = Surface(TGPShapeType::gstRectangle, Gsshape::TSurfaceType::stBrushTransparent, QSize(50, 50));
        shape->SetShadowOrient(TShadowOrient::soLowerRight);
        shape->SetShadowColor(TColors::clRed);
        shape->SetOutlineStyle(TPenStyle::psClear);
        const QImage image = Painted(*shape, QSize(50, 50));
        // The lower-right shadow box spans columns 5 to 49, and its rim is drawn black. Inside it,
        // (30,30) shows the red shadow colour because the transparent surface does not cover it.
        // (2,2) lies above the shadow.
        QCOMPARE(image.pixel(5, 30), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(49, 30), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(30, 30), Red);
        QCOMPARE(image.pixel(2, 2), White);
    }

    void textureTilesFromTheObjectsCorner_data()
    {
        QTest::addColumn<float>("zoom");
        QTest::addColumn<QList<int>>("columns");
        QTest::newRow("full size") << 1.0f << QList<int>{0, 32, 64, 96};
        QTest::newRow("zoomed") << 1.5f << QList<int>{0, 48, 96, 144};
    }
    void textureTilesFromTheObjectsCorner()
    {
        QFETCH(float, zoom);
        QFETCH(QList<int>, columns);
        auto shape = Surface(TGPShapeType::gstRectangle, Gsshape::TSurfaceType::stBrushImage, QSize(100, 50));
        shape->Image().SetImage(MarkedTexture(32));
        shape->SetZoom(zoom);
        // The object is drawn 5 pixels in from the image corner. Tiles start at the object's own
        // corner, so every expected column moves by 5 and row 5 is the object's top row.
        const QImage image = Painted(*shape, shape->BoundsRect().size() + QSize(10, 10), QPoint(5, 5));
        QList<int> expected;
        for (int column : columns)
            expected << column + 5;
        QCOMPARE(MarkedColumns(image, 5), expected);
    }

    void printedGradientReachesItsEndColour()
    {
        auto shape = Surface(TGPShapeType::gstRectangle, Gsshape::TSurfaceType::stGradientFill, QSize(96, 96));
        shape->SetFillDirection(TFillDirection::gdDown);
        TImageReport page(2, 2, 300);
        // At 300 dpi, the 0.5 offset becomes 150 device pixels, and the 96-pixel object becomes
        // 300 device pixels, ending at 449.
        shape->PrintTo(page.Report(), 0.5, 0.5);
        const QImage &image = page.Image();
        // The object covers 150 ... 449 device pixels at 300 dpi.
        QCOMPARE(image.pixel(300, 150), Red);
        QCOMPARE(image.pixel(300, 449), Blue);
        // Row 460 lies below the object on the white page.
        QCOMPARE(image.pixel(300, 460), White);
    }
};

// QTEST_MAIN creates an application object suited to the linked GUI modules before the slots run.
QTEST_MAIN(TestMultipurposeShape)
#include "tst_multipurpose_shape.moc"
