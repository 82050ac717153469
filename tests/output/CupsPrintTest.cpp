// Printing through the real printing system: a private cupsd with a PDF queue, the card window
// printing to it with QPrinter and no dialog, and the page the queue wrote measured with
// pdftoppm: the card area lands as a 93 x 130 mm postcard where printing puts it, on A4 and on
// はがき paper, and a calibrated offset moves it by exactly that offset. A run of address sides
// goes through the same queue, read back with pdfinfo and pdftotext, and so does a both-sides run:
// the picture sides' job first, then the address sides' job for the same contacts.
//
// They run wherever cupsd can be started and are skipped with the reason elsewhere; with
// HAGIRO_CUPS_TESTS=1 (the test script and scripts/cups-test.sh set it) a cupsd that cannot
// start is a failure.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "CardExportSupport.h"
#include "address/AddressFromContact.h"
#include "addressui/AddressPrintRunDialog.h"
#include "addressui/BothSidesRun.h"
#include "addressui/NameColumn.h"
#include "addressui/PdfInk.h"
#include "addressui/RunBook.h"
#include "addressui/TrayAnswer.h"
#include "card/PostcardDocument.h"
#include "design/GroundBlock.h"
#include "editor/CHagiroView.h"
#include "output/AddressPages.h"
#include "output/AppPrinterPaper.h"
#include "output/BorderlessOption.h"
#include "output/PaperSize.h"
#include "output/PrinterOffsets.h"
#include "output/PrinterPapers.h"
#include "platform/AppPrinter.h"
#include "platform/CommandIds.h"
#include "platform/MessageService.h"
#include "platform/ProfileFile.h"
#include "support/PdfWords.h"
#include "support/PrivateCups.h"

namespace {

using namespace card_export_test;
using namespace pdf_words;

// Rendering at 254 dpi makes a pixel a tenth of a millimetre.
constexpr int kDpi = 254;
constexpr double kToleranceMm = 0.3;

// The private cupsd, started before the first test of the program: libcups reads CUPS_SERVER
// once, at the first printer anything in the process asks for, and keeps that server.
class PrivateCupsEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
        bool wanted = false;
        for (int i = 0; i < tests.total_test_suite_count(); ++i)
            wanted = wanted || (std::string(tests.GetTestSuite(i)->name()).starts_with("Cups") &&
                                tests.GetTestSuite(i)->should_run());
        if (!wanted)
            return;
        QString why;
        cups = PrivateCups::Start(why);
        whyNot = why.toStdString();
    }
    void TearDown() override { cups.reset(); }

    static inline std::unique_ptr<PrivateCups> cups;
    static inline std::string whyNot;
};

testing::Environment* const privateCupsEnvironment = testing::AddGlobalTestEnvironment(new PrivateCupsEnvironment);

class CupsPrinting : public testing::Test {
protected:
    void SetUp() override
    {
        cups = PrivateCupsEnvironment::cups.get();
        if (!cups && qEnvironmentVariableIsEmpty("HAGIRO_CUPS_TESTS"))
            GTEST_SKIP() << "no private cupsd: " << PrivateCupsEnvironment::whyNot;
        ASSERT_TRUE(cups) << "no private cupsd: " << PrivateCupsEnvironment::whyNot;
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
        // The paper is the one kept for the printer, as a print dialog keeps it.
        EXPECT_TRUE(PrinterPapers(profile).SetPaper(cups->Queue(), {paper, false}));
        PrinterOffsets::SetAppProfile(&profile);

        // A new vertical card, as File > New makes it: a document never given a kind would count
        // as a horizontal card, which prints 130 x 93 mm.
        PostcardDocument document;
        EXPECT_TRUE(document.OnNewDocument());
        EXPECT_TRUE(document.Card().IsVertical());
        CHagiroView view(&document);
        view.OnInitialUpdate();
        TestCard fill(CARD_VERTICAL);
        fill.AddPicture(0, fill.rcCard.width(), fill.rcCard.height(), 0, 0, 120, fill.rcCard.x(), fill.rcCard.y());
        view.Session().PictureSlot(0) = std::move(fill.pictures[0]);
        document.Card().m_nImgState[0] = IMG_PRESENT;

        QPrinter& printer = AppPrinter();
        printer.setPrinterName(cups->Queue());
        EXPECT_TRUE(printer.isValid());
        ApplyPrinterPaper(printer);
        corner = printer.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
        // The check before printing finds the picture coarse (one pixel per view unit) and is
        // answered with OK, as a user who prints anyway does.
        EXPECT_TRUE(view.RunCommand(ID_FILE_PRINT_DIRECT));
        PrinterOffsets::SetAppProfile(nullptr);

        QString pdf;
        return InkBoxMm(PageOfTheJob(cups->Queue(), pdf), 128);
    }

