#pragma once

#include "objects/text/TGMultiLineBaseLabel.h"

// The multi-line text object the user edits.
class TGMultiLineLabel : public TGMultiLineBaseLabel
{
public:
    QUANDREL_CLASS_NAME(TGMultiLineLabel)

    TGMultiLineLabel();
};
