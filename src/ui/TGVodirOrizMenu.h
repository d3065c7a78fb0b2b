#pragma once

#include "ui/TGObjectMenu.h"

class TGVodirOriz;

// Font, transparency, background colour, border and properties of
// special-effects text.
class TGVodirOrizMenu : public TGObjectMenu
{
public:
    static constexpr int PropertiesEntryTag = 1004;

    TGVodirOrizMenu(TGBasePanel &panel, TGVodirOriz &text);

protected:
    void AppendKindEntries() override;

private:
    TGVodirOriz &FText;
};
