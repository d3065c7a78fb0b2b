/*
 * A modal editor for a rich-text label: its RTF is loaded into the document of a QTextEdit, which
 * sits as a proxy widget in a QGraphicsScene so that a QGraphicsView can scale it, inside a framed
 * panel in a scroll area. Toolbar controls merge character formats into the selection, while the
 * edit's format and cursor signals feed ShowFormat and ShowAlignment, which set the controls back
 * from the text. The page width comes from the label's size and zoom factor, so lines wrap as on
 * the card. Zooming scales the view and resizes the panel in proportion to the size and zoom that
 * showEvent records. On OK accept writes the document into the label; on cancel the label is left
 * as it was.
 */
#include "ui/TRichTextLabelEditor.h"

#include "core/TRichTextEngine.h"
#include "objects/text/TGPRichBaseLabel.h"
#include "platform/TColor.h"
#include "platform/rtf/ERtfError.h"
#include "ui/TColorButton.h"
#include "ui/TDialogStrip.h"
#include "ui/TFormPlacement.h"
#include "ui/TMessageBoxes.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QIcon>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QTransform>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace {

// Sizes offered in the list; the editable box also takes any other size from 1 to 1638.
const int FontSizeChoices[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// The desktop's icon where its theme has one, the caption otherwise; the
// caption is the hint either way.
QAction *AddAction(QToolBar &bar, const QString &text, const char *iconName, const std::function<void()> &run,
                   bool checkable = false)
{
    QAction *action = bar.addAction(QIcon::fromTheme(QString::fromLatin1(iconName)), text);
    action->setToolTip(text);
    action->setCheckable(checkable);
    // The connection lives with the bar, and run is copied into the lambda, so a temporary
    // function passed in may be destroyed.
    QObject::connect(action, &QAction::triggered, &bar, [run] { run(); });
    return action;
}

} // namespace

TRichTextLabelEditor::TRichTextLabelEditor(TGPRichBaseLabel &object, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint),
      FObject(object)
{
    setObjectName(QStringLiteral("RichTextLabelEditor"));
    setWindowTitle(QStringLiteral("Rich Text Editor"));
    setSizeGripEnabled(true);
    CreatePanel();
    CreateToolBar();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 6);
    layout->addWidget(ToolBar);
    layout->addWidget(ScrollBox, 1);
    layout->addLayout(TDialogStrip::Create(*this, THelp::htRichText));
    DescribeControls();
    resize(601, 343);

    // Load can throw ERtfError, which EditRich catches; the undo stack is then cleared so the load
    // itself cannot be undone.
    TRichTextEngine::Load(FObject.RTFText().Rtf(), *WPRichText1->document());
    WPRichText1->document()->clearUndoRedoStacks();
    // The widget hands its font to the document whenever its font changes:
    // it must be the engine's.
    WPRichText1->setFont(WPRichText1->document()->defaultFont());
    // The page width is the wrap width, so each line breaks where it will on the card.
    FPage = TRichTextEngine::PageSize(QSize(FObject.Width(), FObject.Height()), FObject.ZoomFactor());
    WPRichText1->setLineWrapColumnOrWidth(FPage.width());
    FTextBox->resize(FPage);
    FScene->setSceneRect(QRectF(QPointF(0, 0), FPage));
    // The panel starts at the label's size plus one each way; SetZoom resizes it only from the
    // size and zoom that showEvent records.
    WPPanel->resize(FObject.Width() + 1, FObject.Height() + 1);
    SetZoom(TRichTextEngine::ZoomPercent(FObject.ZoomFactor()));
    // Centred on the parent's window, or without one when there is no parent.
    TFormPlacement::CenterForm(*this, parent != nullptr ? parent->window() : nullptr);
}

TRichTextLabelEditor::~TRichTextLabelEditor() = default;

bool TRichTextLabelEditor::EditRich(TGPRichBaseLabel &object, QWidget *parent)
{
    // The wait cursor covers construction only; the scope guard restores it on both the error
    // return and the normal path, before exec runs.
    std::unique_ptr<TRichTextLabelEditor> editor;
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto normalCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        try {
            editor = std::make_unique<TRichTextLabelEditor>(object, parent);
        } catch (const ERtfError &error) {
            // An RTF error is shown, nothing is edited and false is returned; true comes only from
            // OK.
            TMessageBoxes::ShowInformation(parent, error.message());
            return false;
        }
    }
    return editor->exec() == QDialog::Accepted;
}

