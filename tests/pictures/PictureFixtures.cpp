/*
 * Builds tiny BMP, DIB, TGA, PCX, GIF, ICO and JPEG files byte by byte for the picture tests, and
 * pairs each with the pixels a decoder must produce. Private helpers write each format's headers
 * from LittleEndian fields, and the public functions add hand-written pixel data. BmpFile must get
 * the finished info header and colour table, because the pixel offset it records depends on their
 * size. PixelsOf reads a decoded 2 x 2 picture in the same top-left, top-right, bottom-left,
 * bottom-right order that the expected lists use.
 */
#include "pictures/PictureFixtures.h"

#include "pictures/LittleEndian.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

using namespace LittleEndian;

namespace PictureFixtures {

namespace {

const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 255, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

// The hex may be split into adjacent literals, one per pixel or field, which the compiler joins
// before fromHex sees them.
QByteArray Hex(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// Builds the 40-byte BMP info header: size, width, height, one plane, bit count, compression, a
// zero image size, 3780 for both resolutions, colours used and no important colours. A negative
// height gives top-down rows, as BmpLayouts uses.
QByteArray InfoHeader(int width, int height, int bitCount, int compression, int coloursUsed)
{
    return U32(40) + I32(width) + I32(height) + U16(1) + U16(quint16(bitCount)) + U32(quint32(compression)) + U32(0)
        + I32(3780) + I32(3780) + U32(quint32(coloursUsed)) + U32(0);
}

// The 14-byte file header comes first, so the pixel offset is 14 plus the header and table. For
// Rle8Bmp that is 14 + 40 + 12 = 66, and its 12 bytes of bits make the recorded file size 78.
QByteArray BmpFile(const QByteArray &headerAndColours, const QByteArray &bits)
{
    const quint32 offset = quint32(14 + headerAndColours.size());
    return QByteArray("BM") + U32(quint32(offset + bits.size())) + U32(0) + U32(offset) + headerAndColours + bits;
}

// Colour table entries: blue, green, red, reserved.
QByteArray Palette(std::initializer_list<QRgb> colours)
{
    QByteArray table;
    for (QRgb colour : colours)
        table += U8(quint8(qBlue(colour))) + U8(quint8(qGreen(colour))) + U8(quint8(qRed(colour))) + U8(0);
    return table;
}

QByteArray TgaHeader(int imageType, int pixelBits, int descriptor, int mapFirst = 0, int mapLength = 0, int mapBits = 0)
{
    // Builds an 18-byte header with no image ID, a colour map type of 1 only when mapLength is
    // positive, and a fixed 2 x 2 size. In the descriptor, 0x20 marks top-down rows, 0x10
    // right-to-left rows and the low four bits count alpha bits.
    return U8(0) + U8(mapLength > 0 ? 1 : 0) + U8(quint8(imageType)) + U16(quint16(mapFirst)) + U16(quint16(mapLength))
        + U8(quint8(mapBits)) + U16(0) + U16(0) + U16(2) + U16(2) + U8(quint8(pixelBits)) + U8(quint8(descriptor));
}

QByteArray TgaFooter()
{
    // Two zero offsets, then the 17-character signature and a zero byte, make a 26-byte footer.
    return U32(0) + U32(0) + QByteArray("TRUEVISION-XFILE.") + U8(0);
}

// 16 header colours: 0 black, 1 red, 2 green, 4 blue, 15 white, others grey.
QByteArray PcxHeaderPalette()
{
    QByteArray palette;
    for (int i = 0; i < 16; ++i) {
        const QRgb colour = i == 0 ? Black : i == 1 ? Red : i == 2 ? Green : i == 4 ? Blue : i == 15 ? White : qRgb(9, 9, 9);
        // PCX entries are red, green, blue with no reserved byte, so the 16 of them take 48 bytes.
        palette += U8(quint8(qRed(colour))) + U8(quint8(qGreen(colour))) + U8(quint8(qBlue(colour)));
    }
    return palette;
}

QByteArray PcxHeader(int version, int encoding, int bitsPerPixel, int planes, int bytesPerLine)
{
    // Writes a window from 0, 0 to 1, 1, so the picture is 2 x 2. Then come 96 dpi, the 48-byte
    // palette, a reserved byte, the plane count, the bytes per line of each plane and the palette
    // info, 70 bytes in all.
    QByteArray header = U8(0x0A) + U8(quint8(version)) + U8(quint8(encoding)) + U8(quint8(bitsPerPixel)) + U16(0)
        + U16(0) + U16(1) + U16(1) + U16(96) + U16(96) + PcxHeaderPalette() + U8(0) + U8(quint8(planes))
        + U16(quint16(bytesPerLine)) + U16(1);
    // Zero-pads the header to the fixed 128 bytes, here with 58 zeros.
    return header + QByteArray(128 - header.size(), '\0');
}

QByteArray Written(const QImage &image, const char *format)
{
    QByteArray bytes;
    // The buffer wraps bytes, so whatever the writer produces in the named format ends up in the
    // returned array.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

} // namespace

QByteArray Rle8Bmp()
{
    // Bottom row: a run of four red; end of line. Top row: four pixels
    // given as they are; end of bitmap.
    const QByteArray bits = Hex("0401" "0000" "000402000002" "0001");
    // Compression 1 is 8-bit run-length coding. Its three-entry table makes index 0 white, 1 red
    // and 2 blue.
    return BmpFile(InfoHeader(4, 2, 8, 1, 3) + Palette({White, Red, Blue}), bits);
}

QByteArray Rle4Bmp()
{
    // Bottom row: a run of four red (index 1); top row given as it is.
    const QByteArray bits = Hex("0411" "0000" "00042002" "0001");
    // Compression 2 packs two 4-bit indices into each byte, high nibble first.
    return BmpFile(InfoHeader(4, 2, 4, 2, 3) + Palette({White, Red, Blue}), bits);
}

QVector<TFixture> BmpLayouts()
{
    // Each layout decodes to these, except the 16-bit one, whose channels lose their low bits.
    const QVector<QRgb> pixels{Red, Blue, Green, White};
    // Rows of the 2 x 2 picture, top row first, each padded to four bytes.
    const QByteArray rows24[] = {Hex("0000FF" "FF0000" "0000"), Hex("00FF00" "FFFFFF" "0000")};
    // Each row holds two palette indices and two bytes of padding.
    const QByteArray rows8[] = {Hex("00010000"), Hex("02030000")};
    const QByteArray palette = Palette({Red, Blue, Green, White});
    const QByteArray rows565[] = {Hex("00F8" "1F00"), Hex("E007" "FFFF")};
    // Full red under mask 0xF800 is 31, which a shift left by three widens to 248. Full green 63
    // shifted by two gives 252, as the 16-bit row below expects.
    const QByteArray masks565 = U32(0xF800) + U32(0x07E0) + U32(0x001F);
    const QByteArray rows32[] = {Hex("0000FFFF" "FF0000FF"), Hex("00FF00FF" "FFFFFFFF")};
    const QByteArray masks32 = U32(0x00FF0000) + U32(0x0000FF00) + U32(0x000000FF);
    // A later header version: the 40 bytes with its size changed, then the
    // colour masks inside the header.
    const auto laterHeader = [](int size, int bitCount, int compression, const QByteArray &masks) {
        // mid(4) drops only the size field. So 52 is 40 plus three 4-byte masks, and 56 is 40 plus
        // four, the fourth being alpha.
        return U32(quint32(size)) + InfoHeader(2, 2, bitCount, compression, 0).mid(4) + masks;
    };
    // A positive height lists the bottom row first, and a negative one the top row. replace(8, 4,
    // ...) overwrites the height, which follows the 4-byte size and the 4-byte width.
    return {
        {"24 bits bottom-up", BmpFile(InfoHeader(2, 2, 24, 0, 0), rows24[1] + rows24[0]), pixels},
        {"24 bits top-down", BmpFile(InfoHeader(2, -2, 24, 0, 0), rows24[0] + rows24[1]), pixels},
        {"8 bits bottom-up", BmpFile(InfoHeader(2, 2, 8, 0, 4) + palette, rows8[1] + rows8[0]), pixels},
        {"8 bits top-down", BmpFile(InfoHeader(2, -2, 8, 0, 4) + palette, rows8[0] + rows8[1]), pixels},
        // Five and six bits a channel widen by a shift.
        {"52-byte header, 16-bit masks", BmpFile(laterHeader(52, 16, 3, masks565), rows565[1] + rows565[0]),
         {qRgb(248, 0, 0), qRgb(0, 0, 248), qRgb(0, 252, 0), qRgb(248, 252, 248)}},
        {"56-byte header, 32-bit masks with alpha",
         BmpFile(laterHeader(56, 32, 3, masks32 + U32(0xFF000000)), rows32[1] + rows32[0]), pixels},
        {"56-byte header top-down", BmpFile(laterHeader(56, 32, 3, masks32 + U32(0xFF000000)).replace(8, 4, I32(-2)),
                                             rows32[0] + rows32[1]), pixels},
        {"52-byte header, plain 24 bits", BmpFile(laterHeader(52, 24, 0, masks32), rows24[1] + rows24[0]), pixels},
    };
}

QByteArray Dib24Header()
{
    return InfoHeader(2, 2, 24, 0, 0);
}

QByteArray Dib24Bits()
{
    // Rows bottom first, each padded to four bytes: yellow, black; red, blue.
    return Hex("00FFFF" "000000" "0000") + Hex("0000FF" "FF0000" "0000");
}

QByteArray ExtremeTextMappingWmf()
{
    return QByteArray::fromHex(
        "d7cdc69a5650070010610000e803e80300000000f954010009000003b30000000200440000000000050000000b020000"
        "0000050000000c02e803e80308000000fa0200001000000096141400040000002d01000007000000dc0028280002fc00"
        "0000040000002d0101004400000023f92092f40114003e027f00ac023900c702b8004703a10030032101af033c016903"
        "aa01d403f40169033e02af03ac023003c70247034703c7023003ac02af033e026903f401d403aa0169033c01af032101"
        "3003a1004703b800c7023900ac037f003e021400f4017f00aa0139003c01b8002101a100a1002101b8003c013900aa01"
        "7f0004000000f001010004000000f00100001c000000fb02e8fe000000000000bc020000000000000004417269616c00"
        "0000000000000000000000000000000000000000000000000000040000002d01ff0009000000320a5802f40001000000"
        "4e45570004000000f0010000030000000000");
}

QByteArray CollapsedTextMappingWmf()
{
    return QByteArray::fromHex(
        "010009000073666e742d7461626c650100001c000000fb02e8fe00100000706f736000000000800000004d41697269"
        "0101000400004d696e6728666f7220fa02050000004b0102000000040000002d0100000d000000320a2d0100000400"
        "000002fff6fdffff00002e011a00050000000c02004b0102");
}

QVector<TFixture> TgaKinds()
{
    const QByteArray bgrRed = Hex("0000FF"), bgrGreen = Hex("00FF00"), bgrBlue = Hex("FF0000"), bgrWhite = Hex("FFFFFF");
    // The map holds red, green, blue and white. With mapFirst 1 the same entries are indices 1 to
    // 4.
    const QByteArray map24 = bgrRed + bgrGreen + bgrBlue + bgrWhite;
    const QVector<QRgb> standard{Red, Green, Blue, White};
    // A count byte with its top bit set repeats the next pixel (low seven bits + 1) times, and one
    // without it gives that many raw pixels. In the 24-bit case, 01 gives blue and white raw for
    // the bottom row, and 81 gives two reds for the top.
    return {
        {"true colour 24, bottom-up, no footer", TgaHeader(2, 24, 0x00) + bgrBlue + bgrWhite + bgrRed + bgrGreen, standard},
        {"true colour 32 with alpha, top-down, footer",
         TgaHeader(2, 32, 0x28) + Hex("0000FFFF" "00FF00FF" "FF0000FF" "FFFFFF80") + TgaFooter(),
         {Red, Green, Blue, qRgba(255, 255, 255, 0x80)}},
        {"true colour 32 whose alpha is all zero, bottom-up",
         TgaHeader(2, 32, 0x08) + Hex("FF000000" "FFFFFF00" "0000FF00" "00FF0000"), standard},
        {"true colour 16, top-down", TgaHeader(2, 16, 0x20) + Hex("007C" "E003" "1F00" "FF7F"), standard},
        {"true colour 24, right to left, top-down", TgaHeader(2, 24, 0x30) + bgrGreen + bgrRed + bgrWhite + bgrBlue,
         standard},
        {"run-length true colour 24, bottom-up, footer",
         TgaHeader(10, 24, 0x00) + Hex("01") + bgrBlue + bgrWhite + Hex("81") + bgrRed + TgaFooter(),
         {Red, Red, Blue, White}},
        {"run-length grey, top-down", TgaHeader(11, 8, 0x20) + Hex("8100" "0180FF"),
         {Black, Black, qRgb(128, 128, 128), White}},
        {"colour-mapped, bottom-up", TgaHeader(1, 8, 0x00, 0, 4, 24) + map24 + Hex("0203" "0001"), standard},
        {"run-length colour-mapped from index 1, top-down",
         TgaHeader(9, 8, 0x20, 1, 4, 24) + map24 + Hex("8101" "010304"), {Red, Red, Blue, White}},
    };
}

QVector<TFixture> PcxKinds()
{
    // In PCX run-length coding, a byte of 0xC0 or more gives a count in its low six bits for the
    // next byte, and any other byte stands for itself. Both four-plane fixtures share these rows
    // and differ only in version, which decides the palette.
    const QByteArray planarTop = Hex("800040C500");
    const QByteArray planarBottom = Hex("40004000C1C0004000");
    QByteArray palette256(768, '\0');
    // Fills the 768-byte table that follows the 0x0C marker, three bytes per index. Unset entries
    // stay black.
    auto setColour = [&palette256](int index, int red, int green, int blue) {
        palette256[3 * index] = char(red);
        palette256[3 * index + 1] = char(green);
        palette256[3 * index + 2] = char(blue);
    };
    setColour(5, 10, 20, 30);
    setColour(200, 200, 100, 50);
    setColour(7, 1, 2, 3);
    // In the 8-bit fixture, C2 05 gives index 5 twice, and C1 C8 gives index 200 once, because 200
    // is above 0xC0 and so must be coded as a run. Encoding 0 stores bytes as they are.
    return {
        {"1 bit", PcxHeader(5, 1, 1, 1, 2) + Hex("8000" "4000"), {White, Black, Black, White}},
        {"4 bits in four planes", PcxHeader(5, 1, 1, 4, 2) + planarTop + planarBottom, {Red, Green, Blue, White}},
        {"4 bits in four planes, standard colours", PcxHeader(3, 1, 1, 4, 2) + planarTop + planarBottom,
         {qRgb(0, 0, 170), qRgb(0, 170, 0), qRgb(170, 0, 0), White}},
        {"4 bits in one plane", PcxHeader(5, 1, 4, 1, 2) + Hex("1200" "4F00"), {Red, Green, Blue, White}},
        {"8 bits with palette", PcxHeader(5, 1, 8, 1, 2) + Hex("C205" "C1C807") + Hex("0C") + palette256,
         {qRgb(10, 20, 30), qRgb(10, 20, 30), qRgb(200, 100, 50), qRgb(1, 2, 3)}},
        {"8 bits stored plain, no palette", PcxHeader(5, 0, 8, 1, 2) + Hex("00FF" "8040"),
         {Black, White, qRgb(128, 128, 128), qRgb(64, 64, 64)}},
        {"24 bits", PcxHeader(5, 1, 8, 3, 2) + Hex("C1FF00" "00C1FF" "0000") + Hex("00C1FF" "00C1FF" "C1FFC1FF"),
         {Red, Green, Blue, White}},
    };
}

QByteArray Gif()
{
    // Writes a 2 x 2 screen whose packed byte 0x80 gives a two-colour global table of red and
    // blue. Then come one image descriptor at 0, 0 of 2 x 2, an LZW minimum code size of 2, one
    // three-byte block, its zero terminator and the 0x3B trailer.
    return QByteArray("GIF89a") + U16(2) + U16(2) + Hex("800000") + Hex("FF0000" "0000FF") + Hex("2C") + U16(0) + U16(0)
        + U16(2) + U16(2) + Hex("00") + Hex("02" "03" "440205" "00") + Hex("3B");
}

QByteArray Ico(const QImage &image)
{
    return Written(image, "ico");
}

QByteArray Jpeg(const QImage &image)
{
    return Written(image, "jpeg");
}

QVector<QRgb> PixelsOf(const QImage &image)
{
    // Converting first makes pixel() carry alpha for every decode, so the results compare as plain
    // QRgb. The image must be at least 2 x 2.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    return {argb.pixel(0, 0), argb.pixel(1, 0), argb.pixel(0, 1), argb.pixel(1, 1)};
}

QString WriteFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    // The path is returned whether or not the file opened.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

} // namespace PictureFixtures
