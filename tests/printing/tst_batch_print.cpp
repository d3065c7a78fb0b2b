/*
 * Runs the batch printing executable as a child process and checks the PDFs it writes. It covers
 * how many sheets and which layout positions print, and paper size and margin nudges taken from a
 * settings file. It also checks crop marks, shapes and textured text against the on-screen
 * painter, the calibration page's crosshair, and the exit status and error text for refused
 * arguments. initTestCase writes the shared design and settings into a temporary folder first.
 * Each PDF is read back by rendering it with QPdfDocument and through poppler's tools.
 */
#include "CalibrationMarks.h"
#include "PopplerTools.h"
#include "support/SampleDesign.h"
#include "support/ShapeCard.h"

#include "core/TCardPainter.h"
#include "core/TDesign.h"
#include "core/TGLabelObjectFiler.h"
#include "objects/StandardClasses.h"
#include "objects/graphics/TGLabelShapes.h"
#include "objects/graphics/TGVodirOriz.h"
#include "objects/text/TGPLabel.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

// Pages are rendered at 48 pixels per inch, so 0.75 inch is 36 pixels.
constexpr int Dpi = 48;

// Status stays -1 when the child does not finish, so a hang fails every status comparison.
struct TRun
{
    int Status = -1;
    QByteArray Out;
    QByteArray Err;
};

TRun RunBatch(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child sees no display and no platform choice inherited from the test's environment, and
    // must print without them.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    // The executable's path comes from the QUANDREL_BATCH_PATH macro.
    process.start(QStringLiteral(QUANDREL_BATCH_PATH), arguments);
    // After 30 seconds without finishing, a default TRun is returned.
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

struct TPdf
{
    int Pages = 0;
    QSizeF PagePoints;
    QImage FirstPage;
    QString Text;
};

// Page count, first page's size in points, the first page rendered at Dpi, and all text. When
// loading fails, Pages stays 0 and the image null.
TPdf ReadPdf(const QString &fileName)
{
    TPdf pdf;
    QPdfDocument document;
    if (document.load(fileName) != QPdfDocument::Error::None)
        return pdf;
    pdf.Pages = document.pageCount();
    pdf.PagePoints = document.pagePointSize(0);
    // Points over 72 give inches: letter width 612 points is 8.5 inches, which is 408 pixels at
    // 48.
    const QSize pixels(qRound(pdf.PagePoints.width() / 72 * Dpi), qRound(pdf.PagePoints.height() / 72 * Dpi));
    pdf.FirstPage = QImage(pixels, QImage::Format_RGB32);
    // The render is painted onto white, so any area it leaves transparent reads as paper white.
    pdf.FirstPage.fill(Qt::white);
    QPainter(&pdf.FirstPage).drawImage(0, 0, document.render(0, pixels));
    // Text comes from pdftotext, not QPdfDocument.
    pdf.Text = PopplerTools::Text(fileName);
    return pdf;
}

// Whether every pixel of the 5 x 5 square around p is within 16 of p's
// colour in each channel: away from edges, where print and screen may
// differ by a fraction of a pixel.
bool Uniform(const QImage &image, QPoint p)
{
    // p must lie at least two pixels inside the image, which the caller's loop keeps by starting
    // at 2 and stopping two short of each edge.
    const QRgb centre = image.pixel(p);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QRgb other = image.pixel(p + QPoint(dx, dy));
            if (std::abs(qRed(other) - qRed(centre)) > 16 || std::abs(qGreen(other) - qGreen(centre)) > 16
                || std::abs(qBlue(other) - qBlue(centre)) > 16)
                return false;
        }
    return true;
}

// Which of the default layout's ten positions show the design's 1/4-inch
// corner mark, as a string of 1s and 0s.
QString MarkedPositions(const QImage &page, QPointF shift = QPointF())
{
    QString marks;
    for (int index = 0; index < 10; ++index) {
        // Two columns 3.5 inches apart starting at 0.75, five rows 2 inches apart starting at 0.5,
        // probed 0.12 inch into each card. For index 3: x = 4.37 and y = 2.62 inches, which is
        // pixel (210, 126). The shift moves every probe by the margin nudges, in inches.
        const double x = 0.75 + (index % 2) * 3.5 + 0.12 + shift.x();
        const double y = 0.5 + (index / 2) * 2.0 + 0.12 + shift.y();
        const QPoint spot(int(std::lround(x * Dpi)), int(std::lround(y * Dpi)));
        // A pixel darker than mid-grey counts as a mark.
        marks += qGray(page.pixel(spot)) < 128 ? u'1' : u'0';
    }
    return marks;
}

} // namespace

