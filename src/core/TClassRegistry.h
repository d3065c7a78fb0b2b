#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <memory>
#include <vector>

class TGGraphicControl;
class TPropertyTable;

// The object classes a design stream may name, each with a way to create a
// fresh object of it and the properties its objects publish.
class TClassRegistry
{
public:
    using TFactory = std::unique_ptr<TGGraphicControl> (*)();
    using TPropertiesOfClass = const TPropertyTable &(*)();

    struct TClassInfo
    {
        QByteArray Name;
        TFactory Factory;
        TPropertiesOfClass Properties;
    };

    // Everything comes from the declaration of the kind (QUANDREL_KIND).
    template <class T>
    void Register()
    {
        Register({T::StaticClassName, [] { return std::unique_ptr<TGGraphicControl>(new T); }, &T::Properties});
    }
    // A class registered again under the same name replaces the earlier one.
    void Register(TClassInfo info);

    // Class names compare without regard to case; nullptr for an unknown class.
    const TClassInfo *Find(QByteArrayView className) const;
    std::unique_ptr<TGGraphicControl> Create(QByteArrayView className) const;
    // In registration order.
    const std::vector<TClassInfo> &Classes() const { return FClasses; }
    std::vector<QByteArray> ClassNames() const;

private:
    std::vector<TClassInfo> FClasses;
};
