#include "imaging/DibRotate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "imaging/ByteOrder.h"
#include "imaging/DibCreate.h"
#include "imaging/DibLayout.h"
#include "imaging/DibPalette.h"

namespace {
constexpr double kRadiansPerDegree = 0.017453292522222223;

int32_t RoundHalfUp(double v)
{
    const auto i = static_cast<int32_t>(v);
    return i + static_cast<int32_t>(v - i >= 0.5);
}

struct Box {
    int32_t minX, maxX, minY, maxY;
    bool IsEmpty() const { return minX > maxX || minY > maxY; }
    int32_t Width() const { return maxX - minX + 1; }
    int32_t Height() const { return maxY - minY + 1; }
};

// Where each source pixel lands in a square of side F around the turned picture's centre.
// Pixels landing on the square's first row or column or outside it are dropped.
class Mapping {
public:
    Mapping(const DibLayout& layout, double s, double angle, int32_t side)
        : m_s(s), m_sn(std::sin(angle)), m_cs(std::cos(angle)), m_cx(layout.width / 2), m_cy(layout.height / 2),
          m_c(side / 2), m_side(side), m_columnCos(static_cast<size_t>(layout.width)),
          m_columnSin(static_cast<size_t>(layout.width))
    {
        for (int32_t x = 0; x < layout.width; ++x) {
            m_columnCos[static_cast<size_t>(x)] = (x - m_cx) * m_cs;
            m_columnSin[static_cast<size_t>(x)] = (x - m_cx) * m_sn;
        }
    }

    struct Row {
        double sin, cos;
    };
    Row RowOf(int32_t r) const
    {
        const int32_t dy = r - m_cy;
        return {dy * m_sn, dy * m_cs};
    }

    // False when the pixel is dropped.
    bool Land(const Row& row, int32_t x, int32_t& xi, int32_t& yi) const
    {
        const auto i = static_cast<size_t>(x);
        xi = RoundHalfUp((m_columnCos[i] - row.sin) * m_s + m_c);
        yi = RoundHalfUp((row.cos + m_columnSin[i]) * m_s + m_c);
        return xi > 0 && xi < m_side && yi > 0 && yi < m_side;
    }

private:
    double m_s, m_sn, m_cs;
    int32_t m_cx, m_cy;
    double m_c;
    int32_t m_side;
    std::vector<double> m_columnCos;
    std::vector<double> m_columnSin;
};

// The bounding box of where the shown pixels land, found before anything is written so that
// they can go straight into blocks of the result's size. Along a row both coordinates change
// monotonically, so the pixels that land form one run and its first and last pixels are the
// row's extremes.
Box FindBox(const Mapping& mapping, const DibLayout& maskLayout, const uint8_t* mask, int32_t side)
{
    Box box{side, 0, side, 0};
    const auto take = [&box](int32_t xi, int32_t yi) {
        box.minX = std::min(box.minX, xi);
        box.maxX = std::max(box.maxX, xi);
        box.minY = std::min(box.minY, yi);
        box.maxY = std::max(box.maxY, yi);
    };
    const int32_t w = maskLayout.width;
    for (int32_t r = 0; r < maskLayout.height; ++r) {
        const uint8_t* maskRow = maskLayout.Row(mask, r);
        const Mapping::Row row = mapping.RowOf(r);
        int32_t xi = 0, yi = 0;
        int32_t first = 0;
        for (; first < w; ++first)
            if (maskRow[first] != 0 && mapping.Land(row, first, xi, yi)) {
                take(xi, yi);
                break;
            }
        for (int32_t last = w - 1; last > first; --last)
            if (maskRow[last] != 0 && mapping.Land(row, last, xi, yi)) {
                take(xi, yi);
                break;
            }
    }
    return box;
}

// The result's picture and mask, which the mapped pixels and the filled holes are written into.
struct Target {
    uint8_t* mask = nullptr;
    size_t maskStride = 0;
    uint8_t* pixels = nullptr;
    size_t pixelStride = 0;
    int32_t width = 0, height = 0;  // the box

