/*
 * Adds the circle-text entries to the shared object menu. After a separator come a font chooser on
 * the object's own font, the background entries wired to the object's transparency and colour
 * accessors, and a properties dialog. Each lambda captures this, so it reaches FText and Panel()
 * when the entry is picked.
 */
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
    // The getters and setters are handed over as member pointers, so the shared background entries
    // read and write this object's own values.
    AddBackgroundEntries(BackgroundOf<TGPCircleText>(FText, &TGPCircleText::ControlTransparent,
                                                     &TGPCircleText::SetControlTransparent, &TGPCircleText::BGColor,
                                                     &TGPCircleText::SetBGColor));
    AddCommand(Menu(), QStringLiteral("Properties"),
               [this] { TCircleTextProperties::ShowProperties(FText, &Panel()); });
}
