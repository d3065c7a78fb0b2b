/*
 * Drives card print jobs from design to paper and checks what comes out. Each test builds a
 * TDesign and sets TLabelJobParameters from a TCardLayout and printer nudges. It then runs a
 * TLabelPrintJob through a TReportJob onto one of four devices: a PDF file, an in-memory image
 * device, a recording device or a spooler device. RunJob collects the card labels and status lines
 * the job reports, and ReadPdf turns a written PDF back into white-backed page images plus
 * extracted text, so pixels can be probed at positions given in inches. The mark helpers find the
 * corner mark that SampleDesign puts on each card, allowing one pixel of error.
 */
#include "ImageJobDevice.h"
#include "PopplerTools.h"
#include "pictures/WmfWriter.h"
#include "support/FakeSpooler.h"
#include "support/SampleDesign.h"

#include "core/TDesign.h"
#include "core/TGLabelObjectFiler.h"
#include "printing/TPrinterNudges.h"
#include "objects/StandardClasses.h"
#include "objects/graphics/TDidedErero.h"
#include "objects/graphics/TGImage.h"
#include "objects/graphics/TGLabelShapes.h"
#include "objects/graphics/TGVodirOriz.h"
#include "objects/text/TGMultiLineLabel.h"
#include "objects/text/TGPLabel.h"
#include "objects/text/TGPRichBaseLabel.h"
#include "platform/EQuandrelError.h"
#include "printing/TCardLayout.h"
#include "printing/TLabelPrintJob.h"
#include "printing/TPdfJobDevice.h"
#include "printing/TRecordedJob.h"
#include "printing/TRecordingJobDevice.h"
#include "printing/TReportJob.h"
#include "printing/TSpoolerJobDevice.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

// Pages are rendered at twice the screen's resolution: 1/32 inch is 6 pixels.
constexpr int RenderDpi = 192;
// Paper size in inches for the image and recording devices; at 192 dpi it gives 1632 × 2112
// pixels.
const QSizeF Letter(8.5, 11.0);


// Every label added this way gets the same name and bounds, so a test that needs two labels moves
// the second one afterwards.
void AddLabel(TDesign &design, const QString &caption)
{
    auto label = std::make_unique<TGPLabel>();
    label->SetName(QStringLiteral("Caption"));
    label->SetBounds(40, 60, 200, 30);
    label->SetCaption(caption);
    design.Add(std::move(label));
}

// The expected positions in the tests show the default layout as two columns of five 3.5 × 2 inch
// cards, with card 1's corner at 0.75, 0.5 inch; nudges shift it in steps of 1/32 inch.
TLabelJobParameters DefaultJob(const TPrinterNudges &nudges = TPrinterNudges())
{
    return TLabelJobParameters::FromLayout(TCardLayout(), nudges);
}

// What a job reported while running: the card labels in the order they were announced, and every
// status line.
struct TJobRun
{
    QStringList Cards;
    QStringList Statuses;
};

// Both callbacks are set before Execute so nothing reported is missed; they capture run by
// reference, which holds because job and report are destroyed before run is returned.
TJobRun RunJob(TDesign &design, const TLabelJobParameters &parameters, TJobDevice &device)
{
    TJobRun run;
    TLabelPrintJob job(design, parameters);
    job.OnCardLabel = [&run](const QString &card) { run.Cards << card; };
    TReportJob report(device);
    report.OnStatusChanged = [&run](const QString &status) { run.Statuses << status; };
    // Exceptions from Execute pass out of RunJob unchanged, which the failure tests rely on.
    job.Execute(report);
    return run;
}

TJobRun PrintToPdf(TDesign &design, const TLabelJobParameters &parameters, const QString &fileName,
                   int papersize = TCardLayout::PapersizeLetter)
{
    // The device exists only for this call, so each PDF needs its own call.
    TPdfJobDevice device(fileName, papersize);
    return RunJob(design, parameters, device);
}

// A PDF read back: its page count, each page as an image, and the text of the whole file.
struct TPdfPages
{
    int Count = 0;
    QList<QImage> Pages;
    QString Text;
};

// When the file cannot be loaded, Count stays 0 and Pages stays empty, so callers using
// Pages.value(0) get a null image.
TPdfPages ReadPdf(const QString &fileName, int dpi = RenderDpi)
{
    TPdfPages result;
    QPdfDocument document;
    if (document.load(fileName) != QPdfDocument::Error::None)
        return result;
    result.Count = document.pageCount();
    // The text comes from the Poppler helper, not from the Qt document.
    result.Text = PopplerTools::Text(fileName);
    for (int page = 0; page < result.Count; ++page) {
        const QSizeF points = document.pagePointSize(page);
        // PDF sizes are in points, 72 per inch: a Letter page of 612 × 792 points becomes 1632 ×
        // 2112 pixels at 192 dpi.
        const QSize pixels(qRound(points.width() / 72 * dpi), qRound(points.height() / 72 * dpi));
        // Rendered pages are transparent where nothing was drawn.
        QImage paper(pixels, QImage::Format_RGB32);
        paper.fill(Qt::white);
        // Painting the render over white makes its transparent parts white, so the white and
        // colour checks see paper where nothing was drawn.
        QPainter(&paper).drawImage(0, 0, document.render(page, pixels));
        result.Pages << paper;
    }
    return result;
}

// Only exact white passes, so any antialiased grey counts as drawing. An image with no pixels
// counts as white.
bool AllWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

bool IsDark(const QImage &image, QPoint p)
{
    // Points outside the image count as not dark rather than being read.
    return image.rect().contains(p) && qGray(image.pixel(p)) < 128;
}

