#pragma once

#include "ui/TGObjectMenu.h"

class TGMultiLineLabel;

// Font, alignment, text and word wrap of multi-line text.
class TGMultiLineLabelMenu : public TGObjectMenu
{
public:
    // Kinds find the "Text" entry by this tag.
    static constexpr int TextEntryTag = 1001;

    TGMultiLineLabelMenu(TGBasePanel &panel, TGMultiLineLabel &lines);

protected:
    void AppendKindEntries() override;
    void UpdateMenuChecks() override;
    // Opens the editor on the lines; on Ok they replace the text.
    virtual void EditLines();

private:
    void ChooseFont();

    TGMultiLineLabel &FLines;
    TAlignmentEntries FAlignmentActions;
    QAction *FWordWrapAction = nullptr;
};
