// Opening a design costs memory in proportion to its file, and a repaint
// costs nothing in proportion to an object's size: a damaged or hostile file
// cannot make Quandrel take memory it has no use for.
#include "support/PeakMemory.h"
#include "support/SampleDesign.h"

#include "core/EDesignStreamError.h"
#include "core/Enumerations.h"
#include "core/PropertyTable.h"
#include "core/TCardPainter.h"
#include "core/TDesign.h"
#include "core/TGGraphicControl.h"
#include "core/TGLabelObjectFiler.h"
#include "objects/StandardClasses.h"
#include "platform/TReport.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr qint64 MB = 1024 * 1024;
// What the objects of a design take in memory for each byte of their
// records, generously: text becomes UTF-16, every property gets its field.
constexpr qint64 BytesHeldPerFileByte = 64;
// Room for the allocator's and the font engine's own bookkeeping.
constexpr qint64 Slack = 32 * MB;
// The largest position and size a design keeps, on every side.
constexpr int Farthest = 1 << 24;

void PaintAndPrint(TDesign &design)
{
    for (const float zoom : {1.0f, 1.5f}) {
        design.SetZoom(zoom);
        QImage card(400, 260, QImage::Format_ARGB32_Premultiplied);
        card.fill(Qt::white);
        QPainter painter(&card);
        TCardPainter::Paint(painter, design, TCardPaintOptions());
    }
    design.SetZoom(1.0f);
    QImage page(1100, 650, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    TReport report(painter, 300, 300);
    for (int i = 0; i < design.Count(); ++i)
        design.At(i)->PrintTo(report, 0.1, 0.1);
}

// Gradients are the surfaces the screen keeps a picture of.
void WithGradientSurface(TGGraphicControl &object)
{
    const TPropertyInfo *surface = object.properties().Find("SurfaceType");
    if (surface && surface->Enum)
        surface->Assign(object, qint64(surface->Enum->IndexOf("stGradientFill")));
}


} // namespace

class TestBoundedMemory : public QObject
{
    Q_OBJECT

    QTemporaryDir FFolder;

    QString Saved(const TDesign &design, const QString &name)
    {
        const QString fileName = FFolder.filePath(name);
        TGLabelObjectFiler(StandardClasses()).SaveToFile(design, fileName);
        return fileName;
    }

private Q_SLOTS:
    void openingCostsAMultipleOfTheFile_data()
    {
        QTest::addColumn<QString>("fileName");
        TDesign mixed;
        SampleDesign::FillWithMixedObjects(mixed, 10000);
        QTest::newRow("10,000 mixed objects") << Saved(mixed, QStringLiteral("mixed.qdl"));
        TDesign everyClass;
        SampleDesign::FillWithEveryClass(everyClass);
        QTest::newRow("every class, pictures included") << Saved(everyClass, QStringLiteral("every.qdl"));
    }

    void openingCostsAMultipleOfTheFile()
    {
        QFETCH(QString, fileName);
        TDesign design;
        const std::optional<qint64> growth = PeakMemory::GrowthInBytes([&] {
            TGLabelObjectFiler(StandardClasses()).LoadFromFile(design, fileName);
            PaintAndPrint(design);
        });
        QVERIFY(design.Count() > 0);
        if (!growth)
            QSKIP(PeakMemory::Unmeasured);
        const qint64 bound = BytesHeldPerFileByte * QFileInfo(fileName).size() + Slack;
        QVERIFY2(*growth <= bound,
                 qPrintable(QStringLiteral("%1 MB held, %2 MB allowed").arg(*growth / MB).arg(bound / MB)));
    }

    // A device that never ends is refused once the largest design has been
    // read, not read until memory runs out.
    void aFileWithoutEndIsRefusedAtTheLimit()
    {
        if (!QFileInfo::exists(QStringLiteral("/dev/zero")))
            QSKIP("no /dev/zero here");
        TDesign design;
        bool refused = false;
        const std::optional<qint64> growth = PeakMemory::GrowthInBytes([&] {
            try {
                TGLabelObjectFiler(StandardClasses()).LoadFromFile(design, QStringLiteral("/dev/zero"));
            } catch (const EDesignStreamError &error) {
                refused = error.message().contains(QStringLiteral("too large"));
            }
        });
        QVERIFY(refused);
        QCOMPARE(design.Count(), 0);
        if (!growth)
            QSKIP(PeakMemory::Unmeasured);
        QVERIFY(*growth <= 256 * MB + Slack);
    }

    // Every kind, large, paints and prints in the memory a small one
    // needs: nothing is kept or drawn for the parts no picture shows.
    void repaintCostsNothingInProportionToTheObject_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("largest picture a decoder accepts") << 8000;
        QTest::newRow("largest size a design keeps") << Farthest;
    }

    void repaintCostsNothingInProportionToTheObject()
    {
        QFETCH(int, side);
        TDesign design;
        SampleDesign::FillWithEveryClass(design);
        for (int i = 0; i < design.Count(); ++i)
            WithGradientSurface(*design.At(i));
        PaintAndPrint(design); // fonts and glyphs loaded once, as on any first paint
        const std::optional<qint64> growth = PeakMemory::GrowthInBytes([&] {
            for (int i = 0; i < design.Count(); ++i)
                design.At(i)->SetBounds(-side / 2, -side / 2, side, side);
            PaintAndPrint(design);
        });
        if (!growth)
            QSKIP(PeakMemory::Unmeasured);
        QVERIFY2(*growth <= Slack, qPrintable(QStringLiteral("%1 MB held").arg(*growth / MB)));
    }
};

QTEST_MAIN(TestBoundedMemory)
#include "tst_bounded_memory.moc"
