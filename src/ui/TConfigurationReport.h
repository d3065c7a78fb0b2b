#pragma once

#include "printing/TPrinterNudges.h"
#include "settings/TDefaultFont.h"

#include <QString>
#include <QStringList>

class TSystemSource;

// The configuration report: the program's version, the system it runs on
// and the program's own settings, as plain text lines for technical
// support. Labels end in a tab, so the values line up in a fixed-pitch font.
class TConfigurationReport
{
public:
    // What the program adds of its own.
    struct TProgramFacts
    {
        QString Folder;
        TDefaultFont DefaultFont;
        TPrinterNudges Nudges;
    };

    static QStringList Lines(const TSystemSource &system, const TProgramFacts &program);
};
