/*
 * Paints the tree's icons with QPainter into one horizontal strip and cuts single icons out of it.
 * For each index the strip builder moves the painter's origin to that cell, so the drawing code
 * works in coordinates from 0 to 16. DrawImage has GlyphOf turn the index into a shape and a
 * selected flag, lays a highlight where the shape needs one, and passes both to DrawGlyph.
 * TextTreeImageAt paints the strip once and then copies cells from it. The index layout comes from
 * TextTreeImage, so a change there must be matched here.
 */
#include "browsers/TextTreeImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "browsers/TextTreeNode.h"

namespace {

// The shapes, kept apart from the indices: a normal image and its selected form share one glyph.
enum class Glyph {
    Book,
    Quote,
    Folder,
    NewYear,
    Summer,
    Letter,
    Person,
    House,
    Hourglass,
    Gift,
    Heart,
    Blossom,
    Sun,
    Leaf,
    Snow,
    SubFolder,
    Note,
    File,
};

// In the order of the category images from kFirstCategory on, so it needs an entry for each index
// from 3 to 14.
constexpr Glyph kCategoryGlyphs[] = {
    Glyph::NewYear, Glyph::Summer, Glyph::Letter,  Glyph::Person, Glyph::House, Glyph::Hourglass,
    Glyph::Gift,    Glyph::Heart,  Glyph::Blossom, Glyph::Sun,    Glyph::Leaf,  Glyph::Snow,
};

// The half-pixel coordinates here and below put a one-pixel pen in the middle of a pixel row; on
// whole numbers antialiasing would smear the line over two rows.
void DrawFolder(QPainter& p, QColor colour, bool open)
{
    p.setPen(colour.darker(160));
    p.setBrush(colour.darker(115));
    p.drawRect(QRectF(1.5, 4.5, 13, 9));
    p.drawRect(QRectF(1.5, 2.5, 5, 2));
    p.setBrush(colour);
    // The open form swaps the upright front for a slanted flap that reaches past the right edge of
    // the back.
    if (open)
        p.drawPolygon(QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
    else
        p.drawRect(QRectF(1.5, 6.5, 13, 7));
}

// Lines are 2 units apart from y = 6.5, so four end at 12.5; a fifth would fall on the sheet's
// bottom edge at 14.5.
void DrawSheet(QPainter& p, QColor paper, QColor ink, int lines)
{
    p.setPen(QColor(90, 90, 90));
    p.setBrush(paper);
    p.drawPolygon(QPolygonF({{3.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {3.5, 14.5}}));
    p.drawPolyline(QPolygonF({{10.5, 1.5}, {10.5, 4.5}, {13.5, 4.5}}));
    p.setPen(ink);
    for (int i = 0; i < lines; ++i)
        p.drawLine(QPointF(5.5, 6.5 + 2 * i), QPointF(11.5, 6.5 + 2 * i));
}

void DrawPetals(QPainter& p, QColor colour, int count, double radius)
{
    p.setPen(colour.darker(140));
    p.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        // Taking off a quarter turn puts the first petal at the top, because y grows downwards:
        // with radius 4 it is centred on (8, 4). Five petals then follow at steps of 72 degrees.
        const double angle = 2 * std::numbers::pi * i / count - std::numbers::pi / 2;
        p.drawEllipse(QPointF(8 + radius * std::cos(angle), 8 + radius * std::sin(angle)), 3.0, 3.0);
    }
}

void DrawGlyph(QPainter& p, Glyph glyph, bool selected)
{
    switch (glyph) {
    case Glyph::Book:
        p.setPen(QColor(20, 40, 110));
        p.setBrush(QColor(60, 100, 200));
        p.drawRect(QRectF(2.5, 2.5, 11, 12));
        p.setBrush(Qt::white);
        // The white page grows from 2 to 9 units when selected, which makes the book look open.
        p.drawRect(QRectF(4.5, 2.5, selected ? 9 : 2, 12));
        break;
    case Glyph::Quote:
        p.setPen(QColor(30, 90, 30));
        p.setBrush(QColor(200, 240, 190));
        p.drawRoundedRect(QRectF(1.5, 2.5, 13, 9), 3, 3);
        p.drawPolygon(QPolygonF({{4.5, 11.5}, {4.5, 14.5}, {8.5, 11.5}}));
        p.drawLine(QPointF(4.5, 5.5), QPointF(11.5, 5.5));
        p.drawLine(QPointF(4.5, 8.5), QPointF(9.5, 8.5));
        break;
    case Glyph::Folder: DrawFolder(p, QColor(250, 210, 80), selected); break;
    case Glyph::NewYear:
        p.setPen(QColor(120, 120, 120));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 30, 30));
        p.drawEllipse(QPointF(8, 8), 3.5, 3.5);
        break;
    case Glyph::Summer:
        p.setPen(QColor(30, 60, 140));
        p.setBrush(QColor(90, 160, 240));
        p.drawEllipse(QRectF(2.5, 1.5, 11, 10));
        p.setPen(QPen(QColor(120, 80, 40), 2));
        p.drawLine(QPointF(8, 11.5), QPointF(8, 15));
        break;
    case Glyph::Letter:
        p.setPen(QColor(110, 80, 40));
        p.setBrush(QColor(250, 240, 210));
        p.drawRect(QRectF(1.5, 3.5, 13, 9));
        p.drawPolyline(QPolygonF({{1.5, 3.5}, {8, 9}, {14.5, 3.5}}));
        break;
    case Glyph::Person:
        p.setPen(QColor(20, 90, 50));
        p.setBrush(QColor(80, 190, 110));
        p.drawEllipse(QPointF(8, 4.5), 3, 3);
        // Chord angles count in sixteenths of a degree, so this is the upper half of the ellipse.
        // Its flat edge lies at y = 14.5, the middle of the rectangle.
        p.drawChord(QRectF(2.5, 8.5, 11, 12), 0, 180 * 16);
        break;
    case Glyph::House:
        p.setPen(QColor(120, 50, 20));
        p.setBrush(QColor(220, 120, 60));
        p.drawPolygon(QPolygonF({{8, 1.5}, {15, 8}, {1, 8}}));
        p.setBrush(QColor(250, 230, 190));
        p.drawRect(QRectF(3.5, 8, 9, 6.5));
        break;
    case Glyph::Hourglass:
        p.setPen(QColor(90, 70, 40));
        p.setBrush(QColor(240, 220, 150));
        // The outline passes through (8, 8) twice, which pinches the polygon into two triangles
        // that meet at the waist.
        p.drawPolygon(QPolygonF({{3.5, 1.5}, {12.5, 1.5}, {8, 8}, {12.5, 14.5}, {3.5, 14.5}, {8, 8}}));
        break;
    case Glyph::Gift:
        p.setPen(QColor(100, 30, 100));
        p.setBrush(QColor(190, 90, 200));
        p.drawRect(QRectF(2.5, 5.5, 11, 9));
        p.setPen(QPen(QColor(250, 220, 60), 2));
        p.drawLine(QPointF(8, 5.5), QPointF(8, 14.5));
        p.drawLine(QPointF(2.5, 9), QPointF(13.5, 9));
        p.drawEllipse(QRectF(5, 2, 3, 3));
        p.drawEllipse(QRectF(8, 2, 3, 3));
        break;
    case Glyph::Heart: {
        QPainterPath heart;
        heart.moveTo(8, 14);
        // The two curves mirror each other about x = 8. Their control points lie partly outside
        // the cell, but they only pull the curve towards them and it does not reach them.
        heart.cubicTo(-2, 6, 4, -1, 8, 4.5);
        heart.cubicTo(12, -1, 18, 6, 8, 14);
        p.setPen(QColor(150, 20, 60));
        p.setBrush(QColor(240, 80, 120));
        p.drawPath(heart);
        break;
    }
    case Glyph::Blossom:
        // The petals must come first, since they overlap the centre that the yellow disc then
        // covers.
        DrawPetals(p, QColor(250, 170, 200), 5, 4.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 200, 40));
        p.drawEllipse(QPointF(8, 8), 1.5, 1.5);
        break;
    case Glyph::Sun:
        p.setPen(QPen(QColor(240, 120, 0), 1.5));
        for (int i = 0; i < 8; ++i) {
            const double angle = std::numbers::pi * i / 4;
            p.drawLine(QPointF(8 + 5 * std::cos(angle), 8 + 5 * std::sin(angle)),
                       QPointF(8 + 7.5 * std::cos(angle), 8 + 7.5 * std::sin(angle)));
        }
        p.setBrush(QColor(255, 190, 30));
        p.drawEllipse(QPointF(8, 8), 3.5, 3.5);
        break;
    case Glyph::Leaf: {
        QPolygonF leaf;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, alternating between radius 7 and 3, give a five-pointed
            // outline whose first tip is at (8, 0.5).
            const double angle = std::numbers::pi * i / 5 - std::numbers::pi / 2;
            const double radius = i % 2 == 0 ? 7.0 : 3.0;
            leaf << QPointF(8 + radius * std::cos(angle), 7.5 + radius * std::sin(angle));
        }
        p.setPen(QColor(150, 40, 10));
        p.setBrush(QColor(230, 90, 30));
        p.drawPolygon(leaf);
        p.drawLine(QPointF(8, 9), QPointF(8, 15));
        break;
    }
    case Glyph::Snow:
        p.setPen(QPen(QColor(60, 140, 220), 1.5));
        // Each line runs right through the centre, so three of them at 0, 60 and 120 degrees make
        // six arms.
        for (int i = 0; i < 3; ++i) {
            const double angle = std::numbers::pi * i / 3;
            p.drawLine(QPointF(8 - 6.5 * std::cos(angle), 8 - 6.5 * std::sin(angle)),
                       QPointF(8 + 6.5 * std::cos(angle), 8 + 6.5 * std::sin(angle)));
        }
        break;
    case Glyph::SubFolder: DrawFolder(p, QColor(150, 200, 120), selected); break;
    case Glyph::Note: DrawSheet(p, QColor(255, 255, 220), QColor(160, 120, 60), selected ? 4 : 3); break;
    case Glyph::File: DrawSheet(p, selected ? QColor(220, 235, 255) : Qt::white, QColor(120, 120, 160), 4); break;
    }
}

