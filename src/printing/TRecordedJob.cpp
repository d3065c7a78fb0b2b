/*
 * Stores a print job as pages of QPicture data, together with the paper size and the resolution
 * they were drawn at, using QDataStream at a fixed stream version. Encode writes a header (magic,
 * version, paper width and height, dots per inch, page count) and then each page. The constructor
 * reads them back in the same order and throws when the header or any page fails to read. PlayPage
 * replays one page, scaled from recorded dots to the target resolution, and RenderPage does so
 * onto a white image of the paper's size.
 */
#include "printing/TRecordedJob.h"

#include "platform/EQuandrelError.h"
#include "platform/PictureReplay.h"
#include "platform/TPainterStateGuard.h"

#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <cmath>

namespace {

constexpr quint32 Magic = 0x51505256; // "QPRV"
constexpr quint16 Version = 1;
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_4;
// Beyond any paper a printer takes, and keeps a rendered page within memory.
constexpr double LargestPaperInches = 100.0;

EQuandrelError NotARecording()
{
    return EQuandrelError(QStringLiteral("The preview recording cannot be read."));
}

} // namespace

QByteArray TRecordedJob::Encode(QSizeF paperInches, double dotsPerInch, const QList<QByteArray> &pages)
{
    QByteArray stream;
    QDataStream out(&stream, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    // The order here must match the reads in the constructor.
    out << Magic << Version << paperInches.width() << paperInches.height() << dotsPerInch << quint32(pages.size());
    for (const QByteArray &page : pages)
        out << page;
    return stream;
}

TRecordedJob::TRecordedJob(const QByteArray &stream)
{
    QDataStream in(stream);
    in.setVersion(StreamVersion);
    quint32 magic = 0;
    quint16 version = 0;
    double width = 0;
    double height = 0;
    quint32 count = 0;
    in >> magic >> version >> width >> height >> FDotsPerInch >> count;
    const auto inRange = [](double value, double low, double high) { return value >= low && value <= high; };
    // Sizes and the resolution are bounded, so a damaged header cannot ask RenderPage for a huge
    // image or a zero scale.
    if (in.status() != QDataStream::Ok || magic != Magic || version != Version
        || !inRange(width, 0.1, LargestPaperInches) || !inRange(height, 0.1, LargestPaperInches)
        || !inRange(FDotsPerInch, 1.0, 100000.0))
        throw NotARecording();
    FPaperInches = QSizeF(width, height);
    // Each page takes at least its length field: a count beyond what the
    // stream can hold is a damaged stream, not a reason to reserve memory.
    if (count > quint32(stream.size()))
        throw NotARecording();
    for (quint32 i = 0; i < count; ++i) {
        QByteArray page;
        in >> page;
        if (in.status() != QDataStream::Ok)
            throw NotARecording();
        FPages.append(page);
    }
}

void TRecordedJob::PlayPage(QPainter &painter, int page, double pixelsPerInch) const
{
    // A page number out of range draws nothing.
    if (page < 0 || page >= PageCount())
        return;
    QPicture picture;
    picture.setData(FPages[page].constData(), uint(FPages[page].size()));
    const TPainterStateGuard state(painter);
    // Example: playing a 1200 dpi recording at 96 pixels per inch scales by 0.08.
    const double scale = pixelsPerInch / FDotsPerInch;
    painter.scale(scale, scale);
    ReplayPicture(painter, picture);
}

QImage TRecordedJob::RenderPage(int page, double pixelsPerInch) const
{
    // Example: 8.5 inches at 96 pixels per inch gives 816 pixels.
    QImage image(int(std::lround(FPaperInches.width() * pixelsPerInch)),
                 int(std::lround(FPaperInches.height() * pixelsPerInch)), QImage::Format_RGB32);
    // An image that could not be allocated comes back null, undrawn.
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    // An inch is 0.0254 m, so 96 pixels per inch gives 3780 dots per metre.
    const int dotsPerMeter = int(std::lround(pixelsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    PlayPage(painter, page, pixelsPerInch);
    return image;
}
