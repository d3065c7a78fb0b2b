/*
 * Qt Test cases for TGImage. Each case loads a bitmap or a metafile, paints the object onto a
 * green canvas, prints it onto a TImageReport page, and then samples pixels at known spots.
 * Bitmaps must fill their bounds and follow reverse and flip, while metafiles stay unmirrored and
 * let what lies below show through their gaps. Empty or damaged pictures must draw a framed white
 * box. Later cases cover how auto size, stretch and zoom set the bounds, and an exact round trip
 * through the design stream.
 */
#include "core/GraphicData.h"
#include "core/TDesign.h"
#include "core/TGLabelObjectFiler.h"
#include "objects/StandardClasses.h"
#include "objects/graphics/TGImage.h"
#include "pictures/WmfWriter.h"
#include "platform/TImageReport.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Green = qRgb(0, 255, 0);

// 4 x 4, its top-left quarter red and the rest blue: any mirroring moves the red.
QImage RedCorner()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Blue);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            image.setPixel(x, y, Red);
    return image;
}

// A placeable metafile 96 units square, one unit a pixel, its left half red
// and its right half left unpainted.
QByteArray LeftHalfRedWmf()
{
    WmfWriter writer;
    writer.Raw(0x02FC, LittleEndian::U16(0) + LittleEndian::U32(0x0000FF) + LittleEndian::U16(0)).Record(0x012D, {0});
    writer.Record(0x02FA, {5, 0, 0, 0, 0}).Record(0x012D, {1});
    writer.Record(0x041B, {96, 48, 0, 0});
    return writer.Placeable(QRect(0, 0, 96, 96), 96);
}

void LoadMetafile(TPicture &picture)
{
    // The byte 9 is the length of the class name TMetafile that follows, which makes 10 bytes.
    picture.SetData(QByteArray("\x09TMetafile", 10) + GraphicData::Counted(LeftHalfRedWmf()));
}

// The object painted at (5, 5) of a green picture, so that whatever it
// leaves unpainted would show.
QImage Painted(TGImage &image)
{
    // For a 40 x 30 object the canvas is 50 x 40 and the object covers x 5 to 44 and y 5 to 34, so
    // (45, 35) is the first pixel past its corner.
    QImage canvas(image.Width() + 10, image.Height() + 10, QImage::Format_RGB32);
    canvas.fill(Green);
    QPainter painter(&canvas);
    image.DrawOnto(painter, 5, 5);
    return canvas;
}

// A 2 x 1.5 inch page at 96 dpi, the card's corner at (0.5, 0.25) inch,
// so one object pixel is one page pixel offset by (48, 24).
QImage Printed(TGImage &image)
{
    // The page is 192 x 144 pixels, and the offset is 0.5 x 96 = 48 by 0.25 x 96 = 24.
    TImageReport page(2, 1.5, 96);
    image.PrintTo(page.Report(), 0.5, 0.25);
    return page.Image();
}

// The colours at the four quarters' centres of the w x h box at (x, y).
QVector<QRgb> Quarters(const QImage &image, int x, int y, int w, int h)
{
    // For a 40 x 30 box at (5, 5), integer division puts the samples at (15, 12), (35, 12), (15,
    // 27) and (35, 27).
    return {image.pixel(x + w / 4, y + h / 4), image.pixel(x + 3 * w / 4, y + h / 4),
            image.pixel(x + w / 4, y + 3 * h / 4), image.pixel(x + 3 * w / 4, y + 3 * h / 4)};
}

} // namespace

// Registers QVector<QRgb> so that addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(QVector<QRgb>)

