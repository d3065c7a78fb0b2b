// The design surface: rubber band, drawing tools, clipboard and its paste
// guard, the surface menu and its commands, zoom, files and painting.
#include "SurfaceFixture.h"

#include "core/TDocument.h"
#include "core/TFont.h"
#include "core/TGLabelObjectFiler.h"
#include "objects/StandardClasses.h"
#include "objects/graphics/TGLineShape.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QTemporaryDir>

// Lets TGridSize travel through QTest's data columns and QFETCH in the grid test.
Q_DECLARE_METATYPE(TGridSize)

namespace {

// The test points below fall as follows: (60, 40) inside A, (160, 110) inside B, (110, 65) inside
// C, and (300, 20) on empty card.
const QRect ObjectA(40, 30, 50, 20);
const QRect ObjectB(150, 100, 40, 30);
const QRect ObjectC(100, 60, 30, 10);

// Records the drags of a drawing tool and places a shape for each.
class TToolPanel : public TGBasePanel
{
public:
    using TGBasePanel::TGBasePanel;
    // Every rectangle the tool asked for, in the order it came.
    std::vector<TRect> Requested;

protected:
    // Records the drag before placing a card shape in it, so tests can compare what was asked for
    // with what was placed.
    void CreateObjectInRect(const TRect &r) override
    {
        Requested.push_back(r);
        PlaceNewObject(std::make_unique<TBCShapes>(), r);
    }
};

// Passed to SurfaceFixture in place of its default panel.
std::unique_ptr<TGBasePanel> MakeToolPanel(TDesign &design, const QString &folder)
{
    return std::make_unique<TToolPanel>(design, folder);
}

// An object kind that only remembers the font it was given.
class TFontRecorder : public TGGraphicControl
{
public:
    const char *ClassName() const override { return "TFontRecorder"; }
    // Counting calls lets a test tell which objects the font command reached, and that each got it
    // only once.
    void ApplyFont(const TFont &font) override
    {
        Applied.Assign(font);
        ++Count;
    }
    // A copy of the last font given, made through Assign.
    TFont Applied;
    int Count = 0;
};

// Empty when the file cannot be read, so a clipboard file that is gone compares as empty.
QByteArray FileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Separators and greyed entries are left out, unlike Captions, which keeps separators as "-".
QStringList EnabledCaptions(const QMenu &menu)
{
    QStringList captions;
    for (const QAction *action : menu.actions())
        if (!action->isSeparator() && action->isEnabled())
            captions << action->text();
    return captions;
}

} // namespace

