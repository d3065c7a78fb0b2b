/*
 * Decodes a PCX picture in four steps. ReadHeader parses the fixed 128-byte header, and
 * CheckHeader accepts only the supported pixel layouts and sizes. ReadScanLines expands the
 * run-length data into one buffer of plane lines, and Palette picks the colours. Decode then turns
 * every pixel into 32-bit RGB. The header read by ReadHeader is passed unchanged to each later
 * step, and the reader must still stand just past the header when ReadScanLines starts.
 */
#include "platform/pictures/TPcxReader.h"

#include "platform/EQuandrelError.h"
#include "platform/pictures/ImageLimits.h"
#include "platform/TByteReader.h"

#include <QString>
#include <QVector>

namespace {

constexpr qsizetype HeaderSize = 128;
constexpr quint8 Manufacturer = 0x0A;
// 256 colours of three bytes each; the marker byte sits just before them at the very end of the
// file.
constexpr qsizetype PaletteSize = 768;
constexpr quint8 PaletteMarker = 0x0C;
// Files of this version carry no usable palette in their header, so the standard 16 colours are
// used instead.
constexpr int VersionWithoutPalette = 3;

// Width and Height are signed 64-bit, so a maximum below its minimum gives a small or negative
// size rather than a wrapped one.
struct TPcxHeader
{
    quint8 Version = 0;
    quint8 Encoding = 0;
    quint8 BitsPerPixel = 0;
    qint64 Width = 0;
    qint64 Height = 0;
    QByteArrayView HeaderPalette;
    quint8 Planes = 0;
    quint16 BytesPerLine = 0;
};

[[noreturn]] void ThrowUnsupported()
{
    throw EQuandrelError(QStringLiteral("The PCX file uses a form Quandrel does not read."));
}

// Fields are read in file order. The size is inclusive, so xMin 0 and xMax 639 give a width of
// 640. The final Seek moves past the rest of the 128-byte header whatever the fields read.
TPcxHeader ReadHeader(TByteReader &reader)
{
    if (reader.U8() != Manufacturer)
        throw EQuandrelError(QStringLiteral("The file is not a PCX picture."));
    TPcxHeader header;
    header.Version = reader.U8();
    header.Encoding = reader.U8();
    header.BitsPerPixel = reader.U8();
    const quint16 xMin = reader.U16();
    const quint16 yMin = reader.U16();
    const quint16 xMax = reader.U16();
    const quint16 yMax = reader.U16();
    header.Width = qint64(xMax) - xMin + 1;
    header.Height = qint64(yMax) - yMin + 1;
    reader.Skip(4); // resolution
    // 16 colours of three bytes each.
    header.HeaderPalette = reader.Bytes(48);
    // Reserved byte.
    reader.Skip(1);
    header.Planes = reader.U8();
    header.BytesPerLine = reader.U16();
    reader.Seek(HeaderSize);
    return header;
}

// The accepted layouts are 1 bit with one plane (black and white) or four planes (16 colours), 4
// bits in one plane, and 8 bits with one plane (256 colours) or three planes (24-bit). Encoding 0
// is plain and 1 is run-length. Each plane line must hold the width: 640 pixels at 1 bit need at
// least 80 bytes per line.
void CheckHeader(const TPcxHeader &header)
{
    const bool known = (header.BitsPerPixel == 1 && (header.Planes == 1 || header.Planes == 4))
        || (header.BitsPerPixel == 4 && header.Planes == 1)
        || (header.BitsPerPixel == 8 && (header.Planes == 1 || header.Planes == 3));
    if (!known || header.Encoding > 1)
        ThrowUnsupported();
    ImageLimits::Check(header.Width, header.Height);
    if (qint64(header.BytesPerLine) * 8 < header.Width * header.BitsPerPixel)
        throw EQuandrelError(QStringLiteral("The PCX file's lines are shorter than its width."));
}

// The plane lines of every row in file order, decoded from their runs.
QByteArray ReadScanLines(TByteReader &reader, const TPcxHeader &header)
{
    // Every row stores Planes lines of BytesPerLine bytes, so 80 bytes times 4 planes times 480
    // rows gives 153600 bytes.
    const qsizetype total = qsizetype(header.BytesPerLine) * header.Planes * header.Height;
    if (header.Encoding == 0)
        return reader.Bytes(total).toByteArray();
    // A two-byte run gives at most 63 bytes.
    if (total / 63 > reader.Remaining())
        throw EQuandrelError(QStringLiteral("The PCX file is cut short."));
    QByteArray lines;
    lines.reserve(total);
    // A byte with both top bits set is a run: its low six bits give the count, and the next byte
    // is repeated that many times. So 0xC5 0x20 gives five spaces. Any other byte stands for
    // itself. A run that would pass the total is cut at the total.
    while (lines.size() < total) {
        const quint8 byte = reader.U8();
        if ((byte & 0xC0) == 0xC0) {
            const qsizetype count = qMin<qsizetype>(byte & 0x3F, total - lines.size());
            lines.append(count, char(reader.U8()));
        } else {
            lines.append(char(byte));
        }
    }
    return lines;
}

// The bytes are read as consecutive red, green, blue triplets.
QVector<QRgb> PaletteFromBytes(QByteArrayView bytes, int count)
{
    QVector<QRgb> palette(count);
    for (int i = 0; i < count; ++i)
        palette[i] = qRgb(quint8(bytes[3 * i]), quint8(bytes[3 * i + 1]), quint8(bytes[3 * i + 2]));
    return palette;
}

// The colours of the classic 16-colour display, for files that do not
// carry their own.
QVector<QRgb> StandardSixteenColours()
{
    return {qRgb(0, 0, 0),       qRgb(0, 0, 170),     qRgb(0, 170, 0),     qRgb(0, 170, 170),
            qRgb(170, 0, 0),     qRgb(170, 0, 170),   qRgb(170, 85, 0),    qRgb(170, 170, 170),
            qRgb(85, 85, 85),    qRgb(85, 85, 255),   qRgb(85, 255, 85),   qRgb(85, 255, 255),
            qRgb(255, 85, 85),   qRgb(255, 85, 255),  qRgb(255, 255, 85),  qRgb(255, 255, 255)};
}

// The palette depends on the layout. One-bit single-plane files are black and white. 8-bit
// single-plane files use the trailing 256-colour table when its marker is found, and a grey ramp
// otherwise. The remaining 16-colour layouts use either the standard colours or the header's
// table.
QVector<QRgb> Palette(QByteArrayView file, const TPcxHeader &header)
{
    if (header.BitsPerPixel == 1 && header.Planes == 1)
        return {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    if (header.BitsPerPixel == 8 && header.Planes == 1) {
        // The marker stands 769 bytes from the end, and it must lie past the header so that it is
        // not read from the header itself.
        const qsizetype markerAt = file.size() - PaletteSize - 1;
        if (markerAt >= HeaderSize && quint8(file.at(markerAt)) == PaletteMarker)
            return PaletteFromBytes(file.last(PaletteSize), 256);
        QVector<QRgb> grey(256);
        for (int i = 0; i < 256; ++i)
            grey[i] = qRgb(i, i, i);
        return grey;
    }
    if (header.Version == VersionWithoutPalette)
        return StandardSixteenColours();
    return PaletteFromBytes(header.HeaderPalette, 16);
}

// Bits are numbered from the most significant bit of each byte. So x = 10 reads byte 1, shifted
// right by 5.
int BitAt(const uchar *line, qint64 x)
{
    return (line[x / 8] >> (7 - x % 8)) & 1;
}

// In the four-plane 1-bit layout, plane k gives bit k of the index: bits 1, 0, 1, 0 in planes 0 to
// 3 give index 5. In the 4-bit layout the high nibble is the left pixel.
int IndexAt(const uchar *row, qint64 x, const TPcxHeader &header)
{
    switch (header.BitsPerPixel) {
    case 1: {
        int index = 0;
        for (int plane = 0; plane < header.Planes; ++plane)
            index |= BitAt(row + plane * header.BytesPerLine, x) << plane;
        return index;
    }
    case 4: return (row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F;
    default: return row[x];
    }
}

} // namespace

QImage TPcxReader::Decode(const QByteArray &bytes)
{
    TByteReader reader(bytes, QStringLiteral("The PCX file"));
    const TPcxHeader header = ReadHeader(reader);
    CheckHeader(header);
    const QByteArray lines = ReadScanLines(reader, header);
    // Three-plane files hold their colours directly and need no palette.
    const QVector<QRgb> palette = header.Planes == 3 ? QVector<QRgb>() : Palette(bytes, header);

    QImage image(int(header.Width), int(header.Height), QImage::Format_RGB32);
    if (image.isNull())
        throw EQuandrelError(QStringLiteral("There is not enough memory for the PCX picture."));
    // One row of the decoded buffer covers all its plane lines, one after the other.
    const qsizetype rowBytes = qsizetype(header.BytesPerLine) * header.Planes;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const uchar *>(lines.constData()) + y * rowBytes;
        QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (header.Planes == 3) {
                // The three planes of a row are its red, green and blue lines in that order.
                out[x] = qRgb(row[x], row[header.BytesPerLine + x], row[2 * header.BytesPerLine + x]);
            } else {
                const int index = IndexAt(row, x, header);
                // An index past the palette is drawn black rather than read out of range.
                out[x] = index < palette.size() ? palette[index] : qRgb(0, 0, 0);
            }
        }
    }
    return image;
}
