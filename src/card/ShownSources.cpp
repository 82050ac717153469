/*
 * Gathers the layouts a clip is drawn from and refuses them unless their sizes and kinds agree, so
 * that row readers can index picture, mask and pattern by the same pixel. NearestIndices supplies
 * the source positions for scaling.
 */
#include "card/ShownSources.h"

namespace {

std::optional<ShownSources> SourcesOf(const CClipDIB2& clip)
{
    const auto picture = DibLayoutOf(clip.Dib());
    if (!picture)
        return std::nullopt;
    std::optional<DibLayout> mask;
    if (const DibBlock* block = clip.ShownMask()) {
        mask = DibLayoutOf(*block);
        if (!mask || !mask->IsPalette() || mask->width != picture->width || mask->height != picture->height)
            return std::nullopt;
    }
    ShownSources sources{*picture, mask, std::nullopt, {}};
    if (clip.PatternOn()) {
        const auto pattern = DibLayoutOf(clip.Pattern());
        // Unlike the mask, the pattern may be larger than the picture; it only has to cover it.
        if (!pattern || !pattern->IsPalette() || pattern->width < picture->width || pattern->height < picture->height)
            return std::nullopt;
        sources.pattern = pattern;
    }
    if (picture->IsPalette()) {
        const uint8_t* quad = clip.Dib().Data() + kColourTableOffset;
        // Colour table entries are stored blue, green, red, hence the reversed order.
        for (size_t i = 0; i < sources.table.size(); ++i, quad += 4)
            sources.table[i] = qRgb(quad[2], quad[1], quad[0]);
    }
    return sources;
}

}  // namespace

std::optional<ShownSources> SourcesCovering(const CClipDIB2& clip, const QRect& source)
{
    auto sources = SourcesOf(clip);
    const QRect whole(0, 0, clip.Width(), clip.Height());
    if (!sources || source.isEmpty() || !whole.contains(source) || sources->picture.width != clip.Width() ||
        sources->picture.height != clip.Height())
        return std::nullopt;
    return sources;
}

std::vector<int32_t> NearestIndices(int32_t first, int32_t count, int32_t steps)
{
    std::vector<int32_t> indices(static_cast<size_t>(steps));
    // The product is taken in 64 bits so it cannot overflow. With first 10, count 100 and steps 4
    // the indices are 10, 35, 60, 85.
    for (int32_t i = 0; i < steps; ++i)
        indices[static_cast<size_t>(i)] = first + static_cast<int32_t>(int64_t{i} * count / steps);
    return indices;
}
