// This file is rows of tables laid out by hand, column by column: the formatter leaves it alone.
// clang-format off
// The New Year's ornaments as vector art, each in a 100 x 100 box centred on the origin.
#include "design/StampPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace {

// The shared palette. Each ornament hands one of these to Or as the colour of its main part when
// the caller has chosen none; the others stay fixed whatever the choice.
const QColor kShu(200, 32, 44);       // 朱
const QColor kKin(212, 166, 58);      // 金
const QColor kKinDark(160, 112, 30);
const QColor kMatsuba(46, 110, 64);   // 松葉
const QColor kAi(38, 78, 140);        // 藍
const QColor kSumi(40, 36, 34);       // 墨
const QColor kShiro(252, 250, 244);
const QColor kUmeRed(214, 62, 96);
const QColor kWood(150, 100, 58);

// An invalid QColor, such as a default-constructed one, means that no colour was chosen.
QColor Or(const QColor& chosen, const QColor& own) { return chosen.isValid() ? chosen : own; }

// Without a valid line colour the outline is switched off and width has no effect. The brush and
// pen stay set on the painter afterwards, so code that strokes an open path after a Fill has to
// set Qt::NoBrush first, or the path is filled as well.
void Fill(QPainter& painter, const QPainterPath& path, const QColor& colour, const QColor& line = QColor(),
          double width = 1.5)
{
    painter.setBrush(colour);
    if (line.isValid())
        painter.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter.setPen(Qt::NoPen);
    painter.drawPath(path);
}

QPainterPath Circle(double x, double y, double r)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), r, r);
    return path;
}

QPainterPath Ellipse(double x, double y, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), rx, ry);
    return path;
}

// With y pointing down, positive angles run clockwise on the card, so -90 is straight up. Qt's own
// arc functions count the other way.
QPointF Polar(double r, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return {r * std::cos(a), r * std::sin(a)};
}

// A cloud of puffs united into one outline.
QPainterPath Puffs(std::initializer_list<std::array<double, 3>> circles)
{
    QPainterPath path;
    // With the default odd-even rule the overlaps of two circles would become holes. simplified()
    // then drops the inner edges, so a line drawn by Fill follows only the outside of the cloud.
    path.setFillRule(Qt::WindingFill);
    for (const auto& c : circles)
        path.addEllipse(QPointF(c[0], c[1]), c[2], c[2]);
    return path.simplified();
}

