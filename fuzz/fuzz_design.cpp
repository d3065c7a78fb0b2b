// A design read from any bytes, then every object painted at two zooms, the
// card exported and every object printed at 300 dpi.
#include "FuzzSupport.h"

#include "core/TCardPainter.h"
#include "core/TDesign.h"
#include "core/TGGraphicControl.h"
#include "core/TGLabelObjectFiler.h"
#include "objects/StandardClasses.h"
#include "platform/EQuandrelError.h"
#include "platform/TReport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzSupport::EnsureApplication();
    TDesign design;
    try {
        TGLabelObjectFiler(StandardClasses()).ReadStream(FuzzSupport::Bytes(data, size), design);
    } catch (const EQuandrelError &) {
        return 0;
    }
    for (const float zoom : {1.0f, 1.5f}) {
        design.SetZoom(zoom);
        QImage card = FuzzSupport::Canvas(int(design.Width() * zoom) + 1, int(design.Height() * zoom) + 1);
        QPainter painter(&card);
        TCardPainter::Paint(painter, design, TCardPaintOptions());
    }
    design.SetZoom(1.0f);
    QImage page = FuzzSupport::Canvas(1100, 650);
    page.setDotsPerMeterX(qRound(300 / 0.0254));
    page.setDotsPerMeterY(qRound(300 / 0.0254));
    QPainter painter(&page);
    TReport report(painter, 300, 300);
    for (int i = 0; i < design.Count(); ++i)
        design.At(i)->PrintTo(report, 0.1, 0.1);
    return 0;
}
