// Any bytes as rich text, read, laid out on a card-sized page and painted.
#include "FuzzSupport.h"

#include "platform/EQuandrelError.h"
#include "platform/rtf/TRtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzSupport::EnsureApplication();
    QTextDocument document;
    try {
        TRtfReader::Read(FuzzSupport::Bytes(data, size), document);
    } catch (const EQuandrelError &) {
        return 0;
    }
    document.setDocumentMargin(0);
    document.setPageSize(QSizeF(190, 33));
    QImage canvas = FuzzSupport::Canvas(190, 33);
    QPainter painter(&canvas);
    document.drawContents(&painter, QRectF(0, 0, 190, 33));
    return 0;
}
