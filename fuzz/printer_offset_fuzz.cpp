// The stored printer offset over arbitrary bytes: whatever it accepts is in range and is written
// back as the same value.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/PrinterOffsetText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<PrinterOffset> offset =
        ParsePrinterOffset(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!offset)
        return 0;
    if (!PrinterOffsetInRange(*offset))
        std::abort();
    const std::optional<PrinterOffset> again = ParsePrinterOffset(PrinterOffsetText(*offset));
    if (!again || again->dx != offset->dx || again->dy != offset->dy)
        std::abort();
    return 0;
}