    // The page the queue wrote for its last job, rendered at kDpi; null, and a failure, when it
    // wrote none.
    QImage PageOfTheJob(const QString& queue, QString& pdf)
    {
        pdf = cups->WaitForPdf(queue);
        if (pdf.isEmpty()) {
            ADD_FAILURE() << "the queue wrote no PDF: " << cups->Errors().toStdString();
            return {};
        }
        const QString stem = folder.filePath(QStringLiteral("page"));
        const std::string command = "pdftoppm -r " + std::to_string(kDpi) + " -png -singlefile '" + pdf.toStdString() +
                                    "' '" + stem.toStdString() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return QImage(stem + QStringLiteral(".png"));
    }

    static void ExpectBox(const QRectF& have, const QRectF& want, const char* what)
    {
        EXPECT_NEAR(have.left(), want.left(), kToleranceMm) << what << ": left";
        EXPECT_NEAR(have.top(), want.top(), kToleranceMm) << what << ": top";
        EXPECT_NEAR(have.width(), want.width(), kToleranceMm) << what << ": width";
        EXPECT_NEAR(have.height(), want.height(), kToleranceMm) << what << ": height";
    }

    PrivateCups* cups = nullptr;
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

TEST_F(CupsPrinting, AHundredAddressSidesPrintNinetyFivePagesShiftedByThePrintersOffset)
{
    constexpr int kYear = 2026;
    std::unique_ptr<AddressStore> store =
        run_book::WriteHundredBook(folder.filePath(QStringLiteral("book.sqlite3")).toStdString(), kYear);
    ASSERT_TRUE(store);
    std::vector<Contact> book;
    ASSERT_TRUE(store->ReadAll(book).Ok());
    // The offset is the one calibrated for this printer, found by its name.
    ProfileFile profile(folder.filePath(QStringLiteral("HAGIRO.INI")));
    ASSERT_TRUE(PrinterOffsets(profile).SetOffset(cups->Queue(), {15, -20}));
    PrinterOffsets::SetAppProfile(&profile);

    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(cups->Queue());
    SetPostcardPaper(printer);
    AddressPrintRunDialog dialog(*store, book, AddressSideSettings{}, std::nullopt, printer);
    dialog.yearBox()->setValue(kYear);
    EXPECT_TRUE(dialog.countLabel()->text().contains(QStringLiteral("95枚")));
    QStringList skipped;
    for (int row = 0; row < dialog.skippedList()->count(); ++row)
        skipped << dialog.skippedList()->item(row)->text();
    EXPECT_EQ(skipped.filter(QStringLiteral("喪中")).size(), 3) << skipped.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(skipped.filter(QStringLiteral("住所がありません")).size(), 2);
    const std::vector<Contact> cards = dialog.Selection().cards;
    ASSERT_EQ(cards.size(), 95u);
    int asked = 0;
    run_book::ConfirmWhenAsked({3}, asked);
    dialog.PrintRun();
    PrinterOffsets::SetAppProfile(nullptr);
    EXPECT_EQ(asked, 95);

    const QString pdf = cups->WaitForPdf();
    ASSERT_FALSE(pdf.isEmpty()) << cups->Errors().toStdString();
    const QString info = OutputOf(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+95\\n")))) << info.toStdString();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    EXPECT_NEAR(size.captured(1).toDouble() * kMmPerPoint, 100, 0.5);
    EXPECT_NEAR(size.captured(2).toDouble() * kMmPerPoint, 148, 0.5);

    // Page by page the contacts in the order of the run: 郎, the number and 様 down the name's column.
    const std::vector<std::vector<PdfWord>> pages = WordsByPage(pdf);
    ASSERT_EQ(pages.size(), cards.size());
    for (size_t page = 0; page < pages.size(); ++page) {
        const auto ro = std::find_if(pages[page].begin(), pages[page].end(),
                                     [](const PdfWord& word) { return word.text == QStringLiteral("郎"); });
        ASSERT_NE(ro, pages[page].end()) << "page " << page + 1;
        std::vector<PdfWord> below;
        for (const PdfWord& word : pages[page])
            if (word.boxMm.top() >= ro->boxMm.bottom() - 0.1 && word.boxMm.left() < ro->boxMm.right() &&
                word.boxMm.right() > ro->boxMm.left())
                below.push_back(word);
        std::sort(below.begin(), below.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.boxMm.top() < b.boxMm.top(); });
        QString column = ro->text;
        for (const PdfWord& word : below)
            column += word.text;
        const QString given = QString::fromStdString(cards[page].givenName);
        // Digits in a vertical name stand upright in their full-width forms.
        EXPECT_EQ(column.normalized(QString::NormalizationForm_KC), given.mid(1) + QStringLiteral("様"))
            << "page " << page + 1;
    }
    // The postal digits' ink in the boxes of the card, moved by the printer's offset, on the
    // first and the last page.
    const AddressLayout layout = LayOutAddressSide(RecipientOf(cards.front()), nullptr, {});
    std::vector<QRectF> boxes;
    for (const AddressGlyph& glyph : layout.glyphs)
        if (glyph.part == AddressPart::RecipientPostal)
            boxes.emplace_back(glyph.cell.x + 1.5, glyph.cell.y - 2.0, glyph.cell.width, glyph.cell.height);
    ASSERT_EQ(boxes.size(), 7u);
    for (const int page : {1, 95}) {
        const QImage rendered = pdf_ink::RenderPage(pdf, page);
        ASSERT_FALSE(rendered.isNull());
        for (size_t i = 0; i < boxes.size(); ++i) {
            const QRectF ink = pdf_ink::InkIn(rendered, boxes[i].adjusted(-1, -1, 1, 1));
            EXPECT_TRUE(boxes[i].adjusted(-kToleranceMm, -kToleranceMm, kToleranceMm, kToleranceMm).contains(ink))
                << "page " << page << ", box " << i + 1;
            EXPECT_NEAR(ink.center().x(), boxes[i].center().x(), kToleranceMm) << "page " << page << ", box " << i + 1;
            EXPECT_NEAR(ink.center().y(), boxes[i].center().y(), kToleranceMm) << "page " << page << ", box " << i + 1;
        }
    }

    ASSERT_TRUE(store->ReadAll(book).Ok());
    const auto sent = std::count_if(book.begin(), book.end(),
                                    [](const Contact& contact) { return contact.Year(kYear).sent.nengajo; });
    EXPECT_EQ(sent, 94) << "all printed cards but the one left unconfirmed";
}

// Printer descriptions of the test's own, PDF in and pdftopdf only as the first queue's: one
// whose はがき has 3 mm margins and a borderless はがき beside it, and one with the margins only.
constexpr const char* kBorderlessQueue = "hagiro-borderless";
constexpr const char* kMarginsQueue = "hagiro-margins";

struct PpdPaper {
    const char* key;
    const char* text;
    double widthPt;
    double heightPt;
    double marginPt;
};

QString PpdOf(const char* model, std::initializer_list<PpdPaper> papers)
{
    QString ppd = QStringLiteral(
                      "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
                      "*LanguageEncoding: ISOLatin1\n*PCFileName: \"HAGIRO.PPD\"\n*Manufacturer: \"hagiro\"\n"
                      "*Product: \"(%1)\"\n*ModelName: \"%1\"\n*ShortNickName: \"%1\"\n*NickName: \"%1\"\n"
                      "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: True\n"
                      "*DefaultColorSpace: RGB\n*FileSystem: False\n*Throughput: \"1\"\n"
                      "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
                      "*cupsFilter2: \"application/vnd.cups-pdf application/pdf 0 -\"\n")
                      .arg(QString::fromUtf8(model));
    for (const char* option : {"PageSize", "PageRegion"}) {
        ppd += QStringLiteral("*OpenUI *%1/Media Size: PickOne\n*OrderDependency: 10 AnySetup *%1\n*Default%1: A4\n")
                   .arg(QString::fromUtf8(option));
        for (const PpdPaper& paper : papers)
            ppd += QStringLiteral("*%1 %2/%3: \"<</PageSize[%4 %5]>>setpagedevice\"\n")
                       .arg(QString::fromUtf8(option), QString::fromUtf8(paper.key), QString::fromUtf8(paper.text))
                       .arg(paper.widthPt)
                       .arg(paper.heightPt);
        ppd += QStringLiteral("*CloseUI: *%1\n").arg(QString::fromUtf8(option));
    }
    ppd += QStringLiteral("*DefaultImageableArea: A4\n*DefaultPaperDimension: A4\n");
    for (const PpdPaper& paper : papers) {
        ppd += QStringLiteral("*ImageableArea %1/%2: \"%3 %3 %4 %5\"\n")
                   .arg(QString::fromUtf8(paper.key), QString::fromUtf8(paper.text))
                   .arg(paper.marginPt)
                   .arg(paper.widthPt - paper.marginPt)
                   .arg(paper.heightPt - paper.marginPt);
        ppd += QStringLiteral("*PaperDimension %1/%2: \"%3 %4\"\n")
                   .arg(QString::fromUtf8(paper.key), QString::fromUtf8(paper.text))
                   .arg(paper.widthPt)
                   .arg(paper.heightPt);
    }
    return ppd;
}

// 3 mm in points, the margins most ink-jet printers keep.
constexpr double kMarginPt = 8.504;
constexpr PpdPaper kA4{"A4", "A4", 595.276, 841.89, kMarginPt};
constexpr PpdPaper kPostcard{"Postcard", "Postcard", 283.465, 419.528, kMarginPt};
constexpr PpdPaper kBorderlessPostcard{"Postcard.Borderless", "Postcard (Borderless)", 283.465, 419.528, 0};

// A colour darker than the ink threshold, and how far a rendered pixel may stray from it.
constexpr QRgb kGroundColour = qRgb(0x20, 0x40, 0x80);

bool IsGround(QRgb pixel)
{
    return std::abs(qRed(pixel) - qRed(kGroundColour)) < 12 && std::abs(qGreen(pixel) - qGreen(kGroundColour)) < 12 &&
           std::abs(qBlue(pixel) - qBlue(kGroundColour)) < 12;
}

class CupsPostcardQueues : public CupsPrinting {
protected:
    void SetUp() override
    {
        CupsPrinting::SetUp();
        if (!cups)
            return;
        static bool added = false;
        QString why;
        if (!added) {
            ASSERT_TRUE(cups->AddQueue(QString::fromUtf8(kBorderlessQueue),
                                       PpdOf("hagiro borderless", {kA4, kPostcard, kBorderlessPostcard}), why))
                << why.toStdString();
            ASSERT_TRUE(
                cups->AddQueue(QString::fromUtf8(kMarginsQueue), PpdOf("hagiro margins", {kA4, kPostcard}), why))
                << why.toStdString();
            added = true;
        }
        profile = std::make_unique<ProfileFile>(folder.filePath(QStringLiteral("HAGIRO.INI")));
        PrinterOffsets::SetAppProfile(profile.get());
        ASSERT_TRUE(document.OnNewDocument());
        GroundLook ground;
        ground.kind = GroundKind::Colour;
        ground.colours = {{qRed(kGroundColour), qGreen(kGroundColour), qBlue(kGroundColour)}};
        WriteCardGround(document.Card(), ground);
        view = std::make_unique<CHagiroView>(&document);
        view->OnInitialUpdate();
    }
    void TearDown() override { PrinterOffsets::SetAppProfile(nullptr); }

