// The configuration report: its lines from a system of the test's own, the
// window that shows it, copying and saving it, and the Help menu's entry.
#include "MainWindowFixture.h"

#include "platform/EQuandrelError.h"
#include "platform/TSystemSource.h"
#include "support/TestFiles.h"
#include "ui/TConfigurationInfo.h"
#include "ui/TConfigurationReport.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

// Registering both types lets programLines_data put them in QTest columns and lets QFETCH read
// them back.
Q_DECLARE_METATYPE(TDefaultFont)
Q_DECLARE_METATYPE(TPrinterNudges)

namespace {

using Step = ModalScript::Step;

// A computer of the test's making: an American user on a German system.
class TFakeSystem : public TSystemSource
{
public:
    QDate Today() const override { return QDate(2026, 12, 12); }
    QString OperatingSystem() const override { return QStringLiteral("Debian GNU/Linux 12 (bookworm)"); }
    QString KernelRelease() const override { return QStringLiteral("6.1.0-13-amd64"); }
    QString KernelBuild() const override { return QStringLiteral("#1 SMP PREEMPT_DYNAMIC Debian 6.1.55-1"); }
    QString CpuArchitecture() const override { return QStringLiteral("x86_64"); }
    QString CpuModel() const override { return QStringLiteral("Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz"); }
    // Each getter returns its public field as it stands when the report is built, so a test can
    // change one fact and leave the rest as they are.
    TScreen Screen() const override { return ScreenFacts; }
    TMemory Memory() const override { return MemoryFigures; }
    QLocale UserLocale() const override { return User; }
    QLocale SystemLocale() const override { return System; }
    QList<TPrinterQueue> PrinterQueues() const override { return Queues; }

    // Width 1920, height 1080, 24 bits per pixel and 96 dots per inch give the expected Video
    // line's 2^24 = 16,777,216 colours and, through the 96, Small Fonts.
    TScreen ScreenFacts{1920, 1080, 24, 96};
    // The report shows the first five figures in order as physical total and available, page file
    // total and available, and virtual total. Memory load is (8,589,934,592 − 2,147,483,648) /
    // 8,589,934,592 = 75%. The sixth figure is larger than the fifth, which is the case that shows
    // Virt Memory with 0 available.
    TMemory MemoryFigures{Q_UINT64_C(8589934592), Q_UINT64_C(2147483648), Q_UINT64_C(2147483648),
                          Q_UINT64_C(1073741824), Q_UINT64_C(6442450944), Q_UINT64_C(7516192768)};
    // The user's locale writes the date and the numbers and fills the International section; the
    // system's locale appears only by name and country in the Language and Country lines.
    QLocale User{QLocale::English, QLocale::UnitedStates};
    QLocale System{QLocale::German, QLocale::Germany};
    // Each queue's three strings become one Printers line, written as name=second,third and kept
    // in list order.
    QList<TPrinterQueue> Queues{{QStringLiteral("Office"), QStringLiteral("ipp://printer.local/ipp/print"),
                                 QStringLiteral("idle")},
                                {QStringLiteral("PDF"), QStringLiteral("cups-pdf:/"), QStringLiteral("disabled")}};
};

// The font is left at its default, which the expected DeFFont line shows as Arial,10,0,0,0.
TConfigurationReport::TProgramFacts Program()
{
    TConfigurationReport::TProgramFacts program;
    program.Folder = QStringLiteral("/home/anna/.local/share/Quandrel/");
    // These come out as Top:-3,Left:0,Vert:2,Horz:0, in the same order as given.
    program.Nudges = TPrinterNudges{-3, 0, 2, 0};
    return program;
}

// With the program facts as a default argument, most tests vary only the system.
QStringList Report(const TSystemSource &system, const TConfigurationReport::TProgramFacts &program = Program())
{
    return TConfigurationReport::Lines(system, program);
}

// The report's line that starts with the label.
QString LineOf(const QStringList &report, const QString &label)
{
    // Returns the first line that matches, or an empty string when none does, so a missing line
    // fails the comparison with an empty actual value. Labels carry their colon or equals sign,
    // which keeps Language: apart from the International section's Language=.
    for (const QString &line : report)
        if (line.startsWith(label))
            return line;
    return QString();
}

// Two hundred lines: the first holds a tab, and each of the others is over 300 characters long.
// The text is therefore taller and wider than the window, so both scroll bars are needed.
QStringList LongReport()
{
    QStringList lines{QStringLiteral("First line\twith a tab")};
    for (int i = 1; i < 200; ++i)
        lines << QStringLiteral("Line %1 ").arg(i) + QString(300, QLatin1Char('x'));
    return lines;
}

QPushButton *Button(const QDialog &dialog, const char *name)
{
    // Finds the button by its object name and returns null when the dialog has no button of that
    // name.
    return dialog.findChild<QPushButton *>(QString::fromLatin1(name));
}

// Presses OK on a message box, noting its title and text.
Step NoteMessage(QString &title, QString &text)
{
    // The lambda keeps references, so both strings must outlive the script's run. The text stays
    // empty for a dialog that is not a QMessageBox, and accepting closes the dialog so the
    // script's run can return.
    return [&title, &text](QDialog &dialog) {
        title = dialog.windowTitle();
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        text = box ? box->text() : QString();
        dialog.accept();
    };
}

} // namespace