// The twelve rays stand 15 degrees apart from 187.5 to 352.5, which is the upper half because y
// points down. Their feet at radius 30 leave a gap of 3 around the disc of radius 27. Rays and
// disc share the centre (0, 14), so moving one means moving the other.
void Hinode(QPainter& p, const QColor& c)
{
    for (int i = 0; i < 12; ++i) {
        QPainterPath ray;
        const double a = 180.0 + 7.5 + i * 15.0;
        if (a > 360.0)
            break;
        ray.moveTo(Polar(30, a - 3) + QPointF(0, 14));
        ray.lineTo(Polar(48, a) + QPointF(0, 14));
        ray.lineTo(Polar(30, a + 3) + QPointF(0, 14));
        ray.closeSubpath();
        Fill(p, ray, kKin);
    }
    QPainterPath sun = Circle(0, 14, 27);
    QPainterPath above;
    // The rectangle ends at y = -50 + 64 = 14, the height of the disc's centre, so the
    // intersection keeps exactly the upper half.
    above.addRect(-50, -50, 100, 64);
    Fill(p, sun.intersected(above), Or(c, kShu));
    // Each wave lies 9 lower and is 6 shorter at either end than the one before: half widths 44,
    // 38 and 32 at y 20, 29 and 38.
    for (int band = 0; band < 3; ++band) {
        QPainterPath wave;
        const double y = 20 + band * 9;
        wave.moveTo(-44 + band * 6, y);
        wave.cubicTo(-20, y - 6, 20, y + 6, 44 - band * 6, y);
        p.setPen(QPen(band == 0 ? kKin : kKinDark, 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
    }
}

void Fuji(QPainter& p, const QColor& c)
{
    Fill(p, Circle(26, -22, 13), kShu);
    QPainterPath mountain;
    mountain.moveTo(-48, 36);
    mountain.cubicTo(-30, 20, -14, -10, -8, -24);
    mountain.lineTo(8, -24);
    mountain.cubicTo(14, -10, 30, 20, 48, 36);
    mountain.closeSubpath();
    Fill(p, mountain, Or(c, kAi));
    // The cap repeats the summit edge from (-8, -24) to (8, -24), and its sides bend along the
    // slopes down to y = -7. A change to the mountain's top has to be made here too. The path
    // returns to its starting point, so it needs no closing.
    QPainterPath snow;
    snow.moveTo(-8, -24);
    snow.lineTo(8, -24);
    snow.cubicTo(10, -18, 13, -12, 16, -7);
    snow.lineTo(9, -11);
    snow.lineTo(4, -5);
    snow.lineTo(-1, -12);
    snow.lineTo(-7, -6);
    snow.lineTo(-11, -11);
    snow.lineTo(-16, -7);
    snow.cubicTo(-13, -12, -10, -18, -8, -24);
    Fill(p, snow, kShiro);
    Fill(p, Puffs({{{-34, 30, 7}}, {{-24, 28, 9}}, {{-14, 31, 6}}}), kShiro, kKin, 1.2);
}

void Matsu(QPainter& p, const QColor& c)
{
    QPainterPath trunk;
    trunk.moveTo(-6, 46);
    trunk.cubicTo(-12, 20, 10, 8, 0, -16);
    trunk.lineTo(8, -14);
    trunk.cubicTo(20, 10, 0, 22, 6, 46);
    trunk.closeSubpath();
    Fill(p, trunk, kWood);
    const QColor green = Or(c, kMatsuba);
    // Each row is a centre x, a centre y and a size. A size of 20 gives an ellipse with radii 26
    // and 12.4 and seven needles spaced 6 apart. The trunk is painted earlier so that the tufts
    // cover it, and a later row lies over an earlier one.
    const std::array<std::array<double, 3>, 4> tufts = {{{-20, -2, 18}, {22, 6, 16}, {2, -28, 20}, {-30, 22, 12}}};
    for (const auto& t : tufts) {
        QPainterPath tuft = Ellipse(t[0], t[1], t[2] * 1.3, t[2] * 0.62);
        Fill(p, tuft, green, green.darker(140), 1.2);
        p.setPen(QPen(green.lighter(150), 1.0));
        for (int k = -3; k <= 3; ++k) {
            const double x = t[0] + k * t[2] * 0.3;
            p.drawLine(QPointF(x, t[1] - t[2] * 0.45), QPointF(x + t[2] * 0.1, t[1] + t[2] * 0.3));
        }
    }
}

// Five petals sit 72 degrees apart, the first pointing up. For r = 30 their centres are 16.5 out
// with a radius of 15, so the flower reaches 31.5, slightly more than r. Neighbours overlap, hence
// the winding rule and simplified(), as in Puffs.
void UmeFlower(QPainter& p, double x, double y, double r, const QColor& petal)
{
    QPainterPath flower;
    flower.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 5; ++i)
        flower.addEllipse(QPointF(x, y) + Polar(r * 0.55, -90 + i * 72), r * 0.5, r * 0.5);
    Fill(p, flower.simplified(), petal, petal.darker(130), 1.0);
    // The ten threads stand 36 degrees apart from 18, so every second one runs along the middle of
    // a petal. The dots sit at 0.44 r, just past the thread ends at 0.42 r, and the disc painted
    // last hides where the threads meet.
    p.setPen(QPen(kKin, 0.9));
    for (int i = 0; i < 10; ++i)
        p.drawLine(QPointF(x, y), QPointF(x, y) + Polar(r * 0.42, i * 36 + 18));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i)
        Fill(p, Circle(x + Polar(r * 0.44, i * 36 + 18).x(), y + Polar(r * 0.44, i * 36 + 18).y(), r * 0.05), kKin);
    Fill(p, Circle(x, y, r * 0.16), QColor(250, 220, 120));
}

