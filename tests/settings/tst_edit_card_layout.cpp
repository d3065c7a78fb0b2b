/*
 * Drives the card layout dialog the way a user would and checks the layout it hands back.
 * TLayoutDialog opens a TEditCardLayout on a given layout, waits until it is active, then tabs
 * into fields to type, clicks buttons and list entries with the mouse, and presses Ok while a
 * timer answers any information box. Buttons that open modal dialogs are pressed through a
 * ModalScript, whose steps answer each dialog in turn and note what it showed. The tests use the
 * shipped stock file and a temporary program folder, so own layouts land in a settings file that
 * exists only for the run. Many checks depend on focus leaving a field, which is when the dialog
 * takes in and reformats that field's value.
 */
#include "support/ModalScript.h"

#include "platform/TProgramFolder.h"
#include "printing/TCardLayout.h"
#include "printing/TCardStocks.h"
#include "settings/TSettingsFile.h"
#include "ui/TDialogStrip.h"
#include "ui/TEditCardLayout.h"
#include "ui/TNumEdit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The six length fields, in the order the millimetre test lists its expected texts: width, height,
// top margin, left margin, horizontal pitch, vertical pitch.
const char *const LengthFields[] = {"eCardwidth", "eCardHeight", "etopmarg", "eleftmarg", "eHorizPitch", "eVertPitch"};

// The dialog as the main window opens it, shown and active so that focus
// moves between its fields as the user's would.
class TLayoutDialog
{
public:
    // The layout is set before showing, so the fields are filled when the window first appears.
    // Whether activation worked is kept for each test to check first, since typing and focus
    // changes need an active window.
    explicit TLayoutDialog(const TCardLayout &layout)
    {
        FDialog.SetCardLayout(layout);
        FDialog.show();
        FActive = QTest::qWaitForWindowActive(&FDialog);
    }

    bool IsActive() const { return FActive; }
    TEditCardLayout &Dialog() { return FDialog; }

    // Finds a child by object name; a missing name or a wrong type gives null.
    template <class T> T *Control(const char *name)
    {
        return FDialog.findChild<T *>(QString::fromLatin1(name));
    }
    QString Text(const char *field) { return Control<QLineEdit>(field)->text(); }
    // Reads the number the field holds, which can be finer than its text: after switching units
    // the field shows 3.563, but the value keeps every digit of 90.5 mm in inches. A field that is
    // not a TNumEdit makes the dynamic_cast throw.
    double Value(const char *field) { return dynamic_cast<TNumEdit &>(*Control<QLineEdit>(field)).Value(); }

