/*
 * Implements the design surface: it paints the card through TCardPainter and routes each mouse
 * press to the TGHandle frame, to the top-most design object or to the empty surface. A left drag
 * on the empty surface becomes a rubber band that selects objects or, with a drawing tool active,
 * creates one. Clipboard keys, the surface menu and object double clicks run their work inside a
 * TUndoStep from BeginStep, so each becomes one undo step when a history is set. Design
 * notifications are wired to the surface in the constructor and removed in the destructor, which
 * also deletes the frame before the rest of the surface goes.
 */
#include "ui/TGBasePanel.h"

#include "core/TCardPainter.h"
#include "core/TDesign.h"
#include "core/TGGraphicControl.h"
#include "core/TUndoHistory.h"
#include "objects/StandardClasses.h"
#include "platform/TClock.h"
#include "platform/TPainterStateGuard.h"
#include "ui/TCursorImages.h"
#include "ui/TFontChooser.h"
#include "ui/TGHandle.h"
#include "ui/TGObjectMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

// Maps a clipboard kind to its undo step name; ckDelete breaks out of the switch, so the final
// return also covers any value outside the four enumerators.
QString ClipboardStepName(TGBasePanel::TClipboardKind kind)
{
    switch (kind) {
    case TGBasePanel::TClipboardKind::ckCut: return QStringLiteral("Cut");
    case TGBasePanel::TClipboardKind::ckCopy: return QStringLiteral("Copy");
    case TGBasePanel::TClipboardKind::ckPaste: return QStringLiteral("Paste");
    case TGBasePanel::TClipboardKind::ckDelete: break;
    }
    return QStringLiteral("Delete");
}

// A menu caption names its step without its mnemonic and its ellipsis.
QString StepNameOfCaption(const QString &caption)
{
    QString name;
    // For "&Paste..." the '&' is skipped and 'P' kept, giving "Paste..."; for "Save &&As" the
    // second '&' is kept, giving "Save &As"; a lone '&' at the very end is dropped by the break.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" shows one ampersand; a single one marks the mnemonic.
        if (caption[i] == u'&' && ++i == caption.size())
            break;
        name += caption[i];
    }
    // Only three ASCII dots are chopped, so "Paste..." becomes "Paste"; trimmed then drops any
    // spaces left around the name.
    if (name.endsWith(QStringLiteral("...")))
        name.chop(3);
    return name.trimmed();
}

// Runs a step whose failure must not stop the caller.
template <class F>
void IgnoringFailure(F step)
{
    // Any exception from step is swallowed, so the caller carries on as if the step had succeeded.
    try {
        step();
    } catch (...) {
    }
}

} // namespace

// The frame is a TGHandle bound to this surface; the filer and clipboard get the standard classes,
// the clipboard also the program folder for its file, and the clock starts as the system clock.
TGBasePanel::TGBasePanel(TDesign &design, const QString &programFolder, QWidget *parent)
    : QWidget(parent),
      FDesign(design),
      FFrame(new TGHandle(*this)),
      FFiler(StandardClasses()),
      FClipboard(StandardClasses(), programFolder),
      FClock(&TClock::System()),
      FScratchFileName(QDir(programFolder).filePath(QStringLiteral("TempFile.tmp")))
{
    setFocusPolicy(Qt::ClickFocus);
    // Mouse tracking delivers moves without a button held, which UpdateHoverCursor needs to change
    // the cursor over objects.
    setMouseTracking(true);
    // Qt skips erasing the background before each paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(FDesign.Width(), FDesign.Height());
    // The frame reports positions in its own coordinates; move and release add the frame's
    // top-left here to get surface coordinates, while press and double click convert inside
    // FrameMouseDown and FrameDoubleClick.
    FFrame->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos) {
        FrameMouseDown(button, modifiers, pos);
    };
    FFrame->OnMouseMove = [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint pos) {
        SurfaceMouseMove(pos + FFrame->Bounds().topLeft());
    };
    FFrame->OnMouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos) {
        SurfaceMouseUp(button, modifiers, pos + FFrame->Bounds().topLeft());
    };
    FFrame->OnKeyDown = [this](int key, Qt::KeyboardModifiers modifiers) { HandleKey(key, modifiers); };
    FFrame->OnDblClick = [this](QPoint pos) { FrameDoubleClick(pos); };
    // Snapping starts off, matching the default of FSnapToGrid.
    FFrame->SetSnapToGrid(false);
    BuildSurfaceMenu();
    ConnectDesign();
}

