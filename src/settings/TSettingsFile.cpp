/*
 * Maps the program's settings onto sections and keys of an INI file through TIniFile. Each public
 * method opens its own TIniFile on the stored file name. Saves wrap their writes in BeginUpdate
 * and EndUpdate. Sections whose set of keys varies (custom layouts and recent files) are erased
 * and rewritten whole. Lengths are kept as whole thousandths of an inch through TCardLayout's
 * conversions. Each custom layout is one key line whose value is nine comma-separated integers.
 */
#include "settings/TSettingsFile.h"

#include "platform/TIniFile.h"

#include <algorithm>
#include <optional>

namespace {

const QString PrinterSection = QStringLiteral("Printer");
const QString PersonalSection = QStringLiteral("Personal");
const QString LayoutSection = QStringLiteral("Layout");
const QString FontSection = QStringLiteral("Default Font");
const QString RecentSection = QStringLiteral("MRU");
const QString CustomLayoutSection = QStringLiteral("Custom Layouts");
// Six lengths followed by three counts; readCustomLayout rejects a line with any other number of
// fields.
constexpr int CustomLayoutFieldCount = 9;
// The length limit that IsCustomLayoutName applies.
constexpr int MaxCustomLayoutName = 80;

void loadPrinter(const TIniFile &ini, TPreferences &preferences)
{
    TPrinterNudges &nudges = preferences.Nudges;
    nudges.TopMarginNudge = ini.ReadInteger(PrinterSection, u"TopMarginNudge", 0);
    nudges.LeftMarginNudge = ini.ReadInteger(PrinterSection, u"LeftMarginNudge", 0);
    nudges.VerticalSpacing = ini.ReadInteger(PrinterSection, u"VerticalSpacing", 0);
    nudges.HorizontalSpacing = ini.ReadInteger(PrinterSection, u"HorizontalSpacing", 0);
    // A missing key gives true, the same as the member's default in TPreferences.
    preferences.ShowBottomMarginWarning = ini.ReadBool(PrinterSection, u"ShowBottomMarginWarning", true);
}

void savePrinter(TIniFile &ini, const TPreferences &preferences)
{
    const TPrinterNudges &nudges = preferences.Nudges;
    ini.WriteInteger(PrinterSection, u"TopMarginNudge", nudges.TopMarginNudge);
    ini.WriteInteger(PrinterSection, u"LeftMarginNudge", nudges.LeftMarginNudge);
    ini.WriteInteger(PrinterSection, u"VerticalSpacing", nudges.VerticalSpacing);
    ini.WriteInteger(PrinterSection, u"HorizontalSpacing", nudges.HorizontalSpacing);
    ini.WriteBool(PrinterSection, u"ShowBottomMarginWarning", preferences.ShowBottomMarginWarning);
}

void loadPersonal(const TIniFile &ini, TPersonalInfo &info)
{
    // Keys come from TPersonalInfo::Key, one per index. A missing key gives an empty string, which
    // overwrites whatever the field held.
    for (int i = 0; i < TPersonalInfo::FieldCount; ++i)
        info.Fields[size_t(i)] = ini.ReadString(PersonalSection, QString::fromLatin1(TPersonalInfo::Key(i)), QString());
}

void savePersonal(TIniFile &ini, const TPersonalInfo &info)
{
    for (int i = 0; i < TPersonalInfo::FieldCount; ++i)
        ini.WriteString(PersonalSection, QString::fromLatin1(TPersonalInfo::Key(i)), info.Fields[size_t(i)]);
}

float readLength(const TIniFile &ini, QStringView key, float defaultInches)
{
    // The default also passes through ToThousandths and FromThousandths, so a missing key is
    // rounded the same way as a stored one.
    return TCardLayout::FromThousandths(ini.ReadInteger(LayoutSection, key, TCardLayout::ToThousandths(defaultInches)));
}

void writeLength(TIniFile &ini, QStringView key, float inches)
{
    ini.WriteInteger(LayoutSection, key, TCardLayout::ToThousandths(inches));
}

// Values are taken as stored, even out of the dialog's ranges: the layout
// is the user's to fix in the layout dialog.
void loadLayout(const TIniFile &ini, TCardLayout &layout)
{
    // A default-constructed layout supplies the fallback for every key except CustomLayout.
    const TCardLayout defaults;
    layout.Height = readLength(ini, u"Height", defaults.Height);
    layout.Width = readLength(ini, u"Width", defaults.Width);
    layout.Across = ini.ReadInteger(LayoutSection, u"Across", defaults.Across);
    layout.Down = ini.ReadInteger(LayoutSection, u"Down", defaults.Down);
    layout.TopMargin = readLength(ini, u"TopMargin", defaults.TopMargin);
    layout.LeftMargin = readLength(ini, u"LeftMargin", defaults.LeftMargin);
    layout.HPitch = readLength(ini, u"HPitch", defaults.HPitch);
    layout.VPitch = readLength(ini, u"VPitch", defaults.VPitch);
    layout.PredefLayout = ini.ReadInteger(LayoutSection, u"PredefLayout", defaults.PredefLayout);
    layout.Papersize = ini.ReadInteger(LayoutSection, u"Papersize", defaults.Papersize);
    layout.UseMM = ini.ReadBool(LayoutSection, u"UseMM", defaults.UseMM);
    // Falls back to an empty string, not to the layout's own default.
    layout.CustomLayout = ini.ReadString(LayoutSection, u"CustomLayout", QString());
}

void saveLayout(TIniFile &ini, const TCardLayout &layout)
{
    // The write order differs from the read order; this does no harm because loadLayout reads each
    // key by name.
    writeLength(ini, u"Height", layout.Height);
    writeLength(ini, u"Width", layout.Width);
    writeLength(ini, u"TopMargin", layout.TopMargin);
    writeLength(ini, u"LeftMargin", layout.LeftMargin);
    writeLength(ini, u"HPitch", layout.HPitch);
    writeLength(ini, u"VPitch", layout.VPitch);
    ini.WriteInteger(LayoutSection, u"PredefLayout", layout.PredefLayout);
    ini.WriteInteger(LayoutSection, u"Papersize", layout.Papersize);
    ini.WriteInteger(LayoutSection, u"Across", layout.Across);
    ini.WriteInteger(LayoutSection, u"Down", layout.Down);
    ini.WriteBool(LayoutSection, u"UseMM", layout.UseMM);
    ini.WriteString(LayoutSection, u"CustomLayout", layout.CustomLayout);
}

// Width, Height, TopMargin, LeftMargin, HPitch and VPitch in thousandths of an
// inch, then Across, Down and Papersize.
QString customLayoutValue(const TCardLayout::TPredefined &layout)
{
    // For example, width 2625, height 1000, margins 500 and 188, pitches 2750 and 1000 (all in
    // thousandths), 3 across, 10 down and paper size 0 give "2625,1000,500,188,2750,1000,3,10,0".
    QStringList fields;
    for (float length :
         {layout.Width, layout.Height, layout.TopMargin, layout.LeftMargin, layout.HPitch, layout.VPitch})
        fields.append(QString::number(TCardLayout::ToThousandths(length)));
    for (int count : {layout.Across, layout.Down, layout.Papersize})
        fields.append(QString::number(count));
    return fields.join(u',');
}

std::optional<TCardLayout::TPredefined> readCustomLayout(const TIniFile::TEntry &entry)
{
    // Spaces around fields are allowed, because each field is trimmed before it is parsed. So
    // "2625, 1000, ..." reads the same as the form without spaces.
    const QStringList fields = entry.Value.split(u',');
    // An empty value splits into a single field, so it is rejected here along with lines that have
    // eight or ten fields.
    if (fields.size() != CustomLayoutFieldCount)
        return std::nullopt;
    int numbers[CustomLayoutFieldCount];
    for (int i = 0; i < CustomLayoutFieldCount; ++i) {
        const std::optional<int> number = TIniFile::ParseInteger(fields[i].trimmed());
        // One field that does not parse rejects the whole line.
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    TCardLayout::TPredefined layout;
    // The key is the layout's name; the indexes below follow the order used by customLayoutValue,
    // so a saved layout reads back the same.
    layout.Name = entry.Key;
    layout.Width = TCardLayout::FromThousandths(numbers[0]);
    layout.Height = TCardLayout::FromThousandths(numbers[1]);
    layout.TopMargin = TCardLayout::FromThousandths(numbers[2]);
    layout.LeftMargin = TCardLayout::FromThousandths(numbers[3]);
    layout.HPitch = TCardLayout::FromThousandths(numbers[4]);
    layout.VPitch = TCardLayout::FromThousandths(numbers[5]);
    layout.Across = numbers[6];
    layout.Down = numbers[7];
    layout.Papersize = numbers[8];
    return layout;
}

void loadFont(const TIniFile &ini, TDefaultFont &font)
{
    const TDefaultFont defaults;
    // A missing name gives "Arial", from TDefaultFont's default.
    font.Name = ini.ReadString(FontSection, u"Name", defaults.Name);
    font.Size = ini.ReadInteger(FontSection, u"Size", defaults.Size);
    font.Bold = ini.ReadBool(FontSection, u"Bold", defaults.Bold);
    font.Italic = ini.ReadBool(FontSection, u"Italic", defaults.Italic);
    font.Underline = ini.ReadBool(FontSection, u"Underline", defaults.Underline);
}

void saveFont(TIniFile &ini, const TDefaultFont &font)
{
    ini.WriteString(FontSection, u"Name", font.Name);
    ini.WriteInteger(FontSection, u"Size", font.Size);
    ini.WriteBool(FontSection, u"Bold", font.Bold);
    ini.WriteBool(FontSection, u"Italic", font.Italic);
    ini.WriteBool(FontSection, u"Underline", font.Underline);
}

} // namespace

TSettingsFile::TSettingsFile(QString fileName) : FFileName(std::move(fileName))
{
}

TPreferences TSettingsFile::LoadPreferences() const
{
    const TIniFile ini(FFileName);
    TPreferences preferences;
    loadPrinter(ini, preferences);
    loadPersonal(ini, preferences.Personal);
    loadLayout(ini, preferences.Layout);
    loadFont(ini, preferences.DefaultFont);
    return preferences;
}

void TSettingsFile::SavePreferences(const TPreferences &preferences) const
{
    TIniFile ini(FFileName);
    // The writes for all four sections go inside a single BeginUpdate and EndUpdate pair.
    ini.BeginUpdate();
    savePrinter(ini, preferences);
    savePersonal(ini, preferences.Personal);
    saveLayout(ini, preferences.Layout);
    saveFont(ini, preferences.DefaultFont);
    ini.EndUpdate();
}

std::vector<TCardLayout::TPredefined> TSettingsFile::LoadCustomLayouts() const
{
    std::vector<TCardLayout::TPredefined> layouts;
    // The file is read once for each call, through a temporary TIniFile.
    for (const TIniFile::TEntry &entry : TIniFile(FFileName).ReadSectionValues(CustomLayoutSection)) {
        // Names compare without regard to case, and the first of a name
        // counts, as for every key.
        const bool repeated = std::any_of(layouts.begin(), layouts.end(), [&entry](const auto &layout) {
            return layout.Name.compare(entry.Key, Qt::CaseInsensitive) == 0;
        });
        // Only layouts already accepted count as repeats. If the first "Label" line fails to
        // parse, a later "label" line is still kept.
        if (repeated)
            continue;
        if (std::optional<TCardLayout::TPredefined> layout = readCustomLayout(entry))
            layouts.push_back(*layout);
    }
    return layouts;
}

void TSettingsFile::SaveCustomLayouts(const std::vector<TCardLayout::TPredefined> &layouts) const
{
    TIniFile ini(FFileName);
    ini.BeginUpdate();
    // The section is erased first, so layouts dropped from the list also disappear from the file.
    ini.EraseSection(CustomLayoutSection);
    for (const TCardLayout::TPredefined &layout : layouts)
        ini.WriteString(CustomLayoutSection, layout.Name, customLayoutValue(layout));
    ini.EndUpdate();
}

bool TSettingsFile::IsCustomLayoutName(const QString &name)
{
    // simplified() trims both ends and turns runs of whitespace into single spaces. So "My layout"
    // passes, while " My layout" and "My  layout" fail.
    return !name.isEmpty() && name.size() <= MaxCustomLayoutName && name == name.simplified() && !name.contains(u'=')
        && !name.startsWith(u'[') && !name.startsWith(u';');
}

QStringList TSettingsFile::LoadRecentFiles() const
{
    QStringList files;
    // Key names are ignored; only the values count, in file order.
    for (const TIniFile::TEntry &entry : TIniFile(FFileName).ReadSectionValues(RecentSection))
        files.append(entry.Value);
    return files;
}

void TSettingsFile::SaveRecentFiles(const QStringList &files) const
{
    TIniFile ini(FFileName);
    ini.BeginUpdate();
    ini.EraseSection(RecentSection);
    for (qsizetype i = 0; i < files.size(); ++i)
        ini.WriteString(RecentSection, u'F' + QString::number(i), files[i]);
    ini.EndUpdate();
}

TWindowPlacement TSettingsFile::LoadPlacement(const QString &className, int pixelsPerInch, bool maximizedNow) const
{
    const TIniFile ini(FFileName);
    // Each window class gets a separate section for each screen density above 96 pixels per inch.
    const QString section = TWindowPlacement::SectionName(className, pixelsPerInch);
    TWindowPlacement placement;
    // Missing edges give 0, so a missing Bottom makes IsStored false.
    placement.Left = ini.ReadInteger(section, u"Left", 0);
    placement.Top = ini.ReadInteger(section, u"Top", 0);
    placement.Right = ini.ReadInteger(section, u"Right", 0);
    placement.Bottom = ini.ReadInteger(section, u"Bottom", 0);
    placement.Maximized = ini.ReadBool(section, u"Maximized", maximizedNow);
    return placement;
}

void TSettingsFile::SavePlacement(const QString &className, int pixelsPerInch, const TWindowPlacement &placement) const
{
    TIniFile ini(FFileName);
    const QString section = TWindowPlacement::SectionName(className, pixelsPerInch);
    ini.BeginUpdate();
    ini.WriteInteger(section, u"Left", placement.Left);
    ini.WriteInteger(section, u"Top", placement.Top);
    ini.WriteInteger(section, u"Right", placement.Right);
    ini.WriteInteger(section, u"Bottom", placement.Bottom);
    ini.WriteBool(section, u"Maximized", placement.Maximized);
    ini.EndUpdate();
}
