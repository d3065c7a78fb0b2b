/*
 * Adds a separator and a Properties entry to the shared object menu of a multi-purpose shape; the
 * entry opens the properties dialog on that shape.
 */
#include "ui/TDidedEreroMenu.h"

#include "objects/graphics/TDidedErero.h"
#include "ui/TDidedEreroProperties.h"
#include "ui/TGBasePanel.h"

#include <QAction>
#include <QMenu>

TDidedEreroMenu::TDidedEreroMenu(TGBasePanel &panel, TDidedErero &shape) : TGObjectMenu(panel, shape), FShape(shape)
{
}

void TDidedEreroMenu::AppendKindEntries()
{
    Menu().addSeparator();
    QAction *properties = AddCommand(Menu(), QStringLiteral("Properties"),
                                     [this] { TDidedEreroProperties::ShowProperties(FShape, &Panel()); });
    // The tag lets this entry be found among the menu's actions.
    properties->setData(PropertiesEntryTag);
}