    // The card printed on the queue with no dialog, as the page the queue wrote.
    QImage PrintOn(const char* queue, QString& pdf)
    {
        AppPrinter().setPrinterName(QString::fromUtf8(queue));
        EXPECT_TRUE(view->RunCommand(ID_FILE_PRINT_DIRECT));
        return PageOfTheJob(QString::fromUtf8(queue), pdf);
    }

    static QSizeF PageSizeMm(const QString& pdf)
    {
        const QString info = OutputOf(QStringLiteral("pdfinfo"), {pdf});
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
        return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) * kMmPerPoint
                               : QSizeF();
    }

    std::unique_ptr<ProfileFile> profile;
    PostcardDocument document;
    std::unique_ptr<CHagiroView> view;
};

TEST_F(CupsPostcardQueues, ABorderlessHagakiGoesOutBorderlessWithTheGroundToThePapersEdges)
{
    ScriptedMessageService messages;
    ASSERT_TRUE(PrinterPapers(*profile).SetPaper(QString::fromUtf8(kBorderlessQueue), {HagakiPaper(), true}));
    // A picture darker than the ground over the card area, to find where the card lies.
    TestCard fill(CARD_VERTICAL);
    fill.AddPicture(0, fill.rcCard.width(), fill.rcCard.height(), 0, 0, 120, fill.rcCard.x(), fill.rcCard.y());
    view->Session().PictureSlot(0) = std::move(fill.pictures[0]);
    document.Card().m_nImgState[0] = IMG_PRESENT;
    QString pdf;
    const QImage page = PrintOn(kBorderlessQueue, pdf);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(cups->LastJobMedia(), QStringLiteral("Postcard.Borderless"));
    const QSizeF size = PageSizeMm(pdf);
    EXPECT_NEAR(size.width(), 100, 0.3);
    EXPECT_NEAR(size.height(), 148, 0.3);
    // Not a white line along any edge: the corners' pixels are the ground (the rendering's last
    // row and column are only partly on the page).
    const int right = page.width() - 2;
    const int bottom = page.height() - 2;
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        EXPECT_TRUE(IsGround(page.pixel(corner)))
            << corner.x() << "," << corner.y() << ": " << QColor(page.pixel(corner)).name().toStdString();
    // The sheet is the card: its card area in the middle, where the screen shows it in the card.
    ExpectBox(InkBoxMm(page, 40), {3.5, 9, 93, 130}, "the card area");
    for (const QString& text : messages.Texts())
        EXPECT_FALSE(text.contains(QStringLiteral("フチなし"))) << text.toStdString();
}

