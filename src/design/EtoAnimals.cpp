// The twelve animals of the zodiac as cute, simple faces from curves, in a 100 x 100 box centred
// on the origin: a round head, the ears or horns that tell the animal, two eyes and cheeks.
#include "design/StampPainter.h"
#include "design/YearWords.h"

#include <QPainter>
#include <QPen>

#include <array>
#include <cmath>
#include <numbers>

namespace {

const QColor kInk(50, 40, 36);
const QColor kCheek(246, 150, 150);
const QColor kWhite(255, 253, 248);

// Passing an invalid colour, QColor(), as line leaves the outline out. The brush and pen stay set
// on the painter afterwards, so code that draws without Fill has to choose its own first.
void Fill(QPainter& p, const QPainterPath& path, const QColor& colour, const QColor& line = kInk, double width = 1.8)
{
    p.setBrush(colour);
    p.setPen(line.isValid() ? QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.drawPath(path);
}

// Takes the centre and the two radii, not a corner and a size.
QPainterPath Oval(double x, double y, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), rx, ry);
    return path;
}

// Everything is placed from the eyes: with the defaults they sit at (-13, 2) and (13, 2), and the
// cheeks at (-20, 12) and (20, 12). It paints over what is there, so the head has to be drawn
// before it.
void Face(QPainter& p, double eyeY = 2, double eyeGap = 13)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(-eyeGap, eyeY), 3.4, 4.2);
    p.drawEllipse(QPointF(eyeGap, eyeY), 3.4, 4.2);
    p.setBrush(kWhite);
    // Both highlights move to the right instead of mirroring each other, so the light seems to
    // come from one side.
    p.drawEllipse(QPointF(-eyeGap + 1.1, eyeY - 1.5), 1.2, 1.2);
    p.drawEllipse(QPointF(eyeGap + 1.1, eyeY - 1.5), 1.2, 1.2);
    p.setBrush(kCheek);
    p.drawEllipse(QPointF(-eyeGap - 7, eyeY + 10), 5, 3.2);
    p.drawEllipse(QPointF(eyeGap + 7, eyeY + 10), 5, 3.2);
}

void Smile(QPainter& p, double y, double width = 6)
{
    p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so a
    // half turn from 180 runs through the bottom. With width 6 the two arcs span -6 to 0 and 0 to
    // 6, meet at (0, y) and dip to y + 3.
    p.drawArc(QRectF(-width, y - width / 2, width, width), 180 * 16, 180 * 16);
    p.drawArc(QRectF(0, y - width / 2, width, width), 180 * 16, 180 * 16);
}

void Mouse(QPainter& p)
{
    const QColor grey(190, 190, 200);
    // The ears come before the head, whose oval then covers their lower inner edges. The other
    // animals rely on the same back-to-front order.
    Fill(p, Oval(-28, -26, 17, 17), grey);
    Fill(p, Oval(28, -26, 17, 17), grey);
    Fill(p, Oval(-28, -26, 10, 10), QColor(246, 190, 196), QColor());
    Fill(p, Oval(28, -26, 10, 10), QColor(246, 190, 196), QColor());
    Fill(p, Oval(0, 6, 32, 30), grey);
    Face(p);
    Fill(p, Oval(0, 14, 3.5, 3), QColor(230, 120, 140), QColor());
    p.setPen(QPen(kInk, 1.0));
    // On each side the first whisker rises from y 16 to 12 and the second runs level at y 20.
    for (int side : {-1, 1})
        for (int k = 0; k < 2; ++k)
            p.drawLine(QPointF(side * 10, 16 + k * 4), QPointF(side * 34, 12 + k * 8));
}

void Cow(QPainter& p)
{
    const QColor horn(240, 220, 170);
    // Shapes are written for the right-hand side; multiplying x by side mirrors them to the left.
    for (int side : {-1, 1}) {
        QPainterPath h;
        // The horn's path stays open. Both its ends, (18, -22) and (24, -16), lie inside the head
        // drawn later, so the missing base line does not show.
        h.moveTo(side * 18, -22);
        h.cubicTo(side * 30, -30, side * 34, -40, side * 30, -46);
        h.cubicTo(side * 40, -40, side * 38, -26, side * 24, -16);
        Fill(p, h, horn);
        Fill(p, Oval(side * 36, -12, 11, 6), kWhite);
    }
    Fill(p, Oval(0, 2, 32, 30), kWhite);
    // The patch has the same ink colour as the eyes. It ends at y -5 and the left eye begins at
    // -4.2, so moving either could run them together.
    Fill(p, Oval(-14, -14, 12, 9), kInk, QColor());
    Face(p, 0, 12);
    Fill(p, Oval(0, 20, 18, 11), QColor(246, 196, 190));
    Fill(p, Oval(-6, 20, 2.4, 3), kInk, QColor());
    Fill(p, Oval(6, 20, 2.4, 3), kInk, QColor());
}

