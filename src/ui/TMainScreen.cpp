/*
 * Main window of the card designer. It builds a tool bar, a scroll area holding the card surface
 * (FBusinessCardPanel), a bottom button bar and the menus. FDocument owns the design and its undo
 * history, while the surface draws and edits that design. Start-up runs in order: the constructor,
 * then the first showEvent, which defers FormActivate until the window is on screen. Every command
 * that replaces the design asks CheckSaveNeeded first. FLoading is raised while a design opens,
 * clears or rescales, so the label-change notices fired meanwhile are not counted as user edits.
 */
#include "ui/TMainScreen.h"

#include "core/TDesignFileNames.h"
#include "core/TDesignSnapshot.h"
#include "core/TZoomGuard.h"
#include "objects/StandardClasses.h"
#include "platform/EQuandrelError.h"
#include "platform/pictures/EPictureWriteError.h"
#include "platform/TLinuxSystemSource.h"
#include "platform/TProgramFolder.h"
#include "platform/WinMath.h"
#include "ui/TAboutBox.h"
#include "ui/TConfigurationInfo.h"
#include "ui/TConfigurationReport.h"
#include "ui/TEditCardLayout.h"
#include "ui/TFontChooser.h"
#include "ui/TFormPlacement.h"
#include "ui/TGHandle.h"
#include "ui/THelp.h"
#include "ui/TLoadBackGround.h"
#include "ui/TMessageBoxes.h"
#include "ui/TPersonalInformation.h"
#include "ui/TPrintCommands.h"
#include "ui/TRecentFilesMenu.h"
#include "ui/TTipsAssistant.h"
#include "ui/TToolIcons.h"
#include "ui/TZoomSpinner.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QPainter>
#include <QPen>
#include <QScopeGuard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWhatsThis>
#include <QWindow>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

const QString ClassName = QStringLiteral("TMainScreen");
// One filter serves the open, delete and save-as dialogs for designs.
const QString DesignFilter = QStringLiteral("QDL File (*.qdl *.QDL)");

constexpr int ClientWidth = 622;
// The client area wanted at start-up. The menu bar's height is added on top when the window is
// resized.
constexpr int ClientHeight = 404;
constexpr int ToolBarHeight = 38;
constexpr int BottomBarHeight = 47;
// The card's place inside the scroll box.
constexpr int CardLeft = 10;
constexpr int CardTop = 8;

// Waiting for a dialog to close before a handed-over design opens.
constexpr int HandOverRetryMs = 300;

float ZoomOfLevel(int level)
{
    // Level 0 gives 1.0 and each level adds a tenth, so level 3 gives 1.3 (130 %).
    return 1.0f + 0.1f * float(level);
}

// The wait cursor for as long as the result lives.
auto BusyCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The returned guard restores the cursor when it is destroyed, even if an exception leaves the
    // caller early. Callers must keep it in a named variable, or the cursor is restored at once.
    return qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
}

} // namespace

TMainScreen::TMainScreen(QWidget *parent)
    : QMainWindow(parent), FDocument(StandardClasses()), FSettings(TProgramFolder::SettingsFileName())
{
    setObjectName(ClassName);
    setWindowTitle(QStringLiteral("Quandrel"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    // Controls come before menus because the Edit menu's commands and the undo wiring reach
    // FBusinessCardPanel. FormCreate comes last because ShowChangesMade touches Savebutton,
    // Cancelbutton and FSaveAction.
    CreateControls();
    CreateMenus();
    FormCreate();
}

TMainScreen::~TMainScreen()
{
    // The card must go while the design it shows still exists.
    delete FBusinessCardPanel;
    FBusinessCardPanel = nullptr;
}

// ---------------------------------------------------------------- the window's parts

// A pop-up of its own rather than an action on the control: a tool button
// with actions turns into a menu button.
void TMainScreen::GiveWhatsThis(QWidget &control, const QString &text)
{
    control.setWhatsThis(text);
    control.setContextMenuPolicy(Qt::CustomContextMenu);
    // The connection lives as long as the control, because the control is also the receiver
    // context.
    connect(&control, &QWidget::customContextMenuRequested, &control, [&control](QPoint pos) {
        QMenu menu(&control);
        menu.addAction(QStringLiteral("What's this?"), &control, [&control, pos] {
            QWhatsThis::showText(control.mapToGlobal(pos), control.whatsThis(), &control);
        });
        // The menu is on the stack: exec() blocks until an entry is chosen or the menu is
        // dismissed.
        menu.exec(control.mapToGlobal(pos));
    });
}

void TMainScreen::CreateControls()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CreateToolBar());

    ScrollBox1 = new QScrollArea(central);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setBackgroundRole(QPalette::Button);
    // The holder keeps the size FitCardHolder gives it. A card larger than the viewport therefore
    // brings up scroll bars instead of being squeezed.
    ScrollBox1->setWidgetResizable(false);
    FCardHolder = new QWidget;
    FCardHolder->setObjectName(QStringLiteral("CardHolder"));
    FCardHolder->setBackgroundRole(QPalette::Button);
    FCardHolder->setAutoFillBackground(true);
    // The surface is given the document's design and the program folder, and is a child of the
    // holder that scrolls.
    FBusinessCardPanel = new TGBusinessCardPanel32(FDocument.Design(), TProgramFolder::Path(), FCardHolder);
    // The design goes to 100 % for reading and writing through the surface,
    // so that the card on screen keeps the design's size.
    FDocument.ZoomView = [this](float zoom) { FBusinessCardPanel->SetZoom(zoom); };
    // The surface records its steps into the document's history, which is the stack the Edit
    // menu's Undo and Redo watch.
    FBusinessCardPanel->SetUndoHistory(&FDocument.History());
    FBusinessCardPanel->setObjectName(QStringLiteral("BusinessCardPanel"));
    // FitCardHolder adds the same margins on the right and bottom, so the card sits with an even
    // border.
    FBusinessCardPanel->move(CardLeft, CardTop);
    FBusinessCardPanel->SetPointing(true);
    FBusinessCardPanel->SetDrawOutline(true);
    FBusinessCardPanel->SetShape(TCardLayout::CardShape);
    FBusinessCardPanel->SetGridSize(TGridSize::gs4x4);
    FBusinessCardPanel->SetShowGrid(false);
    FBusinessCardPanel->SetSnapToGrid(false);
    // This matches the selection tool button that CreateToolBar checks at start.
    FBusinessCardPanel->SetPanelState(TLPanelState::psPointing);
    FBusinessCardPanel->DroppedObjectEvent = [this](const TRect &) { BusinessCardPanelDroppedObjectEvent(); };
    FBusinessCardPanel->LabelChangedEvent = [this] { PanelLabelChanged(); };
    // The filters catch the surface's resize to refit the holder, Ctrl+wheel for zoom, and clicks
    // on the empty area around the card.
    FBusinessCardPanel->installEventFilter(this);
    FCardHolder->installEventFilter(this);
    ScrollBox1->viewport()->installEventFilter(this);
    ScrollBox1->setWidget(FCardHolder);
    // The holder is sized once here; later surface resizes refit it through the event filter.
    FitCardHolder();
    layout->addWidget(ScrollBox1, 1);

    layout->addWidget(CreateBottomBar());
    setCentralWidget(central);
    // Only the menu bar's height is added, so the central area gets ClientHeight.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
}

// Each tool button gets its tool's enum value as its group id, is remembered in FToolButtons for
// reselecting, and sets the surface's tool when clicked.
QToolButton *TMainScreen::AddToolButton(QHBoxLayout &bar, const char *name, const QString &hint, TLPanelState tool)
{
    auto *button = new QToolButton(bar.parentWidget());
    button->setObjectName(QString::fromLatin1(name));
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setIcon(TToolIcons::ToolIcon(tool));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(hint);
    // Only the hint's first line is used, trimmed. "Rich Text tool \nMixed fonts…" becomes "Rich
    // Text tool: press it, then drag a rectangle on the card."
    GiveWhatsThis(*button, hint.section(QLatin1Char('\n'), 0, 0).trimmed()
                               + QStringLiteral(": press it, then drag a rectangle on the card."));
    FToolGroup->addButton(button, int(tool));
    FToolButtons[tool] = button;
    // clicked is emitted only by user action, not by setChecked. Checking the pointer button from
    // code therefore does not call SelectTool again.
    connect(button, &QToolButton::clicked, this, [this, tool] { SelectTool(tool); });
    bar.addWidget(button);
    return button;
}

