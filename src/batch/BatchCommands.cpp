/*
 * Runs the command-line batch tool: RunBatchCommand finds the first argument in the Commands
 * table, checks the argument count and hands the remaining arguments to that command. Each command
 * parses its own options and loads its design through LoadDesign. Bad arguments are raised as
 * EBatchUsageError, which ends in the usage text and exit status 2. Files that cannot be read or
 * written are raised as EBatchFileError carrying the file's name, which ends in a one-line message
 * and status 1. Render writes a vector, resolution-based or zoomed picture; Print turns the
 * settings file into print job parameters and prints into a PDF.
 */
#include "batch/BatchCommands.h"

#include "batch/DesignJson.h"
#include "core/TCardExport.h"
#include "core/TCardPainter.h"
#include "core/TDesign.h"
#include "core/TGGraphicControl.h"
#include "core/TGLabelObjectFiler.h"
#include "settings/TPreferences.h"
#include "settings/TSettingsFile.h"
#include "objects/StandardClasses.h"
#include "platform/EQuandrelError.h"
#include "platform/Screen.h"
#include "platform/pictures/EPictureWriteError.h"
#include "platform/pictures/TPictureWriter.h"
#include "printing/TCardLayout.h"
#include "printing/TLabelPrintJob.h"
#include "printing/TPdfJobDevice.h"
#include "printing/TReportJob.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextStream>

