// The File menu's PNG, PDF and SVG pictures of the card, end to end: the
// menu entries, the file dialog and the questions after it, the files
// written, and the card on screen left as it was.
#include "MainWindowFixture.h"
#include "printing/PopplerTools.h"
#include "support/ShapeCard.h"

#include "core/TCardPainter.h"
#include "core/TGLabelObjectFiler.h"
#include "core/TPropertySnapshot.h"
#include "objects/StandardClasses.h"
#include "objects/text/TGBusinessCardLabel.h"
#include "support/SampleDesign.h"
#include "ui/TGHandle.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>

namespace {

using Step = ModalScript::Step;

// The caption of the label on the test card. The PDF check looks for it in the extracted text, and
// the SVG check looks for it as the content of a text element, so it must survive export as text.
const QString Words = QStringLiteral("Harbour Lights Bakery");

// Shapes with gradients, texture and shadows, and a line of text.
void WriteDesign(const QString &fileName)
{
    TDesign design;
    ShapeCard::Fill(design);
    // The placed label sits at 20,150 and is 250 by 30, which keeps it inside the 336 by 192 card
    // that CardFromFile sets.
    auto label = SampleDesign::Placed<TGBusinessCardLabel>("Words");
    label->SetBounds(20, 150, 250, 30);
    label->SetCaption(Words);
    design.Add(std::move(label));
    // The design is saved with the standard classes, so loading it back in CardFromFile gives the
    // same objects as opening it in the window.
    TGLabelObjectFiler(StandardClasses()).SaveToFile(design, fileName);
}

// The design file drawn on its own at a resolution, as the card on screen is drawn.
QImage CardFromFile(const QString &fileName, const TDesign &onScreen, int dotsPerInch)
{
    // The design is loaded afresh rather than taken from the window, so the reference picture
    // depends only on the saved file and the card shape, never on the window's zoom or selection.
    TDesign design;
    TGLabelObjectFiler(StandardClasses()).LoadFromFile(design, fileName);
    // 336 by 192 is the card at 96 dots per inch, which the zoom below then scales.
    design.SetSize(336, 192);
    // Only the shape is taken from the card on screen, because the PNG is expected to be cut to
    // that same shape.
    design.SetShape(onScreen.Shape());
    // At 300 dpi the zoom is 300 / 96 = 3.125, so the card becomes 1050 by 600, matching the sizes
    // in the PNG test's data rows.
    design.SetZoom(float(dotsPerInch) / 96.0f);
    // RGB32 is the format the exported PNG is converted to before the two images are compared.
    QImage card(design.Width(), design.Height(), QImage::Format_RGB32);
    QPainter painter(&card);
    TCardPainter::Paint(painter, design, TCardPaintOptions());
    return card;
}

// Picks the resolution in the PNG dialog and presses OK; offered receives
// the choice the dialog showed first.
Step ChooseResolution(int dotsPerInch, QString *offered = nullptr)
{
    // The step is handed to ModalScript and runs on the dialog that is open when its turn comes.
    return [dotsPerInch, offered](QDialog &dialog) {
        auto *choices = dialog.findChild<QComboBox *>();
        // If the dialog has no combo box, it is not the resolution dialog, so the step leaves it
        // alone and presses nothing.
        if (!choices)
            return;
        // The choice is read before it is changed, so the caller sees what the dialog offered by
        // itself.
        if (offered)
            *offered = choices->currentText();
        // The match is on the start of the text because each entry goes on with its pixel size,
        // for example "300 dots per inch (1050 × 600 pixels)".
        choices->setCurrentIndex(
            choices->findText(QStringLiteral("%1 dots per inch").arg(dotsPerInch), Qt::MatchStartsWith));
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    };
}

// The answers a whole export takes: the file, the resolution for a PNG,
// no border, and the message at the end.
std::vector<Step> ExportSteps(const QString &file, int dotsPerInch, QString *proposed, QString *message)
{
    // The steps are listed in the order the dialogs are expected to open. The file dialog comes
    // first, and proposed receives the name it suggested.
    std::vector<Step> steps{ModalScript::ChooseFile(file, proposed)};
    // A dotsPerInch of 0 marks PDF, SVG and bitmap exports, which have no resolution dialog, so no
    // step is added for it.
    if (dotsPerInch > 0)
        steps.push_back(ChooseResolution(dotsPerInch));
    // No is the answer to the border question.
    steps.push_back(ModalScript::Press(QMessageBox::No));
    // The closing message box is accepted, and its text is stored in message for the "Saved as" or
    // "Unable to save" checks.
    steps.push_back(ModalScript::Press(QMessageBox::Ok, message));
    return steps;
}

// Everything about the card on screen an export must leave alone.
struct TCardState
{
    // This is the widget size of the card, which follows the zoom.
    QSize CardSize;
    QString ZoomCaption;
    // Object bounds are kept in design order, so a reordered design also counts as a change.
    QList<QRect> Bounds;
    std::vector<TPropertySnapshot> Values;
    // These are raw pointers compared by identity, so objects that are rebuilt during an export
    // would fail the comparison even with equal properties.
    std::vector<TGGraphicControl *> Selected;
    bool ChangesMade = false;
    // This is empty when Undo is disabled, so both a cleared history and a different last entry
    // show up as a difference.
    QString UndoEntry;
    bool RedoEnabled = false;

