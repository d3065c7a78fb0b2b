#include "objects/graphics/TGVodirOriz.h"

#include "core/PropertyBuilder.h"
#include "objects/graphics/SurfaceFill.h"
#include "platform/Screen.h"
#include "platform/TCanvas.h"
#include "platform/TPainterStateGuard.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace {

// The largest shadow depth and outline width the properties dialog offers.
constexpr int MaxShadowDepth = 10;
constexpr int MaxOutlineWidth = 10;

// On paper the face's fill starts this far left of and above the object.
constexpr double PrintedFillReachInches = 0.03;
// On paper a line of letters has its baseline this part of the font's size below its top.
constexpr double PrintedBaseline = 0.88;

QColor PlainColor(TColor color)
{
    return toQColor(colorToRGB(color));
}

} // namespace

// The letters as drawn in the context's device pixels: the font and where
// the baselines of the letters and of their shadow start.
struct TGVodirOriz::TLetters
{
    QFont Font;
    QString Text;
    QPointF Origin;
    QPointF ShadowOrigin;

    QPainterPath Path(QPointF origin) const
    {
        QPainterPath path;
        path.addText(origin, Font, Text);
        // Letters whose strokes overlap fill whole.
        path.setFillRule(Qt::WindingFill);
        return path;
    }
};

TGVodirOriz::TGVodirOriz()
{
    FFont.OnChange = [this] { PropertyChanged(); };
    FImage.OnChange = [this] { PropertyChanged(); };
    FFont.SetSize(48);
    FFont.SetStyle({TFontStyle::fsBold});
    FFont.SetColor(TColors::clBlack);
    SetBounds(0, 0, 142, 33);
}

const TPropertyTable &TGVodirOriz::Properties()
{
    using T = TGVodirOriz;
    static const TPropertyTable table(TGGraphicControl::Properties(), {
        Prop::Integer("ShadowDepth", Prop::Methods(&T::ShadowDepth, &T::SetShadowDepth), 0),
        Prop::Enumeration("ShadowOrientation", Prop::Methods(&T::ShadowOrientation, &T::SetShadowOrientation), TShadowOrientation::sdDownRight),
        Prop::Color("Shadowcolor", Prop::Methods(&T::Shadowcolor, &T::SetShadowcolor), TColor(0x808080)),
        Prop::Enumeration("BorderStyle", Prop::Methods(&T::BorderStyle, &T::SetBorderStyle)),
        Prop::Boolean("ControlTransparent", Prop::Methods(&T::ControlTransparent, &T::SetControlTransparent)),
        Prop::Color("BGColor", Prop::Methods(&T::BGColor, &T::SetBGColor)),
        Prop::String("Caption", Prop::Methods(&T::Caption, &T::SetCaption)),
        Prop::Nested("Font", &T::FFont),
        Prop::Enumeration("FillDirection", Prop::Methods(&T::FillDirection, &T::SetFillDirection)),
        Prop::Color("GradientToColor", Prop::Methods(&T::GradientToColor, &T::SetGradientToColor)),
        Prop::Color("GradientFromColor", Prop::Methods(&T::GradientFromColor, &T::SetGradientFromColor)),
        Prop::Nested("Image", &T::FImage),
        Prop::Color("OutlineColor", Prop::Methods(&T::OutlineColor, &T::SetOutlineColor)),
        Prop::Enumeration("OutlineStyle", Prop::Methods(&T::OutlineStyle, &T::SetOutlineStyle)),
        Prop::Integer("OutlineWidth", Prop::Methods(&T::OutlineWidth, &T::SetOutlineWidth)),
        Prop::Enumeration("SurfaceType", Prop::Methods(&T::SurfaceType, &T::SetSurfaceType, &T::FSurfaceType)),
        Prop::String("LastBitmapFileNameandPath", Prop::Methods(&T::LastBitmapFileNameandPath, &T::SetLastBitmapFileNameandPath)),
    });
    return table;
}

