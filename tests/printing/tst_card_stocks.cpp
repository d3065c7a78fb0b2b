/*
 * Tests the card stock list: loading the stock file installed with the program, falling back to
 * the fourteen built-in stocks when a file cannot be used, replacing or dropping single bad
 * entries with warnings, converting millimetres, text search, and where a chosen stock's cards
 * land on a printed page. The helpers build stock files from the built-in rows, compare two stocks
 * field by field, and render a PDF's first page at 300 dpi so corner marks can be found by pixel.
 * initTestCase hands the shipped file to TCardStocks::UseFile before any test runs, and
 * cleanupTestCase passes an empty name after the last one. stockByProduct reads
 * TCardStocks::Shipped(), while most tests build their own TCardStocks from a file path.
 */
#include "support/SampleDesign.h"

#include "core/TDesign.h"
#include "objects/graphics/TGLabelShapes.h"
#include "printing/TCardLayout.h"
#include "printing/TCardStocks.h"
#include "printing/TLabelJobParameters.h"
#include "printing/TLabelPrintJob.h"
#include "printing/TPdfJobDevice.h"
#include "printing/TPrinterNudges.h"
#include "printing/TReportJob.h"

#include <QFile>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

// Path of the stock file installed with the program, fixed at build time by a macro; the
// shipped-file tests and initTestCase all read this one path.
const QString ShippedFile = QStringLiteral(QUANDREL_STOCKS_FILE);

// Paper size in inches for a paper code. It sets the code on a default layout and asks that
// layout, so the test checks stocks against the same sizes the layout code uses.
QSizeF paperInches(int papersize)
{
    TCardLayout layout;
    layout.Papersize = papersize;
    return layout.PaperSizeInches();
}

// First stock in the shipped list whose Product equals the text exactly, case included, or nullptr
// when none does. Callers put the result through QVERIFY before using it.
const TCardLayout::TPredefined *stockByProduct(const QString &product)
{
    for (const TCardLayout::TPredefined &stock : TCardStocks::Shipped().Entries()) {
        if (stock.Product == product)
            return &stock;
    }
    return nullptr;
}

// A JSON stock file of the fourteen built-in rows followed by the given
// entries, each replacing the row of its index when below fourteen.
QByteArray stockFile(const QMap<int, QByteArray> &entries)
{
    // Rows are collected as UTF-8 JSON objects and joined with commas at the end.
    QByteArrayList rows;
    const TCardStocks originals = TCardStocks::BuiltIn();
    const std::vector<TCardLayout::TPredefined> &builtIn = originals.Entries();
    // The file has at least fourteen rows. A highest key of 15 makes it 16 rows, so any index
    // below the highest key that has no entry is filled with a built-in row.
    int count = TCardStocks::OriginalCount;
    if (!entries.isEmpty())
        count = std::max(count, entries.lastKey() + 1);
    for (int i = 0; i < count; ++i) {
        if (entries.contains(i)) {
            rows << entries[i];
            continue;
        }
        // Indices past the built-in rows repeat the last built-in row through the min clamp. With
        // keys {16}, for example, rows 14 and 15 would be copies of row 13.
        const TCardLayout::TPredefined &row = builtIn[size_t(std::min(i, TCardStocks::OriginalCount - 1))];
        // Each built-in row is written back in inches, with no unit key, and with across fixed at
        // 2 and down at 5. Paper code A4 becomes "A4" and any other code "Letter".
        rows << QStringLiteral(R"({"maker": "Avery", "product": "%1", "name": "%2", "paper": "%3", "width": %4,
                                   "height": %5, "topMargin": %6, "leftMargin": %7, "across": 2, "down": 5})")
                    .arg(row.Product, row.Name,
                         row.Papersize == TCardLayout::PapersizeA4 ? QStringLiteral("A4") : QStringLiteral("Letter"))
                    .arg(double(row.Width))
                    .arg(double(row.Height))
                    .arg(double(row.TopMargin))
                    .arg(double(row.LeftMargin))
                    .toUtf8();
    }
    // Wraps the rows as the "stocks" array of a format 1 document, the shape that the "no stock
    // list" and "a list at the top" rows break.
    return "{\"format\": 1, \"stocks\": [" + rows.join(",\n") + "]}";
}