namespace {

// Written to out for --help, and to err whenever the arguments do not fit a command.
const char *const Usage =
    "Usage: quandrel-batch COMMAND ARGUMENTS\n"
    "\n"
    "Commands:\n"
    "  info DESIGN        print the design's objects and their properties as JSON\n"
    "  convert IN OUT     read a design and write it back with Quandrel's writer\n"
    "  render DESIGN OUT [--zoom Z | --dpi N] [--background FILE] [--border]\n"
    "                     draw the card (3.5 x 2 inches at 96 pixels per inch) as on\n"
    "                     the screen, without grid, to OUT, a .png, .bmp or .jpg\n"
    "                     picture (JPEG at quality 80); Z scales it, from 0.1 to 10\n"
    "                     (default 1); N draws it at N dots per inch instead, from\n"
    "                     10 to 960 (300 gives 1050 x 600 pixels), and the picture\n"
    "                     records that resolution; a .pdf or .svg OUT is a vector\n"
    "                     picture of the card at its true size, with text kept as\n"
    "                     text (no Z or N); FILE is background art (a bitmap or\n"
    "                     metafile) stretched over the card under the objects;\n"
    "                     --border draws the card's dotted outline\n"
    "  print DESIGN OUT.pdf [--settings QDL.INI] [--background FILE] [--outline]\n"
    "        [--preview] [--sheets N] [--positions BITS] [--crop-marks]\n"
    "                     print the sheet of cards into a PDF file, with the card\n"
    "                     layout and printer nudges of the settings file (the\n"
    "                     defaults without one); --outline prints only the card\n"
    "                     frames, --preview the first card framed in silver; N\n"
    "                     sheets, from 1 to 99 (default 1); BITS has a 1 for each\n"
    "                     position to print and a 0 for each to leave out, the\n"
    "                     top-left first and row by row (default: every position);\n"
    "                     --crop-marks adds short cut lines outside each card's\n"
    "                     corners, for plain sheets cut by hand\n"
    "  print --calibration OUT.pdf [--settings QDL.INI]\n"
    "                     print the printer calibration page into a PDF file, on\n"
    "                     the paper of the settings file's card layout and with\n"
    "                     its left and top margin nudges (no design, and none of\n"
    "                     the sheet's options)\n"
    "  --help             show this text\n"
    "\n"
    "Exit status: 0 success, 1 a design, settings file, picture or PDF that cannot\n"
    "be read or written, 2 wrong arguments.\n";

// A design file that cannot be used, with the file it concerns.
class EBatchFileError : public EQuandrelError
{
public:
    // FileName is public because RunBatchCommand puts it in front of the message it prints.
    EBatchFileError(const QString &fileName, const QString &message)
        : EQuandrelError(message), FileName(fileName)
    {
    }
    QString FileName;
};

// Arguments that do not fit the command: the usage text is shown.
class EBatchUsageError : public EQuandrelError
{
public:
    // The message is never printed: RunBatchCommand answers this error with the usage text.
    EBatchUsageError() : EQuandrelError(QStringLiteral("wrong arguments")) {}
};

// A path that is missing or is not a regular file, such as a folder, is refused before the filer
// runs. The filer's own errors are rethrown with the file's name, so they end in exit status 1.
void LoadDesign(const QString &fileName, TDesign &design)
{
    if (!QFileInfo(fileName).isFile())
        throw EBatchFileError(fileName, QStringLiteral("no such design file at byte offset 0"));
    try {
        TGLabelObjectFiler(StandardClasses()).LoadFromFile(design, fileName);
    } catch (const EQuandrelError &e) {
        throw EBatchFileError(fileName, e.message());
    }
}

// The Commands table guarantees exactly one argument here, so args.at(0) is always present.
int Info(const QStringList &args, QTextStream &out)
{
    TDesign design;
    LoadDesign(args.at(0), design);
    out << QString::fromUtf8(DesignToJson(design));
    return 0;
}

// Reading gives every object a fresh name; a conversion keeps the names the
// file stored, so that a design comes back as it was written. Names that are
// missing or not unique stay fresh, as they would in the editor.
void RestoreStoredNames(TDesign &design)
{
    // Names are compared in lower case, so "Box" and "box" count as the same name.
    QSet<QString> seen;
    for (int i = 0; i < design.Count(); ++i) {
        const QString stored = design.At(i)->StoredName();
        // A single empty or repeated stored name stops the whole restore, so every object keeps
        // its fresh name, not just the faulty one.
        if (stored.isEmpty() || seen.contains(stored.toLower()))
            return;
        seen.insert(stored.toLower());
    }
    // Reached only when every stored name is non-empty and unique regardless of case.
    for (int i = 0; i < design.Count(); ++i)
        design.At(i)->SetName(design.At(i)->StoredName());
}

// Read errors name the input file; write errors are rewrapped so that they name the output file
// instead.
int Convert(const QStringList &args, QTextStream &)
{
    TDesign design;
    LoadDesign(args.at(0), design);
    RestoreStoredNames(design);
    try {
        TGLabelObjectFiler(StandardClasses()).SaveToFile(design, args.at(1));
    } catch (const EQuandrelError &e) {
        throw EBatchFileError(args.at(1), e.message());
    }
    return 0;
}

struct TRenderArguments
{
    QString Design;
    QString Output;
    // A raster picture has a format; a vector one has a vector format instead.
    TPictureWriter::TFormat Format = TPictureWriter::TFormat::pfPng;
    std::optional<TCardExport::TVectorFormat> VectorFormat;
    // The dots per inch, when given instead of a zoom.
    std::optional<int> DotsPerInch;
    // Left empty, it counts as a zoom of 1 in Render.
    std::optional<float> Zoom;
    QString Background;
    bool Border = false;
};

// The negated range test also rejects NaN, because every comparison with NaN is false; "0.05" is
// refused and "10" is accepted.
float ParseZoom(const QString &text)
{
    bool ok = false;
    const float zoom = text.toFloat(&ok);
    if (!ok || !(zoom >= 0.1f && zoom <= 10.0f))
        throw EBatchUsageError();
    return zoom;
}

int ParseDotsPerInch(const QString &text)
{
    bool ok = false;
    const int dotsPerInch = text.toInt(&ok);
    if (!ok || dotsPerInch < TCardExport::MinDotsPerInch || dotsPerInch > TCardExport::MaxDotsPerInch)
        throw EBatchUsageError();
    return dotsPerInch;
}

// The picture format follows the output's extension, in either case. A
// vector picture is always the card's true size: a zoom or a resolution
// would mean nothing for it.
void SetOutputFormat(TRenderArguments &render)
{
    // The vector extensions are tried first; an extension that is neither vector nor raster, such
    // as ".gif", is a usage error.
    render.VectorFormat = TCardExport::VectorFormatOfExtension(render.Output);
    if (render.VectorFormat) {
        if (render.Zoom || render.DotsPerInch)
            throw EBatchUsageError();
        return;
    }
    const std::optional<TPictureWriter::TFormat> format = TPictureWriter::FormatOfExtension(render.Output);
    if (!format)
        throw EBatchUsageError();
    render.Format = *format;
}

// Options may stand before, between or after the two file names; a repeated option keeps its last
// value.
TRenderArguments ParseRenderArguments(const QStringList &args)
{
    TRenderArguments result;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        const QString &argument = args[i];
        const bool takesValue = argument == QLatin1String("--zoom") || argument == QLatin1String("--dpi") ||
                                argument == QLatin1String("--background");
        // "a.QDL out.png --zoom" fails here instead of reading past the end of the list.
        if (takesValue && i + 1 >= args.size())
            throw EBatchUsageError();
        if (argument == QLatin1String("--zoom"))
            result.Zoom = ParseZoom(args[++i]);
        else if (argument == QLatin1String("--dpi"))
            result.DotsPerInch = ParseDotsPerInch(args[++i]);
        else if (argument == QLatin1String("--background"))
            result.Background = args[++i];
        else if (argument == QLatin1String("--border"))
            result.Border = true;
        else if (argument.startsWith(QLatin1String("--")))
            throw EBatchUsageError();
        else
            files << argument;
    }
    // A zoom and a resolution would each decide the picture's size.
    if (files.size() != 2 || (result.Zoom && result.DotsPerInch))
        throw EBatchUsageError();
    result.Design = files[0];
    result.Output = files[1];
    // This runs after the loop so that it sees a zoom or resolution given anywhere in the
    // arguments.
    SetOutputFormat(result);
    return result;
}

