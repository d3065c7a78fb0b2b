/*
 * Recognises the three metafile forms by their headers, reads the picture's frame and natural
 * size, and draws it by handing the bytes to the enhanced or Windows player over a canvas that
 * maps the frame onto a target rectangle. A Windows metafile without a placeable header gets one
 * made at construction, so afterwards only the enhanced and placeable cases remain. That box comes
 * from the first window origin and extent records, or, without a usable extent, from the bounding
 * box of a trial playback into a QPicture. Natural sizes pass through hundredths of a millimetre
 * and come out at 96 pixels per inch.
 */
#include "platform/metafile/TMetafile.h"

#include "platform/EQuandrelError.h"
#include "platform/Screen.h"
#include "platform/TByteReader.h"
#include "platform/metafile/TEmfPlayer.h"
#include "platform/metafile/TMetafileCanvas.h"
#include "platform/metafile/TWmfPlayer.h"
#include "platform/WinMath.h"

#include <QPainter>
#include <QPicture>
#include <QtEndian>
#include <climits>
#include <cmath>
#include <optional>

namespace {

constexpr quint32 PlaceableKey = 0x9AC6CDD7;
constexpr qsizetype PlaceableHeaderSize = 22;
constexpr qsizetype WmfHeaderSize = 18;
constexpr quint32 EnhancedSignature = 0x464D4520; // " EMF"
constexpr qsizetype EnhancedHeaderSize = 88;
constexpr int HundredthsOfMillimetrePerInch = 2540;
constexpr quint16 META_SETWINDOWORG = 0x020B;
constexpr quint16 META_SETWINDOWEXT = 0x020C;

bool IsWmfHeader(QByteArrayView bytes)
{
    if (bytes.size() < WmfHeaderSize)
        return false;
    const quint16 type = qFromLittleEndian<quint16>(bytes.data());
    const quint16 headerWords = qFromLittleEndian<quint16>(bytes.data() + 2);
    // The header's type is 1 or 2 and its size field counts 16-bit words, 9 for the 18-byte
    // header.
    return (type == 1 || type == 2) && headerWords == WmfHeaderSize / 2;
}

bool IsPlaceable(QByteArrayView bytes)
{
    return bytes.size() >= 4 && qFromLittleEndian<quint32>(bytes.data()) == PlaceableKey;
}

bool IsEnhanced(QByteArrayView bytes)
{
    // Checks the first record's type and the signature at byte 40 of the header record.
    return bytes.size() >= EnhancedHeaderSize && qFromLittleEndian<quint32>(bytes.data()) == 1
        && qFromLittleEndian<quint32>(bytes.data() + 40) == EnhancedSignature;
}

qint16 ClampToShort(int value)
{
    // The placeable header keeps its box in signed 16-bit fields, so larger coordinates are
    // saturated.
    return qint16(qBound(-32768, value, 32767));
}

void AppendU16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

} // namespace

bool TMetafile::LooksLikeMetafile(QByteArrayView bytes)
{
    return IsPlaceable(bytes) || ::IsEnhanced(bytes) || IsWmfHeader(bytes);
}

TMetafile::TMetafile(const QByteArray &bytes)
{
    // The enhanced test runs first, then the placeable key, and the plain header last.
    if (::IsEnhanced(bytes)) {
        FBytes = bytes;
        FEnhanced = true;
        ReadEnhanced();
    } else if (IsPlaceable(bytes)) {
        FBytes = bytes;
        ReadPlaceable();
    } else if (IsWmfHeader(bytes)) {
        // With a header in front, ReadPlaceable and Draw treat this file like any placeable one.
        FBytes = PlaceableHeader(PlainBox(bytes), DefaultUnitsPerInch) + bytes;
        ReadPlaceable();
    } else {
        throw EQuandrelError(QStringLiteral("The file is not a Windows metafile."));
    }
}

