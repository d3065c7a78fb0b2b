/*
 * Shows a modal clip-art chooser in which a folder browser picks a file, each file change loads
 * that file into a fixed-size preview, and two check boxes set how the preview sizes the picture.
 * The browser's OnFileChange hook drives FileChanged, which records the file it tried, so accept
 * can tell whether the preview already matches the chosen file before the dialog closes.
 */
#include "ui/TGImageBrowser.h"

#include "platform/EQuandrelError.h"
#include "core/TPicture.h"
#include "ui/TDialogStrip.h"
#include "ui/TFolderBrowser.h"
#include "ui/TFormPlacement.h"
#include "ui/TPicturePreview.h"
#include "ui/TPictureChoice.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

TGImageBrowser::TGImageBrowser(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Load Image File "));
    // Every format the readers decode may be chosen, under its common names.
    Browser = new TFolderBrowser(
        QStringLiteral("*.BMP;*.DIB;*.JPG;*.JPEG;*.JIF;*.GIF;*.PCX;*.RLE;*.TGA;*.WMF;*.EMF;*.ICO"), this);
    Image1 = new TPicturePreview(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The picture area is 218 by 203 inside the frame, which takes frameWidth on each side; with a
    // frame width of 1 the widget is 220 by 205.
    Image1->setFixedSize(218 + 2 * Image1->frameWidth(), 203 + 2 * Image1->frameWidth());
    TDialogStrip::SetWhatsThis(*Image1, QStringLiteral("The picture you clicked, as it will look."));

    auto *side = new QVBoxLayout;
    side->addWidget(Image1);
    side->addWidget(CreateOptions());
    Browser->LayOutChooser(*this, side, THelp::htClipArt);
    Browser->OnFileChange = [this] { FileChanged(); };
    TFormPlacement::CenterForm(*this, parent != nullptr ? parent->window() : nullptr);
    TPictureChoice::ResetScreenCursor();
}

QWidget *TGImageBrowser::CreateOptions()
{
    auto *options = new QGroupBox(QStringLiteral(" Options "), this);
    StretchCheck = new QCheckBox(QStringLiteral("Stretch"), options);
    StretchCheck->setObjectName(QStringLiteral("StretchCheck"));
    StretchCheck->setToolTip(QStringLiteral("Stretch image to max display size"));
    TDialogStrip::SetWhatsThis(*StretchCheck, QStringLiteral("The picture fills the object's box, whatever its "
                                                             "size."));
    AutoSizeCheck = new QCheckBox(QStringLiteral("AutoSize"), options);
    AutoSizeCheck->setObjectName(QStringLiteral("AutoSizeCheck"));
    TDialogStrip::SetWhatsThis(*AutoSizeCheck,
                               QStringLiteral("The object keeps the picture's own size on the card."));
    auto *layout = new QVBoxLayout(options);
    layout->addWidget(StretchCheck);
    layout->addWidget(AutoSizeCheck);
    // The two ways of sizing exclude each other; both may be off.
    connect(StretchCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            AutoSizeCheck->setChecked(false);
        SizingChanged();
    });
    connect(AutoSizeCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            StretchCheck->setChecked(false);
        SizingChanged();
    });
    return options;
}

void TGImageBrowser::SetDirectory(const QString &folder)
{
    Browser->SetDirectory(folder);
}

QString TGImageBrowser::FileName() const
{
    return Browser->FileName();
}

const TPicture &TGImageBrowser::Picture() const
{
    return Image1->Picture();
}

void TGImageBrowser::SizingChanged()
{
    if (AutoSizeCheck->isChecked())
        Image1->SetSizing(TPicturePreview::TSizing::AutoSize);
    else if (StretchCheck->isChecked())
        Image1->SetSizing(TPicturePreview::TSizing::Stretch);
    else
        Image1->SetSizing(TPicturePreview::TSizing::Natural);
}

void TGImageBrowser::accept()
{
    // The browser may not have reported the latest choice yet; loading it here keeps Picture in
    // step with FileName when Ok is pressed.
    if (FShownFile != FileName())
        FileChanged();
    QDialog::accept();
}

void TGImageBrowser::FileChanged()
{
    const QString fileName = FileName();
    // Recorded before loading, so a file that fails to read also counts as shown, and accept does
    // not read and report it a second time.
    FShownFile = fileName;
    if (fileName.isEmpty())
        return Image1->Clear();
    try {
        TPicture picture;
        TPictureChoice::LoadClipArt(picture, fileName);
        Image1->SetPicture(picture);
    } catch (const EQuandrelError &) {
        Image1->Clear();
        TPictureChoice::ReportFailure(this, fileName);
    }
}
