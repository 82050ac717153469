/*
 * Hands a HEIF file in memory to libheif and turns its primary picture into an RgbaPicture.
 * Control runs straight through file type, context, primary handle, sides and decoding to
 * interleaved RGBA, ending in PictureFromRgbaRows; the first step that fails ends the call with
 * its reason. The libheif objects are held by unique_ptr with the deleters below, so an early
 * return releases whatever was acquired. StatusOf translates libheif's own errors, while the
 * checks made here name their cause directly.
 */
#include "codecs/HeifDecode.h"

#include <libheif/heif.h>

#include <limits>
#include <memory>

namespace {

struct ContextFree {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleFree {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct ImageFree {
    void operator()(heif_image* image) const { heif_image_release(image); }
};
struct OptionsFree {
    void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
};

RgbaPicture Fail(PictureStatus status)
{
    return {.status = status};
}

// libheif's error codes as our causes.
PictureStatus StatusOf(const heif_error& error)
{
    // libheif reports its size limit as a failed allocation.
    if (error.subcode == heif_suberror_Security_limit_exceeded)
        return PictureStatus::Fail(PictureFault::TooLarge);
    // The size limit has been sorted out above, so a memory error that gets here is reported as a
    // real shortage.
    switch (error.code) {
    case heif_error_Ok: return {};
    case heif_error_Unsupported_filetype:
    case heif_error_Unsupported_feature: return PictureStatus::UnsupportedVariant(PictureVariant::HeifCoding);
    case heif_error_Memory_allocation_error: return PictureStatus::Fail(PictureFault::OutOfMemory);
    default: break;
    }
    return PictureStatus::Fail(PictureFault::Corrupt);
}

}  // namespace

RgbaPicture HeifDecodeBytes(const uint8_t* data, size_t size)
{
    // The upper bound keeps the cast to int in the file type check from overflowing.
    if (data == nullptr || size < 12 || size > static_cast<size_t>(std::numeric_limits<int>::max()))
        return Fail(PictureStatus::Fail(PictureFault::NotThisFormat));
    // A maybe means libheif had too few bytes to tell; since it is given all there are, that
    // counts as no.
    switch (heif_check_filetype(data, static_cast<int>(size))) {
    case heif_filetype_no:
    case heif_filetype_maybe: return Fail(PictureStatus::Fail(PictureFault::NotThisFormat));
    case heif_filetype_yes_unsupported: return Fail(PictureStatus::UnsupportedVariant(PictureVariant::HeifCoding));
    case heif_filetype_yes_supported: break;
    }
    std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    if (!context)
        return Fail(PictureStatus::Fail(PictureFault::OutOfMemory));
    // libheif refuses larger pictures itself, before it allocates for them.
    heif_context_set_maximum_image_size_limit(context.get(), 65535);
    // The context reads from data in place, so the caller's buffer must stay valid and unchanged
    // until this function returns.
    if (heif_error read = heif_context_read_from_memory_without_copy(context.get(), data, size, nullptr); read.code)
        return Fail(StatusOf(read));

    heif_image_handle* rawHandle = nullptr;
    if (heif_error primary = heif_context_get_primary_image_handle(context.get(), &rawHandle); primary.code)
        return Fail(StatusOf(primary));
    std::unique_ptr<heif_image_handle, HandleFree> handle(rawHandle);
    if (!handle)
        return Fail(PictureStatus::Fail(PictureFault::NoPicture));
    // The sides as coded and, after the file's crop and turn, as the picture is seen: the
    // decoder allocates for the first before it gives the second.
    const int64_t width = heif_image_handle_get_width(handle.get());
    const int64_t height = heif_image_handle_get_height(handle.get());
    if (PictureStatus coded = CheckLibraryPictureSides(heif_image_handle_get_ispe_width(handle.get()),
                                                       heif_image_handle_get_ispe_height(handle.get()));
        !coded)
        return Fail(coded);
    if (PictureStatus sides = CheckLibraryPictureSides(width, height); !sides)
        return Fail(sides);
    // Asked of the handle, because the RGBA output has a fourth byte per pixel whether or not the
    // file has alpha.
    const bool withAlpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;

    // The default options leave the file's crop and turn applied, so the decoded plane is compared
    // with width and height, not with the coded sides.
    std::unique_ptr<heif_decoding_options, OptionsFree> options(heif_decoding_options_alloc());
    if (!options)
        return Fail(PictureStatus::Fail(PictureFault::OutOfMemory));
    heif_image* rawImage = nullptr;
    if (heif_error decoded = heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                                               heif_chroma_interleaved_RGBA, options.get());
        decoded.code)
        return Fail(StatusOf(decoded));
    // Declared last and so released first: image, options, handle, then the context.
    std::unique_ptr<heif_image, ImageFree> image(rawImage);
    int stride = 0;
    const uint8_t* rows = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int64_t planeWidth = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int64_t planeHeight = heif_image_get_height(image.get(), heif_channel_interleaved);
    // A row may be padded but not shorter than its pixels: a width of 3 needs a stride of at least
    // 12.
    if (rows == nullptr || planeWidth != width || planeHeight != height || stride < 4 * width)
        return Fail(PictureStatus::Fail(PictureFault::Corrupt));
    // rows points into memory owned by image, which is released on return.
    return PictureFromRgbaRows(rows, static_cast<size_t>(stride), ChannelOrder::Rgba, static_cast<uint32_t>(width),
                               static_cast<uint32_t>(height), withAlpha);
}
