/*
 * A dialog that edits every setting of a multi-purpose shape on a private working copy. The
 * constructor copies the shape's stored settings, size and zoom into the copy, builds three
 * columns of controls and loads them with their signals blocked. From then on, each control's
 * handler sets one property on the copy and redraws the sample, and ShowPanels hides the panels
 * that the current shape and surface do not use. Only accept writes the copy's settings back,
 * through CopySettings, and reports the change, so Cancel or closing the dialog leaves the shape
 * untouched.
 */
#include "ui/TDidedEreroProperties.h"

#include "core/PropertyTable.h"
#include "objects/graphics/TDidedErero.h"
#include "ui/DialogControls.h"
#include "ui/TColorDrop.h"
#include "ui/TDialogStrip.h"
#include "ui/TFormPlacement.h"
#include "ui/TGBrushImageBrowser.h"

#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

using namespace DialogControls;

namespace {

// The side of the square sample box in logical pixels; ShowSample both draws to it and scales the
// shape to fit it.
constexpr int SampleSide = 96;

// The shape's settings in the order Ok hands them back, as stored values:
// the user's choices already had their effects on the working copy, and a
// second round of setters could undo them (a star's reset points, a depth
// refused by the current one). The size is not among them.
void CopySettings(const TDidedErero &from, TDidedErero &to)
{
    // The same list serves both directions: shape to copy when the dialog opens and copy to shape
    // in accept. A property added here is therefore both shown and saved.
    TPropertyTable::CopyProperties(from, to,
                                   {"BackColor", "FillDirection", "ForeColor", "GradientToColor", "Image",
                                    "InVectorPercent", "OutlineColor", "OutlineStyle", "OutlineWidth", "Pattern",
                                    "RoundPerc", "ShadowColor", "ShadowDepth", "ShadowOrient", "Shape",
                                    "StartingAngle", "SurfaceType", "Vectors", "LastBitmapFileNameandPath"});
}

// A caption that does not fit beside its control goes above it.
QFormLayout *Form(QWidget *panel = nullptr)
{
    // When a panel is given, the layout is installed on it; without one, the caller must add the
    // layout to another layout, as the surface row does.
    auto *form = new QFormLayout(panel);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    return form;
}

} // namespace

TDidedEreroProperties::TDidedEreroProperties(TDidedErero &shape, QWidget *parent)
    : QDialog(parent), FShape(shape), FWorkingCopy(std::make_unique<TDidedErero>())
{
    setObjectName(QStringLiteral("DidedEreroProperties"));
    setWindowTitle(QStringLiteral("Super Shape Properties"));
    // Set on the dialog, so every child control inherits this font unless it sets its own.
    QFont face(QStringLiteral("Arial"));
    face.setPixelSize(11);
    setFont(face);
    // Must come before LoadFromWorkingCopy, which sets every control from the copy rather than
    // from the shape.
    CopySettings(FShape, *FWorkingCopy);
    // The copy has the shape's size and zoom, so that its shadow, corners,
    // star and tiles come out as they do on the card.
    FWorkingCopy->SetBounds(0, 0, FShape.Width(), FShape.Height());
    FWorkingCopy->SetZoomFactor(FShape.ZoomFactor());

    auto *body = new QHBoxLayout;
    body->addWidget(CreateSampleAndShape());
    // The middle column keeps its width whichever panels it shows.
    QWidget *options = CreateShapeAndSurfaceOptions();
    options->setFixedWidth(190);
    body->addWidget(options);
    // Stretch factor 1: the right column takes whatever width the two fixed-width columns leave.
    body->addWidget(CreateShadowAndOutline(), 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body);
    // The strip's Ok calls QDialog::accept, which is virtual, so it ends in the accept override
    // below, and that override writes the settings back.
    layout->addLayout(TDialogStrip::Create(*this, THelp::htDidedEreroProperties));
    // A fixed size, so hiding and showing panels never resizes the dialog.
    setFixedSize(592, 393);
    // Describing and loading come after every control exists, since both dereference all the
    // control pointers.
    DescribeControls();
    LoadFromWorkingCopy();
    // Passes the parent's top-level window, or nullptr when there is no parent.
    TFormPlacement::CenterForm(*this, parent != nullptr ? parent->window() : nullptr);
}

