/*
 * Draws the printer calibration page on a QPainter whose unit is the point. It shows four
 * crosshairs moved by the margin nudges, four scales of 1/32-inch marks fixed to the paper, and
 * word-wrapped instructions. Print hands the painter to Paint, which sets a thin black flat-capped
 * pen and no brush, then draws the crosshairs, the scales and the text in that order. Every
 * drawing helper takes inches and converts them with Points, so the layout constants here are
 * inches while the font sizes are painter units. Only CrosshairCentres and Paragraphs read the
 * paper and the nudges, and PaintScales reads the paper.
 */
#include "printing/TCalibrationPage.h"

#include "platform/TPainterStateGuard.h"
#include "platform/TReport.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <utility>

namespace {

constexpr double PointsPerInch = 72.0;
// One nudge step is 1/32 inch. The crosshair shift and the scale marks both use it, so a nudge of
// n moves a crosshair exactly onto the mark numbered n.
constexpr double NudgeStep = 1.0 / 32.0;
// Crosshair: arms 3/8 inch each way and a ring of 1/8 inch around the centre.
constexpr double CrosshairArm = 0.375;
constexpr double CrosshairRing = 0.125;
// Scale marks: every fourth longest and numbered, every second longer.
constexpr double MarkLength = 0.06;
constexpr double EvenMarkLength = 0.09;
constexpr double NumberedMarkLength = 0.14;
// Where the scales beside crosshair A begin, from the paper's edges.
constexpr double RulerScaleOffset = 1.75;
// The horizontal scale under A lies 1.75 inches down and the vertical one beside A lies 2.5 inches
// across. Both are clear of A's arms, which end at 1.375 inches, and of its letter.
constexpr double VerticalRulerScaleOffset = 2.5;
// The text block leaves the right-hand column to the folding scale.
constexpr double TextTop = 2.45;
// The text starts at the 1-inch inset, so its width is the paper width less 3.4 inches. On Letter
// that is 5.1 inches, ending at 6.1 inches, short of the right-hand fold scale at 7 inches.
constexpr double TextRightMargin = 2.4;
constexpr int TitlePixels = 16;
constexpr int BodyPixels = 10;
constexpr int CaptionPixels = 7;
constexpr int NumberPixels = 6;
// Half a point in painter units, so the lines are half a point thick on paper whatever the
// device's resolution.
constexpr double LineWidthPoints = 0.5;

// Scales inches into the painter's points: (1, 0.5) inch becomes (72, 36).
QPointF Points(QPointF inches)
{
    return inches * PointsPerInch;
}

QRectF Points(const QRectF &inches)
{
    return QRectF(Points(inches.topLeft()), Points(inches.bottomRight()));
}

// Font sizes are in the painter's units, points, whatever the device.
QFont PageFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void DrawLine(QPainter &painter, QPointF from, QPointF to)
{
    painter.drawLine(Points(from), Points(to));
}

void DrawText(QPainter &painter, const QRectF &inches, int flags, const QString &text)
{
    painter.drawText(Points(inches), flags, text);
}

// Only positive values get an explicit sign: 4 gives "+4", -4 gives "-4" and 0 gives "0".
QString SignedNumber(int value)
{
    return value > 0 ? QStringLiteral("+") + QString::number(value) : QString::number(value);
}

// Marks 1/32 inch apart across (horizontal) or down the page, each numbered
// with the nudge a reading there calls for; zero is the mark numbered 0. The
// marks hang below a horizontal scale and to the right of a vertical one;
// the caption, two lines, goes under a horizontal scale and above a
// vertical one.
void DrawScale(QPainter &painter, QPointF zero, bool horizontal, const QString &caption)
{
    // With a range of 8 there are 17 marks, from -8 to +8, reaching 8/32 = 1/4 inch each side of
    // zero. This is the limit the instructions give for a reading beyond the scale.
    const int range = TCalibrationPage::ScaleRange;
    // Maps a distance along the scale and an offset across it to a page point, so one loop serves
    // both orientations. Across is downward for a horizontal scale and rightward for a vertical
    // one.
    const auto along = [&](double distance, double across) {
        return horizontal ? zero + QPointF(distance, across) : zero + QPointF(across, distance);
    };
    DrawLine(painter, along(-range * NudgeStep, 0), along(range * NudgeStep, 0));
    painter.setFont(PageFont(NumberPixels));
    for (int value = -range; value <= range; ++value) {
        // C++ remainders keep the sign, and -8 % 4 and -6 % 2 are both 0, so the pattern is
        // symmetric. The marks at 0, ±4 and ±8 are numbered, ±2 and ±6 are longer, and the odd
        // ones are shortest.
        const bool numbered = value % 4 == 0;
        const double length = numbered ? NumberedMarkLength : value % 2 == 0 ? EvenMarkLength : MarkLength;
        DrawLine(painter, along(value * NudgeStep, 0), along(value * NudgeStep, length));
        if (!numbered)
            continue;
        // Each number box starts 0.02 inch past the tip of the longest mark and is 0.3 by 0.12
        // inch. It is centred on its mark across a horizontal scale and down a vertical one.
        const QPointF tip = along(value * NudgeStep, NumberedMarkLength + 0.02);
        const QRectF box = horizontal ? QRectF(tip.x() - 0.15, tip.y(), 0.3, 0.12)
                                      : QRectF(tip.x(), tip.y() - 0.06, 0.3, 0.12);
        DrawText(painter, box, (horizontal ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter),
                 SignedNumber(value));
    }
    painter.setFont(PageFont(CaptionPixels));
    const double span = range * NudgeStep;
    // The caption box is 1.6 inches wide and centred on zero. Under a horizontal scale it sits 0.3
    // inch below the line, past the numbers. For a vertical scale its bottom is 0.1 inch above the
    // scale's top end (span is 0.25 inch), and bottom alignment keeps both lines against that
    // edge.
    const QRectF captionBox = horizontal ? QRectF(zero.x() - 0.8, zero.y() + 0.3, 1.6, 0.3)
                                         : QRectF(zero.x() - 0.8, zero.y() - span - 0.4, 1.6, 0.3);
    DrawText(painter, captionBox, Qt::AlignHCenter | (horizontal ? Qt::AlignTop : Qt::AlignBottom), caption);
}

QString PaperText(const QPageSize &paper)
{
    // Metric papers show their defined size in millimetres and others their size in inches, each
    // to 4 significant digits. For example, A4 gives "A4 (210 x 297 mm)".
    const bool metric = paper.definitionUnits() == QPageSize::Millimeter;
    const QSizeF size = metric ? paper.definitionSize() : paper.size(QPageSize::Inch);
    return QStringLiteral("%1 (%2 x %3 %4)")
        .arg(paper.key(), QString::number(size.width(), 'g', 4), QString::number(size.height(), 'g', 4),
             metric ? QStringLiteral("mm") : QStringLiteral("in"));
}

} // namespace

