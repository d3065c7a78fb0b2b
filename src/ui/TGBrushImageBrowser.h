#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class TBitmap;
class TDesign;
class TDidedErero;
class TFolderBrowser;
class TGGraphicControl;
class TPicturePreview;

// The texture chooser: browse to a picture and see it as the surface of a
// sample that copies the object being edited. The multi-purpose shape uses
// it as it stands; special-effects text through its own kind of it.
class TGBrushImageBrowser : public QDialog
{
public:
    TGBrushImageBrowser(const TDidedErero &shape, QWidget *parent = nullptr);
    ~TGBrushImageBrowser() override;

    // The whole choice as the shape's properties dialog makes it: opens on
    // the shape's last texture file when it still exists, else on the
    // program's texture folder; on "Ok" the shape takes the sample's texture
    // and remembers the chosen file. The current folder is as before
    // afterwards. True when the user chose "Ok".
    static bool ChooseTexture(TDidedErero &shape, QWidget *parent);

    TDidedErero &ExampleDidedErero() const;
    QString FileName() const;

    TFolderBrowser *Browser = nullptr;
    TPicturePreview *SamplePreview = nullptr;

protected:
    // The texture of an object of the sample's kind.
    using TTextureOf = std::function<TBitmap &(TGGraphicControl &)>;

    // The sample is a full copy of the object.
    TGBrushImageBrowser(const TGGraphicControl &object, const TTextureOf &textureOf, const QString &sampleName,
                        QWidget *parent);

    TGGraphicControl &Example() const { return *FExample; }
    TBitmap &ExampleTexture() const { return *FExampleTexture; }

    // Opens on the last texture file when it still exists, else on the start
    // folder, and runs the dialog; on "Ok" the object takes the sample's
    // texture and, when a file is selected, remembers it as its last one.
    // The current folder is as before afterwards.
    bool Run(TGGraphicControl &object, const QString &lastTexture, const QString &startFolder);

    void ShowSample();

private:
    void FileChanged();

    std::unique_ptr<TDesign> FSampleDesign;
    TGGraphicControl *FExample = nullptr;
    TBitmap *FExampleTexture = nullptr;
    // The edited object's own texture, shown while no file is selected.
    QByteArray FOriginalTexture;
};
