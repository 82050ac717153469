/*
 * Builds outlines as one flat list of move, line, curve and close elements, which Placed replays
 * in order. The larger shapes are made from the four basic calls, and each shape is appended to
 * what is already there. ArcTo therefore looks at the last element to decide whether it goes on
 * with an outline or begins one.
 */
#include "design/DesignPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kQuarterTurn = 90;

double Radians(double deg)
{
    return deg * std::numbers::pi / 180;
}

}  // namespace

PointMm OnCircle(PointMm centre, double radius, double deg)
{
    return {centre.x + radius * std::cos(Radians(deg)), centre.y + radius * std::sin(Radians(deg))};
}

void DesignPath::MoveTo(PointMm p)
{
    m_elements.push_back({Op::Move, p, {}, {}});
}

void DesignPath::LineTo(PointMm p)
{
    m_elements.push_back({Op::Line, p, {}, {}});
}

void DesignPath::CubicTo(PointMm c1, PointMm c2, PointMm end)
{
    m_elements.push_back({Op::Cubic, c1, c2, end});
}

void DesignPath::Close()
{
    m_elements.push_back({Op::Close, {}, {}, {}});
}

void DesignPath::AddPolyline(const std::vector<PointMm>& points)
{
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            MoveTo(points[i]);
        else
            LineTo(points[i]);
    }
}

void DesignPath::AddPolygon(const std::vector<PointMm>& points)
{
    // Without this return an empty list would still add a lone Close.
    if (points.empty())
        return;
    // Every closed outline turns the same way (clockwise on a page whose y grows downward), so
    // that shapes of one colour filled together with the winding rule join instead of cutting
    // holes into each other where they overlap.
    double twiceArea = 0;
    // The shoelace sum, positive for clockwise with y downward: (0,0), (1,0), (1,1) gives 0 + 1 +
    // 0 = 1. The modulo joins the last point to the first.
    for (size_t i = 0; i < points.size(); ++i) {
        const PointMm& a = points[i];
        const PointMm& b = points[(i + 1) % points.size()];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    if (twiceArea >= 0)
        AddPolyline(points);
    else
        AddPolyline(std::vector<PointMm>(points.rbegin(), points.rend()));
    Close();
}

void DesignPath::AddCircle(PointMm centre, double radius)
{
    AddEllipse(centre, radius, radius);
}

void DesignPath::AddEllipse(PointMm centre, double rx, double ry)
{
    // The usual four-curve circle: control points at 0.5523 of the radius along the tangents.
    constexpr double k = 0.5522847498;
    const double cx = centre.x;
    const double cy = centre.y;
    // From the right-hand point through the bottom, left and top, so with positive radii it turns
    // the same way as AddPolygon's outlines.
    MoveTo({cx + rx, cy});
    CubicTo({cx + rx, cy + k * ry}, {cx + k * rx, cy + ry}, {cx, cy + ry});
    CubicTo({cx - k * rx, cy + ry}, {cx - rx, cy + k * ry}, {cx - rx, cy});
    CubicTo({cx - rx, cy - k * ry}, {cx - k * rx, cy - ry}, {cx, cy - ry});
    CubicTo({cx + k * rx, cy - ry}, {cx + rx, cy - k * ry}, {cx + rx, cy});
    Close();
}

void DesignPath::ArcTo(PointMm centre, double radius, double startDeg, double sweepDeg)
{
    const PointMm start = OnCircle(centre, radius, startDeg);
    if (m_elements.empty() || m_elements.back().op == Op::Close)
        MoveTo(start);
    else
        LineTo(start);
    // The small subtraction keeps a rounding error from adding a piece to an exact multiple of 90.
    // A sweep of 100 gives two pieces of 50 degrees, and a sweep of 0 still gives one.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweepDeg) / kQuarterTurn - 1e-9)));
    const double step = sweepDeg / pieces;
    // For a quarter turn this is 4/3 * tan(22.5 degrees) = 0.5523 of the radius, as in AddEllipse.
    // A negative sweep makes the handle negative too, which turns the tangents below to the
    // direction of travel.
    const double handle = 4.0 / 3.0 * std::tan(Radians(step) / 4) * radius;
    for (int i = 0; i < pieces; ++i) {
        const double a0 = startDeg + step * i;
        const double a1 = a0 + step;
        const PointMm p0 = OnCircle(centre, radius, a0);
        const PointMm p1 = OnCircle(centre, radius, a1);
        // Tangents at a point of the circle, in the direction of growing angle.
        const PointMm t0{-std::sin(Radians(a0)), std::cos(Radians(a0))};
        const PointMm t1{-std::sin(Radians(a1)), std::cos(Radians(a1))};
        CubicTo(p0 + t0 * handle, p1 - t1 * handle, p1);
    }
}

DesignPath DesignPath::Translated(PointMm offset) const
{
    DesignPath moved = *this;
    for (Element& e : moved.m_elements) {
        // Close has no points, so its unused ones stay zero.
        if (e.op == Op::Close)
            continue;
        e.p1 = e.p1 + offset;
        e.p2 = e.p2 + offset;
        e.p3 = e.p3 + offset;
    }
    return moved;
}

void DesignPath::Append(const DesignPath& other)
{
    m_elements.insert(m_elements.end(), other.m_elements.begin(), other.m_elements.end());
}

DesignPath Placed(const DesignPath& path, double deg, double k, PointMm offset)
{
    // The scale is folded into the sine and cosine, so one step turns and scales. With deg 90 and
    // k 2, c is 0 and s is 2, and (1,0) lands on (0,2) before the offset is added.
    const double c = std::cos(Radians(deg)) * k;
    const double s = std::sin(Radians(deg)) * k;
    const auto map = [&](PointMm p) { return PointMm{p.x * c - p.y * s + offset.x, p.x * s + p.y * c + offset.y}; };
    DesignPath placed;
    for (const DesignPath::Element& e : path.Elements()) {
        switch (e.op) {
        case DesignPath::Op::Move: placed.MoveTo(map(e.p1)); break;
        case DesignPath::Op::Line: placed.LineTo(map(e.p1)); break;
        case DesignPath::Op::Cubic: placed.CubicTo(map(e.p1), map(e.p2), map(e.p3)); break;
        case DesignPath::Op::Close: placed.Close(); break;
        }
    }
    return placed;
}
