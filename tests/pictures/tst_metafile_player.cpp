/*
 * Checks how TMetafile plays Windows and enhanced metafiles by building their bytes with WmfWriter
 * and EmfWriter, drawing them into a white image and comparing pixel colours at chosen points.
 * Most tests start from Filling, which selects a solid brush and no pen, so every figure shows as
 * a borderless fill of one colour. Data slots build one metafile per row and the matching slot
 * draws it and checks the pixels. A spy paint device records the text items it receives, to check
 * that text passed through a QPicture arrives as text. Other tests check the natural size read
 * from headers and the stored form that a plain Windows metafile is given.
 */
#include "pictures/EmfWriter.h"
#include "pictures/PictureFixtures.h"
#include "pictures/WmfWriter.h"
#include "platform/metafile/TMetafile.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QTest>

using namespace LittleEndian;

namespace {

// Built with qRgb and so opaque, which matches what QImage::pixel reads back from a Format_RGB32
// image.
const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);

// Enhanced metafile record types, written as the type field by EmfWriter::Record.
enum : quint32 {
    EMR_SETMAPMODE = 17, EMR_SETWINDOWEXTEX = 9, EMR_SETWINDOWORGEX = 10, EMR_SETVIEWPORTEXTEX = 11,
    EMR_SETVIEWPORTORGEX = 12, EMR_SETWORLDTRANSFORM = 35, EMR_SELECTOBJECT = 37, EMR_CREATEBRUSHINDIRECT = 39,
    EMR_RECTANGLE = 43, EMR_ELLIPSE = 42, EMR_ROUNDRECT = 44, EMR_PIE = 47, EMR_CHORD = 46, EMR_POLYPOLYGON16 = 91,
    EMR_MOVETOEX = 27, EMR_LINETO = 54, EMR_BEGINPATH = 59, EMR_ENDPATH = 60, EMR_CLOSEFIGURE = 61,
    EMR_FILLPATH = 62, EMR_SELECTCLIPPATH = 67, EMR_INTERSECTCLIPRECT = 30, EMR_EXCLUDECLIPRECT = 29,
    EMR_SAVEDC = 33, EMR_RESTOREDC = 34, EMR_EXTSELECTCLIPRGN = 75, EMR_STRETCHDIBITS = 81,
    EMR_EXTCREATEFONTINDIRECTW = 82, EMR_EXTTEXTOUTW = 84, EMR_SETTEXTALIGN = 22, EMR_SETTEXTCOLOR = 24,
    EMR_SETBKMODE = 18, EMR_SETBKCOLOR = 25, EMR_MODIFYWORLDTRANSFORM = 36, EMR_COMMENT = 70, EMR_POLYLINE16 = 87,
    EMR_POLYGON16 = 86,
};
// Filling selects this as the pen so its figures get no outline.
constexpr quint32 NullPen = 0x80000008;

// Windows metafile function numbers, as WmfWriter::Record and Raw take them.
enum : quint16 {
    META_SETWINDOWORG = 0x020B, META_SETWINDOWEXT = 0x020C, META_CREATEBRUSHINDIRECT = 0x02FC,
    META_CREATEPENINDIRECT = 0x02FA, META_CREATEFONTINDIRECT = 0x02FB, META_SELECTOBJECT = 0x012D,
    META_POLYGON = 0x0324, META_TEXTOUT = 0x0521, META_SETBKMODE = 0x0102, META_SETTEXTCOLOR = 0x0209,
    META_RECTANGLE = 0x041B, META_INTERSECTCLIPRECT = 0x0416,
};

// Packs red into the low byte, green into the next byte and blue into the third, leaving the top
// byte zero: Red gives 0x0000FF and Blue gives 0xFF0000.
quint32 ColourRef(QRgb colour)
{
    return quint32(qRed(colour)) | quint32(qGreen(colour)) << 8 | quint32(qBlue(colour)) << 16;
}

// Appends each value as a four-byte field through I32, so Ints({0, 0, 48, 96}) gives a 16-byte
// rectangle.
QByteArray Ints(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes += I32(value);
    return bytes;
}

// An enhanced metafile one inch (96 pixels) square, filling with a solid
// brush of the given colour and no outline.
EmfWriter Filling(QRgb colour)
{
    // A frame of 2540 by 2540 is one inch, which naturalSize expects to come out as 96 pixels
    // square.
    EmfWriter writer(QRect(0, 0, 2540, 2540));
    // Brush object 1 with style 0, the colour and a hatch of 0.
    writer.Record(EMR_CREATEBRUSHINDIRECT, U32(1) + U32(0) + U32(ColourRef(colour)) + U32(0));
    // Selects the brush by the index it was created under.
    writer.Record(EMR_SELECTOBJECT, U32(1));
    writer.Record(EMR_SELECTOBJECT, U32(NullPen));
    return writer;
}

// The metafile is stretched over the whole image, so a 96-pixel image gives one frame inch per
// image.
QImage Drawn(const QByteArray &bytes, QSize size = QSize(96, 96))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TMetafile(bytes).Draw(painter, QRectF(QPointF(0, 0), size));
    return image;
}

