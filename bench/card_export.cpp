// The card exported as a 300 dpi PNG with five 12-megapixel photos on it, against decoding those
// five photos (the baseline, measured beside every iteration so both see the same load on a
// shared machine). Target: the export costs no more than twice the decoding: x_decode (processor
// time) <= 2; x_decode_wall gives the same by the wall clock, which on a busy machine also counts
// time the cores spent on other programs.
// The same card opened from its records and exported as a PDF, against decoding its photos once:
// targets x_decode <= 1.5 (time) and x_decode_peak <= 1.5 (peak resident memory, each measured
// in a fresh run of this program), and pdf_over_photos <= 1.2 with the PDF within 1.2 times the
// photos' bytes plus 1 MB (pdf_bytes_ok = 1).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "card/CardBackground.h"
#include "card/CardItems.h"
#include "codecs/JpegDecode.h"
#include "model/CHagiroDoc.h"
#include "output/CardImageExport.h"
#include "output/CardPdfExport.h"
#include "output/PaperSize.h"
#include "support/ChildPeak.h"
#include "support/Measure.h"
#include "support/PhotoLike.h"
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
            FillPhotoLike(photo, i, random);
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

    explicit OpenCard(const std::vector<std::string>& files = PhotoFiles())
    {
        card.m_nOrientation = CARD_VERTICAL;
        for (int i = 0; i < kPhotos; ++i) {
            const size_t slot = static_cast<size_t>(i);
            card.m_nImgState[slot] = IMG_PRESENT;
            card.m_strImgPath[slot] = files[slot];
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
        exported += Measure(
            [&] { ExportCardImage(items, open.card, open.rcCard, out, ImageFileKind::Png, kDefaultExportDpi); });
    }
    state.counters["x_decode"] = exported.cpuSeconds / baseline.cpuSeconds;
    state.counters["x_decode_wall"] = exported.wallSeconds / baseline.wallSeconds;
    state.counters["decode_cpu_ms"] = 1000 * baseline.cpuSeconds / static_cast<double>(state.iterations());
    state.counters["export_cpu_ms"] = 1000 * exported.cpuSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ExportPng300)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The card opened from its records (photos read and shrunk as the window does) and written as a
// PDF on はがき paper.
void OpenAndExportPdf()
{
    OpenCard open;
    const CardItemSlots items{open.items.m_pImage, open.items.m_pText, open.items.m_pSender};
    ExportCardPdf(items, open.card, open.rcCard, Folder().filePath(QStringLiteral("card.pdf")).toStdString(),
                  HagakiPaper());
}

constexpr const char* kPartVariable = "HAGIRO_BENCH_PART";

// Runs this program again to do only one part; the peak resident memory of that run, in kB.
long PeakKilobytesOf(const char* part)
{
    return ChildPeakKilobytes({"/proc/self/exe"}, {{kPartVariable, part},
                                                   {"HAGIRO_BENCH_FOLDER", Folder().path().toLocal8Bit().constData()}});
}

void BM_ExportPdfFromTheCard(benchmark::State& state)
{
    PhotoFiles();
    Cost exported;
    Cost baseline;
    for (auto _ : state) {
        state.PauseTiming();
        baseline += Measure(DecodeAll);
        state.ResumeTiming();
        exported += Measure(OpenAndExportPdf);
    }
    qint64 photoBytes = 0;
    for (const std::string& file : PhotoFiles())
        photoBytes += QFileInfo(QString::fromStdString(file)).size();
    const qint64 pdfBytes = QFileInfo(Folder().filePath(QStringLiteral("card.pdf"))).size();
    const long decodePeak = PeakKilobytesOf("decode");
    const long exportPeak = PeakKilobytesOf("pdf");
    state.counters["x_decode"] = exported.cpuSeconds / baseline.cpuSeconds;
    state.counters["x_decode_wall"] = exported.wallSeconds / baseline.wallSeconds;
    state.counters["x_decode_peak"] = static_cast<double>(exportPeak) / static_cast<double>(decodePeak);
    state.counters["decode_peak_kb"] = static_cast<double>(decodePeak);
    state.counters["pdf_peak_kb"] = static_cast<double>(exportPeak);
    state.counters["pdf_over_photos"] = static_cast<double>(pdfBytes) / static_cast<double>(photoBytes);
    state.counters["pdf_bytes_ok"] = pdfBytes <= photoBytes * 12 / 10 + (qint64{1} << 20) ? 1 : 0;
}
BENCHMARK(BM_ExportPdfFromTheCard)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// One part alone, in a run of its own, for its peak memory.
int RunPart(const char* part)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("HAGIRO_BENCH_FOLDER"));
    std::vector<std::string> files;
    for (int i = 0; i < kPhotos; ++i)
        files.push_back(QDir(folder).filePath(QStringLiteral("photo%1.jpg").arg(i)).toStdString());
    if (std::string(part) == "decode") {
        std::vector<DibBlock> decoded;
        for (const std::string& file : files)
            decoded.push_back(JpegDecode(file).picture);
        return decoded.size() == kPhotos && !decoded.back().IsNull() ? 0 : 1;
    }
    OpenCard open(files);
    const CardItemSlots items{open.items.m_pImage, open.items.m_pText, open.items.m_pSender};
    return ExportCardPdf(items, open.card, open.rcCard, QDir(folder).filePath(QStringLiteral("part.pdf")).toStdString(),
                         HagakiPaper())
                   .Ok()
               ? 0
               : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (const char* part = std::getenv(kPartVariable))
        return RunPart(part);
    return RunBenchmarks(argc, argv);
}
