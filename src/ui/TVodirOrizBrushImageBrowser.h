#pragma once

#include "ui/TGBrushImageBrowser.h"

class TGVodirOriz;

// The texture chooser of special-effects text: the shape's chooser with a
// sample of the text filled with the texture.
class TVodirOrizBrushImageBrowser : public TGBrushImageBrowser
{
public:
    TVodirOrizBrushImageBrowser(const TGVodirOriz &text, QWidget *parent = nullptr);

    // Opens on the text's last texture file when it still exists, else on
    // the program's "bmbrush" folder, else its "Textures" folder, else the
    // program folder itself; on "Ok" the text takes the sample's texture and
    // remembers the chosen file. True when the user chose "Ok".
    static bool ChooseTexture(TGVodirOriz &text, QWidget *parent);

    // Where the chooser opens without a last texture file.
    static QString StartFolder();

    TGVodirOriz &ExampleVodirOriz() const;
};
