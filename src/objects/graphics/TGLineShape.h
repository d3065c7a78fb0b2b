#pragma once

#include "core/Enumerations.h"
#include "core/TGGraphicControl.h"
#include "core/TPen.h"

#include <QLine>

// A straight line across its bounds: horizontal, vertical or diagonal.
class TGLineShape : public TGGraphicControl
{
public:
    QUANDREL_KIND(TGLineShape)

    TGLineShape();

    TLineStyle LineStyle() const { return FLineStyle; }
    void SetLineStyle(TLineStyle value) { Update(FLineStyle, value); }
    TPen &Pen() { return FPen; }
    const TPen &Pen() const { return FPen; }

    void Paint(QPainter &painter, const TPaintContext &context) override;

    // A horizontal line takes the card's full width, a vertical one its full
    // height; angled lines and lines on no card stay as they are.
    void StretchToEdges();

    // The screen pen width at a zoom, scaled and rounded half to even; unlike
    // a shape's it may become 0, the thinnest line.
    static int ZoomedPenWidth(int penWidth, float zoom);
    // Where the line starts and the point it runs to (left out, as every
    // thin line leaves out its last pixel), in the object's pixels.
    static QLine ScreenLine(TLineStyle style, int width, int height, int penWidth);
    // Where the line runs on the page, in the object's pixels: from edge to
    // edge of the bounds, moved down by half the pen's pixel width, and
    // ending on the far edge rather than a pixel short of it (the page maps
    // these points onto its own pixels).
    static QLine PrintLine(TLineStyle style, int width, int height, int penWidth);
    // The print pen in device pixels: the pixel width taken as hundredths of
    // an inch unconverted, so lines print a little thinner than on screen.
    static int PrintPenWidth(int penWidth, const TDeviceMapping &device);

private:
    TLineStyle FLineStyle = TLineStyle::stHorizontal;
    TPen FPen;
};
