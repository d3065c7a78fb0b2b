#pragma once

#include "core/Enumerations.h"
#include "platform/TRect.h"

#include <QRgb>
#include <QSize>

// The arithmetic of a shape's surface: the gradient's 256 bands and the
// texture's tiles. Pure functions, so that band colours and edges can be
// checked without drawing.
namespace SurfaceFill {

constexpr int GradientBands = 256;

struct TGradientEnds
{
    QRgb First;
    QRgb Last;
};

// The colours of band 0 (top or left) and band 255 (bottom or right): a
// gradient runs from "from" to "to" down and right, and the other way up and left.
TGradientEnds Ends(TFillDirection direction, QRgb from, QRgb to);

// Band `band`'s colour: each channel start + MulDiv(band, delta, 255), so
// band 0 is exactly the first colour and band 255 exactly the last.
QRgb BandColor(const TGradientEnds &ends, int band);

// Band `band`'s rectangle on an area of the given size: rows for up and down,
// columns for left and right. On an area narrower than 256 pixels some bands are empty.
TRect BandRect(TFillDirection direction, int band, QSize area);

// A texture's tile on screen: the picture's size, scaled by the zoom
// (truncated) and at least 1 pixel each way so that tiling always advances.
QSize TileSize(QSize picture, float zoom);

// A printed tile: the picture's size times the device pixels per screen
// pixel, rounded, at least 1 each way.
QSize PrintTileSize(QSize picture, double scaleX, double scaleY);

} // namespace SurfaceFill
