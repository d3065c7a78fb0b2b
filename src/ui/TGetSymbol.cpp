/*
 * Builds the symbol chooser: a font strip above a wrapping list with one item per code from
 * FirstCode (32) to 255, so row r stands for code r + 32. Two fonts are kept. FSelectedFont is
 * applied to the object on Ok. FListFont takes its face and style, and its colour only through
 * ChooseFont, at the list's own height. ShowListFont redraws the items, colour, grid and button
 * caption whenever a font changes or the dialog is shown.
 */
#include "ui/TGetSymbol.h"

#include "platform/Windows1252.h"
#include "ui/TDialogStrip.h"
#include "ui/TFontChooser.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The fixed height of each grid cell in pixels; the cell width comes from the viewport width
// divided by the column count.
constexpr int ItemHeight = 30;

} // namespace

TGetSymbol::TGetSymbol(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Choose a Symbol"));
    setFixedSize(474, 327);
    auto *layout = new QVBoxLayout(this);
    auto *strip = new QFrame(this);
    strip->setFrameShape(QFrame::StyledPanel);
    strip->setFixedHeight(37);
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(6, 2, 6, 2);
    auto *caption = new QLabel(QStringLiteral("&Font"), strip);
    Fontbutton = new QPushButton(strip);
    Fontbutton->setObjectName(QStringLiteral("Fontbutton"));
    Fontbutton->setFixedWidth(217);
    caption->setBuddy(Fontbutton);
    SelectedChar = new QLabel(strip);
    SelectedChar->setObjectName(QStringLiteral("SelectedChar"));
    SelectedChar->hide();
    stripLayout->addWidget(caption);
    stripLayout->addWidget(Fontbutton);
    stripLayout->addWidget(SelectedChar);
    stripLayout->addStretch();
    TDialogStrip::SetWhatsThis(*Fontbutton, QStringLiteral("Choose the symbol font and its colour."));

    SymbolList = new QListWidget(this);
    SymbolList->setObjectName(QStringLiteral("SymbolList"));
    // Top-to-bottom flow with wrapping fills each column downward before moving right, and uniform
    // sizes keep every cell the same.
    SymbolList->setFlow(QListView::TopToBottom);
    SymbolList->setWrapping(true);
    SymbolList->setUniformItemSizes(true);
    // A glyph wider than its cell is shown cut, not elided away to nothing.
    SymbolList->setTextElideMode(Qt::ElideNone);
    // This adds 224 empty items, one per code 32..255; ShowListFont fills in their text.
    for (int code = FirstCode; code <= 255; ++code)
        SymbolList->addItem(QString());
    TDialogStrip::SetWhatsThis(*SymbolList, QStringLiteral("Click the symbol to place on the card."));
    layout->addWidget(strip);
    layout->addWidget(SymbolList, 1);
    layout->addLayout(TDialogStrip::Create(*this, THelp::htSymbol));
    connect(Fontbutton, &QPushButton::clicked, this, [this] { ChooseFont(); });

    // The list font starts in this face with its height set from ListFontPixels (27) negated.
    // SetSymbolFont later replaces face and style but keeps this height.
    FListFont.SetName(QStringLiteral("Wingdings"));
    FListFont.SetHeight(-ListFontPixels);
    ShowListFont();
}

void TGetSymbol::SetSymbolFont(const TFont &font)
{
    // Only face and style pass to the list font; the list keeps its own height and colour.
    FSelectedFont.Assign(font);
    FListFont.SetName(font.Name());
    FListFont.SetStyle(font.Style());
    ShowListFont();
}

int TGetSymbol::SelectedCode() const
{
    const int row = SymbolList->currentRow();
    // A current row without a selection also counts as no choice. For example, selected row 3
    // gives code 35.
    return row < 0 || !SymbolList->currentItem()->isSelected() ? -1 : row + FirstCode;
}

void TGetSymbol::SelectCode(int code)
{
    // Codes outside 32..255 are ignored and leave the current row as it was.
    if (code >= FirstCode && code <= 255)
        SymbolList->setCurrentRow(code - FirstCode);
}

int TGetSymbol::ColumnsForPointSize(int points)
{
    // Each pair is (highest point size, columns), and a size takes the first pair whose limit it
    // does not exceed. Sizes below 6 return 1 first. For example, 8 points gives 14, 25 gives 8,
    // 72 gives 2, and anything above 72 falls through to 1.
    const std::pair<int, int> limits[] = {{5, 1}, {10, 14}, {20, 10}, {30, 8}, {40, 6}, {50, 4}, {60, 3}, {72, 2}};
    if (points < 6)
        return 1;
    for (const auto &[highest, columns] : limits)
        if (points <= highest)
            return columns;
    return 1;
}

QString TGetSymbol::FontButtonCaption(const TFont &font)
{
    QString style;
    // Italic wins when both styles are set. A bold-only 12-point Wingdings reads "Wingdings, 12pt
    // Bold ", with a trailing space.
    if (font.Style().contains(TFontStyle::fsItalic))
        style = QStringLiteral("Italic ");
    else if (font.Style().contains(TFontStyle::fsBold))
        style = QStringLiteral("Bold ");
    return QStringLiteral("%1, %2pt %3").arg(font.Name()).arg(font.Size()).arg(style);
}

void TGetSymbol::ChooseFont()
{
    // The chooser edits a copy, so a false return leaves FSelectedFont untouched.
    TFont chosen;
    chosen.Assign(FSelectedFont);
    if (TFontChooser::Choose(this, chosen, true, true)) {
        FSelectedFont.Assign(chosen);
        FListFont.SetName(chosen.Name());
        FListFont.SetColor(chosen.Color());
        FListFont.SetStyle(chosen.Style());
    }
    ShowListFont();
}

// The list's width is final only once the dialog is laid out.
void TGetSymbol::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ShowListFont();
}

void TGetSymbol::ShowListFont()
{
    SymbolList->setFont(FListFont.ToQFont());
    // Each code shows the glyph it draws on the card, stand-in fonts included.
    for (int code = FirstCode; code <= 255; ++code)
        SymbolList->item(code - FirstCode)->setText(FListFont.DrawnText(Windows1252::charOfByte(quint8(code))));
    QPalette palette = SymbolList->palette();
    // The glyph colour reaches the list through its Text palette role.
    palette.setColor(QPalette::Text, toQColor(colorToRGB(FListFont.Color())));
    SymbolList->setPalette(palette);
    // Cell width is the viewport width split over Columns(). For example, a 440-pixel viewport at
    // 14 columns gives 31-pixel cells, and max(1, ...) keeps the width positive in a very narrow
    // viewport.
    SymbolList->setGridSize(QSize(std::max(1, SymbolList->viewport()->width() / Columns()), ItemHeight));
    Fontbutton->setText(FontButtonCaption(FListFont));
}
