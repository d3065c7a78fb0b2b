/*
 * A dialog that edits the sheet layout for business cards: card size, pitch, counts, margins and
 * paper. FLayout holds the values in inches, and the edits show them in inches or millimetres,
 * with FShowsMillimetres telling which. EnteredLayout reads the edits back into a copy of FLayout,
 * which OK checks before keeping it. A searchable list offers the shipped card stocks and, after a
 * separator, the user's own layouts; these are kept in FCustomLayouts and written to the settings
 * file on every save or removal. Choosing an entry fills the edits, and the choice is remembered
 * by stock index or by own-layout name.
 */
#include "ui/TEditCardLayout.h"

#include "platform/EQuandrelError.h"
#include "printing/TCardStocks.h"
#include "ui/TDialogStrip.h"
#include "ui/TMessageBoxes.h"
#include "ui/TNumEdit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The list opens showing up to 13 entries before it scrolls.
constexpr int VisiblePredefinedEntries = 13;
constexpr int InchDecimals = 3;
constexpr int MillimetreDecimals = 2;
// What a list entry stands for: the stock's index, or the own layout's name.
constexpr int StockIndexRole = Qt::UserRole;
// Two roles, so an entry's kind is told by which role holds data; ChosenCustomLayout looks only at
// the name role.
constexpr int CustomNameRole = Qt::UserRole + 1;

// The format is set before the value, so the value is shown in the new unit's format.
void showInInches(TNumEdit &edit, double inches)
{
    edit.SetFormat(&TCardLayout::FormatInches, InchDecimals);
    edit.SetValue(inches);
}

void showInMillimetres(TNumEdit &edit, double millimetres)
{
    edit.SetFormat(&TCardLayout::FormatMillimetres, MillimetreDecimals);
    edit.SetValue(millimetres);
}

TNumEdit *lengthEdit(QWidget *parent, const char *name, const QString &whatsThis)
{
    auto *edit = new TNumEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    TDialogStrip::SetWhatsThis(*edit, whatsThis);
    return edit;
}

QSpinBox *countSpin(QWidget *parent, const char *name, int maximum, const QString &whatsThis)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    // At least 1, so a sheet always holds at least one card across and one row down.
    spin->setRange(1, maximum);
    TDialogStrip::SetWhatsThis(*spin, whatsThis);
    return spin;
}

void addField(QGridLayout &grid, int row, int column, const QString &caption, QWidget *field)
{
    auto *label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    // Each field column takes two grid columns, caption at 2c and field at 2c+1, so field column 1
    // uses grid columns 2 and 3.
    grid.addWidget(label, row, column * 2);
    grid.addWidget(field, row, column * 2 + 1);
}

} // namespace

// The own layouts are read from the settings once, here; after that, StoreCustomLayouts keeps them
// in step with the file.
TEditCardLayout::TEditCardLayout(QWidget *parent, const TSettingsFile &settings)
    : QDialog(parent), FSettings(settings), FCustomLayouts(settings.LoadCustomLayouts())
{
    setWindowTitle(QStringLiteral("Business Card Layout"));
    // The controls come first, since filling the list and the edits reads them; SetCardLayout
    // refills both later.
    CreateControls();
    FillPredefinedList();
    FillEditsFromValues();
}

