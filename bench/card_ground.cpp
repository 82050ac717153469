// A card's ground drawn over the whole card and a 3 mm bleed at 300 dpi through the one painter
// every output uses (PaintCardGround), a 和柄 pattern against one colour, both measured in the
// same run, one after the other in each iteration. Target: a full-card pattern within twice the
// colour: x_colour <= 2 for every pattern at its usual size. The first drawing at a new
// resolution also makes the pattern's block of tiles (x_colour_first shows that cost, once per
// resolution and pattern: a card window repaints, and a run of exports draws, at one resolution;
// first_ms is that drawing in milliseconds).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "card/CardGround.h"
#include "design/GroundLook.h"
#include "design/WagaraKinds.h"
#include "support/Measure.h"
#include "support/RunBenchmarks.h"

namespace {

constexpr double kDpi = 300;
constexpr double kMmPerInch = 25.4;
constexpr double kBleedMm = 3;

CardGround GroundOf(const std::vector<std::string>& words)
{
    return CardGroundFrom(*ParseGroundWords(words).look);
}

// The card and its bleed at dots per millimetre.
void PaintPage(QImage& page, const CardGround& ground, double dotsPerMm)
{
    QPainter painter(&page);
    const QRectF card(kBleedMm * dotsPerMm, kBleedMm * dotsPerMm, 100 * dotsPerMm, 148 * dotsPerMm);
    PaintCardGround(painter, ground, card, QRectF(page.rect()));
}

void BM_PatternAgainstColour(benchmark::State& state)
{
    const WagaraKindRow& row = WagaraKindTable()[static_cast<size_t>(state.range(0))];
    state.SetLabel(row.id);
    const CardGround colour = GroundOf({"colour", "#1c305c"});
    const CardGround pattern = GroundOf({"pattern", row.id});
    const double dotsPerMm = kDpi / kMmPerInch;
    QImage page(static_cast<int>(106 * dotsPerMm), static_cast<int>(154 * dotsPerMm), QImage::Format_RGB32);
    // The first drawing at this resolution, then the drawings a card window or a run of exports makes.
    const Cost first = Measure([&] { PaintPage(page, pattern, dotsPerMm); });
    const Cost firstColour = Measure([&] { PaintPage(page, colour, dotsPerMm); });
    Cost colourCost;
    Cost patternCost;
    for (auto _ : state) {
        colourCost += Measure([&] { PaintPage(page, colour, dotsPerMm); });
        patternCost += Measure([&] { PaintPage(page, pattern, dotsPerMm); });
    }
    state.counters["x_colour"] = patternCost.cpuSeconds / colourCost.cpuSeconds;
    state.counters["x_colour_wall"] = patternCost.wallSeconds / colourCost.wallSeconds;
    state.counters["x_colour_first"] = first.cpuSeconds / firstColour.cpuSeconds;
    state.counters["first_ms"] = 1000 * first.cpuSeconds;
    state.counters["colour_ms"] = 1000 * colourCost.cpuSeconds / static_cast<double>(state.iterations());
    state.counters["pattern_ms"] = 1000 * patternCost.cpuSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PatternAgainstColour)
    ->DenseRange(0, static_cast<int>(WagaraKindTable().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
