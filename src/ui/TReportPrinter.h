#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// The main window's printer for the whole run: which printer (a CUPS queue
// or "PDF file", which is always there), its paper, the copies asked for and
// the system print and printer setup dialogs. Positions are measured from
// the paper's corner; the printer's printable area is read again by Reset.
class TReportPrinter
{
public:
    static QString PdfPrinterName() { return QStringLiteral("PDF file"); }

    // The system's default printer, or "PDF file" when there is none.
    TReportPrinter();
    ~TReportPrinter();
    TReportPrinter(const TReportPrinter &) = delete;
    TReportPrinter &operator=(const TReportPrinter &) = delete;

    QPrinter &Printer() { return *FPrinter; }

    // Every CUPS queue, then "PDF file".
    static QStringList PrinterNames();
    QString PrinterName() const;
    // An unknown name keeps the current printer.
    void SelectPrinter(const QString &name);
    bool IsPdfFile() const;
    QString OutputFileName() const;
    void SetOutputFileName(const QString &fileName);

    // The layout's paper code: 1 Letter, every other code A4.
    void SelectPapersize(int papersize);
    QSizeF PaperInches() const;
    void SetPortrait();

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
    // Chooses the printer for later jobs.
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
    std::unique_ptr<QPrinter> FPrinter;
    // Sets the job's file with ".pdf" added; an existing file needs the
    // user's yes unless the chooser already asked about that very name.
    bool TakeOutputFile(QWidget *parent, const QString &chosen, bool replacingConfirmed);

    int FCopies = 1;
    // The print dialog named the file for the job that follows it.
    bool FJobFileChosen = false;
};
