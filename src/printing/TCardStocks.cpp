/*
 * Builds the list of card stocks the layout dialog offers from a JSON file whose top-level object
 * holds a "stocks" array, with built-in rows as a fallback. Shipped reads the file on its first
 * call and caches the list in a function-local optional. UseFile switches the file and drops that
 * cache. Each entry goes through a TStockReader, which keeps only the first problem it meets and
 * then checks the geometry against the layout rules and the paper. A refused entry among the first
 * OriginalCount is replaced by its built-in row, and a later one is dropped, with a warning each
 * time.
 */
#include "printing/TCardStocks.h"

#include "platform/TProgramFolder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QtGlobal>

#include <cmath>
#include <optional>

namespace {

// The fourteen stocks of the first releases, for when the file cannot give
// them; the shipped file starts with the same rows.
struct TOriginalStock
{
    const char *Name;
    const char *Product;
    const char *Description;
    int Papersize;
    float Width;
    float Height;
    float TopMargin;
    float LeftMargin;
};

constexpr TOriginalStock OriginalStocks[TCardStocks::OriginalCount] = {
    {"Avery Business Card 5371 (Letter Size Paper)", "5371", "Business Cards", 1, 3.5f, 2.0f, 0.5f, 0.75f},
    {"Avery Business Card 5372 (Letter Size Paper)", "5372", "Business Cards", 1, 3.5f, 2.0f, 0.5f, 0.75f},
    {"Avery Business Card 5376 - Ivory (Letter Size Paper)", "5376", "Business Cards, Ivory", 1, 3.5f, 2.0f, 0.5f,
     0.75f},
    {"Avery Business Card 5377 - Gray (Letter Size Paper)", "5377", "Business Cards, Gray", 1, 3.5f, 2.0f, 0.5f, 0.75f},
    {"Avery Business Card 5911 (Letter Size Paper)", "5911", "Business Cards", 1, 3.5f, 2.0f, 0.5f, 0.75f},
    {"Avery Business Card 8371 Ink Jet (Letter Size Paper)", "8371", "Ink Jet Business Cards", 1, 3.5f, 2.0f, 0.5f,
     0.75f},
    {"Avery Business Card 8372 Ink Jet (Letter Size Paper)", "8372", "Ink Jet Business Cards", 1, 3.5f, 2.0f, 0.5f,
     0.75f},
    {"Avery Business Card 8376 Ink Jet - Ivory (Letter Size Paper)", "8376", "Ink Jet Business Cards, Ivory", 1, 3.5f,
     2.0f, 0.5f, 0.75f},
    {"Avery Business Card 8377 Ink Jet - Gray (Letter Size Paper)", "8377", "Ink Jet Business Cards, Gray", 1, 3.5f,
     2.0f, 0.5f, 0.75f},
    {"Avery Business Card L7413 (A4 Size Paper)", "L7413", "Business Cards", 9, 3.543f, 2.0f, 0.846f, 0.591f},
    {"Avery Business Card L7414 (A4 Size Paper)", "L7414", "Business Cards", 9, 3.543f, 2.047f, 0.728f, 0.591f},
    {"Avery Business Card L7415 (A4 Size Paper)", "L7415", "Business Cards", 9, 3.543f, 2.047f, 0.728f, 0.591f},
    {"Avery Business Card L7417 (A4 Size Paper)", "L7417", "Business Cards", 9, 3.543f, 2.126f, 0.531f, 0.591f},
    {"Avery Business Card L7419 (A4)", "L7419", "Business Cards", 9, 3.543f, 2.126f, 0.531f, 0.591f},
};

// Every original sheet is 2 across and 5 down, without gaps.
TCardLayout::TPredefined originalStock(int index)
{
    const TOriginalStock &row = OriginalStocks[index];
    TCardLayout::TPredefined stock;
    // The index is the array position, the same number a file entry in that position gets, so
    // PredefLayout names the same stock either way.
    stock.Index = index;
    stock.Name = QString::fromLatin1(row.Name);
    stock.Maker = QStringLiteral("Avery");
    stock.Product = QString::fromLatin1(row.Product);
    stock.Description = QString::fromLatin1(row.Description);
    stock.Papersize = row.Papersize;
    stock.Width = row.Width;
    stock.Height = row.Height;
    stock.TopMargin = row.TopMargin;
    stock.LeftMargin = row.LeftMargin;
    stock.HPitch = row.Width;
    stock.VPitch = row.Height;
    stock.Across = 2;
    stock.Down = 5;
    return stock;
}

// The file is a short list; anything far larger is not a stock file.
constexpr qint64 MaxFileSize = 4 * 1024 * 1024;
// Lengths are kept to the thousandth of an inch the settings file stores,
// so the cards may end that much past the paper.
constexpr double FitTolerance = 0.0005;

// Reads one entry; the reason for refusing it otherwise.
class TStockReader
{
public:
    explicit TStockReader(QJsonObject entry) : FEntry(std::move(entry)) {}

