// The pop-up menus of design objects: the shared entries and those of
// shapes and lines, their checks and their commands, opened by right clicks
// on a shown surface.
#include "SurfaceFixture.h"

#include "objects/graphics/TGImage.h"
#include "objects/graphics/TGLabelShapes.h"
#include "objects/graphics/TGLineShape.h"
#include "ui/TDialogStrip.h"
#include "ui/TFolderBrowser.h"
#include "ui/TGImageBrowser.h"

#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Every object the tests add gets this box, x 40 to 90 and y 30 to 50, and Inside lies within it,
// so a right click at Inside hits the object unless a test has moved or resized it.
const QRect Bounds(40, 30, 50, 20);
const QPoint Inside(60, 40);

// These captions, in this order, open every kind's menu; each kind's own entries are appended
// after them in entriesOfEachKind.
const QStringList CommonEntries = {"Bring To Front", "Send To Back", "Cut",    "Copy",
                                   "Delete",         "Clone",        "-",      "Locked",
                                   "Unselectable",   "-",            "Center Vertically",
                                   "Center Horizontally"};

// RoundRect and RoundSquare differ in the class AddKind creates as well as in the shape type, so
// both are covered.
enum class TKind { Image, Rectangle, RoundRect, RoundSquare, Ellipse, Line };

// Images and lines get their own classes at once. Every shape kind falls through to the code
// below, which picks the class and then the shape type, so the returned object is already the one
// whose menu the test opens.
TGGraphicControl *AddKind(SurfaceFixture &f, TKind kind)
{
    switch (kind) {
    case TKind::Image:
        return f.Add<TGImage>(Bounds);
    case TKind::Line:
        return f.Add<TGLineShape>(Bounds);
    default:
        break;
    }
    // Only the rounded square is a TGLabelShapes; every other shape kind is a TBCShapes. Both are
    // held through a TGLabelShapes pointer so that one SetShape call serves either class.
    TGLabelShapes *shape = kind == TKind::RoundSquare ? f.Add<TGLabelShapes>(Bounds) : f.Add<TBCShapes>(Bounds);
    // RoundRect is the only kind left when this line is reached, so it is the final else of the
    // chain.
    shape->SetShape(kind == TKind::Rectangle     ? TShapeType::stRectangle
                    : kind == TKind::Ellipse     ? TShapeType::stEllipse
                    : kind == TKind::RoundSquare ? TShapeType::stRoundSquare
                                                 : TShapeType::stRoundRect);
    return shape;
}

// Right-clicks the object and reads its menu through use.
bool InspectObjectMenu(SurfaceFixture &f, const std::function<void(QMenu &)> &use)
{
    // The result is whatever WithPopupMenu reports for the press; use only sees the menu while it
    // is open, so callers copy out what they need inside it.
    const bool shown = WithPopupMenu([&] { f.Press(Inside, {}, Qt::RightButton); }, use);
    // The release comes after the menu has been handled, so each inspection is one whole press and
    // release on the object. Tests reopen menus many times on one fixture.
    f.Release(Inside, {}, Qt::RightButton);
    return shown;
}

// Chooses a colour entry of the object's menu and answers its colour dialog
// with color, or cancels it when color is invalid.
bool ChooseColorEntry(SurfaceFixture &f, const QString &entry, const QColor &color)
{
    // If the menu never opens, the handler does not run and this stays false, so the result needs
    // both the menu and the dialog.
    bool dialogShown = false;
    const bool menuShown = InspectObjectMenu(f, [&](QMenu &menu) {
        QAction *action = FindAction(menu, entry);
        // QVERIFY returns only from this lambda; the failure is still recorded, and a menu without
        // the entry never triggers anything.
        QVERIFY(action);
        dialogShown = WithModalDialog([action] { action->trigger(); }, [&color](QDialog &dialog) {
            auto *colors = qobject_cast<QColorDialog *>(&dialog);
            QVERIFY(colors);
            // Returning without accept is the cancel path, taken when callers pass QColor().
            if (!color.isValid())
                return;
            colors->setCurrentColor(color);
            colors->accept();
        });
    });
    return menuShown && dialogShown;
}

