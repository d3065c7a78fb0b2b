// Rich text on the card: its menu, the double click, the editor and the tool.
#include "SurfaceFixture.h"

#include "core/TRichTextEngine.h"
#include "objects/text/TGPRichBaseLabel.h"
#include "ui/TColorButton.h"
#include "ui/TDialogStrip.h"
#include "ui/TGBusinessCardPanel32.h"
#include "ui/TRichTextLabelEditor.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QPainter>
#include <cmath>

namespace {

// The label's bounds run from (40, 30) to (229, 62), so Inside at (60, 40) lands on the label and
// presses there reach it.
const QRect Bounds(40, 30, 190, 33);
const QPoint Inside(60, 40);

// Factory handed to SurfaceFixture by the last test, which needs a business card panel whose panel
// state can be set to the rich label tool.
std::unique_ptr<TGBasePanel> MakeCard(TDesign &design, const QString &folder)
{
    return std::make_unique<TGBusinessCardPanel32>(design, folder);
}

// Prepare runs on the empty document before the insert, so the text goes into a document already
// set up by the engine; SetRichText then receives the finished document.
void SetText(TGPRichBaseLabel &rich, const QString &text)
{
    QTextDocument document;
    TRichTextEngine::Prepare(document);
    QTextCursor(&document).insertText(text);
    rich.SetRichText(document);
}

// Where each line of the first paragraph starts.
QList<int> LineStarts(QTextDocument &document)
{
    document.documentLayout(); // lays the document out
    QList<int> starts;
    // Only the first block is read, so a text with several paragraphs reports just its first one's
    // lines; the starts are character offsets, which lets layouts at different pixel widths be
    // compared.
    const QTextLayout *layout = document.begin().layout();
    for (int i = 0; i < layout->lineCount(); ++i)
        starts << layout->lineAt(i).textStart();
    return starts;
}

// An empty string stands in when the label has no document, so a comparison fails with a readable
// value instead of going through a null pointer.
QString TextOf(TGPRichBaseLabel &rich)
{
    return rich.Document() ? rich.Document()->toPlainText() : QString();
}

} // namespace

