#pragma once

#include "platform/EQuandrelError.h"
#include "printing/TPrintSpooler.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPdfDocument>
#include <QSizeF>

// The print service as a test wants it: the queues it names, and jobs that
// are taken (each document kept, with its first page's size in points and
// its page count, before the job's scratch file goes) or refused with a
// reason.
class TFakeSpooler : public TPrintSpooler
{
public:
    QStringList Queues;
    QString Default;
    QString Refusal;
    QList<TSubmission> Jobs;
    QList<QByteArray> Documents;
    QList<QSizeF> PagePoints;
    QList<int> PageCounts;

    QStringList QueueNames() const override { return Queues; }
    QString DefaultQueue() const override { return Default; }
    int Submit(const TSubmission &job) override
    {
        if (!Refusal.isEmpty())
            throw EQuandrelError(Refusal);
        Jobs << job;
        QFile file(job.FileName);
        Documents << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        QPdfDocument document;
        document.load(job.FileName);
        PagePoints << document.pagePointSize(0);
        PageCounts << document.pageCount();
        return 40 + int(Jobs.size());
    }
};
