// The gallery's built-in templates as the cards they make: the year's words for any year, no New
// Year's words where they do not belong, quiet colours on a mourning card, and every item inside
// the card area without texts lying over one another, over photo places or over stamps.
#include <gtest/gtest.h>

#include <QRect>

#include <algorithm>
#include <set>

#include "browsers/PhraseLibrary.h"
#include "card/CardBackground.h"
#include "card/CardItems.h"
#include "card/TemplateCard.h"
#include "design/GroundBlock.h"
#include "design/StampPainter.h"
#include "design/YearWords.h"
#include "model/CardItemOrder.h"
#include "model/CardItemOrder.h"
#include "model/SenderData.h"
#include "model/ShiftJis.h"

namespace {

// Slots whose state is not 1 are skipped. The card holds its words in Shift-JIS, so they are
// converted here to be compared with the UTF-8 literals of the tests.
std::vector<std::string> TextsOf(const CHagiroDoc& card)
{
    std::vector<std::string> texts;
    for (int slot = 0; slot < kTextSlotCount; ++slot)
        if (card.m_nTextState[static_cast<size_t>(slot)] == 1)
            texts.push_back(ShiftJisToUtf8Lossy(card.m_strText[static_cast<size_t>(slot)]));
    return texts;
}

// The newline after each piece keeps a word from being found across two of them: 令和 in one slot
// and 九年 in the next do not count as 令和九年.
std::string AllText(const CHagiroDoc& card)
{
    std::string all;
    for (const std::string& text : TextsOf(card))
        all += text + "\n";
    for (const CardStamp& stamp : CardStampsOf(card))
        all += stamp.text + "\n";
    return all;
}

// A plain, case-sensitive byte search. An empty word would be found in any text, so the word
// passed must have content.
bool Has(const std::string& text, const std::string& word)
{
    return text.find(word) != std::string::npos;
}

TEST(TemplateCard, GalleryCoversEveryKindBothWaysWithEnoughDesigns)
{
    std::set<std::string> names;
    std::set<TemplateKind> kinds;
    std::set<CardOrientation> orientations;
    int nenga = 0;
    for (const CardTemplate& row : BuiltInTemplates()) {
        // The second member of what insert returns is false for a name already in the set, so a
        // duplicate name fails here and is printed.
        EXPECT_TRUE(names.insert(std::string(row.name)).second) << row.name;
        kinds.insert(row.kind);
        orientations.insert(row.orientation);
        nenga += row.kind == TemplateKind::Nenga ? 1 : 0;
    }
    EXPECT_GE(names.size(), 30u);
    EXPECT_GE(nenga, 16);
    // Compared for equality, unlike the two minimums above: a kind counted in kTemplateKindCount
    // without a template of its own fails here.
    EXPECT_EQ(kinds.size(), static_cast<size_t>(kTemplateKindCount));
    EXPECT_EQ(orientations.size(), 2u);
}

TEST(TemplateCard, EveryTemplateSaysTheYearItIsMadeFor)
{
    const SenderData sender;
    for (const CardTemplate& row : BuiltInTemplates()) {
        for (int year : {2027, 2028, 2032}) {
            const CHagiroDoc card = MakeTemplateCard(row, year, sender);
            const std::string all = AllText(card);
            const std::string what = std::string(row.name) + " " + std::to_string(year);
            EXPECT_FALSE(Has(all, "{")) << what;
            // A mourning card speaks of the year before the one it is made for: made for 2027, it
            // is measured against the words of 2026.
            const YearWords words = YearWordsOf(row.kind == TemplateKind::Mochu ? year - 1 : year);
            // One way of writing the year is enough, since a design need not carry them all. The
            // plain number of the card's own year also counts, for a mourning card too.
            EXPECT_TRUE(Has(all, words.eraYear) || Has(all, words.westernYear) || Has(all, words.kanjiYear) ||
                        Has(all, std::to_string(year)))
                << what;
            // The year just before is left out because a mourning card rightly names it: for 2027
            // the years tried are 2025 and 2028.
            for (int other : {year - 2, year + 1}) {
                const YearWords wrong = YearWordsOf(other);
                EXPECT_FALSE(Has(all, wrong.eraYear) || Has(all, wrong.westernYear)) << what << " says " << other;
            }
            for (const CardStamp& stamp : CardStampsOf(card)) {
                // The animal and the seal's character follow the card's own year, not the shifted
                // year used for the words above.
                if (stamp.kind == StampKind::Eto) {
                    EXPECT_EQ(stamp.variant, EtoIndexOf(year)) << what;
                }
                if (stamp.kind == StampKind::Seal) {
                    EXPECT_EQ(stamp.text, EtoCharacter(EtoIndexOf(year))) << what;
                }
            }
        }
    }
    // The loop above takes its expected words from YearWordsOf, so a mistake there could agree
    // with itself. These literals pin one year independently: Reiwa 1 is 2019, which makes 2027
    // 令和九年.
    const CHagiroDoc sheep = MakeTemplateCard(*FindBuiltInTemplate("年賀 干支 写真なし"), 2027, sender);
    EXPECT_TRUE(Has(AllText(sheep), "令和九年")) << AllText(sheep);
    EXPECT_TRUE(Has(AllText(sheep), "未年"));
}

TEST(TemplateCard, OtherGreetingsCarryNoNewYearWordsAndMourningIsQuiet)
{
    const SenderData sender;
    for (const CardTemplate& row : BuiltInTemplates()) {
        if (KindCarriesNewYearWords(row.kind))
            continue;
        const CHagiroDoc card = MakeTemplateCard(row, 2027, sender);
        const std::string all = AllText(card);
        // The single character 賀 also catches the longer words that contain it, such as 年賀 and
        // 謹賀新年.
        for (const std::string& word : {std::string("賀"), std::string("新年"), std::string("新春"),
                                        std::string("迎春"), std::string("元旦"), YearWordsOf(2027).etoYear})
            EXPECT_FALSE(Has(all, word)) << row.name << " says " << word;
        for (const CardStamp& stamp : CardStampsOf(card))
            EXPECT_TRUE(stamp.kind != StampKind::Eto && stamp.kind != StampKind::Seal) << row.name;
        if (row.kind != TemplateKind::Mochu)
            continue;
        // Quiet means that the largest and smallest of the three channels lie less than 24 apart,
        // whatever the brightness. 0x505860 is 80, 88, 96, a spread of 16, and passes; 0xC04040
        // has a spread of 128 and fails. Black passes with 0.
        auto quiet = [](uint32_t colour) {
            const int r = static_cast<int>(colour >> 16 & 0xFF), g = static_cast<int>(colour >> 8 & 0xFF),
                      b = static_cast<int>(colour & 0xFF);
            return std::max({r, g, b}) - std::min({r, g, b}) < 24;
        };
        for (const TemplateText& text : row.texts)
            EXPECT_TRUE(quiet(text.colour)) << row.name << " " << text.text;
        // Colour 0 leaves the stamp in its own colours. It would pass as quiet, having no spread,
        // so it has to be ruled out separately.
        for (const TemplateStamp& stamp : row.stamps)
            EXPECT_TRUE(stamp.colour != 0 && quiet(stamp.colour)) << row.name << " stamp in its own colours";
        const std::optional<GroundLook> ground = TemplateGround(row.ground);
        ASSERT_TRUE(ground) << row.name;
        std::vector<DesignRgb> colours = ground->colours;
        // The pattern's colours are checked together with the ground's own, even though the kinds
        // allowed below have no pattern.
        colours.insert(colours.end(), ground->pattern.colours.begin(), ground->pattern.colours.end());
        EXPECT_TRUE(ground->kind == GroundKind::None || ground->kind == GroundKind::Colour ||
                    ground->kind == GroundKind::Gradient)
            << row.name << ": no pattern on a mourning card";
        // A ground must be pale as well as quiet: 0xD8DCE0 passes, while the grey 0xA0A0A0 has no
        // spread but lies below 0xD0.
        for (const DesignRgb& c : colours)
            EXPECT_TRUE(quiet(uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b) && std::min({c.r, c.g, c.b}) >= 0xD0)
                << row.name << ": a mourning card's ground is grey or pale";
    }
}

// Every template's ground reads as 「背景…」 reads it and lies in the card it makes; many carry one.
TEST(TemplateCard, TheGroundOfItsRowLiesInTheCard)
{
    const SenderData sender;
    size_t grounded = 0;
    std::set<TemplateKind> kinds;
    for (const CardTemplate& row : BuiltInTemplates()) {
        const std::optional<GroundLook> ground = TemplateGround(row.ground);
        ASSERT_TRUE(ground) << row.name << ": " << row.ground;
        // The ground is read back out of the finished card, so both the writing and the reading
        // must agree with what the row says.
        const CardGroundRead read = ReadCardGround(MakeTemplateCard(row, 2027, sender));
        EXPECT_EQ(read.status, ground->Empty() ? GroundRead::NoGround : GroundRead::Read) << row.name;
        EXPECT_EQ(read.ground, *ground) << row.name;
        if (!ground->Empty()) {
            ++grounded;
            kinds.insert(row.kind);
        }
    }
    // At least a third of the templates, multiplied out so that nothing is rounded away: of 31
    // rows 11 are needed, where 31 / 3 would accept 10.
    EXPECT_GE(grounded * 3, BuiltInTemplates().size());
    EXPECT_GE(kinds.size(), 6u);
    // An unknown pattern name gives no value at all, which is what the ASSERT_TRUE on each row's
    // ground in these tests relies on.
    EXPECT_FALSE(TemplateGround("pattern nosuchpattern"));
    EXPECT_EQ(TemplateGround(""), GroundLook{});
}

// The stock phrases of the library that a template's greeting takes from it.
TEST(TemplateCard, NewYearAndSummerGreetingsComeFromThePhraseLibrary)
{
    // Phrases of the categories and of their sub-categories go into one flat set, so a greeting
    // may come from either level.
    std::set<std::string> library;
    for (const PhraseCategory& category : StockPhraseLibrary()) {
        for (std::string_view phrase : category.phrases)
            library.insert(std::string(phrase));
        for (const PhraseSubCategory& sub : category.subCategories)
            for (std::string_view phrase : sub.phrases)
                library.insert(std::string(phrase));
    }
    for (const CardTemplate& row : BuiltInTemplates()) {
        if (row.kind != TemplateKind::Nenga && row.kind != TemplateKind::Shochu && row.kind != TemplateKind::Zansho)
            continue;
        // The first text of the row is taken as its greeting, so the list must not be empty before
        // it is indexed below.
        ASSERT_FALSE(row.texts.empty()) << row.name;
        const std::string greeting(row.texts[0].text);
        // The greeting must equal a library phrase as a whole; only the listed exceptions are
        // matched by a part of it. Both spellings of Happy are needed because the search minds
        // case.
        EXPECT_TRUE(library.count(greeting) == 1 || Has(greeting, "Happy") || Has(greeting, "HAPPY") ||
                    Has(greeting, "おめでとう！"))
            << row.name << ": " << greeting;
    }
}

// The right and bottom of a RECT lie just outside it, while QRect's corner constructor takes the
// last point inside. Left 10 and right 30 become 10..29, width 20. Without the 1 taken off,
// neighbours that only touch would count as overlapping.
QRect RectOf(const RECT& rect)
{
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

std::string Where(const QRect& rect)
{
    return " (" + std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + std::to_string(rect.width()) + "x" +
           std::to_string(rect.height()) + ")";
}

TEST(TemplateCard, ItemsLieInsideTheCardAndTextsOverNothingElse)
{
    // A filled sender with a long address and two names gives the sender items real text to be
    // measured. The Japanese strings are stored in Shift-JIS, like the card's texts.
    SenderData sender;
    sender.szPostal = "123-4567";
    sender.szAddress = *Utf8ToShiftJis("東京都千代田区千代田一丁目一番一号 千代田マンション101");
    sender.szName = *Utf8ToShiftJis("山田 太郎・花子");
    sender.bRegistered = 1;
    for (const CardTemplate& row : BuiltInTemplates()) {
        const CHagiroDoc card = MakeTemplateCard(row, 2027, sender);
        const QRect area = CardGeometryFor(row.orientation).cardArea;
        CardItems items;
        // Has to run before the rectangles are read, since the loops below take them from the text
        // blocks in items.
        items.BuildTextBlocks(card);
        std::vector<std::pair<std::string, QRect>> texts;
        for (int slot = 0; slot < kTextSlotCount; ++slot)
            if (items.m_pText[static_cast<size_t>(slot)])
                texts.push_back(
                    {"text " + std::to_string(slot), RectOf(items.m_pText[static_cast<size_t>(slot)]->m_rcText)});
        // A sender item counts only if the card shows it and a block exists for it; a hidden one
        // may lie anywhere.
        for (int item = 0; item < kSenderItemCount; ++item)
            if (card.m_nSenderShow[static_cast<size_t>(item)] == 1 && items.m_pSender[static_cast<size_t>(item)])
                texts.push_back(
                    {"sender " + std::to_string(item), RectOf(items.m_pSender[static_cast<size_t>(item)]->m_rcText)});
        std::vector<std::pair<std::string, QRect>> stamps;
        // toAlignedRect rounds outwards, so edges at 10.4 and 20.2 become 10 and 21 and no part of
        // the outline is lost. Unfilled photo places are among these stamps, so they are checked
        // as well.
        for (const CardStamp& stamp : CardStampsOf(card))
            stamps.push_back({"stamp " + std::to_string(static_cast<int>(stamp.kind)),
                              StampOutline(stamp).boundingRect().toAlignedRect()});
        for (const auto& [what, rect] : texts)
            EXPECT_TRUE(area.contains(rect)) << row.name << " " << what << Where(rect) << " cut at the edge";
        for (const auto& [what, rect] : stamps)
            EXPECT_TRUE(area.contains(rect)) << row.name << " " << what << Where(rect) << " cut at the edge";
        // Starting the inner loop at i + 1 compares a pair of texts once and never a text with
        // itself. Stamps are not compared with one another, so they may overlap.
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i].second.intersects(texts[j].second))
                    << row.name << " " << texts[i].first << Where(texts[i].second) << " over " << texts[j].first
                    << Where(texts[j].second);
            for (const auto& [what, rect] : stamps)
                EXPECT_FALSE(texts[i].second.intersects(rect))
                    << row.name << " " << texts[i].first << Where(texts[i].second) << " over " << what << Where(rect);
        }
    }
}

