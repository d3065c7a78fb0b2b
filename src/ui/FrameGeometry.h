#pragma once

#include "platform/TRect.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

// The selection frame's arithmetic: which part of the frame the pointer is
// over, where a drag or an arrow key takes the frame, and the squares around
// the selected objects. Pure functions, so that the rules can be checked
// without driving the mouse.
namespace FrameGeometry {

// Which edges a drag moves, from where the pointer was when it began.
enum THitZone { hzMove, hzTopLeft, hzTopRight, hzBottomLeft, hzBottomRight, hzTop, hzLeft, hzBottom, hzRight };

// The zone under pos (frame coordinates) of a frame of the given size.
// Where zones overlap on a small frame, the edge middles win over the corners.
THitZone ZoneAt(QPoint pos, QSize frame);

// step × (v div step), truncating toward zero.
int Snap(int v, int step);

// The frame's bounds once a drag in zone that began at dragStart reaches pos
// (both in frame coordinates), with the given snapping steps. No side ends
// up shorter than 5 pixels.
QRect DraggedBounds(const QRect &frame, THitZone zone, QPoint dragStart, QPoint pos, QSize steps);

// The pointer may not leave the surface while dragging, so the frame's
// corner stays on the card as far as the pointer can take it. pos is in
// frame coordinates.
QPoint ClampToSurface(QPoint pos, QPoint frameTopLeft, QSize surface);

// The nudge preview after one arrow key; its Right and Bottom lie one past
// the last covered column and row, as the frame keeps them. resize (Shift with one object selected) moves only
// the right or bottom edge and shrinks no further than 10 pixels; a move
// stops at the surface's left and top edge and where the preview would pass
// its right or bottom edge.
TRect Nudged(const TRect &preview, int key, bool resize, QSize surface);

// The squares around an object, in surface coordinates: four corners, and
// four edge middles when it is the only one selected.
std::vector<QRect> SelectionSquares(const QRect &objectBounds, bool onlyOne);

} // namespace FrameGeometry