// Toggles join no button group. Callers decide whether the button is checkable and what it does.
QToolButton *TMainScreen::AddToggle(QHBoxLayout &bar, const char *name, const char *hint)
{
    auto *button = new QToolButton(bar.parentWidget());
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setIconSize(QSize(24, 24));
    button->setToolTip(QString::fromLatin1(hint));
    bar.addWidget(button);
    return button;
}

QWidget *TMainScreen::CreateToolBar()
{
    auto *Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(ToolBarHeight);
    auto *bar = new QHBoxLayout(Panel2);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->setSpacing(1);
    FToolGroup = new QButtonGroup(Panel2);
    // Exclusive, so pressing one tool releases the one that was down.
    FToolGroup->setExclusive(true);
    const QString nl = QStringLiteral("\n");
    // The selection tool starts down, matching the surface's pointing state.
    AddToolButton(*bar, "Pointerbutton", QStringLiteral("Selection tool"), TLPanelState::psPointing)->setChecked(true);
    AddToolButton(*bar, "DrawLabelButton", QStringLiteral("Text tool"), TLPanelState::psLabel);
    AddToolButton(*bar, "DrawMLTextButton", QStringLiteral("Multi-line text tool"), TLPanelState::psMultiLineLabel);
    AddToolButton(*bar, "DrawSymbolButton", QStringLiteral("Symbol tool"), TLPanelState::psSymbolLabel);
    AddToolButton(*bar, "DrawRectanglebutton", QStringLiteral("Rectangle tool"), TLPanelState::psRectangle);
    AddToolButton(*bar, "DrawEllipseButton", QStringLiteral("Ellipse tool"), TLPanelState::psEllipse);
    AddToolButton(*bar, "DrawRoundrectbutton", QStringLiteral("Round Rectangle tool"), TLPanelState::psRoundRectangle);
    AddToolButton(*bar, "DrawLinebutton", QStringLiteral("Line Tool"), TLPanelState::psLine);
    AddToolButton(*bar, "DrawImageButton", QStringLiteral("Clip Art Tool"), TLPanelState::psImage);
    AddToolButton(*bar, "DrawDidederero",
                  QStringLiteral("Didederero tool ") + nl + QStringLiteral("Multi-purpose shapes and surfaces"),
                  TLPanelState::psDidedErero);
    AddToolButton(*bar, "DrawRichText",
                  QStringLiteral("Rich Text tool ") + nl + QStringLiteral("Mixed fonts, colors and styles"),
                  TLPanelState::psRichLabel);
    AddToolButton(*bar, "DrawVodirOrizButton",
                  QStringLiteral("VodirOriz tool ") + nl
                      + QStringLiteral("Special Effects Text - fill with gradients or bitmaps"),
                  TLPanelState::psVodirOriz);
    AddToolButton(*bar, "DrawCircleTextbutton",
                  QStringLiteral("CircleText Tool ") + nl
                      + QStringLiteral("Circular or semi-circular text using any font"),
                  TLPanelState::psCircleText);
    bar->addSpacing(10);

    // Each toggle is a group of its own: down or up independently.
    ShowGrid = AddToggle(*bar, "ShowGrid", "Show grid");
    ShowGrid->setCheckable(true);
    ShowGrid->setIcon(TToolIcons::GridIcon());
    GiveWhatsThis(*ShowGrid, QStringLiteral("Shows or hides the grid dots on the card."));
    // toggled fires on changes made from code too, so the surface follows the button whichever way
    // it changed.
    connect(ShowGrid, &QToolButton::toggled, this, [this] { ShowGridClick(); });
    SnapToGrid = AddToggle(*bar, "SnapToGrid", "Snap to Grid");
    SnapToGrid->setCheckable(true);
    SnapToGrid->setIcon(TToolIcons::SnapIcon());
    GiveWhatsThis(*SnapToGrid, QStringLiteral("Moved and resized objects land on the grid dots."));
    connect(SnapToGrid, &QToolButton::toggled, this, [this] { SnapToGridClick(); });
    bar->addSpacing(10);
    // Not made checkable: it acts as a plain button that opens the background art dialog.
    SetBackgroundArtButton = AddToggle(*bar, "SetBackgroundArtButton", "Set or change background art");
    SetBackgroundArtButton->setIcon(TToolIcons::BackgroundArtIcon());
    GiveWhatsThis(*SetBackgroundArtButton, QStringLiteral("Puts a picture behind the whole card."));
    connect(SetBackgroundArtButton, &QToolButton::clicked, this, [this] { mnuSetorChangeBackgroundArtClick(); });
    // The stretch pushes Quick Tips to the far right of the bar.
    bar->addStretch();

    auto *AssistButton = new QPushButton(QStringLiteral("Quick Tips"), Panel2);
    AssistButton->setObjectName(QStringLiteral("AssistButton"));
    AssistButton->setToolTip(QStringLiteral("Show the Designer Assistant"));
    GiveWhatsThis(*AssistButton,
                  QStringLiteral("Opens answers to common questions about designing and printing cards."));
    connect(AssistButton, &QPushButton::clicked, this, [this] { AssistButtonClick(); });
    bar->addWidget(AssistButton);
    return Panel2;
}

QPushButton *TMainScreen::AddBarButton(QHBoxLayout &bar, const char *name, const char *caption,
                                       std::function<void()> command)
{
    auto *button = new QPushButton(QString::fromLatin1(caption), bar.parentWidget());
    button->setObjectName(QString::fromLatin1(name));
    // Without autoDefault, a bar button with focus does not take over Enter from the default Save
    // button.
    button->setAutoDefault(false);
    // The command is moved into the slot, so each button owns its own copy.
    connect(button, &QPushButton::clicked, this, [command = std::move(command)] { command(); });
    bar.addWidget(button);
    return button;
}

QWidget *TMainScreen::CreateBottomBar()
{
    auto *Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(BottomBarHeight);
    auto *bar = new QHBoxLayout(Panel1);
    bar->setContentsMargins(8, 4, 8, 4);

    ZoomSpinner = new TZoomSpinner(Panel1);
    ZoomSpinner->setObjectName(QStringLiteral("ZoomSpinner"));
    ZoomSpinner->setToolTip(QStringLiteral("Press plus (+) or minus (-) to \n"
                                           "increase or decrease the zoom percentage"));
    GiveWhatsThis(*ZoomSpinner,
                  QStringLiteral("Makes the card larger or smaller on the screen; printing is not affected."));
    ZoomSpinner->OnUpClick = [this] { ZoomSpinnerUpClick(); };
    ZoomSpinner->OnDownClick = [this] { ZoomSpinnerDownClick(); };
    bar->addWidget(ZoomSpinner);
    ZoomCaption = new QLabel(QStringLiteral("100%"), Panel1);
    ZoomCaption->setObjectName(QStringLiteral("ZoomCaption"));
    QPalette navy = ZoomCaption->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    ZoomCaption->setPalette(navy);
    ZoomCaption->setMinimumWidth(40);
    bar->addWidget(ZoomCaption);
    bar->addStretch();

    Savebutton = AddBarButton(*bar, "Savebutton", "Save as", [this] { SavebuttonClick(); });
    // Save is the default button, so Enter in the window saves when no other control takes the
    // key.
    Savebutton->setDefault(true);
    GiveWhatsThis(*Savebutton, QStringLiteral("Saves the changes to the card."));
    Cancelbutton = AddBarButton(*bar, "Cancelbutton", "Cancel", [this] { CancelbuttonClick(); });
    GiveWhatsThis(*Cancelbutton, QStringLiteral("Throws away every change since the card was last saved."));
    // PrintCommands() builds the print helper on first use, so printing costs nothing until asked
    // for.
    PrintButton = AddBarButton(*bar, "PrintButton", "&Print", [this] { PrintCommands().Print(); });
    GiveWhatsThis(*PrintButton, QStringLiteral("Prints the card over a sheet of card stock."));
    Previewbutton = AddBarButton(*bar, "Previewbutton", "Pre&view", [this] { PrintCommands().Preview(); });
    GiveWhatsThis(*Previewbutton, QStringLiteral("Shows how the card will print."));
    QPushButton *help =
        AddBarButton(*bar, "Helpbutton", "&Help", [this] { THelp::ShowTopic(this, THelp::htMainWindow); });
    GiveWhatsThis(*help, QStringLiteral("Opens help about this window."));
    auto *MouseHelpButton = new QToolButton(Panel1);
    MouseHelpButton->setObjectName(QStringLiteral("MouseHelpButton"));
    MouseHelpButton->setText(QStringLiteral("?"));
    MouseHelpButton->setToolTip(QStringLiteral("What's this?"));
    connect(MouseHelpButton, &QToolButton::clicked, this, [] { QWhatsThis::enterWhatsThisMode(); });
    bar->addWidget(MouseHelpButton);
    // Exit goes through close(), so closeEvent can still offer to save or refuse to close.
    QPushButton *exit = AddBarButton(*bar, "CloseButton", "E&xit", [this] { close(); });
    GiveWhatsThis(*exit, QStringLiteral("Ends Quandrel, offering to save the card first."));
    return Panel1;
}

