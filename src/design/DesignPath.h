#pragma once
// Vector outlines in millimetres for the designs the program draws itself (patterns, stamps,
// seals): moves, lines and cubic curves, as a painter path holds them, with no painter needed.
// Circles and arcs become cubic curves of at most a quarter turn each.

#include <vector>

struct PointMm {
    double x = 0;
    double y = 0;
};

inline PointMm operator+(PointMm a, PointMm b)
{
    return {a.x + b.x, a.y + b.y};
}
inline PointMm operator-(PointMm a, PointMm b)
{
    return {a.x - b.x, a.y - b.y};
}
inline PointMm operator*(PointMm a, double k)
{
    return {a.x * k, a.y * k};
}

class DesignPath {
public:
    enum class Op { Move, Line, Cubic, Close };
    struct Element {
        Op op;
        PointMm p1;  // the end point for Move and Line; the first control point for Cubic
        PointMm p2;
        PointMm p3;  // the end point for Cubic
    };

    void MoveTo(PointMm p);
    void LineTo(PointMm p);
    void CubicTo(PointMm c1, PointMm c2, PointMm end);
    void Close();

    // A closed polygon through the points, turned clockwise (y downward) whichever way they run.
    void AddPolygon(const std::vector<PointMm>& points);
    // An open polyline through the points.
    void AddPolyline(const std::vector<PointMm>& points);
    void AddCircle(PointMm centre, double radius);
    void AddEllipse(PointMm centre, double rx, double ry);
    // From the current point (or a move to the arc's start) along the circle, angles in degrees
    // measured clockwise from the x axis (y grows downward), from start by sweep.
    void ArcTo(PointMm centre, double radius, double startDeg, double sweepDeg);
    // The same path moved by offset.
    DesignPath Translated(PointMm offset) const;
    void Append(const DesignPath& other);

    const std::vector<Element>& Elements() const { return m_elements; }
    bool Empty() const { return m_elements.empty(); }

private:
    std::vector<Element> m_elements;
};

// The point on the circle at the angle (degrees, clockwise from the x axis, y downward).
PointMm OnCircle(PointMm centre, double radius, double deg);

// The path turned about the origin by deg (clockwise, y downward) and scaled by k, then moved.
DesignPath Placed(const DesignPath& path, double deg, double k, PointMm offset);
