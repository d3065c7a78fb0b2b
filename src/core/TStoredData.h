#pragma once

#include "core/PublishedClass.h"
#include "core/TNestedPersistent.h"

#include <QByteArray>

// A nested object stored as one binary "Data" entry (pictures, bitmaps,
// rich text). The bytes are kept exactly as read, so a design written back
// holds them unchanged.
class TStoredData : public TNestedPersistent
{
public:
    QUANDREL_PROPERTY_TABLE

    QByteArray Data() const { return FData; }
    void SetData(const QByteArray &value) { Update(FData, value); }
    bool IsEmpty() const { return FData.isEmpty(); }
    void Clear() { SetData(QByteArray()); }

private:
    QByteArray FData;
};