TGBasePanel::~TGBasePanel()
{
    // Detaching the history first clears its OnRestored, so it can no longer call into a surface
    // being destroyed.
    SetUndoHistory(nullptr);
    // The design outlives the surface, so its notifications must stop pointing at this object.
    DisconnectDesign();
    // The frame calls back into the surface; it goes while the surface is whole.
    delete FFrame;
    FFrame = nullptr;
    // Removes the scratch file in the program folder; QFile::remove just returns false when the
    // file is absent.
    QFile::remove(FScratchFileName);
}

void TGBasePanel::ConnectDesign()
{
    // LabelChangedEvent is tested at each notification, so it may be set or cleared at any time
    // after construction.
    FDesign.OnLabelChanged = [this] {
        if (LabelChangedEvent)
            LabelChangedEvent();
    };
    FDesign.OnRefitRequested = [this] { RequestFit(); };
    FDesign.OnRepaintRequested = [this](TGGraphicControl *) { update(); };
    // Objects that become unselectable or are about to be removed leave the frame's selection at
    // once.
    FDesign.OnObjectBecameUnselectable = [this](TGGraphicControl *object) { FFrame->RemoveFromSelection(object); };
    FDesign.OnObjectRemoving = [this](TGGraphicControl *object) { FFrame->RemoveFromSelection(object); };
}

void TGBasePanel::DisconnectDesign()
{
    FDesign.OnLabelChanged = nullptr;
    FDesign.OnRefitRequested = nullptr;
    FDesign.OnRepaintRequested = nullptr;
    FDesign.OnObjectBecameUnselectable = nullptr;
    FDesign.OnObjectRemoving = nullptr;
}

// The old history loses its OnRestored before the new one is taken, so only the current history
// can call back; passing nullptr just detaches.
void TGBasePanel::SetUndoHistory(TUndoHistory *history)
{
    if (FHistory)
        FHistory->OnRestored = nullptr;
    FHistory = history;
    if (FHistory)
        FHistory->OnRestored = [this](const std::vector<TGGraphicControl *> &objects) { SelectRestored(objects); };
}

TUndoStep TGBasePanel::BeginStep(const QString &name, const QString &mergeKey) const
{
    // The name passes through StepNameOfCaption, so "&Paste..." and "Paste" record the same step
    // name; a null FHistory is handed to TUndoStep as it is.
    return TUndoStep(FHistory, StepNameOfCaption(name), mergeKey);
}

// Undoing under a drag or a nudge would pull the objects from under the
// frame that is about to move them, and a band selects what is there.
bool TGBasePanel::InGesture() const
{
    return FFrame->Dragging() || FFrame->Nudging() || FSelecting;
}

void TGBasePanel::Undo()
{
    // Ignored without a history or while InGesture is true.
    if (FHistory && !InGesture())
        FHistory->Undo();
}

void TGBasePanel::Redo()
{
    if (FHistory && !InGesture())
        FHistory->Redo();
}

// What a step undone or redone touched is selected, so the user sees it.
void TGBasePanel::SelectRestored(const std::vector<TGGraphicControl *> &objects)
{
    // Replaces the selection with exactly the restored objects, then repaints.
    FFrame->SelectOnly(objects);
    update();
}

void TGBasePanel::SetClock(const TClock &clock)
{
    FClock = &clock;
    // The clipboard gets the same clock, so both follow one time source.
    FClipboard.SetClock(clock);
}

// ---------------------------------------------------------------- card state

void TGBasePanel::SetCardSize(int width, int height)
{
    FDesign.SetSize(width, height);
    // The widget takes the design's own Width and Height after SetSize, not the raw arguments, so
    // whatever size the design settles on is what the widget shows.
    resize(FDesign.Width(), FDesign.Height());
    update();
}

float TGBasePanel::Zoom() const
{
    return FDesign.Zoom();
}

void TGBasePanel::SetZoom(float newZoom)
{
    // An exact float comparison: the same zoom again does nothing, any other value rescales and
    // resizes.
    if (newZoom == FDesign.Zoom())
        return;
    FDesign.SetZoom(newZoom);
    resize(FDesign.Width(), FDesign.Height());
    // Lets queued events, such as those from the resize, run before the repaint is requested.
    QCoreApplication::processEvents();
    update();
}

