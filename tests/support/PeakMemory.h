#pragma once

#include <QFile>
#include <QtGlobal>
#include <functional>
#include <optional>

// The most memory the process held while some work ran, beyond what it held
// before: the kernel's high-water mark of resident memory, reset first. Freed
// memory the allocator keeps is counted as held, so the growth is never
// overstated. None when the kernel does not let the mark be reset, or under
// AddressSanitizer, whose redzones and quarantine of freed memory hold far
// more than the program asks for.
namespace PeakMemory {

constexpr const char *Unmeasured =
    "the peak of resident memory cannot be measured here (no reset, or a sanitizer's own memory)";

inline constexpr bool UnderAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

inline qint64 StatusKilobytes(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Runs the work in any case; the growth only where it can be measured.
inline std::optional<qint64> GrowthInBytes(const std::function<void()> &work)
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (UnderAddressSanitizer() || !clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1) {
        work();
        return std::nullopt;
    }
    clearRefs.close();
    const qint64 before = StatusKilobytes("VmRSS");
    work();
    const qint64 peak = StatusKilobytes("VmHWM");
    if (before < 0 || peak < 0)
        return std::nullopt;
    return (peak - before) * 1024;
}

} // namespace PeakMemory