// Equality of two stocks over every field listed, floats compared exactly. It proves that a loaded
// row is the built-in one, including its Index.
bool sameStock(const TCardLayout::TPredefined &a, const TCardLayout::TPredefined &b)
{
    return a.Index == b.Index && a.Name == b.Name && a.Maker == b.Maker && a.Product == b.Product
        && a.Description == b.Description && a.Papersize == b.Papersize && a.Width == b.Width
        && a.Height == b.Height && a.TopMargin == b.TopMargin && a.LeftMargin == b.LeftMargin && a.HPitch == b.HPitch
        && a.VPitch == b.VPitch && a.Across == b.Across && a.Down == b.Down;
}


// Resolution for rasterising PDFs. One pixel is 1/300 inch, fine enough for the 1/100 inch
// tolerance of the placement test.
constexpr int RenderDpi = 300;

// Draws page one of a PDF at RenderDpi on white paper and stores the page size in points in
// *pagePoints. It returns a null image when the file does not load or has no page. Pixels are
// points / 72 * dpi, so Letter's 612 x 792 points become 2550 x 3300.
QImage renderFirstPage(const QString &fileName, QSizeF *pagePoints)
{
    QPdfDocument document;
    if (document.load(fileName) != QPdfDocument::Error::None || document.pageCount() < 1)
        return QImage();
    *pagePoints = document.pagePointSize(0);
    const QSize pixels(qRound(pagePoints->width() / 72 * RenderDpi), qRound(pagePoints->height() / 72 * RenderDpi));
    QImage paper(pixels, QImage::Format_RGB32);
    // Drawing the rendered page over a white fill keeps any part the render leaves transparent
    // from reading as dark in isDark.
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, document.render(0, pixels));
    return paper;
}

// Dark means a grey level below 128 of 255. Pixels off the image count as light, so the searches
// can step past the page edges without their own bounds checks.
bool isDark(const QImage &image, int x, int y)
{
    return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128;
}

// The top-left corner of the mark near the spot, in inches: the first dark
// pixel along a row and a column through the mark, looked for within 1/10
// inch; (-1, -1) when there is none.
QPointF markCornerNear(const QImage &page, QPointF inches)
{
    // The search window is 30 pixels, 1/10 inch at 300 dpi, either side of the expected corner.
    const int reach = RenderDpi / 10;
    const int x0 = int(std::lround(inches.x() * RenderDpi));
    const int y0 = int(std::lround(inches.y() * RenderDpi));
    // 300 / 16 is 18 in integer division. The row and the column scanned lie 18 pixels inside the
    // expected corner, so each crosses the mark's body instead of running along its edge.
    const int inside = RenderDpi / 16; // half the mark
    QPointF found(-1, -1);
    // The leftmost dark pixel on the row gives x. When the window holds no dark pixel, x stays at
    // -1.
    for (int x = x0 - reach; x <= x0 + reach; ++x) {
        if (isDark(page, x, y0 + inside)) {
            found.setX(double(x) / RenderDpi);
            break;
        }
    }
    // The topmost dark pixel on the column gives y, found on its own, so one coordinate can be
    // found while the other is missing.
    for (int y = y0 - reach; y <= y0 + reach; ++y) {
        if (isDark(page, x0 + inside, y)) {
            found.setY(double(y) / RenderDpi);
            break;
        }
    }
    return found;
}

} // namespace

// Qt Test runs each private slot as a test function; a slot ending in _data supplies the rows for
// the slot of the same name.
class TestCardStocks : public QObject
{
    Q_OBJECT

private:
    // Holds the written stock files and PDFs, and is removed together with the test object.
    QTemporaryDir FFolder;

    // Writes content to the named file in FFolder and returns its path. It returns an empty string
    // when the file cannot be opened or fewer bytes than given were written, and callers pass the
    // result straight to TCardStocks.
    QString Write(const char *name, const QByteArray &content)
    {
        const QString fileName = FFolder.filePath(QString::fromLatin1(name));
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return fileName;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Every test writes into FFolder, so an unusable temporary folder stops the run here.
        QVERIFY(FFolder.isValid());
        // Runs before any test, so stockByProduct's lookups through Shipped() come after this
        // call.
        TCardStocks::UseFile(ShippedFile);
    }

    void cleanupTestCase() { TCardStocks::UseFile(QString()); }

