/*
 * A transparent child widget of the panel that frames the current selection and turns mouse drags
 * and arrow keys into moves and resizes of the selected objects. FBounds is kept a few pixels
 * larger than the objects. During a drag or a nudge only a preview rectangle changes; the surface
 * draws it through DrawPreviews, and the objects move once, on release, inside an undo step.
 * Presses and releases the frame does not handle are passed to the surface in surface coordinates.
 * Flags such as FDragging, FCaptured, FNudging and FAfterDoubleClick, together with FPressTime,
 * carry state from one event to the next. The grid settings set the snap step used when dragged
 * bounds are worked out.
 */
#include "ui/TGHandle.h"

#include "core/TDesign.h"
#include "core/TGGraphicControl.h"
#include "platform/TClock.h"
#include "ui/TCursorImages.h"
#include "ui/TGBasePanel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace {

// A press released sooner than this never moves anything, and a drag from
// a click on an object starts only once this much time has passed.
constexpr qint64 QuickClickMs = 150;
// A button held longer than this without a drag flag turns the next move into a drag.
constexpr qint64 DragStartMs = 10;

bool IsArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

// Corner zones get diagonal sizing cursors and edge zones straight ones; the move zone gets the
// grab hand.
TCursor ZoneCursor(FrameGeometry::THitZone zone)
{
    using namespace FrameGeometry;
    switch (zone) {
    case hzTopLeft:
    case hzBottomRight:
        return TCursors::crSizeNWSE;
    case hzTopRight:
    case hzBottomLeft:
        return TCursors::crSizeNESW;
    case hzTop:
    case hzBottom:
        return TCursors::crSizeNS;
    case hzLeft:
    case hzRight:
        return TCursors::crSizeWE;
    case hzMove:
        break;
    }
    return TCursorImages::crHandGrab;
}

} // namespace

using FrameGeometry::hzMove;

// As a child of the surface, the frame's event positions are offset from surface positions by
// FBounds.topLeft().
TGHandle::TGHandle(TGBasePanel &surface) : QWidget(&surface), FSurface(surface)
{
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    // An empty frame stays out of the way until something is selected.
    setEnabled(false);
    hide();
    setGeometry(FBounds);
}

qint64 TGHandle::Now() const
{
    // Times come from the surface's clock, not read directly from the system.
    return FSurface.Clock().NowMs();
}

void TGHandle::SetFrameBounds(const QRect &bounds)
{
    // The stored bounds and the widget's geometry are always set together.
    FBounds = bounds;
    setGeometry(bounds);
}

// The frame reaches 2 pixels left of and above the objects, and beyond
// pixels right of and below them.
void TGHandle::FitAround(const QRect &objects, int beyond)
{
    // Objects at (10,10) sized 40x20 with beyond 3 give a frame at (8,8) sized 45x25.
    SetFrameBounds(QRect(objects.x() - 2, objects.y() - 2, objects.width() + 2 + beyond,
                         objects.height() + 2 + beyond));
}

void TGHandle::GrowAround(const TGGraphicControl &object)
{
    const int newLeft = std::min(FBounds.x(), object.Left() - 2);
    const int newTop = std::min(FBounds.y(), object.Top() - 2);
    // Subtracting 3 removes the frame's right margin. A frame of (8,8,45,25) gives a right limit
    // of 50, which is its first object's right edge.
    const int rightLimit = std::max(FBounds.x() + FBounds.width() - 3, object.Left() + object.Width());
    const int bottomLimit = std::max(FBounds.y() + FBounds.height() - 3, object.Top() + object.Height());
    // Adding an object at (60,5) sized 20x10 to the frame (8,8,45,25) gives (8,3,75,30).
    SetFrameBounds(QRect(newLeft, newTop, rightLimit - newLeft + 3, bottomLimit - newTop + 3));
}

void TGHandle::AddToSelection(TGGraphicControl *object)
{
    if (!TSelection::Accepts(object))
        return;
    // The press time is set even for an object already selected, so a drag can start from this
    // click.
    FPressTime = Now();
    if (FSelection.Contains(object))
        return;
    FSurface.SetScreenCursor(TCursorImages::crHandGrab);
    // The first object sizes the frame from scratch; later ones only widen it.
    if (FSelection.IsEmpty()) {
        FDragShown = false;
        setEnabled(true);
        show();
        FitAround(object->BoundsRect(), 3);
    } else {
        GrowAround(*object);
    }
    FSelection.Add(object);
    FHitZone = hzMove;
    raise();
    FCaptured = true;
    if (isVisible() && isEnabled())
        setFocus();
    RepaintSurface();
}

