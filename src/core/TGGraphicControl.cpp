/*
 * Base of the design objects: geometry, name, the flags in its property table, and the hooks that
 * subclasses override to paint and lay out. Changes flow to the owning design: Repaint asks for a
 * redraw, Changed reports an edit, and BoundsChanged reports a real change of bounds and asks for
 * a refit. While FLoading is set, SetBounds, SetUnselectable and Changed report nothing, so values
 * assigned from a file raise no edits. DrawOnto, DrawClipped and PrintTo all end in Paint.
 */
#include "core/TGGraphicControl.h"

#include "core/Arrangement.h"
#include "core/PropertyBuilder.h"
#include "core/TDesign.h"
#include "platform/TPainterStateGuard.h"
#include "platform/TReport.h"
#include "platform/WinMath.h"

#include <QPainter>
#include <algorithm>

namespace {

void CenterOnCard(TGGraphicControl &object, Qt::Orientation direction)
{
    const TDesign *design = object.Design();
    // An object that is on no design has no card and stays where it is; on one, the move is
    // reported as an edit.
    if (!design)
        return;
    const QSize card(design->Width(), design->Height());
    const QPoint corner = Arrangement::Centered(object.BoundsRect(), card, direction);
    object.SetBounds(corner.x(), corner.y(), object.Width(), object.Height());
    object.Changed();
}

// Coordinates far beyond any card, as only a damaged file gives them, are
// brought within 2^24 pixels, so that zooming and rectangle arithmetic never
// overflow.
qint32 WithinCoordinateLimit(qint32 value)
{
    constexpr qint32 Limit = 1 << 24;
    return std::clamp(value, -Limit, Limit);
}

} // namespace

TGGraphicControl::TGGraphicControl() = default;

TGGraphicControl::~TGGraphicControl() = default;

const TPropertyTable &TGGraphicControl::Properties()
{
    using T = TGGraphicControl;
    static const TPropertyTable table({
        Prop::Integer("Tag", Prop::Methods(&T::Tag, &T::SetTag), 0),
        Prop::Integer("Left", Prop::Methods(&T::Left, &T::SetLeft)),
        Prop::Integer("Top", Prop::Methods(&T::Top, &T::SetTop)),
        Prop::Integer("Width", Prop::Methods(&T::Width, &T::SetWidth)),
        Prop::Integer("Height", Prop::Methods(&T::Height, &T::SetHeight)),
        Prop::Cursor("Cursor", Prop::Methods(&T::Cursor, &T::SetCursor), TCursors::crDefault),
        Prop::String("Hint", Prop::Methods(&T::Hint, &T::SetHint)),
        Prop::Boolean("Locked", Prop::Methods(&T::Locked, &T::SetLocked)),
        Prop::Boolean("Unselectable", Prop::Methods(&T::Unselectable, &T::SetUnselectable)),
    });
    return table;
}

void TGGraphicControl::SetName(const QString &value)
{
    // Renaming to the same name does nothing; otherwise the design is told both names, the old one
    // first.
    if (FName == value)
        return;
    const QString old = FName;
    FName = value;
    if (FDesign)
        FDesign->ObjectRenamed(old, FName);
}

void TGGraphicControl::SetBounds(qint32 left, qint32 top, qint32 width, qint32 height)
{
    // Values are clamped before they are compared, so a clamped value equal to the current one
    // changes nothing.
    left = WithinCoordinateLimit(left);
    top = WithinCoordinateLimit(top);
    width = WithinCoordinateLimit(width);
    height = WithinCoordinateLimit(height);
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight)
        return;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    // While loading, the fields are set silently: the object is neither repainted nor reported.
    if (!FLoading) {
        Repaint();
        BoundsChanged();
    }
}

void TGGraphicControl::SetUnselectable(bool value)
{
    // The design is told only when the flag actually turns on outside loading; turning it off
    // tells nobody.
    if (Update(FUnselectable, value) && value && FDesign && !FLoading)
        FDesign->ObjectBecameUnselectable(this);
}

void TGGraphicControl::Changed()
{
    if (FDesign && !FLoading)
        FDesign->ObjectChanged(this);
}

