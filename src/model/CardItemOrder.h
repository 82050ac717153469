#pragma once
// The order in which a card's pictures and stamps lie over one another (最前面へ, 前面へ, 背面へ,
// 最背面へ), kept in the card's block HGRORDER: a WORD count, then per item a BYTE kind and a
// WORD index, back to front. Items the block does not name lie in front of those it names, in
// slot order, so a card without the block is drawn as it always was and a new item comes on top.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/CardExtensionBlocks.h"

class CHagiroDoc;

inline constexpr BlockMarker kItemOrderMarker = BlockMarkerOf("HGRORDER");
inline constexpr uint16_t kItemOrderVersion = 1;

// Kinds of a later version are kept as they are read.
enum class OrderedKind : uint8_t { Picture = 1, Stamp = 2 };

struct OrderedItem {
    OrderedKind kind = OrderedKind::Picture;
    uint16_t index = 0;
    bool operator==(const OrderedItem&) const = default;
};

using ItemOrder = std::vector<OrderedItem>;

std::vector<uint8_t> EncodeItemOrder(const ItemOrder& order);
// Nothing when the bytes are not a whole order (a count that runs past them, bytes left over).
std::optional<ItemOrder> DecodeItemOrder(std::span<const uint8_t> bytes);

// The present items back to front: those the stored order names in its order, then the others
// in the order given.
ItemOrder ResolveItemOrder(const ItemOrder& stored, const ItemOrder& present);

enum class OrderMove { ToFront, Forward, Backward, ToBack };
// The order with item moved; unchanged when it is not in it or cannot move further.
ItemOrder MoveInOrder(ItemOrder order, const OrderedItem& item, OrderMove move);

// The order without item.
ItemOrder RemovedFromOrder(ItemOrder order, const OrderedItem& item);

// The card's stored order (empty without the block, or when it is damaged), and the order kept in
// the card (the block removed for an empty one).
ItemOrder StoredItemOrder(const CHagiroDoc& card);
void StoreItemOrder(CHagiroDoc& card, const ItemOrder& order);
// The card's present pictures as items, in slot order.
ItemOrder PresentPictures(const CHagiroDoc& card);
// The slots of the present pictures back to front, as every output draws them.
std::vector<int> PictureDrawOrder(const CHagiroDoc& card);
// The present pictures in slot order, then the card's stampCount stamps in their order: a card
// whose block names none of them draws its stamps over its pictures.
ItemOrder PresentItems(const CHagiroDoc& card, size_t stampCount);
// The present pictures and stamps back to front, as every output draws them.
ItemOrder ItemDrawOrder(const CHagiroDoc& card, size_t stampCount);
// The order without the stamp at index; the stamps after it are one place lower, as in the
// card's list of stamps once that one is taken off.
ItemOrder StampRemovedFromOrder(ItemOrder order, uint16_t index);
// The order with the picture in the slot where the stamp at index lay (a photo place the picture
// filled), the stamps after it one place lower.
ItemOrder StampReplacedByPicture(ItemOrder order, uint16_t index, uint16_t slot);
