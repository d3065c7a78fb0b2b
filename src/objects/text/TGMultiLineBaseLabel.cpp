/*
 * Holds a list of lines and draws them top to bottom in one font, each line clipped to its own
 * band and placed left, right or centred. When word wrap is on, Rewrap breaks Items with TLineWrap
 * at the unzoomed width and caches the result in FWrappedLines. Changes to the items, the font,
 * the wrap flag or the size only set FWrapDirty through WrapChanged. The wrap is redone lazily by
 * LayOutContent, which DisplayLines calls before every read. Printing replays a recording of the
 * same drawing.
 */
#include "objects/text/TGMultiLineBaseLabel.h"

#include "core/PropertyBuilder.h"
#include "core/TDesign.h"
#include "objects/text/TLineWrap.h"
#include "platform/PictureReplay.h"
#include "platform/TPainterStateGuard.h"
#include "platform/WinMath.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

// Shown in place of empty text only when drawing with editing aids, never in print.
const QString Placeholder = QStringLiteral("<blank>");

// Line spacing does not depend on the characters of the line.
int LineHeight(const QFontMetrics &metrics)
{
    return metrics.ascent() + metrics.descent();
}

} // namespace

TGMultiLineBaseLabel::TGMultiLineBaseLabel()
{
    // Item and font changes only mark the wrap out of date. The lines are broken again on the next
    // DisplayLines or LayOutContent.
    FItems.OnChange = [this] {
        WrapChanged();
        Changed();
    };
    FFont.OnChange = [this] {
        WrapChanged();
        Changed();
    };
    SetBounds(0, 0, 190, 33);
}

const TPropertyTable &TGMultiLineBaseLabel::Properties()
{
    using T = TGMultiLineBaseLabel;
    static const TPropertyTable table(TGGraphicControl::Properties(), {
        Prop::Nested("Items", &T::FItems),
        Prop::Boolean("AutoSize", Prop::Methods(&T::AutoSize, &T::SetAutoSize)),
        Prop::Enumeration("Alignment", Prop::Methods(&T::Alignment, &T::SetAlignment), TAlignment::taLeftJustify),
        Prop::Nested("Font", &T::FFont),
        Prop::Boolean("WordWrap", Prop::Methods(&T::WordWrap, &T::SetWordWrap, &T::FWordWrap), false),
    });
    return table;
}

void TGMultiLineBaseLabel::SetWordWrap(bool value)
{
    // Setting the same value again neither rewraps nor reports a change.
    if (value == FWordWrap)
        return;
    FWordWrap = value;
    WrapChanged();
    Changed();
}

void TGMultiLineBaseLabel::WrapChanged()
{
    FWrapDirty = true;
    Repaint();
}

void TGMultiLineBaseLabel::Rewrap()
{
    // The flag is cleared and the old lines dropped first, so with word wrap off FWrappedLines
    // stays empty and DisplayLines falls back to Items.
    FWrapDirty = false;
    FWrappedLines.clear();
    if (!FWordWrap)
        return;
    const float zoom = ZoomFactor();
    // Example: a 380-pixel box at zoom 2 wraps at 190 pixels, the width at 100 %. Each line must
    // then fit in one pixel less than that.
    const int fullWidth = zoom == 1.0f ? Width() : WinMath::RoundHalfEven(Width() / double(zoom));
    const QFontMetrics metrics(FFont.ToQFont());
    FWrappedLines = TLineWrap::Lines(FItems.Strings(), fullWidth - 1,
                                     [this, &metrics](const QString &text) { return metrics.horizontalAdvance(FFont.DrawnText(text)); });
    Repaint();
}

QStringList TGMultiLineBaseLabel::DisplayLines()
{
    // May rewrap first, which is why this method is not const.
    LayOutContent();
    return FWordWrap ? FWrappedLines : FItems.Strings();
}

void TGMultiLineBaseLabel::LayOutContent()
{
    if (FWrapDirty)
        Rewrap();
}

QFont TGMultiLineBaseLabel::DrawingFont() const
{
    return FFont.ToQFont(ZoomFactor());
}

void TGMultiLineBaseLabel::FitToLines()
{
    const QFontMetrics metrics(DrawingFont());
    const QStringList lines = DisplayLines();
    // Starting from the current width is what keeps the box from narrowing.
    int widest = Width();
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(FFont.DrawnText(line)));
    // Counting the placeholder's line keeps an empty object in sight: a box
    // without height would be dropped as stray when the design is saved.
    const int count = std::max(1, int(lines.size()));
    // Example: three lines with ascent 13 and descent 3 give a height of 3 × 16 = 48.
    SetBounds(Left(), Top(), widest, LineHeight(metrics) * count);
    Repaint();
}

void TGMultiLineBaseLabel::DrawLines(QPainter &painter, bool showPlaceholder)
{
    QStringList lines = DisplayLines();
    if (showPlaceholder) {
        // A single line of only spaces also gets the placeholder, added after it.
        if (lines.isEmpty())
            lines << Placeholder;
        else if (lines.size() == 1 && TrimSpaces(lines.first()).isEmpty())
            lines << Placeholder;
    }
    const TPainterStateGuard state(painter);
    const QFont font = DrawingFont();
    painter.setFont(font);
    painter.setPen(toQColor(colorToRGB(FFont.Color())));
    const QFontMetrics metrics(font);
    const int height = LineHeight(metrics);
    int top = 0;
    for (const QString &line : lines) {
        // Lines past the bottom edge are not drawn at all.
        if (top >= Height())
            break;
        const QString drawn = FFont.DrawnText(line);
        const int width = metrics.horizontalAdvance(drawn);
        int x = 0;
        if (FAlignment == TAlignment::taRightJustify)
            x = Width() - width - 1;
        else if (FAlignment == TAlignment::taCenter)
            x = Width() / 2 - width / 2 + 1;
        const TPainterStateGuard band(painter);
        // Each line is clipped to its own band, so tall glyphs do not spill into the next line.
        painter.setClipRect(QRect(0, top, Width(), height), Qt::IntersectClip);
        painter.drawText(QPoint(x, top + metrics.ascent()), drawn);
        top += height;
    }
}

void TGMultiLineBaseLabel::Paint(QPainter &painter, const TPaintContext &context)
{
    if (!context.Printing())
        return DrawLines(painter, context.ShowsEditingAids());
    // Text lands on the page's pixels the way a recording replays it, so the
    // page and the preview's recording show the same lines.
    DrawRecorded(painter, [this](QPainter &recorder) { DrawLines(recorder, false); });
}

void TGMultiLineBaseLabel::BoundsChanged()
{
    // Zooming keeps the width at 100 %, and with it the breaks.
    if (!(Design() && Design()->Zooming()))
        WrapChanged();
    TGGraphicControl::BoundsChanged();
}

void TGMultiLineBaseLabel::ApplyFont(const TFont &font)
{
    FFont.Assign(font);
}
