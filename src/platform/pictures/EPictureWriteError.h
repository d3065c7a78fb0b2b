#pragma once

#include "platform/EQuandrelError.h"

// A picture that could not be written: the file and the reason, kept apart
// so that each command can word the failure its own way. The message is the
// editor's "Unable to save FILE: REASON".
class EPictureWriteError : public EQuandrelError
{
public:
    EPictureWriteError(const QString &fileName, const QString &reason);

    const QString &FileName() const { return FFileName; }
    const QString &Reason() const { return FReason; }

private:
    QString FFileName;
    QString FReason;
};
