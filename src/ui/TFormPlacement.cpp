#include "ui/TFormPlacement.h"

#include "settings/TSettingsFile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

QScreen *screenOf(const QWidget &form)
{
    QScreen *screen = form.screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

QRect screenRect(const QWidget &form)
{
    QScreen *screen = screenOf(form);
    return screen ? screen->geometry() : QRect();
}

// Integer division truncates toward zero, as the placement arithmetic always
// has, so a dialog larger than its owner shifts by the same pixel.
QPoint centredOver(const QRect &outer, const QSize &size)
{
    return QPoint(outer.x() + (outer.width() - size.width()) / 2, outer.y() + (outer.height() - size.height()) / 2);
}

} // namespace

int TFormPlacement::ScreenPixelsPerInch(const QWidget &form)
{
    QScreen *screen = screenOf(form);
    return screen ? int(std::lround(screen->logicalDotsPerInch())) : 96;
}

void TFormPlacement::SaveFormPlacement(const QWidget &form, const QString &className, const TSettingsFile &settings)
{
    const bool maximized = form.isMaximized();
    const QRect normal = maximized ? form.normalGeometry() : form.geometry();
    settings.SavePlacement(className, ScreenPixelsPerInch(form), TWindowPlacement::FromRect(normal, maximized));
}

void TFormPlacement::RestoreFormPlacement(QWidget &form, const QString &className, const TSettingsFile &settings)
{
    const TWindowPlacement placement =
        settings.LoadPlacement(className, ScreenPixelsPerInch(form), form.isMaximized());
    if (placement.Maximized) {
        form.setWindowState(form.windowState() | Qt::WindowMaximized);
        return;
    }
    QRect rect = placement.Rect();
    if (!placement.IsStored()) {
        CenterForm(form, nullptr);
        rect = form.geometry();
    }
    form.setGeometry(TWindowPlacement::KeptOnScreen(rect, screenRect(form).size()));
}

void TFormPlacement::CenterForm(QWidget &form, const QWidget *mainWindow)
{
    // A dialog that was never sized gets its size from its layout when it is
    // first shown; take that size now, or the centring uses a default size.
    if (!form.isVisible() && !form.testAttribute(Qt::WA_Resized))
        form.adjustSize();
    const bool overMainWindow = mainWindow && mainWindow != &form && !mainWindow->isMaximized();
    const QRect outer = overMainWindow ? mainWindow->frameGeometry() : screenRect(form);
    const QSize size = form.frameGeometry().size();
    const QScreen *screen = overMainWindow ? screenOf(*mainWindow) : screenOf(form);
    form.move(KeptInside(centredOver(outer, size), size, screen ? screen->availableGeometry() : QRect()));
}

QPoint TFormPlacement::KeptInside(QPoint topLeft, QSize size, const QRect &area)
{
    if (area.isEmpty())
        return topLeft;
    // A form larger than the area keeps its top-left corner (and title bar) in it.
    const int x = std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height()));
    return QPoint(x, y);
}