    // Tabbing into a field selects its text, so typing replaces it.
    void Type(const char *field, const QString &text)
    {
        QWidget *control = Control<QWidget>(field);
        control->setFocus(Qt::TabFocusReason);
        // Typing into another field afterwards moves focus away from this one, which is what makes
        // the dialog take and reformat its value.
        QTest::keyClicks(control, text);
    }
    // On the indicator: a radio button stretched by its layout answers only
    // to clicks on its indicator and caption.
    void Click(const char *button)
    {
        QAbstractButton *control = Control<QAbstractButton>(button);
        // x = 6 lands on the indicator, and y is the button's middle.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    }
    // The stock list; ListEntries reads its rows as they are now, after any narrowing by the
    // search.
    QComboBox &List() { return *Control<QComboBox>("PredefinedLayouts"); }
    QStringList ListEntries()
    {
        QStringList entries;
        for (int row = 0; row < List().count(); ++row)
            entries << List().itemText(row);
        return entries;
    }
    // Opens the list with the mouse and clicks the entry, as the user would.
    bool ClickListEntry(const QString &text)
    {
        QComboBox &list = List();
        const int row = list.findText(text);
        if (row < 0)
            return false;
        // A click on the closed list opens its popup.
        QTest::mouseClick(&list, Qt::LeftButton);
        QAbstractItemView *view = list.view();
        if (!QTest::qWaitFor([view] { return view->isVisible(); }))
            return false;
        // The list takes no click just after it opened: that would be the
        // release of the click that opened it.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // The centre of the entry's row in the popup, in viewport coordinates.
        const QRect entry = view->visualRect(view->model()->index(row, list.modelColumn()));
        // Moves the pointer there first, as a real pointer would arrive.
        QTest::mouseMove(view->viewport(), entry.center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
        // True only when the popup has closed and the list shows the wanted entry.
        return QTest::qWaitFor([view] { return !view->isVisible(); }) && list.currentText() == text;
    }
    void Press(const char *button, ModalScript &script)
    {
        // The click runs inside the script, so any modal dialog it opens is answered by the
        // script's steps instead of blocking the test.
        script.Run([this, button] { QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton); });
    }

    // Moves by keys on the closed list: Home goes to row 0, then one row down per step, so index
    // counts rows as shown, not stock numbers.
    void ChoosePredefined(int index)
    {
        auto *list = Control<QComboBox>("PredefinedLayouts");
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(list, Qt::Key_Down);
    }

    // Presses Ok and answers the information box if one comes up; gives its
    // title and text.
    QString PressOk()
    {
        QString shown;
        QTimer watcher;
        watcher.setInterval(10);
        // The timer keeps firing inside the event loop of a message box that Ok opened, so it can
        // close the box and let the click return.
        QObject::connect(&watcher, &QTimer::timeout, [&shown] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                // Title and text are joined by a colon and a space, as in the validation messages
                // below.
                shown = box->windowTitle() + QStringLiteral(": ") + box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        watcher.start();
        QTest::mouseClick(TDialogStrip::OkButton(FDialog), Qt::LeftButton);
        watcher.stop();
        // Empty when no box came up.
        return shown;
    }

private:
    // Held by value, so the dialog lives as long as the helper, which each test scopes.
    TEditCardLayout FDialog;
    bool FActive = false;
};

// Answers "Save Layout As" with the name.
ModalScript::Step nameTheLayout(const QString &name)
{
    // A step that meets any other kind of dialog does nothing; an input dialog gets the name and
    // is accepted.
    return [name](QDialog &dialog) {
        auto *input = qobject_cast<QInputDialog *>(&dialog);
        if (!input)
            return;
        input->setTextValue(name);
        input->accept();
    };
}

// Maps a stock's shown name to its index in the stock file, or -1 when no shipped stock has that
// name.
int stockIndex(const QString &name)
{
    for (const TCardLayout::TPredefined &stock : TCardStocks::Shipped().Entries()) {
        if (stock.Name == name)
            return stock.Index;
    }
    return -1;
}

// A default layout shown in millimetres.
TCardLayout millimetreLayout()
{
    TCardLayout layout;
    layout.UseMM = true;
    return layout;
}

} // namespace

// Slots run in order against one temporary program folder; the own-layout test deletes the
// settings file first, so it starts empty.
class TestEditCardLayout : public QObject
{
    Q_OBJECT

private:
    // Holds the settings file for own layouts during the run.
    QTemporaryDir FProgramFolder;

private Q_SLOTS:
    // Own layouts go into the settings file of a program folder of the
    // test's own; the stocks are the shipped ones.
    void initTestCase()
    {
        QVERIFY(FProgramFolder.isValid());
        // Points the program folder at the temporary one, so settings are written there.
        TProgramFolder::SetOverride(FProgramFolder.path());
        TCardStocks::UseFile(QStringLiteral(QUANDREL_STOCKS_FILE));
        // The shipped stock file must load without a single warning.
        QCOMPARE(TCardStocks::Shipped().Warnings(), QStringList());
    }

    void cleanupTestCase()
    {
        // Empty values undo both overrides for whatever runs after these tests.
        TProgramFolder::SetOverride(QString());
        TCardStocks::UseFile(QString());
    }

    void searchNarrowsTheListAndAClickChoosesTheStock_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("width"); // as the field shows it
        QTest::addColumn<QString>("paper");
        // The searches match a product number, a maker, or both; the width is the text the field
        // shows, in inches.
        QTest::newRow("product number") << "5371" << "Avery Business Card 5371 (Letter Size Paper)" << "3.5"
                                        << "Letter (8.5 x 11\")";
        QTest::newRow("maker") << "zweckform" << "Avery Zweckform C32011-25 Quick&Clean Business Cards, laser (A4)"
                               << "3.346" << "A4 (210 x 297mm)";
        QTest::newRow("maker and number") << "Avery L7414" << "Avery Business Card L7414 (A4 Size Paper)" << "3.543"
                                          << "A4 (210 x 297mm)";
    }

