#pragma once

#include <functional>

// Puts a design at 100 % for the guard's life and gives it back the zoom it
// had however the scope is left, an exception included. Designs are written,
// read, printed and exported from their unzoomed positions.
//
// The zoom goes through the given function: the design's own SetZoom for a
// design nobody shows, or a view's, which also resizes the card on screen.
// Either way the change is not reported as a change of the design: the
// design keeps zooming apart from the changes the user should save.
class TZoomGuard
{
public:
    using TApplyZoom = std::function<void(float)>;

    // Nothing happens, now or at the end, when the design is at 100 % already.
    TZoomGuard(float currentZoom, TApplyZoom applyZoom);
    ~TZoomGuard();
    TZoomGuard(const TZoomGuard &) = delete;
    TZoomGuard &operator=(const TZoomGuard &) = delete;

private:
    float FZoom;
    TApplyZoom FApplyZoom;
};
