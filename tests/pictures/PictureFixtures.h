#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QVector>

// Small picture files written byte by byte, each with the pixels it must
// decode to.
namespace PictureFixtures {

struct TFixture
{
    const char *Name;
    QByteArray Bytes;
    // Top row then bottom row of a 2 x 2 picture.
    QVector<QRgb> Pixels;
};

// 4 x 2: the top row blue, white, white, blue; the bottom row red.
QByteArray Rle8Bmp();
QByteArray Rle4Bmp();
// The same 2 x 2 picture in the layouts BMP writers use: bottom-up and
// top-down rows, and the later info headers with the colour masks inside.
QVector<TFixture> BmpLayouts();
// 2 x 2, 24 bits, bottom-up: the top row red, blue; the bottom row yellow, black.
QByteArray Dib24Header();
QByteArray Dib24Bits();

// Found by fuzzing: a placeable metafile whose text is mapped so that its
// glyphs are thousands of pixels wide and below one pixel high when drawn
// into 96 x 96 pixels, which the font engine cannot render as glyphs.
QByteArray ExtremeTextMappingWmf();
// Found by fuzzing too: a font of 256 pixels stretched five times wide and
// squashed to an em of a pixel and a half, so its ink rounds to no rows.
QByteArray CollapsedTextMappingWmf();

QVector<TFixture> TgaKinds();
QVector<TFixture> PcxKinds();
// 2 x 2: red, blue over blue, red.
QByteArray Gif();
// Files written by Qt's own writers.
QByteArray Ico(const QImage &image);
QByteArray Jpeg(const QImage &image);

// The pixels of a decoded 2 x 2 picture, top row first.
QVector<QRgb> PixelsOf(const QImage &image);

// Writes the bytes to a file of that name in the folder; gives its path.
QString WriteFile(const QString &folder, const QString &name, const QByteArray &bytes);

} // namespace PictureFixtures
