/*
 * Draws one face of a laid-out address side with a painter whose units are millimetres, and finds
 * characters that the chosen fonts lack. Each glyph's text is shaped once per font list and size
 * and kept in a shared cache. A transform then carries it from its own centre to the centre of its
 * cell, squeezed, turned or shifted as the flow asks. Drawing and the search for missing
 * characters use the same font list, so a change to it affects both.
 */
#include "output/AddressSidePainter.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "address/AddressText.h"
#include "text/VerticalForms.h"

namespace {

// Glyphs are drawn in hundredths of a millimetre, so that whole pixel sizes give fonts to 0.01 mm.
constexpr double kUnitsPerMm = 100.0;
constexpr double kSideBySideFill = 0.95;  // of the cell's width, for the pair of digits
const QColor kBoxRed(230, 0, 18);  // 金赤
const QColor kPreviewBoxRed(240, 150, 150);
constexpr double kPreviewBoxPenMm = 0.25;

// One text shaped at one size: its glyph runs (more than one when a fallback face lends a
// character), laid out from the origin of its first line, and the measures the frame needs.
struct ShapedText {
    // Positions count from the baseline origin, not the line's top; this and the measures below
    // are in hundredths of a millimetre.
    QList<QGlyphRun> runs;
    double advance = 0;
    double ascent = 0;
    double descent = 0;
    QRectF ink;  // around the baseline origin
};

// Entries are not removed, and a std::map does not move its nodes, so a reference from At stays
// good while further texts are added. There is no lock: painting has to stay on one thread.
class ShapeCache {
public:
    const ShapedText& At(const QStringList& families, int pixels, const QString& text)
    {
        const Key key{families.join(QLatin1Char(',')), pixels, text};
        auto found = m_shaped.find(key);
        if (found == m_shaped.end())
            found = m_shaped.emplace(key, Shape(families, pixels, text)).first;
        return found->second;
    }

private:
    using Key = std::tuple<QString, int, QString>;

    static ShapedText Shape(const QStringList& families, int pixels, const QString& text)
    {
        QFont font;
        font.setFamilies(families);
        font.setPixelSize(pixels);
        // Glyphs are scaled by the frame and the page afterwards; hinting would fit their outlines
        // to a pixel grid that the paper does not have.
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::PreferOutline);
        const QFontMetricsF metrics(font);
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        ShapedText shaped;
        // The measures are read after endLayout, because that call lays out a line that was given
        // no width.
        shaped.advance = line.naturalTextWidth();
        shaped.ascent = line.ascent();
        shaped.descent = line.descent();
        for (QGlyphRun run : layout.glyphRuns()) {
            // From the line's top-left to its baseline origin.
            QList<QPointF> positions = run.positions();
            for (QPointF& position : positions)
                position.ry() -= shaped.ascent;
            run.setPositions(positions);
            const QList<quint32> indexes = run.glyphIndexes();
            // A glyph's rectangle is relative to its own origin, so it is moved to the glyph's
            // position before it joins the ink of the whole text.
            for (qsizetype i = 0; i < indexes.size(); ++i)
                shaped.ink |= run.rawFont().boundingRect(indexes[i]).translated(run.positions()[i]);
            shaped.runs.push_back(run);
        }
        return shaped;
    }

    std::map<Key, ShapedText> m_shaped;
};

ShapeCache& Shapes()
{
    static ShapeCache cache;
    return cache;
}

bool IsPostal(AddressPart part)
{
    return part == AddressPart::RecipientPostal || part == AddressPart::SenderPostal;
}

double AdvanceEm(const AddressGlyph& glyph)
{
    if (glyph.flow == GlyphFlow::SideBySide || glyph.text.size() != 1)
        return 1.0;
    return CellAdvanceEm(glyph.text[0], glyph.flow == GlyphFlow::Horizontal);
}