// Where the corner mark nearest the expected spot begins, found along a row
// and a column through the mark; (-1, -1) when no mark lies within reach.
QPoint MarkCornerNear(const QImage &image, QPoint expected, int reach = 12)
{
    // Each axis is searched on its own: x along the row 8 pixels below the expected corner, y down
    // the column 8 pixels to its right.
    QPoint found(-1, -1);
    // The loop stops at the first dark pixel, which is the mark's left edge; a reach of 12 covers
    // ±12 pixels, 1/16 inch at 192 dpi.
    for (int x = expected.x() - reach; x <= expected.x() + reach && found.x() < 0; ++x)
        if (IsDark(image, QPoint(x, expected.y() + 8)))
            found.setX(x);
    for (int y = expected.y() - reach; y <= expected.y() + reach && found.y() < 0; ++y)
        if (IsDark(image, QPoint(expected.x() + 8, y)))
            found.setY(y);
    // An axis with no dark pixel stays at -1, which MarkAt then rejects.
    return found;
}

QPoint InchesToPixels(double x, double y, int dpi = RenderDpi)
{
    // Rounds to the nearest pixel: 4.25 inches at 192 dpi is 816, and 0.75 inch at 150 dpi rounds
    // 112.5 up to 113.
    return QPoint(int(std::lround(x * dpi)), int(std::lround(y * dpi)));
}

bool MarkAt(const QImage &page, QPointF inches)
{
    const QPoint expected = InchesToPixels(inches.x(), inches.y());
    const QPoint found = MarkCornerNear(page, expected);
    // One pixel of rounding is allowed on each axis; a mark moved by a single 1/32 inch nudge is 6
    // pixels off and fails.
    return qAbs(found.x() - expected.x()) <= 1 && qAbs(found.y() - expected.y()) <= 1;
}

// An object whose printing fails, and that notes what the design said
// about printing meanwhile.
class TFailingObject : public TGGraphicControl
{
public:
    // Objects without a size have nothing to print and are passed over.
    TFailingObject() { SetBounds(0, 0, 10, 10); }
    const char *ClassName() const override { return "TFailingObject"; }
    void Paint(QPainter &, const TPaintContext &context) override
    {
        // Screen painting returns at once, so only the print loop reaches the throw.
        if (!context.Printing())
            return;
        // Records the design's printing flag at the moment of failure, so the test can check that
        // the flag was set during the loop and cleared afterwards.
        PrintingSeen = Design()->Printing();
        throw EQuandrelError(QStringLiteral("out of paper"));
    }
    // Stays false if Paint never runs while printing.
    bool PrintingSeen = false;
};

// An 8 × 8 image of pure red, saved in several formats as background art; stretched over a card,
// it turns any probe inside the card red.
QImage RedBitmap()
{
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    return red;
}

// A placeable metafile an inch square, filled red to its edges.
QByteArray RedMetafile()
{
    // Record type numbers passed to the metafile writer.
    constexpr quint16 CreateBrushIndirect = 0x02FC;
    constexpr quint16 CreatePenIndirect = 0x02FA;
    constexpr quint16 SelectObject = 0x012D;
    constexpr quint16 Rectangle = 0x041B;
    WmfWriter writer;
    writer.Raw(CreateBrushIndirect, LittleEndian::U16(0) + LittleEndian::U32(0x0000FF) + LittleEndian::U16(0));
    writer.Record(SelectObject, {0});
    writer.Record(CreatePenIndirect, {5, 0, 0, 0, 0}).Record(SelectObject, {1});
    // Covers the whole 96 × 96 unit frame, so the red reaches every edge.
    writer.Record(Rectangle, {96, 96, 0, 0});
    // With 96 units per inch, the 96-unit frame is exactly one inch square.
    return writer.Placeable(QRect(0, 0, 96, 96), 96);
}

bool IsRed(const QImage &image, QPoint p)
{
    const QRgb pixel = image.pixel(p);
    // Thresholds are used instead of an exact match, so red that was scaled or compressed into the
    // PDF still counts.
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

} // namespace

// Every slot writes its files into FFolder. Names are reused across slots, so a later slot
// overwrites an earlier file of the same name.
class TestPrintJob : public QObject
{
    Q_OBJECT

private:
    // Created with the test object and deleted with it, along with every PDF and picture written
    // inside it.
    QTemporaryDir FFolder;

    // Joins a Latin-1 file name to the temporary folder.
    QString Path(const char *name) const { return FFolder.filePath(QString::fromLatin1(name)); }

private Q_SLOTS:
    // card10 is where the last card's mark should land: 4.25, 8.5 inches plus the nudges, each
    // nudge counted in 1/32 inch.
    void cardsLandAtLayoutPlusNudges_data()
    {
        QTest::addColumn<int>("topNudge");
        QTest::addColumn<int>("leftNudge");
        QTest::addColumn<int>("verticalSpacing");
        QTest::addColumn<int>("horizontalSpacing");
        QTest::addColumn<QPointF>("card10");

        QTest::newRow("no nudges") << 0 << 0 << 0 << 0 << QPointF(4.25, 8.5);
        // A top nudge of −3 lifts every row by 3/32 inch, which is 18 pixels at 192 dpi.
        QTest::newRow("top -3") << -3 << 0 << 0 << 0 << QPointF(4.25, 8.5 - 3.0 / 32);
        QTest::newRow("vertical spacing 2 moves row 4 by 8/32") << 0 << 0 << 2 << 0 << QPointF(4.25, 8.5 + 8.0 / 32);
        // Left 5 and horizontal −4 put column 1 at 5 − 4 = 1/32 inch right of its place, while
        // column 0 moves by 5/32.
        QTest::newRow("left 5, horizontal -4") << 0 << 5 << 0 << -4 << QPointF(4.25 + 1.0 / 32, 8.5);
    }