class TestDesignSurface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void backgroundArtLoadsKeepsItsPlaceOnAFailureAndClears()
    {
        SurfaceFixture f;
        const QString art = f.Folder.filePath("art.bmp");
        QImage blue(6, 4, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QVERIFY(blue.save(art, "BMP"));
        // The card's middle, away from the outline and any object.
        const QPoint middle(f.Design.Width() / 2, f.Design.Height() / 2);
        // Before any art is loaded, the middle pixel shows the card's white.
        QCOMPARE(f.Grab().pixel(middle), qRgb(255, 255, 255));

        // The art is only 6 x 4 pixels, yet the middle of the 336 x 192 card turns blue, so it is
        // drawn over more than its own size.
        f.Design.ColorPicture().LoadFromFile(art);
        f.Panel->update();
        QCOMPARE(f.Grab().pixel(middle), qRgb(0, 0, 255));

        // Clearing the picture brings the white back.
        f.Design.ColorPicture().Clear();
        f.Panel->update();
        QCOMPARE(f.Grab().pixel(middle), qRgb(255, 255, 255));
    }

    void rubberBandSelectsWhatItTouches_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("shiftWithASelected");
        QTest::addColumn<QList<int>>("expected");
        // A covers columns 40..89 and rows 30..49. The band's right column
        // and bottom row are not part of it.
        QTest::newRow("last column is A's first") << QPoint(10, 10) << QPoint(41, 35) << false << QList<int>{0};
        // The band spans columns 10 to 39, one short of A's column 40, so it touches nothing.
        QTest::newRow("ends at A's left edge") << QPoint(10, 10) << QPoint(40, 35) << false << QList<int>{};
        // Rows 10 to 30 reach A's top row, 30.
        QTest::newRow("last row is A's first") << QPoint(10, 10) << QPoint(60, 31) << false << QList<int>{0};
        // Rows 10 to 29 stop one short of A.
        QTest::newRow("ends at A's top edge") << QPoint(10, 10) << QPoint(60, 30) << false << QList<int>{};
        // Top-most first.
        QTest::newRow("drawn upwards over both") << QPoint(200, 140) << QPoint(60, 40) << false << QList<int>{1, 0};
        QTest::newRow("over nothing clears") << QPoint(200, 20) << QPoint(250, 60) << false << QList<int>{};
        // With A already selected, shift toggles every object the band touches: A goes out and B
        // comes in.
        QTest::newRow("shift toggles each") << QPoint(10, 10) << QPoint(200, 140) << true << QList<int>{1};
        // Touching nothing with shift held changes nothing, so A stays selected.
        QTest::newRow("shift over nothing keeps") << QPoint(200, 20) << QPoint(250, 60) << true << QList<int>{0};
    }

    void rubberBandSelectsWhatItTouches()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(bool, shiftWithASelected);
        QFETCH(QList<int>, expected);
        SurfaceFixture f;
        TGGraphicControl *objects[] = {f.Add(ObjectA), f.Add(ObjectB)};
        Qt::KeyboardModifiers modifiers;
        // Clicking A first gives the shift rows a selection to toggle.
        if (shiftWithASelected) {
            f.Click(QPoint(60, 40));
            modifiers = Qt::ShiftModifier;
        }
        f.Drag(from, to, modifiers);
        std::vector<TGGraphicControl *> wanted;
        for (int index : expected)
            wanted.push_back(objects[index]);
        QCOMPARE(f.Frame().Selection().Objects(), wanted);
        // Selecting never counts as a change to the design.
        QCOMPARE(f.Changes, 0);
    }

    void rubberBandOutlineLeavesNoTrace()
    {
        SurfaceFixture f;
        const QImage before = f.Grab();
        f.Move(QPoint(10, 10));
        f.Press(QPoint(10, 10));
        f.Move(QPoint(100, 80));
        const QImage during = f.Grab();
        // While the band is shown, its start corner is black and its inside stays white: only an
        // outline is drawn.
        QCOMPARE(during.pixelColor(10, 10), QColor(0, 0, 0));
        QCOMPARE(during.pixelColor(50, 50), QColor(255, 255, 255));
        f.Release(QPoint(100, 80));
        // After the release the card must match the first grab pixel for pixel.
        QCOMPARE(f.Grab(), before);
    }

    void unselectableObjectsBehaveAsBackground()
    {
        SurfaceFixture f;
        TGGraphicControl *a = f.Add(ObjectA);
        TGGraphicControl *b = f.Add(ObjectB);
        a->SetUnselectable(true);
        // The click falls on the unselectable A and selects nothing.
        f.Click(QPoint(60, 40));
        QCOMPARE(f.Frame().Selection().Count(), 0);
        // A press on it starts a band like the empty card.
        f.Drag(QPoint(60, 40), QPoint(160, 110));
        QCOMPARE(f.Frame().Selection().Objects(), std::vector<TGGraphicControl *>{b});
        QVERIFY(ChooseFromContextMenu(f, QPoint(300, 20), QStringLiteral("Select All")));
        QCOMPARE(f.Frame().Selection().Objects(), std::vector<TGGraphicControl *>{b});

        QVERIFY(ChooseFromContextMenu(f, QPoint(300, 20), QStringLiteral("Mark All Selectable")));
        f.Click(QPoint(60, 40));
        QCOMPARE(f.Frame().Selection().Objects(), std::vector<TGGraphicControl *>{a});
        // Becoming unselectable leaves the selection.
        QVERIFY(ChooseFromContextMenu(f, QPoint(300, 20), QStringLiteral("Select All")));
        QCOMPARE(f.Frame().Selection().Count(), 2);
        // Marking everything unselectable also takes both objects out of the selection.
        QVERIFY(ChooseFromContextMenu(f, QPoint(300, 20), QStringLiteral("Mark All Unselectable")));
        QCOMPARE(f.Frame().Selection().Count(), 0);
        QVERIFY(a->Unselectable() && b->Unselectable());
    }

    void drawingToolCreatesObjectsFromTheNormalisedDrag()
    {
        SurfaceFixture f(&MakeToolPanel);
        auto &panel = static_cast<TToolPanel &>(*f.Panel);
        TGGraphicControl *a = f.Add(ObjectA);
        std::vector<TRect> dropped;
        panel.DroppedObjectEvent = [&dropped](const TRect &r) { dropped.push_back(r); };
        // With pointing off, the panel is in drawing mode, so drags create objects instead of
        // drawing a band.
        panel.SetPointing(false);

        f.Drag(QPoint(250, 150), QPoint(200, 110));
        // A press on an object draws too, and a click gives the smallest object.
        f.Drag(QPoint(60, 40), QPoint(70, 45));
        f.Click(QPoint(300, 20));
        // Rectangles are left, top, right, bottom. The upward drag from (250, 150) to (200, 110)
        // is normalised to (200, 110, 250, 150) and placed as 50 x 40. A click gives an empty
        // rectangle, yet its object still gets 10 x 15.
        const std::vector<TRect> expected = {{200, 110, 250, 150}, {60, 40, 70, 45}, {300, 20, 300, 20}};
        QCOMPARE(panel.Requested, expected);
        QCOMPARE(dropped, expected);
        QCOMPARE(f.Design.Count(), 4);
        QCOMPARE(f.Design.At(1)->BoundsRect(), QRect(200, 110, 50, 40));
        // Names count the placed objects: the first is Special1 and the third is Special3.
        QCOMPARE(f.Design.At(1)->Name(), QStringLiteral("Special1"));
        QCOMPARE(f.Design.At(2)->BoundsRect(), QRect(60, 40, 10, 15));
        QCOMPARE(f.Design.At(3)->BoundsRect(), QRect(300, 20, 10, 15));
        QCOMPARE(f.Design.At(3)->Name(), QStringLiteral("Special3"));
        QCOMPARE(f.Frame().Selection().Count(), 0);
        // The drag that started on A made a new object and left A where it was.
        QCOMPARE(a->BoundsRect(), ObjectA);
        QVERIFY(f.Changes > 0);
    }

    void pasteIsGuardedForOneSecondAndOffsetFromTheFile()
    {
        SurfaceFixture f;
        TGGraphicControl *a = f.Add(ObjectA);
        f.Click(QPoint(60, 40));
        f.Key(Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(f.Panel->ClipboardFileName()));

        f.Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.Design.Count(), 2);
        // Clock is the fixture's clock, advanced by hand. A paste 999 ms after the last one is
        // refused, and one at 1000 ms goes through.
        f.Clock.Advance(999);
        f.Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.Design.Count(), 2);
        f.Clock.Advance(1);
        f.Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.Design.Count(), 3);
        // Every paste lands 15 pixels from the copied position: they stack.
        QCOMPARE(f.Design.At(1)->BoundsRect(), ObjectA.translated(15, 15));
        QCOMPARE(f.Design.At(2)->BoundsRect(), ObjectA.translated(15, 15));
        // Pasting leaves the selection on A rather than moving it to the new copies.
        QCOMPARE(f.Frame().Selection().Objects(), std::vector<TGGraphicControl *>{a});
    }

    void cutWithAnEmptySelectionKeepsTheClipboard()
    {
        SurfaceFixture f;
        f.Add(ObjectA);
        f.Add(ObjectB);
        f.Click(QPoint(60, 40));
        f.Key(Qt::Key_C, Qt::ControlModifier);
        const QByteArray copied = FileBytes(f.Panel->ClipboardFileName());
        QVERIFY(!copied.isEmpty());

        // The click on empty card empties the selection, so this cut has nothing to take.
        f.Click(QPoint(300, 20));
        f.Key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(FileBytes(f.Panel->ClipboardFileName()), copied);
        QCOMPARE(f.Design.Count(), 2);

        f.Click(QPoint(160, 110));
        f.Key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(f.Design.Count(), 1);
        QVERIFY(FileBytes(f.Panel->ClipboardFileName()) != copied);
        QCOMPARE(f.Frame().Selection().Count(), 0);
        // Only the cut that removed B counts as a change.
        QCOMPARE(f.Changes, 1);
    }

    void deleteKeyRemovesTheSelection()
    {
        SurfaceFixture f;
        f.Add(ObjectA);
        TGGraphicControl *b = f.Add(ObjectB);
        f.Add(ObjectC);
        f.Click(QPoint(60, 40));
        // Shift-click adds C to the selection that already holds A.
        f.Click(QPoint(110, 65), Qt::ShiftModifier);
        // Delete with Ctrl held is not the delete command, so nothing goes.
        f.Key(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(f.Design.Count(), 3);
        f.Key(Qt::Key_Delete);
        QCOMPARE(f.Design.Count(), 1);
        QCOMPARE(f.Design.At(0), b);
        QCOMPARE(f.Changes, 2);
        // With nothing left selected, the selection frame hides.
        QVERIFY(!f.Frame().isVisible());
    }

    void scratchFilesAreDeletedWithTheSurface()
    {
        SurfaceFixture f;
        f.Add(ObjectA);
        f.Click(QPoint(60, 40));
        f.Key(Qt::Key_C, Qt::ControlModifier);
        // The test writes the scratch file itself, since nothing here has made one, to see that it
        // is deleted too.
        QFile scratch(f.Panel->ScratchFileName());
        QVERIFY(scratch.open(QIODevice::WriteOnly));
        scratch.close();
        const QString clipboard = f.Panel->ClipboardFileName();
        QVERIFY(QFileInfo::exists(clipboard));
        // Destroying the panel is what deletes both files.
        f.Panel.reset();
        QVERIFY(!QFileInfo::exists(clipboard));
        QVERIFY(!QFileInfo::exists(scratch.fileName()));
    }

    void surfaceMenuEntriesAndTheirEnabledRules_data()
    {
        QTest::addColumn<int>("objects");
        QTest::addColumn<bool>("selectAndCopy");
        QTest::addColumn<QStringList>("enabled");
        // These three entries stay enabled even on an empty card.
        const QStringList always = {"Mark All Selectable", "Mark All Unselectable", "Select All"};
        QTest::newRow("empty card") << 0 << false << always;
        // Lock All and Unlock All need objects, not a selection.
        QTest::newRow("nothing selected")
            << 2 << false << QStringList{"Lock All", "Unlock All"} + always;
        // The remaining entries need a selection, and Paste also needs a copied clipboard, so this
        // row has every entry enabled.
        QTest::newRow("selection copied")
            << 2 << true
            << QStringList{"Bring To Front", "Send To Back", "Cut", "Copy", "Paste", "Delete", "Align Left",
                           "Align Right", "Align Tops", "Align Bottoms", "Center Vertically",
                           "Center Horizontally", "Lock All", "Unlock All", "Mark All Selectable",
                           "Mark All Unselectable", "Select All", "Font"};
    }

    void surfaceMenuEntriesAndTheirEnabledRules()
    {
        QFETCH(int, objects);
        QFETCH(bool, selectAndCopy);
        QFETCH(QStringList, enabled);
        SurfaceFixture f;
        if (objects > 0)
            f.Add(ObjectA);
        if (objects > 1)
            f.Add(ObjectB);
        if (selectAndCopy) {
            f.Click(QPoint(60, 40));
            f.Key(Qt::Key_C, Qt::ControlModifier);
            // Through the frame, which shows the surface menu for several objects.
            f.Click(QPoint(160, 110), Qt::ShiftModifier);
        }
        QStringList captions, enabledCaptions;
        // With a selection, the press lands on A inside the frame; otherwise it lands on empty
        // card.
        const QPoint where = selectAndCopy ? QPoint(60, 40) : QPoint(300, 20);
        QVERIFY(WithPopupMenu([&] { f.Press(where, {}, Qt::RightButton); }, [&](QMenu &menu) {
            captions = Captions(menu);
            enabledCaptions = EnabledCaptions(menu);
        }));
        f.Release(where, {}, Qt::RightButton);
        // The full list, separators included, is the same in every row; only the enabled entries
        // differ.
        QCOMPARE(captions, (QStringList{"Bring To Front", "Send To Back", "-", "Cut", "Copy", "Paste", "-",
                                        "Delete", "-", "Align Left", "Align Right", "Align Tops",
                                        "Align Bottoms", "-", "Center Vertically", "Center Horizontally", "-",
                                        "Lock All", "Unlock All", "-", "Mark All Selectable",
                                        "Mark All Unselectable", "Select All", "-", "Font"}));
        QCOMPARE(enabledCaptions, enabled);
    }

    void alignmentAndCentring_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<QPoint>>("expected");
        // A (40, 30, 50 x 20), B (150, 100, 40 x 30), C (100, 60, 30 x 10) on a 336 x 192 card.
        QTest::newRow("left") << "Align Left" << QList<QPoint>{{40, 30}, {40, 100}, {40, 60}};
        // B's right edge, 150 + 40 = 190, is the furthest, so A moves to 190 - 50 = 140 and C to
        // 190 - 30 = 160.
        QTest::newRow("right") << "Align Right" << QList<QPoint>{{140, 30}, {150, 100}, {160, 60}};
        QTest::newRow("tops") << "Align Tops" << QList<QPoint>{{40, 30}, {150, 30}, {100, 30}};
        // B's bottom, 100 + 30 = 130, is the lowest, so A's top becomes 110 and C's becomes 120.
        QTest::newRow("bottoms") << "Align Bottoms" << QList<QPoint>{{40, 110}, {150, 100}, {100, 120}};
        // Centring uses the card, not the group: A's top is (192 - 20) / 2 = 86, B's is (192 - 30)
        // / 2 = 81 and C's is 91.
        QTest::newRow("vertically") << "Center Vertically" << QList<QPoint>{{40, 86}, {150, 81}, {100, 91}};
        // Across the width of 336: (336 - 50) / 2 = 143 for A, 148 for B and 153 for C.
        QTest::newRow("horizontally") << "Center Horizontally" << QList<QPoint>{{143, 30}, {148, 100}, {153, 60}};
    }

    void alignmentAndCentring()
    {
        QFETCH(QString, command);
        QFETCH(QList<QPoint>, expected);
        SurfaceFixture f;
        TGGraphicControl *objects[] = {f.Add(ObjectA), f.Add(ObjectB), f.Add(ObjectC)};
        // The band from (20, 20) to (250, 170) takes in all three objects.
        f.Drag(QPoint(20, 20), QPoint(250, 170));
        QCOMPARE(f.Frame().Selection().Count(), 3);
        QVERIFY(ChooseFromContextMenu(f, QPoint(60, 40), command));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(objects[i]->BoundsRect().topLeft(), expected[i]);
        QVERIFY(f.Changes > 0);
        // Once the pending work has run, the moved objects are still all selected.
        f.Settle();
        QCOMPARE(f.Frame().Selection().Count(), 3);
    }

    void alignmentLeavesObjectsBeyondTheCardAndSingleObjectsAlone()
    {
        SurfaceFixture f;
        // Both start to the right of the 336-pixel card and stay where they are.
        TGGraphicControl *far1 = f.Add(QRect(340, 30, 20, 20));
        TGGraphicControl *far2 = f.Add(QRect(350, 60, 20, 20));
        f.Panel->SelectAll();
        f.Panel->Align(Arrangement::TAlignEdge::aeLeft);
        QCOMPARE(far1->Left(), 340);
        QCOMPARE(far2->Left(), 350);

        TGGraphicControl *a = f.Add(ObjectA);
        f.Click(QPoint(60, 40));
        // With only A selected, none of the four edge commands moves it.
        for (const char *command : {"Align Left", "Align Right", "Align Tops", "Align Bottoms"})
            QVERIFY(ChooseFromContextMenu(f, QPoint(300, 20), QString::fromLatin1(command)));
        QCOMPARE(a->BoundsRect(), ObjectA);
    }

    void lockAllAndUnlockAll()
    {
        SurfaceFixture f;
        TGGraphicControl *a = f.Add(ObjectA);
        TGGraphicControl *b = f.Add(ObjectB);
        b->SetLocked(true);
        // B is already locked; Lock All still locks the others, and Unlock All then clears both.
        QVERIFY(ChooseFromContextMenu(f, QPoint(300, 20), QStringLiteral("Lock All")));
        QVERIFY(a->Locked() && b->Locked());
        QVERIFY(ChooseFromContextMenu(f, QPoint(300, 20), QStringLiteral("Unlock All")));
        QVERIFY(!a->Locked() && !b->Locked());
    }

    void bringToFrontAndSendToBackFollowTheSelectionOrder()
    {
        SurfaceFixture f;
        TGGraphicControl *a = f.Add(ObjectA);
        TGGraphicControl *b = f.Add(ObjectB);
        TGGraphicControl *c = f.Add(ObjectC);
        // The selection order is C, then A.
        f.Click(QPoint(110, 65));
        f.Click(QPoint(60, 40), Qt::ShiftModifier);
        // Each selected object goes to the back in selection order: a, b, c becomes c, a, b, then
        // a, c, b.
        QVERIFY(ChooseFromContextMenu(f, QPoint(60, 40), QStringLiteral("Send To Back")));
        QCOMPARE(f.Design.At(0), a);
        QCOMPARE(f.Design.At(1), c);
        QCOMPARE(f.Design.At(2), b);
        // Sending to back ends the selection, while bringing to front below keeps it.
        QCOMPARE(f.Frame().Selection().Count(), 0);

        f.Click(QPoint(60, 40));
        f.Click(QPoint(110, 65), Qt::ShiftModifier);
        // The selection order is A, then C, and each is brought to the front in turn: a, c, b
        // becomes c, b, a, then b, a, c.
        QVERIFY(ChooseFromContextMenu(f, QPoint(60, 40), QStringLiteral("Bring To Front")));
        QCOMPARE(f.Design.At(0), b);
        QCOMPARE(f.Design.At(1), a);
        QCOMPARE(f.Design.At(2), c);
        QCOMPARE(f.Frame().Selection().Count(), 2);
    }

    void fontCommandAppliesTheChosenFontToTheSelection()
    {
        SurfaceFixture f;
        auto *chosen = f.Add<TFontRecorder>(ObjectA);
        auto *other = f.Add<TFontRecorder>(ObjectB);
        f.Click(QPoint(60, 40));
        QString family;
        bool dialogShown = false;
        QVERIFY(WithPopupMenu([&] { f.Press(QPoint(300, 20), {}, Qt::RightButton); },
                              [&](QMenu &menu) {
                                  dialogShown = WithModalDialog([&] { FindAction(menu, "Font")->trigger(); },
                                                                [&](QDialog &dialog) {
                                                                    auto *fonts = qobject_cast<QFontDialog *>(&dialog);
                                                                    QVERIFY(fonts);
                                                                    QFont font(QStringLiteral("Liberation Serif"));
                                                                    font.setPointSize(14);
                                                                    font.setBold(true);
                                                                    fonts->setCurrentFont(font);
                                                                    // The family is read back from the dialog because
                                                                    // the requested font may be replaced by an installed
                                                                    // one.
                                                                    family = fonts->currentFont().family();
                                                                    fonts->accept();
                                                                });
                              }));
        f.Release(QPoint(300, 20), {}, Qt::RightButton);
        QVERIFY(dialogShown);
        QCOMPARE(chosen->Count, 1);
        QCOMPARE(chosen->Applied.Name(), family);
        QCOMPARE(chosen->Applied.Size(), 14);
        QVERIFY(chosen->Applied.Style().contains(TFontStyle::fsBold));
        // B was not selected, so it never received the font.
        QCOMPARE(other->Count, 0);
    }

    void zoomScalesTheCardAndObjectsWithoutReportingChanges()
    {
        SurfaceFixture f;
        TGGraphicControl *a = f.Add(QRect(10, 20, 50, 15));
        f.Click(QPoint(30, 25));
        f.Panel->SetZoom(1.5f);
        // At 1.5 the card grows from 336 x 192 to 504 x 288.
        QCOMPARE(f.Panel->size(), QSize(504, 288));
        // 22.5 rounds to the even 22.
        QCOMPARE(a->BoundsRect(), QRect(15, 30, 75, 22));
        QCOMPARE(f.Frame().Bounds(), QRect(13, 28, 81, 28));
        f.Panel->SetZoom(1.0f);
        QCOMPARE(f.Panel->size(), QSize(336, 192));
        QCOMPARE(a->BoundsRect(), QRect(10, 20, 50, 15));
        // Zooming is not counted as an edit.
        QCOMPARE(f.Changes, 0);
    }

    void refitOfTheFrameWaitsForPendingWork()
    {
        SurfaceFixture f;
        TGGraphicControl *a = f.Add(ObjectA);
        f.Click(QPoint(60, 40));
        // Moving A by itself does not refit the frame, which still shows the old place until
        // Settle.
        a->SetLeft(100);
        QCOMPARE(f.Frame().Bounds(), QRect(38, 28, 55, 25));
        f.Settle();
        QCOMPARE(f.Frame().Bounds(), QRect(98, 28, 56, 26));
    }

    // The editor's wiring: the document goes to 100 % through the surface.
    void savingAtZoomWritesFullSizeAndKeepsTheView()
    {
        QTemporaryDir folder;
        TDocument document{StandardClasses()};
        TGBasePanel panel(document.Design(), folder.path());
        // ZoomView is how the document asks the panel to change zoom; Save and Open below both go
        // through it.
        document.ZoomView = [&panel](float zoom) { panel.SetZoom(zoom); };
        auto shape = std::make_unique<TBCShapes>();
        shape->SetBounds(10, 20, 50, 15);
        TGGraphicControl *a = document.Design().Add(std::move(shape));
        panel.SetZoom(1.2f);
        QCOMPARE(a->BoundsRect(), QRect(12, 24, 60, 18));
        const QString fileName = folder.filePath(QStringLiteral("card.qdl"));
        // After saving, zoom, bounds and panel size are back at 1.2: 336 x 1.2 = 403.2 gives 403,
        // and 192 x 1.2 = 230.4 gives 230.
        document.Save(fileName);
        QCOMPARE(panel.Zoom(), 1.2f);
        QCOMPARE(a->BoundsRect(), QRect(12, 24, 60, 18));
        QCOMPARE(panel.size(), QSize(403, 230));

        TDesign written;
        TGLabelObjectFiler(StandardClasses()).LoadFromFile(written, fileName);
        QCOMPARE(written.Count(), 1);
        // The file holds the bounds at 100 %.
        QCOMPARE(written.At(0)->BoundsRect(), QRect(10, 20, 50, 15));

        // Opening at 120 % shows the design at 120 %.
        TDocument other{StandardClasses()};
        TGBasePanel otherPanel(other.Design(), folder.path());
        other.ZoomView = [&otherPanel](float zoom) { otherPanel.SetZoom(zoom); };
        otherPanel.SetZoom(1.2f);
        other.Open(fileName);
        QCOMPARE(other.Design().Count(), 1);
        QCOMPARE(other.Design().At(0)->BoundsRect(), QRect(12, 24, 60, 18));
        QCOMPARE(other.Design().At(0)->ZoomFactor(), 1.2f);
        QCOMPARE(otherPanel.size(), QSize(403, 230));
        // Opening a file that does not exist leaves the loaded design in place.
        other.Open(folder.filePath(QStringLiteral("missing.qdl")));
        QCOMPARE(other.Design().Count(), 1);
    }

    void purgeRemovesObjectsOffTheCardOrWithoutSize()
    {
        SurfaceFixture f;
        // Partly off the top-left but still on the card, so it is kept.
        TGGraphicControl *kept = f.Add(QRect(-5, -5, 20, 20));
        f.Add(QRect(327, 30, 20, 20));
        f.Add(QRect(30, 183, 20, 20));
        // An object with zero width is removed wherever it lies.
        f.Add(QRect(30, 30, 0, 20));
        // On the 336 x 192 card, a left of 326 leaves 10 columns on the card and is kept, while
        // 327 is removed; tops of 182 and 183 split the same way.
        TGGraphicControl *edge = f.Add(QRect(326, 182, 20, 20));
        f.Panel->SelectAll();
        f.Panel->PurgeStrayObjects();
        QCOMPARE(f.Design.Count(), 2);
        QCOMPARE(f.Design.At(0), kept);
        QCOMPARE(f.Design.At(1), edge);
        QCOMPARE(f.Frame().Selection().Count(), 0);
        // Purging clears the selection and reports no change.
        QCOMPARE(f.Changes, 0);
    }

    void gridDotsMatchTheSnappingSteps_data()
    {
        QTest::addColumn<TGridSize>("size");
        QTest::addColumn<QList<QPoint>>("dots");
        QTest::addColumn<QList<QPoint>>("blank");
        // Dots sit one grid step apart starting at (2, 2). At 4 x 4, (6, 2) is a dot while (3, 2)
        // and (4, 4) are blank; at 8 x 8 the next diagonal dot after (2, 2) is (10, 10).
        QTest::newRow("4 x 4") << TGridSize::gs4x4 << QList<QPoint>{{2, 2}, {6, 2}, {2, 6}, {6, 6}, {102, 50}}
                               << QList<QPoint>{{3, 2}, {4, 4}, {5, 6}};
        QTest::newRow("8 x 8") << TGridSize::gs8x8 << QList<QPoint>{{2, 2}, {10, 10}, {106, 50}}
                               << QList<QPoint>{{6, 2}, {2, 6}, {6, 6}};
    }

    void gridDotsMatchTheSnappingSteps()
    {
        QFETCH(TGridSize, size);
        QFETCH(QList<QPoint>, dots);
        QFETCH(QList<QPoint>, blank);
        SurfaceFixture f;
        f.Design.SetShape(TLabelShapeType::lsRectangle);
        f.Panel->SetGridSize(size);
        f.Panel->SetShowGrid(true);
        const QImage image = f.Grab();
        // Grid dots are drawn in green (0, 128, 0) on the white card.
        for (const QPoint &p : dots)
            QCOMPARE(image.pixelColor(p), QColor(0, 128, 0));
        for (const QPoint &p : blank)
            QCOMPARE(image.pixelColor(p), QColor(255, 255, 255));
        f.Panel->SetShowGrid(false);
        // Hiding the grid turns the first dot position white again.
        QCOMPARE(f.Grab().pixelColor(dots.first()), QColor(255, 255, 255));
    }
};

QTEST_MAIN(TestDesignSurface)
#include "tst_design_surface.moc"
