// The main window end to end: drawing, saving and reopening, the questions
// before a design is given up, opening bad files, recent files, zoom and
// keys, the settings commands, start-up and hand-over, help.
#include "MainWindowFixture.h"
#include "ui/SurfaceFixture.h"

#include "core/TGLabelObjectFiler.h"
#include "settings/TSettingsFile.h"
#include "objects/StandardClasses.h"
#include "objects/graphics/TBCShapes.h"
#include "objects/graphics/TGImage.h"
#include "platform/TProgramFolder.h"
#include "printing/PopplerTools.h"
#include "objects/text/TGBusinessCardLabel.h"
#include "support/SampleDesign.h"
#include "ui/TDialogStrip.h"
#include "ui/TFolderBrowser.h"
#include "ui/TGHandle.h"
#include "ui/TGImageBrowser.h"
#include "ui/TGetBCLabelText.h"
#include "ui/TLabelPrinter.h"
#include "ui/TLoadBackGround.h"
#include "ui/TTipsAssistant.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QWheelEvent>

namespace {

using Step = ModalScript::Step;

// A design file holding one text object with that caption.
void WriteDesign(const QString &fileName, const QString &caption = QStringLiteral("Saved text"))
{
    // Builds the design in memory and writes it with the same filer and class list the tests later
    // read files back with, so a test can start from a real design file without drawing it through
    // the window first.
    TDesign design;
    auto label = SampleDesign::Placed<TGBusinessCardLabel>("Label");
    label->SetCaption(caption);
    design.Add(std::move(label));
    TGLabelObjectFiler(StandardClasses()).SaveToFile(design, fileName);
}

// Gives an empty string when the object at that index is no TGBaseLabel, so a caption check on a
// rectangle fails by comparison instead of crashing.
QString CaptionOf(const TDesign &design, int index)
{
    auto *label = dynamic_cast<TGBaseLabel *>(design.At(index));
    return label ? label->Caption() : QString();
}

// Answers the text tool's dialog with a text.
Step EnterText(const QString &text)
{
    // The text is captured by value, so the step still holds it when the dialog opens later, after
    // the caller's string may be gone.
    return [text](QDialog &dialog) {
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("LabelText"));
        // Any dialog without a "LabelText" edit is left alone by this step.
        if (!edit)
            return;
        // Selecting all first makes the typed text replace the caption the dialog proposes instead
        // of being added to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::mouseClick(TDialogStrip::OkButton(dialog), Qt::LeftButton);
    };
}

// A one-colour 8 x 8 bitmap at that path; gives the path.
QString SavePicture(const QString &fileName, QColor colour)
{
    // RGB32 has no alpha channel, so pixels read back from the card compare exactly against a
    // plain QColor such as Qt::red.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    image.save(fileName, "BMP");
    return fileName;
}

// Both buttons must be visible. This is not the negation of UnsavedButtonsHidden: if only one
// button shows, both helpers give false.
bool UnsavedButtonsShown(const MainWindowFixture &f)
{
    return f.Button("Savebutton")->isVisible() && f.Button("Cancelbutton")->isVisible();
}

// Both buttons must be hidden; a state with only one of them visible fails this check as well.
bool UnsavedButtonsHidden(const MainWindowFixture &f)
{
    return !f.Button("Savebutton")->isVisible() && !f.Button("Cancelbutton")->isVisible();
}

} // namespace

