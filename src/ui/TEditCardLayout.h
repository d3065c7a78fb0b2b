#pragma once

#include "platform/TProgramFolder.h"
#include "printing/TCardLayout.h"
#include "settings/TSettingsFile.h"

#include <QDialog>
#include <array>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TNumEdit;

// The "Business Card Layout" dialog: card size, pitches, margins, counts and
// paper, typed in inches or millimetres or taken from the predefined layouts:
// the card stocks, which a search field narrows by maker and product number,
// and after them the layouts the user saved under names of their own.
// Lengths show in millimetres only here; the record always holds inches.
class TEditCardLayout : public QDialog
{
public:
    // Own layouts are read from and saved into the settings file at once,
    // whether the dialog ends with OK or not.
    explicit TEditCardLayout(QWidget *parent = nullptr,
                             const TSettingsFile &settings = TSettingsFile(TProgramFolder::SettingsFileName()));

    // Checks "Use &Millimeters" when the layout says so and fills the
    // controls from it.
    void SetCardLayout(const TCardLayout &layout);
    // After OK: the entered layout, with UseMM from "Use &Millimeters".
    const TCardLayout &CardLayout() const { return FLayout; }

    // OK: takes the entries and closes only when they pass the checks.
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void FillEditsFromValues();
    // Lists the stocks and own layouts the search lets through and shows the
    // current choice among them, or nothing when it is not listed.
    void FillPredefinedList();
    void PredefinedLayoutsChange(int row);
    void SaveLayoutAsClick();
    void RemoveLayoutClick();
    bool StoreCustomLayouts(const std::vector<TCardLayout::TPredefined> &layouts);
    const TCardLayout::TPredefined *ChosenCustomLayout() const;
    // The entries as OK takes them, after the field being edited is left.
    TCardLayout EnteredLayout();
    void InchesbuttonClick();
    void MMButtonClick();
    void eCardwidthExit();
    void eCardHeightExit();
    void OkButtonClick();
    bool ValidCard(const TCardLayout &layout);
    float EnteredInches(const TNumEdit &edit) const;
    std::array<TNumEdit *, 6> LengthEdits() const;

    QLineEdit *StockSearch = nullptr;
    QComboBox *PredefinedLayouts = nullptr;
    QPushButton *SaveLayoutButton = nullptr;
    QPushButton *RemoveLayoutButton = nullptr;
    QRadioButton *Inchesbutton = nullptr;
    QRadioButton *MMButton = nullptr;
    TNumEdit *eCardwidth = nullptr;
    TNumEdit *eCardHeight = nullptr;
    TNumEdit *eHorizPitch = nullptr;
    TNumEdit *eVertPitch = nullptr;
    QSpinBox *enbracross = nullptr;
    QSpinBox *enbrdown = nullptr;
    TNumEdit *eleftmarg = nullptr;
    TNumEdit *etopmarg = nullptr;
    QComboBox *epapersize = nullptr;

    TCardLayout FLayout;
    TSettingsFile FSettings;
    std::vector<TCardLayout::TPredefined> FCustomLayouts;
    // The unit the six length fields show now.
    bool FShowsMillimetres = false;
};
