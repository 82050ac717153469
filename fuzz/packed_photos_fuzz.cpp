// The packed photos' block over arbitrary bytes: decoding checks every length, a payload read whole
// encodes back to the same bytes, and each photo goes through the decoder of its extension.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "codecs/PictureFormats.h"
#include "model/PackedPhotos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> payload(data, size);
    std::vector<PackedPhoto> photos;
    if (DecodePackedPhotos(kPackedPhotosVersion, payload, photos) != PackedPhotosRead::Read) {
        if (!photos.empty())
            std::abort();
        return 0;
    }
    const std::vector<uint8_t> again = EncodePackedPhotos(photos);
    if (!std::equal(again.begin(), again.end(), payload.begin(), payload.end()))
        std::abort();
    for (const PackedPhoto& photo : photos) {
        LoadedPicture picture;
        LoadPictureBytes(photo.path, photo.bytes, {}, picture);
    }
    return 0;
}
