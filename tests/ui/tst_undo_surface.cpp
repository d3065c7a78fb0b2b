// Undo and redo of what a user does on the card: every gesture, key, menu
// entry and dialog is one step, undone and redone to the very bytes the
// design would be saved with on either side.
#include "ui/SurfaceFixture.h"

#include "core/TDocument.h"
#include "core/TGLabelObjectFiler.h"
#include "core/TUndoHistory.h"
#include "objects/StandardClasses.h"
#include "objects/graphics/TBCShapes.h"
#include "objects/graphics/TGLineShape.h"
#include "objects/text/TGPLabel.h"
#include "ui/TColorDrop.h"
#include "ui/TGBusinessCardPanel32.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QUndoStack>

namespace {

// A shown card over a document that keeps the undo history, holding two
// shapes (Special1, Special2), two text labels (Special3, Special4) and a
// line (Special5), with nothing to undo yet.
class UndoFixture
{
public:
    // Builds the panel over the document's design and gives it the manual clock, so drag timing is
    // set by the test. It then wires the undo history and change notes, adds the five objects, and
    // shows and activates the window so mouse and keys reach it. Last, it paints once and clears
    // the changed flag, so each test starts with no change recorded and an empty undo stack.
    UndoFixture()
    {
        Panel = std::make_unique<TGBusinessCardPanel32>(Document.Design(), Folder.path());
        Panel->SetClock(Clock);
        Panel->SetUndoHistory(&Document.History());
        // Each label change the panel reports marks the document as changed.
        Panel->LabelChangedEvent = [this] { Document.NoteChange(); };
        // UniqueName hands out Special1 to Special5 in the order the objects are added, which is
        // how the tests address them.
        Add<TBCShapes>(QRect(20, 20, 60, 40));
        Add<TBCShapes>(QRect(120, 30, 50, 50));
        Add<TGPLabel>(QRect(40, 100, 120, 30));
        Add<TGPLabel>(QRect(200, 130, 100, 30));
        Add<TGLineShape>(QRect(250, 20, 10, 60));
        Panel->show();
        Panel->activateWindow();
        if (!QTest::qWaitForWindowActive(Panel.get()))
            qWarning("the card's window did not become active");
        // As on screen: the card is drawn, so the labels have laid out.
        Panel->repaint();
        // The flag is cleared after the repaint, so layout done on the first draw does not count
        // as a change.
        Document.SetChangesMade(false);
    }
    ~UndoFixture() { Panel.reset(); }

    template <class T>
    void Add(const QRect &bounds)
    {
        auto object = std::make_unique<T>();
        object->SetName(Document.Design().UniqueName(QStringLiteral("Special")));
        object->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        // Loaded runs once the name and bounds are set, before the object joins the design.
        object->Loaded();
        Document.Design().Add(std::move(object));
    }

    TGGraphicControl *Object(const char *name) const
    {
        return Document.Design().FindObject(QString::fromLatin1(name));
    }
    QPoint Centre(const char *name) const { return Object(name)->BoundsRect().center(); }
    // Serialises every object, in design order, with the object filer's WriteStream. Any
    // difference in a stored property or in the order shows up as different bytes.
    QByteArray Bytes() const
    {
        std::vector<const TGGraphicControl *> objects;
        for (int i = 0; i < Document.Design().Count(); ++i)
            objects.push_back(Document.Design().At(i));
        return TGLabelObjectFiler::WriteStream(objects);
    }
    QUndoStack &Steps() { return Document.History().Stack(); }
    // Names come in the order the selection holds them.
    QStringList Selected() const
    {
        QStringList names;
        for (const TGGraphicControl *object : Panel->Frame().Selection().Objects())
            names << object->Name();
        return names;
    }

