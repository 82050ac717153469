/*
 * Paints the small pixmaps in code, so no image files are needed. The 16 x 16 arrow, curve and
 * trapezoid pictures start from the white canvas of Blank() and draw on it with an antialiased
 * black pen, while the watermark picture is computed pixel by pixel in a QImage and then
 * converted. The functions share no state and can be called in any order, but they make QPixmaps,
 * so the Qt GUI application object must exist first.
 */
#include "editor/DialogPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

#include "imaging/DibWatermark.h"

namespace {
constexpr int kPictureSize = 16;
constexpr int kTileSize = 4;

QPixmap Blank()
{
    QPixmap picture(kPictureSize, kPictureSize);
    picture.fill(Qt::white);
    return picture;
}

// The head is two strokes running back from the tip, each 5 pixels long and turned 0.5 radians
// (about 29 degrees) to one side of the shaft. For the arrow from (2, 8) to (14, 8) the angle is
// 0, and the strokes end near (9.6, 5.6) and (9.6, 10.4).
void DrawArrow(QPainter& painter, QPointF from, QPointF to)
{
    painter.drawLine(from, to);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    constexpr double kHeadLength = 5.0;
    constexpr double kHeadSpread = 0.5;
    for (const double side : {kHeadSpread, -kHeadSpread}) {
        const QPointF wing(to.x() - kHeadLength * std::cos(angle + side),
                           to.y() - kHeadLength * std::sin(angle + side));
        painter.drawLine(to, wing);
    }
}
}  // namespace

QPixmap WatermarkPatternPicture(int pattern)
{
    QImage image(kPictureSize, kPictureSize, QImage::Format_RGB32);
    // Rows are matched as the pattern is laid over a picture: from the bottom up.
    for (int y = 0; y < kPictureSize; ++y)
        for (int x = 0; x < kPictureSize; ++x) {
            // The bottom line y = 15 gives row 0 and the top line y = 0 gives 15 % 4 = 3, so the 4
            // x 4 tile repeats four times each way.
            const int row = (kPictureSize - 1 - y) % kTileSize;
            const bool shows = WatermarkTileShows(pattern, row, x % kTileSize);
            image.setPixel(x, y, shows ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    return QPixmap::fromImage(image);
}

QPixmap GradationDirectionPicture(int direction)
{
    QPixmap picture = Blank();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    switch (direction) {
    case 0: DrawArrow(painter, {2, 8}, {14, 8}); break;
    case 1: DrawArrow(painter, {8, 2}, {8, 14}); break;
    case 2: DrawArrow(painter, {2, 2}, {14, 14}); break;
    // Takes direction 3 and also any number outside the list, so a picture is still drawn.
    default: DrawArrow(painter, {14, 2}, {2, 14}); break;
    }
    return picture;
}

QPixmap GradationDistributionPicture(int distribution)
{
    QPixmap picture = Blank();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    QPainterPath path;
    switch (distribution) {
    case 0:
        path.moveTo(1, 14);
        path.lineTo(15, 2);
        break;
    case 1:
        path.moveTo(1, 2);
        path.lineTo(15, 14);
        break;
    case 2:
        path.moveTo(1, 14);
        path.lineTo(8, 2);
        path.lineTo(15, 14);
        break;
    default:
        // One full sine period over x = 1 to 15, around the middle line y = 8. The sine is
        // subtracted because y grows downwards: the wave rises towards y = 2 first, then dips
        // towards y = 14, and is back at 8 when x = 15.
        path.moveTo(1, 8);
        for (int x = 1; x <= 15; ++x)
            path.lineTo(x, 8 - 6 * std::sin((x - 1) * 2 * M_PI / 14));
        break;
    }
    painter.drawPath(path);
    return picture;
}

QPixmap TrapezoidPicture(int side)
{
    QPixmap picture = Blank();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(160, 160, 160));
    QPolygonF shape;
    switch (side) {
    case 1: shape << QPointF(5, 2) << QPointF(11, 2) << QPointF(15, 14) << QPointF(1, 14); break;
    case 2: shape << QPointF(1, 2) << QPointF(15, 2) << QPointF(11, 14) << QPointF(5, 14); break;
    case 3: shape << QPointF(2, 5) << QPointF(14, 1) << QPointF(14, 15) << QPointF(2, 11); break;
    default: shape << QPointF(2, 1) << QPointF(14, 5) << QPointF(14, 11) << QPointF(2, 15); break;
    }
    painter.drawPolygon(shape);
    return picture;
}

QPixmap ColourMark(const QColor& colour, int size)
{
    QPixmap picture(size, size);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.setPen(colour.darker(200));
    // A one-pixel outline covers one pixel more than the width and height given. With size 16 the
    // border lies on pixels 0 and 15; without the - 1 its right and bottom edges would fall
    // outside the picture.
    painter.drawRect(0, 0, size - 1, size - 1);
    return picture;
}
