/*
 * Tests the picture decoders and the loader that chooses among them. Fixture bytes from
 * PictureFixtures go straight to TBmpFile, TTgaReader or TPcxReader, or are written into a
 * temporary folder and read back through TPictureFile::Load. Load picks the decoder from the file
 * name's extension and keeps a stored form that TBmpFile::Decode reads again. Failures are judged
 * by the text of the EQuandrelError they throw, captured by ErrorOf. Pixels are compared as
 * vectors through PixelsOf, or as letter rows through RowsOf. Each `_data` slot fills the QTest
 * rows that its same-named test slot fetches.
 */
#include "pictures/LittleEndian.h"
#include "pictures/PictureFixtures.h"
#include "platform/EQuandrelError.h"
#include "platform/pictures/TBmpFile.h"
#include "platform/pictures/TPcxReader.h"
#include "platform/pictures/TPictureFile.h"
#include "platform/pictures/TTgaReader.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace PictureFixtures;

// Registers QVector<QRgb> so it can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(QVector<QRgb>)

namespace {

using TDecoder = std::function<QImage(const QByteArray &)>;

// Only these three colours get a letter in RowsOf; any other pixel shows there as '?'.
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb White = qRgb(255, 255, 255);

// The message of the EQuandrelError that action throws, or "" when none.
QString ErrorOf(const std::function<void()> &action)
{
    // Only EQuandrelError is caught here, so any other exception leaves ErrorOf and fails the
    // running test.
    try {
        action();
    } catch (const EQuandrelError &error) {
        return error.message();
    }
    // Tests that expect a refusal then see an empty message, and their contains() checks fail.
    return QString();
}

// Writes one letter per pixel and one string per image row, top row first. For example, a 4×2
// image that is blue, white, white, blue above four reds gives {"BWWB", "RRRR"}, so an expectation
// reads like the picture itself.
QStringList RowsOf(const QImage &image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            row += pixel == Red ? u'R' : pixel == Blue ? u'B' : pixel == White ? u'W' : u'?';
        }
        rows << row;
    }
    return rows;
}

} // namespace

class TestPictureCodecs : public QObject
{
    Q_OBJECT

    QTemporaryDir FFolder;

