// The card on a high-density screen (two device pixels a side for every
// design pixel): pictures and text are drawn at the screen's resolution, not
// as design-sized bitmaps blown up.
#include "SurfaceFixture.h"

#include "objects/graphics/TGImage.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

namespace {

// One-pixel black and white squares: blown up from a design-sized bitmap they
// would come out in 2 x 2 blocks.
QImage Checker(int width, int height)
{
    QImage checker(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            checker.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return checker;
}

bool NeighboursDiffer(const QImage &image, QPoint devicePoint)
{
    return image.pixel(devicePoint) != image.pixel(devicePoint + QPoint(1, 0));
}

} // namespace

class TestHighDensity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clipArtKeepsItsDetailOnATwiceDenseScreen()
    {
        SurfaceFixture f;
        QCOMPARE(f.Panel->devicePixelRatioF(), 2.0);
        auto *image = f.Add<TGImage>(QRect(20, 20, 40, 40));
        image->Picture().SetBitmap(Checker(80, 80));
        const QImage shown = f.Panel->grab().toImage();
        QCOMPARE(shown.size(), f.Panel->size() * 2);
        int differing = 0;
        for (int x = 44; x < 116; x += 2)
            differing += NeighboursDiffer(shown, QPoint(x, 80));
        QVERIFY2(differing > 30, qPrintable(QString::number(differing)));
    }

    void backgroundArtKeepsItsDetailOnATwiceDenseScreen()
    {
        SurfaceFixture f;
        f.Design.ColorPicture().SetBitmap(Checker(2 * f.Design.Width(), 2 * f.Design.Height()));
        f.Panel->update();
        const QImage shown = f.Panel->grab().toImage();
        int differing = 0;
        for (int x = 200; x < 400; x += 2)
            differing += NeighboursDiffer(shown, QPoint(x, 200));
        QVERIFY2(differing > 90, qPrintable(QString::number(differing)));
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHighDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_high_density.moc"
