// The address side laid out on a table of contacts: where each part lands, how digits and
// hyphens are written, how names line up, and what is flagged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "address/AddressForeign.h"
#include "address/AddressFromContact.h"
#include "address/AddressLayout.h"
#include "address/AddressText.h"
#include "address/HardContacts.h"
#include "address/Utf8.h"

namespace {

// Builds the smallest usable recipient: honorific 様, code 100-0001, and every other member left as
// AddressRecipient sets it. Tests that need a company, a title, joint names, a country or another
// honorific set it on the result, so changing a default here changes what most of the expectations
// below start from.
AddressRecipient Recipient(std::string family, std::string given, std::string address1, std::string address2 = {})
{
    AddressRecipient recipient;
    recipient.person = {std::move(family), std::move(given), "様"};
    recipient.postalCode = "100-0001";
    recipient.address1 = std::move(address1);
    recipient.address2 = std::move(address2);
    return recipient;
}

// Copies the glyphs of one part and keeps them in layout order, so front(), back() and fixed
// indices in the tests mean first, last and nth as laid out. Because these are copies, the layout
// passed in may be a temporary.
std::vector<AddressGlyph> GlyphsOf(const AddressLayout& layout, AddressPart part)
{
    std::vector<AddressGlyph> glyphs;
    std::copy_if(layout.glyphs.begin(), layout.glyphs.end(), std::back_inserter(glyphs),
                 [part](const AddressGlyph& glyph) { return glyph.part == part; });
    return glyphs;
}

// Joins whole glyph texts. A glyph can hold two characters, such as a pair of digits set side by
// side, so the length of the text and the number of glyphs may differ.
std::string TextOf(const std::vector<AddressGlyph>& glyphs)
{
    std::u32string text;
    for (const AddressGlyph& glyph : glyphs)
        text += glyph.text;
    return EncodeUtf8(text);
}

std::string TextOf(const AddressLayout& layout, AddressPart part)
{
    return TextOf(GlyphsOf(layout, part));
}

// The glyphs of one vertical column, by their centre across.
std::vector<std::vector<AddressGlyph>> Columns(const std::vector<AddressGlyph>& glyphs)
{
    // Columns come out in the order their first glyph appears in the input, not sorted by
    // position. Tests that read columns[0] as the first column of the address therefore also check
    // the order in which the layout emits its glyphs.
    std::vector<std::vector<AddressGlyph>> columns;
    for (const AddressGlyph& glyph : glyphs) {
        auto same = std::find_if(columns.begin(), columns.end(), [&](const auto& column) {
            // Every glyph is measured against the first glyph of a column, not its latest one, so
            // small differences cannot add up along a column. Centres are compared rather than
            // left edges, since cells in one column may differ in width.
            return std::abs(column.front().cell.CentreX() - glyph.cell.CentreX()) < 0.01;
        });
        if (same == columns.end())
            columns.push_back({glyph});
        else
            same->push_back(glyph);
    }
    return columns;
}

bool HasWarning(const AddressLayout& layout, AddressWarningKind kind)
{
    return std::any_of(layout.warnings.begin(), layout.warnings.end(),
                       [kind](const AddressWarning& warning) { return warning.kind == kind; });
}

// Cells that merely touch do not overlap: they must reach into each other by more than the
// tolerance on both axes. With a right edge at 10.0 and a neighbour starting at 10.0, the test
// 10.0 < 10.0 - 1e-6 fails and the result is false.
bool Overlap(const RectMm& a, const RectMm& b)
{
    constexpr double kTolerance = 1e-6;
    return a.x < b.Right() - kTolerance && b.x < a.Right() - kTolerance && a.y < b.Bottom() - kTolerance &&
           b.y < a.Bottom() - kTolerance;
}

// The code has no hyphen and the joint person has no family name, so the expected "530-0001" and
// the family name written once are the layout's work, not copied input. The Latin name and address
// are left unset, which the foreign mail test relies on for its SenderNotLatin warning.
AddressSender Sender()
{
    AddressSender sender;
    sender.postalCode = "5300001";
    sender.address1 = "大阪府大阪市北区梅田3-1-1";
    sender.person = {"山田", "一郎", ""};
    sender.joint = {{"", "花子", ""}};
    return sender;
}

// One row of the contact table. The name serves only to identify the row in failure messages.
struct TableCase {
    const char* name;
    AddressRecipient recipient;
    AddressDirection direction;
};

// The company and joint recipients each appear twice, once per direction, so the same data passes
// through both the vertical and the horizontal layout.
std::vector<TableCase> ContactTable()
{
    AddressRecipient joint = Recipient("佐藤", "太郎", "神奈川県横浜市西区みなとみらい2-3-1");
    joint.joint = {{"", "花子", "様"}, {"", "健", "くん"}};
    AddressRecipient company = Recipient("鈴木", "次郎", "大阪府大阪市中央区本町4-1-13", "本町ビル5階");
    company.company = "株式会社サンプル商事";
    company.department = "営業部";
    company.title = "部長";
    // No family or given name, so that 御中 addresses the organisation with no person beside it.
    AddressRecipient onchu = Recipient("", "", "福岡県福岡市博多区博多駅前1-1-1");
    onchu.person.honorific = "御中";
    onchu.company = "株式会社サンプル";
    onchu.department = "総務部";
    return {
        {"wraps before the building",
         Recipient("田中", "一郎", "東京都千代田区千代田1-1", "グランドメゾン千代田1205号室"),
         AddressDirection::Vertical},
        {"long line", Recipient("高橋", "三郎", "北海道札幌市中央区北一条西二丁目大通公園前通り東側商店街1234-5678"),
         AddressDirection::Vertical},
        {"joint names", joint, AddressDirection::Vertical},
        {"company", company, AddressDirection::Vertical},
        {"onchu", onchu, AddressDirection::Vertical},
        {"horizontal", company, AddressDirection::Horizontal},
        {"horizontal joint", joint, AddressDirection::Horizontal},
    };
}

TEST(AddressLayout, EveryContactStaysOnTheCardWithoutOverlaps)
{
    const AddressSender sender = Sender();
    for (const TableCase& row : ContactTable()) {
        AddressLayoutOptions options;
        options.direction = row.direction;
        // The sender is passed for each row, so the checks below also catch recipient text running
        // into the sender's block.
        const AddressLayout layout = LayOutAddressSide(row.recipient, &sender, options);
        for (size_t i = 0; i < layout.glyphs.size(); ++i) {
            // Cells may touch the card's edge, as the bounds are inclusive.
            const RectMm& cell = layout.glyphs[i].cell;
            EXPECT_TRUE(cell.x >= 0 && cell.y >= 0 && cell.Right() <= kCardWidthMm && cell.Bottom() <= kCardHeightMm)
                << row.name << ": " << EncodeUtf8(layout.glyphs[i].text) << " leaves the card";
            // Starting at i + 1 compares each pair once and never a glyph with itself.
            for (size_t j = i + 1; j < layout.glyphs.size(); ++j) {
                EXPECT_FALSE(Overlap(cell, layout.glyphs[j].cell))
                    << row.name << ": " << EncodeUtf8(layout.glyphs[i].text) << " overlaps "
                    << EncodeUtf8(layout.glyphs[j].text);
            }
        }
        // Text that stays on the card only by shrinking past the readable size would not count as
        // fitting.
        EXPECT_FALSE(HasWarning(layout, AddressWarningKind::BelowReadableSize)) << row.name;
    }
}

TEST(AddressLayout, PostalDigitsSitCentredInJapanPostsBoxes)
{
    // The figures add up: seven boxes of 5.7 take 39.9 of the 47.7 mm between 44.3 and 92.0. The
    // remaining 7.8 mm are two gaps of 1.3, one of 1.9 where the hyphen belongs, and three of 1.1.
    // One gap of each width is checked.
    const PostalBoxes boxes = RecipientBoxes();
    EXPECT_NEAR(boxes[0].x, 44.3, 1e-9);
    EXPECT_NEAR(boxes[6].Right(), 92.0, 1e-9);
    EXPECT_NEAR(boxes[3].x - boxes[2].Right(), 1.9, 1e-9);
    EXPECT_NEAR(boxes[1].x - boxes[0].Right(), 1.3, 1e-9);
    EXPECT_NEAR(boxes[5].x - boxes[4].Right(), 1.1, 1e-9);
    for (const RectMm& box : boxes) {
        EXPECT_NEAR(box.y, 12.0, 1e-9);
        EXPECT_NEAR(box.width, 5.7, 1e-9);
        EXPECT_NEAR(box.height, 8.0, 1e-9);
    }

    AddressLayoutOptions options;
    options.nudge = {-7, 4};  // 0.7 mm left, 0.4 mm down
    const AddressLayout layout = LayOutAddressSide(Recipient("田中", "一郎", "東京都"), nullptr, options);
    const std::vector<AddressGlyph> digits = GlyphsOf(layout, AddressPart::RecipientPostal);
    // An ASSERT, because the loop below uses the digit index to pick from the seven boxes. The
    // hyphen of 100-0001 gets no glyph.
    ASSERT_EQ(digits.size(), 7u);
    EXPECT_EQ(TextOf(digits), "1000001");
    for (size_t i = 0; i < digits.size(); ++i) {
        // The nudge moves the digits and not the reference boxes. The first box has its centre at
        // 44.3 + 2.85 = 47.15 across and 12 + 4 = 16 down, so its digit belongs at 46.45 and 16.4.
        EXPECT_NEAR(digits[i].cell.CentreX(), boxes[i].CentreX() - 0.7, 1e-9) << i;
        EXPECT_NEAR(digits[i].cell.CentreY(), boxes[i].CentreY() + 0.4, 1e-9) << i;
        EXPECT_LT(digits[i].size, boxes[i].height) << "a digit as tall as its box touches the lines";
        EXPECT_NEAR(digits[i].cell.width, digits[i].size / 2, 1e-9) << "a half-width digit at its own width";
    }
    EXPECT_TRUE(layout.boxes.empty()) << "boxes printed on the card are not drawn again";
}

TEST(AddressLayout, PrivateCardsCarryTheirBoxesHyphenMarkAndNameUnlessPrintedAndBadCodesAreReported)
{
    AddressLayoutOptions options;
    options.cardType = AddressCardType::Private;
    const AddressLayout marked = LayOutAddressSide(Recipient("田中", "一郎", "東京都"), nullptr, options);
    // Seven digit boxes, then the hyphen mark at index 7. An ASSERT, since the lines below index
    // all eight.
    ASSERT_EQ(marked.boxes.size(), 8u);
    const PostalBoxes boxes = RecipientBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(marked.boxes[i].rect, boxes[i]);
        const double rule = marked.boxes[i].ruleMm;
        // The first three boxes have heavier rules than the last four. The conditional covers the
        // whole range check on each side, so a rule of exactly 0.4 passes in either group.
        EXPECT_TRUE(i < 3 ? rule >= 0.4 && rule <= 0.6 : rule >= 0.2 && rule <= 0.4) << "box " << i + 1 << ": " << rule;
    }
    const RectMm hyphen = marked.boxes[7].rect;
    EXPECT_EQ(marked.boxes[7].ruleMm, 0) << "the hyphen mark is filled";
    // The mark lies strictly inside the 1.9 mm gap between the third and fourth boxes, touching
    // neither.
    EXPECT_GT(hyphen.x, boxes[2].Right());
    EXPECT_LT(hyphen.Right(), boxes[3].x);
    EXPECT_NEAR(hyphen.CentreY(), boxes[2].CentreY(), 1e-9);
    const std::vector<AddressGlyph> mark = GlyphsOf(marked, AddressPart::CardMark);
    EXPECT_EQ(TextOf(mark), "郵便はがき");
    EXPECT_LT(mark.back().cell.Bottom(), boxes[0].y) << "at the top of the card";

