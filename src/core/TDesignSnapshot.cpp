#include "core/TDesignSnapshot.h"

#include "core/TDocument.h"
#include "core/TGGraphicControl.h"

bool TDesignSnapshot::TObjectState::operator==(const TObjectState &other) const
{
    return Name == other.Name && ClassName == other.ClassName && ZoomFactor == other.ZoomFactor
        && Values == other.Values;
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
