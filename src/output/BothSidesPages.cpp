/*
 * Prints the picture side of a card, either as a run of equal pages or as one check sheet with
 * alignment marks over the card. The paper is set by SetPictureSidePaper before either is started,
 * and both shift the card by the placement kept for the printer. PaintSideCheckMarks draws in
 * millimetres on the upright sheet for either side, so its caller must have set up the painter's
 * transform.
 */
#include "output/BothSidesPages.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "model/CHagiroDoc.h"
#include "output/CardPrinter.h"
#include "output/PrinterOffsets.h"

namespace {

constexpr double kSheetWidthMm = 100;
constexpr double kSheetHeightMm = 148;
constexpr double kMarkInsetMm = 6;
constexpr double kCrossArmMm = 4;
// The arrow stands a quarter of the way across, so that seen through the sheet it lies on the
// other side's arrow only when the sheet was turned over as it should be.
constexpr double kArrowXMm = 25;

// Each line is 8 mm long and the circle 4 mm across, since drawEllipse takes radii.
void DrawCheckCross(QPainter& painter, QPointF at)
{
    painter.drawLine(at - QPointF(kCrossArmMm, 0), at + QPointF(kCrossArmMm, 0));
    painter.drawLine(at - QPointF(0, kCrossArmMm), at + QPointF(0, kCrossArmMm));
    painter.drawEllipse(at, kCrossArmMm / 2, kCrossArmMm / 2);
}

// y grows downwards, so the head at 14 mm points to the sheet's top edge and the label sits below
// the shaft.
void DrawCheckArrow(QPainter& painter, double x, const QString& label)
{
    const double top = 14;
    const double bottom = 44;
    painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    painter.drawPolyline(QPolygonF({QPointF(x - 4, top + 6), QPointF(x, top), QPointF(x + 4, top + 6)}));
    QFont font(QStringLiteral("IPAGothic"));
    // Pixels are the painter's units here, so under the millimetre transform the letters are 5 mm
    // high; a point size would depend on the device's resolution.
    font.setPixelSize(5);
    painter.setFont(font);
    painter.drawText(QRectF(x - 15, bottom + 1, 30, 14), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, label);
}

}  // namespace

void SetPictureSidePaper(QPrinter& printer, bool vertical)
{
    printer.setFullPage(false);
    printer.setPageSize(QPageSize(QSizeF(kSheetWidthMm, kSheetHeightMm), QPageSize::Millimeter,
                                  QStringLiteral("はがき"), QPageSize::ExactMatch));
    printer.setPageOrientation(vertical ? QPageLayout::Portrait : QPageLayout::Landscape);
    printer.setPageMargins(printer.pageLayout().minimumMargins(), QPageLayout::Millimeter);
}

PageRunEnd PrintPictureSides(QPrinter& printer, const OutputCard& output, int first, int count,
                             const std::function<bool(int index)>& printed)
{
    // Leaves before the painter begins, so that no empty print job is started.
    if (first >= count)
        return PageRunEnd::Finished;
    const PrintPlacement placement = PrinterOffsets::AppPlacementFor(printer.printerName());
    QPainter painter;
    if (!painter.begin(&printer))
        return PageRunEnd::Failed;
    for (int index = first; index < count; ++index) {
        // begin() already opens the first page, so newPage() is needed only from the second on. A
        // card page that reports 0 counts as a failure.
        if ((index > first && !printer.newPage()) ||
            PrintCardPage(painter, output.items, output.card, output.rcCard, placement) == 0)
            return PageRunEnd::Failed;
        // The callback hears of the last page too, but its answer matters only while pages remain:
        // with a count of 3, false after index 2 still ends as Finished.
        if (printed && !printed(index) && index + 1 < count) {
            painter.end();
            return PageRunEnd::Cancelled;
        }
    }
    // Closing the job can fail as well, so the run is finished only when end() succeeds.
    return painter.end() ? PageRunEnd::Finished : PageRunEnd::Failed;
}

void PaintSideCheckMarks(QPainter& painter, CardFace side)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 0.3));
    painter.setBrush(Qt::NoBrush);
    for (const double x : {kMarkInsetMm, kSheetWidthMm - kMarkInsetMm})
        for (const double y : {kMarkInsetMm, kSheetHeightMm - kMarkInsetMm})
            DrawCheckCross(painter, QPointF(x, y));
    // On the address side at the left, where the stamp goes and the layout leaves room.
    if (side == CardFace::PictureSide)
        DrawCheckArrow(painter, kSheetWidthMm - kArrowXMm, QStringLiteral("絵柄面の上"));
    else
        DrawCheckArrow(painter, kArrowXMm, QStringLiteral("宛名面の上"));
    painter.restore();
}

bool PrintPictureSideCheck(QPrinter& printer, const OutputCard& output)
{
    const PrintPlacement placement = PrinterOffsets::AppPlacementFor(printer.printerName());
    QPainter painter;
    if (!painter.begin(&printer) || PrintCardPage(painter, output.items, output.card, output.rcCard, placement) == 0)
        return false;
    // Millimetres on the sheet: the printable area starts inside it.
    const QPointF corner = printer.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
    // At 600 dpi this makes one unit about 23.6 dots, or 1 mm. Scaling comes first so that the
    // shift below is in millimetres.
    painter.scale(printer.logicalDpiX() / 25.4, printer.logicalDpiY() / 25.4);
    // With the printable area starting at 3 mm and a shift of 0.5 mm, a mark at 25 is drawn 22.5
    // mm into that area, which is 25.5 mm on the sheet.
    painter.translate(placement.dxMm - corner.x(), placement.dyMm - corner.y());
    PaintSideCheckMarks(painter, CardFace::PictureSide);
    return painter.end();
}
