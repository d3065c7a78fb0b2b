#include "ui/TGBusinessCardPanel32.h"

#include "core/TCardPainter.h"
#include "core/TClassRegistry.h"
#include "core/TDesign.h"
#include "core/TGGraphicControl.h"
#include "objects/StandardClasses.h"
#include "objects/graphics/TDidedErero.h"
#include "objects/graphics/TGVodirOriz.h"
#include "objects/text/TGBusinessCardLabel.h"
#include "objects/text/TGMultiLineLabel.h"
#include "objects/text/TGPCircleText.h"
#include "objects/text/TGPRichBaseLabel.h"
#include "objects/text/TGSymbolLabel.h"
#include "ui/TCircleTextProperties.h"
#include "ui/TDidedEreroMenu.h"
#include "ui/TGImageMenu.h"
#include "ui/TGMultiLineLabelMenu.h"
#include "ui/TGObjectMenu.h"
#include "ui/TGPLabelMenu.h"
#include "ui/TGPRichBaseLabelMenu.h"
#include "ui/TGSymbolLabelMenu.h"
#include "ui/TGVodirOrizMenu.h"
#include "ui/TKindEditing.h"

#include <QAction>
#include <QMenu>
#include <QPainter>

namespace {

// A click without a drag still gives an object one can see and grab.
constexpr int MinimumDragWidth = 25;
constexpr int ClickWidth = 50;
constexpr int MinimumHeight = 15;

// Runs the entry of the object's own menu that bears this tag, so that a
// first step and the menu command offer the same thing.
void RunMenuEntry(TGBasePanel &panel, TGGraphicControl &object, int tag)
{
    const std::unique_ptr<TGObjectMenu> menu = TGObjectMenu::Create(panel, object);
    for (QAction *action : menu->Menu().actions()) {
        if (action->data().toInt() == tag) {
            action->trigger();
            return;
        }
    }
}

} // namespace

TGBusinessCardPanel32::TGBusinessCardPanel32(TDesign &design, const QString &programFolder, QWidget *parent)
    : TGBasePanel(design, programFolder, parent)
{
    SetZoom(1.0f);
}

void TGBusinessCardPanel32::SetPanelState(TLPanelState value)
{
    if (value == FPanelState)
        return;
    FPanelState = value;
    SetPointing(value == TLPanelState::psPointing);
    SetScreenCursor(value == TLPanelState::psPointing ? TCursors::crDefault : TCursors::crDrag);
}

std::unique_ptr<TGGraphicControl> TGBusinessCardPanel32::CreateToolObject(const TKindEditing &kind) const
{
    std::unique_ptr<TGGraphicControl> object = StandardClasses().Create(kind.ClassName);
    if (object && kind.Prepare)
        kind.Prepare(*object, *this);
    return object;
}

void TGBusinessCardPanel32::CreateObjectInRect(const TRect &r)
{
    const TKindEditing *kind = TKindEditing::ForTool(FPanelState);
    if (!kind)
        return;
    std::unique_ptr<TGGraphicControl> object = CreateToolObject(*kind);
    if (!object)
        return;
    TRect bounds = r;
    if (bounds.Right - bounds.Left < MinimumDragWidth)
        bounds.Right = bounds.Left + ClickWidth;
    if (bounds.Bottom - bounds.Top < MinimumHeight)
        bounds.Bottom = bounds.Top + MinimumHeight;
    object->Loaded();
    TGGraphicControl *placed = PlaceNewObject(std::move(object), bounds);
    if (!placed)
        return;
    if (kind->ResetsToolFirst)
        SetPanelState(TLPanelState::psPointing);
    if (kind->FirstStep)
        kind->FirstStep(*this, *placed);
}

// The same text entry as the object's "Text" command, so a new object and
// an edited one offer the same choices.
void TGBusinessCardPanel32::EditNewLabelText(TGBusinessCardLabel &label)
{
    RunMenuEntry(*this, label, TGPLabelMenu::TextEntryTag);
    label.FitToText();
}

void TGBusinessCardPanel32::ChooseNewSymbol(TGSymbolLabel &symbol)
{
    RunMenuEntry(*this, symbol, TGSymbolLabelMenu::ChooserEntryTag);
}

// The same editor as the object's "Text" command; then the box takes the
// height of its lines.
void TGBusinessCardPanel32::EditNewMultiLineText(TGMultiLineLabel &lines)
{
    RunMenuEntry(*this, lines, TGMultiLineLabelMenu::TextEntryTag);
    lines.FitToLines();
}

void TGBusinessCardPanel32::LoadNewClipArt(TGImage &image)
{
    TGImageMenu(*this, image).LoadImageFromDisk();
}

// The same dialog as the shape's "Properties" command.
void TGBusinessCardPanel32::EditNewDidedErero(TDidedErero &shape)
{
    RunMenuEntry(*this, shape, TDidedEreroMenu::PropertiesEntryTag);
}

// The same editor as the object's "Edit" command.
void TGBusinessCardPanel32::EditNewRichText(TGPRichBaseLabel &text)
{
    RunMenuEntry(*this, text, TGPRichBaseLabelMenu::EditEntryTag);
}

// The new text fits its box to its letters at once, so that it keeps a
// sensible box when the properties dialog is cancelled.
void TGBusinessCardPanel32::EditNewVodirOriz(TGVodirOriz &text)
{
    text.LayOutContent();
    RunMenuEntry(*this, text, TGVodirOrizMenu::PropertiesEntryTag);
}

void TGBusinessCardPanel32::EditNewCircleText(TGPCircleText &text)
{
    TCircleTextProperties::ShowProperties(text, this);
}

QImage TGBusinessCardPanel32::RenderToBitmap() const
{
    QImage bitmap(Design().Width(), Design().Height(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    // Default options: no outline and no grid; the selection squares are the
    // surface's own and never reach the card painter.
    TCardPainter::Paint(painter, Design(), TCardPaintOptions());
    return bitmap;
}

bool TGBusinessCardPanel32::HasEffectObjects() const
{
    return Design().HasObjectsComplexToPrint();
}