QByteArray TMetafile::PlaceableHeader(const QRect &box, int unitsPerInch)
{
    QByteArray header;
    // Ten 16-bit words, the key's low word first, followed by the XOR of all ten as checksum: 22
    // bytes in all.
    const quint16 words[] = {
        quint16(PlaceableKey & 0xFFFF),
        quint16(PlaceableKey >> 16),
        0, // handle
        quint16(ClampToShort(box.left())),
        quint16(ClampToShort(box.top())),
        quint16(ClampToShort(box.left() + box.width())),
        quint16(ClampToShort(box.top() + box.height())),
        quint16(unitsPerInch),
        0,
        0, // reserved
    };
    quint16 checksum = 0;
    for (quint16 word : words) {
        AppendU16(header, word);
        checksum ^= word;
    }
    AppendU16(header, checksum);
    return header;
}

QRect TMetafile::PlainBox(const QByteArray &records)
{
    // A picture made to be stretched names its window; take the first one.
    std::optional<QPoint> origin;
    std::optional<QPoint> extent;
    qsizetype position = WmfHeaderSize;
    // Each record is a 32-bit size in words and a 16-bit function, then parameters; the origin and
    // extent records give y before x, hence y at +6 and x at +8.
    while (position + 10 <= records.size() && !(origin && extent)) {
        const quint32 words = qFromLittleEndian<quint32>(records.constData() + position);
        const quint16 function = qFromLittleEndian<quint16>(records.constData() + position + 4);
        // A size under three words, or one running past the buffer, ends the scan with whatever
        // was found so far.
        if (words < 3 || qint64(words) * 2 > records.size() - position)
            break;
        const QPoint point(qFromLittleEndian<qint16>(records.constData() + position + 8),
                           qFromLittleEndian<qint16>(records.constData() + position + 6));
        if (function == META_SETWINDOWORG && !origin)
            origin = point;
        else if (function == META_SETWINDOWEXT && !extent)
            extent = point;
        position += qsizetype(words) * 2;
    }
    // Example: window origin (0, 0) and extent (1000, 500) give QRect(0, 0, 1000, 500); an origin
    // without an extent falls through to the trial playback.
    if (extent && extent->x() != 0 && extent->y() != 0)
        return QRect(origin.value_or(QPoint()), QSize(extent->x(), extent->y()));
    // Otherwise the picture is as large as what it draws.
    const QRectF everything(-32768, -32768, 65536, 65536);
    QPicture picture;
    {
        QPainter painter(&picture);
        // Frame and target are the same rectangle, so the canvas adds no scaling and the drawn box
        // comes out in the records' own units.
        TMetafileCanvas canvas(painter, everything, everything, QPointF(DefaultUnitsPerInch, DefaultUnitsPerInch));
        TWmfPlayer(canvas).Play(records);
    }
    const QRect drawn = picture.boundingRect();
    // A zero-sized box would make Draw draw nothing, so the file is refused here.
    if (drawn.isEmpty())
        throw EQuandrelError(QStringLiteral("The metafile draws nothing and gives no size."));
    return drawn;
}

void TMetafile::ReadPlaceable()
{
    TByteReader reader(FBytes, QStringLiteral("The metafile"));
    // Skips the key and handle to reach the four box coordinates and the units per inch.
    reader.Skip(6);
    const qint16 left = reader.I16();
    const qint16 top = reader.I16();
    const qint16 right = reader.I16();
    const qint16 bottom = reader.I16();
    int unitsPerInch = reader.U16();
    reader.Seek(PlaceableHeaderSize);
    // The Windows header has to follow the placeable one directly.
    if (!IsWmfHeader(FBytes.sliced(PlaceableHeaderSize)))
        throw EQuandrelError(QStringLiteral("The metafile's header is damaged."));
    if (unitsPerInch == 0)
        unitsPerInch = DefaultUnitsPerInch;
    FFrame = QRectF(QPointF(left, top), QPointF(right, bottom));
    FDeviceUnitsPerInch = QPointF(unitsPerInch, unitsPerInch);
    // Through hundredths of a millimetre, the unit a metafile's size is kept in.
    auto pixels = [unitsPerInch](int units) {
        // Example: 1440 units at 1440 per inch is 2540 hundredths, which is 96 pixels; the
        // absolute value lets a reversed box still give a positive size.
        const int hundredths = WinMath::MulDiv(std::abs(units), HundredthsOfMillimetrePerInch, unitsPerInch);
        return WinMath::MulDiv(hundredths, Screen::PixelsPerInch, HundredthsOfMillimetrePerInch);
    };
    FNaturalSize = QSize(pixels(right - left), pixels(bottom - top));
}

