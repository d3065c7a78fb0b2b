#pragma once

#include <QImage>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// What poppler's tools read from a PDF. Text comes from pdftotext rather
// than QPdfDocument::getAllText, which leaks pdfium's text pages in Qt 6.4
// and so fails the leak checker.
namespace PopplerTools {

inline QString Run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Every page's text.
inline QString Text(const QString &fileName)
{
    return Run(QStringLiteral("pdftotext"), {fileName, QStringLiteral("-")});
}

// The first page in grey as pdftoppm renders it at that resolution; a null
// image when the PDF cannot be rendered.
inline QImage Render(const QString &fileName, int dotsPerInch)
{
    QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("page"));
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                                     QString::number(dotsPerInch), fileName, prefix});
    return QImage(prefix + QStringLiteral(".pgm"));
}

// The table of fonts the PDF uses, one line per font after two header lines.
inline QStringList Fonts(const QString &fileName)
{
    return Run(QStringLiteral("pdffonts"), {fileName}).split(u'\n', Qt::SkipEmptyParts).mid(2);
}

// The pictures a PDF draws, and how many distinct ones it stores: a
// picture used on every card and tile should be stored once.
struct TPictureUse
{
    int Drawn = 0;
    int Stored = 0;
};

inline TPictureUse Pictures(const QString &fileName)
{
    const QStringList rows =
        Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), fileName}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    QSet<QString> stored;
    for (const QString &row : rows)
        stored << row.simplified().section(u' ', 10, 11); // the object number and generation
    return {int(rows.size()), int(stored.size())};
}

} // namespace PopplerTools
