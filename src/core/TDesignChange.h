#pragma once

#include "core/TDesignSnapshot.h"

#include <QStringList>
#include <optional>
#include <vector>

class TClassRegistry;
class TDocument;
class TGGraphicControl;

// What one step of the user's work changed in a document, found by
// comparing a snapshot before it with one after it: each object that was
// made, deleted or changed, with its whole stored state on either side (none
// on the side where it did not exist), the z-order on either side, and the
// background art when it changed. Objects the step left alone are not kept,
// so a step costs what it touched.
class TDesignChange
{
public:
    enum class TSide { Before, After };

    TDesignChange() = default;
    TDesignChange(const TDesignSnapshot &before, const TDesignSnapshot &after);

    bool IsEmpty() const;
    // The names of the objects the change touched.
    QStringList ObjectNames() const;

    // Takes in the change that followed this one: the result leads from
    // this change's before side to the later one's after side.
    void Absorb(const TDesignChange &later);

    // Makes the document look as it did on that side. Every touched object
    // is made afresh from its stored values, as reading a design file makes
    // it, so no setter's side effect runs and no cached layout survives;
    // objects of this design are found by name. Returns the touched objects
    // that exist on that side, in z-order.
    std::vector<TGGraphicControl *> Apply(TDocument &document, const TClassRegistry &classes, TSide side) const;

private:
    struct TObjectChange
    {
        QString Name;
        std::optional<TDesignSnapshot::TObjectState> Before;
        std::optional<TDesignSnapshot::TObjectState> After;
    };

    void DropUnchanged();

    std::vector<TObjectChange> FObjects;
    QStringList FOrderBefore;
    QStringList FOrderAfter;
    std::optional<TDesignSnapshot::TArtState> FArtBefore;
    std::optional<TDesignSnapshot::TArtState> FArtAfter;
};
