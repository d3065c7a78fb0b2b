/*
 * Switches to 1 on construction and back to the saved zoom on destruction, unless the saved zoom
 * is exactly 1.
 */
#include "core/TZoomGuard.h"

#include <utility>

TZoomGuard::TZoomGuard(float currentZoom, TApplyZoom applyZoom)
    : FZoom(currentZoom), FApplyZoom(std::move(applyZoom))
{
    if (FZoom != 1.0f)
        FApplyZoom(1.0f);
}

TZoomGuard::~TZoomGuard()
{
    if (FZoom != 1.0f)
        FApplyZoom(FZoom);
}
