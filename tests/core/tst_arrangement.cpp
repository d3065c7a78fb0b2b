// Alignment and centring of objects on the card, called directly on
// rectangles the way the surface and the object menus call them.
#include "core/Arrangement.h"

#include <QTest>

using Arrangement::TAlignEdge;

// QTest::addColumn and QFETCH carry values through QVariant, so the enum and Qt::Orientation need
// these declarations before the data functions can use them as column types.
Q_DECLARE_METATYPE(Arrangement::TAlignEdge)
Q_DECLARE_METATYPE(Qt::Orientation)

namespace {

// The card of the surface tests.
const QSize Card(336, 192);
// The far edges of the three objects, as x + width and y + height, are A 90 and 50, B 190 and 130,
// and C 130 and 70. The expected corners below are worked out from these.
const QRect ObjectA(40, 30, 50, 20);
const QRect ObjectB(150, 100, 40, 30);
const QRect ObjectC(100, 60, 30, 10);

// Returns the top-left corners in input order, which are the positions a call that moves nothing
// must hand back.
QList<QPoint> Corners(const QList<QRect> &bounds)
{
    QList<QPoint> corners;
    for (const QRect &r : bounds)
        corners << r.topLeft();
    return corners;
}

} // namespace

class TestArrangement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives rectangles, an edge and the expected top-left corners in input order. Only
    // the coordinate across the edge changes; the other one keeps its value.
    void alignmentLinesUpTheExtremeEdge_data()
    {
        QTest::addColumn<QList<QRect>>("bounds");
        QTest::addColumn<TAlignEdge>("edge");
        QTest::addColumn<QList<QPoint>>("expected");
        const QList<QRect> group = {ObjectA, ObjectB, ObjectC};
        // Left takes the smallest x, which is 40 from A. Tops takes the smallest y, which is 30
        // from A.
        QTest::newRow("left") << group << TAlignEdge::aeLeft << QList<QPoint>{{40, 30}, {40, 100}, {40, 60}};
        // Right and bottom edges lie past the last column and row: 190 and 130.
        QTest::newRow("right") << group << TAlignEdge::aeRight << QList<QPoint>{{140, 30}, {150, 100}, {160, 60}};
        QTest::newRow("tops") << group << TAlignEdge::aeTop << QList<QPoint>{{40, 30}, {150, 30}, {100, 30}};
        QTest::newRow("bottoms") << group << TAlignEdge::aeBottom
                                 << QList<QPoint>{{40, 110}, {150, 100}, {100, 120}};
        // The far edge is not held to the card. 300 + 100 = 400 is the extreme, so A moves to 400
        // - 50 = 350.
        QTest::newRow("an object past the card sets the right edge")
            << QList<QRect>{ObjectA, {300, 10, 100, 20}} << TAlignEdge::aeRight
            << QList<QPoint>{{350, 30}, {300, 10}};
        // A negative top is accepted as the extreme in the same way, and A moves up to -25.
        QTest::newRow("objects above the card set the top")
            << QList<QRect>{ObjectA, {10, -25, 20, 20}} << TAlignEdge::aeTop << QList<QPoint>{{40, -25}, {10, -25}};
        QTest::newRow("one object stays") << QList<QRect>{ObjectB} << TAlignEdge::aeBottom
                                          << QList<QPoint>{{150, 100}};
        // An empty selection gives an empty result, not an error.
        QTest::newRow("nothing selected") << QList<QRect>{} << TAlignEdge::aeLeft << QList<QPoint>{};
    }

    void alignmentLinesUpTheExtremeEdge()
    {
        QFETCH(QList<QRect>, bounds);
        QFETCH(TAlignEdge, edge);
        QFETCH(QList<QPoint>, expected);
        // Aligned takes a std::vector built from the list's iterators. It returns one corner per
        // rectangle, in input order, and the result is turned back into a QList for the
        // comparison.
        const std::vector<QPoint> corners = Arrangement::Aligned({bounds.begin(), bounds.end()}, edge, Card);
        QCOMPARE(QList<QPoint>(corners.begin(), corners.end()), expected);
    }

    // The extreme edge is sought from the far side of the card; when no
    // object improves on that start, every object keeps its place.
    void alignmentMovesNothingWhenNoObjectPassesTheStart_data()
    {
        QTest::addColumn<QList<QRect>>("bounds");
        QTest::addColumn<TAlignEdge>("edge");
        // Each row sits exactly on or past the start, for example a left of 336 or a right of 0.
        // These rows show that an object must be strictly beyond the start to set the edge.
        QTest::newRow("left, all at or past the card's width")
            << QList<QRect>{{336, 30, 20, 20}, {350, 60, 20, 20}} << TAlignEdge::aeLeft;
        QTest::newRow("right, all ending at or before 0")
            << QList<QRect>{{-30, 10, 20, 20}, {-50, 40, 50, 10}} << TAlignEdge::aeRight;
        QTest::newRow("tops, all at or below the card's height")
            << QList<QRect>{{10, 192, 20, 20}, {40, 250, 20, 20}} << TAlignEdge::aeTop;
        QTest::newRow("bottoms, all ending at or above 0")
            << QList<QRect>{{10, -20, 20, 20}, {40, -60, 20, 30}} << TAlignEdge::aeBottom;
    }

    void alignmentMovesNothingWhenNoObjectPassesTheStart()
    {
        QFETCH(QList<QRect>, bounds);
        QFETCH(TAlignEdge, edge);
        const std::vector<QPoint> corners = Arrangement::Aligned({bounds.begin(), bounds.end()}, edge, Card);
        // The expected corners are the input's own corners, meaning nothing moved.
        QCOMPARE(QList<QPoint>(corners.begin(), corners.end()), Corners(bounds));
    }

    // 335 is one less than the start of 336, so it becomes the extreme and the object at 350 moves
    // left to it.
    void alignmentStartsJustInsideTheCard()
    {
        // One column inside the card's width is enough to line the group up.
        const std::vector<QPoint> corners =
            Arrangement::Aligned({{335, 30, 20, 20}, {350, 60, 20, 20}}, TAlignEdge::aeLeft, Card);
        QCOMPARE(corners, (std::vector<QPoint>{{335, 30}, {335, 60}}));
    }

    // Centring subtracts half the object from half the card using integer division. Vertically
    // this gives 192/2 - 20/2 = 86, and horizontally 336/2 - 50/2 = 143. The other coordinate
    // keeps its place.
    void centringOnTheCard_data()
    {
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<Qt::Orientation>("direction");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("vertically") << ObjectA << Qt::Vertical << QPoint(40, 86);
        QTest::newRow("horizontally") << ObjectA << Qt::Horizontal << QPoint(143, 30);
        // 96 - 10 and 168 - 15: each half truncates.
        QTest::newRow("odd height") << QRect(40, 30, 50, 21) << Qt::Vertical << QPoint(40, 86);
        QTest::newRow("odd width") << QRect(40, 30, 31, 20) << Qt::Horizontal << QPoint(153, 30);
        // An object larger than the card gets a negative corner: 96 - 201/2 = 96 - 100 = -4, and
        // 168 - 341/2 = 168 - 170 = -2.
        QTest::newRow("taller than the card") << QRect(10, 5, 20, 201) << Qt::Vertical << QPoint(10, -4);
        QTest::newRow("wider than the card") << QRect(10, 5, 341, 20) << Qt::Horizontal << QPoint(-2, 5);
        // In C++ integer division -5/2 is -2, so the result is 96 + 2 = 98.
        QTest::newRow("negative height truncates toward zero")
            << QRect(10, 5, 20, -5) << Qt::Vertical << QPoint(10, 98);
    }

    void centringOnTheCard()
    {
        QFETCH(QRect, bounds);
        QFETCH(Qt::Orientation, direction);
        QFETCH(QPoint, expected);
        QCOMPARE(Arrangement::Centered(bounds, Card, direction), expected);
    }

    // Halving the card also truncates. 51/2 = 25, and 25 - 5 = 20; 101/2 = 50, and 50 - 5 = 45.
    void centringOnAnOddCardTruncatesItsHalf()
    {
        QCOMPARE(Arrangement::Centered(QRect(0, 0, 10, 10), QSize(101, 51), Qt::Vertical), QPoint(0, 20));
        QCOMPARE(Arrangement::Centered(QRect(0, 0, 10, 10), QSize(101, 51), Qt::Horizontal), QPoint(45, 0));
    }
};

// The tests run under QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(TestArrangement)
#include "tst_arrangement.moc"
