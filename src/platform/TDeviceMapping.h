#pragma once

#include <QPointF>

// How inches measured from the paper's top-left corner become a device's
// pixels: its resolution, and where its own origin lies on the paper (a
// printer's unprintable margin). Every position on a report rounds here, so
// drawings that work out their print geometry ahead agree with the report.
class TDeviceMapping
{
public:
    TDeviceMapping() = default;
    TDeviceMapping(double dpiX, double dpiY, QPointF deviceOriginInches = QPointF());

    double DpiX() const { return FDpiX; }
    double DpiY() const { return FDpiY; }
    int XI2D(double inches) const;
    int YI2D(double inches) const;
    // A report's pen width in device pixels: a negative width is hundredths
    // of an inch, never thinner than one device pixel; others are pixels.
    int PenWidth(int width) const;

private:
    double FDpiX = 96;
    double FDpiY = 96;
    QPointF FDeviceOrigin;
};