TDidedEreroProperties::~TDidedEreroProperties() = default;

bool TDidedEreroProperties::ShowProperties(TDidedErero &shape, QWidget *parent)
{
    // The dialog lives on the stack for the modal loop; by the time exec reports Accepted, accept
    // has already copied the settings.
    TDidedEreroProperties dialog(shape, parent);
    return dialog.exec() == QDialog::Accepted;
}

QWidget *TDidedEreroProperties::CreateSampleAndShape()
{
    // Each Create method builds a column widget parented to the dialog, so Qt deletes the controls
    // along with the dialog, and the raw control pointers stay valid for the dialog's life.
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Sample"), column));
    SampleBox = new QLabel(column);
    SampleBox->setObjectName(QStringLiteral("SampleBox"));
    SampleBox->setFixedSize(SampleSide, SampleSide);
    SampleBox->setStyleSheet(QStringLiteral("QLabel { background: white; }"));
    layout->addWidget(SampleBox);
    layout->addWidget(new QLabel(QStringLiteral("Shape"), column));
    ShapeList = new QListWidget(column);
    ShapeList->setObjectName(QStringLiteral("ShapeList"));
    // The shapes' order is their stored value's; the polygon is read from
    // files only and not offered.
    for (const char *caption : {"Rectangle", "Round Rectangle", "Ellipse                  ", "Diamond", "Star",
                                "Triangle Left", "Triangle Right", "Triangle Up", "Triangle Down"})
        ShapeList->addItem(QString::fromLatin1(caption));
    ShapeList->setFixedWidth(150);
    // A choice is a selection: the list makes its first row current, not
    // selected, when it takes the focus with none.
    connect(ShapeList, &QListWidget::itemSelectionChanged, this, [this] {
        // Empty when the selection was cleared; the copy then keeps its shape.
        const QList<QListWidgetItem *> chosen = ShapeList->selectedItems();
        if (chosen.isEmpty())
            return;
        FWorkingCopy->SetShape(TGPShapeType(ShapeList->row(chosen.front())));
        // A star chosen now may have had its points reset.
        const QSignalBlocker points(PointsOnStar), inward(InwardVector);
        // Blocked so that showing the star values does not run their handlers and write the values
        // back into the copy. The copy stores vertices, two per point, so 10 vertices show as 5
        // points.
        PointsOnStar->setValue(FWorkingCopy->Vectors() / 2);
        InwardVector->setValue(FWorkingCopy->InVectorPercent());
        // A new shape can show or hide the star and round-rectangle panels.
        ShowPanels();
        ShowSample();
    });
    layout->addWidget(ShapeList, 1);
    return column;
}