    // Every entry of the shipped file passes the checks, so no index is
    // lost, and every card of every sheet lies on its paper.
    void shippedFileParsesAndEveryEntryFitsItsPaper()
    {
        const TCardStocks stocks(ShippedFile);
        // No warnings means no entry of the shipped file was replaced or left out.
        QCOMPARE(stocks.Warnings(), QStringList());
        // The shipped file must add stocks beyond the fourteen originals.
        QVERIFY(stocks.Entries().size() > size_t(TCardStocks::OriginalCount));
        QSet<QString> names;
        for (size_t i = 0; i < stocks.Entries().size(); ++i) {
            const TCardLayout::TPredefined &stock = stocks.Entries()[i];
            // Each entry's Index equals its position, so no index was skipped by a dropped entry.
            QCOMPARE(stock.Index, int(i));
            QVERIFY2(!names.contains(stock.Name), qPrintable(stock.Name));
            names.insert(stock.Name);
            QVERIFY(!stock.Maker.isEmpty() && !stock.Product.isEmpty());
            QVERIFY(stock.Papersize == TCardLayout::PapersizeLetter || stock.Papersize == TCardLayout::PapersizeA4);
            const QSizeF paper = paperInches(stock.Papersize);
            // Far edge of the last card: margin + (count - 1) * pitch + size. A 0.75 inch margin,
            // two across at a 3.5 pitch and a 3.5 wide card give 0.75 + 3.5 + 3.5 = 7.75 inches,
            // inside Letter's 8.5.
            const double right = stock.LeftMargin + (stock.Across - 1) * stock.HPitch + stock.Width;
            const double bottom = stock.TopMargin + (stock.Down - 1) * stock.VPitch + stock.Height;
            // Half a thousandth of slack covers float rounding of sizes stored to three decimals.
            QVERIFY2(right <= paper.width() + 0.0005 && bottom <= paper.height() + 0.0005, qPrintable(stock.Name));
            // A pitch below the card size would make neighbouring cards overlap.
            QVERIFY(stock.HPitch >= stock.Width && stock.VPitch >= stock.Height);
        }
    }

    // A PredefLayout stored by an earlier release means the same stock.
    void theFourteenOriginalIndicesAreUnchanged()
    {
        const TCardStocks shipped(ShippedFile);
        const TCardStocks builtIn = TCardStocks::BuiltIn();
        // The built-in list has exactly OriginalCount rows.
        QCOMPARE(int(builtIn.Entries().size()), TCardStocks::OriginalCount);
        // Each shipped row 0 to 13 must equal its built-in row in every field.
        for (int i = 0; i < TCardStocks::OriginalCount; ++i)
            QVERIFY2(sameStock(shipped.Entries()[size_t(i)], builtIn.Entries()[size_t(i)]),
                     qPrintable(QString::number(i)));
        QCOMPARE(builtIn.Find(0)->Name, QStringLiteral("Avery Business Card 5371 (Letter Size Paper)"));
        QCOMPARE(builtIn.Find(8)->Name, QStringLiteral("Avery Business Card 8377 Ink Jet - Gray (Letter Size Paper)"));
        QCOMPARE(builtIn.Find(13)->Name, QStringLiteral("Avery Business Card L7419 (A4)"));
        // Spot checks of metric stocks whose inch values keep three decimals.
        const TCardLayout::TPredefined &l7413 = *builtIn.Find(9);
        QCOMPARE(l7413.Papersize, 9);
        // QCOMPARE compares floats fuzzily, so a literal such as 3.543f matches a value parsed
        // from three decimals.
        QCOMPARE(l7413.Width, 3.543f);
        QCOMPARE(l7413.TopMargin, 0.846f);
        QCOMPARE(l7413.LeftMargin, 0.591f);
        QCOMPARE(l7413.VPitch, 2.0f);
        QCOMPARE(builtIn.Find(10)->Height, 2.047f);
        QCOMPARE(builtIn.Find(10)->TopMargin, 0.728f);
        QCOMPARE(builtIn.Find(12)->Height, 2.126f);
        QCOMPARE(builtIn.Find(12)->TopMargin, 0.531f);

        TCardLayout layout;
        // Across starts at 1, so the value 2 after ApplyPredefined proves the counts are copied
        // along with the sizes.
        layout.Across = 1;
        QVERIFY(layout.ApplyPredefined(4));
        QCOMPARE(layout.Width, 3.5f);
        QCOMPARE(layout.LeftMargin, 0.75f);
        QCOMPARE(layout.Across, 2);
        QCOMPARE(layout.Down, 5);
        // An index past the list is refused and leaves the layout as it was, as the unchanged
        // width shows.
        QVERIFY(!layout.ApplyPredefined(100000));
        QCOMPARE(layout.Width, 3.5f);
    }