void TMetafile::ReadEnhanced()
{
    TByteReader reader(FBytes, QStringLiteral("The metafile"));
    reader.Skip(8);
    const qint32 boundsLeft = reader.I32();
    const qint32 boundsTop = reader.I32();
    const qint32 boundsRight = reader.I32();
    const qint32 boundsBottom = reader.I32();
    const qint32 frameLeft = reader.I32();
    const qint32 frameTop = reader.I32();
    const qint32 frameRight = reader.I32();
    const qint32 frameBottom = reader.I32();
    reader.Seek(72);
    const qint32 devicePixelsX = reader.I32();
    const qint32 devicePixelsY = reader.I32();
    const qint32 deviceMillimetresX = reader.I32();
    const qint32 deviceMillimetresY = reader.I32();

    // A header without positive device sizes falls back to 96 pixels per inch both ways.
    const bool knowsDevice = devicePixelsX > 0 && devicePixelsY > 0 && deviceMillimetresX > 0 && deviceMillimetresY > 0;
    const double pixelsPerMillimetreX = knowsDevice ? double(devicePixelsX) / deviceMillimetresX : 96 / 25.4;
    const double pixelsPerMillimetreY = knowsDevice ? double(devicePixelsY) / deviceMillimetresY : 96 / 25.4;
    FDeviceUnitsPerInch = QPointF(pixelsPerMillimetreX * 25.4, pixelsPerMillimetreY * 25.4);
    const qint64 frameWidth = qint64(frameRight) - frameLeft;
    const qint64 frameHeight = qint64(frameBottom) - frameTop;
    // The frame is in hundredths of a millimetre, hence the division by 100. Example: a frame
    // width of 2540 at 96 / 25.4 pixels per millimetre gives 96 device units and a natural width
    // of 96.
    if (frameWidth > 0 && frameHeight > 0 && frameWidth <= INT_MAX && frameHeight <= INT_MAX) {
        FFrame = QRectF(frameLeft * pixelsPerMillimetreX / 100, frameTop * pixelsPerMillimetreY / 100,
                        frameWidth * pixelsPerMillimetreX / 100, frameHeight * pixelsPerMillimetreY / 100);
        FNaturalSize = QSize(WinMath::MulDiv(int(frameWidth), Screen::PixelsPerInch, HundredthsOfMillimetrePerInch),
                             WinMath::MulDiv(int(frameHeight), Screen::PixelsPerInch, HundredthsOfMillimetrePerInch));
        return;
    }
    // No frame: the bounds, which are inclusive device pixels.
    FFrame = QRectF(QPointF(boundsLeft, boundsTop), QPointF(double(boundsRight) + 1, double(boundsBottom) + 1));
    // Scaled from the device's resolution to 96 per inch; a negative size becomes 0.
    FNaturalSize = QSize(qMax(0, int(std::lround(FFrame.width() * Screen::PixelsPerInch / FDeviceUnitsPerInch.x()))),
                         qMax(0, int(std::lround(FFrame.height() * Screen::PixelsPerInch / FDeviceUnitsPerInch.y()))));
}

void TMetafile::Draw(QPainter &painter, const QRectF &target) const
{
    // The canvas divides by the frame's width and height when it maps frame onto target.
    if (FFrame.width() == 0 || FFrame.height() == 0 || target.isEmpty())
        return;
    TMetafileCanvas canvas(painter, FFrame, target, FDeviceUnitsPerInch);
    if (FEnhanced) {
        TEmfPlayer(canvas).Play(FBytes);
        return;
    }
    // A Windows metafile's logical units are its frame's units until its own
    // window says otherwise.
    TGdiMapping &mapping = canvas.State().Mapping;
    // With window and viewport both the frame, logical units start out as device units; a window
    // record in the file then replaces only the window, stretching the picture into the frame.
    mapping.SetMapMode(Gdi::MM_ANISOTROPIC);
    mapping.SetWindowOrigin(FFrame.topLeft());
    mapping.SetWindowExtent(FFrame.size());
    mapping.SetViewportOrigin(FFrame.topLeft());
    mapping.SetViewportExtent(FFrame.size());
    // The player gets only the records after the placeable header.
    TWmfPlayer(canvas).Play(QByteArrayView(FBytes).sliced(PlaceableHeaderSize));
}
