#include "imaging/DibRotate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "imaging/ByteOrder.h"
#include "imaging/DibCreate.h"
#include "imaging/DibLayout.h"
#include "imaging/DibPalette.h"

namespace {
constexpr double kRadiansPerDegree = 0.017453292522222223;


// The square work area. It is one pixel wider and taller than the side F the mapping writes
// into, so the hole filling can read the right and upper neighbours of the outermost pixels
// without leaving the buffer; that margin stays zero (unset, black).
struct WorkArea {
    int32_t side = 0;  // F
    size_t pitch = 0;  // F + 1
    size_t bytesPerPixel = 1;
    DibBlock mask;  // zeroed work bytes, not DIBs
    DibBlock picture;
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;

    size_t Offset(int32_t x, int32_t y) const { return pitch * static_cast<size_t>(y) + static_cast<size_t>(x); }
    uint8_t* MaskAt(int32_t x, int32_t y) { return mask.Data() + Offset(x, y); }
    const uint8_t* MaskAt(int32_t x, int32_t y) const { return mask.Data() + Offset(x, y); }
    uint8_t* PixelAt(int32_t x, int32_t y) { return picture.Data() + Offset(x, y) * bytesPerPixel; }
    const uint8_t* PixelAt(int32_t x, int32_t y) const { return picture.Data() + Offset(x, y) * bytesPerPixel; }
    bool IsEmpty() const { return minX > maxX || minY > maxY; }
};

bool MakeWorkArea(WorkArea& work, int32_t side, size_t bytesPerPixel)
{
    const auto pitch = static_cast<uint64_t>(side) + 1;
    const uint64_t pixels = pitch * pitch;
    if (pixels * (1 + bytesPerPixel) > DibBlock::kMaxBytes)
        return false;
    work.side = side;
    work.pitch = static_cast<size_t>(pitch);
    work.bytesPerPixel = bytesPerPixel;
    work.mask = DibBlock::Allocate(static_cast<size_t>(pixels));
    work.picture = DibBlock::Allocate(static_cast<size_t>(pixels) * bytesPerPixel);
    work.minX = work.minY = side;
    work.maxX = work.maxY = 0;
    return work.mask && work.picture;
}

int32_t RoundHalfUp(double v)
{
    const auto i = static_cast<int32_t>(v);
    return i + static_cast<int32_t>(v - i >= 0.5);
}

// Forward mapping of every shown source pixel; the bounding box is kept as pixels land (the
// work mask is only ever set to non-zero values, so this equals scanning it afterwards).
template <size_t PixelBytes>
class PixelMapper {
public:
    PixelMapper(WorkArea& work, const DibLayout& layout, const uint8_t* picture, const DibLayout& maskLayout,
                const uint8_t* mask, double s, double angle)
        : m_layout(layout), m_picture(picture), m_maskLayout(maskLayout), m_mask(mask), m_s(s),
          m_sn(std::sin(angle)), m_cs(std::cos(angle)), m_cx(layout.width / 2), m_cy(layout.height / 2),
          m_c(work.side / 2), m_side(work.side), m_pitch(work.pitch), m_workMask(work.mask.Data()),
          m_workPicture(work.picture.Data()), m_minX(work.minX), m_maxX(work.maxX), m_minY(work.minY),
          m_maxY(work.maxY), m_columnCos(static_cast<size_t>(layout.width)),
          m_columnSin(static_cast<size_t>(layout.width))
    {
        for (int32_t x = 0; x < layout.width; ++x) {
            m_columnCos[static_cast<size_t>(x)] = (x - m_cx) * m_cs;
            m_columnSin[static_cast<size_t>(x)] = (x - m_cx) * m_sn;
        }
    }

