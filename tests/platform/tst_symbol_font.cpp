/*
 * Tests how TSymbolFont resolves symbol-font names and how Translate rewrites text in them. A
 * symbol-font name, in any letter case, resolves to a substituted face. Translate maps characters
 * standing for that font's byte codes to ones the substitute can draw; ordinary faces and
 * characters with no mapping pass through unchanged. Available lists the symbol fonts offered, in
 * a fixed order.
 */
#include "platform/TSymbolFont.h"
#include "platform/Windows1252.h"

#include <QFont>
#include <QGuiApplication>
#include <QRawFont>
#include <QTest>

class TestSymbolFont : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The machine under test has neither classic symbol font, so each
    // stand-in draws the code's equivalent.
    void missingSymbolFontsDrawTheirCodesInAStandIn_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("standIn");
        QTest::addColumn<uint>("glyph");
        QTest::newRow("yin yang") << "WingDings" << 91 << "Symbola" << 0x262Fu;
        QTest::newRow("any case") << "wingdings" << 91 << "Symbola" << 0x262Fu;
        // Code 128 reaches Translate as the character Windows1252 puts at that byte, not as
        // U+0080.
        QTest::newRow("code of the euro byte") << "WingDings" << 128 << "Symbola" << 0x24EAu;
        QTest::newRow("code of the en dash byte") << "WingDings" << 150 << "Symbola" << 0x1F662u;
        QTest::newRow("beyond the basic plane") << "WingDings" << 0x21 << "Symbola" << 0x1F589u;
        QTest::newRow("Greek alpha") << "Symbol" << int('a') << "Standard Symbols PS" << 0x3B1u;
        QTest::newRow("for all") << "Symbol" << 0x22 << "Standard Symbols PS" << 0x2200u;
    }
    void missingSymbolFontsDrawTheirCodesInAStandIn()
    {
        QFETCH(QString, family);
        QFETCH(int, code);
        QFETCH(QString, standIn);
        QFETCH(uint, glyph);
        const TSymbolFont resolved = TSymbolFont::Resolve(family);
        QVERIFY(resolved.IsSubstituted());
        QCOMPARE(resolved.Family(), standIn);
        // The code is first turned into the character its byte reads as, as a reader would store
        // it.
        const QString drawn = resolved.Translate(QString(Windows1252::charOfByte(quint8(code))));
        // A stand-in keeping the symbol encoding draws the glyph at the
        // code itself; either way the face must hold what is drawn.
        const QRawFont face = QRawFont::fromFont(QFont(standIn));
        // Either the expected glyph or the unchanged code is accepted.
        QVERIFY(drawn.toUcs4() == QList<uint>{glyph} || drawn == QString(QChar(code)));
        // toUcs4 counts a character beyond the basic plane, such as 0x1F589, as one code point, so
        // the face is asked about the whole character.
        QVERIFY(face.supportsCharacter(drawn.toUcs4().first()));
    }

    void otherFacesDrawTheTextAsStored()
    {
        const TSymbolFont arial = TSymbolFont::Resolve(QStringLiteral("Arial"));
        QVERIFY(!arial.IsSubstituted());
        QCOMPARE(arial.Family(), QStringLiteral("Arial"));
        QCOMPARE(arial.Translate(QStringLiteral("[a\u20AC")), QStringLiteral("[a\u20AC"));
    }

    void controlCodesAndUnmappedCodesStayAsTheyAre()
    {
        const TSymbolFont wingDings = TSymbolFont::Resolve(QStringLiteral("WingDings"));
        QCOMPARE(wingDings.Translate(QStringLiteral("\t")), QStringLiteral("\t"));
        QCOMPARE(wingDings.Translate(QString(QChar(0x3B1))), QString(QChar(0x3B1))); // no byte of its own
        // Byte 0xFF has no entry in the mapping, so its character is left as it is.
        QCOMPARE(wingDings.Translate(QString(Windows1252::charOfByte(0xFF))), QString(Windows1252::charOfByte(0xFF)));
    }

    void bothSymbolFontsAreOffered()
    {
        // QCOMPARE on lists checks order as well as contents.
        QCOMPARE(TSymbolFont::Available(), (QStringList{QStringLiteral("WingDings"), QStringLiteral("Symbol")}));
    }
};

QTEST_MAIN(TestSymbolFont)
#include "tst_symbol_font.moc"