    // The card type stays Private from above, so the missing boxes and the missing 郵便はがき both
    // follow from this one flag.
    options.drawBoxes = false;  // cards bought with their marks printed
    const AddressLayout plain = LayOutAddressSide(Recipient("田中", "一郎", "東京都"), nullptr, options);
    EXPECT_TRUE(plain.boxes.empty());
    EXPECT_TRUE(GlyphsOf(plain, AddressPart::CardMark).empty());

    AddressRecipient recipient = Recipient("田中", "一郎", "東京都");
    // No digits, six, eight, and six in full-width form. A code that does not come to seven digits
    // leaves the boxes wholly empty and raises a warning, rather than being filled in part.
    for (const char* code : {"", "123456", "12345678", "１００-０００"}) {
        recipient.postalCode = code;
        const AddressLayout layout = LayOutAddressSide(recipient, nullptr, options);
        EXPECT_TRUE(GlyphsOf(layout, AddressPart::RecipientPostal).empty()) << code;
        EXPECT_TRUE(HasWarning(layout, AddressWarningKind::NoPostalCode)) << code;
    }
    // Full-width digits and a space in place of the hyphen still come to seven digits, and they
    // are written as plain half-width ones.
    recipient.postalCode = "１００ ０００１";
    EXPECT_EQ(TextOf(LayOutAddressSide(recipient, nullptr, options), AddressPart::RecipientPostal), "1000001");
}

TEST(AddressLayout, BuildingStartsItsOwnLowerColumn)
{
    const AddressLayout layout = LayOutAddressSide(
        Recipient("田中", "一郎", "東京都千代田区千代田1-1", "グランドメゾン千代田1205号室"), nullptr, {});
    // The building must open a new column although it arrives in a separate member, so exactly two
    // columns are expected and then read by index.
    const auto columns = Columns(GlyphsOf(layout, AddressPart::RecipientAddress));
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(TextOf(columns[0]), "東京都千代田区千代田一ー一");
    // A room number of four digits is written digit by digit, 1205 as 一二〇五, without the signs for
    // thousand and hundred.
    EXPECT_EQ(TextOf(columns[1]), "グランドメゾン千代田一二〇五号室");
    EXPECT_GT(columns[0].front().cell.CentreX(), columns[1].front().cell.CentreX()) << "columns run right to left";
    EXPECT_GT(columns[1].front().cell.y, columns[0].front().cell.y + 5) << "the building starts lower";
    // The address starts one character below the writing area under the boxes.
    EXPECT_GT(columns[0].front().cell.y, RecipientBoxes()[0].Bottom() + columns[0].front().size);
    // The name lies to the left of the first address column, as the reading order from right to
    // left requires.
    EXPECT_GT(columns[0].front().cell.x, GlyphsOf(layout, AddressPart::Name).front().cell.Right());
}