TEST(TemplateCard, APhotoFillsEveryPlaceInsideIt)
{
    const CardTemplate& row = *FindBuiltInTemplate("年賀 写真三枚");
    CHagiroDoc card = MakeTemplateCard(row, 2027, SenderData{}, TemplatePhotoFile{"/photos/家族.jpg", 1600, 1200});
    // Given a photo, MakeTemplateCard fills the places itself, so none may be left open.
    EXPECT_FALSE(FirstPhotoPlace(card).has_value());
    // A template's places are measured from the corner of the card area, the card's pictures from
    // the card's own origin; the offset brings both into the same coordinates.
    const QPoint origin = CardGeometryFor(row.orientation).cardArea.topLeft();
    for (size_t i = 0; i < row.photos.size(); ++i) {
        const TemplatePhoto& place = row.photos[i];
        ASSERT_EQ(card.m_nImgState[i], IMG_PRESENT);
        EXPECT_EQ(ShiftJisToUtf8Lossy(card.m_strImgPath[i]), "/photos/家族.jpg");
        // The scales are percentages of the photo's pixels: at 25 the 1600 by 1200 photo shows as
        // 400 by 300.
        const QRect shown(card.m_nImgX[i], card.m_nImgY[i], 1600 * card.m_nImgScaleX[i] / 100,
                          1200 * card.m_nImgScaleY[i] / 100);
        const QRect inside(origin.x() + place.x, origin.y() + place.y, place.width, place.height);
        EXPECT_TRUE(inside.contains(shown)) << i;
        // Containment alone would accept a tiny picture, so it must also cover more than a third
        // of its place. A 4:3 photo fitted to a 300 by 300 place shows 300 by 225, well above
        // that.
        EXPECT_GT(shown.width() * shown.height(), inside.width() * inside.height() / 3) << i;
    }
    // The slot after the last place stays empty: the photo is used once for each place and no
    // more.
    EXPECT_EQ(card.m_nImgState[row.photos.size()], IMG_EMPTY);
    // A card that keeps no order of its items keeps none after its places are filled.
    EXPECT_EQ(card.m_extensionBlocks.Find(kItemOrderMarker), nullptr);
}

