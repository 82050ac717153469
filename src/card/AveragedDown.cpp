#include "card/AveragedDown.h"

#include <algorithm>
#include <cstring>

namespace {

// The bounds of target index i's run of source indices are entries i and i + 1; with
// count >= steps no run is empty.
std::vector<int32_t> RunBounds(int32_t first, int32_t count, int32_t steps)
{
    std::vector<int32_t> bounds = NearestIndices(first, count, steps);
    bounds.push_back(first + count);
    return bounds;
}

struct RunSum {
    uint64_t red = 0, green = 0, blue = 0, shown = 0;
};

// Which pixels of a source row may be hidden: most photographs hide none, and their rows are
// summed without looking at the mask.
enum class RowMasking { AllShown, Masked, Patterned, MaskedAndPatterned };

// Adds one source row to the sums of the target pixels whose runs it crosses; the kind of
// picture and of masking are template arguments so the loop over the pixels has no branch but
// the mask's.
template <bool Palette, RowMasking Masking>
void AddRowToRuns(const ShownSources& sources, const uint8_t* pictureRow, const uint8_t* maskRow,
                  const uint8_t* patternRow, const std::vector<int32_t>& columns, std::vector<RunSum>& sums)
{
    for (size_t i = 0; i < sums.size(); ++i) {
        uint32_t red = 0, green = 0, blue = 0, shown = 0;
        const auto end = static_cast<size_t>(columns[i + 1]);
        for (auto x = static_cast<size_t>(columns[i]); x < end; ++x) {
            if constexpr (Masking != RowMasking::AllShown) {
                constexpr bool checkMask = Masking != RowMasking::Patterned;
                constexpr bool checkPattern =
                    Masking == RowMasking::Patterned || Masking == RowMasking::MaskedAndPatterned;
                if ((checkMask && maskRow[x] == 0) || (checkPattern && patternRow[x] == 0))
                    continue;
            }
            if constexpr (Palette) {
                const QRgb colour = sources.table[pictureRow[x]];
                red += static_cast<uint32_t>(qRed(colour));
                green += static_cast<uint32_t>(qGreen(colour));
                blue += static_cast<uint32_t>(qBlue(colour));
            } else {
                red += pictureRow[3 * x + 2];
                green += pictureRow[3 * x + 1];
                blue += pictureRow[3 * x];
            }
            if constexpr (Masking != RowMasking::AllShown)
                ++shown;
        }
        if constexpr (Masking == RowMasking::AllShown)
            shown = static_cast<uint32_t>(end) - static_cast<uint32_t>(columns[i]);
        RunSum& sum = sums[i];
        sum.red += red;
        sum.green += green;
        sum.blue += blue;
        sum.shown += shown;
    }
}

using AddRow = void (*)(const ShownSources&, const uint8_t*, const uint8_t*, const uint8_t*,
                        const std::vector<int32_t>&, std::vector<RunSum>&);

template <bool Palette>
AddRow AddRowFor(RowMasking masking)
{
    switch (masking) {
    case RowMasking::AllShown: return AddRowToRuns<Palette, RowMasking::AllShown>;
    case RowMasking::Masked: return AddRowToRuns<Palette, RowMasking::Masked>;
    case RowMasking::Patterned: return AddRowToRuns<Palette, RowMasking::Patterned>;
    case RowMasking::MaskedAndPatterned: break;
    }
    return AddRowToRuns<Palette, RowMasking::MaskedAndPatterned>;
}

bool HasZero(const uint8_t* row, int32_t first, int32_t end)
{
    return std::memchr(row + first, 0, static_cast<size_t>(end - first)) != nullptr;
}

RowMasking MaskingOf(const uint8_t* maskRow, const uint8_t* patternRow, int32_t first, int32_t end)
{
    // A clip shown throughout has no mask rows.
    if (patternRow != nullptr && HasZero(patternRow, first, end))
        return maskRow != nullptr ? RowMasking::MaskedAndPatterned : RowMasking::Patterned;
    return maskRow != nullptr && HasZero(maskRow, first, end) ? RowMasking::Masked : RowMasking::AllShown;
}

// The wholly shown true-colour rows of one band of target pixels, summed byte by byte over the
// source columns: adding whole rows is one plain loop the compiler vectorises, and the runs are
// then summed once per band instead of once per row.
class ShownRowSums {
public:
    ShownRowSums(int32_t first, int32_t end) : m_first(first), m_bytes(3 * static_cast<size_t>(end - first)) {}

