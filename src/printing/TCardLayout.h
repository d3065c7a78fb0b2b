#pragma once

#include "core/Enumerations.h"

#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Where the copies of the card sit on a sheet. Lengths are inches measured
// from the physical edges of the paper, held in single precision because the
// printing arithmetic and the stored thousandths were made with that
// precision.
struct TCardLayout
{
    static constexpr int PapersizeLetter = 1;
    static constexpr int PapersizeA4 = 9;
    // The most cards the layout dialog admits across and down a sheet.
    static constexpr int MaxAcross = 10;
    static constexpr int MaxDown = 30;

    // One card stock the layout dialog offers (TCardStocks), or a layout the
    // user saved under a name of their own.
    struct TPredefined
    {
        // The stock's place in the stock file, which the settings file keeps
        // as PredefLayout; -1 for the user's own layouts.
        int Index = -1;
        QString Name;
        QString Maker;
        QString Product;
        QString Description;
        int Papersize = PapersizeLetter;
        float Width = 3.5f;
        float Height = 2.0f;
        float TopMargin = 0.5f;
        float LeftMargin = 0.75f;
        float HPitch = 3.5f;
        float VPitch = 2.0f;
        int Across = 2;
        int Down = 5;
    };

    float Height = 2.0f;
    float Width = 3.5f;
    int Across = 2;
    int Down = 5;
    float TopMargin = 0.5f;
    float LeftMargin = 0.75f;
    float HPitch = 3.5f;
    float VPitch = 2.0f;
    int PredefLayout = 0;
    // The name of the user's own layout last chosen in the dialog; empty when
    // PredefLayout names the choice. Own layouts are kept by name, so that
    // stocks added to the stock file never take their place.
    QString CustomLayout;
    int Papersize = PapersizeLetter;
    bool UseMM = false;

    // The shipped stock at that index of the stock file; null when there is
    // none (an index from a later release's file, or an entry refused).
    static const TPredefined *Predefined(int index);
    // The list entries of the shipped stocks, in file order.
    static QStringList PredefinedNames();
    // Takes the card size, margins, pitches, counts and paper of the stock;
    // PredefLayout itself is left to the caller. False, with the layout left
    // as it was, when there is no stock of that index.
    bool ApplyPredefined(int index);
    void ApplyPredefined(const TPredefined &row);
    // The geometry and paper of this layout under a name of the user's.
    TPredefined AsCustom(const QString &name) const;

    // The first of the four checks that fails, as the message the user sees;
    // empty when the layout is acceptable. Nothing checks that the cards fit
    // on the paper.
    QString ValidationMessage() const;

    // The card on the screen at 100 %, at the design's 96 pixels per inch
    // rounded half to even. The editor zooms its card from this size, and
    // the batch tool draws the default card at it.
    QSize ScreenSize() const;
    // Business cards are rectangles: the editor's card and the batch tool's
    // picture of it take this outline.
    static constexpr TLabelShapeType CardShape = TLabelShapeType::lsRectangle;

    // Code 1 is a Letter sheet; every other code is taken as A4.
    QSizeF PaperSizeInches() const;
    // The entries of the dialog's paper list; the last one is empty.
    static QStringList PaperListEntries();
    // -1 for a code the list has no entry for.
    static int PaperListIndex(int papersize);
    // The code an entry of the paper list stands for; the empty entry and
    // no selection keep the current code.
    static int PapersizeOfListEntry(int entry, int currentPapersize);

    // The settings file keeps lengths in thousandths of an inch, rounded
    // half to even.
    static int ToThousandths(float inches);
    static float FromThousandths(int thousandths);

    static double InchesToMillimetres(double inches);
    static double MillimetresToInches(double millimetres);
    // Millimetre entries are rounded to whole thousandths of an inch when
    // taken over, as fixed-point text of 3 decimals and 7 significant digits
    // read back.
    static float RoundToThousandths(double inches);
    // "#0.0##": one to three decimals.
    static QString FormatInches(double inches);
    // Two decimals.
    static QString FormatMillimetres(double millimetres);

    bool operator==(const TCardLayout &other) const;
    bool operator!=(const TCardLayout &other) const { return !(*this == other); }
};
