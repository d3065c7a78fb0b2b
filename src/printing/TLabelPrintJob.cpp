/*
 * Runs a card sheet through a report job. Execute hooks BeforePrintLabels and PrintLabels onto the
 * job's events, and the job then calls them in that order. BeforePrintLabels turns extra sheets
 * into driver copies where it can, and asks the device whether it reuses the card, which leaves
 * FCardReuse set or null for the loop. PrintLabels walks the rows and columns sheet by sheet, and
 * PrintPosition draws each selected position as a frame, a placed card or a freshly drawn card,
 * with crop marks after it. FinalText picks the closing message from the parameters and the
 * design.
 */
#include "printing/TLabelPrintJob.h"

#include "core/TDesign.h"
#include "platform/TReport.h"
#include "printing/TJobDevice.h"
#include "printing/TReportJob.h"

#include <QDir>

namespace {

// The design's objects see Printing set for the whole loop and cleared
// again however it ends.
class TPrintingGuard
{
public:
    // The flag is set on construction and cleared by the destructor, so a throw from drawing still
    // clears it. Copying is deleted so that the flag is cleared exactly once.
    explicit TPrintingGuard(TDesign &design) : FDesign(design) { FDesign.SetPrinting(true); }
    ~TPrintingGuard() { FDesign.SetPrinting(false); }
    TPrintingGuard(const TPrintingGuard &) = delete;
    TPrintingGuard &operator=(const TPrintingGuard &) = delete;

private:
    TDesign &FDesign;
};

} // namespace

TLabelPrintJob::TLabelPrintJob(TDesign &design, TLabelJobParameters parameters)
    : FDesign(design), FParameters(std::move(parameters))
{
}

void TLabelPrintJob::Execute(TReportJob &job)
{
    FBackground.Load(FParameters.BackgroundFile);
    // The lambdas hold this object and job by reference, so both must outlive job.Execute().
    job.OnBeforePrint = [this, &job] { BeforePrintLabels(job); };
    job.OnPrint = [this, &job] { PrintLabels(job); };
    job.Execute();
}

void TLabelPrintJob::BeforePrintLabels(TReportJob &job)
{
    // A driver that makes copies itself gets the sheets as copies, so the
    // card is drawn only once.
    if (FParameters.Printing && FParameters.SheetCount > 1 && job.MaxCopies() > 1) {
        // Example: four sheets on a driver that allows ten copies become one drawn sheet sent as
        // four copies. SheetCount drops to 1 so that the loop ends after that sheet.
        job.SetCopies(FParameters.SheetCount);
        FParameters.SheetCount = 1;
    }
    // Asked on every job, so that a device left reusing by an earlier job
    // draws this one's outline, calibration page or preview as it comes.
    const bool reusable = FParameters.Printing && !FParameters.Outline && !FParameters.Calibration;
    // An empty size tells the device not to reuse the card.
    const QSizeF card = reusable ? QSizeF(FParameters.CardWidth, FParameters.CardHeight) : QSizeF();
    FCardReuse = job.Device().ReuseCard(card) ? &job.Device() : nullptr;
    job.StatusFormat = FParameters.Printing ? QStringLiteral("Printing Page %p\r%0\r%1")
                                            : QStringLiteral("Preparing Preview Page %p\r%0\r%1");
    job.StatusText << QString() << QString();
}

void TLabelPrintJob::PrintLabels(TReportJob &job)
{
    const TPrintingGuard printing(FDesign);
    TReport &report = job.Report();
    if (FParameters.Calibration) {
        FParameters.Calibration->Print(report);
        // The calibration page replaces the sheet, so no cards, selection or crop marks follow it.
        return;
    }
    const int across = FParameters.Across;
    const int down = FParameters.Down;
    // With zero across the column would never wrap back to 0, and the loop could only end by a
    // stop or abort.
    if (across < 1 || down < 1)
        return;
    // The reused card is drawn once on the document's first page, before any sheet.
    if (FCardReuse)
        PrintReusedCard(report);
    int row = 0;
    int column = 0;
    // A cancelled job would draw nothing more anyway, so it ends at once.
    while (!FStopRequested && !job.Aborted()) {
        // A preview stops once it has passed the first position, whether or not that position was
        // selected.
        if (!FParameters.Printing && (row != 0 || column != 0))
            break;
        if (row == down) {
            // Compared with >= so that a sheet count below 1 still ends.
            if (job.CurrentPage() >= FParameters.SheetCount)
                break;
            job.NewPage();
            row = 0;
        }
        PrintPosition(report, row, column);
        if (++column == across) {
            column = 0;
            ++row;
        }
    }
}

