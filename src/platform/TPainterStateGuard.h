#pragma once

#include <QPainter>

// Saves a painter's state and restores it when the scope ends, however it
// ends, so that a drawing step never leaks its pen, clip or transform.
class TPainterStateGuard
{
public:
    explicit TPainterStateGuard(QPainter &painter) : FPainter(painter) { FPainter.save(); }
    ~TPainterStateGuard() { FPainter.restore(); }
    TPainterStateGuard(const TPainterStateGuard &) = delete;
    TPainterStateGuard &operator=(const TPainterStateGuard &) = delete;

private:
    QPainter &FPainter;
};
