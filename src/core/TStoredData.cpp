/*
 * Declares one binary property, Data, read and written through Data and SetData.
 */
#include "core/TStoredData.h"

#include "core/PropertyBuilder.h"

const TPropertyTable &TStoredData::Properties()
{
    static const TPropertyTable table({
        Prop::Binary("Data", Prop::Methods(&TStoredData::Data, &TStoredData::SetData)),
    });
    return table;
}
