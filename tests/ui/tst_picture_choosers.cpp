// The picture choosers: the folder and file lists they browse with, the
// clip-art chooser and its hand-over to a picture object, the texture chooser
// of the multi-purpose shape and the background-art chooser.
#include "SurfaceFixture.h"

#include "objects/graphics/TDidedErero.h"
#include "objects/graphics/TGImage.h"
#include "pictures/PictureFixtures.h"
#include "pictures/WmfWriter.h"
#include "platform/TProgramFolder.h"
#include "ui/TDialogStrip.h"
#include "ui/TDirectoryListBox.h"
#include "ui/TDriveComboBox.h"
#include "ui/TFileListBox.h"
#include "ui/TFolderBrowser.h"
#include "ui/TGBrushImageBrowser.h"
#include "ui/TGImageBrowser.h"
#include "ui/TGImageMenu.h"
#include "ui/TLoadBackGround.h"
#include "ui/TPicturePreview.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

using PictureFixtures::WriteFile;

namespace {

// Solid-colour test pictures; RGB32 has no alpha, so pixel comparisons see plain colours.
QImage Filled(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// BMP bytes in memory, written to files for the choosers to load.
QByteArray BmpOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Entry texts in display order, so comparisons also check the list's sorting.
QStringList Entries(const QListWidget &list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << list.item(i)->text();
    return names;
}

// Clicks (or double-clicks) a file's row as a user would.
void ClickFile(QListWidget &list, const QString &name, bool doubleClick)
{
    // Rows are matched on their exact shown text. A missing row fails the test and returns before
    // any click.
    const QList<QListWidgetItem *> found = list.findItems(name, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    // Mouse events go to the viewport at the row's centre, since visualItemRect is in viewport
    // coordinates.
    const QPoint where = list.visualItemRect(found.first()).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, where);
    // The double-click follows a single click, as a real double click does.
    if (doubleClick)
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, where);
}

// Keeps the test's own current folder whatever a chooser does with it.
class CurrentFolderGuard
{
public:
    // Restores the folder recorded at construction when the guard leaves scope, including when a
    // QVERIFY returns early.
    ~CurrentFolderGuard() { QDir::setCurrent(FFolder); }

private:
    // Captured by the default member initializer, so the folder is the one current when the guard
    // was declared.
    QString FFolder = QDir::currentPath();
};

} // namespace

