/*
 * Drives the text dialogs through Qt Test the way a user would: showing them, typing, clicking the
 * Ok button of the button strip and stepping through drop-down lists with the keyboard, then
 * checking captions, focus, length limits and what reaches the edited object. Two local helpers
 * feed the tests. Choose moves a combo box to an index with arrow keys, so its change handling
 * runs as it would on screen. SomeInfo builds a personal-information record with three filled
 * fields, one of them 300 characters long. Every test that sends key clicks shows its widget
 * first, because the keys go to the focused widget.
 */
#include "core/TPersonalInfo.h"
#include "objects/text/TGPLabel.h"
#include "ui/TColorDrop.h"
#include "ui/TDialogStrip.h"
#include "ui/TGFont3DEffects.h"
#include "ui/TGetBCLabelText.h"
#include "ui/TGetLabelText.h"
#include "ui/TGetSymbol.h"
#include "ui/TLimitedMemo.h"
#include "ui/TMultiLineTextEditor.h"
#include "ui/TPersonalInformation.h"

#include <QComboBox>
#include <QLabel>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Sends one arrow key per step from the current entry, so each step changes the index as a key
// press would. For example, going from 1 to 2 is one Down, and going from 9 to 7 is two Ups. The
// closing check records a failure if any key did not move the list, for instance when the list
// lacks focus.
void Choose(QComboBox &list, int index)
{
    // As the user does it: keyboard steps from the current entry.
    list.setFocus();
    // This is negative when the target lies above the current entry. When it is zero, no key is
    // sent, so no change fires at all.
    const int steps = index - list.currentIndex();
    for (int i = 0; i < qAbs(steps); ++i)
        QTest::keyClick(&list, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(list.currentIndex(), index);
}

// Fills only fields 0, 6 and 8. The 300-character value in field 8 lets the tests check that a
// long detail arrives whole.
TPersonalInfo SomeInfo()
{
    TPersonalInfo info;
    info.Fields[0] = QStringLiteral("Jane Doe");
    info.Fields[6] = QStringLiteral("555-0100");
    info.Fields[8] = QString(300, QLatin1Char('m'));
    return info;
}

} // namespace

class TestTextDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textEntryHasItsCaptionAndFocus()
    {
        TGetLabelText dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Text"));
        // The edit box already has focus when the dialog opens, so typing needs no click first.
        QCOMPARE(QApplication::focusWidget(), dialog.LabelText);
        QTest::keyClicks(dialog.LabelText, QStringLiteral("Sales"));
        // TDialogStrip::OkButton yields the dialog's Ok button. Clicking it must close the dialog
        // as accepted and leave the typed text in place.
        QTest::mouseClick(TDialogStrip::OkButton(dialog), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.LabelText->text(), QStringLiteral("Sales"));
    }

    // Line breaks count; stored text longer than the limit stays whole and
    // can still be shortened.
    void multiLineEditorStopsTypingAndPastingAtTheLimit()
    {
        TMultiLineTextEditor dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Multi-line Text Editor"));
        TLimitedMemo &memo = *dialog.Memo;
        memo.setPlainText(QString(250, u'a'));
        memo.moveCursor(QTextCursor::End);
        QTest::keyClick(&memo, Qt::Key_Return);
        QTest::keyClicks(&memo, QStringLiteral("bcdef"));
        // The 250 letters, the line break and bcd make 254 characters, so the limit is 254 and the
        // line break counts as one character. The keys e and f are dropped.
        QCOMPARE(memo.toPlainText(), QString(250, u'a') + QStringLiteral("\nbcd"));
        QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
        memo.paste();
        // Pasting at the limit adds nothing, so the length stays 254.
        QCOMPARE(memo.toPlainText().size(), 254);
        // Text set directly keeps all 300 characters. Typing B is then refused, while Backspace
        // still removes one character and leaves 299.
        memo.setPlainText(QString(300, u'a'));
        memo.moveCursor(QTextCursor::End);
        QTest::keyClick(&memo, Qt::Key_B);
        QTest::keyClick(&memo, Qt::Key_Backspace);
        QCOMPARE(memo.toPlainText(), QString(299, u'a'));
    }

    void symbolListColumnsFollowTheFontSize_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("columns");
        // Each pair holds a point size and the columns expected for it. Neighbouring rows such as
        // 5/6, 10/11, 20/21 and 40/41 pin the edges of the bands: 6 to 10 points give 14 columns,
        // 11 to 20 give 10, 21 to 30 give 8, and 73 and above give 1.
        const std::pair<int, int> rows[] = {{5, 1}, {6, 14}, {10, 14}, {11, 10}, {20, 10}, {21, 8}, {30, 8},
                                            {40, 6}, {41, 4}, {51, 3}, {61, 2}, {72, 2}, {73, 1}};
        for (const auto &[points, columns] : rows)
            QTest::addRow("%d points", points) << points << columns;
    }
    void symbolListColumnsFollowTheFontSize()
    {
        QFETCH(int, points);
        QFETCH(int, columns);
        QCOMPARE(TGetSymbol::ColumnsForPointSize(points), columns);
    }

    void symbolChooserListsEveryCodeAndNamesItsFont()
    {
        TGetSymbol dialog;
        // The list holds 224 codes, and the default font gives 10 columns.
        QCOMPARE(dialog.SymbolList->count(), 224);
        QCOMPARE(dialog.Columns(), 10);
        TFont font;
        font.SetName(QStringLiteral("WingDings"));
        font.SetSize(24);
        dialog.SetSymbolFont(font);
        QCOMPARE(dialog.Fontbutton->text(), QStringLiteral("WingDings, 20pt "));
        font.SetStyle({TFontStyle::fsBold, TFontStyle::fsItalic});
        // With bold and italic both set, the caption names only Italic. With bold alone, it names
        // Bold. Each caption ends in a space.
        QCOMPARE(TGetSymbol::FontButtonCaption(font), QStringLiteral("WingDings, 24pt Italic "));
        font.SetStyle({TFontStyle::fsBold});
        QCOMPARE(TGetSymbol::FontButtonCaption(font), QStringLiteral("WingDings, 24pt Bold "));
        // The value -1 means no code has been chosen yet.
        QCOMPARE(dialog.SelectedCode(), -1);
        dialog.SelectCode(150);
        QCOMPARE(dialog.SelectedCode(), 150);
        // WingDings is not installed here: the list shows each code as the
        // glyph its stand-in draws on the card.
        QCOMPARE(dialog.SymbolList->currentItem()->text().toUcs4(), QList<uint>{0x1F662});
        QCOMPARE(dialog.SymbolList->font().family(), QStringLiteral("Symbola"));
    }

    void personalPickerIsDisabledWithoutDetails()
    {
        // A record with every field empty leaves the picker both disabled and empty.
        TGetBCLabelText dialog{TPersonalInfo()};
        QVERIFY(!dialog.PersonalInfoCombo->isEnabled());
        QCOMPARE(dialog.PersonalInfoCombo->count(), 0);
    }

    void personalPickerOffersFilledDetailsWhole()
    {
        TGetBCLabelText dialog(SomeInfo());
        dialog.show();
        // Three entries come from three filled fields. The phone number at index 1 shows that the
        // entries follow field order and skip empty fields.
        QCOMPARE(dialog.PersonalInfoCombo->count(), 3);
        QCOMPARE(dialog.PersonalInfoCombo->itemText(1), QStringLiteral("555-0100"));
        dialog.LabelText->setText(QStringLiteral("old"));
        // Starting from index 1 makes Choose send a single Down key, and that change copies the
        // detail into the text box in place of "old".
        dialog.PersonalInfoCombo->setCurrentIndex(1);
        Choose(*dialog.PersonalInfoCombo, 2);
        QCOMPARE(dialog.LabelText->text().size(), 300); // the picker copies a long detail whole
    }

    void personalInformationDialogRoundTrips()
    {
        TPersonalInformation dialog;
        // The dialog has a fixed size and one caption label for each of the ten fields. The e-mail
        // edit box is looked up by its object name.
        QCOMPARE(dialog.size(), QSize(404, 355));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Personal Information"));
        QStringList labels;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            labels << label->text();
        for (const char *caption : {"Name", "Company", "Title", "Address 1", "Address 2", "Address 3", "Phone 1",
                                    "Phone 2", "E-mail", "Fax"})
            QVERIFY2(labels.contains(QString::fromLatin1(caption)), caption);
        QVERIFY(dialog.findChild<QLineEdit *>(QStringLiteral("pPersonalEmail")));
        dialog.SetInfo(SomeInfo());
        // SetInfo followed by Info must give back an equal record, including the 300-character
        // field.
        QCOMPARE(dialog.Info(), SomeInfo());
    }

    void colorDropSelectsTheFirstMatch()
    {
        TColorDrop drop;
        QCOMPARE(drop.count(), 18);
        QCOMPARE(drop.itemText(15), QStringLiteral("Light Gray"));
        drop.SetSelectedColor(0x808080);
        QCOMPARE(drop.currentIndex(), 7); // "Gray", not "Dark Gray"
        // A colour that no entry matches leaves the selection where it was, so the selected colour
        // stays the earlier match.
        drop.SetSelectedColor(0x123456);
        QCOMPARE(drop.currentIndex(), 7);
        QCOMPARE(drop.SelectedColor(), TColor(0x808080));
        TColor picked = -1;
        // OnChange receives the colour of the entry moved to. The starting value of -1 shows
        // whether it was called.
        drop.OnChange = [&picked](TColor c) { picked = c; };
        drop.show();
        // From index 7, this takes two Down keys.
        Choose(drop, 9);
        QCOMPARE(picked, TColor(0x0000FF));
        QCOMPARE(drop.SelectedColor(), TColor(0x0000FF));
    }

    void effectsDialogTriesOnTheSampleAndCopiesOnOk()
    {
        TGPLabel label;
        label.SetDepthShadow(12); // beyond the list
        TGFont3DEffects dialog(label);
        dialog.show();
        // A depth with no matching entry leaves the depth list at -1, while the direction list
        // shows the label's own value.
        QCOMPARE(dialog.ShadowDepth->currentIndex(), -1);
        QCOMPARE(dialog.ShadowDirection->currentIndex(), int(TShadowDirection::sdDownRight));
        // The dialog edits a sample label captioned Text, not the label that was passed in.
        QCOMPARE(dialog.Sample().Caption(), QStringLiteral("Text"));

        // Setting the start index first makes Choose send real key steps, four Downs from 0 to 4.
        dialog.ShadowDepth->setCurrentIndex(0);
        Choose(*dialog.ShadowDepth, 4);
        Choose(*dialog.HighlightDirection, int(THighlightDirection::hdUp));
        dialog.FontColorCombo->setCurrentIndex(0);
        Choose(*dialog.FontColorCombo, 9);
        QCOMPARE(dialog.Sample().DepthShadow(), 4);
        QCOMPARE(label.DepthShadow(), 12); // nothing reaches the object before Ok

        QTest::mouseClick(TDialogStrip::OkButton(dialog), Qt::LeftButton);
        // Ok copies the depth, the highlight direction and the font colour from the sample to the
        // label.
        QCOMPARE(label.DepthShadow(), 4);
        QCOMPARE(label.DirectionHighlight(), THighlightDirection::hdUp);
        QCOMPARE(label.Font().Color(), TColor(0x0000FF));
    }

    void effectsDialogCancelLeavesTheObject()
    {
        TGPLabel label;
        TGFont3DEffects dialog(label);
        dialog.show();
        // The depth list starts at the entry for the default depth of 0, so Choose steps down from
        // there.
        Choose(*dialog.ShadowDepth, 5);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("CancelButton")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Cancel rejects the dialog, and the label keeps its default depth of 0.
        QCOMPARE(label.DepthShadow(), 0);
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test. The moc include
// supplies the meta-object code for a QObject class declared in a .cpp file.
QTEST_MAIN(TestTextDialogs)
#include "tst_text_dialogs.moc"
