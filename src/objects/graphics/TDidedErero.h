/*
 * Declares the multi-purpose shape object: each property is a field with a getter and a setter
 * that stores through Update. Paint turns the fields into shape and shadow outlines, then draws
 * the shadow, the surface clipped to the shape, and the outline pen, in that order. Setters
 * defined out of line check ranges or set other properties too.
 */
#pragma once

#include "core/Enumerations.h"
#include "core/TBitmap.h"
#include "core/TGGraphicControl.h"
#include "objects/graphics/TSurfacePainter.h"
#include "platform/TColor.h"

#include <QString>

// The multi-purpose shape: one of ten outlines with a transparent, solid,
// textured or gradient surface, an outline pen and a drop shadow.
class TDidedErero : public TGGraphicControl
{
public:
    QUANDREL_KIND(TDidedErero)

    TDidedErero();

    bool IsComplexToPrint() const override { return true; }

    void Paint(QPainter &painter, const TPaintContext &context) override;

    TColor BackColor() const { return FBackColor; }
    void SetBackColor(TColor value) { Update(FBackColor, value); }
    TFillDirection FillDirection() const { return FFillDirection; }
    void SetFillDirection(TFillDirection value) { Update(FFillDirection, value); }
    TColor ForeColor() const { return FForeColor; }
    void SetForeColor(TColor value) { Update(FForeColor, value); }
    TColor GradientToColor() const { return FGradientToColor; }
    void SetGradientToColor(TColor value) { Update(FGradientToColor, value); }
    TBitmap &Image() { return FImage; }
    const TBitmap &Image() const { return FImage; }
    qint32 InVectorPercent() const { return FInVectorPercent; }
    void SetInVectorPercent(qint32 value);
    TColor OutlineColor() const { return FOutlineColor; }
    void SetOutlineColor(TColor value) { Update(FOutlineColor, value); }
    TPenStyle OutlineStyle() const { return FOutlineStyle; }
    void SetOutlineStyle(TPenStyle value) { Update(FOutlineStyle, value); }
    qint32 OutlineWidth() const { return FOutlineWidth; }
    // Stored unchecked; the drawn pen stays between 0 and the larger side, so 40 on a 25 × 30
    // object draws no wider than 30.
    void SetOutlineWidth(qint32 value) { Update(FOutlineWidth, value); }
    TBrushStyle Pattern() const { return FPattern; }
    void SetPattern(TBrushStyle value) { Update(FPattern, value); }
    qint32 RoundPerc() const { return FRoundPerc; }
    // Stored unchecked; the corner is this percent of the larger side, so 25 on a 40 × 20 object
    // gives 10.
    void SetRoundPerc(qint32 value) { Update(FRoundPerc, value); }
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor value) { Update(FShadowColor, value); }
    qint32 ShadowDepth() const { return FShadowDepth; }
    // Depth in object pixels, scaled by the zoom and truncated when drawn: 5 at zoom 0.5 gives an
    // offset of 2.
    void SetShadowDepth(qint32 value);
    TShadowOrient ShadowOrient() const { return FShadowOrient; }
    void SetShadowOrient(TShadowOrient value) { Update(FShadowOrient, value); }
    TGPShapeType Shape() const { return FShape; }
    // Reselecting the current shape changes nothing; switching to the star raises fewer than 10
    // vectors to 10 and a zero inner percent to 50, and sets the angle to 90.
    void SetShape(TGPShapeType value);
    qint32 StartingAngle() const { return FStartingAngle; }
    void SetStartingAngle(qint32 value);
    Gsshape::TSurfaceType SurfaceType() const { return FSurfaceType; }
    void SetSurfaceType(Gsshape::TSurfaceType value);
    qint32 Vectors() const { return FVectors; }
    // Only 3 ... 60 is accepted; 2 or 61 leave the count unchanged, as 360 does for the angle and
    // 101 for the percent.
    void SetVectors(qint32 value);
    QString LastBitmapFileNameandPath() const { return FLastBitmapFileNameandPath; }
    void SetLastBitmapFileNameandPath(const QString &value) { Update(FLastBitmapFileNameandPath, value); }

private:
    // The outlines of the shape and of its shadow, in the context's device
    // pixels (the object's own pixels on screen).
    struct TOutlines;
    TOutlines Outlines(const TPaintContext &context) const;
    void PaintSurface(QPainter &painter, const TPaintContext &context);
    void PaintGradient(QPainter &painter, const TPaintContext &context);
    void PaintTexture(QPainter &painter, const TPaintContext &context) const;

    TColor FBackColor = TColors::clRed;
    TFillDirection FFillDirection = TFillDirection::gdUp;
    TColor FForeColor = TColors::clBlack;
    TColor FGradientToColor = TColors::clBlue;
    TBitmap FImage;
    qint32 FInVectorPercent = 50;
    TColor FOutlineColor = TColors::clBlack;
    TPenStyle FOutlineStyle = TPenStyle::psSolid;
    qint32 FOutlineWidth = 1;
    TBrushStyle FPattern = TBrushStyle::bsClear;
    qint32 FRoundPerc = 25;
    TColor FShadowColor = TColors::clBlack;
    qint32 FShadowDepth = 5;
    TShadowOrient FShadowOrient = TShadowOrient::soNone;
    TGPShapeType FShape = TGPShapeType::gstStar;
    qint32 FStartingAngle = 90;
    // With these defaults the gradient runs upward, so Ends swaps the colours: band 0 at the top
    // is blue and band 255 at the bottom red.
    Gsshape::TSurfaceType FSurfaceType = Gsshape::TSurfaceType::stGradientFill;
    qint32 FVectors = 10;
    QString FLastBitmapFileNameandPath;
    TSurfacePainter FSurface;
};
