/*
 * Builds the right-click menu of one design object and runs each of its entries as an undo step.
 * Create picks the menu class through the kinds' table, then Build adds the shared entries and the
 * kind's entries, and hooks the menu's opening to RefreshChecks, which ticks the shared checkable
 * entries and calls the kind's UpdateMenuChecks. Entries capture the panel, the object or parts of
 * it by reference, so those must outlive the menu.
 */
#include "ui/TGObjectMenu.h"

#include "core/TDesign.h"
#include "core/TGGraphicControl.h"
#include "core/TPen.h"
#include "platform/TColor.h"
#include "ui/TGBasePanel.h"
#include "ui/TGHandle.h"
#include "ui/TKindEditing.h"

#include <QAction>
#include <QColorDialog>
#include <QCoreApplication>
#include <QMenu>

std::unique_ptr<TGObjectMenu> TGObjectMenu::Create(TGBasePanel &panel, TGGraphicControl &object)
{
    const TKindEditing *kind = TKindEditing::ForClass(object.ClassName());
    // A kind without a row, or whose row has no BuildMenu, gets the base menu with the shared
    // entries alone.
    std::unique_ptr<TGObjectMenu> menu = kind && kind->BuildMenu ? kind->BuildMenu(panel, object)
                                                                 : std::make_unique<TGObjectMenu>(panel, object);
    // Building is a separate step because AppendKindEntries is virtual: called from the base
    // constructor, it would reach only the base's empty version.
    menu->Build();
    return menu;
}

TGObjectMenu::TGObjectMenu(TGBasePanel &panel, TGGraphicControl &object)
    : FPanel(panel), FObject(object), FMenu(std::make_unique<QMenu>(&panel))
{
}

TGObjectMenu::~TGObjectMenu() = default;

void TGObjectMenu::Build()
{
    AppendCommonEntries();
    AppendKindEntries();
    // The menu is the connection's context, so the hook goes away with the menu.
    QObject::connect(FMenu.get(), &QMenu::aboutToShow, FMenu.get(), [this] { RefreshChecks(); });
}

void TGObjectMenu::Exec(QPoint globalPos)
{
    FMenu->exec(globalPos);
}

// Every entry is one undo step, named after the entry, or after its submenu
// ("Line Thickness" rather than "3 Point").
QAction *TGObjectMenu::AddCommand(QMenu &menu, const QString &caption, std::function<void()> command)
{
    QAction *action = menu.addAction(caption);
    const QString stepName = &menu == FMenu.get() ? caption : menu.title();
    TGBasePanel &panel = FPanel;
    // The command is moved into the slot, and the step is held while it runs, so everything it
    // changes, an opened dialog's result included, belongs to that one step; the slot dies with
    // the menu, its context.
    QObject::connect(action, &QAction::triggered, FMenu.get(), [&panel, stepName, command = std::move(command)] {
        const TUndoStep step = panel.BeginStep(stepName);
        command();
    });
    return action;
}

QAction *TGObjectMenu::AddCheckable(QMenu &menu, const QString &caption, std::function<void()> command)
{
    QAction *action = AddCommand(menu, caption, std::move(command));
    action->setCheckable(true);
    return action;
}

void TGObjectMenu::AppendCommonEntries()
{
    using TKind = TGBasePanel::TClipboardKind;
    TGBasePanel &panel = FPanel;
    TGGraphicControl &object = FObject;
    // Cut and Delete destroy the object: nothing may use it after them.
    AddCommand(*FMenu, QStringLiteral("Bring To Front"), [&panel, &object] {
        object.Changed();
        panel.Design().BringToFront(&object);
        panel.update();
    });
    AddCommand(*FMenu, QStringLiteral("Send To Back"), [&panel, &object] {
        object.Changed();
        panel.Design().SendToBack(&object);
        panel.Frame().ClearSelection();
        panel.update();
    });
    AddCommand(*FMenu, QStringLiteral("Cut"), [&panel, &object] {
        // Changed is reported while the object still exists, before the clipboard operation.
        object.Changed();
        panel.ObjectClipboardOperation(&object, TKind::ckCut);
    });
    AddCommand(*FMenu, QStringLiteral("Copy"),
               [&panel, &object] { panel.ObjectClipboardOperation(&object, TKind::ckCopy); });
    AddCommand(*FMenu, QStringLiteral("Delete"), [&panel, &object] {
        object.Changed();
        panel.ObjectClipboardOperation(&object, TKind::ckDelete);
    });
    AddCommand(*FMenu, QStringLiteral("Clone"), [&panel, &object] { panel.CloneObject(object); });
    FMenu->addSeparator();
    FLockedAction = AddCheckable(*FMenu, QStringLiteral("Locked"), [this, &object] {
        object.SetLocked(!object.Locked());
        // The tick is read back from the object after the toggle so that it shows the stored
        // state.
        FLockedAction->setChecked(object.Locked());
        object.Changed();
    });
    AddCommand(*FMenu, QStringLiteral("Unselectable"), [&panel, &object] {
        object.SetUnselectable(true);
        object.Changed();
        panel.Frame().RemoveFromSelection(&object);
    });
    FMenu->addSeparator();
    AddCommand(*FMenu, QStringLiteral("Center Vertically"), [&panel, &object] {
        object.CenterVertically();
        QCoreApplication::processEvents();
        panel.update();
    });
    AddCommand(*FMenu, QStringLiteral("Center Horizontally"), [&panel, &object] {
        object.CenterHorizontally();
        QCoreApplication::processEvents();
        panel.update();
    });
}

