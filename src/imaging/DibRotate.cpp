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
void MapShownPixels(WorkArea& work, const DibLayout& layout, const uint8_t* picture, const DibLayout& maskLayout,
                    const uint8_t* mask, double s, double angle)
{
    const double sn = std::sin(angle);
    const double cs = std::cos(angle);
    const int32_t w = layout.width;
    const int32_t cx = w / 2;
    const int32_t cy = layout.height / 2;
    const double c = work.side / 2;
    std::vector<double> columnCos(static_cast<size_t>(w));
    std::vector<double> columnSin(static_cast<size_t>(w));
    for (int32_t x = 0; x < w; ++x) {
        columnCos[static_cast<size_t>(x)] = (x - cx) * cs;
        columnSin[static_cast<size_t>(x)] = (x - cx) * sn;
    }
    // Locals throughout: stores through byte pointers would otherwise make the compiler reload
    // every member on each pixel.
    const int32_t side = work.side;
    const size_t pitch = work.pitch;
    uint8_t* const workMask = work.mask.Data();
    uint8_t* const workPicture = work.picture.Data();
    int32_t minX = work.minX, maxX = work.maxX, minY = work.minY, maxY = work.maxY;
    for (int32_t r = 0; r < layout.height; ++r) {
        const int32_t dy = r - cy;
        const double rowSin = dy * sn;
        const double rowCos = dy * cs;
        const uint8_t* maskRow = maskLayout.Row(mask, r);
        const uint8_t* pixelRow = layout.Row(picture, r);
        for (int32_t x = 0; x < w; ++x) {
            const uint8_t m = maskRow[x];
            if (m == 0)
                continue;
            const auto i = static_cast<size_t>(x);
            const int32_t xi = RoundHalfUp((columnCos[i] - rowSin) * s + c);
            const int32_t yi = RoundHalfUp((rowCos + columnSin[i]) * s + c);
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
    }
    work.minX = minX;
    work.maxX = maxX;
    work.minY = minY;
    work.maxY = maxY;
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

// In place, row by row: a hole filled earlier counts as a set neighbour for later ones.
void FillHoles(WorkArea& work, DibForm form, const CPalette& palette)
{
    PaletteEntries colours{};
    palette.GetPaletteEntries(0, CPalette::kMaxEntries, colours.data());
    for (int32_t y = work.minY; y <= work.maxY; ++y)
        for (int32_t x = work.minX; x <= work.maxX; ++x) {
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
        MapShownPixels<1>(work, *layout, picture.Data(), *maskLayout, mask.Data(), s, angle * kRadiansPerDegree);
    else
        MapShownPixels<3>(work, *layout, picture.Data(), *maskLayout, mask.Data(), s, angle * kRadiansPerDegree);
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
