#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QSizeF>
#include <memory>

class QPainter;
class QTextDocument;

// The rich-text engine every rich-text object shares with its editor: how a
// document is read from and written to RTF, laid out and painted. The card,
// picture export, print, the batch tool and the editor all lay text out
// through here, so a line breaks at the same word everywhere.
//
// Text is laid out on a page of the object's unzoomed size (96 pixels an
// inch, no margins, word wrap, design metrics so that hinting changes no
// break), and the zoom only scales the painting.
class TRichTextEngine
{
public:
    // The one zoom rule, for the card and the editor alike: the zoom factor
    // in whole percent, rounded. (Truncating would turn a factor of 1.3,
    // stored as 1.2999999, into 129 %.)
    static int ZoomPercent(float zoomFactor);
    // The page the text of an object of this size at this zoom lays out on:
    // its size at 100 %, in whole pixels so that an editor's text box can
    // take the same width.
    static QSize PageSize(QSize objectSize, float zoomFactor);

    // Makes a document lay out as the engine does: the engine's layout
    // resolution, fonts, margins and wrapping.
    static void Prepare(QTextDocument &document);
    // Replaces the document's content by the RTF's (none for no bytes at
    // all); throws ERtfError.
    static void Load(QByteArrayView rtf, QTextDocument &document);
    // A prepared document holding the RTF's text; throws ERtfError.
    static std::unique_ptr<QTextDocument> Load(QByteArrayView rtf);
    // The document as RTF; empty when it holds no text.
    static QByteArray Save(const QTextDocument &document);

    // Lays the document out on the page and paints its first page scaled by
    // the zoom with the page's corner at the painter's origin; text past the
    // page is cut. Text without a colour of its own is black.
    static void PaintFirstPage(QTextDocument &document, QPainter &painter, QSizeF page, int zoomPercent);
};
