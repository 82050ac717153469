#include "address/AddressFit.h"

#include <algorithm>
#include <cmath>

namespace {

// Sizes are tried down to this before the last try is taken as it is.
constexpr double kSmallestSizeMm = 1.0;
constexpr double kShrinkStep = 0.95;

double UnitsLength(const std::vector<CellRun>& units, size_t from, size_t to)
{
    double length = 0;
    for (size_t i = from; i < to; ++i)
        length += LengthEm(units[i]);
    return length;
}

CellRun Join(const std::vector<CellRun>& units, size_t from, size_t to)
{
    CellRun cells;
    for (size_t i = from; i < to; ++i)
        cells.insert(cells.end(), units[i].begin(), units[i].end());
    return cells;
}

// Packs a line's units into at most `columns` columns, each filled up to capacityEm(column)
// ems; false when they do not fit.
bool PackLine(const std::vector<CellRun>& units, int columns, const std::function<double(int)>& capacityEm,
              std::vector<std::pair<size_t, size_t>>& ranges)
{
    ranges.clear();
    size_t next = 0;
    for (int column = 0; column < columns && next < units.size(); ++column) {
        const double capacity = capacityEm(column) + 1e-9;
        size_t end = next;
        double length = 0;
        while (end < units.size() && length + LengthEm(units[end]) <= capacity)
            length += LengthEm(units[end++]);
        if (end == next)
            return false;  // a unit longer than the column
        ranges.emplace_back(next, end);
        next = end;
    }
    return next == units.size();
}

// The line in as few columns as will hold it, preferring compression to a break.
bool WrapLine(const std::vector<CellRun>& units, double size, double indentEm, const WrapRoom& room, int maxColumns,
              std::vector<WrappedLine>& out)
{
    const auto indentOf = [&](int column) { return indentEm + (column > 0 ? room.continuationIndentEm : 0.0); };
    const auto roomEm = [&](int column) { return room.lengthMm / size - indentOf(column); };
    std::vector<std::pair<size_t, size_t>> ranges;
    for (int columns = 1; columns <= maxColumns; ++columns) {
        for (const double squeeze : {1.0, kMinSqueeze}) {
            if (!PackLine(units, columns, [&](int column) { return roomEm(column) / squeeze; }, ranges))
                continue;
            for (size_t c = 0; c < ranges.size(); ++c) {
                const int column = static_cast<int>(c);
                const double length = UnitsLength(units, ranges[c].first, ranges[c].second);
                const double fitted = std::min(1.0, roomEm(column) / length);
                out.push_back({Join(units, ranges[c].first, ranges[c].second), indentOf(column), fitted});
            }
            return true;
        }
    }
    return false;
}

// The last resort for text that fits nowhere: nothing is dropped, each line squeezed into one
// column however far it takes.
WrappedText EveryLineInOneColumn(const std::vector<std::vector<CellRun>>& lines, double size, const WrapRoom& room)
{
    WrappedText text{size, {}};
    double indentEm = 0;
    for (const std::vector<CellRun>& units : lines) {
        if (units.empty())
            continue;
        const double length = UnitsLength(units, 0, units.size());
        const double roomEm = room.lengthMm / size - indentEm;
        text.lines.push_back({Join(units, 0, units.size()), indentEm, std::min(1.0, std::max(roomEm, 1.0) / length)});
        indentEm = room.nextLineIndentEm;
    }
    return text;
}

} // namespace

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

WrappedText WrapAddressLines(const std::vector<std::vector<CellRun>>& lines, double nominal, const WrapRoom& room)
{
    WrappedText text;
    for (double size = nominal;; size *= kShrinkStep) {
        text = {size, {}};
        const int columns = std::max(1, room.columnsAt(size));
        bool fits = true;
        double indentEm = 0;
        for (const std::vector<CellRun>& units : lines) {
            if (units.empty())
                continue;
            const int left = columns - static_cast<int>(text.lines.size());
            if (left <= 0 || !WrapLine(units, size, indentEm, room, left, text.lines)) {
                fits = false;
                break;
            }
            indentEm = room.nextLineIndentEm;
        }
        if (fits)
            return text;
        if (size * kShrinkStep < kSmallestSizeMm)
            return EveryLineInOneColumn(lines, size, room);
    }
}
