// The multi-purpose shape on the card: its menu, the tool's first step and
// the properties dialog, driven through its real controls.
#include "SurfaceFixture.h"
#include "support/ProgramFolderGuard.h"
#include "support/TestFiles.h"

#include "core/PropertyTable.h"
#include "core/TGLabelObjectFiler.h"
#include "objects/graphics/TDidedErero.h"
#include "platform/TProgramFolder.h"
#include "ui/TColorDrop.h"
#include "ui/TDialogStrip.h"
#include "ui/TDidedEreroProperties.h"
#include "ui/TFolderBrowser.h"
#include "ui/TGBrushImageBrowser.h"
#include "ui/TGBusinessCardPanel32.h"

#include <QBuffer>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

#include <functional>

namespace {

using TSurface = Gsshape::TSurfaceType;

// The shape's rectangle: left 40, top 30, 100 wide and 60 tall. Inside is its centre, since 40 +
// 100/2 = 90 and 30 + 60/2 = 60, so a click there lands on the shape.
const QRect Bounds(40, 30, 100, 60);
const QPoint Inside(90, 60);

// Passed to SurfaceFixture as its panel factory, so each fixture puts a business-card panel over
// the design and folder that the fixture owns.
std::unique_ptr<TGBasePanel> MakeCard(TDesign &design, const QString &folder)
{
    return std::make_unique<TGBusinessCardPanel32>(design, folder);
}

// The row's item, clicked where a user clicks it.
void ClickRow(QListWidget &list, const QString &caption)
{
    // The caption must match exactly one row. A failed check returns only from this helper, so the
    // calling test goes on running, though it is already marked failed.
    const QList<QListWidgetItem *> found = list.findItems(caption, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(caption));
    // Scrolling first keeps the row's visual rectangle inside the viewport. A row out of view
    // would take the click somewhere else.
    list.scrollToItem(found.front());
    // The click goes to the viewport in viewport coordinates, so the list's own mouse handling
    // selects the row and emits its signals.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found.front()).center());
}

// As the user does it from the keyboard: steps from the current entry.
void ChooseEntry(QComboBox &combo, const QString &caption)
{
    // The text must match an entry exactly; partial captions are not found.
    const int index = combo.findText(caption, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(caption));
    combo.setFocus();
    // The signed distance sets how many arrow keys are pressed. From entry 2 to entry 5 gives 3
    // Down presses; from 2 to 0 gives 2 Up presses. Each press moves one entry, so the dialog sees
    // every entry in between.
    const int steps = index - combo.currentIndex();
    for (int i = 0; i < qAbs(steps); ++i)
        QTest::keyClick(&combo, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    // This confirms that each key moved exactly one entry and that the combo ended on the target.
    QCOMPARE(combo.currentIndex(), index);
}

// Selects what the spin box shows and types a new value over it.
void TypeValue(QSpinBox &spin, int value)
{
    // The spin box needs focus, or the key events below would not reach its editor.
    spin.setFocus();
    // Ctrl+A selects the displayed text, so typed digits replace it. With 5 shown, typing 20 gives
    // 20, not 520.
    QTest::keyClick(&spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&spin, QString::number(value));
}

// The sample box's pixmap is converted to RGB32 so that pixel reads compare as opaque colours,
// whatever format the dialog painted in.
QImage Sample(const TDidedEreroProperties &dialog)
{
    return dialog.SampleBox->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// Everything the design file keeps of the shape.
QByteArray Stored(const TDidedErero &shape)
{
    // The shape is serialised the way the design file stores it. Equal byte arrays before and
    // after an action mean no stored property changed.
    return TGLabelObjectFiler::WriteStream({&shape});
}

} // namespace

// Each slot is one test; slots ending in _data supply the rows for the slot of the same name.
// Dialogs are driven by mouse and keyboard events on their controls, and results are checked on
// the dialog's working copy or on the edited shape.
class TestDidedEreroUi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void propertiesEntryOpensTheDialogOnTheShape()
    {
        // Values are recorded inside the callbacks and compared afterwards in the test body.
        // There, a failed comparison stops the test instead of only leaving a lambda.
        SurfaceFixture f(&MakeCard);
        auto *shape = f.Add<TDidedErero>(Bounds);
        // An ellipse, outline width 3 and silver background are set so that the dialog's initial
        // controls can be checked against known values.
        shape->SetShape(TGPShapeType::gstEllipse);
        shape->SetOutlineWidth(3);
        shape->SetBackColor(TColors::clSilver);
        QStringList captions;
        QStringList shapes;
        QSize size, sampleSize, copySize;
        QString title, background, from, ellipse;
        // The first lambda opens the menu with a right press inside the shape; the second inspects
        // the menu while it is shown.
        WithPopupMenu([&] { f.Press(Inside, {}, Qt::RightButton); }, [&](QMenu &menu) {
            captions = Captions(menu);
            // Triggering Properties opens the dialog modally. The inner lambda runs while the
            // dialog is up, and WithModalDialog returns once it closes.
            WithModalDialog([&] { FindAction(menu, "Properties")->trigger(); }, [&](QDialog &dialog) {
                auto *properties = dynamic_cast<TDidedEreroProperties *>(&dialog);
                QVERIFY(properties);
                title = dialog.windowTitle();
                size = dialog.size();
                sampleSize = properties->SampleBox->size();
                // The working copy is 100 by 60, the same size as Bounds.
                copySize = QSize(properties->WorkingCopy().Width(), properties->WorkingCopy().Height());
                for (int row = 0; row < properties->ShapeList->count(); ++row)
                    shapes << properties->ShapeList->item(row)->text();
                // The current row follows the shape's ellipse setting.
                ellipse = properties->ShapeList->currentItem()->text();
                QCOMPARE(properties->OutlineWidth->value(), 3);
                // Both combos are read here, so the test can show that they display the same
                // colour.
                background = properties->BackgroundColor->currentText();
                from = properties->FromColor->currentText();
            });
        });
        // This releases the right button whose press opened the menu, so the fixture is not left
        // with the button held down.
        f.Release(Inside, {}, Qt::RightButton);
        // Only the last two captions are checked: a separator followed by Properties.
        QCOMPARE(captions.mid(captions.size() - 2), (QStringList{"-", "Properties"}));
        QCOMPARE(title, QStringLiteral("Super Shape Properties"));
        QCOMPARE(size, QSize(592, 393));
        QCOMPARE(sampleSize, QSize(96, 96));
        QCOMPARE(copySize, QSize(100, 60));
        // The Ellipse caption is compared with the trailing spaces that the list row holds.
        QCOMPARE(shapes, (QStringList{"Rectangle", "Round Rectangle", "Ellipse                  ", "Diamond", "Star",
                                      "Triangle Left", "Triangle Right", "Triangle Up", "Triangle Down"}));
        QCOMPARE(ellipse, QStringLiteral("Ellipse                  "));
        QCOMPARE(background, QStringLiteral("Silver"));
        QCOMPARE(from, QStringLiteral("Silver"));
    }

    // A new shape is a five-pointed star, red at the bottom and blue at the
    // top, outlined in black without a shadow; Ok brings the dialog's choice.
    void theToolPlacesAShapeAndOpensItsProperties_data()
    {
        // One row presses Cancel and the other Ok. Both check the shape the tool placed.
        QTest::addColumn<bool>("ok");
        QTest::newRow("cancel") << false;
        QTest::newRow("ok") << true;
    }
    void theToolPlacesAShapeAndOpensItsProperties()
    {
        QFETCH(bool, ok);
        SurfaceFixture f(&MakeCard);
        auto &card = static_cast<TGBusinessCardPanel32 &>(*f.Panel);
        // This switches the card to the shape tool. The drag from (40,40) to (140,140) then places
        // a 100 by 100 shape.
        card.SetPanelState(TLPanelState::psDidedErero);
        bool toolReset = false;
        const bool shown = WithModalDialog([&] { f.Drag(QPoint(40, 40), QPoint(140, 140)); }, [&](QDialog &dialog) {
            auto &properties = dynamic_cast<TDidedEreroProperties &>(dialog);
            // Read while the dialog is open: the panel is already back in pointing mode before the
            // dialog closes.
            toolReset = card.PanelState() == TLPanelState::psPointing;
            // Diamond is picked in both rows. Only Ok lets it reach the shape, so with Cancel the
            // shape stays the star it was placed as.
            ClickRow(*properties.ShapeList, QStringLiteral("Diamond"));
            QTest::mouseClick(dialog.findChild<QPushButton *>(ok ? "OkButton" : "CancelButton"), Qt::LeftButton);
        });
        QVERIFY(shown);
        QVERIFY(toolReset);
        // With Cancel too, the placed shape stays in the design.
        QCOMPARE(f.Design.Count(), 1);
        auto *shape = dynamic_cast<TDidedErero *>(f.Design.At(0));
        QVERIFY(shape);
        QCOMPARE(QSize(shape->Width(), shape->Height()), QSize(100, 100));
        QCOMPARE(shape->Shape(), ok ? TGPShapeType::gstDiamond : TGPShapeType::gstStar);
        // Ten vectors form the five-pointed star, two per point, matching the star points shown as
        // Vectors / 2.
        QCOMPARE(shape->Vectors(), 10);
        QCOMPARE(shape->SurfaceType(), TSurface::stGradientFill);
        QCOMPARE(shape->ShadowOrient(), TShadowOrient::soNone);
        QCOMPARE(shape->OutlineStyle(), TPenStyle::psSolid);
        QCOMPARE(shape->OutlineWidth(), 1);
        // The shape is drawn onto a white canvas at the origin. Both the diamond and the star must
        // show the same gradient and outline.
        QImage drawn(100, 100, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        shape->DrawOnto(painter, 0, 0);
        painter.end();
        // These points lie 16 pixels above and below the centre (50,50). The upper one must be
        // mostly blue and the lower one mostly red, with no green in either.
        const QColor top(drawn.pixel(50, 34)), bottom(drawn.pixel(50, 66));
        QVERIFY2(top.blue() - top.red() > 60 && top.green() == 0, qPrintable(top.name()));
        QVERIFY2(bottom.red() - bottom.blue() > 60 && bottom.green() == 0, qPrintable(bottom.name()));
        // The corner pixel lies outside both the diamond and the star, so it stays white.
        QCOMPARE(drawn.pixel(2, 2), qRgb(255, 255, 255));
        int outline = 0;
        // Only exact black pixels are counted. More than 150 of them means a black outline was
        // drawn.
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                outline += drawn.pixel(x, y) == qRgb(0, 0, 0);
        QVERIFY2(outline > 150, qPrintable(QString::number(outline)));
    }

    void panelsFollowShapeAndSurface_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("surface");
        // The space-separated object names expected to be visible, in the order the loop below
        // visits the panels. An empty string means no panel.
        QTest::addColumn<QString>("visible");
        QTest::newRow("star, gradient") << "Star" << "Gradient Fill" << "StarPanel GradientPanel";
        QTest::newRow("round rectangle, solid") << "Round Rectangle" << "Solid" << "RoundRectPanel SolidPanel";
        QTest::newRow("rectangle, texture") << "Rectangle" << "Texture" << "TexturePanel";
        QTest::newRow("triangle, transparent") << "Triangle Up" << "Transparent" << "";
    }
    void panelsFollowShapeAndSurface()
    {
        QFETCH(QString, shape);
        QFETCH(QString, surface);
        QFETCH(QString, visible);
        // The shape starts as an ellipse with a brush-pattern surface. Every row's choices differ
        // from this, so both clicks really change the settings.
        TDidedErero edited;
        edited.SetBounds(0, 0, 100, 60);
        edited.SetShape(TGPShapeType::gstEllipse);
        edited.SetSurfaceType(TSurface::stBrushPattern);
        TDidedEreroProperties dialog(edited);
        // The dialog is shown, not run modally. isVisible() is true only for a shown window, and
        // clicks need an exposed one.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ClickRow(*dialog.ShapeList, shape);
        ChooseEntry(*dialog.SurfaceTypeList, surface);
        QStringList shown;
        for (const QGroupBox *panel : {dialog.StarPanel, dialog.RoundRectPanel, dialog.SolidPanel,
                                       dialog.GradientPanel, dialog.TexturePanel})
            if (panel->isVisible())
                shown << panel->objectName();
        QCOMPARE(shown.join(u' '), visible);
    }

    void starPointsStepIntoVectors_data()
    {
        QTest::addColumn<int>("vectors");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("expected");
        // Each row gives the starting vectors, the key pressed (0 means typing instead), the typed
        // value (-1 when unused), the points then shown, and the vectors expected. Up from 5
        // points (10 vectors) gives 6 points and 12 vectors. Down at 5 and Up at 20 stay where
        // they are, so 5 and 20 are the bounds.
        QTest::newRow("up from 5") << 10 << int(Qt::Key_Up) << -1 << 6 << 12;
        QTest::newRow("down at 5") << 10 << int(Qt::Key_Down) << -1 << 5 << 10;
        QTest::newRow("up at 20") << 40 << int(Qt::Key_Up) << -1 << 20 << 40;
        QTest::newRow("down from 20") << 40 << int(Qt::Key_Down) << -1 << 19 << 38;
        QTest::newRow("typed 20") << 10 << 0 << 20 << 20 << 40;
    }
    void starPointsStepIntoVectors()
    {
        QFETCH(int, vectors);
        QFETCH(int, key);
        QFETCH(int, typed);
        QFETCH(int, shown);
        QFETCH(int, expected);
        TDidedErero edited;
        edited.SetBounds(0, 0, 100, 60);
        edited.SetVectors(vectors);
        TDidedEreroProperties dialog(edited);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The spin box opens at half the vectors: 10 vectors show 5 points.
        QCOMPARE(dialog.PointsOnStar->value(), vectors / 2);
        if (key != 0) {
            dialog.PointsOnStar->setFocus();
            QTest::keyClick(dialog.PointsOnStar, Qt::Key(key));
        } else {
            TypeValue(*dialog.PointsOnStar, typed);
        }
        QCOMPARE(dialog.PointsOnStar->value(), shown);
        // The points are written back doubled into the working copy: 6 points give 12 vectors.
        QCOMPARE(dialog.WorkingCopy().Vectors(), expected);
        // The percentages step by five.
        dialog.InwardVector->setFocus();
        QTest::keyClick(dialog.InwardVector, Qt::Key_Up);
        QCOMPARE(dialog.WorkingCopy().InVectorPercent(), 55);
        // Edits land only on the working copy; the edited shape keeps its vectors.
        QCOMPARE(edited.Vectors(), vectors);
    }

    // Choosing a star puts back its points, and the star's controls show it.
    void choosingAStarShowsItsResetPoints()
    {
        TDidedErero edited;
        edited.SetBounds(0, 0, 100, 60);
        edited.SetShape(TGPShapeType::gstRectangle);
        // Zero is set so that the reset to 50 on choosing Star can be seen.
        edited.SetInVectorPercent(0);
        TDidedEreroProperties dialog(edited);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ClickRow(*dialog.ShapeList, QStringLiteral("Star"));
        QCOMPARE(dialog.WorkingCopy().InVectorPercent(), 50);
        QCOMPARE(dialog.InwardVector->value(), 50);
    }

    void textureSurvivesSurfaceSwitchesAndReachesTheShapeOnlyThroughOk_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("cancel") << false;
        QTest::newRow("ok") << true;
    }
    void textureSurvivesSurfaceSwitchesAndReachesTheShapeOnlyThroughOk()
    {
        QFETCH(bool, ok);
        // The guard provides a program folder for the test, under which both texture files are
        // written.
        ProgramFolderGuard program;
        const QString blue = program.Path() + QStringLiteral("blue.bmp");
        // Solid blue and red bitmaps are written, so a single pixel tells which texture is shown.
        TestFiles::WriteBytes(blue, TestFiles::SolidBmp(Qt::blue));
        const QString red = program.Path() + QStringLiteral("red.bmp");
        TestFiles::WriteBytes(red, TestFiles::SolidBmp(Qt::red));
        TDidedErero edited;
        edited.SetBounds(0, 0, 60, 60);
        edited.SetShape(TGPShapeType::gstRectangle);
        edited.SetSurfaceType(TSurface::stBrushImage);
        edited.Image().LoadFromFile(red);
        edited.SetLastBitmapFileNameandPath(red);
        // This stored snapshot is compared after Cancel.
        const QByteArray before = Stored(edited);

        TDidedEreroProperties dialog(edited);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // (48,48) is the centre of the 96 by 96 sample.
        QCOMPARE(QColor(Sample(dialog).pixel(48, 48)), QColor(Qt::red));
        ChooseEntry(*dialog.SurfaceTypeList, QStringLiteral("Solid"));
        // On Solid, the working copy holds no image data. Switching back to Texture still shows
        // red, so the dialog keeps the texture apart from the working copy.
        QVERIFY(dialog.WorkingCopy().Image().Data().isEmpty());
        ChooseEntry(*dialog.SurfaceTypeList, QStringLiteral("Texture"));
        QCOMPARE(QColor(Sample(dialog).pixel(48, 48)), QColor(Qt::red));

        QString opened;
        // The button opens the brush image browser modally. The callback records the file it opens
        // on, then picks blue and confirms with Ok.
        const bool chooserShown = WithModalDialog(
            [&] { QTest::mouseClick(dialog.LoadTextureButton, Qt::LeftButton); },
            [&](QDialog &chooserDialog) {
                auto &chooser = dynamic_cast<TGBrushImageBrowser &>(chooserDialog);
                opened = chooser.FileName();
                chooser.Browser->SetFileName(blue);
                QTest::mouseClick(TDialogStrip::OkButton(chooser), Qt::LeftButton);
            });
        QVERIFY(chooserShown);
        // The browser opens on the shape's last bitmap path.
        QCOMPARE(opened, red);
        QCOMPARE(QColor(Sample(dialog).pixel(48, 48)), QColor(Qt::blue));
        // The loaded texture is now the one that comes back.
        ChooseEntry(*dialog.SurfaceTypeList, QStringLiteral("Gradient Fill"));
        ChooseEntry(*dialog.SurfaceTypeList, QStringLiteral("Texture"));
        QCOMPARE(QColor(Sample(dialog).pixel(48, 48)), QColor(Qt::blue));

        // The object name picks the Ok or Cancel button for the row.
        QTest::mouseClick(dialog.findChild<QPushButton *>(ok ? "OkButton" : "CancelButton"), Qt::LeftButton);
        if (!ok) {
            // After Cancel, nothing the file stores has changed, including the image and its path.
            QCOMPARE(Stored(edited), before);
            return;
        }
        // After Ok, the shape holds the blue image and its path.
        QCOMPARE(QColor(edited.Image().Image().pixel(1, 1)), QColor(Qt::blue));
        QCOMPARE(edited.LastBitmapFileNameandPath(), blue);
    }

