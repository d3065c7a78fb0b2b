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
