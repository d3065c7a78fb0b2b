/*
 * Edits a circle text object through a private copy. The constructor copies the object into
 * FPreview, and each control writes only to that copy and then redraws it through PreviewChanged.
 * Ok copies the preview back to the object, but only once the text is not empty. Construction
 * builds the settings column and the preview pane, then adds the font and zoom buttons to the
 * shared dialog strip, and only then loads the controls from the preview. Zoom only changes how
 * the preview is viewed; accept resets it to 100% before the copy back.
 */
#include "ui/TCircleTextProperties.h"

#include "objects/text/TGPCircleText.h"
#include "platform/WinMath.h"
#include "ui/TColorButton.h"
#include "ui/TDialogStrip.h"
#include "ui/TFontChooser.h"
#include "ui/TFormPlacement.h"
#include "ui/TMessageBoxes.h"
#include "ui/TObjectPreview.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The font size buttons step by 5 and check the limit before stepping. From 12, one click down
// gives 7, and after that lowering is refused because 7 <= 10. From 148, one click up gives 153,
// and raising then stops.
constexpr int SmallestSizeToLower = 10;
constexpr int LargestSizeToRaise = 150;
constexpr int FontSizeStep = 5;
// Zoom runs from 50% to 100% in steps of 10 percentage points.
constexpr int SmallestZoomPercent = 50;
constexpr int ZoomStepPercent = 10;

// Positions 1 to 4 count quarter circles. The handlers store position - 1 in the preview, so
// position 3 becomes TDegrees(2) and its label reads "270 degrees".
QSlider *QuarterBar(QWidget *parent)
{
    auto *bar = new QSlider(Qt::Horizontal, parent);
    bar->setRange(1, 4);
    bar->setPageStep(1);
    bar->setTickPosition(QSlider::TicksBelow);
    return bar;
}

QString DegreesText(int position)
{
    return QString::number(position * 90) + QStringLiteral(" degrees");
}

// Turns the float factor into a whole percent. StepZoom steps from this integer, not from the
// stored float, so float error in factors such as 0.7f is not carried from one step to the next.
int ZoomPercent(float zoom)
{
    return WinMath::RoundHalfEven(zoom * 100.0);
}

} // namespace

TCircleTextProperties::TCircleTextProperties(TGPCircleText &object, QWidget *parent)
    : QDialog(parent), FObject(object), FPreview(std::make_unique<TGPCircleText>())
{
    setObjectName(QStringLiteral("CircleTextProperties"));
    setWindowTitle(QStringLiteral("CircleText Properties"));
    FPreview->SetBounds(0, 0, 100, 100);
    FPreview->AssignFrom(FObject);
    auto *body = new QHBoxLayout;
    body->addWidget(CreateSettings());
    body->addWidget(CreatePreview());
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body);
    // The strip must be the layout's second item, because AddStripControls fetches it as
    // itemAt(1).
    layout->addLayout(TDialogStrip::Create(*this, THelp::htCircleText));
    AddStripControls();
    setFixedSize(582, 423);
    // LoadFromPreview has to run after every control exists. Setting the sliders and boxes fires
    // the handlers, which write to the preview and resize FPreviewView.
    DescribeControls();
    LoadFromPreview();
    CaptionText->setFocus();
    // Centres the dialog on the parent's top-level window, or on nothing when there is no parent.
    TFormPlacement::CenterForm(*this, parent != nullptr ? parent->window() : nullptr);
}

TCircleTextProperties::~TCircleTextProperties() = default;

bool TCircleTextProperties::ShowProperties(TGPCircleText &object, QWidget *parent)
{
    // exec blocks until the dialog closes. It returns Accepted only after accept has copied the
    // preview into the object.
    TCircleTextProperties dialog(object, parent);
    return dialog.exec() == QDialog::Accepted;
}

