/*
 * Loads a picture file from disk into the form a design file keeps. ReadWholeFile reads the bytes
 * within the size limit, and FromBytes chooses a reader by the upper-cased extension. Decoded
 * bitmaps are re-encoded as BMP through Bitmap, unless BmpFile finds them already in the stored
 * form. Icons keep their own bytes, and metafiles keep the bytes TMetafile gives back. Load wraps
 * any error with the file's name.
 */
#include "platform/pictures/TPictureFile.h"

#include "platform/BoundedRead.h"
#include "platform/EQuandrelError.h"
#include "platform/pictures/ImageLimits.h"
#include "platform/pictures/TBmpFile.h"
#include "platform/metafile/TMetafile.h"
#include "platform/pictures/TPcxReader.h"
#include "platform/pictures/TQtImageDecoder.h"
#include "platform/pictures/TTgaReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TPictureFile::TPictureFile(TKind kind, QByteArray bytes, QImage image)
    : FKind(kind), FBytes(std::move(bytes)), FImage(std::move(image))
{
}

// Only the file name part is searched, so dots in folder names are ignored. "C:/x.d/pic.tar.jpg"
// gives "JPG", and "README" gives an empty string.
QString TPictureFile::Extension(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1).toUpper();
}

TPictureFile TPictureFile::Load(const QString &fileName)
{
    try {
        return FromBytes(ReadWholeFile(fileName), Extension(fileName));
    } catch (const EQuandrelError &error) {
        // The reader's own message is kept after the file name, so the user sees both where and
        // why.
        throw EQuandrelError(QStringLiteral("The picture %1 cannot be loaded. %2")
                                 .arg(QDir::toNativeSeparators(fileName), error.message()));
    }
}

QByteArray TPictureFile::ReadWholeFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EQuandrelError(QStringLiteral("The file cannot be opened: %1.").arg(file.errorString()));
    // The size is checked on what is really read, which stops one byte past
    // the limit: a device or a file that grows says nothing true beforehand.
    QByteArray bytes = BoundedRead::ReadAtMost(file, ImageLimits::MaxFileBytes + 1);
    if (bytes.size() > ImageLimits::MaxFileBytes)
        throw EQuandrelError(QStringLiteral("The file is larger than the %1 MB Quandrel reads.")
                                 .arg(ImageLimits::MaxFileBytes / (1024 * 1024)));
    // The size check runs first, because an empty read is still within the limit.
    if (bytes.isEmpty())
        throw EQuandrelError(QStringLiteral("The file is empty."));
    return bytes;
}

// The decoded image is kept next to its BMP encoding, so nothing needs to decode it again.
TPictureFile TPictureFile::Bitmap(const QImage &image)
{
    return TPictureFile(TKind::pkBitmap, TBmpFile::Encode(image), image);
}

TPictureFile TPictureFile::BmpFile(const QByteArray &bytes)
{
    const QImage image = TBmpFile::Decode(bytes);
    // A BMP file already in the stored form keeps its bytes, compression and all.
    if (TBmpFile::IsStoredForm(bytes))
        return TPictureFile(TKind::pkBitmap, bytes, image);
    return Bitmap(image);
}

// The order matters. Named extensions are tried first. Then content that looks like a metafile is
// accepted under any name, then content starting with "BM". For example, a .PNG file is read only
// when its content is a metafile or a BMP; otherwise it is rejected.
TPictureFile TPictureFile::FromBytes(const QByteArray &bytes, const QString &extension)
{
    if (extension == u"BMP" || extension == u"DIB" || extension == u"RLE")
        return BmpFile(bytes);
    if (extension == u"JPG" || extension == u"JPEG" || extension == u"JPE" || extension == u"JIF"
        || extension == u"JFIF")
        return Bitmap(TQtImageDecoder::Decode(bytes, "jpeg"));
    if (extension == u"GIF")
        return Bitmap(TQtImageDecoder::Decode(bytes, "gif"));
    if (extension == u"TGA")
        return Bitmap(TTgaReader::Decode(bytes));
    if (extension == u"PCX")
        return Bitmap(TPcxReader::Decode(bytes));
    if (extension == u"ICO")
        return TPictureFile(TKind::pkIcon, bytes, TQtImageDecoder::Decode(bytes, "ico"));
    if (extension == u"WMF" || extension == u"EMF" || TMetafile::LooksLikeMetafile(bytes))
        return TPictureFile(TKind::pkMetafile, TMetafile(bytes).StoredBytes(), QImage());
    // Any other name is read as it would be with a .BMP name.
    if (bytes.startsWith("BM"))
        return BmpFile(bytes);
    throw EQuandrelError(extension.isEmpty()
                             ? QStringLiteral("The file has no extension that names a picture format.")
                             : QStringLiteral("Files of the type .%1 are not pictures Quandrel reads.").arg(extension));
}
