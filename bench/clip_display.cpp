// Drawing a large picture on the card: a 4000 x 3000 photograph shown at the card's width. The
// repaint reuses the stretched image, so it must cost a small fraction of making that image once.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "card/ClipDisplay.h"
#include "codecs/LoadedPicture.h"
#include "imaging/DibCreate.h"
#include "imaging/DibPalette.h"
#include "imaging/DibQuery.h"

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// A photograph-like picture with a transparent border, adopted as the editor would hold it.
void AdoptLargePicture(CClipDIB2& clip)
{
    LoadedPicture loaded;
    loaded.picture = DibNew24(kWidth, kHeight);
    PaletteEntries maskEntries{};
    maskEntries[255] = {255, 255, 255, 0};
    loaded.mask = DibNew8FromEntries(kWidth, kHeight, maskEntries);
    uint8_t* bits = DibGetBits(loaded.picture.Data());
    uint8_t* mask = DibGetBits(loaded.mask.Data());
    const size_t stride = DibRowStride(3 * size_t{kWidth});
    const size_t maskStride = DibRowStride(size_t{kWidth});
    for (size_t r = 0; r < kHeight; ++r)
        for (size_t x = 0; x < kWidth; ++x) {
            uint8_t* px = bits + stride * r + 3 * x;
            px[0] = static_cast<uint8_t>(x);
            px[1] = static_cast<uint8_t>(r);
            px[2] = static_cast<uint8_t>(x + r);
            mask[maskStride * r + x] = (x > 100 && r > 100) ? 255 : 0;
        }
    DibCreatePalette(loaded.mask, loaded.maskPalette);
    loaded.kind = 5;
    loaded.width = kWidth;
    loaded.height = kHeight;
    clip.Adopt(std::move(loaded));
    clip.SetScale(7, 7);  // 280 x 210, the card's width
}

void BM_BuildStretchedImage(benchmark::State& state)
{
    CClipDIB2 clip;
    AdoptLargePicture(clip);
    const RECT& rc = clip.ImageRect();
    for (auto _ : state) {
        QImage shown = ClipDisplay::BuildShownImage(clip, QRect(0, 0, kWidth, kHeight),
                                                    QSize(rc.right - rc.left, rc.bottom - rc.top));
        benchmark::DoNotOptimize(shown.constBits());
    }
}
BENCHMARK(BM_BuildStretchedImage);

void BM_RepaintCached(benchmark::State& state)
{
    CClipDIB2 clip;
    AdoptLargePicture(clip);
    ClipDisplay::Realize(clip, nullptr);
    QImage card(350, 480, QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&card);
        ClipDisplay::Draw(clip, painter, 297, 430, 1);
    }
}
BENCHMARK(BM_RepaintCached);

// What a repaint would cost if the full picture were stretched by the painter every time.
void BM_RepaintStretchingTheFullPicture(benchmark::State& state)
{
    CClipDIB2 clip;
    AdoptLargePicture(clip);
    const QImage full = ClipDisplay::BuildShownImage(clip, QRect(0, 0, kWidth, kHeight), QSize(kWidth, kHeight));
    const RECT& rc = clip.ImageRect();
    QImage card(350, 480, QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&card);
        painter.drawImage(QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top), full);
    }
}
BENCHMARK(BM_RepaintStretchingTheFullPicture);

}  // namespace

BENCHMARK_MAIN();
