/*
 * Computes the transform that takes a metafile's logical coordinates to its device: the world
 * transform first, then the window origin is subtracted, the page scale applied and the viewport
 * origin added. The page scale depends on the mapping mode: one to one in MM_TEXT, a fixed
 * units-per-inch ratio against the device's units per inch (with y flipped) for the metric,
 * English and twips modes, and viewport extent over window extent in the isotropic and anisotropic
 * modes. The setters drop out-of-range modes and zero or non-finite extents, so the extent
 * division never divides by zero.
 */
#include "platform/metafile/TGdiMapping.h"

#include <cmath>

namespace {

// Logical units per inch of the fixed mapping modes.
double UnitsPerInch(int mapMode)
{
    switch (mapMode) {
    case Gdi::MM_LOMETRIC: return 254;
    case Gdi::MM_HIMETRIC: return 2540;
    case Gdi::MM_LOENGLISH: return 100;
    case Gdi::MM_HIENGLISH: return 1000;
    case Gdi::MM_TWIPS: return 1440;
    default: return 0;
    }
}

bool TakesExtents(int mapMode)
{
    return mapMode == Gdi::MM_ISOTROPIC || mapMode == Gdi::MM_ANISOTROPIC;
}

bool IsUsableExtent(QSizeF extent)
{
    return extent.width() != 0 && extent.height() != 0 && std::isfinite(extent.width())
        && std::isfinite(extent.height());
}

} // namespace

TGdiMapping::TGdiMapping(QPointF deviceUnitsPerInch) : FDeviceUnitsPerInch(deviceUnitsPerInch)
{
}

void TGdiMapping::SetMapMode(int mode)
{
    // Any mode outside the MM_TEXT to MM_ANISOTROPIC range is ignored and the previous mode stays.
    if (mode >= Gdi::MM_TEXT && mode <= Gdi::MM_ANISOTROPIC)
        FMapMode = mode;
}

void TGdiMapping::SetWindowExtent(QSizeF extent)
{
    // An extent set while a fixed mode is active is dropped, not kept for a later switch to an
    // extent mode.
    if (TakesExtents(FMapMode) && IsUsableExtent(extent))
        FWindowExtent = extent;
}

void TGdiMapping::SetViewportExtent(QSizeF extent)
{
    if (TakesExtents(FMapMode) && IsUsableExtent(extent))
        FViewportExtent = extent;
}

QPointF TGdiMapping::PageScale() const
{
    if (FMapMode == Gdi::MM_TEXT)
        return QPointF(1, 1);
    if (!TakesExtents(FMapMode)) {
        // The fixed modes count y upwards.
        const double units = UnitsPerInch(FMapMode);
        // Example: MM_LOMETRIC (254 units per inch) on a 96-per-inch device gives 96/254, about
        // 0.378 across and -0.378 down, so logical y = 100 lands 37.8 device units above the
        // viewport origin.
        return QPointF(FDeviceUnitsPerInch.x() / units, -FDeviceUnitsPerInch.y() / units);
    }
    double scaleX = FViewportExtent.width() / FWindowExtent.width();
    double scaleY = FViewportExtent.height() / FWindowExtent.height();
    // Example: viewport 200 by 100 over window 100 by 100 gives 2 and 1; isotropic turns both into
    // 1, each keeping its own sign.
    if (FMapMode == Gdi::MM_ISOTROPIC) {
        // One logical unit is as long across as down: the larger scale gives way.
        const double common = std::min(std::abs(scaleX), std::abs(scaleY));
        scaleX = std::copysign(common, scaleX);
        scaleY = std::copysign(common, scaleY);
    }
    return QPointF(scaleX, scaleY);
}

QTransform TGdiMapping::LogicalToDevice() const
{
    const QPointF scale = PageScale();
    const QTransform page = QTransform::fromTranslate(-FWindowOrigin.x(), -FWindowOrigin.y())
        * QTransform::fromScale(scale.x(), scale.y())
        * QTransform::fromTranslate(FViewportOrigin.x(), FViewportOrigin.y());
    // QTransform composes in the order points pass through, so the world transform applies before
    // the page mapping.
    return FWorld * page;
}
