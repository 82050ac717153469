// A picture operation as the editor applies it to a 4000 x 3000 photograph shown on the card:
// the backup copy, the clip's operation and the redraw of the picture into the card (nearest-
// pixel scaled to the size the card shows). Each iteration starts from the same picture again
// (untimed). Targets: 150 ms per operation, 400 ms for a rotation. A 和柄 frame border is measured
// beside the same border in a colour.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstring>
#include <functional>
#include <memory>

#include "card/ClipDisplay.h"
#include "design/FrameWagara.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"
#include "model/CClipDIB2.h"
#include "support/RunBenchmarks.h"

namespace {
constexpr uint32_t kWidth = 4000;
constexpr uint32_t kHeight = 3000;
// A horizontal card's drawing area, which the automatic size correction fits a photograph into.
constexpr int kCardWidth = 410;
constexpr int kCardHeight = 282;
constexpr int kFitPercent = 9;

std::unique_ptr<CClipDIB2> Photograph()
{
    DibBlock block = DibNew24(kWidth, kHeight);
    uint8_t* bits = DibGetBits(block.Data());
    const size_t bytes = block.Size() - kInfoHeaderSize;
    for (size_t i = 0; i < bytes; ++i)
        bits[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
    auto clip = std::make_unique<CClipDIB2>();
    clip->SetFromJpegDib(std::move(block), 0);
    clip->SetScale(kFitPercent, kFitPercent);
    clip->MoveTo(20, 25);
    return clip;
}

void ApplyAndRedraw(benchmark::State& state, const std::function<ClipResult(CClipDIB2&)>& operation)
{
    const std::unique_ptr<CClipDIB2> original = Photograph();
    QImage card(480, 350, QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming();
        auto picture = std::make_unique<CClipDIB2>();
        picture->CopyFrom(original.get());
        picture->SetImageRect(original->ImageRect());
        {
            QPainter painter(&card);
            ClipDisplay::Draw(*picture, painter, 430, 307, 1);
        }
        state.ResumeTiming();

        auto backup = std::make_unique<CClipDIB2>();
        benchmark::DoNotOptimize(backup->CopyFrom(picture.get()));
        benchmark::DoNotOptimize(operation(*picture));
        QPainter painter(&card);
        ClipDisplay::Draw(*picture, painter, 430, 307, 1);
    }
}

#define APPLY_BENCH(name, call)                                                                                        \
    void BM_##name(benchmark::State& state)                                                                            \
    {                                                                                                                  \
        ApplyAndRedraw(state, [](CClipDIB2& p) { return call; });                                                      \
    }                                                                                                                  \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)->UseRealTime()

APPLY_BENCH(Grayscale, p.ToGrayscale());
APPLY_BENCH(Brightness, p.Brightness(130));
APPLY_BENCH(Contrast, p.Contrast(130));
APPLY_BENCH(Colorize, p.Colorize(100));
APPLY_BENCH(Invert, p.Invert());
APPLY_BENCH(RgbShift, p.RgbShift());
APPLY_BENCH(Sepia, p.Sepia());
APPLY_BENCH(Gold, p.Gold());
APPLY_BENCH(Copper, p.Copper());
APPLY_BENCH(Gradation, p.Gradation(GradationDirection::FromBottomRight, GradationShape::Triangle, 150, 50, 3, {}));
APPLY_BENCH(Mirror, p.MirrorLeftRight());
APPLY_BENCH(Flip, p.FlipUpDown());
APPLY_BENCH(Trapezoid, p.Trapezoid(50, TrapezoidEdge::Top));
APPLY_BENCH(Watermark, p.SetPattern(3));
APPLY_BENCH(Scale, p.SetScale(5, 5));
APPLY_BENCH(Rotate30, p.Rotate(100, 30, true, kCardWidth, kCardHeight));
// A frame's border in a colour, and the same border in a 和柄 (the pattern drawn over the photo).
APPLY_BENCH(FrameColourBorder, p.Frame({FrameShape::Border, 5, 0, 200, 30, 30}));
APPLY_BENCH(FrameWagaraBorder,
            p.Frame({FrameShape::Border, 5, 0, 200, 30, 30}, FramePatternNumber(WagaraKind::Seigaiha)));

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InstallFrameWagara();
    return RunBenchmarks(argc, argv);
}
