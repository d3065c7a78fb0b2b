/*
 * Computes a shape surface's gradient bands and texture tile sizes: Ends orders the two colours,
 * BandColor interpolates each channel between them, and BandRect cuts the area into 256 strips
 * whose shared edges leave no gap or overlap.
 */
#include "objects/graphics/SurfaceFill.h"

#include "platform/WinMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace SurfaceFill {

namespace {

// The band edge i/256 of the length, in 64 bits so that no length overflows.
int BandEdge(int band, int length)
{
    // Adding half a band before dividing rounds band × length / 256 half up: length 100 puts band
    // 3's edge at 856 / 512 = 1, and band 256 ends exactly at 100.
    return int((qint64(band) * length * 2 + GradientBands) / (2 * GradientBands));
}

int Channel(int first, int last, int band)
{
    return first + WinMath::MulDiv(band, last - first, GradientBands - 1);
}

int AtLeastOne(double value)
{
    // The floor of 1 keeps a tiny zoom from giving an empty tile; the top bound keeps a huge
    // product inside int.
    return int(std::clamp(value, 1.0, double(std::numeric_limits<int>::max())));
}

} // namespace

TGradientEnds Ends(TFillDirection direction, QRgb from, QRgb to)
{
    switch (direction) {
    case TFillDirection::gdDown:
    case TFillDirection::gdRight: return {from, to};
    case TFillDirection::gdUp:
    case TFillDirection::gdLeft: break;
    }
    return {to, from};
}

QRgb BandColor(const TGradientEnds &ends, int band)
{
    return qRgb(Channel(qRed(ends.First), qRed(ends.Last), band),
                Channel(qGreen(ends.First), qGreen(ends.Last), band),
                Channel(qBlue(ends.First), qBlue(ends.Last), band));
}

TRect BandRect(TFillDirection direction, int band, QSize area)
{
    switch (direction) {
    case TFillDirection::gdLeft:
    case TFillDirection::gdRight:
        return {BandEdge(band, area.width()), 0, BandEdge(band + 1, area.width()), area.height()};
    case TFillDirection::gdUp:
    case TFillDirection::gdDown: break;
    }
    return {0, BandEdge(band, area.height()), area.width(), BandEdge(band + 1, area.height())};
}

QSize TileSize(QSize picture, float zoom)
{
    // At zoom 1 the picture's size comes back unscaled, without the one-pixel floor.
    if (zoom == 1.0f)
        return picture;
    return QSize(AtLeastOne(std::trunc(picture.width() * double(zoom))),
                 AtLeastOne(std::trunc(picture.height() * double(zoom))));
}

QSize PrintTileSize(QSize picture, double scaleX, double scaleY)
{
    return QSize(AtLeastOne(std::round(picture.width() * scaleX)), AtLeastOne(std::round(picture.height() * scaleY)));
}

} // namespace SurfaceFill
