/*
 * Exercises the INI-backed settings: TSettingsFile loading and saving preferences, custom card
 * layouts, window placements and the recent-files list, along with TDefaultFont, TRecentFiles,
 * TProgramFolder and the TCardLayout checks and conversions. Each test function starts with no
 * settings file, because init removes it. It then either writes raw bytes to the file or saves
 * through TSettingsFile, and reads the result back, often through TIniFile to see exactly what was
 * stored. Lengths are stored as integer thousandths of an inch, unreadable values fall back to
 * defaults, and saving keeps unrelated lines of an existing file.
 */
#include "settings/TDefaultFont.h"
#include "core/TFont.h"
#include "settings/TRecentFiles.h"
#include "settings/TSettingsFile.h"
#include "platform/TIniFile.h"
#include "platform/TProgramFolder.h"
#include "printing/TCardLayout.h"
#include "printing/TCardStocks.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Replaces the file with exactly these bytes, embedded zero bytes included.
void writeAll(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// Gives an empty array when the file cannot be opened, so a missing file compares as empty
// content.
QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything different from the defaults, so a key that is not saved or
// loaded shows.
TPreferences customPreferences()
{
    TPreferences p;
    // 0x7F is checked later as HorizontalSpacing=127 in the saved text.
    p.Nudges = {3, -2, 1, 0x7F};
    p.ShowBottomMarginWarning = false;
    for (int i = 0; i < TPersonalInfo::FieldCount; ++i)
        p.Personal.Fields[size_t(i)] = QStringLiteral("field %1 \u00E9").arg(i);
    p.Layout.Height = 2.126f;
    p.Layout.Width = 3.543f;
    p.Layout.Across = 3;
    p.Layout.Down = 7;
    p.Layout.TopMargin = 0.531f;
    p.Layout.LeftMargin = 0.591f;
    p.Layout.HPitch = 3.6f;
    p.Layout.VPitch = 2.2f;
    p.Layout.PredefLayout = 12;
    p.Layout.Papersize = 9;
    p.Layout.UseMM = true;
    p.Layout.CustomLayout = QStringLiteral("Club cards");
    // The last three values are Bold, Italic and Underline, all set so that none matches the
    // default.
    p.DefaultFont = {QStringLiteral("Times New Roman"), 14, true, true, true};
    return p;
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FFolder;
    QString FFileName;

    // A fresh TSettingsFile per call, so every load reads what is currently on disk.
    TSettingsFile settings() const { return TSettingsFile(FFileName); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(FFolder.isValid()); }
    // Runs before each test function, so each one starts without a settings file.
    void init()
    {
        FFileName = FFolder.filePath(QStringLiteral("QDL.INI"));
        QFile::remove(FFileName);
    }

    void missingFileGivesTheDefaults()
    {
        const TPreferences p = settings().LoadPreferences();
        QCOMPARE(p, TPreferences());
        QCOMPARE(p.Layout.Width, 3.5f);
        QCOMPARE(p.Layout.Height, 2.0f);
        QCOMPARE(p.Layout.Across, 2);
        QCOMPARE(p.Layout.Down, 5);
        QCOMPARE(p.Layout.TopMargin, 0.5f);
        QCOMPARE(p.Layout.LeftMargin, 0.75f);
        QCOMPARE(p.Layout.Papersize, 1);
        QVERIFY(p.ShowBottomMarginWarning);
        QCOMPARE(p.DefaultFont.Name, QStringLiteral("Arial"));
        QCOMPARE(p.DefaultFont.Size, 10);
        QVERIFY(settings().LoadRecentFiles().isEmpty());
        // With nothing stored, the placement is an empty rectangle with the maximised flag set,
        // here matching the true passed in.
        QCOMPARE(settings().LoadPlacement(QStringLiteral("TMainScreen"), 96, true), (TWindowPlacement{0, 0, 0, 0, true}));
    }

    void corruptFileOrValuesGiveTheDefaults()
    {
        // The explicit length 12 keeps the embedded zero bytes; this garbage plus an unterminated
        // header precede a readable Layout section.
        writeAll(FFileName, QByteArray("\x00\x01\xFF[Layout\x00\n", 12)
                                + "[Layout]\nWidth=wide\nHeight=\nAcross=0\n[Printer]\nTopMarginNudge=0x\n");
        const TPreferences p = settings().LoadPreferences();
        // "wide" does not read as a number and the empty Height gives nothing, so both fall back
        // to 3.5 and 2.0.
        QCOMPARE(p.Layout.Width, 3.5f);
        QCOMPARE(p.Layout.Height, 2.0f);
        QCOMPARE(p.Layout.Across, 0); // numbers are used as stored, however odd
        // "0x" without digits reads as 0.
        QCOMPARE(p.Nudges.TopMarginNudge, 0);
    }

    void preferencesRoundTripAndKeepOtherLines()
    {
        // Existing upper-case section and lower-case key: saving matches them without regard to
        // case and rewrites the value in place.
        writeAll(FFileName, "; mine\n[Other]\nKey=Value\n[LAYOUT]\nwidth=1\n");
        const TPreferences saved = customPreferences();
        settings().SavePreferences(saved);
        QCOMPARE(settings().LoadPreferences(), saved);
        const QByteArray content = readAll(FFileName);
        // The comment, the Other section and the key's own spelling survive; 3.543 inches is
        // written as 3543 thousandths.
        QVERIFY(content.startsWith("; mine\n[Other]\nKey=Value\n[LAYOUT]\nwidth=3543\n"));
        QVERIFY(content.contains("HorizontalSpacing=127\n"));
        QVERIFY(content.contains("ShowBottomMarginWarning=0\n"));
        QVERIFY(content.contains("Name=field 0 \xC3\xA9\n"));
    }

    void layoutKeysAreWrittenInTheirOrder()
    {
        settings().SavePreferences(TPreferences());
        // ReadSection returns the key names in file order, which is the order SavePreferences
        // writes them.
        const QStringList keys = TIniFile(FFileName).ReadSection(u"Layout");
        QCOMPARE(keys.join(u','), QStringLiteral("Height,Width,TopMargin,LeftMargin,HPitch,VPitch,PredefLayout,"
                                                 "Papersize,Across,Down,UseMM,CustomLayout"));
        QCOMPARE(TIniFile(FFileName).ReadInteger(u"Layout", u"Height", 0), 2000);
        QCOMPARE(TIniFile(FFileName).ReadInteger(u"Layout", u"Width", 0), 3500);
    }

    // Own layouts are kept by name in a section of their own; lines that do
    // not read as a layout are passed over, and the first of a name counts.
    void customLayoutsRoundTripAndSkipOddLines()
    {
        // Fields are Width, Height, TopMargin, LeftMargin, HPitch, VPitch, Across, Down,
        // Papersize. "too few" has eight fields, "not a number" has "five", and CLUB CARDS repeats
        // a name in another case, so all three are skipped. Folded tent's hex 0x0DAC (3500) and
        // leading blank still read.
        writeAll(FFileName, "[Layout]\nPredefLayout=12\n[Custom Layouts]\n"
                            "Club cards=3250,2000,500,1000,3500,2125,2,5,1\n"
                            "too few=3500,2000,500,750,3500,2000,2,5\n"
                            "not a number=3500,2000,500,750,3500,2000,2,five,1\n"
                            "CLUB CARDS=1,1,1,1,1,1,1,1,1\n"
                            "Folded tent=0x0DAC, 4000,250,250,4000,4000,1,2,9\n");
        std::vector<TCardLayout::TPredefined> layouts = settings().LoadCustomLayouts();
        QCOMPARE(int(layouts.size()), 2);
        QCOMPARE(layouts[0].Name, QStringLiteral("Club cards"));
        QCOMPARE(layouts[0].Width, 3.25f);
        QCOMPARE(layouts[0].LeftMargin, 1.0f);
        QCOMPARE(layouts[0].VPitch, 2.125f);
        QCOMPARE(layouts[1].Name, QStringLiteral("Folded tent"));
        QCOMPARE(layouts[1].Width, 3.5f);
        QCOMPARE(layouts[1].Across, 1);
        QCOMPARE(layouts[1].Down, 2);
        QCOMPARE(layouts[1].Papersize, 9);
        // An old file without the key has no own layout chosen.
        QCOMPARE(settings().LoadPreferences().Layout.CustomLayout, QString());
        QCOMPARE(settings().LoadPreferences().Layout.PredefLayout, 12);

        // Dropping Club cards and adding Wide checks that saving replaces the whole section in
        // vector order.
        layouts.erase(layouts.begin());
        TCardLayout wide;
        wide.Width = 3.543f;
        wide.Across = 3;
        // Apart from Width and Across, Wide carries a default layout's values, as the stored
        // string shows.
        layouts.push_back(wide.AsCustom(QStringLiteral("Wide")));
        settings().SaveCustomLayouts(layouts);
        QCOMPARE(TIniFile(FFileName).ReadSection(u"Custom Layouts"), QStringList({"Folded tent", "Wide"}));
        QCOMPARE(TIniFile(FFileName).ReadString(u"Custom Layouts", u"Wide", QString()),
                 QStringLiteral("3543,2000,500,750,3500,2000,3,5,1"));
        const std::vector<TCardLayout::TPredefined> reread = settings().LoadCustomLayouts();
        QCOMPARE(int(reread.size()), 2);
        QCOMPARE(reread[1].Width, 3.543f);
        QCOMPARE(reread[1].Across, 3);
        // Saving own layouts leaves the Layout section's PredefLayout alone.
        QCOMPARE(TIniFile(FFileName).ReadInteger(u"Layout", u"PredefLayout", 0), 12);
    }

    void customLayoutNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        // Valid names must be non-empty, at most 80 characters, without '=', without a leading '['
        // or ';' and without a trailing blank.
        QTest::newRow("plain") << "Club cards" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("equals sign") << "a=b" << false;
        QTest::newRow("section bracket") << "[Layout]" << false;
        QTest::newRow("comment") << ";x" << false;
        QTest::newRow("blank at the end") << "x " << false;
        QTest::newRow("80 characters") << QString(80, u'x') << true;
        QTest::newRow("81 characters") << QString(81, u'x') << false;
    }

    void customLayoutNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(TSettingsFile::IsCustomLayoutName(name), valid);
    }

    void layoutLengthsInThousandths_data()
    {
        QTest::addColumn<float>("inches");
        QTest::addColumn<int>("stored");
        QTest::newRow("card width") << 3.5f << 3500;
        QTest::newRow("rounds down") << 3.3334f << 3333;
        // 2062.5 and 187.5 are exact in float, so these rows show rounding half to even: 2062
        // stays even, 187.5 goes up to 188.
        QTest::newRow("half to even, down") << 2.0625f << 2062;
        QTest::newRow("half to even, up") << 0.1875f << 188;
        // 3.543f is slightly below 3.543, yet it rounds to 3543.
        QTest::newRow("single precision of 3.543") << 3.543f << 3543;
        QTest::newRow("negative") << -0.25f << -250;
    }

    void layoutLengthsInThousandths()
    {
        QFETCH(float, inches);
        QFETCH(int, stored);
        TPreferences p;
        p.Layout.Width = inches;
        settings().SavePreferences(p);
        QCOMPARE(TIniFile(FFileName).ReadInteger(u"Layout", u"Width", 0), stored);
        // Loading divides the stored integer by 1000 and narrows to float.
        QCOMPARE(settings().LoadPreferences().Layout.Width, float(stored / 1000.0));
    }

    void defaultFontStyles_data()
    {
        QTest::addColumn<QByteArray>("boldLine");
        QTest::addColumn<bool>("bold");
        QTest::newRow("five") << QByteArray("Bold=5") << true;
        QTest::newRow("one") << QByteArray("Bold=1") << true;
        // Any non-zero integer is bold, hex included, and the key matches without regard to case;
        // unreadable or missing values are not bold.
        QTest::newRow("hex") << QByteArray("bold=0x10") << true;
        QTest::newRow("zero") << QByteArray("Bold=0") << false;
        QTest::newRow("unreadable") << QByteArray("Bold=yes") << false;
        QTest::newRow("missing") << QByteArray() << false;
    }

    void defaultFontStyles()
    {
        QFETCH(QByteArray, boldLine);
        QFETCH(bool, bold);
        // Italic=-1 is non-zero, so it reads as italic.
        writeAll(FFileName, "[Default Font]\nName=Courier New\nSize=12\n" + boldLine + "\nItalic=-1\n");
        TPreferences p = settings().LoadPreferences();
        QCOMPARE(p.DefaultFont.Bold, bold);
        QVERIFY(p.DefaultFont.Italic);
        QVERIFY(!p.DefaultFont.Underline);
        QCOMPARE(p.DefaultFont.Size, 12);
        settings().SavePreferences(p);
        const TIniFile ini(FFileName);
        // Whatever value was read, saving writes 1 or 0.
        QCOMPARE(ini.ReadString(u"Default Font", u"Bold", QString()), bold ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(ini.ReadString(u"Default Font", u"Italic", QString()), QStringLiteral("1"));
    }

    void defaultFontAppliesItsStylesAndKeepsStrikeOut()
    {
        TFont font;
        font.SetStyle({TFontStyle::fsBold, TFontStyle::fsStrikeOut});
        const TDefaultFont chosen{QStringLiteral("Courier New"), 12, false, true, false};
        // ApplyTo sets name, size, bold, italic and underline but leaves strike-out as it was:
        // bold is cleared, italic added, strike-out kept.
        chosen.ApplyTo(font);
        QCOMPARE(font.Name(), QStringLiteral("Courier New"));
        QCOMPARE(font.Size(), 12);
        QCOMPARE(font.Style(), TFontStyles({TFontStyle::fsItalic, TFontStyle::fsStrikeOut}));
        // FromFont ignores strike-out, so the font reads back as the chosen default.
        QCOMPARE(TDefaultFont::FromFont(font), chosen);
    }

    void placementHasARecordPerPixelsPerInch()
    {
        const QString window = QStringLiteral("TMainScreen");
        // At 96 or 72 pixels per inch the section is the plain class name plus "_Placement"; at
        // 120 the number is appended.
        QCOMPARE(TWindowPlacement::SectionName(window, 96), QStringLiteral("TMainScreen_Placement"));
        QCOMPARE(TWindowPlacement::SectionName(window, 72), QStringLiteral("TMainScreen_Placement"));
        QCOMPARE(TWindowPlacement::SectionName(window, 120), QStringLiteral("TMainScreen_Placement120"));
        const TWindowPlacement normal = TWindowPlacement::FromRect(QRect(10, 20, 622, 404), false);
        const TWindowPlacement large{100, 50, 1300, 950, true};
        settings().SavePlacement(window, 96, normal);
        settings().SavePlacement(window, 120, large);
        QCOMPARE(settings().LoadPlacement(window, 96, true), normal);
        QCOMPARE(settings().LoadPlacement(window, 120, false), large);
        QCOMPARE(normal.Rect(), QRect(10, 20, 622, 404));
        const TIniFile ini(FFileName);
        QCOMPARE(ini.ReadInteger(u"TMainScreen_Placement120", u"Right", 0), 1300);
        // Right is stored as left plus width: 10+622 = 632.
        QCOMPARE(ini.ReadInteger(u"TMainScreen_Placement", u"Right", 0), 632);
        // Only the two resolutions saved get sections.
        QVERIFY(!ini.SectionExists(u"TMainScreen_Placement144"));
    }

    void placementIsPulledBackOntoTheScreen_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("kept");
        QTest::newRow("on screen") << QRect(10, 10, 300, 200) << QRect(10, 10, 300, 200);
        // 700+300 passes 800, so x becomes 800-300 = 500; 500+200 passes 600, so y becomes 400.
        QTest::newRow("past right and bottom") << QRect(700, 500, 300, 200) << QRect(500, 400, 300, 200);
        // Wider and taller than the screen, or off the left and top: the corner goes to (1,1) and
        // the size is kept.
        QTest::newRow("wider and taller than the screen") << QRect(200, 100, 1000, 700) << QRect(1, 1, 1000, 700);
        QTest::newRow("off the left and top") << QRect(-40, -30, 300, 200) << QRect(1, 1, 300, 200);
    }

    void placementIsPulledBackOntoTheScreen()
    {
        QFETCH(QRect, stored);
        QFETCH(QRect, kept);
        QCOMPARE(TWindowPlacement::KeptOnScreen(stored, QSize(800, 600)), kept);
    }

    void recentFilesKeepTheFiveMostRecent()
    {
        TRecentFiles recent;
        for (int i = 1; i <= 6; ++i)
            recent.Add(QStringLiteral("/designs/card%1.qdl").arg(i));
        const QStringList five = {"/designs/card6.qdl", "/designs/card5.qdl", "/designs/card4.qdl",
                                  "/designs/card3.qdl", "/designs/card2.qdl"};
        QCOMPARE(recent.Files(), five);
        // Adding a name already listed moves it to the front rather than duplicating it.
        recent.Add(QStringLiteral("/designs/card4.qdl"));
        QCOMPARE(recent.Files(), QStringList({"/designs/card4.qdl", "/designs/card6.qdl", "/designs/card5.qdl",
                                              "/designs/card3.qdl", "/designs/card2.qdl"}));
        // Names that differ only in case are different files here.
        recent.Add(QStringLiteral("/designs/CARD4.qdl"));
        QCOMPARE(recent.Files(), QStringList({"/designs/CARD4.qdl", "/designs/card4.qdl", "/designs/card6.qdl",
                                              "/designs/card5.qdl", "/designs/card3.qdl"}));
        // Remove matches case exactly and returns whether a name was removed.
        QVERIFY(!recent.Remove(QStringLiteral("/designs/CARD6.qdl")));
        QVERIFY(recent.Remove(QStringLiteral("/designs/card6.qdl")));
        QCOMPARE(recent.Files().size(), 4);
        // The index is shown one-based after '&', and the '&' in the path is doubled so the menu
        // shows it literally.
        QCOMPARE(TRecentFiles::MenuCaption(0, QStringLiteral("/a&b/c.qdl")), QStringLiteral("&1 /a&&b/c.qdl"));
    }

    void recentFilesReplaceTheWholeSection()
    {
        writeAll(FFileName, "[MRU]\nF0=/old/a.qdl\nF1=/old/b.qdl\nOdd=/old/c.qdl\n[Other]\nK=V\n");
        // Every value in the MRU section is read, whatever its key, in file order.
        QCOMPARE(settings().LoadRecentFiles(), QStringList({"/old/a.qdl", "/old/b.qdl", "/old/c.qdl"}));
        settings().SaveRecentFiles({"/new/x.qdl", "/new/y.qdl"});
        QCOMPARE(settings().LoadRecentFiles(), QStringList({"/new/x.qdl", "/new/y.qdl"}));
        // Saving removes the old section and appends a new one at the end with keys F0, F1...,
        // after a blank line.
        QCOMPARE(readAll(FFileName), QByteArray("[Other]\nK=V\n\n[MRU]\nF0=/new/x.qdl\nF1=/new/y.qdl\n"));
        const TRecentFiles loaded({"", "/1", "/2", "/3", "/4", "/5", "/6"});
        // Building from a list drops empty names and keeps the first five.
        QCOMPARE(loaded.Files(), QStringList({"/1", "/2", "/3", "/4", "/5"}));
    }

    void programFolderMakesItsFolders()
    {
        TProgramFolder::SetOverride(FFolder.path());
        // Path ends with a slash; the settings file is QDL.INI inside that folder.
        QCOMPARE(TProgramFolder::Path(), FFolder.path() + u'/');
        QCOMPARE(TProgramFolder::SettingsFileName(), FFolder.filePath(QStringLiteral("QDL.INI")));
        TProgramFolder::CreateFolders();
        for (const char *name : {"saved", "bg", "bmbrush"})
            QVERIFY2(QFileInfo(FFolder.filePath(QString::fromLatin1(name))).isDir(), name);
        // The override is cleared so later tests use the normal program folder.
        TProgramFolder::SetOverride(QString());
    }

    void cardLayoutValidation_data()
    {
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("width");
        QTest::addColumn<int>("across");
        QTest::addColumn<float>("hPitch");
        QTest::addColumn<int>("down");
        QTest::addColumn<float>("vPitch");
        QTest::addColumn<QString>("message");
        const QString heightMessage = QStringLiteral("Card Height must be at least .3 inches (or 7mm)");
        const QString widthMessage = QStringLiteral("Card Width must be at least .5 inch (or 13mm)");
        const QString hPitchMessage = QStringLiteral("Horizontal Pitch must be at least = Card Width");
        const QString vPitchMessage = QStringLiteral("Vertical Pitch must be at least = Card Height");
        // Minimums are 0.3 inches for height and 0.5 for width. HPitch must reach Width only when
        // Across is above 1, and VPitch must reach Height only when Down is above 1.
        QTest::newRow("smallest card") << 0.3f << 0.5f << 2 << 0.5f << 5 << 0.3f << QString();
        // Several limits are broken in some rows; the message shown is the first check failed, in
        // the order height, width, horizontal pitch, vertical pitch.
        QTest::newRow("too low") << 0.299f << 0.4f << 2 << 0.1f << 5 << 0.1f << heightMessage;
        QTest::newRow("too narrow") << 2.0f << 0.499f << 2 << 0.1f << 5 << 0.1f << widthMessage;
        QTest::newRow("pitch below width") << 2.0f << 3.5f << 2 << 3.499f << 5 << 0.1f << hPitchMessage;
        QTest::newRow("one across, any pitch") << 2.0f << 3.5f << 1 << 0.0f << 5 << 2.0f << QString();
        QTest::newRow("pitch below height") << 2.0f << 3.5f << 2 << 3.5f << 2 << 1.999f << vPitchMessage;
        QTest::newRow("one down, any pitch") << 2.0f << 3.5f << 2 << 3.5f << 1 << 0.0f << QString();
    }

    void cardLayoutValidation()
    {
        TCardLayout layout;
        QFETCH(float, height);
        QFETCH(float, width);
        QFETCH(int, across);
        QFETCH(float, hPitch);
        QFETCH(int, down);
        QFETCH(float, vPitch);
        QFETCH(QString, message);
        layout.Height = height;
        layout.Width = width;
        layout.Across = across;
        layout.HPitch = hPitch;
        layout.Down = down;
        layout.VPitch = vPitch;
        QCOMPARE(layout.ValidationMessage(), message);
    }

    void cardLayoutFormatsAndConversions()
    {
        QCOMPARE(TCardLayout::FormatInches(3.5), QStringLiteral("3.5"));
        QCOMPARE(TCardLayout::FormatInches(2.0), QStringLiteral("2.0"));
        QCOMPARE(TCardLayout::FormatInches(0.0), QStringLiteral("0.0"));
        // At most three decimals, with trailing zeros dropped but at least one kept; 0.0625 rounds
        // to 0.063.
        QCOMPARE(TCardLayout::FormatInches(double(3.543f)), QStringLiteral("3.543"));
        QCOMPARE(TCardLayout::FormatInches(0.0625), QStringLiteral("0.063"));
        QCOMPARE(TCardLayout::FormatInches(88.9 * 0.039370078740157480314), QStringLiteral("3.5"));
        // 3.543 x 25.4 = 89.99 after rounding to two decimals.
        QCOMPARE(TCardLayout::FormatMillimetres(TCardLayout::InchesToMillimetres(double(3.543f))), QStringLiteral("89.99"));
        QCOMPARE(TCardLayout::FormatMillimetres(TCardLayout::InchesToMillimetres(2.0)), QStringLiteral("50.80"));
        // 88.9 mm is exactly 3.5 inches; 7 mm is 0.27559, which rounds to 0.276.
        QCOMPARE(TCardLayout::RoundToThousandths(TCardLayout::MillimetresToInches(88.9)), 3.5f);
        QCOMPARE(TCardLayout::RoundToThousandths(TCardLayout::MillimetresToInches(7.0)), 0.276f);
        // QCOMPARE on floats is fuzzy, so at this size 12345.679 matches 12345.68f.
        QCOMPARE(TCardLayout::RoundToThousandths(12345.6789), 12345.68f);
    }

    void cardLayoutPredefinedAndPaper()
    {
        TCardLayout layout;
        layout.Across = 1;
        layout.Down = 9;
        layout.PredefLayout = 3;
        // The entry's sizes, margins, pitches and paper are applied and PredefLayout 3 is kept;
        // Across and Down end up equal to a default-built layout's.
        layout.ApplyPredefined(TCardStocks::BuiltIn().Entries()[12]);
        TCardLayout expected;
        expected.Width = 3.543f;
        expected.Height = 2.126f;
        expected.TopMargin = 0.531f;
        expected.LeftMargin = 0.591f;
        expected.HPitch = 3.543f;
        expected.VPitch = 2.126f;
        expected.Papersize = 9;
        expected.PredefLayout = 3;
        QCOMPARE(layout, expected);
        // Papersize 9 gives A4 in inches; 1 gives Letter.
        QCOMPARE(layout.PaperSizeInches(), QSizeF(8.268, 11.69));
        layout.Papersize = 1;
        QCOMPARE(layout.PaperSizeInches(), QSizeF(8.5, 11.0));
        QCOMPARE(TCardLayout::PaperListEntries(),
                 QStringList({"Letter (8.5 x 11\")", "A4 (210 x 297mm)", QString()}));
        // The list has Letter, A4 and an empty third entry, so papersize 5 has no list position.
        QCOMPARE(TCardLayout::PaperListIndex(5), -1);
        // Picking the empty entry, or no entry (-1), keeps the current papersize 5; entry 1 gives
        // 9.
        QCOMPARE(TCardLayout::PapersizeOfListEntry(2, 5), 5);
        QCOMPARE(TCardLayout::PapersizeOfListEntry(-1, 5), 5);
        QCOMPARE(TCardLayout::PapersizeOfListEntry(1, 5), 9);
    }
};

// No widgets are built here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settings_file.moc"