// The card the default layout gives, 3.5 x 2 inches on the screen.
void SetCardSize(TDesign &design)
{
    // Render calls this after loading, so the picture always takes the default layout's card size
    // and shape.
    const QSize size = TCardLayout().ScreenSize();
    design.SetSize(size.width(), size.height());
    design.SetShape(TCardLayout::CardShape);
}

QImage PaintCard(TDesign &design, float zoom, bool border)
{
    design.SetZoom(zoom);
    QImage card(design.Width(), design.Height(), QImage::Format_RGB32);
    // An inch is 0.0254 metre; at 96 pixels per inch that is 96 / 0.0254 = 3779.5, rounded to 3780
    // dots per metre. The recorded resolution does not change with the zoom.
    const int dotsPerMeter = qRound(Screen::PixelsPerInch / 0.0254);
    card.setDotsPerMeterX(dotsPerMeter);
    card.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&card);
    TCardPaintOptions options;
    options.DrawOutline = border;
    TCardPainter::Paint(painter, design, options);
    return card;
}

// The writer's error is rewrapped with the file name the writer itself reports.
void WritePicture(const QImage &picture, const QString &fileName, TPictureWriter::TFormat format)
{
    try {
        TPictureWriter::Write(picture, fileName, format);
    } catch (const EPictureWriteError &e) {
        throw EBatchFileError(e.FileName(), QStringLiteral("cannot write the picture: ") + e.Reason());
    }
}

// Called only when the output's extension has set VectorFormat, so dereferencing it is sound.
void WriteVector(TDesign &design, const TRenderArguments &render)
{
    try {
        TCardExport::WriteVector(design, render.Output, *render.VectorFormat, render.Border);
    } catch (const EPictureWriteError &e) {
        throw EBatchFileError(e.FileName(), QStringLiteral("cannot write the picture: ") + e.Reason());
    }
}

