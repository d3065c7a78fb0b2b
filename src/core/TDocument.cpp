/*
 * Ties the design to its file: reading and writing go through the filer with the design held at
 * 100 % by FullSize, and the background art's name travels in a companion file. The undo history's
 * clean state joins FChangesMade to tell whether there is anything to save.
 */
#include "core/TDocument.h"

#include "core/TCompanionFile.h"
#include "core/TDesignFileNames.h"
#include "core/TGGraphicControl.h"
#include "platform/EQuandrelError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TDocument::TDocument(const TClassRegistry &classes)
    : ZoomView([this](float zoom) { FDesign.SetZoom(zoom); }), FFiler(classes), FHistory(*this, classes)
{
}

void TDocument::SetChangesMade(bool value)
{
    FChangesMade = value;
    if (!value)
        FHistory.SetClean();
}

void TDocument::NoteChange()
{
    // While the history is busy, the change is part of an undo or redo, and the history's clean
    // state already accounts for it.
    if (!FHistory.Busy())
        FChangesMade = true;
}

TZoomGuard TDocument::FullSize()
{
    return TZoomGuard(FDesign.Zoom(), ZoomView);
}

void TDocument::Clear()
{
    FHistory.Clear();
    FDesign.Clear();
    FBackgroundArtFileName.clear();
    FDesign.ColorPicture().Clear();
}

void TDocument::New()
{
    Clear();
    FFileName.clear();
    SetChangesMade(false);
}

void TDocument::Open(const QString &fileName)
{
    FHistory.Clear();
    if (QFileInfo::exists(fileName)) {
        // Objects are stored at 100 % and take the view's zoom afterwards.
        const TZoomGuard fullSize = FullSize();
        FFiler.LoadFromFile(FDesign, fileName);
    }
    FFileName = fileName;
    FBackgroundArtFileName = TCompanionFile::ReadArtFileName(fileName);
}

// Art that has gone missing since the design was saved is simply not shown.
void TDocument::LoadBackgroundArt()
{
    FDesign.ColorPicture().Clear();
    if (!FBackgroundArtFileName.isEmpty() && QFileInfo(FBackgroundArtFileName).isFile())
        FDesign.ColorPicture().LoadFromFile(FBackgroundArtFileName);
}

QString TDocument::FindBackgroundArt(const QString &artFolder) const
{
    if (FBackgroundArtFileName.isEmpty())
        return QString();
    if (QFileInfo(FBackgroundArtFileName).isFile())
        return FBackgroundArtFileName;
    // A stored C:\Art\card.png that is not found here is looked for as card.png in artFolder.
    const QString inArtFolder = QDir(artFolder).filePath(TDesignFileNames::BareFileName(FBackgroundArtFileName));
    return QFileInfo(inArtFolder).isFile() ? inArtFolder : QString();
}

void TDocument::SetBackgroundArt(const QString &fileName)
{
    if (fileName.isEmpty())
        FDesign.ColorPicture().Clear();
    else
        FDesign.ColorPicture().LoadFromFile(fileName);
    FBackgroundArtFileName = fileName;
}

void TDocument::Save(const QString &fileName)
{
    {
        const TZoomGuard fullSize = FullSize();
        for (int i = 0; i < FDesign.Count(); ++i)
            FDesign.At(i)->BeforeWrite();
        FFiler.SaveToFile(FDesign, fileName);
    }
    TCompanionFile::Write(fileName, FBackgroundArtFileName);
    // The name and clean state change only after both writes have returned.
    FFileName = fileName;
    SetChangesMade(false);
}

void TDocument::Delete(const QString &fileName)
{
    QFile design(fileName);
    // The companion is removed only after the design file is gone.
    if (!design.remove())
        throw EQuandrelError(QStringLiteral("Unable to delete %1: %2").arg(fileName, design.errorString()));
    TCompanionFile::Remove(fileName);
}
