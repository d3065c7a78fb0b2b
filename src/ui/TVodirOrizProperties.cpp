/*
 * Edits a special-effects text object through a private preview copy. The constructor copies the
 * text's effect properties and box look into FPreview. Each control writes straight into the
 * preview and redraws it, and accept copies the effects back into the text. LoadFromPreview fills
 * the controls with signals blocked, FitPreview sizes the preview's box to its caption, and
 * ShowPreview paints it into a fixed white image. While the caption is being typed, a timer refits
 * at most once per CaptionFitIntervalMs, as measured by the given clock.
 */
#include "ui/TVodirOrizProperties.h"

#include "core/PropertyTable.h"
#include "objects/graphics/TGVodirOriz.h"
#include "platform/TClock.h"
#include "platform/TSymbolFont.h"
#include "ui/DialogControls.h"
#include "ui/TColorButton.h"
#include "ui/TDialogStrip.h"
#include "ui/TFontChooser.h"
#include "ui/TFormPlacement.h"
#include "ui/TMessageBoxes.h"
#include "ui/TVodirOrizBrushImageBrowser.h"
#include "ui/TVodirOrizGetSymbol.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

using namespace DialogControls;

namespace {

using TSurface = Gsstext::TSurfaceType;

// Each arrow click moves the size by 5 points. Growing is refused at 150 or more and shrinking at
// 10 or less, so one step can pass either bound: 148 grows to 153, and 12 shrinks to 7.
constexpr int FontSizeStep = 5;
constexpr int LargestSizeToGrow = 150;
constexpr int SmallestSizeToShrink = 10;

// What Ok hands back, in this order, as stored values: the user's choices
// already had their effects on the preview (a texture dropped, an outline
// made visible), and the box properties and size stay the text's own.
void CopyEffects(const TGVodirOriz &from, TGVodirOriz &to)
{
    // Each name is copied from one object to the other through TPropertyTable; any property not in
    // this list keeps the target's own value.
    TPropertyTable::CopyProperties(from, to,
                                   {"GradientFromColor", "FillDirection", "GradientToColor", "Image", "OutlineColor",
                                    "OutlineStyle", "OutlineWidth", "Shadowcolor", "ShadowDepth", "ShadowOrientation",
                                    "SurfaceType", "LastBitmapFileNameandPath", "Font", "Caption"});
}

} // namespace

// FPreview is owned by the dialog and is a separate object from the text; FText is written only in
// accept.
TVodirOrizProperties::TVodirOrizProperties(TGVodirOriz &text, const TClock &clock, QWidget *parent)
    : QDialog(parent), FText(text), FPreview(std::make_unique<TGVodirOriz>()), FClock(clock)
{
    setObjectName(QStringLiteral("VodirOrizProperties"));
    setWindowTitle(QStringLiteral("VodirOriz Properties"));
    CopyEffects(text, *FPreview);
    // The preview shows the box as the card does.
    TPropertyTable::CopyProperties(text, *FPreview, {"BorderStyle", "ControlTransparent", "BGColor"});
    // The preview starts small in the corner and grows to its text.
    FPreview->SetBounds(0, 0, 100, 100);

    PreviewBox = new QLabel(this);
    PreviewBox->setObjectName(QStringLiteral("PreviewBox"));
    // The label is 2 pixels larger than the painted image, leaving room for its 1-pixel border on
    // each side.
    PreviewBox->setFixedSize(PreviewWidth + 2, PreviewHeight + 2);
    PreviewBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PreviewBox->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid black; }"));

    auto *controls = new QHBoxLayout;
    controls->addWidget(CreateTextAndFont());
    controls->addWidget(CreateSurface());
    controls->addWidget(CreateShadowAndOutline());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PreviewBox);
    layout->addLayout(controls);
    layout->addLayout(TDialogStrip::Create(*this, THelp::htVodirOrizProperties));
    // Must follow the three Create calls, because it dereferences every control they make.
    DescribeControls();

    // The beat is short; the clock decides when a refit is due, so that tests
    // can step the time by hand.
    FLastCaptionBeat = FClock.NowMs();
    FCaptionTimer = new QTimer(this);
    // The timer beats four times per interval, so a due refit comes at most about a quarter
    // interval late.
    FCaptionTimer->setInterval(CaptionFitIntervalMs / 4);
    connect(FCaptionTimer, &QTimer::timeout, this, [this] { CaptionTimerTimer(); });
    FCaptionTimer->start();

    // Controls are filled before the first fit. The text field is blocked while it is filled, so
    // loading neither marks the caption as changed nor redraws for each control.
    LoadFromPreview();
    FitPreview();
    TFormPlacement::CenterForm(*this, parent != nullptr ? parent->window() : nullptr);
}