int Render(const QStringList &args, QTextStream &)
{
    // Arguments are parsed before any file is touched, so bad arguments never open the design.
    const TRenderArguments render = ParseRenderArguments(args);
    TDesign design;
    LoadDesign(render.Design, design);
    if (!render.Background.isEmpty()) {
        try {
            design.ColorPicture().LoadFromFile(render.Background);
        } catch (const EQuandrelError &e) {
            // A background that fails to load is reported against the background file, not the
            // design.
            throw EBatchFileError(render.Background, e.message());
        }
    }
    SetCardSize(design);
    // Parsing makes these three paths exclusive: a vector output can have neither a zoom nor a
    // resolution.
    if (render.VectorFormat)
        WriteVector(design, render);
    else if (render.DotsPerInch)
        WritePicture(TCardExport::Picture(design, *render.DotsPerInch, render.Border), render.Output, render.Format);
    else
        WritePicture(PaintCard(design, render.Zoom.value_or(1.0f), render.Border), render.Output, render.Format);
    return 0;
}

struct TPrintArguments
{
    QString Design;
    QString Output;
    QString Settings;
    QString Background;
    bool Outline = false;
    bool Preview = false;
    bool CropMarks = false;
    bool Calibration = false;
    int Sheets = 1;
    TPrintPositions Positions;
};

int ParseSheets(const QString &text)
{
    bool ok = false;
    const int sheets = text.toInt(&ok);
    // "0" and "100" are refused, as is any text that is not a whole number.
    if (!ok || sheets < 1 || sheets > 99)
        throw EBatchUsageError();
    return sheets;
}

// Nothing to print is as wrong as a character other than 0 and 1.
TPrintPositions ParsePositions(const QString &text)
{
    // FromText returns nothing for any character other than 0 and 1; an all-zero text such as
    // "000" fails the AnySelected test.
    const std::optional<TPrintPositions> positions = TPrintPositions::FromText(text);
    if (!positions || !positions->AnySelected(TPrintPositions::Capacity))
        throw EBatchUsageError();
    return *positions;
}

TPrintArguments ParsePrintArguments(const QStringList &args)
{
    TPrintArguments result;
    QStringList files;
    // The options that shape the sheet of cards, which the calibration page
    // has not.
    bool sheetOptions = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &option = args[i];
        // The lambda takes i by reference and moves it past the value, so the value is never taken
        // for a file name.
        const auto value = [&args, &i] {
            if (i + 1 >= args.size())
                throw EBatchUsageError();
            return args[++i];
        };
        const bool settingsOrCalibration =
            option == QLatin1String("--settings") || option == QLatin1String("--calibration");
        // Every option other than --settings and --calibration marks the sheet as shaped,
        // including unknown options, which throw below anyway.
        sheetOptions = sheetOptions || (option.startsWith(QLatin1String("--")) && !settingsOrCalibration);
        if (option == QLatin1String("--settings"))
            result.Settings = value();
        else if (option == QLatin1String("--calibration"))
            result.Calibration = true;
        else if (option == QLatin1String("--background"))
            result.Background = value();
        else if (option == QLatin1String("--outline"))
            result.Outline = true;
        else if (option == QLatin1String("--preview"))
            result.Preview = true;
        else if (option == QLatin1String("--crop-marks"))
            result.CropMarks = true;
        else if (option == QLatin1String("--sheets"))
            result.Sheets = ParseSheets(value());
        else if (option == QLatin1String("--positions"))
            result.Positions = ParsePositions(value());
        else if (option.startsWith(QLatin1String("--")))
            throw EBatchUsageError();
        else
            files << option;
    }
    // The file count is tested first, so files.last() is never called on an empty list. The
    // output's suffix must be pdf in any case, and --outline and --preview cannot be combined.
    const qsizetype fileCount = result.Calibration ? 1 : 2;
    if (files.size() != fileCount || (result.Calibration && sheetOptions) || (result.Outline && result.Preview)
        || QFileInfo(files.last()).suffix().toLower() != QLatin1String("pdf"))
        throw EBatchUsageError();
    // For the calibration page the single file is the output, and Design stays empty.
    if (!result.Calibration)
        result.Design = files.first();
    result.Output = files.last();
    return result;
}

