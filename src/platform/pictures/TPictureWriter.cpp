/*
 * Saves a card picture as PNG, BMP or JPEG through Qt's image writer. The picture goes to a
 * QSaveFile, which replaces the target only on commit.
 */
#include "platform/pictures/TPictureWriter.h"

#include "platform/pictures/EPictureWriteError.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace {

// Maps the enumeration to the format names Qt's writer expects.
const char *QtFormatName(TPictureWriter::TFormat format)
{
    switch (format) {
    case TPictureWriter::TFormat::pfPng:
        return "PNG";
    case TPictureWriter::TFormat::pfBmp:
        return "BMP";
    case TPictureWriter::TFormat::pfJpeg:
        return "JPEG";
    }
    // A value outside the enumeration falls back to PNG.
    return "PNG";
}

} // namespace

// Nothing is committed until encoding succeeds. Each throw before commit leaves the QSaveFile's
// temporary file uncommitted, so the old target stays as it was.
void TPictureWriter::Write(const QImage &picture, const QString &fileName, TFormat format)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EPictureWriteError(fileName, file.errorString());
    QImageWriter writer(&file, QtFormatName(format));
    if (format == TFormat::pfJpeg)
        writer.setQuality(JpegQuality);
    // A failing device says more about the failure than the encoder does.
    if (!writer.write(picture))
        throw EPictureWriteError(fileName, file.error() != QFileDevice::NoError ? file.errorString()
                                                                                 : writer.errorString());
    if (!file.commit())
        throw EPictureWriteError(fileName, file.errorString());
}

std::optional<TPictureWriter::TFormat> TPictureWriter::FormatOfExtension(const QString &fileName)
{
    // The suffix is the text after the last dot, lower-cased, so "card.JPG" gives pfJpeg. "jpeg"
    // is not one of the accepted names.
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == QLatin1String("png"))
        return TFormat::pfPng;
    if (extension == QLatin1String("bmp"))
        return TFormat::pfBmp;
    if (extension == QLatin1String("jpg"))
        return TFormat::pfJpeg;
    return std::nullopt;
}