    // Every field is read even after a failure, so the reason kept is the first in this reading
    // order. The geometry is checked only when all fields were readable.
    std::optional<TCardLayout::TPredefined> Read(int index)
    {
        TCardLayout::TPredefined stock;
        stock.Index = index;
        // Maker and product must be non-empty texts. The description may be missing.
        stock.Maker = Text(u"maker", true);
        stock.Product = Text(u"product", true);
        stock.Description = Text(u"description", false);
        stock.Papersize = Paper();
        const bool millimetres = Unit();
        stock.Width = Length(u"width", millimetres, std::nullopt);
        stock.Height = Length(u"height", millimetres, std::nullopt);
        stock.TopMargin = Length(u"topMargin", millimetres, std::nullopt);
        stock.LeftMargin = Length(u"leftMargin", millimetres, std::nullopt);
        // Without a pitch the cards touch.
        stock.HPitch = Length(u"horizontalPitch", millimetres, stock.Width);
        stock.VPitch = Length(u"verticalPitch", millimetres, stock.Height);
        stock.Across = Count(u"across", TCardLayout::MaxAcross);
        stock.Down = Count(u"down", TCardLayout::MaxDown);
        // The name is read last so that a composed name can use the maker, product, description
        // and paper already read.
        stock.Name = Text(u"name", false);
        if (stock.Name.isEmpty())
            stock.Name = ComposedName(stock);
        if (FError.isEmpty())
            CheckGeometry(stock);
        if (!FError.isEmpty())
            return std::nullopt;
        return stock;
    }

    const QString &Error() const { return FError; }

private:
    void Fail(const QString &reason)
    {
        if (FError.isEmpty())
            FError = reason;
    }

    QString Text(QStringView key, bool required)
    {
        const QJsonValue value = FEntry.value(key);
        // A missing optional text is empty, but a present one must be a string. simplified() trims
        // and collapses whitespace, so a required "  " counts as empty and fails. A number yields
        // an empty text and fails as not a string.
        if (value.isUndefined() && !required)
            return QString();
        const QString text = value.toString().simplified();
        if (!value.isString() || (required && text.isEmpty()))
            Fail(QStringLiteral("\"%1\" must be a text%2")
                     .arg(key, required ? QStringLiteral(" that is not empty") : QString()));
        return text;
    }

    int Paper()
    {
        // A missing or non-string paper reads as empty, which matches neither name and fails. The
        // Letter code then returned is never used, because the entry is refused.
        const QString paper = FEntry.value(u"paper").toString();
        if (paper.compare(u"Letter", Qt::CaseInsensitive) == 0)
            return TCardLayout::PapersizeLetter;
        if (paper.compare(u"A4", Qt::CaseInsensitive) == 0)
            return TCardLayout::PapersizeA4;
        Fail(QStringLiteral("\"paper\" must be \"Letter\" or \"A4\""));
        return TCardLayout::PapersizeLetter;
    }

