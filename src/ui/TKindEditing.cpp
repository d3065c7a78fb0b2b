/*
 * Holds the editor's table of object kinds, one row per class name, with lookups by class name and
 * by drawing tool. The three adapter templates turn functions written for one concrete kind into a
 * row's generic callbacks through a dynamic_cast. When the cast fails, the menu builder falls back
 * to the shared TGObjectMenu, and preparation and first step do nothing. The table is built once,
 * on first use, and rows are returned by address.
 */
#include "ui/TKindEditing.h"

#include "objects/graphics/TBCShapes.h"
#include "objects/graphics/TDidedErero.h"
#include "objects/graphics/TGImage.h"
#include "objects/graphics/TGLabelShapes.h"
#include "objects/graphics/TGLineShape.h"
#include "objects/graphics/TGVodirOriz.h"
#include "objects/text/TGBusinessCardLabel.h"
#include "objects/text/TGMultiLineLabel.h"
#include "objects/text/TGPCircleText.h"
#include "objects/text/TGPLabel.h"
#include "objects/text/TGPRichBaseLabel.h"
#include "objects/text/TGSymbolLabel.h"
#include "ui/TDidedEreroMenu.h"
#include "ui/TGBusinessCardLabelMenu.h"
#include "ui/TGBusinessCardPanel32.h"
#include "ui/TGImageMenu.h"
#include "ui/TGLabelShapesMenu.h"
#include "ui/TGLineShapeMenu.h"
#include "ui/TGMultiLineLabelMenu.h"
#include "ui/TGPCircleTextMenu.h"
#include "ui/TGPLabelMenu.h"
#include "ui/TGPRichBaseLabelMenu.h"
#include "ui/TGSymbolLabelMenu.h"
#include "ui/TGVodirOrizMenu.h"

#include <algorithm>
#include <cstring>

namespace {

// The adapters below take the row's object as the kind they were written
// for; an object of another kind gets the shared menu and nothing else.

template <class TMenu, class TKind>
TKindEditing::TMenuBuilder MenuOf()
{
    // For example, MenuOf<TGSymbolLabelMenu, TGSymbolLabel>() gives a TGSymbolLabel the symbol
    // menu and any other control the plain TGObjectMenu.
    return [](TGBasePanel &panel, TGGraphicControl &object) -> std::unique_ptr<TGObjectMenu> {
        if (auto *kind = dynamic_cast<TKind *>(&object))
            return std::make_unique<TMenu>(panel, *kind);
        return std::make_unique<TGObjectMenu>(panel, object);
    };
}

template <class TKind>
TKindEditing::TPreparation PreparedBy(void (*prepare)(TKind &, const TGBusinessCardPanel32 &))
{
    // The function pointer is captured by value, and an object that is not a TKind is left
    // unprepared.
    return [prepare](TGGraphicControl &object, const TGBusinessCardPanel32 &card) {
        if (auto *kind = dynamic_cast<TKind *>(&object))
            prepare(*kind, card);
    };
}

template <class TKind>
TKindEditing::TFirstStep StepOf(void (TGBusinessCardPanel32::*step)(TKind &))
{
    // The step is a panel member function called on the given card with the cast object; a failed
    // cast skips it.
    return [step](TGBusinessCardPanel32 &card, TGGraphicControl &object) {
        if (auto *kind = dynamic_cast<TKind *>(&object))
            (card.*step)(*kind);
    };
}

// Each shape tool draws its own outline.
void TakeShapeOfTool(TBCShapes &shape, const TGBusinessCardPanel32 &card)
{
    // The panel's current tool picks the outline. Every state other than ellipse and round
    // rectangle, psRectangle included, gives a rectangle.
    switch (card.PanelState()) {
    case TLPanelState::psEllipse: shape.SetShape(TShapeType::stEllipse); break;
    case TLPanelState::psRoundRectangle: shape.SetShape(TShapeType::stRoundRect); break;
    default: shape.SetShape(TShapeType::stRectangle); break;
    }
}

void StandUpright(TGLineShape &line, const TGBusinessCardPanel32 &)
{
    // A new line always starts vertical, whatever the panel's state.
    line.SetLineStyle(TLineStyle::stVertical);
}

void StartWithPlaceholderText(TGBusinessCardLabel &label, const TGBusinessCardPanel32 &card)
{
    // The placeholder caption and the card's default font are set before the label is placed.
    label.SetCaption(QStringLiteral("Text"));
    label.Font().Assign(card.DefaultFont());
}

void TakeCardFont(TGMultiLineLabel &lines, const TGBusinessCardPanel32 &card)
{
    lines.Font().Assign(card.DefaultFont());
}

} // namespace

