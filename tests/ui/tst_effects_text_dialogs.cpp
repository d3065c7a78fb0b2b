// The dialogs of special-effects text, driven through their real controls:
// the properties dialog with its live preview, the texture picker and the
// symbol picker.
#include "SurfaceFixture.h"
#include "support/ProgramFolderGuard.h"
#include "support/TestFiles.h"

#include "core/TGLabelObjectFiler.h"
#include "objects/graphics/TGVodirOriz.h"
#include "platform/TClock.h"
#include "platform/TProgramFolder.h"
#include "platform/TSymbolFont.h"
#include "platform/Windows1252.h"
#include "ui/TDialogStrip.h"
#include "ui/TDirectoryListBox.h"
#include "ui/TFolderBrowser.h"
#include "ui/TGBusinessCardPanel32.h"
#include "ui/TPicturePreview.h"
#include "ui/TVodirOrizBrushImageBrowser.h"
#include "ui/TVodirOrizGetSymbol.h"
#include "ui/TVodirOrizProperties.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

using TSurface = Gsstext::TSurfaceType;

// Drives the effects-text properties dialog, the texture picker and the symbol picker through
// clicks and key presses, then checks what reaches the text, the dialog's preview and the stored
// design. Each properties test builds a TGVodirOriz and opens TVodirOrizProperties on it through
// ShownDialog. The test acts on the dialog's public controls, then compares the preview, which the
// dialog owns apart from the text, with the text itself, which changes only on Ok. Modal pickers
// are answered inside WithModalDialog callbacks. Bounds is where a text is added on a surface, and
// Inside is a point within it that the mouse presses.
const QRect Bounds(40, 30, 200, 90);
const QPoint Inside(60, 40);

// Panel factory handed to SurfaceFixture, so the menu test runs on a TGBusinessCardPanel32 built
// on the fixture's design and folder.
std::unique_ptr<TGBasePanel> MakeCard(TDesign &design, const QString &folder)
{
    return std::make_unique<TGBusinessCardPanel32>(design, folder);
}

// As the user does it from the keyboard: steps from the current entry.
void ChooseEntry(QComboBox &combo, const QString &caption)
{
    // A QVERIFY2 failure here returns from this helper only, so a missing caption fails the test
    // but the caller's later steps still run.
    const int index = combo.findText(caption, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(caption));
    combo.setFocus();
    // Signed distance from the current row. From row 1 to row 4 it is 3, sent as three Down keys;
    // from row 4 to row 1 it is -3, sent as three Up keys. Keys rather than setCurrentIndex make
    // the combo emit activated, as a user's choice does.
    const int steps = index - combo.currentIndex();
    for (int i = 0; i < qAbs(steps); ++i)
        QTest::keyClick(&combo, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    // Checks that the keys landed on the wanted row rather than trusting the step count.
    QCOMPARE(combo.currentIndex(), index);
}

// The grid's item of a character code, clicked where a user clicks it.
void ClickCode(QListWidget &grid, int code, bool twice = false)
{
    // Items run from FirstCode upward, so a code's item sits at index code - FirstCode.
    QListWidgetItem *item = grid.item(code - TVodirOrizGetSymbol::FirstCode);
    // Scrolling first puts the item's rect inside the viewport, so the click lands on that item.
    grid.scrollToItem(item);
    const QPoint centre = grid.visualItemRect(item).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
    // The double click follows the single click, as a user's second click does; the second Choose
    // test relies on the picker accepting on it.
    if (twice)
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centre);
}

// Everything the design file keeps of the text.
QByteArray Stored(const TGVodirOriz &text)
{
    // Serialises only this object. Comparing the bytes from before and after a dialog proves that
    // every stored property stayed untouched.
    return TGLabelObjectFiler::WriteStream({&text});
}

// The dialog on screen, as the user sees it.
struct ShownDialog
{
    // Declared before Dialog, so it is built first and destroyed last, because the dialog is
    // constructed with a reference to it. It moves only when a test calls Advance, which puts
    // refitting under the test's control.
    TManualClock Clock;
    TVodirOrizProperties Dialog;

    explicit ShownDialog(TGVodirOriz &text) : Dialog(text, Clock)
    {
        Dialog.show();
        // Waits until the window is really exposed, so later clicks and visibility checks act on a
        // laid-out dialog.
        QVERIFY(QTest::qWaitForWindowExposed(&Dialog));
    }
    // Lets the dialog's own timer beat a few times.
    void LetTimerBeat() { QTest::qWait(TVodirOrizProperties::CaptionFitIntervalMs); }
};

} // namespace