class TestPictureChoosers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileListShowsMatchingFilesOfEitherCase()
    {
        QTemporaryDir folder;
        // The names mix cases and include a text file and a hidden bmp, none of which may be
        // listed with them.
        for (const char *name : {"b.bmp", "A.BMP", "c.Wmf", "notes.txt", ".hidden.bmp"})
            WriteFile(folder.path(), QString::fromLatin1(name), "x");
        // A folder whose name matches the mask must not show up among the files.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.bmp")));

        TFileListBox files;
        int changes = 0;
        files.OnChange = [&changes] { ++changes; };
        // The mask is upper case, yet b.bmp and c.Wmf match. The listing puts A.BMP before b.bmp,
        // ordering without regard to case.
        files.SetMask(QStringLiteral("*.BMP;*.WMF"));
        files.SetFolder(folder.path());
        QCOMPARE(Entries(files), (QStringList{"A.BMP", "b.bmp", "c.Wmf"}));
        QVERIFY(files.FileName().isEmpty());

        files.SetFileName(folder.filePath(QStringLiteral("c.Wmf")));
        QCOMPARE(files.FileName(), folder.filePath(QStringLiteral("c.Wmf")));
        // OnChange fires over the mask, folder and selection changes; the test only requires three
        // or more.
        QVERIFY(changes >= 3);
        // Naming a file that is not listed clears the selection rather than keeping c.Wmf.
        files.SetFileName(folder.filePath(QStringLiteral("gone.bmp")));
        QVERIFY(files.FileName().isEmpty());
    }

    void folderListOpensFoldersAndMovesTheCurrentFolder()
    {
        CurrentFolderGuard keep;
        QTemporaryDir root;
        const QString art = QDir(root.path()).filePath(QStringLiteral("art"));
        // .secret is a hidden folder, so art is the root's only child in the tree below.
        QVERIFY(QDir().mkpath(art) && QDir().mkpath(root.filePath(QStringLiteral(".secret"))));
        WriteFile(art, QStringLiteral("one.bmp"), "x");

        TFolderBrowser browser(QStringLiteral("*.BMP"));
        browser.SetDirectory(root.path());
        TDirectoryListBox &folders = *browser.DirectoryListBox1;
        QCOMPARE(folders.currentItem()->text(0), QFileInfo(root.path()).fileName());
        QCOMPARE(folders.currentItem()->childCount(), 1);
        // The tree and the drive box both start at "/", so the test expects a Unix-style root.
        QCOMPARE(folders.topLevelItem(0)->text(0), QStringLiteral("/"));
        QCOMPARE(browser.DriveComboBox1->Drive(), QStringLiteral("/"));

        // Emitting itemActivated acts as a user opening the folder. The browser also changes the
        // process's current folder, which the guard undoes.
        Q_EMIT folders.itemActivated(folders.currentItem()->child(0), 0);
        QCOMPARE(folders.Directory(), art);
        QCOMPARE(QDir::currentPath(), art);
        QCOMPARE(Entries(*browser.FileListBox1), QStringList{"one.bmp"});

        // Going up a level goes back to the parent's files.
        Q_EMIT folders.itemActivated(folders.currentItem()->parent(), 0);
        // absolutePath puts the temporary path in the form the folder list reports.
        QCOMPARE(folders.Directory(), QDir(root.path()).absolutePath());
        QVERIFY(Entries(*browser.FileListBox1).isEmpty());
    }

    void clipArtChooserPreviewsEachKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("bitmap");
        QTest::addColumn<bool>("metafile");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        const QStringList failed{QStringLiteral("Error loading file!")};
        // Each row gives the file, its bytes, which kind of picture the preview should hold
        // afterwards, and the messages expected.
        QTest::newRow("bitmap") << "red.bmp" << BmpOf(Filled(6, 4, Qt::red)) << true << false << none;
        // Icons, and GIFs in the next row, come out as bitmaps; IsIcon stays false.
        QTest::newRow("icon becomes a bitmap")
            << "blue.ico" << PictureFixtures::Ico(Filled(16, 16, Qt::blue)) << true << false << none;
        QTest::newRow("gif becomes a bitmap") << "small.gif" << PictureFixtures::Gif() << true << false << none;
        QTest::newRow("metafile") << "box.wmf" << WmfWriter().Placeable(QRect(0, 0, 96, 48), 96) << false << true
                                  << none;
        QTest::newRow("broken bitmap is reported") << "broken.bmp" << QByteArray("BM nonsense") << false << false
                                                   << failed;
        QTest::newRow("broken metafile is reported") << "broken.WMF" << QByteArray("nonsense") << false << false
                                                     << failed;
        // A broken JPEG clears the preview without a message, unlike a broken BMP or WMF.
        QTest::newRow("broken jpeg only clears") << "broken.jpg" << QByteArray("nonsense") << false << false
                                                 << none;
    }

    void clipArtChooserPreviewsEachKind()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, bitmap);
        QFETCH(bool, metafile);
        QFETCH(QStringList, messages);
        CurrentFolderGuard keep;
        QTemporaryDir folder;
        const QString fileName = WriteFile(folder.path(), name, bytes);
        // This bitmap is loaded first, so the preview already holds a picture; afterwards it shows
        // whether the case's file replaced it or cleared it.
        const QString other = WriteFile(folder.path(), QStringLiteral("0-first.bmp"), BmpOf(Filled(3, 3, Qt::green)));

        TGImageBrowser chooser;
        chooser.SetDirectory(folder.path());
        chooser.Browser->SetFileName(other);
        QVERIFY(chooser.Picture().IsBitmap());
        const QStringList seen = AnswerMessageBoxes([&] { chooser.Browser->SetFileName(fileName); });
        QCOMPARE(seen, messages);
        QCOMPARE(chooser.Picture().IsBitmap(), bitmap);
        QCOMPARE(chooser.Picture().IsMetafile(), metafile);
        QVERIFY(!chooser.Picture().IsIcon());
        // The data is empty exactly when neither a bitmap nor a metafile loaded, so a failure also
        // drops the earlier picture.
        QCOMPARE(chooser.Picture().Data().isEmpty(), !bitmap && !metafile);
    }

    void clipArtSizingBoxesExcludeEachOther()
    {
        TGImageBrowser chooser;
        chooser.StretchCheck->setChecked(true);
        QCOMPARE(chooser.Image1->Sizing(), TPicturePreview::TSizing::Stretch);
        chooser.AutoSizeCheck->setChecked(true);
        // Checking one box unchecks the other, and clearing both leaves Natural sizing.
        QVERIFY(!chooser.StretchCheck->isChecked());
        QCOMPARE(chooser.Image1->Sizing(), TPicturePreview::TSizing::AutoSize);
        chooser.StretchCheck->setChecked(true);
        QVERIFY(!chooser.AutoSizeCheck->isChecked());
        chooser.StretchCheck->setChecked(false);
        QCOMPARE(chooser.Image1->Sizing(), TPicturePreview::TSizing::Natural);
    }

    void previewStretchesOrTakesThePictureSize()
    {
        TPicturePreview preview;
        preview.resize(120, 90);
        preview.show();
        TPicture picture;
        picture.SetBitmap(Filled(40, 30, Qt::red));
        preview.SetPicture(picture);
        auto *image = preview.findChild<QLabel *>(QStringLiteral("PreviewImage"));
        QVERIFY(image);
        // The default sizing stretches the picture to the viewport.
        QCOMPARE(image->pixmap().size(), preview.viewport()->size());
        preview.SetSizing(TPicturePreview::TSizing::AutoSize);
        QCOMPARE(image->pixmap().size(), QSize(40, 30));
        // AutoSize gives both the pixmap and the label the picture's own 40 x 30.
        QCOMPARE(image->size(), QSize(40, 30));
        preview.SetSizing(TPicturePreview::TSizing::Tile);
        const QImage tiled = image->pixmap().toImage();
        QCOMPARE(tiled.size(), preview.viewport()->size());
        // Tiling fills the whole viewport, and the far corner is covered by the picture's red.
        QCOMPARE(QColor(tiled.pixel(tiled.width() - 1, tiled.height() - 1)), QColor(Qt::red));
    }

    // "Ok" hands the preview's picture and the sizing to the object; both
    // boxes cleared mean the picture fills the object.
    void chosenClipArtTakesThePictureAndItsSizing_data()
    {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("autoSize");
        QTest::addColumn<QRect>("bounds");
        // AutoSize gives the 40 x 30 picture size at the object's (20, 20). The other rows keep
        // the 105 x 105 box.
        QTest::newRow("AutoSize takes the natural size") << false << true << QRect(20, 20, 40, 30);
        QTest::newRow("Stretch keeps the box") << true << false << QRect(20, 20, 105, 105);
        QTest::newRow("neither means Stretch") << false << false << QRect(20, 20, 105, 105);
    }

    void chosenClipArtTakesThePictureAndItsSizing()
    {
        QFETCH(bool, stretch);
        QFETCH(bool, autoSize);
        QFETCH(QRect, bounds);
        QTemporaryDir folder;
        const QString fileName = WriteFile(folder.path(), QStringLiteral("card.bmp"), BmpOf(Filled(40, 30, Qt::red)));
        const QString before = QDir::currentPath();

        SurfaceFixture f;
        auto *image = f.Add<TGImage>(QRect(20, 20, 105, 105));
        const int changesBefore = f.Changes;
        // LoadImageFromDisk runs the chooser modally; the handler drives it and closes it.
        QVERIFY(WithModalDialog([&] { TGImageMenu(*f.Panel, *image).LoadImageFromDisk(); },
                                [&](QDialog &dialog) {
                                    // A reference dynamic_cast throws std::bad_cast if the dialog
                                    // is of another kind.
                                    auto &chooser = dynamic_cast<TGImageBrowser &>(dialog);
                                    QCOMPARE(chooser.windowTitle(), QStringLiteral("Load Image File "));
                                    // The boxes open on the object's own sizing.
                                    QVERIFY(chooser.StretchCheck->isChecked());
                                    // The chooser opens on the process's current folder.
                                    QCOMPARE(chooser.Browser->DirectoryListBox1->Directory(), before);
                                    chooser.StretchCheck->setChecked(stretch);
                                    chooser.AutoSizeCheck->setChecked(autoSize);
                                    chooser.Browser->SetFileName(fileName);
                                    QTest::mouseClick(TDialogStrip::OkButton(dialog), Qt::LeftButton);
                                }));
        QVERIFY(image->Picture().IsBitmap());
        QCOMPARE(image->AutoSize(), autoSize);
        // After Ok, Stretch is always the opposite of AutoSize, including in the row with both
        // boxes cleared.
        QCOMPARE(image->Stretch(), !autoSize);
        QCOMPARE(image->BoundsRect(), bounds);
        QVERIFY(f.Changes > changesBefore);
        // Choosing the file must not leave the process in the art folder.
        QCOMPARE(QDir::currentPath(), before);
    }

    // What a user does with the mouse: a click on the file then "Ok", or a
    // double-click on the file. Either replaces the object's picture.
    void clipArtChosenWithTheMouseReplacesThePicture_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("click then Ok") << false;
        QTest::newRow("double-click") << true;
    }

    void clipArtChosenWithTheMouseReplacesThePicture()
    {
        QFETCH(bool, doubleClick);
        CurrentFolderGuard keepFolder;
        QTemporaryDir folder;
        // a.bmp sorts before blue.bmp, so the click has to pick its row rather than the first one.
        WriteFile(folder.path(), QStringLiteral("a.bmp"), BmpOf(Filled(10, 10, Qt::green)));
        WriteFile(folder.path(), QStringLiteral("blue.bmp"), BmpOf(Filled(40, 30, Qt::blue)));
        SurfaceFixture f;
        auto *image = f.Add<TGImage>(QRect(20, 20, 105, 105));
        // The object starts with an 8 x 8 red picture, so a 40-wide blue one afterwards shows it
        // was replaced.
        image->Picture().SetData(BmpOf(Filled(8, 8, Qt::red)));
        QVERIFY(WithModalDialog([&] { TGImageMenu(*f.Panel, *image).LoadImageFromDisk(); },
                                [&](QDialog &dialog) {
                                    auto &chooser = dynamic_cast<TGImageBrowser &>(dialog);
                                    chooser.SetDirectory(folder.path());
                                    ClickFile(*chooser.Browser->FileListBox1, QStringLiteral("blue.bmp"), doubleClick);
                                    // After a double-click the handler does nothing more; the
                                    // double-click alone ends the dialog with the picture taken.
                                    if (!doubleClick) {
                                        QVERIFY(chooser.Picture().IsBitmap());
                                        QTest::mouseClick(TDialogStrip::OkButton(dialog), Qt::LeftButton);
                                    }
                                }));
        QCOMPARE(image->Picture().Width(), 40);
        QCOMPARE(QColor(image->Picture().Image().pixel(5, 5)), QColor(Qt::blue));
    }

    void backgroundArtChosenWithTheMouse_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("click then Ok") << false;
        QTest::newRow("double-click") << true;
    }

    void backgroundArtChosenWithTheMouse()
    {
        QFETCH(bool, doubleClick);
        QTemporaryDir folder;
        WriteFile(folder.path(), QStringLiteral("a.bmp"), BmpOf(Filled(336, 192, Qt::green)));
        const QString art = WriteFile(folder.path(), QStringLiteral("sky.bmp"), BmpOf(Filled(336, 192, Qt::cyan)));
        TLoadBackGround chooser;
        chooser.SetDirectory(folder.path());
        QVERIFY(WithModalDialog([&] { chooser.exec(); },
                                [&](QDialog &dialog) {
                                    ClickFile(*chooser.FileListBox1, QStringLiteral("sky.bmp"), doubleClick);
                                    if (!doubleClick) {
                                        QVERIFY(chooser.Image1->Picture().IsBitmap());
                                        QTest::mouseClick(TDialogStrip::OkButton(dialog), Qt::LeftButton);
                                    }
                                }));
        // The chooser's result and FileName carry the choice; no object is involved here.
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        QCOMPARE(chooser.FileName(), art);
    }

    void cancelledClipArtChooserLeavesTheObject()
    {
        QTemporaryDir folder;
        const QString fileName = WriteFile(folder.path(), QStringLiteral("card.bmp"), BmpOf(Filled(40, 30, Qt::red)));
        const QString before = QDir::currentPath();
        SurfaceFixture f;
        auto *image = f.Add<TGImage>(QRect(20, 20, 105, 105));
        QVERIFY(WithModalDialog([&] { TGImageMenu(*f.Panel, *image).LoadImageFromDisk(); },
                                [&](QDialog &dialog) {
                                    // The chooser has a file selected but is rejected, so the
                                    // object stays empty and the folder unchanged.
                                    dynamic_cast<TGImageBrowser &>(dialog).Browser->SetFileName(fileName);
                                    dialog.reject();
                                }));
        QVERIFY(image->PictureEmpty());
        QCOMPARE(QDir::currentPath(), before);
    }

    void textureChooserOpensOnTheLastTextureOrTheBrushFolder()
    {
        CurrentFolderGuard keep;
        QTemporaryDir program;
        // The override points the program folder at a temporary one, so BrushFolder lies inside
        // it; it is cleared at the end.
        TProgramFolder::SetOverride(program.path());
        QVERIFY(QDir().mkpath(TProgramFolder::BrushFolder()));
        WriteFile(TProgramFolder::BrushFolder(), QStringLiteral("weave.bmp"), BmpOf(Filled(8, 8, Qt::gray)));
        QTemporaryDir elsewhere;
        const QString last = WriteFile(elsewhere.path(), QStringLiteral("last.bmp"), BmpOf(Filled(4, 4, Qt::red)));

        TDidedErero shape;
        QString shownFolder;
        QString selected;
        const auto look = [&](QDialog &dialog) {
            auto &chooser = dynamic_cast<TGBrushImageBrowser &>(dialog);
            // A slash is appended because BrushFolder() ends with one and Directory() does not.
            shownFolder = chooser.Browser->DirectoryListBox1->Directory() + u'/';
            selected = chooser.FileName();
            dialog.reject();
        };
        // Without a last texture, the chooser opens on the brush folder with nothing selected.
        QVERIFY(WithModalDialog([&] { TGBrushImageBrowser::ChooseTexture(shape, nullptr); }, look));
        QCOMPARE(shownFolder, TProgramFolder::BrushFolder());
        QVERIFY(selected.isEmpty());

        // A last texture that exists is selected when the chooser opens.
        shape.SetLastBitmapFileNameandPath(last);
        QVERIFY(WithModalDialog([&] { TGBrushImageBrowser::ChooseTexture(shape, nullptr); }, look));
        QCOMPARE(selected, last);

        // A last texture that has gone falls back to the texture folder.
        QVERIFY(QFile::remove(last));
        QVERIFY(WithModalDialog([&] { TGBrushImageBrowser::ChooseTexture(shape, nullptr); }, look));
        // The override is cleared so that later tests see the normal program folder.
        QCOMPARE(shownFolder, TProgramFolder::BrushFolder());
        TProgramFolder::SetOverride(QString());
    }

    void textureChooserHandsTheSampleTextureToTheShape()
    {
        const QString before = QDir::currentPath();
        QTemporaryDir folder;
        const QString red = WriteFile(folder.path(), QStringLiteral("red.bmp"), BmpOf(Filled(4, 4, Qt::red)));
        const QString icon = WriteFile(folder.path(), QStringLiteral("blue.ico"),
                                       PictureFixtures::Ico(Filled(16, 16, Qt::blue)));
        const QString broken = WriteFile(folder.path(), QStringLiteral("broken.bmp"), "BM nonsense");
        TDidedErero shape;
        shape.SetBounds(0, 0, 120, 80);
        // On a brush-image surface the texture is what fills the shape.
        shape.SetSurfaceType(Gsshape::TSurfaceType::stBrushImage);
        shape.Image().SetImage(Filled(2, 2, Qt::green));
        // The shape's own texture bytes are kept to show that cancelling leaves them.
        const QByteArray own = shape.Image().Data();

        // Cancel: the shape keeps its texture, though the sample showed another.
        QVERIFY(WithModalDialog([&] { QVERIFY(!TGBrushImageBrowser::ChooseTexture(shape, nullptr)); },
                                [&](QDialog &dialog) {
                                    auto &chooser = dynamic_cast<TGBrushImageBrowser &>(dialog);
                                    QCOMPARE(chooser.windowTitle(), QStringLiteral("Load Texture Image"));
                                    // Before any choice, the sample copies the shape: its width of
                                    // 120 and its own texture.
                                    QCOMPARE(chooser.ExampleDidedErero().Width(), 120);
                                    QCOMPARE(chooser.ExampleDidedErero().Image().Data(), own);
                                    chooser.Browser->SetFileName(red);
                                    // Selecting red.bmp gives the sample that 4-pixel texture at
                                    // once.
                                    QCOMPARE(chooser.ExampleDidedErero().Image().Width(), 4);
                                    // The sample is the shape: its star filled with the texture, white around.
                                    const QImage sample = chooser.SamplePreview->Picture().Image();
                                    QCOMPARE(sample.size(), QSize(120, 80));
                                    // The centre (60, 40) is inside the star and so shows red; the
                                    // corner (2, 2) is outside it and white.
                                    QCOMPARE(sample.pixel(60, 40), qRgb(255, 0, 0));
                                    QCOMPARE(sample.pixel(2, 2), qRgb(255, 255, 255));
                                    dialog.reject();
                                }));
        QCOMPARE(shape.Image().Data(), own);

        // A broken bitmap is reported and empties the sample; an icon is drawn on white.
        QStringList messages;
        // ChooseTexture returns true when the chooser ends with Ok, and false on cancel, as in the
        // run above.
        QVERIFY(WithModalDialog([&] { QVERIFY(TGBrushImageBrowser::ChooseTexture(shape, nullptr)); },
                                [&](QDialog &dialog) {
                                    auto &chooser = dynamic_cast<TGBrushImageBrowser &>(dialog);
                                    messages = AnswerMessageBoxes([&] { chooser.Browser->SetFileName(broken); });
                                    // After the broken file, the sample's texture data is empty.
                                    QVERIFY(chooser.ExampleDidedErero().Image().Data().isEmpty());
                                    chooser.Browser->SetFileName(icon);
                                    QTest::mouseClick(TDialogStrip::OkButton(dialog), Qt::LeftButton);
                                }));
        QCOMPARE(messages, QStringList{"Error loading file!"});
        // The icon becomes the 16-pixel texture, and its path is recorded as the last one.
        QCOMPARE(shape.Image().Width(), 16);
        QCOMPARE(QColor(shape.Image().Image().pixel(8, 8)), QColor(Qt::blue));
        QCOMPARE(shape.LastBitmapFileNameandPath(), icon);
        QCOMPARE(QDir::currentPath(), before);
    }

    void backgroundOkNeedsAChosenPicture()
    {
        QTemporaryDir folder;
        const QString art = WriteFile(folder.path(), QStringLiteral("sky.BMP"), BmpOf(Filled(336, 192, Qt::cyan)));
        TLoadBackGround chooser;
        // The title is compared exactly, with its double space and trailing space.
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Load  Business Card Background Art "));
        chooser.SetDirectory(folder.path());
        QVERIFY(WithModalDialog([&] { chooser.exec(); },
                                [&](QDialog &dialog) {
                                    QTest::mouseClick(TDialogStrip::OkButton(dialog), Qt::LeftButton);
                                    // Nothing selected: it only beeps and stays open.
                                    QVERIFY(dialog.isVisible());
                                    // SetFileName selects the file directly, and the preview then
                                    // holds the bitmap.
                                    chooser.SetFileName(art);
                                    QVERIFY(chooser.Image1->Picture().IsBitmap());
                                    QTest::mouseClick(TDialogStrip::OkButton(dialog), Qt::LeftButton);
                                }));
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        QCOMPARE(chooser.FileName(), art);

        // The same chooser is run again, and the None button ends it with a result of its own,
        // TLoadBackGround::NoneResult.
        QVERIFY(WithModalDialog([&] { chooser.exec(); },
                                [](QDialog &dialog) {
                                    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("NoneButton")),
                                                      Qt::LeftButton);
                                }));
        QCOMPARE(chooser.result(), TLoadBackGround::NoneResult);
    }
};

// QTEST_MAIN, since the choosers are widgets and dialogs.
QTEST_MAIN(TestPictureChoosers)
#include "tst_picture_choosers.moc"
