// The scattered and textured patterns, placed by chance from the look's seed: 桜 and 梅 blossoms,
// 瑞雲, 金箔 and 和紙. Every shape that reaches past its tile is carried on by the neighbours'
// copies, so the chance repeats without a seam.
#include <cmath>
#include <utility>

#include "design/DesignRandom.h"
#include "design/WagaraPatterns.h"

namespace {

struct Placing {
    PointMm at;
    double size;  // 1 is the look's scale
    double turnDeg;
};

// One blossom per cell of a cols x rows grid over the tile, moved a little off its cell's middle.
std::vector<Placing> Scatter(const WagaraLook& look, double width, double height, int cols, int rows, double lowSize,
                             double highSize)
{
    DesignRandom random(look.seed);
    std::vector<Placing> placings;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const double shift = (row % 2) * 0.5;
            const double x = (col + 0.5 + shift + random.Between(-0.34, 0.34)) * width / cols;
            const double y = (row + 0.5 + random.Between(-0.3, 0.3)) * height / rows;
            placings.push_back({{x, y}, random.Between(lowSize, highSize), random.Between(0, 360)});
        }
    }
    return placings;
}

DesignPath SakuraPetal(double length)
{
    // Along -y from the blossom's middle, with the notch at its tip.
    const double l = length;
    DesignPath petal;
    petal.MoveTo({0, 0});
    petal.CubicTo({-0.5 * l, -0.22 * l}, {-0.56 * l, -0.78 * l}, {-0.19 * l, -l});
    petal.LineTo({0, -0.84 * l});
    petal.LineTo({0.19 * l, -l});
    petal.CubicTo({0.56 * l, -0.78 * l}, {0.5 * l, -0.22 * l}, {0, 0});
    petal.Close();
    return petal;
}

void AddStamens(DesignPath& dots, PointMm centre, double radius, double turnDeg)
{
    for (int k = 0; k < 5; ++k)
        dots.AddCircle(OnCircle(centre, radius, turnDeg + 36 + 72.0 * k), radius * 0.22);
}

WagaraTile Blossoms(const WagaraLook& look, bool sakura)
{
    const double s = look.scaleMm;
    // Larger than a card with its bleed at the usual size, so that no repeat of the chance shows.
    WagaraTile tile{11 * s, 16 * s, 0.7 * s, false, 1, {}};
    DesignPath petals;
    DesignPath hearts;
    const double radius = s / 2;
    for (const Placing& p : Scatter(look, tile.widthMm, tile.heightMm, 4, 11, 0.6, 1.15)) {
        const double r = radius * p.size;
        for (int k = 0; k < 5; ++k) {
            const double turn = p.turnDeg + 72.0 * k;
            if (sakura) {
                petals.Append(Placed(SakuraPetal(r), turn, 1, p.at));
            } else {
                petals.AddCircle(OnCircle(p.at, r * 0.52, turn - 90), r * 0.4);
            }
        }
        hearts.AddCircle(p.at, r * 0.14);
        AddStamens(hearts, p.at, r * 0.3, p.turnDeg);
    }
    if (sakura) {
        // A few petals fallen on their own.
        DesignRandom random(look.seed ^ 0x5A4B);
        for (int k = 0; k < 28; ++k) {
            const PointMm at{random.Between(0, tile.widthMm), random.Between(0, tile.heightMm)};
            petals.Append(Placed(SakuraPetal(radius * random.Between(0.35, 0.5)), random.Between(0, 360), 1, at));
        }
    }
    tile.shapes.push_back(FillShape(std::move(petals), 1));
    tile.shapes.push_back(FillShape(std::move(hearts), 2));
    return tile;
}

}  // namespace

WagaraTile SakuraTile(const WagaraLook& look)
{
    return Blossoms(look, true);
}

WagaraTile UmeTile(const WagaraLook& look)
{
    return Blossoms(look, false);
}

WagaraTile ZuiunTile(const WagaraLook& look)
{
    // Clouds of good omen: a head of three curling lobes on a flat base trailing off to one side.
    const double s = look.scaleMm;
    WagaraTile tile{8 * s, 6.4 * s, 1.4 * s, false, 1, {}};
    DesignRandom random(look.seed);
    DesignPath body;
    DesignPath curls;
    const double r = s / 2;
    for (const PointMm at :
         {PointMm{0.2 * tile.widthMm, 0.15 * tile.heightMm}, PointMm{0.7 * tile.widthMm, 0.4 * tile.heightMm},
          PointMm{0.3 * tile.widthMm, 0.65 * tile.heightMm}, PointMm{0.8 * tile.widthMm, 0.9 * tile.heightMm}}) {
        const double k = random.Between(0.85, 1.1);
        const double flip = random.Unit() < 0.5 ? -1 : 1;
        const PointMm c = at + PointMm{random.Between(-0.1, 0.1) * s, random.Between(-0.1, 0.1) * s};
        const auto x = [&](double dx) { return c.x + flip * dx * r * k; };
        const std::vector<std::pair<PointMm, double>> lobes = {
            {{x(-0.9), c.y + 0.05 * r * k}, 0.55 * r * k},
            {{x(0), c.y - 0.3 * r * k}, 0.75 * r * k},
            {{x(0.95), c.y}, 0.6 * r * k},
        };
        for (const auto& [centre, radius] : lobes) {
            body.AddCircle(centre, radius);
            const double start = flip > 0 ? 150 : 30;
            for (const auto& [share, sweep] : {std::pair{0.55, 250.0}, std::pair{0.25, 200.0}}) {
                curls.MoveTo(OnCircle(centre, radius * share, start));
                curls.ArcTo(centre, radius * share, start, flip * sweep);
            }
        }
        const double base = c.y + 0.45 * r * k;
        std::vector<PointMm> tail = {{x(-1.4), base},
                                     {x(-1.4), c.y + 0.05 * r * k},
                                     {x(1.5), c.y + 0.1 * r * k},
                                     {x(2.6), base - 0.05 * r * k},
                                     {x(1.5), base}};
        body.AddPolygon(tail);
    }
    tile.shapes.push_back(FillShape(std::move(body), 1));
    tile.shapes.push_back(LineShape(std::move(curls), 2, r * 0.07, DesignLineEnds::Round));
    return tile;
}

