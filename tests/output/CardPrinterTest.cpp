// Printing: the target size by page, and the page itself printed to PDF and read back with
// pdftoppm, so the measured card area is what a printer would get.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdlib>

#include "CardExportSupport.h"
#include "output/CardPrinter.h"
#include "output/GifExport.h"
#include "output/PrintCommands.h"
#include "platform/AppPrinter.h"
#include "platform/MessageService.h"

namespace {

using namespace card_export_test;

constexpr int kDpi = 254;  // 10 pixels per millimetre

TEST(CardPrinter, APostcardAtTheCornerOfLargerPaperAndOneScaleCentredOnSmallerPaper)
{
    struct Case {
        bool vertical;
        int pageWidth;
        int pageHeight;
        QRectF want;  // corner and size in millimetres
    };
    // 282 x 410 units on 100 x 150 mm: 100 / 282 mm a unit both ways, 145.4 mm high, 2.3 mm down.
    const double tall = 410 * 100.0 / 282;
    const Case cases[] = {
        {true, 200, 287, {0, 0, 93, 130}},
        {true, 101, 151, {0, 0, 93, 130}},
        {true, 287, 200, {0, 0, 93, 130}},
        {false, 200, 287, {0, 0, 130, 93}},
        {false, 151, 101, {0, 0, 130, 93}},
        {true, 100, 150, {0, (150 - tall) / 2, 100, tall}},
        {true, 100, 148, {0, (148 - tall) / 2, 100, tall}},
        // A wide page: the height decides, the card sits in the middle.
        {true, 200, 100, {(200 - 282 * 100.0 / 410) / 2, 0, 282 * 100.0 / 410, 100}},
        {false, 150, 200, {0, (200 - 282 * 150.0 / 410) / 2, 150, 282 * 150.0 / 410}},
        {false, 148, 100, {(148 - tall) / 2, 0, tall, 100}},
    };
    for (const Case& c : cases) {
        const PrinterPage page{c.pageWidth, c.pageHeight, c.pageWidth * 10, c.pageHeight * 10};
        const QSize units = c.vertical ? QSize(282, 410) : QSize(410, 282);
        const CardPlace place = PrintTargetPlace(c.vertical, units, page);
        const QRectF have(place.cornerMm, place.sizeMm);
        const std::string name = (c.vertical ? "vertical " : "horizontal ") + std::to_string(c.pageWidth) + " x " +
                                 std::to_string(c.pageHeight);
        EXPECT_NEAR(have.x(), c.want.x(), 1e-9) << name;
        EXPECT_NEAR(have.y(), c.want.y(), 1e-9) << name;
        EXPECT_NEAR(have.width(), c.want.width(), 1e-9) << name;
        EXPECT_NEAR(have.height(), c.want.height(), 1e-9) << name;
        // One scale for both directions whenever the card is not a fixed postcard.
        if (c.want.width() != 93 && c.want.width() != 130) {
            EXPECT_NEAR(have.width() / units.width(), have.height() / units.height(), 1e-9) << name;
        }
    }
}

class PrintedPage : public testing::Test {
protected:
    // Prints the card to a PDF page of the paper size with margins (millimetres) and renders the
    // page back at kDpi.
    QImage Print(TestCard& test, const QSizeF& paperMm, double marginMm, const PrintPlacement& placement = {})
    {
        const QString pdf = folder.filePath(QStringLiteral("card.pdf"));
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageLayout(QPageLayout(
                QPageSize(paperMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter));
            EXPECT_EQ(OnPrint(printer, test.items, test.card, test.rcCard, placement), 1);
        }
        const QString stem = folder.filePath(QStringLiteral("page"));
        const std::string command = "pdftoppm -r " + std::to_string(kDpi) + " -png -singlefile '" + pdf.toStdString() +
                                    "' '" + stem.toStdString() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return QImage(stem + QStringLiteral(".png"));
    }

    static QRectF InkMm(const QImage& page) { return InkBoxMm(page, 200); }

    static void ExpectBox(const QRectF& have, const QRectF& want)
    {
        // Whole millimetres reported by the printer and paper sizes kept in points: half a millimetre.
        EXPECT_NEAR(have.left(), want.left(), 0.5) << "left";
        EXPECT_NEAR(have.top(), want.top(), 0.5) << "top";
        EXPECT_NEAR(have.width(), want.width(), 0.5) << "width";
        EXPECT_NEAR(have.height(), want.height(), 0.5) << "height";
    }

