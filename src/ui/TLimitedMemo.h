#pragma once

#include <QPlainTextEdit>

// A multi-line edit box whose typing and pasting stop at a number of
// characters (line breaks count). Text given to it keeps its length: the
// limit guards what the user adds, not what was stored before.
class TLimitedMemo : public QPlainTextEdit
{
public:
    TLimitedMemo(int maxLength, QWidget *parent = nullptr);

    int MaxLength() const { return FMaxLength; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // How many characters may still be inserted in place of the selection.
    int Room() const;

    int FMaxLength;
};
