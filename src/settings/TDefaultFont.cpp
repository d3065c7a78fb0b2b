/*
 * Copies the face, size and bold, italic and underline styles between a TDefaultFont and a TFont.
 */
#include "settings/TDefaultFont.h"

#include "core/TFont.h"

void TDefaultFont::ApplyTo(TFont &font) const
{
    font.SetName(Name);
    font.SetSize(Size);
    font.SetStyle(font.Style()
                      .with(TFontStyle::fsBold, Bold)
                      .with(TFontStyle::fsItalic, Italic)
                      .with(TFontStyle::fsUnderline, Underline));
}

TDefaultFont TDefaultFont::FromFont(const TFont &font)
{
    TDefaultFont result;
    result.Name = font.Name();
    result.Size = font.Size();
    // Strike-out is not read, so a FromFont followed by ApplyTo leaves the target's strike-out
    // unchanged.
    result.Bold = font.Style().contains(TFontStyle::fsBold);
    result.Italic = font.Style().contains(TFontStyle::fsItalic);
    result.Underline = font.Style().contains(TFontStyle::fsUnderline);
    return result;
}
