#pragma once

#include "printing/TJobDevice.h"

#include <QPageSize>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class TPdfJobDevice;
class TPrintSpooler;

// A print job for a queue of the print service: the pages are written into
// a scratch PDF of the whole paper, and the finished document is handed to
// the queue when it ends. The job counts as delivered only when the service
// took it and gave it an id; otherwise ending the document fails with the
// service's reason. The queue's driver makes the copies.
class TSpoolerJobDevice : public TJobDevice
{
public:
    TSpoolerJobDevice(TPrintSpooler &spooler, QString queue, QPageSize paper);
    ~TSpoolerJobDevice() override;

    double Resolution() const override;
    int MaxCopies() const override;

    QPainter &BeginDocument(const QString &title) override;
    void NewPage() override;
    void EndDocument() override;
    void AbortDocument() override;

    // The scratch PDF stores the card once, as a PDF file does.
    bool ReuseCard(const QSizeF &cardInches) override;
    QPointF ReusedCardCorner() const override;
    void CardDrawn() override;
    void PlaceCard(const QPointF &cornerInches) override;

    // The service's id of the delivered job; 0 before.
    int JobId() const { return FJobId; }

private:
    TPrintSpooler &FSpooler;
    QString FQueue;
    QPageSize FPaper;
    QString FTitle;
    QSizeF FReusedCard;
    std::unique_ptr<QTemporaryDir> FScratch;
    std::unique_ptr<TPdfJobDevice> FPdf;
    int FJobId = 0;
};
