/*
 * Builds RGBA test pictures in memory and turns them into HEIC or WebP bytes, which the caller can
 * decode directly or put on disk. The encoders read the fixture's pixels from the top row down,
 * four bytes apart. HEIC output arrives through a callback that appends to a vector; WebP output
 * comes as one buffer, which is then rebuilt as an extended RIFF file when an orientation is
 * wanted. A failed encode shows as an empty vector, so callers should check for that.
 */
#include "support/PhonePhotos.h"

#include <libheif/heif.h>
#include <webp/encode.h>

#include <cstdio>
#include <cstring>
#include <string>

void RgbaFixture::Set(uint32_t x, uint32_t y, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    // With width 10, pixel (3, 2) starts at byte 4 * (10 * 2 + 3) = 92. Coordinates are not
    // checked, so x and y must lie inside the picture.
    uint8_t* p = rgba.data() + 4 * (size_t{width} * y + x);
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

RgbaFixture GradientFixture(uint32_t width, uint32_t height)
{
    // The buffer starts zeroed at its full size, because Set writes in place and never grows it.
    RgbaFixture f{width, height, std::vector<uint8_t>(4 * size_t{width} * height)};
    // With width 4, red runs 40, 80, 120, 160: x stays below width, so the value stays below 200
    // and fits a byte. A zero width or height runs no division.
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            f.Set(x, y, uint8_t(40 + 160 * x / width), uint8_t(40 + 160 * y / height), 120);
    return f;
}

namespace {

// Matches libheif's writer callback; userdata is the vector passed to heif_context_write.
// Appending keeps the result right even if the data comes in several pieces.
heif_error AppendTo(heif_context*, const void* data, size_t size, void* userdata)
{
    auto* out = static_cast<std::vector<uint8_t>*>(userdata);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
    return {heif_error_Ok, heif_suberror_Unspecified, ""};
}

void PutLittle32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

void PutLittle24(std::vector<uint8_t>& out, uint32_t value)
{
    for (int i = 0; i < 3; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

void PutChunk(std::vector<uint8_t>& out, const char* fourcc, const uint8_t* data, size_t size)
{
    // The size field holds the payload length without the pad byte, as RIFF requires; the pad
    // keeps the next chunk on an even offset.
    out.insert(out.end(), fourcc, fourcc + 4);
    PutLittle32(out, uint32_t(size));
    out.insert(out.end(), data, data + size);
    if (size % 2 != 0)
        out.push_back(0);
}

// A big-endian TIFF block with one Orientation tag.
std::vector<uint8_t> OrientationTiff(int orientation)
{
    // The value field is four bytes with a SHORT at its left end, so orientation 6 is stored as 0,
    // 6, 0, 0.
    return {'M',  'M',  0, 42, 0, 0, 0, 8,  // header, first directory at 8
            0,    1,  // one entry
            0x01, 0x12, 0, 3,  0, 0, 0, 1, 0, uint8_t(orientation), 0, 0, 0, 0, 0, 0};  // no next directory
}

// The simple file's picture chunk put into the extended form beside an EXIF chunk.
std::vector<uint8_t> WithExif(const std::vector<uint8_t>& simple, uint32_t width, uint32_t height, int orientation)
{
    std::vector<uint8_t> body{'W', 'E', 'B', 'P'};
    std::vector<uint8_t> vp8x{0x08 | 0x10, 0, 0, 0};  // EXIF and alpha flags
    // The extended header stores each dimension less one in 24 bits: width 300 becomes 299, bytes
    // 2B 01 00. Both dimensions must be at least 1.
    PutLittle24(vp8x, width - 1);
    PutLittle24(vp8x, height - 1);
    PutChunk(body, "VP8X", vp8x.data(), vp8x.size());
    // The first 12 bytes of the simple file are RIFF, its size and WEBP; they are rebuilt here, so
    // copying starts at the first chunk.
    body.insert(body.end(), simple.begin() + 12, simple.end());
    const std::vector<uint8_t> tiff = OrientationTiff(orientation);
    PutChunk(body, "EXIF", tiff.data(), tiff.size());
    std::vector<uint8_t> file{'R', 'I', 'F', 'F'};
    // The RIFF size counts from the WEBP tag onward, which is why body already begins with it.
    PutLittle32(file, uint32_t(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

}  // namespace

std::vector<uint8_t> EncodeHeic(const RgbaFixture& picture, int quality, bool withAlpha)
{
    std::vector<uint8_t> out;
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = nullptr;
    heif_image_handle* handle = nullptr;
    heif_writer writer{1, AppendTo};
    const int w = int(picture.width);
    const int h = int(picture.height);
    // The steps run left to right and stop at the first failure, leaving the later pointers null
    // for the cleanup below.
    if (heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code == heif_error_Ok &&
        heif_image_create(w, h, heif_colorspace_RGB,
                          withAlpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &image)
                .code == heif_error_Ok &&
        heif_image_add_plane(image, heif_channel_interleaved, w, h, 8).code == heif_error_Ok) {
        int stride = 0;
        uint8_t* rows = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        const int channels = withAlpha ? 4 : 3;
        // Rows are placed by libheif's stride, which may exceed width * channels. With three
        // channels the copy stops before the alpha byte.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                std::memcpy(rows + stride * y + channels * x, picture.At(uint32_t(x), uint32_t(y)), size_t(channels));
        heif_encoder_set_lossy_quality(encoder, quality);
        if (heif_context_encode_image(context, image, encoder, nullptr, &handle).code == heif_error_Ok)
            heif_context_write(context, &writer, &out);
    }
    if (handle != nullptr)
        heif_image_handle_release(handle);
    if (image != nullptr)
        heif_image_release(image);
    if (encoder != nullptr)
        heif_encoder_release(encoder);
    heif_context_free(context);
    return out;
}

std::vector<uint8_t> EncodeWebp(const RgbaFixture& picture, int quality, int exifOrientation)
{
    uint8_t* encoded = nullptr;
    const int w = int(picture.width);
    const int h = int(picture.height);
    const size_t size = quality < 0 ? WebPEncodeLosslessRGBA(picture.rgba.data(), w, h, 4 * w, &encoded)
                                    : WebPEncodeRGBA(picture.rgba.data(), w, h, 4 * w, float(quality), &encoded);
    std::vector<uint8_t> simple(encoded, encoded + size);
    WebPFree(encoded);
    if (exifOrientation == 0 || simple.size() < 12)
        return simple;
    return WithExif(simple, picture.width, picture.height, exifOrientation);
}

bool WriteBytes(const char* path, const std::vector<uint8_t>& bytes)
{
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr)
        return false;
    // fclose is called first in the return, so the file is closed even after a short write, and an
    // error while flushing also gives false.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}