    // Ok hands back what the user chose, and never the size; the depth is
    // taken even where the shape's own rule would refuse any change.
    void okAppliesTheChosenSettingsAndKeepsTheSize()
    {
        SurfaceFixture f(&MakeCard);
        // 50 by 15 at (40,30); half the height is 7.5, so a depth of 9 is deeper than half.
        auto *shape = f.Add<TDidedErero>(QRect(40, 30, 50, 15));
        // Deeper than half the shape, as a file may hold it: the shape's own
        // rule would refuse every new depth.
        TDidedErero::Properties().Find("ShadowDepth")->Assign(*shape, qint64(9));
        // The counter is cleared so the final check counts only what Ok does.
        f.Changes = 0;
        TDidedEreroProperties dialog(*shape);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ClickRow(*dialog.ShapeList, QStringLiteral("Triangle Left"));
        ChooseEntry(*dialog.ShadowOrientation, QStringLiteral("Lower Right"));
        // Two depths are typed in turn; only the last one, 3, reaches the shape.
        TypeValue(*dialog.ShadowDepth, 8);
        TypeValue(*dialog.ShadowDepth, 3);
        ChooseEntry(*dialog.OutlineColor, QStringLiteral("Teal"));
        ChooseEntry(*dialog.OutlineStyle, QStringLiteral("DashDot Line"));
        ChooseEntry(*dialog.FillDirectionList, QStringLiteral("Right"));
        ChooseEntry(*dialog.ToColor, QStringLiteral("Yellow"));
        ChooseEntry(*dialog.ShadowColor, QStringLiteral("Gray"));
        QTest::mouseClick(TDialogStrip::OkButton(dialog), Qt::LeftButton);
        // Ok leaves the bounds exactly as they were.
        QCOMPARE(shape->BoundsRect(), QRect(40, 30, 50, 15));
        QCOMPARE(shape->Shape(), TGPShapeType::gstTriangleLeft);
        QCOMPARE(shape->ShadowOrient(), TShadowOrient::soLowerRight);
        QCOMPARE(shape->ShadowDepth(), 3);
        QCOMPARE(shape->OutlineColor(), TColors::clTeal);
        QCOMPARE(shape->OutlineStyle(), TPenStyle::psDashDot);
        QCOMPARE(shape->FillDirection(), TFillDirection::gdRight);
        QCOMPARE(shape->GradientToColor(), TColors::clYellow);
        QCOMPARE(shape->ShadowColor(), TColors::clGray);
        // Applying the settings must report at least one change to the fixture.
        QVERIFY(f.Changes > 0);
    }

