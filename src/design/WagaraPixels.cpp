#include "design/WagaraPixels.h"

#include <QImage>
#include <QMutex>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "design/WagaraPatterns.h"
#include "design/WagaraShapes.h"

namespace {

// A block is at least this many pixels across, so that a small motif is not copied too often.
constexpr double kBlockPixels = 256;
constexpr size_t kCachedBlocks = 8;
// And together no more than this many pixels, their runs' copies included (about 200 MB).
constexpr qint64 kCachedPixels = 48LL << 20;
// Larger tiles (a big motif at a high resolution) are drawn as shapes rather than kept as pixels.
constexpr double kMaxBlockPixels = 4096;
// The block is drawn in bands of this many rows, each given only the pieces that reach into it:
// one outline of a whole block's pieces costs the rasteriser far more than its bands do.
constexpr int kBandRows = 64;
// Stretches of ground up to this many pixels between shapes are copied with them: writing a few
// pixels more costs less than one run more.
constexpr int kCopiedGapPixels = 128;
// Blocks up to this size are copied whole, row by row.
constexpr qsizetype kCopiedWholeBytes = 1024 * 1024;

struct Block {
    std::string look;
    double pxPerMmX = 0;
    double pxPerMmY = 0;
    QImage image;  // null when the tile is too large to be kept
    QSizeF size;  // in pixels, not rounded: whole tiles
    QRgb ground = 0;
    // Per image row, the columns that show shapes as runs [start, end): row y's run edges are
    // edges[rowStart[y]] up to edges[rowStart[y + 1]].
    std::vector<int> edges;
    std::vector<size_t> rowStart;
    std::vector<QRgb> groundRow;  // a row of the ground's colour, copied where there are no shapes
    // The runs' pixels one after another, row by row, and where each run's start among them: the
    // rows are written from these, so a scattered pattern keeps only its shapes in the
    // processor's cache rather than a page of ground between them.
    std::vector<QRgb> packed;
    std::vector<size_t> runAt;  // per run, as the pairs of edges go
};

void DrawBlock(QImage& image, const WagaraLook& look, const WagaraTile& tile, double sx, double sy)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int top = 0; top < image.height(); top += kBandRows) {
        const int rows = std::min(kBandRows, image.height() - top);
        painter.save();
        painter.setClipRect(QRect(0, top, image.width(), rows));
        painter.scale(sx, sy);
        PaintWagaraTiles(painter, look, tile, QRectF(0, top / sy, image.width() / sx, rows / sy));
        painter.restore();
    }
}

void MarkShapes(Block& block)
{
    const QImage& image = block.image;
    const int width = image.width();
    // A block the processor keeps at hand is copied whole: as fast as a fill, and no runs.
    const bool whole = image.sizeInBytes() <= kCopiedWholeBytes;
    block.rowStart.assign(1, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const size_t first = block.edges.size();
        for (int x = 0; x < width;) {
            while (!whole && x < width && line[x] == block.ground)
                ++x;
            if (x == width)
                break;
            const int start = x;
            while (x < width && (whole || line[x] != block.ground))
                ++x;
            if (block.edges.size() > first && start - block.edges.back() <= kCopiedGapPixels)
                block.edges.back() = x;
            else
                block.edges.insert(block.edges.end(), {start, x});
        }
        block.rowStart.push_back(block.edges.size());
        for (size_t k = first; k < block.edges.size(); k += 2) {
            block.runAt.push_back(block.packed.size());
            block.packed.insert(block.packed.end(), line + block.edges[k], line + block.edges[k + 1]);
        }
    }
}

