#pragma once

#include <QString>

class TUndoHistory;

// One step of the user's work, from construction to destruction: whatever
// the design looks like at the end, compared with the start, becomes one
// undo step under this name (see TUndoHistory). Steps opened while one is
// open are part of it. Without a history it does nothing, so that editing
// code works the same on a surface that keeps none.
class TUndoStep
{
public:
    TUndoStep(TUndoHistory *history, const QString &name, const QString &mergeKey = QString());
    ~TUndoStep();
    TUndoStep(const TUndoStep &) = delete;
    TUndoStep &operator=(const TUndoStep &) = delete;

private:
    TUndoHistory *FHistory;
};