void TRichTextLabelEditor::CreatePanel()
{
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    // The scroll area keeps the panel's own size and scrolls when a zoomed panel is larger than
    // the area.
    ScrollBox->setWidgetResizable(false);
    WPPanel = new QFrame;
    WPPanel->setObjectName(QStringLiteral("WPPanel"));
    WPPanel->setFrameShape(QFrame::Box);
    WPPanel->setAutoFillBackground(true);
    // A transparent label is edited on white; otherwise on its own background colour.
    const QColor background = FObject.Transparent() ? QColor(Qt::white) : toQColor(colorToRGB(FObject.BGColor()));
    QPalette panelColours = WPPanel->palette();
    panelColours.setColor(QPalette::Window, background);
    panelColours.setColor(QPalette::Base, background);
    panelColours.setColor(QPalette::Text, Qt::black);
    WPPanel->setPalette(panelColours);

    FScene = new QGraphicsScene(this);
    WPView = new QGraphicsView(FScene, WPPanel);
    WPView->setObjectName(QStringLiteral("WPView"));
    WPView->setFrameShape(QFrame::NoFrame);
    WPView->setBackgroundBrush(background);
    WPView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Both scroll bars are off here and on the edit because ScrollBox does the scrolling.
    WPView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WPView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WPRichText1 = new QTextEdit;
    WPRichText1->setObjectName(QStringLiteral("WPRichText1"));
    WPRichText1->setFrameShape(QFrame::NoFrame);
    WPRichText1->setPalette(panelColours);
    WPRichText1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WPRichText1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The fixed wrap width is set from FPage in the constructor, so wrapping follows the card
    // rather than the widget's width.
    WPRichText1->setLineWrapMode(QTextEdit::FixedPixelWidth);
    WPRichText1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The proxy returned here is what the constructor sizes to the page.
    FTextBox = FScene->addWidget(WPRichText1);
    auto *fill = new QVBoxLayout(WPPanel);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(WPView);
    ScrollBox->setWidget(WPPanel);
    WPPanel->hide(); // until the dialog shows
    // These two signals keep the toolbar in step with the text under the cursor.
    connect(WPRichText1, &QTextEdit::currentCharFormatChanged, this,
            [this](const QTextCharFormat &format) { ShowFormat(format); });
    connect(WPRichText1, &QTextEdit::cursorPositionChanged, this, [this] { ShowAlignment(); });
}

void TRichTextLabelEditor::CreateToolBar()
{
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    FontNames = new QFontComboBox(ToolBar);
    FontNames->setObjectName(QStringLiteral("FontNames"));
    FontNames->setMaximumWidth(150); // leaves the tool bar room for its buttons
    connect(FontNames, &QFontComboBox::textActivated, this, [this](const QString &family) {
        QTextCharFormat format;
        // Only the family is set, so the merge leaves size, colour and style of the selection as
        // they are.
        format.setFontFamilies(QStringList{family});
        Merge(format);
    });
    ToolBar->addWidget(FontNames);
    FontSizes = new QComboBox(ToolBar);
    FontSizes->setObjectName(QStringLiteral("FontSizes"));
    FontSizes->setEditable(true);
    for (const int size : FontSizeChoices)
        FontSizes->addItem(QString::number(size));
    connect(FontSizes, &QComboBox::textActivated, this, [this](const QString &text) {
        bool number = false;
        const double points = text.toDouble(&number);
        // "abc", "0" or "2000" are ignored; "10.5" is applied.
        if (!number || points < 1 || points > 1638)
            return;
        QTextCharFormat format;
        format.setFontPointSize(points);
        Merge(format);
    });
    ToolBar->addWidget(FontSizes);
    FontColor = new TColorButton(ToolBar);
    FontColor->setObjectName(QStringLiteral("FontColor"));
    FontColor->OnChange = [this](TColor color) {
        QTextCharFormat format;
        format.setForeground(toQColor(colorToRGB(color)));
        Merge(format);
    };
    ToolBar->addWidget(FontColor);
    ToolBar->addSeparator();

    // One merge clears bold, italic and underline together, leaving font, size and colour.
    NormalAction = AddAction(*ToolBar, QStringLiteral("Normal"), "format-text-clear", [this] {
        QTextCharFormat format;
        format.setFontWeight(QFont::Normal);
        format.setFontItalic(false);
        format.setFontUnderline(false);
        Merge(format);
    });
    BoldAction = AddAction(*ToolBar, QStringLiteral("Bold"), "format-text-bold", [this] {
        QTextCharFormat format;
        // The action has already toggled when triggered fires, so isChecked gives the new state.
        format.setFontWeight(BoldAction->isChecked() ? QFont::Bold : QFont::Normal);
        Merge(format);
    }, true);
    ItalicAction = AddAction(*ToolBar, QStringLiteral("Italic"), "format-text-italic", [this] {
        QTextCharFormat format;
        format.setFontItalic(ItalicAction->isChecked());
        Merge(format);
    }, true);
    UnderlineAction = AddAction(*ToolBar, QStringLiteral("Underline"), "format-text-underline", [this] {
        QTextCharFormat format;
        format.setFontUnderline(UnderlineAction->isChecked());
        Merge(format);
    }, true);
    ToolBar->addSeparator();

    // The group makes the alignment actions exclusive, so checking one unchecks the others.
    auto *alignments = new QActionGroup(ToolBar);
    const auto align = [this, alignments](const QString &text, const char *iconName, Qt::Alignment alignment) {
        QAction *action = AddAction(*ToolBar, text, iconName, [this, alignment] {
            // QTextEdit applies the alignment to the paragraphs of the cursor or selection.
            WPRichText1->setAlignment(alignment);
            WPRichText1->setFocus();
        }, true);
        alignments->addAction(action);
        return action;
    };
    LeftAction = align(QStringLiteral("Left"), "format-justify-left", Qt::AlignLeft);
    RightAction = align(QStringLiteral("Right"), "format-justify-right", Qt::AlignRight);
    JustifyAction = align(QStringLiteral("Justify"), "format-justify-fill", Qt::AlignJustify);
    CenterAction = align(QStringLiteral("Center"), "format-justify-center", Qt::AlignHCenter);
    ToolBar->addSeparator();

    CopyAction = AddAction(*ToolBar, QStringLiteral("Copy"), "edit-copy", [this] { WPRichText1->copy(); });
    CutAction = AddAction(*ToolBar, QStringLiteral("Cut"), "edit-cut", [this] { WPRichText1->cut(); });
    PasteAction = AddAction(*ToolBar, QStringLiteral("Paste"), "edit-paste", [this] { WPRichText1->paste(); });
    ToolBar->addSeparator();
    ZoomInAction = AddAction(*ToolBar, QStringLiteral("Zoom In"), "zoom-in", [this] { ZoomIn(); });
    ZoomOutAction = AddAction(*ToolBar, QStringLiteral("Zoom Out"), "zoom-out", [this] { ZoomOut(); });
}

