#pragma once

#include "ui/TGObjectMenu.h"

class TGPCircleText;

// Font, transparency, background colour, border and the properties dialog
// of circle text.
class TGPCircleTextMenu : public TGObjectMenu
{
public:
    TGPCircleTextMenu(TGBasePanel &panel, TGPCircleText &text);

protected:
    void AppendKindEntries() override;

private:
    TGPCircleText &FText;
};