    void unusableFilesGiveTheBuiltInStocks_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("maker=Avery\n");
        // The first 300 bytes of a valid file, which breaks off in the middle of the document.
        QTest::newRow("cut short") << stockFile({}).left(300);
        // The array sits under "stock" instead of "stocks".
        QTest::newRow("no stock list") << QByteArray(R"({"format": 1, "stock": []})");
        QTest::newRow("empty stock list") << QByteArray(R"({"format": 1, "stocks": []})");
        QTest::newRow("a list at the top") << QByteArray(R"([{"maker": "Avery"}])");
        // The explicit length of 12 keeps the embedded zero byte in the array, which a C string
        // would end at.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe{\"stocks\"", 12);
    }

    void unusableFilesGiveTheBuiltInStocks()
    {
        QFETCH(QByteArray, content);
        // Empty content stands for a path in FFolder that is never written.
        const QString fileName =
            content.isEmpty() ? FFolder.filePath(QStringLiteral("absent.json")) : Write("unusable.json", content);
        // ignoreMessage swallows the one expected warning and fails the test if that warning never
        // comes.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^The card stock file .* cannot be used")));
        const TCardStocks stocks(fileName);
        // Exactly one warning, for the file as a whole and not per entry.
        QCOMPARE(stocks.Warnings().size(), 1);
        const TCardStocks builtIn = TCardStocks::BuiltIn();
        // The fallback holds the same number of rows as the built-in list, equal in order and in
        // every field.
        QCOMPARE(stocks.Entries().size(), builtIn.Entries().size());
        for (size_t i = 0; i < builtIn.Entries().size(); ++i)
            QVERIFY(sameStock(stocks.Entries()[i], builtIn.Entries()[i]));
    }

    // A bad entry costs only itself: among the original fourteen its
    // built-in row stands in, after them its index stays empty, so the
    // stocks after it keep theirs.
    void badEntriesAreLeftOutWithAWarning_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("reason");
        // good is the body of a valid metric entry without its braces. Each row writes a second
        // copy of one key after it with a bad value, so that single field fails.
        const QByteArray good = R"("maker": "Herma", "product": "X1", "paper": "A4", "unit": "mm", "width": 85,
                                  "height": 55, "topMargin": 10, "leftMargin": 15, "across": 2, "down": 5)";
        QTest::newRow("not an object") << QByteArray("42") << "it is not an object";
        // An object that has only a product fails on the missing maker.
        QTest::newRow("no maker") << QByteArray(R"({"product": "X1"})") << "\"maker\" must be a text";
        QTest::newRow("unknown paper") << QByteArray("{" + good + R"(, "paper": "Legal"})")
                                       << "\"paper\" must be \"Letter\" or \"A4\"";
        QTest::newRow("unknown unit") << QByteArray("{" + good + R"(, "unit": "cm"})") << "\"unit\" must be";
        QTest::newRow("negative margin") << QByteArray("{" + good + R"(, "topMargin": -1})")
                                         << "\"topMargin\" must be a length";
        QTest::newRow("width as text") << QByteArray("{" + good + R"(, "width": "85"})")
                                       << "\"width\" must be a length";
        // Zero passes the length check that catches the negative margin, but a later card-size
        // check refuses it with its own message.
        QTest::newRow("zero height") << QByteArray("{" + good + R"(, "height": 0})") << "Card Height must be";
        QTest::newRow("too many across") << QByteArray("{" + good + R"(, "across": 11})")
                                         << "\"across\" must be a whole number from 1 to 10";
        QTest::newRow("fraction down") << QByteArray("{" + good + R"(, "down": 2.5})") << "\"down\" must be a whole";
        // An 80 mm pitch is below the 85 mm card width.
        QTest::newRow("pitch below width") << QByteArray("{" + good + R"(, "horizontalPitch": 80})")
                                           << "Horizontal Pitch must be at least";
        // With no vertical pitch the rows touch. Six rows of 55 mm below a 10 mm top margin reach
        // 340 mm, past A4's 297 mm, while five rows end at 285 mm.
        QTest::newRow("off the paper") << QByteArray("{" + good + R"(, "down": 6})")
                                       << "the cards reach past the paper";
    }

    void badEntriesAreLeftOutWithAWarning()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, reason);
        // A valid entry after the bad ones, to show that its index survives.
        const QByteArray after = R"({"maker": "Sigel", "product": "Y2", "paper": "Letter", "width": 3.5, "height": 2,
                                    "topMargin": 0.5, "leftMargin": 0.75, "across": 2, "down": 5})";
        // The same bad entry goes in at index 3, which has a built-in row, and at 14, the first
        // new index, followed by a good entry at 15.
        const QString fileName = Write("bad.json", stockFile({{3, entry}, {14, entry}, {15, after}}));
        // One pattern names index 3 or 14 and ends in the expected reason. It is registered twice
        // because each ignoreMessage absorbs a single message.
        const QRegularExpression warning(QStringLiteral("^Card stock (3|14) of .*: ")
                                         + QRegularExpression::escape(reason));
        QTest::ignoreMessage(QtWarningMsg, warning);
        QTest::ignoreMessage(QtWarningMsg, warning);
        const TCardStocks stocks(fileName);
        QCOMPARE(stocks.Warnings().size(), 2);
        QVERIFY(stocks.Warnings()[0].endsWith(QStringLiteral("the built-in values are used.")));
        QVERIFY(stocks.Warnings()[1].endsWith(QStringLiteral("it is left out.")));
        QVERIFY(sameStock(*stocks.Find(3), TCardStocks::BuiltIn().Entries()[3]));
        // Index 14 stays empty: Find gives nullptr, and 15 is not shifted down to fill the gap.
        QCOMPARE(stocks.Find(14), nullptr);
        // The name joins maker, product and paper.
        QCOMPARE(stocks.Find(15)->Name, QStringLiteral("Sigel Y2 (Letter)"));
        // Fifteen entries with indices 0 to 13 and 15, so Find goes by Index, not by position.
        QCOMPARE(int(stocks.Entries().size()), 15);
    }

    // Millimetres become inches to the thousandth the settings file keeps;
    // missing pitches make the cards touch.
    void entriesInMillimetres()
    {
        // Paper is given in lower case, and a description is included.
        const QByteArray entry = R"({"maker": "Herma", "product": "4608", "description": "Cards", "paper": "a4",
                                    "unit": "mm", "width": 85, "height": 55, "topMargin": 11, "leftMargin": 17.5,
                                    "horizontalPitch": 90, "across": 2, "down": 5})";
        const TCardStocks stocks(Write("mm.json", stockFile({{14, entry}})));
        QCOMPARE(stocks.Warnings(), QStringList());
        const TCardLayout::TPredefined &stock = *stocks.Find(14);
        // The description sits between the product and the paper in the name.
        QCOMPARE(stock.Name, QStringLiteral("Herma 4608 Cards (A4)"));
        QCOMPARE(stock.Papersize, TCardLayout::PapersizeA4);
        // 85 / 25.4 = 3.34646 inches, kept as 3.346. Likewise 55 mm gives 2.165, 17.5 mm gives
        // 0.689 and 90 mm gives 3.543.
        QCOMPARE(stock.Width, 3.346f);
        QCOMPARE(stock.Height, 2.165f);
        QCOMPARE(stock.LeftMargin, 0.689f);
        QCOMPARE(stock.HPitch, 3.543f);
        // No vertical pitch was given, so it equals the height and the rows touch.
        QCOMPARE(stock.VPitch, stock.Height);
    }

    void searchByMakerAndProductNumber_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("product");
        QTest::addColumn<bool>("matches");
        // An empty filter matches every stock.
        QTest::newRow("empty") << "" << "5371" << true;
        QTest::newRow("product number") << "5371" << "5371" << true;
        QTest::newRow("other product") << "5371" << "5372" << false;
        // Letter case in the filter is ignored.
        QTest::newRow("maker in any case") << "zweckform" << "C32011-25" << true;
        // Every word of the filter must be found somewhere in the stock's texts.
        QTest::newRow("every word") << "avery c32011" << "C32011-25" << true;
        // One word without a match fails the whole filter.
        QTest::newRow("one word missing") << "zweckform 5371" << "C32011-25" << false;
        QTest::newRow("description") << "clean edge" << "8871" << true;
        QTest::newRow("paper in the name") << "A4" << "L7413" << true;
    }

    void searchByMakerAndProductNumber()
    {
        QFETCH(QString, filter);
        QFETCH(QString, product);
        QFETCH(bool, matches);
        const TCardLayout::TPredefined *stock = stockByProduct(product);
        // A product missing from the shipped file fails here before it is dereferenced.
        QVERIFY(stock);
        QCOMPARE(TCardStocks::Matches(*stock, filter), matches);
    }

    // The stock as the layout dialog takes it, printed through the PDF
    // writer: each card's corner lies where the maker's sheet has it, to
    // 1/100 inch. The positions are the published ones, not the file's.
    void chosenStockPrintsAtThePublishedPositions_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QSizeF>("paperPoints");
        QTest::addColumn<QPointF>("firstCorner"); // inches
        QTest::addColumn<QSizeF>("pitch");
        QTest::addColumn<QSize>("cards"); // across, down
        // Multiplying by mm converts millimetres to inches.
        constexpr double mm = 1 / 25.4;
        // Letter is 612 x 792 points and A4 595 x 842 after rounding. The pitch and the first
        // corner are the sheet's own figures.
        QTest::newRow("Avery 8871, Letter") << "8871" << QSizeF(612, 792) << QPointF(0.75, 0.5) << QSizeF(3.5, 2.0)
                                            << QSize(2, 5);
        QTest::newRow("Avery 5881, Letter, spaced")
            << "5881" << QSizeF(612, 792) << QPointF(0.5, 0.75) << QSizeF(4.0, 2.5) << QSize(2, 4);
        QTest::newRow("Avery L7413, A4") << "L7413" << QSizeF(595, 842) << QPointF(15 * mm, 21.5 * mm)
                                         << QSizeF(90 * mm, 50.8 * mm) << QSize(2, 5);
        QTest::newRow("Avery Zweckform C32011-25, A4") << "C32011-25" << QSizeF(595, 842) << QPointF(15 * mm, 13.5 * mm)
                                                       << QSizeF(95 * mm, 54 * mm) << QSize(2, 5);
    }

    void chosenStockPrintsAtThePublishedPositions()
    {
        QFETCH(QString, product);
        QFETCH(QSizeF, paperPoints);
        QFETCH(QPointF, firstCorner);
        QFETCH(QSizeF, pitch);
        QFETCH(QSize, cards);
        const TCardLayout::TPredefined *stock = stockByProduct(product);
        QVERIFY(stock);
        TCardLayout layout;
        QVERIFY(layout.ApplyPredefined(stock->Index));

        TDesign design;
        // The design's corner mark is printed on every card, so each card's top-left corner can be
        // found on the page.
        SampleDesign::AddCornerMark(design);
        const QString fileName = FFolder.filePath(QStringLiteral("stock.pdf"));
        {
            TPdfJobDevice device(fileName, layout.Papersize);
            // Zero nudges, so card positions come from the stock alone.
            TLabelPrintJob job(design, TLabelJobParameters::FromLayout(layout, TPrinterNudges()));
            TReportJob report(device);
            job.Execute(report);
        }
        QSizeF pagePoints;
        const QImage page = renderFirstPage(fileName, &pagePoints);
        QVERIFY(!page.isNull());
        // Page sizes are compared in whole points.
        QCOMPARE(qRound(pagePoints.width()), qRound(paperPoints.width()));
        QCOMPARE(qRound(pagePoints.height()), qRound(paperPoints.height()));
        QCOMPARE(QSize(layout.Across, layout.Down), cards);
        for (int row = 0; row < layout.Down; ++row) {
            for (int column = 0; column < layout.Across; ++column) {
                // Corner of card (row, column) is the first corner plus pitch times index. The
                // second column of the first A4 row is 15 mm + 90 mm = 105 mm, or 4.134 inches.
                const QPointF expected(firstCorner.x() + column * pitch.width(),
                                       firstCorner.y() + row * pitch.height());
                const QPointF found = markCornerNear(page, expected);
                const QString where = QStringLiteral("row %1, column %2: (%3, %4) for (%5, %6)")
                                          .arg(row)
                                          .arg(column)
                                          .arg(found.x())
                                          .arg(found.y())
                                          .arg(expected.x())
                                          .arg(expected.y());
                // 1/100 inch is 3 pixels at 300 dpi.
                QVERIFY2(std::fabs(found.x() - expected.x()) <= 0.01, qPrintable(where));
                QVERIFY2(std::fabs(found.y() - expected.y()) <= 0.01, qPrintable(where));
            }
        }
    }
};

// Builds the application object and runs every test slot of the class.
QTEST_MAIN(TestCardStocks)
#include "tst_card_stocks.moc"
