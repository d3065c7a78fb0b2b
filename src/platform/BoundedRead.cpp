#include "platform/BoundedRead.h"

#include <algorithm>

namespace BoundedRead {

namespace {

constexpr qint64 SequentialStep = 256 * 1024;
constexpr qint64 SmallestStep = 4096;

// How much to ask for next. A regular file says how much is left, and one
// byte more tells whether it grew; a pipe or a device says nothing, so it is
// read in steps. Files under /proc report no size and take the smallest step.
qint64 NextStep(const QIODevice &device)
{
    if (device.isSequential())
        return SequentialStep;
    return std::max(device.size() - device.pos() + 1, SmallestStep);
}

} // namespace

QByteArray ReadAtMost(QIODevice &device, qint64 limit)
{
    QByteArray bytes;
    while (bytes.size() < limit) {
        const qsizetype filled = bytes.size();
        const qint64 wanted = std::min(NextStep(device), limit - filled);
        bytes.resize(filled + qsizetype(wanted));
        const qint64 got = device.read(bytes.data() + filled, wanted);
        bytes.resize(filled + qsizetype(std::max<qint64>(got, 0)));
        if (got <= 0)
            break;
    }
    return bytes;
}

} // namespace BoundedRead
