/*
 * Tests the printer calibration page: it is printed through the label print job into a PDF, and
 * the crosshairs, scale marks and instruction text must follow the margin nudges and paper it was
 * printed with. Each test writes its PDF into a temporary folder with PrintPage, then reads it
 * back through PopplerTools. One test renders the page at Dpi and measures marks with
 * CalibrationMarks. The other extracts the text and looks for phrases. Data rows carry the paper
 * as an int page-size id and the two nudges in 1/32 inch.
 */
#include "CalibrationMarks.h"
#include "PopplerTools.h"

#include "core/TDesign.h"
#include "printing/TCalibrationPage.h"
#include "printing/TCardLayout.h"
#include "printing/TLabelJobParameters.h"
#include "printing/TLabelPrintJob.h"
#include "printing/TPdfJobDevice.h"
#include "printing/TReportJob.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using CalibrationMarks::Dpi;

namespace {

// One nudge unit in inches; a nudge of 3 moves printing 3/32 = 0.09375 inch.
constexpr double Step = 1.0 / 32.0;

// The calibration page through the print job into a PDF, as the menu
// command and the batch tool print it.
void PrintPage(const QString &fileName, const QPageSize &paper, TPrinterNudges nudges)
{
    // No objects are added to the design, so whatever is printed comes from the calibration
    // parameters.
    TDesign design;
    TLabelJobParameters parameters = TLabelJobParameters::FromLayout(TCardLayout(), nudges);
    // The nudges go into the layout parameters and into the calibration page as well, so the page
    // both moves by them and can state them.
    parameters.Calibration.emplace(paper, nudges);
    TPdfJobDevice device(fileName, paper);
    TReportJob report(device);
    TLabelPrintJob(design, parameters).Execute(report);
}

// Only the two margin nudges are set; every other field keeps its default.
TPrinterNudges Nudges(int left, int top)
{
    TPrinterNudges nudges;
    nudges.LeftMarginNudge = left;
    nudges.TopMarginNudge = top;
    return nudges;
}

QString Where(QPointF measured, QPointF expected)
{
    return QStringLiteral("at (%1, %2) inches, expected (%3, %4)")
        .arg(measured.x(), 0, 'f', 4).arg(measured.y(), 0, 'f', 4).arg(expected.x(), 0, 'f', 4).arg(expected.y(), 0, 'f', 4);
}

} // namespace

class TestCalibrationPage : public QObject
{
    Q_OBJECT

private:
    // One folder serves all rows; file names carry the data tag so rows never overwrite each
    // other's PDF, and the folder is removed with the test object.
    QTemporaryDir FFolder;

    QString Path(const QString &name) const { return FFolder.filePath(name); }

private Q_SLOTS:
    // Each crosshair is 1 inch from its two nearest paper edges, moved by
    // the margin nudges in 1/32 inch; the scales stay where they are, their
    // numbered marks where a nudge of that number puts the crosshair.
    void crosshairsLieAtTheirDistancesFromThePaperEdges_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");

