// 落款: one to four characters in a brush face inside a red square or circle, white on red or red
// on white, with an edge worn by the seal's seed (the same seed, the same edge).
#include "design/StampPainter.h"

#include <QFont>
#include <QPainter>

#include <cmath>
#include <numbers>
#include <random>

namespace {

const QColor kSealRed(196, 30, 36);
constexpr double kHalf = 48.0;
constexpr int kEdgePoints = 96;

// A worn outline: the square or circle with its edge nudged in by up to 1.6 units here and there.
QPainterPath WornOutline(SealShape shape, uint32_t seed, double half)
{
    std::minstd_rand wear(seed == 0 ? 1u : seed);
    QPolygonF points;
    for (int i = 0; i < kEdgePoints; ++i) {
        const double t = static_cast<double>(i) / kEdgePoints;
        const double nudge = static_cast<double>(wear() % 1000) / 1000.0 * 1.6;
        QPointF at;
        if (shape == SealShape::Round) {
            const double a = t * 2 * std::numbers::pi;
            at = QPointF(std::cos(a), std::sin(a)) * (half - nudge);
        } else {
            const double along = std::fmod(t * 4, 1.0) * 2 * half - half;
            const double edge = half - nudge;
            const int side = static_cast<int>(t * 4);
            at = side == 0   ? QPointF(along, -edge)
                 : side == 1 ? QPointF(edge, along)
                 : side == 2 ? QPointF(-along, edge)
                             : QPointF(-edge, -along);
        }
        points << at;
    }
    QPainterPath outline;
    outline.addPolygon(points);
    outline.closeSubpath();
    return outline;
}

// Small chips where the ink did not take.
QPainterPath Chips(uint32_t seed, double half)
{
    std::minstd_rand wear(seed ^ 0x5EA1u);
    QPainterPath chips;
    for (int i = 0; i < 7; ++i) {
        const double x = static_cast<double>(wear() % 1000) / 1000.0 * 2 * half - half;
        const double y = static_cast<double>(wear() % 1000) / 1000.0 * 2 * half - half;
        const double r = 0.5 + static_cast<double>(wear() % 1000) / 1000.0 * 1.2;
        chips.addEllipse(QPointF(x, y), r, r);
    }
    return chips;
}

// One character's outline fitted into cell.
QPainterPath CharacterIn(const QString& character, const QRectF& cell)
{
    QFont font(QString::fromUtf8(kBrushFace));
    font.setPixelSize(100);
    QPainterPath glyph;
    glyph.addText(0, 0, font, character);
    const QRectF drawn = glyph.boundingRect();
    if (drawn.isEmpty())
        return {};
    QTransform fit;
    fit.translate(cell.center().x(), cell.center().y());
    fit.scale(cell.width() / drawn.width(), cell.height() / drawn.height());
    fit.translate(-drawn.center().x(), -drawn.center().y());
    return fit.map(glyph);
}

// The cells of one to four characters, read as a seal is: columns from the right, top to bottom.
std::vector<QRectF> CellsFor(qsizetype count, double half)
{
    const double full = 2 * half;
    switch (count) {
    case 1: return {QRectF(-half, -half, full, full)};
    case 2: return {QRectF(-half * 0.7, -half, full * 0.7, half), QRectF(-half * 0.7, 0, full * 0.7, half)};
    case 3: return {QRectF(0, -half, half, half), QRectF(0, 0, half, half), QRectF(-half, -half, half, full)};
    default:
        return {QRectF(0, -half, half, half), QRectF(0, 0, half, half), QRectF(-half, -half, half, half),
                QRectF(-half, 0, half, half)};
    }
}

QPainterPath Characters(const QString& text, double half)
{
    QList<uint> codes = text.toUcs4();
    if (codes.size() > 4)
        codes.resize(4);
    const std::vector<QRectF> cells = CellsFor(codes.size(), half);
    QPainterPath all;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const char32_t code = static_cast<char32_t>(codes[i]);
        all.addPath(CharacterIn(QString::fromUcs4(&code, 1), cells[static_cast<size_t>(i)].adjusted(2, 2, -2, -2)));
    }
    return all;
}

}  // namespace

void PaintSeal(QPainter& painter, const CardStamp& seal)
{
    const QString text = QString::fromUtf8(seal.text.data(), static_cast<qsizetype>(seal.text.size()));
    const QPainterPath outline = WornOutline(seal.shape, seal.seed, kHalf);
    const double inner = seal.shape == SealShape::Round ? kHalf * 0.62 : kHalf * 0.78;
    const QPainterPath characters = Characters(text, inner);
    const QColor red = seal.colour == 0 ? kSealRed : QColor::fromRgb(static_cast<QRgb>(seal.colour));
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    if (seal.ink == SealInk::WhiteOnRed) {
        painter.drawPath(outline.subtracted(characters).subtracted(Chips(seal.seed, kHalf)));
        return;
    }
    painter.setBrush(Qt::white);
    painter.drawPath(outline);
    painter.setBrush(red);
    const QPainterPath ring = outline.subtracted(WornOutline(seal.shape, seal.seed + 1, kHalf - 5));
    painter.drawPath(ring.united(characters).subtracted(Chips(seal.seed, kHalf)));
}
