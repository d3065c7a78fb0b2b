/*
 * Tests the object kinds registered in StandardClasses. It covers the values each class starts
 * with, the order of their property tables, registry lookup and replacement, and which kinds are
 * complex to print. ValueAt walks a dotted property path through the property tables and renders
 * the leaf as text, so data rows can give every expected value as a string. Many tests contrast
 * two routes into an object. The setters and TPropertyInfo::Set adjust related properties for the
 * user, while stream reading, cloning, Assign and CopyProperties keep stored values as they are.
 * Reading tests build stream bytes with the StreamBytes helpers and read them through
 * TGLabelObjectFiler into a TDesign.
 */
#include "core/StreamBytes.h"

#include "core/Enumerations.h"
#include "core/PropertyTable.h"
#include "objects/StandardClasses.h"
#include "core/TClassRegistry.h"
#include "core/TDesign.h"
#include "core/TGGraphicControl.h"
#include "core/TGLabelObjectFiler.h"
#include "objects/graphics/TDidedErero.h"
#include "objects/graphics/TGImage.h"
#include "objects/graphics/TGLabelShapes.h"
#include "objects/graphics/TGVodirOriz.h"
#include "objects/text/TGPLabel.h"
#include "platform/EQuandrelError.h"

#include <QTest>

using namespace StreamBytes;

namespace {

// A property's value by its stream path, as text: enumerations by name.
QString ValueAt(const TPersistent &host, const QByteArray &path)
{
    const TPersistent *current = &host;
    const QList<QByteArray> segments = path.split('.');
    for (int i = 0; i < segments.size(); ++i) {
        const TPropertyInfo *p = current->properties().Find(segments[i]);
        // An unknown segment yields "<missing>", so a wrong path fails the comparison instead of
        // dereferencing null.
        if (!p)
            return QStringLiteral("<missing>");
        if (i + 1 < segments.size()) {
            // Every segment but the last names a nested object, such as Font in Font.Name; the
            // walk continues inside it.
            current = &p->NestedConst(*current);
            continue;
        }
        const TPropertyValue v = p->Get(*current);
        // This is tested ahead of IsOrdinal, so enumerations come back by name, such as gstStar,
        // rather than as numbers.
        if (p->Type == TPropertyType::Enumeration)
            return QString::fromLatin1(p->Enum->NameOf(std::get<qint64>(v)));
        // Flags read as "1" or "0" and colours as decimal numbers, which is why the rows build
        // colours with QString::number.
        if (p->IsOrdinal())
            return QString::number(std::get<qint64>(v));
        if (p->Type == TPropertyType::String)
            return std::get<QString>(v);
        // Binary values are shown as lowercase hex, so a row can state raw bytes as text.
        if (p->Type == TPropertyType::Binary)
            return QString::fromLatin1(std::get<QByteArray>(v).toHex());
        return QStringLiteral("<other>");
    }
    return QString();
}

} // namespace

