#include "core/TDesignStep.h"

#include "core/TUndoHistory.h"

namespace {

// Only steps with a merge key take part in merging; they share one id.
constexpr int MergingStepId = 1;

} // namespace

TDesignStep::TDesignStep(TUndoHistory &history, const QString &name, const QString &mergeKey, TDesignChange change)
    : FHistory(history), FMergeKey(mergeKey), FChange(std::move(change))
{
    setText(name);
}

void TDesignStep::undo()
{
    FHistory.Restore(FChange, TDesignChange::TSide::Before);
    FMade = false;
}

void TDesignStep::redo()
{
    if (!FMade)
        FHistory.Restore(FChange, TDesignChange::TSide::After);
    FMade = true;
}

int TDesignStep::id() const
{
    return FMergeKey.isEmpty() ? -1 : MergingStepId;
}

bool TDesignStep::mergeWith(const QUndoCommand *other)
{
    const auto *later = dynamic_cast<const TDesignStep *>(other);
    if (!later || later->FMergeKey != FMergeKey || later->text() != text())
        return false;
    FChange.Absorb(later->FChange);
    // Nudged back where they started: the stack drops the step.
    setObsolete(FChange.IsEmpty());
    return true;
}
