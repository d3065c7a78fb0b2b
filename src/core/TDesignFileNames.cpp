/*
 * String helpers for design file names; only ProposedName looks at the file system. Extensions are
 * compared without regard to case, but added in upper case.
 */
#include "core/TDesignFileNames.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

bool TDesignFileNames::HasDesignExtension(const QString &fileName)
{
    // suffix() is the part after the last dot: "card.qdl" passes, while "card.qdl.bak" and "card"
    // do not.
    return QFileInfo(fileName).suffix().compare(QStringLiteral("qdl"), Qt::CaseInsensitive) == 0;
}

QString TDesignFileNames::WithDesignExtension(const QString &fileName)
{
    return HasDesignExtension(fileName) ? fileName : fileName + QStringLiteral(".QDL");
}

QString TDesignFileNames::ProposedName(const QString &folder)
{
    const QDir dir(folder);
    for (int number = 1; number <= 9999; ++number) {
        // The number is padded to four digits: 7 gives "BC0007.QDL".
        const QString name = QStringLiteral("BC%1.QDL").arg(number, 4, 10, QLatin1Char('0'));
        if (!QFileInfo::exists(dir.filePath(name)))
            return name;
    }
    // Every number is taken: the dialog asks before overwriting the first.
    return QStringLiteral("BC0001.QDL");
}

QString TDesignFileNames::CompanionFileName(const QString &designFileName)
{
    const QFileInfo info(designFileName);
    const QString ownName = info.fileName();
    // For "/a.b/card.v2.qdl", ownName is "card.v2.qdl", base is "card.v2" and the result is
    // "/a.b/card.v2.QDE".
    const qsizetype dot = ownName.lastIndexOf(QLatin1Char('.'));
    // A name that starts with its only dot (".qdl") is all extension.
    const QString base = dot >= 0 ? ownName.left(dot) : ownName;
    const QString companion = base + QStringLiteral(".QDE");
    // Only "/" is looked for here, the separator Qt uses in paths.
    const qsizetype slash = designFileName.lastIndexOf(QLatin1Char('/'));
    return slash >= 0 ? designFileName.left(slash + 1) + companion : companion;
}

QString TDesignFileNames::BareFileName(const QString &path)
{
    // When there is no separator, both searches give -1 and mid(0) returns the whole string.
    // "C:\art\bg.bmp" gives "bg.bmp".
    const qsizetype separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(separator + 1);
}
