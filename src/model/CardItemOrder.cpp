/*
 * Works out which picture or stamp lies over which, as lists running from back to front. The
 * stored order is only a wish: it may name items that are gone or lack new ones, so the drawing
 * functions pass it through ResolveItemOrder with the items actually present. The functions that
 * move, remove or replace items take an order and return the changed one without touching the
 * card; StoreItemOrder is what puts an order into the card's block.
 */
#include "model/CardItemOrder.h"

#include <algorithm>

#include "model/CHagiroDoc.h"

namespace {

// An order of three items takes 2 + 3 * 3 = 11 bytes.
constexpr size_t kCountBytes = 2;
constexpr size_t kItemBytes = 3;

void PutWord(std::vector<uint8_t>& out, uint16_t value)
{
    // The low byte goes first: 0x0102 is stored as 02 01, and WordAt reads it back that way.
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

uint16_t WordAt(std::span<const uint8_t> bytes, size_t at)
{
    // There is no bounds check here; the caller must know that at + 1 lies inside the bytes.
    // DecodeItemOrder makes sure of it with its size tests.
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

std::vector<uint8_t> EncodeItemOrder(const ItemOrder& order)
{
    std::vector<uint8_t> out;
    // The count field has 16 bits, so items past the 65535th, the ones furthest in front, are not
    // stored.
    const size_t count = std::min<size_t>(order.size(), 0xFFFF);
    out.reserve(kCountBytes + kItemBytes * count);
    PutWord(out, static_cast<uint16_t>(count));
    for (size_t i = 0; i < count; ++i) {
        out.push_back(static_cast<uint8_t>(order[i].kind));
        PutWord(out, order[i].index);
    }
    return out;
}

std::optional<ItemOrder> DecodeItemOrder(std::span<const uint8_t> bytes)
{
    if (bytes.size() < kCountBytes)
        return std::nullopt;
    const size_t count = WordAt(bytes, 0);
    if (bytes.size() != kCountBytes + kItemBytes * count)
        return std::nullopt;
    ItemOrder order;
    order.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = kCountBytes + kItemBytes * i;
        // The kind is not checked, so unknown kinds survive decoding; ResolveItemOrder drops them
        // unless they are among the present items.
        order.push_back({static_cast<OrderedKind>(bytes[at]), WordAt(bytes, at + 1)});
    }
    return order;
}

// With P for a picture and S for a stamp, stored [S1, P0, S1, P5] and present [P0, P2, S0, S1]
// give [S1, P0, P2, S0]: the repeat and the absent P5 fall out, and the unnamed items follow in
// front.
ItemOrder ResolveItemOrder(const ItemOrder& stored, const ItemOrder& present)
{
    const auto isPresent = [&present](const OrderedItem& item) {
        return std::find(present.begin(), present.end(), item) != present.end();
    };
    ItemOrder resolved;
    for (const OrderedItem& item : stored)
        if (isPresent(item) && std::find(resolved.begin(), resolved.end(), item) == resolved.end())
            resolved.push_back(item);
    for (const OrderedItem& item : present)
        if (std::find(resolved.begin(), resolved.end(), item) == resolved.end())
            resolved.push_back(item);
    return resolved;
}

ItemOrder MoveInOrder(ItemOrder order, const OrderedItem& item, OrderMove move)
{
    const auto found = std::find(order.begin(), order.end(), item);
    if (found == order.end())
        return order;
    const auto at = found - order.begin();
    const auto last = static_cast<std::ptrdiff_t>(order.size()) - 1;
    switch (move) {
    // Rotating keeps the other items in their order: in [A, B, C, D], B to the front gives [A, C,
    // D, B], and B to the back gives [B, A, C, D].
    case OrderMove::ToFront: std::rotate(found, found + 1, order.end()); break;
    case OrderMove::Forward:
        if (at < last)
            std::iter_swap(found, found + 1);
        break;
    case OrderMove::Backward:
        if (at > 0)
            std::iter_swap(found, found - 1);
        break;
    case OrderMove::ToBack: std::rotate(order.begin(), found, found + 1); break;
    }
    return order;
}

ItemOrder RemovedFromOrder(ItemOrder order, const OrderedItem& item)
{
    std::erase(order, item);
    return order;
}

ItemOrder StoredItemOrder(const CHagiroDoc& card)
{
    const CardExtensionBlock* block = card.m_extensionBlocks.Find(kItemOrderMarker);
    // A block of another version counts as no stored order, so its bytes are not decoded.
    if (!block || block->version != kItemOrderVersion)
        return {};
    return DecodeItemOrder(block->Bytes()).value_or(ItemOrder{});
}

void StoreItemOrder(CHagiroDoc& card, const ItemOrder& order)
{
    if (order.empty())
        card.m_extensionBlocks.Remove(kItemOrderMarker);
    else
        card.m_extensionBlocks.Set(kItemOrderMarker, kItemOrderVersion, EncodeItemOrder(order));
}

ItemOrder PresentPictures(const CHagiroDoc& card)
{
    ItemOrder present;
    for (int slot = 0; slot < kPictureSlotCount; ++slot)
        if (card.m_nImgState[static_cast<size_t>(slot)] == IMG_PRESENT)
            present.push_back({OrderedKind::Picture, static_cast<uint16_t>(slot)});
    return present;
}

std::vector<int> PictureDrawOrder(const CHagiroDoc& card)
{
    std::vector<int> slots;
    // Only pictures are given as present, so stored stamps drop out while the pictures keep their
    // order among themselves.
    for (const OrderedItem& item : ResolveItemOrder(StoredItemOrder(card), PresentPictures(card)))
        if (item.kind == OrderedKind::Picture)
            slots.push_back(item.index);
    return slots;
}

ItemOrder PresentItems(const CHagiroDoc& card, size_t stampCount)
{
    ItemOrder present = PresentPictures(card);
    // An item's index has 16 bits; without the limit, stamp 65536 would wrap round to index 0.
    const size_t count = std::min<size_t>(stampCount, 0xFFFF);
    for (size_t i = 0; i < count; ++i)
        present.push_back({OrderedKind::Stamp, static_cast<uint16_t>(i)});
    return present;
}

ItemOrder ItemDrawOrder(const CHagiroDoc& card, size_t stampCount)
{
    return ResolveItemOrder(StoredItemOrder(card), PresentItems(card, stampCount));
}

ItemOrder StampRemovedFromOrder(ItemOrder order, uint16_t index)
{
    order = RemovedFromOrder(std::move(order), {OrderedKind::Stamp, index});
    // Stamps are known by their place in the card's list, so the later ones must be renumbered:
    // taking stamp 0 out of [S0, P1, S2] leaves [P1, S1].
    for (OrderedItem& item : order)
        if (item.kind == OrderedKind::Stamp && item.index > index)
            --item.index;
    return order;
}

ItemOrder StampReplacedByPicture(ItemOrder order, uint16_t index, uint16_t slot)
{
    const OrderedItem picture{OrderedKind::Picture, slot};
    // An older entry for this slot goes first, so that the picture does not end up in the order
    // twice. With stamp 0 and slot 3, [P3, S0, S1] becomes [S0, S1], then [P3, S1], and after the
    // renumbering [P3, S0].
    std::erase(order, picture);
    std::replace(order.begin(), order.end(), OrderedItem{OrderedKind::Stamp, index}, picture);
    // The stamp's own entry has already become the picture, so this call is needed for lowering
    // the later stamp indexes.
    return StampRemovedFromOrder(std::move(order), index);
}
