// The card's ground block: any payload is read or refused, and a ground read is written out and
// read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "design/GroundBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<GroundLook> ground = DecodeGroundBlock(std::span(data, size));
    if (ground) {
        const std::optional<GroundLook> again = DecodeGroundBlock(EncodeGroundBlock(*ground));
        if (!again || EncodeGroundBlock(*again) != EncodeGroundBlock(*ground))
            std::abort();
    }
    return 0;
}
