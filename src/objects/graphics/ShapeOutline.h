#pragma once

#include "core/Enumerations.h"
#include "platform/TRect.h"

#include <QPolygon>
#include <QSize>

// The multi-purpose shape's geometry: where the shape and its shadow sit in
// the object, and the outline of each kind on a box. Pure functions, so that
// the rules can be checked without painting. Values read from a file are
// kept as stored by the object and bounded here, where they are drawn.
namespace ShapeOutline {

struct TBoxes
{
    TRect Shape;
    TRect Shadow;
    bool HasShadow = false;
};

enum class TKind { Rectangle, RoundRect, Ellipse, Polygon };

struct TOutline
{
    TKind Kind = TKind::Rectangle;
    TRect Box;
    // The rounded rectangle's corner ellipse, as wide as high.
    int Corner = 0;
    QPolygon Points;
};

// What the star and polygon outlines are made from.
struct TStar
{
    int Vectors = 10;
    int StartingAngle = 90;
    int InVectorPercent = 50;
};

// The shadow offset in pixels at the zoom: truncated, never negative, and
// never more than the object's larger side (a deeper shadow would only
// invert the boxes).
int ShadowOffset(int storedDepth, float zoom, QSize object);

// The pen width the outline is drawn with (not scaled by the zoom), never
// negative and never wider than the object's larger side.
int OutlinePenWidth(int storedWidth, QSize object);

// The shape box and shadow box of an object of the given size; both have
// the same size. A diamond's shadow moves sideways only. Boxes never invert.
TBoxes Boxes(TGPShapeType shape, TShadowOrient orient, QSize object, int outlineWidth, int shadowOffset);

// Corner size of the rounded rectangle: roundPerc percent of the object's
// larger side, kept between 0 and that side.
int CornerSize(int roundPerc, QSize object);

// The vertices of a star (even ones on the outer circle, odd ones pulled in
// by InVectorPercent) centred in box, moved by offset. Vectors is kept to
// 3 ... 60 and InVectorPercent to 0 ... 100.
QPolygon StarPoints(const TRect &box, const TStar &star, QPoint offset = QPoint());

// The outline of the kind on box.
TOutline Outline(TGPShapeType shape, const TRect &box, const TStar &star, int corner);

} // namespace ShapeOutline