TEST_F(CupsPostcardQueues, WithoutABorderlessHagakiTheGroundStopsAtThePrintableAreaAndTheUserIsToldOnce)
{
    ScriptedMessageService messages;
    // Borderless asked for, but the printer has no such paper.
    ASSERT_TRUE(PrinterPapers(*profile).SetPaper(QString::fromUtf8(kMarginsQueue), {HagakiPaper(), true}));
    for (int run = 0; run < 2; ++run) {
        QString pdf;
        const QImage page = PrintOn(kMarginsQueue, pdf);
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(cups->LastJobMedia(), QStringLiteral("Postcard"));
        const QSizeF size = PageSizeMm(pdf);
        EXPECT_NEAR(size.width(), 100, 0.3);
        EXPECT_NEAR(size.height(), 148, 0.3);
        const QRectF printable = AppPrinter().pageLayout().paintRect(QPageLayout::Millimeter);
        EXPECT_GE(printable.left(), 3.0 - 0.05);
        ExpectBox(InkBoxMm(page, 128), printable, "the ground");
    }
    const std::vector<QString> texts = messages.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), NoBorderlessText(QString::fromUtf8(kMarginsQueue))), 1);
}

// The print preview's page as the dialog shows it, and its フチなし印刷 button.
struct ShownPreview {
    QSizeF paperMm;
    QRectF printableMm;
    int pages = 0;
    bool borderlessOffered = false;
    bool borderlessTicked = false;
};

