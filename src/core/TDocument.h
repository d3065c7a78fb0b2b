#pragma once

#include "core/TDesign.h"
#include "core/TGLabelObjectFiler.h"
#include "core/TUndoHistory.h"
#include "core/TZoomGuard.h"

#include <QString>

class TClassRegistry;

// The open design file: the design itself, the file it was read from or
// last saved to (empty for a design never saved), the background art its
// companion file names, the undo history of the changes made to it, and
// whether it has changes the user has not saved. It reads and writes the
// design file and its companion; asking the user anything is left to the
// editor. Designs are read and written at 100 %, whatever zoom the design is
// shown at.
class TDocument
{
public:
    // Designs are read with the object kinds the registry knows.
    explicit TDocument(const TClassRegistry &classes);
    TDocument(const TDocument &) = delete;
    TDocument &operator=(const TDocument &) = delete;

    TDesign &Design() { return FDesign; }
    const TDesign &Design() const { return FDesign; }
    const QString &FileName() const { return FFileName; }
    const QString &BackgroundArtFileName() const { return FBackgroundArtFileName; }
    TUndoHistory &History() { return FHistory; }
    const TUndoHistory &History() const { return FHistory; }

    // Whether the design differs from its file: undo and redo that lead back
    // to the state last saved clear it, and any change no undo step
    // recorded keeps it until the next save.
    bool ChangesMade() const { return FChangesMade || !FHistory.IsClean(); }
    // True: the design has changes to save. False: it is as on disk.
    void SetChangesMade(bool value);
    // The design reported a change: outside any undo step nobody can take
    // it back, so it counts until the design is saved.
    void NoteChange();

    // How the design goes to 100 % and back while it is read or written: by
    // default the design alone; an editor zooms through its view, so that
    // the card on screen follows.
    TZoomGuard::TApplyZoom ZoomView;

    // Takes every object and the background art off the design and forgets
    // the undo history; the file name stays.
    void Clear();
    // An empty design under no name, with nothing to save or undo.
    void New();

    // Reads the design file onto the design, which the caller has cleared,
    // and the art name from its companion; the file becomes the document's
    // and the undo history starts afresh.
    // A file that is not there reads no objects but still becomes the
    // document's. A file that cannot be read raises its error: the objects
    // read before the fault stay in the design for the caller to clear, and
    // the file name and art stay as they were.
    void Open(const QString &fileName);
    // Loads the art the companion named, when that file is there. Art that
    // cannot be read raises EQuandrelError and leaves the card bare. The
    // name is kept either way, so that a save does not forget which art was
    // meant.
    void LoadBackgroundArt();
    // Shows the given art on the card; an empty name takes the art off.
    // Art that cannot be read raises EQuandrelError, and the document keeps
    // the art it had.
    void SetBackgroundArt(const QString &fileName);
    // The art the companion names where it is, or else a picture of the same
    // name in artFolder (a design moved from another machine, Windows paths
    // included, names a folder that is not here); empty when neither exists.
    QString FindBackgroundArt(const QString &artFolder) const;
    // The art's name as it was stored, beside the picture that undo puts
    // back; nothing is read.
    void AssignBackgroundArtFileName(const QString &fileName) { FBackgroundArtFileName = fileName; }

    // Writes the design and its companion under fileName, each file replaced
    // atomically; the name becomes the document's and the changes count as
    // saved, for the undo history too. Raises EQuandrelError when either
    // file cannot be written: the document keeps its name and its unsaved
    // changes.
    void Save(const QString &fileName);

    // Deletes a design file, then its companion. Raises EQuandrelError when
    // either cannot be deleted; a design that stays keeps its companion.
    static void Delete(const QString &fileName);

private:
    TZoomGuard FullSize();

    TDesign FDesign;
    TGLabelObjectFiler FFiler;
    QString FFileName;
    QString FBackgroundArtFileName;
    bool FChangesMade = false;
    TUndoHistory FHistory;
};
