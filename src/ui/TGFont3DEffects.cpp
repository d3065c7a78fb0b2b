/*
 * A dialog that edits a label's shadow and highlight directions, depths and colours, and its text
 * colour. All edits go to a private TGPLabel sample shown in a preview; the object itself changes
 * only on "Ok". LoadFromObject copies the effect properties into the sample and sets each control
 * from the object. Each control's handler then writes to the sample and repaints the preview.
 * accept copies the same list of properties back and calls Changed, so cancelling leaves the
 * object exactly as it was.
 */
#include "ui/TGFont3DEffects.h"

#include "core/PropertyTable.h"
#include "objects/text/TGPLabel.h"
#include "ui/TColorDrop.h"
#include "ui/TDialogStrip.h"
#include "ui/TObjectPreview.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The object name identifies the list, for example for lookup.
QComboBox *ListOf(QWidget *parent, const char *name, const QStringList &entries)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(entries);
    return list;
}

QStringList Depths()
{
    // The list holds 0 to 10, eleven entries, so an entry's index equals its depth.
    QStringList depths;
    for (int d = 0; d <= 10; ++d)
        depths << QString::number(d);
    return depths;
}

// A depth beyond the list shows no selection.
int DepthIndex(int depth)
{
    // A depth of 4 selects index 4; a depth of 12 gives -1, which leaves the combo box with no
    // current item.
    return depth >= 0 && depth <= 10 ? depth : -1;
}

// What the dialog edits; the text colour travels with the whole font.
void CopyEffects(const TGBaseLabel &from, TGBaseLabel &to)
{
    // Loading and accepting share this one list, so both directions carry the same properties.
    TPropertyTable::CopyProperties(from, to, {"Font", "DepthShadow", "DepthHighlight", "DirectionShadow",
                                              "DirectionHighlight", "colorShadow", "colorHighlight"});
}

} // namespace