        QTest::newRow("Letter, no nudges") << int(QPageSize::Letter) << 0 << 0;
        QTest::newRow("Letter, right and up") << int(QPageSize::Letter) << 3 << -5;
        QTest::newRow("A4, no nudges") << int(QPageSize::A4) << 0 << 0;
        QTest::newRow("A4, furthest left and down") << int(QPageSize::A4) << -8 << 8;
        // Nudges of ±10 lie outside the -8..8 range the scale marks cover, yet the crosshairs must
        // still move the full 10/32 inch.
        QTest::newRow("settings file, beyond the arrows") << int(QPageSize::Letter) << 10 << -10;
    }

    void crosshairsLieAtTheirDistancesFromThePaperEdges()
    {
        QFETCH(int, paper);
        QFETCH(int, left);
        QFETCH(int, top);
        // The column holds an int and is cast back to a page-size id here.
        const QPageSize pageSize{QPageSize::PageSizeId(paper)};
        const QString fileName = Path(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
        PrintPage(fileName, pageSize, Nudges(left, top));

        // Rendering at Dpi makes one pixel 1/Dpi inch, the unit of every tolerance below.
        const QImage page = PopplerTools::Render(fileName, Dpi);
        // The PDF's page is in whole points, 0.1 mm short of A4's width.
        QCOMPARE(page.size(), pageSize.sizePoints() * Dpi / 72);
        const QSizeF inches = pageSize.size(QPageSize::Inch);
        // Positive nudges move right and down: left 3, top -5 gives a shift of (0.09375, -0.15625)
        // inch.
        const QPointF shift(left * Step, top * Step);
        // The four corners' crosshairs, 1 inch in from both nearest edges; on Letter (8.5 x 11 in)
        // these are (1, 1), (7.5, 1), (1, 10) and (7.5, 10).
        const QPointF unshifted[] = {QPointF(1, 1), QPointF(inches.width() - 1, 1), QPointF(1, inches.height() - 1),
                                     QPointF(inches.width() - 1, inches.height() - 1)};
        for (const QPointF &centre : unshifted) {
            const QPointF expected = centre + shift;
            const QPointF measured = CalibrationMarks::CrosshairCentre(page, expected);
            // Allows half a pixel of error in each axis separately.
            QVERIFY2(std::abs(measured.x() - expected.x()) <= 0.5 / Dpi
                         && std::abs(measured.y() - expected.y()) <= 0.5 / Dpi,
                     qPrintable(Where(measured, expected)));
        }

        // The numbered marks: under crosshair A and across the page's middle
        // (left margin), beside A and down the page's middle (top margin).
        for (int mark = -8; mark <= 8; mark += 4) {
            // Marks -8, -4, 0, 4 and 8 are checked; mark 4 lies 0.125 inch from the zero point.
            const double at = mark * Step;
            // Each point pairs the measured position (x) with the expected one (y); they are not
            // page coordinates, and the check below compares the two.
            const QPointF acrossUnderA(CalibrationMarks::MarkMiddle(page, true, 1 + at, 1.87), 1 + at);
            // The middle scales are tied to half the page: on Letter, mark 4 across the page is
            // expected at 4.25 + 0.125 = 4.375 inches.
            const QPointF acrossMiddle(
                CalibrationMarks::MarkMiddle(page, true, inches.width() / 2 + at, inches.height() - 0.88),
                inches.width() / 2 + at);
            const QPointF downBesideA(CalibrationMarks::MarkMiddle(page, false, 1 + at, 2.62), 1 + at);
            const QPointF downMiddle(
                CalibrationMarks::MarkMiddle(page, false, inches.height() / 2 + at, inches.width() - 1.38),
                inches.height() / 2 + at);
            // Measured and expected must agree within half a pixel at Dpi.
            for (const QPointF &found : {acrossUnderA, acrossMiddle, downBesideA, downMiddle})
                QVERIFY2(std::abs(found.x() - found.y()) <= 0.5 / Dpi,
                         qPrintable(QStringLiteral("mark %1 at %2 inches, expected %3")
                                        .arg(mark).arg(found.x(), 0, 'f', 4).arg(found.y(), 0, 'f', 4)));
        }
    }

    // Each row gives the sentence the page should print: a positive nudge reads "Increase by", a
    // negative one "Decrease by" with its size, zero "None".
    void pageSaysWhatToMeasureAndWhichValuesItWasPrintedWith_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<QStringList>("phrases");

        QTest::newRow("Letter") << int(QPageSize::Letter) << 3 << -5
                                << QStringList{"Printed on Letter (8.5 x 11 in) paper with Left Margin nudge: "
                                               "Increase by 3/32\" and Top Margin nudge: Decrease by 5/32\"."};
        QTest::newRow("A4") << int(QPageSize::A4) << 0 << 0
                            << QStringList{"Printed on A4 (210 x 297 mm) paper with Left Margin nudge: None and "
                                           "Top Margin nudge: None."};
    }

    void pageSaysWhatToMeasureAndWhichValuesItWasPrintedWith()
    {
        QFETCH(int, paper);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(QStringList, phrases);
        const QString fileName = Path(QStringLiteral("text-%1.pdf").arg(QTest::currentDataTag()));
        PrintPage(fileName, QPageSize(QPageSize::PageSizeId(paper)), Nudges(left, top));

        // Compared without white space: lines may break anywhere Qt finds
        // fit, "n/32" included.
        const auto squeezed = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
        // The PDF's text is squeezed once, and each phrase is squeezed the same way before the
        // search.
        const QString text = squeezed(PopplerTools::Text(fileName));
        // Phrases every calibration page carries, whatever the paper or nudges, are added to the
        // row's own.
        phrases << QStringLiteral("Printer Calibration Page")
                << QStringLiteral("exactly 1 inch (25.4 mm) from the two paper edges")
                << QStringLiteral("File > Printer Fine Tuning")
                << QStringLiteral("a positive number n means \"Increase by n/32\"\" (printing moves right or down)")
                << QStringLiteral("lay a ruler along the scale under crosshair A with its zero exactly on the left "
                                  "edge of the paper")
                << QStringLiteral("fold the sheet in half, top edge exactly onto bottom edge")
                << QStringLiteral("Then print this page again") << QStringLiteral("ruler from the left edge")
                << QStringLiteral("fold top edge onto bottom edge");
        for (const QString &phrase : phrases)
            QVERIFY2(text.contains(squeezed(phrase)), qPrintable(phrase + QStringLiteral(" not in: ") + text));
    }
};

// Q_OBJECT in a .cpp needs the generated moc file included at its end.
QTEST_MAIN(TestCalibrationPage)
#include "tst_calibration_page.moc"
