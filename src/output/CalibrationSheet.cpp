/*
 * Draws a one-page test pattern, measured in millimetres, on whatever paint device it is given, so
 * that a printer and a PDF get the same sheet. PrintCalibrationSheet turns the device's resolution
 * into one scale that the drawing helpers share, and works out the distances its instruction
 * quotes. SaveCalibrationSheetPdf runs it on a PDF writer in memory and writes the finished bytes
 * to disk. The button's handler sends the sheet to the printer and offers the PDF when there is
 * none.
 */
#include "output/CalibrationSheet.h"

#include <QBuffer>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <span>

#include "model/FileBytes.h"
#include "output/CardPrinter.h"
#include "output/ExportDialog.h"
#include "output/OutputCard.h"
#include "output/PrinterProblems.h"
#include "platform/FilePath.h"
#include "platform/MessageService.h"
#include "platform/PrinterFileOutput.h"

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kSecondMarkMm = 50;
constexpr int kRulerLengthMm = 40;
constexpr double kCrossArmMm = 6;
constexpr double kLineWidthMm = 0.15;

// Turns millimetres into device dots, with one scale for each axis because the horizontal and
// vertical resolution can differ. At 600 dpi there are about 23.6 dots to a millimetre, so 10 mm
// becomes about 236.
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
        // Multiples of 10 are also multiples of 5, so they are tested first: the ticks at 0, 10
        // and 20 are 3 mm long, those at 5 and 15 are 2 mm, the rest 1 mm.
        const double tick = i % 10 == 0 ? 3 : i % 5 == 0 ? 2 : 1;
        painter.drawLine(mm.At(xMm + i, yMm), mm.At(xMm + i, yMm + tick));
        painter.drawLine(mm.At(xMm, yMm + i), mm.At(xMm + tick, yMm + i));
    }
}

// An arrow to the sheet's top edge, the one the printer takes in first.
void DrawFeedArrow(QPainter& painter, const Millimetres& mm, double centreXMm)
{
    const double top = 2;
    const double bottom = 10;
    painter.drawLine(mm.At(centreXMm, top), mm.At(centreXMm, bottom));
    painter.drawLine(mm.At(centreXMm, top), mm.At(centreXMm - 2, top + 3));
    painter.drawLine(mm.At(centreXMm, top), mm.At(centreXMm + 2, top + 3));
    painter.drawText(QRectF(mm.At(centreXMm + 3, top), mm.At(centreXMm + 40, bottom)), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("先に入った辺"));
}

}  // namespace

