#pragma once

#include "core/Enumerations.h"

#include <QPoint>
#include <QSize>
#include <vector>

// Where circle text puts each letter and how it turns it. Pure geometry: the
// font enters only as its cell height and average character width.
struct TCircleTextLayout
{
    struct TInput
    {
        int LetterCount = 0;
        TDegrees Degrees = TDegrees::dg360;
        TDegrees StartingVector = TDegrees::dg180;
        bool Mirror = false;
        bool Angled = true;
        QSize Box;
        int CellHeight = 0;        // the font's cell: ascent plus descent
        int AverageCharWidth = 0;
    };

    struct TLetter
    {
        int Index = 0;      // into the text
        QPoint Reference;   // the bottom centre of the letter's cell
        int Escapement = 0; // tenths of a degree counter-clockwise, 0 to 3600
    };

    struct TCircle
    {
        QPoint Centre;
        int Radius = 0;
    };

    // The circle an arc of these degrees starting there runs along, before
    // the letters' height is taken off the radius.
    static TCircle CircleGeometry(TDegrees degrees, TDegrees startingVector, QSize box, int cellHeight,
                                  int averageCharWidth);
    // The letters that fall inside the box, in drawing order.
    static std::vector<TLetter> PlaceLetters(const TInput &input);
};
