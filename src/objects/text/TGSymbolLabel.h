#pragma once

#include "objects/text/TGBaseLabel.h"

// One character of a symbol font, shown as a scalable mark. Its box always
// hugs the character, and its font changes only with the character.
class TGSymbolLabel : public TGBaseLabel
{
public:
    QUANDREL_CLASS_NAME(TGSymbolLabel)

    TGSymbolLabel();

    // The size that hugs the character: 1.1 times its extent plus the room
    // the shadow and highlight copies take.
    QSize SymbolSize() const;
    void FitToSymbol();

    // On a design every move or resize snaps the box back to the symbol.
    void BoundsChanged() override;
    // A font chosen for a whole selection leaves the symbol's own alone.
    void ApplyFont(const TFont &font) override;

private:
    bool FFitting = false;
};
