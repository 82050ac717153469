#include "address/AddressFit.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Sizes are tried down to this before the last try is taken as it is.
constexpr double kSmallestSizeMm = 1.0;
constexpr double kShrinkStep = 0.95;
constexpr double kSqueezeStep = 0.05;

// The units from..to of a column, less the spaces at its ends.
std::pair<size_t, size_t> Trimmed(const UnitLine& units, size_t from, size_t to)
{
    while (from < to && units[from].space)
        ++from;
    while (to > from && units[to - 1].space)
        --to;
    return {from, to};
}

double UnitsLength(const UnitLine& units, size_t from, size_t to)
{
    const auto [first, last] = Trimmed(units, from, to);
    double length = 0;
    for (size_t i = first; i < last; ++i)
        length += LengthEm(units[i].cells);
    return length;
}

CellRun Join(const UnitLine& units, size_t from, size_t to)
{
    const auto [first, last] = Trimmed(units, from, to);
    CellRun cells;
    for (size_t i = first; i < last; ++i)
        cells.insert(cells.end(), units[i].cells.begin(), units[i].cells.end());
    return cells;
}

// The lengths of a line's columns in constant time: prefix sums and each boundary moved past
// the spaces at the column's ends.
class ColumnLengths {
public:
    explicit ColumnLengths(const UnitLine& units)
        : m_sum(units.size() + 1), m_start(units.size() + 1), m_end(units.size() + 1)
    {
        for (size_t i = 0; i < units.size(); ++i)
            m_sum[i + 1] = m_sum[i] + LengthEm(units[i].cells);
        m_start[units.size()] = units.size();
        for (size_t i = units.size(); i-- > 0;)
            m_start[i] = units[i].space ? m_start[i + 1] : i;
        for (size_t j = 1; j <= units.size(); ++j)
            m_end[j] = units[j - 1].space ? m_end[j - 1] : j;
    }

    double Of(size_t from, size_t to) const
    {
        const size_t first = m_start[from];
        const size_t last = m_end[to];
        return last > first ? m_sum[last] - m_sum[first] : 0.0;
    }

private:
    std::vector<double> m_sum;
    std::vector<size_t> m_start;
    std::vector<size_t> m_end;
};

// A way of breaking a line: the worst break it takes, then the sum of all, better when larger.
struct Breaking {
    int worst = 0;
    int total = 0;
    size_t from = 0;  // where its last column starts
    bool operator<(const Breaking& other) const
    {
        return worst != other.worst ? worst < other.worst : total < other.total;
    }
};

// The best breaks of a line into exactly `columns` columns, each holding at most capacityEm(c)
// ems; the column starts, or nullopt when it cannot be done.
std::optional<std::vector<size_t>> BestBreaks(const UnitLine& units, int columns,
                                              const std::function<double(int)>& capacityEm, BreakPreference worst)
{
    const size_t n = units.size();
    const ColumnLengths lengths(units);
    constexpr int kUnbroken = 1000;
    // best[c][j]: units 0..j-1 in c+1 columns, the last ending at j.
    std::vector<std::vector<std::optional<Breaking>>> best(static_cast<size_t>(columns),
                                                           std::vector<std::optional<Breaking>>(n + 1));
    for (int c = 0; c < columns; ++c) {
        const double capacity = capacityEm(c) + 1e-9;
        for (size_t j = 1; j <= n; ++j) {
            for (size_t i = c == 0 ? 0 : 1; i < j; ++i) {
                if (c == 0 && i > 0)
                    break;
                if (lengths.Of(i, j) > capacity)
                    continue;
                Breaking candidate{kUnbroken, 0, i};
                if (c > 0) {
                    const auto& before = best[static_cast<size_t>(c - 1)][i];
                    const int score = static_cast<int>(units[i].before);
                    if (!before || score == 0 || score < static_cast<int>(worst))
                        continue;
                    candidate = {std::min(before->worst, score), before->total + score, i};
                }
                auto& cell = best[static_cast<size_t>(c)][j];
                if (!cell || !(candidate < *cell))
                    cell = candidate;  // among equals the later break, so earlier columns fill
            }
        }
    }
    if (!best.back()[n])
        return std::nullopt;
    std::vector<size_t> starts(static_cast<size_t>(columns));
    size_t end = n;
    for (int c = columns - 1; c >= 0; --c) {
        starts[static_cast<size_t>(c)] = best[static_cast<size_t>(c)][end]->from;
        end = starts[static_cast<size_t>(c)];
    }
    return starts;
}

