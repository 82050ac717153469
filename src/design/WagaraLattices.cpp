// The patterns laid on a lattice of triangles, hexagons or circles: 青海波, 麻の葉 and its
// variants, 七宝, 亀甲, 籠目.
#include <array>
#include <cmath>

#include "design/WagaraPatterns.h"

namespace {

const double kRoot3 = std::sqrt(3.0);

using Triangle = std::array<PointMm, 3>;

PointMm Centroid(const Triangle& t)
{
    return (t[0] + t[1] + t[2]) * (1.0 / 3);
}

// The four triangles of one period of a triangular lattice with edge a and a vertex at the origin.
std::array<Triangle, 4> LatticeTriangles(double a)
{
    const double h = a * kRoot3 / 2;
    return {{{{{0, 0}, {a, 0}, {a / 2, h}}},
             {{{a / 2, h}, {3 * a / 2, h}, {a, 0}}},
             {{{0, 2 * h}, {a, 2 * h}, {a / 2, h}}},
             {{{a / 2, h}, {3 * a / 2, h}, {a, 2 * h}}}}};
}

void AddSpokes(DesignPath& path, const Triangle& t)
{
    const PointMm g = Centroid(t);
    for (const PointMm& corner : t) {
        path.MoveTo(corner);
        path.LineTo(g);
    }
}

WagaraTile AsanohaLines(const WagaraLook& look, int colour, double widthMm)
{
    const double a = look.scaleMm;
    const double h = a * kRoot3 / 2;
    WagaraTile tile{a, 2 * h, a, false, 1, {}};
    DesignPath lines;
    const PointMm low{-widthMm, -widthMm};
    const PointMm high{a + widthMm, 2 * h + widthMm};
    for (const double normal : {90.0, 30.0, 150.0})
        AddLineFamily(lines, normal, h, 0, low, high);
    for (const Triangle& t : LatticeTriangles(a))
        AddSpokes(lines, t);
    tile.shapes.push_back(LineShape(std::move(lines), colour, widthMm));
    return tile;
}

std::vector<PointMm> HexagonCorners(PointMm centre, double radius, double firstDeg)
{
    std::vector<PointMm> corners;
    for (int k = 0; k < 6; ++k)
        corners.push_back(OnCircle(centre, radius, firstDeg + 60.0 * k));
    return corners;
}

}  // namespace

WagaraTile AsanohaTile(const WagaraLook& look)
{
    return AsanohaLines(look, 1, look.scaleMm * 0.04);
}

WagaraTile AsanohaIroTile(const WagaraLook& look)
{
    // The leaves on the level edges filled, so that the stars stand out of the lines in colour.
    const double a = look.scaleMm;
    WagaraTile lines = AsanohaLines(look, 2, a * 0.03);
    WagaraTile tile{lines.widthMm, lines.heightMm, lines.reachMm, false, 1, {}};
    DesignPath leaves;
    for (const Triangle& t : LatticeTriangles(a)) {
        const PointMm g = Centroid(t);
        for (size_t i = 0; i < t.size(); ++i) {
            const PointMm& p = t[i];
            const PointMm& q = t[(i + 1) % t.size()];
            if (std::abs(p.y - q.y) < 1e-9)
                leaves.AddPolygon({p, q, g});
        }
    }
    tile.shapes.push_back(FillShape(std::move(leaves), 1));
    tile.shapes.push_back(std::move(lines.shapes.front()));
    return tile;
}

WagaraTile AsanohaHoshiTile(const WagaraLook& look)
{
    const double r = look.scaleMm / 2;
    WagaraTile tile{3.6 * r, 3.2 * r, r, false, 1, {}};
    DesignPath halves;
    DesignPath lines;
    for (const PointMm centre : {PointMm{0, 0}, PointMm{1.8 * r, 1.6 * r}}) {
        const std::vector<PointMm> corners = HexagonCorners(centre, r, 0);
        lines.AddPolygon(corners);
        for (size_t k = 0; k < corners.size(); ++k) {
            const Triangle t{centre, corners[k], corners[(k + 1) % corners.size()]};
            AddSpokes(lines, t);
            lines.MoveTo(centre);
            lines.LineTo(corners[k]);
            halves.AddPolygon({centre, corners[k], Centroid(t)});
        }
    }
    tile.shapes.push_back(FillShape(std::move(halves), 2));
    tile.shapes.push_back(LineShape(std::move(lines), 1, r * 0.06, DesignLineEnds::Round));
    return tile;
}

