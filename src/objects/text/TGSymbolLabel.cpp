#include "objects/text/TGSymbolLabel.h"

#include <QFontMetrics>
#include <QScopedValueRollback>
#include <algorithm>

TGSymbolLabel::TGSymbolLabel()
{
    Font().SetName(QStringLiteral("WingDings"));
    Font().SetSize(24);
    SetCaption(QStringLiteral("["));
}

QSize TGSymbolLabel::SymbolSize() const
{
    const QFontMetrics metrics(DrawingFont());
    const TLabelLayout &layout = LastLayout();
    const int right = std::max({layout.TextOrigin.x(), layout.ShadowOrigin.x(), layout.HighlightOrigin.x()});
    const int bottom = std::max({layout.TextOrigin.y(), layout.ShadowOrigin.y(), layout.HighlightOrigin.y()});
    return QSize(int(1.1 * metrics.horizontalAdvance(Font().DrawnText(Caption()))) + right,
                 int(1.1 * (metrics.ascent() + metrics.descent())) + bottom);
}

// A new box lays the text out afresh, and the layout's shadow room counts in
// the size: a few passes settle any real symbol, while a damaged one (an
// empty character, a shadow deeper than the box) could otherwise swing
// between two sizes for ever.
void TGSymbolLabel::FitToSymbol()
{
    constexpr int MaxPasses = 4;
    if (FFitting)
        return;
    const QScopedValueRollback<bool> fitting(FFitting, true);
    for (int pass = 0; pass < MaxPasses; ++pass) {
        const QSize size = SymbolSize();
        if (size == QSize(Width(), Height()))
            return;
        SetBounds(Left(), Top(), size.width(), size.height());
    }
}

void TGSymbolLabel::BoundsChanged()
{
    TGBaseLabel::BoundsChanged();
    if (!IsLoading() && Design())
        FitToSymbol();
}

void TGSymbolLabel::ApplyFont(const TFont &) {}
