#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

// "Configuration Information": the configuration report, shown for the user
// to copy to the clipboard or save to a text file for technical support.
class TConfigurationInfo : public QDialog
{
public:
    explicit TConfigurationInfo(const QStringList &report, QWidget *parent = nullptr);

    QString ReportText() const;
    // Writes the report as text lines, atomically: a failed write leaves any
    // earlier file as it was. Raises EQuandrelError naming the file and the
    // reason.
    void SaveReport(const QString &fileName) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CopyButtonClick();
    void SaveAsButtonClick();
    void ShowMessage(const QString &text);

    QPlainTextEdit *Memo1 = nullptr;
};