class TestRichTextUi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new label starts transparent and bordered, so one choice of each item turns it off, and
    // each choice must report exactly one change through f.Changes.
    void menuTogglesWithTicksAndReportsChanges()
    {
        SurfaceFixture f;
        auto *rich = f.Add<TGPRichBaseLabel>(Bounds);
        QStringList captions;
        bool transparentTicked = false, borderTicked = false;
        // The menu is read inside the callback while it is still open; the right button is
        // released afterwards because the press alone opens it.
        WithPopupMenu([&] { f.Press(Inside, {}, Qt::RightButton); }, [&](QMenu &menu) {
            captions = Captions(menu);
            transparentTicked = FindAction(menu, "Transparent")->isChecked();
            borderTicked = FindAction(menu, "Border")->isChecked();
        });
        f.Release(Inside, {}, Qt::RightButton);
        // Only the last five captions are checked, "-" being a separator; items above them are
        // left free.
        QCOMPARE(captions.mid(captions.size() - 5),
                 (QStringList{"-", "Transparent", "Background Color", "Border", "Edit"}));
        QVERIFY(transparentTicked);
        QVERIFY(borderTicked);

        // Reset so that only the two menu choices below are counted.
        f.Changes = 0;
        QVERIFY(ChooseFromContextMenu(f, Inside, QStringLiteral("Transparent")));
        QVERIFY(!rich->Transparent());
        QCOMPARE(f.Changes, 1);
        QVERIFY(ChooseFromContextMenu(f, Inside, QStringLiteral("Border")));
        QCOMPARE(rich->BorderStyle(), TBorderStyle::bsNone);
        QCOMPARE(f.Changes, 2);
    }

    void doubleClickOpensTheEditor()
    {
        SurfaceFixture f;
        auto *rich = f.Add<TGPRichBaseLabel>(Bounds);
        SetText(*rich, QStringLiteral("Card"));
        // The single click selects the label first; the double click on the selected label must
        // then open the editor as a modal dialog.
        f.Click(Inside);
        QString title;
        QString text;
        const bool shown = WithModalDialog([&] { QTest::mouseDClick(f.Window(), Qt::LeftButton, {}, Inside); },
                                           [&](QDialog &dialog) {
                                               title = dialog.windowTitle();
                                               // The cast yields null for any other dialog, which
                                               // leaves text empty and makes the comparison fail.
                                               if (auto *editor = dynamic_cast<TRichTextLabelEditor *>(&dialog))
                                                   text = editor->WPRichText1->toPlainText();
                                           });
        QVERIFY(shown);
        QCOMPARE(title, QStringLiteral("Rich Text Editor"));
        QCOMPARE(text, QStringLiteral("Card"));
    }

    void editorShowsTheObjectOnItsPanel()
    {
        TGPRichBaseLabel rich;
        SetText(rich, QStringLiteral("Panel"));
        rich.SetTransparent(false);
        // TColor(0x0000FF) is compared with pure red on the panel, so the low byte of a TColor
        // value is its red part.
        rich.SetBGColor(TColor(0x0000FF));
        TRichTextLabelEditor editor(rich);
        QCOMPARE(editor.size(), QSize(601, 343));
        QVERIFY(editor.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!editor.WPPanel->isVisibleTo(&editor));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QVERIFY(editor.WPPanel->isVisible());
        QCOMPARE(editor.WPPanel->size(), QSize(191, 34));
        QCOMPARE(editor.WPPanel->palette().color(QPalette::Window), QColor(255, 0, 0));
        // A fresh editor puts the cursor at the start of the text, which
        // okTakesTheTextAndCancelLeavesIt relies on when it types.
        QCOMPARE(editor.WPRichText1->textCursor().position(), 0);
        QCOMPARE(editor.Zoom(), 100);
        editor.reject();
    }

    void okTakesTheTextAndCancelLeavesIt()
    {
        TDesign design;
        auto owned = std::make_unique<TGPRichBaseLabel>();
        TGPRichBaseLabel *rich = owned.get();
        design.Add(std::move(owned));
        SetText(*rich, QStringLiteral("Old"));
        const QByteArray before = rich->RTFText().Data();
        int changes = 0;
        design.OnLabelChanged = [&changes] { ++changes; };
        // Cancel runs first and OK second: the in-loop check covers only the cancelled pass, and
        // the final checks see the result of OK alone.
        for (const bool ok : {false, true}) {
            WithModalDialog([&] { TRichTextLabelEditor::EditRich(*rich, nullptr); }, [&](QDialog &dialog) {
                auto &editor = dynamic_cast<TRichTextLabelEditor &>(dialog);
                // Typed at cursor position 0, so "New " lands before "Old" and the accepted text
                // reads "New Old".
                QTest::keyClicks(editor.WPRichText1, QStringLiteral("New "));
                if (ok)
                    TDialogStrip::OkButton(dialog)->click();
                else
                    dialog.reject();
            });
            if (!ok) {
                QCOMPARE(rich->RTFText().Data(), before);
                QCOMPARE(changes, 0);
            }
        }
        QCOMPARE(TextOf(*rich), QStringLiteral("New Old"));
        QCOMPARE(changes, 1);
    }

    void unreadableTextIsReportedAndKept()
    {
        TGPRichBaseLabel rich;
        // The braces are unbalanced, so the RTF cannot be parsed; EditRich must return false after
        // one message and keep these bytes exactly as stored.
        rich.RTFText().SetData("{\\rtf1 {broken");
        bool opened = true;
        const QStringList messages = AnswerMessageBoxes([&] { opened = TRichTextLabelEditor::EditRich(rich, nullptr); });
        QVERIFY(!opened);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].contains(QLatin1String("cannot be read")));
        QCOMPARE(rich.RTFText().Data(), QByteArray("{\\rtf1 {broken"));
    }

    // Each row maps the card's zoom factor to the editor's opening percentage, the value after one
    // zoom in, and the floor reached by zooming out.
    void zoomStepsByTenBetweenHalfAndWhole_data()
    {
        QTest::addColumn<float>("cardZoom");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("afterIn");
        QTest::addColumn<int>("lowest");
        QTest::newRow("card at 100 %") << 1.0f << 100 << 100 << 50;
        QTest::newRow("card at 130 %") << 1.3f << 130 << 130 << 50;
        // Opening at 50 %, one zoom in gives 60, while at 100 or 130 % zoom in leaves the value
        // where it is.
        QTest::newRow("card at 50 %") << 0.5f << 50 << 60 << 50;
    }

    void zoomStepsByTenBetweenHalfAndWhole()
    {
        QFETCH(float, cardZoom);
        TGPRichBaseLabel rich;
        rich.SetZoom(cardZoom);
        SetText(rich, QStringLiteral("Zoom"));
        TRichTextLabelEditor editor(rich);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTEST(editor.Zoom(), "opened");
        const QSize opened = editor.WPPanel->size();
        editor.ZoomInAction->trigger();
        QTEST(editor.Zoom(), "afterIn");
        // Twelve steps of ten are more than the eight needed even from 130 % to 50 %, so every row
        // reaches the floor.
        for (int i = 0; i < 12; ++i)
            editor.ZoomOutAction->trigger();
        QTEST(editor.Zoom(), "lowest");
        // The panel keeps the page's proportions.
        const double scale = 50.0 / TRichTextEngine::ZoomPercent(cardZoom);
        QCOMPARE(editor.WPPanel->width(), int(std::lround(opened.width() * scale)));
        QCOMPARE(editor.WPPanel->height(), int(std::lround(opened.height() * scale)));
        // Twelve zoom-ins end at 100 in every row, including the row that opened at 130.
        for (int i = 0; i < 12; ++i)
            editor.ZoomInAction->trigger();
        QCOMPARE(editor.Zoom(), 100);
        editor.reject();
    }

    // The card is painted first so the label's own document is laid out at the card's 120-pixel
    // width; at each editor zoom the wrapped lines must start at the same characters.
    void editorBreaksLinesAsTheCardAtEveryZoom()
    {
        TGPRichBaseLabel rich;
        rich.SetBounds(0, 0, 120, 90);
        SetText(rich, QStringLiteral("Quandrel prints business cards with words that wrap across lines"));
        QImage card(rich.Width(), rich.Height(), QImage::Format_RGB32);
        QPainter painter(&card);
        rich.Paint(painter, TPaintContext());
        const QList<int> onCard = LineStarts(*rich.Document());
        // At least three lines ensure the comparison covers more than one wrap point.
        QVERIFY(onCard.size() >= 3);

        TRichTextLabelEditor editor(rich);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // Checks the six levels 100, 90 and so on down to 50; the last zoom out starts from the
        // floor.
        for (int zoom = 100; zoom >= 50; zoom -= 10) {
            QCOMPARE(editor.Zoom(), zoom);
            QTextDocument &shown = *editor.WPRichText1->document();
            QCOMPARE(LineStarts(shown), onCard);
            editor.ZoomOutAction->trigger();
        }
        editor.reject();
    }

    void toolBarFormatsTheSelection()
    {
        TGPRichBaseLabel rich;
        SetText(rich, QStringLiteral("Styled"));
        TRichTextLabelEditor editor(rich);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.WPRichText1->selectAll();
        editor.BoldAction->trigger();
        editor.CenterAction->trigger();
        // Return in the combo box commits the typed size to the selection.
        editor.FontSizes->setEditText(QStringLiteral("20"));
        QTest::keyClick(editor.FontSizes, Qt::Key_Return);
        // OnChange is called directly with the new colour, so no colour dialog opens.
        editor.FontColor->OnChange(TColor(0x0000FF));
        editor.accept();

        QTextCursor read(rich.Document());
        // Position 2 sits inside "Styled", so the character format read there belongs to the
        // formatted text.
        read.setPosition(2);
        const QFont font = read.charFormat().font();
        QVERIFY(font.bold());
        QCOMPARE(font.pointSizeF(), 20.0);
        QCOMPARE(read.charFormat().foreground().color(), QColor(255, 0, 0));
        // Masked to the horizontal bits so that other alignment flags in the block format do not
        // affect the comparison.
        QCOMPARE(read.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    void theToolPlacesTheTextAndOpensTheEditor()
    {
        SurfaceFixture f(&MakeCard);
        // With the rich label tool active, a click on the card places a new label and opens the
        // editor on it.
        static_cast<TGBusinessCardPanel32 &>(*f.Panel).SetPanelState(TLPanelState::psRichLabel);
        const bool shown = WithModalDialog([&] { f.Click(QPoint(40, 40)); }, [&](QDialog &dialog) {
            auto *editor = dynamic_cast<TRichTextLabelEditor *>(&dialog);
            // The failure message names the dialog's title and class, so an unexpected dialog can
            // be recognised.
            QVERIFY2(editor, qPrintable(dialog.windowTitle() + dialog.metaObject()->className()));
            QTest::keyClicks(editor->WPRichText1, QStringLiteral("Fresh"));
            TDialogStrip::OkButton(dialog)->click();
        });
        QVERIFY(shown);
        QCOMPARE(f.Design.Count(), 1);
        auto *rich = dynamic_cast<TGPRichBaseLabel *>(f.Design.At(0));
        QVERIFY(rich);
        QCOMPARE(TextOf(*rich), QStringLiteral("Fresh"));
        // After OK the panel must be back in the pointing state.
        QCOMPARE(static_cast<TGBusinessCardPanel32 &>(*f.Panel).PanelState(), TLPanelState::psPointing);
    }
};

QTEST_MAIN(TestRichTextUi)
#include "tst_rich_text_ui.moc"
