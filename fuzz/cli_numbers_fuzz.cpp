// The command line's number parsers over arbitrary bytes: whatever they accept is in range and
// finite, and a whole number reads back from its own decimal writing.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/CliNumbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<int> number = WholeNumberIn(text, -10, 600)) {
        if (*number < -10 || *number > 600 || WholeNumber(std::to_string(*number)) != number)
            std::abort();
    }
    if (const auto pair = NumberPair(text)) {
        if (!std::isfinite(pair->first) || !std::isfinite(pair->second))
            std::abort();
    }
    if (const std::optional<double> decimal = DecimalIn(text, 0, 10)) {
        if (!(*decimal >= 0 && *decimal <= 10))
            std::abort();
    }
    return 0;
}
