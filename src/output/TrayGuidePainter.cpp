/*
 * Draws how to put a stack with printed picture sides back for printing the address sides, and
 * gives the same steps as text. FaceUpForAddressSides decides which face lies up, and both the
 * drawing and the text follow it. PaintTrayGuide splits its area into a side view of the printer
 * and a view of the top card from above. Each panel is measured in hundredths of its own height,
 * and red marks the edge that goes in first in both.
 */
#include "output/TrayGuidePainter.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const QColor kInk(40, 40, 40);
const QColor kPrinterBody(214, 218, 224);
const QColor kPictureFace(250, 196, 120);
const QColor kAddressFace(255, 255, 255);
const QColor kLeadingEdge(210, 30, 30);
const QColor kArrow(30, 100, 200);
constexpr int kStackCards = 6;

QString FaceName(CardFace face)
{
    return face == CardFace::AddressSide ? QStringLiteral("宛名面") : QStringLiteral("絵柄面");
}

void DrawArrow(QPainter& painter, QPointF from, QPointF to, double width)
{
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    // Equal points have no direction, and the division below would be by zero.
    if (length <= 0)
        return;
    const QPointF unit = along / length;
    const QPointF normal(-unit.y(), unit.x());
    // The head's size follows from the shaft's width: a width of 10 gives a head 22 long that
    // reaches 17.6 to each side. The arrow must be longer than its head, or the shaft would run
    // backwards.
    const double head = width * 2.2;
    const QPointF base = to - unit * head;
    QPainterPath path;
    path.moveTo(from + normal * width / 2);
    path.lineTo(base + normal * width / 2);
    path.lineTo(base + normal * head * 0.8);
    path.lineTo(to);
    path.lineTo(base - normal * head * 0.8);
    path.lineTo(base - normal * width / 2);
    path.lineTo(from - normal * width / 2);
    path.closeSubpath();
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kArrow);
    painter.drawPath(path);
    painter.restore();
}

void DrawLabel(QPainter& painter, const QRectF& box, const QString& text, double size, const QColor& colour = kInk,
               Qt::Alignment align = Qt::AlignCenter)
{
    QFont font(QStringLiteral("IPAGothic"));
    // QFont takes only pixel sizes above zero, so a tiny panel still gets 1. Fractions are cut:
    // 13.75 becomes 13.
    font.setPixelSize(std::max(1, static_cast<int>(size)));
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, static_cast<int>(align) | Qt::TextWordWrap, text);
    painter.restore();
}

