#include "printing/TPdfJobDevice.h"

#include "platform/EQuandrelError.h"
#include "printing/TPdfCardComposer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

namespace {

EQuandrelError WriteError(const QString &fileName)
{
    return EQuandrelError(QStringLiteral("Unable to write to ") + fileName);
}

// The room on each side of the card on its own page: as much as the paper
// is long, in whole inches, so that no part of the card that could show on
// the paper falls off its page.
double RoomAroundCard(const QPageSize &paper)
{
    const QSizeF size = paper.size(QPageSize::Inch);
    return std::ceil(qMax(size.width(), size.height()));
}

} // namespace

TPdfJobDevice::TPdfJobDevice(QString fileName, int papersize)
    : TPdfJobDevice(std::move(fileName), PageSizeOf(papersize))
{
}

TPdfJobDevice::TPdfJobDevice(QString fileName, QPageSize paper)
    : FFileName(std::move(fileName)), FPageSize(std::move(paper))
{
}

TPdfJobDevice::~TPdfJobDevice()
{
    AbortDocument();
}

QPainter &TPdfJobDevice::BeginDocument(const QString &title)
{
    FFile = std::make_unique<QSaveFile>(FFileName);
    if (!FFile->open(QIODevice::WriteOnly))
        throw WriteError(FFileName);
    if (FReusedCard.isEmpty()) {
        BeginPdf(*FFile, title, FPageSize);
        return FPainter;
    }
    FSheetCorners.clear();
    FComposing.setData(QByteArray());
    FComposing.open(QIODevice::WriteOnly);
    const double room = 2 * RoomAroundCard(FPageSize);
    BeginPdf(FComposing, title,
             QPageSize(FReusedCard + QSizeF(room, room), QPageSize::Inch, QString(), QPageSize::ExactMatch));
    return FPainter;
}

void TPdfJobDevice::BeginPdf(QIODevice &output, const QString &title, const QPageSize &firstPage)
{
    FWriter = std::make_unique<QPdfWriter>(&output);
    FWriter->setTitle(title);
    FWriter->setCreator(QStringLiteral("Quandrel"));
    FWriter->setResolution(DotsPerInch);
    // The writer keeps a margin of its own unless told otherwise; positions
    // are measured from the paper's corner.
    FWriter->setPageLayout(QPageLayout(firstPage, QPageLayout::Portrait, QMarginsF()));
    if (!FPainter.begin(FWriter.get()))
        throw WriteError(FFileName);
}

void TPdfJobDevice::NewPage()
{
    if (!FWriter || !FWriter->newPage())
        throw WriteError(FFileName);
    if (!FReusedCard.isEmpty())
        FSheetCorners.append(QVector<QPointF>());
}

void TPdfJobDevice::EndDocument()
{
    const bool ended = FPainter.isActive() && FPainter.end();
    FWriter.reset();
    if (!ended || !FFile || (!FReusedCard.isEmpty() && !WriteComposedFile()) || !FFile->commit()) {
        AbortDocument();
        throw WriteError(FFileName);
    }
    FFile.reset();
    FComposing.close();
    FComposing.setData(QByteArray());
}

void TPdfJobDevice::AbortDocument()
{
    if (FPainter.isActive())
        FPainter.end();
    FWriter.reset();
    if (FFile)
        FFile->cancelWriting();
    FFile.reset();
    FComposing.close();
    FComposing.setData(QByteArray());
}

bool TPdfJobDevice::ReuseCard(const QSizeF &cardInches)
{
    FReusedCard = cardInches;
    return !FReusedCard.isEmpty();
}

QPointF TPdfJobDevice::ReusedCardCorner() const
{
    const double room = RoomAroundCard(FPageSize);
    return QPointF(room, room);
}

void TPdfJobDevice::CardDrawn()
{
    if (!FWriter)
        throw WriteError(FFileName);
    // The sheets that follow the card's page have the paper's size.
    FWriter->setPageLayout(QPageLayout(FPageSize, QPageLayout::Portrait, QMarginsF()));
    NewPage();
}

void TPdfJobDevice::PlaceCard(const QPointF &cornerInches)
{
    // On the grid the card-by-card drawing rounds the corner to.
    const auto onGrid = [](double inches) { return std::round(inches * DotsPerInch) / DotsPerInch; };
    if (!FSheetCorners.isEmpty())
        FSheetCorners.last().append(QPointF(onGrid(cornerInches.x()), onGrid(cornerInches.y())));
}

bool TPdfJobDevice::WriteComposedFile()
{
    const QByteArray composed = TPdfCardComposer::Compose(FComposing.data(), ReusedCardCorner(), FSheetCorners);
    return FFile->write(composed) == composed.size();
}