TEST(AddressLayout, BlockNumberIsNeverSplitAcrossColumns)
{
    // Too long for one column even compressed; a break where the column is full would cut the
    // block number after its first digit.
    const std::string line = "北海道札幌市中央区北一条西二丁目大通1234-5678";
    const AddressLayout layout = LayOutAddressSide(Recipient("高橋", "三郎", line), nullptr, {});
    const auto columns = Columns(GlyphsOf(layout, AddressPart::RecipientAddress));
    ASSERT_EQ(columns.size(), 2u);
    // Only the number has to hold together for a correct break, but here 大通 moves down with it, so
    // the second column opens with a place name and not with a bare number.
    EXPECT_EQ(TextOf(columns[1]), "大通一二三四ー五六七八") << "the block number stays with its town";
    EXPECT_GT(columns[1].front().cell.y, columns[0].front().cell.y) << "a carried-over line starts lower";

    // Kanji block numbers hold together too, but a place name made of numerals does not count.
    const AddressLayout kanji = LayOutAddressSide(
        Recipient("高橋", "三郎", "東京都世田谷区玉川二子玉川三丁目十七番地二十八号の前の通りの角"), nullptr, {});
    for (const auto& column : Columns(GlyphsOf(kanji, AddressPart::RecipientAddress))) {
        const std::string text = TextOf(column);
        // 番 occurs once in the address, inside the block number. A cut anywhere within the number
        // would leave 番 in a column that lacks the complete run, and the second condition would
        // fail for that column. Columns without 番 pass whatever else they hold.
        EXPECT_TRUE(text.find("三丁目十七番地二十八号") != std::string::npos || text.find("番") == std::string::npos)
            << text;
    }
}

TEST(AddressLayout, DigitAndHyphenStyles)
{
    // One combination of digit and hyphen style, with the column text it gives for the same input,
    // 4-2-10.
    struct Case {
        DigitStyle digits;
        HyphenStyle hyphens;
        const char* want;
    };
    // The two kanji styles part at 10: positional gives 一〇, tens gives 十. A single digit such as 4
    // looks the same in both.
    const Case cases[] = {
        {DigitStyle::KanjiPositional, HyphenStyle::LongVowel, "港区芝公園四ー二ー一〇"},
        {DigitStyle::KanjiTens, HyphenStyle::LongVowel, "港区芝公園四ー二ー十"},
        {DigitStyle::KanjiTens, HyphenStyle::No, "港区芝公園四の二の十"},
        {DigitStyle::Upright, HyphenStyle::VerticalBar, "港区芝公園４｜２｜１０"},
        {DigitStyle::SideBySide, HyphenStyle::LongVowel, "港区芝公園４ー２ー10"},
    };
    for (const Case& c : cases) {
        AddressLayoutOptions options;
        options.digits = c.digits;
        options.hyphens = c.hyphens;
        const AddressLayout layout = LayOutAddressSide(Recipient("田中", "一郎", "港区芝公園4-2-10"), nullptr, options);
        const std::vector<AddressGlyph> address = GlyphsOf(layout, AddressPart::RecipientAddress);
        EXPECT_EQ(TextOf(address), c.want);
        // In SideBySide the final 10 is one glyph holding both digits, so the last glyph has that
        // flow. In the other styles the last glyph is a single character running down the column.
        const AddressGlyph& last = address.back();
        EXPECT_EQ(last.flow, c.digits == DigitStyle::SideBySide ? GlyphFlow::SideBySide : GlyphFlow::Vertical);
        // Index 6 is the first hyphen in each style: 港区芝公園 takes 0 to 4 and the lone digit 4 takes
        // 5. Changing the sample address shifts this index.
        EXPECT_EQ(address[6].flow,
                  c.hyphens == HyphenStyle::VerticalBar ? GlyphFlow::VerticalUpright : GlyphFlow::Vertical)
            << "the bar stands as typed, not turned";
    }
    // Kanji tens style for 1 to 99; longer numbers and leading zeros digit by digit.
    AddressLayoutOptions options;
    options.digits = DigitStyle::KanjiTens;
    EXPECT_EQ(TextOf(LayOutAddressSide(Recipient("田中", "一郎", "1-20-99-101-05"), nullptr, options),
                     AddressPart::RecipientAddress),
              "一ー二十ー九十九ー一〇一ー〇五");
}

TEST(AddressLayout, CompanyNamesAreNeverConverted)
{
    AddressRecipient recipient = Recipient("鈴木", "次郎", "大阪府大阪市中央区本町4-1-13");
    recipient.company = "株式会社ABC-123";
    const AddressLayout layout = LayOutAddressSide(recipient, nullptr, {});
    // In an address the same default options would give kanji digits and ー for the hyphen. A
    // company name keeps its digits and a true hyphen, and only the width of its characters
    // changes.
    EXPECT_EQ(TextOf(layout, AddressPart::Company), "株式会社ＡＢＣ－１２３") << "upright, in full-width forms";
}

TEST(AddressLayout, JointNamesShareTheFamilyNameAndAlignGivenNamesAndHonorifics)
{
    AddressRecipient recipient = Recipient("佐藤", "太郎", "神奈川県横浜市西区みなとみらい2-3-1");
    recipient.joint = {{"", "花子", "様"}, {"", "健", "くん"}};
    // Both directions share one set of expectations, with the two lambdas below choosing the axis.
    for (const AddressDirection direction : {AddressDirection::Vertical, AddressDirection::Horizontal}) {
        AddressLayoutOptions options;
        options.direction = direction;
        const AddressLayout layout = LayOutAddressSide(recipient, nullptr, options);
        const std::vector<AddressGlyph> names = GlyphsOf(layout, AddressPart::Name);
        // This text also fixes the indices used below: 0 and 1 are the family name, 2 is 太, 4 is 花
        // and 6 is 健.
        EXPECT_EQ(TextOf(names), "佐藤太郎花子健") << "the family name is written once";
        const std::vector<AddressGlyph> honorifics = GlyphsOf(layout, AddressPart::Honorific);
        // An ASSERT, because indices 0, 1 and 2 must be the first characters of the three
        // honorifics: 様, 様 and the く of くん.
        ASSERT_EQ(TextOf(honorifics), "様様くん");
        // Position in reading direction: down the card when vertical, rightwards when horizontal.
        // Glyphs that start level have equal values here.
        const auto along = [direction](const AddressGlyph& glyph) {
            return direction == AddressDirection::Vertical ? glyph.cell.y : glyph.cell.x;
        };
        // Position across the reading direction, which tells one person's column or line from
        // another's.
        const auto across = [direction](const AddressGlyph& glyph) {
            return direction == AddressDirection::Vertical ? glyph.cell.CentreX() : glyph.cell.CentreY();
        };
        // The honorifics start level although the given names have two, two and one characters, so
        // the short name is not followed directly by its own.
        EXPECT_DOUBLE_EQ(along(honorifics[0]), along(honorifics[1]));
        EXPECT_DOUBLE_EQ(along(honorifics[0]), along(honorifics[2]));
        // 太, 花 and 健 start level.
        EXPECT_DOUBLE_EQ(along(names[2]), along(names[4]));
        EXPECT_DOUBLE_EQ(along(names[2]), along(names[6]));
        EXPECT_NE(across(names[2]), across(names[4]));
        // The name is the largest text on the card.
        for (const AddressGlyph& glyph : GlyphsOf(layout, AddressPart::RecipientAddress))
            EXPECT_GT(names[0].size, glyph.size);
        if (direction == AddressDirection::Vertical) {
            // The block sits in the middle of the card, each person in their own column leftwards.
            const double middle = (names[0].cell.Right() + names[6].cell.x) / 2;
            // The block reaches from the right edge of the family name, in the first person's
            // column, to the left edge of the last person's column, and the midpoint of the two
            // must be the middle of the card.
            EXPECT_NEAR(middle, kCardWidthMm / 2, 0.01);
            EXPECT_GT(across(names[2]), across(names[4]));
        }
    }
}