TLabelShapeType TGBasePanel::Shape() const
{
    return FDesign.Shape();
}

void TGBasePanel::SetShape(TLabelShapeType value)
{
    if (value == FDesign.Shape())
        return;
    FDesign.SetShape(value);
    update();
}

void TGBasePanel::SetShowGrid(bool value)
{
    if (value == FShowGrid)
        return;
    FShowGrid = value;
    update();
}

void TGBasePanel::ApplyFrameGrid()
{
    // gs4x4 gives 4-pixel steps; every other grid size gives 8.
    const int step = FGridSize == TGridSize::gs4x4 ? 4 : 8;
    FFrame->SetGridX(step);
    FFrame->SetGridY(step);
}

void TGBasePanel::SetGridSize(TGridSize value)
{
    if (value == FGridSize)
        return;
    FGridSize = value;
    ApplyFrameGrid();
    update();
}

void TGBasePanel::SetSnapToGrid(bool value)
{
    if (value == FSnapToGrid)
        return;
    FSnapToGrid = value;
    FFrame->SetSnapToGrid(value);
    // Snapping steps always match the grid dots.
    if (value)
        ApplyFrameGrid();
}

void TGBasePanel::SetDrawOutline(bool value)
{
    if (value == FDrawOutline)
        return;
    FDrawOutline = value;
    update();
}

bool TGBasePanel::Printing() const
{
    return FDesign.Printing();
}

void TGBasePanel::SetPrinting(bool value)
{
    FDesign.SetPrinting(value);
}

void TGBasePanel::SetScreenCursor(TCursor cursor)
{
    if (cursor == FScreenCursor)
        return;
    FScreenCursor = cursor;
    // The frame is a separate child widget with its own cursor, so both get the same shape and the
    // cursor does not change when the pointer crosses onto the frame.
    const QCursor shape = TCursorImages::Cursor(cursor);
    setCursor(shape);
    if (FFrame)
        FFrame->setCursor(shape);
}

// ---------------------------------------------------------------- painting

void TGBasePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TCardPaintOptions options;
    options.DrawOutline = FDrawOutline;
    options.ShowGrid = FShowGrid;
    options.GridSize = FGridSize;
    // Editing aids are always on for the on-screen surface.
    options.EditingAids = true;
    // The background pictures (Picture, then ColorPicture, stretched over the
    // card inside its shape) belong between the ground and the outline; they
    // will travel to the card painter with the options.
    TCardPainter::Paint(painter, FDesign, options);
    // Selection squares and previews are drawn over the card, and the band last, only while a band
    // drag is under way.
    FFrame->DrawSelectionSquares(painter);
    FFrame->DrawPreviews(painter);
    if (FSelecting)
        DrawXorOutline(painter, NormalizedBand());
}

void TGBasePanel::DrawXorOutline(QPainter &painter, const TRect &r)
{
    // The guard restores the painter on return, so the XOR mode and dotted pen do not leak into
    // later drawing.
    const TPainterStateGuard state(painter);
    // XOR with a white pen inverts the pixels under the dots, so the outline shows on any
    // background and a second drawing removes it.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline of a QRect covers one column and row more than the
    // rectangle: this one ends at Right - 1 and Bottom - 1.
    painter.drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
}

// ---------------------------------------------------------------- mouse

TGGraphicControl *TGBasePanel::ObjectAt(QPoint pos) const
{
    // Walks from the last index down, treating index Count-1 as top-most, so with overlapping
    // objects the last one wins; unselectable objects are found too.
    for (int i = FDesign.Count() - 1; i >= 0; --i) {
        TGGraphicControl *object = FDesign.At(i);
        if (object->BoundsRect().contains(pos))
            return object;
    }
    return nullptr;
}

void TGBasePanel::mousePressEvent(QMouseEvent *event)
{
    DispatchMousePress(event->button(), event->modifiers(), event->position().toPoint());
}

void TGBasePanel::DispatchMousePress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    // Object coordinates subtract the object's Left and Top: a press at (50, 40) on an object at
    // (30, 30) arrives as (20, 10), and ObjectMouseDown adds the offset back.
    if (TGGraphicControl *object = ObjectAt(pos))
        ObjectMouseDown(object, button, modifiers, pos - QPoint(object->Left(), object->Top()));
    else
        SurfaceMouseDown(button, pos);
}

