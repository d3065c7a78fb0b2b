/*
 * Draws in inches on a painter: each call converts coordinates through the device mapping and
 * hands them to the canvas or the painter, and most drawing calls do nothing once the job is
 * aborted. Pen widths go through the mapping as well. The text colour is kept apart and set as the
 * pen only when text is drawn, so shapes and text don't share a pen. DrawStretched saves, resets
 * and restores the painter's state around a caller's drawing.
 */
#include "platform/TReport.h"

#include "platform/TPainterStateGuard.h"

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <cmath>

TReport::TReport(QPainter &painter, double dpiX, double dpiY, QPointF deviceOriginInches)
    : FPainter(painter), FCanvas(painter), FMapping(dpiX, dpiY, deviceOriginInches)
{
    // A job starts with a thin black pen and no fill.
    FCanvas.SetPen(TColors::clBlack, TPenStyle::psSolid, 1);
    FCanvas.SetBrush(TColors::clWhite, TBrushStyle::bsClear);
}

int TReport::XI2D(double inches) const
{
    return FMapping.XI2D(inches);
}

int TReport::YI2D(double inches) const
{
    return FMapping.YI2D(inches);
}

QRect TReport::InchRectToDevice(double x1, double y1, double x2, double y2) const
{
    // QRect's point constructor includes both corners, so 1 is taken off: device x 0 to 300 gives
    // columns 0..299, 300 pixels wide.
    return QRect(QPoint(XI2D(x1), YI2D(y1)), QPoint(XI2D(x2) - 1, YI2D(y2) - 1));
}

void TReport::SetPen(TColor color, TPenStyle style, int width, TPenMode mode)
{
    FCanvas.SetPen(color, style, FMapping.PenWidth(width), mode);
}

void TReport::SetBrush(TColor color, TBrushStyle style)
{
    FCanvas.SetBrush(color, style);
}

void TReport::Rectangle(double x1, double y1, double x2, double y2)
{
    if (!FAborted)
        FCanvas.Rectangle(XI2D(x1), YI2D(y1), XI2D(x2), YI2D(y2));
}

void TReport::RoundRect(double x1, double y1, double x2, double y2, double ellipseWidth, double ellipseHeight)
{
    if (!FAborted)
        FCanvas.RoundRect(XI2D(x1), YI2D(y1), XI2D(x2), YI2D(y2), int(std::lround(ellipseWidth * FMapping.DpiX())),
                          int(std::lround(ellipseHeight * FMapping.DpiY())));
}

void TReport::Ellipse(double x1, double y1, double x2, double y2)
{
    if (!FAborted)
        FCanvas.Ellipse(XI2D(x1), YI2D(y1), XI2D(x2), YI2D(y2));
}

void TReport::MoveTo(double x, double y)
{
    FCanvas.MoveTo(XI2D(x), YI2D(y));
}

void TReport::LineTo(double x, double y)
{
    if (!FAborted)
        FCanvas.LineTo(XI2D(x), YI2D(y));
}

void TReport::PolygonDevice(const QPolygon &points)
{
    if (!FAborted)
        FCanvas.Polygon(points);
}

void TReport::StretchDraw(double x1, double y1, double x2, double y2, const QImage &bitmap)
{
    if (!FAborted)
        FPainter.drawImage(QRect(QPoint(XI2D(x1), YI2D(y1)), QPoint(XI2D(x2), YI2D(y2))).adjusted(0, 0, -1, -1),
                           bitmap);
}

void TReport::DrawStretched(double x1, double y1, double x2, double y2, const QRectF &sourceRect,
                            const std::function<void(QPainter &)> &draw)
{
    // An empty source rectangle would make the scale factors below divide by zero.
    if (FAborted || sourceRect.isEmpty())
        return;
    const QRectF target(QPointF(XI2D(x1), YI2D(y1)), QPointF(XI2D(x2), YI2D(y2)));
    // The guard restores the caller's pen, brush, font and transform however the drawing ends.
    const TPainterStateGuard state(FPainter);
    // A drawing counts on a fresh painter's defaults (a black pen for text,
    // no brush), not on whatever the report drew last.
    FPainter.setPen(QPen());
    FPainter.setBrush(QBrush());
    FPainter.setFont(QFont());
    FPainter.setBackgroundMode(Qt::TransparentMode);
    FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    FPainter.setOpacity(1.0);
    // Read bottom-up, a source point p lands at topLeft + (p − sourceTopLeft) × scale; e.g. a
    // source 100 wide into a target 300 wide scales by 3.
    FPainter.translate(target.topLeft());
    FPainter.scale(target.width() / sourceRect.width(), target.height() / sourceRect.height());
    FPainter.translate(-sourceRect.topLeft());
    draw(FPainter);
}

void TReport::SetClipPath(const QPainterPath &devicePath)
{
    FPainter.setClipPath(devicePath);
}

void TReport::ClearClip()
{
    FPainter.setClipping(false);
}

void TReport::SetFont(const QFont &font, TColor color)
{
    FPainter.setFont(font);
    FTextColor = color;
}

void TReport::TextOut(double x, double y, const QString &text)
{
    if (FAborted)
        return;
    // The pen is set on each call because shape drawing may have changed it since SetFont;
    // composition is reset so text always draws source-over.
    FPainter.setPen(toQColor(FTextColor));
    FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Metrics for the painter's device give the ascent in device pixels; adding it turns the top
    // edge y into the baseline drawText expects.
    const QFontMetrics metrics(FPainter.font(), FPainter.device());
    FPainter.drawText(QPointF(XI2D(x), YI2D(y) + metrics.ascent()), text);
}
