#pragma once

#include "core/TPropertySnapshot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class TDocument;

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

private:
    std::vector<TObjectState> FObjects;
    TArtState FArt;
};
