/*
 * Captures the stored property values of a persistent object, recursing into nested objects, so
 * that they can be compared or put back later. Entries point into the class's property table and
 * its property infos, so a snapshot can be assigned only to an object with the same table.
 * Comparison walks both entry trees in step, in table order.
 */
#include "core/TPropertySnapshot.h"

#include "core/TPersistent.h"
#include "platform/EQuandrelError.h"

namespace {

// Pictures are compared often and are usually the very same block: that is
// settled without reading their bytes.
bool SameValue(const TPropertyValue &a, const TPropertyValue &b)
{
    // For example, two byte arrays that share one block (same data pointer and size) compare equal
    // without reading their bytes; otherwise the full comparison runs. A byte value against any
    // other kind of value is unequal.
    if (const auto *bytesA = std::get_if<QByteArray>(&a)) {
        const auto *bytesB = std::get_if<QByteArray>(&b);
        return bytesB
            && ((bytesA->constData() == bytesB->constData() && bytesA->size() == bytesB->size())
                || *bytesA == *bytesB);
    }
    return a == b;
}

} // namespace

// The table is recorded so that AssignTo and equality can check the object's class.
TPropertySnapshot TPropertySnapshot::Take(const TPersistent &object)
{
    TPropertySnapshot snapshot;
    snapshot.FTable = &object.properties();
    snapshot.FEntries = TakeEntries(object);
    return snapshot;
}

// Only what a design file keeps: a value that is not stored follows from the others.
std::vector<TPropertySnapshot::TEntry> TPropertySnapshot::TakeEntries(const TPersistent &object)
{
    std::vector<TEntry> entries;
    const std::vector<TPropertyInfo> &properties = object.properties().Entries();
    entries.reserve(properties.size());
    for (const TPropertyInfo &property : properties) {
        if (!property.Stored)
            continue;
        TEntry entry;
        entry.Property = &property;
        // A nested entry holds no value of its own, only the nested table and its entries.
        if (property.Type == TPropertyType::Nested) {
            const TPersistent &nested = property.NestedConst(object);
            entry.NestedTable = &nested.properties();
            entry.Nested = TakeEntries(nested);
        } else {
            entry.Value = property.Get(object);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// A default-constructed snapshot, which has no table, assigns nothing.
void TPropertySnapshot::AssignTo(TPersistent &object) const
{
    if (FTable)
        AssignEntries(FTable, FEntries, object);
}

void TPropertySnapshot::AssignEntries(const TPropertyTable *table, const std::vector<TEntry> &entries,
                                      TPersistent &object)
{
    // The check runs at every level, so a nested object of another class also throws; entries
    // assigned before the throw keep their new values.
    if (table != &object.properties())
        throw EQuandrelError(QStringLiteral("Stored values cannot be put back into an object of another class."));
    for (const TEntry &entry : entries) {
        if (entry.Property->Type == TPropertyType::Nested)
            AssignEntries(entry.NestedTable, entry.Nested, entry.Property->Nested(object));
        else
            entry.Property->Assign(object, entry.Value);
    }
}

bool TPropertySnapshot::operator==(const TPropertySnapshot &other) const
{
    return FTable == other.FTable && SameEntries(FEntries, other.FEntries);
}

// Entries match only if the property pointer, nested table, value and nested entries are all the
// same, position by position.
bool TPropertySnapshot::SameEntries(const std::vector<TEntry> &a, const std::vector<TEntry> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].Property != b[i].Property || a[i].NestedTable != b[i].NestedTable
            || !SameValue(a[i].Value, b[i].Value) || !SameEntries(a[i].Nested, b[i].Nested))
            return false;
    }
    return true;
}
