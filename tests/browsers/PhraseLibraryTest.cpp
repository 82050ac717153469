/*
 * Checks the stock phrase library against expected titles, counts, quoted texts and formatting
 * rules, so that a dropped, moved or altered entry fails a test. The helpers flatten the tree of
 * categories and sub-categories: one walk collects the lists in library order, and the lookup by
 * node title and the plain run of phrases are both built from it. Tests that depend on order use
 * the library or that ordered list, while those that need particular nodes use the lookup. What
 * the helpers return are views into the library's text, so the library has to outlive them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "browsers/PhraseLibrary.h"
#include "model/ShiftJis.h"

namespace {

using PhraseList = std::pair<std::string_view, std::span<const std::string_view>>;

// Every list of phrases in library order, with the title of the node that holds it.
std::vector<PhraseList> PhraseListsInOrder()
{
    std::vector<PhraseList> lists;
    for (const PhraseCategory& category : StockPhraseLibrary()) {
        // A category that holds phrases itself gets an entry under its own title. Without this
        // condition, a category that only groups sub-categories would add an empty list.
        // Sub-categories are added unconditionally, so an empty one would still appear.
        if (!category.phrases.empty())
            lists.emplace_back(category.title, category.phrases);
        for (const PhraseSubCategory& sub : category.subCategories)
            lists.emplace_back(sub.title, sub.phrases);
    }
    return lists;
}

// Keys each list by the node title alone, without its category. The map keeps the first entry for
// a repeated title and drops later ones, so the lookup is complete only while titles are unique
// across the whole library. Iterating it follows the byte order of the titles, not library order.
std::map<std::string_view, std::span<const std::string_view>> PhraseListsByNode()
{
    const std::vector<PhraseList> lists = PhraseListsInOrder();
    return {lists.begin(), lists.end()};
}

// Joins the lists without removing duplicates, so the size equals the sum of the category totals.
std::vector<std::string_view> AllPhrases()
{
    std::vector<std::string_view> all;
    for (const auto& [title, phrases] : PhraseListsInOrder())
        all.insert(all.end(), phrases.begin(), phrases.end());
    return all;
}

// Counts direct phrases and those in sub-categories alike, so both kinds of category can be
// compared with one number. The first category gives 0 + 21 + 20 + 14 + 18 + 7 + 10 + 5 = 95.
size_t CategoryTotal(const PhraseCategory& category)
{
    size_t total = category.phrases.size();
    for (const PhraseSubCategory& sub : category.subCategories)
        total += sub.phrases.size();
    return total;
}

TEST(PhraseLibrary, CategoriesInOrderWithTheirTotals)
{
    const std::pair<std::string_view, size_t> want[] = {
        {"年賀状用テキスト", 95},         {"暑中見舞い用テキスト", 23},
        {"慣用句：頭語、結語、日付", 56}, {"慣用句：相手の安否のあいさつ", 22},
        {"慣用句：当方の安否", 11},       {"慣用句：無沙汰のお詫び", 19},
        {"慣用句：お礼の挨拶", 12},       {"慣用句：結びの挨拶", 24},
        {"慣用句：春の時候の挨拶", 51},   {"慣用句：夏の時候の挨拶", 46},
        {"慣用句：秋の時候の挨拶", 49},   {"慣用句：冬の時候の挨拶", 31},
    };
    const std::vector<PhraseCategory>& library = StockPhraseLibrary();
    // Stops the test on a mismatch, because the loop uses the library's size to index the expected
    // table and would run past its end if the library had grown.
    ASSERT_EQ(library.size(), std::size(want));
    size_t total = 0;
    for (size_t i = 0; i < library.size(); ++i) {
        EXPECT_EQ(library[i].title, want[i].first) << "category " << i;
        EXPECT_EQ(CategoryTotal(library[i]), want[i].second) << want[i].first;
        total += CategoryTotal(library[i]);
    }
    // The twelve expected totals add up to 439. A category added or removed changes this figure as
    // well as the table.
    EXPECT_EQ(total, 439u);
}

TEST(PhraseLibrary, SubCategoriesInOrderWithTheirCounts)
{
    // An empty sub-category title stands for phrases held directly by the category.
    const std::vector<std::vector<std::pair<std::string_view, size_t>>> want = {
        {{"年賀状:頭語", 21},
         {"年賀状:あいさつ慣用句", 20},
         {"年賀状:添え文慣用句", 14},
         {"年賀状:安否慣用句", 18},
         {"年賀状:慣用句", 7},
         {"年賀状:返礼用慣用句", 10},
         {"年賀状:日付", 5}},
        {{"", 23}},
        {{"頭語(一般的)", 8},
         {"頭語(一般的、女性用)", 1},
         {"結語", 3},
         {"結語(女性用)", 5},
         {"頭語(丁重な場合)", 3},
         {"頭語(丁重な場合、女性用)", 1},
         {"結語(丁重な場合)", 3},
         {"頭語(前文省略の場合)", 3},
         {"頭語(前文省略の場合、女性用)", 1},
         {"結語(前文省略の場合)", 5},
         {"頭語(急ぎの場合)", 3},
         {"頭語(急ぎの場合、女性用)", 1},
         {"頭語(返信の場合)", 3},
         {"頭語(返信の場合、丁重)", 1},
         {"頭語(返信の場合、女性用)", 1},
         {"頭語(再信の場合)", 3},
         {"頭語(再信の場合、女性用)", 1},
         {"頭語(親しい人の場合)", 3},
         {"結語(親しい人の場合)", 2},
         {"日付", 5}},
        {{"", 22}},
        {{"", 11}},
        {{"", 19}},
        {{"", 12}},
        {{"結びの挨拶(相手の健康を願う)", 12},
         {"結びの挨拶(今後のお願い)", 7},
         {"結びの挨拶(ことづて)", 3},
         {"結びの挨拶(返事の依頼)", 2}},
        {{"早春", 15}, {"仲春", 18}, {"晩春", 7}, {"春の俳句", 11}},
        {{"初夏", 11}, {"仲夏", 7}, {"晩夏", 7}, {"夏の俳句", 21}},
        {{"初秋", 7}, {"仲秋", 17}, {"晩秋", 7}, {"秋の俳句", 18}},
        {{"初冬", 8}, {"仲冬", 5}, {"晩冬", 5}, {"冬の俳句", 13}},
    };
    const std::vector<PhraseCategory>& library = StockPhraseLibrary();
    ASSERT_EQ(library.size(), want.size());
    size_t subCategories = 0;
    for (size_t i = 0; i < library.size(); ++i) {
        const PhraseCategory& category = library[i];
        // Rebuilds the category in the shape of the expected table, so a single comparison covers
        // titles, counts and order. A category with neither phrases nor sub-categories gives an
        // empty list and matches no row.
        std::vector<std::pair<std::string_view, size_t>> have;
        if (!category.phrases.empty()) {
            EXPECT_TRUE(category.subCategories.empty()) << category.title << " mixes phrases and sub-categories";
            have.emplace_back("", category.phrases.size());
        }
        for (const PhraseSubCategory& sub : category.subCategories)
            have.emplace_back(sub.title, sub.phrases.size());
        subCategories += category.subCategories.size();
        EXPECT_EQ(have, want[i]) << category.title;
    }
    // Direct phrases are not counted here: 7 sub-categories in the first category, 20 in the third
    // and 4 in each of five others make 47.
    EXPECT_EQ(subCategories, 47u);
}

// Looks for a sample of phrases in each node by exact text. Position and additional phrases don't
// matter here, except for the three openings checked by index at the end; the counts are covered
// by the tests above.
TEST(PhraseLibrary, QuotedPhrasesStandInTheirNodes)
{
    const std::map<std::string_view, std::vector<std::string_view>> quoted = {
        {"年賀状:あいさつ慣用句", {"あけましておめでとうございます", "新年おめでとうございます", "Happy New Year"}},
        {"年賀状:添え文慣用句",
         {"昨年中はたいへんお世話になり、まことにありがとうございます", "今年もよろしくお願い致します"}},
        {"年賀状:安否慣用句", {"御家族皆々様で、よい正月をお迎えのことと存じます", "健康な一年を送ってください"}},
        {"年賀状:慣用句", {"今年は心機一転頑張ります", "今年も目標に向かってチャレンジします"}},
        {"年賀状:返礼用慣用句", {"年賀状を賜り御礼申し上げます", "年頭のご挨拶ありがとうございました"}},
        {"暑中見舞い用テキスト", {"暑中お見舞い申し上げます", "暑中おうかがい申し上げます"}},
        {"頭語(一般的)", {"拝啓", "拝呈", "啓上"}},
        {"頭語(一般的、女性用)", {"一筆申し上げます"}},
        {"結語", {"敬具", "敬白", "拝具"}},
        {"結語(女性用)", {"かしこ", "あなかしこ"}},
        {"頭語(丁重な場合)", {"謹啓", "謹呈", "恭啓"}},
        {"頭語(丁重な場合、女性用)", {"謹んで申し上げます"}},
        {"結語(丁重な場合)", {"謹言", "謹白", "頓首"}},
        {"頭語(前文省略の場合)", {"前略", "冠省", "略啓"}},
        {"頭語(前文省略の場合、女性用)", {"前文お許し下さい"}},
        {"結語(前文省略の場合)", {"草々", "早々", "不一"}},
        {"頭語(急ぎの場合)", {"急白", "急啓", "急呈"}},
        {"頭語(急ぎの場合、女性用)", {"とり急ぎ申し上げます"}},
        {"頭語(返信の場合)", {"拝復", "拝答", "復啓"}},
        {"頭語(返信の場合、丁重)", {"謹復"}},
        {"頭語(返信の場合、女性用)", {"お手紙拝見致しました"}},
        {"頭語(再信の場合)", {"再啓", "再呈", "追啓"}},
        {"頭語(再信の場合、女性用)", {"重ねて申し上げます"}},
        {"頭語(親しい人の場合)", {"啓", "こんにちわ", "ごきげんいかがですか"}},
        {"結語(親しい人の場合)", {"さようなら", "ではまた"}},
        {"慣用句：相手の安否のあいさつ", {"いかがお過ごしでしょうか", "皆様にはお変わりなくお過ごしでしょうか"}},
        {"慣用句：当方の安否", {"私も元気で暮らしております", "私どもも元気で暮らしております"}},
        {"慣用句：無沙汰のお詫び", {"平素のご無沙汰をお詫び致します", "すっかりご無沙汰致し恐縮しております"}},
        {"慣用句：お礼の挨拶",
         {"いつもお世話になりまして深謝申し上げます", "日ごろ格別のご厚情を賜り深謝申し上げます"}},
        {"結びの挨拶(相手の健康を願う)",
         {"時節がら、健康には一段とご留意くださいませ", "ご一統様のご健康とご多幸を祈念いたしております"}},
        {"結びの挨拶(今後のお願い)", {"今後ともよろしくお願いいたします", "これからもご助言をいただきたく存じます"}},
        {"結びの挨拶(ことづて)",
         {"末筆ながら、皆様にくれぐれもよろしく御伝え下さい", "妻からもくれぐれもよろしくと申しております"}},
        {"結びの挨拶(返事の依頼)",
         {"恐れ入りますが、ご返事お待ち申し上げます", "お手数ながら、お返事戴きたくお願い申し上げます"}},
        {"早春", {"早春の候", "向春の候", "初春の候"}},
        {"仲春", {"仲春の候", "春陽の候", "春暖の候"}},
        {"晩春", {"晩春の候", "春爛漫の候", "逝く春の候"}},
        {"春の俳句", {"春なれや名もなき山の薄霞の頃", "菜の花や月は東に日は西にの頃"}},
        {"初夏", {"初夏の候", "新緑の候", "若葉の候"}},
        {"仲夏", {"盛夏の候", "酷暑の候", "炎暑のみぎり"}},
        {"晩夏", {"晩夏の候", "残暑の候", "残暑きびしいおり"}},
        {"夏の俳句", {"大空の見事に暮るる暑さの季節", "明いそぐ夜のうつくしき竹の月の季節"}},
        {"初秋", {"初秋の候", "新涼の候", "立秋の候"}},
        {"仲秋", {"仲秋の候", "清涼の候", "秋涼の候"}},
        {"晩秋", {"晩秋の候", "秋冷の候", "深秋の候"}},
        {"秋の俳句", {"冷々と朝日嬉しき野分の季節", "名月や池をめぐりて夜もすがらの頃"}},
        {"初冬", {"初冬の候", "寒冷のみぎり", "山茶花の咲く頃"}},
        {"仲冬", {"仲冬の候", "歳晩の候", "歳末ご多忙の折り"}},
        {"晩冬", {"晩冬の候", "厳寒の候", "酷寒のみぎり"}},
        {"冬の俳句", {"手にふるるものよりうつる寒さの季節", "梅に椿に冬日和の今日この頃"}},
    };
    const auto lists = PhraseListsByNode();
    for (const auto& [node, phrases] : quoted) {
        // Reports a missing node by its title and ends the test before the lookup below, which
        // would throw for an unknown key.
        ASSERT_TRUE(lists.contains(node)) << node;
        const std::span<const std::string_view> have = lists.at(node);
        for (std::string_view phrase : phrases)
            EXPECT_NE(std::find(have.begin(), have.end(), phrase), have.end()) << node << ": missing " << phrase;
    }
    const std::span<const std::string_view> togo = lists.at("年賀状:頭語");
    // Guards the fixed indices 0 to 2 that follow.
    ASSERT_GE(togo.size(), 3u);
    EXPECT_EQ(togo[0], "謹賀新年");
    EXPECT_EQ(togo[1], "恭賀新年");
    EXPECT_EQ(togo[2], "謹賀新春");
    EXPECT_NE(std::find(togo.begin(), togo.end(), "賀正"), togo.end());
}

// Compares both date lists whole, so order, spacing and the mix of full-width, half-width and
// kanji digits all count. The era dates agree with the western ones because Heisei 14 is 1988 + 14
// = 2002.
TEST(PhraseLibrary, DatesNameTheYear2002InFiveNotations)
{
    const auto lists = PhraseListsByNode();
    const std::vector<std::string_view> newYear(lists.at("年賀状:日付").begin(), lists.at("年賀状:日付").end());
    const std::vector<std::string_view> august(lists.at("日付").begin(), lists.at("日付").end());
    EXPECT_EQ(newYear, (std::vector<std::string_view>{"平成 １４年 １月 １日", "２００２年 １月 １日",
                                                      "二千弐年 一月 一日", "平成 十四年 元旦", "2002年 1月 1日"}));
    EXPECT_EQ(august,
              (std::vector<std::string_view>{"平成 １４年 ８月 ８日", "２００２年 ８月 ８日", "二〇〇二年 八月 八日",
                                             "平成 十四年 八月 吉日", "2002年 8月 8日"}));
}

// The suffix is compared as bytes, so a trailing space, full stop or line break after the last
// word would fail.
TEST(PhraseLibrary, HaikuOpeningsEndInSeasonOrTime)
{
    const auto lists = PhraseListsByNode();
    for (std::string_view node : {"春の俳句", "夏の俳句", "秋の俳句", "冬の俳句"}) {
        for (std::string_view phrase : lists.at(node))
            EXPECT_TRUE(phrase.ends_with("季節") || phrase.ends_with("頃")) << node << ": " << phrase;
    }
}

// Collects the phrases that contain a line break in library order. The ordered list is needed
// instead of the lookup, since the results are checked by index and the lookup would sort the
// nodes by title.
TEST(PhraseLibrary, ExactlyTwoPhrasesBreakALineWithCrLf)
{
    std::vector<std::pair<std::string_view, std::string_view>> broken;
    for (const auto& [node, phrases] : PhraseListsInOrder()) {
        for (std::string_view phrase : phrases) {
            // Matches either character on its own, so a phrase with just a CR or just a LF is
            // caught too and then fails the search for the pair.
            if (phrase.find_first_of("\r\n") == std::string_view::npos)
                continue;
            broken.emplace_back(node, phrase);
            // A line break is always the pair, never a lone CR or LF.
            const size_t at = phrase.find("\r\n");
            ASSERT_NE(at, std::string_view::npos) << phrase;
            // Searching from just after the pair allows one break per phrase. The two checks that
            // follow require text on both sides of it, so a phrase can't begin or end with the
            // break.
            EXPECT_EQ(phrase.find_first_of("\r\n", at + 2), std::string_view::npos) << phrase;
            EXPECT_GT(at, 0u);
            EXPECT_LT(at + 2, phrase.size());
        }
    }
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_EQ(broken[0].first, "年賀状:返礼用慣用句");
    EXPECT_TRUE(broken[0].second.starts_with("年賀状を頂戴いたしまして恐縮しております．\r\n"));
    EXPECT_EQ(broken[1].first, "慣用句：無沙汰のお詫び");
}

// Converts each phrase and measures the result, since the UTF-8 length says little about the
// Shift-JIS one: a kana takes three bytes in the first and two in the second.
TEST(PhraseLibrary, EveryPhraseFitsTheHandOffBufferInShiftJis)
{
    const std::vector<std::string_view> all = AllPhrases();
    // Keeps the loop from passing on an empty or shortened library.
    ASSERT_EQ(all.size(), 439u);
    for (std::string_view phrase : all) {
        EXPECT_FALSE(phrase.empty());
        const std::optional<std::string> shiftJis = Utf8ToShiftJis(phrase);
        ASSERT_TRUE(shiftJis.has_value()) << "no Shift-JIS form: " << phrase;
        // The limit is in bytes, not characters: 149 double-byte characters make 298 bytes and
        // pass, while 150 make 300 and fail.
        EXPECT_LE(shiftJis->size(), 299u) << phrase;
        // An embedded NUL would cut the phrase short for code that reads it as a C string.
        EXPECT_EQ(shiftJis->find('\0'), std::string::npos) << phrase;
    }
}

}  // namespace
