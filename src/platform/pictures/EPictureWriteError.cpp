#include "platform/pictures/EPictureWriteError.h"

EPictureWriteError::EPictureWriteError(const QString &fileName, const QString &reason)
    : EQuandrelError(QStringLiteral("Unable to save ") + fileName + QStringLiteral(": ") + reason),
      FFileName(fileName),
      FReason(reason)
{
}
