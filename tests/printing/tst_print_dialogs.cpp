/*
 * Tests the print dialogs and commands: printer fine-tuning, the bottom-margin warning, the sheet
 * picture and card selection, the file question for PDF printing, printer choice over a fake print
 * service, the status window, placement of the calibration page, and the preview window. Dialog
 * tests run a command inside ModalScript, which hands each modal window to the next of its steps
 * and records the window's caption or message text in Seen. PrintFixture builds the main-window
 * state the commands need over a temporary folder. It answers each PDF file question with
 * OutputFile and records what was proposed. Printed output is checked by rendering the PDF and
 * looking for the sample corner mark at card corners.
 */
#include "CalibrationMarks.h"
#include "PopplerTools.h"
#include "support/FakeSpooler.h"
#include "support/ModalScript.h"
#include "support/SampleDesign.h"

#include "core/TDesign.h"
#include "settings/TPreferences.h"
#include "settings/TSettingsFile.h"
#include "objects/graphics/TGLabelShapes.h"
#include "printing/TLabelJobParameters.h"
#include "printing/TPdfJobDevice.h"
#include "printing/TRecordedJob.h"
#include "printing/TRecordingJobDevice.h"
#include "printing/TReportJob.h"
#include "printing/TLabelPrintJob.h"
#include "ui/TGBasePanel.h"
#include "ui/TLabelPrinter.h"
#include "ui/TPreviewForm.h"
#include "ui/TPreviewPage.h"
#include "ui/TPrintCommands.h"
#include "ui/TPrintFineTune.h"
#include "ui/TPrinterJobDevice.h"
#include "ui/TReportPrinter.h"
#include "ui/TSelectSpecificLabels.h"
#include "ui/TSheetPicture.h"
#include "ui/TWarnBottomMargin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>

namespace {

// Caption of the status window before its job is running. The interrupter waits until the title
// differs from it before pressing the button.
const QString StatusCaption = QStringLiteral("Print Status Screen");

// A Letter printer into a PDF file that cannot print within a quarter inch
// or more of the paper's edges, as real printers cannot.
void PrintToPdfWithMargins(QPrinter &printer, const QString &fileName)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    // QMarginsF takes left, top, right, bottom: 0.25, 0.4, 0.3 and 0.6 inch. The printable area
    // therefore starts at (0.25, 0.4), the origin that printerMarginsAreCompensated expects.
    printer.setPageMargins(QMarginsF(0.25, 0.4, 0.3, 0.6), QPageLayout::Inch);
}

// Finds a child by object name, typed as T, which is a button unless given. The result is nullptr
// when no child of that name and type exists.
template <class T = QAbstractButton>
T *Child(const QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QString::fromLatin1(name));
}

// Left-clicks the named button times times; QTest clicks at the widget's centre by default.
void Click(const QWidget &parent, const char *name, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(Child(parent, name), Qt::LeftButton);
}

QString LabelText(const QWidget &parent, const char *name)
{
    return Child<QLabel>(parent, name)->text();
}

// The status window's step: wait until the job is over, then press "OK".
ModalScript::Step FinishStatusWindow(QString *statusText = nullptr)
{
    // While a TLabelPrinter's job is unfinished, it returns false and leaves the window alone.
    // Once the job is finished it copies the status text when asked, clicks CancelButton and
    // returns true. A dialog that is not a TLabelPrinter gets CancelButton at once.
    return [statusText](QDialog &dialog) {
        auto *status = dynamic_cast<TLabelPrinter *>(&dialog);
        if (status && !status->Finished())
            return false;
        if (status && statusText)
            *statusText = status->StatusText();
        Click(dialog, "CancelButton");
        return true;
    };
}

// An object that takes a while to print, so that a test can press the
// status window's button while the job runs.
class TSlowObject : public TGGraphicControl
{
public:
    // Objects without a size have nothing to print and are passed over.
    TSlowObject() { SetBounds(0, 0, 10, 10); }
    // Named for the object system; it has no data to save.
    const char *ClassName() const override { return "TSlowObject"; }
    void Paint(QPainter &, const TPaintContext &context) override
    {
        // A 25 ms wait for each card printed keeps the job running across several ticks of the
        // interrupter's 5 ms timer. qWait processes events meanwhile, so the timer and the window
        // keep working.
        if (context.Printing())
            QTest::qWait(25);
    }
};

// Page count and first page of a PDF. It stays at zero pages and a null image when the file does
// not load.
struct TPdfContents
{
    int Pages = 0;
    QImage FirstPage;
};

// Renders page one at the given dpi over white: points / 72 * dpi, so Letter at 96 dpi is 816 x
// 1056 pixels.
TPdfContents ReadPdf(const QString &fileName, int dpi)
{
    TPdfContents contents;
    QPdfDocument document;
    if (document.load(fileName) != QPdfDocument::Error::None)
        return contents;
    contents.Pages = document.pageCount();
    const QSizeF points = document.pagePointSize(0);
    const QSize pixels(qRound(points.width() / 72 * dpi), qRound(points.height() / 72 * dpi));
    contents.FirstPage = QImage(pixels, QImage::Format_RGB32);
    contents.FirstPage.fill(Qt::white);
    QPainter(&contents.FirstPage).drawImage(0, 0, document.render(0, pixels));
    return contents;
}

// Whether a corner mark begins at the spot (inches), give or take a pixel.
bool MarkAt(const QImage &page, double x, double y, int dpi)
{
    // The spot in pixels. At 96 dpi, (0.75, 0.5) inches is pixel (72, 48).
    const QPoint spot(int(std::lround(x * dpi)), int(std::lround(y * dpi)));
    const auto dark = [&page](QPoint p) { return qGray(page.pixel(p)) < 128; };
    // True when the pixel 2 right and 2 down is dark while the pixels 2 to the left and 2 above
    // are light, so the mark's top-left corner lies within 2 pixels of the spot.
    return dark(spot + QPoint(2, 2)) && !dark(spot - QPoint(2, 0)) && !dark(spot - QPoint(0, 2));
}

// The main window's state as the print commands see it, over a temporary
// program folder and a PDF file for a printer.
class PrintFixture
{
public:
    // Members are built in declaration order, so Folder exists before Settings, Panel and
    // OutputFile use its path, and Commands is built last over all the others.
    PrintFixture()
        : Settings(Folder.filePath(QStringLiteral("QDL.INI"))),
          Panel(Design, Folder.path()),
          Commands(MainWindow, Panel, Preferences, Positions, Background, Settings)
    {
        SampleDesign::AddCornerMark(Design);
        // PDF printing is the starting printer, so tests without a fake service write into
        // OutputFile.
        Commands.ReportPrinter().SelectPrinter(TReportPrinter::PdfPrinterName());
        // Replaces the file question: it records the proposed name and answers with OutputFile,
        // which a test may change before printing.
        Commands.ReportPrinter().ChooseOutputFile = [this](QWidget *, const QString &proposed) {
            Proposals << proposed;
            return OutputFile;
        };
    }

