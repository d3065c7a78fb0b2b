#include "core/PropertyTable.h"
#include "core/TClassRegistry.h"
#include "core/TDesign.h"
#include "core/TGGraphicControl.h"
#include "core/TPaintContext.h"
#include "objects/StandardClasses.h"
#include "platform/TReport.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <functional>
#include <limits>

namespace {

using TPropertyVisit = std::function<void(TPersistent &host, const TPropertyInfo &info, const QByteArray &path)>;

// Each property of one type of an object, nested ones included, in stream order.
void ForEachOfType(TPersistent &object, TPropertyType type, const QByteArray &prefix, const TPropertyVisit &visit)
{
    for (const TPropertyInfo &info : object.properties().Entries()) {
        if (info.Type == type)
            visit(object, info, prefix + info.Name);
        else if (info.Type == TPropertyType::Nested)
            ForEachOfType(info.Nested(object), type, prefix + info.Name + '.', visit);
    }
}

// Reads one stored value into a fresh object of the kind, the way the design
// reader assigns it.
TGGraphicControl *WithDamagedValue(TDesign &design, const QByteArray &kind, TPropertyType type, int which,
                                   const TPropertyValue &value, QByteArray &path)
{
    auto object = StandardClasses().Create(kind);
    object->SetBounds(10, 10, 120, 60);
    int index = 0;
    object->SetLoading(true);
    ForEachOfType(*object, type, {}, [&](TPersistent &host, const TPropertyInfo &info, const QByteArray &name) {
        if (index++ == which) {
            info.Assign(host, value);
            path = name;
        }
    });
    object->SetLoading(false);
    object->Loaded();
    TGGraphicControl *placed = object.get();
    design.Add(std::move(object));
    return placed;
}

// Paints at two zooms and prints at 300 dpi, as the card, export and print do.
void DrawEverywhere(TDesign &design, TGGraphicControl &object)
{
    for (const float zoom : {1.0f, 1.5f}) {
        design.SetZoom(zoom);
        QImage screen(400, 260, QImage::Format_ARGB32_Premultiplied);
        screen.fill(Qt::white);
        QPainter painter(&screen);
        object.Paint(painter, TPaintContext());
    }
    design.SetZoom(1.0f);
    QImage page(1100, 650, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.setDotsPerMeterX(qRound(300 / 0.0254));
    page.setDotsPerMeterY(qRound(300 / 0.0254));
    QPainter painter(&page);
    TReport report(painter, 300, 300);
    object.PrintTo(report, 0.1, 0.1);
}

int CountOfType(const QByteArray &kind, TPropertyType type)
{
    auto object = StandardClasses().Create(kind);
    int count = 0;
    ForEachOfType(*object, type, {}, [&count](TPersistent &, const TPropertyInfo &, const QByteArray &) { ++count; });
    return count;
}

} // namespace

// A damaged design may hold any 32-bit number in any integer property: every
// kind reads it as stored and draws, exports and prints without overflow,
// giant allocations or crashes (the sanitizer build checks the arithmetic).
class TestDamagedValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyKindDrawsExtremeIntegers_data()
    {
        QTest::addColumn<QByteArray>("kind");
        for (const QByteArray &kind : StandardClasses().ClassNames())
            QTest::newRow(kind.constData()) << kind;
    }
    void everyKindDrawsExtremeIntegers()
    {
        QFETCH(QByteArray, kind);
        const qint64 extremes[] = {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), -1,
                                   1 << 20};
        const int count = CountOfType(kind, TPropertyType::Integer);
        for (int which = 0; which < count; ++which)
            for (const qint64 value : extremes) {
                TDesign design;
                QByteArray path;
                TGGraphicControl *object = WithDamagedValue(design, kind, TPropertyType::Integer, which, value, path);
                DrawEverywhere(design, *object);
                QVERIFY2(object->Width() >= -(1 << 24) && object->Width() <= (1 << 24), path.constData());
            }
    }

    // Any text a design holds may be empty, a font's face name too: Qt's
    // recordings, which printing draws text through, cannot hold a font
    // without a face.
    void everyKindDrawsEmptyStrings_data() { everyKindDrawsExtremeIntegers_data(); }
    void everyKindDrawsEmptyStrings()
    {
        QFETCH(QByteArray, kind);
        const int count = CountOfType(kind, TPropertyType::String);
        for (int which = 0; which < count; ++which) {
            TDesign design;
            QByteArray path;
            TGGraphicControl *object = WithDamagedValue(design, kind, TPropertyType::String, which, QString(), path);
            DrawEverywhere(design, *object);
        }
    }
};

QTEST_MAIN(TestDamagedValues)
#include "tst_damaged_values.moc"
