/*
 * Writes a print job's pages into a PDF file inside a new temporary folder, using a TPdfJobDevice,
 * and on EndDocument passes that file to TPrintSpooler::Submit with the title, copies and paper.
 * BeginDocument must come first; NewPage and EndDocument throw while no PDF device is live. The
 * scratch folder is dropped after submission, whether Submit returns or throws. The card-reuse
 * calls go straight to the PDF device, and the card size is kept so that each new document picks
 * it up.
 */
#include "printing/TSpoolerJobDevice.h"

#include "platform/EQuandrelError.h"
#include "printing/TPdfJobDevice.h"
#include "printing/TPrintSpooler.h"

namespace {

// Large enough for any sheet count the dialogs offer.
constexpr int DriverCopies = 9999;

// Puts the queue name in quotes on the first line and the reason on the second.
EQuandrelError NotAccepted(const QString &queue, const QString &reason)
{
    return EQuandrelError(QStringLiteral("The printer \"%1\" did not accept the print job.\n%2").arg(queue, reason));
}

} // namespace

TSpoolerJobDevice::TSpoolerJobDevice(TPrintSpooler &spooler, QString queue, QPageSize paper)
    : FSpooler(spooler), FQueue(std::move(queue)), FPaper(std::move(paper))
{
}

TSpoolerJobDevice::~TSpoolerJobDevice()
{
    // Releases an unfinished job's PDF device and scratch folder. After EndDocument both are
    // already reset, so this does nothing.
    AbortDocument();
}

double TSpoolerJobDevice::Resolution() const
{
    return TPdfJobDevice::DotsPerInch;
}

int TSpoolerJobDevice::MaxCopies() const
{
    return DriverCopies;
}

QPainter &TSpoolerJobDevice::BeginDocument(const QString &title)
{
    FTitle = title;
    // Cleared first so that JobId reads 0 until this document is delivered.
    FJobId = 0;
    // Each document gets a fresh folder; the one from a previous document is destroyed when it is
    // replaced here.
    FScratch = std::make_unique<QTemporaryDir>();
    if (!FScratch->isValid())
        throw NotAccepted(FQueue, QStringLiteral("No scratch folder for the print job: ") + FScratch->errorString());
    FPdf = std::make_unique<TPdfJobDevice>(FScratch->filePath(QStringLiteral("job.pdf")), FPaper);
    // A size set through ReuseCard before this call takes effect here, once for each document.
    FPdf->ReuseCard(FReusedCard);
    return FPdf->BeginDocument(title);
}

void TSpoolerJobDevice::NewPage()
{
    if (!FPdf)
        throw NotAccepted(FQueue, QStringLiteral("No print job is running."));
    FPdf->NewPage();
}

void TSpoolerJobDevice::EndDocument()
{
    if (!FPdf)
        throw NotAccepted(FQueue, QStringLiteral("No print job is running."));
    FPdf->EndDocument();
    // The fields are gathered before FPdf is reset, because the file name comes from the PDF
    // device.
    TPrintSpooler::TSubmission job;
    job.Queue = FQueue;
    job.FileName = FPdf->OutputFileName();
    job.Title = FTitle;
    job.Copies = Copies();
    job.Paper = FPaper;
    FPdf.reset();
    try {
        FJobId = FSpooler.Submit(job);
    } catch (const EQuandrelError &e) {
        // The failed job's folder is removed before the spooler's message is rethrown with the
        // queue name.
        FScratch.reset();
        throw NotAccepted(FQueue, e.message());
    }
    FScratch.reset();
    // An id of 0 or below also counts as not accepted, even though Submit returned; FJobId keeps
    // that value.
    if (FJobId <= 0)
        throw NotAccepted(FQueue, QStringLiteral("The print service gave the job no number."));
}

void TSpoolerJobDevice::AbortDocument()
{
    if (FPdf)
        FPdf->AbortDocument();
    FPdf.reset();
    FScratch.reset();
}

bool TSpoolerJobDevice::ReuseCard(const QSizeF &cardInches)
{
    FReusedCard = cardInches;
    // False when the width or height is 0 or less, which a caller can use to turn reuse off.
    return !FReusedCard.isEmpty();
}

QPointF TSpoolerJobDevice::ReusedCardCorner() const
{
    // Outside a running document the corner is a null point.
    return FPdf ? FPdf->ReusedCardCorner() : QPointF();
}

void TSpoolerJobDevice::CardDrawn()
{
    if (FPdf)
        FPdf->CardDrawn();
}

void TSpoolerJobDevice::PlaceCard(const QPointF &cornerInches)
{
    if (FPdf)
        FPdf->PlaceCard(cornerInches);
}
