/*
 * Runs the quandrel-batch command-line tool as a separate process and checks its exit status, its
 * standard output and error, and the files it writes. Design files are created once in
 * initTestCase inside a shared temporary folder, so that slot must run before the tests that read
 * them. Each rendered picture is compared pixel for pixel with SurfacePicture, which paints the
 * same design in-process through TCardPainter, so the tool has to draw exactly as the editor's
 * surface does. The exit-status contract tested is 0 for success, 1 for a failure reported as one
 * line on standard error naming the offending file, and 2 for bad arguments with the usage text.
 */
#include "support/SampleDesign.h"
#include "support/ShapeCard.h"
#include "support/TestFiles.h"
#include "printing/PopplerTools.h"

#include "core/TCardPainter.h"
#include "core/TGLabelObjectFiler.h"
#include "objects/StandardClasses.h"
#include "objects/graphics/TBCShapes.h"
#include "objects/graphics/TGLineShape.h"
#include "objects/graphics/TGVodirOriz.h"
#include "objects/text/TGBusinessCardLabel.h"
#include "objects/text/TGPLabel.h"
#include "objects/text/TGPRichBaseLabel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QBuffer>
#include <QImageWriter>
#include <QTest>

namespace {

using TestFiles::ReadBytes;
using TestFiles::WriteBytes;

// Status stays -1 and both streams stay empty when RunBatch gives up on the process, so any check
// for 0, 1 or 2 then fails.
struct TRun
{
    int Status = -1;
    QByteArray Out;
    QByteArray Err;
};

// runtimeFolder replaces the private runtime folder the tests run with.
TRun RunBatch(const QStringList &arguments, const QString &runtimeFolder = QString())
{
    QProcess process;
    // No display at all: the batch tool must not need one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (!runtimeFolder.isEmpty())
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    process.setProcessEnvironment(environment);
    // The tool's path comes from the QUANDREL_BATCH_PATH macro.
    process.start(QStringLiteral(QUANDREL_BATCH_PATH), arguments);
    // After 30 seconds without finishing, the default TRun is returned.
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Shapes and lines of every kind, pen widths from 1 to 4, dashed, inside
// frame, clear and hatched, some reaching past the card's edge.
void FillWithShapesAndLines(TDesign &design)
{
    // Returns the added object so a caller can chain one more setter on it. The cast holds because
    // the object just added is a TBCShapes.
    const auto addShape = [&design](TShapeType shape, QRect bounds, int penWidth, TColor fill) -> TBCShapes & {
        auto object = std::make_unique<TBCShapes>();
        object->SetShape(shape);
        object->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        object->Pen().SetWidth(penWidth);
        object->Brush().SetColor(fill);
        return static_cast<TBCShapes &>(*design.Add(std::move(object)));
    };
    addShape(TShapeType::stRectangle, QRect(8, 8, 120, 60), 2, TColors::clYellow);
    addShape(TShapeType::stRoundRect, QRect(100, 40, 200, 50), 1, TColors::clAqua).SetRoundPerc(40);
    addShape(TShapeType::stEllipse, QRect(20, 90, 90, 70), 3, TColors::clRed).SetTransparent(true);
    addShape(TShapeType::stCircle, QRect(150, 100, 60, 60), 1, TColors::clLime).Pen().SetStyle(TPenStyle::psDash);
    addShape(TShapeType::stSquare, QRect(220, 120, 80, 50), 3, TColors::clSilver)
        .Pen().SetStyle(TPenStyle::psInsideFrame);
    // At x 280 with width 80, this rectangle ends at 360, past the 336-pixel card.
    addShape(TShapeType::stRectangle, QRect(280, 150, 80, 60), 1, TColors::clBlue)
        .Brush().SetStyle(TBrushStyle::bsDiagCross);
    const TLineStyle styles[] = {TLineStyle::stHorizontal, TLineStyle::stVertical, TLineStyle::stAngleSlopingUp,
                                 TLineStyle::stAngleSlopingDown};
    for (int i = 0; i < 4; ++i) {
        auto line = std::make_unique<TGLineShape>();
        line->SetLineStyle(styles[i]);
        // The four lines sit at x 30, 100, 170 and 240 and at y 20, 50, 80 and 110, with pen
        // widths 1 to 4.
        line->SetBounds(30 + 70 * i, 20 + 30 * i, 60, 40);
        line->Pen().SetWidth(i + 1);
        line->Pen().SetColor(TColors::clNavy);
        design.Add(std::move(line));
    }
    auto dotted = std::make_unique<TGLineShape>();
    // This line spans the full 336-pixel card width near the bottom.
    dotted->SetBounds(0, 180, 336, 10);
    dotted->Pen().SetStyle(TPenStyle::psDot);
    design.Add(std::move(dotted));
    // Text draws through the same routine: a shadowed, turned and a framed label.
    auto shadowed = std::make_unique<TGPLabel>();
    shadowed->SetBounds(10, 140, 142, 33);
    shadowed->SetCaption(QStringLiteral("Jane Doe"));
    shadowed->SetDepthShadow(2);
    shadowed->SetcolorShadow(TColors::clRed);
    design.Add(std::move(shadowed));
    auto turned = std::make_unique<TGPLabel>();
    // From x 300 with width 142, this label reaches 442, well past the card's edge.
    turned->SetBounds(300, 10, 142, 33);
    turned->SetAngle(90);
    design.Add(std::move(turned));
    auto framed = std::make_unique<TGBusinessCardLabel>();
    framed->SetBounds(160, 10, 100, 20);
    framed->SetBorderStyle(TBorderStyle::bsSingle);
    framed->SetTransparent(false);
    framed->SetBackColor(TColors::clYellow);
    design.Add(std::move(framed));
}

// The card as the editor's surface paints it, from the design file.
QImage SurfacePicture(const QString &designFile, float zoom, const QString &background = QString(),
                      bool outline = false)
{
    TDesign design;
    TGLabelObjectFiler(StandardClasses()).LoadFromFile(design, designFile);
    // Setting the size after loading overrides whatever size the file stored. The tool's renders
    // are compared against this 336 x 192 card.
    design.SetSize(336, 192);
    design.SetShape(TLabelShapeType::lsRectangle); // the editor's card
    design.SetZoom(zoom);
    if (!background.isEmpty())
        design.ColorPicture().LoadFromFile(background);
    // The image takes the design's zoomed size; for example, zoom 1.2 gives 403 x 230 (336 * 1.2 =
    // 403.2 and 192 * 1.2 = 230.4, with the fractions dropped).
    QImage card(design.Width(), design.Height(), QImage::Format_RGB32);
    QPainter painter(&card);
    TCardPaintOptions options;
    options.DrawOutline = outline;
    TCardPainter::Paint(painter, design, options);
    return card;
}

} // namespace

class TestBatch : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;
    // Every file a test uses lives in FDir and is removed with it.
    QString Path(const char *name) const { return FDir.filePath(QString::fromLatin1(name)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        TDesign design;
        SampleDesign::FillWithEveryClass(design);
        // The info tests depend on the order of objects in every.qdl, which expects 12 of them.
        TGLabelObjectFiler(StandardClasses()).SaveToFile(design, Path("every.qdl"));

        TDesign line;
        // line.qdl holds one vertical line. The info test matches its full JSON, and the
        // background test draws it.
        auto object = SampleDesign::Placed<TGLineShape>("Special1");
        object->SetLineStyle(TLineStyle::stVertical);
        line.Add(std::move(object));
        TGLabelObjectFiler(StandardClasses()).SaveToFile(line, Path("line.qdl"));

        TDesign shapes;
        FillWithShapesAndLines(shapes);
        TGLabelObjectFiler(StandardClasses()).SaveToFile(shapes, Path("shapes.qdl"));

        TDesign multiPurpose;
        ShapeCard::Fill(multiPurpose);
        TGLabelObjectFiler(StandardClasses()).SaveToFile(multiPurpose, Path("multipurpose.qdl"));
        TDesign effects;
        auto text = SampleDesign::Placed<TGVodirOriz>("Special1");
        // Five pixels wide: the box takes the width of its text.
        text->SetBounds(20, 20, 5, 100);
        text->SetCaption(QStringLiteral("Effects"));
        text->SetShadowDepth(3);
        effects.Add(std::move(text));
        TGLabelObjectFiler(StandardClasses()).SaveToFile(effects, Path("effects.qdl"));

        TDesign words;
        auto label = SampleDesign::Placed<TGBusinessCardLabel>("Special1");
        label->SetBounds(20, 30, 250, 30);
        label->SetCaption(QStringLiteral("Harbour Lights Bakery"));
        words.Add(std::move(label));
        TGLabelObjectFiler(StandardClasses()).SaveToFile(words, Path("words.qdl"));

        // An 8 x 8 solid red BMP is used as background art, so any stretched pixel of it is pure
        // red.
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(Path("red.bmp"), "BMP"));
    }

