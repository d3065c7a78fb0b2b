#pragma once

#include "platform/TProgramFolder.h"

#include <QString>
#include <QTemporaryDir>

// A program folder of the test's own for as long as the guard lives, so that
// dialogs and choosers never look into the user's.
class ProgramFolderGuard
{
public:
    ProgramFolderGuard() { TProgramFolder::SetOverride(FFolder.path()); }
    ~ProgramFolderGuard() { TProgramFolder::SetOverride(QString()); }
    // As the program sees it: ending in a separator.
    QString Path() const { return TProgramFolder::Path(); }

private:
    QTemporaryDir FFolder;
};