void TGGraphicControl::Repaint()
{
    if (FDesign)
        FDesign->ObjectNeedsRepaint(this);
}

void TGGraphicControl::PropertyChanged()
{
    // Redraw first, then report the edit.
    Repaint();
    Changed();
}

void TGGraphicControl::Loaded() {}

void TGGraphicControl::Paint(QPainter &, const TPaintContext &) {}

void TGGraphicControl::DrawOnto(QPainter &painter, int x, int y, const TPaintContext &context)
{
    // The guard restores the painter after Paint, so the translation does not carry over into the
    // caller's drawing.
    const TPainterStateGuard state(painter);
    painter.translate(x, y);
    Paint(painter, context);
}

void TGGraphicControl::DrawClipped(QPainter &painter, QPoint at, const TPaintContext &context)
{
    // The clip takes the bounds the content's layout settles on: a box read
    // from a file may be refitted by the first paint, and a one-time
    // picture (export, the batch tool's render) gets no second paint.
    LayOutContent();
    // Every state a PDF page saves and restores costs it operators: an
    // object the page neither clips nor moves (the report has placed it) is
    // drawn within the caller's saved state.
    if (!context.ClipsToBounds() && at.isNull())
        return Paint(painter, context);
    const TPainterStateGuard state(painter);
    if (context.ClipsToBounds())
        painter.setClipRect(QRect(at, BoundsRect().size()), Qt::IntersectClip);
    painter.translate(at);
    Paint(painter, context);
}

void TGGraphicControl::PrintTo(TReport &report, double originX, double originY)
{
    LayOutContent();
    const QRect bounds = BoundsRect();
    // The object's bounds are mapped to inches on the report, and its drawing, made at its own
    // pixel size from the origin, is stretched into that rectangle.
    const TPaintContext context = TPaintContext::ForPrint(report.Mapping(), QPointF(originX, originY), bounds);
    const QPointF topLeft = context.CardPixelInches(bounds.topLeft());
    const QPointF bottomRight = context.CardPixelInches(bounds.topLeft() + QPoint(bounds.width(), bounds.height()));
    report.DrawStretched(topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y(),
                         QRectF(0, 0, bounds.width(), bounds.height()),
                         [&](QPainter &painter) { DrawClipped(painter, QPoint(), context); });
}

void TGGraphicControl::LayOutContent() {}

void TGGraphicControl::ApplyFont(const TFont &) {}

void TGGraphicControl::BeforeWrite() {}

void TGGraphicControl::BoundsChanged()
{
    // A call made while one is running returns at once, so nothing reached from Changed or
    // RequestRefit recurses into it.
    if (FInBoundsChanged)
        return;
    FInBoundsChanged = true;
    const QRect bounds = BoundsRect();
    // A zero rectangle stands for no bounds yet: the first report only records the bounds and does
    // not count as an edit.
    if (FLastBounds == QRect(0, 0, 0, 0))
        FLastBounds = bounds;
    if (bounds != FLastBounds) {
        Changed();
        FLastBounds = bounds;
        if (FDesign)
            FDesign->RequestRefit();
    }
    FInBoundsChanged = false;
}

void TGGraphicControl::SetZoom(float newFactor)
{
    if (newFactor == FZoomFactor)
        return;
    // Bounds are scaled by the ratio of the new zoom to the old: going from 1 to 1.5, a left of 10
    // becomes 15, and going back from 1.5 to 1 gives 10 again.
    const double f = double(newFactor) / double(FZoomFactor);
    FZoomFactor = newFactor;
    // Setting the bounds reports them, when rounding changed them at all.
    SetBounds(WinMath::RoundHalfEven(FLeft * f), WinMath::RoundHalfEven(FTop * f),
              WinMath::RoundHalfEven(FWidth * f), WinMath::RoundHalfEven(FHeight * f));
}

void TGGraphicControl::CenterVertically()
{
    CenterOnCard(*this, Qt::Vertical);
}

void TGGraphicControl::CenterHorizontally()
{
    CenterOnCard(*this, Qt::Horizontal);
}

QString TGGraphicControl::TrimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only the space character is trimmed, not tabs or line breaks; text made only of spaces gives
    // an empty string.
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}