ShownPreview PreviewOn(CHagiroView& view, const QString& queue)
{
    AppPrinter().setPrinterName(queue);
    ShownPreview shown;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!preview)
            return;
        const QPageLayout layout = preview->printer()->pageLayout();
        shown.paperMm = layout.fullRect(QPageLayout::Millimeter).size();
        shown.printableMm = layout.paintRect(QPageLayout::Millimeter);
        shown.pages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
        for (QAction* action : preview->findChild<QToolBar*>()->actions())
            if (action->text() == QString::fromUtf8(kBorderlessLabel)) {
                shown.borderlessOffered = action->isEnabled();
                shown.borderlessTicked = action->isChecked();
            }
        preview->reject();
    });
    look.start(50);
    EXPECT_TRUE(view.RunCommand(ID_FILE_PRINT_PREVIEW));
    return shown;
}

TEST_F(CupsPostcardQueues, ThePreviewsPageIsHagakiUnlessAnotherPaperIsKeptForThePrinter)
{
    ScriptedMessageService messages;
    ASSERT_TRUE(PrinterPapers(*profile).SetPaper(QString::fromUtf8(kMarginsQueue), {QPageSize(QPageSize::A4), false}));
    ASSERT_TRUE(PrinterPapers(*profile).SetPaper(QString::fromUtf8(kBorderlessQueue), {HagakiPaper(), true}));

    const ShownPreview plain = PreviewOn(*view, cups->Queue());
    EXPECT_NEAR(plain.paperMm.width(), 100, 0.1);
    EXPECT_NEAR(plain.paperMm.height(), 148, 0.1);
    EXPECT_EQ(plain.pages, 1);

    const ShownPreview a4 = PreviewOn(*view, QString::fromUtf8(kMarginsQueue));
    EXPECT_NEAR(a4.paperMm.width(), 210, 0.1);
    EXPECT_NEAR(a4.paperMm.height(), 297, 0.1);
    EXPECT_FALSE(a4.borderlessOffered);

    const ShownPreview borderless = PreviewOn(*view, QString::fromUtf8(kBorderlessQueue));
    EXPECT_NEAR(borderless.paperMm.width(), 100, 0.1);
    EXPECT_NEAR(borderless.paperMm.height(), 148, 0.1);
    EXPECT_EQ(borderless.printableMm, QRectF(QPointF(0, 0), borderless.paperMm)) << "printed to the paper's edges";
    EXPECT_TRUE(borderless.borderlessOffered);
    EXPECT_TRUE(borderless.borderlessTicked);
    EXPECT_EQ(PrinterPapers(*profile).PaperFor(QString::fromUtf8(kMarginsQueue)).paper.id(), QPageSize::A4)
        << "what the preview closed with is kept";
}