void TEditCardLayout::CreateControls()
{
    StockSearch = new QLineEdit(this);
    StockSearch->setObjectName(QStringLiteral("StockSearch"));
    StockSearch->setClearButtonEnabled(true);
    StockSearch->setPlaceholderText(QStringLiteral("Maker or product number, e.g. 5371 or Zweckform"));
    TDialogStrip::SetWhatsThis(*StockSearch,
                               QStringLiteral("Narrows the predefined layouts to those whose maker, product number "
                                              "or name holds every word typed here. Enter opens the list."));
    // Every keystroke rebuilds the list, and the chosen entry stays chosen only while it matches
    // the search.
    connect(StockSearch, &QLineEdit::textChanged, this, [this] { FillPredefinedList(); });
    // The filter is eventFilter below, which redirects Enter.
    StockSearch->installEventFilter(this);

    PredefinedLayouts = new QComboBox(this);
    PredefinedLayouts->setObjectName(QStringLiteral("PredefinedLayouts"));
    PredefinedLayouts->setMaxVisibleItems(VisiblePredefinedEntries);
    TDialogStrip::SetWhatsThis(*PredefinedLayouts,
                               QStringLiteral("Card stock whose sizes and margins are known: choosing one fills in "
                                              "every field below."));
    // Only a choice of the user's: filling the dialog sets the index without
    // this signal.
    connect(PredefinedLayouts, &QComboBox::activated, this, [this](int row) { PredefinedLayoutsChange(row); });

    SaveLayoutButton = new QPushButton(QStringLiteral("Save Layout &As..."), this);
    SaveLayoutButton->setObjectName(QStringLiteral("SaveLayoutButton"));
    // Not auto-default, so Enter in a field presses OK rather than this button.
    SaveLayoutButton->setAutoDefault(false);
    TDialogStrip::SetWhatsThis(*SaveLayoutButton,
                               QStringLiteral("Keeps the values below under a name of your own, listed after the card "
                                              "stocks."));
    connect(SaveLayoutButton, &QPushButton::clicked, this, [this] { SaveLayoutAsClick(); });
    RemoveLayoutButton = new QPushButton(QStringLiteral("&Remove Layout"), this);
    RemoveLayoutButton->setObjectName(QStringLiteral("RemoveLayoutButton"));
    RemoveLayoutButton->setAutoDefault(false);
    TDialogStrip::SetWhatsThis(*RemoveLayoutButton, QStringLiteral("Removes the chosen layout of your own."));
    connect(RemoveLayoutButton, &QPushButton::clicked, this, [this] { RemoveLayoutClick(); });

    Inchesbutton = new QRadioButton(QStringLiteral("Use &Inches"), this);
    Inchesbutton->setObjectName(QStringLiteral("Inchesbutton"));
    Inchesbutton->setChecked(true);
    TDialogStrip::SetWhatsThis(*Inchesbutton, QStringLiteral("Shows and takes the lengths in inches."));
    connect(Inchesbutton, &QRadioButton::clicked, this, [this] { InchesbuttonClick(); });
    MMButton = new QRadioButton(QStringLiteral("Use &Millimeters"), this);
    MMButton->setObjectName(QStringLiteral("MMButton"));
    TDialogStrip::SetWhatsThis(*MMButton, QStringLiteral("Shows and takes the lengths in millimetres."));
    // Bound to clicked, which setChecked does not emit, so SetCardLayout's check does not convert
    // anything; FillEditsFromValues does the conversion instead.
    connect(MMButton, &QRadioButton::clicked, this, [this] { MMButtonClick(); });

    eCardwidth = lengthEdit(this, "eCardwidth", QStringLiteral("The width of one card."));
    // Only width and height have exit rules; each raises its pitch to at least the card size.
    eCardwidth->OnExit = [this] { eCardwidthExit(); };
    eCardHeight = lengthEdit(this, "eCardHeight", QStringLiteral("The height of one card."));
    eCardHeight->OnExit = [this] { eCardHeightExit(); };
    eHorizPitch = lengthEdit(this, "eHorizPitch",
                             QStringLiteral("The distance from the left edge of one card to the left edge of the "
                                            "next card in the same row."));
    eVertPitch = lengthEdit(this, "eVertPitch",
                            QStringLiteral("The distance from the top edge of one row of cards to the top edge of "
                                           "the next row."));
    enbracross
        = countSpin(this, "enbracross", TCardLayout::MaxAcross, QStringLiteral("How many cards go across the sheet."));
    enbrdown = countSpin(this, "enbrdown", TCardLayout::MaxDown,
                         QStringLiteral("How many rows of cards go down the sheet."));
    eleftmarg = lengthEdit(this, "eleftmarg",
                           QStringLiteral("The distance from the left edge of the paper to the first column of "
                                          "cards."));
    etopmarg = lengthEdit(this, "etopmarg",
                          QStringLiteral("The distance from the top edge of the paper to the first row of cards."));

    epapersize = new QComboBox(this);
    epapersize->setObjectName(QStringLiteral("epapersize"));
    epapersize->addItems(TCardLayout::PaperListEntries());
    TDialogStrip::SetWhatsThis(*epapersize, QStringLiteral("The size of the sheet the cards are printed on."));

    auto *predefined = new QGridLayout;
    auto *searchLabel = new QLabel(QStringLiteral("&Search"), this);
    searchLabel->setBuddy(StockSearch);
    predefined->addWidget(searchLabel, 0, 0);
    predefined->addWidget(StockSearch, 0, 1);
    auto *predefinedLabel = new QLabel(QStringLiteral("Predefined Layouts"), this);
    predefinedLabel->setBuddy(PredefinedLayouts);
    predefined->addWidget(predefinedLabel, 1, 0);
    predefined->addWidget(PredefinedLayouts, 1, 1);
    auto *ownLayoutButtons = new QHBoxLayout;
    ownLayoutButtons->addStretch();
    ownLayoutButtons->addWidget(SaveLayoutButton);
    ownLayoutButtons->addWidget(RemoveLayoutButton);
    predefined->addLayout(ownLayoutButtons, 2, 1);
    predefined->setColumnStretch(1, 1);

    auto *units = new QGroupBox(this);
    auto *unitsRow = new QHBoxLayout(units);
    unitsRow->addWidget(Inchesbutton);
    unitsRow->addWidget(MMButton);

    auto *fields = new QGridLayout;
    addField(*fields, 0, 0, QStringLiteral("Card Width"), eCardwidth);
    addField(*fields, 0, 1, QStringLiteral("Card Height"), eCardHeight);
    addField(*fields, 1, 0, QStringLiteral("Horizontal Pitch"), eHorizPitch);
    addField(*fields, 1, 1, QStringLiteral("Vertical Pitch"), eVertPitch);
    addField(*fields, 2, 0, QStringLiteral("# across"), enbracross);
    addField(*fields, 2, 1, QStringLiteral("# down"), enbrdown);
    addField(*fields, 3, 0, QStringLiteral("Left Margin"), eleftmarg);
    addField(*fields, 3, 1, QStringLiteral("Top Margin"), etopmarg);
    addField(*fields, 4, 0, QStringLiteral("Paper size"), epapersize);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(predefined);
    layout->addWidget(units);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(TDialogStrip::Create(*this, THelp::htCardLayout));
}