    QTemporaryDir folder;
};

// A picture exactly the card area's width and height (right - left by bottom - top) at its corner.
void FillCardArea(TestCard& test)
{
    test.AddPicture(0, test.rcCard.width(), test.rcCard.height(), 0, 0, 120, test.rcCard.x(), test.rcCard.y());
}

TEST_F(PrintedPage, OnA4AVerticalCardIsAPostcardAtTheTopLeftOfThePrintableArea)
{
    TestCard test(CARD_VERTICAL);
    FillCardArea(test);
    ExpectBox(InkMm(Print(test, {210, 297}, 10)), {10, 10, 93, 130});
}

TEST_F(PrintedPage, OnA4AHorizontalCardIsALyingPostcard)
{
    TestCard test(CARD_HORIZONTAL);
    FillCardArea(test);
    ExpectBox(InkMm(Print(test, {210, 297}, 10)), {10, 10, 130, 93});
}

TEST_F(PrintedPage, OnAPrintablePageOf100By150AVerticalCardFillsItsWidthAtOneScaleCentred)
{
    TestCard test(CARD_VERTICAL);
    FillCardArea(test);
    const double tall = 410 * 100.0 / 282;
    ExpectBox(InkMm(Print(test, {110, 160}, 5)), {5, 5 + (150 - tall) / 2, 100, tall});
}

TEST_F(PrintedPage, APictureReachingPastTheCardAreaIsCutAtItsEdgeAndTextsArePrintedOverIt)
{
    TestCard test(CARD_VERTICAL);
    // Far larger than the card area: only the card area's 283 x 411 units reach the paper.
    CClipDIB2& picture = test.AddPicture(0, 600, 800, 0, 0, 120, test.rcCard.x(), test.rcCard.y());
    CClptext& text = test.AddText(0, RGB(255, 255, 0), test.rcCard.x() + 100, test.rcCard.y() + 200);
    const RECT pictureBefore = picture.ImageRect();
    const RECT textBefore = text.m_rcText;
    const QImage page = Print(test, {210, 297}, 10);
    ExpectBox(InkMm(page), {10, 10, 93.0 * 283 / 282, 130.0 * 411 / 410});

    // The text's ink starts where the export puts it, scaled from the card area's corner.
    TestCard alone(CARD_VERTICAL);
    alone.AddText(0, RGB(0, 0, 0), alone.rcCard.x() + 100, alone.rcCard.y() + 200);
    const auto ink = PixelsOf(ComposeCard(alone.items, alone.card, alone.rcCard, nullptr), qRgb(0, 0, 0));
    ASSERT_FALSE(ink.empty());
    int inkLeft = 10000, inkTop = 10000;
    for (const auto& [x, y] : ink) {
        inkLeft = std::min(inkLeft, x);
        inkTop = std::min(inkTop, y);
    }
    const double mmPerUnitX = 93.0 / 282, mmPerUnitY = 130.0 / 410;
    int left = page.width(), top = page.height();
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() < 60) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
        }
    const bool yellowAtText = left < page.width();
    EXPECT_NEAR((left / 10.0 - 10) / mmPerUnitX, inkLeft, 2.5);
    EXPECT_NEAR((top / 10.0 - 10) / mmPerUnitY, inkTop, 2.5);
    EXPECT_TRUE(yellowAtText);
    EXPECT_EQ(picture.ImageRect(), pictureBefore);
    EXPECT_EQ(text.m_rcText, textBefore);
}

TEST_F(PrintedPage, APrinterOffsetShiftsTheCardByExactlyThatAndHagakiPaperCanCentreIt)
{
    TestCard test(CARD_VERTICAL);
    FillCardArea(test);
    ExpectBox(InkMm(Print(test, {210, 297}, 10, {1.5, -2.0, false})), {11.5, 8.0, 93, 130});
    // The centring applies to はがき paper only, and is off unless chosen: on it the card area keeps
    // the whole printable page, as before.
    ExpectBox(InkMm(Print(test, {210, 297}, 10, {0, 0, true})), {10, 10, 93, 130});
    const double tall = 410 * 100.0 / 282;
    ExpectBox(InkMm(Print(test, {100, 148}, 0, {0, 0, false})), {0, (148 - tall) / 2, 100, tall});
    ExpectBox(InkMm(Print(test, {100, 148}, 3, {0, 0, true})), {3.5, 9, 93, 130});
    ExpectBox(InkMm(Print(test, {100, 148}, 3, {1.5, -2.0, true})), {5, 7, 93, 130});
}

TEST(CardPrinter, APageOfNoSizePrintsNothingAndSaysSo)
{
    ScriptedMessageService messages;
    TestCard test(CARD_VERTICAL);
    FillCardArea(test);
    QImage device(40, 40, QImage::Format_RGB32);
    device.fill(Qt::white);
    // So many dots per metre that 40 pixels round down to 0 mm.
    device.setDotsPerMeterX(1000000);
    device.setDotsPerMeterY(1000000);
    ASSERT_EQ(device.widthMM(), 0);
    EXPECT_EQ(OnPrint(device, test.items, test.card, test.rcCard), 0);
    EXPECT_EQ(messages.Texts(), std::vector<QString>{QString::fromUtf8(kMsgNoPageSize)});
    EXPECT_EQ(device.pixel(0, 0), qRgb(255, 255, 255));
}

TEST(CardPrinter, PrintingToAFileGoesThroughMemoryAndTheSafeWrite)
{
    ScriptedMessageService messages;
    TestCard test(CARD_VERTICAL);
    const OutputCard output{test.items, test.card, test.rcCard, QStringLiteral("Newpost.pst"), {}, nullptr};
    QTemporaryDir folder;
    QPrinter& printer = AppPrinter();
    const QString saved = printer.outputFileName();
    const QString pdf = folder.filePath(QStringLiteral("card.pdf"));
    printer.setOutputFileName(pdf);
    OnFilePrintDirect(output, nullptr);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(printer.outputFileName(), pdf) << "the printer keeps the file the user chose";
    EXPECT_TRUE(messages.Texts().empty());

    const QString missing = folder.filePath(QStringLiteral("missing/card.pdf"));
    printer.setOutputFileName(missing);
    OnFilePrintDirect(output, nullptr);
    EXPECT_EQ(messages.Texts(),
              std::vector<QString>{
                  QStringLiteral("うまくセーブ出来ません！！\n%1: 保存先のフォルダーがありません").arg(missing)});
    printer.setOutputFileName(saved);
}

}  // namespace
