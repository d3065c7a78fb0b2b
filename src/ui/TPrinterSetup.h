#pragma once

#include <QDialog>
#include <QPageSize>
#include <QString>
#include <optional>

class QComboBox;
class QLabel;
class TReportPrinter;

// "Printer Setup": chooses the printer later jobs go to, a CUPS queue or
// "PDF file", and the paper when it is not to be the card layout's. It
// opens on the current choices, says when the chosen printer has gone, and
// changes nothing itself: the caller takes PrinterName and ChosenPaper on
// OK. It prints nothing and asks for no file: a PDF job asks for its file
// when it runs.
class TPrinterSetup : public QDialog
{
public:
    TPrinterSetup(QWidget *parent, const TReportPrinter &printer);

    QString PrinterName() const;
    // Nothing when the card layout's paper is to be used.
    std::optional<QPageSize> ChosenPaper() const;

private:
    void ShowDetails();
    QComboBox *CreatePaperChoice(QWidget *parent, const TReportPrinter &printer);

    QComboBox *FPrinters = nullptr;
    QComboBox *FPaper = nullptr;
    QLabel *FType = nullptr;
    QLabel *FWhere = nullptr;
    QLabel *FComment = nullptr;
};
