#include "codecs/JpegDecode.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include <jerror.h>
#include <jpeglib.h>

#include "codecs/ExifOrientation.h"
#include "codecs/PictureFile.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

namespace {

// The library's error manager with the context to return to: a fatal error comes back through
// longjmp instead of ending the process.
// It also notes whether the library met damaged data it could step over.
struct JumpingErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf context;
    void (*standardEmit)(j_common_ptr, int) = nullptr;
    bool damaged = false;
    bool tooManyScans = false;
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo)
{
    (*cinfo->err->output_message)(cinfo);
    auto* manager = reinterpret_cast<JumpingErrorManager*>(cinfo->err);
    std::longjmp(manager->context, 1);
}

// The warnings that mean pixels were lost; the others (an odd JFIF version, a thumbnail or colour
// profile the library skips) leave the picture whole.
bool IsDataWarning(int code)
{
    switch (code) {
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_EXTRANEOUS_DATA:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_JPEG_EOF:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_TOO_MUCH_DATA: return true;
    default: return false;
    }
}

void EmitMessage(j_common_ptr cinfo, int level)
{
    auto* manager = reinterpret_cast<JumpingErrorManager*>(cinfo->err);
    if (level < 0 && IsDataWarning(cinfo->err->msg_code))
        manager->damaged = true;
    manager->standardEmit(cinfo, level);
}

// The reason for a fatal error of the library.
PictureStatus FatalErrorStatus(const jpeg_decompress_struct& cinfo, uint64_t sourceSize)
{
    switch (cinfo.err->msg_code) {
    case JERR_NO_SOI: return PictureStatus::Fail(PictureFault::NotThisFormat);
    case JERR_INPUT_EMPTY:
    case JERR_INPUT_EOF: return PictureStatus::CutShortAt(sourceSize);
    case JERR_OUT_OF_MEMORY: return PictureStatus::Fail(PictureFault::OutOfMemory);
    case JERR_EMPTY_IMAGE:
        return {.fault = PictureFault::BadSize, .width = cinfo.image_width, .height = cinfo.image_height};
    case JERR_IMAGE_TOO_BIG:
    case JERR_WIDTH_OVERFLOW:
        return {.fault = PictureFault::TooLarge, .width = cinfo.image_width, .height = cinfo.image_height};
    case JERR_SOF_UNSUPPORTED:
    case JERR_ARITH_NOTIMPL:
    case JERR_NOT_COMPILED:
    case JERR_CONVERSION_NOTIMPL:
    case JERR_BAD_J_COLORSPACE:
    case JERR_BAD_PRECISION: return PictureStatus::UnsupportedVariant(PictureVariant::JpegFeature);
    default: return PictureStatus::Fail(PictureFault::Corrupt);
    }
}

// A progressive picture is decoded scan by scan, each scan going over the whole picture, so a small
// file of thousands of tiny scans costs as much as thousands of pictures. Real photos have about
// ten scans; libjpeg-turbo's own tools refuse more than this many.
constexpr int kMaxJpegScans = 500;

// Called by libjpeg while it reads the data: stops the decoding once there are too many scans.
void LimitScans(j_common_ptr cinfo)
{
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (decompress->input_scan_number <= kMaxJpegScans)
        return;
    auto* manager = reinterpret_cast<JumpingErrorManager*>(cinfo->err);
    manager->tooManyScans = true;
    std::longjmp(manager->context, 1);
}

// How the data reaches the library.
struct JpegSource {
    std::FILE* file = nullptr;
    const uint8_t* data = nullptr;
    size_t size = 0;  // of the file too
};

