/*
 * Checks the PDF path that stores a card once and places it at each position on the sheet. The
 * reference is a device that draws every card anew. Each test fills a design with FillMixedCard
 * and prints it through TLabelPrintJob into a TPdfJobDevice in a temporary folder. The result is
 * then read back: rendered with QPdfDocument and compared pixel by pixel, or inspected through
 * PopplerTools and poppler command-line tools for text, fonts, pictures and complaints. The last
 * test feeds hand-built PDFs from Pdf straight to TPdfCardComposer::Compose and expects an
 * EQuandrelError whose message names the fault.
 */
#include "PopplerTools.h"

#include "core/TDesign.h"
#include "objects/graphics/TBCShapes.h"
#include "objects/graphics/TDidedErero.h"
#include "objects/graphics/TGImage.h"
#include "objects/graphics/TGLineShape.h"
#include "objects/text/TGMultiLineLabel.h"
#include "objects/text/TGPLabel.h"
#include "platform/EQuandrelError.h"
#include "printing/TCardLayout.h"
#include "printing/TLabelPrintJob.h"
#include "printing/TPdfCardComposer.h"
#include "printing/TPdfJobDevice.h"
#include "printing/TPrinterNudges.h"
#include "printing/TReportJob.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

// At 100 dpi a Letter page of 612 x 792 points renders to 850 x 1100 pixels.
constexpr int RenderDpi = 100;

// The PDF path as it was before the card was reused: every card drawn anew
// at its position. The composed file must look the same.
class TEachCardPdfDevice : public TPdfJobDevice
{
public:
    using TPdfJobDevice::TPdfJobDevice;
    // Answers false for every card size, overriding the base device's choice.
    bool ReuseCard(const QSizeF &) override { return false; }
};

// A card of the kinds that store fonts, pictures and gradients, with an
// object reaching past the card's left edge, which prints whole.
void FillMixedCard(TDesign &design)
{
    auto box = std::make_unique<TBCShapes>();
    box->SetName(QStringLiteral("Box"));
    // An x of -20 puts a fifth of the 80-wide ellipse left of the card's edge.
    box->SetBounds(-20, 120, 80, 60);
    box->SetShape(TShapeType::stEllipse);
    box->Brush().SetColor(0x3366CC);
    design.Add(std::move(box));

    auto name = std::make_unique<TGPLabel>();
    name->SetName(QStringLiteral("Name"));
    name->SetBounds(20, 16, 220, 32);
    name->SetCaption(QStringLiteral("Reused Card"));
    name->Font().SetSize(18);
    name->SetDirectionShadow(TShadowDirection::sdDownRight);
    name->SetDepthShadow(2);
    design.Add(std::move(name));

    auto rotated = std::make_unique<TGPLabel>();
    rotated->SetName(QStringLiteral("Rotated"));
    rotated->SetBounds(250, 60, 60, 100);
    rotated->SetCaption(QStringLiteral("Turned"));
    rotated->SetAngle(90);
    design.Add(std::move(rotated));

    auto lines = std::make_unique<TGMultiLineLabel>();
    lines->SetName(QStringLiteral("Address"));
    lines->SetBounds(20, 60, 200, 50);
    lines->Items().SetStrings({QStringLiteral("12 Main Street"), QStringLiteral("Springfield")});
    design.Add(std::move(lines));

    auto rule = std::make_unique<TGLineShape>();
    rule->SetName(QStringLiteral("Rule"));
    rule->SetBounds(20, 52, 200, 4);
    rule->Pen().SetWidth(2);
    design.Add(std::move(rule));

    auto star = std::make_unique<TDidedErero>();
    star->SetName(QStringLiteral("Star"));
    star->SetBounds(120, 110, 70, 70);
    star->SetShape(TGPShapeType::gstStar);
    design.Add(std::move(star));

    // Each pixel gets its own colour, so a shifted or scaled picture shows up; all channels stay
    // within 0..255, e.g. at x = 59, y = 39 red is 236, green 234, blue 23.
    QImage picture(60, 40, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(4 * x, 6 * y, 200 - 3 * x));
    auto image = std::make_unique<TGImage>();
    image->SetName(QStringLiteral("Picture"));
    image->Picture().SetBitmap(picture);
    image->PictureChanged();
    image->SetBounds(230, 10, 90, 60);
    design.Add(std::move(image));
}

