/*
 * Paints a repeating pattern over a rectangle. Each shape of the tile is first cut into pieces
 * with their own bounds. The grid of tile copies around the rectangle is then walked, and the
 * pieces that reach into it are gathered into one path for each row, layer and shape. Those paths
 * are painted last, in the order of their keys, which alone decides what lies on top. Colours and
 * pens are worked out from the shape's style only at that final step.
 */
#include "design/WagaraShapes.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace {

constexpr double kOpaque = 255;

QColor ColourOf(const WagaraLook& look, const DesignShapeStyle& style)
{
    // A negative colour number becomes 0 before the cast, which would otherwise wrap it to a huge
    // index.
    size_t index = static_cast<size_t>(std::max(0, style.colour));
    // A number past the end falls back to entry 1, so the look must hold at least two colours.
    if (index >= look.colours.size())
        index = 1;
    QColor colour = QColorOf(look.colours[index]);
    // Opacity is held to 0 to 1 before scaling: 0.5 gives 127.5, rounded to an alpha of 128.
    colour.setAlpha(static_cast<int>(std::lround(std::clamp(style.opacity, 0.0, 1.0) * kOpaque)));
    return colour;
}

// The width is taken as it stands, so a caller painting in other units scales the style first.
QPen PenOf(const QColor& colour, const DesignShapeStyle& style)
{
    QPen pen(colour, style.widthMm);
    switch (style.ends) {
    case DesignLineEnds::Flat:
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        break;
    case DesignLineEnds::Square:
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        break;
    case DesignLineEnds::Round:
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        break;
    }
    return pen;
}

// One outline of a shape (from one move to the next) and what it covers, its line included.
struct Piece {
    QPainterPath path;
    QRectF bounds;
};

std::vector<Piece> PiecesOf(const DesignShape& shape)
{
    std::vector<Piece> pieces;
    DesignPath piece;
    // Stores the piece gathered so far and starts a new one; an empty piece is skipped, so a
    // path's first move stores nothing.
    const auto keep = [&] {
        if (piece.Empty())
            return;
        QPainterPath path = PainterPathOf(piece);
        // A stroke spreads half its width to either side, and a square cap's corner about 0.71 of
        // it. The margin also gives a straight level line a box with some height; without one,
        // intersects() would be false for it.
        const double margin = shape.style.fill ? 0 : shape.style.widthMm;
        // The box of the control points holds the whole curve and costs less than exact bounds.
        // Where it is too large, a piece is merely kept needlessly. It is taken before the path is
        // moved away.
        const QRectF bounds = path.controlPointRect().adjusted(-margin, -margin, margin, margin);
        pieces.push_back({std::move(path), bounds});
        piece = DesignPath();
    };
    for (const DesignPath::Element& e : shape.path.Elements()) {
        switch (e.op) {
        case DesignPath::Op::Move:
            keep();
            piece.MoveTo(e.p1);
            break;
        case DesignPath::Op::Line: piece.LineTo(e.p1); break;
        case DesignPath::Op::Cubic: piece.CubicTo(e.p1, e.p2, e.p3); break;
        case DesignPath::Op::Close: piece.Close(); break;
        }
    }
    // No move follows the last piece, so it is stored here.
    keep();
    return pieces;
}

// How much a transform that only scales alike both ways, turns and moves enlarges; none for others.
std::optional<double> SimilarityScale(const QTransform& t)
{
    // Shears and perspective have higher type values than rotation and end here.
    if (t.type() > QTransform::TxRotate)
        return std::nullopt;
    // The lengths that the two unit vectors get. Doubling with a quarter turn gives rows (0, 2)
    // and (-2, 0): both lengths 2, product 0, so the result is 2. Scaling by 2 and 3 gives none.
    const double x = std::hypot(t.m11(), t.m12());
    const double y = std::hypot(t.m21(), t.m22());
    constexpr double kAlike = 1e-9;
    // Written as !(x > 0) so that NaN is refused along with zero. The tolerances grow with the
    // scale, the product's with its square.
    if (!(x > 0) || std::abs(x - y) > kAlike * x || std::abs(t.m11() * t.m21() + t.m12() * t.m22()) > kAlike * x * x)
        return std::nullopt;
    return x;
}

}  // namespace