    // Writes the bytes under the given name inside FFolder and returns the path from WriteFile.
    // FFolder lives as long as the test object, so every slot writes into the same folder.
    QString Written(const QString &name, const QByteArray &bytes) const
    {
        return PictureFixtures::WriteFile(FFolder.path(), name, bytes);
    }

private Q_SLOTS:
    void runLengthBitmapsDecode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("RLE8") << Rle8Bmp();
        QTest::newRow("RLE4") << Rle4Bmp();
    }
    void runLengthBitmapsDecode()
    {
        QFETCH(QByteArray, bytes);
        // Both run-length fixtures must decode to the same 4×2 picture.
        QCOMPARE(RowsOf(TBmpFile::Decode(bytes)), QStringList({"BWWB", "RRRR"}));
    }

    void bmpLayoutsDecodeTheSamePixels_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVector<QRgb>>("pixels");
        for (const TFixture &fixture : BmpLayouts())
            QTest::newRow(fixture.Name) << fixture.Bytes << fixture.Pixels;
    }
    void bmpLayoutsDecodeTheSamePixels()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QVector<QRgb>, pixels);
        QCOMPARE(PixelsOf(TBmpFile::Decode(bytes)), pixels);
        // Inside a metafile the same bitmap comes without its file header.
        QCOMPARE(PixelsOf(TBmpFile::DecodePackedDib(bytes.mid(14))), pixels);
    }

    void topDownRunLengthBitmapIsRefused()
    {
        QByteArray topDown = Rle8Bmp();
        // In a BMP file the height field sits at byte 22: 14 bytes of file header, then 4 for the
        // info-header size and 4 for the width. A negative height marks rows stored from the top
        // down, which the run-length decoder must refuse.
        topDown.replace(22, 4, LittleEndian::I32(-2));
        const QString message = ErrorOf([&] { TBmpFile::Decode(topDown); });
        // QVERIFY2 prints the actual message on failure, so a wrong or missing refusal is visible
        // in the log.
        QVERIFY2(message.contains("stored from the top down"), qPrintable(message));
    }

    void tgaKindsDecode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVector<QRgb>>("pixels");
        for (const TFixture &fixture : TgaKinds())
            QTest::newRow(fixture.Name) << fixture.Bytes << fixture.Pixels;
    }
    void tgaKindsDecode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QVector<QRgb>, pixels);
        // Every TGA and PCX fixture is 2×2, so a wrong size is reported before any pixel mismatch.
        const QImage image = TTgaReader::Decode(bytes);
        QCOMPARE(image.size(), QSize(2, 2));
        QCOMPARE(PixelsOf(image), pixels);
    }

    void pcxKindsDecode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVector<QRgb>>("pixels");
        for (const TFixture &fixture : PcxKinds())
            QTest::newRow(fixture.Name) << fixture.Bytes << fixture.Pixels;
    }
    void pcxKindsDecode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QVector<QRgb>, pixels);
        const QImage image = TPcxReader::Decode(bytes);
        QCOMPARE(image.size(), QSize(2, 2));
        QCOMPARE(PixelsOf(image), pixels);
    }

    void oversizedHeadersAreRefused_data()
    {
        using namespace LittleEndian;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("size");
        // This is an 18-byte header: 1+1+1 bytes, 5 and 4 zero bytes, width 20000, height 1, depth
        // 24 and a descriptor byte, with no pixels after it. Only the width goes past the 16384
        // side limit.
        const QByteArray wideTga = U8(0) + U8(0) + U8(2) + QByteArray(5, '\0') + QByteArray(4, '\0') + U16(20000)
            + U16(1) + U8(24) + U8(0);
        QTest::newRow("TGA wider than 16384") << wideTga << "tga" << "20000 × 1";
        // The window runs from 0,0 to 9999,9999, giving 10000 × 10000. Both sides are under 16384,
        // so this row exercises the other limit named in the message. The header is then padded
        // with zeros to 128 bytes.
        QByteArray hugePcx = U8(0x0A) + U8(5) + U8(1) + U8(8) + U16(0) + U16(0) + U16(9999) + U16(9999);
        hugePcx += QByteArray(128 - hugePcx.size(), '\0');
        hugePcx[65] = 1;                       // planes
        // Bytes-per-line is little endian: 0x10 + 0x27 × 256 = 10000.
        hugePcx[66] = char(0x10), hugePcx[67] = char(0x27); // 10000 bytes a line
        QTest::newRow("PCX over 256 MB") << hugePcx << "pcx" << "10000 × 10000";
        // The 40-byte info header holds size 40, width 70000, height 2, 1 plane and 24 bits, with
        // 24 zero bytes filling the rest.
        const QByteArray header = U32(40) + I32(70000) + I32(2) + U16(1) + U16(24) + QByteArray(24, '\0');
        // The 14-byte file header gives a file size and pixel offset of 54, which is 14 + 40, so
        // no pixel data follows.
        const QByteArray wideBmp = QByteArray("BM") + U32(54) + U32(0) + U32(54) + header;
        QTest::newRow("BMP wider than 16384") << wideBmp << "bmp" << "70000 × 2";
    }
    void oversizedHeadersAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, extension);
        QFETCH(QString, size);
        // Loading through a real file lets the test check that the message names that file.
        const QString message = ErrorOf([&] { TPictureFile::Load(Written("big." + extension, bytes)); });
        QVERIFY2(message.contains(size) && message.contains("16384 pixels a side and 256 MB"), qPrintable(message));
        QVERIFY2(message.contains("big." + extension), qPrintable(message));
    }

    void damagedFilesGiveClearMessages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("reason");
        // chopped(3) drops the last three bytes. left(130) keeps the 128-byte PCX header and only
        // two bytes of runs.
        QTest::newRow("TGA cut in its pixels") << TgaKinds().first().Bytes.chopped(3) << "tga" << "The TGA file is cut short.";
        QTest::newRow("PCX cut in its runs") << PcxKinds()[4].Bytes.left(130) << "pcx" << "The PCX file is cut short.";
        // Byte 3 of a PCX header is the bits-per-pixel field, as in the oversized row above. The
        // value 3 is a depth this reader refuses.
        QTest::newRow("PCX of an unknown depth") << QByteArray(PcxKinds()[0].Bytes).replace(3, 1, "\x03") << "pcx"
                                                << "The PCX file uses a form Quandrel does not read.";
        QTest::newRow("not a GIF") << QByteArray("GIF? no") << "gif" << "is not a GIF picture";
        QTest::newRow("empty file") << QByteArray() << "bmp" << "The file is empty.";
        // The expected text shows the reader names an unknown extension upper-cased.
        QTest::newRow("unknown extension") << QByteArray("hello") << "txt" << "Files of the type .TXT";
    }
    void damagedFilesGiveClearMessages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, extension);
        QFETCH(QString, reason);
        const QString message = ErrorOf([&] { TPictureFile::Load(Written("damaged." + extension, bytes)); });
        // Every refusal from Load must open with "The picture " and then carry the row's reason.
        QVERIFY2(message.startsWith("The picture ") && message.contains(reason), qPrintable(message));
    }

    void extensionChoosesTheDecoderInAnyCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVector<QRgb>>("pixels");
        QTest::newRow(".TgA") << "mixed.TgA" << TgaKinds().first().Bytes << TgaKinds().first().Pixels;
        QTest::newRow(".Pcx") << "mixed.Pcx" << PcxKinds().last().Bytes << PcxKinds().last().Pixels;
        QTest::newRow(".GIF") << "upper.GIF" << Gif() << QVector<QRgb>{Red, Blue, Blue, Red};
        QTest::newRow(".RLE") << "runs.rle" << Rle8Bmp() << QVector<QRgb>{Blue, White, Red, Red};
        // Only the text after the last dot chooses the decoder, so "a.tga.pcx" is read as PCX.
        QTest::newRow("last dot counts") << "a.tga.pcx" << PcxKinds().last().Bytes << PcxKinds().last().Pixels;
    }
    void extensionChoosesTheDecoderInAnyCase()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QVector<QRgb>, pixels);
        const TPictureFile file = TPictureFile::Load(Written(name, bytes));
        // All of these rows, GIF and the .rle BMP included, must load as plain bitmaps.
        QCOMPARE(file.Kind(), TPictureFile::TKind::pkBitmap);
        QCOMPARE(PixelsOf(file.Image()), pixels);
        // The stored form is a BMP file of the same picture.
        QCOMPARE(PixelsOf(TBmpFile::Decode(file.Bytes())), PixelsOf(file.Image().convertToFormat(QImage::Format_RGB32)));
    }

    // JPEG is lossy, so only the blue channel of the centre pixel is checked, within 8 of 200.
    void jpegAndIconGoThroughQtsReaders()
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(qRgb(0, 0, 200));
        // The ".JIF" extension must also reach the JPEG reader.
        const TPictureFile jpeg = TPictureFile::Load(Written("photo.JIF", Jpeg(image)));
        QCOMPARE(jpeg.Kind(), TPictureFile::TKind::pkBitmap);
        QVERIFY(qAbs(qBlue(jpeg.Image().pixel(4, 4)) - 200) < 8);

        const QByteArray icoBytes = Ico(QImage(16, 16, QImage::Format_ARGB32));
        const TPictureFile icon = TPictureFile::Load(Written("small.ico", icoBytes));
        QCOMPARE(icon.Kind(), TPictureFile::TKind::pkIcon);
        // Unlike bitmaps, an icon keeps its original file bytes as its stored form.
        QCOMPARE(icon.Bytes(), icoBytes);
        QCOMPARE(icon.Image().size(), QSize(16, 16));
    }

    void bmpInStoredFormKeepsItsBytes()
    {
        const TPictureFile runLength = TPictureFile::Load(Written("runs.bmp", Rle8Bmp()));
        // A BMP file that is already in stored form is kept byte for byte.
        QCOMPARE(runLength.Bytes(), Rle8Bmp());

        // A size field that disagrees with the file makes a fresh BMP file.
        QByteArray misfit = Rle8Bmp();
        // Byte 2 is the lowest byte of the file-size field in the file header.
        misfit[2] = 0;
        const TPictureFile rewritten = TPictureFile::Load(Written("misfit.bmp", misfit));
        QVERIFY(TBmpFile::IsStoredForm(rewritten.Bytes()));
        QCOMPARE(RowsOf(TBmpFile::Decode(rewritten.Bytes())), QStringList({"BWWB", "RRRR"}));
    }

    void encodedBitmapsLayTransparencyOverWhite()
    {
        // The middle pixel is fully transparent black. Because Encode lays it over white, it reads
        // back as 'W' and not as black, which would show as '?'.
        QImage image(3, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(255, 0, 0, 255));
        image.setPixel(1, 0, qRgba(0, 0, 0, 0));
        image.setPixel(2, 0, qRgba(0, 0, 255, 255));
        const QByteArray bmp = TBmpFile::Encode(image);
        QVERIFY(TBmpFile::IsStoredForm(bmp));
        QCOMPARE(RowsOf(TBmpFile::Decode(bmp)), QStringList({"RWB"}));
    }
};

// Builds main() to run every private slot, with rows from the matching `_data` slot.
QTEST_MAIN(TestPictureCodecs)
#include "tst_picture_codecs.moc"
