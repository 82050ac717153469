#include "codecs/JpegDecode.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include <jpeglib.h>

#include "codecs/ExifOrientation.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

namespace {

// The library's error manager with the context to return to: a fatal error comes back through
// longjmp instead of ending the process.
struct JumpingErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf context;
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo)
{
    (*cinfo->err->output_message)(cinfo);
    auto* manager = reinterpret_cast<JumpingErrorManager*>(cinfo->err);
    std::longjmp(manager->context, 1);
}

// How the data reaches the library.
struct JpegSource {
    std::FILE* file = nullptr;
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// Everything the decoder changes lives here, outside the frame that calls setjmp, so nothing is
// left indeterminate or undestroyed when an error jumps back.
struct DecodeState {
    JumpingErrorManager error;
    jpeg_decompress_struct cinfo;
    DibBlock picture;
    JpegScaleChooser chooseScale;  // empty: full size
    uint32_t fileWidth = 0;
    uint32_t fileHeight = 0;
    Orientation orientation = Orientation::Normal;
};

// The camera's orientation from the first EXIF block among the saved APP1 markers.
Orientation SavedOrientation(const jpeg_decompress_struct& cinfo)
{
    for (jpeg_saved_marker_ptr marker = cinfo.marker_list; marker != nullptr; marker = marker->next) {
        if (marker->marker == JPEG_APP0 + 1 && marker->data_length >= 6 && std::memcmp(marker->data, "Exif\0", 6) == 0)
            return ExifOrientation(marker->data, marker->data_length);
    }
    return Orientation::Normal;
}

bool IsSupportedDenominator(unsigned denominator)
{
    return denominator == 1 || denominator == 2 || denominator == 4 || denominator == 8;
}

// Writes one scanline of 1, 3 or 4 components as blue, green, red.
void StoreRow(const jpeg_decompress_struct& cinfo, const JSAMPLE* samples, uint8_t* row)
{
    const JDIMENSION width = cinfo.output_width;
    switch (cinfo.output_components) {
    case 3:
        for (JDIMENSION x = 0; x < width; ++x, samples += 3, row += 3) {
            row[0] = samples[2];
            row[1] = samples[1];
            row[2] = samples[0];
        }
        break;
    case 1:
        for (JDIMENSION x = 0; x < width; ++x, row += 3)
            row[0] = row[1] = row[2] = samples[x];
        break;
    default: {
        // Photoshop writes CMYK inverted (and says so with its Adobe marker): there a channel
        // times the black level is already the light that remains.
        const bool inverted = cinfo.saw_Adobe_marker;
        for (JDIMENSION x = 0; x < width; ++x, samples += 4, row += 3) {
            const unsigned k = inverted ? samples[3] : 255u - samples[3];
            for (int c = 0; c < 3; ++c) {
                const unsigned ink = inverted ? samples[c] : 255u - samples[c];
                row[2 - c] = static_cast<uint8_t>(ink * k / 255);
            }
        }
        break;
    }
    }
}

// libjpeg-turbo can convert colour and grey files straight to blue, green, red, the order of our
// rows: the picture's rows then receive the scanlines with no copy of ours. The values are the
// ones its red, green, blue output would give, only stored in the other order.
bool AskForBgrRows(jpeg_decompress_struct& cinfo)
{
#ifdef JCS_EXTENSIONS
    if (cinfo.out_color_space == JCS_RGB || cinfo.out_color_space == JCS_GRAYSCALE) {
        cinfo.out_color_space = JCS_EXT_BGR;
        return true;
    }
#endif
    (void)cinfo;
    return false;
}

bool SupportedOutput(const jpeg_decompress_struct& cinfo)
{
    switch (cinfo.out_color_space) {
#ifdef JCS_EXTENSIONS
    case JCS_EXT_BGR: return cinfo.output_components == 3;
#endif
    case JCS_RGB: return cinfo.output_components == 3;
    case JCS_GRAYSCALE: return cinfo.output_components == 1;
    case JCS_CMYK: return cinfo.output_components == 4;
    default: return false;
    }
}

// The first scanline becomes the top DIB row. Several rows per call let libjpeg finish a whole
// band of its output at once.
void ReadIntoRows(jpeg_decompress_struct& cinfo, DibBlock& picture)
{
    uint8_t* bits = DibGetBits(picture.Data());
    const size_t stride = DibRowStride(3 * size_t{cinfo.output_width});
    constexpr JDIMENSION kBand = 16;
    JSAMPROW rows[kBand];
    while (cinfo.output_scanline < cinfo.output_height) {
        const JDIMENSION first = cinfo.output_scanline;
        const JDIMENSION count = std::min(kBand, cinfo.output_height - first);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = bits + stride * (cinfo.output_height - 1 - (first + i));
        jpeg_read_scanlines(&cinfo, rows, count);
    }
}

// Scanlines in the library's own order (or grey or CMYK), each turned into blue, green, red.
void ReadThroughSampleRow(jpeg_decompress_struct& cinfo, DibBlock& picture)
{
    const JDIMENSION sampleWidth = cinfo.output_width * static_cast<JDIMENSION>(cinfo.output_components);
    JSAMPARRAY buffer = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, sampleWidth, 1);
    uint8_t* bits = DibGetBits(picture.Data());
    const size_t stride = DibRowStride(3 * size_t{cinfo.output_width});
    while (cinfo.output_scanline < cinfo.output_height) {
        jpeg_read_scanlines(&cinfo, buffer, 1);
        // Counted after the read: the first scanline becomes the top DIB row.
        const size_t row = cinfo.output_height - cinfo.output_scanline;
        StoreRow(cinfo, buffer[0], bits + stride * row);
    }
}

