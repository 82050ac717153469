/*
 * Turns a clip's pixels into images and paints them on screens, raster pages and printer or PDF
 * pages. Draw, DrawTurned and Print fetch the display kept with the clip, pick an image for the
 * painter's scale and device, and paint it. Each cache entry serves one use and is keyed by the
 * clip's display version, the source rectangle and the target size, so uses at different sizes do
 * not push each other out. Paged printing keeps no image and instead depends on a pixel limit that
 * PagedPictureLimit sets for its lifetime.
 */
#include "card/ClipDisplay.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <vector>

#include "card/AveragedDown.h"
#include "card/ShownSources.h"

namespace {

constexpr QRgb kTransparent = 0;

// The painter maps its units to device pixels one to one (apart from a shift).
bool IsUnscaled(const QTransform& transform)
{
    // Qt orders the transform types by complexity, so this accepts the identity and a pure shift
    // and refuses scaling, rotation and anything beyond.
    return transform.type() <= QTransform::TxTranslate;
}

}  // namespace

ClipDisplay& ClipDisplay::Of(CClipDIB2& clip)
{
    // The cast gives null both when the clip has no cache and when it has one of another kind;
    // either way a new display takes the place. The raw pointer is taken before the move because
    // made is empty afterwards.
    auto* display = dynamic_cast<ClipDisplay*>(clip.DisplayCache());
    if (display == nullptr) {
        auto made = std::make_unique<ClipDisplay>();
        display = made.get();
        clip.SetDisplayCache(std::move(made));
    }
    return *display;
}

// Picks one picture pixel for each target pixel without blending, so the result has hard edges and
// each pixel is either picture colour or fully transparent.
QImage ClipDisplay::BuildShownImage(const CClipDIB2& clip, const QRect& source, const QSize& target)
{
    const auto sources = SourcesCovering(clip, source);
    if (!sources || target.isEmpty())
        return {};
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};

    // The picture column and line for each target position are worked out once, so the pixel loop
    // only looks them up.
    const std::vector<int32_t> columns = NearestIndices(source.x(), source.width(), target.width());
    const std::vector<int32_t> lines = NearestIndices(source.y(), source.height(), target.height());
    const uint8_t* picture = clip.Dib().Data();
    const uint8_t* mask = sources->mask ? clip.ShownMask()->Data() : nullptr;
    const uint8_t* pattern = sources->pattern ? clip.Pattern().Data() : nullptr;
    const int32_t height = sources->picture.height;
    for (int32_t j = 0; j < target.height(); ++j) {
        // Lines count from the top; DIB rows from the bottom. The pattern's top row lines up
        // with the picture's top row.
        const int32_t line = lines[static_cast<size_t>(j)];
        const uint8_t* pictureRow = sources->picture.Row(picture, height - 1 - line);
        const uint8_t* maskRow = mask ? sources->mask->Row(mask, height - 1 - line) : nullptr;
        const uint8_t* patternRow =
            pattern ? sources->pattern->Row(pattern, sources->pattern->height - 1 - line) : nullptr;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(j));
        for (int32_t i = 0; i < target.width(); ++i) {
            const size_t x = static_cast<size_t>(columns[static_cast<size_t>(i)]);
            // Mask and pattern hold one byte per pixel; a zero in either one hides the pixel.
            if ((maskRow && maskRow[x] == 0) || (patternRow && patternRow[x] == 0)) {
                out[i] = kTransparent;
            } else if (sources->picture.IsPalette()) {
                out[i] = sources->table[pictureRow[x]];
            } else {
                // True-colour pixels are three bytes with blue first. qRgb makes them opaque, so
                // they need no premultiplying.
                const uint8_t* bgr = pictureRow + 3 * x;
                out[i] = qRgb(bgr[2], bgr[1], bgr[0]);
            }
        }
    }
    return image;
}