Block MakeBlock(const WagaraLook& look, std::string text, double sx, double sy)
{
    Block block{std::move(text), sx, sy, {}, {}, 0, {}, {}, {}, {}, {}};
    const WagaraTile tile = WagaraTileOf(look);
    const double tileX = tile.widthMm * sx;
    const double tileY = tile.heightMm * sy;
    if (!(tileX > 0 && tileY > 0 && tileX <= kMaxBlockPixels && tileY <= kMaxBlockPixels))
        return block;
    const double across = std::max(1.0, std::ceil(kBlockPixels / tileX)) * tileX;
    const double down = std::max(1.0, std::ceil(kBlockPixels / tileY)) * tileY;
    block.size = QSizeF(across, down);
    block.image =
        QImage(static_cast<int>(std::ceil(across)) + 1, static_cast<int>(std::ceil(down)) + 1, QImage::Format_RGB32);
    block.image.fill(QColorOf(look.colours[0]));
    block.ground = block.image.pixel(0, 0);
    block.groundRow.assign(static_cast<size_t>(block.image.width()), block.ground);
    DrawBlock(block.image, look, tile, sx, sy);
    MarkShapes(block);
    return block;
}

qint64 PixelsOf(const std::deque<std::shared_ptr<const Block>>& cache)
{
    qint64 sum = 0;
    for (const auto& block : cache)
        sum += static_cast<qint64>(block->image.width()) * block->image.height() +
               static_cast<qint64>(block->packed.size());
    return sum;
}

// The last blocks made: a window repaints at the same resolution again and again.
std::shared_ptr<const Block> BlockFor(const WagaraLook& look, double sx, double sy)
{
    static QMutex mutex;
    static std::deque<std::shared_ptr<const Block>> cache;
    const QMutexLocker lock(&mutex);
    std::string text = FormatWagaraLook(look);
    for (const auto& block : cache) {
        if (block->look == text && block->pxPerMmX == sx && block->pxPerMmY == sy)
            return block;
    }
    cache.push_front(std::make_shared<const Block>(MakeBlock(look, std::move(text), sx, sy)));
    while (cache.size() > 1 && (cache.size() > kCachedBlocks || PixelsOf(cache) > kCachedPixels))
        cache.pop_back();
    return cache.front();
}

int At(double start, long n, double length)
{
    return static_cast<int>(std::lround(start + static_cast<double>(n) * length));
}

// The copies of the block over the device rectangle as the painter draws images: each at the
// whole pixel nearest to where its tiles belong, so that no error adds up across the page.
void PaintCopies(QPainter& painter, const Block& block, const QRect& device, QPointF origin)
{
    const QSizeF step = block.size;
    const long n0 = static_cast<long>(std::floor((device.left() - origin.x()) / step.width()));
    const long n1 = static_cast<long>(std::ceil((device.right() + 1 - origin.x()) / step.width()));
    const long m0 = static_cast<long>(std::floor((device.top() - origin.y()) / step.height()));
    const long m1 = static_cast<long>(std::ceil((device.bottom() + 1 - origin.y()) / step.height()));
    for (long m = m0; m < m1; ++m) {
        const int y = At(origin.y(), m, step.height());
        const int height = At(origin.y(), m + 1, step.height()) - y;
        for (long n = n0; n < n1; ++n) {
            const int x = At(origin.x(), n, step.width());
            const int width = At(origin.x(), n + 1, step.width()) - x;
            painter.drawImage(QPoint(x, y), block.image, QRect(0, 0, width, height));
        }
    }
}

// The image a painter draws on, when the pattern's pixels may be written into it as they are:
// opaque pixels over whatever is there, no clip but the area, no opacity, four bytes a pixel.
QImage* WritableImage(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (device == nullptr || device->devType() != QInternal::Image || painter.hasClipping() || painter.opacity() < 1 ||
        (painter.compositionMode() != QPainter::CompositionMode_SourceOver &&
         painter.compositionMode() != QPainter::CompositionMode_Source))
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    const bool fourBytes = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                           format == QImage::Format_ARGB32_Premultiplied;
    return fourBytes ? image : nullptr;
}

