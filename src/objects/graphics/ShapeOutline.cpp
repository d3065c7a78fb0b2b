/*
 * Computes a shape object's geometry: the shadow offset and pen width, each bounded by the
 * object's larger side; the shape and shadow boxes for each shadow direction; the corner size; and
 * the outline drawn in a box. Sums run in 64 bits and are clamped back into int, so extreme stored
 * values cannot wrap.
 */
#include "objects/graphics/ShapeOutline.h"

#include "platform/WinMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ShapeOutline {

namespace {

int LargerSide(QSize object)
{
    // Zero is in the list, so a negative stored size gives 0 and the later clamps then allow
    // nothing wider.
    return std::max({0, object.width(), object.height()});
}

int ToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// An edge pushed past its opposite one makes an empty box, not an inverted
// one. Edges are worked out in 64 bits: an object's stored size may be any
// integer.
TRect Ordered(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    return {ToInt(left), ToInt(top), ToInt(std::max(left, right)), ToInt(std::max(top, bottom))};
}

} // namespace

int ShadowOffset(int storedDepth, float zoom, QSize object)
{
    // At zoom 1 the stored depth is used as it is. Otherwise the product is truncated toward zero,
    // so depth 5 at zoom 1.5 gives 7, which is then bounded by the larger side.
    const double zoomed = zoom == 1.0f ? double(storedDepth) : std::trunc(storedDepth * double(zoom));
    return int(std::clamp(zoomed, 0.0, double(LargerSide(object))));
}

int OutlinePenWidth(int storedWidth, QSize object)
{
    return std::clamp(storedWidth, 0, LargerSide(object));
}

TBoxes Boxes(TGPShapeType shape, TShadowOrient orient, QSize object, int outlineWidth, int shadowOffset)
{
    // h is half the pen and insets the top-left corner, while rw and rh end the box. A pen of 3 on
    // an object 20 wide gives left 1 and right 18.
    const qint64 h = outlineWidth / 2;
    const qint64 rw = qint64(object.width()) - outlineWidth + 1;
    const qint64 rh = qint64(object.height()) - outlineWidth + 1;
    const qint64 d = shadowOffset;
    TBoxes boxes;
    boxes.HasShadow = orient != TShadowOrient::soNone;
    // A diamond's shadow only shifts sideways and stays level with the shape, whatever vertical
    // direction was asked for.
    const bool sideways = shape == TGPShapeType::gstDiamond;
    switch (orient) {
    case TShadowOrient::soNone:
        boxes.Shape = Ordered(h, h, rw, rh);
        break;
    case TShadowOrient::soLowerRight:
    case TShadowOrient::soUpperRight:
        if (sideways) {
            boxes.Shape = Ordered(h, h, rw - d, rh);
            boxes.Shadow = Ordered(d + h, h, rw, rh);
        } else if (orient == TShadowOrient::soLowerRight) {
            // The shape shrinks by d on its far sides, and the shadow is the same size moved by d.
            // With h 1, rw 18 and d 4, the shape spans 1 to 14 and the shadow 5 to 18.
            boxes.Shape = Ordered(h, h, rw - d, rh - d);
            boxes.Shadow = Ordered(d + h, d + h, rw, rh);
        } else {
            boxes.Shape = Ordered(h, d + h, rw - d, rh);
            boxes.Shadow = Ordered(d + h, h, rw, rh - d);
        }
        break;
    case TShadowOrient::soUpperLeft:
    case TShadowOrient::soLowerLeft:
        if (sideways) {
            boxes.Shape = Ordered(d + h, h, rw, rh);
            boxes.Shadow = Ordered(h, h, rw - d, rh);
        } else if (orient == TShadowOrient::soUpperLeft) {
            boxes.Shape = Ordered(d + h, d + h, rw, rh);
            boxes.Shadow = Ordered(h, h, rw - d, rh - d);
        } else {
            boxes.Shape = Ordered(d + h, h, rw, rh - d);
            boxes.Shadow = Ordered(h, d + h, rw - d, rh);
        }
        break;
    }
    return boxes;
}

