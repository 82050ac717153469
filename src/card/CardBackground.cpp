#include "card/CardBackground.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kShadowWidth = 10;

QImage DrawBackground(const CardGeometry& geometry)
{
    QImage image(geometry.scrollSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRect& outline = geometry.outline;
    // The shadow lies beside the outline, shifted by its own width.
    QPainter painter(&image);
    painter.fillRect(QRect(outline.right() + 1, outline.top() + kShadowWidth, kShadowWidth, outline.height()),
                     QColor::fromRgb(kCardShadowColor));
    painter.fillRect(QRect(outline.left() + kShadowWidth, outline.bottom() + 1, outline.width(), kShadowWidth),
                     QColor::fromRgb(kCardShadowColor));
    painter.end();
    for (int x = outline.left(); x <= outline.right(); ++x) {
        image.setPixel(x, outline.top(), 0xFF000000);
        image.setPixel(x, outline.bottom(), 0xFF000000);
    }
    for (int y = outline.top(); y <= outline.bottom(); ++y) {
        image.setPixel(outline.left(), y, 0xFF000000);
        image.setPixel(outline.right(), y, 0xFF000000);
    }
    // Every other pixel along the card area's edges (right and bottom edges are its last pixels).
    const QRect& card = geometry.cardArea;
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
    return image;
}

} // namespace

CardGeometry CardGeometryFor(CardOrientation orientation)
{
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
    const QImage& background = CardBackground(orientation);
    const QTransform& toDevice = painter.deviceTransform();
    if (toDevice.m11() >= 1.0 && toDevice.m22() >= 1.0) {
        painter.drawImage(0, 0, background);
        return;
    }
    const QRectF covered = toDevice.mapRect(QRectF(background.rect()));
    const QSize target(std::max(1, qRound(covered.width())), std::max(1, qRound(covered.height())));
    // One shrunk card is kept: the view asks for the same size at every repaint.
    struct Reduced {
        CardOrientation orientation;
        QImage image;
    };
    static Reduced reduced{CardOrientation::Vertical, QImage()};
    if (reduced.orientation != orientation || reduced.image.size() != target)
        reduced = {orientation, background.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRectF(background.rect()), reduced.image);
    painter.restore();
}
