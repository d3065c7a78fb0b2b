#pragma once

#include "platform/EQuandrelError.h"

// Rich text that cannot be read: what is wrong and the byte offset where
// the reader found it.
class ERtfError : public EQuandrelError
{
public:
    ERtfError(const QString &reason, qsizetype offset);

    const QString &Reason() const { return FReason; }
    qsizetype Offset() const { return FOffset; }

private:
    QString FReason;
    qsizetype FOffset;
};
