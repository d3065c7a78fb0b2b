#pragma once

#include <QChar>

// Symbol fonts number their characters by Windows-1252 byte; a design keeps
// a symbol as the character that byte stands for, so codes 128 to 159 map
// through the code page rather than to the control characters of Latin-1.
class TWindows1252
{
public:
    // The character of byte code (0 to 255). The five bytes the code page
    // leaves unassigned stand for the code point of the same number.
    static QChar CharOf(int code);
    // The byte of the character, or -1 when the code page has none.
    static int CodeOf(QChar character);
};
