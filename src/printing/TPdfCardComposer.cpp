/*
 * Rebuilds a PDF whose first page holds a single card and whose other pages are sheets. In the
 * result, each sheet page shows the card page as one shared form, placed at every corner given for
 * that sheet. TComposition reads the source through TPdfSource, turns pages into forms and writes
 * through TPdfWriter, which numbers objects in the order they are reserved and ends with the
 * cross-reference table. Source objects reached from forms and from the info dictionary are copied
 * on demand: Copied hands out a number at once, and CopyPending writes them all before Finish,
 * which refuses any number left unwritten.
 */
#include "printing/TPdfCardComposer.h"

#include "platform/EQuandrelError.h"
#include "printing/TPdfSource.h"

#include <QHash>
#include <QRectF>
#include <QVector>

namespace {

// PDF user space is measured in points, 72 to the inch, while the corners arrive in inches.
constexpr double PointsPerInch = 72.0;

QByteArray Number(double value)
{
    // Enough digits for a 1/1200 inch grid; no exponent, which PDF lacks.
    QByteArray text = QByteArray::number(value, 'f', 4);
    // Examples: 1.5 gives 1.5; 2 gives 2.0000, then 2., then 2; -0.00001 rounds to -0.0000, is
    // trimmed to -0 and is returned as 0.
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

// Reads the page's /MediaBox array as four numbers, x1 y1 x2 y2, in points, and throws unless
// there are exactly four that parse. For [0 0 612 792], bottom() is 792, which in PDF's upward y
// is the page's top edge.
QRectF MediaBox(const QByteArray &pageBody)
{
    QByteArray box = TPdfSource::Value(pageBody, "/MediaBox");
    box.replace('[', ' ').replace(']', ' ');
    const QList<QByteArray> values = box.simplified().split(' ');
    bool ok[4] = {};
    if (values.size() != 4)
        throw EQuandrelError(QStringLiteral("The PDF writer's output has a page without its size."));
    const double x1 = values[0].toDouble(&ok[0]), y1 = values[1].toDouble(&ok[1]);
    const double x2 = values[2].toDouble(&ok[2]), y2 = values[3].toDouble(&ok[3]);
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3])
        throw EQuandrelError(QStringLiteral("The PDF writer's output has a page without its size."));
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

// Writes objects numbered in the order they are reserved, each once, and
// the cross-reference table over them.
class TPdfWriter
{
public:
    TPdfWriter() { FOutput = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"; }

    // Numbers start at 1 because cross-reference entry 0 is the free-list head. An offset of -1
    // marks a number that is reserved but not yet written.
    int Reserve()
    {
        FOffsets.append(-1);
        return int(FOffsets.size());
    }

    void Write(int number, const QByteArray &body, const QByteArray *stream = nullptr)
    {
        // The byte offset where the object starts is what the cross-reference table records for
        // it.
        FOffsets[number - 1] = FOutput.size();
        FOutput += QByteArray::number(number) + " 0 obj\n" + body.trimmed() + '\n';
        if (stream)
            FOutput += "stream\n" + *stream + "\nendstream\n";
        FOutput += "endobj\n";
    }

    QByteArray Finish(int root, int info)
    {
        const qsizetype xref = FOutput.size();
        // The table and /Size count entry 0 plus every reserved object.
        FOutput += "xref\n0 " + QByteArray::number(FOffsets.size() + 1) + "\n0000000000 65535 f \n";
        for (const qsizetype offset : FOffsets) {
            if (offset < 0)
                throw EQuandrelError(QStringLiteral("A composed PDF object was never written."));
            // Each entry is a ten-digit offset, generation 00000 and n, which gives the
            // fixed-width lines the table format requires.
            FOutput += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        }
        FOutput += "trailer\n<<\n/Size " + QByteArray::number(FOffsets.size() + 1) + "\n/Root "
            + QByteArray::number(root) + " 0 R\n";
        // An info of 0 means the source had none, so the trailer leaves out /Info.
        if (info)
            FOutput += "/Info " + QByteArray::number(info) + " 0 R\n";
        FOutput += ">>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
        return FOutput;
    }

private:
    QByteArray FOutput;
    QVector<qsizetype> FOffsets;
};

class TComposition
{
public:
    explicit TComposition(const QByteArray &source) : FSource(source) {}