TVodirOrizProperties::~TVodirOrizProperties() = default;

bool TVodirOrizProperties::ShowProperties(TGVodirOriz &text, const TClock &clock, QWidget *parent)
{
    // The dialog lives for one exec; the result is true only when Ok passed accept's check and
    // copied the effects.
    TVodirOrizProperties dialog(text, clock, parent);
    return dialog.exec() == QDialog::Accepted;
}

QWidget *TVodirOrizProperties::CreateTextAndFont()
{
    auto *column = new QWidget(this);
    auto *form = new QFormLayout(column);
    form->setContentsMargins(0, 0, 0, 0);
    CaptionText = new QLineEdit(column);
    CaptionText->setObjectName(QStringLiteral("CaptionText"));
    // Each keystroke sets the caption and redraws at once but only flags a refit; the timer
    // resizes the box later, so typing does not resize on every key.
    connect(CaptionText, &QLineEdit::textChanged, this, [this](const QString &caption) {
        FPreview->SetCaption(caption);
        FCaptionChanged = true;
        ShowPreview();
    });
    form->addRow(QStringLiteral("Text"), CaptionText);

    SelectFontButton = new QPushButton(QStringLiteral("Select Font"), column);
    SelectFontButton->setObjectName(QStringLiteral("SelectFontButton"));
    connect(SelectFontButton, &QPushButton::clicked, this, [this] { SelectFont(); });
    // Two arrows, one for each way: five points a click.
    auto *steps = new QVBoxLayout;
    steps->setSpacing(0);
    FontSizeUp = new QToolButton(column);
    FontSizeUp->setObjectName(QStringLiteral("RapidChangeFontSizeUp"));
    FontSizeUp->setArrowType(Qt::UpArrow);
    connect(FontSizeUp, &QToolButton::clicked, this, [this] { StepFontSize(FontSizeStep); });
    FontSizeDown = new QToolButton(column);
    FontSizeDown->setObjectName(QStringLiteral("RapidChangeFontSizeDown"));
    FontSizeDown->setArrowType(Qt::DownArrow);
    connect(FontSizeDown, &QToolButton::clicked, this, [this] { StepFontSize(-FontSizeStep); });
    steps->addWidget(FontSizeUp);
    steps->addWidget(FontSizeDown);
    auto *font = new QHBoxLayout;
    font->addWidget(SelectFontButton);
    font->addLayout(steps);
    form->addRow(font);

    SelectSymbolButton = new QPushButton(QStringLiteral("Select Symbol"), column);
    SelectSymbolButton->setObjectName(QStringLiteral("SelectSymbolButton"));
    connect(SelectSymbolButton, &QPushButton::clicked, this, [this] { SelectSymbol(); });
    form->addRow(SelectSymbolButton);
    return column;
}