// A 16-bit string the way text records carry it, padded to four bytes.
QByteArray Utf16(const QString &text)
{
    // Copies two bytes per UTF-16 unit, then pads with zeros: "HH" fills four bytes exactly, and
    // "i" takes two bytes plus two of padding.
    QByteArray bytes(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    while (bytes.size() % 4)
        bytes += '\0';
    return bytes;
}

// The height, width, escapement, orientation and weight (400) come first. Eight zero bytes follow
// for the one-byte fields, then a 64-byte face name in which each character fills the low byte of
// a two-byte unit.
QByteArray FontRecord(quint32 index, int height, const QString &face)
{
    QByteArray name(64, '\0');
    for (int i = 0; i < face.size(); ++i)
        name[2 * i] = char(face[i].unicode());
    // Writes the object index first, so a SELECTOBJECT with the same index picks this font.
    return U32(index) + Ints({height, 0, 0, 0, 400}) + QByteArray(8, '\0') + name;
}

// Builds the body of a text record with no bounds, graphics mode 1, zero scales, the reference
// point, the character count, the string offset, zero options, an empty rectangle and a zero
// spacing offset.
QByteArray TextRecord(int x, int y, const QString &text)
{
    // The offset counts from the record start. It adds the 8-byte record header, 16 bytes of
    // bounds, 12 bytes of mode and scales, and 40 bytes of text fields, giving 76, so the string
    // follows straight on.
    const quint32 textOffset = 8 + 16 + 12 + 40;
    return EmfWriter::Rect(QRect()) + U32(1) + F32(0) + F32(0) + EmfWriter::Point(x, y) + U32(quint32(text.size()))
        + U32(textOffset) + U32(0) + EmfWriter::Rect(QRect()) + U32(0) + Utf16(text);
}

// Scans whole columns from the left, or from the right when asked, and each column from the top
// down. The x of the result is therefore the outermost column that holds the colour.
QPoint FirstOf(const QImage &image, QRgb colour, bool fromRight = false)
{
    for (int i = 0; i < image.width(); ++i) {
        const int x = fromRight ? image.width() - 1 - i : i;
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) == colour)
                return QPoint(x, y);
    }
    // Returns (-1, -1) when the colour is absent. The callers read the x coordinate of this
    // result.
    return QPoint(-1, -1);
}

// Scans rows from the bottom up and returns the first row that has an exact match, or -1.
int LowestRow(const QImage &image, QRgb colour)
{
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return y;
    return -1;
}

// A device that notes the text handed to it, to tell text from outlines.
class TextSpyEngine : public QPaintEngine
{
public:
    // Claiming every feature means QPainter passes its calls straight to this engine without
    // emulating any of them.
    TextSpyEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // Every drawing call except text is discarded, so only text leaves a trace.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    // Notes the string of each text item in the order the items arrive.
    void drawTextItem(const QPointF &, const QTextItem &item) override { Texts << item.text(); }
    Type type() const override { return QPaintEngine::User; }
    QStringList Texts;
};

class TextSpyDevice : public QPaintDevice
{
public:
    // paintEngine is const but hands out a modifiable engine, which is why FEngine is mutable.
    QPaintEngine *paintEngine() const override { return &FEngine; }
    QStringList Texts() const { return FEngine.Texts; }

protected:
    // Presents a 100 by 100 pixel, 32-bit device with a pixel ratio of 1. Every other metric, the
    // resolutions included, reads 96.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return 100;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 96;
        }
    }

private:
    mutable TextSpyEngine FEngine;
};

} // namespace

// Each private slot is a test. A slot ending in _data fills the rows that its partner fetches with
// QFETCH.
class TestMetafilePlayer : public QObject
{
    Q_OBJECT

    // A placeable metafile a thousand units square: a red triangle over the
    // upper left half, and "Hi" in blue.
    static QByteArray PolygonAndText()
    {
        // The window is 1000 units square, so the 100-pixel image in the tests below gets one
        // pixel per ten units.
        WmfWriter writer;
        writer.Record(META_SETWINDOWORG, {0, 0}).Record(META_SETWINDOWEXT, {1000, 1000});
        // Brush with style 0 in red becomes object 0.
        writer.Raw(META_CREATEBRUSHINDIRECT, U16(0) + U32(ColourRef(Red)) + U16(0));
        writer.Record(META_SELECTOBJECT, {0});
        writer.Record(META_CREATEPENINDIRECT, {5, 0, 0, 0, 0});
        writer.Record(META_SELECTOBJECT, {1});
        // The triangle is (100,100), (900,100), (100,900), with its long edge where x + y = 1000.
        writer.Record(META_POLYGON, {3, 100, 100, 900, 100, 100, 900});
        QByteArray face("Arial");
        face.resize(32, '\0');
        // A height of -200 is 20 pixels at 100 pixels per 1000 units. The 16 zero bytes take the
        // fields between the height and the 32-byte face name.
        writer.Raw(META_CREATEFONTINDIRECT, I16(-200) + QByteArray(16, '\0') + face);
        writer.Record(META_SELECTOBJECT, {2});
        writer.Record(META_SETBKMODE, {1});
        writer.Raw(META_SETTEXTCOLOR, U32(ColourRef(Blue)));
        // The string comes first, then y = 600 and x = 500, so the text starts at pixel (50, 60).
        writer.Record(META_TEXTOUT, {2}, QByteArray("Hi") + I16(600) + I16(500));
        // Bounds of 1000 units at 1000 units per inch make the picture one inch square.
        return writer.Placeable(QRect(0, 0, 1000, 1000), 1000);
    }

private Q_SLOTS:
    void wmfPolygonFillsWherePlaced()
    {
        const QImage image = Drawn(PolygonAndText(), QSize(100, 100));
        // At ten units per pixel the long edge is x + y = 100. The points (12, 85) and (85, 12)
        // sum to 97 and fall inside, (88, 50) sums to 138 and falls outside, and (5, 5) lies above
        // and left of the corner at (10, 10).
        QCOMPARE(image.pixel(30, 30), Red);
        QCOMPARE(image.pixel(12, 85), Red);
        QCOMPARE(image.pixel(85, 12), Red);
        QCOMPARE(image.pixel(88, 50), White);
        QCOMPARE(image.pixel(5, 5), White);
        const QPoint text = FirstOf(image, Blue);
        // The glyphs must start at or just right of x = 50 and within the 20-pixel height below y
        // = 60. The message prints where the blue was found.
        QVERIFY2(text.x() >= 50 && text.x() < 56 && text.y() >= 60 && text.y() < 80,
                 qPrintable(QStringLiteral("%1,%2").arg(text.x()).arg(text.y())));
    }