QWidget *TCircleTextProperties::CreateSettings()
{
    auto *settings = new QWidget(this);
    auto *form = new QFormLayout(settings);
    CaptionText = new QLineEdit(settings);
    CaptionText->setObjectName(QStringLiteral("CaptionText"));
    // This handler and those below change one setting of the preview, never of the object, and
    // then resize and repaint the view.
    connect(CaptionText, &QLineEdit::textChanged, this, [this](const QString &text) {
        FPreview->SetCaption(text);
        PreviewChanged();
    });
    form->addRow(QStringLiteral("Text"), CaptionText);

    DegreesBar = QuarterBar(settings);
    DegreesBar->setObjectName(QStringLiteral("DegreesBar"));
    DegreesLabel = new QLabel(settings);
    DegreesLabel->setObjectName(QStringLiteral("DegreesLabel"));
    connect(DegreesBar, &QSlider::valueChanged, this, [this](int position) {
        DegreesLabel->setText(DegreesText(position));
        // Maps slider positions 1..4 to TDegrees 0..3. LoadFromPreview adds the 1 back when it
        // sets the slider.
        FPreview->SetDegrees(TDegrees(position - 1));
        PreviewChanged();
    });
    form->addRow(QStringLiteral("Degrees"), DegreesBar);
    form->addRow(QString(), DegreesLabel);

    StartingAngleBar = QuarterBar(settings);
    StartingAngleBar->setObjectName(QStringLiteral("StartingAngleBar"));
    StartingAngleLabel = new QLabel(settings);
    StartingAngleLabel->setObjectName(QStringLiteral("StartingAngleLabel"));
    connect(StartingAngleBar, &QSlider::valueChanged, this, [this](int position) {
        StartingAngleLabel->setText(DegreesText(position));
        FPreview->SetStartingVector(TDegrees(position - 1));
        PreviewChanged();
    });
    form->addRow(QStringLiteral("Starting Angle"), StartingAngleBar);
    form->addRow(QString(), StartingAngleLabel);

    cbDrawLettersAngled = new QCheckBox(QStringLiteral("Angled Characters"), settings);
    cbDrawLettersAngled->setObjectName(QStringLiteral("cbDrawLettersAngled"));
    connect(cbDrawLettersAngled, &QCheckBox::toggled, this, [this](bool on) {
        FPreview->SetDrawLettersAngled(on);
        PreviewChanged();
    });
    form->addRow(cbDrawLettersAngled);
    cbMirrored = new QCheckBox(QStringLiteral("Mirrored"), settings);
    cbMirrored->setObjectName(QStringLiteral("cbMirrored"));
    connect(cbMirrored, &QCheckBox::toggled, this, [this](bool on) {
        FPreview->SetMirror(on);
        PreviewChanged();
    });
    form->addRow(cbMirrored);

    FontColorButton = new TColorButton(settings);
    FontColorButton->setObjectName(QStringLiteral("FontColorButton"));
    // Only a colour chosen by the user raises OnChange. LoadFromPreview's SetColor shows the
    // colour without calling this handler.
    FontColorButton->OnChange = [this](TColor color) {
        FPreview->Font().SetColor(color);
        PreviewChanged();
    };
    form->addRow(QStringLiteral("Font Color"), FontColorButton);
    return settings;
}

QWidget *TCircleTextProperties::CreatePreview()
{
    PreviewBox = new QScrollArea(this);
    PreviewBox->setObjectName(QStringLiteral("PreviewBox"));
    // The pane has a fixed size. PreviewChanged sizes the view inside it to the preview object, so
    // a larger preview can be scrolled.
    PreviewBox->setFixedSize(298, 334);
    PreviewBox->setBackgroundRole(QPalette::Base);
    PreviewBox->setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
    // The view is created without a parent because setWidget hands it to the scroll area, which
    // then owns it.
    FPreviewView = new TObjectPreview;
    FPreviewView->setFrameStyle(QFrame::NoFrame);
    FPreviewView->SetObject(FPreview.get());
    PreviewBox->setWidget(FPreviewView);
    return PreviewBox;
}

void TCircleTextProperties::AddStripControls()
{
    // Item 0 is the body and item 1 is the strip from TDialogStrip::Create. The cast depends on
    // that strip being a QHBoxLayout.
    auto *strip = static_cast<QHBoxLayout *>(layout()->itemAt(1)->layout());
    SelectFontButton = new QPushButton(QStringLiteral("Select Font"), this);
    SelectFontButton->setObjectName(QStringLiteral("SelectFontButton"));
    connect(SelectFontButton, &QPushButton::clicked, this, [this] {
        // The chooser edits the preview's font, so a font change reaches the object only if Ok is
        // later pressed.
        if (TFontChooser::Choose(this, FPreview->Font(), false, true))
            PreviewChanged();
    });
    FontSizeUp = new QToolButton(this);
    FontSizeUp->setObjectName(QStringLiteral("FontSizeUp"));
    FontSizeUp->setArrowType(Qt::UpArrow);
    connect(FontSizeUp, &QToolButton::clicked, this, [this] { ChangeFontSize(FontSizeStep); });
    FontSizeDown = new QToolButton(this);
    FontSizeDown->setObjectName(QStringLiteral("FontSizeDown"));
    FontSizeDown->setArrowType(Qt::DownArrow);
    connect(FontSizeDown, &QToolButton::clicked, this, [this] { ChangeFontSize(-FontSizeStep); });
    auto *sizeButtons = new QVBoxLayout;
    sizeButtons->setSpacing(0);
    sizeButtons->addWidget(FontSizeUp);
    sizeButtons->addWidget(FontSizeDown);

    auto *zoom = new QGroupBox(this);
    auto *zoomRow = new QHBoxLayout(zoom);
    ZoomIn = new QToolButton(zoom);
    ZoomIn->setObjectName(QStringLiteral("ZoomIn"));
    ZoomIn->setText(QStringLiteral("+"));
    connect(ZoomIn, &QToolButton::clicked, this, [this] { StepZoom(ZoomStepPercent); });
    ZoomOut = new QToolButton(zoom);
    ZoomOut->setObjectName(QStringLiteral("ZoomOut"));
    ZoomOut->setText(QStringLiteral("-"));
    connect(ZoomOut, &QToolButton::clicked, this, [this] { StepZoom(-ZoomStepPercent); });
    // Starts at "100%" and changes only when StepZoom rewrites it; LoadFromPreview never sets it.
    ZoomLabel = new QLabel(QStringLiteral("100%"), zoom);
    ZoomLabel->setObjectName(QStringLiteral("ZoomLabel"));
    zoomRow->addWidget(ZoomIn);
    zoomRow->addWidget(ZoomOut);
    zoomRow->addWidget(ZoomLabel);

    // After the pointer-help button and the stretch, before Ok.
    strip->insertWidget(2, SelectFontButton);
    strip->insertLayout(3, sizeButtons);
    strip->insertWidget(4, zoom);
}