    // The choice is the stock's index in the stock file, whatever row the
    // search put it on.
    void searchNarrowsTheListAndAClickChoosesTheStock()
    {
        QFETCH(QString, search);
        QFETCH(QString, entry);
        QFETCH(QString, width);
        QFETCH(QString, paper);
        TLayoutDialog ui{TCardLayout()};
        QVERIFY(ui.IsActive());
        const QStringList everything = ui.ListEntries();
        // Before any search, the list holds every predefined name in order and starts on the
        // first.
        QCOMPARE(everything, TCardLayout::PredefinedNames());
        QCOMPARE(ui.List().currentText(), everything[0]);

        ui.Type("StockSearch", search);
        const QStringList narrowed = ui.ListEntries();
        QVERIFY(narrowed.contains(entry));
        QVERIFY(narrowed.size() < everything.size());
        for (const QString &shown : narrowed)
            QVERIFY2(TCardStocks::Matches(*TCardLayout::Predefined(stockIndex(shown)), search), qPrintable(shown));
        QVERIFY(ui.ClickListEntry(entry));
        QCOMPARE(ui.Text("eCardwidth"), width);
        QCOMPARE(ui.Control<QComboBox>("epapersize")->currentText(), paper);

        // Clearing the search brings every entry back and keeps the clicked one current.
        ui.Control<QLineEdit>("StockSearch")->clear();
        QCOMPARE(ui.ListEntries(), everything);
        QCOMPARE(ui.List().currentText(), entry);
        QCOMPARE(ui.PressOk(), QString());
        TCardLayout expected;
        // The expected layout is the default with the stock applied and its index recorded; the
        // dialog must return exactly that.
        QVERIFY(expected.ApplyPredefined(stockIndex(entry)));
        expected.PredefLayout = stockIndex(entry);
        QCOMPARE(ui.Dialog().CardLayout(), expected);
    }

    // A search that leaves the chosen stock out shows no entry, and OK
    // keeps the choice rather than taking a row of the narrowed list.
    void searchWithoutTheChoiceKeepsIt()
    {
        TCardLayout layout;
        layout.PredefLayout = 12;
        TLayoutDialog ui(layout);
        QVERIFY(ui.IsActive());
        QCOMPARE(ui.List().currentText(), QStringLiteral("Avery Business Card L7417 (A4 Size Paper)"));
        ui.Type("StockSearch", QStringLiteral("8871"));
        // The search keeps one other entry, so no entry is current.
        QCOMPARE(ui.ListEntries().size(), 1);
        QCOMPARE(ui.List().currentIndex(), -1);
        // Enter opens the list rather than pressing OK.
        QTest::keyClick(ui.Control<QLineEdit>("StockSearch"), Qt::Key_Return);
        QVERIFY(ui.Dialog().isVisible());
        // The popup opens only once the event loop runs, hence the retrying check.
        QTRY_VERIFY(ui.List().view()->isVisible());
        // Closed so that typing can continue.
        ui.List().hidePopup();
        ui.Type("StockSearch", QStringLiteral("no such stock"));
        QCOMPARE(ui.ListEntries(), QStringList());
        QCOMPARE(ui.PressOk(), QString());
        // The chosen stock and its 3.5 inch width are kept, with nothing taken from the narrowed
        // list.
        QCOMPARE(ui.Dialog().CardLayout().PredefLayout, 12);
        QCOMPARE(ui.Dialog().CardLayout().Width, 3.5f);
    }