    QWindow *Window() const { return Panel->windowHandle(); }
    void Move(QPoint p) { QTest::mouseMove(Window(), p); }
    void Press(QPoint p, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(Window(), button, modifiers, p);
    }
    void Release(QPoint p, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(Window(), button, modifiers, p);
    }
    void Click(QPoint p)
    {
        Move(p);
        Press(p);
        Release(p);
        QCoreApplication::processEvents();
    }
    // Advances the manual clock by 20 after the press and by 200 before the release, with a stop
    // halfway. The panel therefore sees a timed drag with an intermediate move.
    void Drag(QPoint from, QPoint to)
    {
        Move(from);
        Press(from);
        Clock.Advance(20);
        Move((from + to) / 2);
        Move(to);
        Clock.Advance(200);
        Release(to);
        QCoreApplication::processEvents();
    }
    // A rubber band from an empty spot of the card.
    void Band(QPoint from, QPoint to) { Drag(from, to); }
    void Key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(Window(), Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }

    // Right-clicks p, chooses the entry at path ("Rotation/90 Degrees") and
    // hands a dialog it opens to answer.
    bool Choose(QPoint p, const QString &path, const std::function<void(QDialog &)> &answer = {})
    {
        // Returns true only if the menu opened and the entry was found and enabled. A missing or
        // disabled entry is never triggered.
        bool chosen = false;
        const bool shown = WithPopupMenu([&] { Press(p, {}, Qt::RightButton); }, [&](QMenu &menu) {
            QAction *action = FindAction(menu, path);
            chosen = action && action->isEnabled();
            if (!chosen)
                return;
            // With an answer, the trigger runs under WithModalDialog so the dialog it opens can be
            // filled in. Without one, the action fires directly.
            if (answer)
                WithModalDialog([action] { action->trigger(); }, answer);
            else
                action->trigger();
        });
        Release(p, {}, Qt::RightButton);
        QCoreApplication::processEvents();
        return shown && chosen;
    }

