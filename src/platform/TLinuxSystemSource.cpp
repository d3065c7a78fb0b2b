/*
 * Gathers the running system's facts for the report: uname for the kernel and architecture, Qt for
 * the OS name, screen and user locale, files under /proc and /etc, and lpstat for the printer
 * queues. File and command output goes through static parsers that share one key/value splitter,
 * so tests can hand them text directly. Any source that can't be read gives an empty string, zero
 * figures or the C locale rather than an error.
 */
#include "platform/TLinuxSystemSource.h"

#include "platform/BoundedRead.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QSysInfo>
#include <QUrl>

#include <limits>
#include <sys/utsname.h>

namespace {

// Far more than any of the files read here holds; a cap keeps a strange
// file from being read whole.
constexpr qint64 MaxSystemFileSize = 4 * 1024 * 1024;
// A print server that does not answer must not hold the report up for long.
constexpr int LpstatTimeoutMs = 5000;

QByteArray ReadSystemFile(const QString &fileName)
{
    QFile file(fileName);
    // A missing or unreadable file gives an empty array, which each parser turns into empty text,
    // zero figures or the C locale.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Files under /proc report a size of 0: read up to the cap instead.
    return BoundedRead::ReadAtMost(file, MaxSystemFileSize);
}

// "Key: value" lines; the first occurrence of a key counts.
QHash<QByteArray, QByteArray> KeyValueLines(const QByteArray &text, char separator)
{
    QHash<QByteArray, QByteArray> values;
    for (const QByteArray &line : text.split('\n')) {
        const qsizetype at = line.indexOf(separator);
        // Skips lines with no separator and lines that start with it, which would have an empty
        // key.
        if (at <= 0)
            continue;
        // Only the first separator splits: "model name\t: a: b" gives key "model name" and value
        // "a: b".
        const QByteArray key = line.left(at).trimmed();
        // /proc/cpuinfo repeats its block once per processor, so the first processor's values are
        // the ones kept.
        if (!values.contains(key))
            values.insert(key, line.mid(at + 1).trimmed());
    }
    return values;
}

// "16318260 kB" → bytes; anything unreadable is 0.
quint64 MemInfoBytes(const QByteArray &value)
{
    // simplified() collapses runs of spaces, so "16318260    kB" splits into exactly two parts.
    const QList<QByteArray> parts = value.simplified().split(' ');
    bool ok = false;
    const quint64 amount = parts.value(0).toULongLong(&ok);
    if (!ok)
        return 0;
    // A figure with no unit, or an unknown one, is returned as the plain number.
    if (parts.value(1) != "kB")
        return amount;
    constexpr quint64 KiB = 1024;
    // Saturates instead of wrapping: any amount above max/1024 becomes the largest quint64.
    return amount > std::numeric_limits<quint64>::max() / KiB ? std::numeric_limits<quint64>::max() : amount * KiB;
}

QByteArray RunLpstat(const QString &option)
{
    QProcess lpstat;
    // Its texts are parsed, so they must not be translated.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    lpstat.setProcessEnvironment(environment);
    lpstat.start(QStringLiteral("lpstat"), {option});
    // Also false at once when lpstat cannot be started, so a machine without it yields empty
    // output and no queues.
    if (!lpstat.waitForFinished(LpstatTimeoutMs)) {
        lpstat.kill();
        // Waits after the kill so the process is reaped before the QProcess goes out of scope.
        lpstat.waitForFinished();
        return {};
    }
    return lpstat.readAllStandardOutput();
}

QString DeviceWithoutPassword(const QString &device)
{
    const QUrl url(device);
    if (!url.isValid() || url.password().isEmpty())
        return device;
    return url.toString(QUrl::RemovePassword | QUrl::FullyEncoded);
}

// "printer NAME is idle.  enabled since …", "printer NAME now printing
// NAME-12.  enabled since …", "printer NAME disabled since …"; any other
// state as lpstat words it ("is holding new jobs." → "holding new jobs").
QString QueueState(const QString &rest)
{
    if (rest.startsWith(QLatin1String("now printing")))
        return QStringLiteral("printing");
    if (rest.startsWith(QLatin1String("disabled")))
        return QStringLiteral("disabled");
    // "is idle.  enabled since …" keeps "is idle", which then loses its "is " to give "idle".
    const QString sentence = rest.section(QLatin1Char('.'), 0, 0);
    return sentence.startsWith(QLatin1String("is ")) ? sentence.mid(3) : sentence;
}

} // namespace

QDate TLinuxSystemSource::Today() const
{
    return QDate::currentDate();
}

QString TLinuxSystemSource::OperatingSystem() const
{
    return QSysInfo::prettyProductName();
}

QString TLinuxSystemSource::KernelRelease() const
{
    utsname names{};
    // If uname fails, Qt's kernel version is used instead.
    return uname(&names) == 0 ? QString::fromLocal8Bit(names.release) : QSysInfo::kernelVersion();
}

QString TLinuxSystemSource::KernelBuild() const
{
    utsname names{};
    return uname(&names) == 0 ? QString::fromLocal8Bit(names.version) : QString();
}

QString TLinuxSystemSource::CpuArchitecture() const
{
    // The machine's own architecture, which may differ from the one the
    // program was built for.
    utsname names{};
    return uname(&names) == 0 ? QString::fromLocal8Bit(names.machine) : QSysInfo::currentCpuArchitecture();
}

