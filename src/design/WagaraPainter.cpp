#include "design/WagaraPainter.h"

#include <QImage>
#include <QMutex>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>
#include <deque>
#include <map>
#include <tuple>

#include "design/WagaraPatterns.h"

namespace {

// A block is at least this many pixels across, so that a small motif is not copied too often.
constexpr double kBlockPixels = 256;
constexpr size_t kCachedBlocks = 8;
// And together no more than this many pixels (about 200 MB).
constexpr qint64 kCachedPixels = 48LL << 20;
// Larger tiles (a big motif at a high resolution) are drawn as shapes rather than kept as pixels.
constexpr double kMaxBlockPixels = 4096;
constexpr double kOpaque = 255;

QColor ColourOf(const WagaraLook& look, const DesignShapeStyle& style)
{
    size_t index = static_cast<size_t>(std::max(0, style.colour));
    if (index >= look.colours.size())
        index = 1;
    QColor colour = QColorOf(look.colours[index]);
    colour.setAlpha(static_cast<int>(std::lround(std::clamp(style.opacity, 0.0, 1.0) * kOpaque)));
    return colour;
}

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

// Every shape of every tile that reaches into the rectangle (pattern millimetres), gathered into
// one path per shape of the tile and row, so that copies that meet or overlap are filled as one.
void PaintTiles(QPainter& painter, const WagaraLook& look, const WagaraTile& tile, const QRectF& within)
{
    if (tile.widthMm <= 0 || tile.heightMm <= 0)
        return;
    std::vector<QPainterPath> base;
    for (const DesignShape& shape : tile.shapes)
        base.push_back(PainterPathOf(shape.path));
    const auto first = [](double low, double reach, double step) {
        return static_cast<long>(std::floor((low - reach) / step));
    };
    const long i0 = first(within.left(), tile.reachMm, tile.widthMm);
    const long i1 = static_cast<long>(std::ceil((within.right() + tile.reachMm) / tile.widthMm));
    const long j0 = first(within.top(), tile.reachMm, tile.heightMm);
    const long j1 = static_cast<long>(std::ceil((within.bottom() + tile.reachMm) / tile.heightMm));
    std::map<std::tuple<long, int, size_t>, QPainterPath> groups;
    for (long j = j0; j <= j1; ++j) {
        for (long i = i0; i <= i1; ++i) {
            const QPointF offset(static_cast<double>(i) * tile.widthMm, static_cast<double>(j) * tile.heightMm);
            for (size_t k = 0; k < tile.shapes.size(); ++k) {
                const auto key = std::tuple(tile.stacked ? j : 0, tile.shapes[k].layer, k);
                QPainterPath& group = groups[key];
                group.setFillRule(Qt::WindingFill);
                group.addPath(base[k].translated(offset));
            }
        }
    }
    for (const auto& [key, path] : groups) {
        const DesignShapeStyle& style = tile.shapes[std::get<2>(key)].style;
        const QColor colour = ColourOf(look, style);
        if (style.fill) {
            painter.fillPath(path, colour);
        } else {
            painter.strokePath(path, PenOf(colour, style));
        }
    }
}

// The pattern in painter units: the ground over area, then the shapes.
void PaintShapes(QPainter& painter, const WagaraLook& look, const QRectF& area, const QTransform& patternToPainter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, QColorOf(look.colours[0]));
    const QRectF within = patternToPainter.inverted().mapRect(area);
    painter.setTransform(patternToPainter, true);
    PaintTiles(painter, look, WagaraTileOf(look), within);
    painter.restore();
}

struct Block {
    std::string look;
    double pxPerMmX;
    double pxPerMmY;
    QImage image;
    QSizeF size;  // in pixels, not rounded: whole tiles
};