    void Add(const uint8_t* pictureRow)
    {
        const uint8_t* in = pictureRow + 3 * static_cast<size_t>(m_first);
        uint32_t* sum = m_bytes.data();
        const size_t count = m_bytes.size();
        for (size_t k = 0; k < count; ++k)
            sum[k] += in[k];
        ++m_rows;
    }

    // Adds the band's rows to the sums of the runs and empties the band.
    void MoveInto(const std::vector<int32_t>& columns, std::vector<RunSum>& sums)
    {
        if (m_rows == 0)
            return;
        for (size_t i = 0; i < sums.size(); ++i) {
            uint64_t red = 0, green = 0, blue = 0;
            const size_t end = 3 * static_cast<size_t>(columns[i + 1] - m_first);
            for (size_t k = 3 * static_cast<size_t>(columns[i] - m_first); k < end; k += 3) {
                blue += m_bytes[k];
                green += m_bytes[k + 1];
                red += m_bytes[k + 2];
            }
            RunSum& sum = sums[i];
            sum.red += red;
            sum.green += green;
            sum.blue += blue;
            sum.shown += uint64_t{m_rows} * static_cast<uint64_t>(columns[i + 1] - columns[i]);
        }
        std::fill(m_bytes.begin(), m_bytes.end(), 0);
        m_rows = 0;
    }

private:
    int32_t m_first;
    std::vector<uint32_t> m_bytes;  // at most 255 per row of a picture of at most 65535 rows
    uint32_t m_rows = 0;
};

// One band's sums as target pixels.
void WriteMeans(const std::vector<RunSum>& sums, const std::vector<int32_t>& columns, uint64_t runHeight, QRgb* out)
{
    for (size_t i = 0; i < sums.size(); ++i) {
        // A multiplication, not four divisions, per pixel: the sums never exceed 255 per source
        // pixel, so the rounded product stays within 0..255.
        const double perPixel =
            1.0 / static_cast<double>(runHeight * static_cast<uint64_t>(columns[i + 1] - columns[i]));
        const auto mean = [perPixel](uint64_t total) {
            return static_cast<int>(static_cast<double>(total) * perPixel + 0.5);
        };
        const RunSum& sum = sums[i];
        out[i] = qRgba(mean(sum.red), mean(sum.green), mean(sum.blue), mean(sum.shown * 255));
    }
}

}  // namespace

QImage AveragedDown(const ShownSources& sources, const CClipDIB2& clip, const QRect& source, const QSize& target)
{
    if (target.isEmpty() || target.width() > source.width() || target.height() > source.height())
        return {};
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    const std::vector<int32_t> columns = RunBounds(source.x(), source.width(), target.width());
    const std::vector<int32_t> lines = RunBounds(source.y(), source.height(), target.height());
    const uint8_t* picture = clip.Dib().Data();
    const uint8_t* mask = sources.mask ? clip.ShownMask()->Data() : nullptr;
    const uint8_t* pattern = sources.pattern ? clip.Pattern().Data() : nullptr;
    const int32_t height = sources.picture.height;
    const bool palette = sources.picture.IsPalette();
    bool allShown = true;
    std::vector<RunSum> sums(static_cast<size_t>(target.width()));
    ShownRowSums shownRows(columns.front(), palette ? columns.front() : columns.back());
    for (int32_t j = 0; j < target.height(); ++j) {
        std::fill(sums.begin(), sums.end(), RunSum{});
        const int32_t firstLine = lines[static_cast<size_t>(j)];
        const int32_t endLine = lines[static_cast<size_t>(j) + 1];
        for (int32_t line = firstLine; line < endLine; ++line) {
            // Lines count from the top; block rows from the bottom. The pattern's top row lines
            // up with the picture's top row.
            const uint8_t* pictureRow = sources.picture.Row(picture, height - 1 - line);
            const uint8_t* maskRow = mask ? sources.mask->Row(mask, height - 1 - line) : nullptr;
            const uint8_t* patternRow =
                pattern ? sources.pattern->Row(pattern, sources.pattern->height - 1 - line) : nullptr;
            const RowMasking masking = MaskingOf(maskRow, patternRow, columns.front(), columns.back());
            allShown = allShown && masking == RowMasking::AllShown;
            if (!palette && masking == RowMasking::AllShown) {
                shownRows.Add(pictureRow);
                continue;
            }
            const AddRow addRow = palette ? AddRowFor<true>(masking) : AddRowFor<false>(masking);
            addRow(sources, pictureRow, maskRow, patternRow, columns, sums);
        }
        shownRows.MoveInto(columns, sums);
        WriteMeans(sums, columns, static_cast<uint64_t>(endLine - firstLine),
                   reinterpret_cast<QRgb*>(image.scanLine(j)));
    }
    if (allShown)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}