    // The transparent surface takes the shadow away and keeps the outline
    // visible; the controls say so, and Ok applies just that.
    void transparentSurfaceShowsTheShadowAndOutlineItLeaves()
    {
        TDidedErero edited;
        edited.SetBounds(0, 0, 100, 60);
        // A shadow and a clear outline are set so that the Transparent switch visibly changes both
        // controls.
        edited.SetShadowOrient(TShadowOrient::soLowerRight);
        edited.SetOutlineStyle(TPenStyle::psClear);
        TDidedEreroProperties dialog(edited);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.ShadowOrientation->currentText(), QStringLiteral("Lower Right"));
        QCOMPARE(dialog.OutlineStyle->currentText(), QStringLiteral("Clear"));
        ChooseEntry(*dialog.SurfaceTypeList, QStringLiteral("Transparent"));
        // Choosing Transparent resets the shadow control to None and the outline control to Solid
        // Line.
        QCOMPARE(dialog.ShadowOrientation->currentText(), QStringLiteral("None"));
        QCOMPARE(dialog.OutlineStyle->currentText(), QStringLiteral("Solid Line"));
        QTest::mouseClick(TDialogStrip::OkButton(dialog), Qt::LeftButton);
        QCOMPARE(edited.SurfaceType(), TSurface::stBrushTransparent);
        QCOMPARE(edited.ShadowOrient(), TShadowOrient::soNone);
        QCOMPARE(edited.OutlineStyle(), TPenStyle::psSolid);
    }

    // Values no control offers pass through an Ok untouched: a polygon of
    // seven vertices, a percentage beyond the spin box, a depth deeper than
    // half the shape.
    void storedValuesNoControlOffersSurviveOk()
    {
        TDidedErero edited;
        // 20 by 20, so a depth of 12 is deeper than half the shape.
        edited.SetBounds(0, 0, 20, 20);
        const TPropertyTable &table = TDidedErero::Properties();
        // Values are assigned through the property table rather than the setters, the way a file
        // load sets them.
        table.Find("Shape")->Assign(edited, qint64(TGPShapeType::gstPolyGon));
        table.Find("Vectors")->Assign(edited, qint64(7));
        table.Find("StartingAngle")->Assign(edited, qint64(30));
        table.Find("InVectorPercent")->Assign(edited, qint64(0));
        table.Find("RoundPerc")->Assign(edited, qint64(95));
        table.Find("ShadowDepth")->Assign(edited, qint64(12));
        table.Find("BackColor")->Assign(edited, qint64(0x123456));
        table.Find("FillDirection")->Assign(edited, qint64(TFillDirection::gdLeft));
        const QByteArray before = Stored(edited);
        TDidedEreroProperties dialog(edited);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A polygon has no row in the list, so no row is selected.
        QVERIFY(dialog.ShapeList->selectedItems().isEmpty());
        QTest::mouseClick(TDialogStrip::OkButton(dialog), Qt::LeftButton);
        // Ok must write back exactly the bytes stored before.
        QCOMPARE(Stored(edited), before);
    }

    // "From Color" and "Background Color" are one colour; a colour the list
    // holds twice shows by its first name.
    void fromAndBackgroundColourShowTheSameChoice()
    {
        TDidedErero edited;
        edited.SetBounds(0, 0, 100, 60);
        TDidedEreroProperties dialog(edited);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A new shape's From Color opens on Red.
        QCOMPARE(dialog.FromColor->currentText(), QStringLiteral("Red"));
        // The Light Gray entry stores clSilver, and Background Color then shows Silver for the
        // same colour.
        ChooseEntry(*dialog.FromColor, QStringLiteral("Light Gray"));
        QCOMPARE(dialog.WorkingCopy().BackColor(), TColors::clSilver);
        QCOMPARE(dialog.BackgroundColor->currentText(), QStringLiteral("Silver"));
        // The surface is switched to Solid first, so that the sample is filled with the background
        // colour checked below.
        ChooseEntry(*dialog.SurfaceTypeList, QStringLiteral("Solid"));
        ChooseEntry(*dialog.BackgroundColor, QStringLiteral("Lime"));
        QCOMPARE(dialog.WorkingCopy().BackColor(), TColors::clLime);
        QCOMPARE(dialog.FromColor->currentText(), QStringLiteral("Lime"));
        // Lime is pure green (0,255,0), the same as Qt::green, at the centre of the sample.
        QCOMPARE(QColor(Sample(dialog).pixel(48, 48)), QColor(Qt::green));
    }

    void sampleRepaintsOnEveryChange()
    {
        TDidedErero edited;
        edited.SetBounds(0, 0, 90, 80);
        TDidedEreroProperties dialog(edited);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        using TStep = std::pair<const char *, std::function<void()>>;
        // Builds an action for later use; the caption is a string literal, so it outlives the
        // lambda.
        const auto choose = [](QComboBox *combo, const char *caption) {
            return [combo, caption] { ChooseEntry(*combo, QString::fromLatin1(caption)); };
        };
        // Builds an action that presses one arrow key in a spin box.
        const auto press = [](QSpinBox *spin, Qt::Key key) {
            return [spin, key] {
                spin->setFocus();
                QTest::keyClick(spin, key);
            };
        };
        // The order sets up each step: Round Percentage comes after the shape becomes a round
        // rectangle, and Background Colour after the surface becomes Solid.
        const std::vector<TStep> steps = {
            {"points", press(dialog.PointsOnStar, Qt::Key_Up)},
            {"inward vector", press(dialog.InwardVector, Qt::Key_Down)},
            {"fill direction", choose(dialog.FillDirectionList, "Down")},
            {"to colour", choose(dialog.ToColor, "Lime")},
            {"from colour", choose(dialog.FromColor, "Yellow")},
            {"shadow orientation", choose(dialog.ShadowOrientation, "Lower Right")},
            {"shadow depth", press(dialog.ShadowDepth, Qt::Key_Up)},
            {"shadow colour", choose(dialog.ShadowColor, "Red")},
            {"outline colour", choose(dialog.OutlineColor, "Blue")},
            {"outline style", choose(dialog.OutlineStyle, "Dash Line")},
            {"outline width", press(dialog.OutlineWidth, Qt::Key_Up)},
            {"shape", [&] { ClickRow(*dialog.ShapeList, QStringLiteral("Round Rectangle")); }},
            {"round percentage", press(dialog.RoundPercentage, Qt::Key_Up)},
            {"solid surface", choose(dialog.SurfaceTypeList, "Solid")},
            {"background colour", choose(dialog.BackgroundColor, "Aqua")},
            {"texture surface", choose(dialog.SurfaceTypeList, "Texture")},
        };
        // Each sample is compared with the one before it, not with the first. A step that leaves
        // the picture unchanged fails under its label.
        QImage shown = Sample(dialog);
        for (const TStep &step : steps) {
            step.second();
            const QImage now = Sample(dialog);
            QVERIFY2(now != shown, step.first);
            shown = now;
        }
    }
};

// Generates main, which creates the application and runs every private slot as a test, feeding
// each one from its _data rows.
QTEST_MAIN(TestDidedEreroUi)
#include "tst_didederero_ui.moc"
