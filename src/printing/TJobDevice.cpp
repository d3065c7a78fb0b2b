#include "printing/TJobDevice.h"

#include "printing/TCardLayout.h"

TJobDevice::~TJobDevice() = default;

QPageSize TJobDevice::PageSizeOf(int papersize)
{
    return QPageSize(papersize == TCardLayout::PapersizeLetter ? QPageSize::Letter : QPageSize::A4);
}

QString TJobDevice::OutputFileName() const
{
    return QString();
}

bool TJobDevice::ReuseCard(const QSizeF &)
{
    return false;
}

QPointF TJobDevice::ReusedCardCorner() const
{
    return QPointF();
}

// Never called on a device that does not reuse the card.
void TJobDevice::CardDrawn() {}

void TJobDevice::PlaceCard(const QPointF &) {}