    // Saved into the settings file at once, read back by the next dialog,
    // chosen like a stock, and removed.
    void ownLayoutIsSavedReopenedChosenAndRemoved()
    {
        // The settings file under the temporary program folder, removed so that no layouts from
        // earlier runs exist.
        const QString settingsFile = TProgramFolder::SettingsFileName();
        QFile::remove(settingsFile);
        const QString ownEntry = QStringLiteral("Club cards (my layout)");
        {
            TLayoutDialog ui{TCardLayout()};
            QVERIFY(ui.IsActive());
            // There is nothing to remove while a shipped stock is chosen.
            QVERIFY(!ui.Control<QPushButton>("RemoveLayoutButton")->isEnabled());
            ui.Type("eCardwidth", QStringLiteral("3.25"));
            ui.Type("eleftmarg", QStringLiteral("1"));
            // The name a=b is refused with a message box. The script sees two dialogs, the box's
            // text second, and the settings file is not created.
            ModalScript refused({ModalScript::Step(nameTheLayout(QStringLiteral("a=b"))),
                                 ModalScript::Press(QMessageBox::Ok)});
            ui.Press("SaveLayoutButton", refused);
            QCOMPARE(refused.Seen.size(), 2);
            QVERIFY(refused.Seen[1].startsWith(QStringLiteral("A layout name has at most 80 characters")));
            QVERIFY(!QFile::exists(settingsFile));

            // Spaces at the ends are dropped and inner runs of spaces shrink to one, giving Club
            // cards, which the list shows with (my layout) after it.
            ModalScript named({nameTheLayout(QStringLiteral("  Club   cards "))});
            ui.Press("SaveLayoutButton", named);
            // No dialog came beyond the name prompt, and every step was used.
            QCOMPARE(named.Unexpected + named.Unused, 0);
            QCOMPARE(ui.ListEntries().last(), ownEntry);
            QCOMPARE(ui.List().currentText(), ownEntry);
            QVERIFY(ui.Control<QPushButton>("RemoveLayoutButton")->isEnabled());
            QCOMPARE(ui.PressOk(), QString());
            QCOMPARE(ui.Dialog().CardLayout().CustomLayout, QStringLiteral("Club cards"));
            // An own layout sets the stock index to -1 and carries its name instead.
            QCOMPARE(ui.Dialog().CardLayout().PredefLayout, -1);
            QCOMPARE(ui.Dialog().CardLayout().Width, 3.25f);
        }
        // Read straight from the file, because the save happened before Ok was pressed.
        const std::vector<TCardLayout::TPredefined> stored = TSettingsFile(settingsFile).LoadCustomLayouts();
        QCOMPARE(int(stored.size()), 1);
        QCOMPARE(stored[0].Name, QStringLiteral("Club cards"));
        QCOMPARE(stored[0].Width, 3.25f);
        QCOMPARE(stored[0].LeftMargin, 1.0f);
        {
            TLayoutDialog ui{TCardLayout()};
            QVERIFY(ui.IsActive());
            QCOMPARE(ui.ListEntries().size(), TCardLayout::PredefinedNames().size() + 2); // a separator before it
            ui.Type("StockSearch", QStringLiteral("club"));
            QCOMPARE(ui.ListEntries(), QStringList{ownEntry});
            QVERIFY(ui.ClickListEntry(ownEntry));
            QCOMPARE(ui.Text("eCardwidth"), QStringLiteral("3.25"));
            // A margin typed as 1 reads back as 1.0, the field's own format.
            QCOMPARE(ui.Text("eleftmarg"), QStringLiteral("1.0"));

            // Saving again under the same name, in any case, asks first.
            ui.Type("eCardwidth", QStringLiteral("3.3"));
            // The name differs only in case from the stored one; answering No keeps the stored
            // width of 3.25.
            ModalScript declined({nameTheLayout(QStringLiteral("CLUB CARDS")), ModalScript::Press(QMessageBox::No)});
            ui.Press("SaveLayoutButton", declined);
            QCOMPARE(declined.Seen.value(1),
                     QStringLiteral("A layout named \"Club cards\" already exists. Replace it?"));
            QCOMPARE(TSettingsFile(settingsFile).LoadCustomLayouts()[0].Width, 3.25f);
            // Ok still takes the typed 3.3 under the own layout's name, although the file was not
            // replaced.
            QCOMPARE(ui.PressOk(), QString());
            QCOMPARE(ui.Dialog().CardLayout().CustomLayout, QStringLiteral("Club cards"));
            QCOMPARE(ui.Dialog().CardLayout().Width, 3.3f);
        }
        {
            TCardLayout chosen;
            // A stock index of -1 plus a name is how the first dialog returned an accepted own
            // layout.
            chosen.PredefLayout = -1;
            chosen.CustomLayout = QStringLiteral("Club cards");
            TLayoutDialog ui(chosen);
            QVERIFY(ui.IsActive());
            QCOMPARE(ui.List().currentText(), ownEntry);
            ModalScript confirmed({ModalScript::Press(QMessageBox::Yes)});
            ui.Press("RemoveLayoutButton", confirmed);
            // The question is the only dialog, and Yes removes the entry from both the list and
            // the file at once.
            QCOMPARE(confirmed.Seen, QStringList{QStringLiteral("Remove the layout \"Club cards\"?")});
            QVERIFY(!ui.ListEntries().contains(ownEntry));
            QVERIFY(TSettingsFile(settingsFile).LoadCustomLayouts().empty());
            QCOMPARE(ui.PressOk(), QString());
            // With the layout gone, Ok returns no own layout name.
            QCOMPARE(ui.Dialog().CardLayout().CustomLayout, QString());
        }
    }