    QTemporaryDir Folder;
    TManualClock Clock;
    TDocument Document{StandardClasses()};
    std::unique_ptr<TGBusinessCardPanel32> Panel;
};

// An empty spot of the card, away from every object and the frame.
const QPoint EmptySpot(10, 180);

// Row names the data row, Step is the undo text the single step must carry, and Do performs the
// user action on a new fixture.
struct TAction
{
    const char *Row;
    const char *Step;
    std::function<void(UndoFixture &)> Do;
};

const std::vector<TAction> &Actions()
{
    using F = UndoFixture;
    // Built once and shared by the data function and the test, so the row indices match.
    static const std::vector<TAction> actions = {
        {"drag of three objects", "Move",
         [](F &f) {
             // The band encloses Special1, Special2 and Special3, so dragging Special1 moves all
             // three.
             f.Band(QPoint(5, 5), QPoint(175, 135));
             f.Drag(f.Centre("Special1"), f.Centre("Special1") + QPoint(30, 20));
         }},
        {"resize by a corner", "Resize",
         [](F &f) {
             f.Click(f.Centre("Special1"));
             // The drag starts at (80,60), Special1's lower-right corner (20+60, 20+40).
             f.Drag(QPoint(80, 60), QPoint(100, 84));
         }},
        {"nudges with the arrow keys", "Move",
         [](F &f) {
             f.Click(f.Centre("Special2"));
             f.Key(Qt::Key_Right);
             f.Key(Qt::Key_Right);
             // Three nudges in a row on one object make a single Move step.
             f.Key(Qt::Key_Down);
         }},
        {"Delete key", "Delete",
         [](F &f) {
             f.Click(f.Centre("Special2"));
             f.Key(Qt::Key_Delete);
         }},
        {"Ctrl+X", "Cut",
         [](F &f) {
             f.Click(f.Centre("Special1"));
             f.Key(Qt::Key_X, Qt::ControlModifier);
         }},
        {"Ctrl+C then Ctrl+V", "Paste",
         [](F &f) {
             // The band takes Special1 and Special2 but not Special3, which starts at y 100.
             f.Band(QPoint(5, 5), QPoint(175, 85));
             f.Key(Qt::Key_C, Qt::ControlModifier);
             f.Key(Qt::Key_V, Qt::ControlModifier);
         }},
        {"Clone", "Clone", [](F &f) { f.Choose(f.Centre("Special1"), "Clone"); }},
        {"Bring To Front", "Bring To Front", [](F &f) { f.Choose(f.Centre("Special1"), "Bring To Front"); }},
        {"Send To Back of a selection", "Send To Back",
         [](F &f) {
             // The band takes Special4 and Special5 and no other object.
             f.Band(QPoint(190, 10), QPoint(310, 170));
             f.Choose(EmptySpot, "Send To Back");
         }},
        {"Align Left", "Align Left",
         [](F &f) {
             f.Band(QPoint(5, 5), QPoint(175, 135));
             f.Choose(EmptySpot, "Align Left");
         }},
        {"Center Vertically", "Center Vertically",
         [](F &f) { f.Choose(f.Centre("Special2"), "Center Vertically"); }},
        {"Lock All", "Lock All", [](F &f) { f.Choose(EmptySpot, "Lock All"); }},
        {"Mark All Unselectable", "Mark All Unselectable",
         [](F &f) { f.Choose(EmptySpot, "Mark All Unselectable"); }},
        {"Locked", "Locked", [](F &f) { f.Choose(f.Centre("Special1"), "Locked"); }},
        {"Unselectable", "Unselectable", [](F &f) { f.Choose(f.Centre("Special1"), "Unselectable"); }},
        {"Line Thickness", "Line Thickness", [](F &f) { f.Choose(f.Centre("Special1"), "Line Thickness/4 Point"); }},
        {"Rotation", "Rotation", [](F &f) { f.Choose(f.Centre("Special3"), "Rotation/90 Degrees"); }},
        {"Stretch To Edges", "Stretch To Edges", [](F &f) { f.Choose(f.Centre("Special5"), "Stretch To Edges"); }},
        {"Background Color dialog", "Background Color",
         [](F &f) {
             f.Choose(f.Centre("Special2"), "Background Color", [](QDialog &dialog) {
                 if (auto *colors = qobject_cast<QColorDialog *>(&dialog)) {
                     colors->setCurrentColor(Qt::red);
                     colors->accept();
                 }
             });
         }},
        {"Font for two labels", "Font",
         [](F &f) {
             // The band encloses Special3 and only overlaps Special4 (x 200 to 300), yet the
             // action is the font of both labels.
             f.Band(QPoint(30, 95), QPoint(210, 140));
             f.Choose(EmptySpot, "Font", [](QDialog &dialog) {
                 if (auto *fonts = qobject_cast<QFontDialog *>(&dialog)) {
                     QFont font = fonts->currentFont();
                     font.setPointSize(16);
                     font.setBold(true);
                     fonts->setCurrentFont(font);
                     fonts->accept();
                 }
             });
         }},
        {"rectangle tool", "New Object",
         [](F &f) {
             f.Panel->SetPanelState(TLPanelState::psRectangle);
             // The rectangle is drawn in a spot that no existing object covers.
             f.Drag(QPoint(190, 90), QPoint(230, 120));
         }},
        {"text tool with its dialog", "New Object",
         [](F &f) {
             f.Panel->SetPanelState(TLPanelState::psLabel);
             // With the text tool, the drag itself opens the text dialog, so the drag runs inside
             // WithModalDialog and the edit box named LabelText is filled before Ok.
             WithModalDialog([&f] { f.Drag(QPoint(190, 90), QPoint(230, 120)); }, [](QDialog &dialog) {
                 if (auto *text = dialog.findChild<QLineEdit *>(QStringLiteral("LabelText")))
                     text->setText(QStringLiteral("Undo me"));
                 dialog.accept();
             });
         }},
    };
    return actions;
}

} // namespace

