#pragma once

#include "core/Enumerations.h"

#include <QPoint>
#include <QSize>

// Where special-effects text puts its letters and their shadow, and the box
// it keeps around them. Pure arithmetic on measured text, so that tests can
// check the rules without drawing.
namespace TVodirOrizLayout {

// The shadow's offset in pixels for a direction and depth.
QPoint ShadowOffset(TShadowOrientation orientation, int depth);

struct TInput
{
    QPoint ShadowOffset;  // unscaled, from ShadowOffset()
    float Zoom = 1.0f;
    int TextHeight = 0;   // cell height of the caption in the zoomed font
    int TextWidth = 0;    // width of the caption followed by one blank
    QSize Box;            // the object's current size
    bool FitsHeight = false; // transparent and borderless: the box shrinks to its text
};

struct TResult
{
    QPoint ScaledOffset;
    QSize Box;
    // Top-left corners of the letters and of their shadow.
    QPoint TextOrigin;
    QPoint ShadowOrigin;
    // The letters' room starts here: the caption is shortened until it fits
    // between this and the right edge.
    int Indent() const { return qMax(TextOrigin.x(), ShadowOrigin.x()); }
};

// The box grows to the text's width when it is 5 pixels or less wide, and to
// the text's height plus the shadow's when lower; a transparent borderless
// box higher than 1.2 times that shrinks to it. The text sits 5 pixels in,
// further right or down when the shadow falls left or up.
TResult LayOut(const TInput &input);

} // namespace TVodirOrizLayout