void TGBasePanel::ObjectMouseDown(TGGraphicControl *sender, Qt::MouseButton button,
                                  Qt::KeyboardModifiers modifiers, QPoint pos)
{
    const QPoint surfacePos = pos + QPoint(sender->Left(), sender->Top());
    // With a tool active, or for an unselectable object, the object is part
    // of the background.
    if (!FPointing || sender->Unselectable()) {
        SurfaceMouseDown(button, surfacePos);
        return;
    }
    // Without Shift the click replaces the selection; with Shift the object joins it.
    if (!modifiers.testFlag(Qt::ShiftModifier))
        FFrame->ClearSelection();
    FFrame->AddToSelection(sender);
    update();
    // The object menu opens only when a right click leaves exactly one object selected, so a
    // Shift+right click that adds to an existing selection shows no menu.
    if (FFrame->Selection().Count() == 1 && button == Qt::RightButton)
        ShowObjectMenu(*sender, mapToGlobal(surfacePos));
}

void TGBasePanel::SurfaceMouseDown(Qt::MouseButton button, QPoint pos)
{
    // The band collapses to the press point, so a click without movement yields an empty band.
    FRubberRect = {pos.x(), pos.y(), pos.x(), pos.y()};
    // Any button other than the left opens the surface menu and starts no band.
    if (button != Qt::LeftButton) {
        ShowSurfaceMenu(mapToGlobal(pos));
        return;
    }
    FSelecting = true;
    SetScreenCursor(TCursorImages::crHandPoint);
}

void TGBasePanel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // While the frame holds the capture, moves go to it in frame coordinates and the hover cursor
    // is left alone.
    if (FFrame->HasCapture()) {
        FFrame->FrameMouseMove(pos - FFrame->Bounds().topLeft(), event->buttons(), event->modifiers());
        return;
    }
    UpdateHoverCursor(pos);
    SurfaceMouseMove(pos);
}

void TGBasePanel::UpdateHoverCursor(QPoint pos)
{
    // The cursor stays as it is while a band is being dragged.
    if (FSelecting)
        return;
    // In selection mode the hand shows over an object and the default cursor elsewhere; with a
    // drawing tool active crDrag shows everywhere.
    if (FPointing && ObjectAt(pos))
        SetScreenCursor(TCursorImages::crHandPoint);
    else
        SetScreenCursor(FPointing ? TCursors::crDefault : TCursors::crDrag);
}

TRect TGBasePanel::NormalizedBand() const
{
    // A drag from (50, 40) to (10, 60) normalises to Left 10, Right 50, Top 40, Bottom 60.
    TRect r = FRubberRect;
    if (r.Right < r.Left)
        std::swap(r.Left, r.Right);
    if (r.Bottom < r.Top)
        std::swap(r.Top, r.Bottom);
    return r;
}

void TGBasePanel::SurfaceMouseMove(QPoint pos)
{
    if (!FSelecting)
        return;
    SetScreenCursor(TCursorImages::crHandPoint);
    FRubberRect.Right = pos.x();
    FRubberRect.Bottom = pos.y();
    update();
}

void TGBasePanel::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // A release during a frame capture belongs to the frame, in frame coordinates.
    if (FFrame->HasCapture()) {
        FFrame->FrameMouseRelease(pos - FFrame->Bounds().topLeft(), event->button(), event->modifiers());
        return;
    }
    SurfaceMouseUp(event->button(), event->modifiers(), pos);
}

void TGBasePanel::SurfaceMouseUp(Qt::MouseButton, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    if (FSelecting) {
        FRubberRect.Right = pos.x();
        FRubberRect.Bottom = pos.y();
        // The band is stored normalised, so both SelectInRect and CreateObjectInRect get Left <=
        // Right and Top <= Bottom.
        FRubberRect = NormalizedBand();
        FSelecting = false;
        update();
        // In selection mode the band selects; with a drawing tool it creates an object.
        if (FPointing) {
            SelectInRect(FRubberRect, modifiers.testFlag(Qt::ShiftModifier));
        } else {
            const TRect r = FRubberRect;
            {
                const TUndoStep step = BeginStep(QStringLiteral("New Object"));
                CreateObjectInRect(r);
            }
            if (DroppedObjectEvent)
                DroppedObjectEvent(r);
        }
    }
    // Only selection mode resets the cursor here; with a tool the next move sets crDrag again.
    if (FPointing)
        SetScreenCursor(TCursors::crDefault);
}

