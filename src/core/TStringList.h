#pragma once

#include "core/PublishedClass.h"
#include "core/TNestedPersistent.h"

#include <QStringList>

// A list of text lines, stored as its "Strings" entry.
class TStringList : public TNestedPersistent
{
public:
    QUANDREL_PROPERTY_TABLE

    QStringList Strings() const { return FStrings; }
    void SetStrings(const QStringList &value) { Update(FStrings, value); }
    int Count() const { return int(FStrings.size()); }

private:
    QStringList FStrings;
};