    void predefinedLayoutShowsInMillimetres()
    {
        TLayoutDialog ui(millimetreLayout());
        QVERIFY(ui.IsActive());
        // Millimetre layouts open with the millimetre button checked and lengths shown to two
        // decimals: 3.5 inches is 88.90 mm.
        QVERIFY(ui.Control<QRadioButton>("MMButton")->isChecked());
        QCOMPARE(ui.Text("eCardwidth"), QStringLiteral("88.90"));
        // Row 12 of the list, reached by keys.
        ui.ChoosePredefined(12);
        QCOMPARE(ui.Control<QComboBox>("PredefinedLayouts")->currentText(),
                 QStringLiteral("Avery Business Card L7417 (A4 Size Paper)"));
        // The stock's lengths in millimetres, in LengthFields order.
        const QStringList shown = {"89.99", "54.00", "13.49", "15.01", "89.99", "54.00"};
        for (int i = 0; i < shown.size(); ++i)
            QCOMPARE(ui.Text(LengthFields[i]), shown[i]);
        QCOMPARE(ui.Control<QComboBox>("epapersize")->currentText(), QStringLiteral("A4 (210 x 297mm)"));

        QCOMPARE(ui.PressOk(), QString());
        QCOMPARE(ui.Dialog().result(), int(QDialog::Accepted));
        TCardLayout expected;
        expected.ApplyPredefined(12);
        expected.PredefLayout = 12;
        expected.UseMM = true;
        // Accepting keeps the stock exactly as stored, with UseMM set.
        QCOMPARE(ui.Dialog().CardLayout(), expected);
    }

    void millimetreEntriesBecomeThousandthsOfAnInch_data()
    {
        QTest::addColumn<QString>("millimetres");
        QTest::addColumn<float>("inches");
        // 88.9 / 25.4 is exactly 3.5.
        QTest::newRow("business card") << "88.9" << 3.5f;
        // 90.5 / 25.4 = 3.56299…, which rounds to 3.563 in thousandths.
        QTest::newRow("rounded up") << "90.5" << 3.563f;
        // 90.49 / 25.4 = 3.56260…, which also rounds to 3.563.
        QTest::newRow("rounded down") << "90.49" << 3.563f;
        // 100 / 25.4 = 3.93701…, which rounds to 3.937.
        QTest::newRow("whole") << "100" << 3.937f;
    }

    void millimetreEntriesBecomeThousandthsOfAnInch()
    {
        QFETCH(QString, millimetres);
        QFETCH(float, inches);
        TLayoutDialog ui(millimetreLayout());
        QVERIFY(ui.IsActive());
        ui.Type("eCardwidth", millimetres);
        QCOMPARE(ui.PressOk(), QString());
        QCOMPARE(ui.Dialog().CardLayout().Width, inches);
        // The accepted horizontal pitch is at least the accepted width.
        QVERIFY(ui.Dialog().CardLayout().HPitch >= inches);
    }

