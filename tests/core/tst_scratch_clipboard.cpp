// The clipboard's scratch file and its paste guard, without a surface.
#include "core/TDesign.h"
#include "core/TScratchClipboard.h"
#include "objects/StandardClasses.h"
#include "objects/graphics/TBCShapes.h"
#include "platform/TClock.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Builds a shape, hands it to the design and returns the pointer that Add gives back, so later
// Store calls refer to the object that the design now holds.
TGGraphicControl *AddShape(TDesign &design, const QRect &bounds)
{
    auto shape = std::make_unique<TBCShapes>();
    shape->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return design.Add(std::move(shape));
}

// Collects bounds in design index order, so one comparison checks both where the pasted objects
// landed and the order in which they were added.
QList<QRect> BoundsOf(const TDesign &design)
{
    QList<QRect> bounds;
    for (int i = 0; i < design.Count(); ++i)
        bounds << design.At(i)->BoundsRect();
    return bounds;
}

} // namespace

class TestScratchClipboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pasteAddsTheStoredObjectsOffsetAndInOrder()
    {
        QTemporaryDir folder;
        TDesign source;
        TGGraphicControl *a = AddShape(source, QRect(40, 30, 50, 20));
        TGGraphicControl *b = AddShape(source, QRect(150, 100, 40, 30));
        TScratchClipboard clipboard(StandardClasses(), folder.path());
        // The scratch file is named Clipbrd.tmp inside the folder given to the constructor.
        QCOMPARE(clipboard.FileName(), folder.filePath(QStringLiteral("Clipbrd.tmp")));

        TDesign target;
        QVERIFY(!clipboard.HasContent());
        // Pasting from a clipboard that holds nothing reports false.
        QVERIFY(!clipboard.PasteInto(target));
        // Storing nothing writes nothing.
        clipboard.Store(std::vector<TGGraphicControl *>{});
        QVERIFY(!clipboard.HasContent());

        // The order of the stored list is kept: b goes in first even though a comes first in the
        // source design.
        clipboard.Store({b, a});
        QVERIFY(clipboard.HasContent());
        QVERIFY(clipboard.PasteInto(target));
        QVERIFY(clipboard.PasteInto(target));
        // Every paste lands 15 pixels from the stored place, so pastes stack.
        const QRect pastedB(165, 115, 40, 30);
        const QRect pastedA(55, 45, 50, 20);
        // Two pastes give four objects, and the second pair repeats the first exactly: b at (150,
        // 100) lands at (165, 115) both times, so the offset does not grow from paste to paste.
        QCOMPARE(BoundsOf(target), (QList<QRect>{pastedB, pastedA, pastedB, pastedA}));

        clipboard.Store(std::vector<TGGraphicControl *>{});
        // Storing a single object replaces what was stored before, so only a is pasted.
        clipboard.Store(*a);
        TDesign single;
        QVERIFY(clipboard.PasteInto(single));
        QCOMPARE(BoundsOf(single), QList<QRect>{pastedA});
    }

    void theScratchFileGoesWithTheClipboard()
    {
        QTemporaryDir folder;
        TDesign design;
        TGGraphicControl *a = AddShape(design, QRect(40, 30, 50, 20));
        QString fileName;
        {
            TScratchClipboard clipboard(StandardClasses(), folder.path());
            clipboard.Store(*a);
            fileName = clipboard.FileName();
            QVERIFY(QFileInfo::exists(fileName));
        }
        QVERIFY(!QFileInfo::exists(fileName));
    }

    void pasteGuardDropsRequestsWithinASecondOfTheLastPaste_data()
    {
        // Each wait, in milliseconds, is added to the clock before a request; pasteTakes is added
        // while the guarded work runs; expected says whether each request ran.
        QTest::addColumn<QList<int>>("waits");
        QTest::addColumn<int>("pasteTakes");
        QTest::addColumn<QList<bool>>("expected");
        QTest::newRow("the first always runs") << QList<int>{0} << 0 << QList<bool>{true};
        // Trace: the paste at 0 runs, the one at 999 is dropped, and the one at 1000 runs, so a
        // gap of exactly one second is allowed.
        QTest::newRow("one second apart") << QList<int>{0, 999, 1} << 0 << QList<bool>{true, false, true};
        // At 0 it runs, at 600 it is dropped, and at 1000 it runs again, because the drop at 600
        // did not restart the count; the last request, 1 ms after that run, is dropped.
        QTest::newRow("dropped requests do not extend the guard")
            << QList<int>{0, 600, 400, 1} << 0 << QList<bool>{true, false, true, false};
        // Waits count from the end of the previous request: the second comes
        // 900 ms after the first paste ended, 1200 ms after it began.
        QTest::newRow("counted from the end of a paste")
            << QList<int>{0, 900, 400} << 300 << QList<bool>{true, false, true};
    }

    void pasteGuardDropsRequestsWithinASecondOfTheLastPaste()
    {
        QFETCH(QList<int>, waits);
        QFETCH(int, pasteTakes);
        QFETCH(QList<bool>, expected);
        QTemporaryDir folder;
        // A manual clock moves only through Advance, so every gap is exact. SetClock has to be
        // called before the first RunGuarded.
        TManualClock clock;
        TScratchClipboard clipboard(StandardClasses(), folder.path());
        clipboard.SetClock(clock);
        QList<bool> ran;
        for (int wait : waits) {
            clock.Advance(wait);
            // The work advances the clock to stand for the time a paste takes; RunGuarded returns
            // whether the work ran.
            ran << clipboard.RunGuarded([&clock, pasteTakes] { clock.Advance(pasteTakes); });
        }
        QCOMPARE(ran, expected);
    }
};

QTEST_GUILESS_MAIN(TestScratchClipboard)
#include "tst_scratch_clipboard.moc"