// Which glyph an index shows, and whether it is the selected form.
std::pair<Glyph, bool> GlyphOf(int index)
{
    using namespace TextTreeImage;
    // From kSubCategory on, images come in pairs with the selected one next to the normal one: 33
    // is below kFile, so a Note, and (33 - 30) % 2 is 1, so selected. This test has to come before
    // the one for kSelectedOffset, which these indices would pass too.
    if (index >= kSubCategory) {
        const Glyph glyph = index < kPhrase ? Glyph::SubFolder : index < kFile ? Glyph::Note : Glyph::File;
        return {glyph, (index - kSubCategory) % 2 == 1};
    }
    // Below 30 the selected image lies 15 places further on: 20 has base 5, which is entry 2 of
    // the category glyphs, the selected Letter.
    const bool selected = index >= kSelectedOffset;
    const int base = selected ? index - kSelectedOffset : index;
    if (base == kRoot)
        return {Glyph::Book, selected};
    if (base == kKanyoku)
        return {Glyph::Quote, selected};
    if (base == kFolder)
        return {Glyph::Folder, selected};
    return {kCategoryGlyphs[base - kFirstCategory], selected};
}

// A selected form that does not change the drawing itself sits on a highlight.
bool DrawsOwnSelection(Glyph glyph)
{
    return glyph == Glyph::Book || glyph == Glyph::Folder || glyph == Glyph::SubFolder || glyph == Glyph::Note ||
           glyph == Glyph::File;
}

