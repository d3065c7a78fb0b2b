/*
 * Keeps the selection in a plain vector searched linearly, and only Add ever appends, so the order
 * of selection and the absence of duplicates rest on Add. The geometry queries read each object's
 * left, top, width and height. The band query visits the design's objects from its highest index
 * down.
 */
#include "core/TSelection.h"

#include "core/TDesign.h"
#include "core/TGGraphicControl.h"

#include <algorithm>

TGGraphicControl *TSelection::At(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return FObjects[size_t(index)];
}

int TSelection::IndexOf(const TGGraphicControl *object) const
{
    const auto it = std::find(FObjects.begin(), FObjects.end(), object);
    return it == FObjects.end() ? -1 : int(it - FObjects.begin());
}

bool TSelection::Accepts(const TGGraphicControl *object)
{
    return object && !object->Unselectable();
}

bool TSelection::Add(TGGraphicControl *object)
{
    if (!Accepts(object) || Contains(object))
        return false;
    FObjects.push_back(object);
    return true;
}

bool TSelection::Remove(const TGGraphicControl *object)
{
    const int index = IndexOf(object);
    if (index < 0)
        return false;
    FObjects.erase(FObjects.begin() + index);
    return true;
}

void TSelection::RemoveObjectsAt(QPoint pos)
{
    const auto at = [pos](const TGGraphicControl *object) { return object->BoundsRect().contains(pos); };
    // Erase-remove keeps the objects that stay in their selection order.
    FObjects.erase(std::remove_if(FObjects.begin(), FObjects.end(), at), FObjects.end());
}

QRect TSelection::BoundingRect() const
{
    if (FObjects.empty())
        return QRect();
    // By hand rather than QRect::united, which skips rectangles without size
    // and would let such an object fall out of the frame.
    const TGGraphicControl &first = *FObjects.front();
    int left = first.Left();
    int top = first.Top();
    // Right and bottom are one past the edge, so left 10 with width 5 gives right 15. Because the
    // frame is seeded from the first object, an object without size still pulls the frame out to
    // its corner.
    int right = left + first.Width();
    int bottom = top + first.Height();
    for (const TGGraphicControl *object : FObjects) {
        left = std::min(left, object->Left());
        top = std::min(top, object->Top());
        right = std::max(right, object->Left() + object->Width());
        bottom = std::max(bottom, object->Top() + object->Height());
    }
    return QRect(left, top, right - left, bottom - top);
}

TGGraphicControl *TSelection::SoleObjectNear(QPoint pos, int margin) const
{
    if (FObjects.size() != 1)
        return nullptr;
    TGGraphicControl *only = FObjects.front();
    return only->BoundsRect().adjusted(-margin, -margin, margin, margin).contains(pos) ? only : nullptr;
}

std::vector<TGGraphicControl *> TSelection::ChosenByBand(const TDesign &design, const TRect &band, bool toggle) const
{
    std::vector<TGGraphicControl *> chosen;
    // With toggle the result starts as the current selection, so objects the band misses keep
    // their place and only the touched ones flip.
    if (toggle)
        chosen = FObjects;
    for (int i = design.Count() - 1; i >= 0; --i) {
        TGGraphicControl *object = design.At(i);
        if (!BandTouches(band, object->BoundsRect()))
            continue;
        const auto it = std::find(chosen.begin(), chosen.end(), object);
        // Without toggle every touched object is simply appended, in the order it is visited.
        if (toggle && it != chosen.end())
            chosen.erase(it);
        else
            chosen.push_back(object);
    }
    return chosen;
}

bool TSelection::BandTouches(const TRect &band, const QRect &objectBounds)
{
    // This test comes first, so a zero or negative size counts as untouched even when the object's
    // corner lies inside the band.
    if (objectBounds.width() <= 0 || objectBounds.height() <= 0)
        return false;
    const int objectRight = objectBounds.x() + objectBounds.width();
    const int objectBottom = objectBounds.y() + objectBounds.height();
    // The comparisons are strict on both sides: a band with Right 10 touches an object starting at
    // x 9 but not one starting at x 10.
    return band.Left < objectRight && objectBounds.x() < band.Right && band.Top < objectBottom
        && objectBounds.y() < band.Bottom;
}
