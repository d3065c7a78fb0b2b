/*
 * Paints one card onto a QPainter in layers: white ground, the background pictures clipped to the
 * card's shape, the dotted outline if asked for, grid dots under the same clip, then the objects.
 * The steps depend on this order: the grid's raster operation marks whatever the earlier layers
 * left, and objects drawn after it are not marked. Every change of clip or composition mode sits
 * under a TPainterStateGuard, so the next step starts from the caller's painter state. The two
 * grid brushes are built on first use and then shared.
 */
#include "core/TCardPainter.h"

#include "core/TDesign.h"
#include "core/TGGraphicControl.h"
#include "platform/TCanvas.h"
#include "platform/TPainterStateGuard.h"

#include <QBrush>
#include <QImage>
#include <QPainterPath>

namespace {

// The card's rounded corners are quarters of this ellipse, whatever the zoom.
constexpr int CardCornerDiameter = 24;

// One 8 x 8 tile of grid dots: green dots on white, so that ANDing it into
// the card turns the dots green on white ground and leaves the rest alone.
// Dots lie every 4 or 8 pixels, 2 pixels in, where snapped objects sit.
QImage GridTile(TGridSize gridSize)
{
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(Qt::white);
    // With step 4 the loops visit 2 and 6 on each axis, giving four dots per tile; with step 8
    // only (2, 2) is set, giving one dot.
    const int step = gridSize == TGridSize::gs4x4 ? 4 : 8;
    for (int y = 2; y < 8; y += step)
        for (int x = 2; x < 8; x += step)
            tile.setPixel(x, y, qRgb(0, 128, 0));
    return tile;
}

// Built once: a full repaint must stay cheap.
const QBrush &GridBrush(TGridSize gridSize)
{
    // Function-local statics, so each tile is made once, on the first call.
    static const QBrush fourByFour(GridTile(TGridSize::gs4x4));
    static const QBrush eightByEight(GridTile(TGridSize::gs8x8));
    return gridSize == TGridSize::gs4x4 ? fourByFour : eightByEight;
}

} // namespace

void TCardPainter::Paint(QPainter &painter, const TDesign &design, const TCardPaintOptions &options)
{
    const int width = design.Width();
    const int height = design.Height();
    // Opaque white under everything gives the grid's AND a known ground, and it fills the corners
    // outside a rounded or elliptic shape.
    painter.fillRect(0, 0, width, height, Qt::white);
    PaintBackground(painter, design, width, height);
    if (options.DrawOutline)
        PaintOutline(painter, design.Shape(), width, height);
    if (options.ShowGrid) {
        // The guard restores clip and composition mode, so objects are drawn with normal blending
        // and are not cut to the card's shape.
        const TPainterStateGuard state(painter);
        painter.setClipPath(CardClip(design.Shape(), width, height), Qt::IntersectClip);
        PaintGrid(painter, options.GridSize, width, height);
    }
    // A default context draws no editing aids, which is what exported pictures get.
    PaintObjects(painter, design, options.EditingAids ? TPaintContext::ForSurface() : TPaintContext());
}

QPainterPath TCardPainter::CardClip(TLabelShapeType shape, int width, int height)
{
    // A region leaves out its right and bottom edge, hence the extra pixel.
    const QRectF area(0, 0, width + 1, height + 1);
    QPainterPath path;
    switch (shape) {
    case TLabelShapeType::lsRectangle:
        path.addRect(area);
        break;
    case TLabelShapeType::lsRoundRect:
        // addRoundedRect takes radii, so half the diameter gives the same 12-pixel corners that
        // RoundRect draws from the 24-pixel diameter in PaintOutline.
        path.addRoundedRect(area, CardCornerDiameter / 2.0, CardCornerDiameter / 2.0);
        break;
    case TLabelShapeType::lsEllipse:
        path.addEllipse(area);
        break;
    }
    return path;
}

void TCardPainter::PaintBackground(QPainter &painter, const TDesign &design, int width, int height)
{
    // With both layers empty there is nothing to clip, so the guard and the path are skipped.
    if (design.Picture().Data().isEmpty() && design.ColorPicture().Data().isEmpty())
        return;
    const TPainterStateGuard state(painter);
    painter.setClipPath(CardClip(design.Shape(), width, height), Qt::IntersectClip);
    const QRectF card(0, 0, width, height);
    // Picture goes down first and ColorPicture is drawn over it.
    design.Picture().Draw(painter, card, false, false);
    design.ColorPicture().Draw(painter, card, false, false);
}

void TCardPainter::PaintOutline(QPainter &painter, TLabelShapeType shape, int width, int height)
{
    const TPainterStateGuard state(painter);
    TCanvas canvas(painter);
    canvas.SetPen(TColors::clBlack, TPenStyle::psDot, 1);
    // A clear brush keeps the outline from covering the background layers.
    canvas.SetBrush(TColors::clWhite, TBrushStyle::bsClear);
    switch (shape) {
    case TLabelShapeType::lsRectangle:
        canvas.Rectangle(0, 0, width, height);
        break;
    case TLabelShapeType::lsRoundRect:
        canvas.RoundRect(0, 0, width, height, CardCornerDiameter, CardCornerDiameter);
        break;
    case TLabelShapeType::lsEllipse:
        canvas.Ellipse(0, 0, width, height);
        break;
    }
}

void TCardPainter::PaintGrid(QPainter &painter, TGridSize gridSize, int width, int height)
{
    // Anchoring the tile at the card's corner puts dots at card coordinates 2, 6, 10 and so on,
    // whatever origin the painter had before.
    painter.setBrushOrigin(0, 0);
    // White tile pixels have every bit set, so ANDing them leaves the card unchanged. A dot ANDs a
    // white pixel to (0, 128, 0) and leaves a black pixel black.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.fillRect(0, 0, width, height, GridBrush(gridSize));
}

void TCardPainter::PaintObjects(QPainter &painter, const TDesign &design, const TPaintContext &context)
{
    // Index order is z-order, bottom first, so each later object paints over the earlier ones.
    for (int i = 0; i < design.Count(); ++i) {
        TGGraphicControl *object = design.At(i);
        object->DrawClipped(painter, object->BoundsRect().topLeft(), context);
    }
}