void TGBasePanel::SelectInRect(const TRect &r, bool shift)
{
    // Unselectable objects are refused as they are added.
    FFrame->SelectOnly(FFrame->Selection().ChosenByBand(FDesign, r, shift));
    update();
}

// Shift-click on the frame takes the clicked objects out of the selection.
void TGBasePanel::FrameMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint framePos)
{
    const QPoint pos = framePos + FFrame->Bounds().topLeft();
    // With a drawing tool active, a press on the frame is handled as a press on the surface, so
    // drawing can start over selected objects.
    if (!FPointing) {
        DispatchMousePress(button, modifiers, pos);
        return;
    }
    if (!modifiers.testFlag(Qt::ShiftModifier))
        return;
    // The selection is copied before it is cleared, so it can be rebuilt afterwards.
    TSelection kept = FFrame->Selection();
    FFrame->ClearSelection();
    QCoreApplication::processEvents();
    // Shift is read again from the keyboard after the pending events have run; only if it is still
    // held are the objects at pos taken out. Either way the remaining objects are added back.
    if (QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier))
        kept.RemoveObjectsAt(pos);
    for (TGGraphicControl *object : kept.Objects())
        FFrame->AddToSelection(object);
    QCoreApplication::processEvents();
}

void TGBasePanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // A double click on an object opens its menu; on the empty surface it goes to OnDblClick when
    // that is set.
    if (TGGraphicControl *object = ObjectAt(pos)) {
        ShowObjectMenu(*object, mapToGlobal(pos));
        FFrame->SetAfterDoubleClick(true);
    } else if (OnDblClick) {
        OnDblClick(pos);
    }
}

void TGBasePanel::FrameDoubleClick(QPoint framePos)
{
    const QPoint pos = framePos + FFrame->Bounds().topLeft();
    // When the selection yields an object near pos, its menu's double-click action runs inside an
    // "Edit" step, and the menu is shown only when no action ran.
    if (TGGraphicControl *object = FFrame->Selection().SoleObjectNear(pos, 2)) {
        std::unique_ptr<TGObjectMenu> menu = TGObjectMenu::Create(*this, *object);
        bool ran = false;
        {
            const TUndoStep step = BeginStep(QStringLiteral("Edit"));
            ran = menu->RunDoubleClickAction();
        }
        if (!ran)
            menu->Exec(mapToGlobal(pos));
    }
    FFrame->SetAfterDoubleClick(true);
}

// ---------------------------------------------------------------- keys

void TGBasePanel::keyPressEvent(QKeyEvent *event)
{
    HandleKey(event->key(), event->modifiers());
}

void TGBasePanel::HandleKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Only the Control flag is tested, so for example Ctrl+Shift+C also copies; Delete counts only
    // without Control, and any other key is ignored.
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    if (control && key == Qt::Key_C)
        ClipboardOperation(TClipboardKind::ckCopy);
    else if (control && key == Qt::Key_V)
        ClipboardOperation(TClipboardKind::ckPaste);
    else if (control && key == Qt::Key_X)
        ClipboardOperation(TClipboardKind::ckCut);
    else if (!control && key == Qt::Key_Delete)
        ClipboardOperation(TClipboardKind::ckDelete);
    else if (control && key == Qt::Key_A) {
        SelectAll();
        update();
    }
}

// ---------------------------------------------------------------- clipboard

void TGBasePanel::DestroyObject(TGGraphicControl *object)
{
    // A failing Remove is swallowed, so one object that cannot be removed does not stop a deletion
    // of several.
    IgnoringFailure([&] { FDesign.Remove(object); });
}

void TGBasePanel::DeleteSelection()
{
    // The selection is copied because RemoveFromSelection changes it during the loop; objects go
    // from last to first, each leaving the selection before it is removed.
    const std::vector<TGGraphicControl *> selection = FFrame->Selection().Objects();
    for (auto it = selection.rbegin(); it != selection.rend(); ++it) {
        FFrame->RemoveFromSelection(*it);
        DestroyObject(*it);
        // Fires once per object, so deleting three objects sends three notifications.
        FireLabelChanged();
    }
    update();
}

void TGBasePanel::PasteFromClipboard()
{
    // Nothing else happens when PasteInto reports failure.
    if (!FClipboard.PasteInto(FDesign))
        return;
    // The pasted objects are brought to the surface's zoom together with all the others.
    HookAllObjects();
    FireLabelChanged();
    QCoreApplication::processEvents();
    update();
}

