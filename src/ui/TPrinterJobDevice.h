#pragma once

#include "printing/TJobDevice.h"

#include <QPainter>

class QPrinter;

// A print job on a QPrinter: the "PDF file" printer, through Qt's own
// writer. (Queues take TSpoolerJobDevice: Qt's CUPS printer does not say
// whether CUPS took the job.) The printer's origin lies at the corner of its
// printable area; the offset is reported so that the report measures from
// the paper's corner all the same.
class TPrinterJobDevice : public TJobDevice
{
public:
    explicit TPrinterJobDevice(QPrinter &printer);
    ~TPrinterJobDevice() override;

    double Resolution() const override;
    QPointF DeviceOriginInches() const override;
    // A queue's driver makes copies; Qt's PDF writer does not.
    int MaxCopies() const override;
    int Copies() const override;
    void SetCopies(int copies) override;
    QString OutputFileName() const override;

    QPainter &BeginDocument(const QString &title) override;
    void NewPage() override;
    void EndDocument() override;
    void AbortDocument() override;

private:
    QPrinter &FPrinter;
    QPainter FPainter;
};
