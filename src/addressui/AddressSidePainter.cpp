/*
 * Draws a laid-out address side, and the printed postal boxes of a preview, with a painter whose
 * units are millimetres on the card. Boxes are drawn directly in those units. Each glyph gets its
 * own transform from GlyphFrame, combined with the painter's, and its text is then placed around
 * that frame's origin by CentredOrigin.
 */
#include "addressui/AddressSidePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <map>

#include "address/AddressText.h"
#include "text/VerticalForms.h"

namespace {

// Glyphs are drawn in hundredths of a millimetre, so that whole pixel sizes give fonts to 0.01 mm.
constexpr double kUnitsPerMm = 100.0;
constexpr double kBoxPenMm = 0.25;
constexpr double kSideBySideFill = 0.95;  // of the cell's width, for the pair of digits
const QColor kBoxRed(230, 0, 18);
const QColor kPreviewBoxRed(240, 150, 150);

struct SizedFont {
    QFont font;
    QFontMetricsF metrics;
};

class FontCache {
public:
    explicit FontCache(const QString& family) : m_family(family) {}

    // A size of 3.5 mm becomes a 350 pixel font; the minimum of 1 is there because a pixel size
    // must be positive. The returned reference survives later insertions, since a map does not
    // move its entries.
    const SizedFont& At(double sizeMm)
    {
        const int pixels = std::max(1, static_cast<int>(std::lround(sizeMm * kUnitsPerMm)));
        auto found = m_fonts.find(pixels);
        if (found == m_fonts.end()) {
            QFont font(m_family);
            font.setPixelSize(pixels);
            font.setHintingPreference(QFont::PreferNoHinting);
            font.setStyleStrategy(QFont::PreferOutline);
            found = m_fonts.emplace(pixels, SizedFont{font, QFontMetricsF(font)}).first;
        }
        return found->second;
    }

private:
    QString m_family;
    std::map<int, SizedFont> m_fonts;
};

bool IsPostal(AddressPart part)
{
    return part == AddressPart::RecipientPostal || part == AddressPart::SenderPostal;
}

// The advance the glyph is expected to have, in ems: half for a single half-width character, and a
// full em for others and for a side-by-side pair.
double AdvanceEm(const AddressGlyph& glyph)
{
    return glyph.flow != GlyphFlow::SideBySide && glyph.text.size() == 1 && IsHalfWidthChar(glyph.text[0]) ? 0.5
                                                                                                          : 1.0;
}

// Where the text's origin goes so that its em box (or, for postal digits, its ink) is centred on
// the origin of the glyph's frame.
QPointF CentredOrigin(const SizedFont& font, const QString& text, bool centreInk)
{
    // Digits differ in how their ink sits in the em box, so postal digits are centred by ink to
    // sit in the middle of their boxes.
    if (centreInk) {
        const QRectF ink = font.metrics.tightBoundingRect(text);
        return {-(ink.left() + ink.width() / 2), -(ink.top() + ink.height() / 2)};
    }
    return {-font.metrics.horizontalAdvance(text) / 2, (font.metrics.ascent() - font.metrics.descent()) / 2};
}

// The glyph's frame: origin at its cell's centre, in hundredths of a millimetre, turned,
// squeezed and shifted as its flow and vertical form want.
QTransform GlyphFrame(const AddressGlyph& glyph, const SizedFont& font, const QString& text)
{
    const double em = glyph.size * kUnitsPerMm;
    const double along = (glyph.flow == GlyphFlow::Horizontal ? glyph.cell.width : glyph.cell.height) * kUnitsPerMm;
    // Fits the glyph to its cell along the line: a full-width 4 mm glyph in a cell 3 mm high gives
    // 300 / 400 = 0.75.
    const double squeeze = along / (em * AdvanceEm(glyph));
    QTransform frame;
    // Each QTransform call acts on the glyph before the calls written above it. The squeeze
    // therefore applies after a turn, along the column, and the shifts are in hundredths of a
    // millimetre.
    frame.translate(glyph.cell.CentreX(), glyph.cell.CentreY());
    frame.scale(1 / kUnitsPerMm, 1 / kUnitsPerMm);
    switch (glyph.flow) {
    case GlyphFlow::Horizontal:
        frame.scale(squeeze, 1);
        break;
    case GlyphFlow::VerticalUpright:
        frame.scale(1, squeeze);
        break;
    case GlyphFlow::SideBySide: {
        const double width = font.metrics.horizontalAdvance(text);
        // A pair wider than 95% of the cell is narrowed to fit: in a 4 mm cell a width of 400 is
        // scaled by 380 / 400 = 0.95. Narrower pairs are not stretched.
        frame.scale(std::min(1.0, kSideBySideFill * glyph.cell.width * kUnitsPerMm / width), squeeze);
        break;
    }
    case GlyphFlow::Vertical:
        frame.scale(1, squeeze);
        switch (VerticalFormOf(glyph.text.front())) {
        case VerticalForm::Turned:
            frame.rotate(90);
            break;
        case VerticalForm::UpperRight:
            // y grows downwards, so the negative shift moves the glyph up.
            frame.translate(kUpperRightShift * em, -kUpperRightShift * em);
            break;
        case VerticalForm::SmallKana:
            frame.translate(kSmallKanaShiftX * em, -kSmallKanaShiftY * em);
            break;
        case VerticalForm::Upright:
            break;
        }
        break;
    }
    return frame;
}

void PaintBoxes(QPainter& painter, const std::vector<RectMm>& boxes, const QColor& colour)
{
    painter.setPen(QPen(colour, kBoxPenMm));
    painter.setBrush(Qt::NoBrush);
    for (const RectMm& box : boxes)
        painter.drawRect(QRectF(box.x, box.y, box.width, box.height));
}

} // namespace

void PaintAddressSide(QPainter& painter, const AddressLayout& layout, AddressFace face)
{
    painter.save();
    PaintBoxes(painter, layout.boxes, kBoxRed);
    painter.setPen(Qt::black);
    // Kept before the loop because setWorldTransform replaces the whole transform; each glyph must
    // start again from the card's own.
    const QTransform card = painter.worldTransform();
    FontCache fonts(FamilyOf(face));
    for (const AddressGlyph& glyph : layout.glyphs) {
        const SizedFont& font = fonts.At(glyph.size);
        const QString text = QString::fromUcs4(glyph.text.data(), static_cast<qsizetype>(glyph.text.size()));
        // The left factor applies first: glyph units to card millimetres, then to the device.
        painter.setWorldTransform(GlyphFrame(glyph, font, text) * card);
        painter.setFont(font.font);
        painter.drawText(CentredOrigin(font, text, IsPostal(glyph.part)), text);
    }
    painter.restore();
}

void PaintPrintedBoxes(QPainter& painter, const PostalBoxes& boxes)
{
    painter.save();
    PaintBoxes(painter, std::vector<RectMm>(boxes.begin(), boxes.end()), kPreviewBoxRed);
    painter.restore();
}