WagaraTile KinpakuTile(const WagaraLook& look)
{
    // Torn squares of gold leaf in three strengths and fine dust between them.
    const double s = look.scaleMm;
    // Larger than a card with its bleed at the usual size, so that no repeat shows.
    WagaraTile tile{11 * s, 16 * s, 1.2 * s, false, 1, {}};
    DesignRandom random(look.seed);
    const double strengths[] = {0.55, 0.8, 1.0};
    DesignPath leaves[3];
    for (int k = 0; k < 68; ++k) {
        const PointMm at{random.Between(0, tile.widthMm), random.Between(0, tile.heightMm)};
        // Mostly small pieces, now and then a large one.
        const double size = random.Unit();
        const double half = s * (0.12 + 0.5 * size * size * size + 0.1 * random.Unit());
        const double turn = random.Between(0, 90);
        std::vector<PointMm> corners;
        for (int c = 0; c < 4; ++c) {
            const double reach = half * std::sqrt(2.0) * random.Between(0.8, 1.15);
            corners.push_back(OnCircle(at, reach, turn + 45 + 90.0 * c + random.Between(-9, 9)));
        }
        leaves[random.Next() % 3].AddPolygon(corners);
    }
    // The dust (砂子) lies in long drifts, as it is sprinkled, thick in the middle and thinning out;
    // a drift that runs over the tile's edge goes on from the opposite edge.
    struct Drift {
        PointMm centre;
        double rx;
        double ry;
    };
    std::vector<Drift> drifts;
    for (int k = 0; k < 9; ++k)
        drifts.push_back({{random.Between(0, tile.widthMm), random.Between(0, tile.heightMm)},
                          s * random.Between(1.8, 3.6),
                          s * random.Between(0.5, 1.1)});
    const auto wrap = [](double v, double period) { return v - std::floor(v / period) * period; };
    DesignPath dust;
    for (int k = 0; k < 370; ++k) {
        const Drift& drift = drifts[random.Next() % drifts.size()];
        const double u = random.Between(-0.5, 0.5) + random.Between(-0.5, 0.5);
        const double v = random.Between(-0.5, 0.5) + random.Between(-0.5, 0.5);
        const PointMm at{wrap(drift.centre.x + u * drift.rx, tile.widthMm),
                         wrap(drift.centre.y + v * drift.ry, tile.heightMm)};
        const double half = s * random.Between(0.02, 0.08);
        dust.AddPolygon({{at.x - half, at.y}, {at.x, at.y - half}, {at.x + half, at.y}, {at.x, at.y + half}});
    }
    for (int k = 0; k < 3; ++k)
        tile.shapes.push_back(FillShape(std::move(leaves[k]), 1, strengths[k]));
    tile.shapes.push_back(FillShape(std::move(dust), 2, 0.9));
    return tile;
}

WagaraTile WashiTile(const WagaraLook& look)
{
    // Long paper fibres in two strengths and a few dark specks of bark.
    const double s = look.scaleMm;
    WagaraTile tile{8 * s, 8 * s, 2 * s, false, 1, {}};
    DesignRandom random(look.seed);
    DesignPath fibres[2];
    for (int k = 0; k < 140; ++k) {
        const PointMm start{random.Between(0, tile.widthMm), random.Between(0, tile.heightMm)};
        const double length = s * random.Between(0.4, 1.6);
        const double turn = random.Between(0, 360);
        const double bend = random.Between(-40, 40);
        const PointMm end = OnCircle(start, length, turn);
        DesignPath& fibre = fibres[random.Next() % 2];
        fibre.MoveTo(start);
        fibre.CubicTo(OnCircle(start, length / 3, turn + bend), OnCircle(end, length / 3, turn + 180 - bend), end);
    }
    DesignPath specks;
    for (int k = 0; k < 24; ++k) {
        const PointMm at{random.Between(0, tile.widthMm), random.Between(0, tile.heightMm)};
        specks.AddEllipse(at, s * random.Between(0.02, 0.06), s * random.Between(0.01, 0.03));
    }
    tile.shapes.push_back(LineShape(std::move(fibres[0]), 1, s * 0.012, DesignLineEnds::Round));
    tile.shapes.back().style.opacity = 0.45;
    tile.shapes.push_back(LineShape(std::move(fibres[1]), 1, s * 0.02, DesignLineEnds::Round));
    tile.shapes.back().style.opacity = 0.25;
    tile.shapes.push_back(FillShape(std::move(specks), 2, 0.5));
    return tile;
}