// The frame's bounds are kept, so the next selection can start from them.
void TGHandle::HideEmptyFrame()
{
    setEnabled(false);
    hide();
    FDragShown = false;
    FCaptured = false;
}

void TGHandle::RemoveFromSelection(TGGraphicControl *object)
{
    // Remove returns false for an object that is not selected, and then nothing changes.
    if (!FSelection.Remove(object))
        return;
    if (FSelection.IsEmpty())
        HideEmptyFrame();
    else
        FitAround(FSelection.BoundingRect(), 3);
    RepaintSurface();
}

void TGHandle::ClearSelection()
{
    FSelection.Clear();
    HideEmptyFrame();
    // The hidden frame is left at 24x24 on its old top-left corner.
    SetFrameBounds(QRect(FBounds.topLeft(), QSize(24, 24)));
    RepaintSurface();
}

void TGHandle::SelectOnly(const std::vector<TGGraphicControl *> &objects)
{
    // AddToSelection drops rejected objects and duplicates, so the result may hold fewer objects
    // than the list.
    ClearSelection();
    for (TGGraphicControl *object : objects)
        AddToSelection(object);
}

void TGHandle::BringSelectionToFront()
{
    if (FSelection.IsEmpty())
        return;
    for (TGGraphicControl *object : FSelection.Objects())
        FSurface.Design().BringToFront(object);
    // After the reordering, raising keeps the frame above the surface's other children.
    raise();
    setFocus();
    RepaintSurface();
}

void TGHandle::SendSelectionToBack()
{
    if (FSelection.IsEmpty())
        return;
    for (TGGraphicControl *object : FSelection.Objects())
        FSurface.Design().SendToBack(object);
    raise();
    setFocus();
    RepaintSurface();
}

void TGHandle::FitToSelection()
{
    if (FSelection.IsEmpty())
        return;
    raise();
    // One pixel larger to the right and below than the frame a selection
    // grows to object by object.
    FitAround(FSelection.BoundingRect(), 4);
    RepaintSurface();
}

void TGHandle::SetBounds(int left, int top, int width, int height)
{
    const QRect old = FBounds;
    // Moving objects reports their changes, whose handlers may touch the selection.
    const std::vector<TGGraphicControl *> selection = FSelection.Objects();
    for (TGGraphicControl *object : selection) {
        if (object->Locked())
            continue;
        // Each object shifts by the frame's move and grows by the frame's change in size. If the
        // frame moves from x 8 to 18 and widens by 5, an object at x 10 with width 40 becomes x 20
        // with width 45. Locked objects stay put, but the frame still takes the new bounds.
        object->SetBounds(left + object->Left() - old.x(), top + object->Top() - old.y(),
                          width + object->Width() - old.width(), height + object->Height() - old.height());
    }
    SetFrameBounds(QRect(left, top, width, height));
}

void TGHandle::SetGridX(int value)
{
    // The grid is limited to 1 to 32 pixels, and the snap step takes the new grid size at once.
    value = std::clamp(value, 1, 32);
    if (value == FGridX)
        return;
    FGridX = value;
    FSnapX = value;
    RepaintSurface();
}

void TGHandle::SetGridY(int value)
{
    value = std::clamp(value, 1, 32);
    if (value == FGridY)
        return;
    FGridY = value;
    FSnapY = value;
    RepaintSurface();
}

void TGHandle::SetSnapToGrid(bool value)
{
    // A snap of 1 lets drags move by single pixels.
    FSnapX = value ? FGridX : 1;
    FSnapY = value ? FGridY : 1;
}

void TGHandle::SetColor(TColor value)
{
    FColor = value;
    RepaintSurface();
}

void TGHandle::SetSecondaryColor(TColor value)
{
    FSecondaryColor = value;
    RepaintSurface();
}

void TGHandle::DrawSelectionSquares(QPainter &surfacePainter) const
{
    if (FSelection.IsEmpty())
        return;
    const bool onlyOne = FSelection.Count() == 1;
    // A single object uses FColor and its own squares; several objects use the secondary colour.
    const QColor color = toQColor(colorToRGB(onlyOne ? FColor : FSecondaryColor));
    for (const TGGraphicControl *object : FSelection.Objects())
        for (const QRect &square : FrameGeometry::SelectionSquares(object->BoundsRect(), onlyOne))
            surfacePainter.fillRect(square, color);
}