// Every menu entry is made here, so each gets an object name and a slot that runs the given
// command.
QAction *TMainScreen::AddMenuCommand(QMenu &menu, const char *name, const char *caption, std::function<void()> command)
{
    QAction *action = menu.addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [command = std::move(command)] { command(); });
    return action;
}

// "&Undo" and "&Redo" name the step they take back or make again ("&Undo
// Move") and are enabled only when there is one. Their keys are the
// window's: they work wherever the focus is in it.
void TMainScreen::AddUndoCommands(QMenu &edit)
{
    FUndoAction = AddMenuCommand(edit, "mnuUndo", "&Undo", [this] { FBusinessCardPanel->Undo(); });
    FUndoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    FRedoAction = AddMenuCommand(edit, "mnuRedo", "&Redo", [this] { FBusinessCardPanel->Redo(); });
    FRedoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // The stack belongs to the document's history, which the surface also records into.
    const QUndoStack &steps = FDocument.History().Stack();
    const auto refresh = [this] {
        UpdateUndoCommands();
        ShowChangesMade();
    };
    connect(&steps, &QUndoStack::indexChanged, this, refresh);
    // indexChanged covers each undo, redo or new step. cleanChanged covers reaching or leaving the
    // saved state, which shows or hides the Save and Cancel buttons.
    connect(&steps, &QUndoStack::cleanChanged, this, refresh);
    // Called once here so the entries start correctly disabled before any signal arrives.
    UpdateUndoCommands();
}

void TMainScreen::UpdateUndoCommands()
{
    const QUndoStack &steps = FDocument.History().Stack();
    const auto caption = [](const char *command, QString step) {
        // The step's name is shown as it is, not as a mnemonic.
        step.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // A step named "Fill & Line" gives "&Undo Fill && Line", which the menu shows as "Undo
        // Fill & Line". With no step, the caption is just "&Undo".
        return step.isEmpty() ? QString::fromLatin1(command) : QString::fromLatin1(command) + u' ' + step;
    };
    FUndoAction->setText(caption("&Undo", steps.undoText()));
    FUndoAction->setEnabled(steps.canUndo());
    FRedoAction->setText(caption("&Redo", steps.redoText()));
    FRedoAction->setEnabled(steps.canRedo());
}

// The card's own commands, where users look for them first. The card and its
// selection frame take these keys themselves, wherever the focus is in the
// window, so the entries only show them.
void TMainScreen::AddCardCommands(QMenu &edit)
{
    using TKind = TGBasePanel::TClipboardKind;
    struct TCardCommand
    {
        const char *Name;
        const char *Caption;
        QKeySequence Keys;
        std::function<void()> Command;
        bool NeedsSelection;
    };
    const TCardCommand commands[] = {
        {"mnuCut", "Cu&t", QKeySequence::Cut, [this] { FBusinessCardPanel->ClipboardOperation(TKind::ckCut); }, true},
        {"mnuCopy", "&Copy", QKeySequence::Copy, [this] { FBusinessCardPanel->ClipboardOperation(TKind::ckCopy); }, true},
        {"mnuPaste", "&Paste", QKeySequence::Paste,
         [this] { FBusinessCardPanel->ClipboardOperation(TKind::ckPaste); }, false},
        {"mnuDeleteObjects", "De&lete", QKeySequence(Qt::Key_Delete),
         [this] { FBusinessCardPanel->ClipboardOperation(TKind::ckDelete); }, true},
        {"mnuSelectAll", "Select &All", QKeySequence::SelectAll, [this] { SelectAllOnCard(); }, false},
    };
    std::vector<std::pair<QAction *, bool>> entries;
    for (const TCardCommand &command : commands) {
        QAction *action = AddMenuCommand(edit, command.Name, command.Caption, command.Command);
        action->setShortcut(command.Keys);
        // With a widget context, the key fires only while the menu itself has focus. Elsewhere it
        // reaches the card, which acts on it once.
        action->setShortcutContext(Qt::WidgetShortcut);
        entries.emplace_back(action, command.NeedsSelection);
    }
    // The list of entries is copied into the slot, so it outlives this method.
    connect(&edit, &QMenu::aboutToShow, this, [this, entries] {
        const bool selected = !FBusinessCardPanel->Frame().Selection().IsEmpty();
        for (const auto &[action, needsSelection] : entries)
            action->setEnabled(needsSelection ? selected : true);
        // Index 2 is Paste in the order of the commands array. Its always-on state from the loop
        // is replaced by whether the surface can paste, so reordering the array would wire the
        // wrong entry.
        entries[2].first->setEnabled(FBusinessCardPanel->CanPaste());
    });
}

void TMainScreen::SelectAllOnCard()
{
    FBusinessCardPanel->SelectAll();
    // The repaint shows the new selection frame at once.
    FBusinessCardPanel->update();
}

