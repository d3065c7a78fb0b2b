/*
 * Builds and runs the symbol picker: a combo of symbol fonts, sorted without regard to case, and a
 * wrapping grid of one cell for each byte code from 32 to 255. ShowFont refills every cell
 * whenever the font changes, so each code shows what the resolved font draws for it. Character
 * maps the selected row back through Windows-1252 to the character the text stores. Choose wraps
 * the whole exchange and fills its output strings only on Ok with a selection.
 */
#include "ui/TVodirOrizGetSymbol.h"

#include "platform/TSymbolFont.h"
#include "platform/Windows1252.h"
#include "ui/TDialogStrip.h"
#include "ui/TFormPlacement.h"
#include "ui/TMessageBoxes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each cell is 28 by 30 pixels and glyphs use a 20-pixel font. The 15 columns therefore take 15 ×
// 28 = 420 pixels, plus the scroll bar, twice the frame and 2 more pixels.
constexpr int CellWidth = 28;
constexpr int CellHeight = 30;
constexpr int GlyphPixels = 20;

} // namespace

TVodirOrizGetSymbol::TVodirOrizGetSymbol(const QStringList &symbolFonts, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VodirOrizGetSymbol"));
    setWindowTitle(QStringLiteral("Select Symbol"));
    FontList = new QComboBox(this);
    FontList->setObjectName(QStringLiteral("FontList"));
    FontList->setToolTip(QStringLiteral("Select a symbol font set"));
    // The sorted copy feeds both the combo and the search below, so the index found is the combo's
    // row.
    QStringList sorted = symbolFonts;
    sorted.sort(Qt::CaseInsensitive);
    FontList->addItems(sorted);
    const auto wingdings = std::find_if(sorted.cbegin(), sorted.cend(), [](const QString &name) {
        return name.toUpper().contains(QStringLiteral("WINGDING"));
    });
    // Example: fonts Wingdings, Symbol and Webdings sort to Symbol, Webdings, Wingdings and open
    // on row 2; with no name holding "WINGDING" the picker opens on row 0.
    FontList->setCurrentIndex(wingdings != sorted.cend() ? int(wingdings - sorted.cbegin()) : 0);
    auto *caption = new QLabel(QStringLiteral("&Font"), this);
    caption->setBuddy(FontList);

    SymbolGrid = new QListWidget(this);
    SymbolGrid->setObjectName(QStringLiteral("SymbolGrid"));
    SymbolGrid->setFlow(QListView::LeftToRight);
    SymbolGrid->setWrapping(true);
    SymbolGrid->setResizeMode(QListView::Adjust);
    SymbolGrid->setUniformItemSizes(true);
    // A glyph wider than its cell is shown cut, not elided away to nothing.
    SymbolGrid->setTextElideMode(Qt::ElideNone);
    // Fixed cells in a list just wide enough for them: the rows always hold
    // the same number of characters, with room for the scroll bar.
    SymbolGrid->setGridSize(QSize(CellWidth, CellHeight));
    SymbolGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SymbolGrid->setFixedWidth(Columns * CellWidth + SymbolGrid->verticalScrollBar()->sizeHint().width() +
                              2 * SymbolGrid->frameWidth() + 2);
    // Items start empty and ShowFont gives them text. Row r stands for code 32 + r, so row 0 is 32
    // and row 223 is 255.
    for (int code = FirstCode; code < FirstCode + CodeCount; ++code) {
        auto *item = new QListWidgetItem(SymbolGrid);
        item->setTextAlignment(Qt::AlignCenter);
    }
    SymbolGrid->setCurrentRow(0);
    // A new font only rewrites the cells' text, so the selected row, and with it the code, stays
    // the same.
    connect(FontList, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { ShowFont(); });
    // A double click is the user's "Ok" for the character under it.
    connect(SymbolGrid, &QListWidget::itemDoubleClicked, this, [this] { accept(); });

    auto *top = new QHBoxLayout;
    top->addWidget(caption);
    top->addWidget(FontList, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(SymbolGrid, 1);
    layout->addLayout(TDialogStrip::Create(*this, THelp::htSymbol));
    TDialogStrip::OkButton(*this)->setToolTip(QStringLiteral("Copy the selected symbol to the label"));
    TDialogStrip::SetWhatsThis(*FontList, QStringLiteral("The symbol font whose characters are shown."));
    TDialogStrip::SetWhatsThis(*SymbolGrid, QStringLiteral("Click the symbol to use as the text."));
    ShowFont();
    TFormPlacement::CenterForm(*this, parent != nullptr ? parent->window() : nullptr);
}

bool TVodirOrizGetSymbol::Choose(QWidget *parent, const QStringList &symbolFonts, QString &fontName,
                                 QString &character)
{
    // An empty font list ends the choice before any dialog is built, so the picker never opens
    // with an empty combo.
    if (symbolFonts.isEmpty()) {
        TMessageBoxes::ShowInformation(parent, QStringLiteral("No Symbol fonts installed"));
        return false;
    }
    TVodirOrizGetSymbol picker(symbolFonts, parent);
    // Ok with nothing selected counts as no choice, and fontName and character stay as the caller
    // passed them.
    if (picker.exec() != QDialog::Accepted || picker.Character().isEmpty())
        return false;
    fontName = picker.FontName();
    character = picker.Character();
    return true;
}

QString TVodirOrizGetSymbol::FontName() const
{
    return FontList->currentText();
}

QString TVodirOrizGetSymbol::Character() const
{
    const int row = SymbolGrid->currentRow();
    // The current row can remain after the user deselects its item, so selection is checked as
    // well; row -1 means there is no current item.
    if (row < 0 || !SymbolGrid->currentItem()->isSelected())
        return QString();
    // Example: row 0 gives byte 32 and row 223 gives byte 255, each turned by Windows-1252 into
    // the character the text keeps.
    return QString(Windows1252::charOfByte(quint8(FirstCode + row)));
}

// Each code shows the glyph it draws on the card, stand-in fonts included.
void TVodirOrizGetSymbol::ShowFont()
{
    // Resolve may give a family other than the listed name; the grid draws in that family, and
    // Translate turns each code into the character that family needs for the same glyph.
    const TSymbolFont resolved = TSymbolFont::Resolve(FontName());
    QFont face(resolved.Family());
    face.setPixelSize(GlyphPixels);
    SymbolGrid->setFont(face);
    for (int row = 0; row < CodeCount; ++row)
        SymbolGrid->item(row)->setText(resolved.Translate(QString(Windows1252::charOfByte(quint8(FirstCode + row)))));
}
