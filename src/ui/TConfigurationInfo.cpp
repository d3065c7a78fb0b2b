/*
 * Shows the configuration report in a read-only, unwrapped, fixed-pitch text box, with buttons to
 * copy or save it. The lines are joined once in the constructor. ReportText reads them back from
 * the box, so copy and save both use exactly what is shown. Saving asks for a file in a non-native
 * dialog that opens in the program folder and writes it through QSaveFile. Any failure becomes an
 * EQuandrelError shown as an error box, while a copy or a save that works is confirmed in an
 * information box titled Caption.
 */
#include "ui/TConfigurationInfo.h"

#include "platform/EQuandrelError.h"
#include "platform/TProgramFolder.h"
#include "ui/TFormPlacement.h"
#include "ui/TMessageBoxes.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Used both as the window title and as the title of ShowMessage's boxes.
const QString Caption = QStringLiteral("Configuration Information");
// The labels are 13 characters and a tab: tab stops every 8 characters put
// every value in one column.
constexpr int TabStopCharacters = 8;

QPushButton *AddButton(QDialog &dialog, QHBoxLayout &row, const QString &caption, const char *name)
{
    auto *button = new QPushButton(caption, &dialog);
    button->setObjectName(QString::fromLatin1(name));
    row.addWidget(button);
    return button;
}

} // namespace

TConfigurationInfo::TConfigurationInfo(const QStringList &report, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(Caption);
    resize(560, 420);
    auto *layout = new QVBoxLayout(this);
    auto *explanation = new QLabel(
        QStringLiteral("The information below helps technical support find the cause of a problem. "
                       "\"Copy to Clipboard\" puts it on the clipboard, from where you can paste it into "
                       "your e-mail program; \"Save As...\" writes it to a text file."),
        this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The Monospace hint lets Qt substitute another fixed-pitch font if this one is absent, so the
    // tab stops still line up.
    QFont fixedPitch(QStringLiteral("Liberation Mono"), 9);
    fixedPitch.setStyleHint(QFont::Monospace);
    Memo1->setFont(fixedPitch);
    // A tab stop is 8 space widths of this font, for example 8 × 7 px = 56 px. A 13-character
    // label plus its tab then always reaches the stop at character 16.
    Memo1->setTabStopDistance(TabStopCharacters * QFontMetricsF(Memo1->font()).horizontalAdvance(QLatin1Char(' ')));
    // Joining leaves no newline after the last line; SaveReport adds it.
    Memo1->setPlainText(report.join(QLatin1Char('\n')));
    layout->addWidget(Memo1);

    auto *buttons = new QHBoxLayout;
    QPushButton *ok = AddButton(*this, *buttons, QStringLiteral("OK"), "OkButton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(AddButton(*this, *buttons, QStringLiteral("Copy to Clipboard"), "CopyButton"), &QPushButton::clicked,
            this, [this] { CopyButtonClick(); });
    connect(AddButton(*this, *buttons, QStringLiteral("Save As..."), "SaveAsButton"), &QPushButton::clicked, this,
            [this] { SaveAsButtonClick(); });
    // The stretch after the buttons keeps them packed to the left.
    buttons->addStretch();
    layout->addLayout(buttons);
}

QString TConfigurationInfo::ReportText() const
{
    return Memo1->toPlainText();
}

void TConfigurationInfo::SaveReport(const QString &fileName) const
{
    // Builds the exception from the file name and Qt's error text for each failed step.
    const auto failed = [&fileName](const QString &reason) {
        return EQuandrelError(QStringLiteral("Unable to save ") + fileName + QStringLiteral(": ") + reason);
    };
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw failed(file.errorString());
    // Adds the final newline that join left out, so every line, including the last, ends with
    // '\n'. The text is written as UTF-8.
    const QByteArray text = (ReportText() + QLatin1Char('\n')).toUtf8();
    // A short write counts as a failure. Throwing before commit leaves the target file untouched.
    if (file.write(text) != text.size())
        throw failed(file.errorString());
    // Commit replaces the target, and it can still fail at this step.
    if (!file.commit())
        throw failed(file.errorString());
}

void TConfigurationInfo::showEvent(QShowEvent *event)
{
    // The base class runs first. Then, on every show, the cursor and both scroll bars return to
    // the start.
    QDialog::showEvent(event);
    // The report starts with its first line in view.
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->verticalScrollBar()->setValue(0);
    Memo1->horizontalScrollBar()->setValue(0);
}

void TConfigurationInfo::CopyButtonClick()
{
    QGuiApplication::clipboard()->setText(ReportText());
    ShowMessage(QStringLiteral("Information copied to clipboard"));
}

void TConfigurationInfo::SaveAsButtonClick()
{
    QFileDialog dialog(this, QStringLiteral("Save As"), TProgramFolder::Path(),
                       QStringLiteral("Text files (*.txt *.TXT)"));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(QStringLiteral("ConfigInfo.txt"));
    TFormPlacement::CenterForm(dialog, this);
    // Cancel, or a dialog with no selected file, ends the save quietly.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().first();
    try {
        SaveReport(fileName);
    } catch (const EQuandrelError &error) {
        // Only EQuandrelError is caught here; the dialog then stays open and reports no success.
        TMessageBoxes::ShowError(this, error.message());
        return;
    }
    ShowMessage(QStringLiteral("Information was saved as: ") + fileName);
}

void TConfigurationInfo::ShowMessage(const QString &text)
{
    QMessageBox box(QMessageBox::Information, Caption, text, QMessageBox::Ok, this);
    box.exec();
}
