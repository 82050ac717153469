/*
 * Builds the blank card's images from fixed geometry and paints them at the painter's origin.
 * CardGeometryFor supplies the rectangles, from which the background and the dots-only image are
 * each drawn once per orientation and then kept in statics. Both paint functions end in
 * DrawShrinkable, which draws the image as it is or through a shrunk copy. That copy is kept in
 * one of two places: 0 for the background, 1 for the dots, so drawing both in one repaint does not
 * push either out.
 */
#include "card/CardBackground.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kShadowWidth = 10;

void DotCardArea(QImage& image, const QRect& card);

QImage DrawBackground(const CardGeometry& geometry)
{
    QImage image(geometry.scrollSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRect& outline = geometry.outline;
    // The shadow lies beside the outline, shifted by its own width.
    QPainter painter(&image);
    // For the vertical card, whose outline ends at x 309 and y 450, this strip covers x 310 to 319
    // and y 20 to 460. The strip below covers x 20 to 319 and y 451 to 460, so the two meet in the
    // corner without overlapping.
    painter.fillRect(QRect(outline.right() + 1, outline.top() + kShadowWidth, kShadowWidth, outline.height()),
                     QColor::fromRgb(kCardShadowColor));
    painter.fillRect(QRect(outline.left() + kShadowWidth, outline.bottom() + 1, outline.width(), kShadowWidth),
                     QColor::fromRgb(kCardShadowColor));
    // The lines below are written straight into the image's pixels, so painting on it is finished
    // first.
    painter.end();
    for (int x = outline.left(); x <= outline.right(); ++x) {
        image.setPixel(x, outline.top(), 0xFF000000);
        image.setPixel(x, outline.bottom(), 0xFF000000);
    }
    for (int y = outline.top(); y <= outline.bottom(); ++y) {
        image.setPixel(outline.left(), y, 0xFF000000);
        image.setPixel(outline.right(), y, 0xFF000000);
    }
    DotCardArea(image, geometry.cardArea);
    return image;
}

QImage DrawDots(const CardGeometry& geometry)
{
    // Transparent except for the dots, so a ground painted earlier shows through.
    QImage image(geometry.scrollSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    DotCardArea(image, geometry.cardArea);
    return image;
}

// Draws image at the painter's origin; a painter that shrinks it gets it averaged down from all
// its pixels (kept once per kind of image), so one-pixel lines stay.
void DrawShrinkable(QPainter& painter, const QImage& image, int which)
{
    const QTransform& toDevice = painter.deviceTransform();
    if (toDevice.m11() >= 1.0 && toDevice.m22() >= 1.0) {
        painter.drawImage(0, 0, image);
        return;
    }
    const QRectF covered = toDevice.mapRect(QRectF(image.rect()));
    // At half scale the 350 x 480 card gives 175 x 240; the lower bound of 1 keeps the size from
    // becoming empty at tiny scales.
    const QSize target(std::max(1, qRound(covered.width())), std::max(1, qRound(covered.height())));
    // One shrunk image of each kind is kept: the view asks for the same size at every repaint.
    static QImage reduced[2];
    static qint64 reducedFrom[2] = {0, 0};
    QImage& kept = reduced[which];
    // The cache key tells the two orientations apart, so a change of orientation or of size makes
    // a new copy.
    if (reducedFrom[which] != image.cacheKey() || kept.size() != target) {
        kept = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        reducedFrom[which] = image.cacheKey();
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The target is the unshrunk rectangle, because the painter's own transform does the shrinking
    // and brings it to about the copy's size in device pixels.
    painter.drawImage(QRectF(image.rect()), kept);
    painter.restore();
}

void DotCardArea(QImage& image, const QRect& card)
{
    // Every other pixel along the card area's edges (right and bottom edges are its last pixels).
    const int right = card.left() + card.width() - 1;
    const int bottom = card.top() + card.height() - 1;
    for (int x = card.left(); x <= right; x += 2) {
        image.setPixel(x, card.top(), kCardDotColor);
        image.setPixel(x, bottom, kCardDotColor);
    }
    for (int y = card.top(); y <= bottom; y += 2) {
        image.setPixel(card.left(), y, kCardDotColor);
        image.setPixel(right, y, kCardDotColor);
    }
}

}  // namespace

CardGeometry CardGeometryFor(CardOrientation orientation)
{
    // The outline is given by its corners, both included (300 x 441 here), but the card area by
    // its size: 282 x 410 from (15, 20) ends at pixel (296, 429).
    if (orientation == CardOrientation::Vertical)
        return {QSize(350, 480), QRect(QPoint(10, 10), QPoint(309, 450)), QRect(15, 20, 282, 410)};
    return {QSize(480, 350), QRect(QPoint(10, 10), QPoint(450, 313)), QRect(20, 25, 410, 282)};
}

const QImage& CardBackground(CardOrientation orientation)
{
    static const QImage vertical = DrawBackground(CardGeometryFor(CardOrientation::Vertical));
    static const QImage horizontal = DrawBackground(CardGeometryFor(CardOrientation::Horizontal));
    return orientation == CardOrientation::Vertical ? vertical : horizontal;
}

void DrawCardBackground(QPainter& painter, CardOrientation orientation)
{
    DrawShrinkable(painter, CardBackground(orientation), 0);
}

void DrawCardAreaDots(QPainter& painter, CardOrientation orientation)
{
    static const QImage vertical = DrawDots(CardGeometryFor(CardOrientation::Vertical));
    static const QImage horizontal = DrawDots(CardGeometryFor(CardOrientation::Horizontal));
    DrawShrinkable(painter, orientation == CardOrientation::Vertical ? vertical : horizontal, 1);
}
