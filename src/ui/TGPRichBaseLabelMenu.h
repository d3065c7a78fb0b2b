#pragma once

#include "ui/TGObjectMenu.h"

class TGPRichBaseLabel;

// Transparency, background colour, border and the editor of rich text; a
// double click opens the editor straight away.
class TGPRichBaseLabelMenu : public TGObjectMenu
{
public:
    static constexpr int EditEntryTag = 1001;

    TGPRichBaseLabelMenu(TGBasePanel &panel, TGPRichBaseLabel &text);

    bool RunDoubleClickAction() override;

protected:
    void AppendKindEntries() override;

private:
    void Edit();

    TGPRichBaseLabel &FText;
};