void Tiger(QPainter& p)
{
    const QColor orange(246, 170, 50);
    for (int side : {-1, 1}) {
        Fill(p, Oval(side * 24, -24, 11, 11), orange);
        Fill(p, Oval(side * 24, -24, 5, 5), kWhite, QColor());
    }
    Fill(p, Oval(0, 4, 34, 30), orange);
    // The stripes go over the head but under the muzzle and face. They begin just inside the
    // head's edge, so a smaller head would leave the side stripes sticking out.
    p.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -24), QPointF(0, -16));
    p.drawLine(QPointF(-7, -23), QPointF(-5, -15));
    p.drawLine(QPointF(7, -23), QPointF(5, -15));
    for (int side : {-1, 1}) {
        p.drawLine(QPointF(side * 33, -2), QPointF(side * 24, 0));
        p.drawLine(QPointF(side * 33, 8), QPointF(side * 25, 8));
    }
    Fill(p, Oval(0, 16, 14, 9), kWhite, QColor());
    // The face follows the muzzle so that the muzzle cannot cover the eyes or cheeks.
    Face(p);
    Fill(p, Oval(0, 12, 4, 3), kInk, QColor());
    Smile(p, 16);
}

void Rabbit(QPainter& p)
{
    for (int side : {-1, 1}) {
        // The ears reach down to y -10 while the head's top is at -18, so the head hides where
        // they end.
        Fill(p, Oval(side * 12, -28, 9, 18), kWhite);
        Fill(p, Oval(side * 12, -28, 4.5, 12), QColor(248, 188, 196), QColor());
    }
    Fill(p, Oval(0, 10, 32, 28), kWhite);
    // The eyes sit lower than the default because this head is centred at y 10.
    Face(p, 6);
    Fill(p, Oval(0, 14, 3, 2.4), QColor(230, 120, 140), QColor());
    Smile(p, 18, 5);
}

void Dragon(QPainter& p)
{
    const QColor green(110, 190, 120);
    for (int side : {-1, 1}) {
        QPainterPath horn;
        horn.moveTo(side * 12, -24);
        horn.cubicTo(side * 14, -40, side * 22, -46, side * 26, -48);
        horn.cubicTo(side * 22, -38, side * 22, -30, side * 20, -22);
        Fill(p, horn, QColor(246, 214, 110));
        QPainterPath whisker;
        // Drawn before the head, which hides the whisker's inner end at (14, 18).
        whisker.moveTo(side * 14, 18);
        whisker.cubicTo(side * 34, 18, side * 36, 34, side * 46, 30);
        p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
        // Without this the brush left by the horn's Fill would colour the area under the curve.
        p.setBrush(Qt::NoBrush);
        p.drawPath(whisker);
    }
    Fill(p, Oval(0, 2, 30, 28), green);
    Fill(p, Oval(0, 18, 20, 12), QColor(200, 236, 190));
    // The path is left open: the painter fills it as though closed but strokes no line between its
    // ends, so the crest has no edge along its base.
    QPainterPath crest;
    crest.moveTo(-10, -26);
    crest.lineTo(-5, -36);
    crest.lineTo(0, -27);
    crest.lineTo(5, -36);
    crest.lineTo(10, -26);
    Fill(p, crest, QColor(240, 110, 90));
    Face(p, -2, 12);
    Fill(p, Oval(-5, 16, 2, 2), kInk, QColor());
    Fill(p, Oval(5, 16, 2, 2), kInk, QColor());
}

