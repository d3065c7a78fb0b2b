#include "objects/graphics/TGImage.h"

#include "core/PropertyBuilder.h"
#include "platform/TCanvas.h"
#include "platform/WinMath.h"

#include <QPainter>

TGImage::TGImage()
{
    FPicture.OnChange = [this] {
        PictureChanged();
        Changed();
    };
    SetBounds(0, 0, 105, 105);
}

const TPropertyTable &TGImage::Properties()
{
    using T = TGImage;
    static const TPropertyTable table(TGGraphicControl::Properties(), {
        Prop::Boolean("AutoSize", Prop::Methods(&T::AutoSize, &T::SetAutoSize, &T::FAutoSize), false),
        Prop::Enumeration("BorderStyle", Prop::Methods(&T::BorderStyle, &T::SetBorderStyle)),
        Prop::Nested("Picture", &T::FPicture),
        Prop::Boolean("Stretch", Prop::Methods(&T::Stretch, &T::SetStretch, &T::FStretch), true),
        Prop::Boolean("Reverse", Prop::Methods(&T::Reverse, &T::SetReverse)),
        Prop::Boolean("Flip", Prop::Methods(&T::Flip, &T::SetFlip)),
    });
    return table;
}

// Stretch and AutoSize are opposite when the user sets either: setting one
// sets both. Stored values are kept as they are.
void TGImage::SetAutoSize(bool value)
{
    FAutoSize = value;
    FStretch = !value;
    PictureChanged();
    Changed();
}

void TGImage::SetStretch(bool value)
{
    FStretch = value;
    FAutoSize = !value;
    Repaint();
}

void TGImage::SetPicture(const TPicture &picture)
{
    if (picture.Data().isEmpty())
        FPicture.Clear();
    else
        FPicture.SetData(picture.Data());
}

bool TGImage::PictureEmpty() const
{
    return FPicture.Width() <= 0 || FPicture.Height() <= 0;
}

void TGImage::PictureChanged()
{
    // While a stream is read the zoom and bounds are not final yet; the
    // stored bounds stand until the object is next moved or resized.
    if (IsLoading())
        return;
    BoundsChanged();
    FOpaque = FPicture.IsBitmap() && FPicture.Width() == Width() && FPicture.Height() == Height();
    Repaint();
}

void TGImage::BoundsChanged()
{
    TGGraphicControl::BoundsChanged();
    if (FAutoSize && FPicture.Width() > 0 && FPicture.Height() > 0)
        SetBounds(Left(), Top(), WinMath::RoundHalfEven(FPicture.Width() * double(ZoomFactor())),
                  WinMath::RoundHalfEven(FPicture.Height() * double(ZoomFactor())));
}

bool TGImage::Printable() const
{
    return !PictureEmpty() && (FPicture.IsMetafile() || !FPicture.Image().isNull());
}

// The picture always fills the box, whatever Stretch says; only bitmaps
// mirror. Mirroring is the painter's: no work bitmap the size of the object
// is made, however large the object.
void TGImage::DrawPrintedPicture(QPainter &painter, const QRectF &box) const
{
    const bool bitmap = FPicture.IsBitmap();
    if (FPicture.IsMetafile() || (bitmap && (FFlip || FReverse)))
        FPicture.Draw(painter, box, bitmap && FReverse, bitmap && FFlip);
    else
        painter.drawImage(box, FPicture.Image());
}

// Drawn straight onto the painter, so that a high-density screen shows the
// picture at its own resolution. Bitmaps (and the empty picture) are opaque
// over their bounds; a metafile leaves what it does not paint to what lies
// below, as it does on the page.
void TGImage::PaintOnScreen(QPainter &painter) const
{
    const QRect bounds(0, 0, Width(), Height());
    TCanvas canvas(painter);
    if (!FPicture.IsMetafile())
        canvas.FillRect(bounds, TColors::clWhite);
    const bool bitmap = FPicture.IsBitmap();
    FPicture.Draw(painter, QRectF(bounds), bitmap && FReverse, bitmap && FFlip);
    if (PictureEmpty() || FBorderStyle == TBorderStyle::bsSingle) {
        canvas.SetPen(TColors::clBlack, TPenStyle::psSolid, 1);
        canvas.SetBrush(TColors::clWhite, TBrushStyle::bsClear);
        canvas.Rectangle(0, 0, Width(), Height());
    }
}

void TGImage::Paint(QPainter &painter, const TPaintContext &context)
{
    if (Width() <= 0 || Height() <= 0)
        return;
    if (!context.Printing())
        return PaintOnScreen(painter);
    if (!Printable())
        return;
    context.UseDevicePixels(painter);
    const QRect box = context.DeviceBox();
    DrawPrintedPicture(painter, QRectF(box));
    if (FBorderStyle == TBorderStyle::bsSingle) {
        TCanvas canvas(painter);
        // One device pixel wide, however fine the page.
        canvas.SetPen(TColors::clBlack, TPenStyle::psSolid, 1);
        canvas.SetBrush(TColors::clWhite, TBrushStyle::bsClear);
        canvas.Rectangle(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    }
}
