/*
 * Draws the program icon from a single list of shapes, in two forms. ProgramIconImage scales a
 * painter and runs Paint over the list, and ProgramIcon collects such images at four sizes;
 * ProgramIconSvg turns the same list into SVG elements through SvgPaint. A new kind of shape
 * therefore needs a case in both Paint and SvgPaint.
 */
#include "app/ProgramIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <vector>

namespace {

// A double, so that size / kUnits keeps its fraction: 16 pixels give a scale of 0.5, not 0. The
// SVG header spells out 32 by itself and must change along with this.
constexpr double kUnits = 32.0;

enum class ShapeKind { Rect, Ellipse, Polygon };

struct IconShape {
    ShapeKind kind;
    std::vector<QPointF> points;  // Rect: top-left and size; Ellipse: centre and radii; Polygon: corners
    QColor fill;  // invalid: none
    QColor outline;  // invalid: none; one unit wide
};

const std::vector<IconShape>& Shapes()
{
    // Later shapes cover earlier ones, so the card comes first. Its half-unit corner lets the
    // outline fill whole units: around x = 6.5 it covers 6 to 7, which is one full pixel column at
    // 32 pixels.
    static const std::vector<IconShape> shapes = {
        {ShapeKind::Rect, {{6.5, 1.5}, {20, 29}}, QColor(255, 253, 240), QColor(0, 0, 0)},  // the card
        {ShapeKind::Rect, {{19.5, 3.5}, {5, 6}}, QColor(), QColor(200, 0, 0)},  // the stamp
        {ShapeKind::Ellipse, {{13, 18}, {4, 4}}, QColor(220, 40, 40), QColor()},  // the sun
        {ShapeKind::Polygon, {{8, 29}, {15, 22}, {20, 26}, {25, 21}, {25, 29}}, QColor(60, 150, 60), QColor()},
    };
    return shapes;
}

void Paint(QPainter& p, const IconShape& shape)
{
    p.setPen(shape.outline.isValid() ? QPen(shape.outline, 1) : QPen(Qt::NoPen));
    p.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : QBrush(Qt::NoBrush));
    const auto& pts = shape.points;
    switch (shape.kind) {
    case ShapeKind::Rect: p.drawRect(QRectF(pts[0], QSizeF(pts[1].x(), pts[1].y()))); break;
    case ShapeKind::Ellipse: p.drawEllipse(pts[0], pts[1].x(), pts[1].y()); break;
    case ShapeKind::Polygon: p.drawPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end()))); break;
    }
}

QString SvgPaint(const IconShape& shape)
{
    // name() gives #rrggbb without alpha, so a translucent colour would come out opaque in the
    // SVG.
    const QString fill = shape.fill.isValid() ? shape.fill.name() : QStringLiteral("none");
    const QString stroke = shape.outline.isValid() ? shape.outline.name() : QStringLiteral("none");
    const QString style = QStringLiteral(" fill=\"%1\" stroke=\"%2\" stroke-width=\"1\"/>\n").arg(fill, stroke);
    const auto& pts = shape.points;
    switch (shape.kind) {
    case ShapeKind::Rect:
        return QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
                   .arg(pts[0].x())
                   .arg(pts[0].y())
                   .arg(pts[1].x())
                   .arg(pts[1].y()) +
               style;
    case ShapeKind::Ellipse:
        return QStringLiteral("  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\"")
                   .arg(pts[0].x())
                   .arg(pts[0].y())
                   .arg(pts[1].x())
                   .arg(pts[1].y()) +
               style;
    case ShapeKind::Polygon: {
        QStringList corners;
        for (const QPointF& point : pts)
            corners << QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
        return QStringLiteral("  <polygon points=\"%1\"").arg(corners.join(QLatin1Char(' '))) + style;
    }
    }
    return {};
}

}  // namespace

QImage ProgramIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before shapes with soft edges are
    // blended onto it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kUnits, size / kUnits);
    for (const IconShape& shape : Shapes())
        Paint(p, shape);
    return image;
}

QString ProgramIconSvg()
{
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
                                 "viewBox=\"0 0 32 32\">\n");
    for (const IconShape& shape : Shapes())
        svg += SvgPaint(shape);
    return svg + QStringLiteral("</svg>\n");
}

QIcon ProgramIcon()
{
    QIcon icon;
    // Each size is painted from the shapes rather than scaled from another one. QPixmap needs a
    // running QGuiApplication, unlike the image and SVG functions.
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    return icon;
}
