#pragma once

#include "core/PropertyTable.h"

#include <vector>

class TPersistent;

// The stored values of one persistent object, its nested objects included,
// as its property table declares them: exactly what a design file keeps of
// it. Values are Qt's shared containers, so a snapshot shares a picture's
// bytes with the object (and with every other snapshot of it) instead of
// copying them.
class TPropertySnapshot
{
public:
    TPropertySnapshot() = default;

    static TPropertySnapshot Take(const TPersistent &object);

    // Puts every value back as it was stored (each property's Assign), so
    // that no setter's convenience for the user runs. The object must be
    // of the class the snapshot was taken from; another class is a fault
    // of the caller and throws EQuandrelError.
    void AssignTo(TPersistent &object) const;

    bool operator==(const TPropertySnapshot &other) const;
    bool operator!=(const TPropertySnapshot &other) const { return !(*this == other); }

private:
    struct TEntry
    {
        const TPropertyInfo *Property = nullptr;
        TPropertyValue Value;
        // The stored properties of a nested object, in its table's order.
        const TPropertyTable *NestedTable = nullptr;
        std::vector<TEntry> Nested;
    };

    static std::vector<TEntry> TakeEntries(const TPersistent &object);
    static void AssignEntries(const TPropertyTable *table, const std::vector<TEntry> &entries, TPersistent &object);
    static bool SameEntries(const std::vector<TEntry> &a, const std::vector<TEntry> &b);

    const TPropertyTable *FTable = nullptr;
    std::vector<TEntry> FEntries;
};