void Print(TDesign &design, const TLabelJobParameters &parameters, TJobDevice &device)
{
    TReportJob report(device);
    TLabelPrintJob job(design, parameters);
    job.Execute(report);
}

QImage RenderPage(QPdfDocument &document, int page)
{
    const QSizeF points = document.pagePointSize(page);
    // Points to pixels, rounded: 612 points / 72 * 100 = 850.
    const QSize pixels(qRound(points.width() / 72 * RenderDpi), qRound(points.height() / 72 * RenderDpi));
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The rendered page is drawn over white so that areas the renderer leaves transparent compare
    // as white in both files.
    QPainter(&image).drawImage(0, 0, document.render(page, pixels));
    return image;
}

// Pixels whose colour differs by more than antialiasing does.
int DifferingPixels(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // A pixel counts once if any one channel differs by more than 96; both images must be
            // the same size, which the caller checks through the page sizes first.
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            differing += std::abs(qRed(p) - qRed(q)) > 96 || std::abs(qGreen(p) - qGreen(q)) > 96
                || std::abs(qBlue(p) - qBlue(q)) > 96;
        }
    return differing;
}

int NonWhitePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 200;
    return count;
}

// What a poppler tool says on its error stream; empty when all is well.
QString PopplerComplaints(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A timeout after 60 seconds or a non-zero exit returns a message, so a comparison against an
    // empty string fails and names the tool.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return tool + QStringLiteral(" failed");
    return QString::fromUtf8(process.readAllStandardError());
}

// A PDF of the given objects, numbered from 1, the first being the catalog,
// with a correct cross-reference table: what fails is in the objects.
QByteArray Pdf(const QList<QByteArray> &objects)
{
    // The 9-byte header puts the first object at offset 9.
    QByteArray pdf = "%PDF-1.4\n";
    // Entry 0 is the free-list head with generation 65535; each further entry is a 10-digit offset
    // recorded before its object is appended.
    QByteArray table = "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype i = 0; i < objects.size(); ++i) {
        table += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    // Taken before the table is appended, so startxref points at the "xref" keyword.
    const qsizetype xref = pdf.size();
    return pdf + table + "trailer\n<< /Size " + QByteArray::number(objects.size() + 1)
        + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
}

} // namespace

class TestCardReuse : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FFolder;
    QString Path(const QString &name) const { return FFolder.filePath(name); }