// The line in as few columns as will hold it at this squeeze.
bool WrapLine(const UnitLine& units, double size, double squeeze, BreakPreference worst, double indentEm,
              const WrapRoom& room, int maxColumns, std::vector<WrappedLine>& out)
{
    const auto indentOf = [&](int column) { return indentEm + (column > 0 ? room.continuationIndentEm : 0.0); };
    const auto capacity = [&](int column) { return (room.lengthMm / size - indentOf(column)) / squeeze; };
    for (int columns = 1; columns <= maxColumns; ++columns) {
        const std::optional<std::vector<size_t>> starts = BestBreaks(units, columns, capacity, worst);
        if (!starts)
            continue;
        for (size_t c = 0; c < starts->size(); ++c) {
            const size_t end = c + 1 < starts->size() ? (*starts)[c + 1] : units.size();
            out.push_back({Join(units, (*starts)[c], end), indentOf(static_cast<int>(c)), squeeze});
        }
        return true;
    }
    return false;
}

std::optional<WrappedText> TryWrap(const std::vector<UnitLine>& lines, double size, double squeeze,
                                   BreakPreference worst, const WrapRoom& room)
{
    WrappedText text{size, {}, true};
    const int columns = std::max(1, room.columnsAt(size));
    double indentEm = 0;
    for (const UnitLine& units : lines) {
        if (UnitsLength(units, 0, units.size()) <= 0)
            continue;
        const int left = columns - static_cast<int>(text.lines.size());
        if (left <= 0 || !WrapLine(units, size, squeeze, worst, indentEm, room, left, text.lines))
            return std::nullopt;
        indentEm = room.nextLineIndentEm;
    }
    return text;
}

// The last resort for text that fits nowhere: nothing is dropped, each line squeezed into one
// column however far it takes.
WrappedText EveryLineInOneColumn(const std::vector<UnitLine>& lines, double size, const WrapRoom& room)
{
    WrappedText text{size, {}, false};
    double indentEm = 0;
    double squeeze = 1;
    for (const UnitLine& units : lines) {
        const double length = UnitsLength(units, 0, units.size());
        if (length > 0)
            squeeze = std::min(squeeze, std::max(room.lengthMm / size - indentEm, 1.0) / length);
        indentEm = room.nextLineIndentEm;
    }
    indentEm = 0;
    for (const UnitLine& units : lines) {
        if (UnitsLength(units, 0, units.size()) <= 0)
            continue;
        text.lines.push_back({Join(units, 0, units.size()), indentEm, squeeze});
        indentEm = room.nextLineIndentEm;
    }
    return text;
}

}  // namespace

int LinesThatFit(double room, double size, double pitchFactor)
{
    return std::max(1, static_cast<int>(std::floor((room - size) / (pitchFactor * size) + 1e-9)) + 1);
}

RunFit FitRun(double lengthEm, double availableMm, double nominal)
{
    if (lengthEm <= 0 || lengthEm * nominal <= availableMm)
        return {nominal, 1.0};
    const double squeeze = availableMm / (lengthEm * nominal);
    if (squeeze >= kMinSqueeze)
        return {nominal, squeeze};
    return {availableMm / (lengthEm * kMinSqueeze), kMinSqueeze};
}

WrappedText WrapAddressLines(const std::vector<UnitLine>& lines, double nominal, const WrapRoom& room)
{
    // Breaks a reader accepts first, condensing the block as far as it may; a break between two
    // kanji only when that will not do; a smaller size only when nothing does.
    for (double size = nominal;; size *= kShrinkStep) {
        for (const BreakPreference worst : {BreakPreference::ScriptBoundary, BreakPreference::BetweenKanji}) {
            for (double squeeze = 1.0; squeeze >= kMinSqueeze - 1e-9; squeeze -= kSqueezeStep) {
                if (std::optional<WrappedText> text = TryWrap(lines, size, squeeze, worst, room))
                    return *std::move(text);
            }
        }
        if (size * kShrinkStep < kSmallestSizeMm)
            return EveryLineInOneColumn(lines, size, room);
    }
}