TEST(AddressLayout, CompanyDepartmentAndTitleStandBeforeTheName)
{
    AddressRecipient recipient = Recipient("鈴木", "次郎", "大阪府大阪市中央区本町4-1-13", "本町ビル5階");
    recipient.company = "株式会社サンプル商事";
    recipient.department = "営業部";
    recipient.title = "部長";
    const AddressLayout layout = LayOutAddressSide(recipient, nullptr, {});
    const std::vector<AddressGlyph> company = GlyphsOf(layout, AddressPart::Company);
    const std::vector<AddressGlyph> department = GlyphsOf(layout, AddressPart::Department);
    const std::vector<AddressGlyph> title = GlyphsOf(layout, AddressPart::Title);
    const std::vector<AddressGlyph> name = GlyphsOf(layout, AddressPart::Name);
    const std::vector<AddressGlyph> address = GlyphsOf(layout, AddressPart::RecipientAddress);
    // Stops here if a part is missing, as the checks below take front and back elements of each.
    ASSERT_FALSE(company.empty() || department.empty() || title.empty() || name.empty());
    // Right to left: address, company, department, then the name column with the title above it.
    const double lastAddressX = std::min_element(address.begin(), address.end(), [](const auto& a, const auto& b) {
                                    return a.cell.x < b.cell.x;
                                })->cell.x;
    // The right edge of each column is compared with the left edge of the one before it, so the
    // order is proved together with a gap between neighbours. The address is represented by the
    // smallest left edge of its glyphs, which is that of its last column.
    EXPECT_LT(company[0].cell.Right(), lastAddressX);
    EXPECT_LT(department[0].cell.Right(), company[0].cell.x);
    EXPECT_LT(name[0].cell.Right(), department[0].cell.x);
    // The title has no column of its own: it shares the centre line of the name, ends above it and
    // is set smaller.
    EXPECT_NEAR(title[0].cell.CentreX(), name[0].cell.CentreX(), 1e-9);
    EXPECT_LT(title.back().cell.Bottom(), name[0].cell.y);
    EXPECT_LT(title[0].size, name[0].size);
    EXPECT_EQ(TextOf(layout, AddressPart::Honorific), "様");
    // 部長 and 様 are both on the card, but the name stands between them, so nothing is flagged.
    EXPECT_FALSE(HasWarning(layout, AddressWarningKind::TitleWithSama));
}

TEST(AddressLayout, OnchuAddressesTheOrganisationAloneAndTitlesBeforeSamaAreFlagged)
{
    AddressRecipient onchu = Recipient("", "", "福岡県福岡市博多区博多駅前1-1-1");
    onchu.person.honorific = "御中";
    onchu.company = "株式会社サンプル";
    onchu.department = "総務部";
    AddressLayout layout = LayOutAddressSide(onchu, nullptr, {});
    // With nobody named, the department moves into the place of the name and takes 御中, while the
    // company keeps its own column.
    EXPECT_EQ(TextOf(layout, AddressPart::Name), "総務部");
    EXPECT_EQ(TextOf(layout, AddressPart::Honorific), "御中");
    EXPECT_EQ(TextOf(layout, AddressPart::Company), "株式会社サンプル");
    // Checks for no warning of any kind, so neither 御中 without a person nor an absent sender
    // counts as a problem.
    EXPECT_TRUE(layout.warnings.empty());

    // A person named beside 御中 is left off, and said so; 御中 never meets 様.
    onchu.person.family = "山本";
    onchu.joint = {{"", "京子", "様"}};
    layout = LayOutAddressSide(onchu, nullptr, {});
    EXPECT_EQ(TextOf(layout, AddressPart::Honorific), "御中");
    EXPECT_TRUE(HasWarning(layout, AddressWarningKind::OnchuWithPerson));

    // The reverse mix: the first person has 様 and the joint one 御中. The 御中 is replaced, giving 様
    // twice, and the mix is reported.
    AddressRecipient mixed = Recipient("山本", "一", "東京都");
    mixed.joint = {{"", "二", "御中"}};
    layout = LayOutAddressSide(mixed, nullptr, {});
    EXPECT_EQ(TextOf(layout, AddressPart::Honorific), "様様");
    EXPECT_TRUE(HasWarning(layout, AddressWarningKind::OnchuWithPerson));

    struct Case {
        const char* family;
        const char* given;
        const char* title;
        const char* honorific;
        bool flagged;
    };
    // What counts is the text directly before the honorific. A title at the end of the family
    // name, in the given name, or standing alone without a name is flagged; a title followed by a
    // full name is not. With an empty honorific there is nothing to clash with, and 殿 is treated
    // as 様 is.
    const Case cases[] = {
        {"田中社長", "", "", "様", true},      {"", "", "代表取締役社長", "様", true},
        {"田中", "一郎", "社長", "様", false},  // the name stands between the title and 様
        {"田中社長", "", "", "", false},       {"田中", "先生", "", "殿", true},
    };
    for (const Case& c : cases) {
        AddressRecipient recipient = Recipient(c.family, c.given, "東京都");
        recipient.title = c.title;
        // Replaces the 様 that Recipient fills in, which the rows with an empty honorific or 殿
        // depend on.
        recipient.person.honorific = c.honorific;
        EXPECT_EQ(HasWarning(LayOutAddressSide(recipient, nullptr, {}), AddressWarningKind::TitleWithSama), c.flagged)
            << c.family << c.given << " / " << c.title;
    }
}