// The six length edits in one fixed order, for the unit conversions; the two counts are not
// lengths and are left out.
std::array<TNumEdit *, 6> TEditCardLayout::LengthEdits() const
{
    return {eCardwidth, eCardHeight, eHorizPitch, eVertPitch, eleftmarg, etopmarg};
}

void TEditCardLayout::SetCardLayout(const TCardLayout &layout)
{
    // Only the radio button is set from UseMM here; the edits are converted at the end of
    // FillEditsFromValues.
    FLayout = layout;
    (layout.UseMM ? MMButton : Inchesbutton)->setChecked(true);
    FillPredefinedList();
    FillEditsFromValues();
}

void TEditCardLayout::FillPredefinedList()
{
    const QString filter = StockSearch->text();
    // Rebuilt from scratch on each call; clearing also drops the current index, which is set again
    // at the end.
    PredefinedLayouts->clear();
    int chosenRow = -1;
    for (const TCardLayout::TPredefined &stock : TCardStocks::Shipped().Entries()) {
        if (!TCardStocks::Matches(stock, filter))
            continue;
        // An own layout's name wins over the stock index, so a stock is marked chosen only when no
        // own layout is named.
        if (FLayout.CustomLayout.isEmpty() && stock.Index == FLayout.PredefLayout)
            chosenRow = PredefinedLayouts->count();
        PredefinedLayouts->addItem(stock.Name);
        PredefinedLayouts->setItemData(PredefinedLayouts->count() - 1, stock.Index, StockIndexRole);
    }
    // No separator is needed when no stock matched; otherwise one goes in before the first
    // matching own layout only.
    bool separated = PredefinedLayouts->count() == 0;
    for (const TCardLayout::TPredefined &own : FCustomLayouts) {
        if (!TCardStocks::Matches(own, filter))
            continue;
        if (!separated)
            PredefinedLayouts->insertSeparator(PredefinedLayouts->count());
        separated = true;
        // Names compare ignoring case, just as saving treats "Mine" and "mine" as one layout.
        if (own.Name.compare(FLayout.CustomLayout, Qt::CaseInsensitive) == 0)
            chosenRow = PredefinedLayouts->count();
        PredefinedLayouts->addItem(QStringLiteral("%1 (my layout)").arg(own.Name));
        PredefinedLayouts->setItemData(PredefinedLayouts->count() - 1, own.Name, CustomNameRole);
    }
    // -1 leaves nothing chosen when the chosen entry is filtered out or none was chosen.
    PredefinedLayouts->setCurrentIndex(chosenRow);
    RemoveLayoutButton->setEnabled(ChosenCustomLayout() != nullptr);
}