// A surface the user picks drops a texture it does not use and keeps the
// letters visible; a stored surface keeps the image and outline stored with it.
void TGVodirOriz::SetSurfaceType(Gsstext::TSurfaceType value)
{
    if (!Update(FSurfaceType, value))
        return;
    if (value != Gsstext::TSurfaceType::stBrushImage)
        FImage.Clear();
    // Letters without a fill must keep their outline, or the text vanishes.
    if (value == Gsstext::TSurfaceType::stBrushTransparent && FOutlineStyle == TPenStyle::psClear)
        SetOutlineStyle(TPenStyle::psSolid);
}

void TGVodirOriz::ApplyFont(const TFont &font)
{
    FFont.Assign(font);
}

void TGVodirOriz::BoundsChanged()
{
    TGGraphicControl::BoundsChanged();
    if (Width() < 1 || Height() < 1)
        SetBounds(Left(), Top(), qMax(1, Width()), qMax(1, Height()));
}

int TGVodirOriz::DrawnShadowDepth() const
{
    return std::clamp(FShadowDepth, 0, MaxShadowDepth);
}

int TGVodirOriz::DrawnOutlineWidth() const
{
    return std::clamp(FOutlineWidth, 0, MaxOutlineWidth);
}

// The layout is worked out afresh for every paint and print, so a new
// caption, font or shadow shows at once; it changes the box only when the
// text needs another one.
void TGVodirOriz::LayOutContent()
{
    if (FLayingOut)
        return;
    const QScopedValueRollback<bool> guard(FLayingOut, true);
    const QFontMetrics metrics(FFont.ToQFont(ZoomFactor()));
    TVodirOrizLayout::TInput input;
    input.ShadowOffset = TVodirOrizLayout::ShadowOffset(FShadowOrientation, DrawnShadowDepth());
    input.Zoom = ZoomFactor();
    input.TextHeight = metrics.ascent() + metrics.descent();
    input.TextWidth = metrics.horizontalAdvance(FFont.DrawnText(FCaption + u' '));
    input.Box = QSize(Width(), Height());
    input.FitsHeight = FControlTransparent && FBorderStyle == TBorderStyle::bsNone;
    FLayout = TVodirOrizLayout::LayOut(input);
    if (FLayout.Box != input.Box)
        SetBounds(Left(), Top(), FLayout.Box.width(), FLayout.Box.height());
}

QString TGVodirOriz::FittingCaption()
{
    LayOutContent();
    const QFontMetrics metrics(FFont.ToQFont(ZoomFactor()));
    const int room = Width() - FLayout.Indent();
    QString text = FCaption;
    while (!text.isEmpty() && metrics.horizontalAdvance(FFont.DrawnText(text)) > room)
        text.chop(1);
    return text;
}

TGVodirOriz::TLetters TGVodirOriz::Letters(const QString &text, const TPaintContext &context) const
{
    TLetters letters;
    letters.Text = FFont.DrawnText(text);
    letters.Font = FFont.ToQFont(ZoomFactor());
    if (!context.Printing()) {
        // A line of text hangs from its top-left corner by the font's ascent.
        const int ascent = QFontMetrics(letters.Font).ascent();
        letters.Origin = FLayout.TextOrigin + QPointF(0, ascent);
        letters.ShadowOrigin = FLayout.ShadowOrigin + QPointF(0, ascent);
        return letters;
    }
    // The font's size at the page's resolution; the baseline rule of the
    // page's text puts it a fixed part of that size below the top.
    const double pixels = letters.Font.pixelSize() * context.Device().DpiY() / Screen::PixelsPerInch;
    letters.Font.setPixelSize(qMax(1, int(std::lround(pixels))));
    const QPointF baseline(0, PrintedBaseline * pixels);
    letters.Origin = QPointF(context.DevicePoint(FLayout.TextOrigin)) + baseline;
    letters.ShadowOrigin = QPointF(context.DevicePoint(FLayout.ShadowOrigin)) + baseline;
    return letters;
}