// A missing entry, or one without a submenu, yields the single caption "<no submenu>". The
// caller's QCOMPARE then fails with a readable list instead of dereferencing null.
QStringList SubmenuCaptions(QMenu &menu, const QString &entry)
{
    QAction *action = FindAction(menu, entry);
    return action && action->menu() ? Captions(*action->menu()) : QStringList{"<no submenu>"};
}

// Walks the menu depth-first in menu order. A checked submenu entry is reported as parent and
// child joined by '/', for example "Line Thickness/3 Point", and it follows any check on the
// parent itself.
QStringList CheckedCaptions(QMenu &menu)
{
    QStringList checked;
    for (QAction *action : menu.actions()) {
        if (action->isChecked())
            checked << action->text();
        if (action->menu())
            for (const QString &caption : CheckedCaptions(*action->menu()))
                checked << action->text() + u'/' + caption;
    }
    return checked;
}

// Chooses "Load Image From Disk" and picks fileName in the clip-art chooser.
bool LoadImageThroughMenu(SurfaceFixture &f, const QString &fileName)
{
    // Works like ChooseColorEntry: true only when both the menu and the chooser dialog appeared.
    bool dialogShown = false;
    const bool menuShown = InspectObjectMenu(f, [&](QMenu &menu) {
        QAction *action = FindAction(menu, "Load Image From Disk");
        QVERIFY(action);
        dialogShown = WithModalDialog([action] { action->trigger(); }, [&fileName](QDialog &dialog) {
            // The cast yields null for any other dialog, and QVERIFY then fails before the browser
            // is touched.
            auto *chooser = dynamic_cast<TGImageBrowser *>(&dialog);
            QVERIFY(chooser);
            // The name is set through the browser as a user's selection would be. The check
            // confirms the chooser took it before Ok is clicked.
            chooser->Browser->SetFileName(fileName);
            QCOMPARE(chooser->FileName(), fileName);
            QTest::mouseClick(TDialogStrip::OkButton(dialog), Qt::LeftButton);
        });
    });
    return menuShown && dialogShown;
}

} // namespace

// Registering both enums lets QTest data columns carry TKind and TLineStyle values.
Q_DECLARE_METATYPE(TKind)
Q_DECLARE_METATYPE(TLineStyle)

