#pragma once

#include "core/Enumerations.h"
#include "core/TGGraphicControl.h"
#include "core/TRichTextStore.h"
#include "platform/TColor.h"

#include <QString>
#include <memory>

class QTextDocument;

// Formatted text with mixed fonts, sizes, colours and paragraph alignments,
// stored as RTF and drawn by the rich-text engine.
class TGPRichBaseLabel : public TGGraphicControl
{
public:
    QUANDREL_KIND(TGPRichBaseLabel)

    TGPRichBaseLabel();
    ~TGPRichBaseLabel() override;

    TRichTextStore &RTFText() { return FRTFText; }
    const TRichTextStore &RTFText() const { return FRTFText; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value) { Update(FBorderStyle, value); }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value) { Update(FTransparent, value); }
    TColor BGColor() const { return FBGColor; }
    void SetBGColor(TColor value) { Update(FBGColor, value); }

    // The text an editor made: stored as RTF, nothing at all when empty.
    void SetRichText(const QTextDocument &document);
    // The stored text as the engine reads it, read once after each change;
    // nullptr when there is none or it cannot be read (ReadError says why).
    QTextDocument *Document();
    QString ReadError();

    void Paint(QPainter &painter, const TPaintContext &context) override;
    // Background, the first page of the text at the object's zoom, border.
    void DrawRich(QPainter &painter);

private:
    TRichTextStore FRTFText;
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
    bool FTransparent = true;
    TColor FBGColor = TColors::clWhite;

    void ReadDocument();

    bool FDocumentRead = false;
    std::unique_ptr<QTextDocument> FDocument;
    QString FReadError;
};
