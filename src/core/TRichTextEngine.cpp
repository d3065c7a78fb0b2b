#include "core/TRichTextEngine.h"

#include "platform/Screen.h"
#include "platform/TPainterStateGuard.h"
#include "platform/rtf/TRtfReader.h"
#include "platform/rtf/TRtfWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>
#include <cmath>

namespace {

// Layout measures fonts at the design's 96 pixels an inch, whatever the
// screen or printer: the device a document is painted on only scales it.
// (Laying out at the zoom's resolution instead would not do: TrueType
// fonts round their pixel size to whole pixels, so small zooms would set
// text wider and break lines elsewhere.)
QPaintDevice *LayoutDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMeter = int(std::lround(Screen::PixelsPerInch / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

} // namespace

int TRichTextEngine::ZoomPercent(float zoomFactor)
{
    return int(std::lround(double(zoomFactor) * 100.0));
}

QSize TRichTextEngine::PageSize(QSize objectSize, float zoomFactor)
{
    const double zoom = zoomFactor > 0 ? double(zoomFactor) : 1.0;
    return QSize(int(std::lround(objectSize.width() / zoom)), int(std::lround(objectSize.height() / zoom)));
}

void TRichTextEngine::Prepare(QTextDocument &document)
{
    document.documentLayout()->setPaintDevice(LayoutDevice());
    document.setUseDesignMetrics(true);
    document.setDocumentMargin(0);
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
}

void TRichTextEngine::Load(QByteArrayView rtf, QTextDocument &document)
{
    Prepare(document);
    // No stored bytes is no text, not damaged RTF.
    if (rtf.isEmpty())
        return document.clear();
    TRtfReader::Read(rtf, document);
}

std::unique_ptr<QTextDocument> TRichTextEngine::Load(QByteArrayView rtf)
{
    auto document = std::make_unique<QTextDocument>();
    Load(rtf, *document);
    return document;
}

QByteArray TRichTextEngine::Save(const QTextDocument &document)
{
    return document.isEmpty() ? QByteArray() : TRtfWriter::Write(document);
}

void TRichTextEngine::PaintFirstPage(QTextDocument &document, QPainter &painter, QSizeF page, int zoomPercent)
{
    if (page.isEmpty() || zoomPercent <= 0)
        return;
    // Setting the page lays the whole document out again, even at the same size.
    if (document.pageSize() != page)
        document.setPageSize(page);
    const TPainterStateGuard state(painter);
    painter.scale(zoomPercent / 100.0, zoomPercent / 100.0);
    const QRectF firstPage(QPointF(0, 0), page);
    painter.setClipRect(firstPage, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = firstPage;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
}