    QTemporaryDir Folder;
    TSettingsFile Settings;
    QWidget MainWindow;
    TDesign Design;
    TGBasePanel Panel;
    TPreferences Preferences;
    TPrintPositions Positions;
    QString Background;
    // Defaults to cards.pdf inside Folder, which is declared above it.
    QString OutputFile = Folder.filePath(QStringLiteral("cards.pdf"));
    // What each PDF job's file question proposed.
    QStringList Proposals;
    TPrintCommands Commands;

    // Puts a print service of the test's own behind the printer; the
    // printer owns it, the test keeps talking to it.
    TFakeSpooler &UseSpooler(const QStringList &queues, const QString &defaultQueue)
    {
        auto spooler = std::make_unique<TFakeSpooler>();
        spooler->Queues = queues;
        spooler->Default = defaultQueue;
        // The reference is taken before the move, since the unique_ptr is empty afterwards.
        TFakeSpooler &kept = *spooler;
        Commands.ReportPrinter().UseSpooler(std::move(spooler));
        return kept;
    }
};

// The card selection step of "Print": the sheets asked for, then "Ok".
ModalScript::Step PrintSheets(int sheets)
{
    // Sets the "pages" spin box to the sheet count and presses OkButton. Unlike
    // FinishStatusWindow, this step never waits.
    return [sheets](QDialog &dialog) {
        Child<QSpinBox>(dialog, "pages")->setValue(sheets);
        Click(dialog, "OkButton");
    };
}

} // namespace

class TestPrintDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows show the limits of the arrows. Nine Down clicks from 0 stop at 8, and Up from -8 stays
    // at -8. A start of 12 lies outside the range: Down leaves it as it is, but Up still lowers it
    // to 11. A positive value reads "Increase by n/32", a negative one "Decrease by", and zero
    // "None".
    void fineTuneArrowsStayWithinEightSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("label");

        QTest::newRow("down nine times from 0") << 0 << "Down" << 9 << 8 << "Increase by 8/32\"";
        QTest::newRow("up from -8") << -8 << "Up" << 1 << -8 << "Decrease by 8/32\"";
        QTest::newRow("up three times from 0") << 0 << "Up" << 3 << -3 << "Decrease by 3/32\"";
        QTest::newRow("back to none") << 1 << "Up" << 1 << 0 << "None";
        QTest::newRow("beyond the range, down") << 12 << "Down" << 1 << 12 << "Increase by 12/32\"";
        QTest::newRow("beyond the range, up") << 12 << "Up" << 1 << 11 << "Increase by 11/32\"";
    }

    void fineTuneArrowsStayWithinEightSteps()
    {
        QFETCH(int, start);
        QFETCH(QString, arrow);
        QFETCH(int, clicks);
        QFETCH(int, expected);
        QFETCH(QString, label);
        // The third value is VerticalSpacing, the field compared below; the other nudges are zero.
        const TPrinterNudges nudges{0, 0, start, 0};
        TPrintFineTune dialog(nullptr, nudges);
        dialog.show();

        // The button name joins VerticalSpacing and the arrow, as in VerticalSpacingDown.
        Click(dialog, ("VerticalSpacing" + arrow).toLatin1().constData(), clicks);
        QCOMPARE(dialog.Nudges().VerticalSpacing, expected);
        QCOMPARE(LabelText(dialog, "VerticalSpacingValue"), label);
        // The other labels stay at None, so the arrows move only their own nudge.
        QCOMPARE(LabelText(dialog, "TopMarginValue"), QStringLiteral("None"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Printer Fine-Tuning"));
    }

    void fineTuneDefaultIsKeptOnlyOnOk_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("kept");

        QTest::newRow("Default then Cancel") << "CancelButton" << false;
        QTest::newRow("Default then Ok") << "OkButton" << true;
    }

    void fineTuneDefaultIsKeptOnlyOnOk()
    {
        QFETCH(QString, button);
        QFETCH(bool, kept);
        PrintFixture fixture;
        const TPrinterNudges before{-3, 4, 2, -1};
        // Non-zero nudges, so Default has something to reset.
        fixture.Preferences.Nudges = before;
        QStringList labels;
        // The step presses Default, reads the four value labels, then presses the row's button.
        ModalScript script({[&](QDialog &dialog) {
            Click(dialog, "DefaultButton");
            for (const char *name : {"TopMarginValue", "LeftMarginValue", "VerticalSpacingValue", "HorizontalSpacingValue"})
                labels << LabelText(dialog, name);
            Click(dialog, button.toLatin1().constData());
        }});
        script.Run([&] { fixture.Commands.FineTuning(); });

        // Default shows None in all four labels before either button is pressed.
        QCOMPARE(labels, QStringList(4, QStringLiteral("None")));
        // Ok keeps the reset nudges, and Cancel restores the ones from before.
        QCOMPARE(fixture.Preferences.Nudges == TPrinterNudges(), kept);
        QCOMPARE(fixture.Preferences.Nudges == before, !kept);
        // Only OK saves the settings.
        QCOMPARE(QFile::exists(fixture.Settings.FileName()), kept);
    }

    // The rows show a warning only when the margin is above half an inch, the warning is switched
    // on, and every card of the layout's last row is selected. Indices are zero-based, so the last
    // row of 2 x 5 is 8 and 9, and leaving out 8 alone already stops the warning. In 3 x 4 the
    // last row is 9 to 11, so leaving out 6 to 8 still warns.
    void bottomMarginCheckLooksAtTheLayoutsLastRow_data()
    {
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        QTest::addColumn<QList<int>>("unselected");
        QTest::addColumn<double>("margin");
        QTest::addColumn<bool>("warningOn");
        QTest::addColumn<bool>("warns");

        QTest::newRow("2 x 5, full sheet") << 2 << 5 << QList<int>() << 0.6 << true << true;
        QTest::newRow("2 x 5, position 9 left out") << 2 << 5 << QList<int>{8} << 0.6 << true << false;
        QTest::newRow("2 x 5, margin 0.5") << 2 << 5 << QList<int>() << 0.5 << true << false;
        QTest::newRow("2 x 5, warning off") << 2 << 5 << QList<int>() << 0.6 << false << false;
        QTest::newRow("3 x 4, positions 9 and 10 left out") << 3 << 4 << QList<int>{8, 9} << 0.6 << true << false;
        QTest::newRow("3 x 4, row above the last left out") << 3 << 4 << QList<int>{6, 7, 8} << 0.6 << true << true;
        QTest::newRow("3 x 4, last of the last row left out") << 3 << 4 << QList<int>{11} << 0.6 << true << false;
        QTest::newRow("1 x 12, only the last card") << 1 << 12 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 0.7
                                                   << true << true;
    }

    void bottomMarginCheckLooksAtTheLayoutsLastRow()
    {
        QFETCH(int, across);
        QFETCH(int, down);
        QFETCH(QList<int>, unselected);
        QFETCH(double, margin);
        QFETCH(bool, warningOn);
        QFETCH(bool, warns);
        TCardLayout layout;
        layout.Across = across;
        layout.Down = down;
        TPrintPositions positions;
        for (int index : unselected)
            positions.SetSelected(index, false);

        // A static check; no dialog is needed for it.
        QCOMPARE(TWarnBottomMargin::NeedsWarning(margin, layout, positions, warningOn), warns);
    }

    void bottomMarginWarningNamesMarginAndShortfall()
    {
        TWarnBottomMargin warning(nullptr, 0.6);
        warning.show();

        QCOMPARE(warning.windowTitle(), QStringLiteral("ALERT"));
        // Shown to three decimals after a leading space. The shortfall of 0.100 is 0.6 less the
        // half inch the rows above allow.
        QCOMPARE(LabelText(warning, "BotMarg"), QStringLiteral(" 0.600 inches"));
        QCOMPARE(LabelText(warning, "Difference"), QStringLiteral(" 0.100 inches"));
    }

    void bottomMarginWarningButtons_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("cancels");

        QTest::newRow("Continue") << "ContinueButton" << false;
        QTest::newRow("Cancel Printing") << "CancelPrintingButton" << true;
        QTest::newRow("Escape") << "Escape" << true;
        // Escape cancels printing, but closing the window does not.
        QTest::newRow("closing the window") << "close" << false;
    }

    void bottomMarginWarningButtons()
    {
        QFETCH(QString, how);
        QFETCH(bool, cancels);
        TWarnBottomMargin warning(nullptr, 0.66);
        warning.show();
        // The box is ticked first, to show that every way out keeps it.
        Child<QCheckBox>(warning, "DontShowAgain")->setChecked(true);

        if (how == QLatin1String("Escape"))
            QTest::keyClick(&warning, Qt::Key_Escape);
        else if (how == QLatin1String("close"))
            warning.close();
        else
            Click(warning, how.toLatin1().constData());
        QVERIFY(!warning.isVisible());
        QCOMPARE(warning.CancelPrinting(), cancels);
        QVERIFY(warning.DontShowAgain());
    }

    void sheetPictureAt96PixelsPerInch()
    {
        const TCardLayout layout;
        TSheetPicture picture(nullptr, layout, layout.PaperSizeInches(), 96);

        // The default layout is Letter with 2 x 5 cards at 19.2 pixels per inch. The paper's 8.5 x
        // 11 inches become 163 x 211 pixels after a 10 pixel inset, ending at (173, 221).
        QCOMPARE(picture.SheetScale(), 19.2);
        QCOMPARE(picture.PaperRect(), QRect(QPoint(10, 10), QPoint(173, 221) - QPoint(1, 1)));
        QCOMPARE(picture.CardRects().size(), 10);
        // Card 0 begins at margin (0.75, 0.5) times 19.2 plus the inset, 24 and 19. It is 67 x 38
        // pixels.
        QCOMPARE(picture.CardRects()[0], QRect(QPoint(24, 19), QPoint(91, 57) - QPoint(1, 1)));
        // The expected rectangles step by whole pixels: card 9's top-left is (24 + 67, 19 + 4 *
        // 38) = (91, 171).
        QCOMPARE(picture.CardRects()[9], QRect(QPoint(91, 171), QPoint(158, 209) - QPoint(1, 1)));
        picture.Positions().SetSelected(9, false);
        const QImage drawn = picture.grab().toImage();
        // A selected card is painted red, and the unselected card 9 is white inside; its corner
        // pixel is the black outline.
        QCOMPARE(drawn.pixelColor(30, 30), QColor(Qt::red));
        QCOMPARE(drawn.pixelColor(100, 180), QColor(Qt::white));
        QCOMPARE(drawn.pixelColor(91, 171), QColor(Qt::black));
    }

    void clickingTheSheetSwitchesCards()
    {
        PrintFixture fixture;
        TSelectSpecificLabels dialog(nullptr, fixture.Commands.ReportPrinter(), TCardLayout(), TPrintPositions());
        dialog.show();
        TSheetPicture &sheet = dialog.SheetPicture();

        // (30, 30) lies inside card 0, and each click toggles it.
        QTest::mouseClick(&sheet, Qt::LeftButton, {}, QPoint(30, 30));
        QVERIFY(!sheet.Positions().Selected(0));
        QTest::mouseClick(&sheet, Qt::LeftButton, {}, QPoint(30, 30));
        QVERIFY(sheet.Positions().Selected(0));
        // The right edge belongs to the next card, the top edge to its own.
        QTest::mouseClick(&sheet, Qt::LeftButton, {}, QPoint(91, 19));
        // (91, 19) is card 0's right edge and card 1's top-left corner, so card 1 was toggled.
        // ToText gives one character per position.
        QCOMPARE(sheet.Positions().ToText(10), QStringLiteral("1011111111"));
        // (5, 5) lies outside the paper and changes nothing.
        QTest::mouseClick(&sheet, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(sheet.Positions().ToText(10), QStringLiteral("1011111111"));
        Click(dialog, "NoneButton");
        QCOMPARE(sheet.Positions().ToText(10), QStringLiteral("0000000000"));
        Click(dialog, "AllButton");
        QCOMPARE(sheet.Positions().ToText(10), QStringLiteral("1111111111"));
    }

    void emptySelectionIsRefusedButSetsTheCopies()
    {
        PrintFixture fixture;
        TSelectSpecificLabels dialog(nullptr, fixture.Commands.ReportPrinter(), TCardLayout(), TPrintPositions());
        dialog.show();
        // Three sheets are asked for, then None clears every card.
        Child<QSpinBox>(dialog, "pages")->setValue(3);
        Click(dialog, "NoneButton");

        QString title;
        // Records the information box's caption and accepts it.
        ModalScript script({[&title](QDialog &box) {
            title = box.windowTitle();
            box.accept();
        }});
        script.Run([&] { Click(dialog, "OkButton"); });
        QCOMPARE(script.Seen, QStringList({"You must select at least one card to print"}));
        QCOMPARE(title, QStringLiteral("Information"));
        // The selection dialog stays open after the refusal.
        QVERIFY(dialog.isVisible());
        // The copies were still taken from the spin box.
        QCOMPARE(fixture.Commands.ReportPrinter().Copies(), 3);
        // The fixture's PDF printer is shown under this name.
        QCOMPARE(LabelText(dialog, "PrinterName"), QStringLiteral("PDF file"));
    }

    void aTenByThirtyLayoutFitsThePicture()
    {
        TCardLayout layout;
        layout.Across = 10;
        layout.Down = 30;
        TSheetPicture picture(nullptr, layout, layout.PaperSizeInches(), 96);
        picture.show();

        const QList<QRect> &cards = picture.CardRects();
        QCOMPARE(cards.size(), 300);
        for (int index = 0; index < cards.size(); ++index) {
            // Each of the 300 rectangles lies inside the widget, and CardAt of its corner gives
            // its own index, so none is lost or covered by a neighbour.
            QVERIFY(picture.rect().contains(cards[index]));
            QCOMPARE(picture.CardAt(cards[index].topLeft()), index);
        }
        // Clicking the last card toggles that card alone.
        QTest::mouseClick(&picture, Qt::LeftButton, {}, cards[299].topLeft());
        QVERIFY(!picture.Positions().Selected(299));
        QVERIFY(picture.Positions().Selected(298));
    }

    void cancelledSelectionChangesNothing()
    {
        PrintFixture fixture;
        ModalScript script({[](QDialog &dialog) {
            auto *sheet = Child<QWidget>(dialog, "PaintBox1");
            // A card is switched off, then the dialog is cancelled.
            QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(30, 30));
            Click(dialog, "CancelButton");
        }});
        script.Run([&] { fixture.Commands.Print(); });

        QCOMPARE(script.Seen, QStringList({"Print Cards"}));
        // The fixture's positions are still the defaults, and no file was written.
        QCOMPARE(fixture.Positions, TPrintPositions());
        QVERIFY(!QFile::exists(fixture.OutputFile));
    }

    // Every print to "PDF file" asks for its file: ".pdf" is added when
    // missing, and an existing file is replaced only on "Yes".
    void pdfPrintsAskForTheirFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("written");
        // NoButton means no replace question is expected.
        QTest::newRow("new file") << "cards.pdf" << false << QMessageBox::NoButton << true;
        QTest::newRow("extension added") << "cards" << false << QMessageBox::NoButton << true;
        QTest::newRow("replace, yes") << "cards.pdf" << true << QMessageBox::Yes << true;
        QTest::newRow("replace, no") << "cards.PDF" << true << QMessageBox::No << false;
    }

    void pdfPrintsAskForTheirFile()
    {
        QFETCH(QString, typed);
        QFETCH(bool, exists);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, written);
        PrintFixture fixture;
        // The file question answers with the name as typed, extension or not.
        fixture.OutputFile = fixture.Folder.filePath(typed);
        // The path the job is expected to write to.
        const QString pdf = TReportPrinter::WithPdfExtension(fixture.OutputFile);
        const QByteArray before("not a PDF yet");
        // The existing file holds bytes that are not a PDF, so a file left unreplaced can be told
        // from a written one.
        if (exists) {
            QFile old(pdf);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(before);
        }
        // Steps in order: the selection's Ok, the replace answer if any, then the status window if
        // a job runs.
        std::vector<ModalScript::Step> steps{[](QDialog &dialog) { Click(dialog, "OkButton"); }};
        if (answer != QMessageBox::NoButton)
            steps.push_back(ModalScript::Press(answer));
        if (written)
            steps.push_back(FinishStatusWindow());
        ModalScript script(steps);
        script.Run([&] { fixture.Commands.Print(); });

        // The script must match its steps to the windows one for one.
        QCOMPARE(script.Unused + script.Unexpected, 0);
        if (exists)
            QCOMPARE(script.Seen[1], QDir::toNativeSeparators(pdf) + " already exists.\nDo you want to replace it?");
        QFile result(pdf);
        QVERIFY(result.open(QIODevice::ReadOnly));
        // "%PDF" at the start means a job wrote the file; otherwise the old bytes remain.
        QCOMPARE(result.readAll().startsWith("%PDF"), written);
        // The extension is never added twice.
        QVERIFY(!QFile::exists(fixture.Folder.filePath(QStringLiteral("cards.pdf.pdf"))));
    }

    void aSecondPdfPrintProposesTheFirstsFile()
    {
        PrintFixture fixture;
        // Each print answers the selection, any extra steps and the status window, and returns the
        // number of windows seen.
        const auto print = [&](std::vector<ModalScript::Step> replace) {
            std::vector<ModalScript::Step> steps{[](QDialog &dialog) { Click(dialog, "OkButton"); }};
            steps.insert(steps.end(), replace.begin(), replace.end());
            steps.push_back(FinishStatusWindow());
            ModalScript script(steps);
            script.Run([&] { fixture.Commands.Print(); });
            return script.Seen.size();
        };
        // The first print shows only the selection and the status window.
        QCOMPARE(print({}), 2);
        // OutputFile now exists, so the second print adds the replace question as a third window.
        QCOMPARE(print({ModalScript::Press(QMessageBox::Yes)}), 3);
        // The first question proposed an empty name, and the second proposed the file the first
        // job wrote.
        QCOMPARE(fixture.Proposals, QStringList({QString(), fixture.OutputFile}));
    }

    // Printer Setup only chooses the printer: no "Print" button, no file.
    void printerSetupChoosesThePrinter()
    {
        PrintFixture fixture;
        QStringList buttons;
        ModalScript script({[&](QDialog &dialog) {
            // Collects the texts of every button in the setup dialog.
            for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
                buttons << button->text();
            Child<QComboBox>(dialog, "PrinterCombo")->setCurrentText(TReportPrinter::PdfPrinterName());
            Click(dialog, "OkButton");
        }});
        script.Run([&] { fixture.Commands.PrinterSetup(); });

        QCOMPARE(script.Seen, QStringList({"Printer Setup"}));
        // Checked with and without the & mnemonic.
        QVERIFY(!buttons.contains(QStringLiteral("Print")) && !buttons.contains(QStringLiteral("&Print")));
        QCOMPARE(fixture.Commands.ReportPrinter().PrinterName(), TReportPrinter::PdfPrinterName());
        QVERIFY(fixture.Proposals.isEmpty());
    }

    // A queue's job is delivered only when the print service took it; a
    // refusal ends the job as cancelled with the service's reason.
    void queueJobsReportWhatThePrintServiceSaid_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("taken") << QString();
        QTest::newRow("refused") << "The printer or class does not exist.";
    }

    void queueJobsReportWhatThePrintServiceSaid()
    {
        QFETCH(QString, refusal);
        PrintFixture fixture;
        // A single queue that is also the default, so the print goes to it.
        TFakeSpooler &spooler = fixture.UseSpooler({"Office"}, "Office");
        // Set before printing. The "taken" row leaves it empty.
        spooler.Refusal = refusal;
        QString status;
        // The error box may show before the status window is first seen.
        const ModalScript::Step finishing = [&status](QDialog &dialog) {
            // The refusal's message box is accepted and counts as handled.
            if (qobject_cast<QMessageBox *>(&dialog)) {
                dialog.accept();
                return true;
            }
            return FinishStatusWindow(&status)(dialog);
        };
        // Three sheets are asked for. A refusal adds the error box, so the finishing step is
        // listed once more.
        std::vector<ModalScript::Step> steps{PrintSheets(3), finishing};
        if (!refusal.isEmpty())
            steps.push_back(finishing);
        ModalScript script(steps);
        script.Run([&] { fixture.Commands.Print(); });

        QCOMPARE(script.Unused + script.Unexpected, 0);
        // Printing to a queue never asks for a file.
        QVERIFY(fixture.Proposals.isEmpty());
        if (!refusal.isEmpty()) {
            QVERIFY(script.Seen.contains("The printer \"Office\" did not accept the print job.\n" + refusal));
            QCOMPARE(status, QStringLiteral("\rBusiness Card Print Canceled!"));
            // A refused job leaves nothing in the fake service's job list.
            QVERIFY(spooler.Jobs.isEmpty());
            return;
        }
        QCOMPARE(status, QStringLiteral("Print job completed and sent to printer!"));
        QCOMPARE(spooler.Jobs.size(), 1);
        QCOMPARE(spooler.Jobs[0].Queue, QStringLiteral("Office"));
        // The job carries the program's title.
        QCOMPARE(spooler.Jobs[0].Title, QStringLiteral("Quandrel"));
        // The queue's driver makes the sheets: one page, three copies.
        QCOMPARE(spooler.Jobs[0].Copies, 3);
        QCOMPARE(spooler.PageCounts[0], 1);
        // The file handed to the service no longer exists after delivery.
        QVERIFY(!QFile::exists(spooler.Jobs[0].FileName));
    }

    // Confirming the setup unchanged keeps the layout's Letter; a paper the
    // user picks there is the one the job and the printer's margins use.
    void setupKeepsTheLayoutsPaperUnlessChangedThere_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QSizeF>("points");
        QTest::newRow("unchanged") << QString() << QSizeF(612, 792);
        QTest::newRow("A4 picked") << "A4" << QSizeF(595, 842);
    }

    void setupKeepsTheLayoutsPaperUnlessChangedThere()
    {
        QFETCH(QString, picked);
        QFETCH(QSizeF, points);
        PrintFixture fixture;
        TFakeSpooler &spooler = fixture.UseSpooler({"Office", "Lab"}, "Office");
        QString paperShown;
        // The setup opens over the selection, which prints once it is closed.
        ModalScript script({[](QDialog &dialog) {
                                Click(dialog, "PrintSetupButton");
                                Click(dialog, "OkButton");
                            },
                            [&](QDialog &setup) {
                                auto *paper = Child<QComboBox>(setup, "PaperCombo");
                                paperShown = paper->currentText();
                                if (!picked.isEmpty())
                                    paper->setCurrentText(picked);
                                Click(setup, "OkButton");
                            },
                            FinishStatusWindow()});
        script.Run([&] { fixture.Commands.Print(); });

        QCOMPARE(script.Unused + script.Unexpected, 0);
        QCOMPARE(script.Seen.mid(0, 2), QStringList({"Print Cards", "Printer Setup"}));
        // The paper box starts on the layout's paper, Letter by default.
        QCOMPARE(paperShown, QStringLiteral("As the card layout (Letter)"));
        QCOMPARE(spooler.Jobs.size(), 1);
        // The page drawn and the job's paper both have the expected size, so a paper picked in the
        // setup reaches the job.
        QCOMPARE(spooler.PagePoints[0].toSize(), points.toSize());
        QCOMPARE(spooler.Jobs[0].Paper.sizePoints(), points.toSize());
        // Both sides are rounded to whole inches: A4's 595 x 842 points are 8.26 x 11.69 inches,
        // giving 8 x 12.
        QCOMPARE(fixture.Commands.ReportPrinter().PaperInches().toSize(), (points / 72).toSize());
    }

    // With queues but no default the first queue is chosen, never "PDF
    // file"; the setup opens on the current choice and on a list read again.
    void printerChoiceFollowsTheQueues_data()
    {
        QTest::addColumn<QStringList>("queues");
        QTest::addColumn<QString>("defaultQueue");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("default") << QStringList({"Office", "Lab"}) << "Lab" << "Lab";
        QTest::newRow("no default") << QStringList({"Office", "Lab"}) << QString() << "Office";
        QTest::newRow("no queues") << QStringList() << QString() << "PDF file";
    }

    void printerChoiceFollowsTheQueues()
    {
        QFETCH(QStringList, queues);
        QFETCH(QString, defaultQueue);
        QFETCH(QString, chosen);
        PrintFixture fixture;
        TFakeSpooler &spooler = fixture.UseSpooler(queues, defaultQueue);
        TReportPrinter &printer = fixture.Commands.ReportPrinter();
        // The choice is made when the fake service is installed.
        QCOMPARE(printer.PrinterName(), chosen);

        // A queue added after the choice must appear in the setup's list, which shows that the
        // list is read again.
        spooler.Queues << QStringLiteral("Added");
        QString preselected;
        QString current;
        QStringList listed;
        ModalScript script({[&](QDialog &dialog) {
            auto *combo = Child<QComboBox>(dialog, "PrinterCombo");
            preselected = combo->currentText();
            current = LabelText(dialog, "CurrentLabel");
            for (int i = 0; i < combo->count(); ++i)
                listed << combo->itemText(i);
            Click(dialog, "OkButton");
        }});
        script.Run([&] { fixture.Commands.PrinterSetup(); });

        QCOMPARE(preselected, chosen);
        QCOMPARE(current, chosen);
        // The service's queues in their order, with "PDF file" last.
        QCOMPARE(listed, queues + QStringList({"Added", "PDF file"}));
        QCOMPARE(printer.PrinterName(), chosen);
    }

    // A queue deleted since it was chosen is named as gone in the print and
    // setup dialogs, and no job is sent to it.
    void aVanishedPrinterIsReported()
    {
        PrintFixture fixture;
        TFakeSpooler &spooler = fixture.UseSpooler({"Office", "Lab"}, "Office");
        // Lab is chosen, then removed from the service.
        fixture.Commands.ReportPrinter().SelectPrinter(QStringLiteral("Lab"));
        spooler.Queues = QStringList({"Office"});
        QString shown;
        ModalScript print({[&](QDialog &dialog) {
                               shown = LabelText(dialog, "PrinterName");
                               Click(dialog, "OkButton");
                           },
                           ModalScript::Press(QMessageBox::Ok)});
        print.Run([&] { fixture.Commands.Print(); });

        QCOMPARE(shown, QStringLiteral("Lab (no longer available)"));
        const QString gone = QStringLiteral("The printer \"Lab\" is no longer available.\n"
                                            "Choose another printer in Print Setup.");
        QCOMPARE(print.Seen, QStringList({"Print Cards", gone}));
        QVERIFY(spooler.Jobs.isEmpty());

        QString note;
        ModalScript setup({[&](QDialog &dialog) {
            note = LabelText(dialog, "GoneLabel");
            Click(dialog, "OkButton");
        }});
        setup.Run([&] { fixture.Commands.PrinterSetup(); });
        QCOMPARE(note, gone);
        // After the setup's Ok, the choice is a queue that exists again.
        QCOMPARE(fixture.Commands.ReportPrinter().PrinterName(), QStringLiteral("Office"));
        QVERIFY(fixture.Commands.ReportPrinter().PrinterAvailable());
    }

    void printCommandPrintsTheChosenCardsAndSheets()
    {
        PrintFixture fixture;
        // A zoom other than 1 shows that printing leaves the panel's zoom alone.
        fixture.Panel.SetZoom(1.5f);
        QString status;
        ModalScript script({[](QDialog &dialog) {
                                 auto *sheet = Child<QWidget>(dialog, "PaintBox1");
                                 // Card 0 is switched off and two sheets are asked for.
                                 QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(30, 30));
                                 Child<QSpinBox>(dialog, "pages")->setValue(2);
                                 Click(dialog, "OkButton");
                             },
                             FinishStatusWindow(&status)});
        script.Run([&] { fixture.Commands.Print(); });

        QCOMPARE(script.Seen.size(), 2);
        QCOMPARE(script.Seen[0], QStringLiteral("Print Cards"));
        QCOMPARE(status, QStringLiteral("Print job completed and sent to printer!\r\rSaved as ") +
                             QDir::toNativeSeparators(fixture.OutputFile));
        // The fixture's positions now record card 0 as off.
        QCOMPARE(fixture.Positions.ToText(10), QStringLiteral("0111111111"));
        QCOMPARE(fixture.Panel.Zoom(), 1.5f);
        const TPdfContents pdf = ReadPdf(fixture.OutputFile, 96);
        QCOMPARE(pdf.Pages, 2);
        // Card 0's corner (0.75, 0.5) is blank. Card 9's corner (0.75 + 3.5, 0.5 + 4 * 2) = (4.25,
        // 8.5) has the mark.
        QVERIFY(!MarkAt(pdf.FirstPage, 0.75, 0.5, 96));
        QVERIFY(MarkAt(pdf.FirstPage, 4.25, 8.5, 96));
    }

    void cropMarksBoxPrintsTheMarksAndIsKeptForTheRun()
    {
        PrintFixture fixture;
        // Starts true, so the check after the first print shows the box was offered unticked.
        bool shownChecked = true;
        ModalScript script({[&shownChecked](QDialog &dialog) {
                                auto *cropMarks = Child<QCheckBox>(dialog, "CropMarks");
                                shownChecked = cropMarks->isChecked();
                                // The click lands at x 8, near the left edge where the tick box is
                                // drawn.
                                QTest::mouseClick(cropMarks, Qt::LeftButton, {}, QPoint(8, cropMarks->height() / 2));
                                Click(dialog, "OkButton");
                            },
                            FinishStatusWindow(),
                            [&shownChecked](QDialog &dialog) {
                                shownChecked = Child<QCheckBox>(dialog, "CropMarks")->isChecked();
                                Click(dialog, "CancelButton");
                            }});
        // The second Print opens the selection again. Its step reads the box and cancels, so the
        // file still holds the first print.
        script.Run([&] {
            fixture.Commands.Print();
            QVERIFY(!shownChecked);
            fixture.Commands.Print();
        });

        // The box is remembered as ticked for the next Print in the same run.
        QVERIFY(shownChecked);
        const QImage page = ReadPdf(fixture.OutputFile, 192).FirstPage;
        // A threshold of 200, lighter than MarkAt's 128, so thin crop lines still count as dark at
        // 192 dpi.
        const auto dark = [&page](double x, double y) {
            return qGray(page.pixel(int(std::lround(x * 192)), int(std::lround(y * 192)))) < 200;
        };
        // Points 1/8 inch left of and above card 0's corner (0.75, 0.5) lie on the crop marks.
        QVERIFY(dark(0.625, 0.5));
        QVERIFY(dark(0.75, 0.375));
        QVERIFY(MarkAt(page, 0.75, 0.5, 192));
    }

    void printerMarginsAreCompensated()
    {
        QTemporaryDir folder;
        QPrinter printer(QPrinter::HighResolution);
        PrintToPdfWithMargins(printer, folder.filePath(QStringLiteral("margins.pdf")));
        TDesign design;
        SampleDesign::AddCornerMark(design);
        TPrinterJobDevice device(printer);
        TReportJob report(device);
        TLabelPrintJob job(design, TLabelJobParameters::FromLayout(TCardLayout(), TPrinterNudges()));
        job.Execute(report);

        // The device reports the printer's printable origin, and the marks still land at paper
        // positions, so the job offsets its drawing by that origin.
        QCOMPARE(device.DeviceOriginInches(), QPointF(0.25, 0.4));
        const QImage page = ReadPdf(printer.outputFileName(), 96).FirstPage;
        QVERIFY(MarkAt(page, 4.25, 8.5, 96));
        QVERIFY(MarkAt(page, 0.75, 0.5, 96));
    }

    // "Print Calibration Page": the system print dialog, then the page on
    // the layout's paper with the margin nudges as they stand.
    void calibrationCommandPrintsThePageWithTheNudges()
    {
        PrintFixture fixture;
        fixture.Preferences.Layout.Papersize = TCardLayout::PapersizeA4;
        fixture.Preferences.Nudges.LeftMarginNudge = 5;
        fixture.Preferences.Nudges.TopMarginNudge = -2;
        fixture.Preferences.Nudges.VerticalSpacing = 4;
        // The file is set directly, since this command goes through the system print dialog, which
        // the first step accepts.
        fixture.Commands.ReportPrinter().SetOutputFileName(fixture.OutputFile);
        QString status;
        ModalScript script({ModalScript::Accept(), FinishStatusWindow(&status)});
        script.Run([&] { fixture.Commands.PrintCalibrationPage(); });

        QCOMPARE(script.Unused + script.Unexpected + script.TimedOut, 0);
        QCOMPARE(status, QStringLiteral("Print job completed and sent to printer!\r\rSaved as ") +
                             QDir::toNativeSeparators(fixture.OutputFile));
        const QImage page = PopplerTools::Render(fixture.OutputFile, CalibrationMarks::Dpi);
        // A4 in the PDF's whole points.
        QCOMPARE(page.size(), QSize(2380, 3368));
        // The crosshair sits one inch from each edge, moved by the margin nudges in 32nds: left +
        // 5/32 gives 1.15625 and top - 2/32 gives 0.9375. The vertical spacing nudge does not move
        // it.
        const QPointF expected(1 + 5 / 32.0, 1 - 2 / 32.0);
        const QPointF found = CalibrationMarks::CrosshairCentre(page, expected);
        // Within half a pixel in each direction.
        QVERIFY(std::abs(found.x() - expected.x()) <= 0.5 / CalibrationMarks::Dpi);
        QVERIFY(std::abs(found.y() - expected.y()) <= 0.5 / CalibrationMarks::Dpi);
        QVERIFY(PopplerTools::Text(fixture.OutputFile).simplified().contains(
            QStringLiteral("Left Margin nudge: Increase by 5/32\" and Top Margin nudge: Decrease by 2/32\".")));
    }

    // A printer that cannot print near the paper's edges still gets the
    // crosshairs measured from the edges.
    void calibrationPageMeasuresFromThePaperEdgesOnAPrinterWithMargins()
    {
        QTemporaryDir folder;
        QPrinter printer(QPrinter::HighResolution);
        PrintToPdfWithMargins(printer, folder.filePath(QStringLiteral("calibration.pdf")));
        TDesign design;
        TLabelJobParameters parameters = TLabelJobParameters::FromLayout(TCardLayout(), TPrinterNudges());
        // Setting Calibration, with Letter and zero nudges, makes the job print the calibration
        // page.
        parameters.Calibration.emplace(QPageSize(QPageSize::Letter), TPrinterNudges());
        TPrinterJobDevice device(printer);
        TReportJob report(device);
        TLabelPrintJob(design, parameters).Execute(report);

        const QImage page = PopplerTools::Render(printer.outputFileName(), CalibrationMarks::Dpi);
        // Qt's PDF printer puts the printable area on whole points (0.4 inch
        // is 28.8): half a point is allowed.
        const double tolerance = 0.5 / 72;
        // One inch in from the top-left, and (7.5, 10), one inch in from Letter's right and bottom
        // edges.
        for (const QPointF expected : {QPointF(1, 1), QPointF(7.5, 10)}) {
            const QPointF found = CalibrationMarks::CrosshairCentre(page, expected);
            QVERIFY(std::abs(found.x() - expected.x()) <= tolerance);
            QVERIFY(std::abs(found.y() - expected.y()) <= tolerance);
        }
    }

    void statusWindowReportsTheOutcome_data()
    {
        QTest::addColumn<bool>("printing");
        QTest::addColumn<bool>("interrupt");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("questions");

        const QStringList question{QStringLiteral("Cancel Business Card Printing?")};
        QTest::newRow("print") << true << false << QMessageBox::NoButton
                               << "Print job completed and sent to printer!" << QStringList();
        // Cancel followed by Yes aborts, while Cancel followed by No lets the job finish and
        // deliver.
        QTest::newRow("print, cancel, yes") << true << true << QMessageBox::Yes << "\rBusiness Card Print Canceled!"
                                            << question;
        QTest::newRow("print, cancel, no") << true << true << QMessageBox::No
                                           << "Print job completed and sent to printer!" << question;
        // Preview asks no question: Stop ends it at once.
        QTest::newRow("preview") << false << false << QMessageBox::NoButton
                                 << "\rBusiness Card preview ready!\r\rNote: To save time, only a single card is "
                                    "previewed"
                                 << QStringList();
        QTest::newRow("preview, stop") << false << true << QMessageBox::NoButton
                                       << "\rBusiness Card Preview Canceled!" << QStringList();
    }

    void statusWindowReportsTheOutcome()
    {
        QFETCH(bool, printing);
        QFETCH(bool, interrupt);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QString, status);
        QFETCH(QStringList, questions);
        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("status.pdf"));
        TDesign design;
        SampleDesign::AddCornerMark(design);
        // The slow object keeps the job running long enough for the interrupter to act.
        design.Add(std::make_unique<TSlowObject>());
        TLabelJobParameters parameters = TLabelJobParameters::FromLayout(TCardLayout(), TPrinterNudges());
        parameters.Printing = printing;
        TPdfJobDevice device(fileName, TCardLayout::PapersizeLetter);
        TLabelPrinter window(nullptr, design, parameters, device);
        // Presses the button once the job is running.
        QString caption;
        QString button;
        QTimer interrupter;
        interrupter.setInterval(5);
        // Every 5 ms, once the title has left StatusCaption and the job is unfinished, it records
        // the caption and the button text and clicks the button. A recorded caption stops any
        // later clicks.
        connect(&interrupter, &QTimer::timeout, [&] {
            if (!interrupt || !caption.isEmpty() || window.Finished() || window.windowTitle() == StatusCaption)
                return;
            caption = window.windowTitle();
            button = Child(window, "CancelButton")->text();
            Child(window, "CancelButton")->click();
        });
        interrupter.start();
        // A question box is expected only in rows that list one.
        ModalScript script(questions.isEmpty() ? std::vector<ModalScript::Step>()
                                                : std::vector<ModalScript::Step>{ModalScript::Press(answer)});
        QString finalStatus;
        script.Run([&] {
            window.show();
            // Waits up to 20 seconds for the job to end.
            QTRY_VERIFY_WITH_TIMEOUT(window.Finished(), 20000);
            finalStatus = window.StatusText();
            // The same button closes the finished window.
            Click(window, "CancelButton");
        });

        QCOMPARE(script.Seen, questions);
        // Delivered unless the status says Canceled.
        const bool delivered = !status.contains(QLatin1String("Canceled"));
        // A print into a file says where the file went.
        if (printing && delivered)
            status += QStringLiteral("\r\rSaved as ") + QDir::toNativeSeparators(fileName);
        QCOMPARE(finalStatus, status);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.Aborted(), !delivered);
        // The file exists only when the job was delivered.
        QCOMPARE(QFile::exists(fileName), delivered);
        if (interrupt) {
            // The print caption ends with a space.
            QCOMPARE(caption, printing ? QStringLiteral("Print Status ") : QStringLiteral("Preview Status"));
            QCOMPARE(button, printing ? QStringLiteral("Cancel") : QStringLiteral("Stop"));
        }
    }

    void failedJobIsNeverReportedAsCompleted()
    {
        QTemporaryDir folder;
        TDesign design;
        SampleDesign::AddCornerMark(design);
        const TLabelJobParameters parameters = TLabelJobParameters::FromLayout(TCardLayout(), TPrinterNudges());
        // The folder "missing" is never created, so writing the file fails.
        TPdfJobDevice device(folder.filePath(QStringLiteral("missing/out.pdf")), TCardLayout::PapersizeLetter);
        TLabelPrinter window(nullptr, design, parameters, device);
        // The write error box is acknowledged with Ok.
        ModalScript script({ModalScript::Press(QMessageBox::Ok)});
        script.Run([&] {
            window.show();
            QTRY_VERIFY_WITH_TIMEOUT(window.Finished(), 20000);
        });

        QCOMPARE(script.Seen, QStringList({"Unable to write to " + folder.filePath(QStringLiteral("missing/out.pdf"))}));
        QVERIFY(window.Aborted());
        QCOMPARE(window.StatusText(), QStringLiteral("\rBusiness Card Print Canceled!"));
        // After the failure the button reads OK.
        QCOMPARE(Child(window, "CancelButton")->text(), QStringLiteral("OK"));
    }

    void previewCommandShowsTheRecordedPage()
    {
        PrintFixture fixture;
        // Card 1 is off.
        fixture.Positions.SetSelected(1, false);
        QString caption;
        QSize page;
        // The status window is finished first, then the preview form is read and closed.
        ModalScript script({FinishStatusWindow(), [&](QDialog &dialog) {
                                 caption = dialog.windowTitle();
                                 page = dynamic_cast<TPreviewForm &>(dialog).PageImage().Page().size();
                                 Click(dialog, "OkButton");
                                 return true;
                             }});
        script.Run([&] { fixture.Commands.Preview(); });

        QCOMPARE(script.Seen.size(), 2);
        QCOMPARE(caption, QStringLiteral("Preview Page 1 of 1"));
        // Letter at 96 pixels per inch and zoom 100: 8.5 * 96 x 11 * 96 = 816 x 1056.
        QCOMPARE(page, QSize(816, 1056));
        // The panel stays in preview mode afterwards.
        QVERIFY(fixture.Panel.Previewing());
        // Previewing writes no file.
        QVERIFY(!QFile::exists(fixture.OutputFile));
    }

    void previewZoomsByButtonsAndClicks()
    {
        QTemporaryDir folder;
        const TSettingsFile settings(folder.filePath(QStringLiteral("QDL.INI")));
        // One blank recorded Letter page at 600 dpi.
        TPreviewForm preview(nullptr, TRecordedJob::Encode(QSizeF(8.5, 11), 600, {QByteArray()}), &settings);
        preview.show();
        TPreviewPage &page = preview.PageImage();

        QCOMPARE(preview.ZoomFactor(), 100);
        Click(preview, "sbZoomIn");
        // Zoom in steps by 10.
        QCOMPARE(preview.ZoomFactor(), 110);
        // 8.5 * 96 * 1.1 = 897.6 rounds to 898, and 11 * 96 * 1.1 = 1161.6 rounds to 1162.
        QCOMPARE(page.Page().size(), QSize(qRound(8.5 * 96 * 1.1), qRound(11 * 96 * 1.1)));
        QTest::mouseClick(&page, Qt::RightButton, {}, QPoint(20, 20));
        QTest::mouseClick(&page, Qt::RightButton, {}, QPoint(20, 20));
        // Two right clicks zoom out twice, 110 to 100 to 90.
        QCOMPARE(preview.ZoomFactor(), 90);
        // A left click zooms in.
        QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(preview.ZoomFactor(), 100);
        preview.SetZoomFactor(10);
        QTest::mouseClick(&page, Qt::RightButton, {}, QPoint(5, 5));
        // 10 is the lowest zoom; zooming out there leaves it.
        QCOMPARE(preview.ZoomFactor(), 10);
        preview.SetZoomFactor(195);
        Click(preview, "sbZoomIn");
        // 195 plus a step of 10 stops at 200, the highest.
        QCOMPARE(preview.ZoomFactor(), 200);

        // Page width fits the page into the scroll area's viewport width.
        Click(preview, "sbZoomPageWidth");
        QCOMPARE(preview.ZoomFactor(), preview.PageWidthFactor());
        QVERIFY(page.width() <= preview.ScrollBox().maximumViewportSize().width());
        // Whole page fits the height as well.
        Click(preview, "sbZoomPage");
        QCOMPARE(preview.ZoomFactor(), preview.WholePageFactor());
        QVERIFY(page.height() <= preview.ScrollBox().maximumViewportSize().height());
        QCOMPARE(page.cursor().shape(), Qt::BitmapCursor);
    }

    void previewArrowKeysScroll()
    {
        // Without settings the preview still opens.
        TPreviewForm preview(nullptr, TRecordedJob::Encode(QSizeF(8.5, 11), 600, {QByteArray()}), nullptr);
        preview.show();
        // At 200 the page is taller than the view, so the scroll bar can move.
        preview.SetZoomFactor(200);
        QScrollBar *bar = preview.ScrollBox().verticalScrollBar();
        QVERIFY(bar->maximum() > bar->singleStep());

        // Up at the top stays at 0.
        QTest::keyClick(&preview, Qt::Key_Up);
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(&preview, Qt::Key_Down);
        QTest::keyClick(&preview, Qt::Key_Down);
        // Each Down moves the bar by one single step.
        QCOMPARE(bar->value(), 2 * bar->singleStep());
        bar->setValue(bar->maximum());
        // Down at the bottom stays at the maximum.
        QTest::keyClick(&preview, Qt::Key_Down);
        QCOMPARE(bar->value(), bar->maximum());
    }

    void previewOpensWhereItWasLeft()
    {
        QTemporaryDir folder;
        const TSettingsFile settings(folder.filePath(QStringLiteral("QDL.INI")));
        const QByteArray stream = TRecordedJob::Encode(QSizeF(8.5, 11), 600, {QByteArray()});
        const QRect placed(60, 70, 500, 420);
        {
            TPreviewForm preview(nullptr, stream, &settings);
            preview.show();
            preview.setGeometry(placed);
            Click(preview, "OkButton");
        }
        TPreviewForm reopened(nullptr, stream, &settings);
        reopened.show();
        // The reopened window takes the geometry the first one was left with.
        QCOMPARE(reopened.geometry(), placed);
    }
};

// Builds the application object and runs every test slot of the class.
QTEST_MAIN(TestPrintDialogs)
#include "tst_print_dialogs.moc"
