/*
 * Lays out a print-service sheet in millimetres and turns it into a PDF or a raster picture. Both
 * paths scale the rectangles of PrintServiceSheetFor by their own dots per millimetre, paint
 * ground and marks from the sheet's corner, then move the painter to the card area for the shared
 * card drawing. Each export completes its bytes in memory and writes to the path last, so a
 * failure before that never touches the file.
 */
#include "output/PrintServiceExport.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

#include "card/CardGround.h"
#include "card/ClipDisplay.h"
#include "model/CHagiroDoc.h"
#include "model/FileBytes.h"
#include "output/CardPrinter.h"
#include "output/PdfPhotoPassThrough.h"
#include "platform/SafeFileWrite.h"

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerMm = 72 / kMmPerInch;
constexpr double kCardShortMm = 100;
constexpr double kCardLongMm = 148;
// Crop marks: the room they take outside the bleed, and their line.
constexpr double kMarkRoomMm = 10;
constexpr double kMarkLineMm = 0.1;
constexpr double kCentreMarkMm = 5;
// Page sizes in printer pixels are reported for this long a page, so their ratio is exact.
constexpr int kExactPageMm = 1000;

// Both limits are allowed. A NaN bleed is refused as well, because comparisons with it are false.
bool OptionsInRange(const PrintServiceOptions& options)
{
    return options.bleedMm >= 0 && options.bleedMm <= kMaxBleedMm && options.dpi >= kMinExportDpi &&
           options.dpi <= kMaxExportDpi;
}

PrinterPage ExactPage(double dotsPerMm)
{
    const int res = static_cast<int>(std::lround(kExactPageMm * dotsPerMm));
    return {kExactPageMm, kExactPageMm, res, res};
}

// Each corner's two marks (the trim line and, further out, the bleed line) in both directions,
// and a cross at the middle of each side, all outside the bleed.
void PaintCropMarks(QPainter& painter, const PrintServiceSheet& sheet, double dotsPerMm)
{
    painter.save();
    // The pen width is in the painter's units, so it scales with the resolution: about 1.4 pixels
    // at 350 dpi. The save and restore around the marks keep this pen out of the card drawing that
    // follows.
    painter.setPen(QPen(Qt::black, kMarkLineMm * dotsPerMm));
    const auto at = [dotsPerMm](double x, double y) { return QPointF(x * dotsPerMm, y * dotsPerMm); };
    const QRectF trim = sheet.cardMm;
    const QRectF bleed = sheet.bleedMm;
    const double outer = kMarkRoomMm;
    for (const double x : {trim.left(), trim.right()}) {
        // Comparing doubles for equality holds here because x was taken from the same trim.left().
        const double bleedX = x == trim.left() ? bleed.left() : bleed.right();
        for (const bool top : {true, false}) {
            const double edge = top ? bleed.top() : bleed.bottom();
            // The marks end exactly at the sheet's edge, since the margin is the bleed plus this
            // same room: with 3 mm bleed the bleed's top is at y = 10 and the line runs from 10 to
            // 0. With no bleed the trim and bleed marks fall on each other.
            const double far = top ? bleed.top() - outer : bleed.bottom() + outer;
            painter.drawLine(at(x, edge), at(x, far));
            painter.drawLine(at(bleedX, edge), at(bleedX, far));
        }
    }
    for (const double y : {trim.top(), trim.bottom()}) {
        const double bleedY = y == trim.top() ? bleed.top() : bleed.bottom();
        for (const bool left : {true, false}) {
            const double edge = left ? bleed.left() : bleed.right();
            const double far = left ? bleed.left() - outer : bleed.right() + outer;
            painter.drawLine(at(edge, y), at(far, y));
            painter.drawLine(at(edge, bleedY), at(far, bleedY));
        }
    }
    const QPointF middle = trim.center();
    // Each cross sits halfway into the mark room. At the top with 3 mm bleed its centre is at y =
    // 5, its long bar reaches 5 mm to either side and its short bar runs from 2.5 to 7.5, clear of
    // both bleed and sheet edge.
    for (const double y : {bleed.top() - outer / 2, bleed.bottom() + outer / 2}) {
        painter.drawLine(at(middle.x() - kCentreMarkMm, y), at(middle.x() + kCentreMarkMm, y));
        painter.drawLine(at(middle.x(), y - kCentreMarkMm / 2), at(middle.x(), y + kCentreMarkMm / 2));
    }
    for (const double x : {bleed.left() - outer / 2, bleed.right() + outer / 2}) {
        painter.drawLine(at(x, middle.y() - kCentreMarkMm), at(x, middle.y() + kCentreMarkMm));
        painter.drawLine(at(x - kCentreMarkMm / 2, middle.y()), at(x + kCentreMarkMm / 2, middle.y()));
    }
    painter.restore();
}

