/*
 * A colour button with a drop-down palette. Construction builds a menu holding a single widget
 * panel: a four-column grid of swatch buttons from the Palette table, then an Other button. This
 * menu is set as the button's own, so a click opens it at once. Choosing a swatch, or a valid
 * colour from QColorDialog, goes through Choose, which shows the colour and then raises OnChange.
 * SetColor only repaints, and FColor is the one state ShowSwatch draws.
 */
#include "ui/TColorButton.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

// Four to a row, as the drop-down shows them.
constexpr TColor Palette[TColorButton::PaletteSize] = {
    0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, //
    0xBFD7BF, 0x000000, 0x00007F, 0x007F00, //
    0x7F0000, 0xEFBF9F, 0xBFBFBF, 0x00FFFF, //
    0xFFFF00, 0xFF00FF, 0xEFF7FF, 0x7F7F7F, //
    0x007F7F, 0x7F7F00, 0x7F007F, 0x9F9F9F,
};

// Fills a pixmap with the colour and outlines its last row and column in grey. A white swatch
// stays visible against a light menu.
QIcon Swatch(TColor color, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(toQColor(colorToRGB(color)));
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return QIcon(pixmap);
}

} // namespace

TColorButton::TColorButton(QWidget *parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(32, 14));
    BuildPalette();
    ShowSwatch();
}

TColor TColorButton::PaletteColor(int index)
{
    // Any index outside 0..19 gives black instead of reading outside the table.
    return index >= 0 && index < PaletteSize ? Palette[index] : TColors::clBlack;
}

void TColorButton::SetColor(TColor color)
{
    FColor = color;
    ShowSwatch();
}

void TColorButton::BuildPalette()
{
    FPalette = new QMenu(this);
    auto *panel = new QWidget(FPalette);
    auto *column = new QVBoxLayout(panel);
    auto *grid = new QGridLayout;
    grid->setSpacing(2);
    for (int index = 0; index < PaletteSize; ++index) {
        auto *entry = new QToolButton(panel);
        entry->setObjectName(QStringLiteral("PaletteColor%1").arg(index));
        entry->setAutoRaise(true);
        entry->setIconSize(QSize(18, 18));
        entry->setIcon(Swatch(Palette[index], QSize(18, 18)));
        const TColor color = Palette[index];
        connect(entry, &QToolButton::clicked, this, [this, color] {
            FPalette->close();
            Choose(color);
        });
        // The index is split by four columns; index 6 lands in row 1, column 2.
        grid->addWidget(entry, index / PaletteColumns, index % PaletteColumns);
    }
    column->addLayout(grid);
    auto *other = new QPushButton(QStringLiteral("&Other"), panel);
    other->setObjectName(QStringLiteral("OtherColor"));
    connect(other, &QPushButton::clicked, this, [this] {
        // The palette is closed before the modal colour dialog opens, so it does not stay open
        // behind it.
        FPalette->close();
        ChooseOther();
    });
    column->addWidget(other);
    auto *action = new QWidgetAction(FPalette);
    action->setDefaultWidget(panel);
    FPalette->addAction(action);
    setMenu(FPalette);
}

void TColorButton::Choose(TColor color)
{
    SetColor(color);
    if (OnChange)
        OnChange(color);
}

void TColorButton::ChooseOther()
{
    // The dialog starts on the current colour. An invalid result means Cancel, which changes
    // neither FColor nor OnChange.
    const QColor color = QColorDialog::getColor(toQColor(colorToRGB(FColor)), window());
    if (color.isValid())
        Choose(fromQColor(color));
}

void TColorButton::ShowSwatch()
{
    setIcon(Swatch(FColor, iconSize()));
}