    // The state is read from the window, its card and its Edit actions at one moment. Each test
    // takes it once before an export and once after.
    static TCardState Of(const MainWindowFixture &f)
    {
        TCardState state;
        state.CardSize = f.Card().size();
        // The zoom is read from the caption label named ZoomCaption, as the user sees it, rather
        // than from the design.
        state.ZoomCaption = f.Window->findChild<QLabel *>(QStringLiteral("ZoomCaption"))->text();
        for (int i = 0; i < f.Design().Count(); ++i) {
            state.Bounds.push_back(f.Design().At(i)->BoundsRect());
            state.Values.push_back(TPropertySnapshot::Take(*f.Design().At(i)));
        }
        state.Selected = f.Card().Frame().Selection().Objects();
        state.ChangesMade = f.Window->ChangesMade();
        state.UndoEntry = f.Action("mnuUndo")->isEnabled() ? f.Action("mnuUndo")->text() : QString();
        state.RedoEnabled = f.Action("mnuRedo")->isEnabled();
        return state;
    }
};

} // namespace

// Each private slot is a Qt Test case. Every case builds its own MainWindowFixture, so no window
// or design carries over between cases.
class TestCardExportUi : public QObject
{
    Q_OBJECT

private:
    // The window with the design opened from the saved folder.
    static bool StartWithDesign(MainWindowFixture &f, const QString &design)
    {
        WriteDesign(design);
        // Open only runs if Start succeeded, and the design file is written beforehand so Open has
        // something to read.
        return f.Start() && f.Open(design);
    }

private Q_SLOTS:
    // Qt Test calls init before every test function. Turning off quit-on-last-window-closed stops
    // a fixture's window from closing and ending the application between cases.
    void init() { QApplication::setQuitOnLastWindowClosed(false); }

    void newEntriesFollowTheOtherPictureEntries()
    {
        MainWindowFixture f;
        QVERIFY(f.Start());
        const QList<QAction *> entries = f.FileMenu().actions();
        // indexOf gives -1 when the JPG entry is missing, and the check on the next line stops the
        // test there.
        const qsizetype jpg = entries.indexOf(f.Action("mnuSaveAsJPG"));
        QVERIFY(jpg >= 0);
        // The three new entries must come straight after JPG and in this order. mid takes exactly
        // the three entries that follow it.
        QCOMPARE(entries.mid(jpg + 1, 3),
                 (QList<QAction *>{f.Action("mnuSaveAsPNG"), f.Action("mnuSaveAsPDF"), f.Action("mnuSaveAsSVG")}));
        QCOMPARE(f.Action("mnuSaveAsPNG")->text(), QStringLiteral("Save As PNG..."));
    }