// Through the print dialog: its 「はがき」 tab offers フチなし印刷 where the printer can, the choice
// is kept, and the job goes out on はがき as kept (Qt's dialog itself would send the printer
// description's default paper, A4).
TEST_F(CupsPostcardQueues, ThePrintDialogOffersFuchinashiWhereThePrinterCanAndKeepsTheChoice)
{
    ScriptedMessageService messages;
    struct Offer {
        bool found = false;
        bool enabled = false;
    };
    // Opens the print dialog on the queue, ticks its フチなし印刷 box where it can and prints.
    const auto printThroughTheDialog = [&](const char* queue) {
        AppPrinter().setPrinterName(QString::fromUtf8(queue));
        Offer offer;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
                if (box->text() == QString::fromUtf8(kBorderlessLabel)) {
                    offer = {true, box->isEnabled()};
                    box->setChecked(true);
                }
            dialog->accept();
        });
        look.start(50);
        EXPECT_TRUE(view->RunCommand(ID_FILE_PRINT));
        return offer;
    };

    const Offer borderless = printThroughTheDialog(kBorderlessQueue);
    EXPECT_TRUE(borderless.found);
    EXPECT_TRUE(borderless.enabled);
    QString pdf;
    EXPECT_FALSE(PageOfTheJob(QString::fromUtf8(kBorderlessQueue), pdf).isNull());
    EXPECT_EQ(cups->LastJobMedia(), QStringLiteral("Postcard.Borderless"));
    EXPECT_TRUE(PrinterPapers(*profile).PaperFor(QString::fromUtf8(kBorderlessQueue)).borderless);

    const Offer plain = printThroughTheDialog(kMarginsQueue);
    EXPECT_TRUE(plain.found);
    EXPECT_FALSE(plain.enabled);
    EXPECT_FALSE(PageOfTheJob(QString::fromUtf8(kMarginsQueue), pdf).isNull());
    EXPECT_EQ(cups->LastJobMedia(), QStringLiteral("Postcard"));
    const PrinterPaper kept = PrinterPapers(*profile).PaperFor(QString::fromUtf8(kMarginsQueue));
    EXPECT_FALSE(kept.borderless);
    EXPECT_TRUE(IsHagakiPaper(kept.paper.size(QPageSize::Millimeter)));
}

