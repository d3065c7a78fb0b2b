/*
 * Keeps a bounded list of file names, newest first. Add inserts a name at the front or moves it
 * there, and trims the tail; Remove drops an exact match; MenuCaption formats one entry.
 */
#include "settings/TRecentFiles.h"

TRecentFiles::TRecentFiles(const QStringList &files)
{
    for (const QString &file : files) {
        // Checked before appending, so at most MaxCount names are kept; empty names are skipped
        // and not counted.
        if (FFiles.size() == MaxCount)
            break;
        if (!file.isEmpty())
            FFiles.append(file);
    }
}

qsizetype TRecentFiles::IndexOf(const QString &fileName) const
{
    for (qsizetype i = 0; i < FFiles.size(); ++i) {
        // Linux file names are case-sensitive: "Card.qdl" and "card.qdl" are two files.
        if (FFiles[i] == fileName)
            return i;
    }
    return -1;
}

void TRecentFiles::Add(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    // For example, with [a, b, c], Add(b) gives [b, a, c].
    const qsizetype index = IndexOf(fileName);
    if (index >= 0)
        FFiles.removeAt(index);
    FFiles.prepend(fileName);
    // Adding a new name to a full list of five drops the oldest one.
    while (FFiles.size() > MaxCount)
        FFiles.removeLast();
}

bool TRecentFiles::Remove(const QString &fileName)
{
    const qsizetype index = IndexOf(fileName);
    if (index < 0)
        return false;
    FFiles.removeAt(index);
    return true;
}

QString TRecentFiles::MenuCaption(int index, const QString &fileName)
{
    QString path = fileName;
    path.replace(u'&', QStringLiteral("&&"));
    // For example, index 0 and "R&D.qdl" give "&1 R&&D.qdl".
    return u'&' + QString::number(index + 1) + u' ' + path;
}
