/*
 * Holds a bitmap as stored bytes and decodes them to a QImage only when asked. The result is
 * cached until the data changes.
 */
#include "core/TBitmap.h"

#include "core/GraphicData.h"
#include "platform/EQuandrelError.h"
#include "platform/pictures/TBmpFile.h"
#include "platform/pictures/TPictureFile.h"

#include <QDir>
#include <QString>

QImage TBitmap::Image() const
{
    // Empty or damaged data also caches a null image, so decoding is not tried again until
    // PropertyChanged clears the cache.
    if (!FDecoded) {
        QImage image;
        try {
            const QByteArray bmpFile = GraphicData::Uncounted(Data());
            if (!bmpFile.isEmpty())
                image = TBmpFile::Decode(bmpFile);
        } catch (const EQuandrelError &) {
            // Damaged data: kept as read, no image.
        }
        FDecoded = std::make_shared<const QImage>(image);
    }
    return *FDecoded;
}

void TBitmap::LoadFromFile(const QString &fileName)
{
    const TPictureFile file = TPictureFile::Load(fileName);
    switch (file.Kind()) {
    case TPictureFile::TKind::pkBitmap: SetData(GraphicData::Counted(file.Bytes())); break;
    // An icon's file bytes are not kept: its image is re-encoded as a BMP through SetImage.
    case TPictureFile::TKind::pkIcon: SetImage(file.Image()); break;
    case TPictureFile::TKind::pkMetafile:
        throw EQuandrelError(QStringLiteral("The picture %1 cannot be used here: it is a metafile, not a bitmap.")
                                 .arg(QDir::toNativeSeparators(fileName)));
    }
}

void TBitmap::SetImage(const QImage &image)
{
    // A null image stores empty data, and Image later returns that as a null image.
    SetData(image.isNull() ? QByteArray() : GraphicData::Counted(TBmpFile::Encode(image)));
}

void TBitmap::PropertyChanged()
{
    // The cache is cleared before the base call, so a call to Image made during that call decodes
    // the new data.
    FDecoded.reset();
    TStoredData::PropertyChanged();
}