    // The metafile is recorded into a QPicture and replayed on the spy device. "Hi" must arrive as
    // one text item and not as outlines.
    void wmfTextStaysTextInARecordedPicture()
    {
        QPicture picture;
        {
            QPainter painter(&picture);
            // The painter's scope ends here so the picture is finished before it is played.
            TMetafile(PolygonAndText()).Draw(painter, QRectF(0, 0, 100, 100));
        }
        TextSpyDevice device;
        {
            QPainter painter(&device);
            picture.play(&painter);
        }
        QCOMPARE(device.Texts(), QStringList{"Hi"});
    }

    void emfRectangleAndStretchedDib()
    {
        const QByteArray header = PictureFixtures::Dib24Header();
        const QByteArray bits = PictureFixtures::Dib24Bits();
        // The bitmap header follows the 8-byte record header and 72 bytes of fixed fields. Those
        // are 16 bytes of bounds, six destination and source fields (24), four offset and size
        // fields (16), the usage and raster operation (8) and the two destination extents (8).
        const quint32 headerOffset = 8 + 72;
        EmfWriter writer = Filling(qRgb(0, 128, 0));
        writer.Record(EMR_RECTANGLE, Ints({0, 0, 48, 96}));
        // The 2 by 2 source goes to x = 48 and is stretched to 48 by 96, filling the right half
        // beside the green left half.
        writer.Record(EMR_STRETCHDIBITS, EmfWriter::Rect(QRect()) + Ints({48, 0, 0, 0, 2, 2})
                                             + U32(headerOffset) + U32(quint32(header.size()))
                                             + U32(headerOffset + quint32(header.size())) + U32(quint32(bits.size()))
                                             + U32(0) + U32(0x00CC0020) + Ints({48, 96}) + header + bits);
        const QByteArray emf = writer.Bytes();
        QCOMPARE(TMetafile(emf).NaturalSize(), QSize(96, 96));
        const QImage image = Drawn(emf);
        // The bitmap is drawn as red and blue over yellow and black, each source pixel covering 24
        // by 48 pixels.
        QCOMPARE(image.pixel(10, 50), qRgb(0, 128, 0));
        QCOMPARE(image.pixel(60, 10), Red);
        QCOMPARE(image.pixel(85, 10), Blue);
        QCOMPARE(image.pixel(60, 80), qRgb(255, 255, 0));
        QCOMPARE(image.pixel(85, 80), qRgb(0, 0, 0));
    }

    void mappingPutsTheQuadrantInPlace_data()
    {
        QTest::addColumn<QByteArray>("emf");
        // Takes a run of whole records, reads each record's size field to cut them apart, and
        // replays them through writer.Record before the rectangle. The size field of every record
        // must therefore cover its own header.
        auto quadrant = [](const QByteArray &setUp, std::initializer_list<int> box) {
            EmfWriter writer = Filling(Red);
            QByteArray records = setUp;
            int offset = 0;
            while (offset < records.size()) {
                const quint32 size = qFromLittleEndian<quint32>(records.constData() + offset + 4);
                writer.Record(qFromLittleEndian<quint32>(records.constData() + offset), records.mid(offset + 8, size - 8));
                offset += int(size);
            }
            writer.Record(EMR_RECTANGLE, Ints(box));
            return writer.Bytes();
        };
        // Type, then the size counting the 8-byte header, then the parameters.
        auto record = [](quint32 type, const QByteArray &parameters) {
            return U32(type) + U32(quint32(8 + parameters.size())) + parameters;
        };
        QTest::newRow("device units") << quadrant({}, {0, 0, 48, 48});
        // Ten window units map to 96 pixels, so the rectangle of 5 units lands at 48.
        QTest::newRow("anisotropic window and viewport")
            << quadrant(record(EMR_SETMAPMODE, U32(8)) + record(EMR_SETWINDOWEXTEX, Ints({10, 10}))
                            + record(EMR_SETVIEWPORTEXTEX, Ints({96, 96})),
                        {0, 0, 5, 5});
        // A point maps to (x - 100) + 10, so 90 goes to 0 and 138 goes to 48.
        QTest::newRow("window and viewport origins")
            << quadrant(record(EMR_SETMAPMODE, U32(8)) + record(EMR_SETWINDOWORGEX, Ints({100, 100}))
                            + record(EMR_SETWINDOWEXTEX, Ints({96, 96})) + record(EMR_SETVIEWPORTEXTEX, Ints({96, 96}))
                            + record(EMR_SETVIEWPORTORGEX, Ints({10, 10})),
                        {90, 90, 138, 138});
        // The window is 10 by 20 on 96 by 96. Square units force the smaller scale, 4.8, on both
        // axes, so 10 units give 48 pixels.
        QTest::newRow("isotropic keeps units square")
            << quadrant(record(EMR_SETMAPMODE, U32(7)) + record(EMR_SETWINDOWEXTEX, Ints({10, 20}))
                            + record(EMR_SETVIEWPORTEXTEX, Ints({96, 96})),
                        {0, 0, 10, 10});
        // 127 tenths of a millimetre is half an inch, or 48 pixels. The y value is negative
        // because this mode counts upwards.
        QTest::newRow("tenths of a millimetre count upwards")
            << quadrant(record(EMR_SETMAPMODE, U32(2)), {0, 0, 127, -127});
        QTest::newRow("world transform")
            << quadrant(record(EMR_SETWORLDTRANSFORM, F32(0.5f) + F32(0) + F32(0) + F32(0.5f) + F32(0) + F32(0)),
                        {0, 0, 96, 96});
    }
    void mappingPutsTheQuadrantInPlace()
    {
        QFETCH(QByteArray, emf);
        const QImage image = Drawn(emf);
        // Two points inside the quadrant and two just past its right and lower edges pin the
        // mapped rectangle to 0 to 48 on both axes.
        QCOMPARE(image.pixel(24, 24), Red);
        QCOMPARE(image.pixel(44, 44), Red);
        QCOMPARE(image.pixel(53, 24), White);
        QCOMPARE(image.pixel(24, 53), White);
    }

