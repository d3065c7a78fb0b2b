#pragma once

#include <QDialog>
#include <QSize>

class QAction;
class QComboBox;
class QFontComboBox;
class QFrame;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsView;
class QScrollArea;
class QTextCharFormat;
class QTextEdit;
class QToolBar;
class TColorButton;
class TGPRichBaseLabel;

// "Rich Text Editor": the text of a rich-text object on a panel of the
// object's size and background, with a tool bar for fonts, sizes, colour,
// styles, alignment, the clipboard and the zoom. Ok gives the object the
// text; Cancel leaves it as it was.
class TRichTextLabelEditor : public QDialog
{
public:
    static constexpr int SmallestZoom = 50;
    static constexpr int LargestZoom = 100;
    static constexpr int ZoomStep = 10;

    // Loads the object's text; throws ERtfError when it cannot be read.
    TRichTextLabelEditor(TGPRichBaseLabel &object, QWidget *parent = nullptr);
    ~TRichTextLabelEditor() override;

    // Edits the object's text; true when Ok changed it. Text that cannot be
    // read is reported and left alone.
    static bool EditRich(TGPRichBaseLabel &object, QWidget *parent);

    QToolBar *ToolBar;
    QFontComboBox *FontNames;
    QComboBox *FontSizes;
    TColorButton *FontColor;
    QAction *NormalAction;
    QAction *BoldAction;
    QAction *ItalicAction;
    QAction *UnderlineAction;
    QAction *LeftAction;
    QAction *RightAction;
    QAction *JustifyAction;
    QAction *CenterAction;
    QAction *CopyAction;
    QAction *CutAction;
    QAction *PasteAction;
    QAction *ZoomInAction;
    QAction *ZoomOutAction;
    QScrollArea *ScrollBox;
    QFrame *WPPanel;
    // The text box lays its text out on the object's unzoomed page, as the
    // card does, and this view shows it at the zoom, so its lines break
    // where the card's do at every zoom.
    QGraphicsView *WPView;
    QTextEdit *WPRichText1;

    int Zoom() const { return FZoom; }
    void ZoomIn();
    void ZoomOut();

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CreateToolBar();
    void CreatePanel();
    void DescribeControls();
    void SetZoom(int percent);
    void Merge(const QTextCharFormat &format);
    void ShowFormat(const QTextCharFormat &format);
    void ShowAlignment();

    TGPRichBaseLabel &FObject;
    QGraphicsScene *FScene = nullptr;
    QGraphicsProxyWidget *FTextBox = nullptr;
    QSize FPage;
    int FZoom = 100;
    QSize FRememberedPanel;
    int FRememberedZoom = 100;
};
