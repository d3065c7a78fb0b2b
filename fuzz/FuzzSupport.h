#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>

// What every fuzz target shares: an application for fonts and painting,
// without a display, and a small picture to draw on.
namespace FuzzSupport {

// Qt's warnings about the damaged input it is fed ("QBuffer::seek: Invalid
// pos" and the like) would come millions of times: they are dropped, and the
// fuzzer's own report stays readable.
inline void IgnoreQtMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

inline void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "quandrel-fuzz";
    static char *argv[] = {name, nullptr};
    if (QGuiApplication::instance())
        return;
    qInstallMessageHandler(IgnoreQtMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
}

inline QByteArray Bytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline QImage Canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

} // namespace FuzzSupport
