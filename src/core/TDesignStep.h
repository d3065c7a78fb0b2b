#pragma once

#include "core/TDesignChange.h"

#include <QString>
#include <QUndoCommand>

class TUndoHistory;

// One step of the undo history: a change to the document, already made
// when the step is pushed, named for the user ("Move", "Font"). Undo and
// redo hand the change to the history to apply. Steps that carry the same
// merge key and name become one when they follow each other (a sequence of
// arrow-key nudges of the same objects).
class TDesignStep : public QUndoCommand
{
public:
    TDesignStep(TUndoHistory &history, const QString &name, const QString &mergeKey, TDesignChange change);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    TUndoHistory &FHistory;
    QString FMergeKey;
    TDesignChange FChange;
    // The stack redoes a step as it is pushed; the change is already made then.
    bool FMade = true;
};
