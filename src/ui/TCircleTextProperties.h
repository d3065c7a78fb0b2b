#pragma once

#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSlider;
class QToolButton;
class QPushButton;
class TColorButton;
class TGPCircleText;
class TObjectPreview;

// Every setting of a circle text, tried out on a live preview; Ok hands the
// preview's settings, size included, back to the object.
class TCircleTextProperties : public QDialog
{
public:
    TCircleTextProperties(TGPCircleText &object, QWidget *parent = nullptr);
    ~TCircleTextProperties() override;

    // Opens the dialog on the object; true when Ok changed it.
    static bool ShowProperties(TGPCircleText &object, QWidget *parent);

    QLineEdit *CaptionText;
    QSlider *DegreesBar;
    QLabel *DegreesLabel;
    QSlider *StartingAngleBar;
    QLabel *StartingAngleLabel;
    QCheckBox *cbDrawLettersAngled;
    QCheckBox *cbMirrored;
    TColorButton *FontColorButton;
    QPushButton *SelectFontButton;
    QToolButton *FontSizeUp;
    QToolButton *FontSizeDown;
    QToolButton *ZoomIn;
    QToolButton *ZoomOut;
    QLabel *ZoomLabel;
    QScrollArea *PreviewBox;

    TGPCircleText &Preview() const { return *FPreview; }

    // Refuses an empty text; otherwise the object takes the preview's settings.
    void accept() override;

private:
    QWidget *CreateSettings();
    QWidget *CreatePreview();
    void AddStripControls();
    void DescribeControls();
    void LoadFromPreview();
    void ChangeFontSize(int points);
    void StepZoom(int percent);
    void PreviewChanged();

    TGPCircleText &FObject;
    std::unique_ptr<TGPCircleText> FPreview;
    TObjectPreview *FPreviewView = nullptr;
};
