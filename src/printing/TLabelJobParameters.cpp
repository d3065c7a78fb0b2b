#include "printing/TLabelJobParameters.h"

#include "printing/TPrinterNudges.h"
#include "printing/TCardLayout.h"

#include <QRectF>
#include <algorithm>
#include <utility>

namespace {

constexpr double NudgeStep = 1.0 / 32.0;
// Crop marks: 1/8 inch lines starting 1/16 inch away from the corner. The
// clearance keeps the marks' thin pen (1/100 inch, rounded to the device's
// pixels) off a neighbouring card's edge.
constexpr double CropMarkGap = 1.0 / 16.0;
constexpr double CropMarkLength = 1.0 / 8.0;
constexpr double CropMarkClearance = 1.0 / 50.0;

using TInterval = std::pair<double, double>;

// What remains of the intervals once [low, high] is taken out of them.
QVector<TInterval> Subtract(const QVector<TInterval> &intervals, double low, double high)
{
    QVector<TInterval> remaining;
    for (const TInterval &interval : intervals) {
        if (high <= interval.first || low >= interval.second) {
            remaining << interval;
            continue;
        }
        if (interval.first < low)
            remaining << TInterval(interval.first, low);
        if (high < interval.second)
            remaining << TInterval(high, interval.second);
    }
    return remaining;
}

} // namespace

TLabelJobParameters TLabelJobParameters::FromLayout(const TCardLayout &layout, const TPrinterNudges &nudges)
{
    TLabelJobParameters parameters;
    parameters.CardHeight = layout.Height;
    parameters.CardWidth = layout.Width;
    parameters.Across = std::clamp(layout.Across, 0, TCardLayout::MaxAcross);
    parameters.Down = std::clamp(layout.Down, 0, TCardLayout::MaxDown);
    parameters.Top = layout.TopMargin + nudges.TopMarginNudge * NudgeStep;
    parameters.Left = layout.LeftMargin + nudges.LeftMarginNudge * NudgeStep;
    parameters.HPitch = layout.HPitch + nudges.HorizontalSpacing * NudgeStep;
    parameters.VPitch = layout.VPitch + nudges.VerticalSpacing * NudgeStep;
    return parameters;
}

QPointF TLabelJobParameters::CardOrigin(int row, int column) const
{
    return QPointF(column * HPitch + Left, row * VPitch + Top);
}

QVector<QLineF> TLabelJobParameters::CropMarkLines(int row, int column) const
{
    QVector<QRectF> cards;
    for (int r = 0; r < Down; ++r)
        for (int c = 0; c < Across; ++c)
            cards << QRectF(CardOrigin(r, c), QSizeF(CardWidth, CardHeight))
                         .adjusted(-CropMarkClearance, -CropMarkClearance, CropMarkClearance, CropMarkClearance);
    // A line along an edge: at `level` across it, from `start` to `end`
    // along it, horizontal or vertical.
    QVector<QLineF> lines;
    const auto addLine = [&cards, &lines](bool horizontal, double level, double start, double end) {
        QVector<TInterval> pieces{TInterval(std::min(start, end), std::max(start, end))};
        for (const QRectF &card : cards) {
            const double acrossLow = horizontal ? card.top() : card.left();
            const double acrossHigh = horizontal ? card.bottom() : card.right();
            if (level > acrossLow && level < acrossHigh)
                pieces = horizontal ? Subtract(pieces, card.left(), card.right())
                                    : Subtract(pieces, card.top(), card.bottom());
        }
        for (const TInterval &piece : pieces)
            lines << (horizontal ? QLineF(piece.first, level, piece.second, level)
                                 : QLineF(level, piece.first, level, piece.second));
    };
    const QRectF card(CardOrigin(row, column), QSizeF(CardWidth, CardHeight));
    // Each corner with the directions that lead away from the card.
    for (const auto &[x, outX] : {std::pair(card.left(), -1.0), std::pair(card.right(), 1.0)})
        for (const auto &[y, outY] : {std::pair(card.top(), -1.0), std::pair(card.bottom(), 1.0)}) {
            addLine(true, y, x + outX * CropMarkGap, x + outX * (CropMarkGap + CropMarkLength));
            addLine(false, x, y + outY * CropMarkGap, y + outY * (CropMarkGap + CropMarkLength));
        }
    return lines;
}
