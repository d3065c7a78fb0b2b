#pragma once

#include "printing/TJobDevice.h"

#include <QBuffer>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QVector>
#include <memory>

class QPdfWriter;
class QSaveFile;

// A print job into a PDF file, the whole paper addressable. The file
// appears only when the document ends well; an aborted or failed job
// leaves whatever was there before.
//
// It reuses the card: the card is drawn once onto a page of its own, every
// sheet's other drawing onto a page each, all into memory, and the file is
// then composed so that each sheet places that one drawing at its positions
// (TPdfCardComposer). The card's page leaves a paper's size of room around
// the card, so that objects reaching past the card's edges show as far as
// they would on the paper.
class TPdfJobDevice : public TJobDevice
{
public:
    // A PDF is vector output; the resolution only sets the grid that
    // positions round to.
    static constexpr int DotsPerInch = 1200;

    TPdfJobDevice(QString fileName, int papersize);
    TPdfJobDevice(QString fileName, QPageSize paper);
    ~TPdfJobDevice() override;

    double Resolution() const override { return DotsPerInch; }
    QString OutputFileName() const override { return FFileName; }

    QPainter &BeginDocument(const QString &title) override;
    void NewPage() override;
    void EndDocument() override;
    void AbortDocument() override;

    bool ReuseCard(const QSizeF &cardInches) override;
    QPointF ReusedCardCorner() const override;
    void CardDrawn() override;
    void PlaceCard(const QPointF &cornerInches) override;

private:
    void BeginPdf(QIODevice &output, const QString &title, const QPageSize &firstPage);
    bool WriteComposedFile();

    QString FFileName;
    QPageSize FPageSize;
    std::unique_ptr<QSaveFile> FFile;
    std::unique_ptr<QPdfWriter> FWriter;
    QPainter FPainter;
    // Card reuse: the card's size (empty when every card is drawn), the
    // document in memory and, for each sheet, where its cards go.
    QSizeF FReusedCard;
    QBuffer FComposing;
    QVector<QVector<QPointF>> FSheetCorners;
};
