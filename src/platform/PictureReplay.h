#pragma once

#include "platform/TPainterStateGuard.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPicture>

// Replays a recorded picture in the painter's own coordinates. Replaying
// scales by the device's resolution over the picture's; this undoes that, so
// the painter's transform is the only mapping.
inline void ReplayPicture(QPainter &painter, const QPicture &picture)
{
    const TPainterStateGuard state(painter);
    const QPaintDevice *device = painter.device();
    painter.scale(qreal(picture.logicalDpiX()) / device->logicalDpiX(),
                  qreal(picture.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, picture);
}

// Draws through a recording replayed at once. Text so drawn lands on the
// page's pixels as in a recorded print job (fonts are scaled for the
// replaying device), so the page and the preview's recording agree.
template <class TDraw>
void DrawRecorded(QPainter &painter, TDraw draw)
{
    QPicture recording;
    {
        QPainter recorder(&recording);
        draw(recorder);
    }
    ReplayPicture(painter, recording);
}
