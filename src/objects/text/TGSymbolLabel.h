#pragma once

#include "objects/text/TGBaseLabel.h"

// One character of a symbol font, shown as a scalable mark.
class TGSymbolLabel : public TGBaseLabel
{
public:
    QUANDREL_CLASS_NAME(TGSymbolLabel)

    TGSymbolLabel();
};
