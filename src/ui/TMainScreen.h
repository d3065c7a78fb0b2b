#pragma once

#include "core/TCardExport.h"
#include "core/TDocument.h"
#include "platform/pictures/TPictureWriter.h"
#include "settings/TPreferences.h"
#include "settings/TSettingsFile.h"
#include "printing/TPrintPositions.h"
#include "ui/TGBusinessCardPanel32.h"

#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolButton;
class TPrintCommands;
class TRecentFilesMenu;
class TTipsAssistant;
class TZoomSpinner;

// The application's only permanent window: the card in a scroll box, the
// drawing tools above it, zoom and the file buttons below it, and the menus.
// It holds the document (the open design file, whether it has unsaved
// changes, its background art) and asks the user what the document cannot
// decide alone; it keeps the settings the dialogs edit.
class TMainScreen : public QMainWindow
{
public:
    static constexpr int ZoomLevels = 6;

    explicit TMainScreen(QWidget *parent = nullptr);
    ~TMainScreen() override;

    // A design named on the command line: opened at first activation in
    // place of the most recent one.
    void SetStartupFile(const QString &fileName);
    // A later start of the program handed over its design file (empty for
    // none): come to the front and open it once no dialog is in the way.
    void HandOver(const QString &fileName);

    TGBusinessCardPanel32 &BusinessCardPanel() const { return *FBusinessCardPanel; }
    bool ChangesMade() const { return FDocument.ChangesMade(); }
    // True from creation until the first activation is done, and while a
    // design is opened, cleared or zoomed: changes then are not the user's.
    bool Loading() const { return FLoading; }
    const QString &CurrentFileName() const { return FDocument.FileName(); }
    const QString &BackgroundArtFileName() const { return FDocument.BackgroundArtFileName(); }
    bool PrintingAvailable() const { return FPrintingAvailable; }
    const TPrintPositions &PrintPositions() const { return FPrintPositions; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The window's parts.
    void CreateControls();
    QWidget *CreateToolBar();
    QWidget *CreateBottomBar();
    void CreateMenus();
    QToolButton *AddToolButton(QHBoxLayout &bar, const char *name, const QString &hint, TLPanelState tool);
    QToolButton *AddToggle(QHBoxLayout &bar, const char *name, const char *hint);
    QPushButton *AddBarButton(QHBoxLayout &bar, const char *name, const char *caption, std::function<void()> command);
    QAction *AddMenuCommand(QMenu &menu, const char *name, const char *caption, std::function<void()> command);
    void AddUndoCommands(QMenu &edit);
    void UpdateUndoCommands();
    void AddCardCommands(QMenu &edit);
    void SelectAllOnCard();
    bool IsCardArea(const QObject *watched) const;
    static void GiveWhatsThis(QWidget &control, const QString &text);

    // Start-up and shut-down.
    void FormCreate();
    void FormActivate();
    void FormClose();

    // The document.
    void SetChangesMade(bool value);
    // The Save and Cancel buttons and the Save entry follow the document.
    void ShowChangesMade();
    void Setbuttons();
    void PanelLabelChanged();
    // Offers to save unsaved changes; false when the command that asks must
    // not go on (the user cancelled, or the save did not happen).
    bool CheckSaveNeeded();
    void OpenBCFile(const QString &fileName);
    // Shows the art the open design's companion names, when it can be read.
    void LoadCompanionArt();
    // Saves, or shows why it could not; true when saved.
    bool SaveShowingFailure(const QString &fileName);
    void ClearDesign();
    // An empty card under no file name.
    void StartUntitledDesign();
    void OpenGivenFile(const QString &fileName);
    void OpenPendingHandOver();
    void AddRecentFile(const QString &fileName);

    // File commands.
    void New1Click();
    void Open1Click();
    void Delete1Click();
    void mnuSaveClick();
    // True when the design was saved under the chosen name.
    bool mnuSaveAsClick();
    void SavebuttonClick();
    void CancelbuttonClick();
    void RecentFileClick(const QString &fileName);
    // Picture export of the card. Every picture is drawn from a copy of the
    // design, so that the card on screen keeps its zoom, selection and undo
    // history, and an export is no save: the unsaved-changes flag stays.
    struct TPictureExport {
        const char *DialogName;
        QString Title;
        QString Filter;
        QString Extension;
        QString UntitledName;
    };
    // Writes the picture to the chosen file; false when the user cancelled
    // a question that followed the file dialog, and nothing was written.
    using TPictureSaver = std::function<bool(const QString &fileName)>;
    void mnuSaveAsBitmapClick();
    void mnuSaveAsJPGClick();
    void mnuSaveAsPNGClick();
    void mnuSaveAsPDFClick();
    void mnuSaveAsSVGClick();
    void ExportCardPicture(const TPictureExport &kind, const TPictureSaver &save);
    // Each asks about the border and writes the picture; raises
    // EQuandrelError when the file cannot be written.
    void SaveCardToBitmap(const QString &fileName, TPictureWriter::TFormat format);
    void SaveCardToPNG(const QString &fileName, int dotsPerInch);
    void SaveCardAsVector(const QString &fileName, TCardExport::TVectorFormat format);
    // The resolution of a PNG picture, offered as the last one chosen; none
    // when the user cancelled.
    std::optional<int> ChoosePNGResolution();
    bool AskForBorder();
    // A copy of the design at 100 %, for a picture to be drawn from at any size.
    std::unique_ptr<TDesign> CardCopy() const;
    QString ChooseDesignFile(const QString &title, const char *dialogName);
    QString ChooseSaveFileName(const QString &proposed);

    // Settings commands.
    void LoadPreferences();
    bool SavePreferences();
    void mnuDefaultFontClick();
    void SetDefaultFontCaption();
    void PersonalInformation1Click();
    void mnuSetorChangeBackgroundArtClick();
    void TakeBackgroundArt(const QString &fileName);
    void SetPanelPersonalInfo();
    void ChangeCardLayout1Click();
    void SetCardSizeFromInches();

    // The card.
    void SelectTool(TLPanelState tool);
    void BusinessCardPanelDroppedObjectEvent();
    void ShowGridClick();
    void SnapToGridClick();
    void ScrollBox1Click();
    void ZoomSpinnerUpClick();
    void ZoomSpinnerDownClick();
    void StepZoom(int delta);
    void ApplyZoom(float zoom);
    void FitCardHolder();
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    bool FormKeyUp(int key, Qt::KeyboardModifiers modifiers);

    // Printing: the commands are made on first use.
    TPrintCommands &PrintCommands();

    // Help.
    void About1Click();
    void ConfigurationInformation1Click();
    QStringList ConfigurationReport() const;
    void AssistButtonClick();

    TDocument FDocument;
    TSettingsFile FSettings;
    TPreferences FPreferences;
    TPrintPositions FPrintPositions;
    QString FStartupFile;
    QString FPendingHandOver;
    bool FLoading = true;
    bool FPrintingAvailable = false;
    bool FActivated = false;
    int FZoomLevel = 0;
    QSize FCardSizeAt100;
    // The resolution last chosen for a PNG picture, offered again while the program runs.
    int FPNGDotsPerInch = 300;

    QScrollArea *ScrollBox1 = nullptr;
    QWidget *FCardHolder = nullptr;
    TGBusinessCardPanel32 *FBusinessCardPanel = nullptr;
    QButtonGroup *FToolGroup = nullptr;
    std::map<TLPanelState, QToolButton *> FToolButtons;
    QToolButton *ShowGrid = nullptr;
    QToolButton *SnapToGrid = nullptr;
    QToolButton *SetBackgroundArtButton = nullptr;
    TZoomSpinner *ZoomSpinner = nullptr;
    QLabel *ZoomCaption = nullptr;
    QPushButton *Savebutton = nullptr;
    QPushButton *Cancelbutton = nullptr;
    QPushButton *PrintButton = nullptr;
    QPushButton *Previewbutton = nullptr;

    QMenu *FFileMenu = nullptr;
    QAction *FSaveAction = nullptr;
    QAction *FDefaultFontAction = nullptr;
    QAction *FUndoAction = nullptr;
    QAction *FRedoAction = nullptr;
    std::vector<QAction *> FPrintingActions;
    std::unique_ptr<TRecentFilesMenu> FRecentFiles;
    std::unique_ptr<TPrintCommands> FPrintCommands;
    QPointer<TTipsAssistant> FTipsAssistant;
};
