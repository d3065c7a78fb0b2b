/*
 * Carries out the drawing calls of the metafile players on a QPainter and holds the GDI state they
 * change. Each figure is built as a QPainterPath in logical units and passed to Output, which maps
 * it through the current logical-to-device transform and either draws it at once or, between
 * BeginPath and EndPath, adds it to FPath for a later fill, stroke, widen or clip selection. The
 * painter carries a frame-to-target transform set once in the constructor, so device units here
 * are the frame's units. SaveState and RestoreState copy the whole TGdiState; the clip is a list
 * of device areas, laid again on a fresh painter state whenever it or the state changes.
 */
#include "platform/metafile/TMetafileCanvas.h"

#include "platform/metafile/TGdiTextLayout.h"

#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>

namespace {

// Saves beyond this depth are dropped, which bounds the memory a metafile can claim.
constexpr size_t MaxSavedStates = 1024;
// Clip areas beyond this many are left out.
constexpr int MaxClipAreas = 256;
// Glyphs drawn as text are rendered whole by the font engine, which fails
// (and brings the program down) on glyphs an extreme mapping stretches to
// thousands of pixels, or squashes so far one way that their ink rounds to
// no rows at all (an em a pixel and a half high under a stretch of a
// thousand did). Such text is filled as outlines, which are exact at any
// mapping; the font engine keeps the text any reader could read.
constexpr double MaxTextGlyphPixels = 2048;
// An em under this many device pixels, or one side of it more than MaxTextStretch times the other,
// also switches text to outlines.
constexpr double MinTextEmPixels = 4;
constexpr double MaxTextStretch = 64;
// Pens wider than this many device units are drawn this wide (the widest
// pen Qt accepts).
constexpr double MaxPenWidth = 32767;

bool IsFinite(const QTransform &t)
{
    // A transform that cannot be inverted also fails, as it flattens figures and TextOut needs its
    // inverse.
    return std::isfinite(t.m11()) && std::isfinite(t.m12()) && std::isfinite(t.m21()) && std::isfinite(t.m22())
        && std::isfinite(t.dx()) && std::isfinite(t.dy()) && t.isInvertible();
}

Qt::BrushStyle HatchPattern(quint32 hatch)
{
    switch (hatch) {
    case Gdi::HS_VERTICAL: return Qt::VerPattern;
    case Gdi::HS_FDIAGONAL: return Qt::FDiagPattern;
    case Gdi::HS_BDIAGONAL: return Qt::BDiagPattern;
    case Gdi::HS_CROSS: return Qt::CrossPattern;
    case Gdi::HS_DIAGCROSS: return Qt::DiagCrossPattern;
    default: return Qt::HorPattern;
    }
}

Qt::PenStyle DashStyle(quint32 style)
{
    // PS_ALTERNATE is drawn as dots; PS_NULL, inside-frame and unknown styles come out solid here.
    switch (style & Gdi::PS_STYLE_MASK) {
    case Gdi::PS_DASH: return Qt::DashLine;
    case Gdi::PS_DOT:
    case Gdi::PS_ALTERNATE: return Qt::DotLine;
    case Gdi::PS_DASHDOT: return Qt::DashDotLine;
    case Gdi::PS_DASHDOTDOT: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

Qt::PenCapStyle CapStyle(quint32 style)
{
    switch (style & Gdi::PS_ENDCAP_MASK) {
    case Gdi::PS_ENDCAP_SQUARE: return Qt::SquareCap;
    case Gdi::PS_ENDCAP_FLAT: return Qt::FlatCap;
    default: return Qt::RoundCap;
    }
}

Qt::PenJoinStyle JoinStyle(quint32 style)
{
    switch (style & Gdi::PS_JOIN_MASK) {
    case Gdi::PS_JOIN_BEVEL: return Qt::BevelJoin;
    case Gdi::PS_JOIN_MITER: return Qt::MiterJoin;
    default: return Qt::RoundJoin;
    }
}

QPainter::CompositionMode PenComposition(int rasterOp)
{
    // R2_BLACK and R2_WHITE fall to source-over here; MakePen and MakeBrush change the colour for
    // them instead.
    switch (rasterOp) {
    case Gdi::R2_NOTCOPYPEN: return QPainter::RasterOp_NotSource;
    case Gdi::R2_NOT: return QPainter::RasterOp_NotDestination;
    case Gdi::R2_XORPEN: return QPainter::RasterOp_SourceXorDestination;
    case Gdi::R2_MASKPEN: return QPainter::RasterOp_SourceAndDestination;
    case Gdi::R2_MERGEPEN: return QPainter::RasterOp_SourceOrDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

QPainter::CompositionMode BitmapComposition(quint32 rasterOp)
{
    switch (rasterOp) {
    case Gdi::SRCPAINT: return QPainter::RasterOp_SourceOrDestination;
    case Gdi::SRCAND: return QPainter::RasterOp_SourceAndDestination;
    case Gdi::SRCINVERT: return QPainter::RasterOp_SourceXorDestination;
    case Gdi::SRCERASE: return QPainter::RasterOp_SourceAndNotDestination;
    case Gdi::NOTSRCCOPY: return QPainter::RasterOp_NotSource;
    case Gdi::NOTSRCERASE: return QPainter::RasterOp_NotSourceAndNotDestination;
    case Gdi::MERGEPAINT: return QPainter::RasterOp_NotSourceOrDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

bool IsRasterOp(QPainter::CompositionMode mode)
{
    // Relies on Qt's enum order, in which every raster operation comes at or after
    // RasterOp_SourceOrDestination.
    return mode >= QPainter::RasterOp_SourceOrDestination;
}

QPainterPath RectPath(const QRectF &box)
{
    QPainterPath path;
    path.addRect(box.normalized());
    return path;
}

// The angle, in degrees counterclockwise from 3 o'clock, at which the line
// from the box's centre through point crosses the box's ellipse.
double AngleOnEllipse(const QRectF &box, QPointF point)
{
    const QPointF centre = box.center();
    // Dividing by the half-axes gives the ellipse's own parameter angle, not the point's geometric
    // angle; dy is negated so angles run counterclockwise on a y-down plane. Example: box (0, 0,
    // 100, 50) and point (100, 0) give dx 1, dy -1 and 45 degrees.
    const double dx = (point.x() - centre.x()) / (box.width() / 2);
    const double dy = (point.y() - centre.y()) / (box.height() / 2);
    if (dx == 0 && dy == 0)
        return 0;
    return std::atan2(-dy, dx) * 180 / M_PI;
}

// From start to end in the positive (counterclockwise) sense, in (0, 360];
// equal angles make a whole ellipse, as on Windows.
double PositiveSweep(double from, double to)
{
    // Example: from 350 to 10, fmod gives -340 and adding 360 gives 20; from 90 to 90 it gives 0,
    // hence 360.
    double sweep = std::fmod(to - from, 360.0);
    if (sweep <= 0)
        sweep += 360;
    return sweep;
}

bool NeedsOutline(const QTransform &toDevice, const QFont &font)
{
    const QPointF origin = toDevice.map(QPointF(0, 0));
    // How long one reference em becomes on the device across and down, rotation and skew included.
    const double across = QLineF(origin, toDevice.map(QPointF(font.pixelSize(), 0))).length();
    const double down = QLineF(origin, toDevice.map(QPointF(0, font.pixelSize()))).length();
    const double longer = std::max(across, down);
    const double shorter = std::min(across, down);
    return longer > MaxTextGlyphPixels || shorter < MinTextEmPixels || longer > shorter * MaxTextStretch;
}

} // namespace

TMetafileCanvas::TMetafileCanvas(QPainter &painter, const QRectF &frame, const QRectF &target,
                                 QPointF deviceUnitsPerInch)
    : FPainter(painter), FDeviceUnitsPerInch(deviceUnitsPerInch)
{
    // The state's mapping needs the device resolution for the fixed mapping modes.
    FState.Mapping = TGdiMapping(deviceUnitsPerInch);
    // The target clip and the frame-to-target transform are set after this outer saved state and
    // before FClipState, so each metafile clip laid on FClipState stays inside the target.
    FTargetState.emplace(FPainter);
    FPainter.setClipRect(target, Qt::IntersectClip);
    // Example: frame (0, 0, 1000, 500) into target (10, 10, 200, 100) scales by 0.2 both ways and
    // shifts by 10.
    const QTransform frameToTarget = QTransform::fromTranslate(-frame.left(), -frame.top())
        * QTransform::fromScale(target.width() / frame.width(), target.height() / frame.height())
        * QTransform::fromTranslate(target.left(), target.top());
    FPainter.setTransform(frameToTarget, true);
    // The whole frame, used as the outer ring when a clip area is excluded.
    FWholeDevice = RectPath(frame);
    FClipState.emplace(FPainter);
    // Raster operations are used only when the paint engine reports them; otherwise every caller
    // falls back to source-over.
    FRasterOps = FPainter.paintEngine() && FPainter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
}

TMetafileCanvas::~TMetafileCanvas() = default;

void TMetafileCanvas::SaveState()
{
    if (FSaved.size() < MaxSavedStates)
        FSaved.push_back(FState);
}

void TMetafileCanvas::RestoreState(int which)
{
    const qint64 depth = qint64(FSaved.size());
    // A negative argument counts back from the latest save, a positive one gives the depth from
    // the bottom. Example: with three saves, -1 restores index 2 and drops it; 2 restores index 1
    // and drops it and every later save.
    const qint64 keep = which < 0 ? depth + which : qint64(which) - 1;
    // Zero and depths out of range leave state and saves untouched.
    if (which == 0 || keep < 0 || keep >= depth)
        return;
    FState = FSaved[size_t(keep)];
    FSaved.resize(size_t(keep));
    // The restored clip has to be laid on the painter again, since the painter still holds the old
    // one.
    ApplyClip();
}

QPointF TMetafileCanvas::DeviceScale() const
{
    const QTransform toDevice = LogicalToDevice();
    const QPointF origin = toDevice.map(QPointF(0, 0));
    // Lengths rather than components, so a rotation does not shrink the scale used for pen widths
    // and text size.
    return QPointF(QLineF(origin, toDevice.map(QPointF(1, 0))).length(),
                   QLineF(origin, toDevice.map(QPointF(0, 1))).length());
}

double TMetafileCanvas::DeviceLength(double logical) const
{
    return std::abs(logical) * DeviceScale().x();
}

QPainterPath TMetafileCanvas::ToDevice(const QPainterPath &logical) const
{
    return LogicalToDevice().map(logical);
}

// ---- output of figures ----

void TMetafileCanvas::Output(const QPainterPath &logical, TFigure figure)
{
    const QTransform toDevice = LogicalToDevice();
    // A non-finite or singular mapping draws nothing rather than passing NaNs or a collapsed shape
    // to the painter.
    if (!IsFinite(toDevice))
        return;
    const QPainterPath device = toDevice.map(logical);
    if (!FPathOpen) {
        DrawDevicePath(device, figure == TFigure::fgClosed, true);
        return;
    }
    // A continued figure that starts where the open path ended is joined to its last subpath, so a
    // chain of LineTo calls becomes one polyline with proper joins; a move, a closed figure or a
    // gap starts a new subpath.
    const bool joins = figure == TFigure::fgContinued && !FPathNeedsMove && !device.isEmpty()
        && QLineF(FPath.currentPosition(), device.elementAt(0)).length() < 1e-9;
    if (joins)
        FPath.connectPath(device);
    else
        FPath.addPath(device);
    // After a closed figure the next continued figure must not connect to it.
    FPathNeedsMove = figure == TFigure::fgClosed;
}

QPen TMetafileCanvas::MakePen() const
{
    const TGdiPen &pen = FState.Pen;
    if ((pen.Style & Gdi::PS_STYLE_MASK) == Gdi::PS_NULL)
        return QPen(Qt::NoPen);
    QPen result(pen.Color);
    // The width in device units, capped; a logical width of 0 stays a cosmetic Qt pen of width 0.
    double width = DeviceLength(pen.Width);
    if (!std::isfinite(width))
        width = 0;
    width = std::min(width, MaxPenWidth);
    const bool thin = pen.Width == 0 || width <= 1;
    result.setWidthF(pen.Width == 0 ? 0 : width);
    result.setCapStyle(CapStyle(pen.Style));
    result.setJoinStyle(JoinStyle(pen.Style));
    // Wide pens made the simple way draw solid whatever their style.
    if (thin || (pen.Style & Gdi::PS_GEOMETRIC)) {
        // User dashes are logical lengths but Qt counts dashes in pen widths, so each is divided
        // by the device width (at least 1) and kept above zero; an odd count is made even by
        // repeating the last. Example: dashes 10 and 5 at width 2 and scale 1 give 5 and 2.5.
        if ((pen.Style & Gdi::PS_STYLE_MASK) == Gdi::PS_USERSTYLE && !pen.UserDashes.isEmpty()) {
            QVector<qreal> dashes;
            const double unit = qMax(width, 1.0);
            for (qreal dash : pen.UserDashes)
                dashes.append(qMax<qreal>(DeviceLength(dash) / unit, 0.01));
            if (dashes.size() % 2)
                dashes.append(dashes.last());
            result.setDashPattern(dashes);
        } else {
            result.setStyle(DashStyle(pen.Style));
        }
    }
    // R2_BLACK and R2_WHITE draw in that colour whatever the pen's.
    if (FState.RasterOp == Gdi::R2_BLACK || FState.RasterOp == Gdi::R2_WHITE)
        result.setColor(FState.RasterOp == Gdi::R2_BLACK ? Qt::black : Qt::white);
    return result;
}

QBrush TMetafileCanvas::MakeBrush(const TGdiBrush &brush) const
{
    // The same raster ops override the brush too, whatever its style.
    if (FState.RasterOp == Gdi::R2_BLACK || FState.RasterOp == Gdi::R2_WHITE)
        return QBrush(FState.RasterOp == Gdi::R2_BLACK ? Qt::black : Qt::white);
    switch (brush.Style) {
    case Gdi::BS_NULL: return QBrush(Qt::NoBrush);
    case Gdi::BS_HATCHED: return QBrush(brush.Color, HatchPattern(brush.Hatch));
    case Gdi::BS_PATTERN:
    case Gdi::BS_DIBPATTERN:
    // A pattern brush without an image fills nothing.
    case Gdi::BS_DIBPATTERNPT: return brush.Pattern.isNull() ? QBrush(Qt::NoBrush) : QBrush(brush.Pattern);
    default: return QBrush(brush.Color);
    }
}

void TMetafileCanvas::ApplyRasterOp()
{
    const QPainter::CompositionMode mode = PenComposition(FState.RasterOp);
    // Raster operations the engine lacks fall back to source-over.
    FPainter.setCompositionMode(IsRasterOp(mode) && !FRasterOps ? QPainter::CompositionMode_SourceOver : mode);
}

void TMetafileCanvas::DrawDevicePath(const QPainterPath &path, bool fill, bool stroke)
{
    // R2_NOP leaves the destination unchanged, so nothing is drawn.
    if (FState.RasterOp == Gdi::R2_NOP)
        return;
    QPainterPath shape = path;
    // The state's polygon fill mode decides how overlapping parts of the figure fill.
    shape.setFillRule(FState.PolyFillMode == Gdi::WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    ApplyRasterOp();
    // Background mode and colour are set for the gaps of dashed pens and hatched brushes.
    FPainter.setBackgroundMode(FState.BackgroundMode == Gdi::OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    FPainter.setBackground(FState.BackgroundColor);
    FPainter.setPen(stroke ? MakePen() : QPen(Qt::NoPen));
    FPainter.setBrush(fill ? MakeBrush(FState.Brush) : QBrush(Qt::NoBrush));
    FPainter.drawPath(shape);
}

void TMetafileCanvas::FillDevicePath(const QPainterPath &path, const QBrush &brush, int compositionMode)
{
    const auto mode = QPainter::CompositionMode(compositionMode);
    // Same fallback as ApplyRasterOp, for a mode the caller chose regardless of the state's raster
    // op.
    FPainter.setCompositionMode(IsRasterOp(mode) && !FRasterOps ? QPainter::CompositionMode_SourceOver : mode);
    FPainter.setBackgroundMode(FState.BackgroundMode == Gdi::OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    FPainter.setBackground(FState.BackgroundColor);
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(brush);
    FPainter.drawPath(path);
}

// ---- figures ----

void TMetafileCanvas::MoveTo(QPointF point)
{
    FState.CurrentPosition = point;
    // The next continued figure in an open path must begin a new subpath.
    FPathNeedsMove = true;
}

void TMetafileCanvas::LineTo(QPointF point)
{
    // Starts at the old current position, so Output can join it to the previous line.
    QPainterPath path(FState.CurrentPosition);
    path.lineTo(point);
    FState.CurrentPosition = point;
    Output(path, TFigure::fgContinued);
}

void TMetafileCanvas::Polyline(const QPolygonF &points)
{
    if (points.size() < 2)
        return;
    QPainterPath path;
    path.addPolygon(points);
    Output(path, TFigure::fgOpen);
}

void TMetafileCanvas::PolylineTo(const QPolygonF &points)
{
    if (points.isEmpty())
        return;
    QPainterPath path(FState.CurrentPosition);
    for (QPointF point : points)
        path.lineTo(point);
    FState.CurrentPosition = points.last();
    Output(path, TFigure::fgContinued);
}

void TMetafileCanvas::PolyBezier(const QPolygonF &points)
{
    if (points.size() < 4)
        return;
    QPainterPath path(points.first());
    // Points after the first come in threes; a trailing group of fewer than three is dropped.
    for (qsizetype i = 1; i + 2 < points.size(); i += 3)
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    Output(path, TFigure::fgOpen);
}

void TMetafileCanvas::PolyBezierTo(const QPolygonF &points)
{
    if (points.size() < 3)
        return;
    QPainterPath path(FState.CurrentPosition);
    qsizetype i = 0;
    for (; i + 2 < points.size(); i += 3)
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    // The loop leaves i just past the last full group, so i - 1 is its end. Example: five points
    // give one curve through points 0 to 2; i ends at 3 and the position becomes point 2.
    FState.CurrentPosition = points[i - 1];
    Output(path, TFigure::fgContinued);
}

void TMetafileCanvas::PolyDraw(const QPolygonF &points, const QByteArray &types)
{
    QPainterPath path(FState.CurrentPosition);
    for (qsizetype i = 0; i < points.size() && i < types.size(); ++i) {
        // The close flag is masked off to find the kind, and applied after the point is added.
        const quint8 type = quint8(types[i]) & ~ptCloseFigure;
        if (type == ptMoveTo) {
            path.moveTo(points[i]);
        } else if (type == ptBezierTo && i + 2 < points.size()) {
            path.cubicTo(points[i], points[i + 1], points[i + 2]);
            // Together with the loop's increment this moves past the curve's three points, so the
            // close test below reads the last point's flag.
            i += 2;
        } else {
            path.lineTo(points[i]);
        }
        if (quint8(types[i]) & ptCloseFigure)
            path.closeSubpath();
    }
    // The current position ends where the drawn path ends, including after a close.
    FState.CurrentPosition = path.currentPosition();
    Output(path, TFigure::fgContinued);
}

void TMetafileCanvas::Polygon(const QPolygonF &points)
{
    if (points.size() < 2)
        return;
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    Output(path, TFigure::fgClosed);
}

void TMetafileCanvas::PolyPolygon(const QVector<QPolygonF> &polygons)
{
    QPainterPath path;
    for (const QPolygonF &polygon : polygons) {
        // Polygons of fewer than two points are skipped; the rest share one path, so the fill rule
        // decides their overlaps.
        if (polygon.size() < 2)
            continue;
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    Output(path, TFigure::fgClosed);
}

void TMetafileCanvas::PolyPolyline(const QVector<QPolygonF> &polylines)
{
    QPainterPath path;
    for (const QPolygonF &polyline : polylines)
        if (polyline.size() >= 2)
            path.addPolygon(polyline);
    Output(path, TFigure::fgOpen);
}

// A pen drawn inside the frame keeps its whole width within the shape's box.
QRectF TMetafileCanvas::InsideFrame(const QRectF &box) const
{
    const QRectF normal = box.normalized();
    // Only inside-frame pens wider than one logical unit shrink the box, by half the width on each
    // side. Example: box 0..100 with width 10 becomes 5..95.
    if ((FState.Pen.Style & Gdi::PS_STYLE_MASK) != Gdi::PS_INSIDEFRAME || FState.Pen.Width <= 1)
        return normal;
    const double half = std::abs(FState.Pen.Width) / 2;
    return normal.adjusted(half, half, -half, -half);
}

void TMetafileCanvas::Rectangle(const QRectF &box)
{
    QPainterPath path;
    path.addRect(InsideFrame(box));
    Output(path, TFigure::fgClosed);
}

void TMetafileCanvas::RoundRect(const QRectF &box, QSizeF corner)
{
    QPainterPath path;
    // GDI's corner size is the corner ellipse's full width and height, while Qt takes radii.
    path.addRoundedRect(InsideFrame(box), std::abs(corner.width()) / 2, std::abs(corner.height()) / 2);
    Output(path, TFigure::fgClosed);
}

void TMetafileCanvas::Ellipse(const QRectF &box)
{
    QPainterPath path;
    path.addEllipse(InsideFrame(box));
    Output(path, TFigure::fgClosed);
}

void TMetafileCanvas::Arc(const QRectF &box, QPointF start, QPointF end, TArcKind kind)
{
    const QRectF ellipse = box.normalized();
    if (ellipse.width() <= 0 || ellipse.height() <= 0)
        return;
    const double startAngle = AngleOnEllipse(ellipse, start);
    const double endAngle = AngleOnEllipse(ellipse, end);
    // The direction holds on the device, so a mapping that turns the picture
    // over turns the logical direction round.
    const bool counterclockwise = FState.ArcDirection != Gdi::AD_CLOCKWISE;
    // The sweep is positive when a counterclockwise arc meets a mapping that keeps orientation, or
    // a clockwise arc meets one with a negative determinant; otherwise it is negative.
    const bool positive = counterclockwise == (LogicalToDevice().determinant() > 0);
    const double sweep = positive ? PositiveSweep(startAngle, endAngle) : -PositiveSweep(endAngle, startAngle);

    QPainterPath path;
    // A pie starts at the centre and an ArcTo at the current position, so the line to the arc's
    // start is part of the figure; a plain arc or chord starts on the ellipse.
    if (kind == TArcKind::akPie)
        path.moveTo(ellipse.center());
    else if (kind == TArcKind::akArcTo)
        path.moveTo(FState.CurrentPosition);
    else
        path.arcMoveTo(ellipse, startAngle);
    path.arcTo(ellipse, startAngle, sweep);
    if (kind == TArcKind::akChord || kind == TArcKind::akPie)
        path.closeSubpath();
    if (kind == TArcKind::akArcTo)
        FState.CurrentPosition = path.currentPosition();
    const bool closed = kind == TArcKind::akChord || kind == TArcKind::akPie;
    Output(path, closed ? TFigure::fgClosed : kind == TArcKind::akArcTo ? TFigure::fgContinued : TFigure::fgOpen);
}

void TMetafileCanvas::AngleArc(QPointF centre, double radius, double startAngle, double sweepAngle)
{
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // arcTo first draws a line from the current position to the arc's start, as an angle arc does.
    QPainterPath path(FState.CurrentPosition);
    path.arcTo(box.normalized(), startAngle, sweepAngle);
    FState.CurrentPosition = path.currentPosition();
    Output(path, TFigure::fgContinued);
}

void TMetafileCanvas::SetPixel(QPointF point, const QColor &colour)
{
    // Pixels are not recorded in an open path.
    if (FPathOpen)
        return;
    const QPointF device = LogicalToDevice().map(point);
    // A one-unit square at the mapped point, in device units.
    FillDevicePath(RectPath(QRectF(device, QSizeF(1, 1))), QBrush(colour), QPainter::CompositionMode_SourceOver);
}

// ---- text ----

void TMetafileCanvas::TextOut(QPointF reference, const QString &text, quint32 options,
                              const std::optional<QRectF> &rect, const QVector<double> &advances)
{
    const QTransform toDevice = LogicalToDevice();
    if (!IsFinite(toDevice))
        return;
    // The opaque rectangle is filled even when the string is empty.
    if (rect && (options & Gdi::ETO_OPAQUE) && !FPathOpen)
        FillDevicePath(toDevice.map(RectPath(*rect)), QBrush(FState.BackgroundColor),
                       QPainter::CompositionMode_SourceOver);
    if (text.isEmpty())
        return;
    const bool updatesPosition = FState.TextAlign & Gdi::TA_UPDATECP;
    // With TA_UPDATECP the reference point is ignored; the text starts at the current position,
    // which then moves by the text's device width along device x, mapped back to logical units.
    const QPointF anchor = toDevice.map(updatesPosition ? FState.CurrentPosition : reference);
    const TGdiTextLayout layout(FState.Font, FState.TextAlign, text, anchor, DeviceScale(),
                                FDeviceUnitsPerInch.y() / 8, advances);
    if (!IsFinite(layout.ToDevice()))
        return;
    if (updatesPosition)
        FState.CurrentPosition = toDevice.inverted().map(anchor + QPointF(layout.DeviceWidth(), 0));

    // Inside a path the text joins it as outlines, and the path's next figure starts a new
    // subpath.
    if (FPathOpen) {
        QPainterPath outline;
        outline.addText(layout.Origin(), layout.Font(), text);
        FPath.addPath(layout.ToDevice().map(outline));
        FPathNeedsMove = true;
        return;
    }
    const TPainterStateGuard state(FPainter);
    // ETO_CLIPPED limits the string to the rectangle, intersected with the current clip.
    if (rect && (options & Gdi::ETO_CLIPPED))
        FPainter.setClipPath(toDevice.map(RectPath(*rect)), Qt::IntersectClip);
    DrawTextLayout(layout, text);
}

void TMetafileCanvas::DrawTextLayout(const TGdiTextLayout &layout, const QString &text)
{
    // Combined with the frame-to-target transform already on the painter, so the outline test
    // below measures real target pixels.
    FPainter.setTransform(layout.ToDevice(), true);
    FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The opaque background covers the cell in layout units before the text is drawn.
    if (FState.BackgroundMode == Gdi::OPAQUE)
        FPainter.fillRect(layout.Cell(), FState.BackgroundColor);
    FPainter.setFont(layout.Font());
    FPainter.setPen(FState.TextColor);
    FPainter.setBackgroundMode(Qt::TransparentMode);
    // Decided once per string, so every character of it is drawn the same way.
    const bool asOutline = NeedsOutline(FPainter.combinedTransform(), layout.Font());
    QPainterPath outline;
    const auto draw = [&](QPointF origin, const QString &characters) {
        if (asOutline)
            outline.addText(origin, layout.Font(), characters);
        else
            FPainter.drawText(origin, characters);
    };
    const QVector<double> &positions = layout.Positions();
    if (positions.isEmpty()) {
        draw(layout.Origin(), text);
    } else {
        // Given advances place each character where the metafile put it.
        for (int i = 0; i < text.size(); ++i) {
            // A surrogate pair is drawn as one character from its first position, and the second
            // half's position is skipped.
            const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
            draw(layout.Origin() + QPointF(positions[i], 0), text.mid(i, pair ? 2 : 1));
            i += pair ? 1 : 0;
        }
    }
    // Outlines are gathered and filled once, in the text colour, under the layout transform.
    if (asOutline)
        FPainter.fillPath(outline, FState.TextColor);
}

// ---- bitmaps ----

void TMetafileCanvas::StretchBitmap(const QRectF &destination, const QImage &image, const QRectF &source,
                                    quint32 rasterOp)
{
    if (FPathOpen || image.isNull() || source.width() == 0 || source.height() == 0)
        return;
    // Maps source pixels onto the logical destination; a negative destination size flips the
    // image.
    const QTransform sourceToLogical = QTransform::fromTranslate(-source.x(), -source.y())
        * QTransform::fromScale(destination.width() / source.width(), destination.height() / source.height())
        * QTransform::fromTranslate(destination.x(), destination.y());
    const QTransform sourceToDevice = sourceToLogical * LogicalToDevice();
    if (!IsFinite(sourceToDevice))
        return;
    const TPainterStateGuard state(FPainter);
    FPainter.setTransform(sourceToDevice, true);
    // The whole image is drawn at its own origin, so the clip in image coordinates keeps only the
    // source rectangle.
    FPainter.setClipRect(source.normalized(), Qt::IntersectClip);
    const QPainter::CompositionMode mode = BitmapComposition(rasterOp);
    FPainter.setCompositionMode(IsRasterOp(mode) && !FRasterOps ? QPainter::CompositionMode_SourceOver : mode);
    // Smooth scaling only for STRETCH_HALFTONE; every other mode keeps hard pixels.
    FPainter.setRenderHint(QPainter::SmoothPixmapTransform, FState.StretchMode == Gdi::STRETCH_HALFTONE);
    FPainter.drawImage(QPointF(0, 0), image);
}

void TMetafileCanvas::PatternBlt(const QRectF &destination, quint32 rasterOp)
{
    if (FPathOpen)
        return;
    const QTransform toDevice = LogicalToDevice();
    if (!IsFinite(toDevice))
        return;
    const QPainterPath area = toDevice.map(RectPath(destination));
    switch (rasterOp) {
    case Gdi::BLACKNESS: FillDevicePath(area, QBrush(Qt::black), QPainter::CompositionMode_SourceOver); break;
    case Gdi::WHITENESS: FillDevicePath(area, QBrush(Qt::white), QPainter::CompositionMode_SourceOver); break;
    // DSTINVERT ignores the brush: white under NotDestination inverts what is already there.
    case Gdi::DSTINVERT: FillDevicePath(area, QBrush(Qt::white), QPainter::RasterOp_NotDestination); break;
    case Gdi::PATINVERT:
        FillDevicePath(area, MakeBrush(FState.Brush), QPainter::RasterOp_SourceXorDestination);
        break;
    default: FillDevicePath(area, MakeBrush(FState.Brush), QPainter::CompositionMode_SourceOver); break;
    }
}

// ---- regions ----

void TMetafileCanvas::FillRegion(const QPainterPath &area, const TGdiBrush &brush)
{
    if (!FPathOpen)
        FillDevicePath(area, MakeBrush(brush), QPainter::CompositionMode_SourceOver);
}

void TMetafileCanvas::FrameRegion(const QPainterPath &area, const TGdiBrush &brush, QSizeF logicalThickness)
{
    if (FPathOpen)
        return;
    QPainterPathStroker stroker;
    const double thickness = DeviceLength(logicalThickness.width());
    // The stroke straddles the outline, so twice the thickness is stroked and clipped to the
    // region, leaving the thickness inside; only the width of the logical size is used, clamped to
    // 1..MaxPenWidth device units.
    stroker.setWidth(2 * std::clamp(std::isfinite(thickness) ? thickness : 1.0, 1.0, MaxPenWidth));
    // The frame lies inside the region.
    const TPainterStateGuard state(FPainter);
    FPainter.setClipPath(area, Qt::IntersectClip);
    FillDevicePath(stroker.createStroke(area), MakeBrush(brush), QPainter::CompositionMode_SourceOver);
}

void TMetafileCanvas::InvertRegion(const QPainterPath &area)
{
    if (!FPathOpen)
        FillDevicePath(area, QBrush(Qt::white), QPainter::RasterOp_NotDestination);
}

// ---- clipping ----

// The clip is kept as areas that the painter intersects itself: set
// operations on paths can take unbounded time on hostile input, while the
// painter's own clipping is bounded by the target's pixels.
void TMetafileCanvas::ApplyClip()
{
    // The outer saved state holds the target's clip and mapping; the
    // metafile's clip is laid on a fresh copy of it.
    FClipState.reset();
    FClipState.emplace(FPainter);
    if (!FState.Clip)
        return;
    // An empty list means nothing is visible, so an empty rectangle clips everything away.
    if (FState.Clip->isEmpty())
        FPainter.setClipRect(QRectF(), Qt::IntersectClip);
    for (const QPainterPath &area : *FState.Clip)
        FPainter.setClipPath(area, Qt::IntersectClip);
}

void TMetafileCanvas::IntersectClipRect(const QRectF &box)
{
    CombineClip(ToDevice(RectPath(box)), Gdi::RGN_AND);
}

void TMetafileCanvas::ExcludeClipRect(const QRectF &box)
{
    CombineClip(ToDevice(RectPath(box)), Gdi::RGN_DIFF);
}

// Intersection and difference are exact. A union or exclusive-or is exact
// when the clip so far is one area and approximated otherwise, by the last
// area; metafiles seldom combine clips that way.
void TMetafileCanvas::CombineClip(const std::optional<QPainterPath> &area, int mode)
{
    if (mode == Gdi::RGN_COPY) {
        // RGN_COPY without an area resets the clip to the whole picture.
        FState.Clip = area ? std::optional<QVector<QPainterPath>>({*area}) : std::nullopt;
    } else if (area) {
        QVector<QPainterPath> areas = FState.Clip ? *FState.Clip : QVector<QPainterPath>{};
        switch (mode) {
        case Gdi::RGN_AND:
            areas.append(*area);
            break;
        case Gdi::RGN_DIFF: {
            // The frame with the area inside it, under odd-even fill, covers the frame minus the
            // area. Example: frame 0..1000 and area 100..200 leave all but that square.
            QPainterPath outside = FWholeDevice;
            outside.addPath(*area);
            outside.setFillRule(Qt::OddEvenFill);
            areas.append(outside);
            break;
        }
        case Gdi::RGN_OR:
        case Gdi::RGN_XOR:
            if (!FState.Clip)
                return; // nothing widens the whole picture
            if (areas.isEmpty()) {
                areas.append(*area);
            } else {
                areas.last().addPath(*area);
                // On the merged path odd-even fill gives the exclusive-or of the two, winding fill
                // their union.
                areas.last().setFillRule(mode == Gdi::RGN_OR ? Qt::WindingFill : Qt::OddEvenFill);
            }
            break;
        default: return;
        }
        // A clip that would exceed MaxClipAreas is not applied, and the previous clip stays.
        if (areas.size() > MaxClipAreas)
            return;
        FState.Clip = areas;
    }
    ApplyClip();
}

void TMetafileCanvas::OffsetClip(QPointF logicalOffset)
{
    if (!FState.Clip)
        return;
    const QTransform toDevice = LogicalToDevice();
    // The offset is mapped as a vector, without the translation, since the clip is held in device
    // units.
    const QPointF offset = toDevice.map(logicalOffset) - toDevice.map(QPointF(0, 0));
    if (!std::isfinite(offset.x()) || !std::isfinite(offset.y()))
        return;
    for (QPainterPath &area : *FState.Clip)
        area.translate(offset);
    ApplyClip();
}

// ---- paths ----

void TMetafileCanvas::BeginPath()
{
    FPath = QPainterPath();
    FPathOpen = true;
    // The path's first figure must not join anything before it.
    FPathNeedsMove = true;
}

void TMetafileCanvas::EndPath()
{
    // FPath is kept for the fill, stroke, widen or clip selection that follows.
    FPathOpen = false;
}

void TMetafileCanvas::AbortPath()
{
    FPath = QPainterPath();
    FPathOpen = false;
}

void TMetafileCanvas::CloseFigure()
{
    if (FPathOpen) {
        FPath.closeSubpath();
        FPathNeedsMove = true;
    }
}

void TMetafileCanvas::FillPath()
{
    // A path still being recorded cannot be drawn, so the call is ignored; drawing a finished path
    // uses it up.
    if (FPathOpen)
        return;
    DrawDevicePath(FPath, true, false);
    FPath = QPainterPath();
}

void TMetafileCanvas::StrokePath()
{
    if (FPathOpen)
        return;
    DrawDevicePath(FPath, false, true);
    FPath = QPainterPath();
}

void TMetafileCanvas::StrokeAndFillPath()
{
    if (FPathOpen)
        return;
    DrawDevicePath(FPath, true, true);
    FPath = QPainterPath();
}

void TMetafileCanvas::SelectClipPath(int mode)
{
    if (FPathOpen)
        return;
    QPainterPath area = FPath;
    // The clip takes the fill mode current when it is selected.
    area.setFillRule(FState.PolyFillMode == Gdi::WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    FPath = QPainterPath();
    CombineClip(area, mode);
}

void TMetafileCanvas::WidenPath()
{
    if (FPathOpen)
        return;
    QPen pen = MakePen();
    // A zero-width pen is widened as one device unit.
    if (pen.widthF() == 0)
        pen.setWidthF(1);
    // The stroke outline replaces the path, ready to fill or to select as a clip.
    FPath = QPainterPathStroker(pen).createStroke(FPath);
}