void TRichTextLabelEditor::DescribeControls()
{
    TDialogStrip::SetWhatsThis(*FontNames, QStringLiteral("The font of the selected text."));
    TDialogStrip::SetWhatsThis(*FontSizes, QStringLiteral("The size of the selected text, in points."));
    TDialogStrip::SetWhatsThis(*FontColor, QStringLiteral("The colour of the selected text."));
    TDialogStrip::SetWhatsThis(*WPRichText1, QStringLiteral("The text as it will show on the card."));
}

void TRichTextLabelEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    WPPanel->show();
    QTextCursor start(WPRichText1->document());
    WPRichText1->setTextCursor(start);
    // The view takes focus first so that keyboard focus reaches the edit inside the scene.
    WPView->setFocus();
    WPRichText1->setFocus();
    ShowFormat(WPRichText1->currentCharFormat());
    ShowAlignment();
    // Taken after the panel is shown, so later zooms resize relative to this size and zoom.
    FRememberedPanel = WPPanel->size();
    FRememberedZoom = FZoom;
}

void TRichTextLabelEditor::ZoomIn()
{
    // No step is taken at or beyond LargestZoom; ZoomOut mirrors this at SmallestZoom.
    if (FZoom >= LargestZoom)
        return;
    SetZoom(FZoom + ZoomStep);
}

void TRichTextLabelEditor::ZoomOut()
{
    if (FZoom <= SmallestZoom)
        return;
    SetZoom(FZoom - ZoomStep);
}

void TRichTextLabelEditor::SetZoom(int percent)
{
    const bool changed = percent != FZoom;
    FZoom = percent;
    // A panel remembered as 400 by 200 at zoom 100 becomes 600 by 300 at 150, while the view
    // scales by 1.5; the same percent again resizes nothing.
    WPView->setTransform(QTransform::fromScale(percent / 100.0, percent / 100.0));
    // The panel keeps the proportions of the page it showed when opened.
    if (changed && FRememberedZoom > 0 && !FRememberedPanel.isEmpty())
        WPPanel->resize(int(std::lround(double(percent) * FRememberedPanel.width() / FRememberedZoom)),
                        int(std::lround(double(percent) * FRememberedPanel.height() / FRememberedZoom)));
}

void TRichTextLabelEditor::Merge(const QTextCharFormat &format)
{
    WPRichText1->mergeCurrentCharFormat(format);
    WPRichText1->setFocus();
}

void TRichTextLabelEditor::ShowFormat(const QTextCharFormat &format)
{
    // Properties the format leaves unset are taken from the document's default font, so plain text
    // shows the engine's font.
    const QFont font = format.font().resolve(WPRichText1->document()->defaultFont());
    FontNames->setCurrentFont(font);
    FontSizes->setEditText(QString::number(font.pointSizeF()));
    BoldAction->setChecked(font.bold());
    ItalicAction->setChecked(font.italic());
    UnderlineAction->setChecked(font.underline());
    // Text with no colour of its own shows as black on the button.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        FontColor->SetColor(fromQColor(format.foreground().color()));
    else
        FontColor->SetColor(TColors::clBlack);
}

void TRichTextLabelEditor::ShowAlignment()
{
    // The mask drops vertical bits; justify and centre are tested first, and anything neither
    // right nor trailing shows as Left.
    const Qt::Alignment alignment = WPRichText1->alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignJustify)
        JustifyAction->setChecked(true);
    else if (alignment & Qt::AlignHCenter)
        CenterAction->setChecked(true);
    else if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        RightAction->setChecked(true);
    else
        LeftAction->setChecked(true);
}

void TRichTextLabelEditor::accept()
{
    // The whole document is written back to the label before the dialog closes as accepted.
    FObject.SetRichText(*WPRichText1->document());
    QDialog::accept();
}
