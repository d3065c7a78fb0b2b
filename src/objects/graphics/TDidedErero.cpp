#include "objects/graphics/TDidedErero.h"

#include "core/PropertyBuilder.h"
#include "objects/graphics/ShapeOutline.h"
#include "objects/graphics/SurfaceFill.h"
#include "platform/TCanvas.h"
#include "platform/TPainterStateGuard.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

using ShapeOutline::TKind;
using ShapeOutline::TOutline;

QPainterPath OutlinePath(const TOutline &outline)
{
    const TRect &box = outline.Box;
    const QRectF rect(box.Left, box.Top, box.Width(), box.Height());
    QPainterPath path;
    switch (outline.Kind) {
    case TKind::Rectangle:
        path.addRect(rect);
        break;
    case TKind::RoundRect:
        path.addRoundedRect(rect, outline.Corner / 2.0, outline.Corner / 2.0);
        break;
    case TKind::Ellipse:
        path.addEllipse(rect);
        break;
    case TKind::Polygon:
        // Every point a star's outline encloses belongs to its surface.
        path.setFillRule(Qt::WindingFill);
        path.addPolygon(QPolygonF(outline.Points));
        path.closeSubpath();
        break;
    }
    return path;
}

void DrawOutline(TCanvas &canvas, const TOutline &outline)
{
    const TRect &box = outline.Box;
    switch (outline.Kind) {
    case TKind::Rectangle:
        canvas.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
        break;
    case TKind::RoundRect:
        canvas.RoundRect(box.Left, box.Top, box.Right, box.Bottom, outline.Corner, outline.Corner);
        break;
    case TKind::Ellipse:
        canvas.Ellipse(box.Left, box.Top, box.Right, box.Bottom);
        break;
    case TKind::Polygon:
        canvas.Polygon(outline.Points);
        break;
    }
}

// The outline moved onto the context's device pixels: each corner and
// vertex lands where the report puts that object pixel.
TOutline OnDevice(const TOutline &outline, const TPaintContext &context)
{
    if (!context.Printing())
        return outline;
    TOutline mapped = outline;
    const QPoint topLeft = context.DevicePoint(QPoint(outline.Box.Left, outline.Box.Top));
    const QPoint bottomRight = context.DevicePoint(QPoint(outline.Box.Right, outline.Box.Bottom));
    mapped.Box = {topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
    mapped.Corner = int(std::lround(outline.Corner * context.DevicePerPixel().width()));
    for (QPoint &point : mapped.Points)
        point = context.DevicePoint(point);
    return mapped;
}

QRgb PlainRgb(TColor color)
{
    return toQColor(colorToRGB(color)).rgb();
}

} // namespace

struct TDidedErero::TOutlines
{
    ShapeOutline::TOutline Shape;
    ShapeOutline::TOutline Shadow;
    bool HasShadow = false;
};

TDidedErero::TDidedErero()
{
    FImage.OnChange = [this] { Changed(); };
    SetBounds(0, 0, 25, 25);
}