    void cardsLandAtLayoutPlusNudges()
    {
        QFETCH(int, topNudge);
        QFETCH(int, leftNudge);
        QFETCH(int, verticalSpacing);
        QFETCH(int, horizontalSpacing);
        QFETCH(QPointF, card10);
        TDesign design;
        SampleDesign::AddCornerMark(design);
        // Brace order is top, left, vertical spacing, horizontal spacing, the same order as the
        // data columns.
        const TPrinterNudges nudges{topNudge, leftNudge, verticalSpacing, horizontalSpacing};
        PrintToPdf(design, DefaultJob(nudges), Path("nudged.pdf"));

        const TPdfPages pdf = ReadPdf(Path("nudged.pdf"));
        QCOMPARE(pdf.Count, 1);
        const QImage &page = pdf.Pages[0];
        // Letter at 192 dpi is 1632 × 2112 pixels, so a wrong paper size shows up before any mark
        // is probed.
        QCOMPARE(page.size(), QSize(8.5 * RenderDpi, 11 * RenderDpi));
        QVERIFY(MarkAt(page, card10));
        // Card 1 takes only the top and left nudges, never spacing, because it is in row 0 and
        // column 0.
        const QPointF card1(0.75 + leftNudge / 32.0, 0.5 + topNudge / 32.0);
        QVERIFY(MarkAt(page, card1));
    }

    void onlySelectedPositionsPrint()
    {
        TDesign design;
        SampleDesign::AddCornerMark(design);
        TLabelJobParameters parameters = DefaultJob();
        // Positions count from 0, so selecting 8 and 9 picks the last row, announced as Card 9 and
        // Card 10.
        parameters.Selection.SelectNone();
        parameters.Selection.SetSelected(8, true);
        parameters.Selection.SetSelected(9, true);
        const TJobRun run = PrintToPdf(design, parameters, Path("last-row.pdf"));

        QCOMPARE(run.Cards, QStringList({"Card 9", "Card 10"}));
        const QImage page = ReadPdf(Path("last-row.pdf")).Pages.value(0);
        for (int index = 0; index < 10; ++index) {
            // Row is index / 2 and column is index % 2, so index 8 is row 4, column 0; only
            // indices 8 and 9 may show a mark.
            const QPointF corner = parameters.CardOrigin(index / 2, index % 2);
            QCOMPARE(MarkAt(page, corner), index >= 8);
        }
    }

    void sheetsBecomePagesUnlessTheDriverMakesCopies_data()
    {
        QTest::addColumn<bool>("printing");
        QTest::addColumn<int>("maxCopies");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("copies");

        // A driver that makes one copy gets three pages; one that makes copies gets a single page
        // with a copy count of 3; a preview stays at one page and one copy whatever the driver
        // offers.
        QTest::newRow("driver without copies") << true << 1 << 3 << 1;
        QTest::newRow("driver makes copies") << true << 99 << 1 << 3;
        QTest::newRow("preview never asks for copies") << false << 99 << 1 << 1;
    }

    void sheetsBecomePagesUnlessTheDriverMakesCopies()
    {
        QFETCH(bool, printing);
        QFETCH(int, maxCopies);
        QFETCH(int, pages);
        QFETCH(int, copies);
        TDesign design;
        SampleDesign::AddCornerMark(design);
        TLabelJobParameters parameters = DefaultJob();
        parameters.SheetCount = 3;
        parameters.Printing = printing;
        // A 24 dpi image is enough, since only page and copy counts are checked.
        ImageJobDevice device(Letter, 24, maxCopies);
        const TJobRun run = RunJob(design, parameters, device);

        QCOMPARE(int(device.Pages.size()), pages);
        QCOMPARE(device.Copies(), copies);
        // Status lines end in two carriage returns. The first and last lines carry the first and
        // last page numbers, so with copies the last line still says page 1.
        const QString format = printing ? QStringLiteral("Printing Page %1\r\r") : QStringLiteral("Preparing Preview Page %1\r\r");
        QCOMPARE(run.Statuses.first(), format.arg(1));
        QCOMPARE(run.Statuses.last(), format.arg(pages));
    }

    void threeSheetsMakeThreePdfPages()
    {
        TDesign design;
        SampleDesign::AddCornerMark(design);
        TLabelJobParameters parameters = DefaultJob();
        parameters.SheetCount = 3;
        const TJobRun run = PrintToPdf(design, parameters, Path("three.pdf"));

        // Three sheets of ten positions give 30 card labels.
        QCOMPARE(run.Cards.size(), 30);
        // Read at 48 dpi to save time; 4.3, 8.55 inches is just inside card 10's mark, at pixel
        // 206, 410, so every page must carry all ten cards.
        const TPdfPages pdf = ReadPdf(Path("three.pdf"), 48);
        QCOMPARE(pdf.Count, 3);
        for (const QImage &page : pdf.Pages)
            QVERIFY(IsDark(page, InchesToPixels(4.25 + 0.05, 8.5 + 0.05, 48)));
    }