    QByteArray Compose(QPointF cardCorner, const QVector<QVector<QPointF>> &sheetCorners)
    {
        const QVector<int> &pages = FSource.Pages();
        // The first source page is the card's own, and each sheet needs exactly one page after it;
        // at least one sheet is required.
        if (pages.size() != sheetCorners.size() + 1 || sheetCorners.isEmpty())
            throw EQuandrelError(QStringLiteral("The PDF writer's output does not have a page for each sheet."));
        // Reserved first in a fresh writer, the catalog and page tree take numbers 1 and 2. They
        // are written only once all their pages are known.
        const int catalog = FWriter.Reserve();
        const int pageTree = FWriter.Reserve();
        const QByteArray &cardPage = FSource.Object(pages[0]).Body;
        const QRectF cardBox = MediaBox(cardPage);
        const int cardForm = PageAsForm(pages[0]);
        QByteArray kids;
        for (int sheet = 0; sheet < sheetCorners.size(); ++sheet) {
            const int page = pages[sheet + 1];
            const QRectF sheetBox = MediaBox(FSource.Object(page).Body);
            const int sheetForm = PageAsForm(page);
            QByteArray content;
            // Each card is wrapped in q and Q, so its translation does not carry over to the next
            // card or to the sheet.
            for (const QPointF &corner : sheetCorners[sheet]) {
                // Qt's pages put their origin at the top-left; PDF's is at the bottom-left.
                const double dx = (corner.x() - cardCorner.x()) * PointsPerInch + sheetBox.left() - cardBox.left();
                // Example: card pages and sheets both 612 by 792 points, card corner (0.5, 0.5),
                // sheet corner (0.75, 2.5) give dx 18 and dy -144.
                const double dy = sheetBox.bottom() - cardBox.bottom() - (corner.y() - cardCorner.y()) * PointsPerInch;
                content += "q 1 0 0 1 " + Number(dx) + ' ' + Number(dy) + " cm /Card Do Q\n";
            }
            // The sheet's own drawing comes after the cards, so it lands on top of them.
            content += "/Sheet Do\n";
            // Sheets with identical placements and forms share one content stream object.
            const int contentObject = Shared(FContents, content, [this, &content](int number) {
                FWriter.Write(number, "<< /Length " + QByteArray::number(content.size()) + " >>", &content);
            });
            const QByteArray resources = "<< /XObject << /Card " + QByteArray::number(cardForm) + " 0 R /Sheet "
                + QByteArray::number(sheetForm) + " 0 R >> >>";
            const int resourcesObject =
                Shared(FResources, resources, [this, &resources](int number) { FWriter.Write(number, resources); });
            const int pageObject = FWriter.Reserve();
            // The new page keeps the source sheet's MediaBox text unchanged.
            FWriter.Write(pageObject, "<<\n/Type /Page\n/Parent " + QByteArray::number(pageTree) + " 0 R\n/Contents "
                                          + QByteArray::number(contentObject) + " 0 R\n/Resources "
                                          + QByteArray::number(resourcesObject) + " 0 R\n/MediaBox "
                                          + TPdfSource::Value(FSource.Object(page).Body, "/MediaBox") + "\n>>");
            kids += QByteArray::number(pageObject) + " 0 R\n";
        }
        FWriter.Write(pageTree, "<<\n/Type /Pages\n/Kids [\n" + kids + "]\n/Count "
                                    + QByteArray::number(sheetCorners.size()) + "\n>>");
        FWriter.Write(catalog, "<<\n/Type /Catalog\n/Pages " + QByteArray::number(pageTree) + " 0 R\n>>");
        // Info is copied before CopyPending, so that its objects get written as well.
        const int info = FSource.Info() ? Copied(FSource.Info()) : 0;
        CopyPending();
        return FWriter.Finish(catalog, info);
    }

private:
    // A page's content as a form with the page's resources; a page that
    // draws the same as an earlier one shares that one's form.
    int PageAsForm(int page)
    {
        const QByteArray &body = FSource.Object(page).Body;
        const TPdfSource::TObject &content = FSource.Object(TPdfSource::Reference(body, "/Contents"));
        const QByteArray &resources = FSource.Object(TPdfSource::Reference(body, "/Resources")).Body;
        if (!content.HasStream)
            throw EQuandrelError(QStringLiteral("The PDF writer's output has a page without its content."));
        // The key joins the content stream with the resources body, so two pages share a form only
        // when both match.
        const QByteArray key = content.Stream + '\0' + resources;
        return Shared(FForms, key, [&](int number) {
            QByteArray dictionary = "<<\n/Type /XObject\n/Subtype /Form\n/BBox " + TPdfSource::Value(body, "/MediaBox")
                + "\n/Resources " + QByteArray::number(Copied(TPdfSource::Reference(body, "/Resources"))) + " 0 R\n";
            const QByteArray filter = TPdfSource::Value(content.Body, "/Filter");
            // The filter is kept, so a compressed stream is copied as it is and still decodes.
            if (!filter.isEmpty())
                dictionary += "/Filter " + filter + '\n';
            dictionary += "/Length " + QByteArray::number(content.Stream.size()) + "\n>>";
            FWriter.Write(number, dictionary, &content.Stream);
        });
    }

    // The object that holds this text, written by write when it is new.
    template <class Write>
    int Shared(QHash<QByteArray, int> &known, const QByteArray &key, Write write)
    {
        const auto found = known.constFind(key);
        if (found != known.constEnd())
            return *found;
        // The number is recorded before write runs, so any later request with the same key returns
        // it.
        const int number = FWriter.Reserve();
        known.insert(key, number);
        write(number);
        return number;
    }

    // The number a source object gets in the result; it and what it refers
    // to are copied as they are, with their references renumbered.
    int Copied(int sourceNumber)
    {
        const auto found = FCopies.constFind(sourceNumber);
        if (found != FCopies.constEnd())
            return *found;
        const int number = FWriter.Reserve();
        FCopies.insert(sourceNumber, number);
        FPending.append(sourceNumber);
        return number;
    }

    void CopyPending()
    {
        while (!FPending.isEmpty()) {
            // Each source number is queued only once, so reference cycles still end. An object's
            // references get numbers before it is written, so Renumbered finds a new number for
            // each.
            const int sourceNumber = FPending.takeLast();
            const TPdfSource::TObject &object = FSource.Object(sourceNumber);
            for (const int reference : TPdfSource::References(object.Body))
                Copied(reference);
            FWriter.Write(FCopies.value(sourceNumber), TPdfSource::Renumbered(object.Body, FCopies),
                          object.HasStream ? &object.Stream : nullptr);
        }
    }

    TPdfSource FSource;
    TPdfWriter FWriter;
    QHash<int, int> FCopies;
    QVector<int> FPending;
    QHash<QByteArray, int> FForms;
    QHash<QByteArray, int> FContents;
    QHash<QByteArray, int> FResources;
};

} // namespace

QByteArray TPdfCardComposer::Compose(const QByteArray &source, QPointF cardCorner,
                                     const QVector<QVector<QPointF>> &sheetCorners)
{
    // Each call uses a fresh composition, so numbering and sharing never carry over between
    // documents.
    return TComposition(source).Compose(cardCorner, sheetCorners);
}
