// The menus of single-line and personal-information text on the card.
#include "SurfaceFixture.h"

#include "objects/text/TGBusinessCardLabel.h"
#include "objects/text/TGMultiLineLabel.h"
#include "objects/text/TGPLabel.h"
#include "objects/text/TGSymbolLabel.h"
#include "ui/TColorDrop.h"
#include "ui/TDialogStrip.h"
#include "ui/TGBusinessCardPanel32.h"
#include "ui/TGetBCLabelText.h"
#include "ui/TGetSymbol.h"

#include <QComboBox>
#include <QListWidget>
#include <QFontDialog>
#include <QPushButton>
#include <QLineEdit>

namespace {

// The label occupies x 40 to 182 and y 30 to 50, so every right-click at Inside (60,40) lands on
// it.
const QRect Bounds(40, 30, 142, 20);
const QPoint Inside(60, 40);

// This factory is handed to SurfaceFixture so the surface becomes a business-card panel, whose
// personal details feed the label menus.
std::unique_ptr<TGBasePanel> MakeCard(TDesign &design, const QString &folder)
{
    return std::make_unique<TGBusinessCardPanel32>(design, folder);
}

TGBusinessCardPanel32 &Card(SurfaceFixture &f)
{
    // Precondition: the fixture was built with MakeCard. The static_cast does not check the
    // panel's type.
    return static_cast<TGBusinessCardPanel32 &>(*f.Panel);
}

QStringList MenuOf(SurfaceFixture &f)
{
    QStringList captions;
    // Opens the context menu with a right press and reads its captions while the menu is shown,
    // with separators appearing as "-". It releases the button afterwards so the next press starts
    // a new gesture.
    WithPopupMenu([&] { f.Press(Inside, {}, Qt::RightButton); }, [&](QMenu &menu) { captions = Captions(menu); });
    f.Release(Inside, {}, Qt::RightButton);
    return captions;
}

// This is the tail every single-line label menu ends with. The tests compare it at a fixed offset
// after the entries shared by all objects.
const QStringList LabelEntries = {"-", "Font", "3D Effects", "Alignment", "Transparent", "Background Color",
                                  "Border", "-", "Text", "-", "Rotation"};

} // namespace

