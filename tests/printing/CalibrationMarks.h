#pragma once

#include <QImage>
#include <QPointF>
#include <cmath>

// Where the calibration page's lines were printed, measured on the page as
// rendered (see PopplerTools::Render) at Dpi.
namespace CalibrationMarks {

// 1/32 inch is 9 pixels.
constexpr int Dpi = 288;
// How far from the expected place a crosshair's arm is looked for: less
// than the way to anything else printed near it.
constexpr double CrosshairSearch = 0.12;
// The numbered marks of a scale are 1/8 inch apart.
constexpr double MarkSearch = 0.06;

// The middle of the dark line that crosses the row at `across` (a vertical
// line) or the column there (a horizontal one) within `search` of `along`,
// in inches; NaN when there is none.
inline double LineMiddle(const QImage &page, bool vertical, double along, double across, double search)
{
    const int fixed = int(std::floor(across * Dpi));
    double weight = 0;
    double moment = 0;
    for (int step = int(std::floor((along - search) * Dpi)); step <= int(std::ceil((along + search) * Dpi)); ++step) {
        const QPoint p = vertical ? QPoint(step, fixed) : QPoint(fixed, step);
        if (!page.valid(p))
            continue;
        const double darkness = 255 - qGray(page.pixel(p));
        weight += darkness;
        moment += darkness * (step + 0.5);
    }
    return weight > 0 ? moment / weight / Dpi : std::nan("");
}

// A crosshair's centre, found from its arms a quarter inch from the
// expected centre, where the ring is passed.
inline QPointF CrosshairCentre(const QImage &page, QPointF expected)
{
    return QPointF(LineMiddle(page, true, expected.x(), expected.y() + 0.25, CrosshairSearch),
                   LineMiddle(page, false, expected.y(), expected.x() + 0.25, CrosshairSearch));
}

// The middle of a scale's numbered mark near `along`, crossing the mark
// `across` from the scale's line.
inline double MarkMiddle(const QImage &page, bool horizontalScale, double along, double across)
{
    return LineMiddle(page, horizontalScale, along, across, MarkSearch);
}

} // namespace CalibrationMarks
