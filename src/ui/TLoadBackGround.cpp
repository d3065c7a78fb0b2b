/*
 * Dialog that lists picture files from a folder in TFileListBox and previews the one clicked in
 * TPicturePreview. exec() returns Accepted with FileName() set, NoneResult from the "None" button,
 * or a rejection. SetDirectory and SetFileName point the list somewhere and refresh the folder
 * caption from whatever folder the list box then reports. Both accepting and double-clicking a
 * file go through accept(), which refuses an empty selection.
 */
#include "ui/TLoadBackGround.h"

#include "platform/EQuandrelError.h"
#include "ui/TDialogStrip.h"
#include "ui/TFileListBox.h"
#include "ui/TFormPlacement.h"
#include "ui/TMessageBoxes.h"
#include "ui/TPicturePreview.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TLoadBackGround::TLoadBackGround(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Load  Business Card Background Art "));
    FileListBox1 = new TFileListBox(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    // Every format the card can show as art, not only bitmaps and metafiles.
    FileListBox1->SetMask(QStringLiteral("*.BMP;*.DIB;*.JPG;*.JPEG;*.JIF;*.GIF;*.PCX;*.RLE;*.TGA;*.WMF;*.EMF"));
    FileListBox1->setFixedWidth(180);
    TDialogStrip::SetWhatsThis(*FileListBox1, QStringLiteral("Click a picture to see it behind the card. Pictures "
                                                             "you put in this folder appear here."));
    // Users add their own art by putting it in this folder, so say where it is.
    FFolderCaption = new QLabel(this);
    FFolderCaption->setObjectName(QStringLiteral("FolderCaption"));
    FFolderCaption->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Image1 = new TPicturePreview(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->SetSizing(TPicturePreview::TSizing::AutoSize);
    Image1->setFrameShape(QFrame::Box);
    // The frame is added on every side, so the inner picture area stays exactly 336 × 192.
    Image1->setFixedSize(336 + 2 * Image1->frameWidth(), 192 + 2 * Image1->frameWidth());
    TDialogStrip::SetWhatsThis(*Image1, QStringLiteral("The picture you clicked, at the size it has on the card."));

    auto *columns = new QHBoxLayout;
    columns->addWidget(FileListBox1);
    columns->addWidget(Image1, 0, Qt::AlignTop);
    QHBoxLayout *strip = TDialogStrip::Create(*this, THelp::htBackgroundArt);
    auto *none = new QPushButton(QStringLiteral("None"), this);
    none->setObjectName(QStringLiteral("NoneButton"));
    none->setAutoDefault(false);
    TDialogStrip::SetWhatsThis(*none, QStringLiteral("Takes the background art off the card."));
    // done() with NoneResult ends the dialog with a code that is neither Accepted nor Rejected, so
    // callers can tell "remove the art" apart from "cancel".
    connect(none, &QPushButton::clicked, this, [this] { done(NoneResult); });
    // After "Ok": the strip is "?", stretch, "Ok", "Cancel", "Help".
    strip->insertWidget(3, none);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FFolderCaption);
    layout->addLayout(columns, 1);
    layout->addLayout(strip);

    FileListBox1->OnChange = [this] { FileChanged(); };
    // Choosing a file goes through the overridden accept(), so it gets the same empty-name check
    // as the Ok button.
    FileListBox1->OnChoose = [this] { accept(); };
    // The dialog is centred on the parent's top-level window, not on the parent widget itself.
    TFormPlacement::CenterForm(*this, parent != nullptr ? parent->window() : nullptr);
}

void TLoadBackGround::SetDirectory(const QString &folder)
{
    FileListBox1->SetFolder(folder);
    // The caption shows the folder the list box settled on, not the argument as given.
    FFolderCaption->setText(QDir::toNativeSeparators(FileListBox1->Folder()));
}

void TLoadBackGround::SetFileName(const QString &fileName)
{
    FileListBox1->SetFileName(fileName);
    FFolderCaption->setText(QDir::toNativeSeparators(FileListBox1->Folder()));
}

QString TLoadBackGround::FileName() const
{
    return FileListBox1->FileName();
}

void TLoadBackGround::accept()
{
    // With no picture selected, the dialog beeps and stays open instead of closing with an empty
    // name.
    if (FileName().isEmpty())
        return QApplication::beep();
    QDialog::accept();
}

void TLoadBackGround::FileChanged()
{
    const QString fileName = FileName();
    // With no selection, the preview is emptied rather than left showing the last picture.
    if (fileName.isEmpty())
        return Image1->Clear();
    try {
        Image1->LoadFromFile(fileName);
    } catch (const EQuandrelError &) {
        // A file that cannot be read is reported. The dialog stays open so another file can be
        // clicked.
        TMessageBoxes::ShowError(this, QStringLiteral("Error loading file!"));
    }
}