void TMainScreen::CreateMenus()
{
    FFileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    QMenu &file = *FFileMenu;
    AddMenuCommand(file, "New1", "&New", [this] { New1Click(); })->setShortcut(QKeySequence::New);
    AddMenuCommand(file, "Open1", "&Open", [this] { Open1Click(); })->setShortcut(QKeySequence::Open);
    AddMenuCommand(file, "Delete1", "&Delete", [this] { Delete1Click(); });
    file.addSeparator();
    // Kept so Save can be enabled only when the design has a file name.
    FSaveAction = AddMenuCommand(file, "mnuSave", "Save", [this] { mnuSaveClick(); });
    FSaveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    AddMenuCommand(file, "mnuSaveAs", "Save &As...", [this] { mnuSaveAsClick(); });
    AddMenuCommand(file, "mnuSaveAsBitmap", "Save As Bitmap", [this] { mnuSaveAsBitmapClick(); });
    AddMenuCommand(file, "mnuSaveAsJPG", "Save As JPG", [this] { mnuSaveAsJPGClick(); });
    AddMenuCommand(file, "mnuSaveAsPNG", "Save As PNG...", [this] { mnuSaveAsPNGClick(); });
    AddMenuCommand(file, "mnuSaveAsPDF", "Save As PDF...", [this] { mnuSaveAsPDFClick(); });
    AddMenuCommand(file, "mnuSaveAsSVG", "Save As SVG...", [this] { mnuSaveAsSVGClick(); });
    file.addSeparator();
    // Every printing entry goes into FPrintingActions so Setbuttons can enable or disable them
    // together with the print buttons.
    FPrintingActions.push_back(AddMenuCommand(file, "mnuPrint", "&Print", [this] { PrintCommands().Print(); }));
    FPrintingActions.back()->setShortcut(QKeySequence::Print);
    FPrintingActions.push_back(AddMenuCommand(file, "mnuPreview", "Pre&view", [this] { PrintCommands().Preview(); }));
    file.addSeparator();
    FPrintingActions.push_back(AddMenuCommand(file, "mnuPrinterSetup", "Printer S&etup", [this] { PrintCommands().PrinterSetup(); }));
    FPrintingActions.push_back(AddMenuCommand(file, "mnuPrinterFineTuning", "Printer Fine &Tuning", [this] { PrintCommands().FineTuning(); }));
    FPrintingActions.push_back(AddMenuCommand(file, "mnuPrintOutlineTestPage", "Print O&utline Test Page",
                                              [this] { PrintCommands().PrintOutlineTestPage(); }));
    FPrintingActions.push_back(AddMenuCommand(file, "mnuPrintCalibrationPage", "Print &Calibration Page",
                                              [this] { PrintCommands().PrintCalibrationPage(); }));
    file.addSeparator();
    AddMenuCommand(file, "Exit1", "E&xit", [this] { close(); });
    FRecentFiles =
        std::make_unique<TRecentFilesMenu>(file, [this](const QString &fileName) { RecentFileClick(fileName); });

    QMenu &edit = *menuBar()->addMenu(QStringLiteral("&Edit"));
    AddUndoCommands(edit);
    edit.addSeparator();
    AddCardCommands(edit);
    edit.addSeparator();
    // The trailing placeholder is replaced by SetDefaultFontCaption during FormCreate.
    FDefaultFontAction = AddMenuCommand(edit, "mnuDefaultFont", "&Default Font - ", [this] { mnuDefaultFontClick(); });
    AddMenuCommand(edit, "PersonalInformation1", "&Personal Information", [this] { PersonalInformation1Click(); });
    AddMenuCommand(edit, "mnuSetorChangeBackgroundArt", "&Set or Change Background Art",
                   [this] { mnuSetorChangeBackgroundArtClick(); });
    edit.addSeparator();
    AddMenuCommand(edit, "ChangeCardLayout1", "Change Business Card Layout", [this] { ChangeCardLayout1Click(); });

    QMenu &help = *menuBar()->addMenu(QStringLiteral("&Help"));
    AddMenuCommand(help, "Contents1", "&Contents", [this] { THelp::ShowContents(this); });
    AddMenuCommand(help, "About1", "&About", [this] { About1Click(); });
    AddMenuCommand(help, "ConfigurationInformation1", "Configuration Information",
                   [this] { ConfigurationInformation1Click(); });
    AddMenuCommand(help, "TechnicalSupport1", "Technical Support",
                   [this] { THelp::ShowTopic(this, THelp::htTechnicalSupport); });
    AddMenuCommand(help, "FrequentlyAskedQuestions1", "Frequently Asked Questions",
                   [this] { THelp::ShowTopic(this, THelp::htFrequentlyAskedQuestions); });
    help.addSeparator();
    AddMenuCommand(help, "VisitOurInternetWebsite1", "Visit Our Internet Website",
                   [this] { THelp::ShowWebsite(this); });
}

// ---------------------------------------------------------------- start-up and shut-down

void TMainScreen::FormCreate()
{
    // Printing stays off and FLoading stays up until FormActivate has finished start-up.
    FPrintingAvailable = false;
    FLoading = true;
    FPrintPositions.SelectAll();
    // Preferences come first: the card size below is taken from FPreferences.Layout, and the
    // caption from the font they set.
    LoadPreferences();
    SetCardSizeFromInches();
    SetDefaultFontCaption();
    SetPanelPersonalInfo();
    // Start-up counts as unchanged, so Save and Cancel are hidden.
    SetChangesMade(false);
    FRecentFiles->SetFiles(FSettings.LoadRecentFiles());
    TProgramFolder::CreateFolders();
    Setbuttons();
}

void TMainScreen::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show runs start-up. Later shows, such as after a restore, skip it.
    if (FActivated)
        return;
    FActivated = true;
    // The window previews every key before the focused control.
    if (QWindow *window = windowHandle())
        window->installEventFilter(this);
    // A zero-delay timer runs FormActivate after this event returns and the window has been drawn.
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

// The rest of start-up, once the window is on screen, so that a message
// about the reopened design appears over it.
void TMainScreen::FormActivate()
{
    TFormPlacement::RestoreFormPlacement(*this, ClassName, FSettings);
    // Lets the restored geometry take effect before the card is sized.
    QCoreApplication::processEvents();
    FBusinessCardPanel->SetShape(TCardLayout::CardShape);
    SetCardSizeFromInches();
    FBusinessCardPanel->show();
    QCoreApplication::processEvents();
    // A file named at start-up wins over the most recent file. The recent file is opened only if
    // it still exists, otherwise the card stays untitled.
    if (!FStartupFile.isEmpty()) {
        OpenGivenFile(FStartupFile);
    } else if (!FRecentFiles->IsEmpty() && QFileInfo::exists(FRecentFiles->Files().first())) {
        OpenBCFile(FRecentFiles->Files().first());
    }
    // Opening above can fire change notices, so the design is marked unchanged again afterwards.
    SetChangesMade(false);
    QCoreApplication::processEvents();
    // FLoading is lowered only after pending events have run, so changes queued during loading are
    // not counted.
    FLoading = false;
    // "PDF file" is always offered as a printer, so printing is never
    // disabled for want of a system printer.
    FPrintingAvailable = true;
    Setbuttons();
}

void TMainScreen::closeEvent(QCloseEvent *event)
{
    if (!CheckSaveNeeded()) {
        // Cancelling the save question keeps the window open.
        event->ignore();
        return;
    }
    // The placement is saved only when the window really closes.
    FormClose();
    event->accept();
}

void TMainScreen::FormClose()
{
    try {
        TFormPlacement::SaveFormPlacement(*this, ClassName, FSettings);
    } catch (const EQuandrelError &error) {
        TMessageBoxes::ShowError(this, error.message());
    }
    if (FTipsAssistant)
        FTipsAssistant->close();
}

void TMainScreen::SetStartupFile(const QString &fileName)
{
    // Stored as an absolute path, so the name still points to the same file whatever the current
    // folder is when FormActivate opens it.
    FStartupFile = fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath();
}

void TMainScreen::HandOver(const QString &fileName)
{
    // The minimized flag is cleared, so a window the user minimized comes back when another launch
    // hands it a file.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    if (fileName.isEmpty())
        return;
    // Only the latest name is kept: a second hand-over before the first opens replaces it.
    FPendingHandOver = fileName;
    // Deferred, so the caller returns before any dialog about saving appears.
    QTimer::singleShot(0, this, [this] { OpenPendingHandOver(); });
}

// A dialog (or the start-up) has the user's attention: the design opens
// once it is done, not behind it.
void TMainScreen::OpenPendingHandOver()
{
    if (FPendingHandOver.isEmpty())
        return;
    // It waits in 300 ms steps for as long as start-up is loading or a dialog or pop-up is open.
    if (FLoading || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        QTimer::singleShot(HandOverRetryMs, this, [this] { OpenPendingHandOver(); });
        return;
    }
    const QString fileName = FPendingHandOver;
    // Cleared before asking to save, so a hand-over that arrives during that question schedules
    // its own open instead of being lost.
    FPendingHandOver.clear();
    // If the user cancels the save question, the handed-over file is dropped.
    if (CheckSaveNeeded())
        OpenGivenFile(fileName);
}

void TMainScreen::OpenGivenFile(const QString &fileName)
{
    if (!TDesignFileNames::HasDesignExtension(fileName))
        TMessageBoxes::ShowInformation(this, QStringLiteral("Must be a QDL (Quandrel) file"));
    else if (!QFileInfo(fileName).isFile())
        TMessageBoxes::ShowInformation(this, fileName + QStringLiteral(" does not exist"));
    else
        OpenBCFile(fileName);
}

