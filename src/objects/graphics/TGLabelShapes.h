#pragma once

#include "core/Enumerations.h"
#include "core/TBrush.h"
#include "core/TGGraphicControl.h"
#include "core/TPen.h"

#include <QRect>
#include <QSize>
#include <QSizeF>

// A rectangle, rounded rectangle or ellipse with an outline pen and a fill brush.
class TGLabelShapes : public TGGraphicControl
{
public:
    QUANDREL_KIND(TGLabelShapes)

    TGLabelShapes();

    bool Transparent() const { return FTransparent; }
    // Also clears or fills the brush; a stored value leaves the brush as stored.
    void SetTransparent(bool value);
    TBrush &Brush() { return FBrush; }
    const TBrush &Brush() const { return FBrush; }
    TPen &Pen() { return FPen; }
    const TPen &Pen() const { return FPen; }
    qint32 RoundPerc() const { return FRoundPerc; }
    void SetRoundPerc(qint32 value) { Update(FRoundPerc, value); }
    TShapeType Shape() const { return FShape; }
    void SetShape(TShapeType value) { Update(FShape, value); }

    void Paint(QPainter &painter, const TPaintContext &context) override;

    // The screen pen width at a zoom: scaled and rounded half to even, but a
    // visible pen never vanishes.
    static int ZoomedPenWidth(int penWidth, float zoom);
    // The box the outline is drawn on, as (x1, y1) and its size, so that a
    // pen of that width stays within width x height.
    static QRect OutlineBox(int width, int height, int penWidth);
    // Width and height of a rounded corner's ellipse on screen.
    static int CornerDiameter(int roundPerc, int width, int height);

    // The print pen, a whole number of hundredths of an inch (truncated).
    static int PrintPenHundredths(int penWidth);
    // Width and height in device pixels of a rounded corner's ellipse on the
    // page: the percentage of the longer side in inches, rounded only there.
    static QSize PrintCornerDiameter(int roundPerc, QSizeF sizeInches, const TDeviceMapping &device);

private:
    // What an outline is drawn with: its pen width, its box as (x1, y1) and
    // size, and the rounded corner's ellipse.
    struct TOutline
    {
        int PenWidth = 0;
        QRect Box;
        QSize Corner;
    };
    // On screen the box stays within the bounds for the pen; on the page it
    // is the bounds themselves, the pen centred on their edges.
    TOutline ScreenOutline() const;
    TOutline PrintOutline(const TPaintContext &context) const;

    bool FTransparent = false;
    TBrush FBrush;
    TPen FPen;
    qint32 FRoundPerc = 25;
    TShapeType FShape = TShapeType::stRectangle;
};
