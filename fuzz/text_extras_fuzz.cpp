// The texts' styles block over arbitrary bytes: whatever it accepts holds only values a text can
// have, and is written back to bytes that read as the same styles.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "model/TextExtras.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<TextExtrasTable> table = DecodeTextExtras(std::span<const uint8_t>(data, size));
    if (!table)
        return 0;
    for (const TextExtras& extras : *table) {
        if (extras.outlinePermille < kMinOutlinePermille || extras.outlinePermille > kMaxOutlinePermille ||
            extras.uprightRun > kMaxUprightRun || extras.wrapExtent > kMaxWrapExtent)
            std::abort();
    }
    const std::vector<uint8_t> bytes = EncodeTextExtras(*table);
    const std::optional<TextExtrasTable> again = DecodeTextExtras(bytes);
    const bool allPlain = bytes.empty();
    if (allPlain ? again.has_value() : (!again || *again != *table))
        std::abort();
    return 0;
}
