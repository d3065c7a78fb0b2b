// The ordered selection without any widget: what it accepts, the rectangle
// it spans, the object a click near it hits, and what a rubber band chooses.
#include "core/TDesign.h"
#include "core/TGGraphicControl.h"
#include "core/TSelection.h"

#include <QTest>
#include <memory>

namespace {

// A control with nothing but a class name, so that selection is tested without any real object
// kind.
class TBox : public TGGraphicControl
{
public:
    const char *ClassName() const override { return "TBox"; }
};

// A design of boxes in z-order, bottom first.
struct TBoxes
{
    // Boxes are added in list order, so an index into Objects is also the box's place in the
    // design's z-order.
    explicit TBoxes(const QList<QRect> &bounds)
    {
        for (const QRect &r : bounds) {
            auto box = std::make_unique<TBox>();
            box->SetBounds(r.x(), r.y(), r.width(), r.height());
            Objects.push_back(Design.Add(std::move(box)));
        }
    }
    // Adds in the order given, so the selection order follows the list. Each index must be in
    // range, and Add's own refusals still apply.
    TSelection Selecting(const QList<int> &indexes) const
    {
        TSelection selection;
        for (int index : indexes)
            selection.Add(Objects[size_t(index)]);
        return selection;
    }
    // Turns objects back into design positions, keeping their order, so results compare as short
    // lists of numbers.
    QList<int> IndexesOf(const std::vector<TGGraphicControl *> &objects) const
    {
        QList<int> indexes;
        for (const TGGraphicControl *object : objects)
            indexes << Design.IndexOf(object);
        return indexes;
    }

    TDesign Design;
    // Pointers owned by Design, in the order they were added.
    std::vector<TGGraphicControl *> Objects;
};

const QRect ObjectA(40, 30, 50, 20);
const QRect ObjectB(150, 100, 40, 30);

} // namespace

// Lets TRect serve as a test data column for the rubber-band rows.
Q_DECLARE_METATYPE(TRect)

class TestSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsTheOrderOfSelectingAndRefusesWhatCannotJoin()
    {
        TBoxes boxes({ObjectA, ObjectB, ObjectA});
        TGGraphicControl *a = boxes.Objects[0];
        TGGraphicControl *b = boxes.Objects[1];
        // Same bounds as a, but marked unselectable, so only that flag can explain why it is
        // refused.
        TGGraphicControl *unselectable = boxes.Objects[2];
        unselectable->SetUnselectable(true);
        TSelection selection;
        QVERIFY(selection.Add(b));
        QVERIFY(selection.Add(a));
        // A second Add of the same object returns false and leaves the order b, a.
        QVERIFY(!selection.Add(b));
        QVERIFY(!selection.Add(unselectable));
        QVERIFY(!selection.Add(nullptr));
        QCOMPARE(selection.Objects(), (std::vector<TGGraphicControl *>{b, a}));
        QCOMPARE(selection.At(1), a);
        // At answers nullptr outside 0..count-1, at either end.
        QCOMPARE(selection.At(2), nullptr);
        QCOMPARE(selection.At(-1), nullptr);
        QCOMPARE(selection.IndexOf(unselectable), -1);

        QVERIFY(selection.Remove(b));
        QVERIFY(!selection.Remove(b));
        QCOMPARE(selection.Objects(), std::vector<TGGraphicControl *>{a});
        selection.Clear();
        QVERIFY(selection.IsEmpty());
        QCOMPARE(selection.At(0), nullptr);
    }

    void boundingRectCoversEveryObjectEdgeByEdge_data()
    {
        QTest::addColumn<QList<QRect>>("bounds");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("one") << QList<QRect>{ObjectA} << ObjectA;
        // A spans x 40 to 90 and B spans x 150 to 190, so the union runs from 40 to 190, width
        // 150; in y they run from 30 to 130, height 100.
        QTest::newRow("two apart") << QList<QRect>{ObjectA, ObjectB} << QRect(40, 30, 150, 100);
        QTest::newRow("one inside the other") << QList<QRect>{{0, 0, 100, 100}, {10, 10, 5, 5}}
                                              << QRect(0, 0, 100, 100);
        QTest::newRow("off the card's top-left") << QList<QRect>{{-10, -5, 20, 10}, {30, 40, 10, 10}}
                                                 << QRect(-10, -5, 50, 55);
        // An object without size still reaches as far as its corner.
        QTest::newRow("object without size") << QList<QRect>{{5, 8, 0, 0}, {20, 20, 5, 5}} << QRect(5, 8, 20, 17);
    }

    void boundingRectCoversEveryObjectEdgeByEdge()
    {
        QFETCH(QList<QRect>, bounds);
        QFETCH(QRect, expected);
        TBoxes boxes(bounds);
        QList<int> all;
        for (int i = 0; i < bounds.size(); ++i)
            all << i;
        const QRect r = boxes.Selecting(all).BoundingRect();
        QCOMPARE(QList<int>({r.x(), r.y(), r.width(), r.height()}),
                 QList<int>({expected.x(), expected.y(), expected.width(), expected.height()}));
        // An empty selection gives a null rectangle.
        QVERIFY(TSelection().BoundingRect().isNull());
    }

    void soleObjectNearAPoint_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("hit");
        // A covers 40..89 and 30..49; grown by 2 it covers 38..91 and 28..51.
        QTest::newRow("inside") << QList<int>{0} << QPoint(60, 40) << true;
        QTest::newRow("top-left of the margin") << QList<int>{0} << QPoint(38, 28) << true;
        QTest::newRow("bottom-right of the margin") << QList<int>{0} << QPoint(91, 51) << true;
        QTest::newRow("left of the margin") << QList<int>{0} << QPoint(37, 40) << false;
        QTest::newRow("below the margin") << QList<int>{0} << QPoint(60, 52) << false;
        // With two objects selected, none is the sole one, even at a point inside A.
        QTest::newRow("two selected") << QList<int>{0, 1} << QPoint(60, 40) << false;
        QTest::newRow("none selected") << QList<int>{} << QPoint(60, 40) << false;
    }

    void soleObjectNearAPoint()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QPoint, pos);
        QFETCH(bool, hit);
        TBoxes boxes({ObjectA, ObjectB});
        // The margin is 2 pixels; the expected object is A, which is box 0.
        QCOMPARE(boxes.Selecting(selected).SoleObjectNear(pos, 2), hit ? boxes.Objects[0] : nullptr);
    }

    void removingObjectsAtAPointKeepsTheRestInOrder()
    {
        // Boxes 0 (A) and 2 (70..119, 35..54) both cover (80, 40), so only 3 and 1 stay, in the
        // order they were selected.
        TBoxes boxes({ObjectA, ObjectB, {70, 35, 50, 20}, {0, 0, 10, 10}});
        TSelection selection = boxes.Selecting({3, 0, 1, 2});
        selection.RemoveObjectsAt(QPoint(80, 40));
        QCOMPARE(boxes.IndexesOf(selection.Objects()), (QList<int>{3, 1}));
    }

    void rubberBandChoosesWhatItTouches_data()
    {
        QTest::addColumn<TRect>("band");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QList<int>>("expected");
        // The design holds A (40..89, 30..49), B, a box without width that no
        // band touches, and C. A band's right column and bottom row are not
        // part of it.
        QTest::newRow("last column is A's first") << TRect{10, 10, 41, 35} << false << QList<int>{} << QList<int>{0};
        QTest::newRow("ends at A's left edge") << TRect{10, 10, 40, 35} << false << QList<int>{} << QList<int>{};
        QTest::newRow("last row is A's first") << TRect{10, 10, 60, 31} << false << QList<int>{} << QList<int>{0};
        QTest::newRow("ends at A's top edge") << TRect{10, 10, 60, 30} << false << QList<int>{} << QList<int>{};
        // A's columns end at 89, so a band that starts at 90 misses it.
        QTest::newRow("starts at A's right edge") << TRect{90, 10, 120, 60} << false << QList<int>{} << QList<int>{};
        // A band over everything drops the earlier selection and picks C, B and A from the top
        // down; the box without width is never picked.
        QTest::newRow("replaces, top-most first") << TRect{0, 0, 300, 190} << false << QList<int>{0}
                                                  << QList<int>{3, 1, 0};
        // Toggling removes B and A, which were selected, and adds C, which was not.
        QTest::newRow("toggle each") << TRect{0, 0, 300, 190} << true << QList<int>{1, 0} << QList<int>{3};
        QTest::newRow("toggle appends after the kept ones")
            << TRect{140, 90, 200, 140} << true << QList<int>{3, 0} << QList<int>{3, 0, 1};
        QTest::newRow("toggle over nothing keeps") << TRect{250, 10, 300, 60} << true << QList<int>{0, 1}
                                                   << QList<int>{0, 1};
    }

    void rubberBandChoosesWhatItTouches()
    {
        QFETCH(TRect, band);
        QFETCH(bool, toggle);
        QFETCH(QList<int>, selected);
        QFETCH(QList<int>, expected);
        // Box 2 has zero width; box 3, C, covers 100..129 by 60..69.
        TBoxes boxes({ObjectA, ObjectB, {100, 60, 0, 20}, {100, 60, 30, 10}});
        QCOMPARE(boxes.IndexesOf(boxes.Selecting(selected).ChosenByBand(boxes.Design, band, toggle)), expected);
    }
};

QTEST_GUILESS_MAIN(TestSelection)
#include "tst_selection.moc"
