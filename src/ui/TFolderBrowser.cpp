/*
 * Builds a column of three linked lists: a place combo box, a folder list and a file list. Picking
 * a place opens it in the folder list. A folder change moves the place combo box to match and
 * refills the file list. File selection changes pass out through OnFileChange. LayOutChooser puts
 * the browser into a chooser dialog and makes choosing a file accept that dialog.
 */
#include "ui/TFolderBrowser.h"

#include "ui/TDialogStrip.h"
#include "ui/TDirectoryListBox.h"
#include "ui/TDriveComboBox.h"
#include "ui/TFileListBox.h"

#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TFolderBrowser::TFolderBrowser(const QString &mask, QWidget *parent) : QWidget(parent)
{
    DriveComboBox1 = new TDriveComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DirectoryListBox1 = new TDirectoryListBox(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    FileListBox1 = new TFileListBox(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    // The mask is set before any folder, so every later refill filters by it; with no folder yet,
    // the file list stays empty.
    FileListBox1->SetMask(mask);
    TDialogStrip::SetWhatsThis(*DriveComboBox1, QStringLiteral("Where to look: your home folder, the whole file "
                                                               "system or a mounted disk."));
    TDialogStrip::SetWhatsThis(*DirectoryListBox1,
                               QStringLiteral("Double-click a folder to open it and list its pictures."));
    TDialogStrip::SetWhatsThis(*FileListBox1, QStringLiteral("Click a picture to see it in the preview."));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The buddy lets each label's shortcut focus its control; a stretch of 0 keeps the place box
    // at its own height while the two lists share the spare height equally.
    const auto titled = [this, layout](const char *caption, QWidget *control, int stretch) {
        auto *label = new QLabel(QString::fromLatin1(caption), this);
        label->setBuddy(control);
        layout->addWidget(label);
        layout->addWidget(control, stretch);
    };
    titled("&Drives:", DriveComboBox1, 0);
    titled("F&olders:", DirectoryListBox1, 1);
    titled("&Files:", FileListBox1, 1);

    DriveComboBox1->OnChange = [this] { SetDirectory(DriveComboBox1->Drive()); };
    DirectoryListBox1->OnChange = [this] {
        DriveComboBox1->ShowPlaceOf(DirectoryListBox1->Directory());
        FileListBox1->SetFolder(DirectoryListBox1->Directory());
    };
    FileListBox1->OnChange = [this] {
        if (OnFileChange)
            OnFileChange();
    };
}

void TFolderBrowser::LayOutChooser(QDialog &dialog, QVBoxLayout *side, THelp::THelpTopic helpTopic)
{
    // The stretch pushes the side controls to the top, and the browser's stretch of 1 takes all
    // the spare width.
    side->addStretch();
    auto *columns = new QHBoxLayout;
    columns->addWidget(this, 1);
    columns->addLayout(side);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(columns, 1);
    layout->addLayout(TDialogStrip::Create(dialog, helpTopic));
    dialog.resize(520, 420);
    FileListBox1->OnChoose = [&dialog] { dialog.accept(); };
}

void TFolderBrowser::SetDirectory(const QString &folder)
{
    DirectoryListBox1->SetDirectory(folder);
}

void TFolderBrowser::SetFileName(const QString &fileName)
{
    // The folder is opened through the folder list so that the place and folder lists follow it,
    // not just the file list.
    SetDirectory(QFileInfo(fileName).absolutePath());
    FileListBox1->SetFileName(fileName);
}

QString TFolderBrowser::FileName() const
{
    return FileListBox1->FileName();
}
