#include "core/TPaintContext.h"
#include "platform/TDeviceMapping.h"

#include <QTest>

// The print context maps an object's pixels onto the page's pixels exactly
// as the report rounds positions, so that a drawing worked out ahead lands
// where the report would have drawn it.
class TestPaintContext : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenContextLeavesPixelsAlone()
    {
        const TPaintContext screen;
        QVERIFY(!screen.Printing());
        QVERIFY(screen.ClipsToBounds());
        QCOMPARE(screen.DevicePoint(QPoint(7, -3)), QPoint(7, -3));
        QCOMPARE(screen.DevicePerPixel(), QSizeF(1.0, 1.0));
    }

    // At 300 dpi a pixel is 3.125 dots: an object pixel's offset depends on
    // where the object lies, because both ends round on the page.
    void devicePointsRoundOnThePage_data()
    {
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QPoint>("objectPixel");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("corner on whole dots") << QRect(24, 48, 96, 24) << QPoint(2, 2) << QPoint(6, 6);
        QTest::newRow("corner between dots") << QRect(3, 3, 96, 24) << QPoint(2, 2) << QPoint(7, 7);
        QTest::newRow("far corner") << QRect(24, 48, 96, 24) << QPoint(96, 24) << QPoint(300, 75);
        QTest::newRow("past the bounds") << QRect(1, 1, 10, 10) << QPoint(10, 12) << QPoint(31, 38);
    }
    void devicePointsRoundOnThePage()
    {
        QFETCH(QRect, bounds);
        QFETCH(QPoint, objectPixel);
        QFETCH(QPoint, expected);
        const TDeviceMapping page(300, 300);
        const TPaintContext context = TPaintContext::ForPrint(page, QPointF(0, 0), bounds);
        QCOMPARE(context.DevicePoint(objectPixel), expected);
        // The same as rounding both ends in inches on the page.
        const QPointF corner = context.CardPixelInches(bounds.topLeft());
        const QPointF point = context.CardPixelInches(bounds.topLeft() + objectPixel);
        QCOMPARE(context.DevicePoint(objectPixel),
                 QPoint(page.XI2D(point.x()) - page.XI2D(corner.x()), page.YI2D(point.y()) - page.YI2D(corner.y())));
    }

    void printScaleIsTheStretchOfTheBoundsOverTheirPlace()
    {
        // The card's corner half an inch in, on a device whose origin lies a
        // quarter inch into the paper.
        const TDeviceMapping page(300, 600, QPointF(0.25, 0.25));
        const TPaintContext context = TPaintContext::ForPrint(page, QPointF(0.5, 0.5), QRect(3, 5, 96, 48));
        QVERIFY(context.Printing());
        QVERIFY(!context.ClipsToBounds());
        QCOMPARE(context.DeviceBox(), QRect(0, 0, 300, 300));
        QCOMPARE(context.DevicePerPixel(), QSizeF(300.0 / 96, 300.0 / 48));
        const QRectF inches = context.InchBounds();
        QCOMPARE(inches.left(), 0.5 + 3 / 96.0);
        QCOMPARE(inches.top(), 0.5 + 5 / 96.0);
        QCOMPARE(inches.size(), QSizeF(1.0, 0.5));
    }

    void objectWithoutExtentGetsAFiniteScale()
    {
        const TPaintContext context = TPaintContext::ForPrint(TDeviceMapping(300, 300), QPointF(), QRect(10, 10, 0, 0));
        QCOMPARE(context.DevicePerPixel(), QSizeF(1.0, 1.0));
    }

    void reportPenWidths_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("expected");
        QTest::newRow("device pixels stay") << 300.0 << 3 << 3;
        QTest::newRow("zero is the thinnest") << 300.0 << 0 << 0;
        QTest::newRow("a hundredth at 300 dpi") << 300.0 << -1 << 3;
        QTest::newRow("ten hundredths") << 300.0 << -10 << 30;
        QTest::newRow("never below a device pixel") << 30.0 << -1 << 1;
    }
    void reportPenWidths()
    {
        QFETCH(double, dpi);
        QFETCH(int, width);
        QFETCH(int, expected);
        QCOMPARE(TDeviceMapping(dpi, dpi).PenWidth(width), expected);
    }
};

QTEST_GUILESS_MAIN(TestPaintContext)
#include "tst_paint_context.moc"
