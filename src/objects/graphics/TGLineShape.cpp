/*
 * Places a straight line in the object's bounds and draws it with its pen, choosing on each paint
 * between screen geometry at the zoom and page geometry mapped into device pixels. Pen edits
 * report a property change, the style and pen are published as properties, and StretchToEdges
 * widens or heightens the bounds to the design's size.
 */
#include "objects/graphics/TGLineShape.h"

#include "core/PropertyBuilder.h"
#include "core/TDesign.h"
#include "platform/TCanvas.h"
#include "platform/WinMath.h"

TGLineShape::TGLineShape()
{
    FPen.OnChange = [this] { PropertyChanged(); };
    SetBounds(0, 0, 10, 10);
}

const TPropertyTable &TGLineShape::Properties()
{
    using T = TGLineShape;
    static const TPropertyTable table(TGGraphicControl::Properties(), {
        Prop::Enumeration("LineStyle", Prop::Methods(&T::LineStyle, &T::SetLineStyle), TLineStyle::stHorizontal),
        Prop::Nested("Pen", &T::FPen),
    });
    return table;
}

int TGLineShape::ZoomedPenWidth(int penWidth, float zoom)
{
    // Zoom 1 keeps the width exact; otherwise pen 1 at zoom 0.5 gives 0.5, which rounds half to
    // even to 0, and pen 3 at 0.5 gives 1.5, which rounds to 2.
    return zoom == 1.0f ? penWidth : WinMath::RoundHalfEven(penWidth * double(zoom));
}

QLine TGLineShape::ScreenLine(TLineStyle style, int width, int height, int penWidth)
{
    // Straight lines sit half a pen width in, so that a wide pen stays within the bounds.
    const int half = penWidth / 2;
    switch (style) {
    // Example: width 100 and pen 4 give half 2 and a line from (2, 2) to x 99, that is 100 + 2 - 4
    // + 1; a 1-pixel pen runs from (0, 0) to x 100.
    case TLineStyle::stHorizontal: return QLine(half, half, width + half - penWidth + 1, half);
    case TLineStyle::stVertical: return QLine(half, half, half, half + height - penWidth + 1);
    case TLineStyle::stAngleSlopingUp: return QLine(width, 0, 0, height);
    case TLineStyle::stAngleSlopingDown: break;
    }
    return QLine(0, 0, width, height);
}

QLine TGLineShape::PrintLine(TLineStyle style, int width, int height, int penWidth)
{
    const int top = penWidth / 2;
    const int bottom = height + top;
    switch (style) {
    case TLineStyle::stHorizontal: return QLine(0, top, width, top);
    case TLineStyle::stVertical: return QLine(0, top, 0, bottom);
    // With height 50 and pen 3, top is 1 and bottom 51, so a rising line runs from (0, 51) up to
    // (width, 1).
    case TLineStyle::stAngleSlopingUp: return QLine(0, bottom, width, top);
    case TLineStyle::stAngleSlopingDown: break;
    }
    return QLine(0, top, width, bottom);
}

int TGLineShape::PrintPenWidth(int penWidth, const TDeviceMapping &device)
{
    // A negative report width is hundredths of an inch.
    return device.PenWidth(-penWidth);
}

void TGLineShape::Paint(QPainter &painter, const TPaintContext &context)
{
    context.UseDevicePixels(painter);
    TCanvas canvas(painter);
    QLine line;
    if (context.Printing()) {
        // Lines print in copy mode whatever their pen's mode.
        canvas.SetPen(FPen.Color(), FPen.Style(), PrintPenWidth(FPen.DrawnWidth(), context.Device()), TPenMode::pmCopy);
        const QLine pixels = PrintLine(FLineStyle, Width(), Height(), FPen.DrawnWidth());
        line = QLine(context.DevicePoint(pixels.p1()), context.DevicePoint(pixels.p2()));
    } else {
        canvas.SetPen(FPen.Color(), FPen.Style(), ZoomedPenWidth(FPen.DrawnWidth(), ZoomFactor()), FPen.Mode());
        // Uses the width the canvas holds after SetPen, so the line's inset follows the pen that
        // was actually set.
        line = ScreenLine(FLineStyle, Width(), Height(), canvas.PenWidth());
    }
    canvas.MoveTo(line.x1(), line.y1());
    canvas.LineTo(line.x2(), line.y2());
}

void TGLineShape::StretchToEdges()
{
    const TDesign *design = Design();
    if (!design)
        return;
    // The bounds' own repaint and change report follow from SetBounds.
    switch (FLineStyle) {
    case TLineStyle::stHorizontal:
        SetBounds(0, Top(), design->Width(), Height());
        break;
    case TLineStyle::stVertical:
        SetBounds(Left(), 0, Width(), design->Height());
        break;
    case TLineStyle::stAngleSlopingUp:
    case TLineStyle::stAngleSlopingDown:
        break;
    }
}
