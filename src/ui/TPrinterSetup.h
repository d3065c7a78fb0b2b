#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;

// "Printer Setup": chooses the printer later jobs go to, a CUPS queue or
// "PDF file". It prints nothing and asks for no file: a PDF job asks for its
// file when it runs.
class TPrinterSetup : public QDialog
{
public:
    TPrinterSetup(QWidget *parent, const QString &current);

    QString PrinterName() const;

private:
    void ShowDetails();

    QComboBox *FPrinters = nullptr;
    QLabel *FType = nullptr;
    QLabel *FWhere = nullptr;
    QLabel *FComment = nullptr;
};