// The stack from the side, as a few cards along the line from `leading` (the edge that goes in
// first) to `trailing`, the face lying up named beside the top card (coloured when it is the
// picture side).
void DrawStackSideways(QPainter& painter, QPointF leading, QPointF trailing, QPointF up, double thickness,
                       CardFace faceUp)
{
    for (int card = 0; card < kStackCards; ++card) {
        // Each card is lifted by a full thickness but drawn only 0.7 thick, which leaves a gap
        // that keeps the cards apart to the eye.
        const QPointF lift = up * thickness * card;
        const QPolygonF sheet({leading + lift, trailing + lift, trailing + lift + up * thickness * 0.7,
                               leading + lift + up * thickness * 0.7});
        painter.setPen(QPen(kInk, 1));
        const bool top = card == kStackCards - 1;
        // The cards are drawn from the bottom up, so the last one is the top card, and only that
        // one can take the picture colour.
        painter.setBrush(top && faceUp == CardFace::PictureSide ? kPictureFace : kAddressFace);
        painter.drawPolygon(sheet);
    }
    // The edge that goes in first, all the way up the stack.
    painter.setPen(QPen(kLeadingEdge, thickness * 0.8, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(leading, leading + up * thickness * kStackCards);
    // The face lying up, named over the middle of the top card.
    const QPointF middle = (leading + trailing) / 2 + up * thickness * (kStackCards + 1);
    const QPointF label = middle + up * thickness * 4;
    painter.setPen(QPen(kInk, 1));
    painter.drawLine(middle, label);
    // The box is placed along the screen's axes and not along `up`, so the name stays upright
    // above the end of the pointer line even when the stack leans.
    DrawLabel(painter, QRectF(label - QPointF(thickness * 12, thickness * 5), QSizeF(thickness * 24, thickness * 4)),
              FaceName(faceUp), thickness * 3);
}

// Shapes are painted from back to front: the body, then the tray or cassette, then the stack and
// the arrow. Each branch only has to set the stack's two ends, its piling direction and the
// arrow's ends; the drawing after it is common to both trays. Pen and brush are left changed, and
// PaintTrayGuide restores them.
void DrawPrinterSide(QPainter& painter, const QRectF& panel, PrinterFeed feed, CardFace faceUp)
{
    // In a panel 300 high a unit is 3, so the body starts 102 below the panel's top and is 90
    // high.
    const double unit = panel.height() / 100;
    const QRectF body(panel.left() + panel.width() * 0.18, panel.top() + unit * 34, panel.width() * 0.64, unit * 30);
    painter.setPen(QPen(kInk, unit * 0.6));
    painter.setBrush(kPrinterBody);
    painter.drawRoundedRect(body, unit * 3, unit * 3);
    DrawLabel(painter, body.adjusted(0, body.height() * 0.55, 0, 0), QStringLiteral("プリンタ"), unit * 6);
    // The front of the printer is on the right, where the user stands.
    DrawLabel(painter, QRectF(body.right(), body.top(), panel.right() - body.right(), unit * 10),
              QStringLiteral("手前"), unit * 5);
    DrawLabel(painter, QRectF(panel.left(), body.top() + body.height() / 2, body.left() - panel.left(), unit * 10),
              QStringLiteral("奥"), unit * 5);

    const double thickness = unit * 1.6;
    QPointF leading;
    QPointF trailing;
    QPointF up;
    QPointF arrowFrom;
    QPointF arrowTo;
    if (feed.tray == FeedTray::Top) {
        // A rear tray standing up behind the printer's top, the cards sliding down into it.
        const QPointF slot(body.left() + body.width() * 0.22, body.top());
        // A direction of length 1, so that the factors below are true lengths. Since y grows
        // downward, it points up and to the left, away from the user at the right.
        const QPointF slope = QPointF(-0.45, -1.0) / std::hypot(0.45, 1.0);
        // The slope turned by a quarter: it points right and a little up, so the cards pile up on
        // the side of the tray that faces the user.
        const QPointF toFront(-slope.y(), slope.x());
        leading = slot + toFront * unit * 2;
        trailing = leading + slope * unit * 24;
        up = toFront;
        painter.setPen(QPen(kInk, unit * 0.6));
        painter.setBrush(kPrinterBody.darker(110));
        // The tray is 28 units long and the cards 24, so its end shows behind them.
        painter.drawPolygon(QPolygonF({slot, slot + slope * unit * 28, slot + slope * unit * 28 - toFront * unit * 2,
                                       slot - toFront * unit * 2}));
        // The arrow runs beside the stack, 26 units out where the six cards take up 9.6, from 22
        // units along the slope down to 4.
        arrowFrom = trailing + up * unit * 26 - slope * unit * 2;
        arrowTo = leading + up * unit * 26 + slope * unit * 4;
    } else {
        // A cassette at the bottom front, the cards pushed in toward the back.
        const QRectF cassette(body.left() + body.width() * 0.30, body.bottom() - unit * 12, body.width() * 0.78,
                              unit * 10);
        painter.setPen(QPen(kInk, unit * 0.6));
        painter.setBrush(kPrinterBody.darker(110));
        // Starting at 30 % of the body's width and 78 % wide, the cassette ends at 108 %, so it
        // sticks out at the front.
        painter.drawRect(cassette);
        // The leading edge is the left end, toward the back, and the cards lie flat with their
        // pile growing straight up.
        leading = QPointF(cassette.left() + unit * 3, cassette.bottom() - unit * 1.5);
        trailing = QPointF(cassette.left() + unit * 36, cassette.bottom() - unit * 1.5);
        up = QPointF(0, -1);
        arrowFrom = QPointF(cassette.right() + unit * 4, body.bottom() + unit * 8);
        arrowTo = QPointF(cassette.left() + unit * 8, body.bottom() + unit * 8);
    }
    DrawStackSideways(painter, leading, trailing, up, thickness, faceUp);
    DrawArrow(painter, arrowFrom, arrowTo, unit * 2.4);
    const QString tray = feed.tray == FeedTray::Top ? QStringLiteral("上のトレイ") : QStringLiteral("下のカセット");
    DrawLabel(painter, QRectF(panel.left(), panel.bottom() - unit * 16, panel.width(), unit * 8),
              tray + QStringLiteral("に、") + FaceName(faceUp) + QStringLiteral("を上に"), unit * 5.5);
    DrawLabel(painter, QRectF(panel.left(), panel.bottom() - unit * 8, panel.width(), unit * 8),
              QStringLiteral("赤い辺（郵便番号の側）から入れる"), unit * 5, kLeadingEdge);
}

// Seven postal-code boxes along the top edge of a card drawn upright, at the right (seen from
// the address side) or mirrored to the left (the boxes on the face below, seen from above).
void DrawPostalBoxes(QPainter& painter, const QRectF& card, bool mirrored, Qt::PenStyle style)
{
    // A hundredth of the card's width is one millimetre on a 100 mm wide postcard, so the numbers
    // below read as millimetres.
    const double scale = card.width() / 100;
    // Japan Post's boxes: the first at 44 mm from the left, 7 mm wide, the last four closer.
    const double lefts[] = {44, 51, 58, 66.4, 73.2, 80, 86.8};
    painter.save();
    painter.setPen(QPen(kLeadingEdge, std::max(1.0, scale * 0.5), style));
    painter.setBrush(Qt::NoBrush);
    for (const double left : lefts) {
        // Mirrored, a box is measured from the other edge, less its own width: 44 becomes 100 - 44
        // - 5.7 = 50.3, and 86.8 becomes 7.5.
        const double x = mirrored ? 100 - left - 5.7 : left;
        painter.drawRect(QRectF(card.left() + x * scale, card.top() + 12 * scale, 5.7 * scale, 8 * scale));
    }
    painter.restore();
}

void DrawPictureMark(QPainter& painter, const QRectF& card)
{
    // Sizes and side margins follow the card's width, while the heights of the sun's centre and
    // the triangle's tip are fractions of the card's height.
    const double scale = card.width() / 100;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 80, 60));
    painter.drawEllipse(QPointF(card.center().x(), card.top() + card.height() * 0.35), 14 * scale, 14 * scale);
    painter.setBrush(QColor(70, 120, 90));
    painter.drawPolygon(QPolygonF({QPointF(card.left() + 8 * scale, card.bottom() - 12 * scale),
                                   QPointF(card.center().x() - 8 * scale, card.top() + card.height() * 0.5),
                                   QPointF(card.right() - 8 * scale, card.bottom() - 12 * scale)}));
    painter.restore();
}

