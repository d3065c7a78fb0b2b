/*
 * Checks the symbol label: a one-character caption in its own font, whose box is fitted to the
 * glyph, grows with a shadow, and keeps its character through a save and through fonts applied to
 * a selection. GlyphBox computes the expected size from the label's own font metrics: 1.1 times
 * the drawn text's advance and 1.1 times its ascent plus descent. InkOf finds the bounding box of
 * the dark pixels the label paints. The code-page cases check the byte-to-character table the
 * caption relies on for codes above 127.
 */
#include "core/TDesign.h"
#include "core/TGLabelObjectFiler.h"
#include "objects/StandardClasses.h"
#include "objects/text/TGSymbolLabel.h"
#include "platform/Windows1252.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// The design takes ownership, so the raw pointer is kept before the move. Bounds are set after
// adding, and the tests expect the box to be refitted to the glyph rather than stay 60 x 60.
TGSymbolLabel *AddSymbol(TDesign &design)
{
    auto symbol = std::make_unique<TGSymbolLabel>();
    TGSymbolLabel *placed = symbol.get();
    design.Add(std::move(symbol));
    placed->SetBounds(10, 10, 60, 60);
    return placed;
}

QSize GlyphBox(const TGSymbolLabel &symbol)
{
    const QFontMetrics metrics(symbol.Font().ToQFont());
    // Both sides are scaled by 1.1 and then truncated by the int conversion.
    return QSize(int(1.1 * metrics.horizontalAdvance(symbol.Font().DrawnText(symbol.Caption()))),
                 int(1.1 * (metrics.ascent() + metrics.descent())));
}

// The bounding box of the dark pixels the object paints.
QRect InkOf(TGGraphicControl &object)
{
    QImage image(object.Width(), object.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        object.Paint(painter, TPaintContext());
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

class TestSymbolLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxHugsTheCharacterAndSnapsBackAfterAResize()
    {
        TDesign design;
        TGSymbolLabel *symbol = AddSymbol(design);
        QCOMPARE(symbol->Caption(), QStringLiteral("["));
        QCOMPARE(symbol->Font().Size(), 24);
        QCOMPARE(QSize(symbol->Width(), symbol->Height()), GlyphBox(*symbol));
        // Making the box 25 wider and 7 shorter at a new position must keep the position but
        // restore the fitted size.
        symbol->SetBounds(30, 40, symbol->Width() + 25, symbol->Height() - 7);
        QCOMPARE(symbol->BoundsRect(), QRect(QPoint(30, 40), GlyphBox(*symbol)));
    }

    // The stored "[" is WingDings code 91, the yin-yang: a round glyph about
    // as wide as it is high, where a bracket would be a thin upright bar.
    void newSymbolShowsItsWingDingsGlyph()
    {
        TDesign design;
        TGSymbolLabel *symbol = AddSymbol(design);
        const QRect ink = InkOf(*symbol);
        QVERIFY(!ink.isEmpty());
        // Ink wider than 0.8 of its height, and taller than half the font's pixel size, rules out
        // a narrow upright bar.
        QVERIFY2(ink.width() > ink.height() * 8 / 10,
                 qPrintable(QStringLiteral("ink %1 x %2").arg(ink.width()).arg(ink.height())));
        QVERIFY(ink.height() > symbol->Font().ToQFont().pixelSize() / 2);
    }

    void shadowGrowsTheBoxByItsDepth()
    {
        TDesign design;
        TGSymbolLabel *symbol = AddSymbol(design);
        const QSize plain(symbol->Width(), symbol->Height());
        symbol->SetDirectionShadow(TShadowDirection::sdDownRight);
        symbol->SetDepthShadow(4);
        // Layout runs before FitToSymbol so the fit takes the shadow into account; a depth of 4
        // down-right adds 4 pixels each way.
        symbol->Layout();
        symbol->FitToSymbol();
        QCOMPARE(QSize(symbol->Width(), symbol->Height()), plain + QSize(4, 4));
    }

    void codesMapThroughTheCodePage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("unicode");
        // Mapping is checked both ways: 91 stays itself, 150 and 128 map to their code-page
        // characters, the unassigned 129 maps to U+0081 and 255 to U+00FF. A character outside the
        // page, Greek alpha U+03B1, gives -1.
        QTest::newRow("ASCII") << 91 << 0x5B;
        QTest::newRow("en dash") << 150 << 0x2013;
        QTest::newRow("euro") << 128 << 0x20AC;
        QTest::newRow("unassigned byte") << 129 << 0x81;
        QTest::newRow("Latin-1 above the controls") << 255 << 0xFF;
    }
    void codesMapThroughTheCodePage()
    {
        QFETCH(int, code);
        QFETCH(int, unicode);
        QCOMPARE(int(Windows1252::charOfByte(quint8(code)).unicode()), unicode);
        QCOMPARE(Windows1252::byteOfChar(QChar(char16_t(unicode))), code);
        QCOMPARE(Windows1252::byteOfChar(QChar(0x3B1)), -1);
    }

    void codeAbove127SurvivesASave()
    {
        TDesign design;
        TGSymbolLabel *symbol = AddSymbol(design);
        symbol->SetCaption(QString(Windows1252::charOfByte(quint8(150))));
        TDesign read;
        // The stream is written from the first design and read into a second, empty one, so At(0)
        // is the read copy.
        TGLabelObjectFiler(StandardClasses()).ReadStream(TGLabelObjectFiler::WriteStream({symbol}), read);
        auto *back = dynamic_cast<TGSymbolLabel *>(read.At(0));
        QVERIFY(back);
        QCOMPARE(Windows1252::byteOfChar(back->Caption().at(0)), 150);
    }

    void fontAppliedToASelectionLeavesTheSymbolAlone()
    {
        TDesign design;
        TGSymbolLabel *symbol = AddSymbol(design);
        TFont font;
        font.SetName(QStringLiteral("Courier New"));
        font.SetSize(8);
        // ApplyFont must leave the symbol's font name and its 24-point size unchanged.
        symbol->ApplyFont(font);
        QCOMPARE(symbol->Font().Name(), QStringLiteral("WingDings"));
        QCOMPARE(symbol->Font().Size(), 24);
    }
};

QTEST_MAIN(TestSymbolLabel)
#include "tst_symbol_label.moc"
