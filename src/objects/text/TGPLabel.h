#pragma once

#include "objects/text/TGBaseLabel.h"

// The single-line text object whose text the user edits.
class TGPLabel : public TGBaseLabel
{
public:
    QUANDREL_CLASS_NAME(TGPLabel)

    TGPLabel();
};
