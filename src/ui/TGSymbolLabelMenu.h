#pragma once

#include "ui/TGBaseLabelMenu.h"

class TGSymbolLabel;

// The effects, background and border of a symbol and its chooser; its font
// goes with the character, so "Font" and "Alignment" are left out.
class TGSymbolLabelMenu : public TGBaseLabelMenu
{
public:
    // Kinds find the chooser's entry by this tag.
    static constexpr int ChooserEntryTag = 1002;

    TGSymbolLabelMenu(TGBasePanel &panel, TGSymbolLabel &symbol);

protected:
    bool OffersFontAndAlignment() const override { return false; }
    void AppendKindEntries() override;
    // Opens the chooser; on Ok the symbol takes the character and font.
    virtual void ChooseSymbol();

private:
    TGSymbolLabel &FSymbol;
};
