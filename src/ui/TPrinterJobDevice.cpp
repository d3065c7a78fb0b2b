/*
 * Drives a print job on a borrowed QPrinter through one QPainter. BeginDocument starts painting,
 * then NewPage and EndDocument follow, and any of these Qt calls that fails becomes an
 * EQuandrelError. A job that is still painting when the device is destroyed gets aborted.
 */
#include "ui/TPrinterJobDevice.h"

#include "platform/EQuandrelError.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>

namespace {

// Large enough for any sheet count the dialogs offer.
constexpr int DriverCopies = 9999;

EQuandrelError PrinterError()
{
    return EQuandrelError(QStringLiteral("The printer did not accept the print job."));
}

} // namespace

TPrinterJobDevice::TPrinterJobDevice(QPrinter &printer) : FPrinter(printer)
{
    FPrinter.setPageOrientation(QPageLayout::Portrait);
    // Copies are asked for by each job, never left over from the last one.
    FPrinter.setCopyCount(1);
}

TPrinterJobDevice::~TPrinterJobDevice()
{
    if (FPainter.isActive())
        AbortDocument();
}

double TPrinterJobDevice::Resolution() const
{
    return FPrinter.resolution();
}

QPointF TPrinterJobDevice::DeviceOriginInches() const
{
    // With fullPage set, painting starts at the paper's corner, so the origin is (0, 0); otherwise
    // it is the printable area's top-left, in inches.
    if (FPrinter.fullPage())
        return QPointF();
    return FPrinter.pageLayout().paintRect(QPageLayout::Inch).topLeft();
}

int TPrinterJobDevice::MaxCopies() const
{
    // A driver without multiple-copy support is limited to one copy per job.
    return FPrinter.supportsMultipleCopies() ? DriverCopies : 1;
}

int TPrinterJobDevice::Copies() const
{
    return FPrinter.copyCount();
}

void TPrinterJobDevice::SetCopies(int copies)
{
    FPrinter.setCopyCount(copies);
}

QPainter &TPrinterJobDevice::BeginDocument(const QString &title)
{
    FPrinter.setDocName(title);
    // A false result from begin is thrown as the printer error, so callers never get a painter
    // that is not active.
    if (!FPainter.begin(&FPrinter))
        throw PrinterError();
    return FPainter;
}

void TPrinterJobDevice::NewPage()
{
    if (!FPrinter.newPage())
        throw PrinterError();
}

void TPrinterJobDevice::EndDocument()
{
    if (!FPainter.end())
        throw PrinterError();
}

void TPrinterJobDevice::AbortDocument()
{
    FPrinter.abort();
    if (FPainter.isActive())
        FPainter.end();
    // Qt's PDF writer cannot abort; a cancelled job leaves no half document.
    if (FPrinter.outputFormat() == QPrinter::PdfFormat && !FPrinter.outputFileName().isEmpty())
        QFile::remove(FPrinter.outputFileName());
}

QString TPrinterJobDevice::OutputFileName() const
{
    // Only PDF output has a file to report; any other output format returns an empty string.
    return FPrinter.outputFormat() == QPrinter::PdfFormat ? FPrinter.outputFileName() : QString();
}
