#pragma once

#include <QString>
#include <optional>

class QImage;
class TDesign;

// Pictures of one card for use outside Quandrel, drawn through the card
// painter: a raster picture at a chosen resolution, or a vector PDF or SVG
// of the card at its true size, 3.5 x 2 inches, with text kept as text.
// The design must already have the card's size and shape at 100 %; its zoom
// is changed to suit the output.
class TCardExport
{
public:
    enum class TVectorFormat { vfPdf, vfSvg };

    // The resolution at which the card is 100 % on the screen.
    static constexpr int ScreenDotsPerInch = 96;
    // The finest and coarsest resolutions a picture may have: the card
    // painter's zoom range.
    static constexpr int MinDotsPerInch = 10;
    static constexpr int MaxDotsPerInch = 960;

    // The card at dotsPerInch, which the picture records as its resolution.
    static QImage Picture(TDesign &design, int dotsPerInch, bool border);

    // Replaces the file atomically; raises EPictureWriteError naming the file
    // and the reason when it cannot be written.
    static void WriteVector(TDesign &design, const QString &fileName, TVectorFormat format, bool border);

    // The vector format the file's extension names: "pdf" or "svg" in any
    // case; none for any other extension.
    static std::optional<TVectorFormat> VectorFormatOfExtension(const QString &fileName);
};
