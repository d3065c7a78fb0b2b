/*
 * Finds which objects differ between two snapshots, merges one change into the next, and replays
 * either side onto a live document. Objects are matched by exact name: changed and deleted ones
 * are listed in the before snapshot's order, then new ones in the after snapshot's order. Apply
 * removes every touched object and recreates those that exist on the chosen side. It then restores
 * that side's whole z-order by name, and the art when it changed. The design's own FindObject
 * ignores case, while matching here is exact.
 */
#include "core/TDesignChange.h"

#include "core/TDocument.h"
#include "core/TGGraphicControl.h"

#include <QHash>
#include <algorithm>
#include <memory>

namespace {

using TObjectState = TDesignSnapshot::TObjectState;

QHash<QString, const TObjectState *> ByName(const TDesignSnapshot &snapshot)
{
    QHash<QString, const TObjectState *> states;
    states.reserve(qsizetype(snapshot.Objects().size()));
    for (const TObjectState &state : snapshot.Objects())
        states.insert(state.Name, &state);
    return states;
}

std::optional<TObjectState> Copy(const TObjectState *state)
{
    return state ? std::optional<TObjectState>(*state) : std::nullopt;
}

} // namespace

TDesignChange::TDesignChange(const TDesignSnapshot &before, const TDesignSnapshot &after)
    : FOrderBefore(before.Order()), FOrderAfter(after.Order())
{
    const QHash<QString, const TObjectState *> afterByName = ByName(after);
    const QHash<QString, const TObjectState *> beforeByName = ByName(before);
    for (const TObjectState &state : before.Objects()) {
        const TObjectState *later = afterByName.value(state.Name);
        // Objects equal on both sides are not stored. A deleted object gets an empty After.
        if (!later || *later != state)
            FObjects.push_back({state.Name, state, Copy(later)});
    }
    for (const TObjectState &state : after.Objects())
        if (!beforeByName.contains(state.Name))
            FObjects.push_back({state.Name, std::nullopt, state});
    // Art is stored only when it differs, so a set FArtBefore is what marks the art as changed for
    // IsEmpty, Absorb and Apply.
    if (before.Art() != after.Art()) {
        FArtBefore = before.Art();
        FArtAfter = after.Art();
    }
}

bool TDesignChange::IsEmpty() const
{
    return FObjects.empty() && FOrderBefore == FOrderAfter && !FArtBefore;
}

QStringList TDesignChange::ObjectNames() const
{
    QStringList names;
    for (const TObjectChange &change : FObjects)
        names << change.Name;
    return names;
}

void TDesignChange::Absorb(const TDesignChange &later)
{
    for (const TObjectChange &change : later.FObjects) {
        // A linear search for each later entry: the cost grows with the product of both lists'
        // sizes.
        const auto mine = std::find_if(FObjects.begin(), FObjects.end(),
                                       [&change](const TObjectChange &own) { return own.Name == change.Name; });
        if (mine == FObjects.end())
            FObjects.push_back(change);
        else
            mine->After = change.After;
    }
    FOrderAfter = later.FOrderAfter;
    if (later.FArtBefore) {
        // The earliest before art is kept, so the result still leads back to the start of this
        // change.
        if (!FArtBefore)
            FArtBefore = later.FArtBefore;
        FArtAfter = later.FArtAfter;
    }
    DropUnchanged();
}

// What a later change put back as it was is no change at all.
void TDesignChange::DropUnchanged()
{
    // An entry that went x→y and then back y→x now has Before equal to After and is dropped. So is
    // create-then-delete, since two empty optionals compare equal.
    FObjects.erase(std::remove_if(FObjects.begin(), FObjects.end(),
                                  [](const TObjectChange &change) { return change.Before == change.After; }),
                   FObjects.end());
    if (FArtBefore && FArtBefore == FArtAfter) {
        FArtBefore.reset();
        FArtAfter.reset();
    }
}

std::vector<TGGraphicControl *> TDesignChange::Apply(TDocument &document, const TClassRegistry &classes,
                                                     TSide side) const
{
    TDesign &design = document.Design();
    const bool before = side == TSide::Before;
    // Removing every touched object first means no recreated object meets a stale one of the same
    // name.
    for (const TObjectChange &change : FObjects)
        if (TGGraphicControl *current = design.FindObject(change.Name))
            design.Remove(current);
    std::vector<TGGraphicControl *> touched;
    for (const TObjectChange &change : FObjects) {
        const std::optional<TObjectState> &state = before ? change.Before : change.After;
        // An object absent on this side stays removed.
        if (!state)
            continue;
        // Recreate returns null for an unknown class or for values that fail to load; such an
        // object is left out of the design.
        if (std::unique_ptr<TGGraphicControl> object = state->Recreate(classes)) {
            TGGraphicControl *added = design.Add(std::move(object));
            added->Loaded();
            // Taken at another zoom than the design shows now.
            added->SetZoom(design.Zoom());
            touched.push_back(added);
        }
    }
    // Bringing each object to the front in turn leaves them in this order.
    for (const QString &name : before ? FOrderBefore : FOrderAfter)
        if (TGGraphicControl *object = design.FindObject(name))
            design.BringToFront(object);
    if (FArtBefore) {
        const TDesignSnapshot::TArtState &art = before ? *FArtBefore : *FArtAfter;
        // The file name and the picture are restored together, so the document and the card agree.
        document.AssignBackgroundArtFileName(art.FileName);
        art.Picture.AssignTo(design.ColorPicture());
    }
    // IndexOf scans the design on each comparison; the sort puts the returned objects in their new
    // z-order, bottom first.
    std::sort(touched.begin(), touched.end(), [&design](const TGGraphicControl *a, const TGGraphicControl *b) {
        return design.IndexOf(a) < design.IndexOf(b);
    });
    return touched;
}
