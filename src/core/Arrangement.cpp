/*
 * Computes where the group commands place objects on the card. Aligned moves each rectangle along
 * one axis onto the group's outermost edge, and Centered puts one rectangle in the middle of the
 * card along one direction. Both return top-left corners and leave the rectangles unchanged.
 */
#include "core/Arrangement.h"

#include <algorithm>

namespace Arrangement {

namespace {

bool Horizontal(TAlignEdge edge)
{
    return edge == TAlignEdge::aeLeft || edge == TAlignEdge::aeRight;
}

bool OnFarEdge(TAlignEdge edge)
{
    return edge == TAlignEdge::aeRight || edge == TAlignEdge::aeBottom;
}

// Where r's edge lies that the group lines up; right and bottom edges lie
// just past the last covered column and row.
int EdgeOf(const QRect &r, TAlignEdge edge)
{
    const int start = Horizontal(edge) ? r.x() : r.y();
    const int extent = Horizontal(edge) ? r.width() : r.height();
    return OnFarEdge(edge) ? start + extent : start;
}

} // namespace

std::vector<QPoint> Aligned(const std::vector<QRect> &bounds, TAlignEdge edge, const QSize &card)
{
    const bool farEdge = OnFarEdge(edge);
    const bool horizontal = Horizontal(edge);
    // For a right edge, rectangles at x 10 width 30 and at x 100 width 50 end at 40 and 150, so
    // extreme becomes 150 and the corners move to x 120 and x 100.
    const int start = farEdge ? 0 : (horizontal ? card.width() : card.height());
    int extreme = start;
    for (const QRect &r : bounds)
        extreme = farEdge ? std::max(extreme, EdgeOf(r, edge)) : std::min(extreme, EdgeOf(r, edge));

    std::vector<QPoint> corners;
    corners.reserve(bounds.size());
    for (const QRect &r : bounds) {
        QPoint corner = r.topLeft();
        if (extreme != start) {
            const int extent = horizontal ? r.width() : r.height();
            const int position = farEdge ? extreme - extent : extreme;
            (horizontal ? corner.rx() : corner.ry()) = position;
        }
        corners.push_back(corner);
    }
    return corners;
}

QPoint Centered(const QRect &bounds, const QSize &card, Qt::Orientation direction)
{
    if (direction == Qt::Vertical)
        return QPoint(bounds.x(), card.height() / 2 - bounds.height() / 2);
    return QPoint(card.width() / 2 - bounds.width() / 2, bounds.y());
}

} // namespace Arrangement
