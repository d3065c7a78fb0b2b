#pragma once

#include "core/Enumerations.h"
#include "ui/TGObjectMenu.h"

#include <utility>

class TGBaseLabel;

// Font, 3D effects, alignment, transparency, background colour and border
// of single-line text.
class TGBaseLabelMenu : public TGObjectMenu
{
public:
    TGBaseLabelMenu(TGBasePanel &panel, TGBaseLabel &label);

protected:
    void AppendKindEntries() override;
    void UpdateMenuChecks() override;
    // The standard font dialog on the label's font.
    virtual void ChooseFont();
    // Kinds whose font and placement are fixed by their content leave out
    // "Font" and "Alignment".
    virtual bool OffersFontAndAlignment() const { return true; }

    TGBaseLabel &Label() const { return FLabel; }

private:

    TGBaseLabel &FLabel;
    TAlignmentEntries FAlignmentActions;
};
