/*
 * Pixel geometry for editing objects on a design surface. ZoneAt sorts a point inside a frame into
 * a move zone or one of eight resize zones; DraggedBounds applies a drag for such a zone with grid
 * snapping; ClampToSurface keeps a frame-relative point over the surface. Nudged moves or resizes
 * a preview by one pixel for an arrow key, and SelectionSquares gives the 5-pixel handle squares
 * around an object.
 */
#include "ui/FrameGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace FrameGeometry {

namespace {

// The smallest width or height that DraggedBounds returns.
constexpr int MinimumFrameSize = 5;
// Shift+arrow shrinks a single object no further than this preview size.
constexpr int MinimumNudgeSize = 10;

} // namespace

THitZone ZoneAt(QPoint pos, QSize frame)
{
    const int x = pos.x();
    const int y = pos.y();
    const int right = frame.width();
    const int bottom = frame.height();
    // A point counts as at an edge when it is within 7 pixels of it.
    const auto near = [](int a, int b) { return std::abs(a - b) < 8; };
    // For example, a frame 100 wide has a middle from 45 to 55.
    const bool middleX = std::fabs(x - right / 2.0) < 6;
    const bool middleY = std::fabs(y - bottom / 2.0) < 6;
    // Later matches win.
    THitZone zone = hzMove;
    if (near(x, 0) && near(y, 0))
        zone = hzTopLeft;
    if (near(x, right) && near(y, bottom))
        zone = hzBottomRight;
    if (near(x, right) && near(y, 0))
        zone = hzTopRight;
    if (near(x, 0) && near(y, bottom))
        zone = hzBottomLeft;
    if (middleX && near(y, 0))
        zone = hzTop;
    if (middleX && near(y, bottom))
        zone = hzBottom;
    if (middleY && near(x, 0))
        zone = hzLeft;
    if (middleY && near(x, right))
        zone = hzRight;
    return zone;
}

int Snap(int v, int step)
{
    // Integer division truncates toward zero. So Snap(27, 10) is 20 and Snap(-27, 10) is -20: both
    // go toward zero.
    return step * (v / step);
}

QRect DraggedBounds(const QRect &frame, THitZone zone, QPoint dragStart, QPoint pos, QSize steps)
{
    const int left = frame.x();
    const int top = frame.y();
    const int width = frame.width();
    const int height = frame.height();
    const int dx = pos.x() - dragStart.x();
    const int dy = pos.y() - dragStart.y();
    int newLeft = left;
    int newTop = top;
    int newWidth = width;
    int newHeight = height;
    // The edge that follows the pointer on the right or at the bottom ends
    // one pixel short of it.
    const bool movesLeft = zone == hzMove || zone == hzTopLeft || zone == hzBottomLeft || zone == hzLeft;
    const bool movesTop = zone == hzMove || zone == hzTopLeft || zone == hzTopRight || zone == hzTop;
    const bool movesRight = zone == hzTopRight || zone == hzBottomRight || zone == hzRight;
    const bool movesBottom = zone == hzBottomLeft || zone == hzBottomRight || zone == hzBottom;
    if (movesLeft) {
        // For example, left 20, dx 17 and step 10 give newLeft Snap(37) = 30. A resize zone then
        // shrinks the width by 10, so the right edge stays put.
        newLeft = Snap(left + dx, steps.width());
        if (zone != hzMove)
            newWidth = width + left - newLeft;
    }
    if (movesTop) {
        newTop = Snap(top + dy, steps.height());
        if (zone != hzMove)
            newHeight = height + top - newTop;
    }
    if (movesRight)
        newWidth = Snap(width + dx, steps.width()) - 1;
    if (movesBottom)
        newHeight = Snap(height + dy, steps.height()) - 1;
    // Only the size is clamped. Dragging the left edge past the right one leaves a 5-pixel frame
    // at the new left.
    return QRect(newLeft, newTop, std::max(newWidth, MinimumFrameSize), std::max(newHeight, MinimumFrameSize));
}

QPoint ClampToSurface(QPoint pos, QPoint frameTopLeft, QSize surface)
{
    // The point is relative to the frame. These bounds keep the frame's corner plus the point
    // between 0 and the surface size.
    int x = std::max(pos.x(), -frameTopLeft.x());
    int y = std::max(pos.y(), -frameTopLeft.y());
    x = std::min(x, surface.width() - frameTopLeft.x());
    y = std::min(y, surface.height() - frameTopLeft.y());
    return QPoint(x, y);
}

TRect Nudged(const TRect &preview, int key, bool resize, QSize surface)
{
    // TRect edges are inclusive, hence the +1.
    const int width = preview.Right - preview.Left + 1;
    const int height = preview.Bottom - preview.Top + 1;
    // For example, surface width 200, Left 150 and width 50 give 200 >= 200, so there is still
    // room.
    const bool roomRight = surface.width() >= width + preview.Left;
    const bool roomBelow = surface.height() >= height + preview.Top;
    TRect r = preview;
    if (resize) {
        // Left and Up shrink the preview no further than 10 pixels; Right and Down grow it only
        // while there is room.
        if (key == Qt::Key_Left && width > MinimumNudgeSize)
            --r.Right;
        else if (key == Qt::Key_Up && height > MinimumNudgeSize)
            --r.Bottom;
        else if (key == Qt::Key_Right && roomRight)
            ++r.Right;
        else if (key == Qt::Key_Down && roomBelow)
            ++r.Bottom;
        return r;
    }
    // A move never takes the left or top edge below 0.
    if (key == Qt::Key_Left && r.Left > 0)
        r = r.Moved(-1, 0);
    else if (key == Qt::Key_Up && r.Top > 0)
        r = r.Moved(0, -1);
    else if (key == Qt::Key_Right && roomRight)
        r = r.Moved(1, 0);
    else if (key == Qt::Key_Down && roomBelow)
        r = r.Moved(0, 1);
    return r;
}

std::vector<QRect> SelectionSquares(const QRect &objectBounds, bool onlyOne)
{
    // The box is widened by 2 pixels on every side. For bounds (10, 10, 20, 20) that gives 8, 8,
    // 32, 32, and corner squares at (8, 8), (27, 8), (27, 27) and (8, 27).
    const int left = objectBounds.x() - 2;
    const int top = objectBounds.y() - 2;
    const int right = objectBounds.x() + objectBounds.width() + 2;
    const int bottom = objectBounds.y() + objectBounds.height() + 2;
    std::vector<QRect> squares = {
        QRect(left, top, 5, 5),
        QRect(right - 5, top, 5, 5),
        QRect(right - 5, bottom - 5, 5, 5),
        QRect(left, bottom - 5, 5, 5),
    };
    // The edge-middle squares are added only for a single object, making eight in all. In the
    // example, x is 8 + 12 - 2 = 18, so the square spans 18 to 22 around 20.
    if (onlyOne) {
        const int halfWidth = (right - left) / 2;
        const int halfHeight = (bottom - top) / 2;
        squares.emplace_back(left + halfWidth - 2, top, 5, 5);
        squares.emplace_back(left + halfWidth - 2, bottom - 5, 5, 5);
        squares.emplace_back(left, top + halfHeight - 2, 5, 5);
        squares.emplace_back(right - 5, top + halfHeight - 2, 5, 5);
    }
    return squares;
}

} // namespace FrameGeometry
