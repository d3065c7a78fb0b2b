/*
 * Keeps what the editor copies in one scratch file, written and read back through the object
 * filer. HasContent is just whether that file exists, and the destructor deletes the file.
 */
#include "core/TScratchClipboard.h"

#include "platform/TClock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr qint64 PasteGuardMs = 1000;

} // namespace

TScratchClipboard::TScratchClipboard(const TClassRegistry &classes, const QString &programFolder)
    : FFiler(classes),
      FFileName(QDir(programFolder).filePath(QStringLiteral("Clipbrd.tmp"))),
      FClock(&TClock::System())
{
}

TScratchClipboard::~TScratchClipboard()
{
    // A failure to delete leaves only a stale scratch file behind.
    QFile::remove(FFileName);
}

bool TScratchClipboard::HasContent() const
{
    return QFileInfo::exists(FFileName);
}

void TScratchClipboard::Store(const std::vector<TGGraphicControl *> &objects) const
{
    FFiler.WriteSelection(std::vector<const TGGraphicControl *>(objects.begin(), objects.end()), FFileName);
}

void TScratchClipboard::Store(const TGGraphicControl &object) const
{
    FFiler.WriteObject(object, FFileName);
}

bool TScratchClipboard::PasteInto(TDesign &design)
{
    if (!HasContent())
        return false;
    FFiler.PasteFromFile(design, FFileName);
    return true;
}

bool TScratchClipboard::RunGuarded(const std::function<void()> &paste)
{
    const qint64 now = FClock->NowMs();
    // The first guarded paste always runs and only starts the timing. Later ones measure from when
    // the previous paste finished, so a paste that ended at 5000 ms drops one at 5800 but lets one
    // at 6000 run.
    if (FLastPasteTime == 0)
        FLastPasteTime = now;
    else if (now - FLastPasteTime < PasteGuardMs)
        return false;
    paste();
    FLastPasteTime = FClock->NowMs();
    return true;
}
