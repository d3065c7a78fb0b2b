#pragma once

#include "core/TGLabelObjectFiler.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

class TClassRegistry;
class TClock;
class TDesign;
class TGGraphicControl;

// The editor's clipboard: the scratch file "Clipbrd.tmp" in the program
// folder, in the design stream format, so that what was copied stays there
// from one command to the next while the program runs. The file goes with
// the clipboard.
class TScratchClipboard
{
public:
    // programFolder holds the scratch file; tests give a temporary folder.
    TScratchClipboard(const TClassRegistry &classes, const QString &programFolder);
    ~TScratchClipboard();
    TScratchClipboard(const TScratchClipboard &) = delete;
    TScratchClipboard &operator=(const TScratchClipboard &) = delete;

    const QString &FileName() const { return FFileName; }
    // Whether anything was copied since the file was last deleted.
    bool HasContent() const;

    // Replaces the content by the objects, in the given order. Without
    // objects the earlier content stays.
    void Store(const std::vector<TGGraphicControl *> &objects) const;
    void Store(const TGGraphicControl &object) const;
    // Adds what was copied on top of the design, every object 15 pixels
    // lower and further right than it was copied, so repeated pastes stack.
    // False, and nothing added, when nothing was copied. A read error
    // propagates; the objects read before the faulty record stay.
    bool PasteInto(TDesign &design);

    // One Ctrl+V reaches the editor twice (the main window hands keys on and
    // so does the focused frame): a guarded paste coming less than 1000 ms
    // after the previous one ends is dropped. The guard reads this clock,
    // which must outlive the clipboard.
    void SetClock(const TClock &clock) { FClock = &clock; }
    // Runs paste unless the guard drops it; answers whether it ran.
    bool RunGuarded(const std::function<void()> &paste);

private:
    TGLabelObjectFiler FFiler;
    QString FFileName;
    const TClock *FClock;
    // 0 until the first guarded paste.
    qint64 FLastPasteTime = 0;
};
