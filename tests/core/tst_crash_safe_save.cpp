#include "support/TestFiles.h"

#include "core/TCompanionFile.h"
#include "core/TDesign.h"
#include "core/TDocument.h"
#include "core/TGLabelObjectFiler.h"
#include "objects/StandardClasses.h"
#include "objects/text/TGPLabel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int ObjectCount = 3000;
const char *const SaveForever = "--save-forever";

QString ArtFile(const QString &folder, int variant)
{
    return folder + QStringLiteral("/art%1.bmp").arg(variant);
}

// A large design in one of two versions, with its own background art, so
// that every save rewrites both the design and its companion.
void Fill(TDocument &document, const QString &folder, int variant)
{
    TDesign &design = document.Design();
    while (design.Count() > 0)
        design.Remove(design.At(0));
    for (int i = 0; i < ObjectCount; ++i) {
        auto label = std::make_unique<TGPLabel>();
        label->SetName(QStringLiteral("Label%1").arg(i + 1));
        label->SetCaption(QStringLiteral("Version %1, line %2").arg(variant).arg(i));
        label->SetBounds(i % 300, (i / 300) * 15, 40 + variant, 15);
        design.Add(std::move(label));
    }
    document.SetBackgroundArt(ArtFile(folder, variant));
}

// The child: saves the two versions in turn until it is killed.
int SaveUntilKilled(const QString &designFile)
{
    const QString folder = QFileInfo(designFile).absolutePath();
    TDocument document(StandardClasses());
    for (int round = 0;; ++round) {
        Fill(document, folder, round % 2);
        document.Save(designFile);
    }
}

} // namespace

// A save killed at any moment leaves the design and its companion each
// whole: the previous version or the new one, never a mixture or a stump,
// and the design opens.
class TestCrashSafeSave : public QObject
{
    Q_OBJECT

    QTemporaryDir FFolder;

    QString Path(const QString &name) const { return FFolder.filePath(name); }

private Q_SLOTS:
    void killedSavesLeaveWholeFiles()
    {
        for (int variant = 0; variant < 2; ++variant) {
            QImage art(8, 8, QImage::Format_RGB32);
            art.fill(variant ? Qt::red : Qt::blue);
            QVERIFY(art.save(ArtFile(FFolder.path(), variant), "BMP"));
        }
        // The two whole versions a killed save may leave.
        QByteArray versions[2];
        for (int variant = 0; variant < 2; ++variant) {
            TDocument document(StandardClasses());
            Fill(document, FFolder.path(), variant);
            const QString file = Path(QStringLiteral("version%1.qdl").arg(variant));
            document.Save(file);
            versions[variant] = TestFiles::ReadBytes(file);
        }
        const QString designFile = Path(QStringLiteral("card.qdl"));
        QFile::copy(Path(QStringLiteral("version0.qdl")), designFile);
        TCompanionFile::Write(designFile, ArtFile(FFolder.path(), 0));

        QRandomGenerator random(20261212);
        for (int kill = 0; kill < 12; ++kill) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(SaveForever), designFile});
            QVERIFY(child.waitForStarted());
            QTest::qWait(100 + int(random.bounded(400)));
            child.kill();
            QVERIFY(child.waitForFinished());

            const QByteArray saved = TestFiles::ReadBytes(designFile);
            QVERIFY2(saved == versions[0] || saved == versions[1],
                     qPrintable(QStringLiteral("kill %1: %2 bytes").arg(kill).arg(saved.size())));
            const QString art = TCompanionFile::ReadArtFileName(designFile);
            QVERIFY2(art == ArtFile(FFolder.path(), 0) || art == ArtFile(FFolder.path(), 1), qPrintable(art));
            TDocument reopened(StandardClasses());
            reopened.Open(designFile);
            QCOMPARE(reopened.Design().Count(), ObjectCount);
        }
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], SaveForever) == 0)
        return SaveUntilKilled(QString::fromLocal8Bit(argv[2]));
    TestCrashSafeSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crash_safe_save.moc"
