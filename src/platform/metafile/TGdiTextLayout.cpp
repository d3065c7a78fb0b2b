/*
 * Works out where one text string lands on the device. The font is made at a fixed reference pixel
 * size, and a transform scales that layout to the requested em height, stretches it across for an
 * explicit width, rotates it by the escapement and moves it to the anchor. Positions, width,
 * ascent and descent are all kept in reference-size layout units, so the canvas draws at reference
 * size under ToDevice and the whole string scales as one.
 */
#include "platform/metafile/TGdiTextLayout.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

QFont ReferenceFont(const TGdiFont &font, int pixelSize)
{
    // An empty face name lets the system choose, as Windows does.
    QFont result(font.FaceName.isEmpty() ? QStringLiteral("Arial") : font.FaceName);
    result.setPixelSize(pixelSize);
    // A weight of zero or less leaves the face's default; others are clamped to 1..1000 and handed
    // to Qt as they are.
    if (font.Weight > 0)
        result.setWeight(QFont::Weight(qBound(1, font.Weight, 1000)));
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    result.setStrikeOut(font.StrikeOut);
    return result;
}

double HorizontalOffset(quint32 textAlign, double width)
{
    switch (textAlign & Gdi::TA_HORIZONTAL_MASK) {
    case Gdi::TA_CENTER: return -width / 2;
    case Gdi::TA_RIGHT: return -width;
    default: return 0;
    }
}

double BaselineOffset(quint32 textAlign, double ascent, double descent)
{
    switch (textAlign & Gdi::TA_VERTICAL_MASK) {
    case Gdi::TA_BASELINE: return 0;
    case Gdi::TA_BOTTOM: return -descent;
    // Top and any other vertical alignment move the baseline down by the ascent, so the cell's top
    // sits at the anchor.
    default: return ascent;
    }
}

} // namespace

TGdiTextLayout::TGdiTextLayout(const TGdiFont &font, quint32 textAlign, const QString &text, QPointF anchor,
                               QPointF deviceScale, double defaultEmHeight, const QVector<double> &advances)
    : FFont(ReferenceFont(font, ReferencePixelSize))
{
    const QFontMetricsF metrics(FFont);
    const double cell = metrics.ascent() + metrics.descent();
    double emHeight = defaultEmHeight;
    // A negative height is the em itself; a positive one is the whole cell, so it is scaled by em
    // over cell measured on the reference font. Example: cell 300 at em 256, height 30 at scale 1
    // gives 30 * 256 / 300 = 25.6. Zero keeps defaultEmHeight.
    if (font.Height < 0)
        emHeight = -font.Height * deviceScale.y();
    else if (font.Height > 0 && cell > 0)
        emHeight = font.Height * deviceScale.y() * ReferencePixelSize / cell;
    const double scale = emHeight / ReferencePixelSize;
    double stretch = 1;
    // The stretch makes the average character width, once scaled, come out at the requested width
    // in device units.
    if (font.Width != 0 && metrics.averageCharWidth() > 0)
        stretch = std::abs(font.Width) * deviceScale.x() / (metrics.averageCharWidth() * scale);
    FScaleX = scale * stretch;

    FAscent = metrics.ascent();
    FDescent = metrics.descent();
    // Each logical advance becomes device units and is then divided by FScaleX, so ToDevice scales
    // it back to exactly its device distance.
    if (!advances.isEmpty() && advances.size() >= text.size()) {
        double x = 0;
        for (int i = 0; i < text.size(); ++i) {
            FPositions.append(x);
            x += advances[i] * deviceScale.x() / FScaleX;
        }
        FWidth = x;
    } else {
        FWidth = metrics.horizontalAdvance(text);
    }
    FOrigin = QPointF(HorizontalOffset(textAlign, FWidth), BaselineOffset(textAlign, FAscent, FDescent));
    // Scale, then rotation (negated because device y points down), then the move, so the text
    // turns about the anchor.
    FToDevice = QTransform::fromScale(FScaleX, scale) * QTransform().rotate(-font.Escapement / 10.0)
        * QTransform::fromTranslate(anchor.x(), anchor.y());
}

QRectF TGdiTextLayout::Cell() const
{
    return QRectF(FOrigin.x(), FOrigin.y() - FAscent, FWidth, FAscent + FDescent);
}

double TGdiTextLayout::DeviceWidth() const
{
    return FWidth * FScaleX;
}
