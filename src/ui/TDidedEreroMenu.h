#pragma once

#include "ui/TGObjectMenu.h"

class TDidedErero;

// The multi-purpose shape's properties dialog, after the shared entries.
class TDidedEreroMenu : public TGObjectMenu
{
public:
    // The tool's first step runs the entry of this tag.
    static constexpr int PropertiesEntryTag = 1003;

    TDidedEreroMenu(TGBasePanel &panel, TDidedErero &shape);

protected:
    void AppendKindEntries() override;

private:
    TDidedErero &FShape;
};
