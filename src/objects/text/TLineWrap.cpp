#include "objects/text/TLineWrap.h"

QStringList TLineWrap::Lines(const QStringList &items, int maxWidth, const TMeasure &width)
{
    QStringList lines;
    for (const QString &item : items)
        lines << Lines(item, maxWidth, width);
    return lines;
}

QStringList TLineWrap::Lines(const QString &item, int maxWidth, const TMeasure &width)
{
    QStringList lines;
    QString rest = item;
    while (width(rest) > maxWidth) {
        const qsizetype fitting = FittingLength(rest, maxWidth, width);
        // A space just past the fitting part still breaks there: the spaces
        // at a break are dropped, not carried to either line.
        const qsizetype space = rest.lastIndexOf(u' ', fitting);
        qsizetype end = space > 0 ? space : fitting;
        while (end > 0 && rest.at(end - 1) == u' ')
            --end;
        if (end == 0) // only spaces before the break: the word itself is too wide
            end = fitting;
        qsizetype next = end;
        while (next < rest.size() && rest.at(next) == u' ')
            ++next;
        lines << rest.left(end);
        rest = rest.mid(next);
        if (rest.isEmpty())
            return lines;
    }
    lines << rest;
    return lines;
}

qsizetype TLineWrap::FittingLength(const QString &text, int maxWidth, const TMeasure &width)
{
    qsizetype low = 1;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (width(text.left(middle)) <= maxWidth)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}
