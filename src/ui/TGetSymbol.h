#pragma once

#include "core/TFont.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// The symbol chooser: every character code 32 to 255 of a symbol font in a
// many-column list, and the font to show and apply.
class TGetSymbol : public QDialog
{
public:
    static constexpr int FirstCode = 32;
    static constexpr int ListFontPixels = 27;

    explicit TGetSymbol(QWidget *parent = nullptr);

    // The object's font: applied on Ok, and its face and style shown.
    void SetSymbolFont(const TFont &font);
    const TFont &SymbolFont() const { return FSelectedFont; }
    // The list's font: the symbol font's face and style at the list's size.
    const TFont &ListFont() const { return FListFont; }
    // The chosen character code, or -1 when no item is selected.
    int SelectedCode() const;
    void SelectCode(int code);

    // Larger list fonts take fewer columns.
    static int ColumnsForPointSize(int points);
    // Face, point size and one style word, italic before bold.
    static QString FontButtonCaption(const TFont &font);

    // The list's columns for its font.
    int Columns() const { return ColumnsForPointSize(FListFont.Size()); }

    QPushButton *Fontbutton;
    QLabel *SelectedChar;
    QListWidget *SymbolList;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ChooseFont();
    void ShowListFont();

    TFont FSelectedFont;
    TFont FListFont;
};
