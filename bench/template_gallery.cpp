// Opening the template gallery: every template made into its card for the year and drawn as a
// live thumbnail, the dialog shown. Beside it, in the same run, the least a gallery of as many
// cards must do: each blank card drawn at the thumbnails' working size and shrunk to a thumbnail.
// The counter gives the gallery's time as a multiple of that baseline; the target is under one
// second for the whole window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>

#include <cstdlib>

#include "browsers/TemplateGalleryDialog.h"
#include "card/CardBackground.h"
#include "design/CardTemplates.h"
#include "support/Measure.h"
#include "support/RunBenchmarks.h"

namespace {

constexpr int kYear = 2027;

void BlankThumbnails()
{
    for (const CardTemplate& row : BuiltInTemplates()) {
        const QRect area = CardGeometryFor(row.orientation).cardArea;
        QImage full(area.size() * 2, QImage::Format_RGB32);
        full.fill(Qt::white);
        {
            QPainter painter(&full);
            painter.scale(2, 2);
            painter.translate(-area.topLeft());
            DrawCardBackground(painter, row.orientation);
        }
        const QImage small = full.scaled(150, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(small.constBits());
    }
}

void OpenGallery()
{
    TemplateGalleryDialog gallery(SenderData{}, kYear);
    gallery.show();
    QCoreApplication::processEvents();
    if (gallery.Thumbnails()->count() < 30)
        std::abort();
}

void BM_BlankThumbnails(benchmark::State& state)
{
    for (auto _ : state)
        BlankThumbnails();
}
BENCHMARK(BM_BlankThumbnails)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_TemplateGalleryOpens(benchmark::State& state)
{
    OpenGallery();  // fonts and the emoji face loaded once, as a running program has them
    double gallery = 0;
    double baseline = 0;
    for (auto _ : state) {
        state.PauseTiming();
        baseline += WallSeconds(BlankThumbnails);
        state.ResumeTiming();
        gallery += WallSeconds(OpenGallery);
    }
    state.counters["x_blank_thumbnails"] = gallery / baseline;
    state.counters["seconds_per_open"] = gallery / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TemplateGalleryOpens)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
