#include "ui/TFontChooser.h"

#include "core/TFont.h"
#include "ui/FontConversion.h"
#include "ui/TColorDrop.h"
#include "ui/TFormPlacement.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

namespace {

// The colour sits with the effects, where the classic font dialog had it.
TColorDrop *AddColorDrop(QFontDialog &dialog, TColor color)
{
    QGroupBox *effects = nullptr;
    for (QGroupBox *box : dialog.findChildren<QGroupBox *>())
        if (box->title().remove(u'&') == QLatin1String("Effects"))
            effects = box;
    QWidget *host = effects ? static_cast<QWidget *>(effects) : &dialog;
    auto *drop = new TColorDrop(host);
    drop->setObjectName(QStringLiteral("FontColorDrop"));
    drop->SetSelectedColor(color);
    auto *caption = new QLabel(QStringLiteral("&Color:"), host);
    caption->setBuddy(drop);
    if (QLayout *layout = host->layout()) {
        layout->addWidget(caption);
        layout->addWidget(drop);
    }
    return drop;
}

} // namespace

bool TFontChooser::Choose(QWidget *parent, TFont &font, bool offerColor, bool scalableOnly)
{
    QFont start = FontConversion::ToQFont(font);
    // The dialog lists installed families only: a face that stands in for
    // another ("Arial" for Liberation Sans) starts at the family it shows as.
    start.setFamily(QFontInfo(start).family());
    QFontDialog dialog(start, parent);
    dialog.setObjectName(QStringLiteral("FontDialog"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setOption(QFontDialog::ScalableFonts, scalableOnly);
    TColorDrop *color = offerColor ? AddColorDrop(dialog, font.Color()) : nullptr;
    TFormPlacement::CenterForm(dialog, parent != nullptr ? parent->window() : nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Chosen on a copy and assigned in one step, so that an object's font
    // reports one change.
    TFont chosen;
    chosen.Assign(font);
    FontConversion::AssignFromQFont(chosen, dialog.selectedFont());
    if (dialog.selectedFont().family() == start.family())
        chosen.SetName(font.Name());
    if (color)
        chosen.SetColor(color->SelectedColor());
    font.Assign(chosen);
    return true;
}
