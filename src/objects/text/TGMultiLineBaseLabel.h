#pragma once

#include "core/Enumerations.h"
#include "core/TFont.h"
#include "core/TGGraphicControl.h"
#include "core/TStringList.h"

#include <QStringList>

class QFont;

// A block of text lines in one font, each aligned within the width,
// optionally word-wrapped; never filled or framed.
class TGMultiLineBaseLabel : public TGGraphicControl
{
public:
    TGMultiLineBaseLabel();

    QUANDREL_PROPERTY_TABLE

    TStringList &Items() { return FItems; }
    const TStringList &Items() const { return FItems; }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value) { Update(FAutoSize, value); }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value) { Update(FAlignment, value); }
    TFont &Font() { return FFont; }
    const TFont &Font() const { return FFont; }
    bool WordWrap() const { return FWordWrap; }
    // Switching on breaks the lines at the current width.
    void SetWordWrap(bool value);

    // The lines as shown: the wrapped ones when word wrap is on, else Items.
    QStringList DisplayLines();
    // Breaks Items at the width when word wrap is on. Breaks are found with
    // the font and width at 100 %, so the same words break at every zoom
    // and in print.
    void Rewrap();
    // Widens the box to the widest line (never narrows it) and makes it as
    // high as its lines; an object without text keeps one line's height.
    void FitToLines();

    void Paint(QPainter &painter, const TPaintContext &context) override;
    void LayOutContent() override;
    void BoundsChanged() override;
    void ApplyFont(const TFont &font) override;

private:
    TStringList FItems;
    bool FAutoSize = false;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    TFont FFont;
    bool FWordWrap = false;

    QStringList FWrappedLines;
    bool FWrapDirty = true;

    QFont DrawingFont() const;
    void WrapChanged();
    void DrawLines(QPainter &painter, bool showPlaceholder);
};