    uint8_t* MaskAt(int32_t x, int32_t y)
    {
        return mask + maskStride * static_cast<size_t>(y) + static_cast<size_t>(x);
    }
    // Outside the box nothing is ever set: unset and black.
    uint8_t MaskOrZero(int32_t x, int32_t y) const
    {
        return x < 0 || y < 0 || x >= width || y >= height
                   ? 0
                   : mask[maskStride * static_cast<size_t>(y) + static_cast<size_t>(x)];
    }
    template <size_t PixelBytes>
    uint8_t* PixelAt(int32_t x, int32_t y)
    {
        return pixels + pixelStride * static_cast<size_t>(y) + PixelBytes * static_cast<size_t>(x);
    }
};

// Forward mapping of the shown pixels into the target, offset by the box's corner.
template <size_t PixelBytes>
class PixelMapper {
public:
    PixelMapper(const Mapping& mapping, const DibLayout& layout, const uint8_t* picture, const DibLayout& maskLayout,
                const uint8_t* mask, Target& target, const Box& box)
        : m_mapping(mapping), m_layout(layout), m_picture(picture), m_maskLayout(maskLayout), m_mask(mask),
          m_target(target), m_box(box)
    {}

    // Source pixels [x0, x1) of row r, left to right.
    void MapRun(int32_t r, int32_t x0, int32_t x1) { MapRunAvoiding(r, x0, x1, {}); }

    // Where the shown pixels of row r land, as sorted keys; none past the last row.
    std::vector<uint64_t> Landings(int32_t r) const
    {
        std::vector<uint64_t> keys;
        if (r >= m_layout.height)
            return keys;
        const Mapping::Row row = m_mapping.RowOf(r);
        const uint8_t* maskRow = m_maskLayout.Row(m_mask, r);
        for (int32_t x = 0; x < m_layout.width; ++x) {
            int32_t xi, yi;
            if (maskRow[x] != 0 && m_mapping.Land(row, x, xi, yi))
                keys.push_back(KeyOf(xi, yi));
        }
        std::ranges::sort(keys);
        return keys;
    }

    // MapRun leaving alone the pixels whose keys are in taken (sorted).
    void MapRunAvoiding(int32_t r, int32_t x0, int32_t x1, const std::vector<uint64_t>& taken)
    {
        const Mapping::Row row = m_mapping.RowOf(r);
        const uint8_t* maskRow = m_maskLayout.Row(m_mask, r);
        const uint8_t* pixelRow = m_layout.Row(m_picture, r);
        // Locals: stores through byte pointers would otherwise make the compiler reload every
        // member on each pixel.
        uint8_t* const targetMask = m_target.mask;
        uint8_t* const targetPixels = m_target.pixels;
        const size_t maskStride = m_target.maskStride;
        const size_t pixelStride = m_target.pixelStride;
        const int32_t left = m_box.minX, bottom = m_box.minY;
        for (int32_t x = x0; x < x1; ++x) {
            const uint8_t m = maskRow[x];
            int32_t xi, yi;
            if (m == 0 || !m_mapping.Land(row, x, xi, yi))
                continue;
            if (!taken.empty() && std::ranges::binary_search(taken, KeyOf(xi, yi)))
                continue;
            // Every pixel that lands lies in the box.
            const auto bx = static_cast<size_t>(xi - left);
            const auto by = static_cast<size_t>(yi - bottom);
            targetMask[maskStride * by + bx] = m;
            uint8_t* out = targetPixels + pixelStride * by + PixelBytes * bx;
            for (size_t b = 0; b < PixelBytes; ++b)
                out[b] = pixelRow[PixelBytes * static_cast<size_t>(x) + b];
        }
    }

private:
    static uint64_t KeyOf(int32_t xi, int32_t yi)
    {
        return static_cast<uint64_t>(static_cast<uint32_t>(yi)) << 32 | static_cast<uint32_t>(xi);
    }