void TGObjectMenu::RefreshChecks()
{
    FLockedAction->setChecked(FObject.Locked());
    // FTransparentAction and FBorderAction are set together in AddBackgroundEntries, so one test
    // covers both; a kind without background entries skips them.
    if (FTransparentAction) {
        FTransparentAction->setChecked(FBackground.Transparent());
        FBorderAction->setChecked(FBackground.Border() == TBorderStyle::bsSingle);
    }
    UpdateMenuChecks();
}

void TGObjectMenu::AddBackgroundEntries(TBackgroundAccess access)
{
    // Stored so that the entry commands and RefreshChecks read and set the same box after the
    // argument is gone.
    FBackground = std::move(access);
    FTransparentAction = AddCheckable(*FMenu, QStringLiteral("Transparent"),
                                      [this] { FBackground.SetTransparent(!FBackground.Transparent()); });
    AddCommand(*FMenu, QStringLiteral("Background Color"), [this] {
        TColor color = 0;
        if (!ChooseColor(FBackground.Color(), color))
            return;
        FBackground.SetColor(color);
        FBackground.SetTransparent(false);
    });
    FBorderAction = AddCheckable(*FMenu, QStringLiteral("Border"), [this] {
        // Any border style other than bsSingle counts as unframed, so the entry turns it into
        // bsSingle.
        const bool framed = FBackground.Border() == TBorderStyle::bsSingle;
        FBackground.SetBorder(framed ? TBorderStyle::bsNone : TBorderStyle::bsSingle);
    });
}

std::vector<QAction *> TGObjectMenu::AddLineThickness(TPen &pen)
{
    QMenu *submenu = FMenu->addMenu(QStringLiteral("Line Thickness"));
    std::vector<QAction *> entries;
    TGGraphicControl &object = FObject;
    for (int width = 1; width <= 10; ++width) {
        // Width w is entries[w - 1], which CheckLineThickness relies on; the pen and the object
        // are captured by reference.
        entries.push_back(AddCheckable(*submenu, QString::number(width) + QStringLiteral(" Point"),
                                       [&pen, &object, width] {
                                           pen.SetWidth(width);
                                           object.Changed();
                                       }));
    }
    return entries;
}

TGObjectMenu::TAlignmentEntries TGObjectMenu::AddAlignment(const std::function<void(TAlignment)> &choose)
{
    QMenu *submenu = FMenu->addMenu(QStringLiteral("Alignment"));
    const std::pair<const char *, TAlignment> captions[] = {
        {"Left", TAlignment::taLeftJustify},
        {"Center", TAlignment::taCenter},
        {"Right", TAlignment::taRightJustify},
    };
    TAlignmentEntries entries;
    for (const auto &[caption, value] : captions) {
        const TAlignment chosen = value;
        // choose is copied into every entry because it refers to the caller's function, in
        // TGMultiLineLabelMenu a temporary lambda that is gone after the call. value is copied to
        // chosen because a C++17 lambda cannot capture a structured binding.
        entries.emplace_back(AddCheckable(*submenu, QString::fromLatin1(caption), [choose, chosen] { choose(chosen); }),
                             chosen);
    }
    return entries;
}

void TGObjectMenu::CheckAlignment(const TAlignmentEntries &entries, TAlignment current)
{
    for (const auto &[action, alignment] : entries)
        action->setChecked(alignment == current);
}

void TGObjectMenu::CheckLineThickness(const std::vector<QAction *> &entries, int penWidth)
{
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i]->setChecked(int(i) + 1 == penWidth);
}

bool TGObjectMenu::ChooseColor(TColor initial, TColor &chosen)
{
    // The TColor is turned into RGB for the dialog, which is parented to the panel; a cancelled
    // dialog gives an invalid colour and leaves chosen untouched.
    const QColor color = QColorDialog::getColor(toQColor(colorToRGB(initial)), &FPanel);
    if (!color.isValid())
        return false;
    chosen = fromQColor(color);
    return true;
}
