#include "codecs/PngEncode.h"

#include <png.h>
#include <zlib.h>

#include <bit>
#include <csetjmp>
#include <new>

namespace {

// libpng reports errors by longjmp: nothing with a destructor may live in the frames it jumps
// over, so the bytes are gathered by a callback that never lets an exception out.
struct Sink {
    std::vector<uint8_t>* bytes;
    bool failed = false;
};

void Append(png_structp png, png_bytep data, size_t length)
{
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    try {
        sink->bytes->insert(sink->bytes->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        sink->failed = true;
    }
    if (sink->failed)
        png_error(png, "out of memory");
}

void Flush(png_structp)
{}

// Sub takes each byte's difference from the pixel to its left, and run-length matching finds
// what is left to find in such rows (flat card areas become runs of zeros): on an exported
// card the file comes out within a few percent of libpng's defaults at under half the time.
bool Encode(png_structp png, png_infop info, const PngPage& page, Sink& sink)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &sink, Append, Flush);
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, page.width, page.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_pHYs(png, info, page.dotsPerMetre, page.dotsPerMetre, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    // The fourth byte of each pixel is dropped on the way out: after the colours in memory on a
    // little-endian machine (blue, green, red, x), before them on a big-endian one.
    if constexpr (std::endian::native == std::endian::little) {
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (uint32_t y = 0; y < page.height; ++y)
        png_write_row(png, page.top + page.stride * y);
    png_write_end(png, info);
    return true;
}

// Frees libpng's writing state on every path out.
struct WriteState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~WriteState() { png_destroy_write_struct(&png, &info); }
};

}  // namespace

std::vector<uint8_t> PngEncodePage(const PngPage& page)
{
    if (page.top == nullptr || page.width == 0 || page.height == 0 || page.width > PNG_UINT_31_MAX ||
        page.height > PNG_UINT_31_MAX || page.stride / 4 < page.width)
        return {};
    WriteState state;
    state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (state.png == nullptr)
        return {};
    state.info = png_create_info_struct(state.png);
    if (state.info == nullptr)
        return {};
    std::vector<uint8_t> bytes;
    Sink sink{&bytes};
    if (!Encode(state.png, state.info, page, sink))
        return {};
    return bytes;
}