TEST(AddressLayout, LongLineIsCompressedThenSetSmallerThenFlagged)
{
    // The same line, longer each time, with a building so that it has one column of its own.
    const std::string unit = "東西南北中央";
    // The three flags tell how far the layout had to go for a line of this length. Once a flag is
    // on, it stays on for the longer lines.
    struct Step {
        int repeat;
        bool compressed;
        bool smaller;
        bool warned;
    };
    // The unit has six characters, so the lines have 12, 24, 96 and 360. The first fits as it is,
    // the second is squeezed along the column, the third also wraps and is set smaller, and the
    // fourth ends up below the readable size.
    const Step steps[] = {
        {2, false, false, false}, {4, true, false, false}, {16, true, true, false}, {60, true, true, true}};
    for (const Step& step : steps) {
        std::string line;
        for (int i = 0; i < step.repeat; ++i)
            line += unit;
        const AddressLayout layout = LayOutAddressSide(Recipient("田中", "一郎", line, "ビル"), nullptr, {});
        const std::vector<AddressGlyph> address = GlyphsOf(layout, AddressPart::RecipientAddress);
        const AddressGlyph& first = address.front();
        // A squeezed glyph has a cell shorter than its type size. The first glyph stands for all,
        // as the columns of one address share one squeeze.
        EXPECT_EQ(first.cell.height < first.size - 1e-9, step.compressed) << step.repeat;
        // One column for the line and one for ビル make two, so a third means that the line itself
        // has wrapped.
        EXPECT_EQ(Columns(address).size() > 2, step.smaller) << step.repeat << ": wraps before it shrinks";
        EXPECT_EQ(first.size < 5.5 - 1e-9, step.smaller) << step.repeat;
        EXPECT_EQ(HasWarning(layout, AddressWarningKind::BelowReadableSize), step.warned) << step.repeat;
        EXPECT_EQ(TextOf(address), line + "ビル") << "nothing is dropped";
        // At a size of 5.5 the cell may shrink along the column to 4.125 and no further. Longer
        // text has to wrap or be set smaller.
        EXPECT_GE(first.cell.height / first.size, 0.75 - 1e-9) << "never squeezed past three quarters";
    }
}

TEST(AddressLayout, HorizontalLayoutUsesArabicDigitsAndLinesTopDown)
{
    // The block number is typed in full-width digits and hyphens, yet the expected line has the
    // half-width 4-1-13.
    AddressRecipient recipient = Recipient("鈴木", "次郎", "大阪府大阪市中央区本町４－１－１３", "本町ビル5階");
    AddressLayoutOptions options;
    options.direction = AddressDirection::Horizontal;
    options.digits = DigitStyle::KanjiPositional;  // kanji are for vertical addresses only
    const AddressLayout layout = LayOutAddressSide(recipient, nullptr, options);
    const std::vector<AddressGlyph> address = GlyphsOf(layout, AddressPart::RecipientAddress);
    EXPECT_EQ(TextOf(address), "大阪府大阪市中央区本町4-1-13本町ビル5階");
    // The centres go into the set unrounded, so two rows means that the glyphs of each row share
    // exactly the same centre. A tiny difference within a row would count as a third.
    const std::set<double> rows = [&] {
        std::set<double> centres;
        for (const AddressGlyph& glyph : address)
            centres.insert(glyph.cell.CentreY());
        return centres;
    }();
    EXPECT_EQ(rows.size(), 2u);
    for (const AddressGlyph& glyph : layout.glyphs)
        EXPECT_NE(glyph.flow, GlyphFlow::Vertical);
    const std::vector<AddressGlyph> name = GlyphsOf(layout, AddressPart::Name);
    const std::vector<AddressGlyph> honorific = GlyphsOf(layout, AddressPart::Honorific);
    // Name and honorific are centred as one unit, from the left edge of the first name glyph to
    // the right edge of the last honorific glyph. Centring the name alone would put it too far
    // right.
    EXPECT_NEAR((name.front().cell.x + honorific.back().cell.Right()) / 2, kCardWidthMm / 2, 0.01)
        << "the name is centred";
    EXPECT_GT(name.front().cell.y, address.back().cell.Bottom());
}

TEST(AddressLayout, SenderSitsAtTheLowerLeftInBoxesOrARow)
{
    const AddressSender sender = Sender();
    AddressLayoutOptions options;
    AddressLayout layout = LayOutAddressSide(Recipient("田中", "一郎", "東京都"), &sender, options);
    // Without sender boxes the code is written as a row of text, and the hyphen missing from the
    // input is added.
    EXPECT_EQ(TextOf(layout, AddressPart::SenderPostal), "530-0001");
    EXPECT_EQ(TextOf(layout, AddressPart::SenderName), "山田一郎花子");
    for (const AddressGlyph& glyph : layout.glyphs) {
        const bool senders = glyph.part == AddressPart::SenderAddress || glyph.part == AddressPart::SenderName ||
                             glyph.part == AddressPart::SenderPostal;
        if (senders) {
            // The whole sender block keeps to the left half and the lower half of the card, at no
            // more than 5.5 in size.
            EXPECT_LT(glyph.cell.Right(), kCardWidthMm / 2);
            EXPECT_GT(glyph.cell.y, kCardHeightMm / 2);
            EXPECT_LT(glyph.size, 5.5 + 1e-9);
        }
    }
    // The boxes must be given a value before the loop writes through the dereferenced option.
    options.senderBoxes = PostalBoxes{};
    for (size_t i = 0; i < 7; ++i)
        (*options.senderBoxes)[i] = {6.0 + 4.0 * static_cast<double>(i), 138.0, 3.5, 6.0};
    layout = LayOutAddressSide(Recipient("田中", "一郎", "東京都"), &sender, options);
    const std::vector<AddressGlyph> digits = GlyphsOf(layout, AddressPart::SenderPostal);
    // In boxes the hyphen goes, leaving seven digits, one to a box.
    ASSERT_EQ(TextOf(digits), "5300001");
    // The last box starts at 6 + 4 × 6 = 30 and is 3.5 wide, so its centre is at 31.75.
    EXPECT_NEAR(digits[6].cell.CentreX(), 31.75, 1e-9);
    // 138.0 is the top of the boxes set above, so the sender's name has to end before them.
    for (const AddressGlyph& glyph : GlyphsOf(layout, AddressPart::SenderName))
        EXPECT_LT(glyph.cell.Bottom(), 138.0);
    // The flag wins over the data: the sender is still passed in, and its boxes are still set, but
    // no name is drawn.
    options.sender = false;
    EXPECT_TRUE(
        GlyphsOf(LayOutAddressSide(Recipient("田中", "一郎", "東京都"), &sender, options), AddressPart::SenderName)
            .empty());
}

}  // namespace

namespace {

bool IsKatakanaWordChar(char32_t ch)
{
    return ClassOf(ch) == CharClass::Katakana;
}

// The lowest edge of the glyphs, as y grows down the card. An empty list gives 0, so a comparison
// against a missing part passes instead of failing.
double Bottom(const std::vector<AddressGlyph>& glyphs)
{
    double bottom = 0;
    for (const AddressGlyph& glyph : glyphs)
        bottom = std::max(bottom, glyph.cell.Bottom());
    return bottom;
}

}  // namespace

