/*
 * Keeps a picture as one stored byte block: a length byte, a class name of that length, and then
 * the graphic's bytes. Bitmaps and metafiles are wrapped with GraphicData::Counted and unwrapped
 * with Uncounted. Decoding happens lazily, on first need, and is cached in FDecoded;
 * PropertyChanged drops the cache so that new data is decoded afresh. Width, Height, Image and
 * Draw all read the cache, and a metafile takes precedence over an image.
 */
#include "core/TPicture.h"

#include "core/GraphicData.h"
#include "platform/EQuandrelError.h"
#include "platform/TPainterStateGuard.h"
#include "platform/pictures/TBmpFile.h"
#include "platform/metafile/TMetafile.h"
#include "platform/pictures/TPictureFile.h"
#include "platform/pictures/TQtImageDecoder.h"

#include <QPainter>
#include <QRectF>
#include <QString>
#include <optional>

namespace {

const QByteArray BitmapClass = QByteArrayLiteral("TBitmap");
const QByteArray IconClass = QByteArrayLiteral("TIcon");
const QByteArray MetafileClass = QByteArrayLiteral("TMetafile");

// The single length byte holds the name's size, so a name must stay under 256 bytes.
QByteArray WithClassName(const QByteArray &className, const QByteArray &graphicBytes)
{
    return char(className.size()) + className + graphicBytes;
}

} // namespace

struct TPicture::TDecoded
{
    QImage Image;
    std::optional<TMetafile> Metafile;
};

// Returns empty when there is no data or when the length byte points past the end. For example, a
// first byte of 7 followed by "TBitmap" yields "TBitmap".
QByteArray TPicture::GraphicClassName() const
{
    const QByteArray data = Data();
    if (data.isEmpty())
        return {};
    const int length = quint8(data.at(0));
    if (length + 1 > data.size())
        return {};
    return data.mid(1, length);
}

bool TPicture::IsBitmap() const
{
    return GraphicClassName() == BitmapClass;
}

bool TPicture::IsIcon() const
{
    return GraphicClassName() == IconClass;
}

bool TPicture::IsMetafile() const
{
    return GraphicClassName() == MetafileClass;
}

// Skips the length byte and the name. Without a valid name the name's size is 0, so everything
// after the first byte is returned.
QByteArray TPicture::GraphicBytes() const
{
    return Data().mid(1 + GraphicClassName().size());
}

void TPicture::PropertyChanged()
{
    FDecoded.reset();
    TStoredData::PropertyChanged();
}

// An unknown class decodes to nothing. An EQuandrelError during decoding leaves an empty result
// that is still cached, so damaged data is not decoded again on every paint. Any other exception
// propagates and nothing is cached.
const TPicture::TDecoded &TPicture::Decoded() const
{
    if (FDecoded)
        return *FDecoded;
    auto decoded = std::make_shared<TDecoded>();
    try {
        const QByteArray className = GraphicClassName();
        if (className == BitmapClass) {
            const QByteArray bmpFile = GraphicData::Uncounted(GraphicBytes());
            // An empty unwrapped block leaves the image null, so the picture draws nothing and
            // measures 0 by 0.
            if (!bmpFile.isEmpty())
                decoded->Image = TBmpFile::Decode(bmpFile);
        } else if (className == IconClass) {
            decoded->Image = TQtImageDecoder::Decode(GraphicBytes(), "ico");
        } else if (className == MetafileClass) {
            decoded->Metafile.emplace(GraphicData::Uncounted(GraphicBytes()));
        }
    } catch (const EQuandrelError &) {
        // Damaged data: the picture stays as read and draws as nothing.
        *decoded = TDecoded();
    }
    FDecoded = decoded;
    return *FDecoded;
}

int TPicture::Width() const
{
    const TDecoded &decoded = Decoded();
    return decoded.Metafile ? decoded.Metafile->NaturalSize().width() : decoded.Image.width();
}

int TPicture::Height() const
{
    const TDecoded &decoded = Decoded();
    return decoded.Metafile ? decoded.Metafile->NaturalSize().height() : decoded.Image.height();
}

QImage TPicture::Image() const
{
    return Decoded().Image;
}

// Icons are stored exactly as read, without the count wrapper that bitmaps and metafiles get;
// Decoded likewise does not unwrap them.
void TPicture::LoadFromFile(const QString &fileName)
{
    const TPictureFile file = TPictureFile::Load(fileName);
    switch (file.Kind()) {
    case TPictureFile::TKind::pkBitmap:
        SetData(WithClassName(BitmapClass, GraphicData::Counted(file.Bytes())));
        break;
    case TPictureFile::TKind::pkIcon: SetData(WithClassName(IconClass, file.Bytes())); break;
    case TPictureFile::TKind::pkMetafile:
        SetData(WithClassName(MetafileClass, GraphicData::Counted(file.Bytes())));
        break;
    }
}

// A null image clears the picture instead of storing an empty bitmap.
void TPicture::SetBitmap(const QImage &image)
{
    if (image.isNull())
        Clear();
    else
        SetData(WithClassName(BitmapClass, GraphicData::Counted(TBmpFile::Encode(image))));
}

// Metafiles draw straight into the target and ignore mirroring, and only bitmaps mirror, not
// icons. Translating to the target's centre, flipping and translating back mirrors the image about
// that centre, so it stays inside the target. The guard restores the painter's state afterwards.
void TPicture::Draw(QPainter &painter, const QRectF &target, bool mirrorX, bool mirrorY) const
{
    const TDecoded &decoded = Decoded();
    if (decoded.Metafile) {
        decoded.Metafile->Draw(painter, target);
        return;
    }
    if (decoded.Image.isNull())
        return;
    const TPainterStateGuard state(painter);
    if (IsBitmap() && (mirrorX || mirrorY)) {
        painter.translate(target.center());
        painter.scale(mirrorX ? -1 : 1, mirrorY ? -1 : 1);
        painter.translate(-target.center());
    }
    painter.drawImage(target, decoded.Image);
}