    // Only Ok in millimetre mode rounds; switching units carries the exact
    // value both ways.
    void switchingUnitsKeepsTheExactValues()
    {
        TLayoutDialog ui(millimetreLayout());
        QVERIFY(ui.IsActive());
        ui.Type("eCardwidth", QStringLiteral("90.5"));
        ui.Click("Inchesbutton");
        // The text shows the rounded 3.563, while the value keeps 90.5 × (1/25.4).
        QCOMPARE(ui.Text("eCardwidth"), QStringLiteral("3.563"));
        QCOMPARE(ui.Value("eCardwidth"), 90.5 * 0.039370078740157480314);
        ui.Click("Inchesbutton"); // already in inches: nothing converts again
        ui.Click("MMButton");
        // Back in millimetres, the exact value shows as 90.50 again.
        QCOMPARE(ui.Text("eCardwidth"), QStringLiteral("90.50"));
        ui.Click("Inchesbutton");
        QCOMPARE(ui.PressOk(), QString());
        const TCardLayout accepted = ui.Dialog().CardLayout();
        // Ok was pressed in inches, so the width is the exact value carried to millimetres and
        // back, not the 3.563 on screen.
        QCOMPARE(accepted.Width, float(90.5 * 0.039370078740157480314 * 25.4 * 0.039370078740157480314));
        QVERIFY(accepted.Width != 3.563f);
        QVERIFY(!accepted.UseMM);
    }

    void leavingWidthOrHeightRaisesThePitch()
    {
        TLayoutDialog ui{TCardLayout()};
        QVERIFY(ui.IsActive());
        ui.Type("eCardwidth", QStringLiteral("4"));
        // Focus is still in the width field, so the horizontal pitch is still 3.5.
        QCOMPARE(ui.Text("eHorizPitch"), QStringLiteral("3.5"));
        ui.Type("eCardHeight", QStringLiteral("2.25"));
        // Leaving width for height raises the horizontal pitch to the new width, 4.0.
        QCOMPARE(ui.Text("eHorizPitch"), QStringLiteral("4.0"));
        ui.Type("eVertPitch", QStringLiteral("3"));
        QCOMPARE(ui.Text("eVertPitch"), QStringLiteral("3")); // a higher pitch stays
        // Lowering the height and width afterwards leaves both pitches where they were.
        ui.Type("eCardHeight", QStringLiteral("2.5"));
        ui.Type("eCardwidth", QStringLiteral("1"));
        ui.Type("etopmarg", QStringLiteral("0.25"));
        QCOMPARE(ui.Text("eVertPitch"), QStringLiteral("3"));
        QCOMPARE(ui.Text("eHorizPitch"), QStringLiteral("4.0")); // never lowered
    }

    void enterInTheWidthFieldLeavesItBeforeTakingTheValues()
    {
        TLayoutDialog ui{TCardLayout()};
        QVERIFY(ui.IsActive());
        ui.Type("eCardwidth", QStringLiteral("4.25"));
        // Return accepts the dialog, but the width is first taken as if the field were left, so
        // the pitch follows it to 4.25.
        QTest::keyClick(ui.Control<QLineEdit>("eCardwidth"), Qt::Key_Return);
        QCOMPARE(ui.Dialog().result(), int(QDialog::Accepted));
        QCOMPARE(ui.Dialog().CardLayout().Width, 4.25f);
        QCOMPARE(ui.Dialog().CardLayout().HPitch, 4.25f);
    }

