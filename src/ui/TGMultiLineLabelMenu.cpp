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
    AppendAlignment();
    Menu().addSeparator();
    QAction *text = AddCommand(Menu(), QStringLiteral("Text"), [this] { EditLines(); });
    text->setData(TextEntryTag);
    FWordWrapAction = AddCheckable(Menu(), QStringLiteral("Word Wrap"), [this] {
        FLines.SetWordWrap(!FLines.WordWrap());
        FWordWrapAction->setChecked(FLines.WordWrap());
    });
}

void TGMultiLineLabelMenu::AppendAlignment()
{
    QMenu *alignment = Menu().addMenu(QStringLiteral("Alignment"));
    const std::pair<const char *, TAlignment> entries[] = {
        {"Left", TAlignment::taLeftJustify},
        {"Center", TAlignment::taCenter},
        {"Right", TAlignment::taRightJustify},
    };
    for (const auto &[caption, value] : entries) {
        const TAlignment chosen = value;
        FAlignmentActions.push_back(AddCheckable(*alignment, QString::fromLatin1(caption), [this, chosen] {
            FLines.SetAlignment(chosen);
            FLines.Changed();
        }));
    }
}

void TGMultiLineLabelMenu::UpdateMenuChecks()
{
    FAlignmentActions[0]->setChecked(FLines.Alignment() == TAlignment::taLeftJustify);
    FAlignmentActions[1]->setChecked(FLines.Alignment() == TAlignment::taCenter);
    FAlignmentActions[2]->setChecked(FLines.Alignment() == TAlignment::taRightJustify);
    FWordWrapAction->setChecked(FLines.WordWrap());
}

void TGMultiLineLabelMenu::ChooseFont()
{
    TFont font;
    font.Assign(FLines.Font());
    if (TFontChooser::Choose(&Panel(), font, true))
        FLines.Font().Assign(font);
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