QWidget *TDidedEreroProperties::CreateShapeAndSurfaceOptions()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    StarPanel = Named<QGroupBox>(column, "StarPanel");
    auto *star = Form(StarPanel);
    PointsOnStar = SpinBox(StarPanel, "PointsOnStar", 5, 20, 1);
    connect(PointsOnStar, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int points) {
        // Each point adds an outer and an inner vertex, so 7 points store 14 vectors.
        FWorkingCopy->SetVectors(points * 2);
        ShowSample();
    });
    star->addRow(QStringLiteral("Points On Star"), PointsOnStar);
    InwardVector = SpinBox(StarPanel, "InwardVector", 0, 90, 5);
    connect(InwardVector, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int percent) {
        FWorkingCopy->SetInVectorPercent(percent);
        ShowSample();
    });
    star->addRow(QStringLiteral("% of Inward Vector"), InwardVector);
    layout->addWidget(StarPanel);

    RoundRectPanel = Named<QGroupBox>(column, "RoundRectPanel");
    auto *round = Form(RoundRectPanel);
    RoundPercentage = SpinBox(RoundRectPanel, "RoundPercentage", 0, 90, 5);
    connect(RoundPercentage, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int percent) {
        FWorkingCopy->SetRoundPerc(percent);
        ShowSample();
    });
    round->addRow(QStringLiteral("Round Percentage"), RoundPercentage);
    layout->addWidget(RoundRectPanel);

    // The surface row goes straight into the column without a panel, so it is always shown.
    auto *surface = Form();
    // The entries are in the surface type's stored order, because ChooseSurface casts the index
    // straight to that type.
    SurfaceTypeList = DropList(column, "SurfaceTypeList", {"Transparent", "Solid", "Texture", "Gradient Fill"});
    connect(SurfaceTypeList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { ChooseSurface(index); });
    surface->addRow(QStringLiteral("Surface Type"), SurfaceTypeList);
    layout->addLayout(surface);

    SolidPanel = Named<QGroupBox>(column, "SolidPanel");
    auto *solid = Form(SolidPanel);
    BackgroundColor = Named<TColorDrop>(SolidPanel, "BackgroundColor");
    BackgroundColor->OnChange = [this](TColor color) { ChooseBackColor(color, *FromColor); };
    solid->addRow(QStringLiteral("Background Color"), BackgroundColor);
    layout->addWidget(SolidPanel);

    GradientPanel = Named<QGroupBox>(column, "GradientPanel");
    auto *gradient = Form(GradientPanel);
    FillDirectionList = DropList(GradientPanel, "FillDirectionList", {"Up", "Down", "Left", "Right"});
    connect(FillDirectionList, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        FWorkingCopy->SetFillDirection(TFillDirection(index));
        ShowSample();
    });
    gradient->addRow(QStringLiteral("Fill Direction"), FillDirectionList);
    FromColor = Named<TColorDrop>(GradientPanel, "FromColor");
    FromColor->OnChange = [this](TColor color) { ChooseBackColor(color, *BackgroundColor); };
    gradient->addRow(QStringLiteral("From Color"), FromColor);
    ToColor = Named<TColorDrop>(GradientPanel, "ToColor");
    ToColor->OnChange = [this](TColor color) {
        // Only the gradient's end colour is set here; its start is the back colour, which it
        // shares with Background Color.
        FWorkingCopy->SetGradientToColor(color);
        ShowSample();
    };
    gradient->addRow(QStringLiteral("To Color"), ToColor);
    layout->addWidget(GradientPanel);

    TexturePanel = Named<QGroupBox>(column, "TexturePanel");
    auto *texture = new QVBoxLayout(TexturePanel);
    LoadTextureButton = new QPushButton(QStringLiteral("Load Texture"), TexturePanel);
    LoadTextureButton->setObjectName(QStringLiteral("LoadTextureButton"));
    connect(LoadTextureButton, &QPushButton::clicked, this, [this] { LoadTexture(); });
    texture->addWidget(LoadTextureButton);
    layout->addWidget(TexturePanel);
    // The stretch keeps the visible panels at the top while others are hidden.
    layout->addStretch();
    return column;
}