void TCircleTextProperties::DescribeControls()
{
    TDialogStrip::SetWhatsThis(*CaptionText, QStringLiteral("The text written along the circle."));
    TDialogStrip::SetWhatsThis(*DegreesBar, QStringLiteral("How much of a circle the text runs along."));
    TDialogStrip::SetWhatsThis(*StartingAngleBar,
                               QStringLiteral("Where the text starts: top, left, bottom or right."));
    TDialogStrip::SetWhatsThis(*cbDrawLettersAngled,
                               QStringLiteral("Turns the letters to follow the circle; otherwise they stay upright."));
    TDialogStrip::SetWhatsThis(*cbMirrored,
                               QStringLiteral("Hangs turned letters inside the circle, reading along its lower part."));
    TDialogStrip::SetWhatsThis(*FontColorButton, QStringLiteral("The colour of the letters."));
    TDialogStrip::SetWhatsThis(*PreviewBox, QStringLiteral("How the circle text will look."));
}

void TCircleTextProperties::LoadFromPreview()
{
    // The stored value plus one gives the slider position, which inverts the handlers' position -
    // 1. The labels are set here directly because setValue emits valueChanged only when the value
    // changes. A slider already at 1 would leave its label empty.
    DegreesBar->setValue(int(FPreview->Degrees()) + 1);
    DegreesLabel->setText(DegreesText(DegreesBar->value()));
    StartingAngleBar->setValue(int(FPreview->StartingVector()) + 1);
    StartingAngleLabel->setText(DegreesText(StartingAngleBar->value()));
    cbDrawLettersAngled->setChecked(FPreview->DrawLettersAngled());
    cbMirrored->setChecked(FPreview->Mirror());
    FontColorButton->SetColor(FPreview->Font().Color());
    // setText signals only when the text differs, so the closing PreviewChanged makes sure the
    // view is sized and painted at least once.
    CaptionText->setText(FPreview->Caption());
    PreviewChanged();
}

void TCircleTextProperties::ChangeFontSize(int points)
{
    const int size = FPreview->Font().Size();
    // Lowering checks the bottom limit and raising checks the top one. Each direction is refused
    // only at its own limit.
    if (points < 0 ? size <= SmallestSizeToLower : size >= LargestSizeToRaise)
        return;
    FPreview->Font().SetSize(size + points);
    PreviewChanged();
}

void TCircleTextProperties::StepZoom(int percent)
{
    // Whole percents, so that ten steps from 100 % land on 50 % exactly.
    const int current = ZoomPercent(FPreview->ZoomFactor());
    // Zooming in is refused at 100% or more, and zooming out at 50% or less. For example, 60 minus
    // 10 gives 50, and the next step out is refused.
    if (percent > 0 ? current >= 100 : current <= SmallestZoomPercent)
        return;
    // The new factor comes from the rounded percent, so 60 - 10 gives exactly 50 / 100.0f.
    FPreview->SetZoom(float(current + percent) / 100.0f);
    // The label reads the factor back, so it shows what the preview actually holds.
    ZoomLabel->setText(QString::number(ZoomPercent(FPreview->ZoomFactor())) + QStringLiteral("%"));
    PreviewChanged();
}

void TCircleTextProperties::PreviewChanged()
{
    // Resizing the view to the preview's current width and height keeps the scroll range in step
    // with zoom and font changes.
    FPreviewView->resize(FPreview->Width(), FPreview->Height());
    FPreviewView->update();
}

void TCircleTextProperties::accept()
{
    // With an empty caption, the dialog stays open, focus returns to the text field and the object
    // is left unchanged.
    if (CaptionText->text().isEmpty()) {
        TMessageBoxes::ShowInformation(this, QStringLiteral("Please enter some text"));
        CaptionText->setFocus();
        return;
    }
    // The viewing zoom is cleared before AssignFrom, so the object never takes on the preview's
    // zoom.
    FPreview->SetZoom(1.0f);
    FObject.AssignFrom(*FPreview);
    FObject.Changed();
    QDialog::accept();
}
