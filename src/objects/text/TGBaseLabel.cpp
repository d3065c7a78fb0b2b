/*
 * Draws one line of caption text with optional shadow and highlight copies, taking where each copy
 * goes and how it is clipped from TLabelLayout::Compute, and caching the result in FLayout.
 * Setters that move the text, font changes and bounds changes only set FLayoutDirty. LayoutText
 * then recomputes lazily before drawing and may resize the box to the layout's size. Drawing
 * writes the shadow, then the highlight, then the caption, so the caption lands on top of both
 * copies.
 */
#include "objects/text/TGBaseLabel.h"

#include "core/PropertyBuilder.h"
#include "platform/PictureReplay.h"
#include "platform/TCanvas.h"
#include "platform/TPainterStateGuard.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

TGBaseLabel::TGBaseLabel()
{
    // Any font change invalidates the layout, because the font's metrics feed both the line height
    // and the text width.
    FFont.OnChange = [this] {
        FLayoutDirty = true;
        Repaint();
        Changed();
    };
    FFont.SetColor(TColors::clBlack);
    SetBounds(0, 0, 142, 33);
}

const TPropertyTable &TGBaseLabel::Properties()
{
    using T = TGBaseLabel;
    // Built once and layered on the base control's table. The trailing values match the fields'
    // initial values. Angle loads through StoreAngle, so a loaded angle skips SetAngle's side
    // effects.
    static const TPropertyTable table(TGGraphicControl::Properties(), {
        Prop::Enumeration("Alignment", Prop::Methods(&T::Alignment, &T::SetAlignment), TAlignment::taLeftJustify),
        Prop::Integer("DepthHighlight", Prop::Methods(&T::DepthHighlight, &T::SetDepthHighlight), 0),
        Prop::Integer("DepthShadow", Prop::Methods(&T::DepthShadow, &T::SetDepthShadow), 0),
        Prop::Enumeration("DirectionHighlight", Prop::Methods(&T::DirectionHighlight, &T::SetDirectionHighlight), THighlightDirection::hdUpLeft),
        Prop::Enumeration("DirectionShadow", Prop::Methods(&T::DirectionShadow, &T::SetDirectionShadow), TShadowDirection::sdDownRight),
        Prop::Color("colorHighlight", Prop::Methods(&T::colorHighlight, &T::SetcolorHighlight), TColor(0xFFFF00)),
        Prop::Color("colorShadow", Prop::Methods(&T::colorShadow, &T::SetcolorShadow), TColor(0x808080)),
        Prop::Integer("Angle", Prop::Methods(&T::Angle, &T::SetAngle, &T::StoreAngle), 0),
        Prop::String("Caption", Prop::Methods(&T::Caption, &T::SetCaption)),
        Prop::Nested("Font", &T::FFont),
        Prop::Boolean("Transparent", Prop::Methods(&T::Transparent, &T::SetTransparent)),
        Prop::Color("BackColor", Prop::Methods(&T::BackColor, &T::SetBackColor)),
        Prop::Enumeration("BorderStyle", Prop::Methods(&T::BorderStyle, &T::SetBorderStyle)),
    });
    return table;
}

void TGBaseLabel::SetAlignment(TAlignment value)
{
    UpdateLayout(FAlignment, value);
}

void TGBaseLabel::SetDepthHighlight(qint32 value)
{
    UpdateLayout(FDepthHighlight, value);
}

void TGBaseLabel::SetDepthShadow(qint32 value)
{
    UpdateLayout(FDepthShadow, value);
}

void TGBaseLabel::SetDirectionHighlight(THighlightDirection value)
{
    UpdateLayout(FDirectionHighlight, value);
}

void TGBaseLabel::SetDirectionShadow(TShadowDirection value)
{
    UpdateLayout(FDirectionShadow, value);
}

// A turn away from upright resets the alignment (only upright text is
// aligned) and stands the box on the matching side.
void TGBaseLabel::SetAngle(qint32 value)
{
    // Anything but 0, 90, 180 or 270 is ignored, and so is the current angle, so a repeated value
    // resets nothing.
    if (!IsQuarterTurn(value) || value == FAngle)
        return;
    StoreAngle(value);
    if (value != 0)
        SetAlignment(TAlignment::taLeftJustify);
    // 180 counts as upright for the box shape but still resets the alignment above. Example: a 142
    // by 33 box turned to 90 is wider than high, so it becomes 33 by 142.
    const bool upright = value == 0 || value == 180;
    if ((upright && Height() > Width()) || (!upright && Width() > Height()))
        SetBounds(Left(), Top(), Height(), Width());
}

// Only quarter turns exist, stored or chosen; a stored angle keeps the
// alignment and the box it was stored with.
void TGBaseLabel::StoreAngle(qint32 value)
{
    if (IsQuarterTurn(value))
        UpdateLayout(FAngle, value);
}

bool TGBaseLabel::IsQuarterTurn(qint32 angle)
{
    return angle == 0 || angle == 90 || angle == 180 || angle == 270;
}

QFont TGBaseLabel::DrawingFont() const
{
    return FFont.ToQFont(ZoomFactor());
}