// ---------------------------------------------------------------- the document

void TMainScreen::SetChangesMade(bool value)
{
    FDocument.SetChangesMade(value);
    ShowChangesMade();
}

void TMainScreen::ShowChangesMade()
{
    const bool changed = FDocument.ChangesMade();
    // Save and Cancel are shown only while there are unsaved changes.
    Cancelbutton->setVisible(changed);
    Savebutton->setVisible(changed);
    // An untitled design offers "Save As", since plain Save needs a file name.
    Savebutton->setText(CurrentFileName().isEmpty() ? QStringLiteral("Save As") : QStringLiteral("Save"));
    FSaveAction->setEnabled(!CurrentFileName().isEmpty());
}

void TMainScreen::Setbuttons()
{
    FSaveAction->setEnabled(!CurrentFileName().isEmpty());
    // The title shows only the file's name, not its folder.
    setWindowTitle(CurrentFileName().isEmpty()
                       ? QStringLiteral("Quandrel")
                       : QStringLiteral("Quandrel - ") + QFileInfo(CurrentFileName()).fileName());
    // FPrintingAvailable is false until FormActivate ends, so printing cannot start during
    // start-up.
    PrintButton->setEnabled(FPrintingAvailable);
    Previewbutton->setEnabled(FPrintingAvailable);
    for (QAction *action : FPrintingActions)
        action->setEnabled(FPrintingAvailable);
}

// A change an undo step records counts through the history; one that no
// step records counts until the design is saved.
void TMainScreen::PanelLabelChanged()
{
    // Notices fired while a design opens, clears or rescales are not edits.
    if (FLoading)
        return;
    FDocument.NoteChange();
    ShowChangesMade();
}

// Returns true when the caller may go on and replace or leave the design: nothing changed, the
// user said No, or the save succeeded. Cancel and a failed save both return false.
bool TMainScreen::CheckSaveNeeded()
{
    if (!ChangesMade())
        return true;
    switch (TMessageBoxes::AskSaveChanges(this)) {
    case TMessageBoxes::TSaveAnswer::saNo:
        return true;
    case TMessageBoxes::TSaveAnswer::saCancel:
        return false;
    case TMessageBoxes::TSaveAnswer::saYes:
        break;
    }
    if (CurrentFileName().isEmpty())
        return mnuSaveAsClick();
    if (!SaveShowingFailure(CurrentFileName()))
        return false;
    // Only a successful save clears the changed state.
    SetChangesMade(false);
    return true;
}

// The surface lets go of its selection before the objects go.
void TMainScreen::ClearDesign()
{
    FBusinessCardPanel->ClearAll();
    FDocument.Clear();
    FBusinessCardPanel->update();
}

void TMainScreen::StartUntitledDesign()
{
    // Like ClearDesign, the surface lets go of its selection before the document starts a new
    // design.
    FBusinessCardPanel->ClearAll();
    FDocument.New();
    FBusinessCardPanel->update();
}

void TMainScreen::OpenBCFile(const QString &fileName)
{
    // Raised for the whole open, so the label notices fired while objects are created are not
    // counted as changes.
    FLoading = true;
    ClearDesign();
    bool opened = false;
    try {
        // The surface is hidden while objects are loaded, then shown again.
        FBusinessCardPanel->hide();
        FDocument.Open(fileName);
        FBusinessCardPanel->show();
        // Set before the art loads: art that fails is reported by LoadCompanionArt and the file
        // still counts as opened and joins the recent list.
        opened = true;
        LoadCompanionArt();
    } catch (const std::exception &) {
        // Untitled, so that no save can go over the file the user had open
        // before, or over the file that failed.
        StartUntitledDesign();
        FBusinessCardPanel->show();
        TMessageBoxes::ShowInformation(this, QStringLiteral("Unable to open ") + fileName
                                                 + QStringLiteral(". Possibly corrupted, possibly not a QDL file"));
    }
    if (opened)
        AddRecentFile(fileName);
    SetChangesMade(false);
    // Pending events run while FLoading is still up, so their change notices are ignored.
    QCoreApplication::processEvents();
    FLoading = false;
    // The title and the Save entry follow the new file name, or its absence after a failed open.
    Setbuttons();
    FBusinessCardPanel->update();
}

// Art that is there but cannot be read costs the picture, not the design:
// the objects stay open and the user hears why the card is bare.
void TMainScreen::LoadCompanionArt()
{
    try {
        FDocument.LoadBackgroundArt();
    } catch (const EQuandrelError &error) {
        TMessageBoxes::ShowError(this, error.message());
    }
}

bool TMainScreen::SaveShowingFailure(const QString &fileName)
{
    try {
        FDocument.Save(fileName);
        return true;
    } catch (const EQuandrelError &error) {
        TMessageBoxes::ShowError(this, error.message());
        return false;
    }
}

void TMainScreen::AddRecentFile(const QString &fileName)
{
    // The in-memory list is updated even if writing it to the settings then fails.
    FRecentFiles->Add(fileName);
    try {
        FSettings.SaveRecentFiles(FRecentFiles->Files());
    } catch (const EQuandrelError &error) {
        TMessageBoxes::ShowError(this, error.message());
    }
}

// ---------------------------------------------------------------- file commands

QString TMainScreen::ChooseDesignFile(const QString &title, const char *dialogName)
{
    QFileDialog dialog(this, title, TProgramFolder::SavedFolder(), DesignFilter);
    dialog.setObjectName(QString::fromLatin1(dialogName));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only an existing file can be chosen, starting in the folder for saved designs.
    dialog.setFileMode(QFileDialog::ExistingFile);
    TFormPlacement::CenterForm(dialog, this);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

QString TMainScreen::ChooseSaveFileName(const QString &proposed)
{
    QFileDialog dialog(this, QStringLiteral("Save As"), TProgramFolder::SavedFolder(), DesignFilter);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("QDL"));
    dialog.selectFile(proposed);
    TFormPlacement::CenterForm(dialog, this);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // The name always ends with the design extension. The dialog's default suffix is added only
    // when the user typed none.
    return TDesignFileNames::WithDesignExtension(dialog.selectedFiles().first());
}

void TMainScreen::New1Click()
{
    if (!CheckSaveNeeded())
        return;
    // FLoading covers the clearing, so the new empty design is not counted as changed.
    FLoading = true;
    StartUntitledDesign();
    SetChangesMade(false);
    FLoading = false;
    Setbuttons();
}

void TMainScreen::Open1Click()
{
    if (!CheckSaveNeeded())
        return;
    const QString fileName = ChooseDesignFile(QStringLiteral("Open Business Card"), "OpenDialog");
    if (fileName.isEmpty())
        return;
    // A typed name can get past the dialog's filter, so the extension is checked again.
    if (!TDesignFileNames::HasDesignExtension(fileName))
        TMessageBoxes::ShowInformation(this, QStringLiteral("Must be a QDL (Quandrel) file"));
    else
        OpenBCFile(fileName);
}

void TMainScreen::RecentFileClick(const QString &fileName)
{
    if (!CheckSaveNeeded()) {
        // Taking the entry off was not saved: the stored list still holds it.
        FRecentFiles->SetFiles(FSettings.LoadRecentFiles());
        return;
    }
    // The file may have gone since it was listed, so it is checked before opening.
    if (QFileInfo::exists(fileName))
        OpenBCFile(fileName);
    else
        TMessageBoxes::ShowInformation(this, fileName + QStringLiteral(" no longer exists"));
}

