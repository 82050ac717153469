// The codecs on one photo-like 4000 x 3000 picture, each beside its baseline measured in the same
// run: GifDecode against giflib's DGifSlurp and GifEncode against giflib's encoder on the same
// indices, DibReduceTo8 against one memcpy of the 24-bit picture, and JPEG decoding to a picture
// against libjpeg-turbo decoding to memory alone.
#include <benchmark/benchmark.h>

#include <gif_lib.h>
#include <jpeglib.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "codecs/DibReduceTo8.h"
#include "codecs/GifDecode.h"
#include "codecs/GifEncode.h"
#include "codecs/JpegDecode.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

namespace {

// At this width a 24-bit row takes 12000 bytes and an 8-bit row 4000, both multiples of four.
// EncodeJpeg, the fixture and the libjpeg baseline's buffer all use these dimensions.
constexpr uint32_t kWidth = 4000;
constexpr uint32_t kHeight = 3000;

// Smooth gradients and soft shapes with sensor-like noise.
DibBlock MakePhoto()
{
    // Rows are filled in memory order. EncodeJpeg and the fixture treat row 0 as the bottom of the
    // picture, so v grows upwards in the image they produce.
    DibBlock photo = DibNew24(kWidth, kHeight);
    // The fixed seed gives the same noise on every run of a build, so timings and output sizes
    // stay comparable.
    std::mt19937 random(42);
    std::normal_distribution<double> noise(0.0, 4.0);
    const size_t stride = DibRowStride(3 * size_t{kWidth});
    uint8_t* bits = DibGetBits(photo.Data());
    for (uint32_t y = 0; y < kHeight; ++y) {
        uint8_t* p = bits + stride * y;
        for (uint32_t x = 0; x < kWidth; ++x, p += 3) {
            const double u = x / double(kWidth);
            const double v = y / double(kHeight);
            // The product of sine and cosine lies within -1 to 1, so shade stays within 0 to 1.
            const double shade = 0.5 + 0.5 * std::sin(6.0 * u + 3.0 * v) * std::cos(4.0 * v - 2.0 * u);
            // Blue, green, red, the order EncodeJpeg relies on when it swaps them. At x = 0, y = 0
            // shade is 0.5, which gives 60, 120 and 215 before noise.
            const double channels[3] = {40 + 150 * v + 40 * shade, 60 + 120 * shade, 200 - 120 * u + 30 * shade};
            // Noise has no upper bound, and converting an out-of-range double to uint8_t is
            // undefined, hence the clamp before the cast.
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint8_t>(std::clamp(channels[c] + noise(random), 0.0, 255.0));
        }
    }
    return photo;
}

// Compresses the picture at quality 90 into a byte vector. It expects the kWidth x kHeight, 24-bit
// layout that MakePhoto builds.
std::vector<uint8_t> EncodeJpeg(const DibBlock& photo)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr error;
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    // A null buffer with size 0 makes libjpeg allocate the output with malloc and enlarge it as
    // needed; it passes to this function, which frees it below.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = kWidth;
    cinfo.image_height = kHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const size_t stride = DibRowStride(3 * size_t{kWidth});
    std::vector<uint8_t> row(3 * size_t{kWidth});
    while (cinfo.next_scanline < kHeight) {
        // JPEG wants the top row first while the picture keeps its bottom row first: scanline 0
        // reads row 2999, scanline 2999 reads row 0. jpeg_write_scanlines advances next_scanline,
        // which ends the loop.
        const uint8_t* src = DibGetBits(photo.Data()) + stride * (kHeight - 1 - cinfo.next_scanline);
        for (uint32_t x = 0; x < kWidth; ++x) {
            row[3 * x] = src[3 * x + 2];
            row[3 * x + 1] = src[3 * x + 1];
            row[3 * x + 2] = src[3 * x];
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    // Finishing flushes the last bytes and sets the final buffer and size, so the copy below must
    // come after it.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

// Members initialise in declaration order: photo must stay ahead of reduced and jpeg, which are
// made from it. The constructor body then fills gif, indices and colours from reduced.
struct Fixture {
    DibBlock photo = MakePhoto();
    DibBlock reduced = DibReduceTo8(photo);
    std::vector<uint8_t> gif;
    std::vector<uint8_t> jpeg = EncodeJpeg(photo);
    std::vector<GifByteType> indices;  // top row first
    std::vector<GifColorType> colours;

    Fixture()
    {
        GifEncodeBytes(reduced, gif);
        const size_t stride = DibRowStride(kWidth);
        for (uint32_t y = 0; y < kHeight; ++y) {
            // Flips the rows and drops any row padding, leaving 12,000,000 tightly packed indices
            // for giflib.
            const uint8_t* row = DibGetBits(reduced.Data()) + stride * (kHeight - 1 - y);
            indices.insert(indices.end(), row, row + kWidth);
        }
        // The colour table follows the header in four-byte entries, blue first, while GifColorType
        // wants red first, hence offsets 2, 1, 0.
        const uint8_t* table = reduced.Data() + kInfoHeaderSize;
        for (int i = 0; i < 256; ++i)
            colours.push_back({table[4 * i + 2], table[4 * i + 1], table[4 * i]});
    }
};

// Built on the first call and then shared read-only, so every codec works on identical input.
const Fixture& Shared()
{
    static const Fixture fixture;
    return fixture;
}

// The stream state giflib's callbacks reach through UserData. The input is borrowed and must
// outlive the GIF handle; position only matters for reading.
struct Memory {
    const std::vector<uint8_t>* in = nullptr;
    size_t position = 0;
    std::vector<uint8_t> out;
};

// Copies what is left when less than the requested length remains: with 10 bytes left, a request
// for 255 returns 10. giflib takes a short count as a read error.
int ReadMemory(GifFileType* gif, GifByteType* bytes, int length)
{
    auto* memory = static_cast<Memory*>(gif->UserData);
    const size_t count = std::min(size_t(length), memory->in->size() - memory->position);
    std::memcpy(bytes, memory->in->data() + memory->position, count);
    memory->position += count;
    return int(count);
}

int WriteMemory(GifFileType* gif, const GifByteType* bytes, int length)
{
    auto* memory = static_cast<Memory*>(gif->UserData);
    memory->out.insert(memory->out.end(), bytes, bytes + length);
    return length;
}

void MemcpyPhoto(benchmark::State& state)
{
    const DibBlock& photo = Shared().photo;
    // The vector zero-fills itself here, so its pages are already touched before timing starts.
    std::vector<uint8_t> copy(photo.Size());
    for (auto _ : state) {
        std::memcpy(copy.data(), photo.Data(), photo.Size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

void ReduceTo8(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DibReduceTo8(Shared().photo));
}

void OurGifDecode(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(GifDecode(Shared().gif));
}

void GiflibSlurp(benchmark::State& state)
{
    for (auto _ : state) {
        // A fresh Memory puts the read position back at 0; a reused one would already be at the
        // end of the data.
        Memory memory{&Shared().gif};
        int error = 0;
        GifFileType* gif = DGifOpen(&memory, ReadMemory, &error);
        DGifSlurp(gif);
        benchmark::DoNotOptimize(gif->SavedImages[0].RasterBits);
        // Closing also frees the slurped image, so that cost is part of the timed work.
        DGifCloseFile(gif, &error);
    }
}

void OurGifEncode(benchmark::State& state)
{
    std::vector<uint8_t> out;
    for (auto _ : state) {
        GifEncodeBytes(Shared().reduced, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(out.size());
}

void GiflibEncode(benchmark::State& state)
{
    const Fixture& f = Shared();
    size_t written = 0;
    for (auto _ : state) {
        Memory memory;
        // Reserving a little more than our own encoder's output keeps vector growth out of the
        // comparison while giflib's output fits.
        memory.out.reserve(f.gif.size() + 4096);
        int error = 0;
        GifFileType* gif = EGifOpen(&memory, WriteMemory, &error);
        ColorMapObject* map = GifMakeMapObject(256, f.colours.data());
        // The version goes out with the screen descriptor, so it has to be chosen before that
        // call.
        EGifSetGifVersion(gif, true);
        EGifPutScreenDesc(gif, kWidth, kHeight, 8, 0, map);
        // Not interlaced, so lines go in from top to bottom as indices holds them; without a local
        // map the image uses the global colours.
        EGifPutImageDesc(gif, 0, 0, kWidth, kHeight, false, nullptr);
        std::vector<GifByteType> row(kWidth);
        for (uint32_t y = 0; y < kHeight; ++y) {
            // giflib may modify the line it is given.
            std::memcpy(row.data(), f.indices.data() + size_t{kWidth} * y, kWidth);
            EGifPutLine(gif, row.data(), int(kWidth));
        }
        // Closing writes the end of the stream, so the size is read only afterwards. The map is
        // still ours to free, as giflib keeps its own copy.
        EGifCloseFile(gif, &error);
        GifFreeMapObject(map);
        written = memory.out.size();
        benchmark::DoNotOptimize(memory.out.data());
    }
    state.counters["bytes"] = double(written);
}

void OurJpegDecode(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(JpegDecodeBytes(Shared().jpeg.data(), Shared().jpeg.size()));
}

void LibjpegToMemory(benchmark::State& state)
{
    const std::vector<uint8_t>& jpeg = Shared().jpeg;
    // The strictest baseline: one buffer, already touched, reused by every run.
    std::vector<uint8_t> pixels(3 * size_t{kWidth} * kHeight, 1);
    for (auto _ : state) {
        jpeg_decompress_struct cinfo;
        jpeg_error_mgr error;
        cinfo.err = jpeg_std_error(&error);
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, jpeg.data(), jpeg.size());
        jpeg_read_header(&cinfo, TRUE);
        jpeg_start_decompress(&cinfo);
        // The output dimensions are only settled once decompression has started. Three components
        // a pixel match the buffer's 3 x 4000 x 3000 bytes.
        const size_t stride = size_t{cinfo.output_width} * size_t(cinfo.output_components);
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW rows[1] = {pixels.data() + stride * cinfo.output_scanline};
            jpeg_read_scanlines(&cinfo, rows, 1);
        }
        jpeg_finish_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
        benchmark::DoNotOptimize(pixels.data());
    }
}

}  // namespace

// Benchmarks run in registration order by default. This one fetches the fixture before its timed
// loop, so in a full run the later ones that call Shared() inside theirs find it built.
BENCHMARK(MemcpyPhoto)->Unit(benchmark::kMillisecond);
BENCHMARK(ReduceTo8)->Unit(benchmark::kMillisecond);
BENCHMARK(GiflibSlurp)->Unit(benchmark::kMillisecond);
BENCHMARK(OurGifDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(GiflibEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(OurGifEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(LibjpegToMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(OurJpegDecode)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
