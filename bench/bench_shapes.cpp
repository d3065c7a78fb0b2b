// A card of 50 multi-purpose stars, half with a gradient and half with a
// texture: the median time of a full repaint of the card, and of printing it
// 10-up on a Letter sheet into a PDF, with the file's size (the texture
// should be stored in it once). Each time is given as it passed and as the
// processor time the program used, which stays meaningful on a machine busy
// with other work. With a file name as argument the sheet is kept there, to
// look at.
#include "core/TCardPainter.h"
#include "core/TDesign.h"
#include "objects/graphics/TDidedErero.h"
#include "printing/TCardLayout.h"
#include "printing/TLabelPrintJob.h"
#include "printing/TPdfJobDevice.h"
#include "printing/TPrinterNudges.h"
#include "printing/TReportJob.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int StarCount = 50;
constexpr int Runs = 11;

struct TMedians
{
    double Seconds = 0;
    double ProcessorSeconds = 0;
};

double ProcessorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

TMedians MedianTimes(const std::function<void()> &run)
{
    std::vector<double> seconds;
    std::vector<double> processor;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        const double processorStart = ProcessorSeconds();
        timer.start();
        run();
        seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
        processor.push_back(ProcessorSeconds() - processorStart);
    }
    return {Median(seconds), Median(processor)};
}

QImage Texture()
{
    QImage texture(24, 24, QImage::Format_RGB32);
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x)
            texture.setPixel(x, y, qRgb(x * 10, y * 10, (x + y) * 5));
    return texture;
}

void FillWithStars(TDesign &design)
{
    const QImage texture = Texture();
    for (int i = 0; i < StarCount; ++i) {
        auto star = std::make_unique<TDidedErero>();
        star->SetName(QStringLiteral("Star%1").arg(i + 1));
        star->SetBounds((i % 10) * 30, (i / 10) * 36, 60, 50);
        star->SetShadowOrient(TShadowOrient::soLowerRight);
        if (i % 2 == 1) {
            star->SetSurfaceType(Gsshape::TSurfaceType::stBrushImage);
            star->Image().SetImage(texture);
        }
        design.Add(std::move(star));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TDesign design;
    FillWithStars(design);

    QImage card(design.Width(), design.Height(), QImage::Format_RGB32);
    const TMedians repaint = MedianTimes([&] {
        QPainter painter(&card);
        TCardPainter::Paint(painter, design, TCardPaintOptions());
    });

    QTemporaryDir folder;
    const QStringList arguments = QGuiApplication::arguments();
    const QString fileName = arguments.size() > 1 ? arguments[1] : folder.filePath(QStringLiteral("sheet.pdf"));
    const TLabelJobParameters parameters = TLabelJobParameters::FromLayout(TCardLayout(), TPrinterNudges());
    const TMedians print = MedianTimes([&] {
        TPdfJobDevice device(fileName, TCardLayout::PapersizeLetter);
        TReportJob report(device);
        TLabelPrintJob job(design, parameters);
        job.Execute(report);
    });
    std::printf("%d gradient and texture stars, median of %d runs\n", StarCount, Runs);
    std::printf("full repaint: %.2f ms (processor %.2f ms)\n", repaint.Seconds * 1000,
                repaint.ProcessorSeconds * 1000);
    std::printf("10-up on Letter into a PDF: %.3f s (processor %.3f s), %lld bytes\n", print.Seconds,
                print.ProcessorSeconds, static_cast<long long>(QFileInfo(fileName).size()));
    return 0;
}
