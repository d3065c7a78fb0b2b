#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <type_traits>
#include <vector>

// Answers the modal dialogs a command opens, one step per dialog, in the
// order they appear; a dialog opened from inside a step (a prompt over a
// file dialog, a question over the status window) takes the next step. A
// step may also say it is not done yet (it waits for a print job to finish):
// it is then asked again a moment later. A dialog a finished step leaves
// open is rejected, and so is every dialog beyond the last step or whose
// step waits too long, so a failing check never leaves the test waiting.
// Seen lists what each dialog said.
class ModalScript
{
public:
    // A step answers a dialog. One written as returning bool says whether it
    // is done with the dialog; one returning nothing is done after one call.
    class Step
    {
    public:
        Step() = default;
        template <class F, class = std::enable_if_t<std::is_invocable_v<F &, QDialog &>>>
        Step(F answer)
        {
            if constexpr (std::is_same_v<std::invoke_result_t<F &, QDialog &>, bool>) {
                FAnswer = std::move(answer);
            } else {
                FAnswer = [answer = std::move(answer)](QDialog &dialog) mutable {
                    answer(dialog);
                    return true;
                };
            }
        }
        bool operator()(QDialog &dialog) const { return FAnswer(dialog); }

    private:
        std::function<bool(QDialog &)> FAnswer;
    };

    explicit ModalScript(std::vector<Step> steps = {}) : FSteps(std::move(steps)) {}

    void Run(const std::function<void()> &command)
    {
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [this] { Poll(); });
        poll.start();
        command();
        poll.stop();
        // Steps the command never asked for are as wrong as unexpected dialogs.
        Unused = int(FSteps.size()) - FNext;
    }

    // The text of each message box, or the title of other dialogs.
    QStringList Seen;
    // Dialogs that appeared after the last step.
    int Unexpected = 0;
    int Unused = 0;
    // Dialogs whose step was still waiting after the time limit.
    int TimedOut = 0;

    // ---- ready-made steps

    static Step Press(QMessageBox::StandardButton button, QString *text = nullptr)
    {
        return [button, text](QDialog &dialog) {
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            if (text && box)
                *text = box->text();
            if (box && box->button(button))
                box->button(button)->click();
        };
    }
    static Step Accept()
    {
        return [](QDialog &dialog) { dialog.accept(); };
    }
    static Step Reject()
    {
        return [](QDialog &dialog) { dialog.reject(); };
    }
    // Enters a name in the file dialog's name field and presses Return;
    // proposed receives what the field held first.
    static Step ChooseFile(const QString &fileName, QString *proposed = nullptr)
    {
        return [fileName, proposed](QDialog &dialog) {
            auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!edit)
                return;
            if (proposed)
                *proposed = edit->text();
            // Set rather than typed: typing opens the name completer, which
            // would take the Return.
            edit->setText(fileName);
            QTest::keyClick(edit, Qt::Key_Return);
        };
    }

private:
    static constexpr int StepTimeLimitMs = 20000;

    // Dialogs are tracked through guarded pointers: a later dialog may be
    // built where a closed one lay.
    struct TSeenDialog
    {
        QPointer<QDialog> Dialog;
        int Step = -1;
        QElapsedTimer Clock;
        bool Scheduled = false;
        bool Done = false;
    };

    TSeenDialog &Record(QDialog *dialog)
    {
        for (TSeenDialog &seen : FSeen)
            if (seen.Dialog == dialog)
                return seen;
        auto *box = qobject_cast<QMessageBox *>(dialog);
        Seen << (box ? box->text() : dialog->windowTitle());
        FSeen.push_back(TSeenDialog{dialog, FNext < int(FSteps.size()) ? FNext++ : -1, QElapsedTimer(), false, false});
        FSeen.back().Clock.start();
        return FSeen.back();
    }

    void Poll()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        const size_t index = size_t(&Record(dialog) - FSeen.data());
        if (FSeen[index].Done || FSeen[index].Scheduled)
            return;
        if (FSeen[index].Step < 0) {
            ++Unexpected;
            Finish(index);
            return;
        }
        if (FSeen[index].Clock.elapsed() > StepTimeLimitMs) {
            ++TimedOut;
            Finish(index);
            return;
        }
        // Run from an event of its own: a dialog the step opens in turn
        // needs this poll, which does not fire again while it is busy.
        FSeen[index].Scheduled = true;
        QTimer::singleShot(0, dialog, [this, index] {
            QPointer<QDialog> guard = FSeen[index].Dialog;
            const bool done = !guard || FSteps[size_t(FSeen[index].Step)](*guard);
            FSeen[index].Scheduled = false;
            if (done)
                Finish(index);
        });
    }

    void Finish(size_t index)
    {
        FSeen[index].Done = true;
        QPointer<QDialog> guard = FSeen[index].Dialog;
        if (guard && guard->isVisible())
            guard->done(QDialog::Rejected);
    }

    std::vector<Step> FSteps;
    int FNext = 0;
    std::vector<TSeenDialog> FSeen;
};
