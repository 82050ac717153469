/*
 * Builds single-colour pictures in memory as BMP, GIF, JPEG, PNG and clip bytes, and provides a
 * temporary folder to write such bytes into. BMP, GIF and clip data share one routine for padded
 * 24-bit rows, and BMP and clip data also share the information header, while JPEG and PNG are
 * left to libjpeg and Qt. The byte writers store into existing elements, so a buffer must have its
 * size before a field is set.
 */
#include "browsers/PictureFixtures.h"

#include <cstdlib>
#include <fstream>

#include <QBuffer>
#include <QImage>

#include <jpeglib.h>
#include <unistd.h>

#include "codecs/GifEncode.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

namespace {

// Stores the low byte first and drops anything above 16 bits: 0x1234 becomes 34 12. The vector
// must already reach at + 2 bytes.
void Put16(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    out[at] = static_cast<uint8_t>(value);
    out[at + 1] = static_cast<uint8_t>(value >> 8);
}

void Put32(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    Put16(out, at, value & 0xFFFF);
    Put16(out, at + 2, value >> 16);
}

// Rounds a row up to a multiple of four bytes, as DIB rows require. Five pixels of three bytes are
// 15, and (15 + 3) with the low two bits cleared is 16; a row of 12 stays 12.
size_t Stride(int width, int bytesPerPixel)
{
    return (static_cast<size_t>(width) * bytesPerPixel + 3) & ~size_t{3};
}

// A 40-byte information header followed by the table and rows, the form inside BMP and clip files.
std::vector<uint8_t> InfoHeader(int width, int height, int bitCount, uint32_t colours, uint32_t imageSize)
{
    // Fields not set below stay zero. That includes the compression field at offset 16, where zero
    // means the uncompressed rows that the callers append.
    std::vector<uint8_t> header(40, 0);
    Put32(header, 0, 40);
    Put32(header, 4, static_cast<uint32_t>(width));
    Put32(header, 8, static_cast<uint32_t>(height));
    Put16(header, 12, 1);
    Put16(header, 14, static_cast<uint32_t>(bitCount));
    Put32(header, 20, imageSize);
    Put32(header, 32, colours);
    return header;
}

std::vector<uint8_t> SolidRows24(int width, int height, Rgb color)
{
    const size_t stride = Stride(width, 3);
    std::vector<uint8_t> rows(stride * static_cast<size_t>(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* px = rows.data() + stride * static_cast<size_t>(y) + 3 * static_cast<size_t>(x);
            // DIB pixels are stored blue, green, red. The padding at the end of each row keeps its
            // initial zeros.
            px[0] = color.b;
            px[1] = color.g;
            px[2] = color.r;
        }
    return rows;
}

// The two vectors must be distinct, since inserting a vector's own range into itself is undefined.
void Append(std::vector<uint8_t>& out, const std::vector<uint8_t>& more)
{
    out.insert(out.end(), more.begin(), more.end());
}

}  // namespace

// The process id keeps parallel test processes apart. Within one process each live folder needs
// its own name, because construction first empties whatever is at the path.
TempFolder::TempFolder(const std::string& name)
    : m_path(std::filesystem::temp_directory_path() / ("hagiro_browser_" + std::to_string(::getpid()) + "_" + name))
{
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    // The overload with an error code doesn't report failures by throwing, which would end the
    // program if it escaped a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void TempFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes) const
{
    std::ofstream out(m_path / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> SolidBmp(int width, int height, Rgb color)
{
    const std::vector<uint8_t> rows = SolidRows24(width, height, color);
    std::vector<uint8_t> file(14, 0);
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, static_cast<uint32_t>(14 + 40 + rows.size()));
    // Pixels start at byte 54, as 24-bit data has no colour table. A 2 by 2 picture has 8-byte
    // rows, so the file is 54 + 16 = 70 bytes.
    Put32(file, 10, 14 + 40);
    Append(file, InfoHeader(width, height, 24, 0, static_cast<uint32_t>(rows.size())));
    Append(file, rows);
    return file;
}

std::vector<uint8_t> SolidGif(int width, int height, Rgb color)
{
    DibBlock picture = DibNew24(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    const std::vector<uint8_t> rows = SolidRows24(width, height, color);
    std::copy(rows.begin(), rows.end(), DibGetBits(picture.Data()));
    std::vector<uint8_t> file;
    GifEncodeBytes(picture, file);
    return file;
}

std::vector<uint8_t> SolidJpeg(int width, int height, Rgb color)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr error;
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first, and they would
    // overwrite a quality chosen earlier.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row;
    for (int x = 0; x < width; ++x)
        row.insert(row.end(), {color.r, color.g, color.b});
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Buffer and size are final only once compression has finished. libjpeg allocates this memory
    // with malloc and leaves it to the caller, hence the copy and the free.
    std::vector<uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

// Lays out an 8-byte head, the picture and then an 8-bit mask with a grey table and every pixel at
// 255. The head stores the picture's size at offset 4, which locates the mask: for 2 by 2 pixels
// the picture is 40 + 16 = 56 bytes, so the mask starts at 64.
std::vector<uint8_t> SolidClip2(int width, int height, Rgb color)
{
    const std::vector<uint8_t> pictureRows = SolidRows24(width, height, color);
    std::vector<uint8_t> picture = InfoHeader(width, height, 24, 0, static_cast<uint32_t>(pictureRows.size()));
    Append(picture, pictureRows);

    const size_t maskStride = Stride(width, 1);
    std::vector<uint8_t> mask = InfoHeader(width, height, 8, 256, static_cast<uint32_t>(maskStride * height));
    for (int i = 0; i < 256; ++i)
        mask.insert(mask.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i), 0});
    mask.resize(mask.size() + maskStride * static_cast<size_t>(height), 255);

    std::vector<uint8_t> file = ClipOfKind(5, 8);
    Put32(file, 4, static_cast<uint32_t>(picture.size()));
    Append(file, picture);
    Append(file, mask);
    return file;
}

std::vector<uint8_t> ClipOfKind(uint16_t kind, size_t size)
{
    // At least two bytes are allocated so that the kind fits even when a smaller size is
    // requested.
    std::vector<uint8_t> file(std::max<size_t>(size, 2), 0);
    Put16(file, 0, kind);
    return file;
}

std::vector<uint8_t> SolidPng(int width, int height, Rgb color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(color.r, color.g, color.b));
    QByteArray bytes;
    // The buffer writes into the byte array through a pointer, so the array is declared first and
    // outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}