const TCardLayout::TPredefined *TEditCardLayout::ChosenCustomLayout() const
{
    // Stock entries and separators carry no name in this role, so they give nullptr.
    const QString name = PredefinedLayouts->currentData(CustomNameRole).toString();
    if (name.isEmpty())
        return nullptr;
    // Matched exactly here, unlike the case-insensitive match in FillPredefinedList, because the
    // name was taken from this same list.
    const auto found = std::find_if(FCustomLayouts.begin(), FCustomLayouts.end(),
                                    [&name](const TCardLayout::TPredefined &own) { return own.Name == name; });
    // The pointer is into FCustomLayouts and stays valid only until that vector is assigned in
    // StoreCustomLayouts.
    return found == FCustomLayouts.end() ? nullptr : &*found;
}

void TEditCardLayout::FillEditsFromValues()
{
    // Always shown in inches first, with the flag reset, so the millimetre conversion below starts
    // from inch values.
    showInInches(*eCardwidth, FLayout.Width);
    showInInches(*eCardHeight, FLayout.Height);
    showInInches(*eHorizPitch, FLayout.HPitch);
    showInInches(*eVertPitch, FLayout.VPitch);
    showInInches(*eleftmarg, FLayout.LeftMargin);
    showInInches(*etopmarg, FLayout.TopMargin);
    FShowsMillimetres = false;
    enbracross->setValue(FLayout.Across);
    enbrdown->setValue(FLayout.Down);
    // A code the list has no entry for shows as the empty entry, which keeps
    // the code when OK is pressed.
    const int paperEntry = TCardLayout::PaperListIndex(FLayout.Papersize);
    epapersize->setCurrentIndex(paperEntry >= 0 ? paperEntry : epapersize->count() - 1);
    if (MMButton->isChecked())
        MMButtonClick();
}

// The choice is kept by the stock's index or the own layout's name, never by
// its row, which depends on the search.
void TEditCardLayout::PredefinedLayoutsChange(int row)
{
    // Reads the current entry, which activated has already made the given row.
    if (const TCardLayout::TPredefined *own = ChosenCustomLayout()) {
        FLayout.ApplyPredefined(*own);
        // -1 marks the layout as an own layout rather than a stock.
        FLayout.PredefLayout = -1;
        FLayout.CustomLayout = own->Name;
    } else {
        const QVariant index = PredefinedLayouts->itemData(row, StockIndexRole);
        // An entry with no stock index, or one that ApplyPredefined refuses, leaves the layout and
        // the fields unchanged.
        if (!index.isValid() || !FLayout.ApplyPredefined(index.toInt()))
            return;
        FLayout.PredefLayout = index.toInt();
        FLayout.CustomLayout.clear();
    }
    RemoveLayoutButton->setEnabled(ChosenCustomLayout() != nullptr);
    FillEditsFromValues();
}