private Q_SLOTS:
    // The composed file, with the card stored once, shows on every page what
    // the card-by-card file shows: positions with their nudges and spacing,
    // unselected positions left out, crop marks, background art, and objects
    // reaching past the card's edge.
    void composedSheetsLookAsCardByCard_data()
    {
        QTest::addColumn<int>("papersize");
        QTest::addColumn<int>("verticalSpacing");
        QTest::addColumn<QString>("positions");
        QTest::addColumn<bool>("cropMarks");
        QTest::addColumn<QString>("background");
        QTest::addColumn<int>("sheets");

        // Both rows use the same nudges but differ in paper, spacing, selection, background and
        // sheet count.
        QTest::newRow("letter, nudged, crop marks, some positions, 2 sheets")
            << int(TCardLayout::PapersizeLetter) << 0 << QStringLiteral("1011011110") << true << QString() << 2;
        // QUANDREL_ART_FOLDER is a string literal macro joined to the path at compile time.
        QTest::newRow("A4, spaced, crop marks, background art")
            << int(TCardLayout::PapersizeA4) << 6 << QStringLiteral("1111111111") << true
            << QStringLiteral(QUANDREL_ART_FOLDER "/bg/sky.bmp") << 1;
    }

    void composedSheetsLookAsCardByCard()
    {
        QFETCH(int, papersize);
        QFETCH(int, verticalSpacing);
        QFETCH(QString, positions);
        QFETCH(bool, cropMarks);
        QFETCH(QString, background);
        QFETCH(int, sheets);

        TDesign design;
        FillMixedCard(design);
        TCardLayout layout;
        layout.Papersize = papersize;
        TPrinterNudges nudges;
        // Non-zero nudges make a wrong offset in the composed file show up as shifted pixels.
        nudges.TopMarginNudge = 5;
        nudges.LeftMarginNudge = -3;
        nudges.VerticalSpacing = verticalSpacing;
        TLabelJobParameters parameters = TLabelJobParameters::FromLayout(layout, nudges);
        // FromText's result is dereferenced unchecked, so each row's position text must parse.
        parameters.Selection = *TPrintPositions::FromText(positions);
        parameters.CropMarks = cropMarks;
        parameters.BackgroundFile = background;
        parameters.SheetCount = sheets;

        const QString composedFile = Path(QStringLiteral("composed.pdf"));
        const QString eachCardFile = Path(QStringLiteral("each-card.pdf"));
        // Both devices print the same design with the same parameters; only the device differs.
        TPdfJobDevice composedDevice(composedFile, papersize);
        Print(design, parameters, composedDevice);
        TEachCardPdfDevice eachCardDevice(eachCardFile, papersize);
        Print(design, parameters, eachCardDevice);

        QPdfDocument composed, eachCard;
        QCOMPARE(composed.load(composedFile), QPdfDocument::Error::None);
        QCOMPARE(eachCard.load(eachCardFile), QPdfDocument::Error::None);
        // One page per sheet in both files.
        QCOMPARE(composed.pageCount(), sheets);
        QCOMPARE(eachCard.pageCount(), sheets);
        for (int page = 0; page < sheets; ++page) {
            // Equal page sizes make both renders the same size, which DifferingPixels relies on.
            QCOMPARE(composed.pagePointSize(page), eachCard.pagePointSize(page));
            const QImage expected = RenderPage(eachCard, page);
            const QImage actual = RenderPage(composed, page);
            // Guards against a blank reference, against which a blank composed page would also
            // pass.
            QVERIFY(NonWhitePixels(expected) > 20000);
            const int differing = DifferingPixels(expected, actual);
            // Up to 40 pixels may differ, enough for small rendering differences but not for a
            // misplaced object.
            QVERIFY2(differing <= 40,
                     qPrintable(QStringLiteral("page %1: %2 pixels differ").arg(page + 1).arg(differing)));
        }
    }

    // Text stays text on every card, fonts are embedded, the picture is
    // stored once however many cards show it, and poppler reads the file
    // without a complaint.
    void composedFileKeepsTextFontsAndOnePicture()
    {
        TDesign design;
        FillMixedCard(design);
        // The default layout and no nudges; 30 below is 10 cards on each of the 3 sheets.
        TLabelJobParameters parameters = TLabelJobParameters::FromLayout(TCardLayout(), TPrinterNudges());
        parameters.SheetCount = 3;
        const QString file = Path(QStringLiteral("three-sheets.pdf"));
        TPdfJobDevice device(file, TCardLayout::PapersizeLetter);
        Print(design, parameters, device);

        QCOMPARE(PopplerTools::Text(file).count(QLatin1String("Reused Card")), 30);
        QCOMPARE(PopplerTools::Text(file).count(QLatin1String("Springfield")), 30);
        const QStringList fonts = PopplerTools::Fonts(file);
        QVERIFY(!fonts.isEmpty());
        for (const QString &font : fonts)
            QVERIFY2(font.simplified().section(u' ', -5, -5) == QLatin1String("yes"), qPrintable(font));
        const PopplerTools::TPictureUse pictures = PopplerTools::Pictures(file);
        QCOMPARE(pictures.Drawn, 30);
        // 30 drawings of the picture must share a single stored image.
        QCOMPARE(pictures.Stored, 1);
        QCOMPARE(PopplerComplaints(QStringLiteral("pdfinfo"), {file}), QString());
        // pdftoppm renders every page at a low 20 dpi into files prefixed "page" in the temporary
        // folder, to catch complaints that only rendering raises.
        QCOMPARE(PopplerComplaints(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), file,
                                                               Path(QStringLiteral("page"))}),
                 QString());
    }

    // Sheets that look the same share their page content: 99 sheets cost
    // little more than one.
    void moreSheetsAddLittleToTheFile()
    {
        TDesign design;
        FillMixedCard(design);
        TLabelJobParameters parameters = TLabelJobParameters::FromLayout(TCardLayout(), TPrinterNudges());
        // SheetCount is left at its default here and set to 99 only for the second file.
        parameters.CropMarks = true;
        const QString one = Path(QStringLiteral("one.pdf"));
        const QString many = Path(QStringLiteral("many.pdf"));
        TPdfJobDevice oneDevice(one, TCardLayout::PapersizeLetter);
        Print(design, parameters, oneDevice);
        parameters.SheetCount = 99;
        TPdfJobDevice manyDevice(many, TCardLayout::PapersizeLetter);
        Print(design, parameters, manyDevice);
        // Each of the 98 further sheets may add about 200 bytes, far less than a copy of the
        // page's drawing.
        QVERIFY2(QFile(many).size() < QFile(one).size() + 98 * 200,
                 qPrintable(QStringLiteral("%1 against %2 bytes").arg(QFile(many).size()).arg(QFile(one).size())));
    }

    // The composer takes only what Qt's writer makes; anything else is
    // refused with an error that says what is wrong, never a crash or a
    // read past the end.
    void composerRefusesWhatItCannotRead_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("reason");
        // The catalog points at object 2 as its page tree.
        const QByteArray catalog = "<< /Type /Catalog /Pages 2 0 R >>";
        const QByteArray noPages = Pdf({catalog, "<< /Type /Pages /Kids [] /Count 0 >>"});
        // Where the trailer starts, so rows can replace it.
        const qsizetype xref = noPages.lastIndexOf("startxref");
        QTest::newRow("empty") << QByteArray() << "no startxref";
        // "startxref" is present but offset 5 does not lead to a cross-reference table.
        QTest::newRow("no pdf") << QByteArray("hello world startxref 5") << "no cross-reference table";
        QTest::newRow("no pages") << noPages << "does not have a page for each sheet";
        // The trailer is replaced with one whose offset 99999 lies past the end of the file.
        QTest::newRow("table past the end") << noPages.left(xref) + "startxref\n99999\n%%EOF\n"
                                            << "no cross-reference table";
        // Object 1's entry is moved from offset 9 to offset 3, inside the header.
        QTest::newRow("object not where the table says")
            << QByteArray(noPages).replace("0000000009 00000 n", "0000000003 00000 n")
            << "an object not where the table says";
        // A table claiming two billion entries must be refused before anything is read for them.
        QTest::newRow("table larger than the file")
            << QByteArray(noPages).replace("xref\n0 3\n", "xref\n0 2000000000\n")
            << "a cross-reference table larger than the document";
        // /Length 999 for a three-byte stream.
        QTest::newRow("stream longer than the file")
            << Pdf({"<< /Type /Catalog /Pages 1 0 R /Length 999 >>\nstream\nabc\nendstream"})
            << "a stream longer than the document";
        // The stream's length refers to object 1, the very object being read.
        QTest::newRow("stream whose length is itself")
            << Pdf({"<< /Type /Catalog /Pages 1 0 R /Length 1 0 R >>\nstream\nabc\nendstream"})
            << "an object whose length needs itself";
        // The catalog is its own page tree and lists itself as a kid, so following kids never ends
        // without a depth limit.
        QTest::newRow("page tree that contains itself")
            << Pdf({"<< /Type /Catalog /Pages 1 0 R /Kids [1 0 R] >>"}) << "a page tree too deep";
    }

    void composerRefusesWhatItCannotRead()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, reason);
        try {
            // Asks for a single placement at the origin, so every row fails on the source and not
            // on the arguments.
            TPdfCardComposer::Compose(source, QPointF(), {{QPointF()}});
            // Reached only if Compose returned without throwing.
            QFAIL("composed");
        } catch (const EQuandrelError &e) {
            QVERIFY2(e.message().contains(reason), qPrintable(e.message()));
        }
    }
};

// Q_OBJECT in a .cpp needs the generated moc file included at its end.
QTEST_MAIN(TestCardReuse)
#include "tst_card_reuse.moc"
