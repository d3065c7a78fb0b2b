/*
 * Builds the Ok, Cancel and Help row that dialogs share, and attaches "What's this?" help to
 * single controls. Create makes the buttons as children of the dialog and gives them object names,
 * and OkButton later finds Ok by that name. SetWhatsThis gives a control its text and also a
 * context-menu entry that shows it.
 */
#include "ui/TDialogStrip.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QWhatsThis>

QHBoxLayout *TDialogStrip::Create(QDialog &dialog, THelp::THelpTopic helpTopic)
{
    auto *strip = new QHBoxLayout;
    auto *whatsThis = new QToolButton(&dialog);
    whatsThis->setText(QStringLiteral("?"));
    whatsThis->setToolTip(QStringLiteral("What's this?"));
    // The button only switches the pointer into What's This mode; the help shown afterwards is
    // each control's whatsThis text, as SetWhatsThis sets it.
    QObject::connect(whatsThis, &QToolButton::clicked, [] { QWhatsThis::enterWhatsThisMode(); });
    auto *ok = new QPushButton(QStringLiteral("Ok"), &dialog);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    auto *help = new QPushButton(QStringLiteral("Help"), &dialog);
    help->setObjectName(QStringLiteral("HelpButton"));
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // The lambda holds the dialog by reference, but the dialog is also the connection's context,
    // so the connection ends when the dialog is destroyed.
    QObject::connect(help, &QPushButton::clicked, &dialog, [&dialog, helpTopic] { THelp::ShowTopic(&dialog, helpTopic); });
    strip->addWidget(whatsThis);
    strip->addStretch();
    strip->addWidget(ok);
    strip->addWidget(cancel);
    strip->addWidget(help);
    return strip;
}

QPushButton *TDialogStrip::OkButton(const QDialog &dialog)
{
    // Finds Ok by the object name Create gave it; null when the dialog has no strip.
    return dialog.findChild<QPushButton *>(QStringLiteral("OkButton"));
}

void TDialogStrip::SetWhatsThis(QWidget &control, const QString &text)
{
    control.setWhatsThis(text);
    auto *entry = new QAction(QStringLiteral("What's this?"), &control);
    // The text pops up just below the control's bottom-left corner, mapped to global coordinates.
    QObject::connect(entry, &QAction::triggered, &control,
                     [&control] { QWhatsThis::showText(control.mapToGlobal(QPoint(0, control.height())), control.whatsThis(), &control); });
    control.addAction(entry);
    // With ActionsContextMenu the control's actions become its context menu, so the entry shows on
    // a right-click; the control's own context menu is no longer offered.
    control.setContextMenuPolicy(Qt::ActionsContextMenu);
}