// Each private slot is one test run by QTEST_MAIN; a slot with a _data twin runs once per row that
// twin adds.
class TestEffectsTextDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Opens the dialog the user's way, from the right-click menu. It checks the title, the copied
    // caption, Gradient Fill as the shown surface, and a preview at (0, 0) of its own box rather
    // than at the text's bounds.
    void propertiesEntryOpensTheDialogOnAPreviewInTheCorner()
    {
        SurfaceFixture f(&MakeCard);
        auto *text = f.Add<TGVodirOriz>(Bounds);
        text->SetCaption(QStringLiteral("Hello"));
        QString title, caption;
        QPoint previewAt;
        bool enabled = false;
        // The press opens the menu, and the callback runs while the menu is up. Values are copied
        // into locals and checked after it closes, because a QCOMPARE inside a lambda returns only
        // from that lambda.
        const bool shown = WithPopupMenu([&] { f.Press(Inside, {}, Qt::RightButton); }, [&](QMenu &menu) {
            QAction *entry = FindAction(menu, "Properties");
            enabled = entry->isEnabled();
            WithModalDialog([&] { entry->trigger(); }, [&](QDialog &dialog) {
                auto &properties = dynamic_cast<TVodirOrizProperties &>(dialog);
                title = dialog.windowTitle();
                caption = properties.CaptionText->text();
                previewAt = properties.Preview().BoundsRect().topLeft();
                QCOMPARE(properties.PreviewBox->contentsRect().size(),
                         QSize(TVodirOrizProperties::PreviewWidth, TVodirOrizProperties::PreviewHeight));
                QCOMPARE(properties.SurfaceTypeCombo->currentText(), QStringLiteral("Gradient Fill"));
                dialog.reject();
            });
        });
        // Completes the right click begun by the press before the next menu is opened.
        f.Release(Inside, {}, Qt::RightButton);
        QVERIFY(shown);
        QVERIFY(enabled);
        QCOMPARE(title, QStringLiteral("VodirOriz Properties"));
        QCOMPARE(caption, QStringLiteral("Hello"));
        QCOMPARE(previewAt, QPoint(0, 0));

        // Cancel reports nothing; Ok reports the change to the design.
        f.Changes = 0;
        QVERIFY(WithModalDialog([&] { ChooseFromContextMenu(f, Inside, QStringLiteral("Properties")); },
                                [](QDialog &dialog) { dialog.reject(); }));
        QCOMPARE(f.Changes, 0);
        WithPopupMenu([&] { f.Press(Inside, {}, Qt::RightButton); }, [&](QMenu &menu) {
            WithModalDialog([&] { FindAction(menu, "Properties")->trigger(); }, [&](QDialog &dialog) {
                QTest::mouseClick(TDialogStrip::OkButton(dialog), Qt::LeftButton);
            });
        });
        f.Release(Inside, {}, Qt::RightButton);
        // At least one, not exactly one: the test only requires that Ok reports some change.
        QVERIFY(f.Changes >= 1);
    }

    // Typing does not refit on every key: the preview follows the caption
    // once the clock has moved on 200 ms, and at most once in that time.
    void captionTimerRefitsThePreviewOncePerInterval()
    {
        // A fresh text has the caption Text, which is why typing WWW reads TextWWW below.
        TGVodirOriz text;
        ShownDialog shown(text);
        TGVodirOriz &preview = shown.Dialog.Preview();
        const int first = preview.Width();
        // The caption field feeds the preview's caption at once; only the refit of the width waits
        // for the clock.
        QTest::keyClicks(shown.Dialog.CaptionText, QStringLiteral("WWW"));
        QCOMPARE(preview.Caption(), QStringLiteral("TextWWW"));
        // Real time passes but the manual clock stands still, so the width must not change: the
        // refit follows the injected clock, not wall time.
        shown.LetTimerBeat();
        QCOMPARE(preview.Width(), first);
        shown.Clock.Advance(TVodirOrizProperties::CaptionFitIntervalMs);
        // QTRY_VERIFY polls, giving the dialog's timer the event-loop turns it needs to see the
        // advanced clock.
        QTRY_VERIFY(preview.Width() > first);
        const int second = preview.Width();

        QTest::keyClicks(shown.Dialog.CaptionText, QStringLiteral("WWW"));
        // After half the interval the timer runs but the width must stay; only after the second
        // half, a full interval on the clock, may the preview refit.
        shown.Clock.Advance(TVodirOrizProperties::CaptionFitIntervalMs / 2);
        shown.LetTimerBeat();
        QCOMPARE(preview.Width(), second);
        shown.Clock.Advance(TVodirOrizProperties::CaptionFitIntervalMs / 2);
        QTRY_VERIFY(preview.Width() > second);
    }

    // Rows trace steps of five. 148 up gives 153, and a second up is refused because 153 is at
    // least 150. 11 down gives 6, and the next is refused at 6. 15 down gives 10, and the next is
    // refused at 10.
    void fontSizeStepsByFiveWithinItsLimits_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("expected");
        QTest::newRow("148 up once") << 148 << true << 1 << 153;
        QTest::newRow("148 up twice: refused at 150 or more") << 148 << true << 2 << 153;
        QTest::newRow("11 down twice: refused at 10 or less") << 11 << false << 2 << 6;
        QTest::newRow("15 down twice") << 15 << false << 2 << 10;
    }
    void fontSizeStepsByFiveWithinItsLimits()
    {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, clicks);
        QFETCH(int, expected);
        TGVodirOriz text;
        text.Font().SetSize(start);
        ShownDialog shown(text);
        // The width before any click shows that the preview refits as soon as the size changes,
        // with no clock advance.
        const int before = shown.Dialog.Preview().Width();
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(up ? shown.Dialog.FontSizeUp : shown.Dialog.FontSizeDown, Qt::LeftButton);
        QCOMPARE(shown.Dialog.Preview().Font().Size(), expected);
        // The preview is refitted at once to the new size.
        QCOMPARE(shown.Dialog.Preview().Width() > before, up);
        // The text keeps its size, because the dialog changes only its preview until Ok.
        QCOMPARE(text.Font().Size(), start);
    }

    void surfaceShowsItsOwnGroup_data()
    {
        QTest::addColumn<QString>("surface");
        QTest::addColumn<QString>("group");
        QTest::newRow("normal") << "Normal" << "FontColorPanel";
        QTest::newRow("transparent") << "Transparent" << "";
        QTest::newRow("texture") << "Texture" << "TexturePanel";
        QTest::newRow("gradient") << "Gradient Fill" << "GradientPanel";
    }
    void surfaceShowsItsOwnGroup()
    {
        QFETCH(QString, surface);
        QFETCH(QString, group);
        TGVodirOriz text;
        text.SetSurfaceType(TSurface::stNormal);
        ShownDialog shown(text);
        // Gradient Fill is chosen first so that every row, Normal included, makes a real change of
        // surface.
        ChooseEntry(*shown.Dialog.SurfaceTypeCombo, QStringLiteral("Gradient Fill"));
        ChooseEntry(*shown.Dialog.SurfaceTypeCombo, surface);
        QStringList visible;
        // Gathers every visible group box: exactly the one named for the surface must show, and
        // none for Transparent.
        for (QGroupBox *panel : {shown.Dialog.FontColorPanel, shown.Dialog.TexturePanel, shown.Dialog.GradientPanel})
            if (panel->isVisible())
                visible << panel->objectName();
        QCOMPARE(visible, group.isEmpty() ? QStringList() : QStringList{group});
    }

    // Letters without a fill get their outline back: the list shows the
    // style Ok then applies.
    void transparentSurfaceShowsTheOutlineOkApplies()
    {
        TGVodirOriz text;
        text.SetSurfaceType(TSurface::stNormal);
        ShownDialog shown(text);
        // Clear is set first, so the switch to Transparent has a style to replace. The list must
        // then show Solid Line, and Ok must apply it.
        ChooseEntry(*shown.Dialog.OutlineStyle, QStringLiteral("Clear"));
        ChooseEntry(*shown.Dialog.SurfaceTypeCombo, QStringLiteral("Transparent"));
        QCOMPARE(shown.Dialog.OutlineStyle->currentText(), QStringLiteral("Solid Line"));
        QTest::mouseClick(TDialogStrip::OkButton(shown.Dialog), Qt::LeftButton);
        QCOMPARE(text.SurfaceType(), TSurface::stBrushTransparent);
        QCOMPARE(text.OutlineStyle(), TPenStyle::psSolid);
    }

    // Ok hands back the effects, font and caption; the text keeps its box,
    // its box settings and its size, while the preview has its own.
    void okAppliesTheEffectsAndNeverTheSize()
    {
        TGVodirOriz text;
        // A box, an opaque control, a single border and a yellow background that Ok must leave
        // alone. 400 x 120 is also the size the preview must differ from.
        text.SetBounds(40, 30, 400, 120);
        text.SetControlTransparent(false);
        text.SetBorderStyle(TBorderStyle::bsSingle);
        text.SetBGColor(TColors::clYellow);
        ShownDialog shown(text);
        shown.Dialog.CaptionText->selectAll();
        QTest::keyClicks(shown.Dialog.CaptionText, QStringLiteral("Cards"));
        ChooseEntry(*shown.Dialog.ShadowOrientation, QStringLiteral("Down and Left"));
        shown.Dialog.ShadowDepth->setValue(4);
        shown.Dialog.OutlineWidth->setValue(3);
        ChooseEntry(*shown.Dialog.FillDirectionCombo, QStringLiteral("Up"));
        // One step of five down, so the 43 checked below means the text started at 48.
        QTest::mouseClick(shown.Dialog.FontSizeDown, Qt::LeftButton);
        // The preview is refitted to the smaller font and gets a size of its own, while the text's
        // box is checked unchanged below.
        QVERIFY(shown.Dialog.Preview().BoundsRect().size() != QSize(400, 120));
        QTest::mouseClick(TDialogStrip::OkButton(shown.Dialog), Qt::LeftButton);
        QCOMPARE(shown.Dialog.result(), int(QDialog::Accepted));
        QCOMPARE(text.Caption(), QStringLiteral("Cards"));
        QCOMPARE(text.ShadowOrientation(), TShadowOrientation::sdDownLeft);
        QCOMPARE(text.ShadowDepth(), 4);
        QCOMPARE(text.OutlineWidth(), 3);
        QCOMPARE(text.FillDirection(), TFillDirection::gdUp);
        QCOMPARE(text.Font().Size(), 43);
        QCOMPARE(text.BoundsRect(), QRect(40, 30, 400, 120));
        QVERIFY(!text.ControlTransparent());
        QCOMPARE(text.BGColor(), TColors::clYellow);
    }

    void okWithoutTextAsksForSomeAndStaysOpen()
    {
        TGVodirOriz text;
        // Bytes of the untouched text, compared after the refused Ok.
        const QByteArray before = Stored(text);
        ShownDialog shown(text);
        shown.Dialog.CaptionText->clear();
        // The result is the text of each message box answered while the click runs.
        const QStringList messages =
            AnswerMessageBoxes([&] { QTest::mouseClick(TDialogStrip::OkButton(shown.Dialog), Qt::LeftButton); });
        QCOMPARE(messages, QStringList{"Please enter some text"});
        QVERIFY(shown.Dialog.isVisible());
        // Focus goes back to the caption field, so the user can type at once.
        QCOMPARE(shown.Dialog.focusWidget(), shown.Dialog.CaptionText);
        QCOMPARE(Stored(text), before);
    }

    void textureLoadReachesTheTextOnlyThroughOk_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }
    void textureLoadReachesTheTextOnlyThroughOk()
    {
        QFETCH(bool, ok);
        // Held for the whole test, so TProgramFolder paths point into the guard's own folder.
        ProgramFolderGuard program;
        QVERIFY(QDir().mkpath(TProgramFolder::BrushFolder()));
        const QString red = TProgramFolder::BrushFolder() + QStringLiteral("red.bmp");
        // A solid red bitmap, four pixels wide as the checks below show, placed where the picker
        // opens.
        TestFiles::WriteBytes(red, TestFiles::SolidBmp(Qt::red));
        TGVodirOriz text;
        text.SetSurfaceType(TSurface::stBrushImage);
        const QByteArray before = Stored(text);
        // Recorded to prove that the picker's folder browsing leaves the working directory as it
        // was.
        const QString folderBefore = QDir::currentPath();

        ShownDialog shown(text);
        QString opened, sampleName;
        TSurface sampleSurface = TSurface::stNormal;
        const bool pickerShown = WithModalDialog(
            [&] { QTest::mouseClick(shown.Dialog.LoadImageButton, Qt::LeftButton); },
            [&](QDialog &pickerDialog) {
                auto &picker = dynamic_cast<TVodirOrizBrushImageBrowser &>(pickerDialog);
                QCOMPARE(picker.windowTitle(), QStringLiteral("Load Texture Image"));
                // A slash is appended so the directory compares with BrushFolder, which ends in
                // one, as the file path built above shows.
                opened = picker.Browser->DirectoryListBox1->Directory() + u'/';
                sampleName = picker.SamplePreview->objectName();
                // Naming the file loads the picker's sample text, which must already show a
                // texture surface and the 4-pixel image before Ok.
                picker.Browser->SetFileName(red);
                sampleSurface = picker.ExampleVodirOriz().SurfaceType();
                QCOMPARE(picker.ExampleVodirOriz().Image().Width(), 4);
                QTest::mouseClick(TDialogStrip::OkButton(picker), Qt::LeftButton);
            });
        QVERIFY(pickerShown);
        QCOMPARE(opened, TProgramFolder::BrushFolder());
        QCOMPARE(sampleName, QStringLiteral("ExampleVodirOriz"));
        QCOMPARE(sampleSurface, TSurface::stBrushImage);
        QCOMPARE(QDir::currentPath(), folderBefore);
        // After the picker's Ok, the image reaches the preview only; the text waits for the
        // dialog's own Ok.
        QCOMPARE(shown.Dialog.Preview().Image().Width(), 4);
        // The loaded texture comes back after another surface.
        ChooseEntry(*shown.Dialog.SurfaceTypeCombo, QStringLiteral("Normal"));
        // Normal shows no image, yet going back to Texture restores the 4-pixel image, so the
        // dialog keeps the loaded texture apart from the preview.
        QVERIFY(shown.Dialog.Preview().Image().Data().isEmpty());
        ChooseEntry(*shown.Dialog.SurfaceTypeCombo, QStringLiteral("Texture"));
        QCOMPARE(shown.Dialog.Preview().Image().Width(), 4);

        // Buttons are found by object name, so one row presses Ok and the other Cancel.
        QTest::mouseClick(shown.Dialog.findChild<QPushButton *>(ok ? "OkButton" : "CancelButton"), Qt::LeftButton);
        if (!ok) {
            // On Cancel the stored bytes must match those from before the dialog, texture
            // included.
            QCOMPARE(Stored(text), before);
            return;
        }
        // Pixel (1, 1) lies inside the 4-pixel image and must be red; the full path is kept as the
        // last bitmap.
        QCOMPARE(QColor(text.Image().Image().pixel(1, 1)), QColor(Qt::red));
        QCOMPARE(text.LastBitmapFileNameandPath(), red);
    }

    // Without a last texture the picker opens on "bmbrush", else
    // "Textures", else the program folder.
    void texturePickerStartsInTheFirstTextureFolderThere()
    {
        ProgramFolderGuard program;
        // With neither texture folder present, the start is the program folder itself.
        QCOMPARE(TVodirOrizBrushImageBrowser::StartFolder(), program.Path());
        QVERIFY(QDir().mkpath(program.Path() + QStringLiteral("Textures")));
        QCOMPARE(TVodirOrizBrushImageBrowser::StartFolder(), program.Path() + QStringLiteral("Textures/"));
        // BrushFolder is created while Textures still exists, so the last check shows BrushFolder
        // is chosen over Textures.
        QVERIFY(QDir().mkpath(TProgramFolder::BrushFolder()));
        QCOMPARE(TVodirOrizBrushImageBrowser::StartFolder(), TProgramFolder::BrushFolder());
    }

    // The substituted WingDings is offered and preferred; a click on a
    // character and Ok put it into the text field and the font into the
    // preview.
    void symbolPickerPutsASubstitutedWingDingsCharacterIntoTheText()
    {
        // The picker needs at least one symbol font to offer.
        const QStringList fonts = TSymbolFont::Available();
        QVERIFY(!fonts.isEmpty());
        TGVodirOriz text;
        ShownDialog shown(text);
        QString shownFont;
        const bool pickerShown = WithModalDialog(
            [&] { QTest::mouseClick(shown.Dialog.SelectSymbolButton, Qt::LeftButton); },
            [&](QDialog &pickerDialog) {
                auto &picker = dynamic_cast<TVodirOrizGetSymbol &>(pickerDialog);
                QListWidget &grid = *picker.SymbolGrid;
                // One item per character code, counted from FirstCode.
                QCOMPARE(grid.count(), TVodirOrizGetSymbol::CodeCount);
                // Fifteen a row: the sixteenth starts the second row.
                QCOMPARE(grid.visualItemRect(grid.item(14)).top(), grid.visualItemRect(grid.item(0)).top());
                QCOMPARE(grid.visualItemRect(grid.item(15)).left(), grid.visualItemRect(grid.item(0)).left());
                // A glyph wider than its cell (the pencil) shows cut, not
                // elided away to an empty cell.
                const QImage cells = grid.viewport()->grab().toImage();
                const QRect pencil = grid.visualItemRect(grid.item(0x21 - TVodirOrizGetSymbol::FirstCode));
                int ink = 0;
                for (int y = pencil.top(); y <= pencil.bottom(); ++y)
                    for (int x = pencil.left(); x <= pencil.right(); ++x)
                        ink += qGray(cells.pixel(x, y)) < 128;
                QVERIFY2(ink > 10, qPrintable(QString::number(ink)));
                shownFont = picker.FontName();
                // Code 0x4A is clicked; it appears as J in the caption field once Ok is pressed.
                ClickCode(*picker.SymbolGrid, 0x4A);
                QTest::mouseClick(TDialogStrip::OkButton(picker), Qt::LeftButton);
            });
        QVERIFY(pickerShown);
        QVERIFY(shownFont.toUpper().contains(QStringLiteral("WINGDING")));
        // The shown font must either be reported as substituted or be one of the available symbol
        // fonts.
        QVERIFY(TSymbolFont::Resolve(shownFont).IsSubstituted() || fonts.contains(shownFont));
        QCOMPARE(shown.Dialog.CaptionText->text(), QStringLiteral("J"));
        QCOMPARE(shown.Dialog.Preview().Font().Name(), shownFont);
        // The caption field itself switches to the resolved family, so the chosen character shows
        // as its glyph.
        QCOMPARE(shown.Dialog.CaptionText->font().family(), TSymbolFont::Resolve(shownFont).Family());
    }

    // Ok takes the selected character and the font shown, whichever the
    // user touched: a font alone keeps a character, a character alone keeps
    // the font; a double click chooses too.
    void symbolPickerTakesTheSelectedCharacterAndTheFontShown()
    {
        QString fontName, character;
        QVERIFY(WithModalDialog([&] {
            // Choose runs in the trigger lambda because it blocks until the picker closes; its
            // outputs are read afterwards.
            QVERIFY(TVodirOrizGetSymbol::Choose(nullptr, {"Symbol", "WingDings"}, fontName, character));
        }, [&](QDialog &dialog) {
            auto &picker = dynamic_cast<TVodirOrizGetSymbol &>(dialog);
            // Only the font is touched here, yet Ok still returns a character, a space.
            ChooseEntry(*picker.FontList, QStringLiteral("Symbol"));
            QTest::mouseClick(TDialogStrip::OkButton(picker), Qt::LeftButton);
        }));
        QCOMPARE(fontName, QStringLiteral("Symbol"));
        QCOMPARE(character, QStringLiteral(" "));

        QVERIFY(WithModalDialog([&] {
            QVERIFY(TVodirOrizGetSymbol::Choose(nullptr, {"Symbol", "WingDings"}, fontName, character));
        }, [&](QDialog &dialog) {
            // A double click on 0xE8 alone closes the picker and chooses, with no Ok pressed.
            ClickCode(*dynamic_cast<TVodirOrizGetSymbol &>(dialog).SymbolGrid, 0xE8, true);
        }));
        QCOMPARE(fontName, QStringLiteral("WingDings"));
        // The returned character is the Windows-1252 mapping of the clicked byte.
        QCOMPARE(character, QString(Windows1252::charOfByte(0xE8)));
    }

    void symbolPickerTakesSymbolWhenItIsTheOnlyOne()
    {
        // With a single font, Symbol is shown, and the character before any click is a space.
        TVodirOrizGetSymbol picker({QStringLiteral("Symbol")});
        QCOMPARE(picker.FontName(), QStringLiteral("Symbol"));
        QCOMPARE(picker.Character(), QStringLiteral(" "));
    }

    void symbolPickerWithoutSymbolFontsSaysSoAndChangesNothing()
    {
        // Non-empty starting values show that a failed Choose leaves both outputs as they were.
        QString fontName = QStringLiteral("Arial"), character = QStringLiteral("A");
        bool chosen = true;
        const QStringList messages = AnswerMessageBoxes(
            [&] { chosen = TVodirOrizGetSymbol::Choose(nullptr, {}, fontName, character); });
        QCOMPARE(messages, QStringList{"No Symbol fonts installed"});
        QVERIFY(!chosen);
        QCOMPARE(fontName, QStringLiteral("Arial"));
        QCOMPARE(character, QStringLiteral("A"));
    }
};

// Builds a main that creates the QApplication these widget tests need and runs every slot.
QTEST_MAIN(TestEffectsTextDialogs)
#include "tst_effects_text_dialogs.moc"
