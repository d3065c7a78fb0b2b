/*
 * Builds the configuration report as plain lines for TConfigurationInfo. It opens with today's
 * date in the user's long format, then the [Product], [Environment], [Printers] and
 * [International] sections. It ends with a line holding the program folder in brackets, followed
 * by the default-font and printer-nudge lines. All system facts come from the TSystemSource passed
 * in and all program settings from TProgramFacts. Labels are padded to 13 characters and followed
 * by a tab, so the values line up in the viewer. Numbers are grouped by the user locale.
 */
#include "ui/TConfigurationReport.h"

#include "platform/TSystemSource.h"
#include "ui/TAboutBox.h"

#include <QLocale>

namespace {

QString Thousands(const QLocale &locale, quint64 value)
{
    // Groups digits by the locale; in en_US, 16777216 becomes "16,777,216".
    return locale.toString(qulonglong(value));
}

QString Flag(bool value)
{
    // Booleans are written as 1 or 0 in the font line.
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Two values side by side: "User: …;    System: …", "Total: …;    Available: …".
QString Pair(const QString &first, const QString &firstValue, const QString &second, const QString &secondValue)
{
    return first + QStringLiteral(": ") + firstValue + QStringLiteral(";    ") + second + QStringLiteral(": ")
        + secondValue;
}

// Gives the colour count for each known depth: 15 bits gives 32,768, while 24 and 32 bits both
// give 16,777,216. Any other depth is printed as the bare bit count.
QString ColorCount(int bitsPerPixel, const QLocale &locale)
{
    switch (bitsPerPixel) {
    case 1:
        return Thousands(locale, 2);
    case 4:
        return Thousands(locale, 16);
    case 8:
        return Thousands(locale, 256);
    case 15:
        return Thousands(locale, 32768);
    case 16:
        return Thousands(locale, 65536);
    case 24:
    case 32:
        return Thousands(locale, 16777216);
    default:
        return QString::number(bitsPerPixel);
    }
}

QString FontSizeInUse(int logicalDotsPerInch)
{
    // Only 96 and 120 dpi have names; every other value counts as custom.
    switch (logicalDotsPerInch) {
    case 96:
        return QStringLiteral("Small Fonts in use");
    case 120:
        return QStringLiteral("Large Fonts in use");
    default:
        return QStringLiteral("Custom font size in use");
    }
}

QString LanguageName(const QLocale &locale)
{
    const QString language = QLocale::languageToString(locale.language());
    // A locale with no territory gives the language alone; otherwise the result reads like
    // "English (United States)".
    if (locale.territory() == QLocale::AnyTerritory)
        return language;
    return language + QStringLiteral(" (") + QLocale::territoryToString(locale.territory()) + QStringLiteral(")");
}

// "US" of "en_US"; a locale without a country (the C locale) by its name.
QString CountryCode(const QLocale &locale)
{
    // Takes the part after '_': "de_DE" gives "DE". The C locale's name "C" has no '_', so the
    // result is empty and "C" is returned.
    const QString code = locale.name().section(QLatin1Char('_'), 1, 1);
    return code.isEmpty() ? locale.name() : code;
}

QString MeasurementName(QLocale::MeasurementSystem system)
{
    switch (system) {
    case QLocale::ImperialUSSystem:
        return QStringLiteral("Imperial (US)");
    case QLocale::ImperialUKSystem:
        return QStringLiteral("Imperial (UK)");
    default:
        return QStringLiteral("Metric");
    }
}

QStringList EnvironmentLines(const TSystemSource &system, const QLocale &locale)
{
    const TSystemSource::TScreen screen = system.Screen();
    const TSystemSource::TMemory memory = system.Memory();
    // The system locale is reported next to the user locale only on the language and country
    // lines. Everything else uses the user locale.
    const QLocale systemLocale = system.SystemLocale();
    return {
        QStringLiteral("System:      \t") + system.OperatingSystem() + QStringLiteral(" kernel ")
            + system.KernelRelease() + QStringLiteral(" build:") + system.KernelBuild(),
        QStringLiteral("CPU:         \tProcessor:  ") + system.CpuArchitecture() + QLatin1Char(' ') + system.CpuModel(),
        QStringLiteral("Video:       \t") + QString::number(screen.Width) + QStringLiteral(" x ")
            + QString::number(screen.Height) + QStringLiteral(" x ") + ColorCount(screen.BitsPerPixel, locale)
            + QStringLiteral(" colors"),
        QStringLiteral("Font:        \t") + FontSizeInUse(screen.LogicalDotsPerInch),
        QStringLiteral("Memory Load: \t") + QString::number(memory.LoadPercent()) + QLatin1Char('%'),
        QStringLiteral("Phys Memory: \t")
            + Pair(QStringLiteral("Total"), Thousands(locale, memory.PhysicalTotal), QStringLiteral("Available"),
                   Thousands(locale, memory.PhysicalAvailable)),
        QStringLiteral("Page File:   \t")
            + Pair(QStringLiteral("Total"), Thousands(locale, memory.SwapTotal), QStringLiteral("Available"),
                   Thousands(locale, memory.SwapFree)),
        QStringLiteral("Virt Memory: \t")
            + Pair(QStringLiteral("Total"), Thousands(locale, memory.CommitLimit), QStringLiteral("Available"),
                   Thousands(locale, memory.CommitAvailable())),
        QStringLiteral("Language:    \t")
            + Pair(QStringLiteral("User"), LanguageName(locale), QStringLiteral("System"), LanguageName(systemLocale)),
        QStringLiteral("Country:     \t")
            + Pair(QStringLiteral("User"), CountryCode(locale), QStringLiteral("System"), CountryCode(systemLocale)),
        QStringLiteral("Date Format: \t")
            + Pair(QStringLiteral("Short"), locale.dateFormat(QLocale::ShortFormat), QStringLiteral("Long"),
                   locale.dateFormat(QLocale::LongFormat)),
        QStringLiteral("Time Format: \t")
            + Pair(QStringLiteral("Short"), locale.timeFormat(QLocale::ShortFormat), QStringLiteral("Long"),
                   locale.timeFormat(QLocale::LongFormat)),
    };
}

// The printer queues, one "name=device,state" line each.
QStringList PrinterSection(const TSystemSource &system)
{
    QStringList lines{QStringLiteral("[Printers]")};
    for (const TSystemSource::TPrinterQueue &queue : system.PrinterQueues())
        lines << queue.Name + QLatin1Char('=') + queue.Device + QLatin1Char(',') + queue.State;
    return lines;
}

// The regional settings the program writes numbers, money and days with.
QStringList InternationalSection(const QLocale &locale)
{
    return {
        QStringLiteral("[International]"),
        QStringLiteral("Locale=") + locale.name(),
        QStringLiteral("Language=") + QLocale::languageToString(locale.language()),
        QStringLiteral("Country=") + QLocale::territoryToString(locale.territory()),
        QStringLiteral("Decimal=") + locale.decimalPoint(),
        QStringLiteral("Thousand=") + locale.groupSeparator(),
        QStringLiteral("NegativeSign=") + locale.negativeSign(),
        QStringLiteral("Currency=") + locale.currencySymbol(),
        QStringLiteral("CurrencyCode=") + locale.currencySymbol(QLocale::CurrencyIsoCode),
        QStringLiteral("AM=") + locale.amText(),
        QStringLiteral("PM=") + locale.pmText(),
        QStringLiteral("Measurement=") + MeasurementName(locale.measurementSystem()),
        QStringLiteral("FirstDayOfWeek=") + QLocale::c().dayName(locale.firstDayOfWeek()),
    };
}

QString DefaultFontLine(const TDefaultFont &font)
{
    // Fields are name, size, bold, italic and underline, for example "Sans,10,1,0,0".
    return QStringLiteral("DeFFont      \t") + font.Name + QLatin1Char(',') + QString::number(font.Size)
        + QLatin1Char(',') + Flag(font.Bold) + QLatin1Char(',') + Flag(font.Italic) + QLatin1Char(',')
        + Flag(font.Underline);
}

QString NudgesLine(const TPrinterNudges &nudges)
{
    // The placeholders are filled in order: top margin, left margin, vertical spacing and
    // horizontal spacing.
    return QStringLiteral("Nudges:      \tTop:%1,Left:%2,Vert:%3,Horz:%4")
        .arg(nudges.TopMarginNudge)
        .arg(nudges.LeftMarginNudge)
        .arg(nudges.VerticalSpacing)
        .arg(nudges.HorizontalSpacing);
}

} // namespace

QStringList TConfigurationReport::Lines(const TSystemSource &system, const TProgramFacts &program)
{
    // The user locale sets the date line and every grouped number and format in the report.
    const QLocale locale = system.UserLocale();
    QStringList lines{
        locale.toString(system.Today(), QLocale::LongFormat),
        QString(),
        QStringLiteral("[Product]"),
        QStringLiteral("Program:     \tQuandrel"),
        QStringLiteral("Version:     \t") + QLatin1String(TAboutBox::VersionText),
        QString(),
        QStringLiteral("[Environment]"),
    };
    // Each section is followed by a blank line.
    lines << EnvironmentLines(system, locale) << QString();
    // Printers come before International, each with its own trailing blank line.
    for (const QStringList &section : {PrinterSection(system), InternationalSection(locale)})
        lines << section << QString();
    // The extra empty string gives two blank lines before the bracketed program folder line.
    lines << QString() << QLatin1Char('[') + program.Folder + QLatin1Char(']') << QString()
          << DefaultFontLine(program.DefaultFont) << NudgesLine(program.Nudges);
    return lines;
}
