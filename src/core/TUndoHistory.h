#pragma once

#include "core/TDesignChange.h"
#include "core/TDesignSnapshot.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QUndoStack;
class TClassRegistry;
class TDocument;
class TGGraphicControl;

// The undo history of a document. Every change the user makes is recorded
// as one step, whatever made it: the editor opens a step before a command,
// a dialog or a gesture runs and closes it afterwards (TUndoStep does both),
// and the step keeps what the design looks like before and after, found by
// comparing the stored values of every object and the background art. So a
// new kind, property or dialog needs no undo code of its own. Steps opened
// inside a step are part of it; a step that changed nothing is not kept.
//
// The history holds at most StepLimit steps; the oldest go first. Values are
// shared with the design, not copied, so pictures cost nothing extra.
class TUndoHistory
{
public:
    static constexpr int StepLimit = 100;

    TUndoHistory(TDocument &document, const TClassRegistry &classes);
    ~TUndoHistory();
    TUndoHistory(const TUndoHistory &) = delete;
    TUndoHistory &operator=(const TUndoHistory &) = delete;

    // The steps, for the editor's Undo and Redo entries and its signals.
    QUndoStack &Stack() const { return *FStack; }

    // name is what "Undo" and "Redo" show; steps with the same non-empty
    // mergeKey and name that follow each other become one.
    void BeginStep(const QString &name, const QString &mergeKey = QString());
    void EndStep();
    bool Recording() const { return FDepth > 0; }
    // True while a step is recorded or undone: the changes the design
    // reports then are the history's to judge.
    bool Busy() const { return FDepth > 0 || FRestoring; }

    // Nothing happens while a step is being recorded.
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;

    // Forgets every step; the design as it is counts as unchanged.
    void Clear();
    // The design as it is now is the one on disk.
    void SetClean();
    // Whether undo and redo have brought the design back to the clean state.
    bool IsClean() const;

    // After an undo or redo, with the objects the step touched that exist
    // now, in z-order; the editor selects them and draws the card again.
    std::function<void(const std::vector<TGGraphicControl *> &)> OnRestored;

private:
    friend class TDesignStep;
    void Restore(const TDesignChange &change, TDesignChange::TSide side);
    // Lays out every object first: a text label may fit its box to its text
    // when it is next drawn, and that belongs to the step that changed it.
    TDesignSnapshot Snapshot();
    TDesignChange CloseStep();

    TDocument &FDocument;
    const TClassRegistry &FClasses;
    std::unique_ptr<QUndoStack> FStack;
    int FDepth = 0;
    bool FRestoring = false;
    QString FStepName;
    QString FMergeKey;
    TDesignSnapshot FBefore;
};