// No save question is asked: deleting a file leaves the open design as it is, even if that file is
// the one removed.
void TMainScreen::Delete1Click()
{
    const QString fileName = ChooseDesignFile(QStringLiteral("Delete Business Card"), "DeleteDialog");
    if (fileName.isEmpty())
        return;
    if (!TDesignFileNames::HasDesignExtension(fileName)) {
        TMessageBoxes::ShowInformation(this, QStringLiteral("Must be a QDL (Quandrel) file"));
        return;
    }
    if (!TMessageBoxes::AskYesNo(this, QStringLiteral("Delete ") + fileName + QStringLiteral("?"),
                                 QStringLiteral("CONFIRM")))
        return;
    try {
        TDocument::Delete(fileName);
    } catch (const EQuandrelError &error) {
        TMessageBoxes::ShowError(this, error.message());
    }
}

void TMainScreen::mnuSaveClick()
{
    // Stray objects are purged before writing, so they never reach the file.
    FBusinessCardPanel->PurgeStrayObjects();
    if (CurrentFileName().isEmpty()) {
        // Plain Save needs a file name. The menu entry is disabled for untitled designs, and the
        // beep covers any other way in.
        QApplication::beep();
        return;
    }
    if (SaveShowingFailure(CurrentFileName()))
        SetChangesMade(false);
}

// Returns whether the design was written, which CheckSaveNeeded passes on to decide whether its
// caller may continue.
bool TMainScreen::mnuSaveAsClick()
{
    FBusinessCardPanel->PurgeStrayObjects();
    // An untitled design is offered a proposed name for the saved folder. A titled one is offered
    // its own file name in that same folder.
    const QString proposed = CurrentFileName().isEmpty() ? TDesignFileNames::ProposedName(TProgramFolder::SavedFolder())
                                                         : QFileInfo(CurrentFileName()).fileName();
    const QString fileName = ChooseSaveFileName(proposed);
    bool saved = false;
    // The design takes the new name only once it is really there.
    if (!fileName.isEmpty() && SaveShowingFailure(fileName)) {
        SetChangesMade(false);
        AddRecentFile(fileName);
        saved = true;
    }
    // Runs whether or not the save happened, so the title and Save entry show the current file
    // name.
    Setbuttons();
    return saved;
}

void TMainScreen::mnuSaveAsBitmapClick()
{
    ExportCardPicture(TPictureExport{"SaveAsBitmapDialog", QStringLiteral("Save Card As Bitmap"),
                                     QStringLiteral("Bitmap File (*.BMP *.bmp)"), QStringLiteral("BMP"),
                                     QStringLiteral("BusinessCard.Bmp")},
                      [this](const QString &fileName) {
                          SaveCardToBitmap(fileName, TPictureWriter::TFormat::pfBmp);
                          return true;
                      });
}

void TMainScreen::mnuSaveAsJPGClick()
{
    ExportCardPicture(TPictureExport{"SaveasJPGDialog", QStringLiteral("Save Card As JPG"),
                                     QStringLiteral("JPG File (*.JPG *.jpg)"), QStringLiteral("JPG"),
                                     QStringLiteral("BusinessCard.JPG")},
                      [this](const QString &fileName) {
                          SaveCardToBitmap(fileName, TPictureWriter::TFormat::pfJpeg);
                          return true;
                      });
}

void TMainScreen::mnuSaveAsPNGClick()
{
    ExportCardPicture(TPictureExport{"SaveAsPNGDialog", QStringLiteral("Save Card As PNG"),
                                     QStringLiteral("PNG Picture (*.png *.PNG)"), QStringLiteral("png"),
                                     QStringLiteral("BusinessCard.png")},
                      [this](const QString &fileName) {
                          // Cancelling the resolution choice returns false, which makes
                          // ExportCardPicture skip its "Saved as" message.
                          const std::optional<int> dotsPerInch = ChoosePNGResolution();
                          if (!dotsPerInch)
                              return false;
                          SaveCardToPNG(fileName, *dotsPerInch);
                          return true;
                      });
}

void TMainScreen::mnuSaveAsPDFClick()
{
    ExportCardPicture(TPictureExport{"SaveAsPDFDialog", QStringLiteral("Save Card As PDF"),
                                     QStringLiteral("PDF Document (*.pdf *.PDF)"), QStringLiteral("pdf"),
                                     QStringLiteral("BusinessCard.pdf")},
                      [this](const QString &fileName) {
                          SaveCardAsVector(fileName, TCardExport::TVectorFormat::vfPdf);
                          return true;
                      });
}

void TMainScreen::mnuSaveAsSVGClick()
{
    ExportCardPicture(TPictureExport{"SaveAsSVGDialog", QStringLiteral("Save Card As SVG"),
                                     QStringLiteral("SVG Drawing (*.svg *.SVG)"), QStringLiteral("svg"),
                                     QStringLiteral("BusinessCard.svg")},
                      [this](const QString &fileName) {
                          SaveCardAsVector(fileName, TCardExport::TVectorFormat::vfSvg);
                          return true;
                      });
}

// The dialog opens in the program folder whichever folder the design came from.
void TMainScreen::ExportCardPicture(const TPictureExport &kind, const TPictureSaver &save)
{
    // Setbuttons runs on every way out of this method, including cancel and failure.
    const auto refreshButtons = qScopeGuard([this] { Setbuttons(); });
    const QString &current = CurrentFileName();
    const QString proposed = current.isEmpty()
                                 ? TProgramFolder::Path() + kind.UntitledName
                                 : QFileInfo(current).completeBaseName() + QStringLiteral(".") + kind.Extension;
    QFileDialog dialog(this, kind.Title, TProgramFolder::Path(), kind.Filter);
    dialog.setObjectName(QString::fromLatin1(kind.DialogName));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(kind.Extension);
    dialog.selectFile(proposed);
    TFormPlacement::CenterForm(dialog, this);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().first();
    try {
        // A saver returns false when the user backed out of a further choice; nothing is reported
        // then.
        if (!save(fileName))
            return;
    } catch (const EQuandrelError &error) {
        TMessageBoxes::ShowError(this, error.message());
        return;
    }
    TMessageBoxes::ShowInformation(this, QStringLiteral("Saved as ") + fileName);
}

bool TMainScreen::AskForBorder()
{
    return TMessageBoxes::AskYesNo(this, QStringLiteral("Would you like to draw a border around the card?"),
                                   QStringLiteral("Save"));
}

// Built from what an undo step would keep of the design: drawing the copy at
// another zoom moves nothing on the card the user edits.
std::unique_ptr<TDesign> TMainScreen::CardCopy() const
{
    auto copy = std::make_unique<TDesign>();
    // The copy is sized at 100 %, whatever zoom the screen is showing.
    copy->SetSize(FCardSizeAt100.width(), FCardSizeAt100.height());
    copy->SetShape(FDocument.Design().Shape());
    TDesignSnapshot::Take(FDocument).CopyInto(*copy, StandardClasses());
    return copy;
}

// The card at 100 %, framed on request by its outermost pixels.
void TMainScreen::SaveCardToBitmap(const QString &fileName, TPictureWriter::TFormat format)
{
    // The border question comes before the wait cursor, so the user answers with a normal cursor.
    const bool border = AskForBorder();
    const auto busy = BusyCursor();
    // The picture is drawn without the outline border; a square frame is painted here instead when
    // asked for.
    QImage picture = TCardExport::Picture(*CardCopy(), TCardExport::ScreenDotsPerInch, false);
    if (border) {
        QPainter painter(&picture);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        // A one-pixel pen covers the rectangle's right and bottom edges too,
        // so this blackens the outermost row and column on every side.
        painter.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
    }
    TPictureWriter::Write(picture, fileName, format);
}

// The newer formats draw the border as the card's outline, as the batch
// tool's render does, so that it follows a rounded or oval card.
void TMainScreen::SaveCardToPNG(const QString &fileName, int dotsPerInch)
{
    const bool border = AskForBorder();
    const auto busy = BusyCursor();
    // The border flag is passed through, so the export draws the card's own outline.
    TPictureWriter::Write(TCardExport::Picture(*CardCopy(), dotsPerInch, border), fileName,
                          TPictureWriter::TFormat::pfPng);
}

