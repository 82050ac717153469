// Reading large BMP pictures as the editor does (colour mode 0): a 4000 x 3000 24-bit file with
// its mask, and an 8-bit one with its mask and the expansion to true colour. Each time is also
// reported as a multiple of one memcpy of the file's size, measured in the same run: x_memcpy
// copies into a freshly allocated block (the loader, too, must fill fresh memory), x_memcpy_warm
// into memory already touched.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "codecs/BmpLoader.h"
#include "imaging/ByteOrder.h"
#include "imaging/DibQuery.h"

namespace {
constexpr int32_t kWidth = 4000;
constexpr int32_t kHeight = 3000;

// A picture with some white in it, so the mask has work to do both ways.
std::string WriteBmp(uint16_t bits)
{
    const size_t tableBytes = bits == 8 ? 1024 : 0;
    const size_t stride = DibRowStride(static_cast<size_t>(kWidth) * bits / 8);
    std::vector<uint8_t> file(54 + tableBytes + stride * kHeight);
    file[0] = 'B';
    file[1] = 'M';
    WriteLE32(&file[2], static_cast<uint32_t>(file.size()));
    WriteLE32(&file[10], static_cast<uint32_t>(54 + tableBytes));
    WriteLE32(&file[14], 40);
    WriteLE32(&file[18], kWidth);
    WriteLE32(&file[22], kHeight);
    WriteLE16(&file[26], 1);
    WriteLE16(&file[28], bits);
    for (size_t i = 0; i < tableBytes / 4; ++i) {
        file[54 + 4 * i] = static_cast<uint8_t>(i);
        file[54 + 4 * i + 1] = static_cast<uint8_t>(255 - i);
        file[54 + 4 * i + 2] = static_cast<uint8_t>(i * 7);
    }
    uint8_t* rows = file.data() + 54 + tableBytes;
    for (size_t i = 0; i < stride * kHeight; ++i)
        rows[i] = static_cast<uint8_t>((i * 2654435761u) >> 13 | ((i % 97) < 20 ? 0xFF : 0));
    const auto path = std::filesystem::temp_directory_path() / ("hagiro_bench_" + std::to_string(bits) + ".bmp");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
    return path.string();
}

// The fastest of several copies of size bytes, in seconds: into a freshly allocated block, as
// every loaded picture must be, or into a destination already touched.
struct MemcpyBaseline {
    double fresh = 1e9;
    double warm = 1e9;
};

MemcpyBaseline MeasureMemcpy(size_t size)
{
    const DibBlock from = DibBlock::Allocate(size);
    std::memset(const_cast<uint8_t*>(from.Data()), 1, size);
    DibBlock warm = DibBlock::Allocate(size);
    std::memset(warm.Data(), 0, size);
    MemcpyBaseline best;
    for (int i = 0; i < 10; ++i) {
        auto start = std::chrono::steady_clock::now();
        DibBlock to = DibBlock::Allocate(size);
        std::memcpy(to.Data(), from.Data(), size);
        benchmark::DoNotOptimize(to.Data());
        benchmark::ClobberMemory();
        best.fresh =
            std::min(best.fresh, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

        start = std::chrono::steady_clock::now();
        std::memcpy(warm.Data(), from.Data(), size);
        benchmark::DoNotOptimize(warm.Data());
        benchmark::ClobberMemory();
        best.warm =
            std::min(best.warm, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void LoadAsEditor(benchmark::State& state, uint16_t bits)
{
    const std::string path = WriteBmp(bits);
    const size_t size = std::filesystem::file_size(path);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        LoadedPicture picture;
        if (!LoadBmp(path, kColorModeTrueColor, picture))
            state.SkipWithError("the picture was not loaded");
        benchmark::DoNotOptimize(picture.picture.Data());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double perLoad = total / static_cast<double>(state.iterations());
    const MemcpyBaseline baseline = MeasureMemcpy(size);
    state.counters["x_memcpy"] = perLoad / baseline.fresh;
    state.counters["x_memcpy_warm"] = perLoad / baseline.warm;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    std::filesystem::remove(path);
}

void BM_Read24WithMask(benchmark::State& state)
{
    LoadAsEditor(state, 24);
}
void BM_Read8WithMaskExpanded(benchmark::State& state)
{
    LoadAsEditor(state, 8);
}

BENCHMARK(BM_Read24WithMask)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Read8WithMaskExpanded)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
