// This file is rows of tables laid out by hand, column by column: the formatter leaves it alone.
// clang-format off
#include "app/ToolBarButtons.h"

#include "model/PictureEdit.h"
#include "platform/CommandIds.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kRed(200, 0, 0);
const QColor kBlue(0, 0, 200);
const QColor kGreen(0, 140, 0);
const QColor kYellow(240, 200, 40);
const QColor kGrey(128, 128, 128);

void Card(QPainter& p, const QRect& r)
{
    // With a one-pixel pen drawRect reaches one pixel beyond the QRect's width and height:
    // QRect(0, 3, 15, 8) covers columns 0 to 15 and rows 3 to 11. A width of 16 would lose its
    // right edge.
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawRect(r);
    // right() is left + width - 1. For QRect(4, 0, 8, 14) it is 11, so the box covers columns 8
    // and 9, just inside the right outline.
    p.fillRect(QRect(r.right() - 3, r.top() + 2, 2, 2), kRed); // the stamp box
}

void Picture(QPainter& p, const QRect& r)
{
    p.setPen(kInk);
    p.setBrush(QColor(170, 210, 255));
    p.drawRect(r);
    QPainterPath hill;
    hill.moveTo(r.left() + 1, r.bottom());
    hill.lineTo(r.left() + r.width() / 3, r.top() + r.height() / 2);
    // Multiplying before dividing keeps the foot of the hill closer to two thirds: a width of 11
    // gives 22 / 3 = 7, whereas 11 / 3 * 2 would give 6. The path is left open, as filling closes
    // it.
    hill.lineTo(r.left() + r.width() * 2 / 3, r.bottom());
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawPath(hill);
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(r.right() - 3, r.top() + 3), 1.5, 1.5);
}

void Letter(QPainter& p, const QRect& r, const QString& text, bool bold, bool italic, const QColor& color)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels follows the rectangle and the painter's scale, where a size in points would
    // also depend on the screen's resolution.
    font.setPixelSize(r.height());
    font.setBold(bold);
    font.setItalic(italic);
    p.setFont(font);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, text);
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color)
{
    p.setPen(QPen(color, 1.2));
    p.drawLine(from, to);
    // d is the direction at unit length and n is perpendicular to it. The lower bound of 1.0
    // avoids dividing by zero when both ends coincide. From (7.5, 7) to (14, 7), d is (1, 0) and n
    // is (0, 1), so the barbs run from the tip back to (11.5, 9) and (11.5, 5). The pen stays set
    // afterwards, and the undo and redo images draw their arcs with it.
    const QPointF d = (to - from) / std::max(1.0, std::hypot(to.x() - from.x(), to.y() - from.y()));
    const QPointF n(-d.y(), d.x());
    p.drawLine(to, to - 2.5 * d + 2 * n);
    p.drawLine(to, to - 2.5 * d - 2 * n);
}

// A window with its title bar.
void Window(QPainter& p, const QRect& frame)
{
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawRect(frame);
    // The outline of a 7-wide frame at column 0 covers columns 0 to 7, so a bar of width 6 from
    // column 1 fills exactly the space between its sides.
    p.fillRect(QRect(frame.left() + 1, frame.top() + 1, frame.width() - 1, 2), kBlue);
}

// A shape and its mirror image across a dotted axis.
void Reflection(QPainter& p, const QPolygon& shape, const QPolygon& image, const QLine& axis)
{
    p.setPen(kInk);
    p.setBrush(kBlue);
    p.drawPolygon(shape);
    p.setBrush(kPaper);
    p.drawPolygon(image);
    p.setPen(QPen(kRed, 1, Qt::DotLine));
    p.drawLine(axis);
}

void Swatch(QPainter& p, const QColor& dark, const QColor& light)
{
    // The gradient runs over the whole 16 x 15 cell, not just the rectangle, so neither end colour
    // is quite reached inside it. Light is at the top left although dark is the first parameter.
    QLinearGradient gradient(0, 0, 16, 15);
    gradient.setColorAt(0, light);
    gradient.setColorAt(1, dark);
    p.setPen(kInk);
    p.setBrush(gradient);
    p.drawRect(QRect(2, 2, 11, 10));
}

