#pragma once

#include "core/Enumerations.h"
#include "core/TGGraphicControl.h"
#include "core/TPicture.h"

#include <QImage>

// Clip art: a bitmap or metafile picture filling the object's bounds.
class TGImage : public TGGraphicControl
{
public:
    QUANDREL_KIND(TGImage)

    TGImage();

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value) { Update(FBorderStyle, value); }
    TPicture &Picture() { return FPicture; }
    const TPicture &Picture() const { return FPicture; }
    // Copies the picture's data; an empty picture clears this one.
    void SetPicture(const TPicture &picture);
    bool Stretch() const { return FStretch; }
    // Only repaints: the size follows once the picture-changed step runs.
    void SetStretch(bool value);
    bool Reverse() const { return FReverse; }
    void SetReverse(bool value) { Update(FReverse, value); }
    bool Flip() const { return FFlip; }
    void SetFlip(bool value) { Update(FFlip, value); }

    // True when the picture alone covers every pixel of the bounds: a
    // bitmap exactly the object's size.
    bool Opaque() const { return FOpaque; }

    // After the picture or the sizing mode changed: fit the bounds to an
    // AutoSize picture, work out opacity, repaint.
    void PictureChanged();

    // Empty, or damaged beyond decoding: drawn as a framed white box.
    bool PictureEmpty() const;

    void Paint(QPainter &painter, const TPaintContext &context) override;
    void BoundsChanged() override;


private:
    // The work bitmap with the empty picture's frame and the border, as the screen shows it.
    void PaintOnScreen(QPainter &painter) const;
    // The picture over the box in device pixels as it prints: a bitmap
    // stretched from its full resolution (a mirrored one from the work
    // bitmap), a metafile played as vectors without a white ground.
    void DrawPrintedPicture(QPainter &painter, const QRectF &box) const;
    // Empty pictures and bitmaps that do not decode print nothing, not even the border.
    bool Printable() const;

    bool FAutoSize = false;
    TBorderStyle FBorderStyle = TBorderStyle::bsNone;
    TPicture FPicture;
    bool FStretch = true;
    bool FReverse = false;
    bool FFlip = false;
    bool FOpaque = false;
};
