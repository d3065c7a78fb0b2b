#include "ui/TReportPrinter.h"

#include "printing/TJobDevice.h"
#include "ui/TMessageBoxes.h"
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
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Print to PDF file"), proposed,
                                        QStringLiteral("PDF files (*.pdf *.PDF)"), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

bool ConfirmReplace(QWidget *parent, const QString &fileName)
{
    return TMessageBoxes::AskYesNo(parent,
                                   QDir::toNativeSeparators(fileName) +
                                       QStringLiteral(" already exists.\nDo you want to replace it?"),
                                   QStringLiteral("CONFIRM"));
}

QPageLayout InInches(const QPageLayout &layout)
{
    QPageLayout inches(layout);
    inches.setUnits(QPageLayout::Inch);
    return inches;
}

} // namespace

TReportPrinter::TReportPrinter() : ChooseOutputFile(AskForPdfFile), FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        FPrinter->setOutputFormat(QPrinter::PdfFormat);
    else
        FPrinter->setPrinterName(defaultPrinter.printerName());
    FPrinter->setDocName(QStringLiteral("Quandrel"));
    SetPortrait();
    Reset();
}

TReportPrinter::~TReportPrinter() = default;

QStringList TReportPrinter::PrinterNames()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    names << PdfPrinterName();
    return names;
}

QString TReportPrinter::PrinterName() const
{
    return IsPdfFile() ? PdfPrinterName() : FPrinter->printerName();
}

void TReportPrinter::SelectPrinter(const QString &name)
{
    if (name == PdfPrinterName()) {
        FPrinter->setOutputFormat(QPrinter::PdfFormat);
    } else if (QPrinterInfo::availablePrinterNames().contains(name)) {
        FPrinter->setOutputFormat(QPrinter::NativeFormat);
        FPrinter->setPrinterName(name);
    } else {
        return;
    }
    Reset();
}

bool TReportPrinter::IsPdfFile() const
{
    return FPrinter->outputFormat() == QPrinter::PdfFormat;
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
    FPrinter->setPageSize(TJobDevice::PageSizeOf(papersize));
    Reset();
}

QSizeF TReportPrinter::PaperInches() const
{
    return InInches(FPrinter->pageLayout()).fullRect().size();
}

void TReportPrinter::SetPortrait()
{
    FPrinter->setPageOrientation(QPageLayout::Portrait);
}

void TReportPrinter::SetCopies(int copies)
{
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
    FPrinter->setCopyCount(FCopies);
    QPrintDialog dialog(FPrinter.get(), parent);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted)
        SetCopies(FPrinter->copyCount());
    FPrinter->setCopyCount(1);
    Reset();
    // The dialog itself asked about replacing the file it names.
    FJobFileChosen = accepted && IsPdfFile() && !OutputFileName().isEmpty() &&
                     TakeOutputFile(parent, OutputFileName(), true);
    return accepted;
}

void TReportPrinter::PrinterSetupDialog(QWidget *parent)
{
    TPrinterSetup dialog(parent, PrinterName());
    if (dialog.exec() == QDialog::Accepted)
        SelectPrinter(dialog.PrinterName());
}

bool TReportPrinter::ChooseJobOutputFile(QWidget *parent)
{
    if (!IsPdfFile())
        return true;
    if (std::exchange(FJobFileChosen, false))
        return true;
    const QString chosen = ChooseOutputFile ? ChooseOutputFile(parent, OutputFileName()) : QString();
    return !chosen.isEmpty() && TakeOutputFile(parent, chosen, false);
}

bool TReportPrinter::TakeOutputFile(QWidget *parent, const QString &chosen, bool replacingConfirmed)
{
    const QString fileName = WithPdfExtension(chosen);
    const bool confirmed = replacingConfirmed && fileName == chosen;
    if (!confirmed && QFileInfo::exists(fileName) && !ConfirmReplace(parent, fileName))
        return false;
    SetOutputFileName(fileName);
    return true;
}

QString TReportPrinter::WithPdfExtension(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? fileName
                                                                         : fileName + QStringLiteral(".pdf");
}