void TGBasePanel::ClipboardOperation(TClipboardKind kind)
{
    // The whole operation is one step named Cut, Copy, Paste or Delete.
    const TUndoStep step = BeginStep(ClipboardStepName(kind));
    switch (kind) {
    case TClipboardKind::ckCopy:
        FClipboard.Store(FFrame->Selection().Objects());
        break;
    case TClipboardKind::ckCut:
        FClipboard.Store(FFrame->Selection().Objects());
        DeleteSelection();
        break;
    case TClipboardKind::ckDelete:
        DeleteSelection();
        break;
    case TClipboardKind::ckPaste:
        // Paste goes through the clipboard's RunGuarded wrapper rather than straight to
        // PasteFromClipboard.
        FClipboard.RunGuarded([this] { PasteFromClipboard(); });
        break;
    }
}

void TGBasePanel::ObjectClipboardOperation(TGGraphicControl *object, TClipboardKind kind)
{
    if (!object)
        return;
    // When the object is selected, ClipboardOperation opens its own step inside this one.
    const TUndoStep step = BeginStep(ClipboardStepName(kind));
    if (FFrame->Selection().Contains(object)) {
        ClipboardOperation(kind);
        return;
    }
    // Paste ignores the object and pastes into the design.
    if (kind == TClipboardKind::ckPaste) {
        PasteFromClipboard();
        return;
    }
    // Cut stores the object and then removes it; Delete only removes it; here the change is
    // reported before the removal.
    if (kind == TClipboardKind::ckCopy || kind == TClipboardKind::ckCut)
        FClipboard.Store(*object);
    if (kind == TClipboardKind::ckCut || kind == TClipboardKind::ckDelete) {
        FireLabelChanged();
        FFrame->RemoveFromSelection(object);
        DestroyObject(object);
        update();
    }
}

// ---------------------------------------------------------------- objects

QString TGBasePanel::UniqueName(const QString &prefix) const
{
    return FDesign.UniqueName(prefix);
}

TGGraphicControl *TGBasePanel::PlaceNewObject(std::unique_ptr<TGGraphicControl> object, const TRect &r)
{
    // A null object adds nothing and returns nullptr.
    if (!object)
        return nullptr;
    object->SetName(UniqueName(QStringLiteral("Special")));
    TGGraphicControl *placed = FDesign.Add(std::move(object));
    // Smaller drags are enlarged: a 4 by 6 drag gives 10 by 15 pixels, a 30 by 8 drag gives 30 by
    // 15.
    placed->SetBounds(r.Left, r.Top, std::max(r.Width(), 10), std::max(r.Height(), 15));
    // The tool drew it at the current zoom.
    placed->SetZoomFactor(Zoom());
    FireLabelChanged();
    QCoreApplication::processEvents();
    update();
    return placed;
}

TGGraphicControl *TGBasePanel::CloneObject(TGGraphicControl &source)
{
    const TUndoStep step = BeginStep(QStringLiteral("Clone"));
    TGGraphicControl *copy = FFiler.CloneObject(source, FDesign);
    QCoreApplication::processEvents();
    // With no copy the "Clone" step closes with nothing else done.
    if (!copy)
        return nullptr;
    // The copy is shifted only vertically; its horizontal position stays as the filer made it.
    copy->SetTop(source.Top() + 25);
    FDesign.BringToFront(copy);
    if (FFrame->Selection().Contains(&source)) {
        FFrame->RemoveFromSelection(&source);
        FFrame->AddToSelection(copy);
    }
    // The copy gets the surface's zoom, like every other object.
    HookAllObjects();
    AfterStreamIn();
    source.Changed();
    update();
    return copy;
}

void TGBasePanel::HookAllObjects()
{
    // Every object, old and new, gets the current zoom.
    for (int i = FDesign.Count() - 1; i >= 0; --i)
        FDesign.At(i)->SetZoomFactor(Zoom());
}

void TGBasePanel::FireLabelChanged()
{
    FDesign.FireLabelChanged();
}

void TGBasePanel::RequestFit()
{
    // Three objects moved together call this three times; only the first queues the fit, and the
    // frame refits once after all three.
    if (FRefitPending)
        return;
    FRefitPending = true;
    // A queued call: every object of a moved group reports first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag clears before fitting, so a request made during FitToSelection queues a new
            // fit.
            FRefitPending = false;
            FFrame->FitToSelection();
        },
        Qt::QueuedConnection);
}