    void outlinePageHoldsOnlyFrames()
    {
        TDesign design;
        SampleDesign::AddCornerMark(design);
        // The design holds a mark, a label and red background art, and none of these may appear in
        // outline mode.
        AddLabel(design, QStringLiteral("Hidden words"));
        QVERIFY(RedBitmap().save(Path("art.bmp"), "BMP"));
        TLabelJobParameters parameters = DefaultJob();
        parameters.Outline = true;
        parameters.BackgroundFile = Path("art.bmp");
        PrintToPdf(design, parameters, Path("outline.pdf"));

        const TPdfPages pdf = ReadPdf(Path("outline.pdf"), 96);
        QCOMPARE(pdf.Count, 1);
        // The PDF holds no text at all, so the label's words were left out, not merely covered.
        QVERIFY(pdf.Text.trimmed().isEmpty());
        const QImage &page = pdf.Pages[0];
        for (int index = 0; index < 10; ++index) {
            const QPointF corner = parameters.CardOrigin(index / 2, index % 2);
            // At 96 dpi a 3.5 × 2 inch card is 336 × 192 pixels.
            const QPoint topLeft = InchesToPixels(corner.x(), corner.y(), 96);
            const QPoint bottomRight = InchesToPixels(corner.x() + 3.5, corner.y() + 2.0, 96);
            // The frame's edges, and white inside where mark, text and art would be.
            QVERIFY(qGray(page.pixel(topLeft.x() + 100, topLeft.y())) < 250);
            QVERIFY(qGray(page.pixel(topLeft.x(), topLeft.y() + 50)) < 250);
            QVERIFY(qGray(page.pixel(bottomRight.x() - 1, topLeft.y() + 50)) < 250);
            // The points are four pixels in from two opposite corners, plus one near the middle.
            for (const QPoint inside : {topLeft + QPoint(4, 4), topLeft + QPoint(80, 70), bottomRight - QPoint(4, 4)})
                QCOMPARE(page.pixel(inside), qRgb(255, 255, 255));
        }
    }

    void cropMarksLieOutsideEveryCard_data()
    {
        // Cards stay 3.5 × 2 inches, so any pitch above that leaves a gap where inner marks can
        // go.
        QTest::addColumn<double>("hPitch");
        QTest::addColumn<double>("vPitch");
        QTest::addColumn<QList<QPointF>>("marks");

        // Spots on the marks, 1/8 inch from the corners they belong to.
        QTest::newRow("touching cards, marks around the sheet only")
            << 3.5 << 2.0
            << QList<QPointF>{{0.625, 0.5}, {0.75, 0.375}, {4.25, 0.375}, {0.625, 2.5}, {7.875, 0.5}, {0.75, 8.625}};
        // At a 3.75 pitch, 4.375 is midway between card 1's right edge at 4.25 and card 2's left
        // edge at 4.5; 2.625 lies between rows that end at 2.5 and begin at 2.75.
        QTest::newRow("spaced cards, marks between them too")
            << 3.75 << 2.25 << QList<QPointF>{{0.625, 0.5}, {4.375, 0.5}, {0.75, 2.625}, {4.375, 2.5}, {4.5, 2.625}};
        // With only 1/20 inch between cards, only the two marks outside card 1 are checked.
        QTest::newRow("cards 1/20 inch apart") << 3.55 << 2.05 << QList<QPointF>{{0.625, 0.5}, {0.75, 0.375}};
    }

    void cropMarksLieOutsideEveryCard()
    {
        QFETCH(double, hPitch);
        QFETCH(double, vPitch);
        QFETCH(QList<QPointF>, marks);
        TDesign design;
        TLabelJobParameters parameters = DefaultJob();
        parameters.HPitch = hPitch;
        parameters.VPitch = vPitch;
        // Four rows of two give the eight cards checked below.
        parameters.Down = 4;
        // With no objects and no crop marks the page must be blank, so any ink found later comes
        // from the marks.
        PrintToPdf(design, parameters, Path("no-marks.pdf"));
        QVERIFY(AllWhite(ReadPdf(Path("no-marks.pdf")).Pages.value(0)));

        parameters.CropMarks = true;
        PrintToPdf(design, parameters, Path("marks.pdf"));
        const QImage page = ReadPdf(Path("marks.pdf")).Pages.value(0);
        for (const QPointF &mark : marks)
            QVERIFY2(IsDark(page, InchesToPixels(mark.x(), mark.y())),
                     qPrintable(QStringLiteral("no mark at %1, %2").arg(mark.x()).arg(mark.y())));
        for (int index = 0; index < 8; ++index) {
            const QPointF corner = parameters.CardOrigin(index / 2, index % 2);
            // A QRect built from two points includes both corners, hence the minus one, which
            // keeps the rectangle to the card's own pixels.
            const QRect card(InchesToPixels(corner.x(), corner.y()),
                             InchesToPixels(corner.x() + 3.5, corner.y() + 2.0) - QPoint(1, 1));
            QVERIFY2(AllWhite(page.copy(card)), qPrintable(QStringLiteral("a mark on card %1").arg(index + 1)));
        }
    }

    void textStaysTextInThePdf()
    {
        TDesign design;
        AddLabel(design, QStringLiteral("Quandrel Cards Ltd"));
        TLabelJobParameters parameters = DefaultJob();
        // Only position 0 prints, so the words appear once in the extracted text.
        parameters.Selection.SelectNone();
        parameters.Selection.SetSelected(0, true);
        PrintToPdf(design, parameters, Path("text.pdf"));

        QVERIFY(ReadPdf(Path("text.pdf"), 24).Text.contains(QLatin1String("Quandrel Cards Ltd")));
        const QStringList fonts = PopplerTools::Fonts(Path("text.pdf"));
        // Exactly one font is embedded for the label, from the sans family checked next.
        QCOMPARE(fonts.size(), 1);
        QVERIFY(fonts[0].startsWith(QLatin1String("LiberationSans")));
    }