int CornerSize(int roundPerc, QSize object)
{
    // 30 % of an 80 by 40 object gives 24; a percentage above 100 is capped at the larger side.
    const int side = LargerSide(object);
    // Whole-number arithmetic in 64 bits: any stored percentage stays exact
    // and cannot overflow before it is bounded.
    return int(std::clamp<qint64>(qint64(side) * roundPerc / 100, 0, side));
}

QPolygon StarPoints(const TRect &box, const TStar &star, QPoint offset)
{
    // Point counts outside 3 to 60 and insets outside 0 to 100 are clamped before any
    // trigonometry.
    const int vectors = std::clamp(star.Vectors, 3, 60);
    const int inPercent = std::clamp(star.InVectorPercent, 0, 100);
    const qint64 w = qint64(box.Right) - box.Left;
    const qint64 v = qint64(box.Bottom) - box.Top;
    const qint64 cx = box.Left + w / 2;
    const qint64 cy = box.Top + v / 2;
    // The outer radius is half the smaller side less 4. A 100 by 60 box gives 26, and an inset of
    // 30 % then gives an inner radius of 26 × 0.7 = 18.2.
    const qint64 outer = std::min(w / 2, v / 2) - 4;
    const double inner = outer * (100 - inPercent) * 0.01;
    QPolygon points;
    points.reserve(vectors);
    for (int m = 0; m < vectors; ++m) {
        // Even-numbered points lie on the outer radius and odd-numbered ones on the inner. With an
        // odd count the last point and the first are both outer points, side by side.
        const double degrees = 360.0 / vectors * m - double(star.StartingAngle);
        const double theta = degrees * M_PI / 180.0;
        const double radius = m % 2 == 0 ? double(outer) : inner;
        // The offsets from the centre are rounded half to even before the centre is added, and
        // each coordinate is clamped to int.
        points << QPoint(ToInt(cx + WinMath::RoundHalfEven(std::cos(theta) * radius) + offset.x()),
                         ToInt(cy + WinMath::RoundHalfEven(std::sin(theta) * radius) + offset.y()));
    }
    return points;
}

TOutline Outline(TGPShapeType shape, const TRect &box, const TStar &star, int corner)
{
    TOutline outline;
    outline.Box = box;
    const int l = box.Left;
    const int t = box.Top;
    const int r = box.Right;
    const int b = box.Bottom;
    // The midpoints are worked out in 64 bits, so a box spanning most of the int range cannot
    // overflow.
    const int midX = ToInt(l + (qint64(r) - l) / 2);
    const int midY = ToInt(t + (qint64(b) - t) / 2);
    // Polygon is the default. Rectangle, rounded rectangle and ellipse override it and leave
    // Points empty.
    outline.Kind = TKind::Polygon;
    switch (shape) {
    case TGPShapeType::gstRectangle:
        outline.Kind = TKind::Rectangle;
        break;
    case TGPShapeType::gstRoundRect:
        outline.Kind = TKind::RoundRect;
        outline.Corner = corner;
        break;
    case TGPShapeType::gstEllipse:
        outline.Kind = TKind::Ellipse;
        break;
    case TGPShapeType::gstDiamond:
        // Polygon corners use r - 1 and b - 1, treating right and bottom as one past the box.
        outline.Points << QPoint(midX, t) << QPoint(r - 1, midY) << QPoint(midX, b - 1) << QPoint(l, midY);
        break;
    case TGPShapeType::gstTriangleLeft:
        outline.Points << QPoint(r - 1, t) << QPoint(r - 1, b - 1) << QPoint(l, midY);
        break;
    case TGPShapeType::gstTriangleRight:
        outline.Points << QPoint(l, t) << QPoint(r - 1, midY) << QPoint(l, b - 1);
        break;
    case TGPShapeType::gstTriangleUp:
        outline.Points << QPoint(midX, t) << QPoint(l, b - 1) << QPoint(r - 1, b - 1);
        break;
    case TGPShapeType::gstTriangleDown:
        outline.Points << QPoint(l, t) << QPoint(midX, b - 1) << QPoint(r - 1, t);
        break;
    case TGPShapeType::gstStar:
    case TGPShapeType::gstPolyGon:
        outline.Points = StarPoints(box, star);
        break;
    }
    return outline;
}

} // namespace ShapeOutline
