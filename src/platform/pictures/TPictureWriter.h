#pragma once

#include <QString>
#include <optional>

class QImage;

// Writes a picture of the card to a file: the editor's "Save As Bitmap" and
// "Save As JPG" and the batch tool's render share it, so that both encode
// alike. The file is replaced atomically: a failed write leaves what was
// there before.
class TPictureWriter
{
public:
    enum class TFormat { pfPng, pfBmp, pfJpeg };

    // JPEG pictures are written at this quality.
    static constexpr int JpegQuality = 80;

    // Raises EPictureWriteError naming the file and the reason when the file
    // cannot be written or the picture cannot be encoded.
    static void Write(const QImage &picture, const QString &fileName, TFormat format);

    // The format the file's extension names: "png", "bmp" or "jpg" in any
    // case; none for any other extension.
    static std::optional<TFormat> FormatOfExtension(const QString &fileName);
};
