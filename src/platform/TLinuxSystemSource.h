#pragma once

#include "platform/TSystemSource.h"

class QByteArray;

// The running Linux system: the kernel's figures under /proc, uname, the
// primary screen, the locales and the CUPS queues (through lpstat, when
// the CUPS client is installed). Whatever cannot be read is reported empty
// or zero rather than failing the report.
class TLinuxSystemSource : public TSystemSource
{
public:
    QDate Today() const override;
    QString OperatingSystem() const override;
    QString KernelRelease() const override;
    QString KernelBuild() const override;
    QString CpuArchitecture() const override;
    QString CpuModel() const override;
    TScreen Screen() const override;
    TMemory Memory() const override;
    QLocale UserLocale() const override;
    QLocale SystemLocale() const override;
    QList<TPrinterQueue> PrinterQueues() const override;

    // The readers of the system's texts, apart so that tests can feed them.
    // /proc/meminfo.
    static TMemory ParseMemInfo(const QByteArray &text);
    // The processor's model from /proc/cpuinfo, whose key differs between
    // processor families.
    static QString ParseCpuModel(const QByteArray &text);
    // /etc/locale.conf or /etc/default/locale: the locale of LANG.
    static QLocale ParseLocaleSettings(const QByteArray &text);
    // The output of "lpstat -v" (devices) and "lpstat -p" (states) in the
    // C locale. A password in a device address is left out, as the report
    // is meant to be sent to others.
    static QList<TPrinterQueue> ParsePrinterQueues(const QByteArray &devices, const QByteArray &states);
};
