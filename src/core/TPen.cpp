/*
 * Publishes the pen's four properties and their defaults for the design stream, and copies all
 * four in a single step.
 */
#include "core/TPen.h"

#include "core/PropertyBuilder.h"

const TPropertyTable &TPen::Properties()
{
    static const TPropertyTable table({
        Prop::Color("Color", Prop::Methods(&TPen::Color, &TPen::SetColor), TColors::clBlack),
        Prop::Enumeration("Mode", Prop::Methods(&TPen::Mode, &TPen::SetMode), TPenMode::pmCopy),
        Prop::Enumeration("Style", Prop::Methods(&TPen::Style, &TPen::SetStyle), TPenStyle::psSolid),
        Prop::Integer("Width", Prop::Methods(&TPen::Width, &TPen::SetWidth), 1),
    });
    return table;
}

void TPen::Assign(const TPen &source)
{
    // Reports one PropertyChanged for the whole copy instead of one per setter, and reports none
    // when nothing differs.
    if (FColor == source.FColor && FMode == source.FMode && FStyle == source.FStyle && FWidth == source.FWidth)
        return;
    FColor = source.FColor;
    FMode = source.FMode;
    FStyle = source.FStyle;
    FWidth = source.FWidth;
    PropertyChanged();
}