// With neither a painter nor an icon, ToolBarImage has nothing to draw for it.
constexpr ToolBarButton kSeparator{kToolBarSeparator, nullptr};

// The buttons from left to right, each with its image drawn at 16 x 15.
const std::array kButtons = {
    ToolBarButton{ID_NEW_VERTICAL_CARD, [](QPainter& p) { Card(p, QRect(4, 0, 8, 14)); }},
    ToolBarButton{ID_NEW_HORIZONTAL_CARD, [](QPainter& p) { Card(p, QRect(0, 3, 15, 8)); }},
    ToolBarButton{ID_FILE_OPEN, [](QPainter& p) {
        p.setPen(kInk);
        p.setBrush(kYellow);
        p.drawPolygon(QPolygon({QPoint(0, 3), QPoint(5, 3), QPoint(6, 5), QPoint(14, 5), QPoint(14, 13), QPoint(0, 13)}));
        p.setBrush(QColor(255, 230, 120));
        p.drawPolygon(QPolygon({QPoint(2, 7), QPoint(15, 7), QPoint(13, 13), QPoint(0, 13)}));
    }},
    ToolBarButton{ID_FILE_SAVE, [](QPainter& p) {
        p.setPen(kInk);
        p.setBrush(QColor(60, 60, 160));
        p.drawRect(1, 1, 13, 13);
        p.fillRect(QRect(4, 2, 8, 5), kPaper);
        p.fillRect(QRect(5, 10, 6, 4), kGrey);
    }},
    ToolBarButton{ID_EXPORT_GIF, [](QPainter& p) {
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawRect(0, 3, 15, 10);
        p.drawLine(0, 3, 7, 9);
        p.drawLine(15, 3, 8, 9);
        p.fillRect(QRect(11, 0, 5, 5), kBlue);
    }},
    ToolBarButton{ID_FILE_PRINT, [](QPainter& p) {
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawRect(4, 0, 8, 6);
        p.setBrush(QColor(190, 190, 190));
        p.drawRect(1, 6, 14, 6);
        p.fillRect(QRect(12, 8, 2, 1), kGreen);
        p.setBrush(kPaper);
        p.drawRect(4, 11, 8, 3);
    }},
    ToolBarButton{ID_FILE_PRINT_PREVIEW, [](QPainter& p) {
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawRect(1, 0, 9, 13);
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QPointF(9, 8), 3.5, 3.5);
        p.setPen(QPen(kInk, 2));
        // The handle starts at the rim of the lens: (11.5, 10.5) lies about 3.5 from the centre
        // (9, 8), which is the radius.
        p.drawLine(QPointF(11.5, 10.5), QPointF(15, 14));
    }},
    kSeparator,
    ToolBarButton{ID_TOOL_DISPLAY, [](QPainter& p) { Picture(p, QRect(0, 1, 15, 12)); }},
    ToolBarButton{ID_INSERT_PICTURE, [](QPainter& p) {
        Picture(p, QRect(4, 4, 11, 10));
        Arrow(p, QPointF(0, 0), QPointF(5, 5), kRed);
    }},
    ToolBarButton{ID_TOOL_MOVE, [](QPainter& p) {
        Arrow(p, QPointF(7.5, 7), QPointF(7.5, 0.5), kInk);
        Arrow(p, QPointF(7.5, 7), QPointF(7.5, 13.5), kInk);
        Arrow(p, QPointF(7.5, 7), QPointF(1, 7), kInk);
        Arrow(p, QPointF(7.5, 7), QPointF(14, 7), kInk);
    }},
    ToolBarButton{ID_TOOL_COPY, [](QPainter& p) {
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawRect(0, 0, 9, 9);
        p.setBrush(QColor(200, 230, 255));
        p.drawRect(5, 4, 9, 9);
    }},
    ToolBarButton{ID_TOOL_REMOVE, [](QPainter& p) {
        p.setPen(QPen(kRed, 2.5));
        p.drawLine(QPointF(2, 2), QPointF(13, 12));
        p.drawLine(QPointF(13, 2), QPointF(2, 12));
    }},
    kSeparator,
    ToolBarButton{ID_TOOL_SCALE, [](QPainter& p) {
        p.setPen(kInk);
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, 14, 13);
        p.setBrush(QColor(200, 230, 255));
        p.drawRect(0, 7, 6, 6);
        Arrow(p, QPointF(5, 8), QPointF(13, 1), kBlue);
    }},
    ToolBarButton{ID_TOOL_ROTATE, [](QPainter& p) {
        p.setPen(QPen(kBlue, 1.5));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This
        // arc starts at the top and runs 270 degrees to the right-hand side, leaving the upper
        // right quarter open for the arrow, which begins where the arc does.
        p.drawArc(QRectF(2, 2, 11, 11), 90 * 16, 270 * 16);
        Arrow(p, QPointF(7.5, 2), QPointF(11, 2), kBlue);
    }},
    ToolBarButton{ID_TOOL_MIRROR, [](QPainter& p) {
        Reflection(p, {QPoint(6, 2), QPoint(6, 12), QPoint(1, 12)}, {QPoint(9, 2), QPoint(9, 12), QPoint(14, 12)},
                   QLine(7, 0, 7, 14));
    }},
    ToolBarButton{ID_TOOL_FLIP, [](QPainter& p) {
        Reflection(p, {QPoint(2, 5), QPoint(13, 5), QPoint(13, 0)}, {QPoint(2, 9), QPoint(13, 9), QPoint(13, 14)},
                   QLine(0, 7, 15, 7));
    }},
    ToolBarButton{ID_TOOL_TRAPEZOID, [](QPainter& p) {
        p.setPen(kInk);
        p.setBrush(QColor(200, 230, 255));
        p.drawPolygon(QPolygon({QPoint(4, 2), QPoint(11, 2), QPoint(15, 12), QPoint(0, 12)}));
    }},
    ToolBarButton{ID_TOOL_GRAYSCALE, [](QPainter& p) { Swatch(p, QColor(40, 40, 40), QColor(230, 230, 230)); }},
    ToolBarButton{ID_TOOL_WATERMARK, [](QPainter& p) {
        p.setPen(kInk);
        p.drawRect(1, 1, 13, 12);
        // The start column shifts by one on odd rows, giving a checkerboard: row 2 starts at
        // column 2, row 3 at column 3. The bounds keep the dots inside the frame, whose right and
        // bottom lines are at column 14 and row 13.
        for (int y = 2; y < 13; ++y)
            for (int x = 2 + (y % 2); x < 14; x += 2)
                p.fillRect(QRect(x, y, 1, 1), QColor(80, 120, 200));
    }},
    ToolBarButton{ID_TOOL_BRIGHTNESS, [](QPainter& p) {
        p.setPen(QPen(QColor(220, 140, 0), 1));
        // Eight rays, 45 degrees apart, run from radius 4 to 7 around (7.5, 7). The disc drawn
        // afterwards has radius 3, so a gap remains between it and the rays.
        for (int k = 0; k < 8; ++k) {
            const double a = k * 3.14159265 / 4;
            p.drawLine(QPointF(7.5 + 4 * std::cos(a), 7 + 4 * std::sin(a)), QPointF(7.5 + 7 * std::cos(a), 7 + 7 * std::sin(a)));
        }
        p.setBrush(kYellow);
        p.drawEllipse(QPointF(7.5, 7), 3, 3);
    }},
    ToolBarButton{ID_TOOL_CONTRAST, [](QPainter& p) {
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawEllipse(QRectF(1.5, 1, 12, 12));
        p.setBrush(kInk);
        // From the top, 180 degrees anticlockwise: this fills the left half and leaves the right
        // half white.
        p.drawChord(QRectF(1.5, 1, 12, 12), 90 * 16, 180 * 16);
    }},
    ToolBarButton{ID_TOOL_COLORIZE, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        // Six slices of 60 degrees close the circle, each in the hue equal to its starting angle:
        // k = 2 starts at 120 degrees and has hue 120, green.
        for (int k = 0; k < 6; ++k) {
            p.setBrush(QColor::fromHsv(k * 60, 255, 230));
            p.drawPie(QRectF(1.5, 1, 12, 12), k * 60 * 16, 60 * 16);
        }
    }},
    ToolBarButton{ID_TOOL_INVERT, [](QPainter& p) {
        p.fillRect(QRect(1, 1, 7, 13), kInk);
        p.setPen(kInk);
        // The brush is still unset here, so the frame is hollow. Setting one earlier would paint
        // over the dark half just filled.
        p.drawRect(1, 1, 13, 12);
        p.setBrush(kPaper);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(4.5, 7.5), 2, 2);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(11, 7.5), 2, 2);
    }},
    ToolBarButton{ID_TOOL_SEPIA, [](QPainter& p) { Swatch(p, QColor(112, 66, 20), QColor(240, 220, 180)); }},
    ToolBarButton{ID_TOOL_GOLD, [](QPainter& p) { Swatch(p, QColor(160, 120, 0), QColor(255, 235, 120)); }},
    ToolBarButton{ID_TOOL_COPPER, [](QPainter& p) { Swatch(p, QColor(120, 50, 20), QColor(240, 160, 110)); }},
    ToolBarButton{ID_TOOL_RGB_SHIFT, [](QPainter& p) {
        p.fillRect(QRect(1, 1, 4, 9), QColor(230, 0, 0));
        p.fillRect(QRect(6, 1, 4, 9), QColor(0, 180, 0));
        p.fillRect(QRect(11, 1, 4, 9), QColor(0, 0, 230));
        Arrow(p, QPointF(1, 12.5), QPointF(14, 12.5), kInk);
    }},
    ToolBarButton{ID_TOOL_GRADATION, [](QPainter& p) {
        QLinearGradient gradient(0, 0, 16, 0);
        gradient.setColorAt(0, QColor(0, 60, 200));
        gradient.setColorAt(1, kPaper);
        p.setPen(kInk);
        p.setBrush(gradient);
        p.drawRect(1, 1, 13, 12);
    }},
    kSeparator,
    ToolBarButton{ID_INSERT_TEXT_FILE, [](QPainter& p) {
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawRect(2, 0, 11, 14);
        for (int y = 3; y <= 11; y += 2)
            p.drawLine(4, y, 11, y);
    }},
    ToolBarButton{ID_TOOL_TEXT_EDIT, [](QPainter& p) {
        Letter(p, QRect(0, 0, 11, 15), QStringLiteral("A"), false, false, kInk);
        p.setPen(QPen(kRed, 2));
        p.drawLine(QPointF(9, 13), QPointF(15, 5));
    }},
    ToolBarButton{ID_TOOL_FONT, [](QPainter& p) { Letter(p, QRect(0, 0, 16, 15), QStringLiteral("F"), true, false, kBlue); }},
    ToolBarButton{ID_TOOL_FONT_STYLE, [](QPainter& p) {
        Letter(p, QRect(0, 0, 8, 15), QStringLiteral("B"), true, false, kInk);
        Letter(p, QRect(8, 0, 8, 15), QStringLiteral("I"), false, true, kRed);
    }},
    kSeparator,
    ToolBarButton{ID_WINDOW_TILE_VERT, [](QPainter& p) {
        Window(p, QRect(0, 1, 7, 12));
        Window(p, QRect(8, 1, 7, 12));
    }},
    ToolBarButton{ID_WINDOW_TILE_HORZ, [](QPainter& p) {
        Window(p, QRect(1, 0, 13, 6));
        Window(p, QRect(1, 7, 13, 7));
    }},
    kSeparator,
    ToolBarButton{ID_APP_ABOUT, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawEllipse(QRectF(1, 0.5, 14, 14));
        Letter(p, QRect(1, 0, 14, 15), QStringLiteral("?"), true, false, kPaper);
    }},
    ToolBarButton{ID_CONTEXT_HELP, [](QPainter& p) {
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(0, 10), QPoint(3, 7), QPoint(5, 11), QPoint(6, 10), QPoint(4, 6), QPoint(7, 6)}));
        Letter(p, QRect(7, 2, 9, 13), QStringLiteral("?"), true, false, kBlue);
    }},
    kSeparator,
    ToolBarButton{ID_EDIT_UNDO, [](QPainter& p) {
        Arrow(p, QPointF(13, 10), QPointF(2, 6), kBlue);
        // Uses the blue pen that Arrow left behind. The negative span runs clockwise from the top,
        // giving the right half of the circle; redo has a positive span and gets the left half.
        p.drawArc(QRectF(4, 2, 10, 10), 90 * 16, -180 * 16);
    }},
    ToolBarButton{ID_EDIT_REDO, [](QPainter& p) {
        Arrow(p, QPointF(2, 10), QPointF(13, 6), kBlue);
        p.drawArc(QRectF(1, 2, 10, 10), 90 * 16, 180 * 16);
    }},
};

