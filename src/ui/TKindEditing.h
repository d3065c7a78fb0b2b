#pragma once

#include <functional>
#include <memory>
#include <vector>

class TGBasePanel;
class TGBusinessCardPanel32;
class TGGraphicControl;
class TGObjectMenu;
enum class TLPanelState;

// How the editor treats one kind of design object: the pop-up menu it
// shows, the drawing tools that create it, how a new one is prepared and the
// first step a new one runs. Every kind the editor knows has one row; an
// empty cell means the shared menu entries alone, no preparation or no
// first step. The object itself comes from the kind's core registration.
struct TKindEditing
{
    using TMenuBuilder = std::function<std::unique_ptr<TGObjectMenu>(TGBasePanel &, TGGraphicControl &)>;
    // Runs on a tool's new object before it is complete and placed.
    using TPreparation = std::function<void(TGGraphicControl &, const TGBusinessCardPanel32 &)>;
    // Runs on a tool's new object once it is placed on the card.
    using TFirstStep = std::function<void(TGBusinessCardPanel32 &, TGGraphicControl &)>;

    const char *ClassName;
    TMenuBuilder BuildMenu;
    std::vector<TLPanelState> Tools;
    TPreparation Prepare;
    TFirstStep FirstStep;
    // A first step that is a dialog of its own opens over a card that has
    // already left the tool for selection mode.
    bool ResetsToolFirst;

    static const std::vector<TKindEditing> &Rows();
    // The row of exactly this class name, or nullptr.
    static const TKindEditing *ForClass(const char *className);
    // The row whose kind the tool creates, or nullptr (psPointing).
    static const TKindEditing *ForTool(TLPanelState tool);
};