const TPropertyTable &TDidedErero::Properties()
{
    using T = TDidedErero;
    static const TPropertyTable table(TGGraphicControl::Properties(), {
        Prop::Color("BackColor", Prop::Methods(&T::BackColor, &T::SetBackColor)),
        Prop::Enumeration("FillDirection", Prop::Methods(&T::FillDirection, &T::SetFillDirection)),
        Prop::Color("ForeColor", Prop::Methods(&T::ForeColor, &T::SetForeColor)),
        Prop::Color("GradientToColor", Prop::Methods(&T::GradientToColor, &T::SetGradientToColor)),
        Prop::Nested("Image", &T::FImage),
        Prop::Integer("InVectorPercent", Prop::Methods(&T::InVectorPercent, &T::SetInVectorPercent)),
        Prop::Color("OutlineColor", Prop::Methods(&T::OutlineColor, &T::SetOutlineColor)),
        Prop::Enumeration("OutlineStyle", Prop::Methods(&T::OutlineStyle, &T::SetOutlineStyle)),
        Prop::Integer("OutlineWidth", Prop::Methods(&T::OutlineWidth, &T::SetOutlineWidth)),
        Prop::Enumeration("Pattern", Prop::Methods(&T::Pattern, &T::SetPattern)),
        Prop::Integer("RoundPerc", Prop::Methods(&T::RoundPerc, &T::SetRoundPerc)),
        Prop::Color("ShadowColor", Prop::Methods(&T::ShadowColor, &T::SetShadowColor)),
        Prop::Integer("ShadowDepth", Prop::Methods(&T::ShadowDepth, &T::SetShadowDepth, &T::FShadowDepth)),
        Prop::Enumeration("ShadowOrient", Prop::Methods(&T::ShadowOrient, &T::SetShadowOrient)),
        Prop::Enumeration("Shape", Prop::Methods(&T::Shape, &T::SetShape, &T::FShape)),
        Prop::Integer("StartingAngle", Prop::Methods(&T::StartingAngle, &T::SetStartingAngle)),
        Prop::Enumeration("SurfaceType", Prop::Methods(&T::SurfaceType, &T::SetSurfaceType, &T::FSurfaceType)),
        Prop::Integer("Vectors", Prop::Methods(&T::Vectors, &T::SetVectors)),
        Prop::String("LastBitmapFileNameandPath", Prop::Methods(&T::LastBitmapFileNameandPath, &T::SetLastBitmapFileNameandPath)),
    });
    return table;
}

void TDidedErero::SetVectors(qint32 value)
{
    if (value >= 3 && value <= 60)
        Update(FVectors, value);
}

void TDidedErero::SetStartingAngle(qint32 value)
{
    if (value >= 0 && value <= 359)
        Update(FStartingAngle, value);
}

void TDidedErero::SetInVectorPercent(qint32 value)
{
    if (value >= 0 && value <= 100)
        Update(FInVectorPercent, value);
}

// The test looks at the current depth, not the new one: a shadow already
// deeper than half the object blocks every change until the object grows.
// It guards the user's choice only; a stored depth is kept as it is.
void TDidedErero::SetShadowDepth(qint32 value)
{
    if (FShadowDepth > Width() / 2 || FShadowDepth > Height() / 2)
        return;
    Update(FShadowDepth, value);
}

// A surface the user picks drops a texture it does not use; a transparent
// one also drops the shadow and keeps the outline visible. A stored surface
// is assigned as it is, with the shadow and outline stored with it.
void TDidedErero::SetSurfaceType(Gsshape::TSurfaceType value)
{
    if (!Update(FSurfaceType, value))
        return;
    if (value != Gsshape::TSurfaceType::stBrushImage)
        FImage.Clear();
    if (value != Gsshape::TSurfaceType::stBrushTransparent)
        return;
    SetShadowOrient(TShadowOrient::soNone);
    SetPattern(TBrushStyle::bsClear);
    if (FOutlineStyle == TPenStyle::psClear)
        SetOutlineStyle(TPenStyle::psSolid);
}

// A star chosen by the user gets inner vertices, enough points and its
// upright start; a stored star keeps the values stored with it.
void TDidedErero::SetShape(TGPShapeType value)
{
    if (!Update(FShape, value) || value != TGPShapeType::gstStar)
        return;
    if (FInVectorPercent == 0)
        SetInVectorPercent(50);
    if (FVectors < 10)
        SetVectors(10);
    if (FStartingAngle != 90)
        SetStartingAngle(90);
}