    bool Unit()
    {
        const QJsonValue unit = FEntry.value(u"unit");
        // A missing unit means inches. Any other value, including a non-string, fails.
        if (unit.isUndefined() || unit.toString() == u"in")
            return false;
        if (unit.toString() == u"mm")
            return true;
        Fail(QStringLiteral("\"unit\" must be \"in\" or \"mm\""));
        return false;
    }

    float Length(QStringView key, bool millimetres, std::optional<float> absent)
    {
        const QJsonValue value = FEntry.value(key);
        // Only the pitches pass a default, and it is the card size already converted, so it is not
        // converted again. For other lengths a missing key is not a double and fails.
        if (value.isUndefined() && absent)
            return *absent;
        const double number = value.toDouble(-1.0);
        // The range 0 to 1000 applies in the entry's own unit, before conversion. For example, 89
        // mm becomes 3.50393... inches and rounds to 3.504.
        if (!value.isDouble() || !std::isfinite(number) || number < 0.0 || number > 1000.0) {
            Fail(QStringLiteral("\"%1\" must be a length of 0 or more").arg(key));
            return 0.0f;
        }
        return TCardLayout::RoundToThousandths(millimetres ? TCardLayout::MillimetresToInches(number) : number);
    }

    int Count(QStringView key, int maximum)
    {
        // A missing or non-number count reads as 0 and fails. A count of 2.5 fails the
        // whole-number test, and NaN fails the range test because every comparison with it is
        // false.
        const double number = FEntry.value(key).toDouble(0.0);
        if (!(number >= 1.0 && number <= maximum) || number != std::floor(number)) {
            Fail(QStringLiteral("\"%1\" must be a whole number from 1 to %2").arg(key).arg(maximum));
            return 1;
        }
        return int(number);
    }

    static QString ComposedName(const TCardLayout::TPredefined &stock)
    {
        // A maker "M" with product "100", no description and A4 paper gives "M 100 (A4)".
        QStringList parts = {stock.Maker, stock.Product};
        if (!stock.Description.isEmpty())
            parts.append(stock.Description);
        const QString paper
            = stock.Papersize == TCardLayout::PapersizeA4 ? QStringLiteral("A4") : QStringLiteral("Letter");
        return parts.join(u' ') + QStringLiteral(" (%1)").arg(paper);
    }

    void CheckGeometry(const TCardLayout::TPredefined &stock)
    {
        // Applying the stock to a default layout runs the dialog's own checks, so a stock the
        // dialog would refuse is refused here too.
        TCardLayout layout;
        layout.ApplyPredefined(stock);
        const QString message = layout.ValidationMessage();
        if (!message.isEmpty()) {
            Fail(message);
            return;
        }
        const QSizeF paper = layout.PaperSizeInches();
        // The right edge is the left margin, plus Across - 1 pitches, plus one card. For example,
        // 0.75 + 1 × 3.5 + 3.5 = 7.75 inches, inside 8.5-inch Letter.
        const double right = double(stock.LeftMargin) + (stock.Across - 1) * double(stock.HPitch) + double(stock.Width);
        const double bottom = double(stock.TopMargin) + (stock.Down - 1) * double(stock.VPitch) + double(stock.Height);
        if (right > paper.width() + FitTolerance || bottom > paper.height() + FitTolerance)
            Fail(QStringLiteral("the cards reach past the paper (%1 x %2 inches)")
                     .arg(TCardLayout::FormatInches(right), TCardLayout::FormatInches(bottom)));
    }

    QJsonObject FEntry;
    QString FError;
};

std::optional<TCardStocks> &shippedStocks()
{
    // Stays empty until the first Shipped call, which then reads the file once.
    static std::optional<TCardStocks> stocks;
    return stocks;
}

QString &chosenFileName()
{
    static QString fileName;
    return fileName;
}

} // namespace

TCardStocks::TCardStocks(const QString &fileName)
{
    Read(fileName);
}

TCardStocks TCardStocks::BuiltIn()
{
    TCardStocks stocks;
    for (int i = 0; i < OriginalCount; ++i)
        stocks.FEntries.push_back(originalStock(i));
    return stocks;
}

