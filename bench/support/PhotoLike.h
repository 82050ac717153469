#pragma once
// A photo-like picture for the benchmarks: smooth gradients under a fine grain, as a camera's
// photos are (a grainless picture compresses to a fifth and decodes several times faster than
// any real photo). The blue channel stays below 170, so no pixel is pure white. random carries
// the grain from one picture to the next.

#include <QImage>

#include <algorithm>
#include <cstdint>

inline void FillPhotoLike(QImage& photo, int variant, uint32_t& random)
{
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            random = random * 1103515245u + 12345u;
            const int grain = static_cast<int>((random >> 16) % 17) - 8;
            line[x] = qRgb(std::clamp((x / 16 + 40 * variant) % 256 + grain, 0, 255),
                           std::clamp((y / 12) % 256 + grain, 0, 255), ((x ^ y) & 63) + 96 + grain);
        }
    }
}
