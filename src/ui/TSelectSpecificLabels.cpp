/*
 * Builds the card-printing dialog. It has a picture of the sheet where each position is clicked in
 * or out, All and None buttons, the printer's name with a setup button, a page count and a
 * crop-marks box. The selection lives only in the TSheetPicture: Positions() reads it straight
 * from there, and SetAll copies it out, changes it and sets it back. Printer settings go to the
 * TReportPrinter, which is held by reference and so must outlive the dialog.
 */
#include "ui/TSelectSpecificLabels.h"

#include "ui/TDialogStrip.h"
#include "ui/TFormPlacement.h"
#include "ui/TReportPrinter.h"
#include "ui/TSheetPicture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Makes a named button that is not auto-default, so focusing it does not make it the dialog's
// default button and Enter keeps going to the default button.
QPushButton *Button(QWidget *parent, const QString &caption, const char *name)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

TSelectSpecificLabels::TSelectSpecificLabels(QWidget *parent, TReportPrinter &printer, const TCardLayout &layout,
                                             const TPrintPositions &positions)
    : QDialog(parent), FPrinter(printer)
{
    setWindowTitle(QStringLiteral("Print Cards"));
    auto *sheetPanel = new QGroupBox(QStringLiteral(" Select Cards To Print"), this);
    // The picture is sized from the paper size in inches and this dialog's screen pixels per inch.
    FSheet = new TSheetPicture(sheetPanel, layout, layout.PaperSizeInches(), TFormPlacement::ScreenPixelsPerInch(*this));
    FSheet->setObjectName(QStringLiteral("PaintBox1"));
    FSheet->SetPositions(positions);
    TDialogStrip::SetWhatsThis(*FSheet, QStringLiteral("Click a card to print it (red) or to leave it out (white)."));
    auto *all = Button(sheetPanel, QStringLiteral("&All"), "AllButton");
    auto *none = Button(sheetPanel, QStringLiteral("&None"), "NoneButton");
    connect(all, &QPushButton::clicked, this, [this] { SetAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { SetAll(false); });
    auto *selectButtons = new QHBoxLayout;
    selectButtons->addWidget(all);
    selectButtons->addWidget(none);
    auto *sheetLayout = new QVBoxLayout(sheetPanel);
    sheetLayout->addWidget(FSheet, 0, Qt::AlignHCenter);
    sheetLayout->addLayout(selectButtons);

    auto *printerPanel = new QGroupBox(QStringLiteral("Printer"), this);
    FPrinterName = new QLabel(printerPanel);
    FPrinterName->setObjectName(QStringLiteral("PrinterName"));
    auto *setup = Button(printerPanel, QStringLiteral("Print &Setup"), "PrintSetupButton");
    // The label is read again after the setup dialog because the user may have chosen another
    // printer there.
    connect(setup, &QPushButton::clicked, this, [this] {
        FPrinter.PrinterSetupDialog(this);
        ShowPrinterName();
    });
    auto *printerLayout = new QVBoxLayout(printerPanel);
    printerLayout->addWidget(FPrinterName);
    printerLayout->addWidget(setup);

    auto *pagesPanel = new QGroupBox(QStringLiteral("Pages"), this);
    FPages = new QSpinBox(pagesPanel);
    FPages->setObjectName(QStringLiteral("pages"));
    // One to 99, and the value becomes the printer's copy count in accept().
    FPages->setRange(1, 99);
    FPages->setValue(1);
    auto *pagesLabel = new QLabel(QStringLiteral("Number of &pages:"), pagesPanel);
    pagesLabel->setBuddy(FPages);
    auto *pagesLayout = new QHBoxLayout(pagesPanel);
    pagesLayout->addWidget(pagesLabel);
    pagesLayout->addWidget(FPages);

    FCropMarks = new QCheckBox(QStringLiteral("Print crop &marks"), this);
    FCropMarks->setObjectName(QStringLiteral("CropMarks"));
    TDialogStrip::SetWhatsThis(*FCropMarks, QStringLiteral("Short cut lines outside each card's corners, "
                                                           "for cutting plain sheets by hand."));

    auto *side = new QVBoxLayout;
    side->addWidget(printerPanel);
    side->addWidget(pagesPanel);
    side->addWidget(FCropMarks);
    side->addStretch();
    auto *panels = new QHBoxLayout;
    panels->addWidget(sheetPanel);
    panels->addLayout(side);
    auto *layoutBox = new QVBoxLayout(this);
    layoutBox->addLayout(panels);
    layoutBox->addLayout(TDialogStrip::Create(*this, THelp::htPrintCards));
    // Fills the printer label once at start; after that only the setup button refreshes it.
    ShowPrinterName();
}

const TPrintPositions &TSelectSpecificLabels::Positions() const
{
    // Read from the sheet picture itself, so it includes every click and All or None since the
    // dialog opened.
    return FSheet->Positions();
}

bool TSelectSpecificLabels::CropMarks() const
{
    return FCropMarks->isChecked();
}

void TSelectSpecificLabels::SetCropMarks(bool cropMarks)
{
    FCropMarks->setChecked(cropMarks);
}

void TSelectSpecificLabels::accept()
{
    // Portrait is set before the selection check, so it holds even when the dialog stays open.
    FPrinter.SetPortrait();
    FPrinter.SetCopies(FPages->value());
    // AnySelected is asked about as many positions as the sheet has card rectangles.
    if (!Positions().AnySelected(int(FSheet->CardRects().size()))) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Information"),
                        QStringLiteral("You must select at least one card to print"), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    QDialog::accept();
}

void TSelectSpecificLabels::ShowPrinterName()
{
    // A printer that is gone keeps its stored name with a marker, so the user can see which one to
    // replace through setup.
    FPrinterName->setText(FPrinter.PrinterAvailable() ? FPrinter.PrinterName()
                                                      : FPrinter.PrinterName() + QStringLiteral(" (no longer available)"));
}

void TSelectSpecificLabels::SetAll(bool selected)
{
    // Positions() gives a const reference, so the change is made on a copy and handed back through
    // SetPositions.
    TPrintPositions positions = FSheet->Positions();
    if (selected)
        positions.SelectAll();
    else
        positions.SelectNone();
    FSheet->SetPositions(positions);
}