void TGHandle::DrawPreviews(QPainter &surfacePainter) const
{
    if (FDragShown)
        TGBasePanel::DrawXorOutline(surfacePainter, {FDragBounds.x() + 2, FDragBounds.y() + 2,
                                                     FDragBounds.x() + FDragBounds.width() - 3,
                                                     FDragBounds.y() + FDragBounds.height() - 3});
    if (FNudging)
        TGBasePanel::DrawXorOutline(surfacePainter, FNudge);
}

void TGHandle::RepaintSurface()
{
    // The frame paints nothing itself, so every change is shown by repainting the surface.
    FSurface.update();
}

void TGHandle::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    FPressTime = Now();
    // A left press while pointing starts a drag anywhere on the frame, and a right press opens a
    // menu; every other press goes to the surface.
    if (FSurface.Pointing() && event->button() == Qt::LeftButton) {
        // Anywhere on the frame, also between the selected objects.
        FDragStart = pos;
        FDragging = true;
        if (OnMouseDown)
            OnMouseDown(event->button(), event->modifiers(), pos);
    } else if (event->button() == Qt::RightButton) {
        // Adding the frame's top-left corner turns a frame position into a surface position.
        ShowRightClickMenu(pos + FBounds.topLeft());
    } else {
        FSurface.SetScreenCursor(TCursors::crDefault);
        PassPressThrough(event->button(), pos);
    }
}

void TGHandle::ShowRightClickMenu(QPoint surfacePos)
{
    const QPoint globalPos = FSurface.mapToGlobal(surfacePos);
    // An object near the point, within a 2-pixel tolerance, gets its own menu; otherwise the
    // surface's menu opens.
    if (TGGraphicControl *object = FSelection.SoleObjectNear(surfacePos, 2))
        FSurface.ShowObjectMenu(*object, globalPos);
    else
        FSurface.ShowSurfaceMenu(globalPos);
}

// Objects are not widgets, so whatever the frame does not handle goes to the
// surface, which finds the object under the point itself. The key state is
// not handed on.
void TGHandle::PassPressThrough(Qt::MouseButton button, QPoint pos)
{
    // Capture is dropped before the surface takes the press.
    FCaptured = false;
    FSurface.DispatchMousePress(button, Qt::NoModifier, pos + FBounds.topLeft());
}

void TGHandle::PassReleaseThrough(Qt::MouseButton button, QPoint pos)
{
    FCaptured = false;
    FSurface.SurfaceMouseUp(button, Qt::NoModifier, pos + FBounds.topLeft());
}

void TGHandle::mouseMoveEvent(QMouseEvent *event)
{
    FrameMouseMove(event->position().toPoint(), event->buttons(), event->modifiers());
}

void TGHandle::FrameMouseMove(QPoint pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // The first press of a double click must not leave a drag running.
    if (FAfterDoubleClick)
        FDragging = false;
    // The flag is used up by the first move that follows it.
    FAfterDoubleClick = false;
    const bool leftDown = buttons.testFlag(Qt::LeftButton);
    // Any tool other than pointing shows the drag cursor over the frame.
    if (!FSurface.Pointing()) {
        FSurface.SetScreenCursor(TCursors::crDrag);
    } else if (!leftDown || FDragging) {
        if (!leftDown)
            FCaptured = false;
        if (!FDragging)
            FSurface.SetScreenCursor(TCursorImages::crHandGrab);
        // Resize zones apply only to a single selected object; a group always moves. ZoneAt also
        // sets the sizing cursor.
        const THitZone zone = FSelection.Count() == 1 ? ZoneAt(pos) : hzMove;
        if (FDragging) {
            // Only the preview follows the mouse; the objects stay put until release.
            FDragBounds = DraggedBounds(ClampToSurface(pos));
            FDragShown = true;
            RepaintSurface();
        } else {
            // The zone is fixed at the moment the drag starts and is not re-read during it.
            FHitZone = zone;
        }
    } else if (FPressTime > 0 && Now() - FPressTime > DragStartMs) {
        FDragging = true;
        FDragStart = pos;
    }
    if (OnMouseMove)
        OnMouseMove(buttons, modifiers, pos);
}

TGHandle::THitZone TGHandle::ZoneAt(QPoint pos)
{
    const THitZone zone = FrameGeometry::ZoneAt(pos, FBounds.size());
    if (zone != hzMove)
        FSurface.SetScreenCursor(ZoneCursor(zone));
    return zone;
}

QPoint TGHandle::ClampToSurface(QPoint pos) const
{
    return FrameGeometry::ClampToSurface(pos, FBounds.topLeft(), FSurface.size());
}

