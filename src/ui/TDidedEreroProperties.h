#pragma once

#include "platform/TColor.h"

#include <QByteArray>
#include <QDialog>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class TColorDrop;
class TDidedErero;

// Every setting of a multi-purpose shape, tried out on a working copy that
// the sample shows; Ok hands the copy's settings, not its size, back to the
// shape, and Cancel leaves the shape as it was.
class TDidedEreroProperties : public QDialog
{
public:
    TDidedEreroProperties(TDidedErero &shape, QWidget *parent = nullptr);
    ~TDidedEreroProperties() override;

    // Opens the dialog on the shape; true when Ok changed it.
    static bool ShowProperties(TDidedErero &shape, QWidget *parent);

    // The sample: the working copy on white, reduced to fit when larger.
    QLabel *SampleBox;
    QListWidget *ShapeList;
    QGroupBox *StarPanel;
    QSpinBox *PointsOnStar;
    QSpinBox *InwardVector;
    QGroupBox *RoundRectPanel;
    QSpinBox *RoundPercentage;
    QComboBox *SurfaceTypeList;
    QGroupBox *SolidPanel;
    TColorDrop *BackgroundColor;
    QGroupBox *GradientPanel;
    QComboBox *FillDirectionList;
    TColorDrop *FromColor;
    TColorDrop *ToColor;
    QGroupBox *TexturePanel;
    QPushButton *LoadTextureButton;
    TColorDrop *ShadowColor;
    QComboBox *ShadowOrientation;
    QSpinBox *ShadowDepth;
    TColorDrop *OutlineColor;
    QComboBox *OutlineStyle;
    QSpinBox *OutlineWidth;

    TDidedErero &WorkingCopy() const { return *FWorkingCopy; }

    // The shape takes the working copy's settings and reports the change.
    void accept() override;

private:
    QWidget *CreateSampleAndShape();
    QWidget *CreateShapeAndSurfaceOptions();
    QWidget *CreateShadowAndOutline();
    void DescribeControls();
    void LoadFromWorkingCopy();
    void LoadShadowAndOutline();
    void ShowPanels();
    void ChooseSurface(int index);
    void ChooseBackColor(TColor color, TColorDrop &other);
    void LoadTexture();
    void ShowSample();

    TDidedErero &FShape;
    std::unique_ptr<TDidedErero> FWorkingCopy;
    // The texture last shown or loaded, so that switching the surface away
    // from a texture and back brings it back.
    QByteArray FLastTexture;
};
