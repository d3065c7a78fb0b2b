/*
 * Carries out the main window's print commands against one TReportPrinter. Print and Preview both
 * end in DoPrint. DoPrint builds the job parameters from the preferences, positions and crop marks
 * choice, holds the card panel at full size, and runs the job under a modal status window. When
 * printing, the job goes to the printer's device; when previewing, it goes to a recording device
 * whose stream then opens the preview window. Only Print passes through card selection and the
 * bottom-margin check, while the test pages pass through the system print dialog.
 */
#include "ui/TPrintCommands.h"

#include "core/TDesign.h"
#include "settings/TPreferences.h"
#include "settings/TSettingsFile.h"
#include "platform/EQuandrelError.h"
#include "printing/TJobDevice.h"
#include "printing/TLabelJobParameters.h"
#include "printing/TRecordingJobDevice.h"
#include "ui/TFormPlacement.h"
#include "ui/TGBasePanel.h"
#include "ui/TLabelPrinter.h"
#include "ui/TPreviewForm.h"
#include "ui/TPrintFineTune.h"
#include "ui/TReportPrinter.h"
#include "ui/TSelectSpecificLabels.h"
#include "ui/TWarnBottomMargin.h"

#include <QApplication>
#include <QMessageBox>
#include <QPrinter>

namespace {

void ShowError(QWidget *parent, const QString &message)
{
    QMessageBox::critical(parent, QApplication::applicationName(), message);
}

} // namespace

TPrintCommands::TPrintCommands(QWidget &mainWindow, TGBasePanel &cardPanel, TPreferences &preferences,
                               TPrintPositions &positions, const QString &backgroundFileName,
                               const TSettingsFile &settings)
    : FMainWindow(mainWindow), FCardPanel(cardPanel), FPreferences(preferences), FPositions(positions),
      FBackgroundFileName(backgroundFileName), FSettings(settings), FPrinter(std::make_unique<TReportPrinter>())
{
}

TPrintCommands::~TPrintCommands() = default;

void TPrintCommands::Print()
{
    FPrinter->RefreshPrinters();
    FPrinter->SelectPapersize(FPreferences.Layout.Papersize);
    FCardPanel.SetPreviewing(false);
    // Cancelling the selection dialog ends the command and leaves the positions and crop marks
    // unchanged.
    if (!DoPageSetup())
        return;
    // Again after any setup dialog: choosing a printer there must not leave
    // the printer's own paper in place of the layout's.
    FPrinter->SelectPapersize(FPreferences.Layout.Papersize);
    // Lets events still pending from the dialogs that just closed run before the margin check and
    // the job.
    QCoreApplication::processEvents();
    if (!BottomMarginAllowsPrinting())
        return;
    DoPrint(true, TJobKind::Cards);
}

void TPrintCommands::Preview()
{
    FPrinter->SelectPapersize(FPreferences.Layout.Papersize);
    // Preview skips page setup, so it uses the positions and crop marks from the last accepted
    // selection dialog.
    FCardPanel.SetPreviewing(true);
    DoPrint(false, TJobKind::Cards);
}

void TPrintCommands::PrintOutlineTestPage()
{
    PrintTestPage(TJobKind::Outline);
}

void TPrintCommands::PrintCalibrationPage()
{
    PrintTestPage(TJobKind::Calibration);
}

void TPrintCommands::PrintTestPage(TJobKind kind)
{
    // The test pages are for the layout in use, so its paper, not that of
    // whichever job came last, unless the user picks another one.
    FPrinter->SelectPapersize(FPreferences.Layout.Papersize);
    if (FPrinter->PrintDialog(&FMainWindow))
        DoPrint(true, kind);
}

void TPrintCommands::PrinterSetup()
{
    FPrinter->PrinterSetupDialog(&FMainWindow);
}

void TPrintCommands::FineTuning()
{
    TPrintFineTune dialog(&FMainWindow, FPreferences.Nudges);
    TFormPlacement::CenterForm(dialog, &FMainWindow);
    if (dialog.exec() != QDialog::Accepted)
        return;
    FPreferences.Nudges = dialog.Nudges();
    SavePreferences();
}

bool TPrintCommands::DoPageSetup()
{
    TSelectSpecificLabels dialog(&FMainWindow, *FPrinter, FPreferences.Layout, FPositions);
    // The dialog opens with this run's last crop marks choice; only OK writes positions and crop
    // marks back.
    dialog.SetCropMarks(FCropMarks);
    TFormPlacement::CenterForm(dialog, &FMainWindow);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    FPositions = dialog.Positions();
    FCropMarks = dialog.CropMarks();
    return true;
}

