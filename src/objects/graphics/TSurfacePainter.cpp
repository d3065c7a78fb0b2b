#include "objects/graphics/TSurfacePainter.h"

#include "platform/Screen.h"
#include "platform/TDeviceMapping.h"
#include "platform/TPainterStateGuard.h"
#include "platform/pictures/ImageLimits.h"

#include <QPainter>

namespace {

// Beyond this many printed tiles a texture is laid as one tiled brush: a
// tiny picture on a large surface must not become a page of separate images.
constexpr qint64 MaxPrintedTiles = 4096;

// The bands over the area, each in its colour. What lies outside the
// painter's clip would be cut away, so it is not drawn at all: on paper each
// band costs the page its own operators.
void FillBands(QPainter &painter, const QRect &area, TFillDirection direction, const SurfaceFill::TGradientEnds &ends)
{
    const QRect visible = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() & area : area;
    for (int band = 0; band < SurfaceFill::GradientBands; ++band) {
        const QRect inArea = SurfaceFill::BandRect(direction, band, area.size()).ToQRect();
        const QRect shown = inArea.translated(area.topLeft()) & visible;
        if (!shown.isEmpty())
            painter.fillRect(shown, QColor(SurfaceFill::BandColor(ends, band)));
    }
}

bool FitsPictureLimits(QSize size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= ImageLimits::MaxSide
           && size.height() <= ImageLimits::MaxSide
           && qint64(size.width()) * size.height() * 4 <= ImageLimits::MaxDecodedBytes;
}

} // namespace

void TSurfacePainter::PaintGradient(QPainter &painter, QSize size, TFillDirection direction,
                                    const SurfaceFill::TGradientEnds &ends)
{
    if (!FitsPictureLimits(size))
        return FillBands(painter, QRect(QPoint(), size), direction, ends);
    if (FGradientSize != size || FGradientDirection != direction || FGradientFirst != ends.First
        || FGradientLast != ends.Last) {
        const bool across = direction == TFillDirection::gdLeft || direction == TFillDirection::gdRight;
        const QSize strip = across ? QSize(size.width(), 1) : QSize(1, size.height());
        FGradientStrip = QImage(strip, QImage::Format_RGB32);
        QPainter bands(&FGradientStrip);
        FillBands(bands, QRect(QPoint(), strip), direction, ends);
        FGradientSize = size;
        FGradientDirection = direction;
        FGradientFirst = ends.First;
        FGradientLast = ends.Last;
    }
    // Stretched along the bands only, where every pixel of a band has its
    // colour: no smoothing is wanted, nor any needed.
    const TPainterStateGuard state(painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(QPoint(), size), FGradientStrip);
}

// The bands go down on the page's own pixels. Without a transform and a
// pen, the PDF writer puts each band down as one colour and one rectangle;
// under a transform it wraps every fill in a saved state of its own, and a
// sheet of gradients is mostly such fills.
void TSurfacePainter::PrintGradient(QPainter &painter, const QRect &area, TFillDirection direction,
                                    const SurfaceFill::TGradientEnds &ends)
{
    const TPainterStateGuard state(painter);
    const QRect onPage = painter.combinedTransform().mapRect(area);
    painter.resetTransform();
    painter.setPen(Qt::NoPen);
    FillBands(painter, onPage, direction, ends);
}

void TSurfacePainter::PaintTexture(QPainter &painter, const QImage &picture, QSize area, float zoom)
{
    if (picture.width() < 1 || picture.height() < 1)
        return;
    const QSize tile = SurfaceFill::TileSize(picture.size(), zoom);
    const QImage scaled = tile == picture.size() || !FitsPictureLimits(tile) ? picture : picture.scaled(tile);
    // A brush tiles from the painter's origin, the object's corner.
    painter.setBrushOrigin(0, 0);
    painter.fillRect(QRect(QPoint(), area), QBrush(scaled));
}

// Every tile draws the same picture, which a PDF stores once. The preview
// records these same tiles: it replays pictures at the screen's own depth,
// so it needs no composed picture of its own.
void TSurfacePainter::PrintTexture(QPainter &painter, const TDeviceMapping &device, const QRect &area,
                                   const QImage &picture)
{
    if (picture.width() < 1 || picture.height() < 1)
        return;
    const QSize tile = SurfaceFill::PrintTileSize(picture.size(), device.DpiX() / Screen::PixelsPerInch,
                                                  device.DpiY() / Screen::PixelsPerInch);
    const qint64 tiles = (qint64(area.width()) / tile.width() + 1) * (qint64(area.height()) / tile.height() + 1);
    if (tiles > MaxPrintedTiles || !FitsPictureLimits(tile)) {
        const QImage scaled = FitsPictureLimits(tile) ? picture.scaled(tile) : picture;
        painter.setBrushOrigin(area.topLeft());
        painter.fillRect(area, QBrush(scaled));
        return;
    }
    // No hairline of paper shows between neighbours.
    const QSizeF overlap(device.DpiX() * 0.01, device.DpiY() * 0.01);
    for (int y = 0; y < area.height(); y += tile.height())
        for (int x = 0; x < area.width(); x += tile.width())
            painter.drawImage(QRectF(QPointF(area.left() + x, area.top() + y), QSizeF(tile) + overlap), picture);
}