void Snake(QPainter& p)
{
    const QColor green(140, 200, 120);
    // Built from the ground up: the lower coil, the upper coil, the neck and then the head, each
    // covering the join with the one before.
    Fill(p, Oval(0, 30, 38, 14), green);
    Fill(p, Oval(0, 22, 28, 11), green.lighter(110));
    QPainterPath neck;
    neck.moveTo(-12, 22);
    neck.cubicTo(-16, 0, 16, 0, 12, 22);
    Fill(p, neck, green);
    Fill(p, Oval(0, -10, 26, 22), green);
    Face(p, -10, 10);
    QPainterPath tongue;
    tongue.moveTo(0, 4);
    tongue.lineTo(0, 12);
    tongue.lineTo(-3, 16);
    // Goes back to the fork at (0, 12) to begin the second tip, so the tongue splits in two
    // instead of running on from the first tip.
    tongue.moveTo(0, 12);
    tongue.lineTo(3, 16);
    p.setPen(QPen(QColor(220, 60, 70), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tongue);
    p.setPen(QPen(QColor(250, 240, 170), 2.0));
    p.drawLine(QPointF(-24, 30), QPointF(-14, 30));
    p.drawLine(QPointF(14, 30), QPointF(24, 30));
}

void Horse(QPainter& p)
{
    const QColor brown(196, 136, 86);
    for (int side : {-1, 1}) {
        QPainterPath ear;
        ear.moveTo(side * 10, -24);
        ear.lineTo(side * 20, -46);
        ear.lineTo(side * 24, -20);
        Fill(p, ear, brown);
    }
    Fill(p, Oval(0, 0, 26, 34), brown);
    QPainterPath mane;
    // The second curve ends where the first began, so the mane is outlined all round without
    // closeSubpath. It is drawn after the head so that it falls over the forehead.
    mane.moveTo(-14, -30);
    mane.cubicTo(-6, -46, 10, -44, 16, -30);
    mane.cubicTo(6, -34, -2, -22, -14, -30);
    Fill(p, mane, QColor(90, 56, 36));
    // The muzzle is wide enough to need drawing before the nostrils, which lie on it.
    Fill(p, Oval(0, 22, 18, 13), QColor(236, 200, 160));
    Face(p, -4, 12);
    Fill(p, Oval(-6, 22, 2.2, 3), kInk, QColor());
    Fill(p, Oval(6, 22, 2.2, 3), kInk, QColor());
}

void Sheep(QPainter& p)
{
    const QColor wool(252, 248, 236);
    QPainterPath fleece;
    // The circles overlap, and under the default odd-even rule the overlaps would become holes.
    // With the winding rule they count as inside, and simplified() merges them so that only the
    // outer edge is stroked.
    fleece.setFillRule(Qt::WindingFill);
    // Ten circles 36 degrees apart have centres about 18 units from their neighbours, less than
    // their diameter of 26, so the ring has no gaps.
    for (int i = 0; i < 10; ++i) {
        const double a = i * 36.0 * std::numbers::pi / 180.0;
        fleece.addEllipse(QPointF(30 * std::cos(a), -2 + 28 * std::sin(a)), 13, 13);
    }
    // Fills the middle, which the ring of circles leaves open.
    fleece.addEllipse(QPointF(0, -2), 30, 28);
    Fill(p, fleece.simplified(), wool, QColor(170, 150, 130), 1.6);
    for (int side : {-1, 1}) {
        QPainterPath horn;
        horn.moveTo(side * 14, -22);
        horn.cubicTo(side * 34, -32, side * 40, -6, side * 26, -4);
        horn.cubicTo(side * 18, -4, side * 20, -14, side * 26, -14);
        // The horn is a thick stroke, not a filled shape, so its brush must be off.
        p.setPen(QPen(QColor(200, 150, 90), 5.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(horn);
    }
    Fill(p, Oval(0, 8, 19, 21), QColor(250, 224, 196), QColor(170, 130, 100), 1.4);
    QPainterPath fringe;
    fringe.setFillRule(Qt::WindingFill);
    // Five curls stand at x -14, -7, 0, 7 and 14, the middle one 2 units higher.
    for (int k = -2; k <= 2; ++k)
        fringe.addEllipse(QPointF(k * 7.0, -12 - (k == 0 ? 2 : 0)), 6, 6);
    Fill(p, fringe.simplified(), wool, QColor(170, 150, 130), 1.2);
    Face(p, 8, 8);
    Smile(p, 19, 4);
}

void Monkey(QPainter& p)
{
    const QColor brown(160, 106, 70);
    const QColor skin(250, 214, 180);
    for (int side : {-1, 1}) {
        Fill(p, Oval(side * 32, 2, 11, 12), brown);
        Fill(p, Oval(side * 32, 2, 6, 7), skin, QColor());
    }
    Fill(p, Oval(0, 0, 30, 30), brown);
    QPainterPath mask;
    mask.addEllipse(QPointF(-9, -2), 12, 12);
    mask.addEllipse(QPointF(9, -2), 12, 12);
    mask.addEllipse(QPointF(0, 12), 18, 13);
    Fill(p, mask.simplified(), skin, QColor());
    // The eyes fall on the centres of the two upper circles of the mask, (-9, -2) and (9, -2), so
    // the two have to move together.
    Face(p, -2, 9);
    Fill(p, Oval(-3, 10, 1.6, 1.6), kInk, QColor());
    Fill(p, Oval(3, 10, 1.6, 1.6), kInk, QColor());
    Smile(p, 17, 6);
}

void Rooster(QPainter& p)
{
    // Three lobes merged as in the sheep's fleece. The head is drawn next and covers their lower
    // part, leaving the tops showing.
    QPainterPath comb;
    comb.setFillRule(Qt::WindingFill);
    comb.addEllipse(QPointF(-10, -28), 8, 9);
    comb.addEllipse(QPointF(0, -33), 8, 10);
    comb.addEllipse(QPointF(10, -28), 8, 9);
    Fill(p, comb.simplified(), QColor(226, 48, 52));
    Fill(p, Oval(0, 4, 30, 30), kWhite);
    QPainterPath beak;
    beak.moveTo(-7, 8);
    beak.lineTo(7, 8);
    beak.lineTo(0, 18);
    // The beak lies on the face with nothing drawn over its top edge, so it is closed to get an
    // outline on all three sides.
    beak.closeSubpath();
    Fill(p, beak, QColor(250, 190, 40));
    QPainterPath wattle;
    wattle.addEllipse(QPointF(0, 24), 5, 7);
    Fill(p, wattle, QColor(226, 48, 52));
    Face(p, -2, 12);
}

void Dog(QPainter& p)
{
    const QColor tan(230, 180, 110);
    // The ears hang from behind: the head, drawn next, covers their inner edge.
    for (int side : {-1, 1}) {
        QPainterPath ear;
        ear.moveTo(side * 16, -24);
        ear.cubicTo(side * 40, -28, side * 44, 0, side * 34, 10);
        ear.cubicTo(side * 28, 4, side * 26, -10, side * 22, -14);
        Fill(p, ear, QColor(150, 100, 60));
    }
    Fill(p, Oval(0, 2, 30, 29), tan);
    Fill(p, Oval(0, 18, 15, 11), kWhite, QColor());
    Face(p, 0, 11);
    Fill(p, Oval(0, 12, 5, 3.6), kInk, QColor());
    Smile(p, 17, 6);
}

void Boar(QPainter& p)
{
    const QColor brown(140, 96, 64);
    for (int side : {-1, 1}) {
        QPainterPath ear;
        ear.moveTo(side * 12, -22);
        ear.lineTo(side * 26, -38);
        ear.lineTo(side * 30, -14);
        Fill(p, ear, brown);
    }
    Fill(p, Oval(0, 2, 34, 28), brown);
    // The bristles take a lighter shade of the head's own brown, so they follow a change of that
    // colour.
    p.setPen(QPen(brown.lighter(140), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-8, -24), QPointF(-6, -16));
    p.drawLine(QPointF(0, -26), QPointF(0, -18));
    p.drawLine(QPointF(8, -24), QPointF(6, -16));
    Fill(p, Oval(0, 14, 14, 10), QColor(230, 170, 150));
    Fill(p, Oval(-5, 14, 2.6, 3.6), kInk, QColor());
    Fill(p, Oval(5, 14, 2.6, 3.6), kInk, QColor());
    // The tusks come after the snout so that they rise in front of it from its edge.
    for (int side : {-1, 1}) {
        QPainterPath tusk;
        tusk.moveTo(side * 14, 18);
        tusk.cubicTo(side * 20, 16, side * 22, 10, side * 22, 6);
        tusk.lineTo(side * 16, 14);
        Fill(p, tusk, kWhite, kInk, 1.2);
    }
    // Drawn last, so the cheeks lie over the tips of the tusks.
    Face(p, -4, 13);
}

using AnimalArt = void (*)(QPainter&);
// The position is the animal's index: 0 is Mouse and 11 is Boar. A missing entry would still
// compile and leave a null pointer at the end.
constexpr std::array<AnimalArt, kEtoCount> kAnimals = {Mouse, Cow,   Tiger,  Rabbit,  Dragon, Snake,
                                                       Horse, Sheep, Monkey, Rooster, Dog,    Boar};

}  // namespace

// Paints about the painter's own origin, so the caller places and scales the painter first; the
// pen and brush are left changed. The index must not be negative, and larger ones wrap: with
// twelve animals, 13 paints Cow.
void PaintEtoAnimal(QPainter& painter, int etoIndex)
{
    kAnimals[static_cast<size_t>(etoIndex % kEtoCount)](painter);
}