bool TPrintCommands::BottomMarginAllowsPrinting()
{
    const double bottom = FPrinter->BottomMarginInches();
    if (!TWarnBottomMargin::NeedsWarning(bottom, FPreferences.Layout, FPositions,
                                         FPreferences.ShowBottomMarginWarning))
        return true;
    TWarnBottomMargin warning(&FMainWindow, bottom);
    TFormPlacement::CenterForm(warning, &FMainWindow);
    warning.exec();
    // The don't-show-again choice is saved even when the user then cancels printing.
    if (warning.DontShowAgain()) {
        FPreferences.ShowBottomMarginWarning = false;
        SavePreferences();
    }
    return !warning.CancelPrinting();
}

void TPrintCommands::DoPrint(bool printing, TJobKind kind)
{
    // Only a real print needs an available printer and an output file; a preview goes straight to
    // the recorder. Declining the output file ends the command without a message.
    if (printing && !FPrinter->PrinterAvailable()) {
        ShowError(&FMainWindow, FPrinter->PrinterGoneMessage());
        return;
    }
    if (printing && !FPrinter->ChooseJobOutputFile(&FMainWindow))
        return;
    // Objects print from their positions at 100 %; the view gets its zoom
    // back however the job ends.
    const TZoomGuard fullSize = FCardPanel.AtFullSize();
    QCoreApplication::processEvents();
    const TLabelJobParameters parameters = JobParameters(printing, kind);
    if (printing) {
        // When printing, the status window's aborted state is not used, since nothing is shown
        // afterwards.
        const std::unique_ptr<TJobDevice> device = FPrinter->CreateJobDevice();
        RunStatusWindow(parameters, *device);
        return;
    }
    // The recorder takes the printer's paper size and resolution, so the preview is laid out for
    // the same page the printer would get.
    TRecordingJobDevice recorder(FPrinter->PaperInches(), FPrinter->Printer().resolution());
    // An aborted recording opens no preview.
    if (RunStatusWindow(parameters, recorder))
        ShowPreview(recorder.Stream());
}

TLabelJobParameters TPrintCommands::JobParameters(bool printing, TJobKind kind)
{
    TLabelJobParameters parameters = TLabelJobParameters::FromLayout(FPreferences.Layout, FPreferences.Nudges);
    // The copies asked for are the sheets; the job decides whether the
    // driver makes them.
    parameters.SheetCount = FPrinter->Copies();
    // Copies() has to be read before SetCopies(1), or SheetCount would always be 1. This also runs
    // for previews, so a preview likewise leaves the printer at one copy.
    FPrinter->SetCopies(1);
    parameters.Selection = FPositions;
    parameters.Outline = kind == TJobKind::Outline;
    parameters.BackgroundFile = FBackgroundFileName;
    parameters.Printing = printing;
    // Crop marks go only on card jobs, never on the outline or calibration pages.
    parameters.CropMarks = FCropMarks && kind == TJobKind::Cards;
    if (kind == TJobKind::Calibration) {
        // One page is all it takes to read the offsets.
        parameters.SheetCount = 1;
        parameters.Calibration.emplace(FPrinter->Paper(), FPreferences.Nudges);
    }
    return parameters;
}

bool TPrintCommands::RunStatusWindow(const TLabelJobParameters &parameters, TJobDevice &device)
{
    TLabelPrinter status(&FMainWindow, FCardPanel.Design(), parameters, device);
    TFormPlacement::CenterForm(status, &FMainWindow);
    status.exec();
    // exec blocks until the status window closes; the result is true unless the window reports the
    // job as aborted.
    return !status.Aborted();
}

void TPrintCommands::ShowPreview(const QByteArray &stream)
{
    // Only EQuandrelError is caught, whether it comes from building the job out of the stream or
    // from inside the running window; other exceptions reach the caller.
    try {
        TPreviewForm preview(&FMainWindow, stream, &FSettings);
        preview.setWindowTitle(QStringLiteral("Preview Business Cards"));
        preview.exec();
    } catch (const EQuandrelError &e) {
        ShowError(&FMainWindow, e.message());
    }
}

void TPrintCommands::SavePreferences()
{
    // Failures of either way of saving are shown rather than thrown, so the command that triggered
    // the save still finishes normally.
    try {
        if (OnSavePreferences)
            OnSavePreferences();
        else
            FSettings.SavePreferences(FPreferences);
    } catch (const EQuandrelError &e) {
        ShowError(&FMainWindow, e.message());
    }
}
