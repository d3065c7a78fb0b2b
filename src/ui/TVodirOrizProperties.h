#pragma once

#include <QByteArray>
#include <QDialog>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;
class TClock;
class TColorButton;
class TGVodirOriz;

// Every effect of special-effects text, tried out on a preview of its own;
// Ok hands the preview's effects, font and caption back to the text, never
// its box or size, and Cancel leaves the text as it was.
class TVodirOrizProperties : public QDialog
{
public:
    static constexpr int PreviewWidth = 554;
    static constexpr int PreviewHeight = 190;
    // Typing refits the preview at most once in this time.
    static constexpr int CaptionFitIntervalMs = 200;

    TVodirOrizProperties(TGVodirOriz &text, const TClock &clock, QWidget *parent = nullptr);
    ~TVodirOrizProperties() override;

    // Opens the dialog on the text; true when Ok changed it.
    static bool ShowProperties(TGVodirOriz &text, const TClock &clock, QWidget *parent);

    QLabel *PreviewBox;
    QLineEdit *CaptionText;
    QComboBox *SurfaceTypeCombo;
    QGroupBox *GradientPanel;
    QComboBox *FillDirectionCombo;
    TColorButton *FromColor;
    TColorButton *ToColor;
    QGroupBox *FontColorPanel;
    TColorButton *FontColor;
    QGroupBox *TexturePanel;
    QPushButton *LoadImageButton;
    TColorButton *ShadowColor;
    QComboBox *ShadowOrientation;
    QSpinBox *ShadowDepth;
    TColorButton *OutlineColor;
    QComboBox *OutlineStyle;
    QSpinBox *OutlineWidth;
    QPushButton *SelectFontButton;
    QToolButton *FontSizeUp;
    QToolButton *FontSizeDown;
    QPushButton *SelectSymbolButton;

    TGVodirOriz &Preview() const { return *FPreview; }

    // The caption timer's beat: refits the preview when the caption changed
    // and the interval has passed on the clock since the last beat that did.
    void CaptionTimerTimer();
    // Refuses an empty caption; otherwise the text takes the preview's settings.
    void accept() override;

private:
    QWidget *CreateTextAndFont();
    QWidget *CreateSurface();
    QWidget *CreateShadowAndOutline();
    void DescribeControls();
    void LoadFromPreview();
    void ShowOutlineStyle();
    void SetVisiblePanels();
    void ChooseSurface(int index);
    void SelectFont();
    void StepFontSize(int points);
    void SelectSymbol();
    void LoadTexture();
    void ShowCaptionFont();
    void FitPreview();
    void ShowPreview();

    TGVodirOriz &FText;
    std::unique_ptr<TGVodirOriz> FPreview;
    const TClock &FClock;
    QTimer *FCaptionTimer = nullptr;
    qint64 FLastCaptionBeat = 0;
    bool FCaptionChanged = false;
    // The texture last shown or loaded, so that switching the surface away
    // from a texture and back brings it back.
    QByteArray FLastTexture;
};