    void pngHasTheChosenResolutionAndTheCardsPixels_data()
    {
        QTest::addColumn<int>("dotsPerInch");
        QTest::addColumn<QSize>("size");
        // Sizes scale 336 by 192 by dpi / 96. For example, 600 dpi gives 2100 by 1200.
        QTest::newRow("96 dpi") << 96 << QSize(336, 192);
        QTest::newRow("300 dpi") << 300 << QSize(1050, 600);
        QTest::newRow("600 dpi") << 600 << QSize(2100, 1200);
    }
    void pngHasTheChosenResolutionAndTheCardsPixels()
    {
        QFETCH(int, dotsPerInch);
        QFETCH(QSize, size);
        MainWindowFixture f;
        const QString design = f.Saved(QStringLiteral("bakery.qdl"));
        QVERIFY(StartWithDesign(f, design));

        const QString file = f.Saved(QStringLiteral("bakery.png"));
        QString proposed;
        QString message;
        ModalScript exportCard(ExportSteps(file, dotsPerInch, &proposed, &message));
        f.Trigger("mnuSaveAsPNG", exportCard);
        // Unused 0 means every scripted answer was used. Unexpected 0 means no dialog opened that
        // the script did not cover.
        QCOMPARE(exportCard.Unused, 0);
        QCOMPARE(exportCard.Unexpected, 0);
        // The second dialog seen, right after the file dialog, must be the resolution dialog.
        QCOMPARE(exportCard.Seen.at(1), QStringLiteral("PNG Resolution"));
        // The suggested name takes the design's base name, here bakery.qdl, with the picture's
        // extension.
        QCOMPARE(proposed, QStringLiteral("bakery.png"));
        QCOMPARE(message, QStringLiteral("Saved as ") + file);

        QImage picture(file, "PNG");
        QCOMPARE(picture.size(), size);
        // The PNG stores resolution per metre. For example, 300 / 0.0254 = 11811.02 rounds to
        // 11811, and 96 dpi gives 3779.53, which rounds to 3780.
        const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
        QCOMPARE(picture.dotsPerMeterX(), dotsPerMeter);
        QCOMPARE(picture.dotsPerMeterY(), dotsPerMeter);
        // The saved PNG is converted to RGB32 so it is compared pixel for pixel with the
        // separately painted reference in the same format.
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), CardFromFile(design, f.Design(), dotsPerInch));
    }

    // The choice is offered again, and cancelling it writes nothing and says nothing.
    void pngResolutionIsRememberedAndCancellingItWritesNothing()
    {
        MainWindowFixture f;
        QVERIFY(StartWithDesign(f, f.Saved(QStringLiteral("bakery.qdl"))));
        const QString first = f.Saved(QStringLiteral("first.png"));
        QString offered;
        ModalScript atFirst({ModalScript::ChooseFile(first), ChooseResolution(600, &offered),
                             ModalScript::Press(QMessageBox::No), ModalScript::Press(QMessageBox::Ok)});
        f.Trigger("mnuSaveAsPNG", atFirst);
        QCOMPARE(atFirst.Unused, 0);
        // On the first export the dialog offers 300 dpi, even though 600 is then chosen.
        QCOMPARE(offered, QStringLiteral("300 dots per inch (1050 \u00D7 600 pixels)"));
        // 600 dpi makes the card 2100 pixels wide, which shows the choice took effect.
        QCOMPARE(QImage(first).width(), 2100);

        const QString second = f.Saved(QStringLiteral("second.png"));
        // The second export is cancelled at the resolution dialog. The script has no border or
        // message step, so Unexpected 0 below proves that no further question or message appears.
        ModalScript cancelled({ModalScript::ChooseFile(second), [&offered](QDialog &dialog) {
                                   offered = dialog.findChild<QComboBox *>()->currentText();
                                   dialog.reject();
                               }});
        f.Trigger("mnuSaveAsPNG", cancelled);
        QCOMPARE(cancelled.Unused, 0);
        QCOMPARE(cancelled.Unexpected, 0);
        // The earlier choice of 600 dpi is what is offered now.
        QCOMPARE(offered, QStringLiteral("600 dots per inch (2100 \u00D7 1200 pixels)"));
        QVERIFY(!QFileInfo::exists(second));
    }

    void vectorPicturesKeepTextAsTextAtTheCardsTrueSize_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("extension");
        QTest::newRow("pdf") << QByteArray("mnuSaveAsPDF") << QStringLiteral("pdf");
        QTest::newRow("svg") << QByteArray("mnuSaveAsSVG") << QStringLiteral("svg");
    }
    void vectorPicturesKeepTextAsTextAtTheCardsTrueSize()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, extension);
        MainWindowFixture f;
        const QString design = f.Saved(QStringLiteral("bakery.qdl"));
        // The design is written but not opened yet, so the first export below runs on an untitled
        // card.
        WriteDesign(design);
        QVERIFY(f.Start());
        // Untitled: offered in the program folder under the usual name.
        QString proposed;
        // Only the name suggested for an untitled card is checked here.
        ModalScript untitled({ModalScript::ChooseFile(QString(), &proposed)});
        f.Trigger(action.constData(), untitled);
        QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("BusinessCard.") + extension);

        QVERIFY(f.Open(design));
        const QString file = f.Saved(QStringLiteral("bakery.") + extension);
        QString message;
        ModalScript exportCard(ExportSteps(file, 0, &proposed, &message));
        f.Trigger(action.constData(), exportCard);
        QCOMPARE(exportCard.Unused, 0);
        // Once the design is open, the suggestion follows its file name instead of the default
        // one.
        QCOMPARE(proposed, QStringLiteral("bakery.") + extension);
        QCOMPARE(message, QStringLiteral("Saved as ") + file);

        if (extension == QLatin1String("pdf")) {
            // Finding the caption through text extraction shows the text was written as text, not
            // as outlines.
            QVERIFY(PopplerTools::Text(file).contains(Words));
            const QString info = PopplerTools::Run(QStringLiteral("pdfinfo"), {file});
            // 252 by 144 points is 3.5 by 2 inches at 72 points per inch, the same as 336 by 192
            // pixels at 96 dpi. This is the card's true size, whatever the zoom.
            QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+252 x 144 pts"))),
                     qPrintable(info));
            // The newline after 1 keeps a count such as 10 from matching.
            QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        } else {
            const QByteArray content = MainWindowFixture::ReadFile(file);
            // The caption set between > and < means it is the content of a text element.
            QVERIFY(content.contains(">" + Words.toUtf8() + "<"));
            // 88.9 mm and 50.8 mm are 3.5 and 2 inches. The start of the file is printed if the
            // check fails.
            QVERIFY2(content.contains("width=\"88.9mm\" height=\"50.8mm\""), content.left(600).constData());
        }
    }

    // Zoomed in, with an object just drawn and selected: the picture is the
    // card at its true size, and the card on screen keeps every pixel of
    // its objects' places, its selection and its undo history.
    void exportLeavesTheCardOnScreenAsItWas_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("dotsPerInch");
        QTest::addColumn<QSize>("size");
        QTest::newRow("png") << QByteArray("mnuSaveAsPNG") << QStringLiteral("card.png") << 300 << QSize(1050, 600);
        // Vector rows have an invalid QSize, so only a non-empty file is checked for them. The
        // bitmap row expects 336 by 192, the true size, even though the card is zoomed.
        QTest::newRow("pdf") << QByteArray("mnuSaveAsPDF") << QStringLiteral("card.pdf") << 0 << QSize();
        QTest::newRow("svg") << QByteArray("mnuSaveAsSVG") << QStringLiteral("card.svg") << 0 << QSize();
        QTest::newRow("bitmap") << QByteArray("mnuSaveAsBitmap") << QStringLiteral("card.bmp") << 0
                                << QSize(336, 192);
    }
    void exportLeavesTheCardOnScreenAsItWas()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, name);
        QFETCH(int, dotsPerInch);
        QFETCH(QSize, size);
        MainWindowFixture f;
        QVERIFY(StartWithDesign(f, f.Saved(QStringLiteral("bakery.qdl"))));
        // Three presses of keypad plus bring the zoom caption to 130%, as the check below
        // requires.
        for (int i = 0; i < 3; ++i)
            f.Key(Qt::Key_Plus, Qt::KeypadModifier);
        f.Draw("DrawRectanglebutton", QPoint(300, 120), QPoint(400, 200));
        // The last object in the design is the rectangle that was just drawn.
        const QRect drawn = f.Design().At(f.Design().Count() - 1)->BoundsRect();
        // OnCard turns card coordinates into the handle widget's coordinates, so clicking the
        // rectangle's centre selects it.
        QTest::mouseClick(f.Handle(), Qt::LeftButton, {}, f.OnCard(drawn.center()));
        // Pending events are handled before the snapshot, so it shows the settled state after the
        // click.
        QCoreApplication::processEvents();
        const TCardState before = TCardState::Of(f);
        // These checks make sure the state is worth preserving: zoomed, one object selected,
        // unsaved changes and an undo entry. Otherwise the comparisons after the export would
        // prove little.
        QCOMPARE(before.ZoomCaption, QStringLiteral("130%"));
        QCOMPARE(before.Selected.size(), size_t(1));
        QVERIFY(before.ChangesMade);
        QVERIFY(!before.UndoEntry.isEmpty());

        const QString file = f.Saved(name);
        QString message;
        ModalScript exportCard(ExportSteps(file, dotsPerInch, nullptr, &message));
        f.Trigger(action.constData(), exportCard);
        QCOMPARE(exportCard.Unused, 0);
        QCOMPARE(message, QStringLiteral("Saved as ") + file);
        if (size.isValid())
            QCOMPARE(QImage(file).size(), size);
        else
            QVERIFY(QFileInfo(file).size() > 0);
        const TCardState after = TCardState::Of(f);
        QCOMPARE(after.CardSize, before.CardSize);
        QCOMPARE(after.ZoomCaption, before.ZoomCaption);
        QCOMPARE(after.Bounds, before.Bounds);
        // Snapshots and selection pointers are compared with == because they are std::vectors.
        // Pointer equality means these are the very same objects.
        QVERIFY(after.Values == before.Values);
        QVERIFY(after.Selected == before.Selected);
        // An export must not mark the design as changed, and must not add to or clear the undo
        // history.
        QCOMPARE(after.ChangesMade, before.ChangesMade);
        QCOMPARE(after.UndoEntry, before.UndoEntry);
        QCOMPARE(after.RedoEnabled, before.RedoEnabled);
    }

    void failedWriteIsReportedAndLeavesNothing_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("dotsPerInch");
        QTest::newRow("png") << QByteArray("mnuSaveAsPNG") << QStringLiteral("card.png") << 600;
        QTest::newRow("pdf") << QByteArray("mnuSaveAsPDF") << QStringLiteral("card.pdf") << 0;
        QTest::newRow("svg") << QByteArray("mnuSaveAsSVG") << QStringLiteral("card.svg") << 0;
    }
    void failedWriteIsReportedAndLeavesNothing()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, name);
        QFETCH(int, dotsPerInch);
        MainWindowFixture f;
        QVERIFY(StartWithDesign(f, f.Saved(QStringLiteral("bakery.qdl"))));
        // A folder nobody can write into, the superuser included: its name is a file's.
        const QString notAFolder = f.Saved(QStringLiteral("prints"));
        MainWindowFixture::WriteFile(notAFolder, "not a folder");
        // Hidden files are listed too, so a temporary file left behind by a failed write would
        // also be caught.
        const QStringList savedBefore = QDir(f.SavedFolder()).entryList(QDir::Files | QDir::Hidden);

        const QString file = notAFolder + QStringLiteral("/") + name;
        QString message;
        ModalScript exportCard(ExportSteps(file, dotsPerInch, nullptr, &message));
        f.Trigger(action.constData(), exportCard);
        QCOMPARE(exportCard.Unused, 0);
        QCOMPARE(exportCard.Unexpected, 0);
        // The message must name the file and then give a reason after the colon. The full message
        // is printed if it does not.
        QVERIFY2(message.startsWith(QStringLiteral("Unable to save ") + file + QStringLiteral(": ")),
                 qPrintable(message));
        QCOMPARE(QDir(f.SavedFolder()).entryList(QDir::Files | QDir::Hidden), savedBefore);
        // The blocking file is left with its content unchanged.
        QCOMPARE(MainWindowFixture::ReadFile(notAFolder), QByteArray("not a folder"));
        // A failed export leaves the design unmarked as changed.
        QVERIFY(!f.Window->ChangesMade());
    }
};

QTEST_MAIN(TestCardExportUi)
#include "tst_card_export_ui.moc"
