/*
 * Adds font, alignment, text editing and word wrap entries to the menu of multi-line text, and
 * ticks alignment and word wrap from the object each time the menu opens.
 */
#include "ui/TGMultiLineLabelMenu.h"

#include "objects/text/TGMultiLineLabel.h"
#include "ui/TFontChooser.h"
#include "ui/TGBasePanel.h"
#include "ui/TLimitedMemo.h"
#include "ui/TMultiLineTextEditor.h"

#include <QAction>
#include <QMenu>
#include <QStringList>

TGMultiLineLabelMenu::TGMultiLineLabelMenu(TGBasePanel &panel, TGMultiLineLabel &lines)
    : TGObjectMenu(panel, lines), FLines(lines)
{
}

void TGMultiLineLabelMenu::AppendKindEntries()
{
    Menu().addSeparator();
    AddCommand(Menu(), QStringLiteral("Font"), [this] { ChooseFont(); });
    FAlignmentActions = AddAlignment([this](TAlignment chosen) {
        FLines.SetAlignment(chosen);
        FLines.Changed();
    });
    Menu().addSeparator();
    QAction *text = AddCommand(Menu(), QStringLiteral("Text"), [this] { EditLines(); });
    // The tag marks this action so that it can be found by its data among the menu's actions.
    text->setData(TextEntryTag);
    FWordWrapAction = AddCheckable(Menu(), QStringLiteral("Word Wrap"), [this] {
        FLines.SetWordWrap(!FLines.WordWrap());
        // The tick is read back from the object rather than flipped, so it always matches the
        // stored state.
        FWordWrapAction->setChecked(FLines.WordWrap());
    });
}

void TGMultiLineLabelMenu::UpdateMenuChecks()
{
    CheckAlignment(FAlignmentActions, FLines.Alignment());
    FWordWrapAction->setChecked(FLines.WordWrap());
}

void TGMultiLineLabelMenu::ChooseFont()
{
    TFontChooser::Choose(&Panel(), FLines.Font(), true);
}

void TGMultiLineLabelMenu::EditLines()
{
    TMultiLineTextEditor editor(&Panel());
    editor.Memo->setFont(FLines.Font().ToQFont());
    editor.Memo->setPlainText(FLines.Items().Strings().join(u'\n'));
    if (editor.exec() != QDialog::Accepted)
        return;
    // As an edit box counts lines: none when empty, and a final line break
    // starts no line of its own.
    QStringList lines = editor.Memo->toPlainText().split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    FLines.Items().SetStrings(lines);
}
