/*
 * Decodes a PNG through libpng's simplified read API into the caller's buffer, converting to RGBA,
 * and reports any failure as false.
 */
#include "codecs/PngReference.h"

#include <png.h>

bool ReadPngReference(const std::string& path, PngReference& out)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    image.format = PNG_FORMAT_RGBA;
    out.width = image.width;
    out.height = image.height;
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    // Stride 0 means rows packed without padding, as At() assumes.
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}
