// The image browser over a folder of 51 photographs of 4000 x 3000 pixels: the time from opening
// the window to its complete grid, beside libjpeg-turbo decoding the same files at an eighth of
// their size (the least any thumbnail reader must do), measured beside each run. The grid's
// counters give its time as a multiple of that baseline and how late, at worst, the window's event
// loop served a 10 ms timer while the pictures loaded.
#include <benchmark/benchmark.h>

#include <jpeglib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "browsers/CGdoc.h"
#include "browsers/CGview.h"
#include "support/Measure.h"
#include "support/RunBenchmarks.h"

namespace {

constexpr int kPhotos = 51;
constexpr JDIMENSION kWidth = 4000;
constexpr JDIMENSION kHeight = 3000;

std::filesystem::path PhotoFolder()
{
    return std::filesystem::temp_directory_path() / "hagiro_bench_photos";
}

std::filesystem::path PhotoPath(int i)
{
    char name[32];
    std::snprintf(name, sizeof name, "photo%02d.jpg", i);
    return PhotoFolder() / name;
}

// Smooth gradients and soft shapes, different for each seed, with sensor-like noise; written at
// quality 90 as a camera would.
void WritePhoto(const std::filesystem::path& path, unsigned seed)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    jpeg_compress_struct cinfo;
    jpeg_error_mgr error;
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = kWidth;
    cinfo.image_height = kHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, 4.0);
    const double phase = seed * 0.7;
    std::vector<uint8_t> row(3 * size_t{kWidth});
    while (cinfo.next_scanline < cinfo.image_height) {
        const double v = cinfo.next_scanline / double(kHeight);
        for (JDIMENSION x = 0; x < kWidth; ++x) {
            const double u = x / double(kWidth);
            const double shade = 0.5 + 0.5 * std::sin(6.0 * u + 3.0 * v + phase) * std::cos(4.0 * v - 2.0 * u);
            const double channels[3] = {200 - 120 * u + 30 * shade, 60 + 120 * shade, 40 + 150 * v + 40 * shade};
            for (int c = 0; c < 3; ++c)
                row[3 * x + c] = static_cast<uint8_t>(std::clamp(channels[c] + noise(random), 0.0, 255.0));
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
}

// The photos are made once and kept between runs.
void EnsurePhotos()
{
    std::filesystem::create_directories(PhotoFolder());
    for (int i = 0; i < kPhotos; ++i)
        if (!std::filesystem::exists(PhotoPath(i)))
            WritePhoto(PhotoPath(i), static_cast<unsigned>(i + 1));
}

// libjpeg-turbo alone: every photo decoded at an eighth of its size into one row buffer.
void DecodeAllAtAnEighth()
{
    for (int i = 0; i < kPhotos; ++i) {
        std::FILE* file = std::fopen(PhotoPath(i).c_str(), "rb");
        jpeg_decompress_struct cinfo;
        jpeg_error_mgr error;
        cinfo.err = jpeg_std_error(&error);
        jpeg_create_decompress(&cinfo);
        jpeg_stdio_src(&cinfo, file);
        jpeg_read_header(&cinfo, TRUE);
        cinfo.scale_num = 1;
        cinfo.scale_denom = 8;
        jpeg_start_decompress(&cinfo);
        std::vector<JSAMPLE> row(size_t{cinfo.output_width} * static_cast<size_t>(cinfo.output_components));
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW rows[1] = {row.data()};
            jpeg_read_scanlines(&cinfo, rows, 1);
        }
        benchmark::DoNotOptimize(row.data());
        jpeg_finish_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
        std::fclose(file);
    }
}

// Opens a browser on the folder and waits in the event loop until its grid is complete; returns
// the longest the loop was late for a 10 ms timer meanwhile, in milliseconds.
double OpenBrowserUntilGridComplete()
{
    constexpr int kTick = 10;
    CGdoc document(QString::fromStdString(PhotoFolder().string() + "/"));
    CGview view(&document);
    view.resize(500, 600);
    view.OnInitialUpdate();

    QEventLoop loop;
    QObject::connect(&view, &CGview::ThumbnailsLoaded, &loop, &QEventLoop::quit);
    QElapsedTimer sinceTick;
    sinceTick.start();
    qint64 longestLate = 0;
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    heartbeat.setInterval(kTick);
    QObject::connect(&heartbeat, &QTimer::timeout,
                     [&] { longestLate = std::max(longestLate, sinceTick.restart() - kTick); });
    heartbeat.start();
    view.show();
    loop.exec();

    int loaded = 0;
    for (const ThumbnailClip& clip : view.Clips(ThumbnailKind::Jpeg))
        loaded += clip.m_bLoaded;
    if (loaded != kPhotos)
        std::abort();
    return static_cast<double>(longestLate);
}

void BM_LibjpegEighthScale(benchmark::State& state)
{
    EnsurePhotos();
    for (auto _ : state)
        DecodeAllAtAnEighth();
}
BENCHMARK(BM_LibjpegEighthScale)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ImageBrowserGrid(benchmark::State& state)
{
    EnsurePhotos();
    // The baseline runs beside every iteration, so both see the same load on a shared machine.
    double browser = 0;
    double baseline = 0;
    double longestLate = 0;
    for (auto _ : state) {
        state.PauseTiming();
        baseline += WallSeconds(DecodeAllAtAnEighth);
        state.ResumeTiming();
        browser += WallSeconds([&] { longestLate = std::max(longestLate, OpenBrowserUntilGridComplete()); });
    }
    state.counters["x_libjpeg_eighth"] = browser / baseline;
    state.counters["longest_ui_stall_ms"] = longestLate;
}
BENCHMARK(BM_ImageBrowserGrid)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
