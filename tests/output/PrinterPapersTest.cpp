// The paper kept per printer and what counts as a borderless はがき: papers are named so that
// they read back as the same size, each printer keeps its own paper and フチなし choice, a
// printer's offers are judged by key and by margins, and the ground reaches past the card only
// on a borderless page.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "output/BorderlessPostcard.h"
#include "output/CardPrinter.h"
#include "output/PaperSize.h"
#include "output/PrinterPapers.h"
#include "platform/ProfileFile.h"

namespace {

TEST(PrinterPapers, EveryPaperIsNamedSoThatItReadsBackAsTheSameSize)
{
    const struct {
        QPageSize paper;
        const char* name;
    } cases[] = {
        {HagakiPaper(), "はがき"},
        {*PaperNamed("hagaki"), "はがき"},
        {QPageSize(QSizeF(148, 100), QPageSize::Millimeter), "はがき"},
        {*PaperNamed("往復はがき"), "往復はがき"},
        {*PaperNamed("L判"), "L判"},
        {*PaperNamed("2L"), "2L判"},
        {QPageSize(QPageSize::A4), "A4"},
        {QPageSize(QPageSize::Letter), "Letter"},
        {QPageSize(QSizeF(120.5, 170), QPageSize::Millimeter, QString(), QPageSize::ExactMatch), "120.5x170.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PaperText(c.paper), c.name) << c.name;
        const std::optional<QPageSize> back = PaperNamed(PaperText(c.paper));
        ASSERT_TRUE(back) << c.name;
        const QSizeF have = back->size(QPageSize::Millimeter);
        const QSizeF want = c.paper.size(QPageSize::Millimeter);
        EXPECT_NEAR(std::min(have.width(), have.height()), std::min(want.width(), want.height()), 0.5) << c.name;
        EXPECT_NEAR(std::max(have.width(), have.height()), std::max(want.width(), want.height()), 0.5) << c.name;
    }
}

TEST(PrinterPapers, EachPrinterKeepsItsOwnPaperAndBorderlessChoice)
{
    QTemporaryDir folder;
    ProfileFile profile(folder.filePath(QStringLiteral("HAGIRO.INI")));
    PrinterPapers papers(profile);
    EXPECT_TRUE(papers.SetPaper(QStringLiteral("Canon_TS8430"), {QPageSize(QPageSize::A4), false}));
    EXPECT_TRUE(papers.SetPaper(QStringLiteral("EPSON-EP-883A"), {HagakiPaper(), true}));
    EXPECT_FALSE(papers.SetPaper(QString(), {HagakiPaper(), true}));
    EXPECT_TRUE(papers.SetToldNoBorderless(QStringLiteral("Canon_TS8430")));

    ProfileFile again(profile.Path());
    const PrinterPapers stored(again);
    EXPECT_EQ(stored.PaperFor(QStringLiteral("canon_ts8430")).paper.id(), QPageSize::A4);
    EXPECT_FALSE(stored.PaperFor(QStringLiteral("Canon_TS8430")).borderless);
    EXPECT_TRUE(stored.PaperFor(QStringLiteral("EPSON-EP-883A")).borderless);
    EXPECT_TRUE(IsHagakiPaper(stored.PaperFor(QStringLiteral("EPSON-EP-883A")).paper.size(QPageSize::Millimeter)));
    EXPECT_TRUE(stored.ToldNoBorderless(QStringLiteral("Canon_TS8430")));
    EXPECT_FALSE(stored.ToldNoBorderless(QStringLiteral("EPSON-EP-883A")));

    // A printer never printed on, and a paper edited into nonsense, print on はがき.
    ASSERT_TRUE(again.WriteString("PRINTPAPER", "Broken", "A4 paper!"));
    for (const char* printer : {"Other", "Broken"}) {
        const PrinterPaper kept = stored.PaperFor(QString::fromUtf8(printer));
        EXPECT_TRUE(IsHagakiPaper(kept.paper.size(QPageSize::Millimeter))) << printer;
        EXPECT_FALSE(kept.borderless) << printer;
    }
}

TEST(BorderlessPostcard, IsAHagakiNamedBorderlessOrWithoutMarginsPortraitFirst)
{
    const QSizeF hagaki(100, 148);
    const QSizeF turned(148, 100);
    const QMarginsF margins(3, 3, 3, 3);
    const struct {
        const char* what;
        std::vector<MediaOffer> offers;
        std::optional<size_t> want;
    } cases[] = {
        {"margins only", {{"A4", {210, 297}, {}}, {"Postcard", hagaki, margins}}, std::nullopt},
        {"a PPD's borderless size", {{"Postcard", hagaki, margins}, {"Postcard.Borderless", hagaki, margins}}, 1},
        {"a full-bleed size", {{"jpn_hagaki_100x148mm.FullBleed", hagaki, margins}}, 0},
        {"no margin on any side", {{"Postcard", hagaki, margins}, {"jpn_hagaki_100x148mm", hagaki, {}}}, 1},
        {"one side with a margin", {{"Postcard", hagaki, {0, 0, 0, 3}}}, std::nullopt},
        {"a borderless A4 is no postcard", {{"A4.Borderless", {210, 297}, {}}}, std::nullopt},
        {"turned only", {{"PostcardRotated.Borderless", turned, {}}}, 0},
        {"portrait before turned",
         {{"PostcardRotated.Borderless", turned, {}}, {"Postcard.Borderless", hagaki, {}}},
         1},
        {"nothing offered", {}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BorderlessPostcardAmong(c.offers), c.want) << c.what;
    EXPECT_FALSE(BorderlessPostcardOf(QString()));
    EXPECT_FALSE(BorderlessPostcardOf(QStringLiteral("no-such-printer")));
}

TEST(BorderlessPostcard, TheGroundReachesTwoMillimetresPastTheCardOnlyOnABorderlessPage)
{
    // A vertical card at ten units a millimetre, on a page with 3 mm margins around it.
    const QRectF card(0, 0, 1000, 1480);
    const QRectF printable(30, 30, 940, 1420);
    EXPECT_EQ(GroundAreaOnPage(card, printable, GroundReach::PastTheCard), QRectF(-20, -20, 1040, 1520));
    EXPECT_EQ(GroundAreaOnPage(card, printable, GroundReach::PrintableArea), printable);
    // A card in the middle of A4 keeps a bleed of 3 mm around it for cutting.
    const QRectF a4(-500, -500, 2100, 2970);
    EXPECT_EQ(GroundAreaOnPage(card, a4, GroundReach::PrintableArea), QRectF(-30, -30, 1060, 1540));
    const QRectF lying(0, 0, 1480, 1000);
    EXPECT_EQ(GroundAreaOnPage(lying, a4, GroundReach::PastTheCard), QRectF(-20, -20, 1520, 1040));
}

}  // namespace
