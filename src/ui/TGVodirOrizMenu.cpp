/*
 * Adds the special-effects text entries to the shared object menu: a font chooser, background
 * entries bound to the object's transparency and colour, and a properties dialog. The properties
 * dialog is also handed the panel's clock along with the object.
 */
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
    AddBackgroundEntries(BackgroundOf<TGVodirOriz>(FText, &TGVodirOriz::ControlTransparent,
                                                   &TGVodirOriz::SetControlTransparent, &TGVodirOriz::BGColor,
                                                   &TGVodirOriz::SetBGColor));
    QAction *properties = AddCommand(Menu(), QStringLiteral("Properties"), [this] {
        TVodirOrizProperties::ShowProperties(FText, Panel().Clock(), &Panel());
    });
    // The data tag PropertiesEntryTag (1004) marks this action so it can be found among the menu's
    // actions.
    properties->setData(PropertiesEntryTag);
}