    // Reading a file and writing it back must reproduce it exactly, with nothing reordered or
    // re-encoded.
    void convertGivesBackAQuandrelFileByteForByte()
    {
        const TRun run = RunBatch({QStringLiteral("convert"), Path("every.qdl"), Path("copy.qdl")});
        QCOMPARE(run.Status, 0);
        QVERIFY(run.Err.isEmpty());
        QCOMPARE(ReadBytes(Path("copy.qdl")), ReadBytes(Path("every.qdl")));
    }

    void infoListsEveryPropertyInStreamOrder()
    {
        const TRun run = RunBatch({QStringLiteral("info"), Path("line.qdl")});
        QCOMPARE(run.Status, 0);
        // The whole object is matched as one substring, so a property out of order, missing or
        // extra fails the test. The name shown is Component0, while the name kept in the file,
        // Special1, is reported separately as storedName.
        QVERIFY(run.Out.contains("{\"class\":\"TGLineShape\",\"name\":\"Component0\",\"storedName\":\"Special1\","
                                 "\"properties\":{\"Tag\":0,\"Left\":20,\"Top\":30,\"Width\":50,\"Height\":15,"
                                 "\"Cursor\":0,\"Hint\":\"\",\"Locked\":false,\"Unselectable\":false,"
                                 "\"LineStyle\":\"stVertical\",\"Pen.Color\":0,\"Pen.Mode\":\"pmCopy\","
                                 "\"Pen.Style\":\"psSolid\",\"Pen.Width\":1}}"));
    }

