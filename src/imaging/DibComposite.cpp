#include "imaging/DibComposite.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "imaging/DibLayout.h"
#include "imaging/DibPalette.h"

namespace {
// An 8-bit block's rows; masks and patterns may carry any table, so only their rows are checked.
struct ByteRows {
    const uint8_t* dib = nullptr;
    DibLayout layout;
    const uint8_t* Row(int32_t r) const { return layout.Row(dib, r); }
};

std::optional<ByteRows> ByteRowsOf(const DibBlock* block)
{
    if (!block)
        return std::nullopt;
    const auto layout = DibLayoutOf(*block);
    if (!layout || !layout->IsPalette())
        return std::nullopt;
    return ByteRows{block->Data(), *layout};
}

// The part of the canvas the clip's rectangle covers, in canvas columns [x0, x1) and lines
// [y0, y1) counted from the top.
struct Span {
    int64_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool IsEmpty() const { return x0 >= x1 || y0 >= y1; }
};

Span Intersect(const DibLayout& canvas, const RECT& rect)
{
    Span s;
    s.x0 = std::max<int64_t>(rect.left, 0);
    s.x1 = std::min<int64_t>(rect.right, canvas.width);
    s.y0 = std::max<int64_t>(rect.top, 0);
    s.y1 = std::min<int64_t>(rect.bottom, canvas.height);
    return s;
}

// Nearest-pixel selection, as the screen draws a clip: offset i of a run `shown` long takes
// source index floor(i * natural / shown).
int64_t SourceIndex(int64_t i, int64_t natural, int64_t shown)
{
    return i * natural / shown;
}

// The colour of every index of a palette picture, read once.
PaletteEntries PictureColours(const DibBlock& picture, const CPalette* palette)
{
    PaletteEntries colours{};
    CPalette own;
    if (!palette || palette->IsEmpty()) {
        DibCreatePalette(picture, own);
        palette = &own;
    }
    palette->GetPaletteEntries(0, CPalette::kMaxEntries, colours.data());
    return colours;
}
}  // namespace

int DibCompositeClip(DibBlock& canvas, const CompositeClip& clip, const CPalette& canvasPalette)
{
    const auto target = DibLayoutOf(canvas);
    if (!target)
        return 0;
    if (!clip.picture)
        return 1;
    const auto source = DibLayoutOf(*clip.picture);
    const auto mask = clip.allShown ? std::nullopt : ByteRowsOf(clip.mask);
    if (!source || (!mask && !clip.allShown) || (target->IsPalette() && !source->IsPalette()))
        return 1;
    const auto pattern = ByteRowsOf(clip.pattern);
    if (clip.pattern && !pattern)
        return 1;

    int32_t readableWidth = mask ? std::min(source->width, mask->layout.width) : source->width;
    int32_t readableHeight = mask ? std::min(source->height, mask->layout.height) : source->height;
    if (pattern) {
        readableWidth = std::min(readableWidth, pattern->layout.width);
        readableHeight = std::min(readableHeight, pattern->layout.height);
    }
    const Span span = Intersect(*target, clip.rect);
    const int64_t shownWidth = int64_t{clip.rect.right} - clip.rect.left;
    const int64_t shownHeight = int64_t{clip.rect.bottom} - clip.rect.top;
    if (span.IsEmpty() || shownWidth <= 0 || shownHeight <= 0)
        return 1;
    // Source column of each canvas column, or -1 where the blocks read hold no such column.
    std::vector<int32_t> columns(static_cast<size_t>(span.x1 - span.x0));
    for (int64_t x = span.x0; x < span.x1; ++x) {
        const int64_t column = SourceIndex(x - clip.rect.left, source->width, shownWidth);
        columns[static_cast<size_t>(x - span.x0)] = column < readableWidth ? static_cast<int32_t>(column) : -1;
    }

    std::array<uint8_t, 256> nearest{};
    PaletteEntries colours{};
    if (source->IsPalette()) {
        colours = PictureColours(*clip.picture, clip.palette);
        if (target->IsPalette()) {
            for (size_t i = 0; i < colours.size(); ++i) {
                const uint32_t index =
                    canvasPalette.GetNearestPaletteIndex(RGB(colours[i].red, colours[i].green, colours[i].blue));
                nearest[i] = index == CPalette::kInvalidIndex ? 0 : static_cast<uint8_t>(index);
            }
        }
    }

    const uint8_t* pictureDib = clip.picture->Data();
    uint8_t* canvasDib = canvas.Data();
    for (int64_t y = span.y0; y < span.y1; ++y) {
        // Lines count from the top of the rectangle; DIB rows from the bottom of the picture.
        // Mask and pattern rows are matched from the bottom too.
        const int64_t line = SourceIndex(y - clip.rect.top, source->height, shownHeight);
        const auto row = static_cast<int32_t>(source->height - 1 - line);
        if (row >= readableHeight)
            continue;
        const uint8_t* pictureRow = source->Row(pictureDib, row);
        const uint8_t* maskRow = mask ? mask->Row(row) : nullptr;
        const uint8_t* patternRow = pattern ? pattern->Row(row) : nullptr;
        uint8_t* canvasRow = target->Row(canvasDib, static_cast<int32_t>(target->height - 1 - y));
        for (int64_t x = span.x0; x < span.x1; ++x) {
            const int32_t column = columns[static_cast<size_t>(x - span.x0)];
            if (column < 0)
                continue;
            const auto px = static_cast<size_t>(column);
            if ((maskRow && maskRow[px] == 0) || (patternRow && patternRow[px] == 0))
                continue;
            const auto cx = static_cast<size_t>(x);
            if (target->IsPalette()) {
                canvasRow[cx] = nearest[pictureRow[px]];
            } else if (source->IsPalette()) {
                const PaletteEntry& e = colours[pictureRow[px]];
                canvasRow[3 * cx] = e.blue;
                canvasRow[3 * cx + 1] = e.green;
                canvasRow[3 * cx + 2] = e.red;
            } else {
                std::memcpy(canvasRow + 3 * cx, pictureRow + 3 * px, 3);
            }
        }
    }
    return 1;
}
