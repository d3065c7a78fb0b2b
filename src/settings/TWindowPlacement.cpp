/*
 * Converts between a QRect and the stored edge values, names the settings section for each screen
 * density, and pulls a rectangle back onto a screen.
 */
#include "settings/TWindowPlacement.h"

TWindowPlacement TWindowPlacement::FromRect(const QRect &rect, bool maximized)
{
    TWindowPlacement placement;
    placement.Left = rect.x();
    placement.Top = rect.y();
    // For example, x 10 and width 100 give Right 110, one past the last pixel.
    placement.Right = rect.x() + rect.width();
    placement.Bottom = rect.y() + rect.height();
    placement.Maximized = maximized;
    return placement;
}

QString TWindowPlacement::SectionName(const QString &className, int pixelsPerInch)
{
    QString name = className + QStringLiteral("_Placement");
    // At 96 or below there is no suffix: "Main_Placement" at 96, "Main_Placement120" at 120.
    if (pixelsPerInch > 96)
        name += QString::number(pixelsPerInch);
    return name;
}

QRect TWindowPlacement::KeptOnScreen(const QRect &rect, const QSize &screen)
{
    QRect kept = rect;
    // For example, on an 800-wide screen, x 750 and width 100 move to x 700.
    if (kept.x() + kept.width() > screen.width())
        kept.moveLeft(screen.width() - kept.width());
    // A rectangle 900 wide on an 800-wide screen first goes to -100, then to 1 here.
    if (kept.x() < 0)
        kept.moveLeft(1);
    if (kept.y() + kept.height() > screen.height())
        kept.moveTop(screen.height() - kept.height());
    if (kept.y() < 0)
        kept.moveTop(1);
    return kept;
}