// The rows' own images follow the last picture button drawn above.
const std::vector<ToolBarButton>& Buttons()
{
    // Built once, on the first call, and not changed afterwards, so references and spans to it
    // stay valid.
    static const std::vector<ToolBarButton> buttons = [] {
        std::vector<ToolBarButton> all(kButtons.begin(), kButtons.end());
        const auto isPictureTool = [](const ToolBarButton& b) {
            // A button counts as a picture tool when its command is in the table, whether or not
            // that row has an icon.
            const std::vector<PictureEditDescriptor>& rows = PictureEditDescriptors();
            return std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row.commandId == b.commandId; });
        };
        // base() of a reverse iterator points one past the element found, so this is the place
        // right after the last picture tool. With no match it is the beginning, and the images
        // would go in front of all buttons.
        auto at = std::find_if(all.rbegin(), all.rend(), isPictureTool).base();
        // Insertion can reallocate the vector, so the position is taken anew from what insert
        // returns; the + 1 keeps the rows in table order. Rows without an icon are skipped. A row
        // with both an icon and a button above would appear twice, and ToolBarImage would paint
        // both on top of each other.
        for (const PictureEditDescriptor& row : PictureEditDescriptors())
            if (row.icon)
                at = all.insert(at, ToolBarButton{row.commandId, nullptr, row.icon}) + 1;
        return all;
    }();
    return buttons;
}

