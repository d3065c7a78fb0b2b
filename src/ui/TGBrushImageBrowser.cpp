/*
 * A dialog for picking a texture picture for an object. It first copies the object into a private
 * design it owns, and that copy serves as the sample. As the folder browser's selection changes,
 * FileChanged loads the file into the bitmap that textureOf picks out of the copy, and ShowSample
 * redraws the copy on white. FOriginalTexture keeps the copy's starting texture bytes so that an
 * empty selection brings them back. Run opens the browser on the last file or on a start folder
 * and runs the dialog. On "Ok" it copies the "Image" property and the chosen file name back to the
 * real object, and it restores the current folder in every case.
 */
#include "ui/TGBrushImageBrowser.h"

#include "core/PropertyTable.h"
#include "core/TDesign.h"
#include "core/TGLabelObjectFiler.h"
#include "core/TPicture.h"
#include "objects/StandardClasses.h"
#include "objects/graphics/TDidedErero.h"
#include "platform/EQuandrelError.h"
#include "platform/TProgramFolder.h"
#include "ui/TDialogStrip.h"
#include "ui/TFileListBox.h"
#include "ui/TFolderBrowser.h"
#include "ui/TFormPlacement.h"
#include "ui/TPictureChoice.h"
#include "ui/TPicturePreview.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

// The lambda casts the sample back to TDidedErero, which holds only because the sample is a copy
// of the TDidedErero passed in.
TGBrushImageBrowser::TGBrushImageBrowser(const TDidedErero &shape, QWidget *parent)
    : TGBrushImageBrowser(
          shape, [](TGGraphicControl &sample) -> TBitmap & { return static_cast<TDidedErero &>(sample).Image(); },
          QStringLiteral("ExampleDidedErero"), parent)
{
}

TGBrushImageBrowser::TGBrushImageBrowser(const TGGraphicControl &object, const TTextureOf &textureOf,
                                         const QString &sampleName, QWidget *parent)
    : QDialog(parent), FSampleDesign(std::make_unique<TDesign>())
{
    setWindowTitle(QStringLiteral("Load Texture Image"));
    // The sample is a full copy of the object, so that it shows the texture
    // the way the object will.
    const TGLabelObjectFiler filer(StandardClasses());
    // Only the one object is written out, and FSampleDesign owns what is read back, so the copy
    // lives exactly as long as the dialog.
    const auto copies = filer.ReadStream(TGLabelObjectFiler::WriteStream({&object}), *FSampleDesign);
    FExample = copies.front();
    // The copy moves to the origin and keeps the object's size, which is where ShowSample draws
    // it.
    FExample->SetBounds(0, 0, object.Width(), object.Height());
    FExampleTexture = &textureOf(*FExample);
    // This is taken before any file is loaded, so FileChanged can restore it when the selection
    // becomes empty.
    FOriginalTexture = FExampleTexture->Data();

    Browser = new TFolderBrowser(QStringLiteral("*.BMP;*.DIB;*.JPG;*.JPEG;*.JIF;*.GIF;*.PCX;*.RLE;*.TGA;*.ICO"), this);
    SamplePreview = new TPicturePreview(this);
    SamplePreview->setObjectName(sampleName);
    SamplePreview->SetSizing(TPicturePreview::TSizing::AutoSize);
    SamplePreview->setFixedSize(218, 203);
    TDialogStrip::SetWhatsThis(*SamplePreview, QStringLiteral("The texture you clicked, as it fills the object."));
    auto *side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("Sample:"), this));
    side->addWidget(SamplePreview);
    Browser->LayOutChooser(*this, side, THelp::htTexture);
    Browser->OnFileChange = [this] { FileChanged(); };
    // The dialog opens showing the object with its current texture.
    ShowSample();
    TFormPlacement::CenterForm(*this, parent != nullptr ? parent->window() : nullptr);
    TPictureChoice::ResetScreenCursor();
}

TGBrushImageBrowser::~TGBrushImageBrowser() = default;

bool TGBrushImageBrowser::ChooseTexture(TDidedErero &shape, QWidget *parent)
{
    TGBrushImageBrowser dialog(shape, parent);
    return dialog.Run(shape, shape.LastBitmapFileNameandPath(), TProgramFolder::BrushFolder());
}

TDidedErero &TGBrushImageBrowser::ExampleDidedErero() const
{
    return static_cast<TDidedErero &>(*FExample);
}

bool TGBrushImageBrowser::Run(TGGraphicControl &object, const QString &lastTexture, const QString &startFolder)
{
    // The current folder is saved here and set back after exec, whether or not the user chose
    // "Ok".
    const QString currentFolder = QDir::currentPath();
    // If the last file no longer exists, the browser opens on the start folder instead.
    if (!lastTexture.isEmpty() && QFileInfo(lastTexture).isFile())
        Browser->SetFileName(lastTexture);
    else
        Browser->SetDirectory(startFolder);
    const bool chosen = exec() == QDialog::Accepted;
    if (chosen) {
        // Only the image is copied; the object's other properties are left as they were.
        TPropertyTable::CopyProperties(*FExample, object, {"Image"});
        // With nothing selected the object kept its texture, and so its file.
        if (!FileName().isEmpty())
            object.properties().Find("LastBitmapFileNameandPath")->Set(object, FileName());
    }
    QDir::setCurrent(currentFolder);
    return chosen;
}

QString TGBrushImageBrowser::FileName() const
{
    return Browser->FileName();
}

void TGBrushImageBrowser::FileChanged()
{
    const QString fileName = FileName();
    if (fileName.isEmpty()) {
        // An empty file name means nothing is selected, so the sample goes back to the object's
        // own texture.
        FExampleTexture->SetData(FOriginalTexture);
    } else {
        try {
            TPictureChoice::LoadTexture(*FExampleTexture, fileName);
        } catch (const EQuandrelError &) {
            // If the file cannot be loaded, the sample is left with no texture until another file
            // loads.
            FExampleTexture->Clear();
            TPictureChoice::ReportFailure(this, fileName);
        }
    }
    ShowSample();
    TFileListBox *files = Browser->FileListBox1;
    // The isVisible check covers calls made while the dialog is not yet shown.
    if (files->isEnabled() && isVisible())
        files->setFocus();
}

// The sample is the object itself on white, drawn as the card draws it.
void TGBrushImageBrowser::ShowSample()
{
    // std::max keeps the image valid for a zero-sized object; a width of 0 draws into a
    // 1-pixel-wide image.
    QImage drawn(std::max(1, FExample->Width()), std::max(1, FExample->Height()), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        // The painter is scoped so that it finishes with the image before the image is handed to
        // the preview.
        QPainter painter(&drawn);
        FExample->DrawOnto(painter, 0, 0);
    }
    TPicture sample;
    sample.SetBitmap(drawn);
    SamplePreview->SetPicture(sample);
}