QWidget *TVodirOrizProperties::CreateSurface()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *surface = new QFormLayout;
    // ChooseSurface casts the row index straight to TSurfaceType, so these captions must stay in
    // the enum's order.
    SurfaceTypeCombo = DropList(column, "SurfaceTypeCombo", {"Normal", "Transparent", "Texture", "Gradient Fill"});
    connect(SurfaceTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { ChooseSurface(index); });
    surface->addRow(QStringLiteral("Surface Type"), SurfaceTypeCombo);
    layout->addLayout(surface);

    // The three groups share one place; the surface shows one or none.
    GradientPanel = Named<QGroupBox>(column, "GradientPanel");
    auto *gradient = new QFormLayout(GradientPanel);
    // The row index is cast to TFillDirection, so the captions follow that enum's order.
    FillDirectionCombo = DropList(GradientPanel, "FillDirectionCombo", {"Up", "Down", "Left", "Right"});
    connect(FillDirectionCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        FPreview->SetFillDirection(TFillDirection(index));
        ShowPreview();
    });
    gradient->addRow(QStringLiteral("Fill Direction"), FillDirectionCombo);
    FromColor = Named<TColorButton>(GradientPanel, "FromColor");
    // The colour buttons write into the preview and redraw without refitting the box.
    FromColor->OnChange = [this](TColor color) {
        FPreview->SetGradientFromColor(color);
        ShowPreview();
    };
    gradient->addRow(QStringLiteral("From Color"), FromColor);
    ToColor = Named<TColorButton>(GradientPanel, "ToColor");
    ToColor->OnChange = [this](TColor color) {
        FPreview->SetGradientToColor(color);
        ShowPreview();
    };
    gradient->addRow(QStringLiteral("To Color"), ToColor);
    layout->addWidget(GradientPanel);

    FontColorPanel = Named<QGroupBox>(column, "FontColorPanel");
    auto *fontColor = new QFormLayout(FontColorPanel);
    FontColor = Named<TColorButton>(FontColorPanel, "FontColor");
    FontColor->OnChange = [this](TColor color) {
        // Changes the colour on the preview's own font object, in place.
        FPreview->Font().SetColor(color);
        ShowPreview();
    };
    fontColor->addRow(QStringLiteral("Font Color"), FontColor);
    layout->addWidget(FontColorPanel);

    TexturePanel = Named<QGroupBox>(column, "TexturePanel");
    auto *texture = new QVBoxLayout(TexturePanel);
    LoadImageButton = new QPushButton(QStringLiteral("Load Texture"), TexturePanel);
    LoadImageButton->setObjectName(QStringLiteral("LoadImageButton"));
    connect(LoadImageButton, &QPushButton::clicked, this, [this] { LoadTexture(); });
    texture->addWidget(LoadImageButton);
    layout->addWidget(TexturePanel);
    layout->addStretch();
    return column;
}

QWidget *TVodirOrizProperties::CreateShadowAndOutline()
{
    auto *column = new QWidget(this);
    auto *form = new QFormLayout(column);
    form->setContentsMargins(0, 0, 0, 0);
    ShadowColor = Named<TColorButton>(column, "ShadowColor");
    ShadowColor->OnChange = [this](TColor color) {
        FPreview->SetShadowcolor(color);
        ShowPreview();
    };
    form->addRow(QStringLiteral("Shadow Color"), ShadowColor);
    // The row index is cast to TShadowOrientation, so "None" must stay the enum's first value.
    ShadowOrientation = DropList(column, "ShadowOrientation",
                                 {"None", "Right", "Left", "Down and Right", "Down and Left", "Down"});
    connect(ShadowOrientation, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        FPreview->SetShadowOrientation(TShadowOrientation(index));
        ShowPreview();
    });
    form->addRow(QStringLiteral("Shadow Orientation"), ShadowOrientation);
    // Depth and width are limited to 0 to 10 pixels by these spin boxes.
    ShadowDepth = SpinBox(column, "ShadowDepth", 0, 10);
    connect(ShadowDepth, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int depth) {
        FPreview->SetShadowDepth(depth);
        ShowPreview();
    });
    form->addRow(QStringLiteral("Shadow Depth"), ShadowDepth);
    OutlineColor = Named<TColorButton>(column, "OutlineColor");
    OutlineColor->OnChange = [this](TColor color) {
        FPreview->SetOutlineColor(color);
        ShowPreview();
    };
    form->addRow(QStringLiteral("Outline Color"), OutlineColor);
    // The row index is cast to TPenStyle, so the captions follow the pen styles' order, with
    // "Clear" last.
    OutlineStyle = DropList(column, "OutlineStyle",
                            {"Solid Line", "Dash Line", "Dotted Line", "DashDot Line", "DashDotDot Line", "Clear"});
    connect(OutlineStyle, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        FPreview->SetOutlineStyle(TPenStyle(index));
        ShowPreview();
    });
    form->addRow(QStringLiteral("OutLine Style"), OutlineStyle);
    OutlineWidth = SpinBox(column, "OutlineWidth", 0, 10);
    connect(OutlineWidth, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int width) {
        FPreview->SetOutlineWidth(width);
        ShowPreview();
    });
    form->addRow(QStringLiteral("Outline Width"), OutlineWidth);
    return column;
}