// Where the text's origin goes so that its em box (or, for postal digits, its ink) is centred on
// the origin of the glyph's frame.
QPointF CentredOrigin(const ShapedText& shaped, bool centreInk)
{
    // Ink from 20 to 180 gives an x of -100. Postal digits are centred this way because the blank
    // beside a digit, part of its advance, would push it off the middle of its box.
    if (centreInk)
        return {-(shaped.ink.left() + shaped.ink.width() / 2), -(shaped.ink.top() + shaped.ink.height() / 2)};
    // With an ascent of 350 and a descent of 50 the baseline goes to 150, so the text reaches from
    // -200 to 200.
    return {-shaped.advance / 2, (shaped.ascent - shaped.descent) / 2};
}

// The glyph's frame: origin at its cell's centre, in hundredths of a millimetre, turned,
// squeezed along and condensed across as its cell and flow want, and shifted as its vertical
// form wants.
QTransform GlyphFrame(const AddressGlyph& glyph, const ShapedText& shaped)
{
    const double em = glyph.size * kUnitsPerMm;
    const bool horizontal = glyph.flow == GlyphFlow::Horizontal;
    const double along = (horizontal ? glyph.cell.width : glyph.cell.height) * kUnitsPerMm;
    // Across the line a glyph is narrowed but not widened, whereas squeeze has no upper limit.
    // Vertical text of 4 mm in a cell 4 mm wide and 3 mm high gets across 1 and, at an advance of
    // one em, squeeze 300 / 400 = 0.75.
    const double across = std::min(1.0, (horizontal ? glyph.cell.height : glyph.cell.width) * kUnitsPerMm / em);
    const double squeeze = along / (em * AdvanceEm(glyph));
    QTransform frame;
    // Each later call on a QTransform acts earlier on the drawn points: a glyph is turned or
    // shifted first, then squeezed, reduced to millimetres and finally moved to its cell.
    // Reordering these calls changes the result.
    frame.translate(glyph.cell.CentreX(), glyph.cell.CentreY());
    frame.scale(1 / kUnitsPerMm, 1 / kUnitsPerMm);
    switch (glyph.flow) {
    case GlyphFlow::Horizontal: frame.scale(squeeze, across); break;
    case GlyphFlow::VerticalUpright: frame.scale(across, squeeze); break;
    case GlyphFlow::SideBySide:
        // Measured on the shaped width of the pair: an advance of 400 in a cell of 4 mm gives 0.95
        // * 400 / 400 = 0.95. A narrower pair is not enlarged beyond 1.
        frame.scale(std::min(1.0, kSideBySideFill * glyph.cell.width * kUnitsPerMm / shaped.advance), squeeze);
        break;
    case GlyphFlow::Vertical:
        frame.scale(across, squeeze);
        // The form is chosen by the first character, so a glyph with vertical flow must not have
        // an empty text.
        switch (VerticalFormOf(glyph.text.front())) {
        case VerticalForm::Turned: frame.rotate(90); break;
        case VerticalForm::UpperRight: frame.translate(kUpperRightShift * em, -kUpperRightShift * em); break;
        case VerticalForm::SmallKana: frame.translate(kSmallKanaShiftX * em, -kSmallKanaShiftY * em); break;
        case VerticalForm::Upright: break;
        }
        break;
    }
    return frame;
}

