/*
 * Builds named combo and spin boxes for the properties dialogs, and maps an ordinal value to a
 * list row.
 */
#include "ui/DialogControls.h"

#include <QComboBox>
#include <QSpinBox>

namespace DialogControls {

QComboBox *DropList(QWidget *parent, const char *name, std::initializer_list<const char *> captions)
{
    auto *list = Named<QComboBox>(parent, name);
    for (const char *caption : captions)
        list->addItem(QString::fromLatin1(caption));
    return list;
}

QSpinBox *SpinBox(QWidget *parent, const char *name, int minimum, int maximum, int step)
{
    auto *spin = Named<QSpinBox>(parent, name);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    return spin;
}

int RowOf(int ordinal, int rows)
{
    // With 4 rows, ordinal 2 gives row 2, while 4 and -1 give -1, the value QComboBox uses for no
    // current row.
    return ordinal >= 0 && ordinal < rows ? ordinal : -1;
}

} // namespace DialogControls