class TestImageObject : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Stretch off (without the size step) still fills the bounds.
    void bitmapFillsItsBoundsMirroredOnScreenAndInPrint_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<bool>("flip");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<QVector<QRgb>>("quarters");
        // Reverse moves the red quarter to the top right, flip moves it to the bottom left, and
        // both move it to the bottom right.
        QTest::newRow("plain") << false << false << true << QVector<QRgb>{Red, Blue, Blue, Blue};
        QTest::newRow("not stretched") << false << false << false << QVector<QRgb>{Red, Blue, Blue, Blue};
        QTest::newRow("reverse") << true << false << true << QVector<QRgb>{Blue, Red, Blue, Blue};
        QTest::newRow("flip") << false << true << true << QVector<QRgb>{Blue, Blue, Red, Blue};
        QTest::newRow("both") << true << true << true << QVector<QRgb>{Blue, Blue, Blue, Red};
    }
    void bitmapFillsItsBoundsMirroredOnScreenAndInPrint()
    {
        QFETCH(bool, reverse);
        QFETCH(bool, flip);
        QFETCH(bool, stretch);
        QFETCH(QVector<QRgb>, quarters);
        TGImage image;
        image.SetBounds(10, 20, 40, 30);
        image.Picture().SetBitmap(RedCorner());
        image.SetReverse(reverse);
        image.SetFlip(flip);
        image.SetStretch(stretch);
        QCOMPARE(image.BoundsRect(), QRect(10, 20, 40, 30));

        const QImage screen = Painted(image);
        QCOMPARE(Quarters(screen, 5, 5, 40, 30), quarters);
        QCOMPARE(screen.pixel(5, 5), quarters[0]);
        QCOMPARE(screen.pixel(44, 34), quarters[3]);
        QCOMPARE(screen.pixel(45, 35), Green);

        const QImage print = Printed(image);
        // The object's corner is at (58, 44). (57, 43) lies just outside it and (98, 74) one pixel
        // past its far corner, and both must stay white.
        QCOMPARE(Quarters(print, 48 + 10, 24 + 20, 40, 30), quarters);
        QCOMPARE(print.pixel(57, 43), White);
        QCOMPARE(print.pixel(48 + 50, 24 + 50), White);
    }

    // What a metafile leaves unpainted shows what lies below it (background
    // art), on the card as on the page.
    void metafileIsNeverMirroredAndItsGapsShowWhatLiesBelow()
    {
        TGImage image;
        image.SetBounds(0, 0, 40, 40);
        TPicture metafile;
        LoadMetafile(metafile);
        image.SetPicture(metafile);
        QVERIFY(image.Picture().IsMetafile());
        image.SetFlip(true);
        image.SetReverse(true);
        const QImage screen = Painted(image);
        // x 10 must fall in the red half and x 30 in the unpainted half, where the green canvas
        // shows although reverse and flip are set.
        QCOMPARE(screen.pixel(5 + 10, 5 + 20), Red);
        QCOMPARE(screen.pixel(5 + 30, 5 + 20), Green);

        // In print the unpainted half leaves the page as it was.
        const QImage print = Printed(image);
        QCOMPARE(print.pixel(48 + 10, 24 + 20), Red);
        QCOMPARE(print.pixel(48 + 30, 24 + 20), White);
    }

    void emptyPictureIsAFramedWhiteBoxAndPrintsNothing_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("no picture") << QByteArray();
        // The byte 7 is the length of TBitmap. It is followed by a little-endian count of 16, yet
        // only two bytes come after it. The explicit 14 keeps the zero bytes that would otherwise
        // end the string.
        QTest::newRow("damaged bitmap") << QByteArray("\x07TBitmap\x10\x00\x00\x00BM", 14);
    }
    void emptyPictureIsAFramedWhiteBoxAndPrintsNothing()
    {
        QFETCH(QByteArray, data);
        TGImage image;
        image.SetBounds(0, 0, 20, 10);
        image.Picture().SetData(data);
        const QImage screen = Painted(image);
        // The 20 x 10 box at (5, 5) spans x 5 to 24 and y 5 to 14. Its edge pixels are black,
        // those just inside are white, and (25, 15) is green.
        QCOMPARE(screen.pixel(5, 5), Black);
        QCOMPARE(screen.pixel(24, 14), Black);
        QCOMPARE(screen.pixel(6, 6), White);
        QCOMPARE(screen.pixel(23, 13), White);
        QCOMPARE(screen.pixel(25, 15), Green);

        QImage blank(Printed(image).size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        // Converting to RGB32 makes the check compare pixels only.
        QCOMPARE(Printed(image).convertToFormat(QImage::Format_RGB32), blank);
    }

    void borderFramesThePictureOnScreenAndInPrint()
    {
        TGImage image;
        image.SetBounds(0, 0, 40, 30);
        image.Picture().SetBitmap(RedCorner());
        image.SetBorderStyle(TBorderStyle::bsSingle);
        const QImage screen = Painted(image);
        QCOMPARE(screen.pixel(5, 5), Black);
        QCOMPARE(screen.pixel(44, 34), Black);
        QCOMPARE(screen.pixel(6, 6), Red);
        QCOMPARE(screen.pixel(43, 33), Blue);

        const QImage print = Printed(image);
        QCOMPARE(print.pixel(48, 24), Black);
        QCOMPARE(print.pixel(48 + 20, 24), Black);
        QCOMPARE(print.pixel(49, 25), Red);
    }

    void autoSizeFollowsThePictureAtTheZoomAndSnapsBack()
    {
        TGImage image;
        // At zoom 1.5 the 40 x 30 picture gives 60 x 45 bounds. Later SetBounds calls move the
        // object but keep that size.
        image.SetZoomFactor(1.5f);
        image.SetBounds(7, 9, 100, 100);
        image.Picture().SetBitmap(QImage(40, 30, QImage::Format_RGB32));
        QCOMPARE(image.BoundsRect(), QRect(7, 9, 100, 100));
        image.SetAutoSize(true);
        QVERIFY(!image.Stretch());
        QCOMPARE(image.BoundsRect(), QRect(7, 9, 60, 45));
        image.SetBounds(20, 30, 200, 10);
        QCOMPARE(image.BoundsRect(), QRect(20, 30, 60, 45));
        QVERIFY(!image.Opaque());

        image.SetStretch(true);
        QVERIFY(!image.AutoSize());
        image.SetBounds(20, 30, 200, 10);
        QCOMPARE(image.BoundsRect(), QRect(20, 30, 200, 10));
    }

    void stretchOffThenThePictureStepTakesTheNaturalSize()
    {
        TGImage image;
        image.Picture().SetBitmap(QImage(40, 30, QImage::Format_RGB32));
        // A new object is 105 x 105. Stretch off turns auto size on without resizing, and only
        // PictureChanged takes the picture's 40 x 30.
        QCOMPARE(image.BoundsRect(), QRect(0, 0, 105, 105));
        image.SetStretch(false);
        QVERIFY(image.AutoSize());
        QCOMPARE(image.BoundsRect(), QRect(0, 0, 105, 105));
        image.PictureChanged();
        QCOMPARE(image.BoundsRect(), QRect(0, 0, 40, 30));
        QVERIFY(image.Opaque());
    }

    void imageRoundTripsThroughTheDesignStream()
    {
        TDesign design;
        auto made = std::make_unique<TGImage>();
        made->SetName(QStringLiteral("Component0"));
        made->SetBounds(3, 4, 40, 30);
        made->Picture().SetBitmap(RedCorner());
        made->SetBorderStyle(TBorderStyle::bsSingle);
        made->SetReverse(true);
        made->SetStretch(false);
        TGImage *original = static_cast<TGImage *>(design.Add(std::move(made)));
        const QByteArray stream = TGLabelObjectFiler::WriteStream({original});

        TDesign reread;
        const std::vector<TGGraphicControl *> read = TGLabelObjectFiler(StandardClasses()).ReadStream(stream, reread);
        QCOMPARE(read.size(), size_t(1));
        auto *copy = dynamic_cast<TGImage *>(read[0]);
        QVERIFY(copy);
        QCOMPARE(copy->BoundsRect(), QRect(3, 4, 40, 30));
        QVERIFY(copy->AutoSize() && !copy->Stretch() && copy->Reverse() && !copy->Flip());
        QCOMPARE(copy->BorderStyle(), TBorderStyle::bsSingle);
        QCOMPARE(copy->Picture().Data(), original->Picture().Data());
        QCOMPARE(Painted(*copy), Painted(*original));
        // Writing the copy must reproduce the stream byte for byte.
        QCOMPARE(TGLabelObjectFiler::WriteStream({copy}), stream);
    }
};

// QTEST_MAIN supplies main, which runs each private slot. The moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestImageObject)
#include "tst_image_object.moc"
