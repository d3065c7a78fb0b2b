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
    Edit();
    return true;
}

void TGPRichBaseLabelMenu::AppendKindEntries()
{
    Menu().addSeparator();
    FTransparentAction = AddCheckable(Menu(), QStringLiteral("Transparent"),
                                      [this] { FText.SetTransparent(!FText.Transparent()); });
    AddCommand(Menu(), QStringLiteral("Background Color"), [this] {
        TColor color = 0;
        if (!ChooseColor(FText.BGColor(), color))
            return;
        FText.SetBGColor(color);
        // A chosen background is meant to show.
        FText.SetTransparent(false);
    });
    FBorderAction = AddCheckable(Menu(), QStringLiteral("Border"), [this] {
        FText.SetBorderStyle(FText.BorderStyle() == TBorderStyle::bsSingle ? TBorderStyle::bsNone
                                                                            : TBorderStyle::bsSingle);
    });
    QAction *edit = AddCommand(Menu(), QStringLiteral("Edit"), [this] { Edit(); });
    edit->setData(EditEntryTag);
}

void TGPRichBaseLabelMenu::UpdateMenuChecks()
{
    FTransparentAction->setChecked(FText.Transparent());
    FBorderAction->setChecked(FText.BorderStyle() == TBorderStyle::bsSingle);
}

void TGPRichBaseLabelMenu::Edit()
{
    TRichTextLabelEditor::EditRich(FText, &Panel());
}