void TVodirOrizProperties::DescribeControls()
{
    TDialogStrip::SetWhatsThis(*PreviewBox, QStringLiteral("How the text will look with these settings."));
    TDialogStrip::SetWhatsThis(*CaptionText, QStringLiteral("The text to show."));
    TDialogStrip::SetWhatsThis(*SurfaceTypeCombo,
                               QStringLiteral("What fills the letters: their colour, nothing, a picture or a gradient."));
    TDialogStrip::SetWhatsThis(*FillDirectionCombo, QStringLiteral("The way the gradient runs from its first colour."));
    TDialogStrip::SetWhatsThis(*FromColor, QStringLiteral("The colour the gradient starts with."));
    TDialogStrip::SetWhatsThis(*ToColor, QStringLiteral("The colour the gradient ends with."));
    TDialogStrip::SetWhatsThis(*FontColor, QStringLiteral("The colour of the letters."));
    TDialogStrip::SetWhatsThis(*LoadImageButton, QStringLiteral("Choose the picture that is repeated over the letters."));
    TDialogStrip::SetWhatsThis(*ShadowColor, QStringLiteral("The colour of the shadow."));
    TDialogStrip::SetWhatsThis(*ShadowOrientation, QStringLiteral("Where the shadow falls, if anywhere."));
    TDialogStrip::SetWhatsThis(*ShadowDepth, QStringLiteral("How far the shadow lies from the letters, in pixels."));
    TDialogStrip::SetWhatsThis(*OutlineColor, QStringLiteral("The colour of the line around the letters."));
    TDialogStrip::SetWhatsThis(*OutlineStyle, QStringLiteral("How the line around the letters is drawn, if at all."));
    TDialogStrip::SetWhatsThis(*OutlineWidth, QStringLiteral("How thick the line around the letters is, in pixels."));
    TDialogStrip::SetWhatsThis(*SelectFontButton, QStringLiteral("Choose the face, size and style of the letters."));
    TDialogStrip::SetWhatsThis(*FontSizeUp, QStringLiteral("Makes the letters five points larger."));
    TDialogStrip::SetWhatsThis(*FontSizeDown, QStringLiteral("Makes the letters five points smaller."));
    TDialogStrip::SetWhatsThis(*SelectSymbolButton, QStringLiteral("Use one character of a symbol font as the text."));
}

