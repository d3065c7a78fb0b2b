#pragma once

#include "platform/TRect.h"

#include <QPoint>
#include <QRect>
#include <vector>

class TDesign;
class TGGraphicControl;

// The selected design objects, in the order they were selected, without
// duplicates, each one selectable when it was added. The order matters: the
// clipboard writes the objects in it, and the z-order commands move them in
// it. The selection does not own the objects; whoever destroys one removes
// it first.
class TSelection
{
public:
    const std::vector<TGGraphicControl *> &Objects() const { return FObjects; }
    int Count() const { return int(FObjects.size()); }
    bool IsEmpty() const { return FObjects.empty(); }
    // nullptr when index is out of range.
    TGGraphicControl *At(int index) const;
    // -1 when the object is not selected.
    int IndexOf(const TGGraphicControl *object) const;
    bool Contains(const TGGraphicControl *object) const { return IndexOf(object) >= 0; }

    // Whether an object may join a selection at all: unselectable objects
    // behave as part of the card.
    static bool Accepts(const TGGraphicControl *object);
    // Appends the object; false when it is refused or already selected.
    bool Add(TGGraphicControl *object);
    // False when the object was not selected.
    bool Remove(const TGGraphicControl *object);
    void Clear() { FObjects.clear(); }
    // Drops every object whose bounds contain pos.
    void RemoveObjectsAt(QPoint pos);

    // The smallest rectangle holding every selected object's bounds, taken
    // edge by edge as the objects state them (an object without size still
    // counts); empty when nothing is selected.
    QRect BoundingRect() const;
    // The only selected object, when its bounds grown by margin on every
    // side contain pos; nullptr otherwise (also for several objects).
    TGGraphicControl *SoleObjectNear(QPoint pos, int margin) const;

    // The objects a rubber band over the design selects. Without toggle,
    // what the band touches, top-most first. With toggle, this selection
    // with each object the band touches taken out when it is selected and
    // appended when it is not.
    std::vector<TGGraphicControl *> ChosenByBand(const TDesign &design, const TRect &band, bool toggle) const;
    // Whether a band touches an object: the band's right column and bottom
    // row are not part of it, and an object without width or height is never touched.
    static bool BandTouches(const TRect &band, const QRect &objectBounds);

private:
    std::vector<TGGraphicControl *> FObjects;
};
