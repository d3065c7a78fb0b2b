/*
 * Converts between Windows-1252 byte codes and Unicode: bytes 128 to 159 go through a 32-entry
 * table, every other byte maps to the code point of the same number.
 */
#include "platform/TWindows1252.h"

namespace {

// Bytes 128 to 159; unassigned bytes keep their own number.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QChar TWindows1252::CharOf(int code)
{
    if (code >= 128 && code < 160)
        return QChar(HighControls[code - 128]);
    // Codes outside 0 to 255 keep only their low byte, so 256 gives the character of 0.
    return QChar(char16_t(code & 0xFF));
}

int TWindows1252::CodeOf(QChar character)
{
    const char16_t unicode = character.unicode();
    // The table is searched first, so each byte from 128 to 159 is found through its own entry.
    for (int i = 0; i < 32; ++i)
        if (HighControls[i] == unicode)
            return 128 + i;
    // Characters 128 to 159 not in the table have no byte here.
    if (unicode < 256 && !(unicode >= 128 && unicode < 160))
        return unicode;
    return -1;
}