// False when libjpeg reported a fatal error or the picture cannot be held.
bool Decode(DecodeState& state, const JpegSource& source)
{
    jpeg_decompress_struct& cinfo = state.cinfo;
    cinfo.err = jpeg_std_error(&state.error.pub);
    state.error.pub.error_exit = ErrorExit;
    if (setjmp(state.error.context)) {
        jpeg_destroy_decompress(&cinfo);
        state.picture.Reset();
        return false;
    }
    jpeg_create_decompress(&cinfo);
    if (source.file != nullptr)
        jpeg_stdio_src(&cinfo, source.file);
    else
        jpeg_mem_src(&cinfo, source.data, static_cast<unsigned long>(source.size));
    // Only the APP1 markers are kept: they carry the camera's orientation.
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);
    state.orientation = SavedOrientation(cinfo);
    const bool swap = OrientationSwapsSides(state.orientation);
    state.fileWidth = swap ? cinfo.image_height : cinfo.image_width;
    state.fileHeight = swap ? cinfo.image_width : cinfo.image_height;
    if (state.chooseScale) {
        const unsigned denominator = state.chooseScale(state.fileWidth, state.fileHeight);
        if (!IsSupportedDenominator(denominator)) {
            jpeg_destroy_decompress(&cinfo);
            return false;
        }
        cinfo.scale_num = 1;
        cinfo.scale_denom = denominator;
    }
    const bool bgrRows = AskForBgrRows(cinfo);
    jpeg_start_decompress(&cinfo);

    if (!SupportedOutput(cinfo)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    state.picture = DibNew24(cinfo.output_width, cinfo.output_height);
    if (!state.picture || static_cast<uint32_t>(DibGetWidth(state.picture.Data())) != cinfo.output_width ||
        static_cast<uint32_t>(DibGetHeight(state.picture.Data())) != cinfo.output_height) {
        jpeg_destroy_decompress(&cinfo);
        state.picture.Reset();
        return false;
    }
    if (bgrRows)
        ReadIntoRows(cinfo, state.picture);
    else
        ReadThroughSampleRow(cinfo, state.picture);
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    if (state.orientation != Orientation::Normal)
        state.picture = DibApplyOrientation(state.picture, state.orientation);
    return !state.picture.IsNull();
}

DibBlock DecodeFrom(const JpegSource& source)
{
    auto state = std::make_unique<DecodeState>();
    if (!Decode(*state, source))
        return {};
    return std::move(state->picture);
}

JpegScaledPicture DecodeScaledFrom(const JpegSource& source, JpegScaleChooser chooseScale)
{
    auto state = std::make_unique<DecodeState>();
    state->chooseScale = std::move(chooseScale);
    if (!Decode(*state, source))
        return {};
    return {std::move(state->picture), state->fileWidth, state->fileHeight};
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

DibBlock JpegDecode(const std::string& path)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return {};
    JpegSource source;
    source.file = file.get();
    return DecodeFrom(source);
}

DibBlock JpegDecodeBytes(const uint8_t* data, size_t size)
{
    if (data == nullptr || size == 0)
        return {};
    JpegSource source;
    source.data = data;
    source.size = size;
    return DecodeFrom(source);
}

JpegScaledPicture JpegDecodeScaled(const std::string& path, JpegScaleChooser chooseScale)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return {};
    JpegSource source;
    source.file = file.get();
    return DecodeScaledFrom(source, std::move(chooseScale));
}

JpegScaledPicture JpegDecodeScaledBytes(const uint8_t* data, size_t size, JpegScaleChooser chooseScale)
{
    if (data == nullptr || size == 0)
        return {};
    JpegSource source;
    source.data = data;
    source.size = size;
    return DecodeScaledFrom(source, std::move(chooseScale));
}
