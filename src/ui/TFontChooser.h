#pragma once

class QWidget;
class TFont;

// The one font dialog of the program: the object menus' "Font", the
// surface's font command and the default font all choose through it.
class TFontChooser
{
public:
    // Opens the font dialog on the family the font's stored name resolves to
    // and, on OK, gives the font the chosen face, size and styles, and the
    // chosen colour when the colour is offered. The stored name stays when
    // the family stays, so a design's "Arial" is not renamed to the family
    // that stands in for it. False when the dialog is cancelled. With
    // scalableOnly the dialog lists only fonts that scale to any size.
    static bool Choose(QWidget *parent, TFont &font, bool offerColor, bool scalableOnly = false);
};
