// Any bytes through each picture decoder the first byte picks, then drawn.
#include "FuzzSupport.h"

#include "platform/EQuandrelError.h"
#include "platform/pictures/TBmpFile.h"
#include "platform/pictures/TPcxReader.h"
#include "platform/pictures/TQtImageDecoder.h"
#include "platform/pictures/TTgaReader.h"

#include <functional>

// The first byte of the input chooses the decoder and the remaining bytes are what it decodes, so
// one input exercises exactly one decoder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzSupport::EnsureApplication();
    // With no bytes there is nothing to choose a decoder with, and size - 1 would wrap around to a
    // huge length.
    if (size < 1)
        return 0;
    const QByteArray bytes = FuzzSupport::Bytes(data + 1, size - 1);
    const std::function<QImage()> decoders[] = {
        [&] { return TBmpFile::Decode(bytes); },
        [&] { return TBmpFile::DecodePackedDib(bytes); },
        [&] { return TTgaReader::Decode(bytes); },
        [&] { return TPcxReader::Decode(bytes); },
        [&] { return TQtImageDecoder::Decode(bytes, "gif"); },
        [&] { return TQtImageDecoder::Decode(bytes, "jpeg"); },
        [&] { return TQtImageDecoder::Decode(bytes, "png"); },
        [&] { return TQtImageDecoder::Decode(bytes, "ico"); },
    };
    try {
        // The first byte modulo the eight decoders picks one: a first byte of 9 gives 9 % 8 = 1,
        // the packed DIB decoder.
        const QImage picture = decoders[data[0] % std::size(decoders)]();
        QImage canvas = FuzzSupport::Canvas(64, 64);
        QPainter painter(&canvas);
        painter.drawImage(QRectF(0, 0, 64, 64), picture);
    } catch (const EQuandrelError &) {
    }
    return 0;
}