void TGVodirOriz::Paint(QPainter &painter, const TPaintContext &context)
{
    if (FPainting)
        return;
    const QScopedValueRollback<bool> guard(FPainting, true);
    const QString text = FittingCaption();
    const TLetters letters = Letters(text, context);
    const TPainterStateGuard state(painter);
    context.UseDevicePixels(painter);
    const QRect box = context.Printing() ? context.DeviceBox() : QRect(0, 0, Width(), Height());
    TCanvas canvas(painter);
    PaintBox(canvas, box);
    if (text.isEmpty())
        return PaintEmptyCaption(painter, context);
    if (DrawnShadowDepth() >= 1 && FShadowOrientation != TShadowOrientation::sdNone)
        painter.fillPath(letters.Path(letters.ShadowOrigin), PlainColor(FShadowcolor));
    const QPainterPath path = letters.Path(letters.Origin);
    if (FSurfaceType != Gsstext::TSurfaceType::stBrushTransparent)
        PaintFace(painter, context, path);
    if (FOutlineStyle != TPenStyle::psClear && DrawnOutlineWidth() >= 1) {
        const int width = DrawnOutlineWidth();
        canvas.SetPen(FOutlineColor, FOutlineStyle, context.Printing() ? context.Device().PenWidth(-width) : width);
        canvas.StrokePath(path);
    }
}

// A transparent box shows only its border, if it has one.
void TGVodirOriz::PaintBox(TCanvas &canvas, const QRect &box) const
{
    const bool bordered = FBorderStyle == TBorderStyle::bsSingle;
    if (FControlTransparent && !bordered)
        return;
    canvas.SetBrush(FBGColor, FControlTransparent ? TBrushStyle::bsClear : TBrushStyle::bsSolid);
    canvas.SetPen(TColors::clBlack, bordered ? TPenStyle::psSolid : TPenStyle::psClear, 1);
    canvas.Rectangle(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
}

// Nothing fits: on the surface the box is crossed so that the object can
// still be found and picked; export and print leave it out, as they leave
// out every editing aid, and show the box alone (if it has one).
void TGVodirOriz::PaintEmptyCaption(QPainter &painter, const TPaintContext &context) const
{
    if (!context.ShowsEditingAids())
        return;
    TCanvas canvas(painter);
    canvas.SetPen(TColors::clBlack, TPenStyle::psSolid, 1);
    canvas.SetBrush(TColors::clWhite, TBrushStyle::bsClear);
    canvas.Rectangle(0, 0, Width(), Height());
    canvas.MoveTo(0, 0);
    canvas.LineTo(Width(), Height());
    canvas.MoveTo(0, Height());
    canvas.LineTo(Width(), 0);
}

// The face is painted over the whole object (in print, reaching a little
// further left and up) and the letters' clip keeps it inside them.
void TGVodirOriz::PaintFace(QPainter &painter, const TPaintContext &context, const QPainterPath &letters)
{
    const TPainterStateGuard state(painter);
    painter.setClipPath(letters, Qt::IntersectClip);
    const bool printing = context.Printing();
    const TDeviceMapping &device = context.Device();
    const QPoint reach(int(std::lround(PrintedFillReachInches * device.DpiX())),
                       int(std::lround(PrintedFillReachInches * device.DpiY())));
    const QRect area = printing ? context.DeviceBox().adjusted(-reach.x(), -reach.y(), 0, 0)
                                : QRect(0, 0, Width(), Height());
    switch (FSurfaceType) {
    case Gsstext::TSurfaceType::stNormal:
        painter.fillRect(area, PlainColor(FFont.Color()));
        break;
    case Gsstext::TSurfaceType::stBrushImage:
        if (printing)
            TSurfacePainter::PrintTexture(painter, device, area, FImage.Image());
        else
            TSurfacePainter::PaintTexture(painter, FImage.Image(), area.size(), ZoomFactor());
        break;
    case Gsstext::TSurfaceType::stGradientFill: {
        const SurfaceFill::TGradientEnds ends = SurfaceFill::Ends(
            FFillDirection, PlainColor(FGradientFromColor).rgb(), PlainColor(FGradientToColor).rgb());
        if (printing)
            TSurfacePainter::PrintGradient(painter, area, FFillDirection, ends);
        else
            FSurface.PaintGradient(painter, area.size(), FFillDirection, ends);
        break;
    }
    case Gsstext::TSurfaceType::stBrushTransparent:
        break;
    }
}
