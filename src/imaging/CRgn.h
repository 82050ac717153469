#pragma once
// A polygon region, standing in for the platform's region object: made from the outline's
// points with a fill rule and asked whether a pixel lies inside.
//
// Pixel (x, y) is inside when its centre (x + 0.5, y + 0.5) is inside the polygon under the fill
// rule, a centre exactly on a crossing counting as inside at a left edge and outside at a right
// edge. So the square (0, 0), (10, 0), (10, 10), (0, 10) holds the pixels 0..9 in both directions,
// as a rectangle region would. Each pixel line's spans are worked out once when the region is
// made, so the per-pixel test is a short search.

#include <cstdint>
#include <vector>

#include "imaging/Geometry.h"

enum class PolyFillMode {
    Alternate = 1,  // even-odd: inside where the outline is crossed an odd number of times
    Winding = 2,  // non-zero: inside wherever the outline winds around the point at all
};

class CRgn {
public:
    // 1 when the region was made; 0 (region left empty) for fewer than 2 points or an outline
    // taller than a million pixel lines.
    int CreatePolygonRgn(const POINT* points, int count, PolyFillMode mode);
    void DeleteObject();

    bool IsEmpty() const { return m_lines.empty(); }
    bool PtInRegion(int32_t x, int32_t y) const;

private:
    struct Span {
        int32_t begin;  // first pixel inside
        int32_t end;  // first pixel outside again
    };
    // Line m_top + i owns the spans m_spans[m_lines[i]] up to m_spans[m_lines[i + 1]].
    int32_t m_top = 0;
    std::vector<uint32_t> m_lines;
    std::vector<Span> m_spans;
};
