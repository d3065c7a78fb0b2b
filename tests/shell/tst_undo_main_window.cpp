// Undo and redo in the main window: the Edit menu's entries and keys, the
// unsaved-changes flag that follows the undo history, and the commands that
// start the history afresh.
#include "MainWindowFixture.h"

#include "core/TGLabelObjectFiler.h"
#include "objects/StandardClasses.h"
#include "objects/graphics/TBCShapes.h"
#include "platform/TProgramFolder.h"
#include "support/SampleDesign.h"
#include "ui/TDialogStrip.h"
#include "ui/TLoadBackGround.h"

#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QPushButton>

namespace {

// True only when both the Save and Cancel buttons are visible, which is how the window shows
// unsaved changes to the user.
bool UnsavedButtonsShown(const MainWindowFixture &f)
{
    return f.Button("Savebutton")->isVisible() && f.Button("Cancelbutton")->isVisible();
}

// Gives the action's text only while it is enabled, so one comparison checks both that the entry
// can be used and what it is called.
QString EntryText(const MainWindowFixture &f, const char *name)
{
    return f.Action(name)->isEnabled() ? f.Action(name)->text() : QStringLiteral("(disabled)");
}

// A key of the window's own, once the window is active again after the
// dialogs before it.
void WindowKey(MainWindowFixture &f, int key, Qt::KeyboardModifiers modifiers)
{
    // Earlier dialogs may have taken focus, and the keys must reach the window's own shortcuts.
    // The wait's result is cast away, so a window that never becomes active does not fail the test
    // here.
    f.Window->activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(f.Window.get()));
    f.Key(key, modifiers);
}

// Selects the only object and moves it one pixel right with the arrow key.
void NudgeRight(MainWindowFixture &f)
{
    // Maps the centre of the first object's bounds to the card handle, so the click lands on that
    // object and selects it.
    const QPoint centre = f.OnCard(f.Design().At(0)->BoundsRect().center());
    QTest::mouseClick(f.Handle(), Qt::LeftButton, {}, centre);
    // Lets the click's selection settle before the arrow key arrives.
    QCoreApplication::processEvents();
    f.Key(Qt::Key_Right);
    QCoreApplication::processEvents();
}

// Writes a file with one placed shape, so a test can open a saved design whose undo history starts
// at that file.
void WriteDesign(const QString &fileName)
{
    TDesign design;
    design.Add(SampleDesign::Placed<TBCShapes>("Shape"));
    TGLabelObjectFiler(StandardClasses()).SaveToFile(design, fileName);
}

} // namespace

class TestUndoMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test, so closing one test's window does not end the application before the
    // next test.
    void init() { QApplication::setQuitOnLastWindowClosed(false); }

    void editMenuNamesTheStepsAndTheFlagFollowsTheSavedState()
    {
        MainWindowFixture f;
        QVERIFY(f.Start());
        QCOMPARE(EntryText(f, "mnuUndo"), QStringLiteral("(disabled)"));
        QCOMPARE(f.Action("mnuUndo")->text(), QStringLiteral("&Undo"));
        QCOMPARE(f.Action("mnuRedo")->text(), QStringLiteral("&Redo"));
        QCOMPARE(f.Action("mnuUndo")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(f.Action("mnuRedo")->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                                                         QKeySequence(QStringLiteral("Ctrl+Y"))}));

        // The rectangle's left edge is 20, so one nudge makes it 21 and undoing the nudge makes it
        // 20 again.
        f.Draw("DrawRectanglebutton", QPoint(20, 20), QPoint(80, 60));
        QCOMPARE(EntryText(f, "mnuUndo"), QStringLiteral("&Undo New Object"));
        // The single step answers the Save As file dialog with the file's path.
        ModalScript saveAs({ModalScript::ChooseFile(f.Saved(QStringLiteral("card.qdl")))});
        f.Trigger("mnuSaveAs", saveAs);
        QVERIFY(!f.Window->ChangesMade());

        NudgeRight(f);
        QCOMPARE(f.Design().At(0)->Left(), 21);
        QVERIFY(f.Window->ChangesMade());
        QVERIFY(UnsavedButtonsShown(f));
        QCOMPARE(EntryText(f, "mnuUndo"), QStringLiteral("&Undo Move"));
        QCOMPARE(EntryText(f, "mnuRedo"), QStringLiteral("(disabled)"));

        // Back at the saved design: nothing to save.
        WindowKey(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.Design().At(0)->Left(), 20);
        QVERIFY(!f.Window->ChangesMade());
        QVERIFY(!f.Button("Savebutton")->isVisible());
        QCOMPARE(EntryText(f, "mnuUndo"), QStringLiteral("&Undo New Object"));
        QCOMPARE(EntryText(f, "mnuRedo"), QStringLiteral("&Redo Move"));

        // Ctrl+Y redoes the move, leaving the design one step past its saved state.
        WindowKey(f, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.Design().At(0)->Left(), 21);
        QVERIFY(f.Window->ChangesMade());
        WindowKey(f, Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Z undoes to 20, and Ctrl+Shift+Z redoes to 21, so both redo keys are checked.
        WindowKey(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.Design().At(0)->Left(), 21);
        QVERIFY(f.Window->ChangesMade());

        // Before the saved design is a change too.
        f.Action("mnuUndo")->trigger();
        f.Action("mnuUndo")->trigger();
        // Starting at 21, the first undo takes back the move (20) and the second takes back the
        // drawn rectangle, so the card is empty.
        QCOMPARE(f.Design().Count(), 0);
        QVERIFY(f.Window->ChangesMade());
        QVERIFY(UnsavedButtonsShown(f));
        QCOMPARE(EntryText(f, "mnuUndo"), QStringLiteral("(disabled)"));
    }

    void saveChangesIsAskedOnlyWhenTheDesignDiffersFromItsFile()
    {
        MainWindowFixture f;
        const QString file = f.Saved(QStringLiteral("card.qdl"));
        WriteDesign(file);
        QVERIFY(f.Start());
        QVERIFY(f.Open(file));
        NudgeRight(f);
        // The undo brings the design back to its file, so New should open no dialog.
        WindowKey(f, Qt::Key_Z, Qt::ControlModifier);
        ModalScript none;
        // An empty script counts any dialog as Unexpected, which proves that no save question was
        // asked.
        f.Trigger("New1", none);
        QCOMPARE(none.Unexpected, 0);
        QCOMPARE(f.Design().Count(), 0);
    }

    void newOpenAndCancelStartTheHistoryAfresh()
    {
        MainWindowFixture f;
        const QString file = f.Saved(QStringLiteral("card.qdl"));
        WriteDesign(file);
        QVERIFY(f.Start());
        QVERIFY(f.Open(file));
        NudgeRight(f);
        WindowKey(f, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(f.Action("mnuRedo")->isEnabled());
        // Opening the file again clears the history, even though a redo was waiting.
        QVERIFY(f.Open(file));
        QVERIFY(!f.Action("mnuUndo")->isEnabled());
        QVERIFY(!f.Action("mnuRedo")->isEnabled());

        NudgeRight(f);
        ModalScript discard({ModalScript::Press(QMessageBox::Yes)});
        // Yes discards the nudge, so Cancel reloads the design with its left edge at 20 and with
        // no step to undo.
        f.ClickWith("Cancelbutton", discard);
        QCOMPARE(f.Design().At(0)->Left(), 20);
        QVERIFY(!f.Action("mnuUndo")->isEnabled());

        NudgeRight(f);
        ModalScript dontSave({ModalScript::Press(QMessageBox::No)});
        // No to the save question lets New start an empty design, and the Undo entry goes back to
        // its bare name.
        f.Trigger("New1", dontSave);
        QCOMPARE(dontSave.Seen, QStringList{QStringLiteral("Save changes?")});
        QVERIFY(!f.Action("mnuUndo")->isEnabled());
        QCOMPARE(f.Action("mnuUndo")->text(), QStringLiteral("&Undo"));
        QVERIFY(!f.Window->ChangesMade());
    }

    // Saving drops objects that lie off the card; that is a step the user
    // can take back, which makes the design differ from its file again.
    void objectsASaveRemovedComeBackWithUndo()
    {
        MainWindowFixture f;
        const QString file = f.Saved(QStringLiteral("card.qdl"));
        WriteDesign(file);
        QVERIFY(f.Start());
        QVERIFY(f.Open(file));
        f.Draw("DrawRectanglebutton", QPoint(20, 60), QPoint(80, 90));
        // The second rectangle's left edge is placed 5 short of the card width, so most of the
        // rectangle lies past the right edge and the save treats it as off the card.
        f.Design().At(1)->SetLeft(f.Design().Width() - 5);
        f.Action("mnuSave")->trigger();
        // The save removed the stray rectangle and kept the shape from the file.
        QCOMPARE(f.Design().Count(), 1);
        QVERIFY(!f.Window->ChangesMade());
        QCOMPARE(EntryText(f, "mnuUndo"), QStringLiteral("&Undo Remove Stray Objects"));

        WindowKey(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.Design().Count(), 2);
        QCOMPARE(f.Design().At(1)->Left(), f.Design().Width() - 5);
        QVERIFY(f.Window->ChangesMade());
    }

    void backgroundArtIsOneStep()
    {
        MainWindowFixture f;
        QVERIFY(f.Start());
        // Writes an 8 by 8 red bitmap into the background art folder, so the chooser has a real
        // file to pick.
        const QString sky = TProgramFolder::BackgroundArtFolder() + "sky.bmp";
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(sky, "BMP"));
        // The step acts only on the background chooser. It returns nothing, so it is done after
        // one call, and the script rejects the dialog if it is still open.
        ModalScript choose({[&sky](QDialog &dialog) {
            if (auto *chooser = dynamic_cast<TLoadBackGround *>(&dialog)) {
                chooser->SetFileName(sky);
                QTest::mouseClick(TDialogStrip::OkButton(dialog), Qt::LeftButton);
            }
        }});
        f.Trigger("mnuSetorChangeBackgroundArt", choose);
        QCOMPARE(f.Window->BackgroundArtFileName(), sky);
        QCOMPARE(EntryText(f, "mnuUndo"), QStringLiteral("&Undo Background Art"));

        WindowKey(f, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(f.Window->BackgroundArtFileName().isEmpty());
        // Pixel (5, 100) is white with no art behind it and red once the art is back, which shows
        // that the step changes what is drawn and not only the file name.
        QCOMPARE(f.Card().RenderToBitmap().pixelColor(5, 100), QColor(Qt::white));
        // Undoing the art returns the window to its starting state, so there is nothing to save.
        QVERIFY(!f.Window->ChangesMade());
        WindowKey(f, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.Window->BackgroundArtFileName(), sky);
        QCOMPARE(f.Card().RenderToBitmap().pixelColor(5, 100), QColor(Qt::red));
        QVERIFY(f.Window->ChangesMade());
    }
};

// QTEST_MAIN provides main, which runs every private slot as a test.
QTEST_MAIN(TestUndoMainWindow)
#include "tst_undo_main_window.moc"