class TestBatchPrint : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run; card.qdl and QDL.INI written in initTestCase are reused, and
    // outputs are named after data tags so rows do not overwrite one another.
    QTemporaryDir FFolder;

    QString Path(const QString &name) const { return FFolder.filePath(name); }

private Q_SLOTS:
    // A design holding the corner mark and a label captioned "Batch Printed", plus a settings file
    // for the settings rows.
    void initTestCase()
    {
        TDesign design;
        SampleDesign::AddCornerMark(design, 24);
        auto label = std::make_unique<TGPLabel>();
        label->SetName(QStringLiteral("Name"));
        label->SetBounds(60, 80, 200, 30);
        label->SetCaption(QStringLiteral("Batch Printed"));
        design.Add(std::move(label));
        TGLabelObjectFiler(StandardClasses()).SaveToFile(design, Path(QStringLiteral("card.qdl")));

        QFile settings(Path(QStringLiteral("QDL.INI")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        // Nudges are in 1/32 inch, a top of +8 and a left of -4, which the settings rows expect as
        // the shift; Papersize=9 is the one that gives the A4 page size those rows check.
        settings.write("[Printer]\r\nTopMarginNudge=8\r\nLeftMarginNudge=-4\r\n[Layout]\r\nPapersize=9\r\n");
    }

    // Marks hold one character per position, left to right and then down; text says whether the
    // label's caption is in the PDF.
    void printsTheSheetIntoAPdf_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<bool>("text");
        QTest::addColumn<QPointF>("shift");
        QTest::addColumn<QSizeF>("paper");

        const QSizeF letter(612, 792);
        QTest::newRow("whole sheet") << QStringList() << 1 << "1111111111" << true << QPointF() << letter;
        QTest::newRow("three sheets") << QStringList{"--sheets", "3"} << 3 << "1111111111" << true << QPointF() << letter;
        QTest::newRow("last row") << QStringList{"--positions", "0000000011"} << 1 << "0000000011" << true
                                  << QPointF() << letter;
        // Positions after the string's end are not printed.
        QTest::newRow("short positions") << QStringList{"--positions", "01"} << 1 << "0100000000" << true
                                         << QPointF() << letter;
        // Outline prints neither the filled mark nor the caption.
        QTest::newRow("outline") << QStringList{"--outline"} << 1 << "0000000000" << false << QPointF() << letter;
        // Preview gives one page with only the first position, whatever --sheets asks.
        QTest::newRow("preview") << QStringList{"--preview", "--sheets", "2"} << 1 << "1000000000" << true
                                 << QPointF() << letter;
        QTest::newRow("settings") << QStringList{"--settings", "QDL.INI"} << 1 << "1111111111" << true
                                  << QPointF(-4 / 32.0, 8 / 32.0) << QSizeF(595, 842);
    }

    void printsTheSheetIntoAPdf()
    {
        QFETCH(QStringList, options);
        QFETCH(int, pages);
        QFETCH(QString, marks);
        QFETCH(bool, text);
        QFETCH(QPointF, shift);
        QFETCH(QSizeF, paper);
        const QString output = Path(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
        // The row names the settings file; the child needs its full path in the temporary folder.
        if (options.contains(QStringLiteral("QDL.INI")))
            options.replace(options.indexOf(QStringLiteral("QDL.INI")), Path(QStringLiteral("QDL.INI")));

        const TRun run = RunBatch(QStringList{"print", Path(QStringLiteral("card.qdl")), output} + options);
        // Stderr must be empty, not just the exit status zero.
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(run.Status, 0);
        const TPdf pdf = ReadPdf(output);
        QCOMPARE(pdf.Pages, pages);
        // Sizes are rounded to whole points before comparison, so A4's fractional point size
        // compares as 595 x 842.
        QCOMPARE(pdf.PagePoints.toSize(), paper.toSize());
        QCOMPARE(MarkedPositions(pdf.FirstPage, shift), marks);
        QCOMPARE(pdf.Text.contains(QLatin1String("Batch Printed")), text);
    }

    // A mark left of the first card's top-left corner, on its top edge's line.
    void cropMarksOnlyWhenAskedFor_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("marked");

        QTest::newRow("default") << QStringList() << false;
        QTest::newRow("--crop-marks") << QStringList{"--crop-marks"} << true;
    }

    void cropMarksOnlyWhenAskedFor()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, marked);
        const QString output = Path(QStringLiteral("crop-%1.pdf").arg(QTest::currentDataTag()));

        const TRun run = RunBatch(QStringList{"print", Path(QStringLiteral("card.qdl")), output} + options);
        QCOMPARE(run.Status, 0);
        const QImage page = ReadPdf(output).FirstPage;
        // At 0.625 by 0.5 inch, which is pixel (30, 24). Below 250 catches even a light grey line,
        // a stricter test than the mid-grey used for card marks.
        const QPoint spot(int(std::lround(0.625 * Dpi)), int(std::lround(0.5 * Dpi)));
        QCOMPARE(qGray(page.pixel(spot)) < 250, marked);
    }

    // The first card of the printed sheet, seen at the screen's 96 pixels per
    // inch, shows each shape's surface, shadow and texture where the design
    // surface does; the texture is stored in the file once.
    void printsMultiPurposeShapesAsTheSurfaceDrawsThem()
    {
        TDesign design;
        ShapeCard::Fill(design);
        const QString card = Path(QStringLiteral("shapes.qdl"));
        TGLabelObjectFiler(StandardClasses()).SaveToFile(design, card);
        const QString output = Path(QStringLiteral("shapes.pdf"));
        const TRun run = RunBatch({"print", card, output});
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(run.Status, 0);

        // At 96 pixels per inch, 336 x 192 is a 3.5 x 2 inch card, the layout's column and row
        // spacing.
        QImage surface(336, 192, QImage::Format_RGB32);
        surface.fill(Qt::white);
        {
            QPainter painter(&surface);
            TCardPainter::Paint(painter, design, TCardPaintOptions());
        }
        QPdfDocument document;
        QCOMPARE(document.load(output), QPdfDocument::Error::None);
        // Letter paper, 8.5 x 11 inches, at the same 96 pixels per inch.
        QImage page(816, 1056, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter(&page).drawImage(0, 0, document.render(0, page.size()));
        // The default layout's first card lies 0.75 inch from the left and 0.5 from the top.
        const QPoint cardCorner(72, 48);
        int compared = 0, coloured = 0;
        // Every third pixel, two pixels in from each edge, so Uniform never reads outside the
        // surface.
        for (int y = 2; y < surface.height() - 2; y += 3)
            for (int x = 2; x < surface.width() - 2; x += 3) {
                const QPoint p(x, y);
                // Spots near an edge are skipped, where print and screen may put the boundary a
                // fraction of a pixel apart.
                if (!Uniform(surface, p))
                    continue;
                const QRgb expected = surface.pixel(p), printed = page.pixel(p + cardCorner);
                // Each channel may differ by up to 40, allowing for the two renderers' colour
                // handling.
                QVERIFY2(std::abs(qRed(expected) - qRed(printed)) <= 40
                             && std::abs(qGreen(expected) - qGreen(printed)) <= 40
                             && std::abs(qBlue(expected) - qBlue(printed)) <= 40,
                         qPrintable(QStringLiteral("(%1, %2): %3 on the surface, %4 printed")
                                        .arg(x).arg(y)
                                        .arg(QColor(expected).name(), QColor(printed).name())));
                ++compared;
                coloured += expected != qRgb(255, 255, 255);
            }
        // Over 1000 coloured samples, so a mostly blank card cannot pass; compared > coloured
        // shows some white areas were checked too.
        QVERIFY(coloured > 1000);
        QVERIFY(compared > coloured);

        const PopplerTools::TPictureUse pictures = PopplerTools::Pictures(output);
        QVERIFY(pictures.Drawn > 10);
        // The shapes' texture must be stored once however many times it is drawn.
        QCOMPARE(pictures.Stored, 1);
    }

    // Textured letters print on every card as paths filled with one stored
    // picture.
    void printsEffectsTextWithItsTextureStoredOnce()
    {
        TDesign design;
        auto text = std::make_unique<TGVodirOriz>();
        text->SetName(QStringLiteral("Effects"));
        text->SetBounds(10, 10, 300, 100);
        text->SetCaption(QStringLiteral("HIHI"));
        // The letters' surface is filled with the object's image.
        text->SetSurfaceType(Gsstext::TSurfaceType::stBrushImage);
        QImage texture(8, 8, QImage::Format_RGB32);
        // A solid green that printed pixels can be counted by.
        texture.fill(qRgb(0, 160, 0));
        text->Image().SetImage(texture);
        design.Add(std::move(text));
        const QString designFile = Path(QStringLiteral("effects.qdl"));
        TGLabelObjectFiler(StandardClasses()).SaveToFile(design, designFile);
        const QString output = Path(QStringLiteral("effects.pdf"));

        const TRun run = RunBatch({"print", designFile, output});
        QCOMPARE(run.Status, 0);
        const TPdf pdf = ReadPdf(output);
        // The letters are drawn as paths, so there is no extractable text.
        QVERIFY(!pdf.Text.contains(QLatin1String("HIHI")));
        int green = 0;
        for (int y = 0; y < pdf.FirstPage.height(); ++y)
            for (int x = 0; x < pdf.FirstPage.width(); ++x)
                green += pdf.FirstPage.pixelColor(x, y).green() > 120 && pdf.FirstPage.pixelColor(x, y).red() < 80;
        // More than 200 such pixels at 48 pixels per inch.
        QVERIFY(green > 10 * 20);
        const PopplerTools::TPictureUse pictures = PopplerTools::Pictures(output);
        QVERIFY(pictures.Drawn > 10);
        QCOMPARE(pictures.Stored, 1);
    }

    // The calibration page needs no design; the settings file gives the
    // paper and the margin nudges it is printed with.
    void printsTheCalibrationPage_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QSizeF>("paper");
        QTest::addColumn<QPointF>("crosshair");
        QTest::addColumn<QString>("printedWith");

        QTest::newRow("defaults") << QStringList() << QSizeF(612, 792) << QPointF(1, 1)
                                  << "Letter (8.5 x 11 in) paper with Left Margin nudge: None and Top Margin "
                                     "nudge: None.";
        // The crosshair moves with the nudges: 1 - 4/32 = 0.875 inch across and 1 + 8/32 = 1.25
        // inch down.
        QTest::newRow("settings") << QStringList{"--settings", Path(QStringLiteral("QDL.INI"))} << QSizeF(595, 842)
                                  << QPointF(1 - 4 / 32.0, 1 + 8 / 32.0)
                                  << "A4 (210 x 297 mm) paper with Left Margin nudge: Decrease by 4/32\" and Top "
                                     "Margin nudge: Increase by 8/32\".";
    }

    void printsTheCalibrationPage()
    {
        QFETCH(QStringList, options);
        QFETCH(QSizeF, paper);
        QFETCH(QPointF, crosshair);
        QFETCH(QString, printedWith);
        const QString output = Path(QStringLiteral("calibration-%1.pdf").arg(QTest::currentDataTag()));

        const TRun run = RunBatch(QStringList{"print", "--calibration", output} + options);
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(run.Status, 0);
        const TPdf pdf = ReadPdf(output);
        QCOMPARE(pdf.Pages, 1);
        QCOMPARE(pdf.PagePoints.toSize(), paper.toSize());
        QVERIFY(pdf.Text.simplified().contains(printedWith));
        // The calibration page is rendered at 288 pixels per inch through pdftoppm, where the
        // crosshair search distances are defined.
        const QPointF found =
            CalibrationMarks::CrosshairCentre(PopplerTools::Render(output, CalibrationMarks::Dpi), crosshair);
        // Within half a pixel at 288, which is 1/576 inch.
        QVERIFY(std::abs(found.x() - crosshair.x()) <= 0.5 / CalibrationMarks::Dpi);
        QVERIFY(std::abs(found.y() - crosshair.y()) <= 0.5 / CalibrationMarks::Dpi);
    }

    void refusesWhatItCannotPrint_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");

        const QString card = Path(QStringLiteral("card.qdl"));
        const QString out = Path(QStringLiteral("refused.pdf"));
        // Status 1 is a file that cannot be read or written and comes with one exact message;
        // status 2 is a usage error, checked only by the usage prefix.
        QTest::newRow("missing design") << QStringList{"print", Path("none.qdl"), out} << 1
                                        << Path("none.qdl") + ": no such design file at byte offset 0";
        QTest::newRow("missing settings") << QStringList{"print", card, out, "--settings", Path("none.ini")} << 1
                                          << Path("none.ini") + ": no such settings file";
        QTest::newRow("missing background") << QStringList{"print", card, out, "--background", Path("none.bmp")} << 1
                                            << Path("none.bmp") + ": no such background art file";
        QTest::newRow("unwritable output") << QStringList{"print", card, Path("no/such/folder.pdf")} << 1
                                           << Path("no/such/folder.pdf") + ": cannot write the PDF";
        QTest::newRow("not a pdf") << QStringList{"print", card, Path("out.png")} << 2 << QString();
        QTest::newRow("no sheets") << QStringList{"print", card, out, "--sheets", "0"} << 2 << QString();
        QTest::newRow("100 sheets") << QStringList{"print", card, out, "--sheets", "100"} << 2 << QString();
        QTest::newRow("sheets without a count") << QStringList{"print", card, out, "--sheets"} << 2 << QString();
        QTest::newRow("no position") << QStringList{"print", card, out, "--positions", "0000"} << 2 << QString();
        QTest::newRow("other characters") << QStringList{"print", card, out, "--positions", "01x"} << 2 << QString();
        QTest::newRow("outline and preview") << QStringList{"print", card, out, "--outline", "--preview"} << 2
                                             << QString();
        QTest::newRow("unknown option") << QStringList{"print", card, out, "--copies", "2"} << 2 << QString();
        QTest::newRow("calibration, missing settings")
            << QStringList{"print", "--calibration", out, "--settings", Path("none.ini")} << 1
            << Path("none.ini") + ": no such settings file";
        QTest::newRow("calibration without a file") << QStringList{"print", "--calibration"} << 2 << QString();
        QTest::newRow("calibration of a design") << QStringList{"print", "--calibration", card, out} << 2 << QString();
        QTest::newRow("calibration not a pdf") << QStringList{"print", "--calibration", Path("out.png")} << 2
                                               << QString();
        // Each option that only applies to printing a design is refused alongside --calibration;
        // the row tag is formed from the option's first word.
        for (const QStringList &sheetOption : {QStringList{"--outline"}, QStringList{"--preview"},
                                               QStringList{"--crop-marks"}, QStringList{"--sheets", "2"},
                                               QStringList{"--positions", "1"}, QStringList{"--background", card}})
            QTest::addRow("calibration with %s", qPrintable(sheetOption.first()))
                << QStringList{"print", "--calibration", out} + sheetOption << 2 << QString();
    }

    void refusesWhatItCannotPrint()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);

        const TRun run = RunBatch(arguments);
        QCOMPARE(run.Status, status);
        // The message carries the program-name prefix and ends with one newline.
        if (status == 1)
            QCOMPARE(QString::fromUtf8(run.Err), QStringLiteral("quandrel-batch: ") + message + u'\n');
        else
            QVERIFY(run.Err.startsWith("Usage: quandrel-batch"));
        // No refused run may leave the shared output file behind; rows run in order, so a file
        // left by one row would also fail the rows after it.
        QVERIFY(!QFile::exists(Path(QStringLiteral("refused.pdf"))));
    }
};

// Q_OBJECT in a .cpp file needs the moc output included here; QTEST_MAIN provides main.
QTEST_MAIN(TestBatchPrint)
#include "tst_batch_print.moc"
