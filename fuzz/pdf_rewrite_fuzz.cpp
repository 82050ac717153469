// The PDF rewriter over arbitrary bytes: it must never read outside them, and whatever it gives
// back for a stand-in it was asked to replace holds that photo's data.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "codecs/PdfRewrite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> pdf(data, size);
    RewritePdf(pdf, {}, std::nullopt);
    const PdfPageBoxes boxes{{0, 0, 300, 400}, {10, 10, 290, 390}, {5, 5, 295, 395}};
    RewritePdf(pdf, {}, boxes);
    const PdfJpegImage photo{7717, 4, 3, 3, {0xFF, 0xD8, 0x12, 0x34, 0xFF, 0xD9}};
    if (const auto out = RewritePdf(pdf, {photo}, boxes)) {
        if (std::search(out->begin(), out->end(), photo.jpeg.begin(), photo.jpeg.end()) == out->end())
            std::abort();
    }
    return 0;
}
