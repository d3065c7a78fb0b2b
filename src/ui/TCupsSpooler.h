#pragma once

#include "printing/TPrintSpooler.h"

// The print service of the desktop: CUPS, through its library, which says
// whether it took a job (and under which id) or why not.
class TCupsSpooler : public TPrintSpooler
{
public:
    QStringList QueueNames() const override;
    QString DefaultQueue() const override;
    int Submit(const TSubmission &job) override;
};
