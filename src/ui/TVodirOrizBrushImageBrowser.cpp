/*
 * Texture chooser for special-effects text, built on the shape's brush-image browser. The base
 * gets the text and a function that reaches the image of its sample. This class sets the sample's
 * surface to the texture before the first showing. ChooseTexture runs one dialog on the stack.
 */
#include "ui/TVodirOrizBrushImageBrowser.h"

#include "core/PropertyTable.h"
#include "objects/graphics/TGVodirOriz.h"
#include "platform/TProgramFolder.h"

#include <QFileInfo>

// The lambda casts the base's sample back to TGVodirOriz to hand over its bitmap.
TVodirOrizBrushImageBrowser::TVodirOrizBrushImageBrowser(const TGVodirOriz &text, QWidget *parent)
    : TGBrushImageBrowser(
          text, [](TGGraphicControl &sample) -> TBitmap & { return static_cast<TGVodirOriz &>(sample).Image(); },
          QStringLiteral("ExampleVodirOriz"), parent)
{
    // The sample shows its letters filled with the texture, whatever the
    // text's surface is now.
    TGVodirOriz::Properties().Find("SurfaceType")->Assign(Example(), qint64(Gsstext::TSurfaceType::stBrushImage));
    ShowSample();
}

bool TVodirOrizBrushImageBrowser::ChooseTexture(TGVodirOriz &text, QWidget *parent)
{
    TVodirOrizBrushImageBrowser dialog(text, parent);
    return dialog.Run(text, text.LastBitmapFileNameandPath(), StartFolder());
}

QString TVodirOrizBrushImageBrowser::StartFolder()
{
    const QString textures = TProgramFolder::Path() + QStringLiteral("Textures/");
    // Each folder is checked as a directory in turn, and the first one found is used.
    for (const QString &folder : {TProgramFolder::BrushFolder(), textures})
        if (QFileInfo(folder).isDir())
            return folder;
    return TProgramFolder::Path();
}

TGVodirOriz &TVodirOrizBrushImageBrowser::ExampleVodirOriz() const
{
    return static_cast<TGVodirOriz &>(Example());
}