    // Source pixels [x0, x1) of row r, left to right.
    void MapRun(int32_t r, int32_t x0, int32_t x1)
    {
        const int32_t dy = r - m_cy;
        const double rowSin = dy * m_sn;
        const double rowCos = dy * m_cs;
        const uint8_t* maskRow = m_maskLayout.Row(m_mask, r);
        const uint8_t* pixelRow = m_layout.Row(m_picture, r);
        // Locals: stores through byte pointers would otherwise make the compiler reload every
        // member on each pixel.
        const double s = m_s, c = m_c;
        const int32_t side = m_side;
        const size_t pitch = m_pitch;
        uint8_t* const workMask = m_workMask;
        uint8_t* const workPicture = m_workPicture;
        int32_t minX = m_minX, maxX = m_maxX, minY = m_minY, maxY = m_maxY;
        for (int32_t x = x0; x < x1; ++x) {
            const uint8_t m = maskRow[x];
            if (m == 0)
                continue;
            const auto i = static_cast<size_t>(x);
            const int32_t xi = RoundHalfUp((m_columnCos[i] - rowSin) * s + c);
            const int32_t yi = RoundHalfUp((rowCos + m_columnSin[i]) * s + c);
            if (xi <= 0 || xi >= side || yi <= 0 || yi >= side)
                continue;
            const size_t at = pitch * static_cast<size_t>(yi) + static_cast<size_t>(xi);
            workMask[at] = m;
            for (size_t b = 0; b < PixelBytes; ++b)
                workPicture[PixelBytes * at + b] = pixelRow[PixelBytes * i + b];
            minX = std::min(minX, xi);
            maxX = std::max(maxX, xi);
            minY = std::min(minY, yi);
            maxY = std::max(maxY, yi);
        }
        m_minX = minX;
        m_maxX = maxX;
        m_minY = minY;
        m_maxY = maxY;
    }