// Resumed from the second card of five: the first job holds the card four times, the second the
// address sides of cards 2 to 5 in the run's order, and the tray drawing comes between them.
TEST_F(CupsPrinting, ABothSidesRunPrintsThePictureSidesThenTheSameContactsAddressSides)
{
    constexpr int kYear = 2026;
    std::unique_ptr<AddressStore> store =
        run_book::WriteRunBook(folder.filePath(QStringLiteral("book.sqlite3")).toStdString(), 5, kYear, {}, {});
    ASSERT_TRUE(store);
    std::vector<Contact> book;
    ASSERT_TRUE(store->ReadAll(book).Ok());
    TestCard card(CARD_VERTICAL);
    card.AddText(0, RGB(0, 0, 0), 60, 100);
    const OutputCard picture{card.items, card.card, card.rcCard, QStringLiteral("年賀状.pst"), {}, nullptr};

    ScriptedMessageService messages;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(cups->Queue());
    AddressPrintRunDialog dialog(*store, book, AddressSideSettings{}, std::nullopt, printer);
    dialog.yearBox()->setValue(kYear);
    dialog.SetPictureSide(picture);
    dialog.startBox()->setValue(2);
    QString pictureJob;
    int trays = 0;
    int asked = 0;
    // The picture sides' job has left the queue before the user is told to turn the stack over.
    tray_answer::AnswerTrayGuide(true, trays, [&] { pictureJob = cups->WaitForPdf(); });
    run_book::ConfirmWhenAsked({}, asked);
    dialog.PrintRun();
    EXPECT_EQ(trays, 1);
    EXPECT_EQ(asked, 4);
    const QString addressJob = cups->WaitForPdf();
    ASSERT_FALSE(pictureJob.isEmpty()) << cups->Errors().toStdString();
    ASSERT_FALSE(addressJob.isEmpty()) << cups->Errors().toStdString();

    const std::vector<std::vector<PdfWord>> pictures = WordsByPage(pictureJob);
    ASSERT_EQ(pictures.size(), 4u);
    for (const std::vector<PdfWord>& page : pictures)
        EXPECT_TRUE(std::any_of(page.begin(), page.end(),
                                [](const PdfWord& word) { return word.text.contains(QStringLiteral("■■")); }));
    const std::vector<std::vector<PdfWord>> addresses = WordsByPage(addressJob);
    ASSERT_EQ(addresses.size(), 4u);
    for (size_t page = 0; page < addresses.size(); ++page) {
        const QString given = QString::fromStdString(book[page + 1].givenName);
        EXPECT_EQ(name_column::ColumnFrom(addresses[page], QStringLiteral("郎")), given.mid(1) + QStringLiteral("様"))
            << "page " << page + 1;
    }
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts().front().toStdString();
}

}  // namespace
