#include "ui/TGBaseLabelMenu.h"

#include "objects/text/TGBaseLabel.h"
#include "ui/TFontChooser.h"
#include "ui/TGBasePanel.h"
#include "ui/TGFont3DEffects.h"

#include <QAction>
#include <QMenu>

TGBaseLabelMenu::TGBaseLabelMenu(TGBasePanel &panel, TGBaseLabel &label) : TGObjectMenu(panel, label), FLabel(label)
{
}

void TGBaseLabelMenu::AppendKindEntries()
{
    Menu().addSeparator();
    if (OffersFontAndAlignment())
        AddCommand(Menu(), QStringLiteral("Font"), [this] { ChooseFont(); });
    AddCommand(Menu(), QStringLiteral("3D Effects"), [this] {
        TGFont3DEffects dialog(FLabel, &Panel());
        dialog.exec();
    });
    if (OffersFontAndAlignment())
        FAlignmentActions = AddAlignment([this](TAlignment chosen) {
            FLabel.SetAlignment(chosen);
            FLabel.Changed();
        });
    FTransparentAction = AddCheckable(Menu(), QStringLiteral("Transparent"),
                                      [this] { FLabel.SetTransparent(!FLabel.Transparent()); });
    AddCommand(Menu(), QStringLiteral("Background Color"), [this] {
        TColor color = 0;
        if (!ChooseColor(FLabel.BackColor(), color))
            return;
        FLabel.SetBackColor(color);
        FLabel.SetTransparent(false);
    });
    FBorderAction = AddCheckable(Menu(), QStringLiteral("Border"), [this] {
        FLabel.SetBorderStyle(FLabel.BorderStyle() == TBorderStyle::bsSingle ? TBorderStyle::bsNone
                                                                              : TBorderStyle::bsSingle);
    });
}

void TGBaseLabelMenu::UpdateMenuChecks()
{
    CheckAlignment(FAlignmentActions, FLabel.Alignment());
    FTransparentAction->setChecked(FLabel.Transparent());
    FBorderAction->setChecked(FLabel.BorderStyle() == TBorderStyle::bsSingle);
}

void TGBaseLabelMenu::ChooseFont()
{
    TFontChooser::Choose(&Panel(), FLabel.Font(), true);
}