void PaintGroundAndMarks(QPainter& painter, const PrintServiceSheet& sheet, const PrintServiceOptions& options,
                         const CardGround& ground, double dotsPerMm)
{
    const auto units = [dotsPerMm](const QRectF& mm) {
        return QRectF(mm.topLeft() * dotsPerMm, mm.size() * dotsPerMm);
    };
    // Needs the painter's origin at the sheet's corner, so callers must paint this before they
    // translate to the card area.
    PaintCardGround(painter, ground, units(sheet.cardMm), units(sheet.bleedMm));
    if (options.marks)
        PaintCropMarks(painter, sheet, dotsPerMm);
}

// The boxes of the PDF page in points, its origin at the bottom left; the page's top is where the
// painter's origin was, whatever Qt rounded the page's height to.
PdfPageBoxes BoxesOf(const PrintServiceSheet& sheet, double writtenHeightPt)
{
    const auto box = [&](const QRectF& mm) {
        // PDF counts y upwards, so the lower edge comes from mm.bottom(). For a sheet 174 mm high
        // written as 493 points, a card from 13 to 161 mm gets y from about 36.6 to 456.1.
        return PdfBox{mm.left() * kPointsPerMm, writtenHeightPt - mm.bottom() * kPointsPerMm, mm.right() * kPointsPerMm,
                      writtenHeightPt - mm.top() * kPointsPerMm};
    };
    return {box(QRectF(QPointF(0, 0), sheet.sizeMm)), box(sheet.cardMm), box(sheet.bleedMm)};
}

}  // namespace

// Example for an upright card with 3 mm bleed and marks: the margin is 13, the sheet 126 x 174 mm,
// the card starts at (13, 13) and the bleed at (10, 10) with 106 x 154 mm. A card area of 93 x 130
// mm is centred with 3.5 and 9 mm to spare, so it starts at (16.5, 22).
PrintServiceSheet PrintServiceSheetFor(bool vertical, const PrintServiceOptions& options)
{
    const QSizeF card = vertical ? QSizeF(kCardShortMm, kCardLongMm) : QSizeF(kCardLongMm, kCardShortMm);
    const double margin = options.bleedMm + (options.marks ? kMarkRoomMm : 0);
    const QSizeF area(PostcardSizeMm(vertical));
    PrintServiceSheet sheet;
    sheet.sizeMm = card + QSizeF(2 * margin, 2 * margin);
    sheet.cardMm = QRectF(QPointF(margin, margin), card);
    sheet.bleedMm = sheet.cardMm.adjusted(-options.bleedMm, -options.bleedMm, options.bleedMm, options.bleedMm);
    sheet.cardAreaMm = QRectF(
        sheet.cardMm.topLeft() + QPointF((card.width() - area.width()) / 2, (card.height() - area.height()) / 2), area);
    return sheet;
}

QImage RenderPrintServiceImage(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
                               const PrintServiceOptions& options, const CardGround& ground)
{
    if (!OptionsInRange(options))
        return {};
    const PrintServiceSheet sheet = PrintServiceSheetFor(card.IsVertical(), options);
    const double dotsPerMm = options.dpi / kMmPerInch;
    // Rounded to the nearest pixel: 100 x 148 mm at 350 dpi are 1378 x 2039 pixels.
    QImage image(static_cast<int>(std::lround(sheet.sizeMm.width() * dotsPerMm)),
                 static_cast<int>(std::lround(sheet.sizeMm.height() * dotsPerMm)), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // A new QImage holds uninitialised pixels, and the mark room is not covered by the ground.
    image.fill(Qt::white);
    // Stored with the picture so that its physical size can be worked out from its pixels: 350 dpi
    // become 13780 dots per metre.
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerMm * 1000));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    PaintGroundAndMarks(painter, sheet, options, ground, dotsPerMm);
    painter.translate(sheet.cardAreaMm.topLeft() * dotsPerMm);
    if (PaintCardOnRaster(painter, items, card, rcCard, ExactPage(dotsPerMm), sheet.cardAreaMm.size(), options.dpi) ==
        0)
        return {};
    return image;
}

