/*
 * Builds the message from the reason and offset, and keeps both for callers.
 */
#include "platform/rtf/ERtfError.h"

ERtfError::ERtfError(const QString &reason, qsizetype offset)
    : EQuandrelError(QStringLiteral("The rich text cannot be read: %1 (at byte %2).").arg(reason).arg(offset)),
      FReason(reason), FOffset(offset)
{
}
