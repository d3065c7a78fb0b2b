#pragma once

#include "platform/TDeviceMapping.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

class QPainter;

// Where an object's one drawing routine draws to. By default the screen (or
// a picture or preview of it): one device pixel per object pixel. In print
// the drawing is made at the object's pixel size and stretched over its
// place on the page; the few things that print differently (pen widths in
// hundredths of an inch, geometry rounded on the page's own pixels, bitmaps
// at full resolution) read what they need from here.
class TPaintContext
{
public:
    TPaintContext() = default;
    // For the object whose bounds (card pixels) are given, on a card whose
    // top-left corner lies cardOriginInches from the paper's corner.
    static TPaintContext ForPrint(const TDeviceMapping &device, QPointF cardOriginInches, const QRect &bounds);
    // For the design surface, where objects may show what helps editing them
    // (a placeholder for empty text) that export, preview and print leave out.
    static TPaintContext ForSurface();

    bool Printing() const { return FPrinting; }
    bool ShowsEditingAids() const { return FEditingAids; }
    // On screen an object shows only within its bounds; on the page shapes'
    // outlines and lines' pens that reach past the bounds print whole.
    bool ClipsToBounds() const { return !FPrinting; }
    const TDeviceMapping &Device() const { return FDevice; }

    // Device pixels per object pixel along each axis: the scale at which the
    // drawing lands on the page (one on screen). Kinds that make
    // gradients or textures can make them at this resolution.
    QSizeF DevicePerPixel() const;
    // Where a card pixel lies on the paper, in inches.
    QPointF CardPixelInches(QPoint cardPixel) const;
    // In print, the object's bounds on the paper, in inches.
    QRectF InchBounds() const;
    // The device pixel a point of the object (in its own pixels) falls on,
    // counted from the device pixel of the object's top-left corner and
    // rounded as the report rounds; on screen the point itself.
    QPoint DevicePoint(QPoint objectPixel) const;
    // In print, the object's bounds in those device pixels.
    QRect DeviceBox() const;
    // Lets the painter take device pixels from here on, so that print
    // geometry lands on the page's pixels exactly; nothing on screen.
    void UseDevicePixels(QPainter &painter) const;

private:
    bool FPrinting = false;
    bool FEditingAids = false;
    TDeviceMapping FDevice;
    QPointF FCardOrigin;
    QRect FBounds;
};
