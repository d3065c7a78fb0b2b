/*
 * Builds the screen and print paint contexts and converts object pixels to positions on the page.
 * On screen every conversion returns its input unchanged. In print, a card pixel is first turned
 * into inches from the paper's corner, using Screen::PixelsPerInch, and then into device pixels
 * through the device mapping. DevicePerPixel, DeviceBox and UseDevicePixels all derive from
 * DevicePoint, so they agree with one another.
 */
#include "core/TPaintContext.h"

#include "platform/Screen.h"

#include <QPainter>

// Print contexts leave editing aids off.
TPaintContext TPaintContext::ForPrint(const TDeviceMapping &device, QPointF cardOriginInches, const QRect &bounds)
{
    TPaintContext context;
    context.FPrinting = true;
    context.FDevice = device;
    context.FCardOrigin = cardOriginInches;
    context.FBounds = bounds;
    return context;
}

TPaintContext TPaintContext::ForSurface()
{
    TPaintContext context;
    context.FEditingAids = true;
    return context;
}

// For example, bounds 100 pixels wide over a device box 625 pixels wide give 6.25 device pixels
// per object pixel.
QSizeF TPaintContext::DevicePerPixel() const
{
    if (!FPrinting)
        return QSizeF(1.0, 1.0);
    // The same quotient the report stretches the drawing by; an object
    // without extent prints nothing, so any finite scale serves it.
    const auto ratio = [](int devicePixels, int objectPixels) {
        // A zero extent on either side falls back to 1.0, which avoids a division by zero.
        return devicePixels != 0 && objectPixels != 0 ? qreal(devicePixels) / objectPixels : 1.0;
    };
    const QRect box = DeviceBox();
    return QSizeF(ratio(box.width(), FBounds.width()), ratio(box.height(), FBounds.height()));
}

QPointF TPaintContext::CardPixelInches(QPoint cardPixel) const
{
    const double ppi = Screen::PixelsPerInch;
    return QPointF(FCardOrigin.x() + cardPixel.x() / ppi, FCardOrigin.y() + cardPixel.y() / ppi);
}

// The far corner is taken at topLeft plus the size, not at QRect::bottomRight, which lies one
// pixel short.
QRectF TPaintContext::InchBounds() const
{
    return QRectF(CardPixelInches(FBounds.topLeft()),
                  CardPixelInches(FBounds.topLeft() + QPoint(FBounds.width(), FBounds.height())));
}

// For example, a corner at 10.4 device pixels rounds to 10 and a point at 13.7 rounds to 14,
// giving 4; rounding the raw difference of 3.3 would give 3, off by one from where the report puts
// the point.
QPoint TPaintContext::DevicePoint(QPoint objectPixel) const
{
    if (!FPrinting)
        return objectPixel;
    // Both ends round on their own, as the report rounds every position it is given.
    const QPointF corner = CardPixelInches(FBounds.topLeft());
    const QPointF point = CardPixelInches(FBounds.topLeft() + objectPixel);
    return QPoint(FDevice.XI2D(point.x()) - FDevice.XI2D(corner.x()),
                  FDevice.YI2D(point.y()) - FDevice.YI2D(corner.y()));
}

QRect TPaintContext::DeviceBox() const
{
    const QPoint farCorner = DevicePoint(QPoint(FBounds.width(), FBounds.height()));
    return QRect(0, 0, farCorner.x(), farCorner.y());
}

// Dividing by the device-per-pixel scale cancels the report's stretch. For example, a scale of
// 6.25 becomes a painter scale of 0.16, so one painter unit is one device pixel.
void TPaintContext::UseDevicePixels(QPainter &painter) const
{
    if (!FPrinting)
        return;
    const QSizeF scale = DevicePerPixel();
    painter.scale(1.0 / scale.width(), 1.0 / scale.height());
}
