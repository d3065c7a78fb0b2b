#include "ui/TGSymbolLabelMenu.h"

#include "objects/text/TGSymbolLabel.h"

TGSymbolLabelMenu::TGSymbolLabelMenu(TGBasePanel &panel, TGSymbolLabel &symbol) : TGBaseLabelMenu(panel, symbol) {}
