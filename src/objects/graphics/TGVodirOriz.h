#pragma once

#include "core/Enumerations.h"
#include "core/TBitmap.h"
#include "core/TFont.h"
#include "core/TGGraphicControl.h"
#include "objects/graphics/TSurfacePainter.h"
#include "objects/graphics/TVodirOrizLayout.h"
#include "platform/TColor.h"

#include <QString>

class QPainterPath;
class TCanvas;

// Special-effects text: letters filled with a colour, gradient or texture,
// with an outline and a drop shadow, over an optional box.
class TGVodirOriz : public TGGraphicControl
{
public:
    QUANDREL_KIND(TGVodirOriz)

    TGVodirOriz();

    bool IsComplexToPrint() const override { return true; }

    // Box, shadow, face and outline of the letters. On paper the letters are
    // set in the font's point size at the page's resolution, with their
    // baseline 0.88 of the size below the top, the face's fill reaching 0.03
    // inch further left and up, and the outline in hundredths of an inch.
    void Paint(QPainter &painter, const TPaintContext &context) override;
    // Fits the box to the text (see TVodirOrizLayout) and keeps where the
    // letters and their shadow go.
    void LayOutContent() override;
    void ApplyFont(const TFont &font) override;
    // The box never shrinks below one pixel either way.
    void BoundsChanged() override;

    // The caption as far as it fits between the letters' indent and the
    // right edge, shortened from its end; empty when not one letter fits.
    QString FittingCaption();
    const TVodirOrizLayout::TResult &Layout() const { return FLayout; }
    // The depth and pen width drawn: a file may hold any number, the
    // drawing keeps them to what the properties offer.
    int DrawnShadowDepth() const;
    int DrawnOutlineWidth() const;

    qint32 ShadowDepth() const { return FShadowDepth; }
    void SetShadowDepth(qint32 value) { Update(FShadowDepth, value); }
    TShadowOrientation ShadowOrientation() const { return FShadowOrientation; }
    void SetShadowOrientation(TShadowOrientation value) { Update(FShadowOrientation, value); }
    TColor Shadowcolor() const { return FShadowcolor; }
    void SetShadowcolor(TColor value) { Update(FShadowcolor, value); }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value) { Update(FBorderStyle, value); }
    bool ControlTransparent() const { return FControlTransparent; }
    void SetControlTransparent(bool value) { Update(FControlTransparent, value); }
    TColor BGColor() const { return FBGColor; }
    void SetBGColor(TColor value) { Update(FBGColor, value); }
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &value) { Update(FCaption, value); }
    TFont &Font() { return FFont; }
    const TFont &Font() const { return FFont; }
    TFillDirection FillDirection() const { return FFillDirection; }
    void SetFillDirection(TFillDirection value) { Update(FFillDirection, value); }
    TColor GradientToColor() const { return FGradientToColor; }
    void SetGradientToColor(TColor value) { Update(FGradientToColor, value); }
    TColor GradientFromColor() const { return FGradientFromColor; }
    void SetGradientFromColor(TColor value) { Update(FGradientFromColor, value); }
    TBitmap &Image() { return FImage; }
    const TBitmap &Image() const { return FImage; }
    TColor OutlineColor() const { return FOutlineColor; }
    void SetOutlineColor(TColor value) { Update(FOutlineColor, value); }
    TPenStyle OutlineStyle() const { return FOutlineStyle; }
    void SetOutlineStyle(TPenStyle value) { Update(FOutlineStyle, value); }
    qint32 OutlineWidth() const { return FOutlineWidth; }
    void SetOutlineWidth(qint32 value) { Update(FOutlineWidth, value); }
    Gsstext::TSurfaceType SurfaceType() const { return FSurfaceType; }
    void SetSurfaceType(Gsstext::TSurfaceType value);
    QString LastBitmapFileNameandPath() const { return FLastBitmapFileNameandPath; }
    void SetLastBitmapFileNameandPath(const QString &value) { Update(FLastBitmapFileNameandPath, value); }

private:
    struct TLetters;
    TLetters Letters(const QString &text, const TPaintContext &context) const;
    void PaintBox(TCanvas &canvas, const QRect &box) const;
    void PaintEmptyCaption(QPainter &painter, const TPaintContext &context) const;
    void PaintFace(QPainter &painter, const TPaintContext &context, const QPainterPath &letters);

    qint32 FShadowDepth = 0;
    TShadowOrientation FShadowOrientation = TShadowOrientation::sdDownRight;
    TColor FShadowcolor = TColor(0x808080);
    TBorderStyle FBorderStyle = TBorderStyle::bsNone;
    bool FControlTransparent = true;
    TColor FBGColor = TColors::clWhite;
    QString FCaption = QStringLiteral("Text");
    TFont FFont;
    TFillDirection FFillDirection = TFillDirection::gdRight;
    TColor FGradientToColor = TColors::clYellow;
    TColor FGradientFromColor = TColors::clBlue;
    TBitmap FImage;
    TColor FOutlineColor = TColors::clBlack;
    TPenStyle FOutlineStyle = TPenStyle::psSolid;
    qint32 FOutlineWidth = 1;
    Gsstext::TSurfaceType FSurfaceType = Gsstext::TSurfaceType::stGradientFill;
    QString FLastBitmapFileNameandPath;

    TSurfacePainter FSurface;
    TVodirOrizLayout::TResult FLayout;
    bool FLayingOut = false;
    bool FPainting = false;
};
