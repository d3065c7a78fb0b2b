/*
 * Turns the shadow's direction and depth, the zoom and the text's measured size into the box and
 * the points where the letters and their shadow start. No state is kept between calls.
 */
#include "objects/graphics/TVodirOrizLayout.h"

#include <cmath>
#include <cstdlib>

namespace TVodirOrizLayout {

QPoint ShadowOffset(TShadowOrientation orientation, int depth)
{
    switch (orientation) {
    case TShadowOrientation::sdNone: return {0, 0};
    case TShadowOrientation::sdRight: return {depth, 0};
    case TShadowOrientation::sdLeft: return {-depth, 0};
    case TShadowOrientation::sdDownRight: return {depth, depth};
    case TShadowOrientation::sdDownLeft: return {-depth, depth};
    case TShadowOrientation::sdDown: break;
    }
    return {0, depth};
}

TResult LayOut(const TInput &input)
{
    TResult result;
    result.ScaledOffset = input.ShadowOffset;
    if (input.Zoom != 1.0f)
        result.ScaledOffset = QPoint(int(std::trunc(input.ShadowOffset.x() * double(input.Zoom))),
                                     int(std::trunc(input.ShadowOffset.y() * double(input.Zoom))));
    const int dx = result.ScaledOffset.x();
    const int dy = result.ScaledOffset.y();
    const int indentX = dx < 0 ? -dx : 0;
    const int indentY = dy < 0 ? -dy : 0;

    QSize box = input.Box;
    if (box.width() <= 5)
        box.setWidth(input.TextWidth);
    const int needed = input.TextHeight + std::abs(dy);
    // Example: text 40 high with a shadow 5 down needs 45. A fitted box 80 high drops to 54, and a
    // box 30 high rises to 45 whether it is fitted or not.
    if (1.2 * needed < box.height() && input.FitsHeight)
        box.setHeight(int(std::trunc(1.2 * needed)));
    if (box.height() < needed)
        box.setHeight(needed);
    result.Box = box;

    // A leftward or upward shadow pushes the text right or down by the shadow's size, so the
    // shadow starts at x 5 or y 0 rather than outside the box.
    result.TextOrigin = QPoint(indentX + 5, indentY);
    result.ShadowOrigin = result.TextOrigin + result.ScaledOffset;
    return result;
}

} // namespace TVodirOrizLayout