void TGBasePanel::CreateObjectInRect(const TRect &) {}

void TGBasePanel::AfterStreamIn() {}

// ---------------------------------------------------------------- files

TZoomGuard TGBasePanel::AtFullSize()
{
    // Captures the present zoom; the callback restores it through SetZoom, which also resizes the
    // widget.
    return TZoomGuard(Zoom(), [this](float zoom) { SetZoom(zoom); });
}

void TGBasePanel::ClearAll()
{
    // The selection is cleared first so the frame holds none of the objects being destroyed;
    // removal runs from the last index down so the remaining indices stay valid.
    FFrame->ClearSelection();
    for (int i = FDesign.Count() - 1; i >= 0; --i)
        DestroyObject(FDesign.At(i));
    update();
}

// A save purges first; the objects it removed come back with "Undo".
void TGBasePanel::PurgeStrayObjects()
{
    // The selection is cleared inside the step, before the purge removes anything.
    const TUndoStep step = BeginStep(QStringLiteral("Remove Stray Objects"));
    FFrame->ClearSelection();
    FDesign.PurgeStrayObjects();
    update();
}

void TGBasePanel::ClampObjects()
{
    // Unlike the purge, this opens no undo step of its own.
    FFrame->ClearSelection();
    FDesign.ClampObjects();
    update();
}

// ---------------------------------------------------------------- surface menu

QAction *TGBasePanel::AddMenuCommand(const char *caption, std::function<void()> command)
{
    // The caption pointer is captured and read again on every trigger, so it must stay valid for
    // the menu's life; each caller here passes a string literal.
    QAction *action = FSurfaceMenu->addAction(QString::fromLatin1(caption));
    connect(action, &QAction::triggered, this, [this, caption, command = std::move(command)] {
        // Every menu command is one undo step named after its caption.
        const TUndoStep step = BeginStep(QString::fromLatin1(caption));
        command();
    });
    return action;
}

void TGBasePanel::BuildSurfaceMenu()
{
    FSurfaceMenu = std::make_unique<QMenu>(this);
    FBringToFrontAction = AddMenuCommand("Bring To Front", [this] {
        FFrame->BringSelectionToFront();
        FireLabelChanged();
    });
    // Unlike Bring To Front, Send To Back also clears the selection.
    FSendToBackAction = AddMenuCommand("Send To Back", [this] {
        FFrame->SendSelectionToBack();
        FFrame->ClearSelection();
        FireLabelChanged();
    });
    FSurfaceMenu->addSeparator();
    FCutAction = AddMenuCommand("Cut", [this] { ClipboardOperation(TClipboardKind::ckCut); });
    FCopyAction = AddMenuCommand("Copy", [this] { ClipboardOperation(TClipboardKind::ckCopy); });
    FPasteAction = AddMenuCommand("Paste", [this] { ClipboardOperation(TClipboardKind::ckPaste); });
    FSurfaceMenu->addSeparator();
    FDeleteAction = AddMenuCommand("Delete", [this] { ClipboardOperation(TClipboardKind::ckDelete); });
    FSurfaceMenu->addSeparator();
    using Arrangement::TAlignEdge;
    FAlignLeftAction = AddMenuCommand("Align Left", [this] { Align(TAlignEdge::aeLeft); });
    FAlignRightAction = AddMenuCommand("Align Right", [this] { Align(TAlignEdge::aeRight); });
    FAlignTopsAction = AddMenuCommand("Align Tops", [this] { Align(TAlignEdge::aeTop); });
    FAlignBottomsAction = AddMenuCommand("Align Bottoms", [this] { Align(TAlignEdge::aeBottom); });
    FSurfaceMenu->addSeparator();
    FCenterVerticallyAction = AddMenuCommand("Center Vertically", [this] { CenterSelection(Qt::Vertical); });
    FCenterHorizontallyAction = AddMenuCommand("Center Horizontally", [this] { CenterSelection(Qt::Horizontal); });
    FSurfaceMenu->addSeparator();
    FLockAllAction = AddMenuCommand("Lock All", [this] { LockAll(true); });
    FUnlockAllAction = AddMenuCommand("Unlock All", [this] { LockAll(false); });
    FSurfaceMenu->addSeparator();
    // These three keep no action pointer, so UpdateSurfaceMenu never disables them.
    AddMenuCommand("Mark All Selectable", [this] { MarkAllUnselectable(false); });
    AddMenuCommand("Mark All Unselectable", [this] { MarkAllUnselectable(true); });
    AddMenuCommand("Select All", [this] { SelectAll(); });
    FSurfaceMenu->addSeparator();
    FFontAction = AddMenuCommand("Font", [this] { ChooseFont(); });
    // The enabled states are refreshed each time the menu is about to open.
    connect(FSurfaceMenu.get(), &QMenu::aboutToShow, this, [this] { UpdateSurfaceMenu(); });
}

