/*
 * Derives memory load and commit room from the kernel figures, both zero when out of range.
 */
#include "platform/TSystemSource.h"

int TSystemSource::TMemory::LoadPercent() const
{
    if (PhysicalTotal == 0 || PhysicalAvailable >= PhysicalTotal)
        return 0;
    const double used = double(PhysicalTotal - PhysicalAvailable);
    // 8 GiB total, 2 GiB available: 100 × 6/8 → 75.
    return qRound(100.0 * used / double(PhysicalTotal));
}

quint64 TSystemSource::TMemory::CommitAvailable() const
{
    return Committed < CommitLimit ? CommitLimit - Committed : 0;
}
