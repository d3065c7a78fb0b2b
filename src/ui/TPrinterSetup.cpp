/*
 * Builds the printer setup form from a TReportPrinter's current state: a read-only line for the
 * current printer, a combo of the printer's names, a paper combo and three labels that describe
 * whichever printer the combo shows. The constructor creates every widget first, then connects the
 * printer combo to ShowDetails and calls it once, so the labels are filled before the dialog
 * appears. Each paper entry stores -1 for the layout's paper or a QPageSize id, and ChosenPaper
 * turns that back into an optional. The caller reads PrinterName and ChosenPaper after exec
 * returns.
 */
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

// The labels can be selected with the mouse so a printer's model or location can be copied; the
// object name lets each one be found by name.
QLabel *DetailLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TPrinterSetup::TPrinterSetup(QWidget *parent, const TReportPrinter &printer) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Printer Setup"));
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(QStringLiteral("Printer"), this);
    auto *current = DetailLabel(group, "CurrentLabel");
    // A queue that has gone still shows here under its name, since the combo below lists only the
    // queues last read.
    current->setText(printer.PrinterAvailable()
                         ? printer.PrinterName()
                         : printer.PrinterName() + QStringLiteral(" (no longer available)"));
    FPrinters = new QComboBox(group);
    FPrinters->setObjectName(QStringLiteral("PrinterCombo"));
    FPrinters->addItems(printer.PrinterNames());
    // A gone queue is not in the list, so the combo is left on its first entry: the first queue,
    // or "PDF file" when there is none.
    if (printer.PrinterAvailable())
        FPrinters->setCurrentText(printer.PrinterName());
    TDialogStrip::SetWhatsThis(*FPrinters, QStringLiteral("The printer the cards go to. \"PDF file\" writes each "
                                                          "print job into a PDF file you name when you print."));
    FPaper = CreatePaperChoice(group, printer);
    FType = DetailLabel(group, "TypeLabel");
    FWhere = DetailLabel(group, "WhereLabel");
    FComment = DetailLabel(group, "CommentLabel");
    auto *form = new QFormLayout(group);
    form->addRow(QStringLiteral("Current:"), current);
    form->addRow(QStringLiteral("&Name:"), FPrinters);
    form->addRow(QStringLiteral("&Paper:"), FPaper);
    form->addRow(QStringLiteral("Type:"), FType);
    form->addRow(QStringLiteral("Where:"), FWhere);
    form->addRow(QStringLiteral("Comment:"), FComment);
    layout->addWidget(group);
    if (!printer.PrinterAvailable()) {
        auto *gone = new QLabel(printer.PrinterGoneMessage(), this);
        gone->setObjectName(QStringLiteral("GoneLabel"));
        layout->addWidget(gone);
    }
    // The print dialogs share the printing topic.
    layout->addLayout(TDialogStrip::Create(*this, THelp::htPrintCards));
    // Connected only after the combo holds its starting choice, so the explicit call below is what
    // fills the labels the first time.
    connect(FPrinters, &QComboBox::currentTextChanged, this, [this] { ShowDetails(); });
    ShowDetails();
}

QComboBox *TPrinterSetup::CreatePaperChoice(QWidget *parent, const TReportPrinter &printer)
{
    auto *paper = new QComboBox(parent);
    paper->setObjectName(QStringLiteral("PaperCombo"));
    // The data -1 marks the layout's paper; for a Letter layout this entry reads "As the card
    // layout (Letter)".
    paper->addItem(QStringLiteral("As the card layout (%1)").arg(printer.LayoutPaper().key()), -1);
    for (const QPageSize::PageSizeId id : {QPageSize::Letter, QPageSize::Legal, QPageSize::A4})
        paper->addItem(QPageSize::key(id), int(id));
    // A chosen paper other than Letter, Legal or A4, such as one taken in the system print dialog,
    // is appended so that it can be shown as selected.
    if (const std::optional<QPageSize> &chosen = printer.ChosenPaper()) {
        if (paper->findData(int(chosen->id())) < 0)
            paper->addItem(chosen->key(), int(chosen->id()));
        paper->setCurrentIndex(paper->findData(int(chosen->id())));
    }
    TDialogStrip::SetWhatsThis(*paper, QStringLiteral("The paper the cards are printed on. Unless you choose "
                                                      "another, it is the paper of the card layout."));
    return paper;
}

QString TPrinterSetup::PrinterName() const
{
    return FPrinters->currentText();
}

std::optional<QPageSize> TPrinterSetup::ChosenPaper() const
{
    // The first entry's -1 gives nothing; any other value is a PageSizeId stored as an int.
    const int id = FPaper->currentData().toInt();
    if (id < 0)
        return std::nullopt;
    return QPageSize(QPageSize::PageSizeId(id));
}

void TPrinterSetup::ShowDetails()
{
    // "PDF file" has no QPrinterInfo entry, so fixed texts describe it and the comment is emptied.
    if (PrinterName() == TReportPrinter::PdfPrinterName()) {
        FType->setText(QStringLiteral("PDF document"));
        FWhere->setText(QStringLiteral("A file you name for each print job"));
        FComment->clear();
        return;
    }
    // A name Qt does not know yields a null QPrinterInfo, whose strings are empty, so all three
    // labels go blank.
    const QPrinterInfo info = QPrinterInfo::printerInfo(PrinterName());
    FType->setText(info.makeAndModel());
    FWhere->setText(info.location());
    FComment->setText(info.description());
}
