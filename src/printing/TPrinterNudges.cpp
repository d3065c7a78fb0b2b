/*
 * Turns a nudge count of 1/32-inch steps into the text shown for it.
 */
#include "printing/TPrinterNudges.h"

#include <cstdlib>

QString TPrinterNudges::ValueText(int nudge)
{
    if (nudge == 0)
        return QStringLiteral("None");
    // Widened to qint64 before abs so that INT_MIN cannot overflow; e.g. -3 gives "Decrease by
    // 3/32"".
    const QString amount = QString::number(std::abs(qint64(nudge))) + QStringLiteral("/32\"");
    return (nudge < 0 ? QStringLiteral("Decrease by ") : QStringLiteral("Increase by ")) + amount;
}
