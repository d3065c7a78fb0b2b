// Any bytes as a Windows or enhanced metafile, measured and played.
#include "FuzzSupport.h"

#include "platform/EQuandrelError.h"
#include "platform/metafile/TMetafile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzSupport::EnsureApplication();
    try {
        const TMetafile metafile(FuzzSupport::Bytes(data, size));
        metafile.NaturalSize();
        QImage canvas = FuzzSupport::Canvas(96, 96);
        QPainter painter(&canvas);
        metafile.Draw(painter, QRectF(0, 0, 96, 96));
    } catch (const EQuandrelError &) {
    }
    return 0;
}
