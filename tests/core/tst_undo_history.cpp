// The undo history without an editor: steps found by comparing stored
// values, undone and redone by making the touched objects afresh, the
// unsaved-changes flag that follows the clean state, and the bounds on what
// the history keeps.
#include "core/TDesignSnapshot.h"
#include "core/TDocument.h"
#include "core/TGGraphicControl.h"
#include "core/TGLabelObjectFiler.h"
#include "core/TUndoHistory.h"
#include "core/TUndoStep.h"
#include "objects/StandardClasses.h"
#include "objects/graphics/TBCShapes.h"
#include "objects/graphics/TDidedErero.h"
#include "objects/graphics/TGImage.h"
#include "objects/text/TGPLabel.h"
#include "support/SampleDesign.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

template <class T>
T *AddObject(TDesign &design, const QString &name, const QRect &bounds)
{
    auto object = std::make_unique<T>();
    object->SetName(name);
    object->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    object->Loaded();
    return static_cast<T *>(design.Add(std::move(object)));
}

// Laid out first, as the history lays out before each snapshot: a label
// that fits its box does so then.
QByteArray StreamOf(TDesign &design)
{
    for (int i = 0; i < design.Count(); ++i)
        design.At(i)->LayOutContent();
    std::vector<const TGGraphicControl *> objects;
    for (int i = 0; i < design.Count(); ++i)
        objects.push_back(design.At(i));
    return TGLabelObjectFiler::WriteStream(objects);
}

// A document holding two shapes and a text label, with nothing to save.
class Fixture
{
public:
    Fixture()
    {
        AddObject<TBCShapes>(Design(), QStringLiteral("Special1"), QRect(10, 20, 50, 15));
        AddObject<TBCShapes>(Design(), QStringLiteral("Special2"), QRect(100, 60, 40, 30));
        AddObject<TGPLabel>(Design(), QStringLiteral("Special3"), QRect(30, 120, 150, 40));
        for (int i = 0; i < Design().Count(); ++i)
            Design().At(i)->LayOutContent();
        Document.SetChangesMade(false);
    }

    TDesign &Design() { return Document.Design(); }
    TUndoHistory &History() { return Document.History(); }
    TGGraphicControl *Object(const char *name) { return Design().FindObject(QString::fromLatin1(name)); }
    // One step of the user's work.
    template <class F>
    void Step(const char *name, F work)
    {
        const TUndoStep step(&History(), QString::fromLatin1(name));
        work();
    }

    TDocument Document{StandardClasses()};
};

} // namespace

class TestUndoHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aStepIsUndoneAndRedoneToTheStoredBytesOfEitherSide()
    {
        Fixture f;
        const QByteArray before = StreamOf(f.Design());
        f.Step("Edit", [&] {
            f.Object("Special1")->SetBounds(70, 80, 20, 20);
            f.Design().Remove(f.Object("Special2"));
            static_cast<TGPLabel *>(f.Object("Special3"))->SetCaption(QStringLiteral("Changed"));
            f.Design().SendToBack(f.Object("Special3"));
            AddObject<TBCShapes>(f.Design(), QStringLiteral("Special4"), QRect(5, 5, 30, 30));
        });
        const QByteArray after = StreamOf(f.Design());
        QCOMPARE(f.History().Stack().count(), 1);
        QCOMPARE(f.History().Stack().undoText(), QStringLiteral("Edit"));

        for (int round = 0; round < 2; ++round) {
            f.History().Undo();
            QCOMPARE(StreamOf(f.Design()), before);
            f.History().Redo();
            QCOMPARE(StreamOf(f.Design()), after);
        }
    }

    void stepsThatChangeNothingAreNotKeptAndInnerStepsBelongToTheOuter()
    {
        Fixture f;
        f.Step("Copy", [] {});
        f.Step("Locked", [&] {
            f.Object("Special1")->SetLocked(true);
            f.Object("Special1")->SetLocked(false);
        });
        QCOMPARE(f.History().Stack().count(), 0);

        f.Step("Font", [&] {
            f.Step("Inner", [&] { f.Object("Special1")->SetLeft(1); });
            f.Object("Special2")->SetLeft(2);
        });
        QCOMPARE(f.History().Stack().count(), 1);
        QCOMPARE(f.History().Stack().undoText(), QStringLiteral("Font"));
        f.History().Undo();
        QCOMPARE(f.Object("Special1")->Left(), 10);
        QCOMPARE(f.Object("Special2")->Left(), 100);
    }

    // Undo makes the object as a design file does: the user's setter, which
    // takes the shadow off a transparent surface, does not run.
    void undoRunsNoSetterSideEffects()
    {
        Fixture f;
        auto *shape = AddObject<TDidedErero>(f.Design(), QStringLiteral("Shape"), QRect(40, 40, 80, 80));
        shape->properties().Find("SurfaceType")->Assign(*shape, qint64(Gsshape::TSurfaceType::stBrushTransparent));
        shape->properties().Find("ShadowOrient")->Assign(*shape, qint64(TShadowOrient::soLowerRight));
        auto *label = static_cast<TGPLabel *>(f.Object("Special3"));
        label->properties().Find("Alignment")->Assign(*label, qint64(TAlignment::taCenter));
        label->properties().Find("Angle")->Assign(*label, qint64(90));
        const QByteArray before = StreamOf(f.Design());

        f.Step("Move", [&] {
            shape->SetLeft(50);
            label->SetLeft(60);
        });
        f.History().Undo();

        QCOMPARE(StreamOf(f.Design()), before);
        const auto *restored = static_cast<TDidedErero *>(f.Design().FindObject(QStringLiteral("Shape")));
        QCOMPARE(restored->SurfaceType(), Gsshape::TSurfaceType::stBrushTransparent);
        QCOMPARE(restored->ShadowOrient(), TShadowOrient::soLowerRight);
        const auto *turned = static_cast<TGPLabel *>(f.Object("Special3"));
        QCOMPARE(turned->Angle(), 90);
        QCOMPARE(turned->Alignment(), TAlignment::taCenter);
    }

    void backgroundArtIsPartOfTheStep()
    {
        Fixture f;
        QTemporaryDir folder;
        const QString art = folder.filePath(QStringLiteral("art.bmp"));
        QImage blue(6, 4, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QVERIFY(blue.save(art, "BMP"));

        f.Step("Background Art", [&] { f.Document.SetBackgroundArt(art); });
        const QByteArray picture = f.Design().ColorPicture().Data();
        QVERIFY(!picture.isEmpty());

        f.History().Undo();
        QVERIFY(f.Document.BackgroundArtFileName().isEmpty());
        QVERIFY(f.Design().ColorPicture().IsEmpty());
        f.History().Redo();
        QCOMPARE(f.Document.BackgroundArtFileName(), art);
        QVERIFY(f.Design().ColorPicture().Data().isSharedWith(picture));
    }

    // The step keeps the picture's bytes, not a copy of them: the object
    // made again on undo holds the very same block.
    void picturesAreSharedNotCopied()
    {
        Fixture f;
        auto *image = AddObject<TGImage>(f.Design(), QStringLiteral("Image"), QRect(0, 0, 40, 40));
        QByteArray bytes(4 * 1024 * 1024, 'x');
        bytes[0] = char(7);
        image->Picture().SetData(QByteArrayLiteral("\x07TBitmap") + bytes);
        const QByteArray original = image->Picture().Data();

        for (int i = 0; i < 20; ++i)
            f.Step("Move", [&] { f.Design().FindObject(QStringLiteral("Image"))->SetLeft(i + 1); });
        for (int i = 0; i < 20; ++i)
            f.History().Undo();

        const auto *restored = static_cast<TGImage *>(f.Design().FindObject(QStringLiteral("Image")));
        QCOMPARE(restored->Left(), 0);
        QVERIFY(restored->Picture().Data().isSharedWith(original));
    }

    void theHistoryKeepsAtMostItsStepLimit()
    {
        Fixture f;
        for (int i = 1; i <= TUndoHistory::StepLimit + 20; ++i)
            f.Step("Move", [&] { f.Object("Special1")->SetLeft(i); });
        QCOMPARE(f.History().Stack().count(), TUndoHistory::StepLimit);
        while (f.History().CanUndo())
            f.History().Undo();
        QCOMPARE(f.Object("Special1")->Left(), 20);
    }

    // Steps of the same key and name that follow each other become one;
    // one that ends where its run began disappears.
    void stepsWithOneMergeKeyBecomeOne()
    {
        Fixture f;
        const auto nudge = [&](const char *name, int left, const QString &key) {
            const TUndoStep step(&f.History(), QString::fromLatin1(name), key);
            f.Object("Special1")->SetLeft(left);
        };
        nudge("Move", 11, "nudge:Special1");
        nudge("Move", 12, "nudge:Special1");
        nudge("Move", 13, "nudge:Special1");
        QCOMPARE(f.History().Stack().count(), 1);
        nudge("Resize", 14, "nudge:Special1");
        nudge("Move", 15, "nudge:Special1 Special2");
        nudge("Move", 16, QString());
        nudge("Move", 17, QString());
        QCOMPARE(f.History().Stack().count(), 5);

        f.History().Stack().clear();
        nudge("Move", 20, "nudge:Special1");
        nudge("Move", 17, "nudge:Special1");
        QCOMPARE(f.History().Stack().count(), 0);
    }

    // Undo after zooming puts the stored bounds back at the zoom shown now.
    void undoTakesTheZoomShownNow()
    {
        Fixture f;
        f.Step("Move", [&] { f.Object("Special1")->SetLeft(30); });
        f.Design().SetZoom(1.5f);
        f.History().Undo();
        QCOMPARE(f.Object("Special1")->Left(), 15);
        QCOMPARE(f.Object("Special1")->Width(), 75);
        QCOMPARE(f.Object("Special1")->ZoomFactor(), 1.5f);
    }

    // A picture is drawn from such a copy: every kind and the art come
    // across as a file would keep them, at the copy's zoom, and the
    // original keeps its zoom.
    void aSnapshotCopiedIntoAnotherDesignHoldsWhatTheDesignWouldSave()
    {
        Fixture f;
        SampleDesign::FillWithEveryClass(f.Design());
        QImage blue(6, 4, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        f.Design().ColorPicture().SetBitmap(blue);
        f.Design().SetZoom(1.3f);

        TDesign copy;
        TDesignSnapshot::Take(f.Document).CopyInto(copy, StandardClasses());
        QCOMPARE(f.Design().Zoom(), 1.3f);
        QCOMPARE(copy.Count(), f.Design().Count());
        QCOMPARE(copy.ColorPicture().Data(), f.Design().ColorPicture().Data());
        f.Design().SetZoom(1.0f);
        QCOMPARE(StreamOf(copy), StreamOf(f.Design()));
    }

    void theUnsavedFlagFollowsTheCleanState()
    {
        Fixture f;
        QVERIFY(!f.Document.ChangesMade());
        f.Step("Move", [&] { f.Object("Special1")->SetLeft(30); });
        QVERIFY(f.Document.ChangesMade());
        f.History().Undo();
        QVERIFY(!f.Document.ChangesMade());
        f.History().Redo();
        QVERIFY(f.Document.ChangesMade());

        // Saved after the move: undoing it is a change, redoing it is not.
        f.Document.SetChangesMade(false);
        f.History().Undo();
        QVERIFY(f.Document.ChangesMade());
        f.History().Redo();
        QVERIFY(!f.Document.ChangesMade());

        // A change no step recorded stays until the design is saved.
        f.Document.NoteChange();
        f.History().Undo();
        f.History().Redo();
        QVERIFY(f.Document.ChangesMade());
        f.Document.SetChangesMade(false);
        QVERIFY(!f.Document.ChangesMade());

        // Changes reported while a step is recorded are the step's to judge.
        f.Step("Locked", [&] { f.Document.NoteChange(); });
        QVERIFY(!f.Document.ChangesMade());
    }

    void newOpenAndClearForgetTheSteps()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("card.qdl"));
        Fixture f;
        f.Step("Move", [&] { f.Object("Special1")->SetLeft(30); });
        f.Document.Save(file);
        QVERIFY(f.History().CanUndo());

        f.Document.New();
        QVERIFY(!f.History().CanUndo());
        QVERIFY(!f.Document.ChangesMade());

        f.Step("Paste", [&] { AddObject<TBCShapes>(f.Design(), QStringLiteral("Special9"), QRect(1, 1, 20, 20)); });
        QVERIFY(f.History().CanUndo());
        f.Document.Clear();
        f.Document.Open(file);
        QVERIFY(!f.History().CanUndo());
        QVERIFY(!f.Document.ChangesMade());

        f.Step("Move", [&] { f.Design().At(0)->SetLeft(5); });
        f.History().Undo();
        QVERIFY(f.History().CanRedo());
        f.Document.Clear();
        QVERIFY(!f.History().CanRedo());
    }
};

QTEST_MAIN(TestUndoHistory)
#include "tst_undo_history.moc"
