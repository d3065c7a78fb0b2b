/*
 * Builds the label-specific part of an object's pop-up menu: a separator, then font, 3D effects,
 * alignment and background entries, each acting on the label the menu was made for. The alignment
 * actions are kept so UpdateMenuChecks can tick the label's current alignment. A subclass leaves
 * out font and alignment by overriding OffersFontAndAlignment.
 */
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
        // The dialog is parented on the panel and given the label itself, not a copy.
        TGFont3DEffects dialog(FLabel, &Panel());
        dialog.exec();
    });
    if (OffersFontAndAlignment())
        FAlignmentActions = AddAlignment([this](TAlignment chosen) {
            // Changed follows SetAlignment so the new alignment is reported once it is set.
            FLabel.SetAlignment(chosen);
            FLabel.Changed();
        });
    AddBackgroundEntries(BackgroundOf<TGBaseLabel>(FLabel, &TGBaseLabel::Transparent, &TGBaseLabel::SetTransparent,
                                                   &TGBaseLabel::BackColor, &TGBaseLabel::SetBackColor));
}

void TGBaseLabelMenu::UpdateMenuChecks()
{
    CheckAlignment(FAlignmentActions, FLabel.Alignment());
}

void TGBaseLabelMenu::ChooseFont()
{
    TFontChooser::Choose(&Panel(), FLabel.Font(), true);
}