void TMainScreen::SaveCardAsVector(const QString &fileName, TCardExport::TVectorFormat format)
{
    const bool border = AskForBorder();
    const auto busy = BusyCursor();
    // The vector writers take the border flag directly.
    TCardExport::WriteVector(*CardCopy(), fileName, format, border);
}

// Each choice shows the picture's size in pixels, which is what a user
// preparing a picture for a print shop or a web page looks for.
std::optional<int> TMainScreen::ChoosePNGResolution()
{
    static constexpr std::array<int, 3> Resolutions{96, 300, 600};
    QStringList choices;
    for (const int dotsPerInch : Resolutions) {
        // Each resolution scales the 100 % card. A scale of 3.125 turns 336 × 192 into 1050 × 600.
        const double scale = double(dotsPerInch) / TCardExport::ScreenDotsPerInch;
        choices << QStringLiteral("%1 dots per inch (%2 \u00D7 %3 pixels)")
                       .arg(dotsPerInch)
                       .arg(WinMath::RoundHalfEven(FCardSizeAt100.width() * scale))
                       .arg(WinMath::RoundHalfEven(FCardSizeAt100.height() * scale));
    }
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("PNGResolutionDialog"));
    dialog.setWindowTitle(QStringLiteral("PNG Resolution"));
    dialog.setLabelText(QStringLiteral("Resolution of the picture:"));
    dialog.setComboBoxItems(choices);
    dialog.setComboBoxEditable(false);
    // FPNGDotsPerInch must hold one of the three resolutions: its place in Resolutions picks which
    // choice starts selected.
    const auto last = std::find(Resolutions.begin(), Resolutions.end(), FPNGDotsPerInch);
    dialog.setTextValue(choices.at(qsizetype(last - Resolutions.begin())));
    TFormPlacement::CenterForm(dialog, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The chosen text is mapped back to its place in the list, which is the same as its place in
    // Resolutions.
    const qsizetype chosen = choices.indexOf(dialog.textValue());
    if (chosen < 0)
        return std::nullopt;
    // Remembered, so the next PNG export offers the same resolution first.
    FPNGDotsPerInch = Resolutions.at(size_t(chosen));
    return FPNGDotsPerInch;
}

void TMainScreen::SavebuttonClick()
{
    // Untitled designs need a name first, so Save As runs.
    if (CurrentFileName().isEmpty())
        mnuSaveAsClick();
    else
        mnuSaveClick();
}

void TMainScreen::CancelbuttonClick()
{
    if (!TMessageBoxes::AskYesNo(this, QStringLiteral("Cancel all changes?"), QStringLiteral("CANCEL")))
        return;
    // FLoading covers the clearing, so it does not count as a change.
    FLoading = true;
    ClearDesign();
    FLoading = false;
    // A titled design is reloaded from its file. An untitled one is simply left empty.
    if (!CurrentFileName().isEmpty())
        OpenBCFile(CurrentFileName());
    SetChangesMade(false);
    FBusinessCardPanel->update();
}

// ---------------------------------------------------------------- printing

TPrintCommands &TMainScreen::PrintCommands()
{
    if (!FPrintCommands) {
        // Built on first use and kept. It works with the surface, the preferences and the print
        // positions held by this window.
        FPrintCommands = std::make_unique<TPrintCommands>(*this, *FBusinessCardPanel, FPreferences, FPrintPositions,
                                                          FDocument.BackgroundArtFileName(), FSettings);
        // The printer dialogs change preferences, which are written through SavePreferences.
        FPrintCommands->OnSavePreferences = [this] { SavePreferences(); };
    }
    return *FPrintCommands;
}

// ---------------------------------------------------------------- settings commands

void TMainScreen::LoadPreferences()
{
    FPreferences = FSettings.LoadPreferences();
    TFont font;
    // The panel's current font is the starting point; the stored default is then applied over it.
    font.Assign(FBusinessCardPanel->DefaultFont());
    FPreferences.DefaultFont.ApplyTo(font);
    FBusinessCardPanel->SetDefaultFont(font);
}

bool TMainScreen::SavePreferences()
{
    // The surface's current default font is copied into the preferences before they are written.
    FPreferences.DefaultFont = TDefaultFont::FromFont(FBusinessCardPanel->DefaultFont());
    try {
        FSettings.SavePreferences(FPreferences);
        return true;
    } catch (const EQuandrelError &error) {
        TMessageBoxes::ShowError(this, error.message());
        return false;
    }
}

void TMainScreen::mnuDefaultFontClick()
{
    TFont font;
    font.Assign(FBusinessCardPanel->DefaultFont());
    // The settings keep no colour for the default font, so none is offered.
    if (TFontChooser::Choose(this, font, false))
        FBusinessCardPanel->SetDefaultFont(font);
    // The caption refresh, the settings write and the note all run even when the font dialog was
    // cancelled.
    SetDefaultFontCaption();
    SavePreferences();
    TMessageBoxes::ShowInformation(this, QStringLiteral("Note: the default font is used for NEW objects only.\n"
                                                        "To change the font of an existing object, click it\n"
                                                        "with the RIGHT MOUSE BUTTON and select FONT"));
}

void TMainScreen::SetDefaultFontCaption()
{
    const TDefaultFont font = TDefaultFont::FromFont(FBusinessCardPanel->DefaultFont());
    QString caption = QStringLiteral("Default Font: ") + font.Name + QStringLiteral(", ")
        + QString::number(font.Size) + QStringLiteral(" pt ");
    if (font.Bold)
        caption += QStringLiteral(", bold");
    if (font.Italic)
        caption += QStringLiteral(", italic");
    if (font.Underline)
        caption += QStringLiteral(", underline");
    // A face name with "&" would otherwise lose it to the menu's mnemonic.
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    FDefaultFontAction->setText(caption);
}