TEST(TemplateCard, APhotoLiesWhereItsPlaceLayAmongTheStamps)
{
    // Made without a photo, the card still has its places as stamps, and FirstPhotoPlace gives the
    // index of one among them.
    CHagiroDoc card = MakeTemplateCard(*FindBuiltInTemplate("年賀 写真三枚"), 2027, SenderData{});
    // Counted before the filling, which turns one stamp into a picture: stamps - 1 remain, and
    // with the picture the draw order again has as many items as before.
    const size_t stamps = CardStampsOf(card).size();
    const uint16_t place = static_cast<uint16_t>(FirstPhotoPlace(card).value());
    // The place sent behind every other stamp, then filled.
    StoreItemOrder(card, {{OrderedKind::Stamp, place}});
    ASSERT_TRUE(FillPhotoPlace(card, place, TemplatePhotoFile{"/photos/家族.jpg", 1600, 1200}));
    const ItemOrder order = ItemDrawOrder(card, stamps - 1);
    ASSERT_EQ(order.size(), stamps);
    // The front of the order is drawn first, furthest behind. The picture must take over that
    // position from the place instead of landing on top.
    EXPECT_EQ(order.front(), (OrderedItem{OrderedKind::Picture, 0}));
    // Once the place is gone the remaining stamps are numbered from 0 to stamps - 2. With five
    // before, index 4 must no longer appear, which the size check alone would not notice.
    EXPECT_EQ(std::count(order.begin(), order.end(), OrderedItem{OrderedKind::Stamp, uint16_t(stamps - 1)}), 0);
}

}  // namespace