// Rebuilds an entry only when its version, source or target differs. The returned reference stays
// good until the same entry is built again. A null image is kept like any other, so a failed build
// is not tried again until the key changes.
template <typename Build>
const QImage& ClipDisplay::Cached(Entry& entry, const CClipDIB2& clip, const QRect& source, const QSize& target,
                                  Build&& build)
{
    const bool current =
        entry.valid && entry.version == clip.DisplayVersion() && entry.source == source && entry.target == target;
    if (!current) {
        // The image is built before the key is written, so a build that throws leaves the old
        // image with its old key.
        entry.image = build();
        entry.version = clip.DisplayVersion();
        entry.source = source;
        entry.target = target;
        entry.valid = true;
        ++m_nBuilds;
    }
    return entry.image;
}

const QImage& ClipDisplay::Shown(Entry& entry, const CClipDIB2& clip, const QRect& source, const QSize& target)
{
    return Cached(entry, clip, source, target, [&] { return BuildShownImage(clip, source, target); });
}

// Smooth resampling from all the picture's pixels, for a scaled screen or a raster page.
QImage ClipDisplay::Resampled(const CClipDIB2& clip, const QRect& source, const QSize& target)
{
    // Averaging needs both sides to be no larger than the source. A stretch such as 400x300 to
    // 200x600 shrinks one side only and takes the path below.
    if (!target.isEmpty() && target.width() <= source.width() && target.height() <= source.height()) {
        const auto sources = SourcesCovering(clip, source);
        return sources ? AveragedDown(*sources, clip, source, target) : QImage();
    }
    const QImage full = BuildShownImage(clip, source, source.size());
    return full.isNull() ? QImage() : full.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Shrinking averages straight from the picture's pixels; enlarging scales the shown pixels at
// natural size, kept while the pixels stay the same, so a change of zoom builds no full-size copy.
const QImage& ClipDisplay::Smooth(const CClipDIB2& clip, const QSize& target)
{
    const QRect whole(0, 0, clip.Width(), clip.Height());
    return Cached(m_zoomed, clip, whole, target, [&] {
        if (target.width() <= whole.width() && target.height() <= whole.height())
            return Resampled(clip, whole, target);
        // The natural-size image has an entry of its own, so going from 150% to 200% rescales it
        // without reading the clip's pixels again. This nested build also counts in m_nBuilds.
        const QImage& natural = Shown(m_natural, clip, whole, whole.size());
        return natural.isNull() ? QImage() : natural.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
}

int ClipDisplay::Realize(CClipDIB2& clip, const CPalette* pDisplayPalette)
{
    if (!clip.Realize(pDisplayPalette))
        return 0;
    // Called only for its effect: the display exists from here on.
    Of(clip);
    return 1;
}

int ClipDisplay::Draw(CClipDIB2& clip, QPainter& painter, int limitRight, int limitBottom, int hideFrame)
{
    const RECT& rc = clip.ImageRect();
    if (!clip.HasPicture() || rc.left >= limitRight || rc.top >= limitBottom)
        return 0;
    const QRect destination(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    // An empty rectangle paints nothing, yet the result is still 1, because 0 is kept for a clip
    // without a picture or beyond the limits.
    if (!destination.isEmpty()) {
        ClipDisplay& display = Of(clip);
        const QTransform& toDevice = painter.deviceTransform();
        if (IsUnscaled(toDevice)) {
            const QImage& shown =
                display.Shown(display.m_screen, clip, QRect(0, 0, clip.Width(), clip.Height()), destination.size());
            if (!shown.isNull())
                painter.drawImage(destination.topLeft(), shown);
        } else {
            // A rectangle 100 units wide under a 1.5 scale covers 150 device pixels, and the image
            // is made at that size. The minimum of 1 keeps the target from being empty when the
            // clip shrinks below half a pixel.
            const QRectF covered = toDevice.mapRect(QRectF(destination));
            const QSize target(std::max(1, qRound(covered.width())), std::max(1, qRound(covered.height())));
            const QImage& shown = display.Smooth(clip, target);
            if (!shown.isNull()) {
                painter.save();
                // The target was rounded to whole pixels, so a small remaining scale can be left
                // for the painter to smooth.
                painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
                painter.drawImage(QRectF(destination), shown);
                painter.restore();
            }
        }
    }
    if (hideFrame == 0)
        DrawFocusRect(painter, destination);
    return 1;
}

int ClipDisplay::DrawTurned(CClipDIB2& clip, QPainter& painter, const QRect& rect, int degrees)
{
    const RECT& rc = clip.ImageRect();
    const QSize shownSize(rc.right - rc.left, rc.bottom - rc.top);
    if (!clip.HasPicture() || shownSize.isEmpty() || rect.isEmpty())
        return 0;
    ClipDisplay& display = Of(clip);
    const QTransform& toDevice = painter.deviceTransform();
    const QRect whole(0, 0, clip.Width(), clip.Height());
    const QImage* shown = nullptr;
    if (IsUnscaled(toDevice)) {
        // The same entry and key as in Draw, so a clip already drawn at this size is not built
        // again; rect's own size plays no part in the key.
        shown = &display.Shown(display.m_screen, clip, whole, shownSize);
    } else {
        const QRectF covered = toDevice.mapRect(QRectF(QPointF(0, 0), QSizeF(shownSize)));
        shown =
            &display.Smooth(clip, QSize(std::max(1, qRound(covered.width())), std::max(1, qRound(covered.height()))));
    }
    if (shown->isNull())
        return 0;
    painter.save();
    // The origin moves to the centre so that the rotation turns around it. QRectF keeps the half:
    // a rectangle 5 wide at 0 has its centre at 2.5, where QRect would give 2.
    painter.translate(QRectF(rect).center());
    // QPainter turns clockwise for positive angles, hence the minus sign.
    painter.rotate(-degrees);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, degrees != 0);
    painter.drawImage(QRectF(-rect.width() / 2.0, -rect.height() / 2.0, rect.width(), rect.height()), *shown);
    painter.restore();
    return 1;
}

// Returns 1 on every path, also when nothing lands on the page.
int ClipDisplay::Print(CClipDIB2& clip, QPainter& painter, float sx, float sy, int limitRight, int limitBottom)
{
    if (!clip.HasPicture())
        return 1;
    const RECT& rc = clip.ImageRect();
    // The edges are scaled and truncated one by one and the size is their difference, so clips
    // sharing an edge on the card share it on the page. With sx 1.5, edges 3 and 10 become 4 and
    // 15, a width of 11.
    const int x0 = static_cast<int>(sx * static_cast<float>(rc.left));
    const int y0 = static_cast<int>(sy * static_cast<float>(rc.top));
    const int x1 = static_cast<int>(sx * static_cast<float>(rc.right));
    const int y1 = static_cast<int>(sy * static_cast<float>(rc.bottom));
    int64_t destWidth = x1 - x0;
    int64_t destHeight = y1 - y0;
    int64_t sourceWidth = clip.Width();
    int64_t sourceHeight = clip.Height();
    // The picture is cut in proportion, and before destWidth changes, since the division needs the
    // uncut width. A 400 pixel picture going to 100..300 with the limit at 200 keeps 400 * 100 /
    // 200 = 200 pixels in a width of 100.
    if (x1 > limitRight && destWidth > 0) {
        sourceWidth = sourceWidth * (int64_t{limitRight} - x0) / destWidth;
        destWidth = int64_t{limitRight} - x0;
    }
    if (y1 > limitBottom && destHeight > 0) {
        sourceHeight = sourceHeight * (int64_t{limitBottom} - y0) / destHeight;
        destHeight = int64_t{limitBottom} - y0;
    }
    // A clip wholly beyond a limit would get a negative width, which must not mirror it back
    // onto the page.
    if (destWidth <= 0 || destHeight <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return 1;
    const QRect source(0, 0, static_cast<int>(sourceWidth), static_cast<int>(sourceHeight));
    const QRect destination(x0, y0, static_cast<int>(destWidth), static_cast<int>(destHeight));
    ClipDisplay& display = Of(clip);
    const bool raster = painter.device() != nullptr && painter.device()->devType() == QInternal::Image;
    if (!raster) {
        PrintPaged(clip, painter, source, destination);
        return 1;
    }
    // One shrinking side is enough to choose the smooth path; Resampled then decides whether it
    // can average.
    if (destWidth < sourceWidth || destHeight < sourceHeight) {
        display.PrintReduced(clip, painter, source, destination);
        return 1;
    }
    const QImage& shown = display.Shown(display.m_printer, clip, source, destination.size());
    if (!shown.isNull())
        painter.drawImage(destination.topLeft(), shown);
    return 1;
}

// A picture with more pixels than a raster page (an exported picture) gets is averaged down to
// the page's own pixels.
void ClipDisplay::PrintReduced(const CClipDIB2& clip, QPainter& painter, const QRect& source, const QRect& destination)
{
    const QImage& reduced = Cached(m_reduced, clip, source, destination.size(),
                                   [&] { return Resampled(clip, source, destination.size()); });
    if (!reduced.isNull())
        painter.drawImage(destination.topLeft(), reduced);
}

namespace {

// One value shared by all paged printing; 0 means no limit.
int& PagedDpiLimit()
{
    static int dpi = 0;
    return dpi;
}

}  // namespace

// The earlier limit is saved before the new one is set and comes back in the destructor, so limits
// nest when they end in reverse order: after an inner 150 inside an outer 300, 300 holds again.
PagedPictureLimit::PagedPictureLimit(int dpi) : m_previous(PagedDpiLimit())
{
    PagedDpiLimit() = dpi;
}

PagedPictureLimit::~PagedPictureLimit()
{
    PagedDpiLimit() = m_previous;
}

// A printer or PDF page places the picture's own pixels itself: they are never enlarged (the
// page would only grow), an enlarged picture keeps its hard pixel edges, and a shrunk one is drawn
// smoothly from at most the limit's pixels per inch of its printed size.
void ClipDisplay::PrintPaged(const CClipDIB2& clip, QPainter& painter, const QRect& source, const QRect& destination)
{
    QSize pixels = source.size();
    const int limit = PagedDpiLimit();
    const QPaintDevice* device = painter.device();
    // Both resolutions are divisors below, so a device reporting none leaves the picture at its
    // own pixels.
    if (limit > 0 && device != nullptr && device->logicalDpiX() > 0 && device->logicalDpiY() > 0) {
        const QRectF covered = painter.deviceTransform().mapRect(QRectF(destination));
        // 1200 device pixels at 600 per inch are 2 inches, so a limit of 150 allows 300 picture
        // pixels.
        const auto most = [limit](double devicePixels, int deviceDpi) {
            return std::max(1, static_cast<int>(std::ceil(devicePixels * limit / deviceDpi)));
        };
        // boundedTo takes the smaller value for each side, so the limit can only reduce the
        // picture.
        pixels = pixels.boundedTo(
            QSize(most(covered.width(), device->logicalDpiX()), most(covered.height(), device->logicalDpiY())));
    }
    const QImage image =
        pixels == source.size() ? BuildShownImage(clip, source, pixels) : Resampled(clip, source, pixels);
    if (image.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          destination.width() < source.width() || destination.height() < source.height());
    painter.drawImage(QRectF(destination), image, QRectF(image.rect()));
    painter.restore();
}

void DrawFocusRect(QPainter& painter, const QRect& rect)
{
    if (rect.isEmpty())
        return;
    // The frame is mapped to device pixels and drawn again without a transform, which keeps its
    // dots one pixel wide. The second call sees an unscaled painter, so the recursion ends there.
    if (!IsUnscaled(painter.worldTransform())) {
        const QRect device = painter.worldTransform().mapRect(QRectF(rect)).toRect();
        painter.save();
        painter.resetTransform();
        DrawFocusRect(painter, device);
        painter.restore();
        return;
    }
    const int left = rect.left();
    const int top = rect.top();
    const int right = left + rect.width() - 1;
    const int bottom = top + rect.height() - 1;
    QPolygon dots;
    const auto dot = [&dots](int x, int y) {
        if (((x + y) & 1) == 0)
            dots << QPoint(x, y);
    };
    for (int x = left; x <= right; ++x) {
        dot(x, top);
        // In a rectangle one pixel high both edges are the same row, and a second XOR would undo
        // the first.
        if (bottom != top)
            dot(x, bottom);
    }
    // The corners belong to the rows above, so the sides start one pixel in and do not invert them
    // twice.
    for (int y = top + 1; y < bottom; ++y) {
        dot(left, y);
        if (right != left)
            dot(right, y);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // XOR with white flips the colour bits, which is why a second drawing restores the pixels.
    // Antialiasing is off because partly covered dots would not cancel out.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 0));
    painter.drawPoints(dots);
    painter.restore();
}