TCalibrationPage::TCalibrationPage(QPageSize paper, TPrinterNudges nudges)
    : FPaper(std::move(paper)), FNudges(nudges)
{
}

QSizeF TCalibrationPage::PaperInches() const
{
    return FPaper.size(QPageSize::Inch);
}

QVector<QPointF> TCalibrationPage::CrosshairCentres() const
{
    const QSizeF paper = PaperInches();
    // All four centres move by the same amount. A left nudge of 2 and a top nudge of -1 shift each
    // by (0.0625, -0.03125) inch, so A lands at (1.0625, 0.96875).
    const QPointF nudge(FNudges.LeftMarginNudge * NudgeStep, FNudges.TopMarginNudge * NudgeStep);
    const double left = CrosshairInset;
    const double top = CrosshairInset;
    const double right = paper.width() - CrosshairInset;
    const double bottom = paper.height() - CrosshairInset;
    return {QPointF(left, top) + nudge, QPointF(right, top) + nudge, QPointF(left, bottom) + nudge,
            QPointF(right, bottom) + nudge};
}

QStringList TCalibrationPage::Paragraphs() const
{
    return {
        QStringLiteral("Printer Calibration Page"),
        QStringLiteral("Printed on %1 paper with Left Margin nudge: %2 and Top Margin nudge: %3.")
            .arg(PaperText(FPaper), TPrinterNudges::ValueText(FNudges.LeftMarginNudge),
                 TPrinterNudges::ValueText(FNudges.TopMarginNudge)),
        QStringLiteral("Each crosshair (A, B, C, D) should lie exactly 1 inch (25.4 mm) from the two paper edges "
                       "nearest to it. The numbered scales give the value to set in File > Printer Fine Tuning, "
                       "in 1/32 inch: a positive number n means \"Increase by n/32\"\" (printing moves right or "
                       "down), a negative one \"Decrease by n/32\"\" (printing moves left or up)."),
        QStringLiteral("Left Margin nudge: lay a ruler along the scale under crosshair A with its zero exactly on "
                       "the left edge of the paper. The number of the mark at the ruler's 1 inch line is the value "
                       "to set. Or fold the sheet in half, left edge exactly onto right edge, and read the mark "
                       "where the crease crosses the scale at the bottom of the page."),
        QStringLiteral("Top Margin nudge: lay the ruler along the scale beside crosshair A with its zero exactly "
                       "on the top edge of the paper, and read the mark at its 1 inch line. Or fold the sheet in "
                       "half, top edge exactly onto bottom edge, and read the mark where the crease crosses the "
                       "scale on the right."),
        QStringLiteral("Then print this page again: the crosshairs should now lie 1 inch from the edges, and the "
                       "ruler's 1 inch line and the creases should meet the scales at the crosshairs' lines, on "
                       "the values the page was printed with."),
        QStringLiteral("If crosshair A is right but B, C or D is not 1 inch from its edges, the printer is scaling "
                       "the page: turn off fitting to the page in the printer's settings. A reading beyond the "
                       "scale means that the paper lies more than 1/4 inch off: check the paper guides."),
    };
}

