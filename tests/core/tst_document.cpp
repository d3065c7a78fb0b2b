// The document: the design file and its companion on disk, the unsaved
// changes flag, the background art, and the rule that designs go to disk
// at 100 % whatever zoom they are shown at.
#include "support/SampleDesign.h"
#include "support/TestFiles.h"

#include "core/TDesignFileNames.h"
#include "core/TDocument.h"
#include "objects/StandardClasses.h"
#include "core/TGGraphicControl.h"
#include "core/TZoomGuard.h"
#include "objects/graphics/TBCShapes.h"
#include "platform/EQuandrelError.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

using TestFiles::ReadBytes;
using TestFiles::WriteBytes;

// Builds a shape through SampleDesign::Placed, gives it the rectangle's bounds and moves ownership
// into the design. Shapes keep the order they were added in, so the second call is At(1).
void AddShape(TDesign &design, const QRect &bounds)
{
    auto shape = SampleDesign::Placed<TBCShapes>("Shape");
    shape->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    design.Add(std::move(shape));
}

// A document that holds two shapes and blue background art and has changes.
class Fixture
{
public:
    // The body runs after every member exists, so Path can already use the temporary folder. The
    // bitmap is written before SetBackgroundArt reads it, because art that cannot be read is
    // refused.
    Fixture()
    {
        Art = Path(QStringLiteral("art.bmp"));
        QImage blue(6, 4, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        blue.save(Art, "BMP");
        AddShape(Document.Design(), QRect(10, 20, 50, 15));
        AddShape(Document.Design(), QRect(100, 60, 40, 30));
        Document.SetBackgroundArt(Art);
        // This is set last, so every test starts with unsaved changes.
        Document.SetChangesMade(true);
    }

    QString Path(const QString &name) const { return Folder.filePath(name); }

    // Folder is declared before Document, so it is destroyed after it. The folder and its files
    // therefore outlive the document that names them.
    QTemporaryDir Folder;
    QString Art;
    TDocument Document{StandardClasses()};
};

} // namespace

class TestDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // TZoomGuard takes the zoom in use and the function that applies a zoom. It applies 1.0 when
    // constructed and the given zoom when it leaves scope.
    void zoomGuardGoesToFullSizeAndBackHoweverTheScopeEnds()
    {
        QList<float> applied;
        const auto record = [&applied](float zoom) { applied << zoom; };
        {
            const TZoomGuard fullSize(1.3f, record);
            QCOMPARE(applied, QList<float>({1.0f}));
        }
        QCOMPARE(applied, QList<float>({1.0f, 1.3f}));

        applied.clear();
        // The throw leaves the scope through unwinding, so the guard restores 1.2 before the
        // handler runs.
        try {
            const TZoomGuard fullSize(1.2f, record);
            throw EQuandrelError(QStringLiteral("failed"));
        } catch (const EQuandrelError &) {
        }
        QCOMPARE(applied, QList<float>({1.0f, 1.2f}));

        // The zoom is already full size, so neither end calls the function.
        applied.clear();
        {
            const TZoomGuard fullSize(1.0f, record);
        }
        QVERIFY(applied.isEmpty());
    }

    // Save takes the new name and clears the changes flag. It also writes the companion, which
    // holds the art's path in UTF-8 followed by CRLF.
    void savedDesignReopensWithItsCompanionArt()
    {
        Fixture f;
        const QString file = f.Path(QStringLiteral("card.qdl"));
        f.Document.Save(file);
        QCOMPARE(f.Document.FileName(), file);
        QVERIFY(!f.Document.ChangesMade());
        QCOMPARE(ReadBytes(TDesignFileNames::CompanionFileName(file)), f.Art.toUtf8() + "\r\n");

        TDocument reopened{StandardClasses()};
        reopened.Open(file);
        QCOMPARE(reopened.FileName(), file);
        QCOMPARE(reopened.BackgroundArtFileName(), f.Art);
        QCOMPARE(reopened.Design().Count(), 2);
        QCOMPARE(reopened.Design().At(1)->BoundsRect(), QRect(100, 60, 40, 30));
        // Open reads only the art's name from the companion. The picture stays empty until
        // LoadBackgroundArt is called.
        QVERIFY(reopened.Design().ColorPicture().Data().isEmpty());
        reopened.LoadBackgroundArt();
        QVERIFY(reopened.Design().ColorPicture().IsBitmap());

        // Without art the companion goes, so that the design does not take
        // stale art on reopening.
        reopened.SetBackgroundArt(QString());
        reopened.Save(file);
        QVERIFY(!QFile::exists(TDesignFileNames::CompanionFileName(file)));
    }

    void savingAtZoomWritesFullSizeAndKeepsTheZoom()
    {
        Fixture f;
        int changes = 0;
        f.Document.Design().OnLabelChanged = [&changes] { ++changes; };
        QList<float> viewZooms;
        f.Document.ZoomView = [&](float zoom) {
            viewZooms << zoom;
            f.Document.Design().SetZoom(zoom);
        };
        f.Document.Design().SetZoom(1.2f);
        const QRect zoomed = f.Document.Design().At(0)->BoundsRect();
        // At 120 % the first shape's bounds (10, 20, 50, 15) scale by 1.2 to (12, 24, 60, 18).
        QCOMPARE(zoomed, QRect(12, 24, 60, 18));

        const QString file = f.Path(QStringLiteral("card.qdl"));
        f.Document.Save(file);
        // Save asks the view for 1.0 to write and then for 1.2 again. This round trip leaves the
        // zoom and the bounds as they were and never fires OnLabelChanged.
        QCOMPARE(viewZooms, QList<float>({1.0f, 1.2f}));
        QCOMPARE(f.Document.Design().Zoom(), 1.2f);
        QCOMPARE(f.Document.Design().At(0)->BoundsRect(), zoomed);
        QCOMPARE(changes, 0);

        // Opening at 120 % shows the design at 120 %.
        TDocument reopened{StandardClasses()};
        // Opening into a design already at 120 % scales the full-size bounds read from the file.
        // The result is the same zoomed rectangle as before the save.
        reopened.Design().SetZoom(1.2f);
        reopened.Open(file);
        QCOMPARE(reopened.Design().At(0)->BoundsRect(), zoomed);
        QCOMPARE(reopened.Design().At(0)->ZoomFactor(), 1.2f);
    }

    // Each row names the target relative to the fixture's folder. It also says whether a folder is
    // made where that target's companion would go.
    void failedSaveKeepsTheChangesTheNameAndTheFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("blockCompanion");
        // A folder that is a file cannot hold the design.
        QTest::newRow("design unwritable") << QStringLiteral("plain.txt/card.qdl") << false;
        // A folder where the companion should go: the design is written, the companion is not.
        QTest::newRow("companion unwritable") << QStringLiteral("other.qdl") << true;
    }
    void failedSaveKeepsTheChangesTheNameAndTheFile()
    {
        QFETCH(QString, target);
        QFETCH(bool, blockCompanion);
        // The fixture is first saved to card.qdl, then given a third shape and marked as changed.
        // A failed save can then be checked against the file, the name and the design.
        Fixture f;
        const QString original = f.Path(QStringLiteral("card.qdl"));
        f.Document.Save(original);
        const QByteArray saved = ReadBytes(original);
        AddShape(f.Document.Design(), QRect(200, 100, 20, 20));
        f.Document.SetChangesMade(true);
        // plain.txt becomes a file, so the first row's target lies under a file instead of a
        // folder.
        WriteBytes(f.Path(QStringLiteral("plain.txt")), "not a folder");
        if (blockCompanion)
            QVERIFY(QDir().mkdir(TDesignFileNames::CompanionFileName(f.Path(target))));

        QVERIFY_THROWS_EXCEPTION(EQuandrelError, f.Document.Save(f.Path(target)));
        // After the failure, the flag is still set, the name is still the original, card.qdl's
        // bytes are unchanged and the third shape remains.
        QVERIFY(f.Document.ChangesMade());
        QCOMPARE(f.Document.FileName(), original);
        QCOMPARE(ReadBytes(original), saved);
        QCOMPARE(f.Document.Design().Count(), 3);
    }

    void openOfABrokenFileKeepsTheNameAndArtAndWhatWasRead()
    {
        Fixture f;
        const QString good = f.Path(QStringLiteral("good.qdl"));
        f.Document.Save(good);
        const QByteArray stream = ReadBytes(good);

        // The second object's record is cut short: the first one was read.
        const QString broken = f.Path(QStringLiteral("broken.qdl"));
        // Cutting the last 20 bytes ends the stream inside the second shape's record.
        WriteBytes(broken, stream.left(stream.size() - 20));
        TDocument document{StandardClasses()};
        document.Open(good);
        // Clear empties the design before the broken open. The single object afterwards is
        // therefore the one read from the broken stream, and the good file's name survives both
        // the Clear and the failed open.
        document.Clear();
        QVERIFY_THROWS_EXCEPTION(EQuandrelError, document.Open(broken));
        QCOMPARE(document.FileName(), good);
        QCOMPARE(document.BackgroundArtFileName(), QString());
        QCOMPARE(document.Design().Count(), 1);

        const QString garbage = f.Path(QStringLiteral("garbage.qdl"));
        WriteBytes(garbage, "this is no design at all");
        TDocument other{StandardClasses()};
        other.Open(good);
        // A stream that is not a design at all is refused. The file name and the art name from the
        // earlier open both remain.
        QVERIFY_THROWS_EXCEPTION(EQuandrelError, other.Open(garbage));
        QCOMPARE(other.FileName(), good);
        QCOMPARE(other.BackgroundArtFileName(), f.Art);
    }

    void backgroundArtThatCannotBeReadIsRefused()
    {
        Fixture f;
        const QString broken = f.Path(QStringLiteral("broken.bmp"));
        // A BMP signature followed by text gives a file that starts like a bitmap but cannot be
        // decoded.
        WriteBytes(broken, "BM no picture here");

        // Choosing unreadable art keeps the art the card had.
        QVERIFY_THROWS_EXCEPTION(EQuandrelError, f.Document.SetBackgroundArt(broken));
        QCOMPARE(f.Document.BackgroundArtFileName(), f.Art);
        // The previous bitmap stays loaded as well as its name.
        QVERIFY(f.Document.Design().ColorPicture().IsBitmap());

        // Art named by a companion that has become unreadable leaves the card
        // bare but keeps its name; art that is gone is simply not shown.
        const QString file = f.Path(QStringLiteral("card.qdl"));
        f.Document.Save(file);
        QVERIFY(QFile::remove(f.Art));
        WriteBytes(f.Art, "BM no picture here");
        TDocument reopened{StandardClasses()};
        reopened.Open(file);
        // Open still reads the art's name from the companion. Only loading the pixels fails, which
        // leaves the picture empty.
        QVERIFY_THROWS_EXCEPTION(EQuandrelError, reopened.LoadBackgroundArt());
        QVERIFY(reopened.Design().ColorPicture().Data().isEmpty());
        QCOMPARE(reopened.BackgroundArtFileName(), f.Art);
        QVERIFY(QFile::remove(f.Art));
        // A missing art file is not an error: the call returns and the card stays bare.
        reopened.LoadBackgroundArt();
        QVERIFY(reopened.Design().ColorPicture().Data().isEmpty());
    }

    void deletingADesignTakesItsCompanionAlong()
    {
        Fixture f;
        const QString file = f.Path(QStringLiteral("card.qdl"));
        f.Document.Save(file);
        const QString companion = TDesignFileNames::CompanionFileName(file);
        // Delete is static and takes the design's path. It removes the companion as well.
        TDocument::Delete(file);
        QVERIFY(!QFile::exists(file));
        QVERIFY(!QFile::exists(companion));

        // A design that cannot be deleted keeps its companion.
        WriteBytes(companion, "/art/a.bmp\r\n");
        // The design was deleted above, so this call fails. The companion written alone beside it
        // stays in place.
        QVERIFY_THROWS_EXCEPTION(EQuandrelError, TDocument::Delete(file));
        QVERIFY(QFile::exists(companion));
    }

    void newDocumentHasNoObjectsNameArtOrChanges()
    {
        Fixture f;
        f.Document.Save(f.Path(QStringLiteral("card.qdl")));
        f.Document.SetChangesMade(true);
        // New resets the objects, the name, the art and the picture. It also clears the changes
        // flag that was just set.
        f.Document.New();
        QCOMPARE(f.Document.Design().Count(), 0);
        QVERIFY(f.Document.FileName().isEmpty());
        QVERIFY(f.Document.BackgroundArtFileName().isEmpty());
        QVERIFY(f.Document.Design().ColorPicture().Data().isEmpty());
        QVERIFY(!f.Document.ChangesMade());
    }

    // The chooser opens on the art the design names where it is, or on the
    // art folder's picture of the same name when the design moved here.
    void backgroundArtIsFoundWhereItIsOrInTheArtFolder_data()
    {
        // Each companion row is the path the design names. @ is replaced with the fixture's folder
        // before writing, so the first row names the fixture's own art.
        QTest::addColumn<QString>("companion");
        QTest::addColumn<QString>("found"); // relative to the fixture's folder
        QTest::newRow("where it is") << "@/art.bmp" << "art.bmp";
        // When the named path is missing, only the file name, here sky.bmp, is looked for in the
        // art folder. The Windows row shows that backslashes count as separators for this.
        QTest::newRow("moved from another machine") << "/another/machine/sky.bmp" << "bg/sky.bmp";
        QTest::newRow("written on Windows") << "C:\\Cards\\bg\\sky.bmp" << "bg/sky.bmp";
        // gone.bmp is neither at its path nor in bg, so the expected result is an empty string.
        QTest::newRow("nowhere") << "/another/machine/gone.bmp" << QString();
    }

    void backgroundArtIsFoundWhereItIsOrInTheArtFolder()
    {
        QFETCH(QString, companion);
        QFETCH(QString, found);
        Fixture f;
        // The art folder bg holds a copy of the fixture's art under the name sky.bmp.
        QVERIFY(QDir(f.Folder.path()).mkdir(QStringLiteral("bg")));
        QVERIFY(QFile::copy(f.Art, f.Path(QStringLiteral("bg/sky.bmp"))));
        const QString design = f.Path(QStringLiteral("card.qdl"));
        // The companion is written directly instead of through Save, so each row decides the exact
        // path it names.
        WriteBytes(TDesignFileNames::CompanionFileName(design),
                   companion.replace(QLatin1Char('@'), f.Folder.path()).toUtf8() + "\r\n");
        TDocument reopened{StandardClasses()};
        reopened.Open(design);
        // FindBackgroundArt takes the art folder. It returns a full path, or an empty string when
        // the picture is in neither place.
        QCOMPARE(reopened.FindBackgroundArt(f.Path(QStringLiteral("bg"))),
                 found.isEmpty() ? QString() : f.Path(found));
    }
};

// The tests run under QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(TestDocument)
#include "tst_document.moc"
