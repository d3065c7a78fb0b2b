#include "core/TUndoHistory.h"

#include "core/TDesignStep.h"
#include "core/TDocument.h"
#include "core/TGGraphicControl.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QUndoStack>

TUndoHistory::TUndoHistory(TDocument &document, const TClassRegistry &classes)
    : FDocument(document), FClasses(classes), FStack(std::make_unique<QUndoStack>())
{
    FStack->setUndoLimit(StepLimit);
}

TUndoHistory::~TUndoHistory() = default;

TDesignSnapshot TUndoHistory::Snapshot()
{
    TDesign &design = FDocument.Design();
    for (int i = 0; i < design.Count(); ++i)
        design.At(i)->LayOutContent();
    return TDesignSnapshot::Take(FDocument);
}

void TUndoHistory::BeginStep(const QString &name, const QString &mergeKey)
{
    if (FDepth == 0) {
        // A layout that fits a box now follows from earlier work, not from
        // this step: it is laid out before the step opens.
        FBefore = Snapshot();
        FStepName = name;
        FMergeKey = mergeKey;
    }
    ++FDepth;
}

void TUndoHistory::EndStep()
{
    if (FDepth == 0)
        return;
    if (FDepth > 1) {
        --FDepth;
        return;
    }
    TDesignChange change = CloseStep();
    if (!change.IsEmpty())
        FStack->push(new TDesignStep(*this, FStepName, FMergeKey, std::move(change)));
}

// Layouts fitted while the final snapshot is taken belong to the step, which
// stays open until then; it is closed however the snapshot ends.
TDesignChange TUndoHistory::CloseStep()
{
    const auto closed = qScopeGuard([this] {
        FDepth = 0;
        FBefore = TDesignSnapshot();
    });
    return TDesignChange(FBefore, Snapshot());
}

void TUndoHistory::Undo()
{
    if (!Busy())
        FStack->undo();
}

void TUndoHistory::Redo()
{
    if (!Busy())
        FStack->redo();
}

bool TUndoHistory::CanUndo() const
{
    return FStack->canUndo();
}

bool TUndoHistory::CanRedo() const
{
    return FStack->canRedo();
}

void TUndoHistory::Clear()
{
    FStack->clear();
    // A step under way records only what follows.
    if (FDepth > 0)
        FBefore = TDesignSnapshot::Take(FDocument);
}

void TUndoHistory::SetClean()
{
    FStack->setClean();
}

bool TUndoHistory::IsClean() const
{
    return FStack->isClean();
}

void TUndoHistory::Restore(const TDesignChange &change, TDesignChange::TSide side)
{
    const QScopedValueRollback<bool> restoring(FRestoring, true);
    const std::vector<TGGraphicControl *> touched = change.Apply(FDocument, FClasses, side);
    // Fresh objects lay out now, while what they report is the history's.
    for (TGGraphicControl *object : touched)
        object->LayOutContent();
    if (OnRestored)
        OnRestored(touched);
}