void PaintBoxes(QPainter& painter, const std::vector<DrawnBox>& boxes, int sheetFace)
{
    for (const DrawnBox& box : boxes) {
        if (box.face != sheetFace)
            continue;
        const QRectF rect(box.rect.x, box.rect.y, box.rect.width, box.rect.height);
        // A rule width above 0 means a frame, its line centred on the rectangle's edge; otherwise
        // the rectangle is filled.
        if (box.ruleMm > 0) {
            painter.setPen(QPen(kBoxRed, box.ruleMm, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect);
        } else {
            painter.fillRect(rect, kBoxRed);
        }
    }
}

int PixelsOf(double sizeMm)
{
    // 3.456 mm becomes 346 pixels. The minimum of 1 is there because Qt takes no pixel size of 0.
    return std::max(1, static_cast<int>(std::lround(sizeMm * kUnitsPerMm)));
}

QString TextOf(const std::u32string& text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QStringList FamiliesOf(AddressFace face)
{
    const bool gothic = face == AddressFace::IpaGothic || face == AddressFace::BizUdGothic;
    // Noto Serif CJK JP, a Japanese Mincho, last: for what IPAmj明朝 lacks (한글 on a card to Korea).
    if (gothic)
        return {FamilyOf(face), QStringLiteral("Noto Sans CJK JP")};
    return {FamilyOf(face), QStringLiteral("IPAmjMincho"), QStringLiteral("Noto Serif CJK JP")};
}

void PaintAddressSide(QPainter& painter, const AddressLayout& layout, AddressFace face, int sheetFace)
{
    painter.save();
    // Boxes come first so that glyphs lie on top of them.
    PaintBoxes(painter, layout.boxes, sheetFace);
    // Taken once, before the loop: setWorldTransform replaces the painter's transform, so each
    // glyph's frame has to be combined with the card's own.
    const QTransform card = painter.worldTransform();
    const QStringList families = FamiliesOf(face);
    for (const AddressGlyph& glyph : layout.glyphs) {
        if (glyph.face != sheetFace)
            continue;
        const ShapedText& shaped = Shapes().At(families, PixelsOf(glyph.size), TextOf(glyph.text));
        painter.setPen(glyph.part == AddressPart::CardMark ? kBoxRed : QColor(Qt::black));
        // In Qt's order the left factor applies first: from glyph to card, then from card to
        // device.
        painter.setWorldTransform(GlyphFrame(glyph, shaped) * card);
        const QPointF origin = CentredOrigin(shaped, IsPostal(glyph.part));
        for (const QGlyphRun& run : shaped.runs)
            painter.drawGlyphRun(origin, run);
    }
    painter.restore();
}

void PaintPrintedBoxes(QPainter& painter, const PostalBoxes& boxes)
{
    painter.save();
    // The pen width is in the painter's units, so the outline grows and shrinks with the card.
    painter.setPen(QPen(kPreviewBoxRed, kPreviewBoxPenMm));
    painter.setBrush(Qt::NoBrush);
    for (const RectMm& box : boxes)
        painter.drawRect(QRectF(box.x, box.y, box.width, box.height));
    painter.restore();
}

std::u32string MissingCharacters(const AddressLayout& layout, AddressFace face)
{
    static std::map<AddressFace, std::vector<QRawFont>> installed;
    // The fonts are looked up once per face and kept. If none of the families is found the list
    // stays empty: every character but white space is then reported, and the next call looks
    // again.
    std::vector<QRawFont>& fonts = installed[face];
    if (fonts.empty()) {
        for (const QString& family : FamiliesOf(face)) {
            QFont font(family);
            font.setPixelSize(100);
            const QRawFont raw = QRawFont::fromFont(font);
            // Qt silently puts another font in place of a family that is not installed; comparing
            // the names keeps such a substitute from vouching for characters.
            if (raw.isValid() && raw.familyName() == family)
                fonts.push_back(raw);
        }
    }
    std::set<char32_t> missing;
    // Glyphs of all the sheet's faces are checked, not just those of one page.
    for (const AddressGlyph& glyph : layout.glyphs) {
        for (const char32_t ch : glyph.text) {
            if (IsWhiteSpaceChar(ch))
                continue;
            // One font that has the character is enough, since drawing falls back along the same
            // list.
            if (std::none_of(fonts.begin(), fonts.end(),
                             [ch](const QRawFont& font) { return font.supportsCharacter(static_cast<uint>(ch)); }))
                missing.insert(ch);
        }
    }
    // The set yields each character once, in code point order.
    return {missing.begin(), missing.end()};
}
