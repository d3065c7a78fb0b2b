/*
 * Describes published properties with their writing rules, finds them by name and copies values
 * between objects. A derived table keeps its base's entries ahead of its own, and a lookup returns
 * the first match. Copying passes the source entry's Get value to the target entry's Assign, so a
 * setter's effects for the user do not run. A nested property is copied by recursing through its
 * object's stored entries.
 */
#include "core/PropertyTable.h"

#include "core/TPersistent.h"
#include "platform/EQuandrelError.h"

bool TPropertyInfo::IsOrdinal() const
{
    switch (Type) {
    case TPropertyType::Integer:
    case TPropertyType::Color:
    case TPropertyType::Cursor:
    case TPropertyType::Boolean:
    case TPropertyType::Enumeration:
    case TPropertyType::Set:
        return true;
    default:
        return false;
    }
}

bool TPropertyInfo::ShouldWrite(const TPropertyValue &value) const
{
    if (!Stored)
        return false;
    // An ordinal with no default is always written. With a default it is written only when it
    // differs, so a brush colour equal to its default white is left out.
    if (IsOrdinal())
        return !Default || std::get<qint64>(value) != *Default;
    switch (Type) {
    case TPropertyType::Float:
        return std::get<double>(value) != 0.0;
    case TPropertyType::String:
    case TPropertyType::Reference:
        return !std::get<QString>(value).isEmpty();
    case TPropertyType::Lines:
        return !std::get<QStringList>(value).isEmpty();
    case TPropertyType::Binary:
        return !std::get<QByteArray>(value).isEmpty();
    // Nested has no value of its own, so this never writes it.
    default:
        return false;
    }
}

TPropertyTable::TPropertyTable(std::vector<TPropertyInfo> entries) : FEntries(std::move(entries)) {}

TPropertyTable::TPropertyTable(const TPropertyTable &base, std::vector<TPropertyInfo> own)
    : FEntries(base.FEntries)
{
    // Base entries come first, so if the derived list repeats a name, the base's entry is the one
    // found.
    FEntries.insert(FEntries.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
}

const TPropertyInfo *TPropertyTable::Find(QByteArrayView name) const
{
    // Files written by Quandrel spell every name exactly as declared, so the
    // cheap exact comparison almost always decides.
    for (const TPropertyInfo &p : FEntries)
        if (QByteArrayView(p.Name) == name)
            return &p;
    // This case-insensitive pass runs only when no name matched exactly, and the first entry in
    // table order still wins.
    for (const TPropertyInfo &p : FEntries)
        if (QByteArrayView(p.Name).compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

namespace {

struct TCopiedProperty
{
    const TPropertyInfo &From;
    const TPropertyInfo &To;
};

// A nested property copies through its object's own table, so both ends must
// hold objects that one table describes.
bool CanCopy(const TPersistent &from, const TPersistent &to, const TPropertyInfo *source, const TPropertyInfo *target)
{
    if (!source || !target || source->Type != target->Type)
        return false;
    // The tables are compared by address, so both nested objects must return the very same table
    // object.
    return source->Type != TPropertyType::Nested
        || &source->NestedConst(from).properties() == &target->NestedConst(to).properties();
}

void Copy(const TPersistent &from, TPersistent &to, const TCopiedProperty &property)
{
    if (property.From.Type != TPropertyType::Nested) {
        property.To.Assign(to, property.From.Get(from));
        return;
    }
    const TPersistent &nestedFrom = property.From.NestedConst(from);
    TPersistent &nestedTo = property.To.Nested(to);
    // Only what a design file keeps: a value that is not stored follows from the others.
    for (const TPropertyInfo &entry : nestedFrom.properties().Entries())
        if (entry.Stored)
            Copy(nestedFrom, nestedTo, {entry, entry});
}

} // namespace

void TPropertyTable::CopyProperties(const TPersistent &from, TPersistent &to, std::initializer_list<QByteArrayView> names)
{
    std::vector<TCopiedProperty> copied;
    copied.reserve(names.size());
    for (const QByteArrayView name : names) {
        const TPropertyInfo *source = from.properties().Find(name);
        const TPropertyInfo *target = to.properties().Find(name);
        if (!CanCopy(from, to, source, target))
            throw EQuandrelError(QStringLiteral("The property %1 cannot be copied between these objects.")
                                     .arg(QString::fromLatin1(name)));
        copied.push_back({*source, *target});
    }
    // The first loop checks every name, so a failing name throws before this loop assigns
    // anything. Values are then assigned in the order the names were given.
    for (const TCopiedProperty &property : copied)
        Copy(from, to, property);
}