    void clippingKeepsTheLeftHalf_data()
    {
        QTest::addColumn<QByteArray>("metafile");
        // The expected colour on the right half. The left half is always red.
        QTest::addColumn<QRgb>("right");
        auto filled = [](std::function<void(EmfWriter &)> setUp) {
            EmfWriter writer = Filling(Red);
            setUp(writer);
            writer.Record(EMR_RECTANGLE, Ints({0, 0, 96, 96}));
            return writer.Bytes();
        };
        // Every clip row keeps x from 0 to 48. Only the restore row expects the full rectangle.
        QTest::newRow("intersect") << filled([](EmfWriter &w) { w.Record(EMR_INTERSECTCLIPRECT, Ints({0, 0, 48, 96})); })
                                   << White;
        QTest::newRow("exclude") << filled([](EmfWriter &w) { w.Record(EMR_EXCLUDECLIPRECT, Ints({48, 0, 96, 96})); })
                                 << White;
        QTest::newRow("restore drops the clip") << filled([](EmfWriter &w) {
            // RestoreDC with -1 goes back to the state SaveDC kept, which drops the clip.
            w.Record(EMR_SAVEDC).Record(EMR_INTERSECTCLIPRECT, Ints({0, 0, 48, 96})).Record(EMR_RESTOREDC, I32(-1));
        }) << Red;
        QTest::newRow("region") << filled([](EmfWriter &w) {
            // A region header of 32 bytes, type 1, one rectangle and 16 bytes of rectangle data,
            // then the bounds and the single rectangle. Mode 5 copies the region as the clip.
            const QByteArray region = Ints({32, 1, 1, 16}) + Ints({0, 0, 48, 96}) + Ints({0, 0, 48, 96});
            w.Record(EMR_EXTSELECTCLIPRGN, U32(quint32(region.size())) + U32(5) + region);
        }) << White;
        QTest::newRow("path") << filled([](EmfWriter &w) {
            // Inside the path bracket the rectangle only adds to the path. Mode 5 then makes the
            // path the clip.
            w.Record(EMR_BEGINPATH).Record(EMR_RECTANGLE, Ints({0, 0, 48, 96})).Record(EMR_ENDPATH);
            w.Record(EMR_SELECTCLIPPATH, U32(5));
        }) << White;
        WmfWriter wmf;
        wmf.Raw(META_CREATEBRUSHINDIRECT, U16(0) + U32(ColourRef(Red)) + U16(0)).Record(META_SELECTOBJECT, {0});
        wmf.Record(META_CREATEPENINDIRECT, {5, 0, 0, 0, 0}).Record(META_SELECTOBJECT, {1});
        // Windows metafile rectangles list bottom, right, top and left, so {96, 48, 0, 0} is the
        // left half.
        wmf.Record(META_INTERSECTCLIPRECT, {96, 48, 0, 0}).Record(META_RECTANGLE, {96, 96, 0, 0});
        // With 96 units square at 96 units per inch, one unit is one pixel.
        QTest::newRow("Windows metafile") << wmf.Placeable(QRect(0, 0, 96, 96), 96) << White;
    }
    void clippingKeepsTheLeftHalf()
    {
        QFETCH(QByteArray, metafile);
        QFETCH(QRgb, right);
        const QImage image = Drawn(metafile);
        QCOMPARE(image.pixel(24, 48), Red);
        QCOMPARE(image.pixel(72, 48), right);
    }

