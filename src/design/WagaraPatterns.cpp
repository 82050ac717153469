/*
 * Picks the tile maker for a look's kind and supplies the pieces the makers build with: filled
 * shapes, lines along a path, and families of parallel lines cut to a rectangle. Makers append
 * geometry to a path, then move it into a shape together with its style and layer.
 */
#include "design/WagaraPatterns.h"

#include <algorithm>
#include <cmath>
#include <numbers>

DesignShape FillShape(DesignPath path, int colour, double opacity, int layer)
{
    return {std::move(path), {true, colour, 0, opacity, DesignLineEnds::Flat}, layer};
}

DesignShape LineShape(DesignPath path, int colour, double widthMm, DesignLineEnds ends, int layer)
{
    // A line starts fully opaque; a maker wanting it fainter sets the style's opacity afterwards,
    // as WashiTile does.
    return {std::move(path), {false, colour, widthMm, 1, ends}, layer};
}

void AddLineFamily(DesignPath& path, double normalDeg, double spacing, double offset, PointMm low, PointMm high)
{
    const double rad = normalDeg * std::numbers::pi / 180;
    const PointMm normal{std::cos(rad), std::sin(rad)};
    const PointMm along{-normal.y, normal.x};
    // The distances along the normal that the rectangle's corners cover.
    double dMin = 1e300;
    double dMax = -1e300;
    for (const PointMm corner : {low, high, PointMm{low.x, high.y}, PointMm{high.x, low.y}}) {
        const double d = corner.x * normal.x + corner.y * normal.y;
        dMin = std::min(dMin, d);
        dMax = std::max(dMax, d);
    }
    // The full diagonal is ample: each foot lies level with the rectangle's centre along the line,
    // so no point inside is further than half of it.
    const double reach = std::hypot(high.x - low.x, high.y - low.y);
    const PointMm centre{(low.x + high.x) / 2, (low.y + high.y) / 2};
    const double centreAlong = centre.x * along.x + centre.y * along.y;
    // The first k is the lowest whose line is not before dMin: with dMin -3, offset 1 and spacing
    // 5, ceil(-0.8) gives 0, so lines lie at 1, 6, 11. Spacing must be above zero, or d would
    // never pass dMax.
    for (long k = static_cast<long>(std::ceil((dMin - offset) / spacing));
         offset + static_cast<double>(k) * spacing <= dMax; ++k) {
        const double d = offset + static_cast<double>(k) * spacing;
        const PointMm foot = normal * d + along * centreAlong;
        // Clip the line foot + t * along to the rectangle.
        double t0 = -reach;
        double t1 = reach;
        const auto clip = [&](double p, double dir, double lo, double hi) {
            // A line parallel to this pair of edges has no crossing to divide by; it is kept whole
            // if it lies between or on them. The tolerance catches cosines such as that of 90
            // degrees, which come out near 6e-17.
            if (std::abs(dir) < 1e-12)
                return p >= lo && p <= hi;
            double a = (lo - p) / dir;
            double b = (hi - p) / dir;
            if (a > b)
                std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
            // An empty or single-point overlap fails, so a line that merely touches a corner adds
            // no segment.
            return t0 < t1;
        };
        if (!clip(foot.x, along.x, low.x, high.x) || !clip(foot.y, along.y, low.y, high.y))
            continue;
        path.MoveTo(foot + along * t0);
        path.LineTo(foot + along * t1);
    }
}

WagaraTile WagaraTileOf(const WagaraLook& look)
{
    switch (look.kind) {
    case WagaraKind::Seigaiha: return SeigaihaTile(look);
    case WagaraKind::Asanoha: return AsanohaTile(look);
    case WagaraKind::AsanohaIro: return AsanohaIroTile(look);
    case WagaraKind::AsanohaHoshi: return AsanohaHoshiTile(look);
    case WagaraKind::Shippo: return ShippoTile(look);
    case WagaraKind::Ichimatsu: return IchimatsuTile(look);
    case WagaraKind::Kikko: return KikkoTile(look);
    case WagaraKind::Uroko: return UrokoTile(look);
    case WagaraKind::Yagasuri: return YagasuriTile(look);
    case WagaraKind::Kagome: return KagomeTile(look);
    case WagaraKind::Hishi: return HishiTile(look);
    case WagaraKind::Matsukawabishi: return MatsukawabishiTile(look);
    case WagaraKind::Ajiro: return AjiroTile(look);
    case WagaraKind::Raimon: return RaimonTile(look);
    case WagaraKind::Sakura: return SakuraTile(look);
    case WagaraKind::Ume: return UmeTile(look);
    case WagaraKind::Zuiun: return ZuiunTile(look);
    case WagaraKind::Kinpaku: return KinpakuTile(look);
    case WagaraKind::Washi: return WashiTile(look);
    }
    // Reached only by a kind that matches no case.
    return IchimatsuTile(look);
}