TEST(AddressLayout, TheHardBookReadsAsATypesetterWants)
{
    // One sender for the whole book, so its block takes part in the size and overlap checks of
    // each contact.
    const AddressSender sender = Sender();
    for (const Contact& contact : hard_contacts::Book(2027)) {
        if (IsForeignCountry(contact.country))
            continue;  // set horizontally, below
        const AddressLayout layout = LayOutAddressSide(RecipientOf(contact), &sender, {});
        // The memo labels the contact in failure messages.
        const std::string& what = contact.memo;
        const auto address = Columns(GlyphsOf(layout, AddressPart::RecipientAddress));
        for (size_t c = 0; c < address.size(); ++c) {
            // A glyph may hold two characters, so the column starts with the first character of
            // its first glyph and ends with the last character of its last one.
            const char32_t first = address[c].front().text.front();
            EXPECT_FALSE(MayNotStartLine(first))
                << what << ": a column starts with " << EncodeUtf8(address[c].front().text);
            EXPECT_FALSE(MayNotEndLine(address[c].back().text.back())) << what;
            // The first column has no predecessor, and c - 1 would wrap round at zero since c is
            // unsigned.
            if (c > 0) {
                // Katakana on both sides of a break is taken as a split word. The previous column
                // is the one read just before, since Columns keeps layout order.
                EXPECT_FALSE(IsKatakanaWordChar(address[c - 1].back().text.back()) && IsKatakanaWordChar(first))
                    << what << ": a katakana word is split after " << TextOf(address[c - 1]);
            }
        }
        // The name is the largest text and its honorific ends at or below the address's end.
        const std::vector<AddressGlyph> name = GlyphsOf(layout, AddressPart::Name);
        const std::vector<AddressGlyph> honorific = GlyphsOf(layout, AddressPart::Honorific);
        ASSERT_FALSE(name.empty()) << what;
        for (const AddressGlyph& glyph : layout.glyphs) {
            if (glyph.part != AddressPart::Name && glyph.part != AddressPart::Honorific) {
                // Strictly smaller, so a long name that has to shrink must still stay larger than
                // the address, the company and the sender.
                EXPECT_LT(glyph.size, name.front().size) << what << ": " << EncodeUtf8(glyph.text) << " is as large";
            }
        }
        // Where no honorific is printed, the name itself must reach down as far as the address
        // does.
        const double nameEnd = Bottom(honorific.empty() ? name : honorific);
        EXPECT_GE(nameEnd, Bottom(GlyphsOf(layout, AddressPart::RecipientAddress)) - 1e-6) << what;
        for (size_t i = 0; i < layout.glyphs.size(); ++i) {
            for (size_t j = i + 1; j < layout.glyphs.size(); ++j)
                EXPECT_FALSE(Overlap(layout.glyphs[i].cell, layout.glyphs[j].cell))
                    << what << ": " << EncodeUtf8(layout.glyphs[i].text) << " overlaps "
                    << EncodeUtf8(layout.glyphs[j].text);
        }
    }
}

TEST(AddressLayout, LinesBreakWhereAReaderAcceptsIt)
{
    struct Case {
        const char* address1;
        const char* address2;
        std::vector<std::string> columns;
    };
    // The breaks follow meaning: before a building, between the parts of a long building name,
    // after the ward, at a space before a building, and at a line break typed by the user. Floor
    // and room letters change too: 12F becomes 十二階, while the B after a house number stays as a
    // full-width letter.
    const Case cases[] = {
        {"北海道札幌市中央区大通西二十八丁目",
         "グランドパレス円山公園ウエストタワー1203号室",
         {"北海道札幌市中央区大通西二十八丁目", "グランドパレス円山公園", "ウエストタワー一二〇三号室"}},
        {"神奈川県横浜市西区みなとみらい2-2-1",
         "ランドマークタワー12F",
         {"神奈川県横浜市西区", "みなとみらい二ー二ー一", "ランドマークタワー十二階"}},
        {"神奈川県横浜市西区桜木町1-1-1 ランドマークタワー",
         "",
         {"神奈川県横浜市西区桜木町一ー一ー一", "ランドマークタワー"}},
        {"鹿児島県熊毛郡屋久島町宮之浦3-4-5B", "", {"鹿児島県熊毛郡屋久島町宮之浦三ー四ー五Ｂ"}},
        {"京都府京都市中京区河原町通三条上る\n恵比須町427",
         "",
         {"京都府京都市中京区河原町通三条上る", "恵比須町四二七"}},
        {"〒600-8216 京都府京都市下京区東塩小路町721-1", "", {"京都府京都市下京区東塩小路町七二一ー一"}},
        {"600-8216京都府京都市下京区東塩小路町", "", {"京都府京都市下京区東塩小路町"}},
    };
    for (const Case& c : cases) {
        AddressRecipient recipient = Recipient("田中", "一郎", c.address1, c.address2);
        // The last two rows repeat this code at the start of the address, with and without 〒. The
        // expected columns no longer contain it, as the code has its boxes.
        recipient.postalCode = "600-8216";
        const auto columns =
            Columns(GlyphsOf(LayOutAddressSide(recipient, nullptr, {}), AddressPart::RecipientAddress));
        std::vector<std::string> have;
        for (const auto& column : columns)
            have.push_back(TextOf(column));
        // Comparing whole lists checks the number of columns, their order and their text at once.
        EXPECT_EQ(have, c.columns) << c.address1;
    }
}

TEST(AddressLayout, ColumnsOfOneAddressKeepOneProportion)
{
    const std::string line = "北海道札幌市中央区北一条西二丁目大通公園前通り東側商店街南側";
    // The doubled line is long enough to be squeezed, while the building's column is short and
    // would fit at full height by itself.
    const AddressLayout layout = LayOutAddressSide(Recipient("高橋", "三郎", line + line, "札幌ビル"), nullptr, {});
    // A set compares doubles exactly, so each ratio is rounded to three decimals first. Otherwise
    // 0.75 and 0.7500000001 would count as two proportions.
    std::set<double> squeezes;
    for (const AddressGlyph& glyph : GlyphsOf(layout, AddressPart::RecipientAddress))
        squeezes.insert(std::round(glyph.cell.height / glyph.size * 1000) / 1000);
    EXPECT_EQ(squeezes.size(), 1u) << "condensed as one block";
}

