/*
 * Shows a modal status dialog that runs one print or preview job. showEvent schedules RunJob once.
 * RunJob builds the device job and the label job on its own stack and points FJob and FLabels at
 * them while Execute runs. Through the OnIdle hook it pumps events so Cancel and the labels stay
 * live. Afterwards the pointers are cleared, the outcome recorded and the button becomes OK, which
 * closes the dialog.
 */
#include "ui/TLabelPrinter.h"

#include "platform/EQuandrelError.h"
#include "printing/TJobDevice.h"
#include "printing/TLabelPrintJob.h"
#include "printing/TReportJob.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

namespace {

void ProcessPendingMessages()
{
    // This lets clicks and repaints through while the job runs on the GUI thread, so
    // CancelButtonClick can run in the middle of Execute.
    QCoreApplication::processEvents();
}

} // namespace

TLabelPrinter::TLabelPrinter(QWidget *parent, TDesign &design, TLabelJobParameters parameters, TJobDevice &device)
    : QDialog(parent), FDesign(design), FParameters(std::move(parameters)), FDevice(device)
{
    setWindowTitle(QStringLiteral("Print Status Screen"));
    FStatusLabel = new QLabel(this);
    FStatusLabel->setObjectName(QStringLiteral("RStatusLabel"));
    FStatusLabel->setAlignment(Qt::AlignCenter);
    FStatusLabel->setMinimumSize(320, 110);
    FExtraLabel = new QLabel(this);
    FExtraLabel->setObjectName(QStringLiteral("Extralabel"));
    FExtraLabel->setAlignment(Qt::AlignCenter);
    // Printing offers Cancel and a preview offers Stop; both lead to CancelButtonClick.
    FCancelButton = new QPushButton(FParameters.Printing ? QStringLiteral("Cancel") : QStringLiteral("Stop"), this);
    FCancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(FCancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FStatusLabel);
    layout->addWidget(FExtraLabel);
    layout->addWidget(FCancelButton, 0, Qt::AlignHCenter);
}

TLabelPrinter::~TLabelPrinter() = default;

void TLabelPrinter::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (FStarted)
        return;
    // FStarted keeps a second show of the dialog from starting another job.
    FStarted = true;
    // Runs once the window is on the screen and its modal loop is going.
    QTimer::singleShot(0, this, [this] { RunJob(); });
}

void TLabelPrinter::RunJob()
{
    setWindowTitle(FParameters.Printing ? QStringLiteral("Print Status ") : QStringLiteral("Preview Status"));
    TReportJob job(FDevice);
    job.OnStatusChanged = [this](const QString &text) { SetStatus(text); };
    TLabelPrintJob labels(FDesign, FParameters);
    labels.OnCardLabel = [this](const QString &card) { FExtraLabel->setText(card); };
    labels.OnIdle = ProcessPendingMessages;
    // These point at RunJob's locals and are valid only in this call; both are cleared below
    // before the locals are destroyed.
    FJob = &job;
    FLabels = &labels;
    QString failure;
    try {
        labels.Execute(job);
    } catch (const EQuandrelError &e) {
        // Either kind of error is kept as text and shown only after the dialog's final state is
        // set.
        failure = e.message();
    } catch (const std::exception &e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    // A job that failed delivered nothing: it ends as cancelled, never as
    // "completed".
    if (!failure.isEmpty())
        job.Abort();
    // Events still queued from the job are handled while FJob and FLabels still point at live
    // objects.
    ProcessPendingMessages();
    FJob = nullptr;
    FLabels = nullptr;
    FAborted = job.Aborted();
    FFinished = true;
    FExtraLabel->clear();
    FCancelButton->setText(QStringLiteral("OK"));
    FCancelButton->setDefault(true);
    // The final text depends on whether the job was aborted and on the device's output file name.
    SetStatus(labels.FinalText(FAborted, FDevice.OutputFileName()));
    if (!failure.isEmpty())
        QMessageBox::critical(this, QApplication::applicationName(), failure);
}

void TLabelPrinter::CancelButtonClick()
{
    // Once the job has ended the button reads OK and closes the dialog.
    if (FFinished) {
        accept();
        return;
    }
    // A click before RunJob has set FJob does nothing.
    if (!FJob)
        return;
    if (!FParameters.Printing) {
        // A preview stops without asking: the label job is asked to stop, the device job is
        // aborted, and the status is redrawn with the cancelling text.
        FLabels->RequestStop();
        FJob->Abort();
        FJob->StatusFormat = QStringLiteral("\rCancelling...!");
        FJob->UpdateStatus();
        ProcessPendingMessages();
        return;
    }
    QMessageBox question(QMessageBox::Information, QStringLiteral("CANCEL"),
                         QStringLiteral("Cancel Business Card Printing?"), QMessageBox::Yes | QMessageBox::No, this);
    // The Yes answer acts only while FJob is still set.
    if (question.exec() == QMessageBox::Yes && FJob)
        FJob->Abort();
}

void TLabelPrinter::reject()
{
    // Escape or the window's close button during a run acts like Cancel instead of closing while
    // the job's objects are in use.
    if (FStarted && !FFinished)
        CancelButtonClick();
    else
        QDialog::reject();
}

void TLabelPrinter::SetStatus(const QString &text)
{
    FStatusText = text;
    // FStatusText keeps the text as given, while the label shows each \r as a line break.
    FStatusLabel->setText(QString(text).replace(u'\r', u'\n'));
}
