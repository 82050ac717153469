/*
 * Fills an area with a card's ground. PaintGround derives how many painter units make a
 * millimetre, then hands over to the branch for the ground's kind. Geometry is taken from the
 * card's rectangle, while the area limits what is filled and where a band's outer edge lies.
 * Nothing is kept between calls.
 */
#include "design/GroundPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "design/WagaraPainter.h"

namespace {

double UnitsPerMm(const QRectF& card)
{
    // Both orientations give one scale: 200 x 296 units give 200 / 100 = 2, and 296 x 200 give 296
    // / 148 = 2.
    const double widthMm = card.width() <= card.height() ? kGroundCardShortMm : kGroundCardLongMm;
    return card.width() / widthMm;
}

QColor ColourAt(const GroundLook& ground, size_t index)
{
    // A list shorter than the kind needs yields white rather than a read past its end.
    if (index < ground.colours.size())
        return QColorOf(ground.colours[index]);
    return Qt::white;
}

void PaintGradient(QPainter& painter, const GroundLook& ground, const QRectF& card, const QRectF& area)
{
    const QPointF centre = card.center();
    if (ground.gradient == GradientShape::Radial) {
        QRadialGradient radial(centre, std::hypot(card.width(), card.height()) / 2);
        radial.setColorAt(0, ColourAt(ground, 0));
        radial.setColorAt(1, ColourAt(ground, 1));
        painter.fillRect(area, radial);
        return;
    }
    const double rad = ground.angleDeg * std::numbers::pi / 180;
    const QPointF towards(std::cos(rad), std::sin(rad));
    // Half the card's extent along the gradient, so the end colours land on its outline: at 45
    // degrees on 100 x 148 it is 0.707 * 50 + 0.707 * 74, about 87.7. Qt carries the end colours
    // on into the bleed.
    const double half = std::abs(towards.x()) * card.width() / 2 + std::abs(towards.y()) * card.height() / 2;
    QLinearGradient linear(centre - towards * half, centre + towards * half);
    linear.setColorAt(0, ColourAt(ground, 0));
    linear.setColorAt(1, ColourAt(ground, 1));
    painter.fillRect(area, linear);
}

// The width counts from the card's edge and the bleed comes on top: card top 0, area top -3 and a
// width of 20 give a height of 23.
QRectF BandOf(const GroundLook& ground, const QRectF& card, const QRectF& area, double unitsPerMm)
{
    const double width = ground.bandMm * unitsPerMm;
    switch (ground.band) {
    case BandEdge::None: return area;
    case BandEdge::Top:
        return area.intersected(QRectF(area.left(), area.top(), area.width(), card.top() + width - area.top()));
    case BandEdge::Bottom:
        return area.intersected(
            QRectF(area.left(), card.bottom() - width, area.width(), area.bottom() - card.bottom() + width));
    case BandEdge::Left:
        return area.intersected(QRectF(area.left(), area.top(), card.left() + width - area.left(), area.height()));
    case BandEdge::Right:
        return area.intersected(
            QRectF(card.right() - width, area.top(), area.right() - card.right() + width, area.height()));
    }
    return area;
}

void PaintPicture(QPainter& painter, const GroundLook& ground, const QImage& picture, const QRectF& card,
                  const QRectF& area, double unitsPerMm)
{
    // Laid first, so it shows around a fitted picture and stands alone when the picture is null.
    painter.fillRect(area, ColourAt(ground, 0));
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return;
    const double bleed = kGroundPictureBleedMm * unitsPerMm;
    const QRectF frame = ground.fit == PictureFit::Cover ? card.adjusted(-bleed, -bleed, bleed, bleed) : card;
    const double kx = frame.width() / picture.width();
    const double ky = frame.height() / picture.height();
    // At one unit per mm a 1000 x 1000 picture takes 0.154 to cover the 106 x 154 frame and spills
    // over sideways; fitted to 100 x 148 it takes 0.1 and leaves 24 above and below.
    const double k = ground.fit == PictureFit::Cover ? std::max(kx, ky) : std::min(kx, ky);
    const QSizeF size(picture.width() * k, picture.height() * k);
    const QRectF target(frame.center() - QPointF(size.width() / 2, size.height() / 2), size);
    painter.save();
    // Intersecting keeps a clip the caller has already set.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, picture);
    painter.restore();
}

}  // namespace

void PaintGround(QPainter& painter, const GroundLook& ground, const QImage& picture, const QRectF& card,
                 const QRectF& area)
{
    if (card.isEmpty() || area.isEmpty())
        return;
    const double unitsPerMm = UnitsPerMm(card);
    switch (ground.kind) {
    case GroundKind::None: return;
    case GroundKind::Colour: painter.fillRect(area, ColourAt(ground, 0)); return;
    case GroundKind::Gradient: PaintGradient(painter, ground, card, area); return;
    case GroundKind::Pattern:
        PaintWagara(painter, ground.pattern, BandOf(ground, card, area, unitsPerMm), {card.center(), unitsPerMm});
        return;
    case GroundKind::Picture: PaintPicture(painter, ground, picture, card, area, unitsPerMm); return;
    }
}