// Rows with no tools, TGLabelShapes and TGPLabel, are never found by ForTool. The TBCShapes row
// builds its menu through a cast to TGLabelShapes, so its objects get TGLabelShapesMenu only when
// they are one. ResetsToolFirst is true for the image, TDidedErero, rich text, TGVodirOriz and
// circle text rows.
const std::vector<TKindEditing> &TKindEditing::Rows()
{
    using TPanel = TGBusinessCardPanel32;
    using S = TLPanelState;
    // kind, menu, tools, preparation, first step, tool resets before the first step
    static const std::vector<TKindEditing> rows = {
        {TGLabelShapes::StaticClassName, MenuOf<TGLabelShapesMenu, TGLabelShapes>(), {}, {}, {}, false},
        {TBCShapes::StaticClassName, MenuOf<TGLabelShapesMenu, TGLabelShapes>(),
         {S::psRectangle, S::psEllipse, S::psRoundRectangle}, PreparedBy(&TakeShapeOfTool), {}, false},
        {TGLineShape::StaticClassName, MenuOf<TGLineShapeMenu, TGLineShape>(), {S::psLine}, PreparedBy(&StandUpright),
         {}, false},
        {TGImage::StaticClassName, MenuOf<TGImageMenu, TGImage>(), {S::psImage}, {},
         StepOf(&TPanel::LoadNewClipArt), true},
        {TGPLabel::StaticClassName, MenuOf<TGPLabelMenu, TGPLabel>(), {}, {}, {}, false},
        {TGBusinessCardLabel::StaticClassName, MenuOf<TGBusinessCardLabelMenu, TGBusinessCardLabel>(),
         {S::psLabel}, PreparedBy(&StartWithPlaceholderText), StepOf(&TPanel::EditNewLabelText), false},
        {TGSymbolLabel::StaticClassName, MenuOf<TGSymbolLabelMenu, TGSymbolLabel>(), {S::psSymbolLabel}, {},
         StepOf(&TPanel::ChooseNewSymbol), false},
        {TGMultiLineLabel::StaticClassName, MenuOf<TGMultiLineLabelMenu, TGMultiLineLabel>(), {S::psMultiLineLabel},
         PreparedBy(&TakeCardFont), StepOf(&TPanel::EditNewMultiLineText), false},
        {TDidedErero::StaticClassName, MenuOf<TDidedEreroMenu, TDidedErero>(), {S::psDidedErero}, {},
         StepOf(&TPanel::EditNewDidedErero), true},
        {TGPRichBaseLabel::StaticClassName, MenuOf<TGPRichBaseLabelMenu, TGPRichBaseLabel>(), {S::psRichLabel}, {},
         StepOf(&TPanel::EditNewRichText), true},
        {TGVodirOriz::StaticClassName, MenuOf<TGVodirOrizMenu, TGVodirOriz>(), {S::psVodirOriz}, {},
         StepOf(&TPanel::EditNewVodirOriz), true},
        {TGPCircleText::StaticClassName, MenuOf<TGPCircleTextMenu, TGPCircleText>(), {S::psCircleText}, {},
         StepOf(&TPanel::EditNewCircleText), true},
    };
    // The static is built on the first call and never rebuilt, so pointers returned by ForClass
    // and ForTool stay valid.
    return rows;
}

const TKindEditing *TKindEditing::ForClass(const char *className)
{
    // strcmp compares characters, not pointers, so any equal name string matches, and the first
    // matching row wins.
    for (const TKindEditing &row : Rows())
        if (std::strcmp(row.ClassName, className) == 0)
            return &row;
    return nullptr;
}

const TKindEditing *TKindEditing::ForTool(TLPanelState tool)
{
    // A linear search in which the earlier row would win if two rows listed the same tool; a tool
    // in no row gives nullptr.
    for (const TKindEditing &row : Rows())
        if (std::find(row.Tools.begin(), row.Tools.end(), tool) != row.Tools.end())
            return &row;
    return nullptr;
}
