/*
 * A brush holds a colour and a hatch style. The field initialisers equal the table's defaults, so
 * a new brush writes neither property to a design file.
 */
#pragma once

#include "core/Enumerations.h"
#include "core/PublishedClass.h"
#include "core/TNestedPersistent.h"
#include "platform/TColor.h"

// An interior fill: colour and hatch style.
class TBrush : public TNestedPersistent
{
public:
    QUANDREL_PROPERTY_TABLE

    TColor Color() const { return FColor; }
    void SetColor(TColor value) { Update(FColor, value); }
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle value) { Update(FStyle, value); }

    void Assign(const TBrush &source);

private:
    TColor FColor = TColors::clWhite;
    TBrushStyle FStyle = TBrushStyle::bsSolid;
};
