/*
 * Extends the base label menu with a Choose Symbol entry. The symbol dialog opens preselected on
 * the current character and font. On Ok the symbol takes the chosen font and, if an item is
 * selected, the chosen character. It is then laid out, sized to its glyph, repainted and marked
 * changed.
 */
#include "ui/TGSymbolLabelMenu.h"

#include "objects/text/TGSymbolLabel.h"
#include "platform/Windows1252.h"
#include "ui/TGBasePanel.h"
#include "ui/TGetSymbol.h"

#include <QAction>
#include <QMenu>

TGSymbolLabelMenu::TGSymbolLabelMenu(TGBasePanel &panel, TGSymbolLabel &symbol)
    : TGBaseLabelMenu(panel, symbol), FSymbol(symbol)
{
}

void TGSymbolLabelMenu::AppendKindEntries()
{
    // The base entries come first, so the separator and chooser end the menu.
    TGBaseLabelMenu::AppendKindEntries();
    Menu().addSeparator();
    QAction *chooser = AddCommand(Menu(), QStringLiteral("Choose Symbol"), [this] { ChooseSymbol(); });
    chooser->setData(ChooserEntryTag);
}

void TGSymbolLabelMenu::ChooseSymbol()
{
    TGetSymbol dialog(&Panel());
    dialog.SetSymbolFont(FSymbol.Font());
    const QString caption = FSymbol.Caption();
    if (!caption.isEmpty())
        dialog.SelectCode(Windows1252::byteOfChar(caption.at(0)));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The font is applied on every Ok, even when no item is selected.
    FSymbol.Font().Assign(dialog.SymbolFont());
    // Without a chosen item the symbol keeps its character.
    const int code = dialog.SelectedCode();
    if (code >= 0)
        FSymbol.SetCaption(QString(Windows1252::charOfByte(quint8(code))));
    // These four steps run on every Ok, whether or not the character changed.
    FSymbol.Layout();
    FSymbol.FitToSymbol();
    FSymbol.Repaint();
    FSymbol.Changed();
}