    // What office suites write: EMF+ records in comments ahead of the GDI
    // records, world transforms set, modified and saved, anisotropic
    // mapping, region clips, 16-bit figures by the thousand, top-down
    // bitmaps, and headers whose bounds say nothing.
    void officeSuiteConstructsDraw_data()
    {
        QTest::addColumn<QByteArray>("emf");
        QTest::addColumn<QPoint>("red");
        QTest::addColumn<QPoint>("white");
        // The six transform fields in order are m11, m12, m21, m22, dx and dy, with no shearing
        // here.
        const auto transform = [](float m11, float m22, float dx, float dy) {
            return F32(m11) + F32(0) + F32(0) + F32(m22) + F32(dx) + F32(dy);
        };
        const QByteArray halfScale = transform(0.5f, 0.5f, 0, 0);
        const QByteArray shiftRight = transform(1, 1, 48, 0);
        const auto filled = [](const std::function<void(EmfWriter &)> &setUp) {
            EmfWriter writer = Filling(Red);
            setUp(writer);
            writer.Record(EMR_RECTANGLE, Ints({0, 0, 96, 96}));
            return writer.Bytes();
        };
        QTest::newRow("world transform, shift applied first")
            << filled([&](EmfWriter &w) {
                   // Mode 2 puts the shift before the half scale. The rectangle moves to 48 to 144
                   // and then shrinks to 24 to 72, so x = 40 is red and x = 10 is white.
                   w.Record(EMR_SETWORLDTRANSFORM, halfScale).Record(EMR_MODIFYWORLDTRANSFORM, shiftRight + U32(2));
               })
            << QPoint(40, 20) << QPoint(10, 20);
        QTest::newRow("world transform, shift applied last")
            << filled([&](EmfWriter &w) {
                   // Mode 3 scales first and shifts after, taking the rectangle to 48 to 96, so x
                   // = 40 stays white.
                   w.Record(EMR_SETWORLDTRANSFORM, halfScale).Record(EMR_MODIFYWORLDTRANSFORM, shiftRight + U32(3));
               })
            << QPoint(60, 20) << QPoint(40, 20);
        QTest::newRow("world transform back to identity")
            << filled([&](EmfWriter &w) {
                   // Mode 1 resets to identity, so the whole picture is red. A white point of -1
                   // skips the white check.
                   w.Record(EMR_SETWORLDTRANSFORM, halfScale).Record(EMR_MODIFYWORLDTRANSFORM, shiftRight + U32(1));
               })
            << QPoint(90, 90) << QPoint(-1, -1);
        QTest::newRow("world transform saved and restored")
            << filled([&](EmfWriter &w) {
                   w.Record(EMR_SAVEDC).Record(EMR_SETWORLDTRANSFORM, halfScale).Record(EMR_RESTOREDC, I32(-1));
               })
            << QPoint(90, 90) << QPoint(-1, -1);
        QTest::newRow("anisotropic, viewport turned upside down")
            << filled([](EmfWriter &w) {
                   w.Record(EMR_SETMAPMODE, U32(8)).Record(EMR_SETWINDOWEXTEX, Ints({192, 192}));
                   // Half scale with y flipped about y = 96, so the rectangle covers x 0 to 48 and
                   // y 48 to 96.
                   w.Record(EMR_SETVIEWPORTORGEX, Ints({0, 96})).Record(EMR_SETVIEWPORTEXTEX, Ints({96, -96}));
               })
            << QPoint(20, 70) << QPoint(20, 20);
        QTest::newRow("clip region of two rectangles")
            << filled([](EmfWriter &w) {
                   // Two rectangles of 16 bytes each make 32 bytes of rectangle data. They keep x
                   // 0 to 24 and x 72 to 96 and leave the middle white.
                   const QByteArray region = Ints({32, 1, 2, 32}) + Ints({0, 0, 96, 96}) + Ints({0, 0, 24, 96})
                       + Ints({72, 0, 96, 96});
                   w.Record(EMR_EXTSELECTCLIPRGN, U32(quint32(region.size())) + U32(5) + region);
               })
            << QPoint(80, 48) << QPoint(48, 48);
        QTest::newRow("clip region reset by an empty copy")
            << filled([](EmfWriter &w) {
                   const QByteArray region = Ints({32, 1, 1, 16}) + Ints({0, 0, 10, 10}) + Ints({0, 0, 10, 10});
                   w.Record(EMR_EXTSELECTCLIPRGN, U32(quint32(region.size())) + U32(5) + region);
                   // A copy with no region data clears the 10 by 10 clip, so (80, 80) is painted
                   // red.
                   w.Record(EMR_EXTSELECTCLIPRGN, U32(0) + U32(5));
               })
            << QPoint(80, 80) << QPoint(-1, -1);
        QTest::newRow("EMF+ comments ahead of the GDI records")
            << filled([](EmfWriter &w) {
                   // An EMF+ header and a fill in the EMF+ form, which are left alone.
                   const QByteArray plusHeader = U16(0x4001) + U16(1) + U32(28) + U32(16) + U32(0xDBC01002) + U32(1)
                       + U32(96) + U32(96);
                   const QByteArray plusFill = U16(0x400A) + U16(0x8000) + U32(28) + U32(16) + U32(0xFF0000FF)
                       + U32(1) + I16(0) + I16(0) + I16(10) + I16(10);
                   for (const QByteArray &plus : {plusHeader, plusFill})
                       w.Record(EMR_COMMENT, U32(quint32(4 + plus.size())) + QByteArray("EMF+") + plus);
                   w.Record(EMR_COMMENT, U32(8) + QByteArray("GDIC") + U32(2));
               })
            << QPoint(90, 90) << QPoint(-1, -1);
        EmfWriter manyFigures = Filling(Red);
        // The lines take their rows from i % 96, which keeps every line in the picture. With
        // Filling's pen selected they leave no mark, and the check falls on the triangles.
        for (int i = 0; i < 3000; ++i)
            manyFigures.Record(EMR_POLYLINE16, EmfWriter::Rect(QRect()) + U32(2) + I16(0) + I16(i % 96) + I16(4)
                                                   + I16(i % 96));
        // Each triangle, (48,48), (96,48), (96,96), fills where y <= x in the lower right
        // quadrant. (90, 60) is inside it and (60, 90) is not.
        for (int i = 0; i < 40; ++i)
            manyFigures.Record(EMR_POLYGON16, EmfWriter::Rect(QRect()) + U32(3) + I16(48) + I16(48) + I16(96)
                                                  + I16(48) + I16(96) + I16(96));
        QTest::newRow("thousands of lines, dozens of polygons") << manyFigures.Bytes() << QPoint(90, 60)
                                                                << QPoint(60, 90);
        // A 2 x 2 top-down bitmap: red over white, stretched over the picture.
        const QByteArray topDown = Ints({40, 2, -2}) + U16(1) + U16(24) + Ints({0, 16, 0, 0, 0, 0});
        const QByteArray rows = QByteArray::fromHex("0000FF0000FF0000" "FFFFFFFFFFFF0000");
        const quint32 headerOffset = 8 + 72;
        QTest::newRow("top-down bitmap")
            << EmfWriter(QRect(0, 0, 2540, 2540))
                   .Record(EMR_STRETCHDIBITS, EmfWriter::Rect(QRect()) + Ints({0, 0, 0, 0, 2, 2}) + U32(headerOffset)
                                                  + U32(40) + U32(headerOffset + 40) + U32(16) + U32(0)
                                                  + U32(0x00CC0020) + Ints({96, 96}) + topDown + rows)
                   .Bytes()
            << QPoint(48, 20) << QPoint(48, 70);
        // Bounds that say nothing: the frame alone places the picture.
        QByteArray unbounded = Filling(Red).Record(EMR_RECTANGLE, Ints({0, 0, 48, 48})).Bytes();
        // Bytes 8 to 23 are the header bounds, right after the record type and size.
        unbounded.replace(8, 16, Ints({-1, -1, -1, -1}));
        QTest::newRow("header bounds of -1") << unbounded << QPoint(40, 40) << QPoint(60, 60);
    }
    void officeSuiteConstructsDraw()
    {
        QFETCH(QByteArray, emf);
        QFETCH(QPoint, red);
        QFETCH(QPoint, white);
        const QImage image = Drawn(emf);
        QCOMPARE(image.pixel(red), Red);
        // A white point with negative x means the row has no white check.
        if (white.x() >= 0)
            QCOMPARE(image.pixel(white), White);
    }

