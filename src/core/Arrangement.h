#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

// Where the group commands of the design surface put objects. Pure
// functions over the objects' bounds and the card's size, so that the
// surface, an object's own menu and the tests share one rule.
namespace Arrangement {

// The edge a group of objects is aligned on.
enum class TAlignEdge { aeLeft, aeRight, aeTop, aeBottom };

// The top-left corner of each rectangle once the group is aligned on edge.
// The extreme edge is sought from the far side of the card: the card's width
// or height for left and top edges, 0 for right and bottom edges. When no
// rectangle reaches beyond that start, nothing moves and every corner is
// returned as it was.
std::vector<QPoint> Aligned(const std::vector<QRect> &bounds, TAlignEdge edge, const QSize &card);

// The top-left corner that centres bounds on the card along one direction
// (Qt::Vertical moves it up or down). Both halves truncate, so an object
// larger than the card gets a negative position.
QPoint Centered(const QRect &bounds, const QSize &card, Qt::Orientation direction);

} // namespace Arrangement