void TGBasePanel::UpdateSurfaceMenu()
{
    const bool selected = !FFrame->Selection().IsEmpty();
    // All these commands need at least one selected object.
    for (QAction *action : {FBringToFrontAction, FSendToBackAction, FCutAction, FCopyAction, FDeleteAction,
                            FAlignLeftAction, FAlignRightAction, FAlignTopsAction, FAlignBottomsAction,
                            FCenterVerticallyAction, FCenterHorizontallyAction, FFontAction})
        action->setEnabled(selected);
    // Paste depends only on the clipboard having content, not on the selection.
    FPasteAction->setEnabled(FClipboard.HasContent());
    // Locking needs something on the card to lock.
    FLockAllAction->setEnabled(FDesign.Count() > 0);
    FUnlockAllAction->setEnabled(FDesign.Count() > 0);
}

void TGBasePanel::ShowSurfaceMenu(QPoint globalPos)
{
    FSurfaceMenu->exec(globalPos);
}

void TGBasePanel::ShowObjectMenu(TGGraphicControl &object, QPoint globalPos)
{
    // A fresh menu is built for the object each time and destroyed when Exec returns.
    std::unique_ptr<TGObjectMenu> menu = TGObjectMenu::Create(*this, object);
    menu->Exec(globalPos);
}

void TGBasePanel::Align(Arrangement::TAlignEdge edge)
{
    if (FFrame->Selection().IsEmpty())
        return;
    // The change is reported before any object moves.
    FireLabelChanged();
    // Moving objects reports their changes, whose handlers may touch the selection.
    const std::vector<TGGraphicControl *> selection = FFrame->Selection().Objects();
    std::vector<QRect> bounds;
    for (const TGGraphicControl *object : selection)
        bounds.push_back(object->BoundsRect());
    // The target corners come from all selected bounds together and the surface's size, which the
    // widget keeps equal to the design's; sizes stay unchanged.
    const std::vector<QPoint> corners = Arrangement::Aligned(bounds, edge, size());
    for (size_t i = 0; i < selection.size(); ++i)
        selection[i]->SetBounds(corners[i].x(), corners[i].y(), bounds[i].width(), bounds[i].height());
    update();
}

void TGBasePanel::CenterSelection(Qt::Orientation direction)
{
    // Works on a copy of the selection; an empty selection changes nothing but still repaints.
    const std::vector<TGGraphicControl *> selection = FFrame->Selection().Objects();
    for (TGGraphicControl *object : selection) {
        if (direction == Qt::Vertical)
            object->CenterVertically();
        else
            object->CenterHorizontally();
    }
    QCoreApplication::processEvents();
    update();
}

void TGBasePanel::LockAll(bool locked)
{
    // Locking changes no pixels here, so no repaint is requested.
    for (int i = 0; i < FDesign.Count(); ++i)
        FDesign.At(i)->SetLocked(locked);
}

void TGBasePanel::MarkAllUnselectable(bool unselectable)
{
    for (int i = 0; i < FDesign.Count(); ++i)
        FDesign.At(i)->SetUnselectable(unselectable);
    update();
}

void TGBasePanel::SelectAll()
{
    FFrame->ClearSelection();
    // Every object is offered to the frame; which ones it accepts is up to AddToSelection.
    for (int i = 0; i < FDesign.Count(); ++i)
        FFrame->AddToSelection(FDesign.At(i));
}

void TGBasePanel::ChooseFont()
{
    // The dialog starts from a copy, so FDefaultFont itself is never changed; the font reaches the
    // selected objects only when Choose returns true, and the surface repaints either way.
    TFont font;
    font.Assign(FDefaultFont);
    if (TFontChooser::Choose(this, font, false)) {
        const std::vector<TGGraphicControl *> selection = FFrame->Selection().Objects();
        for (TGGraphicControl *object : selection)
            object->ApplyFont(font);
    }
    update();
}