TEST(AddressLayout, CharactersAreSetAsJapaneseMailSetsThem)
{
    struct Case {
        const char* address;
        DigitStyle digits;
        const char* want;
    };
    // Auto picks a form by context. After a hyphen, a number of two digits stays Arabic and is set
    // side by side, while a single digit becomes kanji; before 階 or F, or with no hyphen at all,
    // 21, 15 and 23 are written with 十. Half-width katakana joins its voicing mark, so ﾊﾟ becomes
    // the single パ, and full-width digits with minus signs give the same result as plain ones.
    const Case cases[] = {
        {"博多ﾊﾟｰｸﾋﾞﾙｳﾞｨﾗ", DigitStyle::Auto, "博多パークビルヴィラ"},
        {"中央5番12号", DigitStyle::Auto, "中央五番十二号"},
        {"港区芝公園2-11-15", DigitStyle::Auto, "港区芝公園二ー11ー15"},
        {"港区芝公園2-11-15", DigitStyle::KanjiPositional, "港区芝公園二ー一一ー一五"},
        {"梅田ビル21階", DigitStyle::Auto, "梅田ビル二十一階"},
        {"梅田ビル15F", DigitStyle::Auto, "梅田ビル十五階"},
        {"本町23", DigitStyle::Auto, "本町二十三"},
        {"東京都港区芝公園２−１１−１５", DigitStyle::Auto, "東京都港区芝公園二ー11ー15"},
    };
    for (const Case& c : cases) {
        AddressLayoutOptions options;
        options.digits = c.digits;
        const std::vector<AddressGlyph> glyphs = GlyphsOf(
            LayOutAddressSide(Recipient("田中", "一郎", c.address), nullptr, options), AddressPart::RecipientAddress);
        EXPECT_EQ(TextOf(glyphs), c.want) << c.address;
        for (const AddressGlyph& glyph : glyphs) {
            // A half-width character with plain vertical flow would lie on its side, so such
            // characters must be full-width, kanji or part of a side-by-side pair.
            EXPECT_FALSE(glyph.flow == GlyphFlow::Vertical && IsHalfWidthChar(glyph.text.front()))
                << c.address << ": " << EncodeUtf8(glyph.text) << " would run sideways";
            if (glyph.text.size() == 2) {
                EXPECT_EQ(glyph.flow, GlyphFlow::SideBySide);
            }
        }
    }
    // Latin letters in a vertical name stand upright, full-width.
    AddressRecipient latin = Recipient("ＭＡＲＩＥ", "Smith", "東京都");
    // The family name is typed full-width and the given name half-width, and both have to come out
    // in the same form.
    EXPECT_EQ(TextOf(LayOutAddressSide(latin, nullptr, {}), AddressPart::Name), "ＭＡＲＩＥＳｍｉｔｈ");
}

TEST(AddressLayout, HonorificsFollowTheConventions)
{
    AddressRecipient company = Recipient("", "", "東京都千代田区丸の内1-9-1");
    company.company = "株式会社山田製作所";
    AddressLayout layout = LayOutAddressSide(company, nullptr, {});
    // With no person and no department, the company itself takes the place of the name, and 御中
    // replaces the 様 set by Recipient.
    EXPECT_EQ(TextOf(layout, AddressPart::Name), "株式会社山田製作所");
    EXPECT_EQ(TextOf(layout, AddressPart::Honorific), "御中") << "a company with nobody named";

    company.title = "代表取締役社長";
    layout = LayOutAddressSide(company, nullptr, {});
    // A title without a name does not turn the company into a person: 御中 stays, and the title is
    // still printed.
    EXPECT_EQ(TextOf(layout, AddressPart::Honorific), "御中");
    EXPECT_EQ(TextOf(layout, AddressPart::Title), "代表取締役社長");

    AddressRecipient title = Recipient("", "", "東京都");
    title.title = "代表取締役社長";
    layout = LayOutAddressSide(title, nullptr, {});
    // Here there is no company to address, so the title would stand directly before 様. The
    // honorific is left out and the warning tells the user.
    EXPECT_EQ(TextOf(layout, AddressPart::Honorific), "") << "社長様 is never printed";
    EXPECT_TRUE(HasWarning(layout, AddressWarningKind::TitleWithSama));
    // ご担当者 is put in the same member but is not a rank that already carries respect, so 様 stays.
    title.title = "ご担当者";
    EXPECT_EQ(TextOf(LayOutAddressSide(title, nullptr, {}), AddressPart::Honorific), "様");

    // 御中 with a person: the user chooses, and is told either way.
    AddressRecipient onchu = Recipient("山本", "京子", "福岡県");
    onchu.person.honorific = "御中";
    onchu.company = "株式会社博多物産";
    AddressLayoutOptions options;
    layout = LayOutAddressSide(onchu, nullptr, options);
    // With the default choice the organisation wins and the person is left off.
    EXPECT_EQ(TextOf(layout, AddressPart::Name), "株式会社博多物産");
    EXPECT_EQ(TextOf(layout, AddressPart::Honorific), "御中");
    EXPECT_TRUE(HasWarning(layout, AddressWarningKind::OnchuWithPerson));
    // The other choice prints the person with 様 instead of 御中, and the company goes back to its
    // own part. The warning comes with both choices, because the input is contradictory either
    // way.
    options.onchu = OnchuChoice::Person;
    layout = LayOutAddressSide(onchu, nullptr, options);
    EXPECT_EQ(TextOf(layout, AddressPart::Name), "山本京子");
    EXPECT_EQ(TextOf(layout, AddressPart::Honorific), "様");
    EXPECT_EQ(TextOf(layout, AddressPart::Company), "株式会社博多物産");
    EXPECT_TRUE(HasWarning(layout, AddressWarningKind::OnchuWithPerson));
}