OutputResult ExportPrintServicePdf(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
                                   const std::string& path, const PrintServiceOptions& options,
                                   const CardGround& ground)
{
    if (!OptionsInRange(options))
        return OutputResult::Failed(OutputProblem::BadResolution);
    const PrintServiceSheet sheet = PrintServiceSheetFor(card.IsVertical(), options);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Declared outside the block because it gathers photos while the card is drawn and is applied
    // once the PDF is finished.
    PdfPhotoPassThrough photos;
    double writtenHeightPt = 0;
    {
        // The block ends the painter and then the writer before the buffer is read; until then the
        // PDF in it is incomplete.
        QPdfWriter writer(&buffer);
        // The drawing grid is fixed and independent of options.dpi, which here only limits the
        // pictures. dotsPerMm below must be derived from this same resolution.
        writer.setResolution(kPrintLayoutDpi);
        writer.setCreator(QStringLiteral("hagiro"));
        // ExactMatch keeps Qt from replacing the size with a standard paper that is merely close.
        // Portrait then means the size as given: a lying card's sheet is already wider than high,
        // and Landscape would swap its sides.
        const QPageSize size(sheet.sizeMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
        writtenHeightPt = size.sizePoints().height();
        const double dotsPerMm = kPrintLayoutDpi / kMmPerInch;
        // Needs a name to live through the drawing; as a temporary it would be gone at the end of
        // this line.
        const PagedPictureLimit limit(options.dpi);
        QPainter painter;
        if (!painter.begin(&writer))
            return OutputResult::Failed(OutputProblem::NotDrawn);
        PaintGroundAndMarks(painter, sheet, options, ground, dotsPerMm);
        painter.translate(sheet.cardAreaMm.topLeft() * dotsPerMm);
        if (PrintCard(painter, items, card, rcCard, ExactPage(dotsPerMm), sheet.cardAreaMm.width(),
                      sheet.cardAreaMm.height(), CardLayers::All, &photos) == 0)
            return OutputResult::Failed(OutputProblem::NotDrawn);
    }
    const std::optional<std::vector<uint8_t>> pdf = photos.Apply(
        std::span(reinterpret_cast<const uint8_t*>(buffer.data().constData()), static_cast<size_t>(buffer.size())),
        BoxesOf(sheet, writtenHeightPt));
    if (!pdf)
        return OutputResult::Failed(OutputProblem::NotDrawn);
    std::string reason;
    if (!WriteFileBytesAtomically(path, *pdf, reason))
        return OutputResult::Failed(OutputProblem::NotWritten, reason);
    return {};
}

OutputResult ExportPrintServiceImage(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
                                     const std::string& path, ImageFileKind kind, const PrintServiceOptions& options,
                                     const CardGround& ground, int quality)
{
    // Checked here as well as in the rendering, whose null picture could not tell a bad option
    // from a failed drawing.
    if (!OptionsInRange(options))
        return OutputResult::Failed(OutputProblem::BadResolution);
    const QImage image = RenderPrintServiceImage(items, card, rcCard, options, ground);
    if (image.isNull())
        return OutputResult::Failed(OutputProblem::NotDrawn);
    // Encoding into memory first means that a picture that cannot be encoded leaves an existing
    // file alone.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!WriteCardImage(image, kind, quality, buffer))
        return OutputResult::Failed(OutputProblem::NotEncoded);
    std::string reason;
    if (!WriteQtBytes(path, encoded, reason))
        return OutputResult::Failed(OutputProblem::NotWritten, reason);
    return {};
}
