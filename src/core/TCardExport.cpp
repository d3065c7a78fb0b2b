#include "core/TCardExport.h"

#include "core/TCardPainter.h"
#include "core/TDesign.h"
#include "platform/pictures/EPictureWriteError.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// Vectors are drawn at this resolution: fine enough that positions rounded
// to whole device units stay well inside what a printer can show.
constexpr int VectorDotsPerInch = 600;

void SetDotsPerInch(TDesign &design, int dotsPerInch)
{
    design.SetZoom(float(dotsPerInch) / float(TCardExport::ScreenDotsPerInch));
}

void PaintCard(QPainter &painter, const TDesign &design, bool border)
{
    TCardPaintOptions options;
    options.DrawOutline = border;
    TCardPainter::Paint(painter, design, options);
}

// The card's true size in inches, from its size at 100 %.
QSizeF SizeInInches(const TDesign &design)
{
    const float zoom = design.Zoom();
    return QSizeF(design.Width() / zoom, design.Height() / zoom) / TCardExport::ScreenDotsPerInch;
}

void PaintPdf(QSaveFile &file, const TDesign &design, bool border)
{
    QPdfWriter writer(&file);
    writer.setResolution(VectorDotsPerInch);
    writer.setPageSize(QPageSize(SizeInInches(design), QPageSize::Inch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setCreator(QStringLiteral("Quandrel"));
    QPainter painter;
    if (!painter.begin(&writer))
        throw EPictureWriteError(file.fileName(), QStringLiteral("the PDF cannot be started"));
    PaintCard(painter, design, border);
}

void PaintSvg(QSaveFile &file, const TDesign &design, bool border)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    // The size and the resolution together give the SVG its width and height
    // in millimetres, so that it opens at the card's true size.
    generator.setResolution(VectorDotsPerInch);
    generator.setSize(QSize(design.Width(), design.Height()));
    generator.setViewBox(QRect(0, 0, design.Width(), design.Height()));
    generator.setTitle(QStringLiteral("Business card"));
    QPainter painter;
    if (!painter.begin(&generator))
        throw EPictureWriteError(file.fileName(), QStringLiteral("the SVG cannot be started"));
    PaintCard(painter, design, border);
}

} // namespace

QImage TCardExport::Picture(TDesign &design, int dotsPerInch, bool border)
{
    SetDotsPerInch(design, dotsPerInch);
    QImage card(design.Width(), design.Height(), QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    card.setDotsPerMeterX(dotsPerMeter);
    card.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&card);
    PaintCard(painter, design, border);
    return card;
}

void TCardExport::WriteVector(TDesign &design, const QString &fileName, TVectorFormat format, bool border)
{
    SetDotsPerInch(design, VectorDotsPerInch);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EPictureWriteError(fileName, file.errorString());
    // Each painter ends before the file is committed, so that all it wrote
    // is in the file.
    if (format == TVectorFormat::vfPdf)
        PaintPdf(file, design, border);
    else
        PaintSvg(file, design, border);
    if (!file.commit())
        throw EPictureWriteError(fileName, file.errorString());
}

std::optional<TCardExport::TVectorFormat> TCardExport::VectorFormatOfExtension(const QString &fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == QLatin1String("pdf"))
        return TVectorFormat::vfPdf;
    if (extension == QLatin1String("svg"))
        return TVectorFormat::vfSvg;
    return std::nullopt;
}
