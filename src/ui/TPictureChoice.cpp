/*
 * Loads user-chosen pictures into a TPicture or a TBitmap, flattening icons onto a white
 * background, reports load failures for some file types, and clears any override cursors left on
 * the application.
 */
#include "ui/TPictureChoice.h"

#include "core/TBitmap.h"
#include "core/TPicture.h"
#include "platform/pictures/TPictureFile.h"
#include "ui/TMessageBoxes.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace {

// What an icon looks like drawn at (0, 0) on a fresh white bitmap of its size.
QImage IconOnWhite(const QImage &icon)
{
    // RGB32 has no alpha channel, so the parts of the icon that are transparent come out white
    // rather than see-through.
    QImage bitmap(icon.size(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, icon);
    return bitmap;
}

} // namespace

void TPictureChoice::LoadClipArt(TPicture &picture, const QString &fileName)
{
    TPicture loaded;
    loaded.LoadFromFile(fileName);
    if (loaded.IsIcon())
        loaded.SetBitmap(IconOnWhite(loaded.Image()));
    picture.SetData(loaded.Data());
}

void TPictureChoice::LoadTexture(TBitmap &texture, const QString &fileName)
{
    // Icon files, recognised by the "ICO" extension, are read with TPictureFile and flattened onto
    // white; every other texture file goes to TBitmap::LoadFromFile.
    if (TPictureFile::Extension(fileName) == QStringLiteral("ICO")) {
        const TPictureFile icon = TPictureFile::Load(fileName);
        return texture.SetImage(IconOnWhite(icon.Image()));
    }
    texture.LoadFromFile(fileName);
}

void TPictureChoice::ReportFailure(QWidget *parent, const QString &fileName)
{
    const QString extension = TPictureFile::Extension(fileName);
    if (extension == QStringLiteral("BMP") || extension == QStringLiteral("WMF") || extension == QStringLiteral("EMF"))
        TMessageBoxes::ShowError(parent, QStringLiteral("Error loading file!"));
}

void TPictureChoice::ResetScreenCursor()
{
    // restoreOverrideCursor pops one cursor off Qt's stack, so the loop keeps going until every
    // nested override is gone.
    while (QApplication::overrideCursor() != nullptr)
        QApplication::restoreOverrideCursor();
}