TGFont3DEffects::TGFont3DEffects(TGBaseLabel &object, QWidget *parent)
    : QDialog(parent), FObject(object), FSample(std::make_unique<TGPLabel>())
{
    setWindowTitle(QStringLiteral("Text 3D Effects"));
    setFixedSize(467, 338);
    // The order of the entries must follow TShadowDirection's values, because an index is cast
    // straight to that enum and back.
    ShadowDirection = ListOf(this, "ShadowDirection",
                             {QStringLiteral("None"), QStringLiteral("Right"), QStringLiteral("Left"),
                              QStringLiteral("Lower Right"), QStringLiteral("Lower Left"), QStringLiteral("Down")});
    ShadowDepth = ListOf(this, "ShadowDepth", Depths());
    // The same index-to-enum rule holds for THighlightDirection.
    HighlightDirection = ListOf(this, "HighlightDirection",
                                {QStringLiteral("None"), QStringLiteral("Right"), QStringLiteral("Left"),
                                 QStringLiteral("Upper Right"), QStringLiteral("Upper Left"), QStringLiteral("Up")});
    HighLightDepth = ListOf(this, "HighLightDepth", Depths());
    ShadowColorCombo = new TColorDrop(this);
    ShadowColorCombo->setObjectName(QStringLiteral("ShadowColorCombo"));
    HighLightColorCombo = new TColorDrop(this);
    HighLightColorCombo->setObjectName(QStringLiteral("HighLightColorCombo"));
    FontColorCombo = new TColorDrop(this);
    FontColorCombo->setObjectName(QStringLiteral("FontColorCombo"));

    auto *grid = new QGridLayout;
    // Each caption goes on the even grid row r*2 with its control just below; for example, r = 2
    // uses rows 4 and 5.
    const auto row = [&](int r, int column, const char *caption, QWidget *control, const char *help) {
        auto *label = new QLabel(QString::fromLatin1(caption), this);
        label->setBuddy(control);
        grid->addWidget(label, r * 2, column);
        grid->addWidget(control, r * 2 + 1, column);
        TDialogStrip::SetWhatsThis(*control, QString::fromLatin1(help));
    };
    row(0, 0, "Shadow Direction", ShadowDirection, "Where the shadow copy of the text falls.");
    row(1, 0, "Shadow Color", ShadowColorCombo, "The colour of the shadow copy.");
    row(2, 0, "Shadow Depth", ShadowDepth, "How many pixels the shadow lies off the text.");
    row(0, 1, "Highlight Direction", HighlightDirection, "Where the highlight copy of the text falls.");
    row(1, 1, "Highlight Color", HighLightColorCombo, "The colour of the highlight copy.");
    row(2, 1, "Highlight Depth", HighLightDepth, "How many pixels the highlight lies off the text.");
    // The font colour sits alone under the shadow column, on grid rows 6 and 7.
    row(3, 0, "Font Color", FontColorCombo, "The colour of the text itself.");

    FPreview = new TObjectPreview(this);
    FPreview->setObjectName(QStringLiteral("SamplePanel"));
    FPreview->setFixedSize(437, 85);
    // The preview draws the sample, never the edited object.
    FPreview->SetObject(FSample.get());

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(FPreview, 0, Qt::AlignHCenter);
    layout->addLayout(TDialogStrip::Create(*this, THelp::htTextEffects));

    // Every choice shows on the sample at once.
    const auto refresh = [this] { FPreview->update(); };
    // activated fires only on a user's choice, not on setCurrentIndex, so LoadFromObject does not
    // send values back through these handlers.
    connect(ShadowDirection, QOverload<int>::of(&QComboBox::activated), this, [this, refresh](int i) {
        FSample->SetDirectionShadow(TShadowDirection(i));
        refresh();
    });
    connect(ShadowDepth, QOverload<int>::of(&QComboBox::activated), this, [this, refresh](int i) {
        // The depth is the index itself, because Depths starts at 0.
        FSample->SetDepthShadow(i);
        refresh();
    });
    connect(HighlightDirection, QOverload<int>::of(&QComboBox::activated), this, [this, refresh](int i) {
        FSample->SetDirectionHighlight(THighlightDirection(i));
        refresh();
    });
    connect(HighLightDepth, QOverload<int>::of(&QComboBox::activated), this, [this, refresh](int i) {
        FSample->SetDepthHighlight(i);
        refresh();
    });
    ShadowColorCombo->OnChange = [this, refresh](TColor c) {
        FSample->SetcolorShadow(c);
        refresh();
    };
    HighLightColorCombo->OnChange = [this, refresh](TColor c) {
        FSample->SetcolorHighlight(c);
        refresh();
    };
    FontColorCombo->OnChange = [this, refresh](TColor c) {
        FSample->Font().SetColor(c);
        refresh();
    };
    // This must run last: FitSample needs the preview to exist.
    LoadFromObject();
}

TGFont3DEffects::~TGFont3DEffects() = default;

void TGFont3DEffects::LoadFromObject()
{
    // The sample takes the object's effects before it is sized and before the controls are set.
    CopyEffects(FObject, *FSample);
    FitSample();
    // The enum's value is used directly as the list index, matching the order of the entries
    // above.
    ShadowDirection->setCurrentIndex(int(FObject.DirectionShadow()));
    ShadowDepth->setCurrentIndex(DepthIndex(FObject.DepthShadow()));
    HighlightDirection->setCurrentIndex(int(FObject.DirectionHighlight()));
    HighLightDepth->setCurrentIndex(DepthIndex(FObject.DepthHighlight()));
    ShadowColorCombo->SetSelectedColor(FObject.colorShadow());
    HighLightColorCombo->SetSelectedColor(FObject.colorHighlight());
    FontColorCombo->SetSelectedColor(FObject.Font().Color());
}

void TGFont3DEffects::FitSample()
{
    // contentsRect leaves out the preview's frame, so the sample fills only the drawable area.
    const QRect area = FPreview->contentsRect();
    FSample->SetBounds(0, 0, area.width(), area.height());
}

void TGFont3DEffects::accept()
{
    // The sample's effects reach the object only here; Changed tells the object that it has been
    // modified.
    CopyEffects(*FSample, FObject);
    FObject.Changed();
    QDialog::accept();
}