class TestObjectKinds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newObjectsHaveTheirCreationValues_data()
    {
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("expected");
        // Each row is named after its class and path, so a failing row names the property that
        // differs.
        const auto row = [](const char *cls, const char *path, const QString &value) {
            QTest::addRow("%s %s", cls, path) << QByteArray(cls) << QByteArray(path) << value;
        };
        row("TGPLabel", "Caption", QStringLiteral("Text"));
        row("TGPLabel", "Width", QStringLiteral("142"));
        row("TGPLabel", "Height", QStringLiteral("33"));
        row("TGPLabel", "Font.Name", QStringLiteral("Arial"));
        row("TGPLabel", "Font.Height", QStringLiteral("-13"));
        row("TGPLabel", "Font.Size", QStringLiteral("10"));
        row("TGPLabel", "Font.Color", QStringLiteral("0"));
        row("TGPLabel", "Transparent", QStringLiteral("1"));
        row("TGPLabel", "BackColor", QString::number(0xFFFFFF));
        row("TGPLabel", "colorHighlight", QString::number(0xFFFF00));
        row("TGPLabel", "colorShadow", QString::number(0x808080));
        row("TGPLabel", "DirectionHighlight", QStringLiteral("hdUpLeft"));
        row("TGPLabel", "DirectionShadow", QStringLiteral("sdDownRight"));
        row("TGBusinessCardLabel", "BorderStyle", QStringLiteral("bsNone"));
        row("TGSymbolLabel", "Font.Name", QStringLiteral("WingDings"));
        row("TGSymbolLabel", "Font.Size", QStringLiteral("24"));
        row("TGSymbolLabel", "Caption", QStringLiteral("["));
        row("TGMultiLineLabel", "Width", QStringLiteral("190"));
        row("TGMultiLineLabel", "WordWrap", QStringLiteral("0"));
        row("TGPCircleText", "Degrees", QStringLiteral("dg360"));
        row("TGPCircleText", "StartingVector", QStringLiteral("dg180"));
        row("TGPCircleText", "Font.Style", QStringLiteral("1"));
        row("TGPCircleText", "DrawLettersAngled", QStringLiteral("1"));
        row("TGPCircleText", "Caption", QStringLiteral("ABC DEF GHI JKL"));
        row("TGPRichBaseLabel", "BorderStyle", QStringLiteral("bsSingle"));
        row("TGPRichBaseLabel", "Width", QStringLiteral("190"));
        row("TBCShapes", "Width", QStringLiteral("25"));
        row("TBCShapes", "Brush.Color", QString::number(0xFFFFFF));
        row("TBCShapes", "Pen.Width", QStringLiteral("1"));
        row("TBCShapes", "Pen.Mode", QStringLiteral("pmCopy"));
        row("TBCShapes", "RoundPerc", QStringLiteral("25"));
        row("TGLineShape", "Width", QStringLiteral("10"));
        row("TGLineShape", "LineStyle", QStringLiteral("stHorizontal"));
        row("TGImage", "Width", QStringLiteral("105"));
        row("TGImage", "Stretch", QStringLiteral("1"));
        row("TGImage", "AutoSize", QStringLiteral("0"));
        row("TDidedErero", "Width", QStringLiteral("25"));
        row("TDidedErero", "Shape", QStringLiteral("gstStar"));
        row("TDidedErero", "BackColor", QString::number(0x0000FF));
        row("TDidedErero", "GradientToColor", QString::number(0xFF0000));
        row("TDidedErero", "SurfaceType", QStringLiteral("stGradientFill"));
        row("TDidedErero", "Pattern", QStringLiteral("bsClear"));
        row("TDidedErero", "ShadowDepth", QStringLiteral("5"));
        row("TDidedErero", "StartingAngle", QStringLiteral("90"));
        row("TGVodirOriz", "Width", QStringLiteral("142"));
        row("TGVodirOriz", "Font.Size", QStringLiteral("48"));
        row("TGVodirOriz", "FillDirection", QStringLiteral("gdRight"));
        row("TGVodirOriz", "GradientToColor", QString::number(0x00FFFF));
        row("TGVodirOriz", "GradientFromColor", QString::number(0xFF0000));
        row("TGVodirOriz", "SurfaceType", QStringLiteral("stGradientFill"));
    }
    void newObjectsHaveTheirCreationValues()
    {
        QFETCH(QByteArray, className);
        QFETCH(QByteArray, path);
        QFETCH(QString, expected);
        const std::unique_ptr<TGGraphicControl> object = StandardClasses().Create(className);
        // Create gives null for an unregistered name; the check stops the row before ValueAt would
        // dereference it.
        QVERIFY(object);
        QCOMPARE(ValueAt(*object, path), expected);
    }

    void everyKindStreamsTheCommonPropertiesFirst()
    {
        const QList<QByteArray> common = {"Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint", "Locked",
                                          "Unselectable"};
        for (const QByteArray &name : StandardClasses().ClassNames()) {
            const auto object = StandardClasses().Create(name);
            const auto &entries = object->properties().Entries();
            // Only the first nine entries are compared; each kind may list its own properties
            // after them.
            for (int i = 0; i < common.size(); ++i)
                QCOMPARE(entries[size_t(i)].Name, common[i]);
        }
    }

    void everyRegisteredClassCreatesItsKindWithItsTable()
    {
        const TClassRegistry &classes = StandardClasses();
        for (const TClassRegistry::TClassInfo &info : classes.Classes()) {
            const std::unique_ptr<TGGraphicControl> object = info.Factory();
            QVERIFY(object);
            QCOMPARE(QByteArray(object->ClassName()), info.Name);
            QCOMPARE(&object->properties(), &info.Properties());
            // Find ignores case: a lowercased name finds the same entry.
            QCOMPARE(classes.Find(info.Name.toLower()), &info);
        }
        QVERIFY(!classes.Find("TGGraphicControl"));
        // The base classes are not registered, so lookup and creation both give nothing for them.
        QVERIFY(!classes.Create("TGBaseLabel"));
    }

    void registeringANameAgainReplacesTheClass()
    {
        TClassRegistry classes;
        classes.Register<TGImage>();
        classes.Register<TGVodirOriz>();
        // Registering under an existing name replaces the factory and the table but keeps the
        // name's place in ClassNames.
        classes.Register({"TGImage", [] { return std::unique_ptr<TGGraphicControl>(new TDidedErero); },
                          &TDidedErero::Properties});
        QCOMPARE(classes.ClassNames(), std::vector<QByteArray>({"TGImage", "TGVodirOriz"}));
        // Create also matches the name regardless of case.
        QCOMPARE(QByteArray(classes.Create("tgimage")->ClassName()), QByteArray("TDidedErero"));
        QCOMPARE(&classes.Find("TGImage")->Properties(), &TDidedErero::Properties());
    }

    void onlyMultiPurposeShapesAndEffectTextAreComplexToPrint()
    {
        TDesign design;
        for (const QByteArray &name : StandardClasses().ClassNames()) {
            const bool complex = name == "TDidedErero" || name == "TGVodirOriz";
            // The class name is passed as the failure message, so a mismatch names the kind.
            QVERIFY2(StandardClasses().Create(name)->IsComplexToPrint() == complex, name.constData());
            if (!complex)
                design.Add(StandardClasses().Create(name));
        }
        // The design holds every other kind, and none of them flags it.
        QVERIFY(!design.HasObjectsComplexToPrint());
        design.Add(std::make_unique<TGVodirOriz>());
        QVERIFY(design.HasObjectsComplexToPrint());
    }

    void shapeTransparencyDrivesTheBrush()
    {
        TGLabelShapes shape;
        shape.SetTransparent(true);
        // The setter couples the flag and the brush: transparent means a clear brush, opaque a
        // solid one.
        QCOMPARE(shape.Brush().Style(), TBrushStyle::bsClear);
        shape.SetTransparent(false);
        QCOMPARE(shape.Brush().Style(), TBrushStyle::bsSolid);
    }

    void imageStretchAndAutoSizeStayOpposite()
    {
        TGImage image;
        image.SetAutoSize(true);
        // Setting one of AutoSize and Stretch clears the other.
        QVERIFY(!image.Stretch());
        image.SetStretch(true);
        QVERIFY(!image.AutoSize());
    }

    void multiPurposeShapeRefusesValuesOutOfRange()
    {
        TDidedErero shape;
        shape.SetVectors(61);
        shape.SetStartingAngle(360);
        shape.SetInVectorPercent(101);
        QCOMPARE(shape.Vectors(), 10);
        QCOMPARE(shape.StartingAngle(), 90);
        QCOMPARE(shape.InVectorPercent(), 50);
        shape.SetVectors(3);
        QCOMPARE(shape.Vectors(), 3);
    }

    void multiPurposeShadowDepthLooksAtTheCurrentDepth()
    {
        TDidedErero shape; // 25 x 25, depth 5
        shape.SetShadowDepth(20);
        QCOMPARE(shape.ShadowDepth(), 20); // accepted: the old depth was small
        shape.SetShadowDepth(2);
        QCOMPARE(shape.ShadowDepth(), 20); // refused: the current depth exceeds half the size
        shape.SetBounds(0, 0, 50, 50);
        shape.SetShadowDepth(2);
        // At 50 x 50, half the size is 25. The current depth of 20 no longer exceeds it, so 2 is
        // accepted.
        QCOMPARE(shape.ShadowDepth(), 2);
    }

    void becomingAStarRestoresItsPoints()
    {
        TDidedErero shape;
        shape.SetShape(TGPShapeType::gstPolyGon);
        shape.SetInVectorPercent(0);
        shape.SetVectors(5);
        shape.SetStartingAngle(10);
        shape.SetShape(TGPShapeType::gstStar);
        QCOMPARE(shape.InVectorPercent(), 50);
        QCOMPARE(shape.Vectors(), 10);
        QCOMPARE(shape.StartingAngle(), 90);
    }

    void effectTextSurfaceKeepsImageOnlyForTextures()
    {
        TGVodirOriz text;
        text.SetSurfaceType(Gsstext::TSurfaceType::stBrushImage);
        text.Image().SetData(QByteArray("\x02\0\0\0BM", 6));
        text.SetOutlineStyle(TPenStyle::psClear);
        // As with the shape, a transparent surface empties the image and turns a clear outline
        // back to solid.
        text.SetSurfaceType(Gsstext::TSurfaceType::stBrushTransparent);
        QVERIFY(text.Image().IsEmpty());
        QCOMPARE(text.OutlineStyle(), TPenStyle::psSolid);
        // Away to a plain face and back: the texture does not come back.
        text.Image().SetData(QByteArray("\x02\0\0\0BM", 6));
        text.SetSurfaceType(Gsstext::TSurfaceType::stBrushImage);
        // Moving to stNormal also drops the image, so returning to stBrushImage finds it empty.
        text.SetSurfaceType(Gsstext::TSurfaceType::stNormal);
        text.SetSurfaceType(Gsstext::TSurfaceType::stBrushImage);
        QVERIFY(text.Image().IsEmpty());
    }

    // The setters' helping hand (the rows above) is for the user only: a
    // design file, a paste or a clone gets back what was stored. Checks that
    // keep an object drawable still apply.
    void readingAssignsStoredValuesAsTheyAre_data()
    {
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("expected");
        // Each row reads this 20 x 20 box unless it needs its own bounds.
        const QByteArray square = Bounds(0, 0, 20, 20);
        // Reading stores the flag without the setter's side effect, so the brush keeps its default
        // solid style.
        QTest::newRow("transparent shape keeps a solid brush")
            << QByteArray("TGLabelShapes") << square + Short("Transparent") + "\x09" << QByteArray("Brush.Style")
            << "bsSolid";
        // Reading AutoSize leaves Stretch as it was; in the opposite order the setters would clear
        // it.
        QTest::newRow("auto-sized picture still stretches")
            << QByteArray("TGImage") << square + Short("AutoSize") + "\x09" << QByteArray("Stretch") << "1";
        QTest::newRow("unstretched picture is not auto-sized")
            << QByteArray("TGImage") << square + Short("Stretch") + "\x08" << QByteArray("AutoSize") << "0";
        QTest::newRow("turned text keeps its alignment")
            << QByteArray("TGPLabel") << square + Short("Alignment") + Ident("taCenter") + Short("Angle") + Int8(90)
            << QByteArray("Alignment") << "taCenter";
        QTest::newRow("turned text keeps its box")
            << QByteArray("TGPLabel") << Bounds(0, 0, 40, 10) + Short("Angle") + Int8(90) << QByteArray("Width")
            << "40";
        QTest::newRow("turned text is turned")
            << QByteArray("TGPLabel") << Bounds(0, 0, 40, 10) + Short("Angle") + Int8(90) << QByteArray("Angle")
            << "90";
        // Checks that keep the object drawable still apply: an angle other than a quarter turn
        // reads as 0.
        QTest::newRow("text turns only by quarter turns")
            << QByteArray("TGPLabel") << square + Short("Angle") + Int8(45) << QByteArray("Angle") << "0";
        // Through the setter, the starting depth of 5 exceeds half of 8 and 2 would be refused;
        // reading assigns it.
        QTest::newRow("small shape keeps its shadow depth")
            << QByteArray("TDidedErero") << Bounds(0, 0, 8, 8) + Short("ShadowDepth") + Int8(2)
            << QByteArray("ShadowDepth") << "2";
        // The vector count is still checked on reading, so 2 leaves the default 10.
        QTest::newRow("shape points stay in range")
            << QByteArray("TDidedErero") << square + Short("Vectors") + Int8(2) << QByteArray("Vectors") << "10";
        // The setter's side effects of a transparent surface do not apply, so the shadow and the
        // clear outline read earlier both stay.
        QTest::newRow("transparent shape keeps its shadow")
            << QByteArray("TDidedErero")
            << square + Short("OutlineStyle") + Ident("psClear") + Short("ShadowOrient") + Ident("soLowerRight")
                   + Short("SurfaceType") + Ident("stBrushTransparent")
            << QByteArray("ShadowOrient") << "soLowerRight";
        QTest::newRow("transparent shape keeps its clear outline")
            << QByteArray("TDidedErero")
            << square + Short("OutlineStyle") + Ident("psClear") + Short("ShadowOrient") + Ident("soLowerRight")
                   + Short("SurfaceType") + Ident("stBrushTransparent")
            << QByteArray("OutlineStyle") << "psClear";
        QTest::newRow("unfilled effect text keeps its clear outline")
            << QByteArray("TGVodirOriz")
            << square + Short("OutlineStyle") + Ident("psClear") + Short("SurfaceType") + Ident("stBrushTransparent")
            << QByteArray("OutlineStyle") << "psClear";
        // The data read before the surface type survives stNormal, which through the setter would
        // empty the image.
        QTest::newRow("effect text keeps its texture")
            << QByteArray("TGVodirOriz")
            << square + Short("Image.Data") + QByteArray("\x0a\x02\0\0\0BM", 7) + Short("SurfaceType")
                   + Ident("stNormal")
            << QByteArray("Image.Data") << "424d";
    }
    void readingAssignsStoredValuesAsTheyAre()
    {
        QFETCH(QByteArray, className);
        QFETCH(QByteArray, properties);
        QFETCH(QByteArray, path);
        QFETCH(QString, expected);
        TDesign design;
        const TGLabelObjectFiler filer(StandardClasses());
        // The stream wraps a single record of the row's class, named A, between the design's head
        // and tail.
        const auto read = filer.ReadStream(Design(RecordHead(className, "A") + properties + EndRecord()), design);
        QCOMPARE(read.size(), size_t(1));
        QCOMPARE(ValueAt(*read.front(), path), expected);
        // Cloning must go the same stored-value route as reading, so the clone shows the same
        // value.
        const TGGraphicControl *clone = filer.CloneObject(*read.front(), design);
        QVERIFY(clone);
        QCOMPARE(ValueAt(*clone, path), expected);
    }

    void tableSetIsTheUsersChoiceAndAssignTheStoredValue()
    {
        const TPropertyInfo &transparent = *TGLabelShapes::Properties().Find("Transparent");
        TGLabelShapes chosen;
        // Set is the user's choice and applies the setter's coupling, giving a clear brush.
        transparent.Set(chosen, qint64(1));
        QCOMPARE(chosen.Brush().Style(), TBrushStyle::bsClear);
        TGLabelShapes stored;
        // Assign stores the flag only; the brush keeps its solid style.
        transparent.Assign(stored, qint64(1));
        QVERIFY(stored.Transparent());
        QCOMPARE(stored.Brush().Style(), TBrushStyle::bsSolid);
    }

    void copyingPropertiesAssignsThemAsStored()
    {
        TGLabelShapes from;
        from.SetTransparent(true);
        from.Brush().SetColor(TColors::clRed);
        from.SetRoundPerc(40);
        TGLabelShapes to;
        // CopyProperties assigns the named properties as stored, so the setter's clear brush does
        // not follow.
        TPropertyTable::CopyProperties(from, to, {"Transparent", "RoundPerc"});
        QVERIFY(to.Transparent());
        QCOMPARE(to.RoundPerc(), 40);
        QCOMPARE(to.Brush().Style(), TBrushStyle::bsSolid); // not the setter's clear brush
        // Copying Brush itself brings its style and colour across.
        TPropertyTable::CopyProperties(from, to, {"Brush"});
        QCOMPARE(to.Brush().Style(), TBrushStyle::bsClear);
        QCOMPARE(to.Brush().Color(), TColors::clRed);
    }

    void copyingPropertiesBetweenKindsNeedsTheSameProperty()
    {
        TGPLabel label;
        label.SetTransparent(false);
        label.Font().SetHeight(-30);
        TGLabelShapes shape;
        // Copying between kinds works when both tables publish the listed name.
        TPropertyTable::CopyProperties(label, shape, {"Transparent"}); // both publish it
        QVERIFY(!shape.Transparent());
        shape.SetTransparent(true);
        QVERIFY_THROWS_EXCEPTION(EQuandrelError,
                                 TPropertyTable::CopyProperties(shape, label, {"Transparent", "RoundPerc"}));
        QVERIFY(!label.Transparent()); // a faulty list copies nothing
        // Font exists on the label but not on the shape, so copying it into the shape throws too.
        QVERIFY_THROWS_EXCEPTION(EQuandrelError, TPropertyTable::CopyProperties(label, shape, {"Font"}));
        TGPLabel other;
        // Between two labels, Font is copied as a whole nested object, including its height of
        // -30.
        TPropertyTable::CopyProperties(label, other, {"Font"});
        QCOMPARE(other.Font().Height(), -30);
        QVERIFY(other.Font().SameAs(label.Font()));
    }
};

// QTEST_GUILESS_MAIN runs the slots without creating a GUI application object.
QTEST_GUILESS_MAIN(TestObjectKinds)
#include "tst_object_kinds.moc"