class TestUndoSurface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachActionIsOneStepUndoneAndRedoneToItsBytes_data()
    {
        QTest::addColumn<int>("action");
        // Rows are named after Row and carry the index into Actions.
        for (size_t i = 0; i < Actions().size(); ++i)
            QTest::newRow(Actions()[i].Row) << int(i);
    }
    void eachActionIsOneStepUndoneAndRedoneToItsBytes()
    {
        QFETCH(int, action);
        const TAction &a = Actions()[size_t(action)];
        UndoFixture f;
        const QByteArray before = f.Bytes();
        a.Do(f);
        const QByteArray after = f.Bytes();
        // If nothing changed, the byte comparisons below would prove nothing.
        QVERIFY2(after != before, "the action changed nothing");
        QCOMPARE(f.Steps().count(), 1);
        QCOMPARE(f.Steps().undoText(), QString::fromLatin1(a.Step));

        // Two rounds show that undo and redo can be repeated and still reach the same bytes.
        for (int round = 0; round < 2; ++round) {
            f.Panel->Undo();
            QCOMPARE(f.Bytes(), before);
            f.Panel->Redo();
            QCOMPARE(f.Bytes(), after);
        }
        // Drawn as restored: nothing fitted itself afresh on screen.
        f.Panel->repaint();
        QCOMPARE(f.Bytes(), after);
        // The redone state counts as changed. Undoing back to the state marked unchanged in the
        // fixture clears the flag again.
        QVERIFY(f.Document.ChangesMade());
        f.Panel->Undo();
        f.Panel->repaint();
        QCOMPARE(f.Bytes(), before);
        QVERIFY(!f.Document.ChangesMade());
    }

    void dragOfThreeObjectsIsUndoneInOneStepAndSelectsThem()
    {
        UndoFixture f;
        f.Band(QPoint(5, 5), QPoint(175, 135));
        // Right after the band, the selection lists Special3, Special2, Special1.
        QCOMPARE(f.Selected(), (QStringList{"Special3", "Special2", "Special1"}));
        // A drag from inside Special1 by (30,20) moves Special1 from 20,20 to 50,40, Special2 from
        // 120,30 to 150,50, and Special3's left edge from 40 to 70.
        f.Drag(QPoint(50, 40), QPoint(80, 60));
        QCOMPARE(f.Object("Special1")->BoundsRect(), QRect(50, 40, 60, 40));
        QCOMPARE(f.Object("Special2")->BoundsRect(), QRect(150, 50, 50, 50));
        QCOMPARE(f.Object("Special3")->Left(), 70);
        // Clearing the selection first makes the reselection done by undo visible.
        f.Click(EmptySpot);
        QVERIFY(f.Selected().isEmpty());

        f.Panel->Undo();
        QCOMPARE(f.Object("Special1")->BoundsRect(), QRect(20, 20, 60, 40));
        QCOMPARE(f.Object("Special2")->BoundsRect(), QRect(120, 30, 50, 50));
        QCOMPARE(f.Object("Special3")->Left(), 40);
        QVERIFY(!f.Document.History().CanUndo());
        // What the step touched is selected, bottom of the z-order first.
        QCOMPARE(f.Selected(), (QStringList{"Special1", "Special2", "Special3"}));
    }

    // The dialog works on a copy and assigns it back on "Ok": every property
    // it changed comes back with one undo.
    void undoAfterADialogsOkRestoresEveryPropertyItChanged()
    {
        UndoFixture f;
        auto *label = static_cast<TGPLabel *>(f.Object("Special3"));
        const QByteArray before = f.Bytes();
        // Sets the entry above the target, then presses Down, so the change comes from a key as a
        // user's would.
        const auto pick = [](QDialog &dialog, const char *name, int index) {
            auto *list = dialog.findChild<QComboBox *>(QString::fromLatin1(name));
            QVERIFY(list);
            list->setCurrentIndex(index - 1);
            QTest::keyClick(list, Qt::Key_Down);
        };
        QVERIFY(f.Choose(f.Centre("Special3"), "3D Effects", [&](QDialog &dialog) {
            pick(dialog, "ShadowDirection", 3);
            pick(dialog, "ShadowDepth", 4);
            pick(dialog, "HighlightDirection", 2);
            pick(dialog, "HighLightDepth", 3);
            pick(dialog, "ShadowColorCombo", 5);
            pick(dialog, "FontColorCombo", 7);
            dialog.accept();
        }));
        label = static_cast<TGPLabel *>(f.Object("Special3"));
        QCOMPARE(label->DirectionShadow(), TShadowDirection(3));
        QCOMPARE(label->DepthShadow(), 4);
        QCOMPARE(label->DirectionHighlight(), THighlightDirection(2));
        QCOMPARE(label->DepthHighlight(), 3);
        // The colours are only checked to differ from the defaults, since the values of their
        // entries are not fixed here.
        QVERIFY(label->colorShadow() != TColor(0x808080));
        QVERIFY(label->Font().Color() != TColors::clBlack);
        QCOMPARE(f.Steps().count(), 1);
        QCOMPARE(f.Steps().undoText(), QStringLiteral("3D Effects"));

        f.Panel->Undo();
        QCOMPARE(f.Bytes(), before);
        label = static_cast<TGPLabel *>(f.Object("Special3"));
        // The label's defaults are shadow down-right at depth 0, highlight up-left at depth 0,
        // shadow colour 0x808080 and black text.
        QCOMPARE(label->DirectionShadow(), TShadowDirection::sdDownRight);
        QCOMPARE(label->DepthShadow(), 0);
        QCOMPARE(label->DirectionHighlight(), THighlightDirection::hdUpLeft);
        QCOMPARE(label->DepthHighlight(), 0);
        QCOMPARE(label->colorShadow(), TColor(0x808080));
        QCOMPARE(label->Font().Color(), TColors::clBlack);
    }

    void aCancelledDialogLeavesNoStep()
    {
        UndoFixture f;
        // Rejecting the dialog pushes nothing onto the undo stack.
        QVERIFY(f.Choose(f.Centre("Special2"), "Background Color", [](QDialog &dialog) { dialog.reject(); }));
        QCOMPARE(f.Steps().count(), 0);
    }

    void nudgesOfOtherObjectsAreStepsOfTheirOwn()
    {
        UndoFixture f;
        f.Click(f.Centre("Special1"));
        f.Key(Qt::Key_Right);
        f.Key(Qt::Key_Right);
        f.Click(f.Centre("Special2"));
        f.Key(Qt::Key_Left);
        // The two Right nudges on Special1 merge into one step, and the nudge on Special2 is a
        // second step.
        QCOMPARE(f.Steps().count(), 2);
        f.Panel->Undo();
        QCOMPARE(f.Object("Special2")->Left(), 120);
        // Only Special2's nudge is undone. Special1 stays at 22, which is 20 plus one per key.
        QCOMPARE(f.Object("Special1")->Left(), 22);
    }

    void undoWaitsForADragToEnd()
    {
        UndoFixture f;
        // Special1 is at 21 after one nudge, so the press at (50,40) lands inside it.
        f.Click(f.Centre("Special1"));
        f.Key(Qt::Key_Right);
        f.Move(QPoint(50, 40));
        f.Press(QPoint(50, 40));
        f.Clock.Advance(20);
        f.Move(QPoint(70, 40));
        f.Panel->Undo();
        // Undo during the drag changes nothing: Left stays 21, so the nudge is not undone and the
        // drag has not moved the object yet.
        QCOMPARE(f.Object("Special1")->Left(), 21);
        f.Clock.Advance(200);
        f.Release(QPoint(70, 40));
        // The release applies the 20-pixel move, from 21 to 41, as a second step after the nudge.
        QCOMPARE(f.Object("Special1")->Left(), 41);
        QCOMPARE(f.Steps().count(), 2);
    }
};

// Runs each private slot as a test case in its own application.
QTEST_MAIN(TestUndoSurface)
#include "tst_undo_surface.moc"