// The report tests run against TFakeSystem, so every expected line is fixed text except the date
// and time formats and the AM and PM text.
class TstConfigurationInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportListsEverySectionInItsOrder()
    {
        const TFakeSystem system;
        // The date and time formats and the AM and PM text depend on the locale data Qt carries,
        // so those expected values are read from the same locale instead of written as fixed text.
        const QLocale us = system.User;
        // One empty line separates the sections. Two come before the program folder's section,
        // whose header is the folder path in brackets.
        const QStringList expected{
            QStringLiteral("Saturday, December 12, 2026"),
            QString(),
            QStringLiteral("[Product]"),
            QStringLiteral("Program:     \tQuandrel"),
            QStringLiteral("Version:     \t3.2f"),
            QString(),
            QStringLiteral("[Environment]"),
            QStringLiteral("System:      \tDebian GNU/Linux 12 (bookworm) kernel 6.1.0-13-amd64 "
                           "build:#1 SMP PREEMPT_DYNAMIC Debian 6.1.55-1"),
            QStringLiteral("CPU:         \tProcessor:  x86_64 Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz"),
            QStringLiteral("Video:       \t1920 x 1080 x 16,777,216 colors"),
            QStringLiteral("Font:        \tSmall Fonts in use"),
            QStringLiteral("Memory Load: \t75%"),
            QStringLiteral("Phys Memory: \tTotal: 8,589,934,592;    Available: 2,147,483,648"),
            QStringLiteral("Page File:   \tTotal: 2,147,483,648;    Available: 1,073,741,824"),
            // More is committed than the limit allows: nothing is left.
            QStringLiteral("Virt Memory: \tTotal: 6,442,450,944;    Available: 0"),
            QStringLiteral("Language:    \tUser: English (United States);    System: German (Germany)"),
            QStringLiteral("Country:     \tUser: US;    System: DE"),
            QStringLiteral("Date Format: \tShort: ") + us.dateFormat(QLocale::ShortFormat)
                + QStringLiteral(";    Long: ") + us.dateFormat(QLocale::LongFormat),
            QStringLiteral("Time Format: \tShort: ") + us.timeFormat(QLocale::ShortFormat)
                + QStringLiteral(";    Long: ") + us.timeFormat(QLocale::LongFormat),
            QString(),
            QStringLiteral("[Printers]"),
            QStringLiteral("Office=ipp://printer.local/ipp/print,idle"),
            QStringLiteral("PDF=cups-pdf:/,disabled"),
            QString(),
            QStringLiteral("[International]"),
            QStringLiteral("Locale=en_US"),
            QStringLiteral("Language=English"),
            QStringLiteral("Country=United States"),
            QStringLiteral("Decimal=."),
            QStringLiteral("Thousand=,"),
            QStringLiteral("NegativeSign=-"),
            QStringLiteral("Currency=$"),
            QStringLiteral("CurrencyCode=USD"),
            QStringLiteral("AM=") + us.amText(),
            QStringLiteral("PM=") + us.pmText(),
            QStringLiteral("Measurement=Imperial (US)"),
            QStringLiteral("FirstDayOfWeek=Sunday"),
            QString(),
            QString(),
            QStringLiteral("[/home/anna/.local/share/Quandrel/]"),
            QString(),
            QStringLiteral("DeFFont      \tArial,10,0,0,0"),
            QStringLiteral("Nudges:      \tTop:-3,Left:0,Vert:2,Horz:0"),
        };
        const QStringList report = Report(system);
        // Comparing line by line before comparing sizes makes a failure name the first line that
        // differs. The size check then catches lines missing or added at the end.
        for (int i = 0; i < qMin(report.size(), expected.size()); ++i)
            QCOMPARE(report.at(i), expected.at(i));
        QCOMPARE(report.size(), expected.size());
    }

    // The user's locale writes the numbers; the system's only names itself.
    void numbersFollowTheUsersLocale()
    {
        // A German user writes '.' between thousands, so 2^16 colours shows as 65.536 and the
        // memory figures change the same way. The C locale names itself C in both the Language and
        // the Country line.
        TFakeSystem system;
        system.User = QLocale(QLocale::German, QLocale::Germany);
        system.System = QLocale::c();
        system.ScreenFacts.BitsPerPixel = 16;
        const QStringList report = Report(system);
        // The first line is the date, written in the user's language.
        QCOMPARE(report.first(), QStringLiteral("Samstag, 12. Dezember 2026"));
        QCOMPARE(LineOf(report, QStringLiteral("Video:")),
                 QStringLiteral("Video:       \t1920 x 1080 x 65.536 colors"));
        QCOMPARE(LineOf(report, QStringLiteral("Phys Memory:")),
                 QStringLiteral("Phys Memory: \tTotal: 8.589.934.592;    Available: 2.147.483.648"));
        QCOMPARE(LineOf(report, QStringLiteral("Language:")),
                 QStringLiteral("Language:    \tUser: German (Germany);    System: C"));
        QCOMPARE(LineOf(report, QStringLiteral("Country:")), QStringLiteral("Country:     \tUser: DE;    System: C"));
        QCOMPARE(LineOf(report, QStringLiteral("Decimal=")), QStringLiteral("Decimal=,"));
        // Measurement and the first day of the week also follow the user's locale: Germany gives
        // Metric and Monday, where the US gave Imperial and Sunday.
        QCOMPARE(LineOf(report, QStringLiteral("Measurement=")), QStringLiteral("Measurement=Metric"));
        QCOMPARE(LineOf(report, QStringLiteral("FirstDayOfWeek=")), QStringLiteral("FirstDayOfWeek=Monday"));
    }

    // Video shows 2 raised to the bits per pixel, and 32 bits shows the same 16,777,216 as 24. A
    // depth outside the listed ones, such as 30 or 0, appears as the bare number. Font follows the
    // dots per inch: 96 gives Small, 120 gives Large, and any other value, 0 included, gives
    // Custom.
    void screenLines_data()
    {
        QTest::addColumn<int>("bitsPerPixel");
        QTest::addColumn<int>("dotsPerInch");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("font");
        QTest::newRow("monochrome") << 1 << 96 << QStringLiteral("2") << QStringLiteral("Small Fonts in use");
        QTest::newRow("16 colours") << 4 << 120 << QStringLiteral("16") << QStringLiteral("Large Fonts in use");
        QTest::newRow("256 colours") << 8 << 144 << QStringLiteral("256") << QStringLiteral("Custom font size in use");
        QTest::newRow("15 bits") << 15 << 96 << QStringLiteral("32,768") << QStringLiteral("Small Fonts in use");
        QTest::newRow("16 bits") << 16 << 96 << QStringLiteral("65,536") << QStringLiteral("Small Fonts in use");
        QTest::newRow("32 bits") << 32 << 192 << QStringLiteral("16,777,216")
                                 << QStringLiteral("Custom font size in use");
        QTest::newRow("30 bits, shown as they are") << 30 << 96 << QStringLiteral("30")
                                                    << QStringLiteral("Small Fonts in use");
        QTest::newRow("no screen") << 0 << 0 << QStringLiteral("0") << QStringLiteral("Custom font size in use");
    }
    void screenLines()
    {
        QFETCH(int, bitsPerPixel);
        QFETCH(int, dotsPerInch);
        TFakeSystem system;
        // Every row uses a 1280 by 1024 screen, so only the depth and the dots per inch change
        // between rows.
        system.ScreenFacts = TSystemSource::TScreen{1280, 1024, bitsPerPixel, dotsPerInch};
        const QStringList report = Report(system);
        QFETCH(QString, video);
        QCOMPARE(LineOf(report, QStringLiteral("Video:")),
                 QStringLiteral("Video:       \t1280 x 1024 x ") + video + QStringLiteral(" colors"));
        QFETCH(QString, font);
        QCOMPARE(LineOf(report, QStringLiteral("Font:")), QStringLiteral("Font:        \t") + font);
    }

    // The font's three booleans come out as 1 or 0 in the order given. The nudges keep their sign:
    // {8, -8, -1, 5} becomes Top:8,Left:-8,Vert:-1,Horz:5.
    void programLines_data()
    {
        QTest::addColumn<TDefaultFont>("font");
        QTest::addColumn<TPrinterNudges>("nudges");
        QTest::addColumn<QString>("fontLine");
        QTest::addColumn<QString>("nudgesLine");
        QTest::newRow("defaults") << TDefaultFont() << TPrinterNudges() << QStringLiteral("Arial,10,0,0,0")
                                  << QStringLiteral("Top:0,Left:0,Vert:0,Horz:0");
        QTest::newRow("styles and nudges")
            << TDefaultFont{QStringLiteral("Times New Roman"), 12, true, false, true} << TPrinterNudges{8, -8, -1, 5}
            << QStringLiteral("Times New Roman,12,1,0,1") << QStringLiteral("Top:8,Left:-8,Vert:-1,Horz:5");
    }
    void programLines()
    {
        QFETCH(TDefaultFont, font);
        QFETCH(TPrinterNudges, nudges);
        // The folder string only names the section header. The font and the nudges are checked by
        // position as the report's last two lines, so those two lines must stay last.
        const QStringList report =
            Report(TFakeSystem(), TConfigurationReport::TProgramFacts{QStringLiteral("/q/"), font, nudges});
        QFETCH(QString, fontLine);
        QFETCH(QString, nudgesLine);
        QCOMPARE(report.at(report.size() - 2), QStringLiteral("DeFFont      \t") + fontLine);
        QCOMPARE(report.last(), QStringLiteral("Nudges:      \t") + nudgesLine);
    }

    void systemWithoutPrintersOrMemoryFiguresStillReports()
    {
        TFakeSystem system;
        system.Queues.clear();
        // A default TMemory has every figure at zero. The report must still build, with a load
        // line of 0%.
        system.MemoryFigures = TSystemSource::TMemory();
        const QStringList report = Report(system);
        const qsizetype printers = report.indexOf(QStringLiteral("[Printers]"));
        QVERIFY(printers > 0);
        // With no queues, the header is followed at once by the empty separator and then the next
        // section.
        QCOMPARE(report.at(printers + 1), QString());
        QCOMPARE(report.at(printers + 2), QStringLiteral("[International]"));
        QCOMPARE(LineOf(report, QStringLiteral("Memory Load:")), QStringLiteral("Memory Load: \t0%"));
        QCOMPARE(LineOf(report, QStringLiteral("Virt Memory:")),
                 QStringLiteral("Virt Memory: \tTotal: 0;    Available: 0"));
    }

    void windowShowsTheReportFromItsFirstLine()
    {
        TConfigurationInfo window(LongReport());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Configuration Information"));
        QCOMPARE(Button(window, "OkButton")->text(), QStringLiteral("OK"));
        QCOMPARE(Button(window, "CopyButton")->text(), QStringLiteral("Copy to Clipboard"));
        QCOMPARE(Button(window, "SaveAsButton")->text(), QStringLiteral("Save As..."));
        auto *memo = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
        QVERIFY(memo);
        // QFontInfo describes the font that was actually resolved, so this check holds only on a
        // machine where that family is installed.
        QCOMPARE(QFontInfo(memo->font()).family(), QStringLiteral("Liberation Mono"));
        QVERIFY(QFontInfo(memo->font()).fixedPitch());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(memo->isReadOnly());
        // ReportText joins the lines with newlines and adds none at the end. Saving adds a final
        // newline, as the save test checks.
        QCOMPARE(window.ReportText(), LongReport().join(QLatin1Char('\n')));
        // Long lines scroll sideways rather than wrap.
        QVERIFY(memo->horizontalScrollBar()->maximum() > 0);
        QVERIFY(memo->verticalScrollBar()->maximum() > 0);
        // Both bars at zero and the cursor at position 0 mean the view opens at the start of the
        // first line rather than at the end of the text.
        QCOMPARE(memo->verticalScrollBar()->value(), 0);
        QCOMPARE(memo->horizontalScrollBar()->value(), 0);
        QCOMPARE(memo->textCursor().position(), 0);

        QTest::mouseClick(Button(window, "OkButton"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    void copyPutsTheReportOnTheClipboard()
    {
        const QStringList report = Report(TFakeSystem());
        TConfigurationInfo window(report);
        window.show();
        // Clearing the clipboard first means the comparison below can only pass on text that the
        // Copy button put there.
        QGuiApplication::clipboard()->clear();
        QString title;
        QString text;
        ModalScript script({NoteMessage(title, text)});
        // The click opens a message box modally. The script's step notes its title and text and
        // presses OK, so Run can return.
        script.Run([&window] { QTest::mouseClick(Button(window, "CopyButton"), Qt::LeftButton); });
        QCOMPARE(QGuiApplication::clipboard()->text(), report.join(QLatin1Char('\n')));
        QCOMPARE(title, QStringLiteral("Configuration Information"));
        QCOMPARE(text, QStringLiteral("Information copied to clipboard"));
        QCOMPARE(script.Unexpected, 0);
    }

    void saveAsWritesTheReportInTheProgramFolder()
    {
        QTemporaryDir folder;
        // The program folder is pointed at a fresh temporary folder. The guard resets the override
        // however the test exits, so later tests see the normal folder.
        TProgramFolder::SetOverride(folder.path());
        const auto restore = qScopeGuard([] { TProgramFolder::SetOverride(QString()); });
        const QStringList report = Report(TFakeSystem());
        TConfigurationInfo window(report);
        window.show();

        QString proposed;
        QString directory;
        // Records the folder the file dialog opened in, then lets ModalScript::ChooseFile pick the
        // file. The name it fills into proposed is checked below against ConfigInfo.txt.
        const Step chooseProposed = [&proposed, &directory](QDialog &dialog) {
            auto *files = qobject_cast<QFileDialog *>(&dialog);
            directory = files ? files->directory().absolutePath() : QString();
            ModalScript::ChooseFile(QStringLiteral("ConfigInfo.txt"), &proposed)(dialog);
        };
        QString title;
        QString text;
        ModalScript script({chooseProposed, NoteMessage(title, text)});
        script.Run([&window] { QTest::mouseClick(Button(window, "SaveAsButton"), Qt::LeftButton); });
        QCOMPARE(proposed, QStringLiteral("ConfigInfo.txt"));
        QCOMPARE(directory, QDir(folder.path()).absolutePath());
        const QString saved = folder.filePath(QStringLiteral("ConfigInfo.txt"));
        QCOMPARE(title, QStringLiteral("Configuration Information"));
        QCOMPARE(text, QStringLiteral("Information was saved as: ") + saved);
        // The saved file holds the report's lines joined by newlines plus one more newline at the
        // end, written as UTF-8.
        QCOMPARE(TestFiles::ReadBytes(saved), (report.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        QCOMPARE(script.Unexpected, 0);
    }

    void failedSaveIsReportedWithItsReason()
    {
        QTemporaryDir folder;
        TConfigurationInfo window(QStringList{QStringLiteral("report")});
        window.show();
        // The gone subfolder is never created, so writing there has to fail.
        const QString target = folder.filePath(QStringLiteral("gone/ConfigInfo.txt"));
        QString title;
        QString text;
        ModalScript script({ModalScript::ChooseFile(target), NoteMessage(title, text)});
        script.Run([&window] { QTest::mouseClick(Button(window, "SaveAsButton"), Qt::LeftButton); });
        QCOMPARE(title, QStringLiteral("Error"));
        QVERIFY2(text.startsWith(QStringLiteral("Unable to save ") + target + QStringLiteral(": ")), qPrintable(text));
        // The + 2 counts the colon and the space, so something must follow them as the reason.
        QVERIFY2(text.size() > QStringLiteral("Unable to save ").size() + target.size() + 2, "the reason is missing");
        QVERIFY(!QFile::exists(target));
    }

    // What stands under the name is left as it was.
    void failedSaveLeavesWhatWasThere()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("ConfigInfo.txt"));
        // A folder of that name cannot be replaced by a file.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("ConfigInfo.txt")));
        const TConfigurationInfo window(QStringList{QStringLiteral("report")});
        // SaveReport is called directly, with no dialogs, and must throw EQuandrelError. It is
        // callable on a const window.
        QVERIFY_THROWS_EXCEPTION(EQuandrelError, window.SaveReport(target));
        QVERIFY(QFileInfo(target).isDir());
    }

    void helpMenuEntryShowsTheProgramsOwnLines()
    {
        // Starts the whole main window. Action and Trigger find the menu entry by its object name.
        MainWindowFixture f;
        QVERIFY(f.Start());
        QAction *entry = f.Action("ConfigurationInformation1");
        QVERIFY(entry && entry->isEnabled());
        QCOMPARE(entry->text(), QStringLiteral("Configuration Information"));
        QStringList shown;
        // The dynamic_cast leaves shown empty if some other dialog comes up, and the checks below
        // then fail.
        const Step read = [&shown](QDialog &dialog) {
            if (auto *window = dynamic_cast<TConfigurationInfo *>(&dialog))
                shown = window->ReportText().split(QLatin1Char('\n'));
            dialog.accept();
        };
        ModalScript script({read});
        f.Trigger("ConfigurationInformation1", script);
        QCOMPARE(script.Seen, QStringList{QStringLiteral("Configuration Information")});
        // The running program's own facts are used here: the header is the real program folder,
        // and a fresh start gives the default font and zero nudges.
        QVERIFY(shown.contains(QLatin1Char('[') + TProgramFolder::Path() + QLatin1Char(']')));
        QCOMPARE(shown.at(shown.size() - 2), QStringLiteral("DeFFont      \tArial,10,0,0,0"));
        QCOMPARE(shown.last(), QStringLiteral("Nudges:      \tTop:0,Left:0,Vert:0,Horz:0"));
        QVERIFY(shown.contains(QStringLiteral("[Environment]")));
    }
};

QTEST_MAIN(TstConfigurationInfo)
#include "tst_configuration_info.moc"