class TestObjectMenus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row lists only the kind's own entries; the common ones are prepended when comparing.
    void entriesOfEachKind_data()
    {
        QTest::addColumn<TKind>("kind");
        QTest::addColumn<QStringList>("ownEntries");
        const QStringList shapeEntries = {"-", "Background Color", "Line Color", "Line Thickness", "-", "Transparent"};
        const QStringList rounding = {"-", "Degree of Rounding"};
        QTest::newRow("picture") << TKind::Image
                                 << QStringList{"-",        "Load Image From Disk", "-",      "Border",
                                                "Stretch to Fit", "AutoSize",          "Flip", "Reverse"};
        QTest::newRow("rectangle") << TKind::Rectangle << shapeEntries;
        QTest::newRow("ellipse") << TKind::Ellipse << shapeEntries;
        // The two rounded kinds add the rounding entries after the plain shape entries.
        QTest::newRow("rounded rectangle") << TKind::RoundRect << shapeEntries + rounding;
        QTest::newRow("rounded square") << TKind::RoundSquare << shapeEntries + rounding;
        QTest::newRow("line") << TKind::Line
                              << QStringList{"-", "Style", "Color", "Line Thickness", "-", "Stretch To Edges"};
    }

    void entriesOfEachKind()
    {
        QFETCH(TKind, kind);
        QFETCH(QStringList, ownEntries);
        SurfaceFixture f;
        AddKind(f, kind);
        QStringList captions;
        // The captions are copied while the menu is open, since the QMenu is only reachable inside
        // the callback.
        QVERIFY(InspectObjectMenu(f, [&](QMenu &menu) { captions = Captions(menu); }));
        QCOMPARE(captions, CommonEntries + ownEntries);
    }

    void submenuEntries()
    {
        SurfaceFixture f;
        AddKind(f, TKind::RoundRect);
        QStringList thickness, rounding;
        QVERIFY(InspectObjectMenu(f, [&](QMenu &menu) {
            thickness = SubmenuCaptions(menu, "Line Thickness");
            rounding = SubmenuCaptions(menu, "Degree of Rounding");
        }));
        // The thickness submenu runs from 1 to 10 points, and rounding from 20 % to 80 % in steps
        // of ten.
        QCOMPARE(thickness, (QStringList{"1 Point", "2 Point", "3 Point", "4 Point", "5 Point", "6 Point", "7 Point",
                                         "8 Point", "9 Point", "10 Point"}));
        QCOMPARE(rounding, (QStringList{"20 %", "30 %", "40 %", "50 %", "60 %", "70 %", "80 %"}));

        // A second fixture holds the line, because it would sit at the same Bounds and Inside as
        // the rounded rectangle.
        SurfaceFixture g;
        AddKind(g, TKind::Line);
        QStringList style;
        QVERIFY(InspectObjectMenu(g, [&](QMenu &menu) { style = SubmenuCaptions(menu, "Style"); }));
        QCOMPARE(style, (QStringList{"Horizontal", "Vertical", "Angled Sloping Up", "Angled Sloping Down"}));
    }

    void checksFollowTheObjectEachTimeTheMenuOpens()
    {
        SurfaceFixture f;
        // For Rectangle, AddKind made a TBCShapes, which is handled here through TGLabelShapes
        // just as AddKind does.
        auto *shape = static_cast<TGLabelShapes *>(AddKind(f, TKind::Rectangle));
        shape->Pen().SetWidth(3);
        shape->SetTransparent(true);
        shape->SetLocked(true);
        QStringList checked;
        const auto readChecks = [&checked](QMenu &menu) { checked = CheckedCaptions(menu); };
        QVERIFY(InspectObjectMenu(f, readChecks));
        // The order follows the menu: Locked from the common entries, then the thickness submenu
        // entry, then Transparent at the end.
        QCOMPARE(checked, (QStringList{"Locked", "Line Thickness/3 Point", "Transparent"}));

        // Changing the object and reopening the menu shows that the checks are worked out again at
        // each opening, not kept from the first one.
        shape->Pen().SetWidth(10);
        shape->SetTransparent(false);
        shape->SetLocked(false);
        QVERIFY(InspectObjectMenu(f, readChecks));
        QCOMPARE(checked, QStringList{"Line Thickness/10 Point"});

        SurfaceFixture g;
        auto *line = static_cast<TGLineShape *>(AddKind(g, TKind::Line));
        line->SetLineStyle(TLineStyle::stAngleSlopingDown);
        QVERIFY(InspectObjectMenu(g, readChecks));
        // The line's width was never set, and 1 Point is what shows as checked.
        QCOMPARE(checked, (QStringList{"Style/Angled Sloping Down", "Line Thickness/1 Point"}));
    }

    void pictureEntriesFollowTheObjectAndMirroringNeedsABitmap()
    {
        SurfaceFixture f;
        auto *image = static_cast<TGImage *>(AddKind(f, TKind::Image));
        QList<bool> enabled;
        QStringList checked;
        const auto read = [&](QMenu &menu) {
            checked = CheckedCaptions(menu);
            QVERIFY(FindAction(menu, "Flip") && FindAction(menu, "Reverse"));
            enabled = {FindAction(menu, "Flip")->isEnabled(), FindAction(menu, "Reverse")->isEnabled()};
        };
        QVERIFY(InspectObjectMenu(f, read));
        // A fresh picture object opens stretched. Flip and Reverse are disabled while it holds no
        // bitmap.
        QCOMPARE(checked, QStringList{"Stretch to Fit"});
        QCOMPARE(enabled, (QList<bool>{false, false}));

        // An 8 x 6 bitmap enables mirroring. The box is set back to Bounds so that the clicks at
        // Inside below start from a known size.
        image->Picture().SetBitmap(QImage(8, 6, QImage::Format_RGB32));
        image->SetBounds(Bounds.x(), Bounds.y(), Bounds.width(), Bounds.height());
        QVERIFY(ChooseFromContextMenu(f, Inside, "Border"));
        QCOMPARE(image->BorderStyle(), TBorderStyle::bsSingle);
        QVERIFY(ChooseFromContextMenu(f, Inside, "Flip"));
        QVERIFY(ChooseFromContextMenu(f, Inside, "Reverse"));
        QVERIFY(image->Flip() && image->Reverse());
        QVERIFY(InspectObjectMenu(f, read));
        QCOMPARE(checked, (QStringList{"Border", "Stretch to Fit", "Flip", "Reverse"}));
        QCOMPARE(enabled, (QList<bool>{true, true}));

        // Turning Stretch to Fit off takes the picture's natural size at once.
        QVERIFY(ChooseFromContextMenu(f, Inside, "Stretch to Fit"));
        // AutoSize shrinks the object to 8 x 6 at Bounds' top-left, so it now covers x 40 to 48
        // and y 30 to 36. Inside would miss it; hence the next click at (42, 32).
        QVERIFY(image->AutoSize() && !image->Stretch());
        QCOMPARE(image->BoundsRect(), QRect(Bounds.topLeft(), QSize(8, 6)));
        QVERIFY(ChooseFromContextMenu(f, QPoint(42, 32), "AutoSize"));
        // Turning AutoSize off turns Stretch back on; the two entries exclude each other.
        QVERIFY(!image->AutoSize() && image->Stretch());
        // Turning AutoSize off keeps the 8 x 6 box, so the size is restored by hand before the
        // final check.
        image->SetBounds(Bounds.x(), Bounds.y(), Bounds.width(), Bounds.height());
        QCOMPARE(image->BoundsRect(), Bounds);
        QVERIFY(InspectObjectMenu(f, read));
        QVERIFY(!checked.contains("AutoSize"));
        // The change counter grew over the menu commands above.
        QVERIFY(f.Changes > 0);
    }

    void loadImageFromDiskTakesThePictureOrReportsTheFailure()
    {
        QTemporaryDir folder;
        const QString good = folder.filePath("good.bmp");
        // The good file is a real 12 x 9 BMP; the bad one has a bmp name but text content.
        QVERIFY(QImage(12, 9, QImage::Format_RGB32).save(good, "BMP"));
        const QString bad = folder.filePath("bad.bmp");
        {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
        // The chooser browses folders, and loading must leave the process's current folder as it
        // found it.
        const QString before = QDir::currentPath();

        SurfaceFixture f;
        auto *image = static_cast<TGImage *>(AddKind(f, TKind::Image));
        // AnswerMessageBoxes returns the texts of message boxes shown during the call. An empty
        // list shows that the good file loaded silently.
        QStringList messages = AnswerMessageBoxes([&] { QVERIFY(LoadImageThroughMenu(f, good)); });
        QVERIFY(messages.isEmpty());
        QVERIFY(image->Picture().IsBitmap());
        QCOMPARE(image->Picture().Width(), 12);
        QCOMPARE(QDir::currentPath(), before);

        // A failed load is reported once and leaves the object with no picture; the 12-pixel one
        // loaded before is gone.
        messages = AnswerMessageBoxes([&] { QVERIFY(LoadImageThroughMenu(f, bad)); });
        QCOMPARE(messages, QStringList{"Error loading file!"});
        QVERIFY(image->PictureEmpty());
    }

    void shapeEntriesChangeTheShape()
    {
        SurfaceFixture f;
        auto *shape = static_cast<TGLabelShapes *>(AddKind(f, TKind::RoundRect));
        QVERIFY(ChooseFromContextMenu(f, Inside, "Line Thickness/4 Point"));
        QCOMPARE(shape->Pen().Width(), 4);
        QVERIFY(f.Changes > 0);
        QVERIFY(ChooseFromContextMenu(f, Inside, "Degree of Rounding/60 %"));
        QCOMPARE(shape->RoundPerc(), 60);
        QVERIFY(ChooseFromContextMenu(f, Inside, "Transparent"));
        QVERIFY(shape->Transparent());
        // Choosing Transparent also clears the brush style.
        QCOMPARE(shape->Brush().Style(), TBrushStyle::bsClear);

        // Cancelling changes nothing; a chosen background makes the shape opaque.
        QVERIFY(ChooseColorEntry(f, "Background Color", QColor()));
        // After the cancel, the brush keeps white and the shape stays transparent.
        QCOMPARE(shape->Brush().Color(), TColors::clWhite);
        QVERIFY(shape->Transparent());
        // Choosing a colour turns Transparent off and makes the brush solid again.
        QVERIFY(ChooseColorEntry(f, "Background Color", QColor(255, 0, 0)));
        QCOMPARE(shape->Brush().Color(), TColors::clRed);
        QVERIFY(!shape->Transparent());
        QCOMPARE(shape->Brush().Style(), TBrushStyle::bsSolid);

        QVERIFY(ChooseColorEntry(f, "Line Color", QColor(0, 0, 255)));
        QCOMPARE(shape->Pen().Color(), TColors::clBlue);
    }

    void lineEntriesChangeTheLine()
    {
        SurfaceFixture f;
        auto *line = static_cast<TGLineShape *>(AddKind(f, TKind::Line));
        QVERIFY(ChooseFromContextMenu(f, Inside, "Style/Angled Sloping Up"));
        QCOMPARE(line->LineStyle(), TLineStyle::stAngleSlopingUp);
        QVERIFY(ChooseFromContextMenu(f, Inside, "Line Thickness/7 Point"));
        QCOMPARE(line->Pen().Width(), 7);
        QVERIFY(ChooseColorEntry(f, "Color", QColor(0, 128, 0)));
        QCOMPARE(line->Pen().Color(), TColors::clGreen);
        QVERIFY(f.Changes > 0);
    }

    void stretchToEdges_data()
    {
        QTest::addColumn<TLineStyle>("style");
        QTest::addColumn<QRect>("expected");
        // A horizontal line spans the card's full width of 336 and keeps top 30 and height 20. A
        // vertical one spans the full height of 192 and keeps left 40 and width 50. An angled line
        // keeps Bounds.
        QTest::newRow("horizontal") << TLineStyle::stHorizontal << QRect(0, 30, 336, 20);
        QTest::newRow("vertical") << TLineStyle::stVertical << QRect(40, 0, 50, 192);
        QTest::newRow("angled") << TLineStyle::stAngleSlopingDown << Bounds;
    }

    void stretchToEdges()
    {
        QFETCH(TLineStyle, style);
        QFETCH(QRect, expected);
        SurfaceFixture f;
        auto *line = static_cast<TGLineShape *>(AddKind(f, TKind::Line));
        line->SetLineStyle(style);
        QVERIFY(ChooseFromContextMenu(f, Inside, "Stretch To Edges"));
        QCOMPARE(line->BoundsRect(), expected);
    }

    void lockedAndUnselectable()
    {
        SurfaceFixture f;
        TGGraphicControl *shape = AddKind(f, TKind::Rectangle);
        QVERIFY(ChooseFromContextMenu(f, Inside, "Locked"));
        QVERIFY(shape->Locked());
        QVERIFY(ChooseFromContextMenu(f, Inside, "Locked"));
        QVERIFY(!shape->Locked());

        QVERIFY(ChooseFromContextMenu(f, Inside, "Unselectable"));
        QVERIFY(shape->Unselectable());
        // Becoming unselectable drops the object from the selection and hides the selection frame.
        QCOMPARE(f.Frame().Selection().Count(), 0);
        QVERIFY(!f.Frame().isVisible());
    }

    void clipboardEntriesActOnTheObject()
    {
        SurfaceFixture f;
        AddKind(f, TKind::Rectangle);
        QVERIFY(ChooseFromContextMenu(f, Inside, "Copy"));
        // Copy writes the object to the panel's clipboard file, so that file existing shows the
        // copy happened.
        QVERIFY(QFileInfo::exists(f.Panel->ClipboardFileName()));
        QCOMPARE(f.Design.Count(), 1);
        QVERIFY(ChooseFromContextMenu(f, Inside, "Delete"));
        QCOMPARE(f.Design.Count(), 0);
        QCOMPARE(f.Frame().Selection().Count(), 0);

        // Ctrl+V pastes from that file after the Delete. The pasted object lands 15 pixels right
        // and down, at (55, 45, 50, 20).
        f.Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.Design.Count(), 1);
        QCOMPARE(f.Design.At(0)->BoundsRect(), Bounds.translated(15, 15));
        // The file is removed so that its existence after Cut proves Cut wrote it afresh.
        QFile::remove(f.Panel->ClipboardFileName());
        // (75, 55) lies in the pasted box, x 55 to 105 and y 45 to 65. Inside, at y 40, would miss
        // it.
        QVERIFY(ChooseFromContextMenu(f, QPoint(75, 55), "Cut"));
        QCOMPARE(f.Design.Count(), 0);
        QVERIFY(QFileInfo::exists(f.Panel->ClipboardFileName()));
    }

    void zOrderAndCentring()
    {
        SurfaceFixture f;
        TGGraphicControl *shape = AddKind(f, TKind::Rectangle);
        // Added second, the other object starts above shape in the design's order, at index 1.
        TGGraphicControl *other = f.Add(QRect(200, 100, 30, 30));
        QVERIFY(ChooseFromContextMenu(f, Inside, "Bring To Front"));
        QCOMPARE(f.Design.At(1), shape);
        // Bring To Front keeps the object selected, while Send To Back below clears the selection.
        QCOMPARE(f.Frame().Selection().Count(), 1);
        QVERIFY(ChooseFromContextMenu(f, Inside, "Send To Back"));
        QCOMPARE(f.Design.At(0), shape);
        QCOMPARE(f.Design.At(1), other);
        QCOMPARE(f.Frame().Selection().Count(), 0);

        // Only this object moves; one taller than the card goes above its top.
        shape->SetHeight(300);
        QVERIFY(ChooseFromContextMenu(f, Inside, "Center Vertically"));
        // Half the card's 192-pixel height minus half the shape's 300 gives a top of -54, above
        // the card.
        QCOMPARE(shape->Top(), 96 - 150);
        QCOMPARE(other->Top(), 100);
        // The shape now spans y -54 to 246 and x 40 to 90, so (60, 10) still hits it.
        QVERIFY(ChooseFromContextMenu(f, QPoint(60, 10), "Center Horizontally"));
        // Half the card's 336-pixel width minus half the shape's 50 gives a left of 143.
        QCOMPARE(shape->Left(), 168 - 25);
    }

    void cloneMovesTheSelectionToTheCopyOnlyWhenTheSourceWasSelected()
    {
        SurfaceFixture f;
        TGGraphicControl *source = AddKind(f, TKind::Line);
        static_cast<TGLineShape *>(source)->Pen().SetWidth(3);
        QVERIFY(ChooseFromContextMenu(f, Inside, "Clone"));
        QCOMPARE(f.Design.Count(), 2);
        TGGraphicControl *copy = f.Design.At(1);
        // The copy sits 25 pixels below the source, keeps its pen width and gets a name of its
        // own.
        QCOMPARE(copy->BoundsRect(), Bounds.translated(0, 25));
        QCOMPARE(static_cast<TGLineShape *>(copy)->Pen().Width(), 3);
        QVERIFY(copy->Name() != source->Name());
        // The right click selected the source, so the Clone entry moves the selection to the copy.
        QCOMPARE(f.Frame().Selection().Objects(), std::vector<TGGraphicControl *>{copy});
        QVERIFY(f.Changes > 0);

        // Called directly while the selection holds the first copy, CloneObject appends the second
        // copy at index 2 and leaves the selection alone.
        TGGraphicControl *second = f.Panel->CloneObject(*source);
        QCOMPARE(f.Design.At(2), second);
        QCOMPARE(f.Frame().Selection().Objects(), std::vector<TGGraphicControl *>{copy});
    }
};

// QTEST_MAIN rather than the appless form, since these tests show widgets, menus and dialogs.
QTEST_MAIN(TestObjectMenus)
#include "tst_object_menus.moc"
