/*
 * Draws circle text: the background and frame first, then each letter of the caption. Each
 * letter's position and turn come from TCircleTextLayout::PlaceLetters, fed with the box and the
 * zoomed font's metrics. On screen the text is painted directly; in print it is recorded into a
 * QPicture and replayed. AssignFrom copies another instance's settings at once.
 */
#include "objects/text/TGPCircleText.h"

#include "core/PropertyBuilder.h"
#include "objects/text/TCircleTextLayout.h"
#include "platform/PictureReplay.h"
#include "platform/TCanvas.h"
#include "platform/TPainterStateGuard.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPicture>

TGPCircleText::TGPCircleText()
{
    // Font changes only report the change; nothing here repaints.
    FFont.OnChange = [this] { Changed(); };
    FFont.SetStyle({TFontStyle::fsBold});
    FFont.SetColor(TColors::clBlack);
    SetBounds(0, 0, 142, 33);
}

const TPropertyTable &TGPCircleText::Properties()
{
    using T = TGPCircleText;
    static const TPropertyTable table(TGGraphicControl::Properties(), {
        Prop::Enumeration("StartingVector", Prop::Methods(&T::StartingVector, &T::SetStartingVector)),
        Prop::Enumeration("Degrees", Prop::Methods(&T::Degrees, &T::SetDegrees)),
        Prop::Reference("PopupMenu", Prop::Methods(&T::PopupMenu, &T::SetPopupMenu)),
        Prop::Nested("Font", &T::FFont),
        Prop::Boolean("Mirror", Prop::Methods(&T::Mirror, &T::SetMirror)),
        Prop::Boolean("DrawLettersAngled", Prop::Methods(&T::DrawLettersAngled, &T::SetDrawLettersAngled)),
        Prop::Enumeration("BorderStyle", Prop::Methods(&T::BorderStyle, &T::SetBorderStyle)),
        Prop::Boolean("ControlTransparent", Prop::Methods(&T::ControlTransparent, &T::SetControlTransparent)),
        Prop::Color("BGColor", Prop::Methods(&T::BGColor, &T::SetBGColor)),
        Prop::String("Caption", Prop::Methods(&T::Caption, &T::SetCaption)),
    });
    return table;
}

QFont TGPCircleText::DrawingFont() const
{
    return FFont.ToQFont(ZoomFactor());
}

void TGPCircleText::Paint(QPainter &painter, const TPaintContext &context)
{
    if (!context.Printing())
        return DrawCircleText(painter);
    // Letters land on the page's pixels the way a recording replays them
    // (fonts are scaled for the replaying device), so the page and the
    // preview's recording print the same.
    QPicture recording;
    {
        // The recorder is scoped so that it ends before the picture is replayed.
        QPainter recorder(&recording);
        DrawCircleText(recorder);
    }
    ReplayPicture(painter, recording);
}

void TGPCircleText::DrawCircleText(QPainter &painter) const
{
    TCanvas canvas(painter);
    // When ControlTransparent is set, the background is not filled.
    if (!FControlTransparent)
        canvas.FillRect(QRect(0, 0, Width(), Height()), FBGColor);
    // The frame is drawn before the letters, so letters crossing the edge cover it.
    if (FBorderStyle == TBorderStyle::bsSingle) {
        canvas.SetPen(TColors::clBlack, TPenStyle::psSolid, 1);
        canvas.SetBrush(TColors::clWhite, TBrushStyle::bsClear);
        canvas.Rectangle(0, 0, Width(), Height());
    }
    PlaceLetters(painter);
}

void TGPCircleText::PlaceLetters(QPainter &painter) const
{
    const TPainterStateGuard state(painter);
    const QFont font = DrawingFont();
    painter.setFont(font);
    painter.setPen(toQColor(colorToRGB(FFont.Color())));
    painter.setBrush(Qt::NoBrush);
    const QFontMetrics metrics(font);
    TCircleTextLayout::TInput input;
    // Counted in UTF-16 code units, the same units FCaption.at takes below.
    input.LetterCount = int(FCaption.size());
    input.Degrees = FDegrees;
    input.StartingVector = FStartingVector;
    input.Mirror = FMirror;
    input.Angled = FDrawLettersAngled;
    input.Box = QSize(Width(), Height());
    input.CellHeight = metrics.ascent() + metrics.descent();
    input.AverageCharWidth = metrics.averageCharWidth();
    // Letters that the layout places outside the box are missing from its result and are not
    // drawn. With mirroring, the indices run backwards.
    for (const TCircleTextLayout::TLetter &letter : TCircleTextLayout::PlaceLetters(input)) {
        // The reference point is the bottom centre of the letter's cell; an
        // angled letter turns about it.
        const QString text = FFont.DrawnText(FCaption.at(letter.Index));
        const TPainterStateGuard letterState(painter);
        painter.translate(letter.Reference);
        // Letters that are not angled stay upright, and the layout then also ignores Mirror.
        if (FDrawLettersAngled)
            painter.rotate(-letter.Escapement / 10.0);
        // Moving half the advance left and one descent up centres the letter on the reference
        // point and stands the bottom of its cell on it.
        painter.drawText(QPointF(-metrics.horizontalAdvance(text) / 2.0, -metrics.descent()), text);
    }
}

void TGPCircleText::BoundsChanged()
{
    TGGraphicControl::BoundsChanged();
    // A zero or negative side is raised to 1; the resized box then passes this check.
    if (Width() < 1 || Height() < 1)
        SetBounds(Left(), Top(), qMax(1, Width()), qMax(1, Height()));
}

void TGPCircleText::ApplyFont(const TFont &font)
{
    FFont.Assign(font);
}

void TGPCircleText::AssignFrom(const TGPCircleText &source)
{
    // Fields are set directly rather than through their setters, so the copy reports no change per
    // property and repaints once at the end. PopupMenu is left as it was.
    FCaption = source.FCaption;
    FFont.Assign(source.FFont);
    FControlTransparent = source.FControlTransparent;
    FBGColor = source.FBGColor;
    FBorderStyle = source.FBorderStyle;
    SetBounds(Left(), Top(), source.Width(), source.Height());
    FStartingVector = source.FStartingVector;
    FDegrees = source.FDegrees;
    FDrawLettersAngled = source.FDrawLettersAngled;
    FMirror = source.FMirror;
    Repaint();
}
