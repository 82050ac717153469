#include "output/CalibrationSheet.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kSecondMarkMm = 50;
constexpr int kRulerLengthMm = 40;
constexpr double kCrossArmMm = 6;
constexpr double kLineWidthMm = 0.15;

struct Millimetres {
    double dotsPerMmX;
    double dotsPerMmY;
    QPointF At(double xMm, double yMm) const { return {xMm * dotsPerMmX, yMm * dotsPerMmY}; }
};

void DrawCross(QPainter& painter, const Millimetres& mm, double xMm, double yMm)
{
    painter.drawLine(mm.At(xMm - kCrossArmMm, yMm), mm.At(xMm + kCrossArmMm, yMm));
    painter.drawLine(mm.At(xMm, yMm - kCrossArmMm), mm.At(xMm, yMm + kCrossArmMm));
}

// Ticks every millimetre to the right of and below the mark, longer every 5 and 10 mm.
void DrawRulers(QPainter& painter, const Millimetres& mm, double xMm, double yMm)
{
    for (int i = 0; i <= kRulerLengthMm; ++i) {
        const double tick = i % 10 == 0 ? 3 : i % 5 == 0 ? 2 : 1;
        painter.drawLine(mm.At(xMm + i, yMm), mm.At(xMm + i, yMm + tick));
        painter.drawLine(mm.At(xMm, yMm + i), mm.At(xMm + tick, yMm + i));
    }
}

}  // namespace

int PrintCalibrationSheet(QPaintDevice& device)
{
    if (device.widthMM() <= 0 || device.heightMM() <= 0)
        return 0;
    const Millimetres mm{device.logicalDpiX() / kMmPerInch, device.logicalDpiY() / kMmPerInch};
    // Where the printable area starts on the sheet, for the instruction.
    QPointF corner;
    if (const auto* paged = dynamic_cast<const QPagedPaintDevice*>(&device))
        corner = paged->pageLayout().paintRect(QPageLayout::Millimeter).topLeft();

    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    painter.setPen(QPen(Qt::black, kLineWidthMm * mm.dotsPerMmX));
    for (const double at : {kCalibrationMarkMm, kCalibrationMarkMm + kSecondMarkMm}) {
        DrawCross(painter, mm, at, at);
        DrawRulers(painter, mm, at, at);
    }
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(static_cast<int>(3.5 * mm.dotsPerMmY));
    painter.setFont(font);
    const QString instruction =
        QStringLiteral("印刷位置の調整用シート\n"
                       "左上の十字の中心は、用紙の左端から %1 mm、上端から %2 mm の位置にあるはずです。\n"
                       "実際の位置との差を定規で測り、「印刷位置の調整」に入力してください。\n"
                       "右へずれたときは左へ（マイナス）、下へずれたときは上へ（マイナス）、0.1 mm単位で入力します。")
            .arg(corner.x() + kCalibrationMarkMm, 0, 'f', 1)
            .arg(corner.y() + kCalibrationMarkMm, 0, 'f', 1);
    const QPointF textAt = mm.At(kCalibrationMarkMm, kCalibrationMarkMm + kSecondMarkMm + 15);
    painter.drawText(QRectF(textAt, QSizeF(device.width() - textAt.x(), 40 * mm.dotsPerMmY)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, instruction);
    return 1;
}
