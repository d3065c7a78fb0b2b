#include "ui/TPrinterSetup.h"

#include "ui/TDialogStrip.h"
#include "ui/TReportPrinter.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPrinterInfo>
#include <QVBoxLayout>

namespace {

QLabel *DetailLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TPrinterSetup::TPrinterSetup(QWidget *parent, const QString &current) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Printer Setup"));
    auto *layout = new QVBoxLayout(this);
    auto *printer = new QGroupBox(QStringLiteral("Printer"), this);
    FPrinters = new QComboBox(printer);
    FPrinters->setObjectName(QStringLiteral("PrinterCombo"));
    FPrinters->addItems(TReportPrinter::PrinterNames());
    FPrinters->setCurrentText(current);
    TDialogStrip::SetWhatsThis(*FPrinters, QStringLiteral("The printer the cards go to. \"PDF file\" writes each "
                                                          "print job into a PDF file you name when you print."));
    FType = DetailLabel(printer, "TypeLabel");
    FWhere = DetailLabel(printer, "WhereLabel");
    FComment = DetailLabel(printer, "CommentLabel");
    auto *form = new QFormLayout(printer);
    form->addRow(QStringLiteral("&Name:"), FPrinters);
    form->addRow(QStringLiteral("Type:"), FType);
    form->addRow(QStringLiteral("Where:"), FWhere);
    form->addRow(QStringLiteral("Comment:"), FComment);
    layout->addWidget(printer);
    // The print dialogs share the printing topic.
    layout->addLayout(TDialogStrip::Create(*this, THelp::htPrintCards));
    connect(FPrinters, &QComboBox::currentTextChanged, this, [this] { ShowDetails(); });
    ShowDetails();
}

QString TPrinterSetup::PrinterName() const
{
    return FPrinters->currentText();
}

void TPrinterSetup::ShowDetails()
{
    if (PrinterName() == TReportPrinter::PdfPrinterName()) {
        FType->setText(QStringLiteral("PDF document"));
        FWhere->setText(QStringLiteral("A file you name for each print job"));
        FComment->clear();
        return;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(PrinterName());
    FType->setText(info.makeAndModel());
    FWhere->setText(info.location());
    FComment->setText(info.description());
}