QWidget *TDidedEreroProperties::CreateShadowAndOutline()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *shadowBox = new QGroupBox(QStringLiteral("Shadow"), column);
    auto *shadow = Form(shadowBox);
    ShadowColor = Named<TColorDrop>(shadowBox, "ShadowColor");
    ShadowColor->OnChange = [this](TColor color) {
        FWorkingCopy->SetShadowColor(color);
        ShowSample();
    };
    shadow->addRow(QStringLiteral("Shadow Color"), ShadowColor);
    // Index 0 is None; the handler casts the index straight to the shadow orientation, so this
    // order must match that type.
    ShadowOrientation = DropList(shadowBox, "ShadowOrientation",
                                 {"None", "Lower Right", "Upper Right", "Upper Left", "Lower Left"});
    connect(ShadowOrientation, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        FWorkingCopy->SetShadowOrient(TShadowOrient(index));
        ShowSample();
    });
    shadow->addRow(QStringLiteral("Shadow Orientation"), ShadowOrientation);
    ShadowDepth = SpinBox(shadowBox, "ShadowDepth", 0, 10, 1);
    connect(ShadowDepth, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int depth) {
        // The depth chosen here is taken as it is. The shape's own rule
        // refuses every change while the current depth exceeds half the
        // shape, which would drop the choice without a word; drawing keeps
        // any depth within the shape.
        TDidedErero::Properties().Find("ShadowDepth")->Assign(*FWorkingCopy, qint64(depth));
        ShowSample();
    });
    shadow->addRow(QStringLiteral("Shadow Depth"), ShadowDepth);
    layout->addWidget(shadowBox);

    auto *outlineBox = new QGroupBox(QStringLiteral("Outline"), column);
    auto *outline = Form(outlineBox);
    OutlineColor = Named<TColorDrop>(outlineBox, "OutlineColor");
    OutlineColor->OnChange = [this](TColor color) {
        FWorkingCopy->SetOutlineColor(color);
        ShowSample();
    };
    outline->addRow(QStringLiteral("Outline Color"), OutlineColor);
    // The handler casts the index to the pen style, so this order must stay the pen style's order.
    OutlineStyle = DropList(outlineBox, "OutlineStyle",
                            {"Solid Line", "Dash Line", "Dotted Line", "DashDot Line", "DashDotDot Line", "Clear"});
    connect(OutlineStyle, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        FWorkingCopy->SetOutlineStyle(TPenStyle(index));
        ShowSample();
    });
    outline->addRow(QStringLiteral("OutLine Style"), OutlineStyle);
    OutlineWidth = SpinBox(outlineBox, "OutlineWidth", 0, 10, 1);
    connect(OutlineWidth, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int width) {
        FWorkingCopy->SetOutlineWidth(width);
        ShowSample();
    });
    outline->addRow(QStringLiteral("Outline Width"), OutlineWidth);
    layout->addWidget(outlineBox);
    layout->addStretch();
    return column;
}

void TDidedEreroProperties::DescribeControls()
{
    // SetWhatsThis also gives each control a context-menu entry, so right-clicking a control shows
    // its text.
    TDialogStrip::SetWhatsThis(*SampleBox, QStringLiteral("How the shape will look with these settings."));
    TDialogStrip::SetWhatsThis(*ShapeList, QStringLiteral("The outline of the shape."));
    TDialogStrip::SetWhatsThis(*PointsOnStar, QStringLiteral("How many points the star has."));
    TDialogStrip::SetWhatsThis(*InwardVector,
                               QStringLiteral("How far the corners between the points are pulled towards the centre."));
    TDialogStrip::SetWhatsThis(*RoundPercentage,
                               QStringLiteral("How round the corners are, as a share of the longer side."));
    TDialogStrip::SetWhatsThis(*SurfaceTypeList,
                               QStringLiteral("What fills the shape: nothing, one colour, a picture or a gradient."));
    TDialogStrip::SetWhatsThis(*BackgroundColor, QStringLiteral("The colour that fills the shape."));
    TDialogStrip::SetWhatsThis(*FillDirectionList, QStringLiteral("The way the gradient runs from its first colour."));
    TDialogStrip::SetWhatsThis(*FromColor, QStringLiteral("The colour the gradient starts with."));
    TDialogStrip::SetWhatsThis(*ToColor, QStringLiteral("The colour the gradient ends with."));
    TDialogStrip::SetWhatsThis(*LoadTextureButton,
                               QStringLiteral("Choose the picture that is repeated over the shape."));
    TDialogStrip::SetWhatsThis(*ShadowColor, QStringLiteral("The colour of the shadow."));
    TDialogStrip::SetWhatsThis(*ShadowOrientation, QStringLiteral("Where the shadow falls, if anywhere."));
    TDialogStrip::SetWhatsThis(*ShadowDepth, QStringLiteral("How far the shadow lies from the shape, in pixels."));
    TDialogStrip::SetWhatsThis(*OutlineColor, QStringLiteral("The colour of the line around the shape."));
    TDialogStrip::SetWhatsThis(*OutlineStyle, QStringLiteral("How the line around the shape is drawn, if at all."));
    TDialogStrip::SetWhatsThis(*OutlineWidth, QStringLiteral("How thick the line around the shape is, in pixels."));
}

