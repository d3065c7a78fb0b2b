/*
 * Builds a resizable dialog whose only editor is a non-wrapping memo that stops typing at
 * MaxTypedLength characters, placed above the shared button strip; callers fill and read the text
 * through the public Memo.
 */
#include "ui/TMultiLineTextEditor.h"

#include "ui/TDialogStrip.h"
#include "ui/TLimitedMemo.h"

#include <QVBoxLayout>

TMultiLineTextEditor::TMultiLineTextEditor(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Multi-line Text Editor"));
    resize(342, 243);
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);
    Memo = new TLimitedMemo(MaxTypedLength, this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    TDialogStrip::SetWhatsThis(*Memo, QStringLiteral("Type the lines this object shows on the card."));
    layout->addWidget(Memo, 1);
    layout->addLayout(TDialogStrip::Create(*this, THelp::htMultiLineText));
    Memo->setFocus();
}
