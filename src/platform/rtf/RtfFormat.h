#pragma once

#include <QTextFormat>

// What the RTF reader leaves in a document for the writer beyond Qt's own
// formats.
namespace RtfFormat {

// On text in a symbol font (character set 2): the face name the RTF named.
// The text itself holds the characters to draw, in the face the symbol-font
// substitution chose, so that screen and editor show the right glyphs; the
// writer turns them back into the font's own codes under this name.
constexpr int SymbolFontName = QTextFormat::UserProperty + 1;

}