void Ume(QPainter& p, const QColor& c)
{
    QPainterPath branch;
    branch.moveTo(-46, 40);
    branch.cubicTo(-20, 20, 0, 24, 40, -30);
    p.setPen(QPen(kSumi, 5, Qt::SolidLine, Qt::RoundCap));
    // drawPath fills even an open curve with the current brush, so the brush is turned off to
    // leave only the branch's stroke.
    p.setBrush(Qt::NoBrush);
    p.drawPath(branch);
    UmeFlower(p, 4, -2, 30, Or(c, kUmeRed));
    UmeFlower(p, -30, 28, 14, Or(c, kUmeRed));
    Fill(p, Circle(36, -30, 6), Or(c, kUmeRed).lighter(115));
}

// The leaf is a ring sector around the pivot: out along the outer arc from 32 to 148 degrees, then
// back along the inner arc with a negative span. Being centred on 90, it stands upright, and its
// top is at y = 32 - 56 = -24.
void Ougi(QPainter& p, const QColor& c)
{
    constexpr double kOuter = 56;
    constexpr double kInner = 20;
    constexpr double kFrom = 32;
    constexpr double kSpan = 116;
    const QPointF pivot(0, 32);
    const QRectF outer(pivot.x() - kOuter, pivot.y() - kOuter, 2 * kOuter, 2 * kOuter);
    const QRectF inner(pivot.x() - kInner, pivot.y() - kInner, 2 * kInner, 2 * kInner);
    QPainterPath leaf;
    leaf.arcMoveTo(outer, kFrom);
    leaf.arcTo(outer, kFrom, kSpan);
    leaf.arcTo(inner, kFrom + kSpan, -kSpan);
    leaf.closeSubpath();
    QLinearGradient fold(QPointF(-40, -20), QPointF(40, 20));
    fold.setColorAt(0, Or(c, kShu));
    fold.setColorAt(1, Or(c, kShu).darker(125));
    p.setBrush(fold);
    p.setPen(QPen(kKinDark, 1.5));
    p.drawPath(leaf);
    Fill(p, Circle(-12, -2, 9), kKin);
    p.setPen(QPen(kKin, 1.2));
    for (int i = 0; i <= 10; ++i) {
        // Qt measures arcs anticlockwise but Polar runs clockwise, hence the minus sign. The
        // eleven lines go from -148 to -32 degrees in steps of 11.6, so the first and last fall on
        // the leaf's straight edges.
        const double a = -(kFrom + kSpan) + i * kSpan / 10;
        p.drawLine(pivot + Polar(kInner, a), pivot + Polar(kOuter, a));
    }
    p.setPen(QPen(kWood, 2.0));
    for (int i = 0; i <= 10; ++i)
        p.drawLine(pivot, pivot + Polar(kInner, -(kFrom + kSpan) + i * kSpan / 10));
    Fill(p, Circle(pivot.x(), pivot.y(), 3), kKinDark);
}

