// Picture operations on a 4000 x 3000 true-colour picture. Each time is also reported as a
// multiple of one memcpy of the picture measured in the same run: x_memcpy copies into a freshly
// allocated block (every operation, too, must fill fresh memory), x_memcpy_warm into memory
// already touched. Ratios use the thread's CPU time, so that other work on a shared machine does
// not skew them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <functional>

#include "imaging/DibColorOps.h"
#include "imaging/DibCreate.h"
#include "imaging/DibGradation.h"
#include "imaging/DibMirror.h"
#include "imaging/DibQuery.h"
#include "imaging/DibRotate.h"
#include "imaging/DibTrapezoid.h"
#include "imaging/DibWatermark.h"

namespace {
constexpr uint32_t kWidth = 4000;
constexpr uint32_t kHeight = 3000;

const DibBlock& Picture()
{
    static const DibBlock picture = [] {
        DibBlock block = DibNew24(kWidth, kHeight);
        uint8_t* bits = DibGetBits(block.Data());
        const size_t bytes = block.Size() - kInfoHeaderSize;
        for (size_t i = 0; i < bytes; ++i)
            bits[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
        return block;
    }();
    return picture;
}

const DibBlock& FullMask()
{
    static const DibBlock mask = [] {
        PaletteEntries entries{};
        entries[255] = {255, 255, 255, 0};
        DibBlock block = DibNew8FromEntries(kWidth, kHeight, entries);
        std::memset(DibGetBits(block.Data()), 255, block.Size() - kPaletteDibPrefix);
        return block;
    }();
    return mask;
}

double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One copy of the picture into a fresh block and one into touched memory, in CPU seconds.
struct MemcpyTimes {
    double fresh = 0;
    double warm = 0;
};

MemcpyTimes TimeMemcpy(DibBlock& warm)
{
    const DibBlock& from = Picture();
    MemcpyTimes t;
    double start = ThreadSeconds();
    {
        DibBlock to = DibBlock::Allocate(from.Size());
        std::memcpy(to.Data(), from.Data(), from.Size());
        benchmark::DoNotOptimize(to.Data());
        benchmark::ClobberMemory();
        t.fresh = ThreadSeconds() - start;
    }
    start = ThreadSeconds();
    std::memcpy(warm.Data(), from.Data(), from.Size());
    benchmark::DoNotOptimize(warm.Data());
    benchmark::ClobberMemory();
    t.warm = ThreadSeconds() - start;
    return t;
}

// Times op, releasing its result outside the measured span, and reports the ratios. The memcpy
// baseline is timed beside every call, so that a machine whose load changes during the run
// still gives comparable figures.
void Measure(benchmark::State& state, const std::function<DibBlock()>& op)
{
    Picture();
    FullMask();
    DibBlock warm = DibBlock::Allocate(Picture().Size());
    std::memset(warm.Data(), 0, warm.Size());
    double total = 0;
    MemcpyTimes baseline;
    for (auto _ : state) {
        state.PauseTiming();
        const MemcpyTimes t = TimeMemcpy(warm);
        baseline.fresh += t.fresh;
        baseline.warm += t.warm;
        state.ResumeTiming();
        const double start = ThreadSeconds();
        DibBlock result = op();
        benchmark::DoNotOptimize(result.Data());
        benchmark::ClobberMemory();
        total += ThreadSeconds() - start;
        if (!result)
            state.SkipWithError("the operation returned no picture");
    }
    state.counters["x_memcpy"] = total / baseline.fresh;
    state.counters["x_memcpy_warm"] = total / baseline.warm;
}

#define PICTURE_OP(name, expression)                                                                                   \
    void BM_##name(benchmark::State& state)                                                                            \
    {                                                                                                                  \
        Measure(state, [] { return expression; });                                                                     \
    }                                                                                                                  \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)->MinTime(2.0)

PICTURE_OP(Memcpy, DibDuplicate(Picture()));
PICTURE_OP(Grayscale, DibGrayscale(Picture()));
PICTURE_OP(Brightness, DibBrightness(Picture(), 150));
PICTURE_OP(Contrast, DibContrast(Picture(), 150));
PICTURE_OP(Invert, DibInvert(Picture()));
PICTURE_OP(Colorize, DibColorize(Picture(), 100));
PICTURE_OP(Sepia, DibSepia(Picture()));
PICTURE_OP(Gold, DibGold(Picture()));
PICTURE_OP(Copper, DibCopper(Picture()));
PICTURE_OP(ShiftRGB, DibShiftRGB(Picture()));
PICTURE_OP(MirrorLR, DibMirrorLR(Picture()));
PICTURE_OP(MirrorUD, DibMirrorUD(Picture()));
PICTURE_OP(Trapezoid, DibTrapezoid(Picture(), 50, TrapezoidEdge::Top));
using Direction = GradationDirection;
using Shape = GradationShape;
PICTURE_OP(GradationColumnsRising, DibGradation(Picture(), Direction::Columns, Shape::Rising, 150, 50, 3, {}));
PICTURE_OP(GradationRowsSine, DibGradation(Picture(), Direction::Rows, Shape::Sine, 150, 50, 3, {}));
PICTURE_OP(GradationDiagonalTriangle,
           DibGradation(Picture(), Direction::FromBottomRight, Shape::Triangle, 150, 50, 3, {true, false, true}));
PICTURE_OP(WatermarkPattern, DibWatermarkPattern(Picture(), 4));
PICTURE_OP(Rotate30Filled, DibRotateMasked(Picture(), FullMask(), CPalette{}, 100, 30, true).picture);
}  // namespace

BENCHMARK_MAIN();
