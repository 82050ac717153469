// The WebP decoder and its loader on arbitrary bytes.
#include <webp/decode.h>

#include "RgbaDecoderFuzz.h"
#include "codecs/RgbaLoader.h"
#include "codecs/WebpDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A header may announce a canvas of a hundred million pixels, which is a valid picture the
    // decoder must allocate for; such inputs only cost the fuzzer memory, so the harness skips them.
    int width = 0;
    int height = 0;
    if (WebPGetInfo(data, size, &width, &height) && uint64_t(width) * uint64_t(height) > (uint64_t{1} << 22))
        return 0;
    return FuzzRgbaDecoder(WebpDecodeBytes, LoadWebpBytes, data, size);
}
