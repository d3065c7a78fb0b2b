#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QListWidget;
class QPushButton;

// One character of a symbol font for special-effects text: the symbol fonts
// this machine can draw, and every character code 32 to 255 of the one shown.
class TVodirOrizGetSymbol : public QDialog
{
public:
    static constexpr int FirstCode = 32;
    static constexpr int CodeCount = 224;
    static constexpr int Columns = 15;

    // Lists the fonts: the first whose name holds "WINGDING" is shown, else
    // the first of the list, with its first character selected.
    explicit TVodirOrizGetSymbol(const QStringList &symbolFonts, QWidget *parent = nullptr);

    // The whole choice among the symbol fonts given (the program gives the
    // ones this machine can draw): "No Symbol fonts installed" when there is
    // none; on "Ok" the font shown and its selected character. False when
    // nothing was chosen.
    static bool Choose(QWidget *parent, const QStringList &symbolFonts, QString &fontName, QString &character);

    QString FontName() const;
    // The selected character as the font stores it; empty when none.
    QString Character() const;

    QComboBox *FontList;
    QListWidget *SymbolGrid;

private:
    void ShowFont();
};
