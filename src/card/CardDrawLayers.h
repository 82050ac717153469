#pragma once
// What every output draws between the card's ground and its texts, back to front: its pictures
// and stamps in the order the card keeps (最前面へ … 最背面へ), the stamps that lie next to one
// another in it gathered into one layer, so a card whose stamps all lie over its pictures draws
// them in one pass as it always has.

#include <vector>

#include "design/CardStamps.h"

class CHagiroDoc;

struct CardDrawLayer {
    // The picture's slot, or -1 for a layer of stamps.
    int picture = -1;
    std::vector<CardStamp> stamps;
};

std::vector<CardDrawLayer> CardDrawLayers(const CHagiroDoc& card);