    void StoreBox(WorkArea& work) const
    {
        work.minX = m_minX;
        work.maxX = m_maxX;
        work.minY = m_minY;
        work.maxY = m_maxY;
    }

private:
    const DibLayout& m_layout;
    const uint8_t* m_picture;
    const DibLayout& m_maskLayout;
    const uint8_t* m_mask;
    double m_s, m_sn, m_cs;
    int32_t m_cx, m_cy;
    double m_c;
    int32_t m_side;
    size_t m_pitch;
    uint8_t* m_workMask;
    uint8_t* m_workPicture;
    int32_t m_minX, m_maxX, m_minY, m_maxY;
    std::vector<double> m_columnCos;
    std::vector<double> m_columnSin;
};

// Where two source pixels land on the same work pixel, the later one in row order wins. Row
// order scatters the writes of a turned picture over the whole work area, one cache miss per
// pixel; small tiles keep them together. At natural size only neighbouring source pixels can
// land together (any other two land at least 1.4 apart in x or in y), and tiles whose columns shift left
// by one on each row visit every pair of neighbours in row order: the result is the same.
template <size_t PixelBytes>
void MapShownPixels(WorkArea& work, const DibLayout& layout, const uint8_t* picture, const DibLayout& maskLayout,
                    const uint8_t* mask, int scale, double angle)
{
    PixelMapper<PixelBytes> mapper(work, layout, picture, maskLayout, mask, scale * 0.01, angle);
    const int32_t w = layout.width;
    if (scale != 100) {
        for (int32_t r = 0; r < layout.height; ++r)
            mapper.MapRun(r, 0, w);
    } else {
        constexpr int32_t kBand = 32;
        constexpr int32_t kChunk = 64;
        for (int32_t r0 = 0; r0 < layout.height; r0 += kBand) {
            const int32_t rEnd = std::min(layout.height, r0 + kBand);
            for (int32_t start = 0; start < w + kBand; start += kChunk)
                for (int32_t r = r0; r < rEnd; ++r) {
                    const int32_t shift = r - r0;
                    const int32_t x0 = std::max(0, start - shift);
                    const int32_t x1 = std::min(w, start + kChunk - shift);
                    if (x0 < x1)
                        mapper.MapRun(r, x0, x1);
                }
        }
    }
    mapper.StoreBox(work);
}

// A hole is closed when two opposite neighbours are set.
bool HasOppositeSetNeighbours(const WorkArea& work, int32_t x, int32_t y)
{
    const auto set = [&](int32_t dx, int32_t dy) { return *work.MaskAt(x + dx, y + dy) != 0; };
    return (set(-1, -1) && set(1, 1)) || (set(0, -1) && set(0, 1)) || (set(1, -1) && set(-1, 1)) ||
           (set(-1, 0) && set(1, 0));
}

constexpr int32_t kNeighbours[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// True colour: the mean of the neighbours that are not black, whatever their mask says.
void FillTrueColourHole(WorkArea& work, int32_t x, int32_t y)
{
    unsigned sum[3] = {0, 0, 0};
    unsigned count = 0;
    for (const auto& n : kNeighbours) {
        const uint8_t* px = work.PixelAt(x + n[0], y + n[1]);
        if (px[0] == 0 && px[1] == 0 && px[2] == 0)
            continue;
        sum[0] += px[0];
        sum[1] += px[1];
        sum[2] += px[2];
        ++count;
    }
    if (count == 0)
        return;
    uint8_t* hole = work.PixelAt(x, y);
    for (int ch = 0; ch < 3; ++ch)
        hole[ch] = static_cast<uint8_t>(sum[ch] / count);
}

// Palette form: the palette index nearest to the mean colour of the set neighbours.
void FillPaletteHole(WorkArea& work, int32_t x, int32_t y, const CPalette& palette, const PaletteEntries& colours)
{
    unsigned red = 0, green = 0, blue = 0, count = 0;
    for (const auto& n : kNeighbours) {
        if (*work.MaskAt(x + n[0], y + n[1]) == 0)
            continue;
        const PaletteEntry& e = colours[*work.PixelAt(x + n[0], y + n[1])];
        red += e.red;
        green += e.green;
        blue += e.blue;
        ++count;
    }
    const uint32_t index = palette.GetNearestPaletteIndex(RGB(static_cast<uint8_t>(red / count),
                                                              static_cast<uint8_t>(green / count),
                                                              static_cast<uint8_t>(blue / count)));
    *work.PixelAt(x, y) = index == CPalette::kInvalidIndex ? 0 : static_cast<uint8_t>(index);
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
bool EightNeedNoFilling(const WorkArea& work, int32_t x, int32_t y)
{
    if (HasNoZeroByte(Load8(work.MaskAt(x, y))))
        return true;
    uint64_t any = 0;
    for (int32_t dy = -1; dy <= 1; ++dy)
        any |= Load8(work.MaskAt(x - 1, y + dy)) | Load8(work.MaskAt(x + 1, y + dy));
    return any == 0;
}

// In place, row by row: a hole filled earlier counts as a set neighbour for later ones.
void FillHoles(WorkArea& work, DibForm form, const CPalette& palette)
{
    PaletteEntries colours{};
    palette.GetPaletteEntries(0, CPalette::kMaxEntries, colours.data());
    // Column 0 and row 0 are never set, and the area is one pixel wider and taller than the box
    // can reach, so every read below stays inside it.
    for (int32_t y = work.minY; y <= work.maxY; ++y)
        for (int32_t x = work.minX; x <= work.maxX; ++x) {
            if (x + 8 <= work.maxX + 1 && EightNeedNoFilling(work, x, y)) {
                x += 7;
                continue;
            }
            uint8_t* m = work.MaskAt(x, y);
            if (*m != 0 || !HasOppositeSetNeighbours(work, x, y))
                continue;
            *m = 255;
            if (form == DibForm::Palette)
                FillPaletteHole(work, x, y, palette, colours);
            else
                FillTrueColourHole(work, x, y);
        }
}

MaskedPicture Cropped(const WorkArea& work, const DibBlock& picture, const DibLayout& layout, const DibBlock& mask)
{
    const int32_t w = work.maxX - work.minX + 1;
    const int32_t h = work.maxY - work.minY + 1;
    MaskedPicture out;
    out.mask = DibNewLike8(mask, w, h);
    out.picture = layout.IsPalette() ? DibNewLike8(picture, w, h) : DibNewLike24(picture, w, h);
    if (out.picture && !layout.IsPalette())
        WriteLE32(out.picture.Data() + 36, 0);  // no gap before the rows of the new block
    const auto pictureLayout = DibLayoutOf(out.picture);
    const auto maskLayout = DibLayoutOf(out.mask);
    if (!pictureLayout || !maskLayout)
        return {};
    const size_t rowBytes = pictureLayout->rowBytes;
    for (int32_t y = 0; y < h; ++y) {
        std::memcpy(maskLayout->Row(out.mask.Data(), y), work.MaskAt(work.minX, work.minY + y), static_cast<size_t>(w));
        std::memcpy(pictureLayout->Row(out.picture.Data(), y), work.PixelAt(work.minX, work.minY + y), rowBytes);
    }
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
                              int angle, int fill)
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

    WorkArea work;
    if (!MakeWorkArea(work, static_cast<int32_t>(side), layout->bytesPerPixel))
        return {};
    if (layout->IsPalette())
        MapShownPixels<1>(work, *layout, picture.Data(), *maskLayout, mask.Data(), scale, angle * kRadiansPerDegree);
    else
        MapShownPixels<3>(work, *layout, picture.Data(), *maskLayout, mask.Data(), scale, angle * kRadiansPerDegree);
    if (work.IsEmpty())
        return UnchangedCopies(picture, mask);

    if (fill == 1) {
        CPalette own;
        const CPalette* colours = &palette;
        if (layout->IsPalette() && palette.IsEmpty()) {
            DibCreatePalette(picture, own);
            colours = &own;
        }
        FillHoles(work, layout->form, *colours);
    }
    return Cropped(work, picture, *layout, mask);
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
