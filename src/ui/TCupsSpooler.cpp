#include "ui/TCupsSpooler.h"

#include "platform/EQuandrelError.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cups/cups.h>

namespace {

// The destinations CUPS knows for this user, freed however the reader ends.
class TCupsDestinations
{
public:
    TCupsDestinations() : FCount(cupsGetDests2(CUPS_HTTP_DEFAULT, &FDestinations)) {}
    ~TCupsDestinations() { cupsFreeDests(FCount, FDestinations); }
    TCupsDestinations(const TCupsDestinations &) = delete;
    TCupsDestinations &operator=(const TCupsDestinations &) = delete;

    const cups_dest_t *begin() const { return FDestinations; }
    const cups_dest_t *end() const { return FDestinations + FCount; }

private:
    cups_dest_t *FDestinations = nullptr;
    int FCount = 0;
};

// The options of one job, freed however the submission ends.
class TCupsOptions
{
public:
    TCupsOptions() = default;
    ~TCupsOptions() { cupsFreeOptions(FCount, FOptions); }
    TCupsOptions(const TCupsOptions &) = delete;
    TCupsOptions &operator=(const TCupsOptions &) = delete;

    void Add(const char *name, const QByteArray &value) { FCount = cupsAddOption(name, value.constData(), FCount, &FOptions); }
    int Count() const { return FCount; }
    cups_option_t *Options() const { return FOptions; }

private:
    cups_option_t *FOptions = nullptr;
    int FCount = 0;
};

} // namespace

QStringList TCupsSpooler::QueueNames() const
{
    QStringList names;
    // Instances (queue/instance) are saved option sets of a queue, not queues.
    for (const cups_dest_t &destination : TCupsDestinations())
        if (!destination.instance)
            names << QString::fromUtf8(destination.name);
    return names;
}

QString TCupsSpooler::DefaultQueue() const
{
    for (const cups_dest_t &destination : TCupsDestinations())
        if (destination.is_default)
            return QString::fromUtf8(destination.name);
    return QString();
}

int TCupsSpooler::Submit(const TSubmission &job)
{
    TCupsOptions options;
    options.Add("copies", QByteArray::number(std::max(1, job.Copies)));
    options.Add("media", job.Paper.key().toUtf8());
    // The document is the whole paper at its real size; scaling it to the
    // printable area would move every card.
    options.Add("print-scaling", "none");
    const int id = cupsPrintFile2(CUPS_HTTP_DEFAULT, job.Queue.toUtf8().constData(),
                                  QFile::encodeName(job.FileName).constData(), job.Title.toUtf8().constData(),
                                  options.Count(), options.Options());
    if (id <= 0)
        throw EQuandrelError(QString::fromUtf8(cupsLastErrorString()));
    return id;
}
