/*
 * Paints stamps by fitting shared art to each one: PaintStamp moves, turns and scales the painter,
 * then hands a 100-unit box centred on the origin to the routine for the kind. StampOutline
 * repeats the same move and turn on a plain path, so a hit test follows what was painted.
 * PaintCardStamps paints from first to last, which is why StampAt searches from last to first.
 */
#include "design/StampPainter.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <algorithm>

namespace {

constexpr double kArtBox = 100.0;

}  // namespace

QRectF StampBox(const CardStamp& stamp)
{
    // x and y are the stamp's centre, not its corner.
    return QRectF(stamp.x - stamp.width / 2.0, stamp.y - stamp.height / 2.0, stamp.width, stamp.height);
}

QPainterPath StampOutline(const CardStamp& stamp)
{
    QPainterPath box;
    box.addRect(QRectF(-stamp.width / 2.0, -stamp.height / 2.0, stamp.width, stamp.height));
    QTransform turn;
    // QTransform applies the call made last to the points first, so the box turns about its own
    // centre and is then moved. Swapped, the stamp would swing round the origin.
    turn.translate(stamp.x, stamp.y);
    // The angle is kept in tenths of a degree: 450 turns the box by 45.
    turn.rotate(stamp.angle / 10.0);
    return turn.map(box);
}

std::optional<size_t> StampAt(const std::vector<CardStamp>& stamps, const QPointF& point)
{
    // The test compares before it counts down, so the body sees size - 1 to 0 and an empty list
    // ends at once.
    for (size_t i = stamps.size(); i-- > 0;)
        if (StampOutline(stamps[i]).contains(point))
            return i;
    return std::nullopt;
}

QImage StampIcon(const CardStamp& stamp, int side)
{
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    CardStamp fitted = stamp;
    // At least 1, so that a stamp without size does not divide by zero.
    const double longer = std::max({1.0, static_cast<double>(stamp.width), static_cast<double>(stamp.height)});
    // Two pixels stay free on each side: with side 48, a 200 x 100 stamp becomes 44 x 22. The
    // floor of 1 keeps a very thin stamp from being cut to 0, which PaintStamp would skip.
    fitted.width = static_cast<uint16_t>(std::max(1.0, stamp.width * (side - 4) / longer));
    fitted.height = static_cast<uint16_t>(std::max(1.0, stamp.height * (side - 4) / longer));
    fitted.x = static_cast<int16_t>(side / 2);
    fitted.y = static_cast<int16_t>(side / 2);
    fitted.angle = 0;
    QPainter painter(&icon);
    PaintStamp(painter, fitted);
    return icon;
}

void PaintStamp(QPainter& painter, const CardStamp& stamp)
{
    // Leaves before save(), so save and restore stay paired; past here the kinds may divide by
    // width and height, as PaintPhotoPlace does.
    if (stamp.width == 0 || stamp.height == 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(stamp.x, stamp.y);
    painter.rotate(stamp.angle / 10.0);
    painter.scale(stamp.width / kArtBox, stamp.height / kArtBox);
    // Zero means no colour of its own and passes on an invalid QColor.
    const QColor colour = stamp.colour == 0 ? QColor() : QColor::fromRgb(static_cast<QRgb>(stamp.colour));
    switch (stamp.kind) {
    case StampKind::Eto: PaintEtoAnimal(painter, stamp.variant); break;
    case StampKind::Seal: PaintSeal(painter, stamp); break;
    case StampKind::Emoji: PaintEmoji(painter, stamp); break;
    case StampKind::PhotoPlace: PaintPhotoPlace(painter, stamp); break;
    default: PaintOrnament(painter, stamp.kind, colour); break;
    }
    painter.restore();
}

void PaintCardStamps(QPainter& painter, const std::vector<CardStamp>& stamps)
{
    for (const CardStamp& stamp : stamps)
        PaintStamp(painter, stamp);
}

void PaintEmoji(QPainter& painter, const CardStamp& emoji)
{
    QFont font(QString::fromUtf8(kEmojiFace));
    font.setPixelSize(80);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(-kArtBox / 2, -kArtBox / 2, kArtBox, kArtBox), Qt::AlignCenter,
                     QString::fromUtf8(emoji.text.data(), static_cast<qsizetype>(emoji.text.size())));
}

void PaintPhotoPlace(QPainter& painter, const CardStamp& place)
{
    // Drawn in the stamp's own units so the frame stays thin and the words stay upright in any box.
    painter.scale(kArtBox / place.width, kArtBox / place.height);
    const QRectF box(-place.width / 2.0, -place.height / 2.0, place.width, place.height);
    painter.fillRect(box, QColor(236, 236, 236));
    QPen pen(QColor(150, 150, 150), 1.2, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Half of the 1.2 pen falls outside its line, so the inset of 1 keeps the dashes within the
    // box.
    painter.drawRect(box.adjusted(1, 1, -1, -1));
    QFont font(QStringLiteral("IPAGothic"));
    // A seventh of the shorter side, but at least 6: 210 x 140 gives 20, 30 x 30 gives 6 instead
    // of 4.
    font.setPixelSize(std::max(6, std::min<int>(place.width, place.height) / 7));
    painter.setFont(font);
    painter.setPen(QColor(120, 120, 120));
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("ここに写真"));
}
