/*
 * Draws the label shape as a rectangle, rounded rectangle or ellipse with its pen and brush. On
 * screen the pen is zoomed and the box inset by it; in print the box is the whole device box, and
 * pen and corner go through inches to device pixels.
 */
#include "objects/graphics/TGLabelShapes.h"

#include "core/PropertyBuilder.h"
#include "platform/Screen.h"
#include "platform/TCanvas.h"
#include "platform/WinMath.h"

#include <algorithm>
#include <cmath>

namespace {

// Only three outlines are drawn; OutlineKind maps each shape type onto one, and any value it does
// not list becomes Rectangle.
enum class TOutlineKind { Rectangle, RoundRect, Ellipse };

// The square kinds draw exactly like their plain counterparts: nothing forces equal sides.
TOutlineKind OutlineKind(TShapeType shape)
{
    switch (shape) {
    case TShapeType::stRoundRect:
    case TShapeType::stRoundSquare: return TOutlineKind::RoundRect;
    case TShapeType::stEllipse:
    case TShapeType::stCircle: return TOutlineKind::Ellipse;
    case TShapeType::stRectangle:
    case TShapeType::stSquare: break;
    }
    return TOutlineKind::Rectangle;
}

} // namespace

TGLabelShapes::TGLabelShapes()
{
    FBrush.OnChange = [this] { PropertyChanged(); };
    FPen.OnChange = [this] { PropertyChanged(); };
    SetBounds(0, 0, 25, 25);
}

const TPropertyTable &TGLabelShapes::Properties()
{
    using T = TGLabelShapes;
    static const TPropertyTable table(TGGraphicControl::Properties(), {
        Prop::Boolean("Transparent", Prop::Methods(&T::Transparent, &T::SetTransparent, &T::FTransparent)),
        Prop::Nested("Brush", &T::FBrush),
        Prop::Nested("Pen", &T::FPen),
        Prop::Integer("RoundPerc", Prop::Methods(&T::RoundPerc, &T::SetRoundPerc), 25),
        Prop::Enumeration("Shape", Prop::Methods(&T::Shape, &T::SetShape), TShapeType::stRectangle),
    });
    return table;
}

void TGLabelShapes::SetTransparent(bool value)
{
    // Only a real change resets the brush style, clear when transparent and solid otherwise; a
    // brush style set directly stays until then.
    if (Update(FTransparent, value))
        FBrush.SetStyle(value ? TBrushStyle::bsClear : TBrushStyle::bsSolid);
}

int TGLabelShapes::ZoomedPenWidth(int penWidth, float zoom)
{
    // At zoom 1 the width comes back as given, even when negative; otherwise it rounds half to
    // even, so 5 at zoom 0.5 gives 2, and 1 at zoom 0.4 still gives 1.
    if (zoom == 1.0f)
        return penWidth;
    const int width = WinMath::RoundHalfEven(penWidth * double(zoom));
    return width <= 0 && penWidth > 0 ? 1 : width;
}

QRect TGLabelShapes::OutlineBox(int width, int height, int penWidth)
{
    const int half = penWidth / 2;
    // Insets the box by half the pen: pen 3 on a 25-wide object starts at 1 and ends at 1 + 23 =
    // 24.
    return QRect(half, half, width - penWidth + 1, height - penWidth + 1);
}

// Truncates: 25 percent of a 30-pixel side gives 750 / 100 = 7.
int TGLabelShapes::CornerDiameter(int roundPerc, int width, int height)
{
    // Whole-number arithmetic: a percentage that hits a whole pixel exactly
    // must not fall one short through a binary fraction.
    return int(qint64(roundPerc) * std::max(width, height) / 100);
}

int TGLabelShapes::PrintPenHundredths(int penWidth)
{
    // Truncated toward zero, so a pen under a hundredth of an inch gives 0 hundredths.
    return int(penWidth / double(Screen::PixelsPerInch) * 100);
}

QSize TGLabelShapes::PrintCornerDiameter(int roundPerc, QSizeF sizeInches, const TDeviceMapping &device)
{
    const double corner = roundPerc * 0.01 * std::max(sizeInches.width(), sizeInches.height());
    // Each axis uses its own resolution, so on a device with unequal horizontal and vertical dpi
    // the corner is an ellipse rather than a circle.
    return QSize(int(std::lround(corner * device.DpiX())), int(std::lround(corner * device.DpiY())));
}

TGLabelShapes::TOutline TGLabelShapes::ScreenOutline() const
{
    TOutline outline;
    // Negative widths are raised to 0 before the box is inset.
    outline.PenWidth = std::max(0, ZoomedPenWidth(FPen.DrawnWidth(), ZoomFactor()));
    outline.Box = OutlineBox(Width(), Height(), outline.PenWidth);
    const int corner = CornerDiameter(FRoundPerc, Width(), Height());
    outline.Corner = QSize(corner, corner);
    return outline;
}

TGLabelShapes::TOutline TGLabelShapes::PrintOutline(const TPaintContext &context) const
{
    TOutline outline;
    // A negative report width is hundredths of an inch.
    outline.PenWidth = context.Device().PenWidth(-PrintPenHundredths(FPen.DrawnWidth()));
    // Unlike on screen, the printed box is not inset by the pen.
    outline.Box = context.DeviceBox();
    outline.Corner = PrintCornerDiameter(FRoundPerc, context.InchBounds().size(), context.Device());
    return outline;
}

void TGLabelShapes::Paint(QPainter &painter, const TPaintContext &context)
{
    context.UseDevicePixels(painter);
    const TOutline outline = context.Printing() ? PrintOutline(context) : ScreenOutline();
    TCanvas canvas(painter);
    canvas.SetPen(FPen.Color(), FPen.Style(), outline.PenWidth, FPen.Mode());
    canvas.SetBrush(FBrush.Color(), FBrush.Style());
    const QRect &box = outline.Box;
    const int x2 = box.x() + box.width();
    const int y2 = box.y() + box.height();
    switch (OutlineKind(FShape)) {
    case TOutlineKind::Rectangle:
        canvas.Rectangle(box.x(), box.y(), x2, y2);
        break;
    case TOutlineKind::RoundRect:
        canvas.RoundRect(box.x(), box.y(), x2, y2, outline.Corner.width(), outline.Corner.height());
        break;
    case TOutlineKind::Ellipse:
        canvas.Ellipse(box.x(), box.y(), x2, y2);
        break;
    }
}
