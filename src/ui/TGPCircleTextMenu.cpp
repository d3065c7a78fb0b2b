#include "ui/TGPCircleTextMenu.h"

#include "objects/text/TGPCircleText.h"
#include "ui/TCircleTextProperties.h"
#include "ui/TFontChooser.h"
#include "ui/TGBasePanel.h"

#include <QAction>
#include <QMenu>

TGPCircleTextMenu::TGPCircleTextMenu(TGBasePanel &panel, TGPCircleText &text) : TGObjectMenu(panel, text), FText(text)
{
}

void TGPCircleTextMenu::AppendKindEntries()
{
    Menu().addSeparator();
    AddCommand(Menu(), QStringLiteral("Font"), [this] { TFontChooser::Choose(&Panel(), FText.Font(), true, true); });
    FTransparentAction = AddCheckable(Menu(), QStringLiteral("Transparent"),
                                      [this] { FText.SetControlTransparent(!FText.ControlTransparent()); });
    AddCommand(Menu(), QStringLiteral("Background Color"), [this] {
        TColor color = 0;
        if (!ChooseColor(FText.BGColor(), color))
            return;
        FText.SetBGColor(color);
        // A chosen background is meant to show.
        FText.SetControlTransparent(false);
    });
    FBorderAction = AddCheckable(Menu(), QStringLiteral("Border"), [this] {
        FText.SetBorderStyle(FText.BorderStyle() == TBorderStyle::bsSingle ? TBorderStyle::bsNone
                                                                            : TBorderStyle::bsSingle);
    });
    AddCommand(Menu(), QStringLiteral("Properties"),
               [this] { TCircleTextProperties::ShowProperties(FText, &Panel()); });
}

void TGPCircleTextMenu::UpdateMenuChecks()
{
    FTransparentAction->setChecked(FText.ControlTransparent());
    FBorderAction->setChecked(FText.BorderStyle() == TBorderStyle::bsSingle);
}