    void validation_data()
    {
        QTest::addColumn<bool>("millimetres");
        QTest::addColumn<QStringList>("entries"); // field, text, field, text...
        QTest::addColumn<QString>("message");
        const QString heightMessage = QStringLiteral("Information: Card Height must be at least .3 inches (or 7mm)");
        const QString widthMessage = QStringLiteral("Information: Card Width must be at least .5 inch (or 13mm)");
        const QString hPitchMessage = QStringLiteral("Information: Horizontal Pitch must be at least = Card Width");
        const QString vPitchMessage = QStringLiteral("Information: Vertical Pitch must be at least = Card Height");
        // The lower limits themselves pass.
        QTest::newRow("smallest card") << false << QStringList{"eCardHeight", "0.3", "eCardwidth", "0.5"} << QString();
        // Height is checked before width: with both too small, only the height message shows.
        QTest::newRow("too low") << false << QStringList{"eCardHeight", "0.299", "eCardwidth", "0.4"} << heightMessage;
        QTest::newRow("too narrow") << false << QStringList{"eCardwidth", "0.499"} << widthMessage;
        QTest::newRow("pitch below width") << false << QStringList{"eHorizPitch", "3.499"} << hPitchMessage;
        // With one card across, the horizontal pitch is not checked, so 1 inch against a 3.5 inch
        // card passes.
        QTest::newRow("one across") << false << QStringList{"enbracross", "1", "eHorizPitch", "1"} << QString();
        QTest::newRow("pitch below height") << false << QStringList{"eVertPitch", "1.999"} << vPitchMessage;
        // Likewise, with one card down a vertical pitch of 0 passes.
        QTest::newRow("one down") << false << QStringList{"enbrdown", "1", "eVertPitch", "0"} << QString();
        // 7 mm is 0.2756 inch.
        QTest::newRow("7 mm is below .3 inch") << true << QStringList{"eCardHeight", "7"} << heightMessage;
        // 7.62 / 25.4 is exactly 0.3.
        QTest::newRow("7.62 mm is .3 inch") << true << QStringList{"eCardHeight", "7.62"} << QString();
        // 12.68 mm is 0.49921 inch, which is 0.499 after rounding to thousandths.
        QTest::newRow("12.68 mm is below .5 inch") << true << QStringList{"eCardwidth", "12.68"} << widthMessage;
        // 12.69 mm is 0.49961 inch, which rounds to 0.500.
        QTest::newRow("12.69 mm rounds to .5 inch") << true << QStringList{"eCardwidth", "12.69"} << QString();
    }

    void validation()
    {
        QFETCH(bool, millimetres);
        QFETCH(QStringList, entries);
        QFETCH(QString, message);
        TCardLayout layout;
        layout.UseMM = millimetres;
        TLayoutDialog ui(layout);
        QVERIFY(ui.IsActive());
        // Entries are pairs of field and text, typed in order.
        for (int i = 0; i + 1 < entries.size(); i += 2)
            ui.Type(entries[i].toLatin1().constData(), entries[i + 1]);
        QCOMPARE(ui.PressOk(), message);
        if (message.isEmpty()) {
            QCOMPARE(ui.Dialog().result(), int(QDialog::Accepted));
            // An accepted dialog closes.
            QVERIFY(!ui.Dialog().isVisible());
            return;
        }
        QVERIFY(ui.Dialog().isVisible());
        // A refused Ok changes nothing, so each length field still holds the number typed, in the
        // unit shown; the two count fields are left out of this check.
        for (int i = 0; i + 1 < entries.size(); i += 2) {
            if (entries[i].startsWith(u'e') && entries[i] != QStringLiteral("enbracross")
                && entries[i] != QStringLiteral("enbrdown"))
                QCOMPARE(ui.Value(entries[i].toLatin1().constData()), entries[i + 1].toDouble());
        }
        // Closed by hand, since the refused Ok left it open.
        ui.Dialog().reject();
    }

    void paperListAndPredefinedIndex()
    {
        TCardLayout odd;
        odd.Papersize = 5; // only reachable by editing the settings file
        odd.PredefLayout = 40;
        {
            TLayoutDialog ui(odd);
            QVERIFY(ui.IsActive());
            // Paper code 5 has no entry in the list, so the list shows nothing selected.
            QCOMPARE(ui.Control<QComboBox>("epapersize")->currentText(), QString());
            QCOMPARE(ui.PressOk(), QString());
            // An unknown paper code passes through Ok unchanged.
            QCOMPARE(ui.Dialog().CardLayout().Papersize, 5);
            // An index no stock has, as from a later release, stays.
            QCOMPARE(ui.Dialog().CardLayout().PredefLayout, 40);
        }
        {
            TLayoutDialog ui(odd);
            QVERIFY(ui.IsActive());
            auto *paper = ui.Control<QComboBox>("epapersize");
            paper->setFocus(Qt::TabFocusReason);
            // Home picks the first paper, Letter, which is stored as code 1.
            QTest::keyClick(paper, Qt::Key_Home);
            QCOMPARE(paper->currentText(), QStringLiteral("Letter (8.5 x 11\")"));
            QCOMPARE(ui.PressOk(), QString());
            QCOMPARE(ui.Dialog().CardLayout().Papersize, 1);
        }
    }
};

// Creates the application object the dialog needs and runs every slot in order.
QTEST_MAIN(TestEditCardLayout)
#include "tst_edit_card_layout.moc"