    // The frame, margins included, is what fills the box; a file without a
    // frame is placed by the bounds of what it draws.
    void frameOrBoundsPlaceThePicture_data()
    {
        QTest::addColumn<QByteArray>("emf");
        QTest::addColumn<QPoint>("red");
        QTest::addColumn<QPoint>("white");
        // The inch frame maps one unit to one pixel, so the rectangle covers 24 to 72 and the
        // margins stay white.
        QTest::newRow("frame with margins") << Filling(Red).Record(EMR_RECTANGLE, Ints({24, 24, 72, 72})).Bytes()
                                            << QPoint(30, 30) << QPoint(20, 20);
        QByteArray frameless = Filling(Red).Record(EMR_RECTANGLE, Ints({24, 24, 72, 72})).Bytes();
        // Overwrites both the bounds and the frame. The inclusive bounds 24 to 71 span 48 units,
        // so the rectangle is stretched across all 96 pixels.
        frameless.replace(8, 32, Ints({24, 24, 71, 71}) + Ints({0, 0, 0, 0}));
        QTest::newRow("bounds only") << frameless << QPoint(2, 2) << QPoint(-1, -1);
    }
    void frameOrBoundsPlaceThePicture()
    {
        QFETCH(QByteArray, emf);
        QFETCH(QPoint, red);
        QFETCH(QPoint, white);
        const QImage image = Drawn(emf);
        QCOMPARE(image.pixel(red), Red);
        // With a frame, the corner at (93, 93) lies in the margin and stays white. Placed by
        // bounds, it is red.
        QCOMPARE(image.pixel(93, 93), white.x() < 0 ? Red : White);
        if (white.x() >= 0)
            QCOMPARE(image.pixel(white), White);
    }