// The last blocks made: a window repaints at the same resolution again and again.
Block BlockFor(const WagaraLook& look, double sx, double sy)
{
    static QMutex mutex;
    static std::deque<Block> cache;
    const QMutexLocker lock(&mutex);
    const std::string text = FormatWagaraLook(look);
    for (const Block& block : cache) {
        if (block.look == text && block.pxPerMmX == sx && block.pxPerMmY == sy)
            return block;
    }
    const WagaraTile tile = WagaraTileOf(look);
    const double tileX = tile.widthMm * sx;
    const double tileY = tile.heightMm * sy;
    const double across = std::max(1.0, std::ceil(kBlockPixels / tileX)) * tileX;
    const double down = std::max(1.0, std::ceil(kBlockPixels / tileY)) * tileY;
    QImage image(static_cast<int>(std::ceil(across)) + 1, static_cast<int>(std::ceil(down)) + 1, QImage::Format_RGB32);
    image.fill(QColorOf(look.colours[0]));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(sx, sy);
        PaintTiles(painter, look, tile, QRectF(0, 0, image.width() / sx, image.height() / sy));
    }
    cache.push_front({text, sx, sy, std::move(image), QSizeF(across, down)});
    const auto pixels = [] {
        qint64 sum = 0;
        for (const Block& block : cache)
            sum += static_cast<qint64>(block.image.width()) * block.image.height();
        return sum;
    };
    while (cache.size() > 1 && (cache.size() > kCachedBlocks || pixels() > kCachedPixels))
        cache.pop_back();
    return cache.front();
}

bool TileFitsBlock(const WagaraLook& look, double sx, double sy)
{
    const WagaraTile tile = WagaraTileOf(look);
    return tile.widthMm * sx <= kMaxBlockPixels && tile.heightMm * sy <= kMaxBlockPixels;
}

// Copies of the block side by side, each at the whole pixel nearest to where its tiles belong,
// so that no error adds up across the page.
void PaintBlocks(QPainter& painter, const WagaraLook& look, const QRectF& area, const QTransform& toDevice)
{
    const double sx = toDevice.m11();
    const double sy = toDevice.m22();
    const QPointF origin(toDevice.dx(), toDevice.dy());
    const Block block = BlockFor(look, sx, sy);
    if (block.image.isNull())
        return;
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    const QRectF device = painter.deviceTransform().mapRect(area);
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    const QSizeF step = block.size;
    const long n0 = static_cast<long>(std::floor((device.left() - origin.x()) / step.width()));
    const long n1 = static_cast<long>(std::ceil((device.right() - origin.x()) / step.width()));
    const long m0 = static_cast<long>(std::floor((device.top() - origin.y()) / step.height()));
    const long m1 = static_cast<long>(std::ceil((device.bottom() - origin.y()) / step.height()));
    const auto at = [](double start, long n, double length) {
        return static_cast<int>(std::lround(start + static_cast<double>(n) * length));
    };
    for (long m = m0; m < m1; ++m) {
        const int y = at(origin.y(), m, step.height());
        const int height = at(origin.y(), m + 1, step.height()) - y;
        for (long n = n0; n < n1; ++n) {
            const int x = at(origin.x(), n, step.width());
            const int width = at(origin.x(), n + 1, step.width()) - x;
            painter.drawImage(QPoint(x, y), block.image, QRect(0, 0, width, height));
        }
    }
    painter.restore();
}

}  // namespace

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
        case DesignPath::Op::Cubic: out.cubicTo(e.p1.x, e.p1.y, e.p2.x, e.p2.y, e.p3.x, e.p3.y); break;
        case DesignPath::Op::Close: out.closeSubpath(); break;
        }
    }
    return out;
}

void PaintWagara(QPainter& painter, const WagaraLook& look, const QRectF& area, const WagaraPlacement& place)
{
    if (look.colours.size() < kWagaraMinColours || area.isEmpty() || !(place.unitsPerMm > 0))
        return;
    QTransform patternToPainter;
    patternToPainter.translate(place.origin.x(), place.origin.y());
    patternToPainter.scale(place.unitsPerMm, place.unitsPerMm);
    patternToPainter.rotate(look.angleDeg);
    const QTransform toDevice = patternToPainter * painter.deviceTransform();
    const QPaintEngine* engine = painter.paintEngine();
    const bool raster = engine && engine->type() == QPaintEngine::Raster;
    const bool upright = toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m22() > 0;
    if (raster && upright && TileFitsBlock(look, toDevice.m11(), toDevice.m22()))
        PaintBlocks(painter, look, area, toDevice);
    else
        PaintShapes(painter, look, area, patternToPainter);
}

void PaintWagaraIn(QPainter& painter, const WagaraLook& look, const QPainterPath& shape, const WagaraPlacement& place)
{
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    PaintWagara(painter, look, shape.boundingRect(), place);
    painter.restore();
}
