/*
 * Builds the business-card text dialog. It has a line edit for free text and a combo box of the
 * user's filled-in personal details. Picking a detail copies it into the line edit, which holds
 * the text the dialog yields. The standard button strip with the text help topic closes the
 * layout.
 */
#include "ui/TGetBCLabelText.h"

#include "core/TPersonalInfo.h"
#include "ui/TDialogStrip.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TGetBCLabelText::TGetBCLabelText(const TPersonalInfo &info, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Text"));
    resize(334, 164);
    auto *layout = new QVBoxLayout(this);
    LabelText = new QLineEdit(this);
    LabelText->setObjectName(QStringLiteral("LabelText"));
    PersonalInfoCombo = new QComboBox(this);
    PersonalInfoCombo->setObjectName(QStringLiteral("PersonalInfoCombo"));
    PersonalInfoCombo->setFixedWidth(204);
    // Values only, and only the details the user has filled in.
    for (const QString &value : info.Fields)
        if (!value.isEmpty())
            PersonalInfoCombo->addItem(value);
    // Starting at -1 shows no detail as chosen until the user picks one.
    PersonalInfoCombo->setCurrentIndex(-1);
    // When every field is empty the count is 0 and the combo is disabled.
    PersonalInfoCombo->setEnabled(PersonalInfoCombo->count() > 0);
    // activated fires only on a user's pick, not on setCurrentIndex, so the -1 above writes
    // nothing into the text.
    connect(PersonalInfoCombo, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { LabelText->setText(PersonalInfoCombo->itemText(index)); });
    TDialogStrip::SetWhatsThis(*LabelText, QStringLiteral("Type the text this object shows on the card."));
    TDialogStrip::SetWhatsThis(*PersonalInfoCombo,
                               QStringLiteral("Pick one of your personal details to use as the text."));
    layout->addWidget(new QLabel(QStringLiteral("Enter Text"), this));
    layout->addWidget(LabelText);
    layout->addWidget(new QLabel(QStringLiteral("or select personal information"), this));
    layout->addWidget(PersonalInfoCombo);
    layout->addStretch();
    layout->addLayout(TDialogStrip::Create(*this, THelp::htText));
    // Focus starts in the line edit so typing goes straight into the text.
    LabelText->setFocus();
}
