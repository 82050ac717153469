/*
 * Produces JPEG bytes from a per-pixel function and helps the tests wrap or store them. EncodeJpeg
 * returns a complete file in memory, WithApp1 can splice a payload such as ExifBlock's into it,
 * and WriteTempFile puts bytes on disk for the functions that take a path.
 */
#include "codecs/JpegTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

std::vector<uint8_t> EncodeJpeg(const JpegFixture& fixture)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr error;
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    // A null buffer makes libjpeg allocate the output with malloc and grow it as needed; the
    // caller has to free it.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = fixture.width;
    cinfo.image_height = fixture.height;
    cinfo.input_components = fixture.space == JCS_GRAYSCALE ? 1 : fixture.space == JCS_CMYK ? 4 : 3;
    cinfo.in_color_space = fixture.space;
    // Needs in_color_space to be set already, and must come before quality and progression, which
    // it would reset.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, fixture.quality, TRUE);
    if (fixture.progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(size_t{fixture.width} * static_cast<size_t>(cinfo.input_components));
    while (cinfo.next_scanline < cinfo.image_height) {
        for (uint32_t x = 0; x < fixture.width; ++x) {
            const auto px = fixture.sample(x, cinfo.next_scanline);
            // The sample function must return exactly input_components values, since their count
            // sets both the write position and the room needed in row.
            std::copy(px.begin(), px.end(), row.begin() + static_cast<std::ptrdiff_t>(x * px.size()));
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // buffer and size are final only after jpeg_finish_compress.
    std::vector<uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

std::vector<uint8_t> ExifBlock(uint16_t orientation, bool bigEndian)
{
    std::vector<uint8_t> out = {'E', 'x', 'i', 'f', 0, 0};
    auto put16 = [&](uint16_t v) {
        if (bigEndian)
            out.insert(out.end(), {uint8_t(v >> 8), uint8_t(v)});
        else
            out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8)});
    };
    auto put32 = [&](uint32_t v) {
        if (bigEndian) {
            put16(uint16_t(v >> 16));
            put16(uint16_t(v));
        } else {
            put16(uint16_t(v));
            put16(uint16_t(v >> 16));
        }
    };
    out.insert(out.end(), {uint8_t(bigEndian ? 'M' : 'I'), uint8_t(bigEndian ? 'M' : 'I')});
    put16(42);
    // Offsets count from the byte order mark, not from the Exif prefix: the directory starts at 8,
    // right after the header.
    put32(8);
    put16(3);
    // Make (ASCII, stored elsewhere), the orientation, and the resolution unit.
    put16(0x010F);
    put16(2);
    put32(6);
    // 8 + 2 + 3 * 12 + 4 = 50 is the first offset past the directory.
    put32(50);
    put16(0x0112);
    put16(3);
    put32(1);
    // A SHORT takes the first two of the four value bytes in either byte order; the next two are
    // filler.
    put16(orientation);
    put16(0);
    put16(0x0128);
    put16(3);
    put32(1);
    put16(2);
    put16(0);
    put32(0);
    return out;
}

std::vector<uint8_t> WithApp1(const std::vector<uint8_t>& jpeg, const std::vector<uint8_t>& payload)
{
    // The segment length includes its own two bytes: a 56-byte payload gives 58. It must fit 16
    // bits, so payload may hold at most 65533 bytes.
    const size_t length = payload.size() + 2;
    std::vector<uint8_t> out(jpeg.begin(), jpeg.begin() + 2);
    out.insert(out.end(), {0xFF, 0xE1, uint8_t(length >> 8), uint8_t(length)});
    out.insert(out.end(), payload.begin(), payload.end());
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

std::string WriteTempFile(const std::string& name, const std::vector<uint8_t>& bytes)
{
    // The process id keeps parallel test runs apart, but reusing a name within one process
    // overwrites the file. Callers remove it themselves.
    const auto path =
        std::filesystem::temp_directory_path() / ("hagiro_codecs_" + std::to_string(::getpid()) + "_" + name);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}