// Everything the decoder changes lives here, outside the frame that calls setjmp, so nothing is
// left indeterminate or undestroyed when an error jumps back.
struct DecodeState {
    JumpingErrorManager error;
    jpeg_progress_mgr progress{};
    jpeg_decompress_struct cinfo;
    DibBlock picture;
    JpegScaleChooser chooseScale;  // empty: full size
    uint32_t fileWidth = 0;
    uint32_t fileHeight = 0;
    Orientation orientation = Orientation::Normal;
    PictureStatus status;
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

// False, with the reason in state.status, when libjpeg reported a fatal error or the picture
// cannot be held.
bool Decode(DecodeState& state, const JpegSource& source)
{
    jpeg_decompress_struct& cinfo = state.cinfo;
    cinfo.err = jpeg_std_error(&state.error.pub);
    state.error.pub.error_exit = ErrorExit;
    state.error.standardEmit = state.error.pub.emit_message;
    state.error.pub.emit_message = EmitMessage;
    if (setjmp(state.error.context)) {
        state.status = state.error.tooManyScans ? PictureStatus::Fail(PictureFault::Corrupt)
                                                : FatalErrorStatus(cinfo, source.size);
        jpeg_destroy_decompress(&cinfo);
        state.picture.Reset();
        return false;
    }
    jpeg_create_decompress(&cinfo);
    state.progress.progress_monitor = LimitScans;
    cinfo.progress = &state.progress;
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
    // Before libjpeg allocates anything for the picture.
    state.status = CheckPictureSides(cinfo.image_width, cinfo.image_height);
    if (!state.status) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    if (state.chooseScale) {
        const unsigned denominator = state.chooseScale(state.fileWidth, state.fileHeight);
        if (!IsSupportedDenominator(denominator)) {
            state.status = PictureStatus::Fail(PictureFault::Corrupt);
            jpeg_destroy_decompress(&cinfo);
            return false;
        }
        cinfo.scale_num = 1;
        cinfo.scale_denom = denominator;
    }
    const bool bgrRows = AskForBgrRows(cinfo);
    jpeg_start_decompress(&cinfo);

    if (!SupportedOutput(cinfo)) {
        state.status = PictureStatus::UnsupportedVariant(PictureVariant::JpegFeature);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    state.picture = DibNew24(cinfo.output_width, cinfo.output_height);
    if (!state.picture || static_cast<uint32_t>(DibGetWidth(state.picture.Data())) != cinfo.output_width ||
        static_cast<uint32_t>(DibGetHeight(state.picture.Data())) != cinfo.output_height) {
        state.status = state.picture ? PictureStatus{.fault = PictureFault::TooLarge,
                                                     .width = cinfo.output_width,
                                                     .height = cinfo.output_height}
                                     : PictureStatus::Fail(PictureFault::OutOfMemory);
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
    if (!state.picture) {
        state.status = PictureStatus::Fail(PictureFault::OutOfMemory);
        return false;
    }
    if (state.error.damaged)
        state.status.warning = PictureWarning::DamagedData;
    return true;
}

// The header only: everything it changes lives outside the frame that calls setjmp.
struct HeaderState {
    JumpingErrorManager error;
    jpeg_decompress_struct cinfo;
    JpegHeader header;
};

void ReadHeader(HeaderState& state, const uint8_t* data, size_t size)
{
    jpeg_decompress_struct& cinfo = state.cinfo;
    cinfo.err = jpeg_std_error(&state.error.pub);
    state.error.pub.error_exit = ErrorExit;
    state.error.standardEmit = state.error.pub.emit_message;
    state.error.pub.emit_message = EmitMessage;
    if (setjmp(state.error.context)) {
        state.header = {};
        jpeg_destroy_decompress(&cinfo);
        return;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    if (jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK) {
        state.header.read = true;
        state.header.width = cinfo.image_width;
        state.header.height = cinfo.image_height;
        state.header.components = cinfo.num_components;
        state.header.ycc = cinfo.jpeg_color_space == JCS_YCbCr || cinfo.jpeg_color_space == JCS_GRAYSCALE;
        state.header.upright = SavedOrientation(cinfo) == Orientation::Normal;
    }
    jpeg_destroy_decompress(&cinfo);
}

JpegPicture DecodeFrom(const JpegSource& source, JpegScaleChooser chooseScale)
{
    auto state = std::make_unique<DecodeState>();
    state->chooseScale = std::move(chooseScale);
    if (!Decode(*state, source))
        return {{}, state->status, state->fileWidth, state->fileHeight};
    return {std::move(state->picture), state->status, state->fileWidth, state->fileHeight};
}

JpegPicture DecodeFile(const std::string& path, JpegScaleChooser chooseScale)
{
    JpegPicture refused;
    PictureFileHandle file = OpenPictureFile(path, refused.status);
    if (!file)
        return refused;
    JpegSource source;
    source.file = file.get();
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        source.size = static_cast<size_t>(std::max(0L, std::ftell(file.get())));
        std::rewind(file.get());
    }
    return DecodeFrom(source, std::move(chooseScale));
}

JpegPicture DecodeBytes(const uint8_t* data, size_t size, JpegScaleChooser chooseScale)
{
    if (data == nullptr || size == 0)
        return {{}, PictureStatus::CutShortAt(0), 0, 0};
    JpegSource source;
    source.data = data;
    source.size = size;
    return DecodeFrom(source, std::move(chooseScale));
}

}  // namespace

JpegPicture JpegDecode(const std::string& path)
{
    return DecodeFile(path, {});
}

JpegPicture JpegDecodeBytes(const uint8_t* data, size_t size)
{
    return DecodeBytes(data, size, {});
}

JpegPicture JpegDecodeScaled(const std::string& path, JpegScaleChooser chooseScale)
{
    return DecodeFile(path, std::move(chooseScale));
}

JpegPicture JpegDecodeScaledBytes(const uint8_t* data, size_t size, JpegScaleChooser chooseScale)
{
    return DecodeBytes(data, size, std::move(chooseScale));
}

JpegHeader JpegReadHeader(const uint8_t* data, size_t size)
{
    if (data == nullptr || size == 0)
        return {};
    auto state = std::make_unique<HeaderState>();
    ReadHeader(*state, data, size);
    return state->header;
}
