// The card exported as a 300 dpi PNG with five 12-megapixel photos on it, against decoding those
// five photos (the baseline, measured beside every iteration so both see the same load on a
// shared machine). Target: the export costs no more than twice the decoding: x_decode (processor
// time) <= 2; x_decode_wall gives the same by the wall clock, which on a busy machine also counts
// time the cores spent on other programs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "card/CardBackground.h"
#include "card/CardItems.h"
#include "codecs/JpegDecode.h"
#include "model/CHagiroDoc.h"
#include "output/CardImageExport.h"
#include "support/Measure.h"
#include "support/RunBenchmarks.h"

namespace {

constexpr int kPhotos = 5;
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

// Five different photo-like JPEG files, written once: smooth gradients under a fine grain, about
// 3 MB each at quality 90, as a camera's 12-megapixel photos are (a grainless picture would
// compress to a fifth of that and decode several times faster than any real photo).
const std::vector<std::string>& PhotoFiles()
{
    static std::vector<std::string> files;
    if (files.empty()) {
        QImage photo(kWidth, kHeight, QImage::Format_RGB32);
        uint32_t random = 1;
        for (int i = 0; i < kPhotos; ++i) {
            for (int y = 0; y < kHeight; ++y) {
                auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
                for (int x = 0; x < kWidth; ++x) {
                    random = random * 1103515245u + 12345u;
                    const int grain = static_cast<int>((random >> 16) % 17) - 8;
                    line[x] = qRgb(std::clamp((x / 16 + 40 * i) % 256 + grain, 0, 255),
                                   std::clamp((y / 12) % 256 + grain, 0, 255), ((x ^ y) & 63) + 96 + grain);
                }
            }
            const QString path = Folder().filePath(QStringLiteral("photo%1.jpg").arg(i));
            photo.save(path, "JPG", 90);
            files.push_back(path.toStdString());
        }
    }
    return files;
}

void DecodeAll()
{
    std::vector<DibBlock> decoded;
    for (const std::string& file : PhotoFiles())
        decoded.push_back(JpegDecode(file).picture);
    benchmark::DoNotOptimize(decoded.data());
}

// The card as a card window holds it: the five photos read and shrunk to the card as the
// automatic size correction shrinks them, spread over the card.
struct OpenCard {
    CHagiroDoc card;
    CardItems items;
    QRect rcCard = CardGeometryFor(CardOrientation::Vertical).cardArea;

    OpenCard()
    {
        card.m_nOrientation = CARD_VERTICAL;
        for (int i = 0; i < kPhotos; ++i) {
            const size_t slot = static_cast<size_t>(i);
            card.m_nImgState[slot] = IMG_PRESENT;
            card.m_strImgPath[slot] = PhotoFiles()[slot];
            card.m_nImgScaleX[slot] = 7;
            card.m_nImgScaleY[slot] = 7;
            card.m_nImgX[slot] = 15 + (i % 2) * 10;
            card.m_nImgY[slot] = 20 + i * 70;
        }
        items.ReloadPictures(card);
        items.ReplayPictures(card, nullptr, {rcCard.width(), rcCard.height()});
    }
};

void BM_DecodeFivePhotos(benchmark::State& state)
{
    PhotoFiles();
    for (auto _ : state)
        DecodeAll();
}
BENCHMARK(BM_DecodeFivePhotos)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ExportPng300(benchmark::State& state)
{
    OpenCard open;
    const std::string out = Folder().filePath(QStringLiteral("card.png")).toStdString();
    const CardItemSlots items{open.items.m_pImage, open.items.m_pText, open.items.m_pSender};
    Cost exported;
    Cost baseline;
    for (auto _ : state) {
        state.PauseTiming();
        baseline += Measure(DecodeAll);
        // Every iteration renders afresh, as a first export of an opened card does.
        for (auto& clip : open.items.m_pImage)
            if (clip)
                clip->SetDisplayCache(nullptr);
        state.ResumeTiming();
        exported += Measure([&] { ExportCardImage(items, open.card, open.rcCard, out, ImageFileKind::Png, kDefaultExportDpi); });
    }
    state.counters["x_decode"] = exported.cpuSeconds / baseline.cpuSeconds;
    state.counters["x_decode_wall"] = exported.wallSeconds / baseline.wallSeconds;
    state.counters["decode_cpu_ms"] = 1000 * baseline.cpuSeconds / static_cast<double>(state.iterations());
    state.counters["export_cpu_ms"] = 1000 * exported.cpuSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ExportPng300)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
