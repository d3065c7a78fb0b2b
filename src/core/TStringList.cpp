/*
 * Declares one line-list property, Strings, read and written through Strings and SetStrings.
 */
#include "core/TStringList.h"

#include "core/PropertyBuilder.h"

const TPropertyTable &TStringList::Properties()
{
    static const TPropertyTable table({
        Prop::Lines("Strings", Prop::Methods(&TStringList::Strings, &TStringList::SetStrings)),
    });
    return table;
}
