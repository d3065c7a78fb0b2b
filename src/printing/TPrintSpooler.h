#pragma once

#include <QPageSize>
#include <QString>
#include <QStringList>

// The system's print queues: which there are, which one is the default, and
// handing a finished PDF document to one of them. The program's own talks
// to CUPS and lives with the widgets, so that the core and quandrel-batch
// need no print service; tests put in one of their own.
class TPrintSpooler
{
public:
    // One finished document for a queue.
    struct TSubmission
    {
        QString Queue;
        QString FileName;
        QString Title;
        int Copies = 1;
        QPageSize Paper;
    };

    virtual ~TPrintSpooler();

    // Read afresh on every call: queues come and go while the program runs.
    virtual QStringList QueueNames() const = 0;
    // Empty when the system has no default queue.
    virtual QString DefaultQueue() const = 0;
    // The id the print service gave the job. A job the service did not
    // take is an EQuandrelError carrying the service's own reason.
    virtual int Submit(const TSubmission &job) = 0;
};
