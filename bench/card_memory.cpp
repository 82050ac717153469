// The peak memory of `hagiro-cli export-png` for a card with twenty 12-megapixel photos, against
// the photos' pixels themselves: a run of this program that only decodes the twenty photos and
// keeps them (the baseline), each measured as its own child process (ru_maxrss), in the same run.
// Targets: export_mb_per_photo <= 42 and x_pixels (export peak over decoding peak) <= 1.17.
// export_over_pixel_bytes gives the export's peak over the bare pixel bytes (36 MB a photo);
// x_decode_time the export's wall time over the decoding's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "codecs/JpegDecode.h"
#include "model/CHagiroDoc.h"
#include "support/ChildPeak.h"
#include "support/PhotoLike.h"
#include "support/RunBenchmarks.h"

namespace {

constexpr int kPhotos = 20;
constexpr int kDistinctPhotos = 4;
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr double kPixelBytesPerPhoto = 3.0 * kWidth * kHeight;
constexpr const char* kPartVariable = "HAGIRO_BENCH_PART";
constexpr const char* kFolderVariable = "HAGIRO_BENCH_FOLDER";

QString PhotoPath(const QString& folder, int i)
{
    return QDir(folder).filePath(QStringLiteral("photo%1.jpg").arg(i));
}
QString CardPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("twenty.pst"));
}

// A few distinct photo-like JPEGs copied to twenty files, and the card placing all twenty shrunk
// over the card.
int MakeFiles(const QString& folder)
{
    QImage photo(kWidth, kHeight, QImage::Format_RGB32);
    uint32_t random = 1;
    for (int i = 0; i < kDistinctPhotos; ++i) {
        FillPhotoLike(photo, i, random);
        if (!photo.save(PhotoPath(folder, i), "JPG", 90))
            return 1;
    }
    for (int i = kDistinctPhotos; i < kPhotos; ++i)
        if (!QFile::copy(PhotoPath(folder, i % kDistinctPhotos), PhotoPath(folder, i)))
            return 1;
    CHagiroDoc card;
    card.m_nOrientation = CARD_VERTICAL;
    for (int i = 0; i < kPhotos; ++i) {
        const auto slot = static_cast<size_t>(i);
        card.m_nImgState[slot] = IMG_PRESENT;
        card.m_strImgPath[slot] = PhotoPath(folder, i).toStdString();
        card.m_nImgScaleX[slot] = 3;
        card.m_nImgScaleY[slot] = 3;
        card.m_nImgX[slot] = 10 + (i % 4) * 90;
        card.m_nImgY[slot] = 20 + (i / 4) * 100;
    }
    return card.WriteFile(CardPath(folder).toStdString()) ? 0 : 1;
}

int DecodeAll(const QString& folder)
{
    std::vector<DibBlock> decoded;
    for (int i = 0; i < kPhotos; ++i)
        decoded.push_back(JpegDecode(PhotoPath(folder, i).toStdString()).picture);
    return std::all_of(decoded.begin(), decoded.end(), [](const DibBlock& d) { return !d.IsNull(); }) ? 0 : 1;
}

// argv's peak memory in kB (with part set for this program's own parts), -1 when it failed.
long PeakKilobytesOf(const QString& folder, const char* part, std::vector<std::string> argv)
{
    std::vector<std::pair<std::string, std::string>> variables{{kFolderVariable, folder.toLocal8Bit().constData()}};
    if (part != nullptr)
        variables.emplace_back(kPartVariable, part);
    return ChildPeakKilobytes(std::move(argv), variables);
}

// The hagiro-cli built beside this benchmark, or another one named by HAGIRO_BENCH_CLI (to
// measure an earlier build on the same photos).
std::string CliPath()
{
    const char* other = std::getenv("HAGIRO_BENCH_CLI");
    return other != nullptr ? other : HAGIRO_CLI_PATH;
}

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

void BM_ExportPngTwentyPhotosPeak(benchmark::State& state)
{
    const QString folder = Folder().path();
    const std::string self = "/proc/self/exe";
    if (PeakKilobytesOf(folder, "make", {self}) < 0) {
        state.SkipWithError("the photos and the card could not be made");
        return;
    }
    long decodePeak = 0;
    long exportPeak = 0;
    double decodeSeconds = 0;
    double exportSeconds = 0;
    const auto timed = [](double& seconds, auto&& run) {
        const auto start = std::chrono::steady_clock::now();
        const long peak = run();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return peak;
    };
    for (auto _ : state) {
        decodePeak = timed(decodeSeconds, [&] { return PeakKilobytesOf(folder, "decode", {self}); });
        exportPeak = timed(exportSeconds, [&] {
            return PeakKilobytesOf(folder, nullptr,
                                   {CliPath(), "export-png", CardPath(folder).toStdString(),
                                    QDir(folder).filePath(QStringLiteral("twenty.png")).toStdString()});
        });
        if (decodePeak < 0 || exportPeak < 0) {
            state.SkipWithError("a child run failed");
            return;
        }
    }
    const double exportBytes = 1024.0 * static_cast<double>(exportPeak);
    state.counters["decode_peak_mb"] = static_cast<double>(decodePeak) / 1024.0;
    state.counters["export_peak_mb"] = static_cast<double>(exportPeak) / 1024.0;
    state.counters["export_mb_per_photo"] = exportBytes / kPhotos / 1e6;
    state.counters["x_pixels"] = static_cast<double>(exportPeak) / static_cast<double>(decodePeak);
    state.counters["export_over_pixel_bytes"] = exportBytes / (kPhotos * kPixelBytesPerPhoto);
    // The export reads the card's photos together; the baseline decodes them one after the other.
    state.counters["decode_s"] = decodeSeconds;
    state.counters["export_s"] = exportSeconds;
    state.counters["x_decode_time"] = exportSeconds / decodeSeconds;
}
BENCHMARK(BM_ExportPngTwentyPhotosPeak)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (const char* part = std::getenv(kPartVariable)) {
        const QString folder = QString::fromLocal8Bit(qgetenv(kFolderVariable));
        if (std::string(part) == "make") {
            QApplication app(argc, argv);
            return MakeFiles(folder);
        }
        return DecodeAll(folder);
    }
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
