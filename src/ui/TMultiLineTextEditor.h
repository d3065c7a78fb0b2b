#pragma once

#include <QDialog>

class TLimitedMemo;

// The text of a multi-line text object, one entry per line.
class TMultiLineTextEditor : public QDialog
{
public:
    // Typing stops at this many characters, line breaks included.
    static constexpr int MaxTypedLength = 254;

    explicit TMultiLineTextEditor(QWidget *parent = nullptr);

    TLimitedMemo *Memo;
};