const TCardStocks &TCardStocks::Shipped()
{
    std::optional<TCardStocks> &stocks = shippedStocks();
    // With no file chosen through UseFile, the shipped file in the art folder is read.
    if (!stocks)
        stocks.emplace(chosenFileName().isEmpty() ? ShippedFileName() : chosenFileName());
    return *stocks;
}

void TCardStocks::UseFile(const QString &fileName)
{
    chosenFileName() = fileName;
    // The next Shipped call reads the new file. Pointers an earlier Find returned point into the
    // list that reset destroys, so callers must look them up again.
    shippedStocks().reset();
}

QString TCardStocks::ShippedFileName()
{
    return TProgramFolder::ShippedArtFolder() + QStringLiteral("cardstocks.json");
}

const TCardLayout::TPredefined *TCardStocks::Find(int index) const
{
    // Looks up by the stored Index rather than by position, because dropped entries leave gaps and
    // later stocks keep their numbers.
    for (const TCardLayout::TPredefined &stock : FEntries) {
        if (stock.Index == index)
            return &stock;
    }
    return nullptr;
}

bool TCardStocks::Matches(const TCardLayout::TPredefined &stock, const QString &filter)
{
    // Every space-separated word of the filter must occur, ignoring case, somewhere in the joined
    // maker, product, description and name. An empty filter matches every stock, and "a4" matches
    // any stock whose name ends in "(A4)".
    const QString searched = QStringList{stock.Maker, stock.Product, stock.Description, stock.Name}.join(u' ');
    const QStringList words = filter.split(u' ', Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (!searched.contains(word, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

void TCardStocks::Warn(const QString &text)
{
    FWarnings.append(text);
    // The warning is also kept in FWarnings for the caller to show.
    qWarning("%s", qUtf8Printable(text));
}

void TCardStocks::Read(const QString &fileName)
{
    QFile file(fileName);
    QString problem;
    QJsonDocument document;
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
    } else if (file.size() > MaxFileSize) {
        problem = QStringLiteral("the file is too large");
    } else {
        QJsonParseError error{};
        document = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error != QJsonParseError::NoError)
            problem = error.errorString();
    }
    // After a failed open or parse the document is empty, so entries is empty too, but the first
    // problem found is kept. A top-level value that is not an object, a "stocks" that is not an
    // array, or an empty array also gives no entries.
    const QJsonArray entries = document.object().value(u"stocks").toArray();
    if (problem.isEmpty() && entries.isEmpty())
        problem = QStringLiteral("it holds no list \"stocks\"");
    if (!problem.isEmpty()) {
        Warn(QStringLiteral("The card stock file %1 cannot be used (%2); only the built-in stocks are offered.")
                 .arg(fileName, problem));
        // The whole list becomes the built-in rows and the file's entries are not read.
        FEntries = BuiltIn().FEntries;
        return;
    }
    for (int index = 0; index < entries.size(); ++index) {
        TStockReader reader(entries[index].toObject());
        if (std::optional<TCardLayout::TPredefined> stock = reader.Read(index)) {
            FEntries.push_back(*stock);
            continue;
        }
        // A non-object entry reads as an empty object, whose error would only name the first
        // missing field, so a clearer reason is given instead.
        const QString reason = entries[index].isObject() ? reader.Error() : QStringLiteral("it is not an object");
        // The built-in row takes the same index, so the stock keeps its place in the list and its
        // PredefLayout number.
        if (index < OriginalCount) {
            Warn(QStringLiteral("Card stock %1 of %2: %3; the built-in values are used.")
                     .arg(index)
                     .arg(fileName, reason));
            FEntries.push_back(originalStock(index));
        } else {
            Warn(QStringLiteral("Card stock %1 of %2: %3; it is left out.").arg(index).arg(fileName, reason));
        }
    }
    // A file cut short still offers every original stock.
    for (int index = int(entries.size()); index < OriginalCount; ++index)
        FEntries.push_back(originalStock(index));
}
