#pragma once

#include "printing/TPrinterNudges.h"

#include <QPageSize>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

class QPainter;
class TReport;

// The printer calibration page: a crosshair 1 inch from the two nearest
// paper edges at each corner, and scales of 1/32 inch from which the user
// reads the left and top margin nudges that make up for the printer's own
// offset, with the instructions in plain words.
//
// The page is printed with the margin nudges applied, as cards are, so that
// once they are right every crosshair lies exactly 1 inch from its edges and
// a second page confirms the setting. The scales do not move with the
// nudges: the mark numbered n lies where the crosshair would be printed with
// a nudge of n, so the crosshair stands on the mark of the value it was
// printed with, and the mark found 1 inch from the paper edge (with a ruler)
// or on the sheet's middle (with a fold) is the value to set. The spacing
// nudges do not apply to a single page and are left out.
class TCalibrationPage
{
public:
    // The distance of every crosshair from its two nearest paper edges.
    static constexpr double CrosshairInset = 1.0;
    // The scales reach as far as the fine-tuning dialog's arrows.
    static constexpr int ScaleRange = 8;

    TCalibrationPage(QPageSize paper, TPrinterNudges nudges);

    const QPageSize &Paper() const { return FPaper; }
    const TPrinterNudges &Nudges() const { return FNudges; }

    // The crosshairs' centres as drawn, in inches from the paper's top-left
    // corner: top left (A), top right (B), bottom left (C), bottom right (D).
    QVector<QPointF> CrosshairCentres() const;
    // The page's title, the paper and nudges it was printed with, and the
    // instructions, one paragraph each.
    QStringList Paragraphs() const;

    // Draws the page on a painter whose unit is the point (1/72 inch),
    // measured from the paper's top-left corner.
    void Paint(QPainter &painter) const;
    // Draws the page on a print job's page.
    void Print(TReport &report) const;

private:
    QSizeF PaperInches() const;
    void PaintCrosshairs(QPainter &painter) const;
    void PaintScales(QPainter &painter) const;
    void PaintText(QPainter &painter) const;

    QPageSize FPaper;
    TPrinterNudges FNudges;
};
