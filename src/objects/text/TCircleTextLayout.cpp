#include "objects/text/TCircleTextLayout.h"

#include "platform/WinMath.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

int DegreesValue(TDegrees value)
{
    return (int(value) + 1) * 90;
}

} // namespace

TCircleTextLayout::TCircle TCircleTextLayout::CircleGeometry(TDegrees degrees, TDegrees startingVector, QSize box,
                                                             int cellHeight, int averageCharWidth)
{
    const int w = box.width();
    const int h = box.height();
    const int a = averageCharWidth;
    const int t = cellHeight;
    // A quarter arc is centred in the corner opposite its bulge, a half arc
    // on the middle of the side opposite its bulge, each pulled in from the
    // edge by one character; larger arcs are centred in the box.
    int cx = w / 2, rx = w / 2, cy = h / 2, ry = h / 2;
    if (degrees == TDegrees::dg90) {
        const bool left = startingVector == TDegrees::dg90 || startingVector == TDegrees::dg360;
        const bool bottom = startingVector == TDegrees::dg90 || startingVector == TDegrees::dg180;
        cx = left ? a : w - a;
        rx = w - a;
        cy = bottom ? h - t : t;
        ry = h - t;
    } else if (degrees == TDegrees::dg180) {
        switch (startingVector) {
        case TDegrees::dg90:
            cx = a;
            rx = w - a;
            break;
        case TDegrees::dg180:
            cy = h - t;
            ry = h - t;
            break;
        case TDegrees::dg270:
            cx = w - a;
            rx = w - a;
            break;
        case TDegrees::dg360:
            cy = t;
            ry = h - t;
            break;
        }
    }
    return {QPoint(cx, cy), std::min(rx, ry) - 4};
}

std::vector<TCircleTextLayout::TLetter> TCircleTextLayout::PlaceLetters(const TInput &input)
{
    std::vector<TLetter> letters;
    const int n = input.LetterCount;
    if (n <= 0)
        return letters;
    const bool mirror = input.Mirror && input.Angled;
    const bool fullCircle = input.Degrees == TDegrees::dg360;
    const int start = DegreesValue(input.StartingVector);
    // A full circle of more than five letters leaves a gap so that its last
    // letter does not run into its first.
    const int span = fullCircle && n > 5 ? 355 : DegreesValue(input.Degrees);
    TCircle circle = CircleGeometry(input.Degrees, input.StartingVector, input.Box, input.CellHeight,
                                    input.AverageCharWidth);
    // Upright and outward-standing letters stay inside the circle line's box;
    // mirrored ones hang inside the circle already.
    if (!mirror)
        circle.Radius -= std::abs(input.CellHeight);
    // A full circle spreads n letters over n gaps; an arc puts its first
    // letter at its start and its last at its end. Single precision, as the
    // stored designs were laid out with it.
    const float step = n < 2 ? float(span) : fullCircle ? float(span) / float(n) : float(span) / float(n - 1);
    const float base = float((start - 90) * 10);
    const QRect box(QPoint(0, 0), input.Box);
    for (int b = 0; b < n; ++b) {
        const bool arcEnd = !fullCircle && b == n - 1;
        int escapement = arcEnd ? WinMath::RoundHalfEven(double(base) - span * 10.0)
                                : WinMath::RoundHalfEven(double(base) - b * double(step) * 10.0);
        if (escapement < 0)
            escapement += 3600;
        if (mirror)
            escapement = escapement + 1800 <= 3600 ? escapement + 1800 : escapement - 1800;
        const double angle = (arcEnd ? double(span - start) : b * double(step) - start) * M_PI / 180.0;
        const QPoint reference(circle.Centre.x() + WinMath::RoundHalfEven(circle.Radius * std::cos(angle)),
                               circle.Centre.y() + WinMath::RoundHalfEven(circle.Radius * std::sin(angle)));
        if (box.contains(reference))
            letters.push_back({mirror ? n - 1 - b : b, reference, escapement});
    }
    return letters;
}