// Showing a value is not a choice: the working copy changes only when the
// user changes a control, so that values no control offers (a polygon, an
// odd number of vertices) pass through untouched.
void TDidedEreroProperties::LoadFromWorkingCopy()
{
    const TDidedErero &copy = *FWorkingCopy;
    {
        // Spin boxes clamp what they are given, so without these blockers an out-of-range stored
        // value would come back changed through its handler.
        const QSignalBlocker shape(ShapeList), points(PointsOnStar), inward(InwardVector), round(RoundPercentage),
            surface(SurfaceTypeList), direction(FillDirectionList);
        ShapeList->setCurrentRow(RowOf(int(copy.Shape()), ShapeList->count()));
        // Halved: an odd vertex count such as 11 shows as 5 points but stays 11 in the copy until
        // the user changes the box.
        PointsOnStar->setValue(copy.Vectors() / 2);
        InwardVector->setValue(copy.InVectorPercent());
        RoundPercentage->setValue(copy.RoundPerc());
        SurfaceTypeList->setCurrentIndex(RowOf(int(copy.SurfaceType()), SurfaceTypeList->count()));
        FillDirectionList->setCurrentIndex(RowOf(int(copy.FillDirection()), FillDirectionList->count()));
    }
    BackgroundColor->SetSelectedColor(copy.BackColor());
    FromColor->SetSelectedColor(copy.BackColor());
    ToColor->SetSelectedColor(copy.GradientToColor());
    OutlineColor->SetSelectedColor(copy.OutlineColor());
    ShadowColor->SetSelectedColor(copy.ShadowColor());
    // Kept as a separate method because ChooseSurface reloads just these four controls after a
    // surface change.
    LoadShadowAndOutline();
    ShowPanels();
    // Remembered before any surface switch, so the picture the shape came with can be brought back
    // after leaving the texture surface.
    FLastTexture = copy.Image().Data();
    ShowSample();
}

void TDidedEreroProperties::LoadShadowAndOutline()
{
    const TDidedErero &copy = *FWorkingCopy;
    // Blocked for the same reason as in LoadFromWorkingCopy: showing the copy's values must not
    // set them again.
    const QSignalBlocker orientation(ShadowOrientation), depth(ShadowDepth), style(OutlineStyle), width(OutlineWidth);
    ShadowOrientation->setCurrentIndex(RowOf(int(copy.ShadowOrient()), ShadowOrientation->count()));
    ShadowDepth->setValue(copy.ShadowDepth());
    OutlineStyle->setCurrentIndex(RowOf(int(copy.OutlineStyle()), OutlineStyle->count()));
    OutlineWidth->setValue(copy.OutlineWidth());
}