void DrawImage(QPainter& p, int index)
{
    const auto [glyph, selected] = GlyphOf(index);
    // Painted before the glyph so that it lies behind it.
    if (selected && !DrawsOwnSelection(glyph)) {
        p.setPen(QColor(90, 130, 210));
        p.setBrush(QColor(215, 230, 255));
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    }
    DrawGlyph(p, glyph, selected);
}

}  // namespace

QImage TextTreeImageStrip()
{
    QImage strip(kTextTreeImageSize * TextTreeImage::kCount, kTextTreeImageSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the strip must be cleared before anything is blended
    // onto it.
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < TextTreeImage::kCount; ++index) {
        // Saving and restoring undoes the shift, the clip, the pen and the brush of each cell.
        // Without it the shifts would add up, and cell 2 would land at 48 instead of 32.
        painter.save();
        painter.translate(index * kTextTreeImageSize, 0);
        // Set after the shift, so it is in cell coordinates; it keeps strokes at the edge out of
        // the neighbouring icon.
        painter.setClipRect(0, 0, kTextTreeImageSize, kTextTreeImageSize);
        DrawImage(painter, index);
        painter.restore();
    }
    return strip;
}

QImage TextTreeImageAt(int index)
{
    if (index < 0 || index >= TextTreeImage::kCount)
        return {};
    // Painted on the first call with a valid index and kept for the rest of the run.
    static const QImage strip = TextTreeImageStrip();
    // The copy has its own pixels, so a caller may alter it without changing the strip.
    return strip.copy(index * kTextTreeImageSize, 0, kTextTreeImageSize, kTextTreeImageSize);
}