void DrawTopCard(QPainter& painter, const QRectF& panel, CardFace faceUp)
{
    const double unit = panel.height() / 100;
    const double height = unit * 62;
    // The card keeps the postcard's proportion of 100 to 148: 62 units high and about 41.9 wide.
    // It covers units 24 to 86 of the panel, leaving room above for the heading and arrow and
    // below for the caption.
    const QRectF card(panel.center().x() - height * 100 / 148 / 2, panel.top() + unit * 24, height * 100 / 148, height);
    painter.setPen(QPen(kInk, unit * 0.5));
    painter.setBrush(faceUp == CardFace::PictureSide ? kPictureFace : kAddressFace);
    painter.drawRect(card);
    if (faceUp == CardFace::AddressSide) {
        DrawPostalBoxes(painter, card, false, Qt::SolidLine);
    } else {
        DrawPictureMark(painter, card);
        // With the picture side up, the boxes lie on the underside. Dashes show them as hidden,
        // and they are mirrored because the card is seen through from its back, with the postal
        // edge still at the top.
        DrawPostalBoxes(painter, card, true, Qt::DashLine);
    }
    // Drawn after the outline so that the red covers it along the top edge.
    painter.setPen(QPen(kLeadingEdge, unit * 1.6, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(card.topLeft(), card.topRight());
    DrawArrow(painter, QPointF(card.center().x(), card.top() - unit * 2),
              QPointF(card.center().x(), panel.top() + unit * 10), unit * 2.4);
    DrawLabel(painter, QRectF(panel.left(), panel.top(), panel.width(), unit * 9), QStringLiteral("プリンタの中へ"),
              unit * 5.5);
    DrawLabel(painter, QRectF(panel.left(), card.bottom() + unit * 2, panel.width(), unit * 8),
              QStringLiteral("上から見た束（%1が見える）").arg(FaceName(faceUp)), unit * 5);
}

}  // namespace

CardFace FaceUpForAddressSides(PrinterFeed feed)
{
    // The address sides are printed next, so they must lie on the side the printer prints. One
    // that prints the face lying down needs them underneath, which leaves the picture side on top.
    return feed.face == PrintedFace::Up ? CardFace::AddressSide : CardFace::PictureSide;
}

void PaintTrayGuide(QPainter& painter, const QRectF& area, PrinterFeed feed)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const CardFace faceUp = FaceUpForAddressSides(feed);
    // The side view takes 62 % of the width and the card view the rest: an area 400 wide is split
    // into 248 and 152.
    const QRectF side(area.left(), area.top(), area.width() * 0.62, area.height());
    const QRectF top(side.right(), area.top(), area.width() - side.width(), area.height());
    // The margins are 3 % of the area's height, so both panels come out equally high and their
    // units agree.
    DrawPrinterSide(painter, side.adjusted(area.height() * 0.03, area.height() * 0.03, 0, -area.height() * 0.03), feed,
                    faceUp);
    painter.setPen(QPen(QColor(190, 190, 190), 1, Qt::DashLine));
    painter.drawLine(top.topLeft(), top.bottomLeft());
    DrawTopCard(painter, top.adjusted(0, area.height() * 0.03, 0, -area.height() * 0.03), faceUp);
    painter.restore();
}

QStringList TrayGuideLines(PrinterFeed feed)
{
    // Asking the same function as PaintTrayGuide keeps the text in step with the drawing. Of the
    // four lines, the second depends only on the face and the third only on the tray; the first
    // and last are fixed.
    const CardFace faceUp = FaceUpForAddressSides(feed);
    QStringList lines;
    lines << QStringLiteral("絵柄面を印刷したはがきを、インクが乾いてから向きをそろえて束にします。");
    lines << (faceUp == CardFace::AddressSide
                  ? QStringLiteral("束を裏返して、宛名面（何も印刷されていない面）を上に向けます。")
                  : QStringLiteral("絵柄面を上に、宛名面（何も印刷されていない面）を下に向けます。"));
    lines << (feed.tray == FeedTray::Top
                  ? QStringLiteral("上のトレイに、郵便番号の枠がある辺（宛名面の上の辺）を下にして差し込みます。")
                  : QStringLiteral("下のカセットに、郵便番号の枠がある辺（宛名面の上の辺）を奥にして入れます。"));
    lines << QStringLiteral("宛名面は、絵柄面と同じ順番で印刷します。");
    return lines;
}