void TCalibrationPage::Print(TReport &report) const
{
    // One inch of the paper is 72 of the page's points.
    report.DrawStretched(0, 0, 1, 1, QRectF(0, 0, PointsPerInch, PointsPerInch),
                         [this](QPainter &painter) { Paint(painter); });
}

void TCalibrationPage::Paint(QPainter &painter) const
{
    const TPainterStateGuard state(painter);
    // Flat caps end each line exactly at its coordinates, so mark lengths and crosshair arms are
    // not lengthened by half the pen width.
    QPen pen(Qt::black, LineWidthPoints);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // With no brush the rings are outlines only and do not cover the arms.
    painter.setBrush(Qt::NoBrush);
    PaintCrosshairs(painter);
    PaintScales(painter);
    PaintText(painter);
}

void TCalibrationPage::PaintCrosshairs(QPainter &painter) const
{
    const QVector<QPointF> centres = CrosshairCentres();
    // Each crosshair's letter sits away from the page's middle.
    const QPointF outwards[] = {QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)};
    const QString letters[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    painter.setFont(PageFont(BodyPixels, true));
    for (int i = 0; i < centres.size(); ++i) {
        const QPointF centre = centres[i];
        DrawLine(painter, centre - QPointF(CrosshairArm, 0), centre + QPointF(CrosshairArm, 0));
        DrawLine(painter, centre - QPointF(0, CrosshairArm), centre + QPointF(0, CrosshairArm));
        // The centre-and-radii overload draws a circle of radius 1/8 inch, which is 9 points.
        painter.drawEllipse(Points(centre), CrosshairRing * PointsPerInch, CrosshairRing * PointsPerInch);
        const QPointF letter = centre + outwards[i] * 0.3;
        DrawText(painter, QRectF(letter - QPointF(0.15, 0.1), QSizeF(0.3, 0.2)), Qt::AlignCenter, letters[i]);
    }
}

void TCalibrationPage::PaintScales(QPainter &painter) const
{
    const QSizeF paper = PaperInches();
    // The ruler scales put their zero on A's unnudged lines: the horizontal one at x = 1 inch, the
    // vertical one at y = 1 inch. A ruler's 1-inch line therefore meets the mark of the nudge
    // needed.
    DrawScale(painter, QPointF(CrosshairInset, RulerScaleOffset), true,
              QStringLiteral("Left Margin nudge\nruler from the left edge"));
    DrawScale(painter, QPointF(VerticalRulerScaleOffset, CrosshairInset), false,
              QStringLiteral("Top Margin nudge\nruler from the top edge"));
    // The fold scales put zero on the sheet's middle, so a crease falls on the value to set. The
    // horizontal one lies 1 inch above the bottom edge and the vertical one 1.5 inches from the
    // right edge.
    DrawScale(painter, QPointF(paper.width() / 2, paper.height() - CrosshairInset), true,
              QStringLiteral("Left Margin nudge\nfold left edge onto right edge"));
    DrawScale(painter, QPointF(paper.width() - 1.5, paper.height() / 2), false,
              QStringLiteral("Top Margin nudge\nfold top edge onto bottom edge"));
}

void TCalibrationPage::PaintText(QPainter &painter) const
{
    const QStringList paragraphs = Paragraphs();
    const double width = PaperInches().width() - CrosshairInset - TextRightMargin;
    double top = TextTop;
    for (int i = 0; i < paragraphs.size(); ++i) {
        // The first paragraph is the title, set bold at 16; the rest are plain at 10.
        painter.setFont(PageFont(i == 0 ? TitlePixels : BodyPixels, i == 0));
        // The box's 3-inch height only bounds the paragraph. The next paragraph's place comes from
        // the measured height, not from the box.
        const QRectF box = Points(QRectF(CrosshairInset, top, width, 3.0));
        const QRectF used = painter.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, paragraphs[i]);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, paragraphs[i]);
        // The measured height is converted back to inches and 0.12 inch is added between
        // paragraphs. A paragraph 1 inch tall starting at 2.45 puts the next one at 3.57.
        top += used.height() / PointsPerInch + 0.12;
    }
}