// Drives a whole TMainScreen through MainWindowFixture. Each slot builds its own fixture, scripts
// the modal dialogs it expects with ModalScript, and checks the design, the window state and the
// files and settings left on disk.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt calls init before every test function. Without this line, closing the main window in the
    // exit tests would end the application's event loop partway through the run.
    void init() { QApplication::setQuitOnLastWindowClosed(false); }

    void drawnTextIsSavedUnderProposedNamesAndReopens()
    {
        // Walks the whole first-use path: untitled start, draw a text, Save As under the proposed
        // name, New, draw again, Save As, then reopen the first file.
        MainWindowFixture f;
        QVERIFY(f.Start());
        // An untitled design shows the bare program name; a saved one adds " - " and the file name
        // (checked below).
        QCOMPARE(f.Window->windowTitle(), QStringLiteral("Quandrel"));
        QVERIFY(UnsavedButtonsHidden(f));

        // The text tool opens its dialog once the drag ends; this script answers that dialog with
        // the caption.
        ModalScript text({EnterText(QStringLiteral("Jane Doe"))});
        f.Draw("DrawLabelButton", QPoint(40, 30), QPoint(140, 60), &text);
        // Unused being zero shows that the text dialog really appeared and took the step.
        QCOMPARE(text.Unused, 0);
        QCOMPARE(f.Design().Count(), 1);
        auto *label = dynamic_cast<TGBusinessCardLabel *>(f.Design().At(0));
        QVERIFY(label);
        QCOMPARE(label->Caption(), QStringLiteral("Jane Doe"));
        // A newly drawn text takes the card's default font, which the default font test later
        // changes.
        QVERIFY(label->Font().SameAs(f.Card().DefaultFont()));
        // Once an object has been drawn, the card drops the drawing tool and goes back to
        // pointing, with the pointer button checked to match.
        QCOMPARE(f.Card().PanelState(), TLPanelState::psPointing);
        QVERIFY(f.Button("Pointerbutton")->isChecked());
        QVERIFY(f.Window->ChangesMade());
        QVERIFY(UnsavedButtonsShown(f));
        // While the design has no file name, the Save button offers "Save As" and opens the file
        // dialog.
        QCOMPARE(f.Button("Savebutton")->text(), QStringLiteral("Save As"));

        QString proposed;
        // ChooseFile also records the name the dialog proposed, so the untitled proposal can be
        // compared below.
        ModalScript saveAs({ModalScript::ChooseFile(QStringLiteral("BC0001.QDL"), &proposed)});
        f.ClickWith("Savebutton", saveAs);
        QCOMPARE(proposed, QStringLiteral("BC0001.QDL"));
        const QString first = f.Saved(QStringLiteral("BC0001.QDL"));
        QVERIFY(QFileInfo(first).isFile());
        QCOMPARE(f.Window->CurrentFileName(), first);
        QCOMPARE(f.Window->windowTitle(), QStringLiteral("Quandrel - BC0001.QDL"));
        QVERIFY(UnsavedButtonsHidden(f));
        // A successful Save As puts the file on the recent list; it is the only entry here.
        QCOMPARE(f.RecentEntries(), QStringList{first});

        // The design was just saved, so New must raise no question. The empty script fails the
        // check below if any dialog shows.
        ModalScript none;
        f.Trigger("New1", none);
        QCOMPARE(none.Unexpected, 0);
        QCOMPARE(f.Design().Count(), 0);
        QCOMPARE(f.Window->windowTitle(), QStringLiteral("Quandrel"));

        f.Draw("DrawRectanglebutton", QPoint(20, 20), QPoint(80, 60));
        QCOMPARE(f.Design().Count(), 1);
        // With BC0001.QDL now on disk, the next untitled save is offered BC0002.QDL.
        ModalScript saveAgain({ModalScript::ChooseFile(QStringLiteral("BC0002.QDL"), &proposed)});
        f.Trigger("mnuSaveAs", saveAgain);
        QCOMPARE(proposed, QStringLiteral("BC0002.QDL"));
        QVERIFY(QFileInfo::exists(f.Saved(QStringLiteral("BC0002.QDL"))));

        // Reopening restores the saved caption and clears the change flag, so opening a file does
        // not count as an edit.
        QVERIFY(f.Open(first));
        QCOMPARE(f.Window->windowTitle(), QStringLiteral("Quandrel - BC0001.QDL"));
        QCOMPARE(f.Design().Count(), 1);
        QCOMPARE(CaptionOf(f.Design(), 0), QStringLiteral("Jane Doe"));
        QVERIFY(!f.Window->ChangesMade());
    }

    void saveShortcutSavesTheOpenDesign()
    {
        // Opens a saved design, adds an ellipse, and expects Ctrl+S to write straight to the open
        // file with no dialog.
        MainWindowFixture f;
        const QString file = f.Saved(QStringLiteral("card.qdl"));
        WriteDesign(file);
        QVERIFY(f.Start());
        QVERIFY(f.Open(file));
        f.Draw("DrawEllipseButton", QPoint(100, 100), QPoint(150, 130));
        QVERIFY(f.Window->ChangesMade());
        // Shortcuts reach the window only while it is active, so the test waits for activation
        // before sending the key.
        f.Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.Window.get()));
        f.Key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!f.Window->ChangesMade());
        // Reading the file back shows the save kept the original text and added the ellipse, two
        // objects in all.
        TDesign reread;
        TGLabelObjectFiler(StandardClasses()).LoadFromFile(reread, file);
        QCOMPARE(reread.Count(), 2);
    }

    void openingCorruptFileLeavesAnUntitledEmptyCard_data()
    {
        // Rows give the bytes written as the bad file. The "truncated" row starts empty and is
        // filled at run time from a real design file.
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("garbage") << QByteArray("this is no design at all");
        QTest::newRow("empty") << QByteArray();
        // A good first record followed by a cut: nothing of it stays.
        QTest::newRow("truncated") << QByteArray();
    }
    // After a failed open no save can go over the design that was open
    // before: the card is untitled, and saving asks for a name.
    void openingCorruptFileLeavesAnUntitledEmptyCard()
    {
        // QFETCH makes a local copy, so the truncated case can replace it without touching the row
        // data.
        QFETCH(QByteArray, content);
        MainWindowFixture f;
        const QString good = f.Saved(QStringLiteral("good.qdl"));
        WriteDesign(good);
        const QString bad = f.Saved(QStringLiteral("bad.qdl"));
        // Only the truncated row is rebuilt: a real design is written and then read back as raw
        // bytes.
        if (QByteArray(QTest::currentDataTag()) == "truncated") {
            WriteDesign(bad);
            content = MainWindowFixture::ReadFile(bad);
            // Dropping the last three bytes keeps the file's start well formed but cuts it off
            // before the end.
            content.chop(3);
        }
        // Overwrites the bad file with the row's bytes. For the "empty" row this leaves a
        // zero-length file.
        MainWindowFixture::WriteFile(bad, content);
        QVERIFY(f.Start());
        QVERIFY(f.Open(good));
        QCOMPARE(f.Design().Count(), 1);

        QString message;
        // Two dialogs in order: the open dialog takes the bad file, then the error box is
        // confirmed and its text captured.
        ModalScript openBad({ModalScript::ChooseFile(bad), ModalScript::Press(QMessageBox::Ok, &message)});
        f.Trigger("Open1", openBad);
        QCOMPARE(message, QStringLiteral("Unable to open ") + bad
                              + QStringLiteral(". Possibly corrupted, possibly not a QDL file"));
        // The design that was open before is cleared, not kept, and the card stays visible with
        // nothing on it.
        QCOMPARE(f.Design().Count(), 0);
        QVERIFY(f.Card().isVisible());
        QCOMPARE(f.Window->CurrentFileName(), QString());
        QCOMPARE(f.Window->windowTitle(), QStringLiteral("Quandrel"));
        QVERIFY(!f.Window->ChangesMade());
        // A file that failed to open never joins the recent list; the good file stays the only
        // entry.
        QCOMPARE(f.RecentEntries(), QStringList{good});
        // With no file name, plain Save is disabled, so nothing can write to a name left over from
        // before.
        QVERIFY(!f.Action("mnuSave")->isEnabled());

        // Both files are snapshotted as raw bytes. Any later write to either one, even with the
        // same content length, fails the comparisons below.
        const QByteArray goodBytes = MainWindowFixture::ReadFile(good);
        const QByteArray badBytes = MainWindowFixture::ReadFile(bad);
        f.Draw("DrawRectanglebutton", QPoint(20, 20), QPoint(80, 60));
        QCOMPARE(f.Button("Savebutton")->text(), QStringLiteral("Save As"));
        // Rejecting the Save As dialog cancels the save. Seen having one entry shows no second
        // dialog or message followed.
        ModalScript saveAs({ModalScript::Reject()});
        f.ClickWith("Savebutton", saveAs);
        QCOMPARE(saveAs.Seen.size(), 1);
        QCOMPARE(saveAs.Unexpected, 0);
        QCOMPARE(MainWindowFixture::ReadFile(good), goodBytes);
        QCOMPARE(MainWindowFixture::ReadFile(bad), badBytes);
        // The cancelled save leaves the new rectangle unsaved, so the change flag stays set.
        QVERIFY(f.Window->ChangesMade());
    }

    void openAcceptsOnlyDesignExtensions_data()
    {
        // Each row pairs a file name with whether opening it should succeed. The extension check
        // ignores case: both "CARD.QDL" and "card.qdl" open.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opens");
        QTest::newRow("upper case") << QStringLiteral("CARD.QDL") << true;
        QTest::newRow("lower case") << QStringLiteral("card.qdl") << true;
        QTest::newRow("other") << QStringLiteral("card.txt") << false;
    }
    void openAcceptsOnlyDesignExtensions()
    {
        QFETCH(QString, name);
        QFETCH(bool, opens);
        MainWindowFixture f;
        const QString file = f.Saved(name);
        WriteDesign(file);
        QVERIFY(f.Start());
        // The Ok step is only used by the refused row; for the names that open, it stays unused
        // and only Seen is checked.
        ModalScript open({ModalScript::ChooseFile(file), ModalScript::Press(QMessageBox::Ok)});
        f.Trigger("Open1", open);
        if (opens) {
            QCOMPARE(open.Seen.size(), 1);
            QCOMPARE(f.Window->CurrentFileName(), file);
        } else {
            // Seen.value(1) gives an empty string when there was no second dialog, so a missing
            // message fails the comparison instead of reading past the list.
            QCOMPARE(open.Seen.value(1), QStringLiteral("Must be a QDL (Quandrel) file"));
            QVERIFY(f.Window->CurrentFileName().isEmpty());
        }
    }

    void recentFilesKeepFiveAndReopeningMovesToTop()
    {
        MainWindowFixture f;
        QStringList files;
        // Six files with captions "card 1" to "card 6" are opened in order, one more than the
        // recent list holds.
        for (int i = 1; i <= 6; ++i) {
            files << f.Saved(QStringLiteral("card%1.qdl").arg(i));
            WriteDesign(files.last(), QStringLiteral("card %1").arg(i));
        }
        QVERIFY(f.Start());
        for (const QString &file : files) {
            QVERIFY(f.Open(file));
        }
        // Newest first and capped at five: files[0] ("card 1"), opened first, has dropped off the
        // end.
        QCOMPARE(f.RecentEntries(), (QStringList{files[5], files[4], files[3], files[2], files[1]}));
        // Entry 1 is labelled "&1 " and the full path, so the digit works as the menu mnemonic.
        QCOMPARE(f.RecentEntry(1)->text(), QStringLiteral("&1 ") + files[5]);

        ModalScript none;
        // Entry 3 of [files[5], files[4], files[3], ...] is files[3], written with caption "card
        // 4". The empty script shows that reopening an unchanged design asks nothing.
        none.Run([&] { f.RecentEntry(3)->trigger(); });
        QCOMPARE(none.Unexpected, 0);
        QCOMPARE(CaptionOf(f.Design(), 0), QStringLiteral("card 4"));
        // The reopened file moves to the top and the other four keep their relative order; nothing
        // is duplicated or dropped.
        const QStringList expected{files[3], files[5], files[4], files[2], files[1]};
        QCOMPARE(f.RecentEntries(), expected);
        // The new order is also written to the settings file, not only to the menu.
        QCOMPARE(TSettingsFile(TProgramFolder::SettingsFileName()).LoadRecentFiles(), expected);
    }

    void recentFileThatIsGoneIsDroppedWithMessage()
    {
        MainWindowFixture f;
        const QString file = f.Saved(QStringLiteral("gone.qdl"));
        WriteDesign(file);
        QVERIFY(f.Start());
        QVERIFY(f.Open(file));
        ModalScript none;
        // New leaves the file's design before the file is deleted, so picking the entry again has
        // to go to disk and find the file missing.
        f.Trigger("New1", none);
        QFile::remove(file);
        QString message;
        ModalScript recent({ModalScript::Press(QMessageBox::Ok, &message)});
        recent.Run([&] { f.RecentEntry(1)->trigger(); });
        // The message names the missing path; after it is confirmed, the entry is removed, and
        // since it was the only one the list ends empty.
        QCOMPARE(message, file + QStringLiteral(" no longer exists"));
        QVERIFY(f.RecentEntries().isEmpty());
    }

    // Cancel keeps the design and its flag and stops the command; cancelling
    // the Save As that Yes opened does the same.
    void saveChangesQuestionCanStopEveryCommand_data()
    {
        // Rows name the command to interrupt. "recent" and "CloseButton" are handled apart in the
        // run lambda below; the other rows are action object names.
        QTest::addColumn<QString>("command");
        QTest::newRow("new") << QStringLiteral("New1");
        QTest::newRow("open") << QStringLiteral("Open1");
        QTest::newRow("recent file") << QStringLiteral("recent");
        QTest::newRow("exit") << QStringLiteral("CloseButton");
    }
    void saveChangesQuestionCanStopEveryCommand()
    {
        QFETCH(QString, command);
        MainWindowFixture f;
        const QString other = f.Saved(QStringLiteral("other.qdl"));
        WriteDesign(other);
        // Seeding the recent list gives the "recent" row an entry 1 to trigger. Because that file
        // exists, start-up also opens it.
        TSettingsFile(TProgramFolder::SettingsFileName()).SaveRecentFiles({other});
        QVERIFY(f.Start());
        ModalScript newDesign;
        // New leaves the design that start-up opened, so the drawing below is the only object and
        // the design is untitled.
        f.Trigger("New1", newDesign);
        f.Draw("DrawRectanglebutton", QPoint(20, 20), QPoint(80, 60));
        // Runs the row's command inside the script, so the modal boxes it raises meet the script's
        // steps.
        const auto run = [&](ModalScript &script) {
            script.Run([&] {
                if (command == QLatin1String("recent"))
                    f.RecentEntry(1)->trigger();
                else if (command == QLatin1String("CloseButton"))
                    f.Click("CloseButton");
                else
                    f.Action(command.toLatin1().constData())->trigger();
            });
        };
        // Refusal comes in two forms, the Cancel button and rejecting the box outright. Both must
        // stop the command before it does anything.
        for (const Step &refusal : {ModalScript::Press(QMessageBox::Cancel), ModalScript::Reject()}) {
            ModalScript ask({refusal});
            run(ask);
            QCOMPARE(ask.Seen.value(0), QStringLiteral("Save changes?"));
            QCOMPARE(ask.Unexpected, 0);
            QVERIFY(f.Window->isVisible());
            QCOMPARE(f.Design().Count(), 1);
            QVERIFY(f.Window->ChangesMade());
            QVERIFY(UnsavedButtonsShown(f));
            // An unchanged recent list shows that the refused command really did not go on: a
            // recent-entry open would have moved its file.
            QCOMPARE(f.RecentEntries(), QStringList{other});
        }
        // Yes on an untitled design opens Save As; rejecting that must stop the command just as
        // Cancel does.
        ModalScript yesThenCancelSaveAs({ModalScript::Press(QMessageBox::Yes), ModalScript::Reject()});
        run(yesThenCancelSaveAs);
        QCOMPARE(yesThenCancelSaveAs.Unused, 0);
        QCOMPARE(yesThenCancelSaveAs.Unexpected, 0);
        QVERIFY(f.Window->isVisible());
        QCOMPARE(f.Design().Count(), 1);
        QVERIFY(f.Window->ChangesMade());
    }

    void exitAsksOnceAndNoDiscards()
    {
        // Answering No closes the window without saving. The question must come exactly once, and
        // nothing may be written to the saved folder.
        MainWindowFixture f;
        QVERIFY(f.Start());
        f.Draw("DrawRectanglebutton", QPoint(20, 20), QPoint(80, 60));
        ModalScript no({ModalScript::Press(QMessageBox::No)});
        f.ClickWith("CloseButton", no);
        QCOMPARE(no.Seen, QStringList{QStringLiteral("Save changes?")});
        QCOMPARE(no.Unexpected, 0);
        QVERIFY(!f.Window->isVisible());
        QVERIFY(QDir(f.SavedFolder()).entryList(QDir::Files).isEmpty());
        // Closing stores where the window was.
        const TWindowPlacement placement =
            TSettingsFile(TProgramFolder::SettingsFileName()).LoadPlacement(QStringLiteral("TMainScreen"), 96, false);
        QVERIFY(placement.IsStored());
    }

    void exitWithYesSavesFirst()
    {
        MainWindowFixture f;
        QVERIFY(f.Start());
        f.Draw("DrawRectanglebutton", QPoint(20, 20), QPoint(80, 60));
        // Yes on close opens Save As for the untitled design; the chosen file is written before
        // the window goes.
        ModalScript yes({ModalScript::Press(QMessageBox::Yes), ModalScript::ChooseFile(QStringLiteral("BC0001.QDL"))});
        f.ClickWith("CloseButton", yes);
        QCOMPARE(yes.Unexpected, 0);
        QVERIFY(!f.Window->isVisible());
        TDesign reread;
        // Reading the file back confirms the drawn rectangle reached disk before the window
        // closed.
        TGLabelObjectFiler(StandardClasses()).LoadFromFile(reread, f.Saved(QStringLiteral("BC0001.QDL")));
        QCOMPARE(reread.Count(), 1);
    }

    void failedSaveKeepsUnsavedChanges()
    {
        MainWindowFixture f;
        // The open design's file is swapped for a folder of the same name, so the next plain save
        // has nothing it can write to.
        const QString file = f.Saved(QStringLiteral("card.qdl"));
        WriteDesign(file);
        QVERIFY(f.Start());
        QVERIFY(f.Open(file));
        f.Draw("DrawRectanglebutton", QPoint(20, 60), QPoint(80, 90));
        // The design file's place is taken by a folder: nothing can be written there.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkdir(file));

        QString error;
        ModalScript save({ModalScript::Press(QMessageBox::Ok, &error)});
        f.ClickWith("Savebutton", save);
        // The error message must name the file it failed to write; the message is printed if the
        // check fails.
        QVERIFY2(error.contains(file), qPrintable(error));
        QVERIFY(f.Window->ChangesMade());
        QVERIFY(UnsavedButtonsShown(f));

        // Yes to "Save changes?" with a save that fails does not go on to
        // throw the design away.
        ModalScript ask({ModalScript::Press(QMessageBox::Yes), ModalScript::Press(QMessageBox::Ok)});
        // Yes starts a save, the save fails and its error is confirmed, and New is then dropped:
        // both objects are still there and still unsaved.
        f.Trigger("New1", ask);
        QCOMPARE(ask.Seen.size(), 2);
        QCOMPARE(f.Design().Count(), 2);
        QVERIFY(f.Window->ChangesMade());
    }

    void companionIsNamedAfterTheDesignItself()
    {
        // The folder name "v1.2" holds a dot. The companion file has to be named from the design's
        // own base name, not by cutting the whole path at its first dot.
        MainWindowFixture f;
        const QString folder = f.Saved(QStringLiteral("v1.2"));
        QVERIFY(QDir().mkpath(folder));
        const QString design = folder + QStringLiteral("/card.qdl");
        const QString companion = folder + QStringLiteral("/card.QDE");
        // Cutting ".../v1.2/card.qdl" at its first dot would give ".../v1" + ".QDE"; this decoy
        // sits at that path and must never be read or changed.
        const QString cutAtFirstDot = f.Saved(QStringLiteral("v1.QDE"));
        WriteDesign(design);
        // The companion holds one line ending in CR LF. BackgroundArtFileName gives the path
        // without the line ending.
        MainWindowFixture::WriteFile(companion, "/art/sunset.bmp\r\n");
        MainWindowFixture::WriteFile(cutAtFirstDot, "/art/other.bmp\r\n");
        QVERIFY(f.Start());
        QVERIFY(f.Open(design));
        QCOMPARE(f.Window->BackgroundArtFileName(), QStringLiteral("/art/sunset.bmp"));

        // Saved again, the companion keeps naming the art, in one line.
        f.Draw("DrawRectanglebutton", QPoint(20, 60), QPoint(80, 90));
        // The design already has a name, so Save writes at once and rewrites the companion byte
        // for byte the same.
        f.Click("Savebutton");
        QCOMPARE(MainWindowFixture::ReadFile(companion), QByteArray("/art/sunset.bmp\r\n"));

        // A design without art has no companion; the file beside the folder is not ours.
        ModalScript none;
        f.Trigger("New1", none);
        f.Draw("DrawRectanglebutton", QPoint(20, 60), QPoint(80, 90));
        // Saving over the existing design raises a second box, answered Yes. Unused being zero
        // shows that box really came.
        ModalScript saveAs({ModalScript::ChooseFile(design), ModalScript::Press(QMessageBox::Yes)});
        f.Trigger("mnuSaveAs", saveAs);
        QCOMPARE(saveAs.Unused, 0);
        // A design without art removes the companion that was there, while the decoy beside the
        // folder keeps its bytes.
        QVERIFY(!QFileInfo::exists(companion));
        QCOMPARE(MainWindowFixture::ReadFile(cutAtFirstDot), QByteArray("/art/other.bmp\r\n"));
    }

    void openedDesignShowsTheArtItsCompanionNames_data()
    {
        // "bmp" is a marker meaning the red test bitmap is copied in; any other non-empty value is
        // written as the art file's raw bytes.
        QTest::addColumn<QByteArray>("artBytes"); // empty: the art file is missing
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("reported");
        QTest::newRow("readable") << QByteArray("bmp") << true << false;
        QTest::newRow("missing") << QByteArray() << false << false;
        QTest::newRow("unreadable") << QByteArray("BM not a bitmap") << false << true;
    }
    void openedDesignShowsTheArtItsCompanionNames()
    {
        QFETCH(QByteArray, artBytes);
        QFETCH(bool, shown);
        QFETCH(bool, reported);
        MainWindowFixture f;
        // The red bitmap is used both as the previous design's art and, copied, as the art for the
        // "readable" row.
        const QString red = f.Saved(QStringLiteral("red.bmp"));
        QImage redImage(8, 8, QImage::Format_RGB32);
        redImage.fill(Qt::red);
        QVERIFY(redImage.save(red, "BMP"));
        const QString art = f.Saved(QStringLiteral("art.bmp"));
        if (artBytes == "bmp")
            QVERIFY(QFile::copy(red, art));
        else if (!artBytes.isEmpty())
            MainWindowFixture::WriteFile(art, artBytes);
        // A design with art is open first: opening the next one must not keep it.
        const QString previous = f.Saved(QStringLiteral("previous.qdl"));
        WriteDesign(previous);
        // The previous design shows red. The missing and unreadable rows then prove that opening
        // the next design does not carry the old art over.
        MainWindowFixture::WriteFile(f.Saved(QStringLiteral("previous.QDE")), red.toUtf8() + "\r\n");
        const QString design = f.Saved(QStringLiteral("card.qdl"));
        WriteDesign(design);
        MainWindowFixture::WriteFile(f.Saved(QStringLiteral("card.QDE")), art.toUtf8() + "\r\n");
        QVERIFY(f.Start());
        QVERIFY(f.Open(previous));
        // Pixel (2,2) sits near the card's top-left corner, where only the background shows.
        QCOMPARE(f.Card().RenderToBitmap().pixelColor(2, 2), QColor(Qt::red));

        QString message;
        // Only the unreadable row gets a message; missing art opens quietly with no dialog.
        std::vector<Step> steps{ModalScript::ChooseFile(design)};
        if (reported)
            steps.push_back(ModalScript::Press(QMessageBox::Ok, &message));
        ModalScript open(steps);
        f.Trigger("Open1", open);
        QCOMPARE(open.Unexpected, 0);
        QCOMPARE(open.Unused, 0);
        if (reported)
            QVERIFY2(message.contains(art), qPrintable(message));
        // Readable art turns the card red; missing or unreadable art leaves it white, not the
        // previous design's red.
        QCOMPARE(f.Card().RenderToBitmap().pixelColor(2, 2), shown ? QColor(Qt::red) : QColor(Qt::white));
        // The design itself opens whatever became of its art, and still names it.
        QCOMPARE(f.Window->CurrentFileName(), design);
        QCOMPARE(f.Design().Count(), 1);
        // Even when the art cannot be shown, the design keeps the name its companion gave, so
        // saving again would keep naming it.
        QCOMPARE(f.Window->BackgroundArtFileName(), art);
        QVERIFY(!f.Window->ChangesMade());

        // New leaves a bare card.
        ModalScript none;
        // New clears the art as well as the objects, so the card goes back to white.
        f.Trigger("New1", none);
        QCOMPARE(f.Card().RenderToBitmap().pixelColor(2, 2), QColor(Qt::white));
    }

    void backgroundArtCommandSetsReplacesAndRemovesTheArt()
    {
        MainWindowFixture f;
        QVERIFY(f.Start());
        // Both pictures go straight into the art folder; "dawn.BMP" has an upper-case extension
        // and is still listed below.
        const QString sky = SavePicture(TProgramFolder::BackgroundArtFolder() + "sky.bmp", Qt::red);
        const QString dawn = SavePicture(TProgramFolder::BackgroundArtFolder() + "dawn.BMP", Qt::blue);
        // This file has a bitmap's first bytes but is no readable image.
        const QString broken = TProgramFolder::BackgroundArtFolder() + "broken.bmp";
        MainWindowFixture::WriteFile(broken, "BM not a bitmap");
        // Makes a step that works only on the background chooser, setting its file and pressing
        // Ok; other dialogs pass by untouched.
        const auto choose = [](const QString &fileName) -> Step {
            return [fileName](QDialog &dialog) {
                auto *chooser = dynamic_cast<TLoadBackGround *>(&dialog);
                if (!chooser)
                    return;
                chooser->SetFileName(fileName);
                QTest::mouseClick(TDialogStrip::OkButton(dialog), Qt::LeftButton);
            };
        };
        QStringList listed;
        // Reads the chooser's file list before choosing, so the listing itself can be checked.
        const Step listAndChooseSky = [&](QDialog &dialog) {
            auto *files = dialog.findChild<QListWidget *>(QStringLiteral("FileListBox1"));
            for (int i = 0; files && i < files->count(); ++i)
                listed << files->item(i)->text();
            choose(sky)(dialog);
        };
        ModalScript first({listAndChooseSky});
        f.Trigger("mnuSetorChangeBackgroundArt", first);
        // Every file in the art folder is listed by its bare name, upper-case extension included,
        // in this order.
        QCOMPARE(listed, (QStringList{"broken.bmp", "dawn.BMP", "sky.bmp"}));
        QCOMPARE(f.Window->BackgroundArtFileName(), sky);
        // (5,100) lies near the left edge, away from any object, so it shows the background
        // colour.
        QCOMPARE(f.Card().RenderToBitmap().pixelColor(5, 100), QColor(Qt::red));
        QVERIFY(f.Window->ChangesMade());

        // Art that cannot be read is reported twice (preview, then taking it
        // over) and the card keeps what it had.
        QString message;
        // Three steps: choose the broken file, confirm the preview's error, then confirm the
        // second error and capture its text.
        ModalScript unreadable({choose(broken), ModalScript::Press(QMessageBox::Ok),
                                ModalScript::Press(QMessageBox::Ok, &message)});
        f.ClickWith("SetBackgroundArtButton", unreadable);
        QCOMPARE(unreadable.Unused, 0);
        QVERIFY2(message.contains(QStringLiteral("broken.bmp")), qPrintable(message));
        // After both errors the sky art is still set and still shown.
        QCOMPARE(f.Window->BackgroundArtFileName(), sky);
        QCOMPARE(f.Card().RenderToBitmap().pixelColor(5, 100), QColor(Qt::red));

        // Saving names the art in the companion; the chooser opens on it.
        const QString design = f.Saved(QStringLiteral("card.qdl"));
        // Save As writes the companion beside the design, naming the sky art's full path in one CR
        // LF line.
        ModalScript saveAs({ModalScript::ChooseFile(design)});
        f.Trigger("mnuSaveAs", saveAs);
        QCOMPARE(MainWindowFixture::ReadFile(f.Saved(QStringLiteral("card.QDE"))), sky.toUtf8() + "\r\n");
        QString preselected;
        // The chooser opens with the current art already selected; pressing None removes the art.
        ModalScript none({[&](QDialog &dialog) {
            auto *chooser = dynamic_cast<TLoadBackGround *>(&dialog);
            if (!chooser)
                return;
            preselected = chooser->FileName();
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("NoneButton")), Qt::LeftButton);
        }});
        f.Trigger("mnuSetorChangeBackgroundArt", none);
        QCOMPARE(preselected, sky);
        QVERIFY(f.Window->BackgroundArtFileName().isEmpty());
        QCOMPARE(f.Card().RenderToBitmap().pixelColor(5, 100), QColor(Qt::white));
        QVERIFY(f.Window->ChangesMade());
        // The design now has a name, so Save writes straight away, and an art-less design leaves
        // no companion file.
        f.Click("Savebutton");
        QVERIFY(!QFileInfo::exists(f.Saved(QStringLiteral("card.QDE"))));
    }

    void backgroundChooserFindsMovedArtInTheArtFolderAndCancelChangesNothing_data()
    {
        QTest::addColumn<QString>("named");
        // Both rows name art stored elsewhere, one with Windows separators; only the file name
        // "dawn.bmp" matches a file in the art folder.
        QTest::newRow("another machine") << QStringLiteral("/another/machine/dawn.bmp");
        QTest::newRow("written on Windows") << QStringLiteral("C:\\Cards\\bg\\dawn.bmp");
    }

    void backgroundChooserFindsMovedArtInTheArtFolderAndCancelChangesNothing()
    {
        QFETCH(QString, named);
        MainWindowFixture f;
        const QString design = f.Saved(QStringLiteral("moved.qdl"));
        WriteDesign(design);
        MainWindowFixture::WriteFile(f.Saved(QStringLiteral("moved.QDE")), named.toUtf8() + "\r\n");
        QVERIFY(f.Start());
        // The picture is made after start-up but before the open, so it is in the art folder when
        // the chooser looks.
        const QString dawn = SavePicture(TProgramFolder::BackgroundArtFolder() + "dawn.bmp", Qt::blue);
        QVERIFY(f.Open(design));
        QString preselected;
        // Whatever dialog comes is rejected; only the chooser's preselected name is read first.
        ModalScript cancel({[&](QDialog &dialog) {
            if (auto *chooser = dynamic_cast<TLoadBackGround *>(&dialog))
                preselected = chooser->FileName();
            dialog.reject();
        }});
        f.Trigger("mnuSetorChangeBackgroundArt", cancel);
        // The chooser finds the art-folder file with the same name as the stored path.
        QCOMPARE(preselected, dawn);
        // Cancel keeps the stored path as it was written and marks no change.
        QCOMPARE(f.Window->BackgroundArtFileName(), named);
        QVERIFY(!f.Window->ChangesMade());
    }

    void clipArtToolOpensTheChooserForTheNewPicture()
    {
        MainWindowFixture f;
        QVERIFY(f.Start());
        const QString picture = SavePicture(f.Saved(QStringLiteral("logo.bmp")), Qt::green);
        // The image tool opens a TGImageBrowser. Its Browser member takes the picture's path
        // before Ok is pressed.
        ModalScript script({[&](QDialog &dialog) {
            auto *chooser = dynamic_cast<TGImageBrowser *>(&dialog);
            if (!chooser)
                return;
            chooser->Browser->SetFileName(picture);
            QTest::mouseClick(TDialogStrip::OkButton(dialog), Qt::LeftButton);
        }});
        f.Draw("DrawImageButton", QPoint(20, 20), QPoint(120, 100), &script);
        QCOMPARE(script.Unused, 0);
        QCOMPARE(f.Design().Count(), 1);
        auto *image = dynamic_cast<TGImage *>(f.Design().At(0));
        QVERIFY(image);
        QVERIFY(image->Picture().IsBitmap());
        // (60,60) lies inside the 20,20 to 120,100 drag, so the picture covers it in green.
        QCOMPARE(f.Card().RenderToBitmap().pixelColor(60, 60), QColor(Qt::green));
    }

    void cancelAllChangesReturnsToTheSavedDesign()
    {
        MainWindowFixture f;
        const QString file = f.Saved(QStringLiteral("card.qdl"));
        WriteDesign(file);
        QVERIFY(f.Start());
        QVERIFY(f.Open(file));
        f.Draw("DrawRectanglebutton", QPoint(20, 60), QPoint(80, 90));
        QCOMPARE(f.Design().Count(), 2);
        // No keeps the unsaved rectangle; Seen shows that the question asked was the only dialog.
        ModalScript keep({ModalScript::Press(QMessageBox::No)});
        f.ClickWith("Cancelbutton", keep);
        QCOMPARE(keep.Seen, QStringList{QStringLiteral("Cancel all changes?")});
        QCOMPARE(f.Design().Count(), 2);
        ModalScript discard({ModalScript::Press(QMessageBox::Yes)});
        f.ClickWith("Cancelbutton", discard);
        // Yes reloads the saved file: one object with WriteDesign's default caption, nothing
        // unsaved, and both buttons hidden again.
        QCOMPARE(f.Design().Count(), 1);
        QCOMPARE(CaptionOf(f.Design(), 0), QStringLiteral("Saved text"));
        QVERIFY(!f.Window->ChangesMade());
        QVERIFY(UnsavedButtonsHidden(f));
    }

    void deleteRemovesDesignAndCompanionOnly()
    {
        MainWindowFixture f;
        const QString file = f.Saved(QStringLiteral("old.qdl"));
        WriteDesign(file);
        MainWindowFixture::WriteFile(f.Saved(QStringLiteral("old.QDE")), "/art/a.bmp\r\n");
        QVERIFY(f.Start());
        QVERIFY(f.Open(file));
        // The delete command first asks for a file, then asks for confirmation; No must leave the
        // file on disk.
        ModalScript no({ModalScript::ChooseFile(file), ModalScript::Press(QMessageBox::No)});
        f.Trigger("Delete1", no);
        QVERIFY(QFileInfo::exists(file));
        QString question;
        ModalScript yes({ModalScript::ChooseFile(file), ModalScript::Press(QMessageBox::Yes, &question)});
        f.Trigger("Delete1", yes);
        QCOMPARE(question, QStringLiteral("Delete ") + file + QStringLiteral("?"));
        QVERIFY(!QFileInfo::exists(file));
        // Deleting a design also deletes its companion beside it.
        QVERIFY(!QFileInfo::exists(f.Saved(QStringLiteral("old.QDE"))));
        // The open design stays in memory with its name and object, even though its file is gone.
        QCOMPARE(f.Window->CurrentFileName(), file);
        QCOMPARE(f.Design().Count(), 1);
    }

    void cardPictureIsWrittenAt100PercentAndLeavesTheView_data()
    {
        // Rows give the export action, the name proposed for an untitled design, and whether the
        // border question is answered Yes.
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("untitledName");
        QTest::addColumn<bool>("border");
        QTest::newRow("bitmap, framed") << QByteArray("mnuSaveAsBitmap") << QStringLiteral("BusinessCard.Bmp") << true;
        QTest::newRow("jpg, plain") << QByteArray("mnuSaveAsJPG") << QStringLiteral("BusinessCard.JPG") << false;
    }
    void cardPictureIsWrittenAt100PercentAndLeavesTheView()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, untitledName);
        QFETCH(bool, border);
        MainWindowFixture f;
        QVERIFY(f.Start());
        // Three keypad-plus presses take the view from 100 % to 130 %.
        for (int i = 0; i < 3; ++i)
            f.Key(Qt::Key_Plus, Qt::KeypadModifier);
        const QSize viewAt130 = f.Card().size();
        // 336 x 192 at 130 % is 436.8 x 249.6, which rounds to 437 x 250.
        QCOMPARE(viewAt130, QSize(437, 250));
        f.Draw("DrawRectanglebutton", QPoint(150, 100), QPoint(250, 150));
        QVERIFY(f.Window->ChangesMade());
        // The object's bounds are recorded at 130 % to prove below that the export did not change
        // them.
        const QRect objectAt130 = f.Design().At(0)->BoundsRect();

        const QString file = f.Saved(QStringLiteral("card.picture"));
        QString proposed;
        QString message;
        // Three dialogs in order: the file dialog (its proposed name recorded), the border
        // question, and the "Saved as" notice.
        ModalScript exportCard({ModalScript::ChooseFile(file, &proposed),
                                ModalScript::Press(border ? QMessageBox::Yes : QMessageBox::No),
                                ModalScript::Press(QMessageBox::Ok, &message)});
        f.Trigger(action.constData(), exportCard);
        QCOMPARE(exportCard.Unused, 0);
        QCOMPARE(QFileInfo(proposed).fileName(), untitledName);
        QCOMPARE(message, QStringLiteral("Saved as ") + file);

        const QImage picture(file);
        // The picture is always 336 x 192, the card at 100 %, whatever zoom the view had.
        QCOMPARE(picture.size(), QSize(336, 192));
        // The frame is exactly the outermost pixels; inside them the card is white.
        const auto dark = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 80; };
        const auto light = [&](int x, int y) { return qGray(picture.pixel(x, y)) > 200; };
        // The two opposite corners and the midpoint of each edge; each must be dark when framed
        // and light when not.
        for (const QPoint edge : {QPoint(0, 0), QPoint(335, 191), QPoint(168, 0), QPoint(0, 96), QPoint(335, 96),
                                  QPoint(168, 191)})
            QVERIFY2(border ? dark(edge.x(), edge.y()) : light(edge.x(), edge.y()),
                     qPrintable(QStringLiteral("%1,%2").arg(edge.x()).arg(edge.y())));
        // Three pixels in from opposite corners the card is light in both rows.
        QVERIFY(light(3, 3) && light(332, 188));

        // The view is as it was, and an export is no save of the design.
        QCOMPARE(f.Card().size(), viewAt130);
        // The view keeps its 130 % size and caption after the export.
        QCOMPARE(f.Window->findChild<QLabel *>(QStringLiteral("ZoomCaption"))->text(), QStringLiteral("130%"));
        // The picture comes from a copy: the object keeps its very pixels.
        QCOMPARE(f.Design().At(0)->BoundsRect(), objectAt130);
        // Exporting a picture is no save, so the rectangle is still unsaved.
        QVERIFY(f.Window->ChangesMade());
        QVERIFY(UnsavedButtonsShown(f));
    }

    void cardPictureOfASavedDesignIsProposedUnderItsNameAndFailuresAreReported()
    {
        MainWindowFixture f;
        const QString design = f.Saved(QStringLiteral("card.qdl"));
        WriteDesign(design);
        QVERIFY(f.Start());
        QVERIFY(f.Open(design));

        // The folder the picture should go to is gone.
        const QString file = f.Saved(QStringLiteral("gone/card.BMP"));
        QString proposed;
        QString message;
        ModalScript exportCard({ModalScript::ChooseFile(file, &proposed), ModalScript::Press(QMessageBox::No),
                                ModalScript::Press(QMessageBox::Ok, &message)});
        f.Trigger("mnuSaveAsBitmap", exportCard);
        QCOMPARE(exportCard.Unused, 0);
        QCOMPARE(exportCard.Unexpected, 0);
        // For a design with a name, the proposal is that name with a .BMP extension: "card.qdl"
        // gives "card.BMP".
        QCOMPARE(proposed, QStringLiteral("card.BMP"));
        // The failure message starts with the target path and a colon; the reason follows.
        QVERIFY2(message.startsWith(QStringLiteral("Unable to save ") + file + QStringLiteral(": ")),
                 qPrintable(message));
        QVERIFY(!QFileInfo::exists(file));
        // The design was unchanged before the failed export and stays unchanged after it.
        QVERIFY(!f.Window->ChangesMade());
    }

    void zoomStepsThroughSixLevelsWithoutMarkingChanges()
    {
        MainWindowFixture f;
        const QString file = f.Saved(QStringLiteral("z.qdl"));
        WriteDesign(file);
        QVERIFY(f.Start());
        QVERIFY(f.Open(file));
        auto *caption = f.Window->findChild<QLabel *>(QStringLiteral("ZoomCaption"));
        // The object's bounds at 100 % are kept, to show zoom never changes stored positions.
        const QRect objectAt100 = f.Design().At(0)->BoundsRect();
        // Six presses but only five steps of 10: the caption stops at 150 %, so the sixth press
        // has no effect.
        for (int i = 0; i < 6; ++i)
            f.Key(Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(caption->text(), QStringLiteral("150%"));
        // 504 x 288 is 336 x 192 times 1.5.
        QCOMPARE(f.Card().size(), QSize(504, 288));
        // Five presses go 150, 140, 130, 120, 110 and back to 100.
        for (int i = 0; i < 5; ++i)
            f.Key(Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(caption->text(), QStringLiteral("100%"));
        QCOMPARE(f.Card().size(), QSize(336, 192));
        QCOMPARE(f.Design().At(0)->BoundsRect(), objectAt100);
        f.Click("ZoomUp");
        QCOMPARE(caption->text(), QStringLiteral("110%"));
        // 110 to 100, then a second press stays at 100: the zoom goes no lower than 100 %.
        f.Click("ZoomDown");
        f.Click("ZoomDown");
        QCOMPARE(caption->text(), QStringLiteral("100%"));
        QVERIFY(!f.Window->ChangesMade());
    }

    // The job runs at 100 % and the card comes back to its zoom: neither the
    // zooming nor the repaints after it are changes of the design.
    void previewAndPrintAtAZoomMarkNoChanges_data()
    {
        QTest::addColumn<bool>("printing");
        QTest::newRow("preview") << false;
        QTest::newRow("print to PDF") << true;
    }

    void previewAndPrintAtAZoomMarkNoChanges()
    {
        QFETCH(bool, printing);
        MainWindowFixture f;
        const QString file = f.Saved(QStringLiteral("zoomed.qdl"));
        WriteDesign(file);
        QVERIFY(f.Start());
        QVERIFY(f.Open(file));
        // Five presses take the card to 150 %; pending repaints are flushed so the check below
        // sees any change they might set.
        for (int i = 0; i < 5; ++i)
            f.Key(Qt::Key_Plus, Qt::KeypadModifier);
        QCoreApplication::processEvents();
        QVERIFY(!f.Window->ChangesMade());
        // While the TLabelPrinter status dialog is still running, the step returns false and
        // leaves it open; any other dialog, or a finished job, is accepted.
        const Step finishJob = [](QDialog &dialog) {
            auto *status = dynamic_cast<TLabelPrinter *>(&dialog);
            if (status && !status->Finished())
                return false;
            dialog.accept();
            return true;
        };
        std::vector<Step> steps;
        // Printing: the first dialog is accepted, a file dialog takes the PDF name, then the job
        // finishes. Preview: the job finishes first, then the next dialog is accepted.
        if (printing)
            steps = {ModalScript::Accept(), ModalScript::ChooseFile(f.Saved(QStringLiteral("cards.pdf"))), finishJob};
        else
            steps = {finishJob, ModalScript::Accept()};
        ModalScript job(steps);
        f.ClickWith(printing ? "PrintButton" : "Previewbutton", job);
        QCoreApplication::processEvents();
        // One sum covers all three counters, so any leftover, surprise or timed-out step fails the
        // test.
        QCOMPARE(job.Unused + job.Unexpected + job.TimedOut, 0);
        QCOMPARE(QFileInfo::exists(f.Saved(QStringLiteral("cards.pdf"))), printing);
        // After the job the card is back at 150 %, not left at the 100 % the job ran at.
        QCOMPARE(f.Card().Zoom(), 1.5f);
        QVERIFY(!f.Window->ChangesMade());
        QVERIFY(!UnsavedButtonsShown(f));
    }

    void editMenuOffersTheCardsCommandsWithTheirKeys()
    {
        MainWindowFixture f;
        QVERIFY(f.Start());
        // The two lists are read in step: each name's shortcut is compared with the key at the
        // same index.
        const QStringList names = {"mnuCut", "mnuCopy", "mnuPaste", "mnuDeleteObjects", "mnuSelectAll"};
        const QList<QKeySequence> keys = {QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste,
                                          QKeySequence(Qt::Key_Delete), QKeySequence::SelectAll};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(f.Action(names[i].toLatin1().constData())->shortcut(), keys[i]);
        QCOMPARE(f.Action("New1")->shortcut(), QKeySequence(QKeySequence::New));
        QCOMPARE(f.Action("Open1")->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(f.Action("mnuPrint")->shortcut(), QKeySequence(QKeySequence::Print));

        f.Draw("DrawRectanglebutton", QPoint(20, 20), QPoint(80, 60));
        f.Draw("DrawRectanglebutton", QPoint(120, 20), QPoint(180, 60));
        f.Action("mnuSelectAll")->trigger();
        // Select All picks up both rectangles; cutting them empties the design and pasting puts
        // both back.
        QCOMPARE(f.Card().Frame().Selection().Count(), 2);
        f.Action("mnuCut")->trigger();
        QCOMPARE(f.Design().Count(), 0);
        f.Action("mnuPaste")->trigger();
        QCOMPARE(f.Design().Count(), 2);
        QVERIFY(f.Window->ChangesMade());
    }

    void controlWheelOverTheCardStepsTheZoom()
    {
        MainWindowFixture f;
        QVERIFY(f.Start());
        auto *caption = f.Window->findChild<QLabel *>(QStringLiteral("ZoomCaption"));
        const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
            const QPointF at(30, 30);
            // One wheel notch is 120 in angleDelta with no pixel delta, as from an ordinary mouse
            // wheel.
            QWheelEvent event(at, f.Card().mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(&f.Card(), &event);
        };
        // Two notches up with Ctrl go 100 to 110 to 120; one down returns to 110.
        wheel(120, Qt::ControlModifier);
        wheel(120, Qt::ControlModifier);
        QCOMPARE(caption->text(), QStringLiteral("120%"));
        wheel(-120, Qt::ControlModifier);
        QCOMPARE(caption->text(), QStringLiteral("110%"));
        // Without Ctrl the wheel does not change the zoom.
        wheel(-120, Qt::NoModifier);
        QCOMPARE(caption->text(), QStringLiteral("110%"));
        QVERIFY(!f.Window->ChangesMade());
    }

    void pageKeysScrollAndOtherKeysReachTheCard()
    {
        MainWindowFixture f;
        QVERIFY(f.Start());
        // A small window at 150 % makes the card taller than the scroll box, so the vertical bar
        // has room to move.
        f.Window->resize(420, 260);
        for (int i = 0; i < 5; ++i)
            f.Key(Qt::Key_Plus, Qt::KeypadModifier);
        QCoreApplication::processEvents();
        QScrollBar *scroll = f.Window->findChild<QScrollArea *>(QStringLiteral("ScrollBox1"))->verticalScrollBar();
        // The maximum must be more than one step, so PageUp from the bottom lands strictly inside
        // the range.
        QVERIFY(scroll->maximum() > scroll->singleStep());
        f.Key(Qt::Key_End);
        QCOMPARE(scroll->value(), scroll->maximum());
        f.Key(Qt::Key_PageUp);
        // Page keys move by the scroll bar's single step, not by its page step.
        QCOMPARE(scroll->value(), scroll->maximum() - scroll->singleStep());
        f.Key(Qt::Key_Home);
        QCOMPARE(scroll->value(), 0);
        f.Key(Qt::Key_PageDown);
        QCOMPARE(scroll->value(), scroll->singleStep());

        f.Key(Qt::Key_Home);
        f.Draw("DrawRectanglebutton", QPoint(20, 20), QPoint(80, 60));
        f.Card().SelectAll();
        // Focus goes to another button, yet Delete still reaches the card and deletes the selected
        // rectangle.
        f.Button("AssistButton")->setFocus();
        f.Key(Qt::Key_Delete);
        QCOMPARE(f.Design().Count(), 0);
    }

    void printingCommandsAreAvailableAndOpenTheirDialogs()
    {
        MainWindowFixture f;
        QVERIFY(f.Start());
        // "PDF file" is always a printer, so printing is never disabled.
        QVERIFY(f.Button("PrintButton")->isEnabled());
        QVERIFY(f.Button("Previewbutton")->isEnabled());
        QVERIFY(f.Action("mnuPrinterFineTuning")->isEnabled());
        ModalScript fineTuning({ModalScript::Reject()});
        f.Trigger("mnuPrinterFineTuning", fineTuning);
        // Rejecting the dialog is enough here; the check only needs its title in Seen.
        QCOMPARE(fineTuning.Seen, QStringList{QStringLiteral("Printer Fine-Tuning")});
    }

    // The calibration page's entry follows the outline test page's, is
    // enabled with the other printing commands, and prints after the system
    // print dialog, here into the PDF file named there.
    void calibrationPageEntryPrintsAfterThePrintDialog()
    {
        MainWindowFixture f;
        QVERIFY(f.Start());
        QAction *entry = f.Action("mnuPrintCalibrationPage");
        const QList<QAction *> fileMenu = f.FileMenu().actions();
        // The calibration entry must come directly after the outline test page entry in the File
        // menu.
        QCOMPARE(fileMenu.indexOf(entry), fileMenu.indexOf(f.Action("mnuPrintOutlineTestPage")) + 1);
        QCOMPARE(entry->text(), QStringLiteral("Print &Calibration Page"));
        QVERIFY(entry->isEnabled());
        const QString file = f.Saved(QStringLiteral("calibration.pdf"));
        // The first step fills the system print dialog, the second waits for the TLabelPrinter
        // status to finish.
        ModalScript print({[&file](QDialog &dialog) {
                               // Never a real queue: without "PDF file" chosen the dialog is
                               // cancelled and the check below fails.
                               auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
                               // A missing or disabled "filename" edit means no PDF output was
                               // chosen, so the dialog is cancelled instead of printing to a real
                               // printer.
                               if (!name || !name->isEnabled()) {
                                   dialog.reject();
                                   return;
                               }
                               name->setText(file);
                               dialog.accept();
                           },
                           [](QDialog &dialog) {
                               auto *status = dynamic_cast<TLabelPrinter *>(&dialog);
                               if (status && !status->Finished())
                                   return false;
                               dialog.accept();
                               return true;
                           }});
        f.Trigger("mnuPrintCalibrationPage", print);

        QCOMPARE(print.Unused + print.Unexpected + print.TimedOut, 0);
        // The PDF's extracted text must hold the page's title, which shows that the page was
        // really printed into the file.
        QVERIFY(PopplerTools::Text(file).contains(QLatin1String("Printer Calibration Page")));
    }

    void gridButtonsDriveTheCard()
    {
        MainWindowFixture f;
        QVERIFY(f.Start());
        // Grid display and snapping are separate switches: turning the grid off leaves snapping
        // on.
        f.Click("ShowGrid");
        f.Click("SnapToGrid");
        QVERIFY(f.Card().ShowGrid());
        QVERIFY(f.Card().SnapToGrid());
        f.Click("ShowGrid");
        QVERIFY(!f.Card().ShowGrid());
        QVERIFY(f.Card().SnapToGrid());
    }

    void defaultFontChangesCaptionAndAlwaysShowsNote()
    {
        MainWindowFixture f;
        QVERIFY(f.Start());
        QAction *entry = f.Action("mnuDefaultFont");
        // The entry text describes the font, with a trailing space after "pt" when there are no
        // styles.
        QCOMPARE(entry->text(), QStringLiteral("Default Font: Arial, 10 pt "));
        const QString note = QStringLiteral("Note: the default font is used for NEW objects only.\n"
                                            "To change the font of an existing object, click it\n"
                                            "with the RIGHT MOUSE BUTTON and select FONT");
        // Even when the font dialog is cancelled, the note box still comes second.
        ModalScript cancelled({ModalScript::Reject(), ModalScript::Press(QMessageBox::Ok)});
        f.Trigger("mnuDefaultFont", cancelled);
        QCOMPARE(cancelled.Seen.value(1), note);
        QCOMPARE(entry->text(), QStringLiteral("Default Font: Arial, 10 pt "));

        const Step chooseBold = [](QDialog &dialog) {
            auto &fonts = static_cast<QFontDialog &>(dialog);
            QFont font = fonts.currentFont();
            // As picked from the style list: the style name decides.
            font.setStyleName(QString());
            font.setPointSize(12);
            font.setBold(true);
            font.setItalic(true);
            fonts.setCurrentFont(font);
            dialog.accept();
        };
        ModalScript chosen({chooseBold, ModalScript::Press(QMessageBox::Ok)});
        f.Trigger("mnuDefaultFont", chosen);
        QCOMPARE(chosen.Seen.value(1), note);
        // Styles are added after the size as ", bold, italic"; the space after "pt" stays.
        QCOMPARE(entry->text(), QStringLiteral("Default Font: Arial, 12 pt , bold, italic"));
        const TPreferences stored = TSettingsFile(TProgramFolder::SettingsFileName()).LoadPreferences();
        QCOMPARE(stored.DefaultFont.Size, 12);
        QVERIFY(stored.DefaultFont.Bold && stored.DefaultFont.Italic);

        ModalScript text({ModalScript::Accept()});
        // A zero-size drag still places a text, and accepting its dialog keeps the default
        // caption.
        f.Draw("DrawLabelButton", QPoint(10, 10), QPoint(10, 10), &text);
        auto *label = dynamic_cast<TGBaseLabel *>(f.Design().At(0));
        QVERIFY(label);
        // The new text takes the changed default size of 12.
        QCOMPARE(label->Font().Size(), 12);
    }

    void personalInformationIsSavedAndOfferedByTheTextTool()
    {
        MainWindowFixture f;
        QVERIFY(f.Start());
        // Types the name into the personal name field and accepts; dialogs without that field are
        // left open for other steps.
        const Step fillName = [](QDialog &dialog) {
            auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("pPersonalName"));
            if (!name)
                return;
            QTest::keyClicks(name, QStringLiteral("Jane Doe"));
            dialog.accept();
        };
        ModalScript info({fillName});
        f.Trigger("PersonalInformation1", info);
        QCOMPARE(info.Unused, 0);
        // The name is stored as the first personal field in the settings file.
        QCOMPARE(TSettingsFile(TProgramFolder::SettingsFileName()).LoadPreferences().Personal.Fields[0],
                 QStringLiteral("Jane Doe"));

        QStringList offered;
        // Reads every entry the text tool offers from the personal info list, then cancels.
        const Step lookThenCancel = [&offered](QDialog &dialog) {
            auto *picker = dialog.findChild<QComboBox *>(QStringLiteral("PersonalInfoCombo"));
            for (int i = 0; picker && i < picker->count(); ++i)
                offered << picker->itemText(i);
            dialog.reject();
        };
        ModalScript text({lookThenCancel});
        f.Draw("DrawLabelButton", QPoint(10, 10), QPoint(60, 30), &text);
        QCOMPARE(offered, QStringList{QStringLiteral("Jane Doe")});
        // Cancelled, the new object keeps its first text.
        QCOMPARE(CaptionOf(f.Design(), 0), QStringLiteral("Text"));
    }

    void cardLayoutResizesTheCardAtAnyZoom()
    {
        MainWindowFixture f;
        QVERIFY(f.Start());
        // One press moves to 110 %, so the new layout is applied while zoomed.
        f.Key(Qt::Key_Plus, Qt::KeypadModifier);
        const Step chooseA4Layout = [](QDialog &dialog) {
            auto *layouts = dialog.findChild<QComboBox *>(QStringLiteral("PredefinedLayouts"));
            if (!layouts)
                return;
            // As the user picks it: 3.543 x 2.126 inches on A4.
            layouts->setFocus();
            // Down keys step the list as a user would until index 12 is current, so the list sends
            // its usual change signals.
            while (layouts->currentIndex() < 12)
                QTest::keyClick(layouts, Qt::Key_Down);
            dialog.accept();
        };
        ModalScript layout({chooseA4Layout});
        f.Trigger("ChangeCardLayout1", layout);
        QCOMPARE(layout.Unused, 0);
        // The layout change keeps the 110 % zoom instead of resetting it.
        QCOMPARE(f.Card().Zoom(), 1.1f);
        f.Key(Qt::Key_Minus, Qt::KeypadModifier);
        // Back at 100 %, the card has the size of the newly chosen layout.
        QCOMPARE(f.Card().size(), QSize(340, 204));
        const TPreferences stored = TSettingsFile(TProgramFolder::SettingsFileName()).LoadPreferences();
        QCOMPARE(stored.Layout.Width, 3.543f);
        QCOMPARE(stored.Layout.Papersize, 9);
    }

    void startUpReopensTheMostRecentDesignWhenItExists_data()
    {
        // The recent list always names the file; the row decides whether it exists at start-up.
        QTest::addColumn<bool>("exists");
        QTest::newRow("exists") << true;
        QTest::newRow("deleted") << false;
    }
    void startUpReopensTheMostRecentDesignWhenItExists()
    {
        QFETCH(bool, exists);
        MainWindowFixture f;
        const QString file = f.Saved(QStringLiteral("last.qdl"));
        if (exists)
            WriteDesign(file);
        TSettingsFile(TProgramFolder::SettingsFileName()).SaveRecentFiles({file});
        ModalScript quiet;
        // Start is given the empty script, so any dialog shown during start-up counts as
        // unexpected; a deleted file is skipped silently.
        QVERIFY(f.Start(&quiet));
        QCOMPARE(quiet.Unexpected, 0);
        QCOMPARE(f.Design().Count(), exists ? 1 : 0);
        QCOMPARE(f.Window->windowTitle(), exists ? QStringLiteral("Quandrel - last.qdl") : QStringLiteral("Quandrel"));
        QVERIFY(!f.Window->ChangesMade());
        // Start-up makes these three folders under the fixture's folder whether or not a design
        // was opened.
        for (const char *folder : {"saved", "bg", "bmbrush"})
            QVERIFY(QFileInfo(f.Folder.filePath(QString::fromLatin1(folder))).isDir());
    }

    void designNamedAtStartOpensInPlaceOfTheMostRecent()
    {
        MainWindowFixture f;
        const QString recent = f.Saved(QStringLiteral("recent.qdl"));
        const QString named = f.Saved(QStringLiteral("named.qdl"));
        WriteDesign(recent, QStringLiteral("recent"));
        WriteDesign(named, QStringLiteral("named"));
        TSettingsFile(TProgramFolder::SettingsFileName()).SaveRecentFiles({recent});
        // The window is built here instead of through Start, so the startup file is set before
        // show.
        f.Window = std::make_unique<TMainScreen>();
        f.Window->SetStartupFile(named);
        f.Window->show();
        // Opening at start-up is not done when show returns; the check waits until Loading turns
        // false.
        QTRY_VERIFY(!f.Window->Loading());
        QCOMPARE(CaptionOf(f.Design(), 0), QStringLiteral("named"));
        // The named file goes ahead of the previous most recent one in the recent list.
        QCOMPARE(f.RecentEntries(), (QStringList{named, recent}));
    }

    void handedOverDesignOpensAfterTheSaveQuestion()
    {
        MainWindowFixture f;
        const QString file = f.Saved(QStringLiteral("handed.qdl"));
        WriteDesign(file, QStringLiteral("handed"));
        QVERIFY(f.Start());
        f.Draw("DrawRectanglebutton", QPoint(20, 20), QPoint(80, 60));
        ModalScript ask({ModalScript::Press(QMessageBox::No)});
        bool opened = false;
        // The wait runs inside the script, so the save question can be answered while the
        // handed-over file is still pending.
        ask.Run([&] {
            f.Window->HandOver(file);
            // Waits up to three seconds for the window to report the handed-over file as its
            // current file.
            opened = QTest::qWaitFor([&] { return f.Window->CurrentFileName() == file; }, 3000);
        });
        QVERIFY(opened);
        QCOMPARE(ask.Seen, QStringList{QStringLiteral("Save changes?")});
        QCOMPARE(CaptionOf(f.Design(), 0), QStringLiteral("handed"));

        QString message;
        ModalScript refused({ModalScript::Press(QMessageBox::Ok, &message)});
        refused.Run([&] {
            // A file without the design extension is refused with the same message the open
            // command gives.
            f.Window->HandOver(f.Saved(QStringLiteral("notes.txt")));
            // The wait's result is dropped; the message comparison afterwards decides the outcome.
            static_cast<void>(QTest::qWaitFor([&] { return !message.isEmpty(); }, 3000));
        });
        QCOMPARE(message, QStringLiteral("Must be a QDL (Quandrel) file"));
    }

    void helpAboutAndTipsOpen()
    {
        MainWindowFixture f;
        QVERIFY(f.Start());
        QStringList aboutTexts;
        // Collects the dialog title and every label's text, then accepts.
        const Step readAbout = [&aboutTexts](QDialog &dialog) {
            aboutTexts << dialog.windowTitle();
            for (QLabel *label : dialog.findChildren<QLabel *>())
                aboutTexts << label->text();
            dialog.accept();
        };
        ModalScript about({readAbout});
        f.Trigger("About1", about);
        QVERIFY(aboutTexts.contains(QStringLiteral("About Quandrel")));
        QVERIFY(!aboutTexts.join(u' ').contains(QStringLiteral("32-bit")));
        QVERIFY(aboutTexts.contains(QStringLiteral("Version 3.2f")));

        QString page;
        const Step readPage = [&page](QDialog &dialog) {
            if (auto *browser = dialog.findChild<QTextBrowser *>(QStringLiteral("HelpBrowser")))
                page = browser->source().toString() + QLatin1Char(' ') + browser->documentTitle()
                    + browser->toPlainText().section(QLatin1Char('\n'), 0, 0);
            dialog.accept();
        };
        ModalScript help({readPage});
        f.ClickWith("Helpbutton", help);
        QCOMPARE(page, QStringLiteral("qrc:/help/topic-2016.html The Quandrel window"));

        // Each control's pop-up holds "What's this?"; the tools stay plain buttons.
        QAbstractButton *tool = f.Button("DrawLabelButton");
        QStringList entries;
        // The right click goes to the window's handle at the tool's position, mapped into window
        // coordinates.
        const QPoint onTool = tool->mapTo(f.Window.get(), QPoint(5, 5));
        const bool shown = WithPopupMenu([&] { QTest::mouseClick(f.Handle(), Qt::RightButton, {}, onTool); },
                                         [&](QMenu &menu) { entries = Captions(menu); });
        QVERIFY(shown);
        // The pop-up holds "What's this?" and nothing else; the tool carries its help text and no
        // actions of its own.
        QCOMPARE(entries, QStringList{QStringLiteral("What's this?")});
        QVERIFY(!tool->whatsThis().isEmpty());
        QVERIFY(tool->actions().isEmpty());

        f.Click("AssistButton");
        auto *tips = f.Window->findChild<TTipsAssistant *>();
        QVERIFY(tips && tips->isVisible());
        QVERIFY(tips->Questions()->count() >= 3);
        // Picking the third question shows an answer that mentions fonts.
        tips->Questions()->setCurrentRow(2);
        QVERIFY(tips->Answer()->toPlainText().contains(QStringLiteral("Font")));
    }
};

// Builds the QApplication and runs every private slot; the moc include below is needed because
// Q_OBJECT sits in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
