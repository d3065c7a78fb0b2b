#include "objects/text/TGSymbolLabel.h"

#include <QFontMetrics>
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

void TGSymbolLabel::FitToSymbol()
{
    const QSize size = SymbolSize();
    if (size != QSize(Width(), Height()))
        SetBounds(Left(), Top(), size.width(), size.height());
}

void TGSymbolLabel::BoundsChanged()
{
    TGBaseLabel::BoundsChanged();
    if (!IsLoading() && Design())
        FitToSymbol();
}

void TGSymbolLabel::ApplyFont(const TFont &) {}
