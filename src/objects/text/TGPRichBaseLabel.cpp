/*
 * Keeps a label's formatted text as RTF and parses it lazily into a text document. Any change to
 * the stored RTF clears the read flag, so the next Document or ReadError call parses it once and
 * keeps either the document or the parse error's message. DrawRich paints the background, the
 * document's first page and the border through a TCanvas. Paint draws directly on screen and
 * through a replayed recording when printing.
 */
#include "objects/text/TGPRichBaseLabel.h"

#include "core/PropertyBuilder.h"
#include "core/TRichTextEngine.h"
#include "platform/PictureReplay.h"
#include "platform/TCanvas.h"
#include "platform/rtf/ERtfError.h"

#include <QPainter>
#include <QTextDocument>

TGPRichBaseLabel::TGPRichBaseLabel()
{
    // Clearing the flag before repainting makes the repaint's Document call parse the new RTF
    // instead of drawing the old document.
    FRTFText.OnChange = [this] {
        FDocumentRead = false;
        Repaint();
        Changed();
    };
    SetBounds(0, 0, 190, 33);
}

TGPRichBaseLabel::~TGPRichBaseLabel() = default;

const TPropertyTable &TGPRichBaseLabel::Properties()
{
    using T = TGPRichBaseLabel;
    static const TPropertyTable table(TGGraphicControl::Properties(), {
        Prop::Nested("RTFText", &T::FRTFText),
        Prop::Enumeration("BorderStyle", Prop::Methods(&T::BorderStyle, &T::SetBorderStyle)),
        Prop::Boolean("Transparent", Prop::Methods(&T::Transparent, &T::SetTransparent)),
        Prop::Color("BGColor", Prop::Methods(&T::BGColor, &T::SetBGColor)),
    });
    return table;
}

void TGPRichBaseLabel::SetRichText(const QTextDocument &document)
{
    FRTFText.SetRtf(TRichTextEngine::Save(document));
}

void TGPRichBaseLabel::ReadDocument()
{
    if (FDocumentRead)
        return;
    // The flag is set before parsing, so a failed parse is not retried on every paint; the error
    // message stays until the text changes.
    FDocumentRead = true;
    FDocument.reset();
    FReadError.clear();
    // Empty RTF leaves both the document and the error empty, so Document returns nullptr and
    // ReadError returns an empty string.
    if (FRTFText.IsEmpty())
        return;
    try {
        FDocument = TRichTextEngine::Load(FRTFText.Rtf());
    } catch (const ERtfError &error) {
        FReadError = error.message();
    }
}

QTextDocument *TGPRichBaseLabel::Document()
{
    ReadDocument();
    return FDocument.get();
}

QString TGPRichBaseLabel::ReadError()
{
    ReadDocument();
    return FReadError;
}

void TGPRichBaseLabel::DrawRich(QPainter &painter)
{
    TCanvas canvas(painter);
    const QRect box(0, 0, Width(), Height());
    if (!FTransparent)
        canvas.FillRect(box, FBGColor);
    if (QTextDocument *document = Document())
        TRichTextEngine::PaintFirstPage(*document, painter, TRichTextEngine::PageSize(box.size(), ZoomFactor()),
                                        TRichTextEngine::ZoomPercent(ZoomFactor()));
    if (FBorderStyle == TBorderStyle::bsSingle) {
        canvas.SetPen(TColors::clBlack, TPenStyle::psSolid, 1);
        canvas.SetBrush(TColors::clWhite, TBrushStyle::bsClear);
        canvas.Rectangle(0, 0, Width(), Height());
    }
}

void TGPRichBaseLabel::Paint(QPainter &painter, const TPaintContext &context)
{
    // Print replays a recording, as text labels do, so that the page and
    // the preview place the text alike and it stays text in a PDF.
    if (!context.Printing())
        return DrawRich(painter);
    DrawRecorded(painter, [this](QPainter &recorder) { DrawRich(recorder); });
}
