#include "imaging/CRgn.h"

#include <algorithm>

namespace {
// Far more pixel lines than any picture has; keeps the span table and the arithmetic bounded.
constexpr int64_t kMaxLines = int64_t{1} << 20;

struct Edge {
    int64_t x0, y0, x1, y1;  // y0 < y1
    int direction;  // +1 downward in the point order, -1 upward
};

struct Crossing {
    int64_t threshold;  // the first pixel whose centre lies at or right of the crossing
    int direction;
};

int64_t FloorDiv(int64_t num, int64_t den)
{
    int64_t q = num / den;
    if ((num % den != 0) && ((num < 0) != (den < 0)))
        --q;
    return q;
}

// The crossing of the edge with the centre line of pixel line y: the smallest pixel x with
// x + 0.5 >= crossing, computed exactly as ceil(crossing - 0.5).
int64_t CrossingThreshold(const Edge& e, int64_t y)
{
    const int64_t dy = e.y1 - e.y0;
    const int64_t num = (2 * e.x0 - 1) * dy + (e.x1 - e.x0) * (2 * (y - e.y0) + 1);
    return -FloorDiv(-num, 2 * dy);
}

int32_t Clamp32(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}
}  // namespace

int CRgn::CreatePolygonRgn(const POINT* points, int count, PolyFillMode mode)
{
    DeleteObject();
    if (points == nullptr || count < 2)
        return 0;

    std::vector<Edge> edges;
    int64_t top = INT64_MAX;
    int64_t bottom = INT64_MIN;
    for (int i = 0; i < count; ++i) {
        const POINT a = points[i];
        const POINT b = points[(i + 1) % count];
        if (a.y == b.y)
            continue;  // a horizontal edge crosses no pixel centre line
        if (a.y < b.y)
            edges.push_back({a.x, a.y, b.x, b.y, +1});
        else
            edges.push_back({b.x, b.y, a.x, a.y, -1});
        top = std::min<int64_t>(top, std::min(a.y, b.y));
        bottom = std::max<int64_t>(bottom, std::max(a.y, b.y));
    }
    if (edges.empty()) {
        m_top = 0;
        m_lines.assign(1, 0);
        return 1;
    }
    if (bottom - top > kMaxLines)
        return 0;
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });

    m_top = static_cast<int32_t>(top);
    m_lines.reserve(static_cast<size_t>(bottom - top) + 1);
    std::vector<const Edge*> active;
    std::vector<Crossing> crossings;
    size_t next = 0;
    for (int64_t y = top; y < bottom; ++y) {
        // An edge crosses line y's centre when y0 <= y < y1 (y0 and y1 are integers).
        while (next < edges.size() && edges[next].y0 <= y)
            active.push_back(&edges[next++]);
        std::erase_if(active, [y](const Edge* e) { return e->y1 <= y; });

        crossings.clear();
        for (const Edge* e : active)
            crossings.push_back({CrossingThreshold(*e, y), e->direction});
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& a, const Crossing& b) { return a.threshold < b.threshold; });

        m_lines.push_back(static_cast<uint32_t>(m_spans.size()));
        int winding = 0;
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += (mode == PolyFillMode::Winding) ? crossings[i].direction : 1;
            const bool inside = (mode == PolyFillMode::Winding) ? winding != 0 : (winding & 1) != 0;
            const int32_t begin = Clamp32(crossings[i].threshold);
            const int32_t end = Clamp32(crossings[i + 1].threshold);
            if (!inside || begin >= end)
                continue;
            if (m_spans.size() > m_lines.back() && m_spans.back().end == begin)
                m_spans.back().end = end;
            else
                m_spans.push_back({begin, end});
        }
    }
    m_lines.push_back(static_cast<uint32_t>(m_spans.size()));
    return 1;
}

void CRgn::DeleteObject()
{
    m_top = 0;
    m_lines.clear();
    m_spans.clear();
}

bool CRgn::PtInRegion(int32_t x, int32_t y) const
{
    if (m_lines.size() < 2 || y < m_top)
        return false;
    const uint64_t line = static_cast<uint64_t>(int64_t{y} - m_top);
    if (line + 1 >= m_lines.size())
        return false;
    const auto first = m_spans.begin() + m_lines[line];
    const auto last = m_spans.begin() + m_lines[line + 1];
    // The first span that ends after x is the only one that can hold it.
    const auto span = std::upper_bound(first, last, x, [](int32_t px, const Span& s) { return px < s.end; });
    return span != last && span->begin <= x;
}
