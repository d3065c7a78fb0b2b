/*
 * Plays the records of a Windows metafile onto a TMetafileCanvas. Play walks the records after the
 * fixed header, gives each record's parameters their own TByteReader, and PlayRecord offers them
 * to the state, mapping, drawing, object, bitmap and clip handlers in that order. Records that
 * create pens, brushes, fonts, palettes and regions add them to FObjects, and later select, delete
 * and region records name them by index. Selected pens, brushes and fonts are copied into the
 * canvas state, and selected regions replace the clip. Coordinates are signed 16-bit logical
 * values, and the canvas maps them to the device; an EQuandrelError while a record plays ends
 * playback there.
 */
#include "platform/metafile/TWmfPlayer.h"

#include "platform/EQuandrelError.h"
#include "platform/pictures/TBmpFile.h"
#include "platform/TByteReader.h"
#include "platform/metafile/TMetafileCanvas.h"
#include "platform/Windows1252.h"

#include <QtEndian>

namespace {

// The header is skipped without being read, and the first record starts right after it.
constexpr qsizetype HeaderSize = 18;
// A record starts with its whole size in 16-bit words as a 32-bit value, then a 16-bit function
// number; the parameters follow.
constexpr qsizetype RecordHeaderSize = 6;

// Several of these functions are handled by no group, so their records fall through PlayRecord and
// are skipped.
enum TWmfFunction : quint16 {
    META_EOF = 0x0000,
    META_SAVEDC = 0x001E,
    META_REALIZEPALETTE = 0x0035,
    META_SETPALENTRIES = 0x0037,
    META_CREATEPALETTE = 0x00F7,
    META_SETBKMODE = 0x0102,
    META_SETMAPMODE = 0x0103,
    META_SETROP2 = 0x0104,
    META_SETRELABS = 0x0105,
    META_SETPOLYFILLMODE = 0x0106,
    META_SETSTRETCHBLTMODE = 0x0107,
    META_SETTEXTCHAREXTRA = 0x0108,
    META_RESTOREDC = 0x0127,
    META_INVERTREGION = 0x012A,
    META_PAINTREGION = 0x012B,
    META_SELECTCLIPREGION = 0x012C,
    META_SELECTOBJECT = 0x012D,
    META_SETTEXTALIGN = 0x012E,
    META_RESIZEPALETTE = 0x0139,
    META_DIBCREATEPATTERNBRUSH = 0x0142,
    META_SETLAYOUT = 0x0149,
    META_DELETEOBJECT = 0x01F0,
    META_CREATEPATTERNBRUSH = 0x01F9,
    META_SETBKCOLOR = 0x0201,
    META_SETTEXTCOLOR = 0x0209,
    META_SETTEXTJUSTIFICATION = 0x020A,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_SETVIEWPORTORG = 0x020D,
    META_SETVIEWPORTEXT = 0x020E,
    META_OFFSETWINDOWORG = 0x020F,
    META_OFFSETVIEWPORTORG = 0x0211,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_OFFSETCLIPRGN = 0x0220,
    META_FILLREGION = 0x0228,
    META_SETMAPPERFLAGS = 0x0231,
    META_SELECTPALETTE = 0x0234,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_SCALEWINDOWEXT = 0x0410,
    META_SCALEVIEWPORTEXT = 0x0412,
    META_EXCLUDECLIPRECT = 0x0415,
    META_INTERSECTCLIPRECT = 0x0416,
    META_ELLIPSE = 0x0418,
    META_FLOODFILL = 0x0419,
    META_FRAMEREGION = 0x0429,
    META_ANIMATEPALETTE = 0x0436,
    META_RECTANGLE = 0x041B,
    META_SETPIXEL = 0x041F,
    META_TEXTOUT = 0x0521,
    META_POLYPOLYGON = 0x0538,
    META_EXTFLOODFILL = 0x0548,
    META_ROUNDRECT = 0x061C,
    META_PATBLT = 0x061D,
    META_ESCAPE = 0x0626,
    META_CREATEREGION = 0x06FF,
    META_ARC = 0x0817,
    META_PIE = 0x081A,
    META_CHORD = 0x0830,
    META_DIBBITBLT = 0x0940,
    META_EXTTEXTOUT = 0x0A32,
    META_DIBSTRETCHBLT = 0x0B41,
    META_SETDIBTODEV = 0x0D33,
    META_STRETCHDIB = 0x0F43,
};

// Points are stored y first, then x, each as a signed 16-bit value.
QPointF ReadPointYX(TByteReader &reader)
{
    const qint16 y = reader.I16();
    const qint16 x = reader.I16();
    return QPointF(x, y);
}

// Rectangles are stored bottom, right, top, left.
QRectF ReadBox(TByteReader &reader)
{
    const qint16 bottom = reader.I16();
    const qint16 right = reader.I16();
    const qint16 top = reader.I16();
    const qint16 left = reader.I16();
    // The corners are used as stored, so a box whose left is greater than its right gives a
    // negative width.
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QPolygonF ReadPoints(TByteReader &reader, int count)
{
    // Four bytes per point are required before anything is reserved, so a count larger than the
    // record is refused by the reader.
    reader.Require(qsizetype(count) * 4);
    QPolygonF points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points.append(reader.ShortPoint());
    return points;
}

// Text bytes are padded to a whole number of 16-bit words.
QString ReadText(TByteReader &reader, int length)
{
    const QByteArrayView bytes = reader.Bytes(length);
    // The pad byte is skipped only for an odd length, and only if a byte remains: a length of 5
    // reads 5 bytes and skips 1, while a length of 4 skips none.
    reader.Skip(qMin<qsizetype>(length % 2, reader.Remaining()));
    return Windows1252::decode(bytes);
}

// Fields are read in their stored order, with the ones not kept skipped by byte count. The face
// name is at most 32 bytes and ends at its first NUL, or at the end of those bytes if it has none.
TGdiFont ReadFont(TByteReader &reader)
{
    TGdiFont font;
    font.Height = reader.I16();
    font.Width = reader.I16();
    font.Escapement = reader.I16();
    reader.Skip(2); // orientation
    font.Weight = reader.I16();
    font.Italic = reader.U8();
    font.Underline = reader.U8();
    font.StrikeOut = reader.U8();
    reader.Skip(5); // character set, precisions, quality, pitch
    const QByteArrayView name = reader.Bytes(qMin<qsizetype>(reader.Remaining(), 32));
    const qsizetype end = name.indexOf('\0');
    font.FaceName = Windows1252::decode(end < 0 ? name : name.first(end));
    return font;
}

} // namespace

TWmfPlayer::TWmfPlayer(TMetafileCanvas &canvas) : FCanvas(canvas)
{
}

void TWmfPlayer::Play(QByteArrayView records)
{
    qsizetype position = HeaderSize;
    // Playback goes on only while a whole record header is left.
    while (position + RecordHeaderSize <= records.size()) {
        const quint32 words = qFromLittleEndian<quint32>(records.data() + position);
        const quint16 function = qFromLittleEndian<quint16>(records.data() + position + 4);
        // Stops at a size under three words, which is smaller than the header itself, at a size
        // that claims more bytes than remain, or at the end record.
        if (words < 3 || qint64(words) * 2 > records.size() - position || function == META_EOF)
            return;
        // The reader sees only the parameters; for example, a record of 5 words gives 10 bytes, of
        // which 4 are parameters.
        TByteReader parameters(records.sliced(position + RecordHeaderSize, qsizetype(words) * 2 - RecordHeaderSize),
                               QStringLiteral("A metafile record"));
        // A failure in one record ends the whole playback, not just that record.
        try {
            PlayRecord(function, parameters);
        } catch (const EQuandrelError &) {
            return;
        }
        // Moves on by the declared size, so parameters a handler left unread are skipped.
        position += qsizetype(words) * 2;
    }
}

// Each group reports whether the record was one of its own; records of no
// group are skipped.
void TWmfPlayer::PlayRecord(quint16 function, TByteReader &parameters)
{
    // The chain stops at the first group that claims the record, so a function must appear in only
    // one group's switch.
    PlayStateRecord(function, parameters) || PlayMappingRecord(function, parameters)
        || PlayDrawingRecord(function, parameters) || PlayObjectRecord(function, parameters)
        || PlayBitmapRecord(function, parameters) || PlayClipRecord(function, parameters);
}

bool TWmfPlayer::PlayStateRecord(quint16 function, TByteReader &parameters)
{
    TGdiState &state = FCanvas.State();
    switch (function) {
    // Colours are stored as 32-bit colour references.
    case META_SETBKCOLOR: state.BackgroundColor = Gdi::ColourFromRef(parameters.U32()); return true;
    case META_SETBKMODE: state.BackgroundMode = parameters.U16(); return true;
    case META_SETROP2: state.RasterOp = parameters.U16(); return true;
    case META_SETPOLYFILLMODE: state.PolyFillMode = parameters.U16(); return true;
    case META_SETSTRETCHBLTMODE: state.StretchMode = parameters.U16(); return true;
    case META_SETTEXTCOLOR: state.TextColor = Gdi::ColourFromRef(parameters.U32()); return true;
    case META_SETTEXTALIGN: state.TextAlign = parameters.U16(); return true;
    case META_SAVEDC: FCanvas.SaveState(); return true;
    // The value is read as signed, so a negative count back from the latest save reaches
    // RestoreState unchanged.
    case META_RESTOREDC: FCanvas.RestoreState(parameters.I16()); return true;
    default: return false;
    }
}

// The viewport belongs to the player: it maps the picture's frame onto the
// target, so the metafile's own viewport records are left out.
bool TWmfPlayer::PlayMappingRecord(quint16 function, TByteReader &parameters)
{
    TGdiMapping &mapping = FCanvas.State().Mapping;
    switch (function) {
    case META_SETMAPMODE: mapping.SetMapMode(parameters.U16()); return true;
    case META_SETWINDOWORG: mapping.SetWindowOrigin(ReadPointYX(parameters)); return true;
    // The extent is stored height first, so the y-then-x reader puts width in x and height in y.
    case META_SETWINDOWEXT: {
        const QPointF extent = ReadPointYX(parameters);
        mapping.SetWindowExtent(QSizeF(extent.x(), extent.y()));
        return true;
    }
    case META_OFFSETWINDOWORG: mapping.SetWindowOrigin(mapping.WindowOrigin() + ReadPointYX(parameters)); return true;
    // Stored as y denominator, y numerator, x denominator, x numerator. A width of 1000 with
    // numerator 1 and denominator 2 becomes 500; a zero denominator leaves the extent unchanged.
    case META_SCALEWINDOWEXT: {
        const qint16 yDenominator = parameters.I16();
        const qint16 yNumerator = parameters.I16();
        const qint16 xDenominator = parameters.I16();
        const qint16 xNumerator = parameters.I16();
        if (xDenominator != 0 && yDenominator != 0)
            mapping.SetWindowExtent(QSizeF(mapping.WindowExtent().width() * xNumerator / xDenominator,
                                           mapping.WindowExtent().height() * yNumerator / yDenominator));
        return true;
    }
    case META_SETVIEWPORTORG:
    case META_SETVIEWPORTEXT:
    case META_OFFSETVIEWPORTORG:
    // These return true so they count as handled and do not reach later groups.
    case META_SCALEVIEWPORTEXT: return true;
    default: return false;
    }
}

bool TWmfPlayer::PlayDrawingRecord(quint16 function, TByteReader &parameters)
{
    using TArcKind = TMetafileCanvas::TArcKind;
    switch (function) {
    case META_MOVETO: FCanvas.MoveTo(ReadPointYX(parameters)); return true;
    case META_LINETO: FCanvas.LineTo(ReadPointYX(parameters)); return true;
    // The point count comes before the points, as a signed 16-bit value.
    case META_POLYLINE: FCanvas.Polyline(ReadPoints(parameters, parameters.I16())); return true;
    case META_POLYGON: FCanvas.Polygon(ReadPoints(parameters, parameters.I16())); return true;
    // The record holds the polygon count, then every polygon's point count, then all the points in
    // order. The size list is required in full before any of it is read.
    case META_POLYPOLYGON: {
        const quint16 count = parameters.U16();
        parameters.Require(qsizetype(count) * 2);
        QVector<quint16> sizes;
        for (int i = 0; i < count; ++i)
            sizes.append(parameters.U16());
        QVector<QPolygonF> polygons;
        for (quint16 size : sizes)
            polygons.append(ReadPoints(parameters, size));
        FCanvas.PolyPolygon(polygons);
        return true;
    }
    case META_RECTANGLE: FCanvas.Rectangle(ReadBox(parameters)); return true;
    // The corner is stored height then width, before the box.
    case META_ROUNDRECT: {
        const qint16 height = parameters.I16();
        const qint16 width = parameters.I16();
        FCanvas.RoundRect(ReadBox(parameters), QSizeF(width, height));
        return true;
    }
    case META_ELLIPSE: FCanvas.Ellipse(ReadBox(parameters)); return true;
    case META_ARC:
    case META_PIE:
    case META_CHORD: {
        // The end point is stored before the start point, and both come before the box.
        const QPointF end = ReadPointYX(parameters);
        const QPointF start = ReadPointYX(parameters);
        const QRectF box = ReadBox(parameters);
        const TArcKind kind = function == META_ARC ? TArcKind::akArc
            : function == META_PIE                 ? TArcKind::akPie
                                                   : TArcKind::akChord;
        FCanvas.Arc(box, start, end, kind);
        return true;
    }
    // The colour comes before the point.
    case META_SETPIXEL: {
        const QColor colour = Gdi::ColourFromRef(parameters.U32());
        FCanvas.SetPixel(ReadPointYX(parameters), colour);
        return true;
    }
    case META_TEXTOUT: TextOut(parameters); return true;
    case META_EXTTEXTOUT: ExtTextOut(parameters); return true;
    // The raster operation is followed by height and width, then by the origin; a negative size is
    // passed on unchanged.
    case META_PATBLT: {
        const quint32 rasterOp = parameters.U32();
        const QPointF size = ReadPointYX(parameters);
        const QPointF origin = ReadPointYX(parameters);
        FCanvas.PatternBlt(QRectF(origin, QSizeF(size.x(), size.y())), rasterOp);
        return true;
    }
    default: return false;
    }
}

bool TWmfPlayer::PlayObjectRecord(quint16 function, TByteReader &parameters)
{
    switch (function) {
    case META_CREATEPENINDIRECT: {
        TGdiPen pen;
        pen.Style = parameters.U16();
        // A negative width is made positive, and the word after the width is skipped.
        pen.Width = std::abs(parameters.I16());
        parameters.Skip(2);
        pen.Color = Gdi::ColourFromRef(parameters.U32());
        FObjects.Add(pen);
        return true;
    }
    // Style, colour and hatch are read in that order.
    case META_CREATEBRUSHINDIRECT: {
        TGdiBrush brush;
        brush.Style = parameters.U16();
        brush.Color = Gdi::ColourFromRef(parameters.U32());
        brush.Hatch = parameters.U16();
        FObjects.Add(brush);
        return true;
    }
    case META_DIBCREATEPATTERNBRUSH: {
        parameters.Skip(4); // style and colour usage
        TGdiBrush brush;
        brush.Style = Gdi::BS_DIBPATTERNPT;
        brush.Pattern = TBmpFile::DecodePackedDibOrNull(parameters.Bytes(parameters.Remaining()));
        if (brush.Pattern.isNull())
            brush.Style = Gdi::BS_NULL; // keeps the slot so later indexes stay right
        FObjects.Add(brush);
        return true;
    }
    // The brush is added with its default style and only its colour set.
    case META_CREATEPATTERNBRUSH: {
        // An old device-dependent pattern: the slot is kept, the pattern drawn as grey.
        TGdiBrush brush;
        brush.Color = Qt::gray;
        FObjects.Add(brush);
        return true;
    }
    case META_CREATEFONTINDIRECT: FObjects.Add(ReadFont(parameters)); return true;
    // An empty palette keeps the object index slot taken, so later indexes match the file.
    case META_CREATEPALETTE: FObjects.Add(TGdiPalette()); return true;
    case META_CREATEREGION: CreateRegion(parameters); return true;
    case META_SELECTOBJECT: SelectObject(parameters.U16()); return true;
    case META_DELETEOBJECT: FObjects.Remove(parameters.U16()); return true;
    default: return false;
    }
}

// An unknown index does nothing, and so does a palette. Pens, brushes and fonts are copied into
// the state, so deleting the object later does not change what is selected. A region replaces the
// clip, turned into device units.
void TWmfPlayer::SelectObject(quint16 index)
{
    const TGdiObject *object = FObjects.Find(index);
    if (!object)
        return;
    TGdiState &state = FCanvas.State();
    if (const auto *pen = std::get_if<TGdiPen>(object))
        state.Pen = *pen;
    else if (const auto *brush = std::get_if<TGdiBrush>(object))
        state.Brush = *brush;
    else if (const auto *font = std::get_if<TGdiFont>(object))
        state.Font = *font;
    else if (const auto *region = std::get_if<TGdiRegion>(object))
        FCanvas.CombineClip(FCanvas.ToDevice(region->Area), Gdi::RGN_COPY);
}

void TWmfPlayer::CreateRegion(TByteReader &parameters)
{
    // Only the scan count is kept from the region's header fields.
    parameters.Skip(10); // chain, object type, object count, region size
    const qint16 scans = parameters.I16();
    parameters.Skip(10); // largest scan, bounding box
    TGdiRegion region;
    // Each scan holds a word count, top and bottom, then left-right pairs, an odd pad word if
    // needed, and the count again. A count of 4 gives two rectangles and needs 10 bytes after top
    // and bottom.
    for (int scan = 0; scan < scans; ++scan) {
        const quint16 count = parameters.U16();
        // Top and bottom are read unsigned, then cast to signed, so values above 32767 become
        // negative coordinates.
        const quint16 top = parameters.U16();
        const quint16 bottom = parameters.U16();
        parameters.Require(qsizetype(count) * 2 + 2);
        for (int i = 0; i + 1 < count; i += 2) {
            const qint16 left = parameters.I16();
            const qint16 right = parameters.I16();
            region.Area.addRect(QRectF(QPointF(left, qint16(top)), QPointF(right, qint16(bottom))));
        }
        parameters.Skip(count % 2 ? 2 : 0);
        parameters.Skip(2); // the count again
    }
    FObjects.Add(region);
}

void TWmfPlayer::TextOut(TByteReader &parameters)
{
    // The length comes first, then the padded text, then the reference point; a negative length
    // reads no text.
    const qint16 length = parameters.I16();
    const QString text = ReadText(parameters, qMax<qint16>(length, 0));
    const QPointF reference = ReadPointYX(parameters);
    FCanvas.TextOut(reference, text, 0, std::nullopt, {});
}

// Unlike TextOut, the reference point comes first here. The rectangle is present only when the
// opaque or clipped flag is set, and it is stored left, top, right, bottom, unlike ReadBox's
// order.
void TWmfPlayer::ExtTextOut(TByteReader &parameters)
{
    const QPointF reference = ReadPointYX(parameters);
    const qint16 length = qMax<qint16>(parameters.I16(), 0);
    const quint16 options = parameters.U16();
    std::optional<QRectF> rect;
    if (options & (Gdi::ETO_OPAQUE | Gdi::ETO_CLIPPED)) {
        const qint16 left = parameters.I16();
        const qint16 top = parameters.I16();
        const qint16 right = parameters.I16();
        const qint16 bottom = parameters.I16();
        rect = QRectF(QPointF(left, top), QPointF(right, bottom));
    }
    const QString text = ReadText(parameters, length);
    QVector<double> advances;
    // Advances are passed only when one word per character remains; otherwise the list is empty.
    if (parameters.Remaining() >= qsizetype(length) * 2)
        for (int i = 0; i < length; ++i)
            advances.append(parameters.I16());
    FCanvas.TextOut(reference, text, options, rect, advances);
}

bool TWmfPlayer::PlayBitmapRecord(quint16 function, TByteReader &parameters)
{
    switch (function) {
    case META_DIBSTRETCHBLT:
    case META_DIBBITBLT: DibStretchBlt(parameters, function); return true;
    case META_STRETCHDIB: StretchDib(parameters); return true;
    case META_SETDIBTODEV: SetDibToDevice(parameters); return true;
    default: return false;
    }
}

void TWmfPlayer::DibStretchBlt(TByteReader &parameters, quint16 function)
{
    const bool stretches = function == META_DIBSTRETCHBLT;
    // A record just long enough for its numbers carries no bitmap: it fills
    // with the brush, and has one reserved word before the destination.
    const qsizetype withoutBitmap = stretches ? 22 : 18;
    // The check is made before any reads. A stretch has 20 bytes of numbers and a reserved word,
    // 22 in all, and a plain blit has 16 plus the word, 18; anything longer carries a bitmap.
    const bool hasBitmap = parameters.Remaining() > withoutBitmap;
    const quint32 rasterOp = parameters.U32();
    QSizeF sourceSize;
    if (stretches) {
        const QPointF size = ReadPointYX(parameters);
        sourceSize = QSizeF(size.x(), size.y());
    }
    const QPointF sourceOrigin = ReadPointYX(parameters);
    if (!hasBitmap)
        parameters.Skip(2);
    const QPointF size = ReadPointYX(parameters);
    const QPointF origin = ReadPointYX(parameters);
    const QRectF destination(origin, QSizeF(size.x(), size.y()));
    // A plain blit copies a source the same size as its destination.
    if (!stretches)
        sourceSize = destination.size();
    if (!hasBitmap) {
        FCanvas.PatternBlt(destination, rasterOp);
        return;
    }
    // A bitmap that fails to decode draws nothing.
    const QImage image = TBmpFile::DecodePackedDibOrNull(parameters.Bytes(parameters.Remaining()));
    if (image.isNull())
        return;
    FCanvas.StretchBitmap(destination, image, QRectF(sourceOrigin, sourceSize), rasterOp);
}

void TWmfPlayer::StretchDib(TByteReader &parameters)
{
    // Source size and origin come before the destination size and origin, each y first.
    const quint32 rasterOp = parameters.U32();
    parameters.Skip(2); // colour usage
    const QPointF sourceSize = ReadPointYX(parameters);
    const QPointF sourceOrigin = ReadPointYX(parameters);
    const QPointF size = ReadPointYX(parameters);
    const QPointF origin = ReadPointYX(parameters);
    const QByteArrayView dib = parameters.Bytes(parameters.Remaining());
    const QImage image = TBmpFile::DecodePackedDibOrNull(dib);
    if (image.isNull())
        return;
    // StretchBitmap takes its source counted from the image's top, so the record's source goes
    // through SourceRect with the DIB and the decoded height.
    FCanvas.StretchBitmap(QRectF(origin, QSizeF(size.x(), size.y())), image,
                          TBmpFile::SourceRect(dib, image.height(), sourceOrigin, QSizeF(sourceSize.x(), sourceSize.y())), rasterOp);
}

void TWmfPlayer::SetDibToDevice(TByteReader &parameters)
{
    // Scan count and start scan are skipped, so the whole decoded DIB is used.
    parameters.Skip(6); // colour usage, scan count, start scan
    const QPointF sourceOrigin = ReadPointYX(parameters);
    const QPointF size = ReadPointYX(parameters);
    const QPointF origin = ReadPointYX(parameters);
    const QByteArrayView dib = parameters.Bytes(parameters.Remaining());
    const QImage image = TBmpFile::DecodePackedDibOrNull(dib);
    if (image.isNull())
        return;
    const QSizeF extent(size.x(), size.y());
    // Source and destination share one extent, so nothing is stretched, and the raster operation
    // is always a plain copy.
    FCanvas.StretchBitmap(QRectF(origin, extent), image, TBmpFile::SourceRect(dib, image.height(), sourceOrigin, extent),
                          Gdi::SRCCOPY);
}

bool TWmfPlayer::PlayClipRecord(quint16 function, TByteReader &parameters)
{
    switch (function) {
    // Clip rectangles are in logical units, and the canvas maps them.
    case META_INTERSECTCLIPRECT: FCanvas.IntersectClipRect(ReadBox(parameters)); return true;
    case META_EXCLUDECLIPRECT: FCanvas.ExcludeClipRect(ReadBox(parameters)); return true;
    case META_OFFSETCLIPRGN: FCanvas.OffsetClip(ReadPointYX(parameters)); return true;
    // A missing index, or one that is not a region, passes no area, which with RGN_COPY removes
    // the clip.
    case META_SELECTCLIPREGION: {
        const TGdiObject *object = FObjects.Find(parameters.U16());
        const auto *region = object ? std::get_if<TGdiRegion>(object) : nullptr;
        FCanvas.CombineClip(region ? std::optional<QPainterPath>(FCanvas.ToDevice(region->Area)) : std::nullopt,
                            Gdi::RGN_COPY);
        return true;
    }
    case META_FILLREGION:
    case META_FRAMEREGION:
    case META_PAINTREGION:
    // A missing region skips the record. Painting uses the selected brush. Fill and frame read a
    // brush index after the region, and a missing brush skips them. A frame's thickness is stored
    // height then width.
    case META_INVERTREGION: {
        const TGdiObject *object = FObjects.Find(parameters.U16());
        const auto *region = object ? std::get_if<TGdiRegion>(object) : nullptr;
        if (!region)
            return true;
        const QPainterPath area = FCanvas.ToDevice(region->Area);
        if (function == META_PAINTREGION) {
            FCanvas.FillRegion(area, FCanvas.State().Brush);
        } else if (function == META_INVERTREGION) {
            FCanvas.InvertRegion(area);
        } else {
            const TGdiObject *brushObject = FObjects.Find(parameters.U16());
            const auto *brush = brushObject ? std::get_if<TGdiBrush>(brushObject) : nullptr;
            if (!brush)
                return true;
            if (function == META_FILLREGION) {
                FCanvas.FillRegion(area, *brush);
            } else {
                const QPointF thickness = ReadPointYX(parameters);
                FCanvas.FrameRegion(area, *brush, QSizeF(thickness.x(), thickness.y()));
            }
        }
        return true;
    }
    default: return false;
    }
}
