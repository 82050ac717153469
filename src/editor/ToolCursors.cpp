// This file is rows of tables laid out by hand, column by column: the formatter leaves it alone.
// clang-format off
#include "editor/ToolCursors.h"

#include "card/ToolRules.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

// Side of the picture, and also the coordinate space the shapes below are written in: points run
// from 0 to 32 with y downwards.
constexpr int kSize = 32;

// One row of the table: a shape function adds strokes to an empty path, and the hot spot is the
// pixel of the picture that does the pointing.
struct CursorArt {
    int id;
    QPoint hotSpot;
    std::function<void(QPainterPath&)> shape;
};

// Adds a shaft and an open head at its end. The two points must differ, as the head takes its
// direction from the line between them.
void AddArrow(QPainterPath& path, QPointF from, QPointF to)
{
    path.moveTo(from);
    path.lineTo(to);
    // Runs from the tip back to the tail. Both wings are copies that keep the tip as their start,
    // cut to 6 pixels and turned 35 degrees to either side, so heads are equal in size however
    // long the shaft is.
    const QLineF back(to, from);
    QLineF wingA = back;
    wingA.setLength(6);
    wingA.setAngle(back.angle() + 35);
    QLineF wingB = back;
    wingB.setLength(6);
    wingB.setAngle(back.angle() - 35);
    // Wing, tip and wing form one stroke, so the pen's round join applies at the point.
    path.moveTo(wingA.p2());
    path.lineTo(to);
    path.lineTo(wingB.p2());
}

void FourWayArrow(QPainterPath& path)
{
    AddArrow(path, {16, 16}, {16, 3});
    AddArrow(path, {16, 16}, {16, 29});
    AddArrow(path, {16, 16}, {3, 16});
    AddArrow(path, {16, 16}, {29, 16});
}

