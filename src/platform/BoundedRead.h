#pragma once

#include <QByteArray>
#include <QIODevice>

namespace BoundedRead {

// Reads from the device's position until its end or until `limit` bytes,
// whichever comes first. The memory taken follows what is really read, so a
// small file costs little however high the limit, and a file that never ends
// (a device such as /dev/zero, a pipe) or grows while it is read costs at most
// the limit. Callers that refuse files above some size ask for one byte more
// than that size and refuse when they get it.
QByteArray ReadAtMost(QIODevice &device, qint64 limit);

} // namespace BoundedRead