    const Mapping& m_mapping;
    const DibLayout& m_layout;
    const uint8_t* m_picture;
    const DibLayout& m_maskLayout;
    const uint8_t* m_mask;
    Target& m_target;
    Box m_box;
};

// Where two source pixels land on the same pixel, the later one in row order wins. Row order
// scatters the writes of a turned picture over the whole result, one cache miss per pixel; small
// tiles keep them together. At natural size only neighbouring source pixels can land together
// (any other two land at least 1.4 apart in x or in y), and tiles whose columns shift left by
// one on each row visit every pair of neighbours in row order: the result is the same.
constexpr int32_t kBand = 32;
constexpr int32_t kChunk = 64;

// Rows [begin, end) but leftOut in tiles; begin starts a band of tiles.
template <size_t PixelBytes>
void MapTiledRows(PixelMapper<PixelBytes>& mapper, int32_t w, int32_t begin, int32_t end, int32_t leftOut)
{
    for (int32_t r0 = begin; r0 < end; r0 += kBand) {
        const int32_t rEnd = std::min(end, r0 + kBand);
        for (int32_t start = 0; start < w + kBand; start += kChunk)
            for (int32_t r = r0; r < rEnd; ++r) {
                const int32_t shift = r - r0;
                const int32_t x0 = std::max(0, start - shift);
                const int32_t x1 = std::min(w, start + kChunk - shift);
                if (x0 < x1 && r != leftOut)
                    mapper.MapRun(r, x0, x1);
            }
    }
}

// A rotation of a photograph maps millions of pixels; a few threads share them.
constexpr unsigned kMostMappingThreads = 4;

// At natural size the bands of tiles are shared out on a few threads in runs of whole bands.
// Only neighbouring rows land together, so two runs meet only at their seams: each run but the
// first leaves out its first row, mapped once every run is done without the pixels that the
// row after it took (that later row wins there, as in row order).
template <size_t PixelBytes>
void MapRowsTogether(PixelMapper<PixelBytes>& mapper, const DibLayout& layout)
{
    const int32_t w = layout.width;
    const int32_t bands = (layout.height + kBand - 1) / kBand;
    const auto threads = static_cast<int32_t>(std::min<unsigned>(
        static_cast<unsigned>(bands), std::clamp(std::thread::hardware_concurrency(), 1u, kMostMappingThreads)));
    const auto run = [&](int32_t t) {
        const int32_t begin = bands * t / threads * kBand;
        const int32_t end = std::min(layout.height, bands * (t + 1) / threads * kBand);
        MapTiledRows(mapper, w, begin, end, t == 0 ? -1 : begin);
    };
    std::vector<int32_t> seams;
    {
        std::vector<std::jthread> workers;
        for (int32_t t = 1; t < threads; ++t) {
            seams.push_back(bands * t / threads * kBand);
            workers.emplace_back(run, t);
        }
        run(0);
    }
    for (const int32_t seam : seams)
        mapper.MapRunAvoiding(seam, 0, w, mapper.Landings(seam + 1));
}

template <size_t PixelBytes>
void MapShownPixels(PixelMapper<PixelBytes>& mapper, const DibLayout& layout, int scale)
{
    if (scale != 100) {
        for (int32_t r = 0; r < layout.height; ++r)
            mapper.MapRun(r, 0, layout.width);
        return;
    }
    MapRowsTogether(mapper, layout);
}

// A hole is closed when two opposite neighbours are set.
bool HasOppositeSetNeighbours(const Target& t, int32_t x, int32_t y)
{
    const auto set = [&](int32_t dx, int32_t dy) { return t.MaskOrZero(x + dx, y + dy) != 0; };
    return (set(-1, -1) && set(1, 1)) || (set(0, -1) && set(0, 1)) || (set(1, -1) && set(-1, 1)) ||
           (set(-1, 0) && set(1, 0));
}

constexpr int32_t kNeighbours[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

bool Inside(const Target& t, int32_t x, int32_t y)
{
    return x >= 0 && y >= 0 && x < t.width && y < t.height;
}

// True colour: the mean of the neighbours that are not black, whatever their mask says.
void FillTrueColourHole(Target& t, int32_t x, int32_t y)
{
    unsigned sum[3] = {0, 0, 0};
    unsigned count = 0;
    for (const auto& n : kNeighbours) {
        if (!Inside(t, x + n[0], y + n[1]))
            continue;
        const uint8_t* px = t.PixelAt<3>(x + n[0], y + n[1]);
        if (px[0] == 0 && px[1] == 0 && px[2] == 0)
            continue;
        sum[0] += px[0];
        sum[1] += px[1];
        sum[2] += px[2];
        ++count;
    }
    if (count == 0)
        return;
    uint8_t* hole = t.PixelAt<3>(x, y);
    for (int ch = 0; ch < 3; ++ch)
        hole[ch] = static_cast<uint8_t>(sum[ch] / count);
}

// Palette form: the palette index nearest to the mean colour of the set neighbours.
void FillPaletteHole(Target& t, int32_t x, int32_t y, const CPalette& palette, const PaletteEntries& colours)
{
    unsigned red = 0, green = 0, blue = 0, count = 0;
    for (const auto& n : kNeighbours) {
        if (t.MaskOrZero(x + n[0], y + n[1]) == 0)
            continue;
        const PaletteEntry& e = colours[*t.PixelAt<1>(x + n[0], y + n[1])];
        red += e.red;
        green += e.green;
        blue += e.blue;
        ++count;
    }
    const uint32_t index = palette.GetNearestPaletteIndex(RGB(
        static_cast<uint8_t>(red / count), static_cast<uint8_t>(green / count), static_cast<uint8_t>(blue / count)));
    *t.PixelAt<1>(x, y) = index == CPalette::kInvalidIndex ? 0 : static_cast<uint8_t>(index);
}

inline uint64_t Load8(const uint8_t* p)
{
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline bool HasNoZeroByte(uint64_t v)
{
    return ((v - 0x0101010101010101u) & ~v & 0x8080808080808080u) == 0;
}

// True when none of the eight pixels from (x, y) can be a hole to fill: all are set, or none of
// them nor any of their neighbours is (the mask as it stands now, with the fills made so far).
// Needs a neighbour on every side of the eight.
bool EightNeedNoFilling(Target& t, int32_t x, int32_t y)
{
    if (HasNoZeroByte(Load8(t.MaskAt(x, y))))
        return true;
    uint64_t any = 0;
    for (int32_t dy = -1; dy <= 1; ++dy)
        any |= Load8(t.MaskAt(x - 1, y + dy)) | Load8(t.MaskAt(x + 1, y + dy));
    return any == 0;
}

// HasOppositeSetNeighbours for a pixel with neighbours on every side.
bool InnerHasOppositeSetNeighbours(const uint8_t* m, size_t stride)
{
    const uint8_t* above = m - stride;
    const uint8_t* below = m + stride;
    return (above[-1] && below[1]) || (above[0] && below[0]) || (above[1] && below[-1]) || (m[-1] && m[1]);
}

// FillTrueColourHole for a pixel with neighbours on every side.
void FillInnerTrueColourHole(uint8_t* hole, size_t stride)
{
    unsigned sum[3] = {0, 0, 0};
    unsigned count = 0;
    const auto take = [&](const uint8_t* px) {
        if (px[0] == 0 && px[1] == 0 && px[2] == 0)
            return;
        sum[0] += px[0];
        sum[1] += px[1];
        sum[2] += px[2];
        ++count;
    };
    for (const uint8_t* row : {hole - stride, hole, hole + stride}) {
        take(row - 3);
        if (row != hole)
            take(row);
        take(row + 3);
    }
    if (count == 0)
        return;
    for (int ch = 0; ch < 3; ++ch)
        hole[ch] = static_cast<uint8_t>(sum[ch] / count);
}

// In place, row by row: a hole filled earlier counts as a set neighbour for later ones.
void FillHoles(Target& t, DibForm form, const CPalette& palette)
{
    PaletteEntries colours{};
    palette.GetPaletteEntries(0, CPalette::kMaxEntries, colours.data());
    const bool trueColour = form != DibForm::Palette;
    for (int32_t y = 0; y < t.height; ++y) {
        const bool innerRow = y > 0 && y + 1 < t.height;
        for (int32_t x = 0; x < t.width; ++x) {
            if (innerRow && x > 0 && x + 9 <= t.width && EightNeedNoFilling(t, x, y)) {
                x += 7;
                continue;
            }
            uint8_t* m = t.MaskAt(x, y);
            if (*m != 0)
                continue;
            const bool inner = innerRow && x > 0 && x + 1 < t.width;
            if (!(inner ? InnerHasOppositeSetNeighbours(m, t.maskStride) : HasOppositeSetNeighbours(t, x, y)))
                continue;
            *m = 255;
            if (!trueColour)
                FillPaletteHole(t, x, y, palette, colours);
            else if (inner)
                FillInnerTrueColourHole(t.PixelAt<3>(x, y), t.pixelStride);
            else
                FillTrueColourHole(t, x, y);
        }
    }
}

MaskedPicture NewResult(const DibBlock& picture, const DibLayout& layout, const DibBlock& mask, const Box& box)
{
    MaskedPicture out;
    out.mask = DibNewLike8(mask, box.Width(), box.Height());
    out.picture = layout.IsPalette() ? DibNewLike8(picture, box.Width(), box.Height())
                                     : DibNewLike24(picture, box.Width(), box.Height());
    if (out.picture && !layout.IsPalette())
        WriteLE32(out.picture.Data() + 36, 0);  // no gap before the rows of the new block
    return out;
}

MaskedPicture UnchangedCopies(const DibBlock& picture, const DibBlock& mask)
{
    MaskedPicture out{DibDuplicate(picture), DibDuplicate(mask)};
    if (!out.picture || !out.mask)
        return {};
    return out;
}
}  // namespace

MaskedPicture DibRotateMasked(const DibBlock& picture, const DibBlock& mask, const CPalette& palette, int scale,
                              int angle, bool fill)
{
    const auto layout = DibLayoutOf(picture);
    if (!layout)
        return UnchangedCopies(picture, mask);
    const auto maskLayout = DibLayoutOf(mask);
    if (!maskLayout || !maskLayout->IsPalette() || maskLayout->width != layout->width ||
        maskLayout->height != layout->height)
        return {};

    const double s = scale * 0.01;
    const double side = (std::hypot(layout->width, layout->height) + 1.0) * s;
    // A side of 1 or less receives no pixel; NaN and huge sides are refused like a failed allocation.
    if (!(side < static_cast<double>(DibBlock::kMaxBytes)))
        return {};
    if (side < 2)
        return UnchangedCopies(picture, mask);

    const Mapping mapping(*layout, s, angle * kRadiansPerDegree, static_cast<int32_t>(side));
    const Box box = FindBox(mapping, *maskLayout, mask.Data(), static_cast<int32_t>(side));
    if (box.IsEmpty())
        return UnchangedCopies(picture, mask);
    MaskedPicture out = NewResult(picture, *layout, mask, box);
    const auto outLayout = DibLayoutOf(out.picture);
    const auto outMaskLayout = DibLayoutOf(out.mask);
    if (!outLayout || !outMaskLayout)
        return {};
    Target target{outMaskLayout->Row(out.mask.Data(), 0),
                  outMaskLayout->stride,
                  outLayout->Row(out.picture.Data(), 0),
                  outLayout->stride,
                  box.Width(),
                  box.Height()};
    if (layout->IsPalette()) {
        PixelMapper<1> mapper(mapping, *layout, picture.Data(), *maskLayout, mask.Data(), target, box);
        MapShownPixels(mapper, *layout, scale);
    } else {
        PixelMapper<3> mapper(mapping, *layout, picture.Data(), *maskLayout, mask.Data(), target, box);
        MapShownPixels(mapper, *layout, scale);
    }

    if (fill) {
        CPalette own;
        const CPalette* colours = &palette;
        if (layout->IsPalette() && palette.IsEmpty()) {
            DibCreatePalette(picture, own);
            colours = &own;
        }
        FillHoles(target, layout->form, *colours);
    }
    return out;
}

DisplaySize RotatedDisplaySize(int32_t displayWidth, int32_t naturalWidth, int32_t newWidth, int32_t newHeight,
                               int32_t limitWidth, int32_t limitHeight)
{
    if (naturalWidth <= 0 || newWidth <= 0 || newHeight <= 0)
        return {newWidth, newHeight};
    float q = static_cast<float>(displayWidth) / static_cast<float>(naturalWidth);
    if (static_cast<int32_t>(newWidth * q) > limitWidth)
        q = static_cast<float>(limitWidth) / static_cast<float>(newWidth);
    if (static_cast<int32_t>(newHeight * q) > limitHeight)
        q = static_cast<float>(limitHeight) / static_cast<float>(newHeight);
    return {static_cast<int32_t>(newWidth * q), static_cast<int32_t>(newHeight * q)};
}
