#pragma once

#include <QDialog>

class QCheckBox;
class TFolderBrowser;
class TPicture;
class TPicturePreview;

// The clip-art chooser: browse to a picture, see it, choose how it is sized.
// The preview's picture is always a bitmap or a metafile: icons and the
// other bitmap formats arrive as bitmaps.
class TGImageBrowser : public QDialog
{
public:
    explicit TGImageBrowser(QWidget *parent = nullptr);

    // The folder the lists open on.
    void SetDirectory(const QString &folder);
    // The chosen file's full path; empty when none is selected.
    QString FileName() const;
    // The picture of the chosen file. Accepting makes sure the preview holds
    // it, so a readable file never comes back as an empty picture.
    const TPicture &Picture() const;

    void accept() override;

    TFolderBrowser *Browser = nullptr;
    TPicturePreview *Image1 = nullptr;
    QCheckBox *StretchCheck = nullptr;
    QCheckBox *AutoSizeCheck = nullptr;

private:
    QWidget *CreateOptions();
    void FileChanged();
    void SizingChanged();

    // The file whose picture the preview holds (or failed to read).
    QString FShownFile;
};