void TLabelPrintJob::PrintPosition(TReport &report, int row, int column)
{
    // Positions are numbered row by row: with 2 across, row 3 column 1 is index 7, and the label
    // reads Card 8.
    const int index = row * FParameters.Across + column;
    if (!FParameters.Selection.Selected(index))
        return;
    const QPointF origin = FParameters.CardOrigin(row, column);
    if (OnCardLabel)
        OnCardLabel(QStringLiteral("Card ") + QString::number(index + 1));
    Idle();
    // The outline page draws only the frame; a reusing device only places its stored card;
    // otherwise the whole card is drawn at this origin.
    if (FParameters.Outline)
        report.Rectangle(origin.x(), origin.y(), origin.x() + FParameters.CardWidth,
                         origin.y() + FParameters.CardHeight);
    else if (FCardReuse)
        FCardReuse->PlaceCard(origin);
    else
        PrintCard(report, origin.x(), origin.y());
    if (FParameters.CropMarks)
        PrintCropMarks(report, row, column);
    Idle();
}

void TLabelPrintJob::PrintCropMarks(TReport &report, int row, int column)
{
    report.SetPen(TColors::clBlack, TPenStyle::psSolid, -1, TPenMode::pmCopy);
    for (const QLineF &line : FParameters.CropMarkLines(row, column)) {
        report.MoveTo(line.x1(), line.y1());
        report.LineTo(line.x2(), line.y2());
    }
}

void TLabelPrintJob::PrintCard(TReport &report, double x, double y)
{
    const double width = FParameters.CardWidth;
    const double height = FParameters.CardHeight;
    // The background goes down first, so the silver frame and the design's objects draw over it.
    FBackground.Print(report, x, y, width, height);
    if (!FParameters.Printing) {
        report.SetBrush(TColors::clWhite, TBrushStyle::bsClear);
        report.SetPen(TColors::clSilver, TPenStyle::psSolid, -1, TPenMode::pmCopy);
        report.Rectangle(x, y, x + width, y + height);
    }
    FDesign.PrintObjects(report, x, y);
}

void TLabelPrintJob::PrintReusedCard(TReport &report)
{
    const QPointF corner = FCardReuse->ReusedCardCorner();
    // The card is drawn at the corner the device chooses, and CardDrawn then moves drawing onto
    // the first sheet.
    PrintCard(report, corner.x(), corner.y());
    FCardReuse->CardDrawn();
}

void TLabelPrintJob::Idle()
{
    if (OnIdle)
        OnIdle();
}

bool TLabelPrintJob::IsComplex(const TDesign &design)
{
    return design.HasObjectsComplexToPrint();
}

QString TLabelPrintJob::CompletionText(bool printing, bool complex)
{
    if (printing && complex)
        return QStringLiteral("Print job completed and sent to printer!\r\rNote: this design contains complex "
                              "shapes or text.\rPlease be patient while the printer produces its\routput...");
    if (printing)
        return QStringLiteral("Print job completed and sent to printer!");
    if (complex)
        return QStringLiteral("Business Card preview ready to view!\r\rNote: To save time, only a single card is "
                              "previewed\r\r** This design contains complex shapes or text.\rPlease be patient "
                              "while the previewer prepares\rthe viewing page");
    return QStringLiteral("\rBusiness Card preview ready!\r\rNote: To save time, only a single card is previewed");
}

QString TLabelPrintJob::CanceledText(bool printing)
{
    return printing ? QStringLiteral("\rBusiness Card Print Canceled!")
                    : QStringLiteral("\rBusiness Card Preview Canceled!");
}

QString TLabelPrintJob::FinalText(bool aborted, const QString &outputFile) const
{
    if (aborted)
        return CanceledText(FParameters.Printing);
    // The calibration page prints none of the design's objects.
    const QString completed = CompletionText(FParameters.Printing, !FParameters.Calibration && IsComplex(FDesign));
    // Only a finished print that went into a file, such as a PDF, adds the saved name.
    if (!FParameters.Printing || outputFile.isEmpty())
        return completed;
    return completed + QStringLiteral("\r\rSaved as ") + QDir::toNativeSeparators(outputFile);
}
