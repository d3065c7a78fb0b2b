#pragma once

#include "ui/TGBaseLabelMenu.h"

class TGSymbolLabel;

// The effects, background and border of a symbol; its font goes with the
// character, so "Font" and "Alignment" are left out.
class TGSymbolLabelMenu : public TGBaseLabelMenu
{
public:
    TGSymbolLabelMenu(TGBasePanel &panel, TGSymbolLabel &symbol);

protected:
    bool OffersFontAndAlignment() const override { return false; }
};