int PrintCalibrationSheet(QPaintDevice& device)
{
    // Tested before the painter begins, so that a device without a page size starts no job.
    if (device.widthMM() <= 0 || device.heightMM() <= 0)
        return 0;
    const Millimetres mm{device.logicalDpiX() / kMmPerInch, device.logicalDpiY() / kMmPerInch};
    // Where the printable area starts on the sheet, for the instruction.
    QPointF corner;
    // Drawing starts at the printable corner, not the paper's. With margins of 3 mm the
    // instruction therefore gives 13.0 mm; a device without a page layout leaves corner at zero
    // and the text says 10.0 mm.
    if (const auto* paged = dynamic_cast<const QPagedPaintDevice*>(&device))
        corner = paged->pageLayout().paintRect(QPageLayout::Millimeter).topLeft();

    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    painter.setPen(QPen(Qt::black, kLineWidthMm * mm.dotsPerMmX));
    // The crosses stand at 10 and 60 mm on both axes. The first rulers end at 50 mm, short of the
    // second cross's arms, which begin at 54 mm.
    for (const double at : {kCalibrationMarkMm, kCalibrationMarkMm + kSecondMarkMm}) {
        DrawCross(painter, mm, at, at);
        DrawRulers(painter, mm, at, at);
    }
    QFont font(QStringLiteral("IPAGothic"));
    // Sized in pixels from the device's own scale, which keeps the letters the same height on
    // paper at any resolution.
    font.setPixelSize(static_cast<int>(3.5 * mm.dotsPerMmY));
    painter.setFont(font);
    const QString instruction =
        QStringLiteral(
            "印刷位置の調整用シート\n"
            "左上の十字の中心は、用紙の左端から %1 mm、上端から %2 mm の位置にあるはずです。\n"
            "実際の位置との差を定規で測り、「印刷位置の調整」に入力してください。\n"
            "右へずれたときは左へ（マイナス）、下へずれたときは上へ（マイナス）、0.1 mm単位で入力します。\n"
            "給紙の向きを調べるには、印刷する前にトレイで上を向く面の端に鉛筆で小さく○を書いておきます。"
            "○の面に印刷されたら「表を上」、裏の面なら「表を下」を選びます（上の矢印の辺が先に入った辺です）。")
            .arg(corner.x() + kCalibrationMarkMm, 0, 'f', 1)
            .arg(corner.y() + kCalibrationMarkMm, 0, 'f', 1);
    DrawFeedArrow(painter, mm, device.widthMM() / 2.0);
    const QPointF textAt = mm.At(kCalibrationMarkMm, kCalibrationMarkMm + kSecondMarkMm + 15);
    painter.drawText(QRectF(textAt, QSizeF(device.width() - textAt.x(), 55 * mm.dotsPerMmY)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, instruction);
    return 1;
}

int SaveCalibrationSheetPdf(const std::string& path, const QPageSize& paper)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block so that it is gone, and the PDF complete, before the
        // buffer is read. A failure in the block returns before path is touched.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPrintLayoutDpi);
        writer.setCreator(QStringLiteral("hagiro"));
        writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
        if (PrintCalibrationSheet(writer) == 0)
            return 0;
    }
    std::string reason;
    return WriteFileBytesAtomically(path,
                                    std::span(reinterpret_cast<const uint8_t*>(buffer.data().constData()),
                                              static_cast<size_t>(buffer.size())),
                                    reason)
               ? 1
               : 0;
}

void OnPrintCalibrationSheet(QPrinter& printer, QWidget* parent)
{
    if (HasPrinter(printer)) {
        bool printed = false;
        std::string path;
        std::string reason;
        // A false result is reported with the path and reason it filled in. Otherwise the job can
        // still have failed, which shows in printed, set by the callback, or in the printer's
        // state.
        if (!PrintThroughFile(
                printer, [&] { return printed = PrintCalibrationSheet(printer) != 0; }, path, reason))
            ShowExportFailed(path, reason, parent);
        else if (!printed || printer.printerState() == QPrinter::Error)
            AfxMessage(PrintFailedText(printer), MsgIcon::Error, MsgButtons::Ok, parent);
        return;
    }
    const MessageBoxRequest request{
        QString::fromUtf8(kMsgNoPrinter) +
            QStringLiteral("\n調整用シートをPDFファイルとして保存し、別のパソコンから印刷できます。"),
        QString::fromUtf8(kAppTitle), MsgIcon::Information, MsgButtons::OkCancel, QStringLiteral("PDFとして保存…")};
    if (MessageService::Instance().Show(request, parent) != MsgResult::Ok)
        return;
    const ExportFileKind kind{QStringLiteral("調整用シートをPDFとして保存"),
                              QStringLiteral("PDF Files(*.pdf) | *.pdf ||"), QStringLiteral("pdf")};
    const std::optional<QString> path = AskExportPath(kind, QStringLiteral("調整用シート"), parent);
    // A cancelled dialog gives no path and ends without a message. The PDF takes the page size set
    // on the printer object.
    if (path && SaveCalibrationSheetPdf(FilePathBytes(*path), printer.pageLayout().pageSize()) == 0)
        AfxMessage(QString::fromUtf8(kMsgExportFailed), MsgIcon::Information, MsgButtons::Ok, parent);
}
