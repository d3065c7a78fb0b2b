#pragma once

#include "core/TPropertySnapshot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TClassRegistry;
class TDesign;
class TDocument;
class TGGraphicControl;

// What a document would save, taken at one moment: every object of its
// design in z-order, bottom first, with its stored values, and the
// background art. Objects are known by their names, which the design keeps
// unique, so that a snapshot still describes an object after it was
// deleted and made again.
class TDesignSnapshot
{
public:
    struct TObjectState
    {
        QString Name;
        QByteArray ClassName;
        // The zoom at which the stored bounds are expressed.
        float ZoomFactor = 1.0f;
        TPropertySnapshot Values;

        // The object as reading its record would make it: stored values
        // assigned while it loads, at the zoom they were taken at. A class
        // the registry no longer describes as it did gives nothing rather
        // than a half-made object.
        std::unique_ptr<TGGraphicControl> Recreate(const TClassRegistry &classes) const;

        bool operator==(const TObjectState &other) const;
        bool operator!=(const TObjectState &other) const { return !(*this == other); }
    };

    struct TArtState
    {
        QString FileName;
        TPropertySnapshot Picture;

        bool operator==(const TArtState &other) const;
        bool operator!=(const TArtState &other) const { return !(*this == other); }
    };

    static TDesignSnapshot Take(const TDocument &document);

    const std::vector<TObjectState> &Objects() const { return FObjects; }
    // nullptr when no object bears the name.
    const TObjectState *Find(const QString &name) const;
    // The objects' names, bottom of the z-order first.
    QStringList Order() const;
    const TArtState &Art() const { return FArt; }

    // Fills an empty design with copies of the objects, in their order and
    // at the design's zoom, and of the background art: a copy of the card
    // that can be drawn at any zoom while the original stays as it is.
    void CopyInto(TDesign &design, const TClassRegistry &classes) const;

private:
    std::vector<TObjectState> FObjects;
    TArtState FArt;
};