QRect TGHandle::DraggedBounds(QPoint pos) const
{
    // Snap steps come from FSnapX and FSnapY, which equal the grid or 1.
    return FrameGeometry::DraggedBounds(FBounds, FHitZone, FDragStart, pos, QSize(FSnapX, FSnapY));
}

void TGHandle::mouseReleaseEvent(QMouseEvent *event)
{
    FrameMouseRelease(event->position().toPoint(), event->button(), event->modifiers());
}

void TGHandle::FrameMouseRelease(QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // A release within 150 ms sets the drag start to the release point, so the clamped point
    // usually equals it and nothing moves.
    if (FDragging && Now() - FPressTime < QuickClickMs)
        FDragStart = pos;
    // A zero press time keeps later moves from starting a drag.
    FPressTime = 0;
    if (!FDragging || button != Qt::LeftButton) {
        PassReleaseThrough(button, pos);
    } else {
        const QPoint clamped = ClampToSurface(pos);
        if (clamped != FDragStart) {
            const QRect bounds = DraggedBounds(clamped);
            // The step is named after the hit zone and lives until the end of this block, so
            // SetBounds runs while it exists.
            const TUndoStep step = FSurface.BeginStep(FHitZone == hzMove ? QStringLiteral("Move")
                                                                         : QStringLiteral("Resize"));
            SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        }
        FDragShown = false;
        setFocus();
        FDragging = false;
        FSurface.SetScreenCursor(TCursors::crDefault);
        FCaptured = false;
        if (OnMouseUp)
            OnMouseUp(button, modifiers, clamped);
    }
    RepaintSurface();
}

void TGHandle::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The next mouse move reads this flag and cancels any drag left running by the double click's
    // first press.
    FAfterDoubleClick = true;
    if (OnDblClick)
        OnDblClick(event->position().toPoint());
}

void TGHandle::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (IsArrowKey(key)) {
        if (!FNudging) {
            FNudging = true;
            // The nudge starts from the frame inset by its margins, which is the objects' own
            // rectangle.
            FNudge = {FBounds.x() + 2, FBounds.y() + 2, FBounds.x() + FBounds.width() - 3,
                      FBounds.y() + FBounds.height() - 3};
        }
        // Shift resizes a single object and moves several.
        const bool resize = event->modifiers().testFlag(Qt::ShiftModifier) && FSelection.Count() == 1;
        // Each arrow press moves or resizes only the preview rectangle.
        FNudge = FrameGeometry::Nudged(FNudge, key, resize, FSurface.size());
    }
    // The handler receives every key, arrows included.
    if (OnKeyDown)
        OnKeyDown(key, event->modifiers());
    if (FNudging)
        RepaintSurface();
}

// Only the preview moves while a key is held; the objects follow once, on
// release. Nudges ignore the grid.
void TGHandle::keyReleaseEvent(QKeyEvent *event)
{
    // Qt reports a held key as repeated release and press pairs; only the
    // real release ends a nudge.
    if (event->isAutoRepeat())
        return;
    QWidget::keyReleaseEvent(event);
    if (FNudging)
        FinishNudge();
}

// Arrow keys pressed one after another on the same objects make one undo
// step, however many times the keys were let go.
void TGHandle::FinishNudge()
{
    FNudging = false;
    // This undoes the inset; a nudge rectangle with edges 12, 10, 52, 30 gives bounds (10,8) sized
    // 45x25.
    const QRect bounds(FNudge.Left - 2, FNudge.Top - 2, FNudge.Right - FNudge.Left + 5,
                       FNudge.Bottom - FNudge.Top + 5);
    // Objects named A and B give the key "nudge:A/B".
    QStringList nudged;
    for (const TGGraphicControl *object : FSelection.Objects())
        nudged << object->Name();
    {
        // The frame keeps its size for a plain move; any change in size makes the step a resize.
        const TUndoStep step = FSurface.BeginStep(
            bounds.size() == FBounds.size() ? QStringLiteral("Move") : QStringLiteral("Resize"),
            QStringLiteral("nudge:") + nudged.join(QLatin1Char('/')));
        SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    }
    RepaintSurface();
}

void TGHandle::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // The cursor is left alone while a drag is running, so the drag cursor stays as the mouse
    // leaves the frame.
    if (!FDragging)
        FSurface.SetScreenCursor(FSurface.Pointing() ? TCursors::crDefault : TCursors::crDrag);
}

void TGHandle::paintEvent(QPaintEvent *)
{
    // Transparent: the surface draws the squares and previews beneath.
}