// A settings file named on the command line must be there; without one the
// defaults apply, as on a first start.
TPreferences LoadSettings(const QString &fileName)
{
    // An empty name means that no --settings option was given.
    if (fileName.isEmpty())
        return TPreferences();
    if (!QFileInfo(fileName).isFile())
        throw EBatchFileError(fileName, QStringLiteral("no such settings file"));
    return TSettingsFile(fileName).LoadPreferences();
}

int Print(const QStringList &args, QTextStream &)
{
    const TPrintArguments print = ParsePrintArguments(args);
    TDesign design;
    // The calibration page needs no design; its arguments leave every
    // option of the sheet at its default.
    if (!print.Calibration)
        LoadDesign(print.Design, design);
    // The settings are read after the design, so a broken design is reported before a broken
    // settings file.
    const TPreferences preferences = LoadSettings(print.Settings);
    // The art itself follows the program's rules (a .BMP or .WMF name, left
    // out when unreadable); only a file that is not there at all is refused.
    if (!print.Background.isEmpty() && !QFileInfo(print.Background).isFile())
        throw EBatchFileError(print.Background, QStringLiteral("no such background art file"));
    TLabelJobParameters parameters = TLabelJobParameters::FromLayout(preferences.Layout, preferences.Nudges);
    parameters.SheetCount = print.Sheets;
    parameters.Selection = print.Positions;
    parameters.Outline = print.Outline;
    parameters.BackgroundFile = print.Background;
    // Printing is turned off for the preview.
    parameters.Printing = !print.Preview;
    parameters.CropMarks = print.CropMarks;
    if (print.Calibration)
        parameters.Calibration.emplace(TJobDevice::PageSizeOf(preferences.Layout.Papersize), preferences.Nudges);
    TPdfJobDevice device(print.Output, preferences.Layout.Papersize);
    TReportJob report(device);
    TLabelPrintJob job(design, parameters);
    try {
        // Any program error raised while the job runs is reported as the output PDF not being
        // writable.
        job.Execute(report);
    } catch (const EQuandrelError &) {
        throw EBatchFileError(print.Output, QStringLiteral("cannot write the PDF"));
    }
    return 0;
}

// The argument counts leave out the command name itself.
struct TCommand
{
    const char *Name;
    int MinArguments;
    int MaxArguments;
    int (*Run)(const QStringList &, QTextStream &);
};

// The limits are the longest argument lists possible. For render that is two files, --zoom or
// --dpi with its value, --background with its value and --border: 2 + 2 + 2 + 1 = 7. For print it
// is two files plus --settings, --background, --sheets and --positions with their values, plus
// --outline, --preview and --crop-marks: 2 + 8 + 3 = 13.
const TCommand Commands[] = {
    {"info", 1, 1, Info},
    {"convert", 2, 2, Convert},
    {"render", 2, 7, Render},
    {"print", 2, 13, Print},
};

} // namespace

int RunBatchCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // --help and -h count only when they stand alone.
    if (arguments.size() == 1 && (arguments[0] == QLatin1String("--help") || arguments[0] == QLatin1String("-h"))) {
        out << Usage;
        return 0;
    }
    for (const TCommand &command : Commands) {
        // With no arguments every command is skipped, and the usage text follows.
        if (arguments.isEmpty() || arguments[0] != QLatin1String(command.Name))
            continue;
        const qsizetype count = arguments.size() - 1;
        // The command names are unique, so a wrong count ends the search and leads straight to the
        // usage text.
        if (count < command.MinArguments || count > command.MaxArguments)
            break;
        try {
            // mid(1) drops the command name, leaving only the command's own arguments.
            return command.Run(arguments.mid(1), out);
        } catch (const EBatchFileError &e) {
            err << "quandrel-batch: " << e.FileName << ": " << e.message() << '\n';
            return 1;
        } catch (const EBatchUsageError &) {
            // Other program errors are not caught here and pass on to the caller.
            break;
        }
    }
    err << Usage;
    return 2;
}