class TestTextMenus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labelMenuFollowsTheCommonEntries()
    {
        SurfaceFixture f;
        f.Add<TGPLabel>(Bounds);
        const QStringList captions = MenuOf(f);
        // The first 12 captions are the entries common to all objects, and they begin with Bring
        // To Front.
        QCOMPARE(captions.mid(12), LabelEntries);
        QCOMPARE(captions.first(), QStringLiteral("Bring To Front"));
    }

    void personalInformationComesFirstOnTheCard()
    {
        SurfaceFixture f(&MakeCard);
        // Only field 6 is filled, so just one submenu entry shows a value.
        Card(f).PersonalInfo.Fields[6] = QStringLiteral("555-0100");
        f.Add<TGBusinessCardLabel>(Bounds);
        const QStringList captions = MenuOf(f);
        // On the card, the personal submenu and a separator come before the common entries, which
        // moves the label entries by two, to offset 14.
        QCOMPARE(captions.mid(0, 3), (QStringList{"Personal Information", "-", "Bring To Front"}));
        QCOMPARE(captions.mid(14), LabelEntries);

        QStringList details;
        WithPopupMenu([&] { f.Press(Inside, {}, Qt::RightButton); },
                      [&](QMenu &menu) { details = Captions(*FindAction(menu, "Personal Information")->menu()); });
        f.Release(Inside, {}, Qt::RightButton);
        // There are ten entries, each made of the field caption, a tab and the value. An empty
        // field ends in the tab, and field 8 is captioned EMail.
        QCOMPARE(details.size(), 10);
        QCOMPARE(details[0], QStringLiteral("Name\t"));
        QCOMPARE(details[6], QStringLiteral("Phone 1\t555-0100"));
        QCOMPARE(details[8], QStringLiteral("EMail\t"));
    }

    void personalTextOnAPlainSurfaceHasNoDetails()
    {
        SurfaceFixture f;
        f.Add<TGBusinessCardLabel>(Bounds);
        // On a surface that is not a card there are no details, so the menu starts with the common
        // entries.
        QCOMPARE(MenuOf(f).first(), QStringLiteral("Bring To Front"));
    }

    void choosingADetailTakesTheTextAfterTheFirstTab_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        QTest::newRow("plain") << QStringLiteral("Jane Doe") << QStringLiteral("Jane Doe");
        // Choosing an empty field yields an empty caption.
        QTest::newRow("empty") << QString() << QString();
        // A tab inside the value survives, because only the first tab separates the field caption
        // from the value.
        QTest::newRow("tab inside") << QStringLiteral("Sales\tEast") << QStringLiteral("Sales\tEast");
        // The menu path carries all 300 characters, but the label caption is cut to 255.
        QTest::newRow("cut to 255") << QString(300, QLatin1Char('n')) << QString(255, QLatin1Char('n'));
    }
    void choosingADetailTakesTheTextAfterTheFirstTab()
    {
        QFETCH(QString, value);
        QFETCH(QString, caption);
        SurfaceFixture f(&MakeCard);
        Card(f).PersonalInfo.Fields[0] = value;
        auto *label = f.Add<TGBusinessCardLabel>(Bounds);
        // The entry is addressed by its full text: the field caption, a tab, then the value.
        QVERIFY(ChooseFromContextMenu(f, Inside, QStringLiteral("Personal Information/Name\t") + value));
        QCOMPARE(label->Caption(), caption);
        // Choosing a detail is reported as a change to the surface.
        QVERIFY(f.Changes > 0);
    }

    void textEntryOffersTheDetailsAndTakesTheText()
    {
        SurfaceFixture f(&MakeCard);
        Card(f).PersonalInfo.Fields[1] = QStringLiteral("Acme");
        auto *label = f.Add<TGBusinessCardLabel>(Bounds);
        bool sawPicker = false;
        const bool shown = WithPopupMenu([&] { f.Press(Inside, {}, Qt::RightButton); }, [&](QMenu &menu) {
            QAction *text = FindAction(menu, QStringLiteral("Text"));
            QVERIFY(text);
            // The Text entry carries 1000 as its action data.
            QCOMPARE(text->data().toInt(), 1000);
            // The trigger opens the text entry dialog modally, and the second callback receives it
            // to inspect and close it.
            WithModalDialog([text] { text->trigger(); }, [&](QDialog &dialog) {
                auto *entry = dynamic_cast<TGetBCLabelText *>(&dialog);
                QVERIFY(entry);
                // The dialog starts with the label's current caption.
                QCOMPARE(entry->LabelText->text(), QStringLiteral("Text"));
                // The picker is enabled with exactly one entry, matching the single filled field,
                // field 1.
                sawPicker = entry->PersonalInfoCombo->isEnabled() && entry->PersonalInfoCombo->count() == 1;
                entry->LabelText->setText(QStringLiteral("Acme Corp"));
                QTest::mouseClick(TDialogStrip::OkButton(dialog), Qt::LeftButton);
            });
        });
        f.Release(Inside, {}, Qt::RightButton);
        QVERIFY(shown);
        QVERIFY(sawPicker);
        QCOMPARE(label->Caption(), QStringLiteral("Acme Corp"));
    }

    // The menu leaves out what the character fixes, and its checks do not
    // look for the entries left out.
    void symbolMenuHasNeitherFontNorAlignment()
    {
        SurfaceFixture f;
        f.Add<TGSymbolLabel>(Bounds);
        // Font and Alignment are absent, and Choose Symbol stands where a label's Text entry would
        // be.
        QCOMPARE(MenuOf(f).mid(12), (QStringList{"-", "3D Effects", "Transparent", "Background Color", "Border", "-", "Choose Symbol"}));
    }

    // Ok with no item chosen keeps the character; a chosen one replaces it
    // and the box fits it again.
    void symbolChooserAppliesTheChosenCharacter_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("unicode");
        // The row "none chosen" keeps the starting character '['. Each row gives the expected
        // first character of the caption as a code.
        QTest::newRow("none chosen") << -1 << int('[');
        QTest::newRow("code 150") << 150 << 0x2013;
    }
    void symbolChooserAppliesTheChosenCharacter()
    {
        QFETCH(int, choice);
        QFETCH(int, unicode);
        SurfaceFixture f;
        auto *symbol = f.Add<TGSymbolLabel>(Bounds);
        // The symbol label's box follows its character, so the click uses the centre of the actual
        // box rather than Inside.
        const QPoint inside = symbol->BoundsRect().center();
        int shownCode = 0;
        const bool shown = WithPopupMenu([&] { f.Press(inside, {}, Qt::RightButton); }, [&](QMenu &menu) {
            QAction *chooser = FindAction(menu, QStringLiteral("Choose Symbol"));
            QVERIFY(chooser);
            WithModalDialog([chooser] { chooser->trigger(); }, [&](QDialog &dialog) {
                auto *chooserDialog = dynamic_cast<TGetSymbol *>(&dialog);
                QVERIFY(chooserDialog);
                // The dialog opens with the label's current code selected, 91, which is the code
                // of '['.
                shownCode = chooserDialog->SelectedCode();
                // Clearing first makes the -1 row leave nothing selected when Ok is clicked.
                chooserDialog->SymbolList->clearSelection();
                chooserDialog->SelectCode(choice);
                QTest::mouseClick(TDialogStrip::OkButton(dialog), Qt::LeftButton);
            });
        });
        f.Release(inside, {}, Qt::RightButton);
        QVERIFY(shown);
        QCOMPARE(shownCode, 91);
        QCOMPARE(int(symbol->Caption().at(0).unicode()), unicode);
        // After Ok, the box size equals the size the new character needs.
        QCOMPARE(QSize(symbol->Width(), symbol->Height()), symbol->SymbolSize());
    }

    void multiLineMenuSetsAlignmentAndTicksWordWrap()
    {
        SurfaceFixture f;
        auto *lines = f.Add<TGMultiLineLabel>(Bounds);
        // A multi-line label offers Font, Alignment, Text and Word Wrap, but not the 3D,
        // transparency, border or rotation entries.
        QCOMPARE(MenuOf(f).mid(12), (QStringList{"-", "Font", "Alignment", "-", "Text", "Word Wrap"}));
        QVERIFY(ChooseFromContextMenu(f, Inside, QStringLiteral("Alignment/Center")));
        QCOMPARE(lines->Alignment(), TAlignment::taCenter);
        QVERIFY(ChooseFromContextMenu(f, Inside, QStringLiteral("Word Wrap")));
        QVERIFY(lines->WordWrap());
        QStringList checked;
        // The menu is reopened to read the check marks: the chosen alignment and Word Wrap must
        // now be ticked.
        WithPopupMenu([&] { f.Press(Inside, {}, Qt::RightButton); }, [&](QMenu &menu) {
            checked << (FindAction(menu, "Word Wrap")->isChecked() ? "Word Wrap" : "")
                    << (FindAction(menu, "Alignment/Center")->isChecked() ? "Center" : "");
        });
        f.Release(Inside, {}, Qt::RightButton);
        QCOMPARE(checked, (QStringList{"Word Wrap", "Center"}));
    }

    void rotationAndTransparencyEntries()
    {
        SurfaceFixture f;
        auto *label = f.Add<TGPLabel>(Bounds);
        QStringList checked;
        WithPopupMenu([&] { f.Press(Inside, {}, Qt::RightButton); }, [&](QMenu &menu) {
            checked << (FindAction(menu, "Transparent")->isChecked() ? "Transparent" : "")
                    << (FindAction(menu, "Rotation/No Rotation")->isChecked() ? "No Rotation" : "")
                    << (FindAction(menu, "Alignment/Left")->isChecked() ? "Left" : "");
        });
        f.Release(Inside, {}, Qt::RightButton);
        // A new label starts transparent, unrotated and left aligned.
        QCOMPARE(checked, (QStringList{"Transparent", "No Rotation", "Left"}));

        QVERIFY(ChooseFromContextMenu(f, Inside, QStringLiteral("Border")));
        QCOMPARE(label->BorderStyle(), TBorderStyle::bsSingle);
        QVERIFY(ChooseFromContextMenu(f, Inside, QStringLiteral("Alignment/Right")));
        QCOMPARE(label->Alignment(), TAlignment::taRightJustify);
        // Choosing 90 degrees rotates the label.
        QVERIFY(ChooseFromContextMenu(f, Inside, QStringLiteral("Rotation/90 Degrees")));
        QCOMPARE(label->Angle(), 90);
        // Rotation puts the alignment back to left, replacing the Right chosen just before.
        QCOMPARE(label->Alignment(), TAlignment::taLeftJustify);
    }

    // The dialog shows Arial as the family that stands in for it; a change
    // of size alone keeps the name the design knows, a new family replaces
    // it, and the text colour is offered with the effects.
    void fontCommandKeepsTheStoredNameUnlessTheFamilyChanges_data()
    {
        QTest::addColumn<QString>("family"); // empty: keep the family shown
        QTest::addColumn<QString>("stored");
        QTest::newRow("only the size") << QString() << "Arial";
        QTest::newRow("another family") << "Liberation Serif" << "Liberation Serif";
    }

    void fontCommandKeepsTheStoredNameUnlessTheFamilyChanges()
    {
        QFETCH(QString, family);
        QFETCH(QString, stored);
        SurfaceFixture f;
        auto *label = f.Add<TGPLabel>(Bounds);
        label->Font().SetName(QStringLiteral("Arial"));
        QString shownFamily;
        const bool shown = WithPopupMenu([&] { f.Press(Inside, {}, Qt::RightButton); }, [&](QMenu &menu) {
            WithModalDialog([&] { FindAction(menu, "Font")->trigger(); }, [&](QDialog &dialog) {
                // The Font entry opens a QFontDialog, which the static_cast relies on.
                auto &fonts = static_cast<QFontDialog &>(dialog);
                QFont font = fonts.currentFont();
                shownFamily = font.family();
                if (!family.isEmpty())
                    font.setFamily(family);
                // Every row sets 14 points, so the size changes in both cases.
                font.setPointSize(14);
                fonts.setCurrentFont(font);
                // The font dialog carries an extra colour list named FontColorDrop, which must be
                // visible.
                auto *color = dialog.findChild<TColorDrop *>(QStringLiteral("FontColorDrop"));
                QVERIFY(color && color->isVisible());
                // As a user picks it: the entry above, then one step down.
                color->setCurrentIndex(color->findText(QStringLiteral("Red")) - 1);
                QTest::keyClick(color, Qt::Key_Down);
                dialog.accept();
            });
        });
        f.Release(Inside, {}, Qt::RightButton);
        QVERIFY(shown);
        // The dialog shows the family that the stored name resolves to, not the stored name
        // itself.
        QCOMPARE(shownFamily, QStringLiteral("Liberation Sans"));
        // When only the size changed, the stored name stays the one set at the start. When the
        // family changed, it takes the new family.
        QCOMPARE(label->Font().Name(), stored);
        QCOMPARE(label->Font().Size(), 14);
        // The colour chosen beside the font reaches the label's font.
        QCOMPARE(label->Font().Color(), TColors::clRed);
    }
};

// Runs each private slot as a test case in its own application.
QTEST_MAIN(TestTextMenus)
#include "tst_text_menus.moc"
