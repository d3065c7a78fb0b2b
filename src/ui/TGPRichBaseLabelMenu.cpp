/*
 * Builds the rich-text menu on top of the shared object menu: background entries bound to the
 * label's transparency and colour, then an Edit entry. A double click and the Edit entry both go
 * through Edit, which opens the rich-text editor over the panel.
 */
#include "ui/TGPRichBaseLabelMenu.h"

#include "objects/text/TGPRichBaseLabel.h"
#include "ui/TGBasePanel.h"
#include "ui/TRichTextLabelEditor.h"

#include <QAction>
#include <QMenu>

TGPRichBaseLabelMenu::TGPRichBaseLabelMenu(TGBasePanel &panel, TGPRichBaseLabel &text)
    : TGObjectMenu(panel, text), FText(text)
{
}

bool TGPRichBaseLabelMenu::RunDoubleClickAction()
{
    // A double click always opens the editor and always reports true.
    Edit();
    return true;
}

void TGPRichBaseLabelMenu::AppendKindEntries()
{
    Menu().addSeparator();
    AddBackgroundEntries(BackgroundOf<TGPRichBaseLabel>(FText, &TGPRichBaseLabel::Transparent,
                                                        &TGPRichBaseLabel::SetTransparent, &TGPRichBaseLabel::BGColor,
                                                        &TGPRichBaseLabel::SetBGColor));
    QAction *edit = AddCommand(Menu(), QStringLiteral("Edit"), [this] { Edit(); });
    // The data tag EditEntryTag (1001) marks this action so it can be found among the menu's
    // actions.
    edit->setData(EditEntryTag);
}

void TGPRichBaseLabelMenu::Edit()
{
    TRichTextLabelEditor::EditRich(FText, &Panel());
}
