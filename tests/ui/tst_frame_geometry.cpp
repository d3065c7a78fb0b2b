// The selection frame's arithmetic, called directly: hit zones, drag
// bounds with and without snapping, the pointer held on the surface, arrow
// key nudges and the selection squares.
#include "ui/FrameGeometry.h"

#include <QTest>

using namespace FrameGeometry;

// Checks the arithmetic behind the selection frame with no widget involved. It covers which zone
// of the frame a point hits, the bounds a drag from that zone yields (with and without grid
// snapping), and how far the pointer may stray off the surface while dragging. It also covers how
// an arrow key moves or resizes a preview given as edges, and where the 5 x 5 handles sit. The
// metatype declarations let THitZone and TRect be used as QTest data columns.
Q_DECLARE_METATYPE(FrameGeometry::THitZone)
Q_DECLARE_METATYPE(TRect)

namespace {

// The frame of the object most surface tests select, (40, 30, 50 x 20).
const QRect Frame(38, 28, 55, 25);
// The surface size that ClampToSurface and Nudged hold against: 336 across, 192 down.
const QSize Surface(336, 192);

// Lists a TRect's four edges so that QCOMPARE can compare two of them.
QList<int> Edges(const TRect &r)
{
    return {r.Left, r.Top, r.Right, r.Bottom};
}

} // namespace

class TestFrameGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Points are relative to the frame's top-left. On the 55 x 25 frame, (3, 2) is still the
    // top-left corner, while (8, 0) on the top edge already counts as a move.
    void hitZones_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<THitZone>("zone");
        QTest::newRow("top-left corner") << Frame.size() << QPoint(3, 2) << hzTopLeft;
        QTest::newRow("just past the corner") << Frame.size() << QPoint(8, 0) << hzMove;
        QTest::newRow("top-right corner") << Frame.size() << QPoint(55, 0) << hzTopRight;
        QTest::newRow("bottom-left corner") << Frame.size() << QPoint(0, 25) << hzBottomLeft;
        QTest::newRow("bottom-right corner") << Frame.size() << QPoint(50, 22) << hzBottomRight;
        QTest::newRow("top middle") << Frame.size() << QPoint(27, 0) << hzTop;
        QTest::newRow("bottom middle") << Frame.size() << QPoint(33, 25) << hzBottom;
        QTest::newRow("left middle") << Frame.size() << QPoint(0, 12) << hzLeft;
        QTest::newRow("right middle") << Frame.size() << QPoint(55, 8) << hzRight;
        QTest::newRow("inside") << Frame.size() << QPoint(20, 12) << hzMove;
        // On a small frame the edge middles take over from the corners.
        QTest::newRow("small frame, near the corner") << QSize(12, 12) << QPoint(2, 0) << hzTop;
        QTest::newRow("small frame, at the corner") << QSize(12, 12) << QPoint(0, 0) << hzTopLeft;
    }

    void hitZones()
    {
        QFETCH(QSize, frame);
        QFETCH(QPoint, pos);
        QFETCH(THitZone, zone);
        QCOMPARE(ZoneAt(pos, frame), zone);
    }

    // Each drag starts at (10, 10). A plain move adds the pointer's travel: (38, 28) plus (20, 10)
    // is (58, 38). On a 4 x 4 grid the new position is cut down to the grid, 58 to 56 and 38 to
    // 36.
    void draggedBounds_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<THitZone>("zone");
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<int>("step");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("move") << Frame << hzMove << QPoint(20, 10) << 1 << QRect(58, 38, 55, 25);
        QTest::newRow("move on a 4 x 4 grid") << Frame << hzMove << QPoint(20, 10) << 4 << QRect(56, 36, 55, 25);
        // The right edge follows the pointer one pixel short.
        QTest::newRow("right edge") << Frame << hzRight << QPoint(10, 40) << 1 << QRect(38, 28, 64, 25);
        // The left edge follows the pointer fully while the right stays: left 38 + 10 = 48, width
        // 55 - 10 = 45.
        QTest::newRow("left edge") << Frame << hzLeft << QPoint(10, 40) << 1 << QRect(48, 28, 45, 25);
        QTest::newRow("top edge") << Frame << hzTop << QPoint(40, -8) << 1 << QRect(38, 20, 55, 33);
        // The bottom edge is also one short: 25 + 6 - 1 = 30.
        QTest::newRow("bottom edge") << Frame << hzBottom << QPoint(40, 6) << 1 << QRect(38, 28, 55, 30);
        // A corner combines both rules: the top gains 5 (28 to 33, height 20), and the right grows
        // by 5 - 1, giving width 59.
        QTest::newRow("top-right corner") << Frame << hzTopRight << QPoint(5, 5) << 1 << QRect(38, 33, 59, 20);
        QTest::newRow("bottom-left corner") << Frame << hzBottomLeft << QPoint(-6, 3) << 1
                                            << QRect(32, 28, 61, 27);
        QTest::newRow("bottom-right on an 8 x 8 grid") << Frame << hzBottomRight << QPoint(13, 7) << 8
                                                       << QRect(38, 28, 63, 31);
        // Past the opposite corner, the left and top follow the pointer to (38 + 90, 28 + 90)
        // while the size is held at the 5 x 5 minimum.
        QTest::newRow("no smaller than 5 pixels") << Frame << hzTopLeft << QPoint(90, 90) << 1
                                                  << QRect(128, 118, 5, 5);
        // 2 - 7 = -5, and -5 / 4 truncates to -1, giving -4; rounding down would give -8.
        QTest::newRow("snapping truncates toward zero") << QRect(2, 2, 20, 20) << hzMove << QPoint(-7, -7) << 4
                                                        << QRect(-4, -4, 20, 20);
    }

    void draggedBounds()
    {
        QFETCH(QRect, frame);
        QFETCH(THitZone, zone);
        QFETCH(QPoint, moved);
        QFETCH(int, step);
        QFETCH(QRect, expected);
        const QPoint start(10, 10);
        // The grid is passed as a square of step x step; a step of 1 leaves the bounds unsnapped.
        QCOMPARE(DraggedBounds(frame, zone, start, start + moved, QSize(step, step)), expected);
    }

    // The pointer may stray only so far that the frame's top-left stays on the surface. With the
    // frame at (38, 28), the range is -38 to 336 - 38 = 298 across and -28 to 192 - 28 = 164 down.
    void pointerIsHeldOnTheSurface_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("inside") << QPoint(5, 5) << QPoint(5, 5);
        QTest::newRow("left of and above the surface") << QPoint(-50, -40) << QPoint(-38, -28);
        QTest::newRow("right of and below the surface") << QPoint(400, 300) << QPoint(298, 164);
    }

    void pointerIsHeldOnTheSurface()
    {
        QFETCH(QPoint, pos);
        QFETCH(QPoint, expected);
        QCOMPARE(ClampToSurface(pos, Frame.topLeft(), Surface), expected);
    }

    // TRects here are edges {Left, Top, Right, Bottom}, so a is 50 by 20. Moves shift both edges
    // of an axis, while resizes move only Right or Bottom.
    void nudges_data()
    {
        QTest::addColumn<TRect>("preview");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("resize");
        QTest::addColumn<TRect>("expected");
        const TRect a{40, 30, 90, 50};
        QTest::newRow("left") << a << int(Qt::Key_Left) << false << TRect{39, 30, 89, 50};
        QTest::newRow("down") << a << int(Qt::Key_Down) << false << TRect{40, 31, 90, 51};
        QTest::newRow("left stops at 0") << TRect{0, 30, 50, 50} << int(Qt::Key_Left) << false
                                         << TRect{0, 30, 50, 50};
        QTest::newRow("up stops at 0") << TRect{40, 0, 90, 20} << int(Qt::Key_Up) << false << TRect{40, 0, 90, 20};
        // The preview is one column wider than its objects, 51 here: from 286
        // it would pass 336.
        QTest::newRow("right reaches the edge") << TRect{285, 30, 335, 50} << int(Qt::Key_Right) << false
                                                << TRect{286, 30, 336, 50};
        QTest::newRow("right stops at the edge") << TRect{286, 30, 336, 50} << int(Qt::Key_Right) << false
                                                 << TRect{286, 30, 336, 50};
        QTest::newRow("down stops at the edge") << TRect{40, 162, 90, 192} << int(Qt::Key_Down) << false
                                                << TRect{40, 162, 90, 192};
        QTest::newRow("other keys") << a << int(Qt::Key_A) << false << a;
        QTest::newRow("shrink the width") << a << int(Qt::Key_Left) << true << TRect{40, 30, 89, 50};
        // Resizing keeps at least 9 pixels, 49 - 40, below which the key is ignored.
        QTest::newRow("a 10 pixel object shrinks to 9") << TRect{40, 30, 50, 50} << int(Qt::Key_Left) << true
                                                        << TRect{40, 30, 49, 50};
        QTest::newRow("and no further") << TRect{40, 30, 49, 50} << int(Qt::Key_Left) << true
                                        << TRect{40, 30, 49, 50};
        QTest::newRow("shrink the height to 9") << TRect{40, 30, 90, 40} << int(Qt::Key_Up) << true
                                                << TRect{40, 30, 90, 39};
        QTest::newRow("grow the width") << a << int(Qt::Key_Right) << true << TRect{40, 30, 91, 50};
        // A bottom already at 192, the surface height, does not grow.
        QTest::newRow("grow no further than the surface") << TRect{40, 162, 90, 192} << int(Qt::Key_Down) << true
                                                          << TRect{40, 162, 90, 192};
    }

    void nudges()
    {
        QFETCH(TRect, preview);
        QFETCH(int, key);
        QFETCH(bool, resize);
        QFETCH(TRect, expected);
        QCOMPARE(Edges(Nudged(preview, key, resize, Surface)), Edges(expected));
    }

    // For (40, 30, 50 x 20), each 5 x 5 square is centred on a pixel of the object. Corners sit at
    // 40 - 2 = 38 and 89 - 2 = 87 across, and at 30 - 2 = 28 and 49 - 2 = 47 down. The middles sit
    // at 65 - 2 = 63 and 40 - 2 = 38. They come in the order of the corners clockwise, then top,
    // bottom, left and right.
    void selectionSquaresSitOnTheCornersAndForOneObjectTheEdgeMiddles()
    {
        const QRect object(40, 30, 50, 20);
        const std::vector<QRect> corners = {{38, 28, 5, 5}, {87, 28, 5, 5}, {87, 47, 5, 5}, {38, 47, 5, 5}};
        QCOMPARE(SelectionSquares(object, false), corners);
        std::vector<QRect> all = corners;
        all.insert(all.end(), {{63, 28, 5, 5}, {63, 47, 5, 5}, {38, 38, 5, 5}, {87, 38, 5, 5}});
        QCOMPARE(SelectionSquares(object, true), all);
    }
};

// A main without widgets, since the functions under test need none.
QTEST_GUILESS_MAIN(TestFrameGeometry)
#include "tst_frame_geometry.moc"
