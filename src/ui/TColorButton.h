#pragma once

#include "platform/TColor.h"

#include <QToolButton>
#include <functional>

class QMenu;

// A button showing a colour that drops down a palette of 20 colours in four
// columns and five rows, with "&Other" for any colour through the colour
// dialog. The effect dialogs and the circle text dialog choose their
// colours with it.
class TColorButton : public QToolButton
{
public:
    explicit TColorButton(QWidget *parent = nullptr);

    static constexpr int PaletteColumns = 4;
    static constexpr int PaletteRows = 5;
    static constexpr int PaletteSize = PaletteColumns * PaletteRows;
    // Row by row, left to right.
    static TColor PaletteColor(int index);

    TColor Color() const { return FColor; }
    // Shows the colour without raising OnChange.
    void SetColor(TColor color);

    // Raised when the user chooses a colour.
    std::function<void(TColor)> OnChange;

private:
    void BuildPalette();
    void Choose(TColor color);
    void ChooseOther();
    void ShowSwatch();

    QMenu *FPalette = nullptr;
    TColor FColor = TColors::clBlack;
};
