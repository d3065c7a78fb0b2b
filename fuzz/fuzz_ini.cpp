// Any bytes as the settings file: the INI reader parses it and the settings
// layer reads every key it knows.
#include "FuzzSupport.h"

#include "platform/TIniFile.h"
#include "settings/TSettingsFile.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzSupport::EnsureApplication();
    static QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("QDL.INI"));
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const TSettingsFile settings(fileName);
    settings.LoadPreferences();
    settings.LoadRecentFiles();
    settings.LoadCustomLayouts();
    settings.LoadPlacement(QStringLiteral("TMainScreen"), 96, false);
    const TIniFile ini(fileName);
    for (const TIniFile::TEntry &entry : ini.ReadSectionValues(u"Options"))
        Q_UNUSED(entry);
    return 0;
}