// Showing a value is not a choice: the preview changes only when the user
// changes a control.
void TVodirOrizProperties::LoadFromPreview()
{
    // The blockers end at the closing brace, before the colour buttons and the outline list are
    // set.
    const TGVodirOriz &preview = *FPreview;
    {
        const QSignalBlocker surface(SurfaceTypeCombo), direction(FillDirectionCombo), orientation(ShadowOrientation),
            depth(ShadowDepth), width(OutlineWidth), caption(CaptionText);
        SurfaceTypeCombo->setCurrentIndex(RowOf(int(preview.SurfaceType()), SurfaceTypeCombo->count()));
        FillDirectionCombo->setCurrentIndex(RowOf(int(preview.FillDirection()), FillDirectionCombo->count()));
        ShadowOrientation->setCurrentIndex(RowOf(int(preview.ShadowOrientation()), ShadowOrientation->count()));
        ShadowDepth->setValue(preview.ShadowDepth());
        OutlineWidth->setValue(preview.OutlineWidth());
        CaptionText->setText(preview.Caption());
    }
    FromColor->SetColor(preview.GradientFromColor());
    ToColor->SetColor(preview.GradientToColor());
    FontColor->SetColor(preview.Font().Color());
    ShadowColor->SetColor(preview.Shadowcolor());
    OutlineColor->SetColor(preview.OutlineColor());
    ShowOutlineStyle();
    SetVisiblePanels();
    // A texture is kept only when the image has a width above zero; otherwise FLastTexture is left
    // as it was.
    if (preview.Image().Width() > 0)
        FLastTexture = preview.Image().Data();
    ShowCaptionFont();
}

void TVodirOrizProperties::ShowOutlineStyle()
{
    // Blocked so that showing the preview's own style does not write it back as a user choice.
    const QSignalBlocker style(OutlineStyle);
    OutlineStyle->setCurrentIndex(RowOf(int(FPreview->OutlineStyle()), OutlineStyle->count()));
}

void TVodirOrizProperties::SetVisiblePanels()
{
    // "Transparent" has no controls of its own, so it hides all three panels.
    const TSurface surface = FPreview->SurfaceType();
    GradientPanel->setVisible(surface == TSurface::stGradientFill);
    TexturePanel->setVisible(surface == TSurface::stBrushImage);
    FontColorPanel->setVisible(surface == TSurface::stNormal);
}

// Leaving the texture drops the preview's picture; coming back brings the
// last one shown or loaded. Letters without a fill get their outline back,
// which the outline's list then shows, as Ok will apply it.
void TVodirOrizProperties::ChooseSurface(int index)
{
    // The combo reports -1 when it has no current row, which is no surface, so nothing changes.
    if (index < 0)
        return;
    const auto surface = TSurface(index);
    FPreview->SetSurfaceType(surface);
    if (surface == TSurface::stBrushImage)
        FPreview->Image().SetData(FLastTexture);
    ShowOutlineStyle();
    SetVisiblePanels();
    FitPreview();
}

// The font's colour has its own button, which follows the dialog's choice.
void TVodirOrizProperties::SelectFont()
{
    // On Cancel the method returns before the colour button or the box is touched.
    if (!TFontChooser::Choose(this, FPreview->Font(), true, true))
        return;
    FontColor->SetColor(FPreview->Font().Color());
    ShowCaptionFont();
    FitPreview();
}

void TVodirOrizProperties::StepFontSize(int points)
{
    const int size = FPreview->Font().Size();
    if (points > 0 && size >= LargestSizeToGrow)
        return;
    if (points < 0 && size <= SmallestSizeToShrink)
        return;
    FPreview->Font().SetSize(size + points);
    FitPreview();
}

void TVodirOrizProperties::SelectSymbol()
{
    QString fontName;
    QString character;
    // The font name goes to the preview before the character reaches the text field, so the redraw
    // from the field's handler already uses the symbol font.
    if (!TVodirOrizGetSymbol::Choose(this, TSymbolFont::Available(), fontName, character))
        return;
    FPreview->Font().SetName(fontName);
    CaptionText->setText(character);
    ShowCaptionFont();
    FitPreview();
}

// The picker works on a copy of the preview; what it picks reaches the text
// only through Ok.
void TVodirOrizProperties::LoadTexture()
{
    // On Ok the browser has already given the preview its image, which is kept here for later
    // surface changes. The refit runs either way.
    if (TVodirOrizBrushImageBrowser::ChooseTexture(*FPreview, this))
        FLastTexture = FPreview->Image().Data();
    FitPreview();
}