    void figuresFillTheirArea_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QByteArray>("parameters");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("outside");
        QTest::newRow("ellipse") << quint32(EMR_ELLIPSE) << Ints({0, 0, 96, 96}) << QPoint(48, 48) << QPoint(6, 6);
        // The 60-unit corner rounding leaves (3, 3) unpainted.
        QTest::newRow("round rectangle") << quint32(EMR_ROUNDRECT) << Ints({0, 0, 96, 96, 60, 60}) << QPoint(10, 48)
                                         << QPoint(3, 3);
        // Counterclockwise from 3 o'clock to 12 o'clock: the upper right quarter.
        QTest::newRow("pie") << quint32(EMR_PIE) << Ints({0, 0, 96, 96, 96, 48, 48, 0}) << QPoint(70, 26)
                             << QPoint(26, 26);
        // The chord cuts along the line from (96,48) to (48,0), where x - y = 48. (80, 16) gives
        // 64 and lies beyond the cut, while (60, 36) gives 24 and lies on the centre's side.
        QTest::newRow("chord") << quint32(EMR_CHORD) << Ints({0, 0, 96, 96, 96, 48, 48, 0}) << QPoint(80, 16)
                               << QPoint(60, 36);
        QTest::newRow("poly-polygon") << quint32(EMR_POLYPOLYGON16)
                                      << EmfWriter::Rect(QRect()) + U32(2) + U32(6) + U32(3) + U32(3)
                                             + QByteArray::fromHex("0000000030000000" "00003000") // (0,0) (48,0) (0,48)
                                             + QByteArray::fromHex("6000600060003000" "30006000") // (96,96) (96,48) (48,96)
                                      << QPoint(90, 90) << QPoint(50, 50);
    }
    void figuresFillTheirArea()
    {
        QFETCH(quint32, type);
        QFETCH(QByteArray, parameters);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, outside);
        const QImage image = Drawn(Filling(Red).Record(type, parameters).Bytes());
        QCOMPARE(image.pixel(inside), Red);
        QCOMPARE(image.pixel(outside), White);
    }

    void pathBracketFillsTheFigure()
    {
        EmfWriter writer = Filling(Red);
        writer.Record(EMR_BEGINPATH).Record(EMR_MOVETOEX, Ints({0, 0})).Record(EMR_LINETO, Ints({96, 0}));
        // The triangle is (0,0), (96,0), (0,96), so (20, 20) falls inside it and (70, 70), where x
        // + y = 140, falls outside.
        writer.Record(EMR_LINETO, Ints({0, 96})).Record(EMR_CLOSEFIGURE).Record(EMR_ENDPATH);
        // Nothing is drawn while the path is being built.
        const QImage beforeFill = Drawn(writer.Bytes());
        QCOMPARE(beforeFill.pixel(20, 20), White);
        // Record appends to the same writer, so this is the built path with a fill added.
        const QImage image = Drawn(writer.Record(EMR_FILLPATH, EmfWriter::Rect(QRect())).Bytes());
        QCOMPARE(image.pixel(20, 20), Red);
        QCOMPARE(image.pixel(70, 70), White);
    }

    void textFollowsItsAlignment()
    {
        EmfWriter writer(QRect(0, 0, 2540, 2540));
        writer.Record(EMR_EXTCREATEFONTINDIRECTW, FontRecord(1, -30, "Arial")).Record(EMR_SELECTOBJECT, U32(1));
        writer.Record(EMR_SETTEXTCOLOR, U32(ColourRef(Blue))).Record(EMR_SETBKMODE, U32(1));
        // The text is centred on x = 48, and its baseline falls on y = 60.
        writer.Record(EMR_SETTEXTALIGN, U32(6 | 24)); // centred on the baseline
        writer.Record(EMR_EXTTEXTOUTW, TextRecord(48, 60, "HH"));
        const QImage image = Drawn(writer.Bytes());
        const int left = FirstOf(image, Blue).x();
        const int right = FirstOf(image, Blue, true).x();
        QVERIFY2(left > 20 && left < 48 && right > 48 && right < 76, qPrintable(QStringLiteral("%1-%2").arg(left).arg(right)));
        // The outer blue columns must be centred on 48 to within two pixels.
        QVERIFY(qAbs((left + right) / 2 - 48) <= 2);
        // "HH" has no descenders, so the lowest blue row is the one just above the baseline.
        QCOMPARE(LowestRow(image, Blue), 59);
    }

    void opaqueTextFillsItsCell()
    {
        EmfWriter writer(QRect(0, 0, 2540, 2540));
        writer.Record(EMR_EXTCREATEFONTINDIRECTW, FontRecord(1, -30, "Arial")).Record(EMR_SELECTOBJECT, U32(1));
        // Mode 2 paints the background colour behind the text.
        writer.Record(EMR_SETBKCOLOR, U32(ColourRef(Red))).Record(EMR_SETBKMODE, U32(2));
        writer.Record(EMR_EXTTEXTOUTW, TextRecord(10, 10, "i"));
        const QImage image = Drawn(writer.Bytes());
        // With the default alignment the cell starts at y = 10, so the row below it is red and the
        // row above it stays white.
        QCOMPARE(image.pixel(11, 12), Red);
        QCOMPARE(image.pixel(11, 8), White);
    }

    void unknownRecordsAreSkippedAndMalformedOnesEndPlayback_data()
    {
        // The left half is drawn first and the right half last. The right half is red only if
        // playback got past the record in between.
        QTest::addColumn<QByteArray>("metafile");
        QTest::addColumn<QRgb>("right");
        QTest::newRow("EMF unknown record") << Filling(Red)
                                                   .Record(EMR_RECTANGLE, Ints({0, 0, 48, 96}))
                                                   .Record(250, Ints({1, 2, 3}))
                                                   .Record(EMR_RECTANGLE, Ints({48, 0, 96, 96}))
                                                   .Bytes()
                                            << Red;
        // A record that claims more bytes than remain ends playback, so the right half stays
        // white.
        QTest::newRow("EMF record larger than the file") << Filling(Red)
                                                                .Record(EMR_RECTANGLE, Ints({0, 0, 48, 96}))
                                                                .Oversized(EMR_RECTANGLE)
                                                                .Record(EMR_RECTANGLE, Ints({48, 0, 96, 96}))
                                                                .Bytes()
                                                         << White;
        QTest::newRow("EMF record cut short") << Filling(Red)
                                                     .Record(EMR_RECTANGLE, Ints({0, 0, 48, 96}))
                                                     .Record(EMR_RECTANGLE, Ints({48, 0}))
                                                     .Record(EMR_RECTANGLE, Ints({48, 0, 96, 96}))
                                                     .Bytes()
                                              << White;
        // A DIB of seven bits a pixel: a form no reader knows.
        const QByteArray oddDib = Ints({40, 2, 2}) + U16(1) + U16(7) + Ints({0, 16, 0, 0, 0, 0}) + QByteArray(16, '\0');
        QTest::newRow("EMF bitmap of a form not read")
            << Filling(Red)
                   .Record(EMR_RECTANGLE, Ints({0, 0, 48, 96}))
                   .Record(EMR_STRETCHDIBITS, EmfWriter::Rect(QRect()) + Ints({48, 0, 0, 0, 2, 2}) + U32(80) + U32(40)
                                                  + U32(120) + U32(16) + U32(0) + U32(0x00CC0020) + Ints({48, 96})
                                                  + oddDib)
                   .Record(EMR_RECTANGLE, Ints({48, 0, 96, 96}))
                   .Bytes()
            << Red;
        QTest::newRow("EMF bitmap outside its record")
            << Filling(Red)
                   .Record(EMR_RECTANGLE, Ints({0, 0, 48, 96}))
                   .Record(EMR_STRETCHDIBITS, EmfWriter::Rect(QRect()) + Ints({48, 0, 0, 0, 2, 2}) + U32(4000) + U32(40)
                                                  + U32(4040) + U32(16) + U32(0) + U32(0x00CC0020) + Ints({48, 96}))
                   .Record(EMR_RECTANGLE, Ints({48, 0, 96, 96}))
                   .Bytes()
            << White;
        auto wmf = [](const std::function<void(WmfWriter &)> &middle) {
            WmfWriter writer;
            writer.Raw(META_CREATEBRUSHINDIRECT, U16(0) + U32(ColourRef(Red)) + U16(0)).Record(META_SELECTOBJECT, {0});
            writer.Record(META_CREATEPENINDIRECT, {5, 0, 0, 0, 0}).Record(META_SELECTOBJECT, {1});
            // Left half first, then the middle records, then {96, 96, 0, 48}, which is the right
            // half.
            writer.Record(META_RECTANGLE, {96, 48, 0, 0});
            middle(writer);
            writer.Record(META_RECTANGLE, {96, 96, 0, 48});
            return writer.Placeable(QRect(0, 0, 96, 96), 96);
        };
        QTest::newRow("WMF unknown record") << wmf([](WmfWriter &w) { w.Record(0x0999, {1, 2}); }) << Red;
        QTest::newRow("WMF bitmap of a form not read") << wmf([&](WmfWriter &w) {
            w.Raw(0x0F43, U32(0x00CC0020) + U16(0) + U16(2) + U16(2) + U16(0) + U16(0) + U16(96) + U16(48) + U16(0)
                              + U16(48) + oddDib);
        }) << Red;
        // The polygon claims 40 points but holds two, and playback ends.
        QTest::newRow("WMF polygon counting more points than it holds")
            << wmf([](WmfWriter &w) { w.Record(META_POLYGON, {40, 0, 0, 10, 10}); }) << White;
        QTest::newRow("WMF record larger than the file") << wmf([](WmfWriter &w) { w.Oversized(META_RECTANGLE); })
                                                         << White;
    }
    void unknownRecordsAreSkippedAndMalformedOnesEndPlayback()
    {
        QFETCH(QByteArray, metafile);
        QFETCH(QRgb, right);
        const QImage image = Drawn(metafile);
        QCOMPARE(image.pixel(24, 48), Red);
        QCOMPARE(image.pixel(72, 48), right);
    }

    void textUnderAnExtremeMappingDrawsAsOutlines_data()
    {
        QTest::addColumn<QByteArray>("metafile");
        QTest::newRow("stretched to thousands of pixels") << PictureFixtures::ExtremeTextMappingWmf();
        QTest::newRow("squashed to no rows") << PictureFixtures::CollapsedTextMappingWmf();
    }
    // Only checks that drawing returns with the image still 96 by 96.
    void textUnderAnExtremeMappingDrawsAsOutlines()
    {
        QFETCH(QByteArray, metafile);
        const QImage image = Drawn(metafile);
        QCOMPARE(image.size(), QSize(96, 96));
    }

    void naturalSize_data()
    {
        QTest::addColumn<QByteArray>("metafile");
        QTest::addColumn<QSize>("size");
        WmfWriter dot;
        dot.Record(META_RECTANGLE, {10, 10, 0, 0});
        // 2880 by 1440 twips at 1440 per inch is two inches by one, or 192 by 96 pixels.
        QTest::newRow("placeable, twips") << dot.Placeable(QRect(0, 0, 2880, 1440), 1440) << QSize(192, 96);
        // The expected size matches 2540 units per inch when the header gives none.
        QTest::newRow("placeable, no units per inch") << dot.Placeable(QRect(0, 0, 2540, 1270), 0) << QSize(96, 48);
        QTest::newRow("enhanced frame") << EmfWriter(QRect(0, 0, 2540, 1270)).Bytes() << QSize(96, 48);
        // The size still comes from the frame, whatever device figures are passed to the writer.
        QTest::newRow("enhanced, fine device") << EmfWriter(QRect(0, 0, 2540, 1270), QSize(2400, 2400), QSize(254, 254)).Bytes()
                                               << QSize(96, 48);
    }
    void naturalSize()
    {
        QFETCH(QByteArray, metafile);
        QFETCH(QSize, size);
        QCOMPARE(TMetafile(metafile).NaturalSize(), size);
    }

    void plainWmfGetsAPlaceableHeader()
    {
        WmfWriter writer;
        // The extent lists y first, so the window is 2540 wide and 1270 high.
        writer.Record(META_SETWINDOWORG, {0, 0}).Record(META_SETWINDOWEXT, {1270, 2540});
        writer.Record(META_RECTANGLE, {1270, 1270, 0, 0});
        const QByteArray plain = writer.Plain();
        const TMetafile metafile(plain);
        QCOMPARE(metafile.NaturalSize(), QSize(96, 48));
        const QByteArray stored = metafile.StoredBytes();
        // A 22-byte placeable header goes in front of the plain bytes.
        QCOMPARE(stored.size(), plain.size() + 22);
        QCOMPARE(stored.mid(22), plain);
        // The placeable header's key fills the first four bytes, and the units per inch sit at
        // byte 14, after the handle and the four bounding values.
        QCOMPARE(qFromLittleEndian<quint32>(stored.constData()), 0x9AC6CDD7u);
        QCOMPARE(qFromLittleEndian<quint16>(stored.constData() + 14), quint16(2540));
        // The stored form reads back the same.
        QCOMPARE(TMetafile(stored).StoredBytes(), stored);
    }
};

QTEST_MAIN(TestMetafilePlayer)
#include "tst_metafile_player.moc"
