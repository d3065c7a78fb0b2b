// Special-effects text on the card: its menu and its tool.
#include "SurfaceFixture.h"

#include "objects/graphics/TGVodirOriz.h"
#include "ui/TGBusinessCardPanel32.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QFontMetrics>

namespace {

// Exercises an effects text on a surface through its right-click menu and through the
// business-card panel's placing tool. The menu tests check the last entries of the menu, their
// ticks, and that each choice changes the object and raises the fixture's change count. The colour
// and font dialogs are answered inside WithModalDialog and their results are checked after the
// menu closes. The tool test sets the panel's state, clicks, cancels the properties dialog and
// checks the object left in the design.
const QRect Bounds(40, 30, 200, 90);
const QPoint Inside(60, 40);

// Used only by the tool test, which needs a TGBusinessCardPanel32 to set the panel state on.
std::unique_ptr<TGBasePanel> MakeCard(TDesign &design, const QString &folder)
{
    return std::make_unique<TGBusinessCardPanel32>(design, folder);
}

} // namespace

class TestEffectsTextUi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuTogglesWithTicksAndReportsEveryChange()
    {
        SurfaceFixture f;
        auto *text = f.Add<TGVodirOriz>(Bounds);
        QStringList captions;
        bool transparentTicked = false, borderTicked = true, propertiesEnabled = false;
        WithPopupMenu([&] { f.Press(Inside, {}, Qt::RightButton); }, [&](QMenu &menu) {
            captions = Captions(menu);
            transparentTicked = FindAction(menu, "Transparent")->isChecked();
            borderTicked = FindAction(menu, "Border")->isChecked();
            propertiesEnabled = FindAction(menu, "Properties")->isEnabled();
        });
        f.Release(Inside, {}, Qt::RightButton);
        // Only the last six entries belong to the text, led by a separator; earlier entries are
        // not checked.
        QCOMPARE(captions.mid(captions.size() - 6),
                 (QStringList{"-", "Font", "Transparent", "Background Color", "Border", "Properties"}));
        // A newly added text starts transparent and without a border.
        QVERIFY(transparentTicked);
        QVERIFY(!borderTicked);
        QVERIFY(propertiesEnabled);

        f.Changes = 0;
        // Each toggle raises the change count by exactly one: 1 after Border, 2 after Transparent.
        QVERIFY(ChooseFromContextMenu(f, Inside, QStringLiteral("Border")));
        QCOMPARE(text->BorderStyle(), TBorderStyle::bsSingle);
        QCOMPARE(f.Changes, 1);
        QVERIFY(ChooseFromContextMenu(f, Inside, QStringLiteral("Transparent")));
        QVERIFY(!text->ControlTransparent());
        QCOMPARE(f.Changes, 2);
        WithPopupMenu([&] { f.Press(Inside, {}, Qt::RightButton); }, [&](QMenu &menu) {
            transparentTicked = FindAction(menu, "Transparent")->isChecked();
            borderTicked = FindAction(menu, "Border")->isChecked();
        });
        f.Release(Inside, {}, Qt::RightButton);
        QVERIFY(!transparentTicked);
        QVERIFY(borderTicked);
    }

    void backgroundColourShowsAndReportsAChange()
    {
        SurfaceFixture f;
        auto *text = f.Add<TGVodirOriz>(Bounds);
        f.Changes = 0;
        const bool shown = WithPopupMenu([&] { f.Press(Inside, {}, Qt::RightButton); }, [&](QMenu &menu) {
            WithModalDialog([&] { FindAction(menu, "Background Color")->trigger(); }, [&](QDialog &dialog) {
                // Accepting yellow must both set the background and turn off transparency, as the
                // checks after the menu show.
                static_cast<QColorDialog &>(dialog).setCurrentColor(Qt::yellow);
                dialog.accept();
            });
        });
        f.Release(Inside, {}, Qt::RightButton);
        QVERIFY(shown);
        QCOMPARE(text->BGColor(), TColors::clYellow);
        QVERIFY(!text->ControlTransparent());
        QVERIFY(f.Changes >= 1);
    }

    // Letters are traced as outlines, so the dialog offers scalable faces
    // only; the chosen font counts as a change of the design.
    void fontEntryOffersScalableFontsAndReportsTheChange()
    {
        SurfaceFixture f;
        auto *text = f.Add<TGVodirOriz>(Bounds);
        f.Changes = 0;
        bool scalableOnly = false;
        const bool shown = WithPopupMenu([&] { f.Press(Inside, {}, Qt::RightButton); }, [&](QMenu &menu) {
            WithModalDialog([&] { FindAction(menu, "Font")->trigger(); }, [&](QDialog &dialog) {
                auto &fonts = static_cast<QFontDialog &>(dialog);
                // Read while the dialog is open, to show the option was set before it was shown.
                scalableOnly = fonts.testOption(QFontDialog::ScalableFonts);
                QFont font = fonts.currentFont();
                // Only the size changes, to 20, keeping the face the dialog offered.
                font.setPointSize(20);
                fonts.setCurrentFont(font);
                dialog.accept();
            });
        });
        f.Release(Inside, {}, Qt::RightButton);
        QVERIFY(shown);
        QVERIFY(scalableOnly);
        QCOMPARE(text->Font().Size(), 20);
        QVERIFY(f.Changes >= 1);
    }

    // The tool places the text, returns to selection and fits the box's
    // height to the letters, also when its properties dialog is cancelled.
    void theToolPlacesTextFittedToItsLetters()
    {
        SurfaceFixture f(&MakeCard);
        auto &card = static_cast<TGBusinessCardPanel32 &>(*f.Panel);
        // Puts the card in the effects-text tool, so the next click places an object and opens its
        // properties.
        card.SetPanelState(TLPanelState::psVodirOriz);
        QString title;
        QVERIFY(WithModalDialog([&] { f.Click(QPoint(40, 40)); }, [&](QDialog &dialog) {
            title = dialog.windowTitle();
            dialog.reject();
        }));
        QCOMPARE(title, QStringLiteral("VodirOriz Properties"));
        // Even after Cancel, the placed object stays as the design's only one, with the caption
        // Text.
        QCOMPARE(f.Design.Count(), 1);
        auto *text = dynamic_cast<TGVodirOriz *>(f.Design.At(0));
        QVERIFY(text);
        // Placing returns the card to pointing, so a second click would not place another text.
        QCOMPARE(card.PanelState(), TLPanelState::psPointing);
        QCOMPARE(text->Caption(), QStringLiteral("Text"));
        // The height is ascent plus descent of the text's font, its letters without leading, and
        // the top-left stays at the click point.
        const QFontMetrics metrics(text->Font().ToQFont());
        QCOMPARE(text->Height(), metrics.ascent() + metrics.descent());
        QCOMPARE(text->BoundsRect().topLeft(), QPoint(40, 40));
    }
};

QTEST_MAIN(TestEffectsTextUi)
#include "tst_effects_text_ui.moc"