const std::vector<CursorArt>& Art()
{
    // Built on the first call and kept for the life of the program, which lets FindArt hand out
    // pointers into it. The ids should stay distinct, since the search stops at the first match.
    static const std::vector<CursorArt> art{
        {IDC_MOVE, {16, 16}, FourWayArrow},
        {IDC_MOVING, {16, 16}, [](QPainterPath& p) {
             FourWayArrow(p);
             p.addEllipse(QPointF(16, 16), 4, 4);
         }},
        {IDC_TEXT_EDIT, {16, 16}, [](QPainterPath& p) {
             p.moveTo(12, 6); p.lineTo(20, 6);
             p.moveTo(16, 6); p.lineTo(16, 26);
             p.moveTo(12, 26); p.lineTo(20, 26);
             p.moveTo(22, 20); p.lineTo(29, 13);
         }},
        {IDC_SCALE, {16, 16}, [](QPainterPath& p) {
             AddArrow(p, {16, 16}, {4, 4});
             AddArrow(p, {16, 16}, {28, 28});
             p.addRect(8, 8, 16, 16);
         }},
        {IDC_FONT, {4, 4}, [](QPainterPath& p) {
             p.moveTo(8, 28); p.lineTo(16, 6); p.lineTo(24, 28);
             p.moveTo(11, 20); p.lineTo(21, 20);
             p.moveTo(4, 4); p.lineTo(9, 4);
         }},
        {IDC_REMOVED, {16, 16}, [](QPainterPath& p) {
             p.moveTo(6, 6); p.lineTo(26, 26);
             p.moveTo(26, 6); p.lineTo(6, 26);
             p.addEllipse(QPointF(16, 16), 13, 13);
         }},
        {IDC_REMOVE, {16, 16}, [](QPainterPath& p) {
             p.moveTo(8, 8); p.lineTo(24, 24);
             p.moveTo(24, 8); p.lineTo(8, 24);
         }},
        {IDC_ROTATE, {16, 16}, [](QPainterPath& p) {
             // Moves to the top of the circle, (16, 5), without drawing; arcTo alone would first
             // draw a line from the path's current position.
             p.arcMoveTo(5, 5, 22, 22, 90);
             // Sweeps 270 degrees counter-clockwise from the top round to the right side at (27,
             // 16), leaving the upper right quarter open for the arrow head at the arc's start.
             p.arcTo(5, 5, 22, 22, 90, 270);
             AddArrow(p, {22, 6}, {16, 5});
         }},
        {IDC_COPY, {4, 4}, [](QPainterPath& p) {
             p.addRect(4, 4, 14, 14);
             p.addRect(12, 12, 14, 14);
         }},
        {IDC_MIRROR, {16, 16}, [](QPainterPath& p) {
             p.moveTo(16, 3); p.lineTo(16, 29);
             AddArrow(p, {14, 16}, {3, 16});
             AddArrow(p, {18, 16}, {29, 16});
         }},
        {IDC_COLOUR, {16, 28}, [](QPainterPath& p) {
             // Two mirrored curves make a drop, pointed at the top; the hot spot (16, 28) is its
             // lowest point.
             p.moveTo(16, 4);
             p.cubicTo(26, 16, 26, 28, 16, 28);
             p.cubicTo(6, 28, 6, 16, 16, 4);
         }},
        {IDC_WATERMARK, {4, 4}, [](QPainterPath& p) {
             // A chequerboard of 8 pixel squares: the even sums of x and y pick the four corners
             // and the middle, five of nine. The frame added after it closes the empty squares at
             // the edge.
             for (int y = 0; y < 3; ++y)
                 for (int x = 0; x < 3; ++x)
                     if ((x + y) % 2 == 0)
                         p.addRect(4 + 8 * x, 4 + 8 * y, 8, 8);
             p.addRect(4, 4, 24, 24);
         }},
        {IDC_FONT_STYLE, {4, 4}, [](QPainterPath& p) {
             p.moveTo(8, 24); p.lineTo(16, 4); p.lineTo(24, 24);
             p.moveTo(11, 17); p.lineTo(21, 17);
             p.moveTo(5, 28); p.lineTo(27, 28);
         }},
        {IDC_FLIP, {16, 16}, [](QPainterPath& p) {
             p.moveTo(3, 16); p.lineTo(29, 16);
             AddArrow(p, {16, 14}, {16, 3});
             AddArrow(p, {16, 18}, {16, 29});
         }},
        {IDC_TRAPEZOID, {16, 16}, [](QPainterPath& p) {
             p.moveTo(10, 6); p.lineTo(22, 6); p.lineTo(29, 26); p.lineTo(3, 26); p.closeSubpath();
         }},
        {IDC_RGB_SHIFT, {16, 16}, [](QPainterPath& p) {
             p.addEllipse(QPointF(11, 12), 6, 6);
             p.addEllipse(QPointF(21, 12), 6, 6);
             p.addEllipse(QPointF(16, 21), 6, 6);
         }},
        {IDC_GRADATION, {4, 4}, [](QPainterPath& p) {
             p.addRect(4, 4, 24, 24);
             // Gives lines at 10, 16 and 22; the loop stops before 28, where the frame already has
             // its right side.
             for (int x = 10; x < 28; x += 6) {
                 p.moveTo(x, 4);
                 p.lineTo(x, 28);
             }
         }},
    };
    return art;
}

const CursorArt* FindArt(int resourceId)
{
    for (const CursorArt& art : Art())
        if (art.id == resourceId)
            return &art;
    return nullptr;
}

QCursor Draw(const CursorArt& art)
{
    QPixmap pixmap(kSize, kSize);
    // A new pixmap's contents are undefined, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainterPath path;
    art.shape(path);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shapes are strokes only; a brush would fill closed ones and hide the picture beneath.
    painter.setBrush(Qt::NoBrush);
    // A black outline under a white stroke keeps the symbol visible on light and dark pictures.
    painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The black pen is 4 wide and the white one 2, which leaves a black rim of 1 pixel on either
    // side of the stroke.
    painter.drawPath(path);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    // Painting has to end before the pixmap is handed to the cursor.
    painter.end();
    return QCursor(pixmap, art.hotSpot.x(), art.hotSpot.y());
}

} // namespace

bool HasToolCursor(int resourceId) { return FindArt(resourceId) != nullptr; }

// Draws a cursor at the first request and returns copies of it afterwards. The cache has no lock
// and cursors are made from pixmaps, so call it from the window's thread.
QCursor ToolCursor(int resourceId)
{
    static QHash<int, QCursor> made;
    const auto found = made.constFind(resourceId);
    if (found != made.constEnd())
        return *found;
    const CursorArt* art = FindArt(resourceId);
    const QCursor cursor = art ? Draw(*art) : QCursor(Qt::ArrowCursor);
    // The arrow for a number without art is stored as well: 142 is searched for once and then
    // found here. HasToolCursor tells such a number from a real one.
    made.insert(resourceId, cursor);
    return cursor;
}