    void richTextStaysTextInThePdf()
    {
        TDesign design;
        auto rich = std::make_unique<TGPRichBaseLabel>();
        rich->SetBounds(10, 10, 250, 60);
        // The RTF has three runs: plain text in one face, bold text, and italic text in a second
        // face, so at least three fonts must come out.
        rich->RTFText().SetRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}"
                               "\\f0\\fs24 Mixed {\\b bold} and {\\f1\\i serif} words}");
        design.Add(std::move(rich));
        TLabelJobParameters parameters = DefaultJob();
        parameters.Selection.SelectNone();
        parameters.Selection.SetSelected(0, true);
        PrintToPdf(design, parameters, Path("rich.pdf"));

        // The extracted text must run on across the format changes with single spaces.
        QVERIFY(ReadPdf(Path("rich.pdf"), 24).Text.contains(QLatin1String("Mixed bold and serif words")));
        const QStringList fonts = PopplerTools::Fonts(Path("rich.pdf"));
        QVERIFY2(fonts.size() >= 3, qPrintable(fonts.join(u',')));
    }

    // The page shows the lines as the card breaks them, and no placeholder
    // for an object without text.
    void multiLineTextPrintsItsWrappedLinesWithoutPlaceholder()
    {
        TDesign design;
        auto lines = std::make_unique<TGMultiLineLabel>();
        lines->Items().SetStrings({QStringLiteral("Business cards printed while you wait around the corner")});
        lines->SetWordWrap(true);
        lines->SetBounds(10, 10, 150, 80);
        TGMultiLineLabel *wrapped = lines.get();
        design.Add(std::move(lines));
        auto empty = std::make_unique<TGMultiLineLabel>();
        empty->SetBounds(10, 100, 150, 40);
        design.Add(std::move(empty));
        // Taken before printing. The printed text must hold each of these lines, and the lines
        // must be the same afterwards, so printing does not leave the label rewrapped.
        const QStringList shown = wrapped->DisplayLines();
        // More than one line shows that the 150-wide bounds really split the sentence.
        QVERIFY(shown.size() > 1);
        TLabelJobParameters parameters = DefaultJob();
        parameters.Selection.SelectNone();
        parameters.Selection.SetSelected(0, true);
        PrintToPdf(design, parameters, Path("lines.pdf"));

        const QString text = ReadPdf(Path("lines.pdf"), 24).Text;
        for (const QString &line : shown)
            QVERIFY2(text.contains(line), qPrintable(text));
        // The second label has no strings and must add nothing to the text.
        QVERIFY(!text.contains(QLatin1String("<blank>")));
        QCOMPARE(wrapped->DisplayLines(), shown);
    }

    void previewReplaysToThePixelsOfThePrintedFirstCard()
    {
        TDesign design;
        SampleDesign::AddCornerMark(design);
        AddLabel(design, QStringLiteral("Preview me"));
        auto frame = std::make_unique<TGLabelShapes>();
        frame->SetName(QStringLiteral("Frame"));
        frame->SetShape(TShapeType::stEllipse);
        frame->SetBounds(200, 20, 120, 150);
        frame->Pen().SetWidth(3);
        frame->Pen().SetColor(TColors::clBlue);
        design.Add(std::move(frame));
        // Both devices use the same resolution, so their images can be compared pixel for pixel.
        constexpr int Dpi = 150;

        TLabelJobParameters preview = DefaultJob();
        // Even with the default selection the preview records only the first card, as
        // previewRun.Cards confirms.
        preview.Printing = false;
        TRecordingJobDevice recorder(Letter, Dpi);
        const TJobRun previewRun = RunJob(design, preview, recorder);
        TLabelJobParameters print = DefaultJob();
        // The print selects only position 0, so both pages hold exactly one card.
        print.Selection.SelectNone();
        print.Selection.SetSelected(0, true);
        ImageJobDevice printer(Letter, Dpi);
        RunJob(design, print, printer);

        QCOMPARE(previewRun.Cards, QStringList({"Card 1"}));
        const TRecordedJob recorded(recorder.Stream());
        QCOMPARE(recorded.PageCount(), 1);
        const QImage replayed = recorded.RenderPage(0, Dpi);
        const QImage printed = printer.Pages.value(0);
        QCOMPARE(replayed.size(), printed.size());
        // Inside the silver frame every pixel is the print's; outside the
        // first card the page is blank.
        const QRect card(InchesToPixels(0.75, 0.5, Dpi), InchesToPixels(0.75 + 3.5, 0.5 + 2.0, Dpi));
        // Three pixels in skips the silver frame that only the preview draws.
        const QRect inside = card.adjusted(3, 3, -3, -3);
        QCOMPARE(replayed.copy(inside), printed.copy(inside));
        // The frame's top edge, 100 pixels along, must be silver 192, 192, 192.
        QCOMPARE(replayed.pixel(card.topLeft() + QPoint(100, 0)), qRgb(192, 192, 192));
        // 3.5 inches at 150 dpi is 525 pixels to the right, where card 2 would be.
        const QRect secondCard = card.translated(InchesToPixels(3.5, 0, Dpi));
        QVERIFY(AllWhite(replayed.copy(secondCard)));
    }

    // A recorded drawing leaves out what it set to a fresh painter's
    // defaults, such as a black pen for text; it must not take the colour
    // of whatever was drawn before it, the preview's silver frame or a blue
    // outline.
    void recordedTextKeepsItsColourAfterOtherDrawing()
    {
        TDesign design;
        AddLabel(design, QStringLiteral("Black words"));
        auto outline = std::make_unique<TGLabelShapes>();
        outline->SetName(QStringLiteral("Outline"));
        outline->SetBounds(250, 100, 60, 60);
        outline->Pen().SetColor(TColors::clBlue);
        design.Add(std::move(outline));
        AddLabel(design, QStringLiteral("More words"));
        // At(2) is the third object added, the second label, which AddLabel placed on top of the
        // first; moving it down keeps the two word boxes apart.
        design.At(2)->SetBounds(40, 130, 200, 30);
        TLabelJobParameters preview = DefaultJob();
        preview.Printing = false;
        // Recorded at 300 dpi and replayed at 150, so the replay must scale the drawing.
        TRecordingJobDevice recorder(Letter, 300);
        RunJob(design, preview, recorder);

        const QImage page = TRecordedJob(recorder.Stream()).RenderPage(0, 150);
        const QPoint card(112, 75); // 0.75 × 0.5 inch at 150 pixels per inch
        // Each box lies over one label's words; the second sits 110 pixels below the first.
        for (const QRect &words : {QRect(card + QPoint(60, 90), QSize(300, 45)),
                                   QRect(card + QPoint(60, 200), QSize(300, 45))}) {
            // Silver or blue text has no dark pixel at all.
            int black = 0;
            for (int y = words.top(); y <= words.bottom(); ++y)
                for (int x = words.left(); x <= words.right(); ++x)
                    black += page.pixelColor(x, y).value() < 60;
            QVERIFY(black > 50);
        }
    }

    void previewOfAnUnselectedFirstPositionIsEmpty()
    {
        TDesign design;
        SampleDesign::AddCornerMark(design);
        TLabelJobParameters preview = DefaultJob();
        preview.Printing = false;
        // Only position 0 is unselected, and the preview shows just that position, so nothing is
        // drawn.
        preview.Selection.SetSelected(0, false);
        TRecordingJobDevice recorder(Letter, 48);
        const TJobRun run = RunJob(design, preview, recorder);

        QVERIFY(run.Cards.isEmpty());
        const QImage page = TRecordedJob(recorder.Stream()).RenderPage(0, 48);
        // The recording still holds a page, blank rather than missing.
        QVERIFY(!page.isNull());
        QVERIFY(AllWhite(page));
    }

    void backgroundArtFollowsItsNameAndTheCardSize_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("kind");

        // The kind is stored as an int so the data column needs no registered type.
        QTest::newRow("bitmap") << "art.bmp" << int(TBackgroundArt::TKind::bkBitmap);
        // .BMP anywhere in the name counts, in any letter case.
        QTest::newRow(".BMP inside the name") << "art.BMP.old" << int(TBackgroundArt::TKind::bkBitmap);
        // A .jpg file is accepted as a bitmap because of the bytes it holds.
        QTest::newRow("jpeg, read by content") << "art.jpg" << int(TBackgroundArt::TKind::bkBitmap);
        QTest::newRow("format the card cannot show") << "art.png" << int(TBackgroundArt::TKind::bkNone);
        QTest::newRow("missing bitmap") << "missing.bmp" << int(TBackgroundArt::TKind::bkNone);
        QTest::newRow("metafile") << "art.wmf" << int(TBackgroundArt::TKind::bkMetafile);
        QTest::newRow("damaged metafile") << "junk.wmf" << int(TBackgroundArt::TKind::bkNone);
        // PNG bytes under a .bmp name are refused, so both the name and the content must fit.
        QTest::newRow("bitmap name, other content") << "fake.bmp" << int(TBackgroundArt::TKind::bkNone);
    }

    void backgroundArtFollowsItsNameAndTheCardSize()
    {
        QFETCH(QString, fileName);
        QFETCH(int, kind);
        // Every file is written for every row, so rows differ only in which name they pick.
        for (const char *name : {"art.bmp", "art.BMP.old"})
            QVERIFY(RedBitmap().save(Path(name), "BMP"));
        QVERIFY(RedBitmap().save(Path("art.png"), "PNG"));
        QVERIFY(RedBitmap().save(Path("art.jpg"), "JPG"));
        QVERIFY(RedBitmap().save(Path("fake.bmp"), "PNG"));
        // A real placeable metafile, and 300 bytes of junk under a .wmf name.
        for (const auto &[name, bytes] : {std::pair{"art.wmf", RedMetafile()}, std::pair{"junk.wmf", QByteArray(300, 'x')}}) {
            QFile file(Path(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        TCardLayout layout;
        // Cards of 3 × 1.5 inches on a 4 inch pitch leave an inch between columns, where red must
        // not reach.
        layout.Width = 3.0f;
        layout.Height = 1.5f;
        layout.HPitch = 4.0f;
        TLabelJobParameters parameters = TLabelJobParameters::FromLayout(layout, TPrinterNudges());
        parameters.BackgroundFile = Path(fileName.toLatin1().constData());
        TDesign design;
        TLabelPrintJob job(design, parameters);
        TPdfJobDevice device(Path("art.pdf"), TCardLayout::PapersizeLetter);
        TReportJob report(device);
        job.Execute(report);

        // Rows whose art is refused still print, only without art.
        QCOMPARE(int(job.Background().Kind()), kind);
        const QImage page = ReadPdf(Path("art.pdf"), 48).Pages.value(0);
        const bool drawn = kind != int(TBackgroundArt::TKind::bkNone);
        // Row 1, column 1: the art covers the 3 × 1.5 inch card and no more.
        const QPointF card = parameters.CardOrigin(1, 1);
        // 0.1 inch in from the card's top-left and bottom-right corners is red only when art was
        // loaded.
        QCOMPARE(IsRed(page, InchesToPixels(card.x() + 0.1, card.y() + 0.1, 48)), drawn);
        QCOMPARE(IsRed(page, InchesToPixels(card.x() + 2.9, card.y() + 1.4, 48)), drawn);
        // 3.2 inches across lies in the gap past the 3 inch width, and 1.75 down lies below the
        // 1.5 inch height.
        QVERIFY(!IsRed(page, InchesToPixels(card.x() + 3.2, card.y() + 0.5, 48)));
        QVERIFY(!IsRed(page, InchesToPixels(card.x() + 1.0, card.y() + 1.75, 48)));
    }

    void printingIsSetForTheLoopAndClearedOnFailure()
    {
        TDesign design;
        auto failing = std::make_unique<TFailingObject>();
        TFailingObject *object = failing.get();
        design.Add(std::move(failing));
        // Removed first, so the last check shows the failed job left no file, rather than finding
        // one from an earlier run.
        QFile::remove(Path("failed.pdf"));

        // The error thrown in Paint passes through Execute to the caller.
        QVERIFY_THROWS_EXCEPTION(EQuandrelError, PrintToPdf(design, DefaultJob(), Path("failed.pdf")));
        QVERIFY(object->PrintingSeen);
        // The design's printing flag is cleared again even though the loop ended with an
        // exception.
        QVERIFY(!design.Printing());
        QVERIFY(!QFile::exists(Path("failed.pdf")));
    }

    void everyPositionOfA10By30LayoutPrints()
    {
        TCardLayout layout;
        // Ten across and thirty down of small cards give 300 positions on one Letter sheet,
        // reaching 8.28 × 10.69 inches.
        layout.Across = 10;
        layout.Down = 30;
        layout.Width = 0.8f;
        layout.Height = 0.34f;
        layout.HPitch = 0.82f;
        layout.VPitch = 0.35f;
        layout.LeftMargin = 0.1f;
        layout.TopMargin = 0.2f;
        TDesign design;
        SampleDesign::AddCornerMark(design);
        const TLabelJobParameters parameters = TLabelJobParameters::FromLayout(layout, TPrinterNudges());
        const TJobRun run = PrintToPdf(design, parameters, Path("dense.pdf"));

        // 300 labels, the last one numbered 300, so the numbering runs past two digits.
        QCOMPARE(run.Cards.size(), 300);
        QCOMPARE(run.Cards.last(), QStringLiteral("Card 300"));
        const QImage page = ReadPdf(Path("dense.pdf")).Pages.value(0);
        // Row 29, column 9 is the last card, at the bottom right; row 12, column 7 is one in the
        // middle.
        QVERIFY(MarkAt(page, parameters.CardOrigin(29, 9)));
        QVERIFY(MarkAt(page, parameters.CardOrigin(12, 7)));
    }

    // Clip art and background art that are metafiles reach the PDF as
    // drawing and text, not as pictures, also after the design was saved and
    // opened again.
    void metafileArtPrintsAsVectorsFromAReopenedDesign()
    {
        // QUANDREL_ART_FOLDER is a macro holding the art folder's path.
        const QString art = QStringLiteral(QUANDREL_ART_FOLDER "/clipart/");
        TDesign saved;
        auto image = std::make_unique<TGImage>();
        image->SetName(QStringLiteral("Badge"));
        image->SetBounds(10, 10, 100, 100);
        image->Picture().LoadFromFile(art + "badge.wmf");
        saved.Add(std::move(image));
        // The filer learns the object classes through StandardClasses, which it needs to rebuild
        // the image on load.
        const TGLabelObjectFiler filer(StandardClasses());
        filer.SaveToFile(saved, Path("badge.qdl"));
        TDesign reopened;
        // Loading into a fresh design shows that the metafile survives a trip through the file
        // format.
        TGLabelObjectFiler(StandardClasses()).LoadFromFile(reopened, Path("badge.qdl"));
        QCOMPARE(reopened.Count(), 1);

        TLabelJobParameters parameters = DefaultJob();
        parameters.BackgroundFile = art + "envelope.wmf";
        PrintToPdf(reopened, parameters, Path("vectors.pdf"));
        const QString text = PopplerTools::Text(Path("vectors.pdf"));
        // Each word appears once per card on ten cards, so both the clip art and the background
        // drew their text.
        QCOMPARE(text.count(QStringLiteral("NEW")), 10);
        QCOMPARE(text.count(QStringLiteral("AIR")), 10);
        // No picture is drawn at all, so both metafiles became vector drawing.
        QCOMPARE(PopplerTools::Pictures(Path("vectors.pdf")).Drawn, 0);
    }

    void shapeTexturePrintsOnceAndGradientStaysVectors()
    {
        TDesign design;
        QImage texture(8, 8, QImage::Format_RGB32);
        texture.fill(qRgb(0, 128, 0));
        auto textured = std::make_unique<TDidedErero>();
        textured->SetName(QStringLiteral("Textured"));
        textured->SetBounds(10, 10, 100, 60);
        // The first shape is filled with the 8 × 8 texture; the second keeps its default surface.
        textured->SetSurfaceType(Gsshape::TSurfaceType::stBrushImage);
        textured->Image().SetImage(texture);
        design.Add(std::move(textured));
        auto graded = std::make_unique<TDidedErero>();
        graded->SetName(QStringLiteral("Graded"));
        graded->SetBounds(120, 10, 100, 60);
        design.Add(std::move(graded));
        PrintToPdf(design, DefaultJob(), Path("shapes.pdf"));

        // Many tiles on ten cards, one picture; the gradient adds none.
        const PopplerTools::TPictureUse pictures = PopplerTools::Pictures(Path("shapes.pdf"));
        // More than ten draws, because the tile repeats within each of the ten cards.
        QVERIFY(pictures.Drawn > 10);
        // Exactly one picture is stored: every tile shares one image, and the second shape stores
        // none.
        QCOMPARE(pictures.Stored, 1);
    }

    void complexDesignsWarnInTheCompletionText_data()
    {
        // kind 0 adds nothing, 1 adds a TDidedErero and 2 adds a TGVodirOriz, as the test below
        // builds them.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("complex");

        QTest::newRow("text and shapes") << 0 << false;
        QTest::newRow("DidedErero") << 1 << true;
        QTest::newRow("VodirOriz") << 2 << true;
    }

    void complexDesignsWarnInTheCompletionText()
    {
        QFETCH(int, kind);
        QFETCH(bool, complex);
        TDesign design;
        SampleDesign::AddCornerMark(design);
        if (kind == 1)
            design.Add(std::make_unique<TDidedErero>());
        if (kind == 2)
            design.Add(std::make_unique<TGVodirOriz>());
        TLabelJobParameters preview = DefaultJob();
        preview.Printing = false;

        // The job is never run; its completion text already depends on the design.
        const TLabelPrintJob job(design, preview);
        QCOMPARE(TLabelPrintJob::IsComplex(design), complex);
        QCOMPARE(job.FinalText(false, QString()).contains(QLatin1String("complex shapes or text")), complex);
        // With true, the text is only the cancel message, with no warning even for complex
        // designs.
        QCOMPARE(job.FinalText(true, QString()), QStringLiteral("\rBusiness Card Preview Canceled!"));
    }

    // A queue's job reaches the print service only when it ends well: the
    // whole paper at its real size, the sheets as the driver's copies.
    void aQueueJobIsHandedOverOnlyWhenItEndsWell_data()
    {
        QTest::addColumn<bool>("abort");
        QTest::newRow("ends well") << false;
        QTest::newRow("aborted") << true;
    }

    void aQueueJobIsHandedOverOnlyWhenItEndsWell()
    {
        QFETCH(bool, abort);
        TDesign design;
        SampleDesign::AddCornerMark(design);
        TFakeSpooler spooler;
        TSpoolerJobDevice device(spooler, QStringLiteral("Office"), QPageSize(QPageSize::Letter));
        TReportJob report(device);
        TLabelJobParameters parameters = DefaultJob();
        // Two sheets should reach the spooler as one page with two copies.
        parameters.SheetCount = 2;
        TLabelPrintJob job(design, parameters);
        if (abort)
            job.OnCardLabel = [&report](const QString &) { report.Abort(); };
        job.Execute(report);

        QCOMPARE(spooler.Jobs.size(), abort ? 0 : 1);
        if (abort)
            return;
        // The device keeps the id that the fake spooler gave the job.
        QCOMPARE(device.JobId(), 41);
        QCOMPARE(spooler.Jobs[0].Copies, 2);
        QCOMPARE(spooler.PageCounts[0], 1);
        // 612 × 792 points is 8.5 × 11 inches at 72 points per inch, the whole paper.
        QCOMPARE(spooler.PagePoints[0].toSize(), QSize(612, 792));
        // The spooled file is gone once handed over; its bytes remain in the fake spooler's
        // Documents.
        QVERIFY(!QFile::exists(spooler.Jobs[0].FileName));
        QFile kept(Path("queue.pdf"));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write(spooler.Documents[0]);
        kept.close();
        const QImage page = ReadPdf(kept.fileName(), 48).Pages.value(0);
        // Marks on both card 10 and card 1, so the page is cut at neither end.
        QVERIFY(IsDark(page, InchesToPixels(4.25 + 0.05, 8.5 + 0.05, 48)));
        QVERIFY(IsDark(page, InchesToPixels(0.75 + 0.05, 0.5 + 0.05, 48)));
    }

    void unwritablePdfFails()
    {
        TDesign design;
        SampleDesign::AddCornerMark(design);
        const QString fileName = Path("no-such-folder/out.pdf");
        try {
            PrintToPdf(design, DefaultJob(), fileName);
            QFAIL("printing into a missing folder succeeded");
        } catch (const EQuandrelError &e) {
            // The message names the full path that could not be written.
            QCOMPARE(e.message(), QStringLiteral("Unable to write to ") + fileName);
        }
        // The printing flag is also cleared after a failure to open the file.
        QVERIFY(!design.Printing());
    }

    void damagedRecordingsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("stream");

        // A valid stream holding one page, which the next row cuts short.
        const QByteArray good = TRecordedJob::Encode(Letter, 300, {QByteArray("page")});
        QTest::newRow("empty") << QByteArray();
        // The last two bytes are missing.
        QTest::newRow("cut short") << good.left(good.size() - 2);
        // A PDF header in place of a recording.
        QTest::newRow("not a recording") << QByteArray("%PDF-1.4 and so on, long enough to be read");
        QTest::newRow("huge page count") << TRecordedJob::Encode(Letter, 300, {}).replace(30, 4, "\x7f\xff\xff\xff");
        // A resolution of 0 is refused even though the rest of the stream is valid.
        QTest::newRow("no resolution") << TRecordedJob::Encode(Letter, 0, {QByteArray("page")});
    }

    void damagedRecordingsAreRefused()
    {
        QFETCH(QByteArray, stream);
        // Each row must throw while the constructor decodes the stream.
        QVERIFY_THROWS_EXCEPTION(EQuandrelError, TRecordedJob{stream});
    }
};

// Creates the application object and runs every slot in order.
QTEST_MAIN(TestPrintJob)
#include "tst_print_job.moc"
