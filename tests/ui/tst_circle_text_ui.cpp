// Circle text on the card: its menu, its properties dialog and the colour
// button the dialogs share.
#include "SurfaceFixture.h"

#include "objects/text/TGPCircleText.h"
#include "ui/TCircleTextProperties.h"
#include "ui/TColorButton.h"
#include "ui/TDialogStrip.h"
#include "ui/TGBusinessCardPanel32.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

namespace {

// A fresh circle text measures 142 x 33, as the dialog tests show, so these bounds match its own
// size. Inside lies within them, 20 pixels right of and 10 below the top-left corner.
const QRect Bounds(40, 30, 142, 33);
const QPoint Inside(60, 40);

// Handed to SurfaceFixture to build a business card panel, whose states include the circle text
// tool.
std::unique_ptr<TGBasePanel> MakeCard(TDesign &design, const QString &folder)
{
    return std::make_unique<TGBusinessCardPanel32>(design, folder);
}

} // namespace

class TestCircleTextUi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A fresh circle text starts transparent and without a border, so the ticks show the current
    // state and choosing an entry flips it. The release is sent after WithPopupMenu because the
    // right press is what opens the menu.
    void menuTogglesWithTicksAndReportsChanges()
    {
        SurfaceFixture f;
        auto *text = f.Add<TGPCircleText>(Bounds);
        QStringList captions;
        bool transparentTicked = false, borderTicked = true;
        WithPopupMenu([&] { f.Press(Inside, {}, Qt::RightButton); }, [&](QMenu &menu) {
            captions = Captions(menu);
            transparentTicked = FindAction(menu, "Transparent")->isChecked();
            borderTicked = FindAction(menu, "Border")->isChecked();
        });
        f.Release(Inside, {}, Qt::RightButton);
        // Only the tail of the menu is compared: a separator and the five entries this test is
        // about.
        QCOMPARE(captions.mid(captions.size() - 6),
                 (QStringList{"-", "Font", "Transparent", "Background Color", "Border", "Properties"}));
        QVERIFY(transparentTicked);
        QVERIFY(!borderTicked);

        f.Changes = 0;
        QVERIFY(ChooseFromContextMenu(f, Inside, QStringLiteral("Border")));
        QCOMPARE(text->BorderStyle(), TBorderStyle::bsSingle);
        QVERIFY(ChooseFromContextMenu(f, Inside, QStringLiteral("Transparent")));
        QVERIFY(!text->ControlTransparent());
        QVERIFY(f.Changes >= 2);
    }

    void propertiesEntryOpensTheDialogOnTheObject()
    {
        SurfaceFixture f;
        f.Add<TGPCircleText>(Bounds);
        QString caption;
        QSize size;
        WithPopupMenu([&] { f.Press(Inside, {}, Qt::RightButton); }, [&](QMenu &menu) {
            // The dialog is opened from inside the menu callback while the menu is still shown, so
            // the two helpers nest.
            WithModalDialog([&] { FindAction(menu, "Properties")->trigger(); }, [&](QDialog &dialog) {
                auto *properties = dynamic_cast<TCircleTextProperties *>(&dialog);
                QVERIFY(properties);
                caption = properties->CaptionText->text();
                size = dialog.size();
                QCOMPARE(dialog.windowTitle(), QStringLiteral("CircleText Properties"));
            });
        });
        f.Release(Inside, {}, Qt::RightButton);
        QCOMPARE(caption, QStringLiteral("ABC DEF GHI JKL"));
        QCOMPARE(size, QSize(582, 423));
    }

    void theToolPlacesTheTextAndOpensItsProperties()
    {
        SurfaceFixture f(&MakeCard);
        static_cast<TGBusinessCardPanel32 &>(*f.Panel).SetPanelState(TLPanelState::psCircleText);
        // In the circle text state, a click places a new object and opens its properties; only the
        // OK click commits ROUND to it.
        const bool shown = WithModalDialog([&] { f.Click(QPoint(40, 40)); }, [&](QDialog &dialog) {
            auto *properties = dynamic_cast<TCircleTextProperties *>(&dialog);
            QVERIFY(properties);
            properties->CaptionText->setText(QStringLiteral("ROUND"));
            TDialogStrip::OkButton(dialog)->click();
        });
        QVERIFY(shown);
        QCOMPARE(f.Design.Count(), 1);
        auto *text = dynamic_cast<TGPCircleText *>(f.Design.At(0));
        QVERIFY(text);
        QCOMPARE(text->Caption(), QStringLiteral("ROUND"));
    }

    void dialogLoadsItsControlsFromTheObject()
    {
        TGPCircleText text;
        text.SetDegrees(TDegrees::dg180);
        text.SetStartingVector(TDegrees::dg360);
        text.SetMirror(true);
        text.Font().SetColor(0x0000FF);
        TCircleTextProperties dialog(text);
        // Each bar step stands for 90 degrees. 180 degrees sits at position 2 and 360 at position
        // 4, just as position 1 gives dg90 and position 3 gives dg270 in the OK test.
        QCOMPARE(dialog.DegreesBar->value(), 2);
        QCOMPARE(dialog.DegreesLabel->text(), QStringLiteral("180 degrees"));
        QCOMPARE(dialog.StartingAngleBar->value(), 4);
        QCOMPARE(dialog.StartingAngleLabel->text(), QStringLiteral("360 degrees"));
        QVERIFY(dialog.cbDrawLettersAngled->isChecked());
        QVERIFY(dialog.cbMirrored->isChecked());
        QCOMPARE(dialog.FontColorButton->Color(), TColor(0x0000FF));
        QCOMPARE(dialog.ZoomLabel->text(), QStringLiteral("100%"));
        QCOMPARE(QSize(dialog.Preview().Width(), dialog.Preview().Height()), QSize(142, 33));
    }

    // The buttons move by 5 points and test the current size, not the result. So 11 may go down to
    // 6 while 10 stays, and 148 may go up to 153 while 150 stays.
    void fontSizeButtonsStopAtTheirLimits_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("expected");
        QTest::newRow("11 down") << 11 << false << 6;
        QTest::newRow("10 down") << 10 << false << 10;
        QTest::newRow("148 up") << 148 << true << 153;
        QTest::newRow("150 up") << 150 << true << 150;
    }

    void fontSizeButtonsStopAtTheirLimits()
    {
        QFETCH(int, size);
        QFETCH(bool, up);
        QFETCH(int, expected);
        TGPCircleText text;
        text.Font().SetSize(size);
        TCircleTextProperties dialog(text);
        (up ? dialog.FontSizeUp : dialog.FontSizeDown)->click();
        QCOMPARE(dialog.Preview().Font().Size(), expected);
        // The object keeps its size: the buttons change only the preview's font.
        QCOMPARE(text.Font().Size(), size);
    }

    void zoomStepsBetweenHalfAndWhole()
    {
        TGPCircleText text;
        TCircleTextProperties dialog(text);
        // Zooming in at 100 % has no effect.
        dialog.ZoomIn->click();
        QCOMPARE(dialog.ZoomLabel->text(), QStringLiteral("100%"));
        // Zoom moves in 10-point steps and stops at 50 %, so five of these seven clicks reach it
        // and the last two do nothing.
        for (int i = 0; i < 7; ++i)
            dialog.ZoomOut->click();
        QCOMPARE(dialog.ZoomLabel->text(), QStringLiteral("50%"));
        QCOMPARE(dialog.Preview().Width(), 72); // scaled step by step, each rounded
        dialog.ZoomIn->click();
        QCOMPARE(dialog.ZoomLabel->text(), QStringLiteral("60%"));
    }

    void emptyTextIsRefused()
    {
        TGPCircleText text;
        TCircleTextProperties dialog(text);
        dialog.show();
        dialog.CaptionText->clear();
        // AnswerMessageBoxes returns the text of each box shown while the OK click runs. The
        // dialog stays open and rejected, and the object keeps its default caption.
        const QStringList messages = AnswerMessageBoxes([&] { TDialogStrip::OkButton(dialog)->click(); });
        QCOMPARE(messages, QStringList{QStringLiteral("Please enter some text")});
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(text.Caption(), QStringLiteral("ABC DEF GHI JKL"));
    }

    void okHandsTheSettingsBackAtWholeSizeAndCancelDoesNot_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }

    void okHandsTheSettingsBackAtWholeSizeAndCancelDoesNot()
    {
        QFETCH(bool, ok);
        SurfaceFixture f;
        auto *text = f.Add<TGPCircleText>(Bounds);
        f.Changes = 0;
        TCircleTextProperties dialog(*text);
        dialog.CaptionText->setText(QStringLiteral("HELLO"));
        dialog.DegreesBar->setValue(1);
        dialog.StartingAngleBar->setValue(3);
        dialog.cbDrawLettersAngled->setChecked(false);
        // One zoom step out before closing: whichever button is pressed, the object must end at
        // zoom 1.0 and at its 142 x 33 size.
        dialog.ZoomOut->click();
        (ok ? TDialogStrip::OkButton(dialog) : dialog.findChild<QPushButton *>("CancelButton"))->click();
        QCOMPARE(text->Caption(), ok ? QStringLiteral("HELLO") : QStringLiteral("ABC DEF GHI JKL"));
        // Cancel leaves the creation values: 360 degrees, starting at 180, letters angled.
        QCOMPARE(text->Degrees(), ok ? TDegrees::dg90 : TDegrees::dg360);
        QCOMPARE(text->StartingVector(), ok ? TDegrees::dg270 : TDegrees::dg180);
        QCOMPARE(text->DrawLettersAngled(), !ok);
        QCOMPARE(text->ZoomFactor(), 1.0f);
        QCOMPARE(QSize(text->Width(), text->Height()), QSize(142, 33));
        // Only OK reports a change to the surface.
        QCOMPARE(f.Changes > 0, ok);
    }

    void colourButtonOffersItsPaletteAndAnyColour()
    {
        TColorButton button;
        QCOMPARE(TColorButton::PaletteSize, 20);
        QCOMPARE(TColorButton::PaletteColor(0), TColor(0xFFFFFF));
        QCOMPARE(TColorButton::PaletteColor(5), TColor(0x000000));
        QCOMPARE(TColorButton::PaletteColor(19), TColor(0x9F9F9F));
        // -1 marks that no choice has been reported yet.
        TColor chosen = -1;
        button.OnChange = [&chosen](TColor color) { chosen = color; };
        // The palette's second entry, PaletteColor(1), is 0x0000FF; clicking it both reports that
        // colour through OnChange and shows it as the button's colour.
        button.findChild<QToolButton *>(QStringLiteral("PaletteColor1"))->click();
        QCOMPARE(chosen, TColor(0x0000FF));
        QCOMPARE(button.Color(), TColor(0x0000FF));
        QVERIFY(button.findChild<QPushButton *>(QStringLiteral("OtherColor")));
        button.SetColor(0x123456);
        QCOMPARE(chosen, TColor(0x0000FF)); // setting it is not a choice
    }
};

QTEST_MAIN(TestCircleTextUi)
#include "tst_circle_text_ui.moc"