QString TLinuxSystemSource::CpuModel() const
{
    return ParseCpuModel(ReadSystemFile(QStringLiteral("/proc/cpuinfo")));
}

TSystemSource::TScreen TLinuxSystemSource::Screen() const
{
    TScreen facts;
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, for example with no display, every screen figure stays zero.
    if (!screen)
        return facts;
    // Qt's size is in device-independent pixels; multiplying by the ratio gives device pixels,
    // e.g. 1280×720 at ratio 2 → 2560×1440.
    const qreal ratio = screen->devicePixelRatio();
    facts.Width = qRound(screen->size().width() * ratio);
    facts.Height = qRound(screen->size().height() * ratio);
    facts.BitsPerPixel = screen->depth();
    facts.LogicalDotsPerInch = qRound(screen->logicalDotsPerInch());
    return facts;
}

TSystemSource::TMemory TLinuxSystemSource::Memory() const
{
    return ParseMemInfo(ReadSystemFile(QStringLiteral("/proc/meminfo")));
}

QLocale TLinuxSystemSource::UserLocale() const
{
    return QLocale::system();
}

QLocale TLinuxSystemSource::SystemLocale() const
{
    // systemd keeps it in /etc/locale.conf; Debian also in /etc/default/locale.
    for (const QString &fileName : {QStringLiteral("/etc/locale.conf"), QStringLiteral("/etc/default/locale")})
        if (QFile::exists(fileName))
            return ParseLocaleSettings(ReadSystemFile(fileName));
    // Neither file present: the C locale.
    return QLocale::c();
}

QList<TSystemSource::TPrinterQueue> TLinuxSystemSource::PrinterQueues() const
{
    return ParsePrinterQueues(RunLpstat(QStringLiteral("-v")), RunLpstat(QStringLiteral("-p")));
}

TSystemSource::TMemory TLinuxSystemSource::ParseMemInfo(const QByteArray &text)
{
    const QHash<QByteArray, QByteArray> values = KeyValueLines(text, ':');
    TMemory memory;
    memory.PhysicalTotal = MemInfoBytes(values.value("MemTotal"));
    // Kernels before 3.14 have no estimate of what is available.
    memory.PhysicalAvailable = values.contains("MemAvailable") ? MemInfoBytes(values.value("MemAvailable"))
                                                               : MemInfoBytes(values.value("MemFree"));
    memory.SwapTotal = MemInfoBytes(values.value("SwapTotal"));
    memory.SwapFree = MemInfoBytes(values.value("SwapFree"));
    memory.CommitLimit = MemInfoBytes(values.value("CommitLimit"));
    memory.Committed = MemInfoBytes(values.value("Committed_AS"));
    return memory;
}

QString TLinuxSystemSource::ParseCpuModel(const QByteArray &text)
{
    const QHash<QByteArray, QByteArray> values = KeyValueLines(text, ':');
    // x86, Raspberry Pi boards, older ARM, MIPS, PowerPC, RISC-V.
    for (const char *key : {"model name", "Model", "Hardware", "cpu model", "cpu", "uarch"}) {
        const QByteArray model = values.value(key).simplified();
        if (!model.isEmpty())
            return QString::fromUtf8(model);
    }
    return {};
}

QLocale TLinuxSystemSource::ParseLocaleSettings(const QByteArray &text)
{
    QByteArray value = KeyValueLines(text, '=').value("LANG");
    // Strips one pair of matching quotes: LANG="en_US.UTF-8" → en_US.UTF-8; a lone or mismatched
    // quote stays.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    // "de_DE.UTF-8@euro" → "de_DE".
    const QString name = QString::fromUtf8(value).section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    // An unset LANG and the C and POSIX names all give the C locale.
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return QLocale::c();
    return QLocale(name);
}

QList<TSystemSource::TPrinterQueue> TLinuxSystemSource::ParsePrinterQueues(const QByteArray &devices,
                                                                         const QByteArray &states)
{
    QList<TPrinterQueue> queues;
    // Finds a queue by name or appends a new one, so queues keep the order they first appear in,
    // the -v lines before any new names from -p.
    const auto queueNamed = [&queues](const QString &name) -> TPrinterQueue & {
        for (TPrinterQueue &queue : queues)
            if (queue.Name == name)
                return queue;
        queues.append(TPrinterQueue{name, QString(), QString()});
        return queues.last();
    };
    const QString devicePrefix = QStringLiteral("device for ");
    for (const QString &line : QString::fromUtf8(devices).split(QLatin1Char('\n'))) {
        if (!line.startsWith(devicePrefix))
            continue;
        const QString rest = line.mid(devicePrefix.size());
        const qsizetype colon = rest.indexOf(QLatin1String(": "));
        if (colon <= 0)
            continue;
        queueNamed(rest.left(colon)).Device = DeviceWithoutPassword(rest.mid(colon + 2).trimmed());
    }
    const QString printerPrefix = QStringLiteral("printer ");
    for (const QString &line : QString::fromUtf8(states).split(QLatin1Char('\n'))) {
        if (!line.startsWith(printerPrefix))
            continue;
        const QString rest = line.mid(printerPrefix.size());
        const qsizetype space = rest.indexOf(QLatin1Char(' '));
        // The name ends at the first space: "printer Office is idle." gives "Office" and "is
        // idle.".
        if (space <= 0)
            continue;
        queueNamed(rest.left(space)).State = QueueState(rest.mid(space + 1));
    }
    return queues;
}
