/*
 * Describes text fonts as stored values and turns them into QFonts for drawing. Height is the
 * stored measure, and Size is derived from it through the screen's pixels per inch. ToQFont scales
 * through the point size at a zoom and resolves the face through TSymbolFont, whose translation
 * DrawnText applies to the text drawn with it.
 */
#include "core/TFont.h"

#include "core/PropertyBuilder.h"
#include "platform/Screen.h"
#include "platform/TSymbolFont.h"
#include "platform/WinMath.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

TFont::TFont()
    : FColor(TColors::clWindowText),
      FHeight(-WinMath::MulDiv(10, Screen::PixelsPerInch, 72)),
      FName(QStringLiteral("Arial"))
{
}

const TPropertyTable &TFont::Properties()
{
    static const TPropertyTable table({
        Prop::Color("Color", Prop::Methods(&TFont::Color, &TFont::SetColor)),
        Prop::Integer("Height", Prop::Methods(&TFont::Height, &TFont::SetHeight)),
        Prop::String("Name", Prop::Methods(&TFont::Name, &TFont::SetName)),
        Prop::Enumeration("Pitch", Prop::Methods(&TFont::Pitch, &TFont::SetPitch), TFontPitch::fpDefault),
        Prop::NotStored(Prop::Integer("Size", Prop::Methods(&TFont::Size, &TFont::SetSize))),
        Prop::FontStyleSet("Style", Prop::Methods(&TFont::Style, &TFont::SetStyle)),
    });
    return table;
}

qint32 TFont::Size() const
{
    return -WinMath::MulDiv(FHeight, 72, Screen::PixelsPerInch);
}

void TFont::SetSize(qint32 points)
{
    SetHeight(-WinMath::MulDiv(points, Screen::PixelsPerInch, 72));
}

void TFont::Assign(const TFont &source)
{
    // An identical font returns before PropertyChanged, so assigning the same font raises no
    // notification.
    if (SameAs(source))
        return;
    FColor = source.FColor;
    FHeight = source.FHeight;
    FName = source.FName;
    FPitch = source.FPitch;
    FStyle = source.FStyle;
    PropertyChanged();
}

bool TFont::SameAs(const TFont &other) const
{
    return FColor == other.FColor && FHeight == other.FHeight && FName == other.FName && FPitch == other.FPitch
        && FStyle == other.FStyle;
}

namespace {

// A positive height is the whole cell (ascent plus descent); find the
// character height that gives that cell in this face.
int CharacterHeightForCell(const QFont &font, int cellHeight)
{
    // Measured at 100 pixels: if the cell there is 115, a cell of 23 gives a character height of
    // 20. The result is at least 1, and a face with no measurable cell takes the height as it is.
    QFont reference = font;
    reference.setPixelSize(100);
    const QFontMetricsF metrics(reference);
    const qreal cell = metrics.ascent() + metrics.descent();
    return cell > 0 ? qMax(1, int(std::lround(cellHeight * 100.0 / cell))) : cellHeight;
}

} // namespace

QString TFont::DrawnText(const QString &text) const
{
    return TSymbolFont::Resolve(FName).Translate(text);
}

QFont TFont::ToQFont(float zoom) const
{
    QFont font(TSymbolFont::Resolve(FName).Family());
    font.setBold(FStyle.contains(TFontStyle::fsBold));
    font.setItalic(FStyle.contains(TFontStyle::fsItalic));
    font.setUnderline(FStyle.contains(TFontStyle::fsUnderline));
    font.setStrikeOut(FStyle.contains(TFontStyle::fsStrikeOut));
    if (FPitch == TFontPitch::fpFixed) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
    }
    qint32 height = FHeight;
    // Zoom goes through whole points: size 10 at zoom 1.5 is 15 points, 20 pixels at 96 pixels per
    // inch. At zoom 1 the stored height is used unchanged.
    if (zoom != 1.0f)
        height = -WinMath::MulDiv(int(Size() * zoom), Screen::PixelsPerInch, 72);
    // A height from a damaged file may be anything: the face is drawn no
    // larger than any card could show, and INT_MIN is never negated.
    constexpr qint32 MaxPixels = 8192;
    height = std::clamp(height, -MaxPixels, MaxPixels);
    // A negative height is the character height itself, while a positive one is a cell height
    // converted by CharacterHeightForCell.
    if (height < 0)
        font.setPixelSize(-height);
    else if (height > 0)
        font.setPixelSize(CharacterHeightForCell(font, height));
    else
        font.setPixelSize(-WinMath::MulDiv(-10, Screen::PixelsPerInch, 72)); // no height: the 10-point default
    return font;
}
