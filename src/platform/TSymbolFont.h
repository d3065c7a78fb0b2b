#pragma once

#include <QString>
#include <QStringList>

// How text in a named font is drawn on this machine. Designs name the two
// classic symbol fonts, "WingDings" and "Symbol", which Linux rarely has:
// when the named face is missing, each character code of that font (its
// Windows-1252 byte) is drawn as its Unicode equivalent in a face that has
// it. Every kind that draws text resolves its face here, so the card, the
// choosers, export, preview and print all show the same glyph and measure
// the same box.
class TSymbolFont
{
public:
    // The resolution for a face name as a design stores it; an empty name
    // draws in Arial, the face of a new font.
    static TSymbolFont Resolve(const QString &family);

    // The family to draw with: the named one, or its stand-in.
    QString Family() const { return FFamily; }
    bool IsSubstituted() const { return FMode != TMode::AsStored; }
    // The text to draw for text stored in the named font.
    QString Translate(const QString &text) const;

    // The symbol fonts a user can pick from here: installed ones under their
    // own names and the substituted ones under the names designs store.
    static QStringList Available();

private:
    enum class TMode {
        AsStored, // the named face is here
        ByTable,  // the stand-in draws each code's Unicode equivalent
        ByCode    // the stand-in keeps the symbol encoding: each code as itself
    };
    QString FFamily;
    TMode FMode = TMode::AsStored;
    const char32_t *FTable = nullptr; // Unicode for codes 0x20..0xFF
};
