/*
 * Walks the card's item order once: each picture makes a layer of its own, and stamps join the
 * last layer unless that is a picture's.
 */
#include "card/CardDrawLayers.h"

#include "model/CardItemOrder.h"

std::vector<CardDrawLayer> CardDrawLayers(const CHagiroDoc& card)
{
    const std::vector<CardStamp> stamps = CardStampsOf(card);
    std::vector<CardDrawLayer> layers;
    for (const OrderedItem& item : ItemDrawOrder(card, stamps.size())) {
        if (item.kind == OrderedKind::Picture) {
            layers.push_back({item.index, {}});
            continue;
        }
        if (layers.empty() || layers.back().picture >= 0)
            layers.emplace_back();
        // The order's stamp indexes refer to the list read above.
        layers.back().stamps.push_back(stamps[item.index]);
    }
    return layers;
}
