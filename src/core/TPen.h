#pragma once

#include "core/Enumerations.h"
#include "core/PublishedClass.h"
#include "core/TNestedPersistent.h"
#include "platform/TColor.h"

#include <algorithm>

// An outline pen: colour, raster mode, style and width in pixels.
class TPen : public TNestedPersistent
{
public:
    QUANDREL_PROPERTY_TABLE

    TColor Color() const { return FColor; }
    void SetColor(TColor value) { Update(FColor, value); }
    TPenMode Mode() const { return FMode; }
    void SetMode(TPenMode value) { Update(FMode, value); }
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle value) { Update(FStyle, value); }
    qint32 Width() const { return FWidth; }
    void SetWidth(qint32 value) { Update(FWidth, value); }
    // The width drawn: a width read from a damaged file may be negative or
    // huge; drawing keeps it to what a pen can sensibly be, so it never
    // overflows or asks for a giant pen. The stored width is kept as read.
    qint32 DrawnWidth() const { return std::clamp(FWidth, 0, MaxDrawnWidth); }
    static constexpr qint32 MaxDrawnWidth = 1000;

    void Assign(const TPen &source);

private:
    TColor FColor = TColors::clBlack;
    TPenMode FMode = TPenMode::pmCopy;
    TPenStyle FStyle = TPenStyle::psSolid;
    qint32 FWidth = 1;
};
