#pragma once

#include <QString>
#include <initializer_list>

class QComboBox;
class QSpinBox;
class QWidget;

// Controls of the properties dialogs, each created with the object name that
// tests and "What's this?" find it by.
namespace DialogControls {

template <class TControl>
TControl *Named(QWidget *parent, const char *name)
{
    auto *control = new TControl(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QComboBox *DropList(QWidget *parent, const char *name, std::initializer_list<const char *> captions);
QSpinBox *SpinBox(QWidget *parent, const char *name, int minimum, int maximum, int step = 1);
// The list's row of an ordinal, or none for a value the list does not offer
// (a polygon read from a file, say).
int RowOf(int ordinal, int rows);

} // namespace DialogControls
