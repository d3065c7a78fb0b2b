#pragma once

#include "core/TStoredData.h"

#include <QByteArray>

// The formatted text of a rich-text object. A design stores it as RTF
// followed by four zero bytes; the bytes read are kept as they are, so a
// design written back holds them unchanged.
class TRichTextStore : public TStoredData
{
public:
    // The stored bytes; readers of RTF ignore what follows its closing brace.
    QByteArray Rtf() const { return Data(); }
    // Stores new RTF; no RTF at all stores nothing.
    void SetRtf(const QByteArray &rtf) { SetData(rtf.isEmpty() ? QByteArray() : rtf + QByteArray(4, '\0')); }
};
