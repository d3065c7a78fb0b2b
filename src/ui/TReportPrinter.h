#pragma once

#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;
class TJobDevice;
class TPrintSpooler;

// The main window's printer for the whole run: which printer (a CUPS queue
// or "PDF file", which is always there), its paper, the copies asked for and
// the system print and printer setup dialogs. Positions are measured from
// the paper's corner; the printer's printable area is read again by Reset.
// The queues are those of the print spooler, read again whenever a dialog
// that shows them opens; the chosen queue is kept by name, so that one which
// has gone is said to have gone rather than silently replaced.
class TReportPrinter
{
public:
    static QString PdfPrinterName() { return QStringLiteral("PDF file"); }

    // The system's default queue; the first queue when there is no default;
    // "PDF file" only when there is no queue at all.
    TReportPrinter();
    ~TReportPrinter();
    TReportPrinter(const TReportPrinter &) = delete;
    TReportPrinter &operator=(const TReportPrinter &) = delete;

    QPrinter &Printer() { return *FPrinter; }

    // Replaces the print service (tests use one of their own) and chooses
    // its default printer.
    void UseSpooler(std::unique_ptr<TPrintSpooler> spooler);
    // Reads the spooler's queues again.
    void RefreshPrinters();
    // The queues last read, then "PDF file".
    QStringList PrinterNames() const;
    QString PrinterName() const;
    // False when the chosen queue is no longer among the spooler's queues.
    bool PrinterAvailable() const;
    // Says that the chosen queue has gone and what to do.
    QString PrinterGoneMessage() const;
    // An unknown name keeps the current printer. The paper stays as it is.
    void SelectPrinter(const QString &name);
    bool IsPdfFile() const;
    QString OutputFileName() const;
    void SetOutputFileName(const QString &fileName);

    // The layout's paper code: 1 Letter, every other code A4. The paper
    // the user chose in the setup dialog, if any, is used instead.
    void SelectPapersize(int papersize);
    QPageSize LayoutPaper() const;
    // The paper the user chose in the setup dialog over the layout's;
    // nothing when the layout's paper is used.
    const std::optional<QPageSize> &ChosenPaper() const { return FChosenPaper; }
    void SetChosenPaper(const std::optional<QPageSize> &paper);
    QPageSize Paper() const;
    QSizeF PaperInches() const;
    void SetPortrait();

    // Where the next job goes: the PDF file through Qt's printer, or a
    // queue through the spooler.
    std::unique_ptr<TJobDevice> CreateJobDevice();

    // The copies the next job is asked for.
    int Copies() const { return FCopies; }
    void SetCopies(int copies);

    // Takes the current printer's printable area again: the margins become
    // the smallest the printer allows.
    void Reset();
    // Inches between the printable area and the paper's bottom edge.
    double BottomMarginInches() const;

    // The system print dialog; on OK its copies become Copies, and a PDF file
    // named there is the next job's file.
    bool PrintDialog(QWidget *parent);
    // Chooses the printer, and perhaps a paper, for later jobs.
    void PrinterSetupDialog(QWidget *parent);
    // "PDF file" writes each job into a file the user names for it: the last
    // name is proposed, ".pdf" is added when missing and an existing file is
    // replaced only when the user says so. False when the user gives no file.
    bool ChooseJobOutputFile(QWidget *parent);
    // How ChooseJobOutputFile asks; a save-file dialog unless replaced.
    std::function<QString(QWidget *parent, const QString &proposed)> ChooseOutputFile;

    // The name with ".pdf" added unless it ends so in either case.
    static QString WithPdfExtension(const QString &fileName);

private:
    void ChooseDefaultPrinter();
    // Puts the chosen paper, or the layout's, on Qt's printer: choosing a
    // printer there resets it to the printer's own default.
    void ApplyPaper();

    std::unique_ptr<QPrinter> FPrinter;
    std::unique_ptr<TPrintSpooler> FSpooler;
    QStringList FQueues;
    // A queue's name or "PDF file".
    QString FPrinterName;
    int FLayoutPapersize;
    std::optional<QPageSize> FChosenPaper;
    // Sets the job's file with ".pdf" added; an existing file needs the
    // user's yes unless the chooser already asked about that very name.
    bool TakeOutputFile(QWidget *parent, const QString &chosen, bool replacingConfirmed);

    int FCopies = 1;
    // The print dialog named the file for the job that follows it.
    bool FJobFileChosen = false;
};