WagaraTile SeigaihaTile(const WagaraLook& look)
{
    // Fans in rows half a radius apart, every other row moved by a radius; each lower row lies
    // over the one above, so only the upper halves of the fans show.
    const double r = look.scaleMm / 2;
    WagaraTile tile{2 * r, r, r, true, 2, {}};
    const std::array<PointMm, 2> centres{PointMm{0, 0}, PointMm{r, r / 2}};
    for (int row = 0; row < 2; ++row) {
        DesignPath disc;
        disc.AddCircle(centres[static_cast<size_t>(row)], r);
        tile.shapes.push_back(FillShape(std::move(disc), 0, 1, row));
        DesignPath rings;
        for (const double k : {0.9, 0.7, 0.5, 0.3})
            rings.AddCircle(centres[static_cast<size_t>(row)], r * k);
        tile.shapes.push_back(LineShape(std::move(rings), 1, r * 0.075, DesignLineEnds::Flat, row));
        DesignPath heart;
        heart.AddCircle(centres[static_cast<size_t>(row)], r * 0.12);
        tile.shapes.push_back(FillShape(std::move(heart), 2, 1, row));
    }
    return tile;
}

WagaraTile ShippoTile(const WagaraLook& look)
{
    // Circles on a square lattice and on its centres: each pair that overlaps makes a petal.
    const double r = look.scaleMm / 2;
    WagaraTile tile{2 * r, 2 * r, r, false, 1, {}};
    DesignPath petals;
    for (const double towards : {45.0, 135.0, 225.0, 315.0}) {
        const PointMm other = OnCircle({0, 0}, r * std::sqrt(2.0), towards);
        petals.ArcTo({0, 0}, r, towards - 45, 90);
        petals.ArcTo(other, r, towards + 135, 90);
        petals.Close();
    }
    tile.shapes.push_back(FillShape(std::move(petals), 2));
    DesignPath circles;
    circles.AddCircle({0, 0}, r);
    circles.AddCircle({r, r}, r);
    tile.shapes.push_back(LineShape(std::move(circles), 1, r * 0.08));
    return tile;
}

WagaraTile KikkoTile(const WagaraLook& look)
{
    const double across = look.scaleMm;
    const double a = across / kRoot3;
    WagaraTile tile{across, 3 * a, a, false, 1, {}};
    DesignPath outer;
    DesignPath inner;
    DesignPath hearts;
    for (const PointMm centre : {PointMm{0, 0}, PointMm{across / 2, 1.5 * a}}) {
        outer.AddPolygon(HexagonCorners(centre, a, -90));
        inner.AddPolygon(HexagonCorners(centre, a * 0.74, -90));
        hearts.AddPolygon(HexagonCorners(centre, a * 0.2, -90));
    }
    tile.shapes.push_back(FillShape(std::move(hearts), 2));
    tile.shapes.push_back(LineShape(std::move(outer), 1, a * 0.09));
    tile.shapes.push_back(LineShape(std::move(inner), 1, a * 0.05));
    return tile;
}

WagaraTile KagomeTile(const WagaraLook& look)
{
    // Three families of lines whose crossings never meet in one point: triangles and hexagons,
    // the stars of a woven basket.
    const double d = look.scaleMm / 2;
    const double w = d * 0.16;
    WagaraTile tile{2 * d / kRoot3, 2 * d, w, false, 1, {}};
    DesignPath lines;
    const PointMm low{-w, -w};
    const PointMm high{tile.widthMm + w, tile.heightMm + w};
    AddLineFamily(lines, 90, d, 0, low, high);
    AddLineFamily(lines, 330, d, 0, low, high);
    AddLineFamily(lines, 210, d, d / 2, low, high);
    tile.shapes.push_back(LineShape(std::move(lines), 1, w));
    return tile;
}
