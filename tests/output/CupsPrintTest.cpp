// Printing through the real printing system: a private cupsd with a PDF queue, the card window
// printing to it with QPrinter and no dialog, and the page the queue wrote measured with
// pdftoppm: the card area lands as a 93 x 130 mm postcard where printing puts it, on A4 and on
// はがき paper, and a calibrated offset moves it by exactly that offset.
//
// Run by hand with scripts/cups-test.sh, which sets HAGIRO_CUPS_TESTS=1; without it, or when
// cupsd cannot be started (no root, packages missing), the tests are skipped with the reason.
#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <string>

#include "CardExportSupport.h"
#include "editor/CHagiroView.h"
#include "output/PaperSize.h"
#include "output/PrinterOffsets.h"
#include "platform/AppPrinter.h"
#include "platform/CommandIds.h"
#include "platform/MessageService.h"
#include "platform/PostcardDocument.h"
#include "platform/ProfileFile.h"
#include "support/PrivateCups.h"

namespace {

using namespace card_export_test;

// Rendering at 254 dpi makes a pixel a tenth of a millimetre.
constexpr int kDpi = 254;
constexpr double kToleranceMm = 0.3;

class CupsPrinting : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (qEnvironmentVariableIsEmpty("HAGIRO_CUPS_TESTS")) {
            whyNot = "HAGIRO_CUPS_TESTS is not set (scripts/cups-test.sh sets it)";
            return;
        }
        QString why;
        cups = PrivateCups::Start(why).release();
        whyNot = why.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete cups;
        cups = nullptr;
    }
    void SetUp() override
    {
        if (!cups)
            GTEST_SKIP() << "no private cupsd: " << whyNot;
    }

    // The card window prints its card (a dark picture over the whole card area) to the queue on
    // the paper, with the printer's offset; the box of ink on the page the queue wrote, in
    // millimetres, and the printable area's corner the printer reported.
    QRectF PrintAndMeasure(const QPageSize& paper, PrinterOffset offset, bool centreOnHagaki, QPointF& corner)
    {
        ScriptedMessageService messages;
        ProfileFile profile(folder.filePath(QStringLiteral("HAGIRO.INI")));
        PrinterOffsets offsets(profile);
        EXPECT_TRUE(offsets.SetOffset(cups->Queue(), offset));
        EXPECT_TRUE(offsets.SetCentreOnHagaki(centreOnHagaki));
        PrinterOffsets::SetAppProfile(&profile);

        PostcardDocument document;
        CHagiroView view(&document);
        view.OnInitialUpdate();
        TestCard fill(CARD_VERTICAL);
        fill.AddPicture(0, fill.rcCard.width(), fill.rcCard.height(), 0, 0, 120, fill.rcCard.x(), fill.rcCard.y());
        view.m_pImage[0] = std::move(fill.pictures[0]);
        document.Card().m_nImgState[0] = IMG_PRESENT;

        QPrinter& printer = AppPrinter();
        printer.setPrinterName(cups->Queue());
        EXPECT_TRUE(printer.isValid());
        const QString title = cups->UniqueTitle();
        printer.setDocName(title);
        printer.setPageSize(paper);
        printer.setPageOrientation(QPageLayout::Portrait);
        corner = printer.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
        // The check before printing finds the picture coarse (one pixel per view unit) and is
        // answered with OK, as a user who prints anyway does.
        EXPECT_TRUE(view.RunCommand(ID_FILE_PRINT_DIRECT));
        PrinterOffsets::SetAppProfile(nullptr);

        const QString pdf = cups->WaitForPdf(title);
        if (pdf.isEmpty()) {
            ADD_FAILURE() << "the queue wrote no PDF for " << title.toStdString();
            return {};
        }
        const QString stem = folder.filePath(QStringLiteral("page"));
        const std::string command = "pdftoppm -r " + std::to_string(kDpi) + " -png -singlefile '" +
                                    pdf.toStdString() + "' '" + stem.toStdString() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return InkBoxMm(QImage(stem + QStringLiteral(".png")), 128);
    }

    static void ExpectBox(const QRectF& have, const QRectF& want, const char* what)
    {
        EXPECT_NEAR(have.left(), want.left(), kToleranceMm) << what << ": left";
        EXPECT_NEAR(have.top(), want.top(), kToleranceMm) << what << ": top";
        EXPECT_NEAR(have.width(), want.width(), kToleranceMm) << what << ": width";
        EXPECT_NEAR(have.height(), want.height(), kToleranceMm) << what << ": height";
    }

    static inline PrivateCups* cups = nullptr;
    static inline std::string whyNot;
    QTemporaryDir folder;
};

TEST_F(CupsPrinting, OnA4TheCardIsAPostcardAtThePrintableCornerAndTheOffsetMovesItExactly)
{
    QPointF corner;
    const QRectF plain = PrintAndMeasure(QPageSize(QPageSize::A4), {0, 0}, false, corner);
    ExpectBox(plain, {corner.x(), corner.y(), 93, 130}, "A4");
    const QRectF shifted = PrintAndMeasure(QPageSize(QPageSize::A4), {15, -20}, false, corner);
    ExpectBox(shifted, {corner.x() + 1.5, corner.y() - 2.0, 93, 130}, "A4 with offset");
    EXPECT_NEAR(shifted.left() - plain.left(), 1.5, 0.15);
    EXPECT_NEAR(shifted.top() - plain.top(), -2.0, 0.15);
}

TEST_F(CupsPrinting, OnHagakiPaperTheCardIsCentredAndTheOffsetMovesItExactly)
{
    QPointF corner;
    const QRectF plain = PrintAndMeasure(HagakiPaper(), {0, 0}, true, corner);
    ExpectBox(plain, {3.5, 9, 93, 130}, "はがき");
    const QRectF shifted = PrintAndMeasure(HagakiPaper(), {15, -20}, true, corner);
    ExpectBox(shifted, {5, 7, 93, 130}, "はがき with offset");
}

}  // namespace
