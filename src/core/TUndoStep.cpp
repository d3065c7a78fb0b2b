#include "core/TUndoStep.h"

#include "core/TUndoHistory.h"

TUndoStep::TUndoStep(TUndoHistory *history, const QString &name, const QString &mergeKey) : FHistory(history)
{
    if (FHistory)
        FHistory->BeginStep(name, mergeKey);
}

// A command that failed halfway still changed what it changed: that part
// is recorded, so the user can take it back.
TUndoStep::~TUndoStep()
{
    if (!FHistory)
        return;
    try {
        FHistory->EndStep();
    } catch (...) {
    }
}