void PaintWagaraTiles(QPainter& painter, const WagaraLook& look, const WagaraTile& tile, const QRectF& within)
{
    // The sizes are divisors below and must be above zero.
    if (tile.widthMm <= 0 || tile.heightMm <= 0)
        return;
    // Indexed like tile.shapes and built once, then reused for each copy by moving it.
    std::vector<std::vector<Piece>> base;
    for (const DesignShape& shape : tile.shapes)
        base.push_back(PiecesOf(shape));
    const auto first = [](double low, double reach, double step) {
        return static_cast<long>(std::floor((low - reach) / step));
    };
    // The range is widened by the reach, so that a copy starting outside the rectangle can still
    // show its overhang. With left 0, right 25, reach 3 and width 10, i runs from -1 to 3.
    const long i0 = first(within.left(), tile.reachMm, tile.widthMm);
    const long i1 = static_cast<long>(std::ceil((within.right() + tile.reachMm) / tile.widthMm));
    const long j0 = first(within.top(), tile.reachMm, tile.heightMm);
    const long j1 = static_cast<long>(std::ceil((within.bottom() + tile.reachMm) / tile.heightMm));
    std::map<std::tuple<long, int, size_t>, QPainterPath> groups;
    for (long j = j0; j <= j1; ++j) {
        for (long i = i0; i <= i1; ++i) {
            const QPointF offset(static_cast<double>(i) * tile.widthMm, static_cast<double>(j) * tile.heightMm);
            for (size_t k = 0; k < tile.shapes.size(); ++k) {
                // A stacked tile keeps its rows apart, so each row is painted whole over the one
                // before. Otherwise the rows share key 0, and layer and shape alone set the order.
                const auto key = std::tuple(tile.stacked ? j : 0, tile.shapes[k].layer, k);
                for (const Piece& piece : base[k]) {
                    // Pieces wholly outside add nothing but work for the rasteriser.
                    if (!piece.bounds.translated(offset).intersects(within))
                        continue;
                    QPainterPath& group = groups[key];
                    // A new path fills by the odd-even rule, which would leave holes where copies
                    // overlap.
                    group.setFillRule(Qt::WindingFill);
                    group.addPath(piece.path.translated(offset));
                }
            }
        }
    }
    // Lines are stroked in device units where the painter only scales, turns and moves (its
    // stroker is many times slower on a scaled painter), with the pen scaled alike.
    const QTransform world = painter.worldTransform();
    const std::optional<double> scale = SimilarityScale(world);
    painter.save();
    if (scale)
        painter.setWorldTransform(QTransform());
    for (const auto& [key, path] : groups) {
        const DesignShapeStyle& style = tile.shapes[std::get<2>(key)].style;
        const QColor colour = ColourOf(look, style);
        // The painter's transform is now the identity, so the mapped path lands where the
        // transform would have put it.
        const QPainterPath shown = scale ? world.map(path) : path;
        if (style.fill) {
            painter.fillPath(shown, colour);
        } else {
            DesignShapeStyle scaled = style;
            // A 0.5 mm line at scale 4 gets a pen of 2. With no common scale the factor is 1, and
            // the painter's own transform widens the line.
            scaled.widthMm *= scale.value_or(1);
            painter.strokePath(shown, PenOf(colour, scaled));
        }
    }
    painter.restore();
}

QColor QColorOf(DesignRgb colour)
{
    return QColor(colour.r, colour.g, colour.b);
}

QPainterPath PainterPathOf(const DesignPath& path)
{
    QPainterPath out;
    out.setFillRule(Qt::WindingFill);
    for (const DesignPath::Element& e : path.Elements()) {
        switch (e.op) {
        case DesignPath::Op::Move: out.moveTo(e.p1.x, e.p1.y); break;
        case DesignPath::Op::Line: out.lineTo(e.p1.x, e.p1.y); break;
        // p1 and p2 are the control points and p3 the end of the curve.
        case DesignPath::Op::Cubic: out.cubicTo(e.p1.x, e.p1.y, e.p2.x, e.p2.y, e.p3.x, e.p3.y); break;
        case DesignPath::Op::Close: out.closeSubpath(); break;
        }
    }
    return out;
}
