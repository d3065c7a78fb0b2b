#include "ui/TGVodirOrizMenu.h"

#include "objects/graphics/TGVodirOriz.h"
#include "ui/TFontChooser.h"
#include "ui/TGBasePanel.h"
#include "ui/TVodirOrizProperties.h"

#include <QAction>
#include <QMenu>

TGVodirOrizMenu::TGVodirOrizMenu(TGBasePanel &panel, TGVodirOriz &text) : TGObjectMenu(panel, text), FText(text)
{
}

void TGVodirOrizMenu::AppendKindEntries()
{
    Menu().addSeparator();
    // Letters are traced as outlines at any size, so only scalable faces serve.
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
    QAction *properties = AddCommand(Menu(), QStringLiteral("Properties"), [this] {
        TVodirOrizProperties::ShowProperties(FText, Panel().Clock(), &Panel());
    });
    properties->setData(PropertiesEntryTag);
}

void TGVodirOrizMenu::UpdateMenuChecks()
{
    FTransparentAction->setChecked(FText.ControlTransparent());
    FBorderAction->setChecked(FText.BorderStyle() == TBorderStyle::bsSingle);
}
