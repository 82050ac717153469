// Every picture operation of the table, run as the card window and hagiro-cli run it (its row's
// clip method, with the arguments its dialog starts at; the saturation raised by 40 %) on a
// 4000 x 3000 (12-megapixel) photograph. Each time is reported as a multiple of one memcpy of the
// photograph's pixels into fresh memory measured beside every call in the same run (x_memcpy);
// processor time, so that other work on a shared machine does not skew the ratio. Target for the
// colour operations: x_memcpy <= 6.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"
#include "model/CClipDIB2.h"
#include "model/PictureEdit.h"
#include "support/Measure.h"

namespace {
constexpr uint32_t kWidth = 4000;
constexpr uint32_t kHeight = 3000;
constexpr PictureLimits kCardArea{410, 282};

// A dark, slightly flat photograph: smooth colour fields with a little grain.
const CClipDIB2& Photograph()
{
    static const std::unique_ptr<CClipDIB2> clip = [] {
        DibBlock block = DibNew24(kWidth, kHeight);
        uint8_t* bits = DibGetBits(block.Data());
        const size_t stride = (3 * size_t{kWidth} + 3) & ~size_t{3};
        for (uint32_t y = 0; y < kHeight; ++y) {
            uint8_t* px = bits + stride * y;
            for (uint32_t x = 0; x < kWidth; ++x, px += 3) {
                const uint32_t grain = ((x * 2654435761u) ^ (y * 40503u)) >> 28;
                px[0] = static_cast<uint8_t>(30 + (x * 90) / kWidth + grain);
                px[1] = static_cast<uint8_t>(20 + (y * 120) / kHeight + grain);
                px[2] = static_cast<uint8_t>(40 + ((x + y) * 100) / (kWidth + kHeight) + grain);
            }
        }
        auto made = std::make_unique<CClipDIB2>();
        made->SetFromJpegDib(std::move(block), 0);
        return made;
    }();
    return *clip;
}

double MemcpySeconds(const DibBlock& from)
{
    return Measure([&] {
               DibBlock to = DibBlock::Allocate(from.Size());
               std::memcpy(to.Data(), from.Data(), from.Size());
               benchmark::DoNotOptimize(to.Data());
               benchmark::ClobberMemory();
           })
        .cpuSeconds;
}

void RunRow(benchmark::State& state, PictureEdit edit)
{
    const CClipDIB2& photograph = Photograph();
    double operation = 0;
    double baseline = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto picture = std::make_unique<CClipDIB2>();
        picture->CopyFrom(&photograph);
        baseline += MemcpySeconds(photograph.Dib());
        state.ResumeTiming();
        ClipResult done;
        operation += Measure([&] { done = ApplyPictureEdit(*picture, edit, kCardArea); }).cpuSeconds;
        state.PauseTiming();
        if (!done)
            state.SkipWithError("the operation did not change the picture");
        picture.reset();
        state.ResumeTiming();
    }
    state.counters["x_memcpy"] = operation / baseline;
}

// Each row once, named after it.
const bool kRegistered = [] {
    for (const PictureEditDescriptor& row : PictureEditDescriptors()) {
        PictureEdit edit = InitialPictureEdit(row);
        if (std::string(row.name) == "saturation")
            edit.arguments = {40};
        benchmark::RegisterBenchmark(row.name, RunRow, edit)->Unit(benchmark::kMillisecond)->MinTime(1.0);
    }
    return true;
}();
}  // namespace

BENCHMARK_MAIN();