void TGBaseLabel::LayoutText()
{
    if (!FLayoutDirty)
        return;
    const QFont font = DrawingFont();
    const QFontMetrics metrics(font);
    // The cell height, its internal leading (cell minus character height)
    // and the external leading, as the classic text metrics define them.
    const int cellHeight = metrics.ascent() + metrics.descent();
    const int internalLeading = cellHeight - font.pixelSize();
    TLabelLayout::TInput input;
    input.Angle = FAngle;
    input.Alignment = FAlignment;
    input.ShadowOffset = ShadowOffset();
    input.HighlightOffset = HighlightOffset();
    // Example: ascent 13 and descent 3 give a cell of 16. With a 12-pixel font the internal
    // leading is 4, and with no external leading the line height is 16 + 4 + 0 = 20.
    input.LineHeight = cellHeight + internalLeading + metrics.leading();
    input.TextWidth = metrics.horizontalAdvance(FFont.DrawnText(FCaption + QLatin1Char(' ')));
    input.Box = QSize(Width(), Height());
    FLayout = TLabelLayout::Compute(input);
    // The layout may settle on a box other than the current one; the bounds are changed only then.
    if (FLayout.Box != input.Box)
        SetBounds(Left(), Top(), FLayout.Box.width(), FLayout.Box.height());
    // Cleared only after the SetBounds above, so the layout just computed stays current even if
    // that resize marked it out of date.
    FLayoutDirty = false;
}

const TLabelLayout &TGBaseLabel::Layout()
{
    LayoutText();
    return FLayout;
}

void TGBaseLabel::WriteCaption(QPainter &painter, QPoint origin, const TRect &clip, TColor color) const
{
    // The guard restores clip, transform and pen, so each copy starts from the same painter state.
    const TPainterStateGuard state(painter);
    painter.setClipRect(clip.ToQRect(), Qt::IntersectClip);
    painter.translate(origin);
    // With y pointing down, Qt turns clockwise for positive angles, so the stored angle is
    // negated: 90 becomes rotate(-90).
    painter.rotate(-FAngle); // angles turn counter-clockwise
    painter.setPen(toQColor(color));
    // Drawing at the ascent puts the baseline one ascent below the origin, so the origin is the
    // top-left of the text cell and turns with it.
    painter.drawText(QPointF(0, QFontMetrics(painter.font()).ascent()), FFont.DrawnText(FCaption));
}

void TGBaseLabel::DrawLabel(QPainter &painter)
{
    LayoutText();
    TCanvas canvas(painter);
    // A transparent label leaves whatever lies below showing through.
    if (!FTransparent)
        canvas.FillRect(QRect(0, 0, Width(), Height()), FBackColor);
    {
        const TPainterStateGuard state(painter);
        painter.setFont(DrawingFont());
        if (FDepthShadow > 0 && FDirectionShadow != TShadowDirection::sdNone)
            WriteCaption(painter, FLayout.ShadowOrigin, FLayout.ShadowRect, FcolorShadow);
        if (FDepthHighlight > 0 && FDirectionHighlight != THighlightDirection::hdNone)
            WriteCaption(painter, FLayout.HighlightOrigin, FLayout.HighlightRect, FcolorHighlight);
        WriteCaption(painter, FLayout.TextOrigin, FLayout.TextRect, FFont.Color());
    }
    // The border is drawn last so that no copy of the text covers it.
    if (FBorderStyle == TBorderStyle::bsSingle) {
        canvas.SetPen(TColors::clBlack, TPenStyle::psSolid, 1);
        canvas.SetBrush(TColors::clWhite, TBrushStyle::bsClear);
        canvas.Rectangle(0, 0, Width(), Height());
    }
}

void TGBaseLabel::Paint(QPainter &painter, const TPaintContext &context)
{
    // On screen a box squeezed below five pixels lays its text out afresh
    // each time; the page prints the layout as it stands.
    if (!context.Printing() && (Width() < 5 || Height() < 5))
        FLayoutDirty = true;
    // On screen the label draws directly; in print the same drawing is recorded and replayed
    // through DrawRecorded.
    if (!context.Printing())
        return DrawLabel(painter);
    DrawRecorded(painter, [this](QPainter &recorder) { DrawLabel(recorder); });
}

void TGBaseLabel::BoundsChanged()
{
    TGGraphicControl::BoundsChanged();
    FLayoutDirty = true;
    // A zero or negative side is raised to 1. The resized box passes this check, so the clamp does
    // not repeat.
    if (Width() < 1 || Height() < 1)
        SetBounds(Left(), Top(), qMax(1, Width()), qMax(1, Height()));
}

void TGBaseLabel::ApplyFont(const TFont &font)
{
    FFont.Assign(font);
    // The layout is marked out of date directly, with no repaint; the next drawing lays it out
    // anew.
    FLayoutDirty = true;
}

void TGBaseLabel::FitToText()
{
    // Uses the layout of the last drawing as it stands: fitting never
    // shrinks the box, so it does not lay out anew.
    if (FAngle != 0)
        return;
    const QFontMetrics metrics(DrawingFont());
    // Example: text, shadow and highlight rects starting at 5, 8 and 3 put the letters' room at 8,
    // plus the caption's width with five blanks after it.
    const int neededWidth = std::max({FLayout.TextRect.Left, FLayout.ShadowRect.Left, FLayout.HighlightRect.Left})
        + metrics.horizontalAdvance(FFont.DrawnText(FCaption + QStringLiteral("     ")));
    const int neededHeight = std::max({FLayout.TextRect.Top, FLayout.ShadowRect.Top, FLayout.HighlightRect.Top})
        + metrics.ascent() + metrics.descent();
    // qMax keeps each side as it is where it is already larger.
    SetBounds(Left(), Top(), qMax(Width(), neededWidth), qMax(Height(), neededHeight));
    // The grown box needs a fresh layout at the next drawing.
    FLayoutDirty = true;
    Repaint();
}