    void infoShowsListsSetsAndBinaryData()
    {
        const TRun run = RunBatch({QStringLiteral("info"), Path("every.qdl")});
        QCOMPARE(run.Status, 0);
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(run.Out, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray objects = json.object().value(QStringLiteral("objects")).toArray();
        QCOMPARE(objects.size(), 12);
        // The indices follow the order in which FillWithEveryClass added the objects.
        const auto props = [&](int i) { return objects[i].toObject().value(QStringLiteral("properties")).toObject(); };
        QCOMPARE(props(4).value(QStringLiteral("Font.Style")).toArray(),
                 QJsonArray({QStringLiteral("fsBold"), QStringLiteral("fsItalic")}));
        QCOMPARE(props(4).value(QStringLiteral("Font.Size")).toInt(), 10);
        QCOMPARE(props(5).value(QStringLiteral("Caption")).toString(),
                 QStringLiteral("\u65e5\u672c \u2192 text Windows-1252 cannot hold"));
        QCOMPARE(props(7).value(QStringLiteral("Items.Strings")).toArray().size(), 3);
        const QJsonObject data = props(1).value(QStringLiteral("Picture.Data")).toObject();
        // Binary data is summarised rather than dumped: a byte count, plus a SHA-256 digest
        // written as 64 hex characters.
        QCOMPARE(data.value(QStringLiteral("bytes")).toInt(), 18);
        QCOMPARE(data.value(QStringLiteral("sha256")).toString().size(), 64);
        QCOMPARE(props(11).value(QStringLiteral("PopupMenu")).toString(), QStringLiteral("CircleMenu"));
        // A negative Tag must come through with its sign.
        QCOMPARE(props(0).value(QStringLiteral("Tag")).toInt(), -40000);
    }

    void failuresExitWithOneLine_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("message");
        // Each row gives the file's content and a fragment that the error line must contain. An
        // empty content means no file is written, which produces the "missing" case.
        QTest::newRow("missing") << QStringLiteral("missing.qdl") << QByteArray() << QByteArray("no such design file at byte offset 0");
        QTest::newRow("invalid") << QStringLiteral("bad.qdl") << QByteArray("\x01TPF1", 5) << QByteArray("invalid signature: not a design object record at byte offset 1");
        QTest::newRow("truncated") << QStringLiteral("cut.qdl") << QByteArray("\x01TPF0\x05TGIm", 10) << QByteArray("truncated data");
    }
    void failuresExitWithOneLine()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, message);
        const QString path = FDir.filePath(file);
        if (!content.isEmpty())
            WriteBytes(path, content);
        // A runtime folder anyone may read makes the platform complain at
        // start-up; that notice must not add to the one line.
        const QString openFolder = Path("open-runtime");
        QVERIFY(QDir().mkpath(openFolder));
        QVERIFY(QFile::setPermissions(openFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                      | QFile::ExeOther));
        // All three commands must fail the same way on the same file. Convert and render are given
        // an output path so that the design file, not a missing argument, is what fails.
        for (const QString &command : {QStringLiteral("info"), QStringLiteral("convert"), QStringLiteral("render")}) {
            QStringList args{command, path};
            if (command == QLatin1String("convert"))
                args << Path("out.qdl");
            if (command == QLatin1String("render"))
                args << Path("out.png");
            const TRun run = RunBatch(args, openFolder);
            // Status 1 rather than 2 separates a bad file from bad arguments.
            QCOMPARE(run.Status, 1);
            QVERIFY(run.Out.isEmpty());
            // Exactly one newline, so neither the platform's notice nor a second message may
            // appear.
            QCOMPARE(run.Err.count('\n'), 1);
            QVERIFY2(run.Err.startsWith("quandrel-batch: " + path.toUtf8() + ": "), run.Err.constData());
            QVERIFY2(run.Err.contains(message), run.Err.constData());
        }
        // Outputs are checked after every row in the same folder, so no failing command may leave
        // a partial file behind.
        QVERIFY(!QFile::exists(Path("out.qdl")));
        QVERIFY(!QFile::exists(Path("out.png")));
    }

    void renderDrawsTheCardAsTheSurfaceDoes_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("output");
        QTest::addColumn<float>("zoom");
        QTest::addColumn<QSize>("size");
        // 150 % gives 336 * 1.5 = 504 by 192 * 1.5 = 288. The upper-case and mixed-case extensions
        // check that the format is chosen without regard to case.
        QTest::newRow("png at 100 %") << QStringList() << QStringLiteral("card.png") << 1.0f << QSize(336, 192);
        QTest::newRow("BMP at 150 %") << QStringList{QStringLiteral("--zoom"), QStringLiteral("1.5")}
                                      << QStringLiteral("CARD.BMP") << 1.5f << QSize(504, 288);
        QTest::newRow("at 120 %") << QStringList{QStringLiteral("--zoom"), QStringLiteral("1.2")}
                                  << QStringLiteral("card.Png") << 1.2f << QSize(403, 230);
    }
    void renderDrawsTheCardAsTheSurfaceDoes()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, output);
        QFETCH(float, zoom);
        QFETCH(QSize, size);
        const QString picture = FDir.filePath(output);
        const TRun run = RunBatch(QStringList{QStringLiteral("render"), Path("shapes.qdl"), picture} + options);
        QCOMPARE(run.Status, 0);
        QVERIFY(run.Out.isEmpty());
        QVERIFY(run.Err.isEmpty());
        // The file is read with its format named, chosen from the row's extension.
        const QImage rendered(picture, output.endsWith(QLatin1String("BMP")) ? "BMP" : "PNG");
        QCOMPARE(rendered.size(), size);
        // The written file may be saved in another pixel format, so it is converted to RGB32, the
        // format SurfacePicture paints in, before comparing.
        QCOMPARE(rendered.convertToFormat(QImage::Format_RGB32), SurfacePicture(Path("shapes.qdl"), zoom));
    }

    void renderDrawsAtTheResolutionAskedFor_data()
    {
        QTest::addColumn<QString>("dotsPerInch");
        QTest::addColumn<QSize>("size");
        // The dpi sets the zoom to dpi / 96; for example, 300 / 96 = 3.125 gives 336 * 3.125 =
        // 1050 by 192 * 3.125 = 600.
        QTest::newRow("screen") << QStringLiteral("96") << QSize(336, 192);
        QTest::newRow("300 dpi") << QStringLiteral("300") << QSize(1050, 600);
        QTest::newRow("600 dpi") << QStringLiteral("600") << QSize(2100, 1200);
    }
    void renderDrawsAtTheResolutionAskedFor()
    {
        QFETCH(QString, dotsPerInch);
        QFETCH(QSize, size);
        const QString picture = Path("dpi.png");
        const TRun run =
            RunBatch({QStringLiteral("render"), Path("shapes.qdl"), picture, QStringLiteral("--dpi"), dotsPerInch});
        QCOMPARE(run.Status, 0);
        const QImage rendered(picture, "PNG");
        QCOMPARE(rendered.size(), size);
        // The picture says how large it is meant to be: 3.5 x 2 inches.
        const int dotsPerMeter = qRound(dotsPerInch.toInt() / 0.0254);
        QCOMPARE(rendered.dotsPerMeterX(), dotsPerMeter);
        QCOMPARE(rendered.dotsPerMeterY(), dotsPerMeter);
        QCOMPARE(rendered.convertToFormat(QImage::Format_RGB32),
                 SurfacePicture(Path("shapes.qdl"), dotsPerInch.toFloat() / 96.0f));
    }

    void renderWritesAPdfOfTheCardWithTextAsText()
    {
        const QString pdf = Path("card.PDF");
        const TRun run = RunBatch({QStringLiteral("render"), Path("words.qdl"), pdf});
        QCOMPARE(run.Status, 0);
        QVERIFY(run.Err.isEmpty());
        // Finding the words with pdftotext shows they were written as text, not as pixels of a
        // picture.
        QVERIFY(PopplerTools::Text(pdf).contains(QLatin1String("Harbour Lights Bakery")));
        // One page, 3.5 x 2 inches.
        const QString info = PopplerTools::Run(QStringLiteral("pdfinfo"), {pdf});
        // At 72 points per inch, 3.5 x 2 inches is 252 x 144 points.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+252 x 144 pts"))), qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    }

    void renderWritesAnSvgOfTheCardWithTextAsText()
    {
        const QString svg = Path("card.svg");
        const TRun run = RunBatch({QStringLiteral("render"), Path("words.qdl"), svg});
        QCOMPARE(run.Status, 0);
        QVERIFY(run.Err.isEmpty());
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // The angle brackets make sure the words are the content of an element, not part of an
        // attribute.
        QVERIFY(content.contains(">Harbour Lights Bakery<"));
        // 3.5 x 2 inches in millimetres.
        QVERIFY2(content.contains("width=\"88.9mm\" height=\"50.8mm\""), content.left(600).constData());
    }

    // Gradients, textures tiled at the zoom, shadows and outlines of the
    // multi-purpose shapes come out of the one drawing routine.
    void renderDrawsMultiPurposeShapesAsTheSurfaceDoes_data()
    {
        QTest::addColumn<QString>("zoom");
        QTest::newRow("100 %") << QStringLiteral("1");
        QTest::newRow("150 %") << QStringLiteral("1.5");
    }
    void renderDrawsMultiPurposeShapesAsTheSurfaceDoes()
    {
        QFETCH(QString, zoom);
        const QString picture = Path("multipurpose.png");
        const TRun run =
            RunBatch({QStringLiteral("render"), Path("multipurpose.qdl"), picture, QStringLiteral("--zoom"), zoom});
        QCOMPARE(run.Status, 0);
        QVERIFY(run.Err.isEmpty());
        const QImage rendered = QImage(picture, "PNG").convertToFormat(QImage::Format_RGB32);
        const QImage surface = SurfacePicture(Path("multipurpose.qdl"), zoom.toFloat());
        QCOMPARE(rendered, surface);
        // Not a blank card: the textured ellipse's centre shows the texture.
        const QRgb centre = surface.pixel(int(278 * zoom.toFloat()), int(46 * zoom.toFloat()));
        QVERIFY(centre == qRgb(255, 200, 0) || centre == qRgb(0, 100, 0));
    }

    // The gradient letters, their shadow and outline, as on the surface.
    void renderDrawsEffectsText()
    {
        const QString picture = Path("effects.png");
        const TRun run = RunBatch({QStringLiteral("render"), Path("effects.qdl"), picture});
        QCOMPARE(run.Status, 0);
        const QImage rendered = QImage(picture, "PNG").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(rendered, SurfacePicture(Path("effects.qdl"), 1.0f));
        // Each count must exceed 50, so a colour has to cover an area, not appear as a few stray
        // pixels.
        int blueish = 0, yellowish = 0, grey = 0;
        for (int y = 0; y < rendered.height(); ++y)
            for (int x = 0; x < rendered.width(); ++x) {
                const QColor pixel = rendered.pixelColor(x, y);
                blueish += pixel.blue() > 200 && pixel.red() < 60;
                yellowish += pixel.red() > 200 && pixel.green() > 200 && pixel.blue() < 60;
                grey += pixel.rgb() == qRgb(128, 128, 128);
            }
        QVERIFY(blueish > 50);
        QVERIFY(yellowish > 50);
        // Only an exact mid-grey pixel counts toward grey.
        QVERIFY(grey > 50);
    }

    // Rich text needs no window: the batch tool draws it as the surface does.
    void renderDrawsRichText()
    {
        TDesign design;
        auto rich = SampleDesign::Placed<TGPRichBaseLabel>("Special1");
        rich->SetBounds(20, 20, 200, 60);
        // The colour table's first entry is blue, and it applies only to the bold word "text". The
        // centred 14-point line stays inside the area searched below.
        rich->RTFText().SetRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue255;}"
                               "\\qc\\f0\\fs28 Rich {\\cf1\\b text}}");
        design.Add(std::move(rich));
        TGLabelObjectFiler(StandardClasses()).SaveToFile(design, Path("rich.qdl"));
        const QString picture = Path("rich.png");
        const TRun run = RunBatch({QStringLiteral("render"), Path("rich.qdl"), picture, QStringLiteral("--zoom"),
                                   QStringLiteral("1.3")});
        QCOMPARE(run.Status, 0);
        const QImage rendered = QImage(picture, "PNG").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(rendered, SurfacePicture(Path("rich.qdl"), 1.3f));
        bool blue = false;
        // At zoom 1.3, the area x 30 to 279 by y 30 to 99 is searched for any strongly blue pixel.
        // One is enough to show the coloured run was drawn.
        for (int y = 30; y < 100 && !blue; ++y)
            for (int x = 30; x < 280 && !blue; ++x)
                blue = qBlue(rendered.pixel(x, y)) > 180 && qRed(rendered.pixel(x, y)) < 80;
        QVERIFY(blue);
    }

    // The art is stretched over the card, under the objects, into the
    // corners of the editor's rectangular card, and the outline runs on the
    // card's edge.
    void renderDrawsBackgroundArtAndTheBorder()
    {
        const QString picture = Path("art.png");
        const TRun run = RunBatch({QStringLiteral("render"), Path("line.qdl"), picture, QStringLiteral("--border"),
                                   QStringLiteral("--background"), Path("red.bmp")});
        QCOMPARE(run.Status, 0);
        QVERIFY(run.Err.isEmpty());
        const QImage rendered = QImage(picture, "PNG").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(rendered, SurfacePicture(Path("line.qdl"), 1.0f, Path("red.bmp"), true));
        // The corner pixel being red shows the art reaches the corners of the rectangular card.
        // The pixel at (330, 100) shows it is stretched up to the right edge.
        QCOMPARE(rendered.pixel(2, 2), qRgb(255, 0, 0));
        QCOMPARE(rendered.pixel(330, 100), qRgb(255, 0, 0));
        int outlineDots = 0;
        // Column 335 is the last one of the 336-pixel card. A dotted outline needs only 40 black
        // dots among these 150 rows.
        for (int y = 20; y < 170; ++y)
            outlineDots += rendered.pixel(335, y) == qRgb(0, 0, 0);
        QVERIFY(outlineDots >= 40);
        // Without the art, the same pixel is white, so the red came from the background and not
        // from the design.
        QCOMPARE(SurfacePicture(Path("line.qdl"), 1.0f).pixel(330, 100), qRgb(255, 255, 255));
    }

    void renderWritesJpegAtQuality80()
    {
        const QString picture = Path("card.jpg");
        const TRun run = RunBatch({QStringLiteral("render"), Path("shapes.qdl"), picture});
        QCOMPARE(run.Status, 0);
        QFile written(picture);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QByteArray expected;
        QBuffer buffer(&expected);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        // The expected bytes come from Qt's own JPEG writer at quality 80 on the surface picture,
        // so the tool must use the same encoder and setting.
        QImageWriter writer(&buffer, "JPEG");
        writer.setQuality(80);
        QVERIFY(writer.write(SurfacePicture(Path("shapes.qdl"), 1.0f)));
        QCOMPARE(written.readAll(), expected);
    }

    void renderNamesABackgroundItCannotRead()
    {
        const QString art = Path("missing.bmp");
        const TRun run = RunBatch({QStringLiteral("render"), Path("shapes.qdl"), Path("never.png"),
                                   QStringLiteral("--background"), art});
        QCOMPARE(run.Status, 1);
        QCOMPARE(run.Err.count('\n'), 1);
        // The error line names the background file, not the design. No picture may be written once
        // reading fails.
        QVERIFY2(run.Err.startsWith("quandrel-batch: " + art.toUtf8() + ": "), run.Err.constData());
        QVERIFY(!QFile::exists(Path("never.png")));
    }

    void renderNamesAPictureItCannotWrite_data()
    {
        QTest::addColumn<QString>("output");
        QTest::newRow("png") << QStringLiteral("card.png");
        QTest::newRow("pdf") << QStringLiteral("card.pdf");
        QTest::newRow("svg") << QStringLiteral("card.svg");
    }
    void renderNamesAPictureItCannotWrite()
    {
        QFETCH(QString, output);
        // The folder does not exist, so the picture cannot be created in each of the three
        // formats.
        const QString picture = Path("no-such-folder/") + output;
        const TRun run = RunBatch({QStringLiteral("render"), Path("shapes.qdl"), picture});
        QCOMPARE(run.Status, 1);
        QCOMPARE(run.Err.count('\n'), 1);
        QVERIFY2(run.Err.startsWith("quandrel-batch: " + picture.toUtf8() + ": cannot write the picture"),
                 run.Err.constData());
    }

    void wrongArgumentsShowTheUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList();
        QTest::newRow("unknown command") << QStringList{QStringLiteral("print")};
        QTest::newRow("info without file") << QStringList{QStringLiteral("info")};
        QTest::newRow("convert without output") << QStringList{QStringLiteral("convert"), QStringLiteral("a.qdl")};
        const QString design = QStringLiteral("a.qdl");
        QTest::newRow("render without output") << QStringList{QStringLiteral("render"), design};
        // GIF is not among the formats the tool writes, so it is a usage error, not a file
        // failure.
        QTest::newRow("render to gif") << QStringList{QStringLiteral("render"), design, QStringLiteral("a.gif")};
        QTest::newRow("render background without file")
            << QStringList{QStringLiteral("render"), design, QStringLiteral("a.png"), QStringLiteral("--background")};
        QTest::newRow("render unknown option")
            << QStringList{QStringLiteral("render"), design, QStringLiteral("a.png"), QStringLiteral("--grid")};
        QTest::newRow("render without extension") << QStringList{QStringLiteral("render"), design, QStringLiteral("png")};
        QTest::newRow("render zoom without value")
            << QStringList{QStringLiteral("render"), design, QStringLiteral("a.png"), QStringLiteral("--zoom")};
        QTest::newRow("render zoom not a number")
            << QStringList{QStringLiteral("render"), design, QStringLiteral("a.png"), QStringLiteral("--zoom"), QStringLiteral("big")};
        QTest::newRow("render zoom 0")
            << QStringList{QStringLiteral("render"), design, QStringLiteral("a.png"), QStringLiteral("--zoom"), QStringLiteral("0")};
        const QString dpi = QStringLiteral("--dpi");
        QTest::newRow("render dpi without value") << QStringList{QStringLiteral("render"), design, QStringLiteral("a.png"), dpi};
        QTest::newRow("render dpi 9") << QStringList{QStringLiteral("render"), design, QStringLiteral("a.png"), dpi, QStringLiteral("9")};
        QTest::newRow("render dpi 961")
            << QStringList{QStringLiteral("render"), design, QStringLiteral("a.png"), dpi, QStringLiteral("961")};
        // --dpi takes only whole numbers; 9 and 961 are rejected as outside the range the tool
        // accepts.
        QTest::newRow("render dpi not whole")
            << QStringList{QStringLiteral("render"), design, QStringLiteral("a.png"), dpi, QStringLiteral("300.5")};
        // --dpi and --zoom both set the scale, so giving both is rejected. PDF and SVG take
        // neither option.
        QTest::newRow("render dpi and zoom") << QStringList{QStringLiteral("render"), design, QStringLiteral("a.png"), dpi,
                                                            QStringLiteral("300"), QStringLiteral("--zoom"), QStringLiteral("2")};
        QTest::newRow("render pdf at a dpi")
            << QStringList{QStringLiteral("render"), design, QStringLiteral("a.pdf"), dpi, QStringLiteral("300")};
        QTest::newRow("render svg zoomed")
            << QStringList{QStringLiteral("render"), design, QStringLiteral("a.svg"), QStringLiteral("--zoom"), QStringLiteral("2")};
        QTest::newRow("render three files")
            << QStringList{QStringLiteral("render"), design, QStringLiteral("a.png"), QStringLiteral("b.png")};
    }
    void wrongArgumentsShowTheUsage()
    {
        QFETCH(QStringList, arguments);
        const TRun run = RunBatch(arguments);
        // Status 2 marks a usage error, unlike the 1 for a file that fails.
        QCOMPARE(run.Status, 2);
        QVERIFY(run.Err.startsWith("Usage: quandrel-batch"));
    }

    void helpPrintsTheUsage()
    {
        const TRun run = RunBatch({QStringLiteral("--help")});
        // Asking for help succeeds and prints the usage on standard output, not standard error.
        QCOMPARE(run.Status, 0);
        QVERIFY(run.Out.startsWith("Usage: quandrel-batch"));
    }
};

// Fonts need the GUI application object, as the batch tool runs one too.
QTEST_MAIN(TestBatch)
#include "tst_batch.moc"
