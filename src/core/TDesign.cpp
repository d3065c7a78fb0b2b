/*
 * Keeps the card's objects as owned pointers in z-order, bottom first, along with the card's size,
 * shape, zoom and background layers. A count per "Component" + N number tells UniqueComponentName
 * which names are free without scanning the objects; Add, Remove and ObjectRenamed keep these
 * counts in step with the names. Changes reach the editor through optional std::function
 * callbacks, each tested before it is called, so a design with no editor still works. SetZoom
 * marks itself with FZooming so that the objects' own change reports during a rescale are not
 * passed on.
 */
#include "core/TDesign.h"

#include "core/TGGraphicControl.h"
#include "platform/WinMath.h"

#include <algorithm>

namespace {

const QLatin1String ComponentPrefix("Component");

// N when the name is "Component" + N (any case, plain decimal digits without
// leading zeros, N within range), otherwise -1.
int ComponentNumber(const QString &name)
{
    if (!name.startsWith(ComponentPrefix, Qt::CaseInsensitive))
        return -1;
    const QStringView digits = QStringView(name).mid(ComponentPrefix.size());
    // For example, "component7" gives 7, while "Component007" (leading zero), "Component" (no
    // digits) and "Component12345" (more than 4 digits) give -1. Four digits keep n at or below
    // 9999, so the sum cannot overflow before the range check.
    if (digits.isEmpty() || digits.size() > 4 || (digits.size() > 1 && digits.front() == u'0'))
        return -1;
    int n = 0;
    for (QChar c : digits) {
        // Only the ASCII digits '0' to '9' pass; other Unicode digits make the name an ordinary
        // one.
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n <= TDesign::MaxComponentNumber ? n : -1;
}

} // namespace

TDesign::TDesign() = default;

TDesign::~TDesign()
{
    // The editor is gone by now: nobody is left to hear of removals.
    OnObjectRemoving = nullptr;
    Clear();
}

int TDesign::IndexOf(const TGGraphicControl *object) const
{
    for (size_t i = 0; i < FObjects.size(); ++i)
        if (FObjects[i].get() == object)
            return int(i);
    return -1;
}

TGGraphicControl *TDesign::FindObject(QStringView name) const
{
    for (const auto &object : FObjects)
        if (QStringView(object->Name()).compare(name, Qt::CaseInsensitive) == 0)
            return object.get();
    return nullptr;
}

TGGraphicControl *TDesign::Add(std::unique_ptr<TGGraphicControl> object)
{
    // Add does not check the name. Because the counts allow several bearers per number, a number
    // stays taken until every object bearing it is gone.
    object->FDesign = this;
    CountName(object->Name(), +1);
    FObjects.push_back(std::move(object));
    return FObjects.back().get();
}

std::unique_ptr<TGGraphicControl> TDesign::Remove(TGGraphicControl *object)
{
    const int index = IndexOf(object);
    if (index < 0)
        return nullptr;
    // The callback runs while the object is still in the list and still counted, so the listener
    // sees it unchanged.
    if (OnObjectRemoving)
        OnObjectRemoving(object);
    std::unique_ptr<TGGraphicControl> removed = std::move(FObjects[size_t(index)]);
    FObjects.erase(FObjects.begin() + index);
    CountName(removed->Name(), -1);
    // The detached object no longer points at this design; the caller owns it now.
    removed->FDesign = nullptr;
    return removed;
}

void TDesign::Clear()
{
    // Taking the last object each time keeps every erase at the vector's end. Each removal goes
    // through Remove, so OnObjectRemoving hears of every object if it is set.
    while (!FObjects.empty())
        Remove(FObjects.back().get());
}

void TDesign::BringToFront(TGGraphicControl *object)
{
    const int index = IndexOf(object);
    if (index < 0)
        return;
    std::unique_ptr<TGGraphicControl> moved = std::move(FObjects[size_t(index)]);
    FObjects.erase(FObjects.begin() + index);
    // The others keep their relative order: [A, B, C] with A brought to the front becomes [B, C,
    // A].
    FObjects.push_back(std::move(moved));
}

void TDesign::SendToBack(TGGraphicControl *object)
{
    const int index = IndexOf(object);
    if (index < 0)
        return;
    std::unique_ptr<TGGraphicControl> moved = std::move(FObjects[size_t(index)]);
    FObjects.erase(FObjects.begin() + index);
    FObjects.insert(FObjects.begin(), std::move(moved));
}

QString TDesign::UniqueName(const QString &prefix) const
{
    // Each candidate costs a case-insensitive scan of all objects, so "Text1" is taken if an
    // object is named "TEXT1".
    for (int n = 1; n <= 1000; ++n) {
        const QString name = prefix + QString::number(n);
        if (!FindObject(name))
            return name;
    }
    return QString();
}

void TDesign::SetSize(int width, int height)
{
    // Only the stored size changes. The values are taken to be at the current zoom, and the
    // objects are untouched.
    FWidth = width;
    FHeight = height;
}

void TDesign::SetZoom(float newZoom)
{
    if (newZoom == FZoom)
        return;
    // While this flag is set, the objects' change reports caused by rescaling are dropped by
    // FireLabelChanged.
    FZooming = true;
    // A zoom that is (nearly) zero would divide by zero; treat it as 100 %.
    const float current = int(FZoom * 10) == 0 ? 1.0f : FZoom;
    // Example: 336 x 192 going from zoom 1 to 2 gives f = 2 and 672 x 384; going back from 1.5 to
    // 1 gives f = 0.667, so 504 becomes 336.
    const double f = double(newZoom) / double(current);
    FWidth = WinMath::RoundHalfEven(FWidth * f);
    FHeight = WinMath::RoundHalfEven(FHeight * f);
    FZoom = newZoom;
    for (const auto &object : FObjects)
        object->SetZoom(newZoom);
    FZooming = false;
}

void TDesign::FireLabelChanged()
{
    if (!FZooming && OnLabelChanged)
        OnLabelChanged();
}

void TDesign::RequestRefit()
{
    if (OnRefitRequested)
        OnRefitRequested();
}

void TDesign::PrintObjects(TReport &report, double originX, double originY) const
{
    for (const auto &object : FObjects)
        object->PrintTo(report, originX, originY);
}

void TDesign::PurgeStrayObjects()
{
    // Walking backwards means removing index i never shifts an object not yet visited.
    for (int i = Count() - 1; i >= 0; --i) {
        const TGGraphicControl *object = At(i);
        // On a card 336 wide, an object with Left 327 is removed and one with Left 326 is kept.
        // Objects with zero width or height go as well.
        if (object->Top() > FHeight - 10 || object->Left() > FWidth - 10 || object->Width() < 1
            || object->Height() < 1)
            Remove(At(i));
    }
}

void TDesign::ClampObjects()
{
    for (const auto &object : FObjects) {
        // With Height 192, an object with Top 190 is moved to 182. With Width 336, one with Left
        // 330 is moved to 316.
        if (object->Top() > FHeight - 10)
            object->SetTop(FHeight - 10);
        if (object->Left() > FWidth - 20)
            object->SetLeft(FWidth - 20);
    }
}

bool TDesign::HasObjectsComplexToPrint() const
{
    return std::any_of(FObjects.begin(), FObjects.end(),
                       [](const auto &object) { return object->IsComplexToPrint(); });
}

QString TDesign::UniqueComponentName() const
{
    // Numbers start at 0, so "Component0" is offered first, unlike UniqueName, which starts at 1.
    for (int n = 0; n <= MaxComponentNumber; ++n)
        if (FComponentNumberUse[size_t(n)] == 0)
            return ComponentPrefix + QString::number(n);
    return QString();
}

void TDesign::ObjectChanged(TGGraphicControl *)
{
    // Changes made while printing are not reported as changes of the design.
    if (!FPrinting)
        FireLabelChanged();
}

void TDesign::ObjectNeedsRepaint(TGGraphicControl *object)
{
    if (OnRepaintRequested)
        OnRepaintRequested(object);
}

void TDesign::ObjectBecameUnselectable(TGGraphicControl *object)
{
    if (OnObjectBecameUnselectable)
        OnObjectBecameUnselectable(object);
}

void TDesign::ObjectRenamed(const QString &oldName, const QString &newName)
{
    // Names that are not "Component" + N are ignored by CountName, so renaming between ordinary
    // names leaves the counts alone.
    CountName(oldName, -1);
    CountName(newName, +1);
}

void TDesign::CountName(const QString &name, int delta)
{
    const int n = ComponentNumber(name);
    if (n >= 0)
        FComponentNumberUse[size_t(n)] += delta;
}