// The text field shows the caption in the preview's face, stand-ins included.
void TVodirOrizProperties::ShowCaptionFont()
{
    // Only the family changes; the field keeps its own size and style.
    QFont face = CaptionText->font();
    face.setFamily(TSymbolFont::Resolve(FPreview->Font().Name()).Family());
    CaptionText->setFont(face);
}

void TVodirOrizProperties::CaptionTimerTimer()
{
    // The clock decides, not the timer: a beat less than CaptionFitIntervalMs after the last one
    // returns at once.
    const qint64 now = FClock.NowMs();
    if (now - FLastCaptionBeat < CaptionFitIntervalMs)
        return;
    // The beat time moves on even when nothing changed, so refits come at most once per interval.
    FLastCaptionBeat = now;
    if (!FCaptionChanged)
        return;
    FCaptionChanged = false;
    FitPreview();
}

// The preview's box: room for the caption and its indent, with a fifth more
// either way, and never less than the caption itself.
void TVodirOrizProperties::FitPreview()
{
    // A font chosen a moment ago may still be loading.
    QCoreApplication::processEvents();
    const TFont &font = FPreview->Font();
    // The metrics use the font at the preview's zoom and measure the string DrawnText gives for
    // the caption.
    const QFontMetrics metrics(font.ToQFont(FPreview->ZoomFactor()));
    const int textWidth = metrics.horizontalAdvance(font.DrawnText(FPreview->Caption()));
    const int textHeight = metrics.height();
    FPreview->LayOutContent();
    const TVodirOrizLayout::TResult &layout = FPreview->Layout();
    // The larger of the text's and the shadow's origins, so the box makes room for whichever sits
    // further in.
    const int lx = std::max(layout.TextOrigin.x(), layout.ShadowOrigin.x());
    const int ly = std::max(layout.TextOrigin.y(), layout.ShadowOrigin.y());
    // Example: origin (4, 3) with text 100 by 20 pixels gives a width of 4 + 120 = 124 and a
    // height of int(1.2 × 23) = 27.
    int width = int(lx + 1.2 * textWidth);
    int height = int(1.2 * (textHeight + ly));
    // Only a negative origin can make the box smaller than the text: a height of 20 with ly at -5
    // gives int(1.2 × 15) = 18, so the height becomes 30.
    if (height < textHeight)
        height = int(1.5 * textHeight);
    if (width < textWidth)
        width = int(1.5 * textWidth);
    // The position stays the same; only the size changes before the redraw.
    FPreview->SetBounds(FPreview->Left(), FPreview->Top(), width, height);
    ShowPreview();
}

void TVodirOrizProperties::ShowPreview()
{
    const qreal ratio = PreviewBox->devicePixelRatioF();
    // The image is in device pixels at the label's ratio: at ratio 2 it has twice the preview's
    // width and height, while painting still uses logical coordinates.
    QImage shown(QSize(PreviewWidth, PreviewHeight) * ratio, QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    shown.fill(Qt::white);
    {
        QPainter painter(&shown);
        // Clipped to the logical preview area, so a box larger than the preview is cut at its
        // edge.
        painter.setClipRect(0, 0, PreviewWidth, PreviewHeight);
        // Drawn at the preview's own left and top, which the constructor set to 0, 0.
        FPreview->DrawOnto(painter, FPreview->Left(), FPreview->Top());
    }
    PreviewBox->setPixmap(QPixmap::fromImage(shown));
}

void TVodirOrizProperties::accept()
{
    // An empty caption keeps the dialog open, with focus back in the field and the text unchanged.
    if (CaptionText->text().isEmpty()) {
        TMessageBoxes::ShowInformation(this, QStringLiteral("Please enter some text"));
        CaptionText->setFocus();
        return;
    }
    // The text takes the effects first, then lays itself out with the new font and caption, and
    // only then reports the change.
    CopyEffects(*FPreview, FText);
    FText.LayOutContent();
    FText.Changed();
    QDialog::accept();
}