// One row of the page from one row of the block, whose runs of shapes have their edges in
// edges[0 .. count) and their pixels at packed + runAt[k]: the ground's colour where the block
// shows only ground, the shapes' pixels elsewhere. Pixels [from, to) of the page come from pixels
// [from - x, to - x) of the block.
void WriteRow(QRgb* row, const Block& block, const int* edges, const size_t* runAt, size_t count, int from, int to,
              int x)
{
    int at = from;
    for (size_t k = 0; k + 1 < count && at < to; k += 2) {
        const int start = std::max(at, x + edges[k]);
        const int end = std::min(to, x + edges[k + 1]);
        if (start >= end)
            continue;
        std::copy_n(block.groundRow.data(), start - at, row + at);
        std::copy_n(block.packed.data() + runAt[k / 2] + (start - x - edges[k]), end - start, row + start);
        at = end;
    }
    if (at < to)
        std::copy_n(block.groundRow.data(), to - at, row + at);
}

void WriteCopies(QImage& image, const Block& block, const QRect& device, QPointF origin)
{
    const QSizeF step = block.size;
    // The columns of each copy across, the same on every row.
    struct Columns {
        int x;  // where the copy's first column lies
        int from;
        int to;
    };
    std::vector<Columns> across;
    const long n0 = static_cast<long>(std::floor((device.left() - origin.x()) / step.width()));
    const long n1 = static_cast<long>(std::ceil((device.right() + 1 - origin.x()) / step.width()));
    for (long n = n0; n < n1; ++n) {
        const int x = At(origin.x(), n, step.width());
        const int from = std::max(x, device.left());
        const int to = std::min(At(origin.x(), n + 1, step.width()), device.right() + 1);
        if (from < to)
            across.push_back({x, from, to});
    }
    long m = static_cast<long>(std::floor((device.top() - origin.y()) / step.height())) - 1;
    int next = At(origin.y(), m + 1, step.height());
    int top = At(origin.y(), m, step.height());
    for (int y = device.top(); y <= device.bottom(); ++y) {
        while (next <= y) {
            ++m;
            top = next;
            next = At(origin.y(), m + 1, step.height());
        }
        const auto blockY = static_cast<size_t>(y - top);
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const size_t first = block.rowStart[blockY];
        const size_t count = block.rowStart[blockY + 1] - first;
        for (const Columns& copy : across)
            WriteRow(row, block, block.edges.data() + first, block.runAt.data() + first / 2, count, copy.from, copy.to,
                     copy.x);
    }
}

// The area in device pixels when its edges lie on whole pixels (as a page's or a card's do).
std::optional<QRect> WholePixels(const QRectF& device)
{
    const QRect rounded(
        QPoint(static_cast<int>(std::lround(device.left())), static_cast<int>(std::lround(device.top()))),
        QPoint(static_cast<int>(std::lround(device.right())) - 1, static_cast<int>(std::lround(device.bottom())) - 1));
    constexpr double kNear = 1e-6;
    if (std::abs(rounded.left() - device.left()) > kNear || std::abs(rounded.top() - device.top()) > kNear ||
        std::abs(rounded.right() + 1 - device.right()) > kNear ||
        std::abs(rounded.bottom() + 1 - device.bottom()) > kNear)
        return std::nullopt;
    return rounded;
}

}  // namespace

bool PaintWagaraPixels(QPainter& painter, const WagaraLook& look, const QRectF& area, const QTransform& patternToDevice)
{
    const std::shared_ptr<const Block> block = BlockFor(look, patternToDevice.m11(), patternToDevice.m22());
    if (block->image.isNull())
        return false;
    const QPointF origin(patternToDevice.dx(), patternToDevice.dy());
    const QRectF device = painter.deviceTransform().mapRect(area);
    QImage* image = WritableImage(painter);
    const std::optional<QRect> whole = WholePixels(device);
    if (image != nullptr && whole) {
        const QRect within = whole->intersected(image->rect());
        if (!within.isEmpty())
            WriteCopies(*image, *block, within, origin);
        return true;
    }
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    PaintCopies(painter, *block, device.toAlignedRect(), origin);
    painter.restore();
    return true;
}
