/*
 * Implements the card layout's checks and conversions. It applies a stock's geometry to a layout
 * and captures a layout as a named row, validates the sizes and pitches, maps paper codes to sizes
 * and list entries, and converts lengths between inches, millimetres, stored thousandths and
 * display text. Stock lookups go to TCardStocks::Shipped on each call. Two roundings are used:
 * half to even for screen pixels and stored thousandths, and halves away from zero for decimal
 * text and millimetre entries.
 */
#include "printing/TCardLayout.h"

#include "platform/Screen.h"
#include "platform/WinMath.h"
#include "printing/TCardStocks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double MillimetresPerInch = 25.4;
// Millimetres become inches by multiplying with this factor, never by
// dividing by 25.4: the two can differ in the last bit, and the rounding of
// millimetre entries depends on it.
constexpr double InchesPerMillimetre = 0.039370078740157480314;

// Decimal rounding as the number formatting does it: to the nearest, halves
// away from zero.
double roundToDecimals(double value, int decimals)
{
    // std::round takes halves away from zero, so at 0 decimals 2.5 gives 3 and -2.5 gives -3.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale + 0.0; // + 0.0 turns -0 into 0
}

QString formatDecimals(double value, int maxDecimals, int minDecimals)
{
    // Prints every decimal, then drops trailing zeros while more than minDecimals remain. With 3
    // and 1, the value 2.5 prints as "2.500" and ends as "2.5", and 3 ends as "3.0".
    QString text = QString::number(roundToDecimals(value, maxDecimals), 'f', maxDecimals);
    const qsizetype point = text.indexOf(u'.');
    while (text.size() - point - 1 > minDecimals && text.endsWith(u'0'))
        text.chop(1);
    return text;
}

} // namespace

const TCardLayout::TPredefined *TCardLayout::Predefined(int index)
{
    return TCardStocks::Shipped().Find(index);
}

QStringList TCardLayout::PredefinedNames()
{
    QStringList names;
    for (const TPredefined &row : TCardStocks::Shipped().Entries())
        names.append(row.Name);
    return names;
}

bool TCardLayout::ApplyPredefined(int index)
{
    const TPredefined *row = Predefined(index);
    if (row)
        ApplyPredefined(*row);
    return row != nullptr;
}

void TCardLayout::ApplyPredefined(const TPredefined &row)
{
    // The stock's Index, Name, Maker, Product and Description are not copied.
    Papersize = row.Papersize;
    Width = row.Width;
    Height = row.Height;
    TopMargin = row.TopMargin;
    LeftMargin = row.LeftMargin;
    HPitch = row.HPitch;
    VPitch = row.VPitch;
    Across = row.Across;
    Down = row.Down;
}

TCardLayout::TPredefined TCardLayout::AsCustom(const QString &name) const
{
    // Index stays -1 and the maker, product and description stay empty from TPredefined's
    // defaults, marking the row as the user's own.
    TPredefined row;
    row.Name = name;
    row.Papersize = Papersize;
    row.Width = Width;
    row.Height = Height;
    row.TopMargin = TopMargin;
    row.LeftMargin = LeftMargin;
    row.HPitch = HPitch;
    row.VPitch = VPitch;
    row.Across = Across;
    row.Down = Down;
    return row;
}

QString TCardLayout::ValidationMessage() const
{
    // Checks run in this order and the first failure wins. A pitch is checked only when there are
    // two or more cards in its direction, so a single column may have any horizontal pitch.
    if (Height < 0.3)
        return QStringLiteral("Card Height must be at least .3 inches (or 7mm)");
    if (Width < 0.5)
        return QStringLiteral("Card Width must be at least .5 inch (or 13mm)");
    if (Across >= 2 && HPitch < Width)
        return QStringLiteral("Horizontal Pitch must be at least = Card Width");
    if (Down >= 2 && VPitch < Height)
        return QStringLiteral("Vertical Pitch must be at least = Card Height");
    return QString();
}

QSize TCardLayout::ScreenSize() const
{
    // A 3.5 by 2 inch card gives 336 by 192 pixels. For sizes that land on a half, half-even
    // rounding takes 0.5 to 0 and 1.5 to 2.
    return QSize(WinMath::RoundHalfEven(double(Screen::PixelsPerInch) * Width),
                 WinMath::RoundHalfEven(double(Screen::PixelsPerInch) * Height));
}

QSizeF TCardLayout::PaperSizeInches() const
{
    if (Papersize == PapersizeLetter)
        return QSizeF(8.5, 11.0);
    return QSizeF(8.268, 11.69);
}

QStringList TCardLayout::PaperListEntries()
{
    return {QStringLiteral("Letter (8.5 x 11\")"), QStringLiteral("A4 (210 x 297mm)"), QString()};
}

int TCardLayout::PaperListIndex(int papersize)
{
    if (papersize == PapersizeLetter)
        return 0;
    if (papersize == PapersizeA4)
        return 1;
    return -1;
}

int TCardLayout::PapersizeOfListEntry(int entry, int currentPapersize)
{
    if (entry == 0)
        return PapersizeLetter;
    if (entry == 1)
        return PapersizeA4;
    return currentPapersize;
}

int TCardLayout::ToThousandths(float inches)
{
    // The float is widened to double before scaling, so the rounded value is the float's exact
    // value times 1000.
    return WinMath::RoundHalfEven(double(inches) * 1000.0);
}

float TCardLayout::FromThousandths(int thousandths)
{
    // The product is formed in double and then narrowed, so 750 gives 0.75f.
    return float(thousandths * 0.001);
}

double TCardLayout::InchesToMillimetres(double inches)
{
    return inches * MillimetresPerInch;
}

double TCardLayout::MillimetresToInches(double millimetres)
{
    return millimetres * InchesPerMillimetre;
}

float TCardLayout::RoundToThousandths(double inches)
{
    // Seven significant digits leave fewer than three decimals only from
    // 10000 inches on.
    int decimals = 3;
    // Zero, infinities and NaN keep three decimals. Otherwise integerDigits counts the digits
    // before the point. For 12.3456 that is 2, and min(3, 5) keeps 3 decimals. For 12345.6 it is
    // 5, leaving 2 decimals. For 0.5 it is 0, and 3 decimals stay.
    if (inches != 0.0 && std::isfinite(inches)) {
        const int integerDigits = int(std::floor(std::log10(std::fabs(inches)))) + 1;
        decimals = std::min(decimals, 7 - integerDigits);
    }
    return float(roundToDecimals(inches, decimals));
}

QString TCardLayout::FormatInches(double inches)
{
    return formatDecimals(inches, 3, 1);
}

QString TCardLayout::FormatMillimetres(double millimetres)
{
    return formatDecimals(millimetres, 2, 2);
}

bool TCardLayout::operator==(const TCardLayout &other) const
{
    // Every field takes part, including the chosen stock, the own layout's name, the paper and the
    // unit. Lengths are compared with exact float equality.
    return Height == other.Height && Width == other.Width && Across == other.Across && Down == other.Down
        && TopMargin == other.TopMargin && LeftMargin == other.LeftMargin && HPitch == other.HPitch
        && VPitch == other.VPitch && PredefLayout == other.PredefLayout && CustomLayout == other.CustomLayout
        && Papersize == other.Papersize && UseMM == other.UseMM;
}
