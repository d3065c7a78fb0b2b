#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Breaks typed lines into display lines that each fit a width: at the last
// space that keeps the line within it, or inside a word that alone is wider.
// Widths come from the caller, so the same rule serves any font and tests
// can measure in characters.
class TLineWrap
{
public:
    using TMeasure = std::function<int(const QString &)>;

    static QStringList Lines(const QStringList &items, int maxWidth, const TMeasure &width);
    static QStringList Lines(const QString &item, int maxWidth, const TMeasure &width);

private:
    // The length of the longest start of text that fits, at least one
    // character so that every line makes progress.
    static qsizetype FittingLength(const QString &text, int maxWidth, const TMeasure &width);
};