void TEditCardLayout::SaveLayoutAsClick()
{
    // Validated first, so an invalid layout is never stored under a name.
    const TCardLayout entered = EnteredLayout();
    if (!ValidCard(entered))
        return;
    bool given = false;
    // The current own name is offered as the default, so saving over it again takes one
    // confirmation; simplified turns "  My   cards " into "My cards".
    const QString name = QInputDialog::getText(this, QStringLiteral("Save Layout As"),
                                               QStringLiteral("Name of the layout:"), QLineEdit::Normal,
                                               FLayout.CustomLayout, &given)
                             .simplified();
    // Cancel, or a name of only spaces, does nothing.
    if (!given || name.isEmpty())
        return;
    if (!TSettingsFile::IsCustomLayoutName(name)) {
        TMessageBoxes::ShowInformation(this, QStringLiteral("A layout name has at most 80 characters, holds no \"=\" "
                                                            "and does not start with \"[\" or \";\"."));
        return;
    }
    // Changes go to a copy; FCustomLayouts changes only if the settings file takes it.
    std::vector<TCardLayout::TPredefined> layouts = FCustomLayouts;
    const auto same = std::find_if(layouts.begin(), layouts.end(), [&name](const TCardLayout::TPredefined &own) {
        return own.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
    // Either way, the stored entry takes the newly typed name, so a change of case is kept.
    if (same == layouts.end()) {
        layouts.push_back(entered.AsCustom(name));
    } else {
        if (!TMessageBoxes::AskYesNo(
                this, QStringLiteral("A layout named \"%1\" already exists. Replace it?").arg(same->Name),
                QStringLiteral("Save Layout As")))
            return;
        *same = entered.AsCustom(name);
    }
    // If the settings file refuses, the dialog stays as it was, with the error already shown.
    if (!StoreCustomLayouts(layouts))
        return;
    // The saved values become the layout, chosen by their new name.
    FLayout = entered;
    FLayout.PredefLayout = -1;
    FLayout.CustomLayout = name;
    FillPredefinedList();
}

void TEditCardLayout::RemoveLayoutClick()
{
    const TCardLayout::TPredefined *own = ChosenCustomLayout();
    if (!own || !TMessageBoxes::AskYesNo(this, QStringLiteral("Remove the layout \"%1\"?").arg(own->Name),
                                         QStringLiteral("Remove Layout")))
        return;
    // The name is copied before the vector it points into is replaced.
    const QString name = own->Name;
    std::vector<TCardLayout::TPredefined> layouts = FCustomLayouts;
    // own points into FCustomLayouts, so its distance from data() is also its index in the copy.
    layouts.erase(layouts.begin() + (own - FCustomLayouts.data()));
    if (!StoreCustomLayouts(layouts))
        return;
    // The values stay in the fields; they just no longer have a name.
    if (FLayout.CustomLayout.compare(name, Qt::CaseInsensitive) == 0)
        FLayout.CustomLayout.clear();
    // Rebuilt so the removed entry disappears and Remove is disabled again.
    FillPredefinedList();
}

bool TEditCardLayout::StoreCustomLayouts(const std::vector<TCardLayout::TPredefined> &layouts)
{
    try {
        // On failure the error's message is shown, and nothing changes.
        FSettings.SaveCustomLayouts(layouts);
    } catch (const EQuandrelError &error) {
        TMessageBoxes::ShowError(this, error.message());
        return false;
    }
    // Assigned only after the save succeeded, which keeps memory and file in step.
    FCustomLayouts = layouts;
    return true;
}

bool TEditCardLayout::eventFilter(QObject *watched, QEvent *event)
{
    // Enter after a search opens the narrowed list rather than pressing OK
    // with a layout not yet chosen; without a search it is OK, as anywhere.
    if (watched == StockSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // With nothing in the list there is nothing to open, so Enter falls through to OK.
        const bool searching = !StockSearch->text().isEmpty() && PredefinedLayouts->count() > 0;
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && searching) {
            PredefinedLayouts->setFocus(Qt::OtherFocusReason);
            PredefinedLayouts->showPopup();
            // Returning true swallows the key, so the dialog's default button never sees it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Switching units converts the exact values the fields hold, not their
// displayed decimals, so switching back and forth loses nothing.
void TEditCardLayout::MMButtonClick()
{
    // The flag, not the radio button, tells which unit the fields hold, so clicking the already
    // checked button again does nothing.
    if (FShowsMillimetres)
        return;
    // For example, 3.5 in becomes 88.9 mm.
    for (TNumEdit *edit : LengthEdits())
        showInMillimetres(*edit, TCardLayout::InchesToMillimetres(edit->Value()));
    FShowsMillimetres = true;
}

void TEditCardLayout::InchesbuttonClick()
{
    if (!FShowsMillimetres)
        return;
    for (TNumEdit *edit : LengthEdits())
        showInInches(*edit, TCardLayout::MillimetresToInches(edit->Value()));
    FShowsMillimetres = false;
}

void TEditCardLayout::eCardwidthExit()
{
    // The pitch is never left below the card: a width of 3.5 with a pitch of 3 sets the pitch to
    // 3.5, in whichever unit is shown.
    if (eCardwidth->Value() > eHorizPitch->Value())
        eHorizPitch->SetValue(eCardwidth->Value());
}

void TEditCardLayout::eCardHeightExit()
{
    if (eCardHeight->Value() > eVertPitch->Value())
        eVertPitch->SetValue(eCardHeight->Value());
}

void TEditCardLayout::accept()
{
    // Routed through OkButtonClick, so Enter, the OK button and any other accept all validate
    // first.
    OkButtonClick();
}

void TEditCardLayout::OkButtonClick()
{
    const TCardLayout entered = EnteredLayout();
    if (!ValidCard(entered))
        return;
    FLayout = entered;
    // QDialog::accept, not this class's accept, which would call back here.
    QDialog::accept();
}

TCardLayout TEditCardLayout::EnteredLayout()
{
    // Leaving the field being edited runs its exit rule before the values
    // are taken.
    enbrdown->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();

    // Starts from FLayout, so values the dialog does not edit, such as the chosen stock or own
    // name, carry over.
    TCardLayout entered = FLayout;
    entered.Down = enbrdown->value();
    entered.Across = enbracross->value();
    entered.Width = EnteredInches(*eCardwidth);
    entered.Height = EnteredInches(*eCardHeight);
    entered.HPitch = EnteredInches(*eHorizPitch);
    entered.VPitch = EnteredInches(*eVertPitch);
    entered.LeftMargin = EnteredInches(*eleftmarg);
    entered.TopMargin = EnteredInches(*etopmarg);
    // Passing the current code keeps it when the chosen list entry has none.
    entered.Papersize = TCardLayout::PapersizeOfListEntry(epapersize->currentIndex(), entered.Papersize);
    entered.UseMM = MMButton->isChecked();
    return entered;
}

float TEditCardLayout::EnteredInches(const TNumEdit &edit) const
{
    if (FShowsMillimetres)
        return TCardLayout::RoundToThousandths(TCardLayout::MillimetresToInches(edit.Value()));
    return float(edit.Value());
}

bool TEditCardLayout::ValidCard(const TCardLayout &layout)
{
    // An empty message means the layout is valid; otherwise the message is shown and nothing is
    // kept.
    const QString message = layout.ValidationMessage();
    if (message.isEmpty())
        return true;
    QMessageBox::information(this, QStringLiteral("Information"), message);
    return false;
}
