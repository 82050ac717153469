// The paper-name parser over arbitrary bytes: whatever it accepts is a paper one can print on.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/PaperName.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<PaperName> paper = ParsePaperName(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!paper)
        return 0;
    const auto inLimits = [](double side) { return side >= kMinPaperSideMm && side <= kMaxPaperSideMm; };
    if (paper->kind == PaperName::Kind::Millimetres && !(inLimits(paper->widthMm) && inLimits(paper->heightMm)))
        std::abort();
    if (paper->kind == PaperName::Kind::Standard && (paper->standard.empty() || paper->standard.size() > 32))
        std::abort();
    return 0;
}
