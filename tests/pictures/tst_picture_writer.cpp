// The picture writer shared by the card export and the batch tool's render.
#include "platform/pictures/EPictureWriteError.h"
#include "platform/pictures/TPictureWriter.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// Lets the format enum be a QTest data column.
Q_DECLARE_METATYPE(TPictureWriter::TFormat)

namespace {

// A 40×24 white card with a 20-pixel red line on row 5, so the encoders get more than a flat fill.
QImage Card()
{
    QImage card(40, 24, QImage::Format_RGB32);
    card.fill(Qt::white);
    for (int x = 0; x < 20; ++x)
        card.setPixel(x, 5, qRgb(200, 30, 30));
    return card;
}

} // namespace

class TestPictureWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesTheFormatAsQtEncodesIt_data()
    {
        QTest::addColumn<TPictureWriter::TFormat>("format");
        QTest::addColumn<QByteArray>("qtFormat");
        QTest::addColumn<int>("quality");
        // A quality of -1 lets Qt use its own default for that format.
        QTest::newRow("png") << TPictureWriter::TFormat::pfPng << QByteArray("PNG") << -1;
        QTest::newRow("bmp") << TPictureWriter::TFormat::pfBmp << QByteArray("BMP") << -1;
        QTest::newRow("jpeg at 80") << TPictureWriter::TFormat::pfJpeg << QByteArray("JPG") << 80;
    }
    void writesTheFormatAsQtEncodesIt()
    {
        QFETCH(TPictureWriter::TFormat, format);
        QFETCH(QByteArray, qtFormat);
        QFETCH(int, quality);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("card.out"));
        TPictureWriter::Write(Card(), file, format);
        QByteArray expected;
        QBuffer buffer(&expected);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        // The expected bytes come from QImage::save with the same format and quality, so Write
        // must match Qt's encoder byte for byte.
        QVERIFY(Card().save(&buffer, qtFormat.constData(), quality));
        QCOMPARE(TestFiles::ReadBytes(file), expected);
    }

    void failureNamesTheFileAndKeepsWhatWasThere()
    {
        QTemporaryDir folder;
        // The folder "gone" does not exist, so the write must fail.
        const QString missingFolder = folder.filePath(QStringLiteral("gone/card.png"));
        try {
            TPictureWriter::Write(Card(), missingFolder, TPictureWriter::TFormat::pfPng);
            QFAIL("no error raised");
        } catch (const EPictureWriteError &e) {
            QCOMPARE(e.FileName(), missingFolder);
            QVERIFY(!e.Reason().isEmpty());
            QCOMPARE(e.message(),
                     QStringLiteral("Unable to save ") + missingFolder + QStringLiteral(": ") + e.Reason());
        }

        // A picture that cannot be encoded does not replace the file.
        const QString existing = folder.filePath(QStringLiteral("card.bmp"));
        TPictureWriter::Write(Card(), existing, TPictureWriter::TFormat::pfBmp);
        const QByteArray before = TestFiles::ReadBytes(existing);
        QVERIFY_THROWS_EXCEPTION(EPictureWriteError,
                                 TPictureWriter::Write(QImage(), existing, TPictureWriter::TFormat::pfBmp));
        QCOMPARE(TestFiles::ReadBytes(existing), before);
    }

    void formatFollowsTheExtensionInAnyCase_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("format");
        QTest::newRow("png") << QStringLiteral("/a/card.png") << int(TPictureWriter::TFormat::pfPng);
        QTest::newRow("BMP") << QStringLiteral("card.BMP") << int(TPictureWriter::TFormat::pfBmp);
        QTest::newRow("Jpg") << QStringLiteral("card.Jpg") << int(TPictureWriter::TFormat::pfJpeg);
        // Only "jpg" is taken for JPEG; "jpeg" gives no format, shown here as -1.
        QTest::newRow("jpeg is not taken") << QStringLiteral("card.jpeg") << -1;
        QTest::newRow("no extension") << QStringLiteral("card") << -1;
        // The extension comes from the file name alone, so a dot in the folder name does not
        // count.
        QTest::newRow("dot in the folder") << QStringLiteral("my.png/card") << -1;
    }
    void formatFollowsTheExtensionInAnyCase()
    {
        QFETCH(QString, fileName);
        QFETCH(int, format);
        const std::optional<TPictureWriter::TFormat> found = TPictureWriter::FormatOfExtension(fileName);
        // An empty optional is mapped to -1 so it compares against the rows above.
        QCOMPARE(found ? int(*found) : -1, format);
    }
};

// Builds main() without a GUI application, since only encoding and files are used.
QTEST_GUILESS_MAIN(TestPictureWriter)
#include "tst_picture_writer.moc"