void TDidedEreroProperties::ShowPanels()
{
    // Reads the copy rather than the controls, so the result is also right after the controls were
    // filled with their signals blocked.
    const TGPShapeType shape = FWorkingCopy->Shape();
    const Gsshape::TSurfaceType surface = FWorkingCopy->SurfaceType();
    // Each panel shows for one value only; a shape other than star or round rectangle shows
    // neither of the two shape panels.
    StarPanel->setVisible(shape == TGPShapeType::gstStar);
    RoundRectPanel->setVisible(shape == TGPShapeType::gstRoundRect);
    SolidPanel->setVisible(surface == Gsshape::TSurfaceType::stBrushPattern);
    GradientPanel->setVisible(surface == Gsshape::TSurfaceType::stGradientFill);
    TexturePanel->setVisible(surface == Gsshape::TSurfaceType::stBrushImage);
}

// Leaving the texture drops the copy's picture; coming back brings the last
// one shown or loaded. A transparent surface also takes the shadow away and
// keeps the outline visible, which those controls then show.
void TDidedEreroProperties::ChooseSurface(int index)
{
    // A combo box reports -1 when it has no current entry, and there is no surface to set then.
    if (index < 0)
        return;
    const auto surface = Gsshape::TSurfaceType(index);
    FWorkingCopy->SetSurfaceType(surface);
    if (surface == Gsshape::TSurfaceType::stBrushImage)
        FWorkingCopy->Image().SetData(FLastTexture);
    // Reloaded because SetSurfaceType may change the shadow and outline settings; the blockers in
    // LoadShadowAndOutline keep the reload from writing them back.
    LoadShadowAndOutline();
    ShowPanels();
    ShowSample();
}

// "Background Color" and "From Color" are the same property: the other
// drop-down follows the one the user picked from.
void TDidedEreroProperties::ChooseBackColor(TColor color, TColorDrop &other)
{
    FWorkingCopy->SetBackColor(color);
    other.SetSelectedColor(color);
    ShowSample();
}

// The chooser works on the working copy, whose last texture file is the
// shape's: what it picks reaches the shape only through Ok.
void TDidedEreroProperties::LoadTexture()
{
    // When ChooseTexture returns false, FLastTexture keeps its previous picture; the sample is
    // redrawn either way.
    if (TGBrushImageBrowser::ChooseTexture(*FWorkingCopy, this))
        FLastTexture = FWorkingCopy->Image().Data();
    ShowSample();
}

void TDidedEreroProperties::ShowSample()
{
    // Drawn at the screen's own density, so that it stays sharp there.
    const qreal ratio = SampleBox->devicePixelRatioF();
    // At a ratio of 2 the image is 192 by 192 device pixels but still 96 by 96 for the painter.
    // With no alpha channel, the white fill is the background the shape is drawn on.
    QImage sample(QSize(SampleSide, SampleSide) * ratio, QImage::Format_RGB32);
    sample.setDevicePixelRatio(ratio);
    sample.fill(Qt::white);
    {
        QPainter painter(&sample);
        // At least 1, so a shape of zero width or height does not divide by zero in the scale
        // below.
        const double width = std::max(1, FWorkingCopy->Width());
        const double height = std::max(1, FWorkingCopy->Height());
        // Centred, and reduced to fit when larger than the box.
        const double scale = std::min({1.0, SampleSide / width, SampleSide / height});
        // A 192 by 48 shape gets scale 0.5 and is drawn 96 by 24, offset 0 across and 36 down; a
        // 40 by 40 shape keeps scale 1 with an offset of 28 each way. The offset is applied before
        // scaling, so it stays in box pixels.
        painter.translate(int((SampleSide - width * scale) / 2), int((SampleSide - height * scale) / 2));
        painter.scale(scale, scale);
        FWorkingCopy->DrawOnto(painter, 0, 0);
    }
    // The painter ended at the closing brace, so the image is complete before it becomes the
    // pixmap.
    SampleBox->setPixmap(QPixmap::fromImage(sample));
}

void TDidedEreroProperties::accept()
{
    CopySettings(*FWorkingCopy, FShape);
    // Changed runs once, after every setting has been copied.
    FShape.Changed();
    // Ends exec with Accepted, which ShowProperties turns into true.
    QDialog::accept();
}
