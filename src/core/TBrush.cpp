/*
 * Publishes a brush's colour and style, and copies both from another brush at once.
 */
#include "core/TBrush.h"

#include "core/PropertyBuilder.h"

const TPropertyTable &TBrush::Properties()
{
    static const TPropertyTable table({
        Prop::Color("Color", Prop::Methods(&TBrush::Color, &TBrush::SetColor), TColors::clWhite),
        Prop::Enumeration("Style", Prop::Methods(&TBrush::Style, &TBrush::SetStyle), TBrushStyle::bsSolid),
    });
    return table;
}

void TBrush::Assign(const TBrush &source)
{
    // Both fields are copied before a single PropertyChanged, and an identical source signals
    // nothing.
    if (FColor == source.FColor && FStyle == source.FStyle)
        return;
    FColor = source.FColor;
    FStyle = source.FStyle;
    PropertyChanged();
}
