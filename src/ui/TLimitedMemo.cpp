/*
 * Multi-line text box that caps what the user types or pastes at FMaxLength characters. Room()
 * counts the current selection as free, since an insert replaces it. Key presses and pastes both
 * check Room() before text goes in.
 */
#include "ui/TLimitedMemo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

TLimitedMemo::TLimitedMemo(int maxLength, QWidget *parent) : QPlainTextEdit(parent), FMaxLength(maxLength) {}

int TLimitedMemo::Room() const
{
    const QTextCursor cursor = textCursor();
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    // Example: a limit of 10, 8 characters of text and 3 selected leaves 10 - (8 - 3) = 5. Stored
    // text longer than the limit gives a negative room, which blocks every insert.
    return FMaxLength - (int(toPlainText().size()) - selected);
}

void TLimitedMemo::keyPressEvent(QKeyEvent *event)
{
    // Keys that insert text carry it; movement and deletion carry none.
    const bool inserts = !event->text().isEmpty() && event->text().at(0) != u'\b'
        && event->text().at(0) != QChar(0x7F) && !(event->modifiers() & Qt::ControlModifier);
    if (inserts && Room() < int(event->text().size()))
        return event->ignore();
    QPlainTextEdit::keyPressEvent(event);
}

void TLimitedMemo::insertFromMimeData(const QMimeData *source)
{
    const int room = Room();
    if (!source->hasText() || room <= 0)
        return;
    // A paste is cut to what fits. With no room left, the paste is ignored entirely.
    insertPlainText(source->text().left(room));
}
