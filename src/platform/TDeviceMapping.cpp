/*
 * Converts paper inches to device pixels by subtracting the device's origin, scaling by the
 * resolution and rounding to the nearest pixel. For example, 1.5 inches with a 0.25-inch origin at
 * 600 dpi gives 750.
 */
#include "platform/TDeviceMapping.h"

#include <QtGlobal>
#include <cmath>

TDeviceMapping::TDeviceMapping(double dpiX, double dpiY, QPointF deviceOriginInches)
    : FDpiX(dpiX), FDpiY(dpiY), FDeviceOrigin(deviceOriginInches)
{
}

int TDeviceMapping::XI2D(double inches) const
{
    return int(std::lround((inches - FDeviceOrigin.x()) * FDpiX));
}

int TDeviceMapping::YI2D(double inches) const
{
    return int(std::lround((inches - FDeviceOrigin.y()) * FDpiY));
}

int TDeviceMapping::PenWidth(int width) const
{
    if (width < 0)
        return qMax(1, int(std::lround(-width / 100.0 * FDpiX)));
    return width;
}
