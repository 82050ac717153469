// The patterns of squares, diamonds and strips: 市松, 鱗, 矢絣, 入子菱, 松皮菱, 網代, 雷文.
#include <vector>

#include "design/WagaraPatterns.h"

namespace {

// Takes half measures, so the diamond is twice as wide and high as the numbers passed. The corners
// run round the edge in order, which keeps the outline from crossing itself.
std::vector<PointMm> Rhombus(PointMm centre, double halfWidth, double halfHeight)
{
    return {{centre.x, centre.y - halfHeight},
            {centre.x + halfWidth, centre.y},
            {centre.x, centre.y + halfHeight},
            {centre.x - halfWidth, centre.y}};
}

std::vector<PointMm> Box(PointMm low, PointMm high)
{
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

// The accent where the look has three colours; the main colour otherwise.
int AccentOr(const WagaraLook& look, int otherwise)
{
    // These numbers index look.colours: 0 is the ground, 1 the main colour, 2 the accent. Index 2
    // exists only from three colours up.
    return look.colours.size() > 2 ? 2 : otherwise;
}

}  // namespace

WagaraTile IchimatsuTile(const WagaraLook& look)
{
    const double s = look.scaleMm;
    // The period is two squares each way, since the pattern repeats only after a filled and an
    // empty one. At scale 8 the tile is 16 x 16, filled from 0 to 8 and from 8 to 16 on the
    // diagonal; the other two cells stay ground.
    WagaraTile tile{2 * s, 2 * s, 0, false, 1, {}};
    DesignPath squares;
    squares.AddPolygon(Box({0, 0}, {s, s}));
    squares.AddPolygon(Box({s, s}, {2 * s, 2 * s}));
    tile.shapes.push_back(FillShape(std::move(squares), 1));
    return tile;
}

WagaraTile UrokoTile(const WagaraLook& look)
{
    const double s = look.scaleMm;
    // Close to half the root of 3, the height of a triangle with equal sides: a side of 8 gives
    // about 6.93.
    const double h = s * 0.866;
    WagaraTile tile{s, 2 * h, s, false, 1, {}};
    DesignPath scales;
    scales.AddPolygon({{0, h}, {s, h}, {s / 2, 0}});
    // The second row is moved by half a side, so this triangle runs to 1.5 s, past the tile's
    // right edge at s. The part outside is what fills the left end of the row in the next tile.
    scales.AddPolygon({{s / 2, 2 * h}, {1.5 * s, 2 * h}, {s, h}});
    tile.shapes.push_back(FillShape(std::move(scales), 1));
    return tile;
}

WagaraTile YagasuriTile(const WagaraLook& look)
{
    // Columns of arrow feathers, each column half a feather lower than the one beside it; the
    // shaft a thin line of the ground down the middle of each.
    const double w = look.scaleMm;
    const double band = w * 1.1;
    const double dip = w * 0.45;
    WagaraTile tile{2 * w, 2 * band, band, false, 1, {}};
    const auto feather = [&](double left, double top) {
        DesignPath path;
        // The lower edge is the upper one moved down by band, so the ground left between two
        // feathers of a column has the same arrow shape as the feathers.
        path.AddPolygon({{left, top},
                         {left + w / 2, top + dip},
                         {left + w, top},
                         {left + w, top + band},
                         {left + w / 2, top + band + dip},
                         {left, top + band}});
        return path;
    };
    tile.shapes.push_back(FillShape(feather(0, 0), 1));
    // A band is half of the tile's height, which gives the half step between columns. With w at 10
    // the band is 11 and the dip 4.5, so this feather's tip ends at 26.5, 4.5 below the tile's
    // edge at 22.
    tile.shapes.push_back(FillShape(feather(w, band), AccentOr(look, 1)));
    DesignPath shafts;
    for (const double x : {w / 2, 1.5 * w}) {
        // Runs a whole band past the tile above and below, so the shaft shows no break where tiles
        // meet.
        shafts.MoveTo({x, -band});
        shafts.LineTo({x, 3 * band});
    }
    tile.shapes.push_back(LineShape(std::move(shafts), 0, w * 0.05));
    return tile;
}

WagaraTile HishiTile(const WagaraLook& look)
{
    // Half the motif, because Rhombus takes half measures: scale 10 gives a = 5 and b = 3.1, a
    // tile of 10 x 6.2.
    const double a = look.scaleMm / 2;
    const double b = a * 0.62;
    WagaraTile tile{2 * a, 2 * b, a, false, 1, {}};
    DesignPath outer;
    DesignPath nested;
    DesignPath hearts;
    // One diamond on the tile's corner and one in its middle. With half measures a and b they
    // share whole edges, so the outlines cover the plane without gaps; changing the tile's size
    // without these centres would open it up.
    for (const PointMm centre : {PointMm{0, 0}, PointMm{a, b}}) {
        outer.AddPolygon(Rhombus(centre, a, b));
        nested.AddPolygon(Rhombus(centre, a * 0.64, b * 0.64));
        hearts.AddPolygon(Rhombus(centre, a * 0.3, b * 0.3));
    }
    tile.shapes.push_back(FillShape(std::move(hearts), AccentOr(look, 1)));
    tile.shapes.push_back(LineShape(std::move(outer), 1, a * 0.07));
    tile.shapes.push_back(LineShape(std::move(nested), 1, a * 0.05));
    return tile;
}

WagaraTile MatsukawabishiTile(const WagaraLook& look)
{
    // A wide diamond with a smaller one over and under it: the bark of a pine.
    const double a = look.scaleMm / 2;
    const double b = a * 0.5;
    WagaraTile tile{2.6 * a, 2.6 * b, 1.3 * b, false, 1, {}};
    // Every offset and size carries k, so the inner copy at 0.55 keeps the proportions of the
    // outer one. With b = 3 and k = 1 the small diamonds sit 2.25 from the centre and reach 3.75,
    // beyond the large one's tip at 3.
    const auto shape = [&](PointMm centre, double k) {
        DesignPath path;
        path.AddPolygon(Rhombus(centre, a * k, b * k));
        path.AddPolygon(Rhombus({centre.x, centre.y - 0.75 * b * k}, 0.5 * a * k, 0.5 * b * k));
        path.AddPolygon(Rhombus({centre.x, centre.y + 0.75 * b * k}, 0.5 * a * k, 0.5 * b * k));
        return path;
    };
    DesignPath bark;
    DesignPath inside;
    for (const PointMm centre : {PointMm{0, 0}, PointMm{1.3 * a, 1.3 * b}}) {
        bark.Append(shape(centre, 1));
        inside.Append(shape(centre, 0.55));
    }
    tile.shapes.push_back(FillShape(std::move(bark), 1));
    // Falls back to the ground, not to the main colour, which would vanish into the bark of the
    // same colour.
    tile.shapes.push_back(FillShape(std::move(inside), AccentOr(look, 0)));
    return tile;
}

WagaraTile AjiroTile(const WagaraLook& look)
{
    // Three strips lying across beside three standing up, turn about, as a woven basket.
    const double s = look.scaleMm;
    const double strip = s / 3;
    // Each strip gives up half the gap on every side, so two neighbours together leave one full
    // gap. At scale 10 a strip is 3.33 wide and the gap 0.53.
    const double gap = strip * 0.16;
    WagaraTile tile{2 * s, 2 * s, 0, false, 1, {}};
    DesignPath across;
    DesignPath standing;
    for (const PointMm corner : {PointMm{0, 0}, PointMm{s, s}}) {
        for (int k = 0; k < 3; ++k) {
            const double y = corner.y + k * strip;
            across.AddPolygon(Box({corner.x + gap / 2, y + gap / 2}, {corner.x + s - gap / 2, y + strip - gap / 2}));
        }
    }
    // The other diagonal of the tile's four blocks; together with the corners above, every block
    // is filled exactly once.
    for (const PointMm corner : {PointMm{s, 0}, PointMm{0, s}}) {
        for (int k = 0; k < 3; ++k) {
            const double x = corner.x + k * strip;
            standing.AddPolygon(Box({x + gap / 2, corner.y + gap / 2}, {x + strip - gap / 2, corner.y + s - gap / 2}));
        }
    }
    tile.shapes.push_back(FillShape(std::move(across), 1));
    tile.shapes.push_back(FillShape(std::move(standing), AccentOr(look, 1)));
    return tile;
}

WagaraTile RaimonTile(const WagaraLook& look)
{
    // A square spiral on a grid of eighths, its lines as far apart as the neighbours' outer lines.
    const double u = look.scaleMm / 8;
    WagaraTile tile{look.scaleMm, look.scaleMm, u, false, 1, {}};
    DesignPath spiral;
    std::vector<PointMm> points;
    // Goes round from the outside inwards, in eighths of the motif. The upright lines lie at 1, 3,
    // 5 and 7 and the next tile's first at 9, so the step is 2 throughout.
    for (const auto& [x, y] :
         std::vector<std::pair<double, double>>{{1, 7}, {1, 1}, {7, 1}, {7, 7}, {3, 7}, {3, 3}, {5, 3}, {5, 5}})
        points.push_back({x * u, y * u});
    spiral.AddPolyline(points);
    tile.shapes.push_back(LineShape(std::move(spiral), 1, u * 0.95, DesignLineEnds::Square));
    return tile;
}
