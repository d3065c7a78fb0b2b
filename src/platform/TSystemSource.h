#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QtGlobal>

// What the configuration report tells about the computer it runs on. The
// program reads the running system (TLinuxSystemSource); tests hand in
// figures of their own, so the report does not depend on the machine.
class TSystemSource
{
public:
    // The kernel's memory figures, in bytes.
    struct TMemory
    {
        quint64 PhysicalTotal = 0;
        quint64 PhysicalAvailable = 0;
        quint64 SwapTotal = 0;
        quint64 SwapFree = 0;
        // What the kernel lets programs commit, and what they have.
        quint64 CommitLimit = 0;
        quint64 Committed = 0;

        // The share of physical memory in use, in whole percent.
        int LoadPercent() const;
        // What is left to commit. Overcommitting systems may have committed
        // more than the limit: nothing is left then.
        quint64 CommitAvailable() const;
    };

    struct TScreen
    {
        // In device pixels.
        int Width = 0;
        int Height = 0;
        int BitsPerPixel = 0;
        int LogicalDotsPerInch = 0;
    };

    struct TPrinterQueue
    {
        QString Name;
        // Where the queue sends its jobs (the device address).
        QString Device;
        QString State;

        bool operator==(const TPrinterQueue &other) const
        {
            return Name == other.Name && Device == other.Device && State == other.State;
        }
    };

    virtual ~TSystemSource() = default;

    virtual QDate Today() const = 0;
    // The distribution's name and release, e.g. "Debian GNU/Linux 12 (bookworm)".
    virtual QString OperatingSystem() const = 0;
    virtual QString KernelRelease() const = 0;
    // The kernel's build description (uname's version).
    virtual QString KernelBuild() const = 0;
    virtual QString CpuArchitecture() const = 0;
    virtual QString CpuModel() const = 0;
    virtual TScreen Screen() const = 0;
    virtual TMemory Memory() const = 0;
    // The user's locale, which the program formats with, and the one the
    // system is set to for everyone.
    virtual QLocale UserLocale() const = 0;
    virtual QLocale SystemLocale() const = 0;
    virtual QList<TPrinterQueue> PrinterQueues() const = 0;
};
