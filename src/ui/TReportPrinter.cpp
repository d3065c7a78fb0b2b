/*
 * Keeps one high-resolution QPrinter and a print spooler, and holds the selected printer by name
 * in FPrinterName, apart from the QPrinter's own printer name. Queue names come from the spooler
 * and are read again by RefreshPrinters; SelectPrinter accepts only a listed queue or "PDF file".
 * The paper is the user's chosen size or else the layout's, and every change goes through
 * ApplyPaper, which sets the page size and then lets Reset take the printer's smallest margins.
 * CreateJobDevice sends "PDF file" jobs to Qt's printer and queue jobs to the spooler. A PDF job's
 * file comes from PrintDialog or from ChooseJobOutputFile, which adds ".pdf" and asks before
 * replacing.
 */
#include "ui/TReportPrinter.h"

#include "printing/TCardLayout.h"
#include "printing/TSpoolerJobDevice.h"
#include "ui/TCupsSpooler.h"
#include "ui/TMessageBoxes.h"
#include "ui/TPrinterJobDevice.h"
#include "ui/TPrinterSetup.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <utility>

namespace {

// Replacing is confirmed once the extension is known, by ChooseJobOutputFile.
QString AskForPdfFile(QWidget *parent, const QString &proposed)
{
    // The dialog does not ask about replacing, because ".pdf" may still be added and the question
    // would then concern a different file.
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Print to PDF file"), proposed,
                                        QStringLiteral("PDF files (*.pdf *.PDF)"), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

bool ConfirmReplace(QWidget *parent, const QString &fileName)
{
    // True only when the user answers yes.
    return TMessageBoxes::AskYesNo(parent,
                                   QDir::toNativeSeparators(fileName) +
                                       QStringLiteral(" already exists.\nDo you want to replace it?"),
                                   QStringLiteral("CONFIRM"));
}

// The copy changes units, leaving the printer's layout as it was; margins and rectangles read from
// it are in inches.
QPageLayout InInches(const QPageLayout &layout)
{
    QPageLayout inches(layout);
    inches.setUnits(QPageLayout::Inch);
    return inches;
}

} // namespace

TReportPrinter::TReportPrinter()
    : ChooseOutputFile(AskForPdfFile), FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      FSpooler(std::make_unique<TCupsSpooler>()), FLayoutPapersize(TCardLayout::PapersizeLetter)
{
    FPrinter->setDocName(QStringLiteral("Quandrel"));
    // Orientation is set first, so the paper and margins that ChooseDefaultPrinter applies are
    // portrait ones.
    SetPortrait();
    ChooseDefaultPrinter();
}

TReportPrinter::~TReportPrinter() = default;

void TReportPrinter::UseSpooler(std::unique_ptr<TPrintSpooler> spooler)
{
    // A default is chosen afresh from the new spooler, whose queues may not include the current
    // name.
    FSpooler = std::move(spooler);
    ChooseDefaultPrinter();
}

void TReportPrinter::ChooseDefaultPrinter()
{
    RefreshPrinters();
    // With queues "a" and "b" and a default "c" that is not among them, "a" is chosen; with no
    // queues, "PDF file".
    const QString defaultQueue = FSpooler->DefaultQueue();
    if (FQueues.contains(defaultQueue))
        SelectPrinter(defaultQueue);
    else if (!FQueues.isEmpty())
        SelectPrinter(FQueues.first());
    else
        SelectPrinter(PdfPrinterName());
}

void TReportPrinter::RefreshPrinters()
{
    FQueues = FSpooler->QueueNames();
}

QStringList TReportPrinter::PrinterNames() const
{
    // A copy, so "PDF file" goes last without entering FQueues.
    QStringList names = FQueues;
    names << PdfPrinterName();
    return names;
}

QString TReportPrinter::PrinterName() const
{
    return FPrinterName;
}

bool TReportPrinter::PrinterAvailable() const
{
    // Checks only the list last read; both dialogs call RefreshPrinters before they ask.
    return IsPdfFile() || FQueues.contains(FPrinterName);
}

QString TReportPrinter::PrinterGoneMessage() const
{
    return QStringLiteral("The printer \"%1\" is no longer available.\nChoose another printer in Print Setup.")
        .arg(FPrinterName);
}

void TReportPrinter::SelectPrinter(const QString &name)
{
    // "PDF file" is tested before the queues.
    if (name == PdfPrinterName()) {
        FPrinter->setOutputFormat(QPrinter::PdfFormat);
    } else if (FQueues.contains(name)) {
        // Qt's printer only lends the queue's resolution and printable
        // area; the job itself goes through the spooler.
        if (QPrinterInfo::availablePrinterNames().contains(name)) {
            FPrinter->setOutputFormat(QPrinter::NativeFormat);
            FPrinter->setPrinterName(name);
        } else {
            FPrinter->setOutputFormat(QPrinter::PdfFormat);
        }
    } else {
        return;
    }
    FPrinterName = name;
    // Comes after the name is set, since choosing a printer on the QPrinter resets its page size.
    ApplyPaper();
}

bool TReportPrinter::IsPdfFile() const
{
    return FPrinterName == PdfPrinterName();
}

QString TReportPrinter::OutputFileName() const
{
    return FPrinter->outputFileName();
}

void TReportPrinter::SetOutputFileName(const QString &fileName)
{
    FPrinter->setOutputFileName(fileName);
}

void TReportPrinter::SelectPapersize(int papersize)
{
    FLayoutPapersize = papersize;
    ApplyPaper();
}

QPageSize TReportPrinter::LayoutPaper() const
{
    return TJobDevice::PageSizeOf(FLayoutPapersize);
}

void TReportPrinter::SetChosenPaper(const std::optional<QPageSize> &paper)
{
    FChosenPaper = paper;
    ApplyPaper();
}

QPageSize TReportPrinter::Paper() const
{
    // A chosen A4 with a Letter layout gives A4; with nothing chosen it gives Letter.
    return FChosenPaper.value_or(LayoutPaper());
}

void TReportPrinter::ApplyPaper()
{
    FPrinter->setPageSize(Paper());
    // The smallest margins depend on the page size just set, so Reset follows.
    Reset();
}

std::unique_ptr<TJobDevice> TReportPrinter::CreateJobDevice()
{
    if (IsPdfFile())
        return std::make_unique<TPrinterJobDevice>(*FPrinter);
    // The spooler is given the name and Paper() itself, even when that queue is no longer listed.
    return std::make_unique<TSpoolerJobDevice>(*FSpooler, FPrinterName, Paper());
}

QSizeF TReportPrinter::PaperInches() const
{
    // The full rectangle ignores margins: 8.5 by 11 for Letter in portrait.
    return InInches(FPrinter->pageLayout()).fullRect().size();
}

void TReportPrinter::SetPortrait()
{
    FPrinter->setPageOrientation(QPageLayout::Portrait);
}

void TReportPrinter::SetCopies(int copies)
{
    // Zero or a negative count becomes 1.
    FCopies = std::max(1, copies);
}

void TReportPrinter::Reset()
{
    FPrinter->setFullPage(false);
    const QPageLayout layout = InInches(FPrinter->pageLayout());
    FPrinter->setPageMargins(layout.minimumMargins(), QPageLayout::Inch);
}

double TReportPrinter::BottomMarginInches() const
{
    return InInches(FPrinter->pageLayout()).margins().bottom();
}

bool TReportPrinter::PrintDialog(QWidget *parent)
{
    RefreshPrinters();
    // The dialog shows and edits the QPrinter's count, so FCopies goes in here; afterwards the
    // QPrinter is set back to 1 and the count lives only in FCopies.
    FPrinter->setCopyCount(FCopies);
    // Compared after the dialog so that only a paper the user changed there becomes the chosen
    // paper; otherwise the layout's paper still follows the layout.
    const QPageSize paperBefore = FPrinter->pageLayout().pageSize();
    QPrintDialog dialog(FPrinter.get(), parent);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    const int copies = FPrinter->copyCount();
    FPrinter->setCopyCount(1);
    if (accepted) {
        SetCopies(copies);
        // Read again so the name the dialog chose is checked against a fresh list by
        // PrinterAvailable.
        RefreshPrinters();
        // The dialog's choice of printer and paper is the user's.
        const QPageSize paperAfter = FPrinter->pageLayout().pageSize();
        if (!paperAfter.isEquivalentTo(paperBefore))
            FChosenPaper = paperAfter;
        // Assigned directly, not through SelectPrinter, so a printer the spooler does not list is
        // still recorded and reported as gone.
        FPrinterName = FPrinter->outputFormat() == QPrinter::PdfFormat ? PdfPrinterName() : FPrinter->printerName();
    }
    // Runs on cancel as well, since the dialog may have changed the QPrinter's page size; after
    // it, the job file counts as chosen only on OK for "PDF file" with a non-empty name that
    // TakeOutputFile accepts.
    ApplyPaper();
    // The dialog itself asked about replacing the file it names.
    FJobFileChosen = accepted && IsPdfFile() && !OutputFileName().isEmpty() &&
                     TakeOutputFile(parent, OutputFileName(), true);
    return accepted;
}

void TReportPrinter::PrinterSetupDialog(QWidget *parent)
{
    RefreshPrinters();
    TPrinterSetup dialog(parent, *this);
    // A cancel leaves the printer and paper as they were.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Set before SelectPrinter, whose ApplyPaper uses it; the ApplyPaper below covers a name
    // SelectPrinter rejects.
    FChosenPaper = dialog.ChosenPaper();
    SelectPrinter(dialog.PrinterName());
    ApplyPaper();
}

bool TReportPrinter::ChooseJobOutputFile(QWidget *parent)
{
    if (!IsPdfFile())
        return true;
    // The flag is cleared as it is read, so the dialog's file serves one job and the next job asks
    // again.
    if (std::exchange(FJobFileChosen, false))
        return true;
    // No chooser, or a cancelled dialog's empty name, gives false.
    const QString chosen = ChooseOutputFile ? ChooseOutputFile(parent, OutputFileName()) : QString();
    return !chosen.isEmpty() && TakeOutputFile(parent, chosen, false);
}

bool TReportPrinter::TakeOutputFile(QWidget *parent, const QString &chosen, bool replacingConfirmed)
{
    const QString fileName = WithPdfExtension(chosen);
    // A dialog that confirmed "cards.pdf" needs no second question; "cards" becomes "cards.pdf", a
    // file nobody asked about, so an existing one is confirmed here.
    const bool confirmed = replacingConfirmed && fileName == chosen;
    if (!confirmed && QFileInfo::exists(fileName) && !ConfirmReplace(parent, fileName))
        return false;
    SetOutputFileName(fileName);
    return true;
}

QString TReportPrinter::WithPdfExtension(const QString &fileName)
{
    // "cards.PDF" stays as it is; "cards.txt" becomes "cards.txt.pdf".
    return fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? fileName
                                                                         : fileName + QStringLiteral(".pdf");
}
