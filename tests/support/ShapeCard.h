#pragma once

#include "core/TDesign.h"
#include "objects/graphics/TDidedErero.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <memory>

// A card of multi-purpose shapes that shows every part of their drawing:
// gradients both ways, a solid diamond whose shadow moves sideways, a
// textured ellipse, a transparent rounded rectangle with a dashed outline,
// a star and a triangle with shadows, outlines of several widths.
namespace ShapeCard {

inline TDidedErero &AddShape(TDesign &design, const char *name, TGPShapeType shape, const QRect &bounds)
{
    auto object = std::make_unique<TDidedErero>();
    object->SetName(QString::fromLatin1(name));
    object->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    object->SetShape(shape);
    return static_cast<TDidedErero &>(*design.Add(std::move(object)));
}

// Squares of 8 pixels in two colours.
inline QImage Checker()
{
    QImage texture(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            texture.setPixel(x, y, (x / 8 + y / 8) % 2 == 0 ? qRgb(255, 200, 0) : qRgb(0, 100, 0));
    return texture;
}

inline void Fill(TDesign &design)
{
    using TSurface = Gsshape::TSurfaceType;
    TDidedErero &graded = AddShape(design, "Graded", TGPShapeType::gstRectangle, QRect(10, 10, 100, 60));
    graded.SetFillDirection(TFillDirection::gdDown);
    graded.SetOutlineWidth(2);

    TDidedErero &star = AddShape(design, "Star", TGPShapeType::gstStar, QRect(10, 90, 96, 96));
    star.SetFillDirection(TFillDirection::gdRight);
    star.SetBackColor(TColors::clYellow);
    star.SetShadowOrient(TShadowOrient::soLowerRight);
    star.SetInVectorPercent(30);

    TDidedErero &diamond = AddShape(design, "Diamond", TGPShapeType::gstDiamond, QRect(130, 10, 80, 80));
    diamond.SetSurfaceType(TSurface::stBrushPattern);
    diamond.SetBackColor(TColors::clLime);
    diamond.SetShadowColor(TColors::clNavy);
    diamond.SetShadowOrient(TShadowOrient::soLowerRight);
    diamond.SetShadowDepth(8);

    TDidedErero &textured = AddShape(design, "Textured", TGPShapeType::gstEllipse, QRect(228, 8, 100, 76));
    textured.SetSurfaceType(TSurface::stBrushImage);
    textured.Image().SetImage(Checker());
    textured.SetOutlineWidth(3);
    textured.SetOutlineColor(TColors::clMaroon);

    TDidedErero &frame = AddShape(design, "Frame", TGPShapeType::gstRoundRect, QRect(126, 104, 96, 70));
    frame.SetSurfaceType(TSurface::stBrushTransparent);
    frame.SetOutlineStyle(TPenStyle::psDash);
    frame.SetOutlineColor(TColors::clPurple);

    TDidedErero &triangle = AddShape(design, "Triangle", TGPShapeType::gstTriangleUp, QRect(240, 100, 84, 84));
    triangle.SetSurfaceType(TSurface::stBrushPattern);
    triangle.SetBackColor(TColors::clAqua);
    triangle.SetShadowOrient(TShadowOrient::soUpperLeft);
    triangle.SetShadowColor(TColors::clGray);
}

} // namespace ShapeCard
