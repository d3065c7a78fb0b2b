#pragma once

#include "core/Enumerations.h"
#include "objects/graphics/SurfaceFill.h"

#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;
class TDeviceMapping;

// Paints a gradient or texture surface over an area of the painter, inside
// whatever clip the caller set (a shape's outline, a text's letters). The
// multi-purpose shape and the special-effects text share it. The bands run
// across one axis only, so the screen's gradient is kept as a strip one pixel
// thick, stretched over the area: an ordinary repaint is one copy, and the
// memory it takes follows the object's length, not its area.
class TSurfacePainter
{
public:
    // The gradient over (0, 0) to size, from the cached strip.
    void PaintGradient(QPainter &painter, QSize size, TFillDirection direction, const SurfaceFill::TGradientEnds &ends);
    // On paper the 256 bands are drawn as they are over the area in device
    // pixels, so the last band reaches the paper and the page stays vectors.
    static void PrintGradient(QPainter &painter, const QRect &area, TFillDirection direction,
                              const SurfaceFill::TGradientEnds &ends);
    // Tiles from (0, 0) across the area, each the picture's size at the zoom.
    static void PaintTexture(QPainter &painter, const QImage &picture, QSize area, float zoom);
    // Tiles from the area's corner in device pixels, at the device's
    // resolution, each overlapping its neighbours by a hundredth of an inch.
    static void PrintTexture(QPainter &painter, const TDeviceMapping &device, const QRect &area,
                             const QImage &picture);

private:
    QImage FGradientStrip;
    QSize FGradientSize;
    TFillDirection FGradientDirection = TFillDirection::gdUp;
    QRgb FGradientFirst = 0;
    QRgb FGradientLast = 0;
};
