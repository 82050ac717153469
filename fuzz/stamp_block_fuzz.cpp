// The card's stamp block on arbitrary bytes: whatever it reads must be written back and read
// again to the same stamps, and a whole block must be written back byte for byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "design/CardStamps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    const StampBlockResult read = DecodeStampBlock(bytes);
    if (read.stamps.size() > kMaxCardStamps)
        std::abort();
    const std::vector<uint8_t> written = EncodeStampBlock(read.stamps);
    const StampBlockResult again = DecodeStampBlock(written);
    if (again.status != StampBlockStatus::Read || again.stamps != read.stamps)
        std::abort();
    if (read.status == StampBlockStatus::Read &&
        !std::equal(written.begin(), written.end(), bytes.begin(), bytes.end()))
        std::abort();
    return 0;
}