TEST(AddressLayout, ForeignAddressesAreSetInLatinOrderWithTheCountryLast)
{
    struct Case {
        AddressRecipient recipient;
        const char* last;
    };
    // The three recipients differ in where the code is: in both the address and its own member, in
    // the address only, and in its own member only.
    AddressRecipient us = Recipient("Smith", "John", "1600 Amphitheatre Parkway", "Mountain View, CA 94043");
    us.country = "United States";
    us.postalCode = "94043";
    AddressRecipient fr = Recipient("Dupont", "Marie", "12 Rue de Rivoli", "75004 Paris");
    fr.country = "France";
    fr.postalCode = "";
    AddressRecipient pt = Recipient("Silva", "Ana", "Rua Augusta 100", "Lisboa");
    pt.country = "Portugal";
    pt.postalCode = "1100-053";
    const AddressSender sender = Sender();
    for (const Case& c : {Case{us, "USA"}, Case{fr, "FRANCE"}, Case{pt, "PORTUGAL"}}) {
        const AddressLayout layout = LayOutAddressSide(c.recipient, &sender, {});
        EXPECT_TRUE(GlyphsOf(layout, AddressPart::RecipientPostal).empty()) << c.last << ": no box is filled";
        EXPECT_TRUE(HasWarning(layout, AddressWarningKind::Foreign));
        const std::vector<AddressGlyph> address = GlyphsOf(layout, AddressPart::RecipientAddress);
        // Lines from the top: the country is the last, and every glyph stands horizontally.
        std::map<double, std::string> lines;
        for (const AddressGlyph& glyph : address) {
            EXPECT_EQ(glyph.flow, GlyphFlow::Horizontal);
            // Lines are keyed by their centre in hundredths of a millimetre, which gathers glyphs
            // despite rounding. The map sorts by key, so begin() is the top line and rbegin() the
            // bottom one.
            lines[std::round(glyph.cell.CentreY() * 100)] += EncodeUtf8(glyph.text);
        }
        // The country is printed in capitals, and United States is shortened to USA.
        EXPECT_EQ(lines.rbegin()->second, c.last);
        // Abroad, the name is part of the address block and not of AddressPart::Name. Given and
        // family name meet without a space in the expected text, as blanks leave no character in
        // the glyphs.
        EXPECT_EQ(lines.begin()->second, c.recipient.person.given + c.recipient.person.family);
        // Only this recipient has its code solely in postalCode. As no boxes are filled for
        // foreign mail, the code would be lost if it were not written into the address.
        if (c.recipient.country == "Portugal") {
            EXPECT_NE(TextOf(address).find("1100-053"), std::string::npos) << "the code stays with the address";
        }
        EXPECT_EQ(TextOf(layout, AddressPart::AirMail), "AIRMAIL/PARAVION");
        // JAPAN is added even when the rest of the sender is in Japanese.
        EXPECT_NE(TextOf(layout, AddressPart::SenderAddress).find("JAPAN"), std::string::npos);
        EXPECT_TRUE(HasWarning(layout, AddressWarningKind::SenderNotLatin)) << "the sender is Japanese: say so";
        EXPECT_FALSE(HasWarning(layout, AddressWarningKind::CountryNotLatin));
    }
    AddressSender latin = sender;
    latin.latinName = "Ichiro Yamada";
    latin.latinAddress = "3-1-1 Umeda, Kita-ku, Osaka";
    AddressLayout layout = LayOutAddressSide(us, &latin, {});
    EXPECT_FALSE(HasWarning(layout, AddressWarningKind::SenderNotLatin));
    // The sender's order is fixed here: From:, name, address, postal code and country last, again
    // without the blanks.
    EXPECT_EQ(TextOf(layout, AddressPart::SenderAddress), "From:IchiroYamada3-1-1Umeda,Kita-ku,Osaka530-0001JAPAN");
    us.country = "ナウル";  // not in the table, and no name a post office abroad reads
    EXPECT_TRUE(HasWarning(LayOutAddressSide(us, &latin, {}), AddressWarningKind::CountryNotLatin));
    // Home country in Japanese, in English with blanks around it, and as a code. An empty country
    // counts as home too, which the tests that leave it unset depend on.
    EXPECT_FALSE(IsForeignCountry("日本"));
    EXPECT_FALSE(IsForeignCountry(" Japan "));
    EXPECT_FALSE(IsForeignCountry("JP"));
    EXPECT_FALSE(IsForeignCountry(""));
}

// Müller and São Paulo: accented letters take a letter's width in horizontal text (no gaps
// around them), and a whole upright cell in a vertical column.
TEST(AddressLayout, AccentedLatinLettersTakeTheWidthOfTheOtherLetters)
{
    AddressRecipient abroad = Recipient("Müller", "Hans", "Unter den Linden 77", "Berlin");
    abroad.postalCode = "10117";
    abroad.country = "Germany";
    const std::vector<AddressGlyph> name =
        GlyphsOf(LayOutAddressSide(abroad, nullptr, {}), AddressPart::RecipientAddress);
    // Finds the first glyph with this letter and returns its width, or 0 if there is none.
    const auto width = [&](char32_t ch) {
        const auto glyph =
            std::find_if(name.begin(), name.end(), [ch](const AddressGlyph& g) { return g.text[0] == ch; });
        return glyph == name.end() ? 0.0 : glyph->cell.width;
    };
    // Needed before the comparison: if both letters were missing, their widths would be equal at 0
    // and the next line would pass.
    EXPECT_GT(width(U'ü'), 0.0);
    EXPECT_NEAR(width(U'ü'), width(U'M'), 1e-9);

    const AddressRecipient vertical = Recipient("Müller", "花子", "東京都千代田区千代田1-1");
    const std::vector<AddressGlyph> column = GlyphsOf(LayOutAddressSide(vertical, nullptr, {}), AddressPart::Name);
    const auto u = std::find_if(column.begin(), column.end(), [](const AddressGlyph& g) { return g.text == U"ü"; });
    const auto hana = std::find_if(column.begin(), column.end(), [](const AddressGlyph& g) { return g.text == U"花"; });
    // Both iterators are dereferenced below, so a missing glyph has to end the test here.
    ASSERT_NE(u, column.end());
    ASSERT_NE(hana, column.end());
    EXPECT_NEAR(u->cell.height, hana->cell.height, 1e-9);
}

TEST(AddressLayout, ReplyCardsNewYearCardsAndTheirPages)
{
    const AddressSender sender = Sender();
    const AddressRecipient recipient = Recipient("田中", "一郎", "東京都千代田区千代田1-1");
    AddressLayoutOptions options;

    options.cardType = AddressCardType::ReplyReturn;
    AddressLayout layout = LayOutAddressSide(recipient, &sender, options);
    // The sender becomes the addressee, and only the first person is named: the joint given name
    // is left out.
    EXPECT_EQ(TextOf(layout, AddressPart::Name), "山田一郎") << "the 返信 half goes back to the sender";
    // The sender has no honorific of their own, and 行 is written in its place.
    EXPECT_EQ(TextOf(layout, AddressPart::Honorific), "行");
    EXPECT_EQ(TextOf(layout, AddressPart::RecipientPostal), "5300001");
    EXPECT_TRUE(GlyphsOf(layout, AddressPart::SenderName).empty());
    // On this card the sender is the only possible addressee, so passing none leaves nobody to
    // send it to.
    EXPECT_TRUE(HasWarning(LayOutAddressSide(recipient, nullptr, options), AddressWarningKind::NoReturnAddress));

    options.cardType = AddressCardType::ReplyUnfolded;
    layout = LayOutAddressSide(recipient, &sender, options);
    // Unfolded, the sheet is two cards wide, with one address side on each of its two faces.
    EXPECT_EQ(layout.page.width, 200.0);
    EXPECT_EQ(layout.page.height, 148.0);
    ASSERT_EQ(layout.page.faces, 2);
    std::u32string front;
    std::u32string back;
    for (const AddressGlyph& glyph : layout.glyphs) {
        (glyph.face == 0 ? front : back) += glyph.text;
        EXPECT_LE(glyph.cell.Right(), kCardWidthMm) << "each address on the left half of its face";
    }
    // The search runs over the joined glyphs, so it also requires the honorific to follow directly
    // after the name in layout order.
    EXPECT_NE(EncodeUtf8(front).find("田中一郎様"), std::string::npos);
    EXPECT_NE(EncodeUtf8(back).find("山田一郎行"), std::string::npos);

    options.cardType = AddressCardType::NewYear;
    layout = LayOutAddressSide(
        Recipient("円山", "花子", "北海道札幌市中央区大通西二十八丁目", "グランドパレス円山公園ウエストタワー1203号室"),
        &sender, options);
    // A long address together with a sender makes the card as full as it gets here. Each glyph,
    // the sender's included, has to end above the strip with the lottery number.
    for (const AddressGlyph& glyph : layout.glyphs)
        EXPECT_LT(glyph.cell.Bottom(), kNewYearLotteryTopMm) << EncodeUtf8(glyph.text) << " over the lottery number";
}