TDidedErero::TOutlines TDidedErero::Outlines(const TPaintContext &context) const
{
    const QSize size(Width(), Height());
    const int penWidth = ShapeOutline::OutlinePenWidth(FOutlineWidth, size);
    const int offset = ShapeOutline::ShadowOffset(FShadowDepth, ZoomFactor(), size);
    const ShapeOutline::TBoxes boxes = ShapeOutline::Boxes(FShape, FShadowOrient, size, penWidth, offset);
    const ShapeOutline::TStar star{FVectors, FStartingAngle, FInVectorPercent};
    const int corner = ShapeOutline::CornerSize(FRoundPerc, size);
    TOutlines outlines;
    outlines.HasShadow = boxes.HasShadow;
    outlines.Shape = OnDevice(ShapeOutline::Outline(FShape, boxes.Shape, star, corner), context);
    if (boxes.HasShadow)
        outlines.Shadow = OnDevice(ShapeOutline::Outline(FShape, boxes.Shadow, star, corner), context);
    return outlines;
}

// Shadow, surface within the shape's outline, then the outline pen. In
// print everything is drawn on the page's own pixels, pens in hundredths of
// an inch.
void TDidedErero::Paint(QPainter &painter, const TPaintContext &context)
{
    const TOutlines outlines = Outlines(context);
    context.UseDevicePixels(painter);
    const bool printing = context.Printing();
    TCanvas canvas(painter);
    if (outlines.HasShadow) {
        // A black rim of one pixel (a hundredth of an inch on paper).
        canvas.SetPen(TColors::clBlack, TPenStyle::psSolid, printing ? context.Device().PenWidth(-1) : 1);
        canvas.SetBrush(FShadowColor, TBrushStyle::bsSolid);
        DrawOutline(canvas, outlines.Shadow);
    }
    if (FSurfaceType != Gsshape::TSurfaceType::stBrushTransparent) {
        const TPainterStateGuard state(painter);
        painter.setClipPath(OutlinePath(outlines.Shape), Qt::IntersectClip);
        PaintSurface(painter, context);
    }
    if (FOutlineStyle != TPenStyle::psClear) {
        const int width = ShapeOutline::OutlinePenWidth(FOutlineWidth, QSize(Width(), Height()));
        canvas.SetPen(FOutlineColor, FOutlineStyle, printing ? context.Device().PenWidth(-width) : width);
        canvas.SetBrush(FForeColor, TBrushStyle::bsClear);
        DrawOutline(canvas, outlines.Shape);
    }
}

// The surface covers the whole object (in device pixels when printing); the
// outline's clip keeps it inside the shape.
void TDidedErero::PaintSurface(QPainter &painter, const TPaintContext &context)
{
    switch (FSurfaceType) {
    case Gsshape::TSurfaceType::stBrushPattern:
        painter.fillRect(context.Printing() ? context.DeviceBox() : QRect(0, 0, Width(), Height()),
                         toQColor(colorToRGB(FBackColor)));
        break;
    case Gsshape::TSurfaceType::stBrushImage:
        PaintTexture(painter, context);
        break;
    case Gsshape::TSurfaceType::stGradientFill:
        PaintGradient(painter, context);
        break;
    case Gsshape::TSurfaceType::stBrushTransparent:
        break;
    }
}

void TDidedErero::PaintGradient(QPainter &painter, const TPaintContext &context)
{
    const SurfaceFill::TGradientEnds ends =
        SurfaceFill::Ends(FFillDirection, PlainRgb(FBackColor), PlainRgb(FGradientToColor));
    if (context.Printing())
        return TSurfacePainter::PrintGradient(painter, context.DeviceBox(), FFillDirection, ends);
    FSurface.PaintGradient(painter, QSize(Width(), Height()), FFillDirection, ends);
}

// Tiles start at the object's corner, not at the shape's box; a picture
// that failed to load paints nothing, leaving shadow and outline.
void TDidedErero::PaintTexture(QPainter &painter, const TPaintContext &context) const
{
    const QImage picture = FImage.Image();
    if (context.Printing())
        return TSurfacePainter::PrintTexture(painter, context.Device(), context.DeviceBox(), picture);
    TSurfacePainter::PaintTexture(painter, picture, QSize(Width(), Height()), ZoomFactor());
}
