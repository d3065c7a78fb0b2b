// A design read from any bytes, then every object painted at two zooms, the
// card exported as a picture and a vector PDF, and the card printed 10-up
// through the real print job into a PDF. The files go under TMPDIR, which
// scripts/fuzz.sh puts on tmpfs, so the disk never slows the run.
#include "FuzzSupport.h"

#include "core/TCardExport.h"
#include "core/TCardPainter.h"
#include "core/TDesign.h"
#include "core/TGLabelObjectFiler.h"
#include "objects/StandardClasses.h"
#include "platform/EQuandrelError.h"
#include "printing/TCardLayout.h"
#include "printing/TLabelJobParameters.h"
#include "printing/TLabelPrintJob.h"
#include "printing/TPdfJobDevice.h"
#include "printing/TPrinterNudges.h"
#include "printing/TReportJob.h"

#include <QTemporaryDir>

namespace {

void ExportAndPrint(TDesign &design)
{
    static QTemporaryDir folder;
    TCardExport::Picture(design, TCardExport::ScreenDotsPerInch, true);
    TCardExport::WriteVector(design, folder.filePath(QStringLiteral("card.pdf")), TCardExport::TVectorFormat::vfPdf,
                             false);
    design.SetZoom(1.0f);
    const TCardLayout layout;
    TPdfJobDevice device(folder.filePath(QStringLiteral("sheet.pdf")), layout.Papersize);
    TReportJob report(device);
    TLabelPrintJob(design, TLabelJobParameters::FromLayout(layout, TPrinterNudges())).Execute(report);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzSupport::EnsureApplication();
    TDesign design;
    const QSize card = TCardLayout().ScreenSize();
    design.SetSize(card.width(), card.height());
    design.SetShape(TCardLayout::CardShape);
    try {
        TGLabelObjectFiler(StandardClasses()).ReadStream(FuzzSupport::Bytes(data, size), design);
    } catch (const EQuandrelError &) {
        return 0;
    }
    for (const float zoom : {1.0f, 1.5f}) {
        design.SetZoom(zoom);
        QImage image = FuzzSupport::Canvas(int(design.Width() * zoom) + 1, int(design.Height() * zoom) + 1);
        QPainter painter(&image);
        TCardPainter::Paint(painter, design, TCardPaintOptions());
    }
    try {
        ExportAndPrint(design);
    } catch (const EQuandrelError &) {
        // A file that cannot be written is the tmpfs's matter, not the design's.
    }
    return 0;
}
