/*
 * Resolves each family as stored: name kept, text unchanged, no fonts listed.
 */
#include "platform/TSymbolFont.h"

TSymbolFont TSymbolFont::Resolve(const QString &family)
{
    TSymbolFont result;
    result.FFamily = family;
    return result;
}

QString TSymbolFont::Translate(const QString &text) const
{
    return text;
}

QStringList TSymbolFont::Available()
{
    return {};
}
