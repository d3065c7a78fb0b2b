/*
 * Registered classes are kept in a vector in registration order, and every lookup scans it.
 * Register replaces only on an exact, case-sensitive name match, but Find ignores case. So "Text"
 * and "TEXT" can both be registered, and Find then returns the one registered first.
 */
#include "core/TClassRegistry.h"

#include "core/TGGraphicControl.h"

void TClassRegistry::Register(TClassInfo info)
{
    for (TClassInfo &known : FClasses)
        if (known.Name == info.Name) {
            known = std::move(info);
            return;
        }
    FClasses.push_back(std::move(info));
}

const TClassRegistry::TClassInfo *TClassRegistry::Find(QByteArrayView className) const
{
    for (const TClassInfo &info : FClasses)
        if (QByteArrayView(info.Name).compare(className, Qt::CaseInsensitive) == 0)
            return &info;
    return nullptr;
}

std::unique_ptr<TGGraphicControl> TClassRegistry::Create(QByteArrayView className) const
{
    const TClassInfo *info = Find(className);
    // Each call runs the factory again, so every result is a new object; an unknown name yields
    // nullptr.
    return info ? info->Factory() : nullptr;
}

std::vector<QByteArray> TClassRegistry::ClassNames() const
{
    std::vector<QByteArray> names;
    for (const TClassInfo &info : FClasses)
        names.push_back(info.Name);
    return names;
}
