/*
 * Records each object's name, class, zoom factor and property values in z-order, together with the
 * background art's file name and picture. Recreate turns one stored state back into an object
 * through the class registry, the way loading a file does. CopyInto and TDesignChange::Apply both
 * build objects this way.
 */
#include "core/TDesignSnapshot.h"

#include "core/TClassRegistry.h"
#include "core/TDocument.h"
#include "core/TGGraphicControl.h"
#include "platform/EQuandrelError.h"

bool TDesignSnapshot::TObjectState::operator==(const TObjectState &other) const
{
    return Name == other.Name && ClassName == other.ClassName && ZoomFactor == other.ZoomFactor
        && Values == other.Values;
}

std::unique_ptr<TGGraphicControl> TDesignSnapshot::TObjectState::Recreate(const TClassRegistry &classes) const
{
    std::unique_ptr<TGGraphicControl> object = classes.Create(ClassName);
    if (!object)
        return nullptr;
    // The name is set before the values are assigned, and the loading flag is on while they are.
    object->SetName(Name);
    object->SetLoading(true);
    try {
        Values.AssignTo(*object);
    } catch (const EQuandrelError &) {
        // An object whose values fail to assign is destroyed here, and the caller gets null.
        return nullptr;
    }
    // The zoom factor is set after the values and before loading ends.
    object->SetZoomFactor(ZoomFactor);
    object->SetLoading(false);
    return object;
}

bool TDesignSnapshot::TArtState::operator==(const TArtState &other) const
{
    return FileName == other.FileName && Picture == other.Picture;
}

TDesignSnapshot TDesignSnapshot::Take(const TDocument &document)
{
    TDesignSnapshot snapshot;
    const TDesign &design = document.Design();
    snapshot.FObjects.reserve(size_t(design.Count()));
    for (int i = 0; i < design.Count(); ++i) {
        const TGGraphicControl &object = *design.At(i);
        snapshot.FObjects.push_back(
            {object.Name(), QByteArray(object.ClassName()), object.ZoomFactor(), TPropertySnapshot::Take(object)});
    }
    snapshot.FArt = {document.BackgroundArtFileName(), TPropertySnapshot::Take(design.ColorPicture())};
    return snapshot;
}

const TDesignSnapshot::TObjectState *TDesignSnapshot::Find(const QString &name) const
{
    // Names match exactly here, unlike the design's case-insensitive FindObject.
    for (const TObjectState &state : FObjects)
        if (state.Name == name)
            return &state;
    return nullptr;
}

QStringList TDesignSnapshot::Order() const
{
    QStringList names;
    names.reserve(qsizetype(FObjects.size()));
    for (const TObjectState &state : FObjects)
        names << state.Name;
    return names;
}

void TDesignSnapshot::CopyInto(TDesign &design, const TClassRegistry &classes) const
{
    for (const TObjectState &state : FObjects) {
        if (std::unique_ptr<TGGraphicControl> object = state.Recreate(classes)) {
            TGGraphicControl *added = design.Add(std::move(object));
            // Loaded runs first, then the object is scaled to the design's current zoom, which may
            // differ from the zoom at which it was taken.
            added->Loaded();
            added->SetZoom(design.Zoom());
        }
    }
    // Only the picture is copied; the art's file name is not assigned here.
    FArt.Picture.AssignTo(design.ColorPicture());
}