void TMainScreen::PersonalInformation1Click()
{
    // The preferences are reloaded so the dialog starts from what is stored.
    LoadPreferences();
    TPersonalInformation dialog(this);
    dialog.SetInfo(FPreferences.Personal);
    TFormPlacement::CenterForm(dialog, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    FPreferences.Personal = dialog.Info();
    SavePreferences();
    // The surface gets the new details at once.
    SetPanelPersonalInfo();
}

void TMainScreen::mnuSetorChangeBackgroundArtClick()
{
    TLoadBackGround dialog(this);
    dialog.SetDirectory(TProgramFolder::BackgroundArtFolder());
    // If the card's current art is found in the background art folder, it starts selected in the
    // dialog.
    const QString current = FDocument.FindBackgroundArt(TProgramFolder::BackgroundArtFolder());
    if (!current.isEmpty())
        dialog.SetFileName(current);
    TFormPlacement::CenterForm(dialog, this);
    const int result = dialog.exec();
    if (result == QDialog::Accepted)
        TakeBackgroundArt(dialog.FileName());
    else if (result == TLoadBackGround::NoneResult)
        TakeBackgroundArt(QString());
}

// An empty name takes the art off the card. Art that cannot be read is
// reported and the card keeps what it had.
void TMainScreen::TakeBackgroundArt(const QString &fileName)
{
    // The step is opened before the change, so setting or removing art is recorded as one undo
    // step named "Background Art". It lives until the method returns, on both paths.
    const TUndoStep step = FBusinessCardPanel->BeginStep(QStringLiteral("Background Art"));
    try {
        FDocument.SetBackgroundArt(fileName);
    } catch (const EQuandrelError &error) {
        TMessageBoxes::ShowError(this, error.message());
        return;
    }
    FBusinessCardPanel->update();
}

void TMainScreen::SetPanelPersonalInfo()
{
    FBusinessCardPanel->PersonalInfo = FPreferences.Personal;
}

void TMainScreen::ChangeCardLayout1Click()
{
    LoadPreferences();
    TEditCardLayout dialog(this);
    dialog.SetCardLayout(FPreferences.Layout);
    TFormPlacement::CenterForm(dialog, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    FPreferences.Layout = dialog.CardLayout();
    SavePreferences();
    SetCardSizeFromInches();
}

// The card is sized at 100 %: objects keep their positions, and the zoom
// then scales card and objects together.
void TMainScreen::SetCardSizeFromInches()
{
    {
        // The guard's inner block ends before update(), so the surface is back at its zoom when it
        // repaints.
        const TZoomGuard fullSize = FBusinessCardPanel->AtFullSize();
        // FCardSizeAt100 is the base that ApplyZoom, the exports and the PNG size choices all
        // scale from.
        FCardSizeAt100 = FPreferences.Layout.ScreenSize();
        FBusinessCardPanel->SetCardSize(FCardSizeAt100.width(), FCardSizeAt100.height());
    }
    FBusinessCardPanel->update();
}

// Scaling the card step by step from its last size would round it a pixel
// further off with every step (506 x 287 at 150 %); it is sized from its
// 100 % size instead, as a jump to that zoom would size it.
void TMainScreen::ApplyZoom(float zoom)
{
    FBusinessCardPanel->SetZoom(zoom);
    // Each side is its 100 % length times the zoom, rounded half to even: 337 × 1.5 = 505.5
    // becomes 506.
    FBusinessCardPanel->SetCardSize(WinMath::RoundHalfEven(FCardSizeAt100.width() * double(zoom)),
                                    WinMath::RoundHalfEven(FCardSizeAt100.height() * double(zoom)));
}

// ---------------------------------------------------------------- the card

void TMainScreen::SelectTool(TLPanelState tool)
{
    FBusinessCardPanel->SetPanelState(tool);
}

// Every drawn object returns to the selection tool.
void TMainScreen::BusinessCardPanelDroppedObjectEvent()
{
    FBusinessCardPanel->SetPanelState(TLPanelState::psPointing);
    // setChecked does not emit clicked, so this does not call SelectTool a second time.
    FToolButtons.at(TLPanelState::psPointing)->setChecked(true);
}

void TMainScreen::ShowGridClick()
{
    FBusinessCardPanel->SetShowGrid(ShowGrid->isChecked());
}

void TMainScreen::SnapToGridClick()
{
    FBusinessCardPanel->SetSnapToGrid(SnapToGrid->isChecked());
}

void TMainScreen::ScrollBox1Click()
{
    // A click on the empty area around the card clears the card's selection.
    FBusinessCardPanel->Frame().ClearSelection();
    FBusinessCardPanel->update();
}

void TMainScreen::ZoomSpinnerUpClick()
{
    StepZoom(+1);
}

void TMainScreen::ZoomSpinnerDownClick()
{
    StepZoom(-1);
}

// The zoom is held as a level 0 to 5, so that repeated steps cannot drift
// past 150 % or below 100 %.
void TMainScreen::StepZoom(int delta)
{
    // FLoading covers the rescale, so the label notices it fires are not counted.
    FLoading = true;
    // The selection is cleared before the card changes size.
    FBusinessCardPanel->Frame().ClearSelection();
    const int level = FZoomLevel + delta;
    // A step past either end changes nothing, but the caption below is still refreshed.
    if (level >= 0 && level < ZoomLevels) {
        FZoomLevel = level;
        ApplyZoom(ZoomOfLevel(level));
    }
    // The caption comes from the surface's own zoom, rounded: 1.3 shows "130%".
    ZoomCaption->setText(QString::number(qRound(FBusinessCardPanel->Zoom() * 100)) + QStringLiteral("%"));
    QCoreApplication::processEvents();
    FLoading = false;
}

void TMainScreen::FitCardHolder()
{
    // Margins go on both sides: a 336 × 192 card gives a 356 × 208 holder.
    FCardHolder->resize(FBusinessCardPanel->width() + 2 * CardLeft, FBusinessCardPanel->height() + 2 * CardTop);
}

// Returns true when the key is used up here. Page Up and Page Down move the vertical scroll bar by
// one single step, not a page.
bool TMainScreen::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    QScrollBar *scroll = ScrollBox1->verticalScrollBar();
    switch (key) {
    case Qt::Key_PageUp:
        scroll->setValue(scroll->value() - scroll->singleStep());
        return true;
    case Qt::Key_PageDown:
        scroll->setValue(scroll->value() + scroll->singleStep());
        return true;
    case Qt::Key_Home:
        scroll->setValue(scroll->minimum());
        return true;
    case Qt::Key_End:
        scroll->setValue(scroll->maximum());
        return true;
    default:
        break;
    }
    // The card and its selection frame handle keys that reach them themselves.
    QWidget *focus = QApplication::focusWidget();
    // The surface counts as focused when it or any child of it holds focus.
    const bool cardHasFocus = focus && (focus == FBusinessCardPanel || FBusinessCardPanel->isAncestorOf(focus));
    if (!cardHasFocus)
        FBusinessCardPanel->HandleKey(key, modifiers);
    // The key still goes on to the focused control.
    return false;
}

bool TMainScreen::FormKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    // Only the keypad's plus and minus zoom, and only on release.
    if (!modifiers.testFlag(Qt::KeypadModifier))
        return false;
    if (key == Qt::Key_Plus) {
        ZoomSpinnerUpClick();
        return true;
    }
    if (key == Qt::Key_Minus) {
        ZoomSpinnerDownClick();
        return true;
    }
    return false;
}

bool TMainScreen::IsCardArea(const QObject *watched) const
{
    return watched == FBusinessCardPanel || watched == FCardHolder || watched == ScrollBox1->viewport();
}

bool TMainScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Key events go to the window handle before any widget sees them, which lets the window handle
    // them first.
    if (watched == windowHandle() && windowHandle()) {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            return FormKeyDown(key->key(), key->modifiers());
        }
        if (event->type() == QEvent::KeyRelease) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Auto-repeat releases are skipped, so holding keypad plus steps the zoom once.
            if (!key->isAutoRepeat())
                return FormKeyUp(key->key(), key->modifiers());
        }
        return false;
    }
    if (watched == FBusinessCardPanel && event->type() == QEvent::Resize) {
        // The holder follows every surface resize, including those from zoom and card layout
        // changes.
        FitCardHolder();
        return false;
    }
    if (event->type() == QEvent::Wheel && IsCardArea(watched)
        && static_cast<QWheelEvent *>(event)->modifiers().testFlag(Qt::ControlModifier)) {
        // Ctrl with the wheel over the card steps the zoom, as the spinner does.
        const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
        if (delta != 0)
            StepZoom(delta > 0 ? +1 : -1);
        // A Ctrl+wheel over the card is used up even when it has no vertical movement, so the area
        // does not also scroll.
        return true;
    }
    // Clicks on the surface itself are left to the surface; only the empty area around it clears
    // the selection.
    if ((watched == FCardHolder || watched == ScrollBox1->viewport()) && event->type() == QEvent::MouseButtonPress) {
        ScrollBox1Click();
        return false;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- help

void TMainScreen::About1Click()
{
    TAboutBox about(this);
    TFormPlacement::CenterForm(about, this);
    about.exec();
}

// Asking the print system for its queues may take a moment.
QStringList TMainScreen::ConfigurationReport() const
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto normalCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    const TLinuxSystemSource system;
    const TConfigurationReport::TProgramFacts program{TProgramFolder::Path(), FPreferences.DefaultFont,
                                                      FPreferences.Nudges};
    // The report combines facts from the system with the program folder, default font and nudges
    // from the preferences.
    return TConfigurationReport::Lines(system, program);
}

void TMainScreen::ConfigurationInformation1Click()
{
    TConfigurationInfo window(ConfigurationReport(), this);
    TFormPlacement::CenterForm(window, this);
    window.exec();
}

void TMainScreen::AssistButtonClick()
{
    // The assistant is created on first use; later clicks show and raise it. It deletes itself
    // when closed.
    if (!FTipsAssistant) {
        FTipsAssistant = new TTipsAssistant(this);
        FTipsAssistant->setAttribute(Qt::WA_DeleteOnClose);
        TFormPlacement::CenterForm(*FTipsAssistant, this);
    }
    FTipsAssistant->show();
    FTipsAssistant->raise();
    FTipsAssistant->activateWindow();
}