// A side of -1 or 1 mirrors the loop by flipping the sign of each x. The strands are one path
// scaled by 1, 0.88 and 0.76 about the origin, so all start and end at the knot. The save and
// restore around each strand keep the scales from multiplying, and scaling also thins the pen from
// 2.6 to about 2.3 and 2.0.
void MizuhikiLoop(QPainter& p, double side, const QColor& colour)
{
    QPainterPath loop;
    loop.moveTo(0, 0);
    loop.cubicTo(side * 18, -30, side * 46, -14, side * 30, 4);
    loop.cubicTo(side * 20, 14, side * 8, 8, 0, 0);
    p.setBrush(Qt::NoBrush);
    for (int strand = 0; strand < 3; ++strand) {
        p.setPen(QPen(strand == 1 ? kShiro : colour, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.save();
        p.scale(1.0 - strand * 0.12, 1.0 - strand * 0.12);
        p.drawPath(loop);
        p.restore();
    }
}

void Mizuhiki(QPainter& p, const QColor& c)
{
    const QColor red = Or(c, kShu);
    for (int k = 0; k < 5; ++k) {
        const double y = -4 + k * 2.4;
        p.setPen(QPen(k % 2 ? kKin : red, 2.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(-50, y), QPointF(50, y));
    }
    MizuhikiLoop(p, -1, red);
    MizuhikiLoop(p, 1, kKin);
    // Flipping y reuses the same loops for the lower pair, with the two colours exchanged. The
    // knot is filled after the restore, over the point where the loops meet.
    p.save();
    p.scale(1, -1);
    MizuhikiLoop(p, -1, kKin);
    MizuhikiLoop(p, 1, red);
    p.restore();
    Fill(p, Ellipse(0, 0, 6, 8), red, kKin, 1.2);
}

// Painted from back to front: far wing, body, near wing, then the dark tips over the near wing. A
// chosen colour changes only the small spot on the head. The tips and the tail are left unclosed,
// which does no harm because they are filled without a line and filling closes a path by itself.
void Tsuru(QPainter& p, const QColor& c)
{
    QPainterPath wingBack;
    wingBack.moveTo(-4, -2);
    wingBack.cubicTo(-20, -30, -36, -42, -48, -40);
    wingBack.cubicTo(-40, -28, -30, -8, -14, 6);
    wingBack.closeSubpath();
    Fill(p, wingBack, kShiro, kSumi, 1.2);
    QPainterPath body;
    body.moveTo(-30, 14);
    body.cubicTo(-12, 0, 16, -2, 30, -14);
    body.cubicTo(36, -20, 40, -24, 46, -24);
    body.lineTo(38, -18);
    body.cubicTo(24, 8, 0, 18, -30, 14);
    body.closeSubpath();
    Fill(p, body, kShiro, kSumi, 1.2);
    QPainterPath wing;
    wing.moveTo(-2, 4);
    wing.cubicTo(4, -24, 20, -44, 40, -48);
    wing.cubicTo(30, -30, 22, -8, 12, 8);
    wing.closeSubpath();
    Fill(p, wing, kShiro, kSumi, 1.2);
    QPainterPath tips;
    tips.moveTo(40, -48);
    tips.cubicTo(34, -38, 30, -30, 26, -22);
    tips.lineTo(20, -24);
    tips.cubicTo(26, -36, 32, -44, 40, -48);
    Fill(p, tips, kSumi);
    QPainterPath tail;
    tail.moveTo(-30, 14);
    tail.lineTo(-46, 22);
    tail.lineTo(-34, 10);
    Fill(p, tail, kSumi);
    Fill(p, Circle(42, -24, 2.6), Or(c, kShu));
    p.setPen(QPen(kSumi, 1.2));
    p.drawLine(QPointF(-12, 14), QPointF(-26, 34));
    p.drawLine(QPointF(-6, 14), QPointF(-18, 36));
}

void Kumo(QPainter& p, const QColor& c)
{
    const QPainterPath cloud =
        Puffs({{{-30, 6, 14}}, {{-12, -4, 18}}, {{10, -8, 16}}, {{28, 2, 14}}, {{0, 10, 14}}, {{-20, 14, 10}},
               {{20, 14, 10}}});
    Fill(p, cloud, Or(c, kKin), kKinDark, 1.6);
    // Needed for the tail curve below, since Fill left its colour in the brush. The arcs take
    // sixteenths of a degree: 30 * 16 starts at 30 degrees and 200 * 16 sweeps 200 degrees
    // anticlockwise.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kKinDark, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(-20, -14, 16, 16), 30 * 16, 200 * 16);
    p.drawArc(QRectF(4, -16, 14, 14), 0, 220 * 16);
    QPainterPath tail;
    tail.moveTo(30, 14);
    tail.cubicTo(40, 22, 46, 16, 48, 8);
    p.drawPath(tail);
}

// The parts are stacked from the bottom up, each overlapping the one before so no gap shows: the
// lower disc spans y -4 to 24, the upper -19 to 3 and the fruit -34 to -14. The lower disc hides
// the middle of the coloured paper and leaves its corners in sight.
void Kagamimochi(QPainter& p, const QColor& c)
{
    QPainterPath stand;
    stand.moveTo(-40, 22);
    stand.lineTo(40, 22);
    stand.lineTo(32, 46);
    stand.lineTo(-32, 46);
    stand.closeSubpath();
    Fill(p, stand, QColor(222, 184, 130), kWood, 1.4);
    Fill(p, Ellipse(0, 34, 8, 6), kShiro, kWood, 1.0);
    QPainterPath paper;
    paper.moveTo(-38, 22);
    paper.lineTo(0, 10);
    paper.lineTo(38, 22);
    paper.closeSubpath();
    Fill(p, paper, Or(c, kShu));
    Fill(p, Ellipse(0, 10, 34, 14), kShiro, QColor(200, 190, 170), 1.2);
    Fill(p, Ellipse(0, -8, 26, 11), kShiro, QColor(200, 190, 170), 1.2);
    Fill(p, Circle(0, -24, 10), QColor(238, 140, 30), QColor(200, 100, 20), 1.0);
    QPainterPath leaf;
    leaf.moveTo(2, -32);
    leaf.cubicTo(10, -44, 22, -40, 24, -36);
    leaf.cubicTo(16, -32, 10, -30, 2, -32);
    Fill(p, leaf, kMatsuba);
}

// x is the middle of the tube and top the y of the higher, right end of its slanted cut; the left
// end lies 8 lower, so the ellipse at top + 4 sits halfway. The foot is fixed at y = 30. The joint
// is drawn at top + 24, so top has to stay below 6 for it to fall on the tube.
void Bamboo(QPainter& p, double x, double top, double width, const QColor& green)
{
    QPainterPath tube;
    tube.moveTo(x - width / 2, 30);
    tube.lineTo(x - width / 2, top + 8);
    tube.lineTo(x + width / 2, top);
    tube.lineTo(x + width / 2, 30);
    tube.closeSubpath();
    QLinearGradient shade(QPointF(x - width / 2, 0), QPointF(x + width / 2, 0));
    shade.setColorAt(0, green.lighter(130));
    shade.setColorAt(1, green.darker(130));
    p.setBrush(shade);
    p.setPen(QPen(green.darker(160), 1.0));
    p.drawPath(tube);
    Fill(p, Ellipse(x, top + 4, width / 2, 3.2), QColor(220, 230, 170), green.darker(160), 0.8);
    p.setPen(QPen(green.darker(170), 1.0));
    p.drawLine(QPointF(x - width / 2, top + 24), QPointF(x + width / 2, top + 24));
}

void Kadomatsu(QPainter& p, const QColor& c)
{
    const QColor green = Or(c, kMatsuba);
    const QColor pine = kMatsuba.darker(120);
    Fill(p, Ellipse(-24, 14, 14, 8), pine);
    Fill(p, Ellipse(24, 16, 14, 8), pine);
    // The tubes are 12 wide and 12 apart, so they stand side by side from x = -18 to 18. Only the
    // middle one takes the chosen colour. The base comes afterwards and, starting at y = 24,
    // covers their feet at 30.
    Bamboo(p, -12, -26, 12, QColor(100, 160, 80));
    Bamboo(p, 12, -38, 12, QColor(100, 160, 80));
    Bamboo(p, 0, -48, 12, green.lighter(110));
    QPainterPath base;
    base.addRoundedRect(QRectF(-26, 24, 52, 24), 4, 4);
    Fill(p, base, QColor(206, 170, 100), kWood, 1.4);
    p.setPen(QPen(kWood, 1.2));
    for (int k = 0; k < 6; ++k)
        p.drawLine(QPointF(-26 + k * 10.4, 24), QPointF(-20 + k * 10.4, 48));
    p.setPen(QPen(kShu, 2.4));
    p.drawLine(QPointF(-26, 32), QPointF(26, 32));
    Fill(p, Circle(-20, 20, 3), kShu);
    Fill(p, Circle(20, 21, 3), kShu);
}

void Tako(QPainter& p, const QColor& c)
{
    QPainterPath tail;
    tail.moveTo(0, 30);
    tail.cubicTo(-10, 37, 10, 41, 0, 47);
    p.setPen(QPen(kShu, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    QPainterPath kite;
    kite.addRect(QRectF(-30, -40, 60, 70));
    Fill(p, kite, kShiro, kSumi, 2.0);
    QPainterPath inner;
    inner.addRect(QRectF(-25, -35, 50, 60));
    Fill(p, inner, Or(c, kShu));
    p.setPen(QPen(kSumi, 1.0));
    p.drawLine(QPointF(-30, -40), QPointF(30, 30));
    p.drawLine(QPointF(30, -40), QPointF(-30, 30));
    // The pixel size counts in the painter's units, so the character grows and shrinks with the
    // ornament. This font stays set on the painter when the function returns.
    QFont font(QString::fromUtf8(kBrushFace));
    font.setPixelSize(44);
    p.setFont(font);
    p.setPen(kShiro);
    p.drawText(QRectF(-25, -35, 50, 60), Qt::AlignCenter, QStringLiteral("寿"));
}

void Hagoita(QPainter& p, const QColor& c)
{
    QPainterPath paddle;
    paddle.moveTo(-20, 18);
    paddle.cubicTo(-24, -10, -22, -40, -16, -46);
    paddle.lineTo(16, -46);
    paddle.cubicTo(22, -40, 24, -10, 20, 18);
    paddle.cubicTo(12, 22, 8, 22, 6, 26);
    paddle.lineTo(5, 48);
    paddle.lineTo(-5, 48);
    paddle.lineTo(-6, 26);
    paddle.cubicTo(-8, 22, -12, 22, -20, 18);
    Fill(p, paddle, QColor(232, 206, 160), kWood, 1.5);
    QPainterPath face;
    face.addRoundedRect(QRectF(-16, -40, 32, 54), 6, 6);
    Fill(p, face, Or(c, kShu));
    UmeFlower(p, 0, -20, 16, kShiro);
    UmeFlower(p, 8, 4, 9, QColor(250, 200, 210));
    Fill(p, Circle(30, -30, 6), kSumi);
    // The five feathers fan out upwards from the ball's centre, at -150 to -62 degrees in steps of
    // 22. A chosen colour reaches only the paddle's panel; the flowers, ball and feathers keep
    // their own.
    for (int i = 0; i < 5; ++i) {
        QPainterPath feather;
        feather.moveTo(30, -30);
        feather.lineTo(QPointF(30, -30) + Polar(16, -150 + i * 22));
        p.setPen(QPen(i % 2 ? kShu : QColor(60, 140, 200), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(feather);
    }
}

void Hamaya(QPainter& p, const QColor& c)
{
    // The arrow is laid out along the x axis and turned as a whole; a negative angle lifts its
    // right end. The restore must come before the bell and plaque, which hang straight down. The
    // shaft ends at 38, inside the head that begins at 36, so no gap opens between them.
    p.save();
    p.rotate(-35);
    p.setPen(QPen(Or(c, kShu), 4.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(-46, 0), QPointF(38, 0));
    QPainterPath head;
    head.moveTo(48, 0);
    head.lineTo(36, -5);
    head.lineTo(36, 5);
    head.closeSubpath();
    Fill(p, head, QColor(180, 180, 190), kSumi, 0.8);
    for (int side : {-1, 1}) {
        QPainterPath feather;
        feather.moveTo(-44, 0);
        feather.lineTo(-48, side * 11);
        feather.lineTo(-30, side * 11);
        feather.lineTo(-24, 0);
        feather.closeSubpath();
        Fill(p, feather, kShiro, kSumi, 1.0);
    }
    p.setPen(QPen(kKin, 2.0));
    p.drawLine(QPointF(-16, -2), QPointF(-16, 2));
    p.restore();
    p.setPen(QPen(kShu, 1.2));
    p.drawLine(QPointF(-2, 2), QPointF(-2, 18));
    Fill(p, Circle(-2, 24, 7), kKin, kKinDark, 1.0);
    QPainterPath ema;
    ema.moveTo(6, 14);
    ema.lineTo(16, 6);
    ema.lineTo(26, 14);
    ema.lineTo(26, 32);
    ema.lineTo(6, 32);
    ema.closeSubpath();
    Fill(p, ema, QColor(230, 196, 140), kWood, 1.2);
}

void Suzu(QPainter& p, const QColor& c)
{
    p.setPen(QPen(kShu, 4.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-8, -46, 16, 16), 0, 180 * 16);
    QPainterPath cord;
    cord.moveTo(-8, -38);
    // The cord begins where the arc above ends, at (-8, -38), and runs to (-30, -6), about 32 from
    // the bell's centre. The bell has a radius of 34 and is painted later, so it covers that end.
    cord.cubicTo(-30, -40, -36, -20, -30, -6);
    p.drawPath(cord);
    // The gradient's centre lies up and to the left of the bell's own centre at (0, 4), which puts
    // the highlight off to one side and makes the disc look round.
    QRadialGradient shine(QPointF(-10, -12), 40);
    shine.setColorAt(0, Or(c, kKin).lighter(150));
    shine.setColorAt(1, Or(c, kKin).darker(120));
    p.setBrush(shine);
    p.setPen(QPen(kKinDark, 1.5));
    p.drawEllipse(QPointF(0, 4), 34, 34);
    p.setPen(QPen(kKinDark, 2.0));
    p.drawLine(QPointF(-30, 0), QPointF(30, 0));
    p.drawLine(QPointF(-30, 5), QPointF(30, 5));
    Fill(p, Circle(0, 18, 5), kSumi);
    p.setPen(QPen(kSumi, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 22), QPointF(0, 34));
}

// Three nested four-sided shapes, painted from the largest to the smallest so that each leaves a
// rim of the one below. The chosen colour fills the outermost, but its outline stays a darker
// kShu.
void Noshi(QPainter& p, const QColor& c)
{
    QPainterPath outer;
    outer.moveTo(-10, -48);
    outer.lineTo(20, -40);
    outer.lineTo(18, 48);
    outer.lineTo(-20, 48);
    outer.closeSubpath();
    Fill(p, outer, Or(c, kShu), kShu.darker(130), 1.0);
    QPainterPath white;
    white.moveTo(-6, -42);
    white.lineTo(14, -36);
    white.lineTo(12, 44);
    white.lineTo(-14, 44);
    white.closeSubpath();
    Fill(p, white, kShiro);
    QPainterPath strip;
    strip.moveTo(-1, -36);
    strip.lineTo(7, -34);
    strip.lineTo(5, 40);
    strip.lineTo(-5, 40);
    strip.closeSubpath();
    Fill(p, strip, QColor(240, 200, 80));
}

} // namespace

// The coordinates are fixed, so the painter's transform at the time of the call decides place,
// size and tilt. Pen, brush and, for Tako, the font are left changed; a caller that goes on
// drawing has to save and restore the painter itself.
void PaintOrnament(QPainter& painter, StampKind kind, const QColor& colour)
{
    switch (kind) {
    case StampKind::Hinode: Hinode(painter, colour); break;
    case StampKind::Fuji: Fuji(painter, colour); break;
    case StampKind::Matsu: Matsu(painter, colour); break;
    case StampKind::Ume: Ume(painter, colour); break;
    case StampKind::Ougi: Ougi(painter, colour); break;
    case StampKind::Mizuhiki: Mizuhiki(painter, colour); break;
    case StampKind::Tsuru: Tsuru(painter, colour); break;
    case StampKind::Kumo: Kumo(painter, colour); break;
    case StampKind::Kagamimochi: Kagamimochi(painter, colour); break;
    case StampKind::Kadomatsu: Kadomatsu(painter, colour); break;
    case StampKind::Tako: Tako(painter, colour); break;
    case StampKind::Hagoita: Hagoita(painter, colour); break;
    case StampKind::Hamaya: Hamaya(painter, colour); break;
    case StampKind::Suzu: Suzu(painter, colour); break;
    case StampKind::Noshi: Noshi(painter, colour); break;
    default: break;  // a kind of a later version draws nothing here
    }
}
