/*
 * Declares circle text whose properties are fields, each setter going through Update. Drawing runs
 * from Paint to DrawCircleText for the background and frame, then to PlaceLetters for the letters.
 */
#pragma once

#include "core/Enumerations.h"
#include "core/TFont.h"
#include "core/TGGraphicControl.h"
#include "platform/TColor.h"

#include <QFont>
#include <QString>

// Text set letter by letter along a circular arc inside the box.
class TGPCircleText : public TGGraphicControl
{
public:
    QUANDREL_KIND(TGPCircleText)

    TGPCircleText();

    TDegrees StartingVector() const { return FStartingVector; }
    void SetStartingVector(TDegrees value) { Update(FStartingVector, value); }
    TDegrees Degrees() const { return FDegrees; }
    void SetDegrees(TDegrees value) { Update(FDegrees, value); }
    // Held only as a property; drawing does not read it.
    QString PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(const QString &value) { Update(FPopupMenu, value); }
    TFont &Font() { return FFont; }
    const TFont &Font() const { return FFont; }
    bool Mirror() const { return FMirror; }
    void SetMirror(bool value) { Update(FMirror, value); }
    bool DrawLettersAngled() const { return FDrawLettersAngled; }
    void SetDrawLettersAngled(bool value) { Update(FDrawLettersAngled, value); }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value) { Update(FBorderStyle, value); }
    bool ControlTransparent() const { return FControlTransparent; }
    void SetControlTransparent(bool value) { Update(FControlTransparent, value); }
    TColor BGColor() const { return FBGColor; }
    void SetBGColor(TColor value) { Update(FBGColor, value); }
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &value) { Update(FCaption, value); }

    void Paint(QPainter &painter, const TPaintContext &context) override;
    void BoundsChanged() override;
    void ApplyFont(const TFont &font) override;
    // Takes every setting of another circle text, its size included: the
    // properties dialog edits a preview and hands the result back so.
    void AssignFrom(const TGPCircleText &source);

private:
    // The font at the control's zoom; its metrics decide where the letters are placed.
    QFont DrawingFont() const;
    void DrawCircleText(QPainter &painter) const;
    void PlaceLetters(QPainter &painter) const;

    // These two feed TCircleTextLayout, where dg360 means a full circle.
    TDegrees FStartingVector = TDegrees::dg180;
    TDegrees FDegrees = TDegrees::dg360;
    QString FPopupMenu;
    TFont FFont;
    // Takes effect only together with DrawLettersAngled, because the layout mirrors only angled
    // letters.
    bool FMirror = false;
    bool FDrawLettersAngled = true;
    TBorderStyle FBorderStyle = TBorderStyle::bsNone;
    // When true, the background is not filled.
    bool FControlTransparent = true;
    TColor FBGColor = TColors::clWhite;
    // These 15 letters on a full circle, more than five, are spread over 355 degrees, one every
    // 355 / 15 ≈ 23.7 degrees.
    QString FCaption = QStringLiteral("ABC DEF GHI JKL");
};
