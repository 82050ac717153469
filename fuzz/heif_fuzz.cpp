// The HEIF (HEIC) decoder and its loader on arbitrary bytes.
#include "RgbaDecoderFuzz.h"
#include "codecs/HeifDecode.h"
#include "codecs/RgbaLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzRgbaDecoder(HeifDecodeBytes, LoadHeifBytes, data, size);
}