void PaintIcon(QPainter& p, const ToolIcon& icon)
{
    // Each character stands for one cell, looked up in the legend; a character with no entry
    // leaves its cell transparent. A row may end early, but rows must supply kToolButtonHeight
    // strings. If a key occurs twice in the legend, the later colour wins.
    for (int y = 0; y < kToolButtonHeight; ++y) {
        const char* row = icon.rows[static_cast<size_t>(y)];
        for (int x = 0; x < kToolButtonWidth && row[x] != '\0'; ++x)
            for (const ToolIconColour& colour : icon.legend)
                if (colour.key == row[x])
                    p.fillRect(QRect(x, y, 1, 1), QColor(colour.red, colour.green, colour.blue));
    }
}

} // namespace

// The span refers to the static list in Buttons, so it can be kept for as long as the program
// runs.
std::span<const ToolBarButton> ToolBarButtons() { return Buttons(); }

QImage ToolBarImage(int commandId, int scale)
{
    QImage image(kToolButtonWidth * scale, kToolButtonHeight * scale, QImage::Format_ARGB32_Premultiplied);
    // Whatever the button does not paint stays transparent. An id without a button gives a wholly
    // transparent image rather than a null one.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // At scale 1 the shapes are drawn without smoothing, which keeps their one-pixel lines crisp;
    // enlarged, their slanted edges and curves gain from it. Letters are smoothed at either size.
    painter.setRenderHint(QPainter::Antialiasing, scale > 1);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The painters keep working in 16 x 15 coordinates at whatever scale, and a cell of an icon
    // becomes scale x scale pixels.
    painter.scale(scale, scale);
    for (const ToolBarButton& button : Buttons()) {
        if (button.commandId != commandId)
            continue;
        if (button.paint)
            button.paint(painter);
        else if (button.icon)
            PaintIcon(painter, *button.icon);
    }
    return image;
}

QIcon ToolBarIcon(int commandId)
{
    QIcon icon;
    // The double size is painted afresh instead of being enlarged from the small one. It is added
    // as a plain larger pixmap, with no device pixel ratio set.
    for (int scale : {1, 2}) {
        QPixmap pixmap = QPixmap::fromImage(ToolBarImage(commandId, scale));
        icon.addPixmap(pixmap);
    }
    return icon;
}
