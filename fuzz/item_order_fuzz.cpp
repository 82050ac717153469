// The order block's reader over arbitrary bytes: whatever it accepts is written back byte for
// byte, and resolving and moving in it never leaves the present items.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "model/CardItemOrder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    const std::optional<ItemOrder> order = DecodeItemOrder(bytes);
    if (!order)
        return 0;
    if (!std::ranges::equal(EncodeItemOrder(*order), bytes))
        std::abort();
    const ItemOrder present = {{OrderedKind::Picture, 0}, {OrderedKind::Picture, 3}, {OrderedKind::Stamp, 1}};
    const ItemOrder resolved = ResolveItemOrder(*order, present);
    if (resolved.size() != present.size())
        std::abort();
    for (const OrderMove move : {OrderMove::ToFront, OrderMove::Forward, OrderMove::Backward, OrderMove::ToBack}) {
        ItemOrder moved = MoveInOrder(resolved, present[1], move);
        if (!std::is_permutation(moved.begin(), moved.end(), resolved.begin()))
            std::abort();
    }
    return 0;
}
