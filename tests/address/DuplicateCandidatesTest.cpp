// Finding the same person twice: ten planted pairs among a thousand people who share postal
// codes, buildings and a company switchboard without being one another.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TempFolder.h"
#include "address/AddressStore.h"
#include "address/DuplicateCandidates.h"
#include "address/LooseReading.h"

namespace {

// Entry i here goes with entry i of kFamilyReadings, so the two arrays must keep the same length
// and order.
const char* const kFamilies[] = {"山田", "川村", "森本", "松井", "竹内", "石川", "桜井", "福田", "岡本", "長谷川"};
const char* const kFamilyReadings[] = {"ヤマダ",   "カワムラ", "モリモト", "マツイ",   "タケウチ",
                                       "イシカワ", "サクラギ", "フクダ",   "オカモト", "ハセガワ"};
const char32_t kSyllables[] = U"カキクケコサシスセソ";

// A given reading of three syllables, one per digit of n, that no folding makes equal to another.
std::string GivenReading(size_t n)
{
    // The lowest digit comes first: 123 gives ケクキ. Three digits tell 0 to 999 apart, which is all
    // that Thousand asks for.
    std::u32string reading;
    for (int digit = 0; digit < 3; ++digit, n /= 10)
        reading.push_back(kSyllables[n % 10]);
    std::string utf8;
    // Writes the three-byte form of UTF-8, which fits U+0800 to U+FFFF and so these katakana: カ,
    // U+30AB, becomes E3 82 AB.
    for (char32_t c : reading) {
        utf8.push_back(static_cast<char>(0xE0 | (c >> 12)));
        utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return utf8;
}

// Ten to a postal code, four to a building; the last forty share the company's number.
std::vector<Contact> Thousand()
{
    std::vector<Contact> book;
    // Sharing alone must make no pair. The ten with one postal code have consecutive i and so ten
    // different families, and the same holds for the four at one address. The forty from i = 960
    // on share a telephone, four to a family but each with another given name, so a match on the
    // number alone would wrongly pair them.
    for (size_t i = 0; i < 1000; ++i) {
        Contact c;
        c.familyName = kFamilies[i % 10];
        c.familyReading = kFamilyReadings[i % 10];
        c.givenName = "名" + std::to_string(i);
        c.givenReading = GivenReading(i);
        c.postalCode = std::to_string(1000000 + i / 10);
        c.address1 = "東京都港区芝" + std::to_string(i / 4) + "-1";
        c.telephone = i >= 960 ? "03-5555-0000" : "090-" + std::to_string(1000 + i) + "-0000";
        c.email = "p" + std::to_string(i) + "@example.jp";
        book.push_back(c);
    }
    return book;
}

// An empty string leaves that field unknown, so a pair can be given just the things in common that
// its reason needs.
Contact Planted(const char* family, const char* reading, const char* postal, const char* address = "")
{
    Contact c;
    c.familyName = family;
    c.familyReading = reading;
    c.postalCode = postal;
    c.address1 = address;
    return c;
}

}  // namespace

TEST(DuplicateCandidates, TenPlantedAmongAThousandAndNoOtherPair)
{
    std::vector<Contact> book = Thousand();
    struct Plant {
        Contact a, b;
        DuplicateReason reason;
    };
    // In these two pairs one side lacks reading and postal code, so the number or the mail address
    // has to decide: full-width digits and brackets against plain ones, capitals against small
    // letters and a trailing space.
    Contact phoneA = Planted("大島", "オオシマ", "2000001");
    phoneA.telephone = "045-123-4567";
    Contact phoneB = Planted("大嶋", "", "");
    phoneB.telephone = "０４５（１２３）４５６７";
    Contact mailA = Planted("辻", "ツジ", "");
    mailA.email = "Tsuji@Example.JP";
    Contact mailB = Planted("辻", "", "");
    mailB.email = "tsuji@example.jp ";
    // The reason is part of what is expected. Hiragana or half-width kana still count as the same
    // reading, while キョウコ against キヨウコ, or ヰ against イ, count only as similar. The two 大野 also
    // have merely similar readings, but are reported for their equal name and postal code.
    const Plant plants[] = {
        {Planted("高橋", "タカハシ", "3000001"), Planted("髙橋", "たかはし", "3000001"),
         DuplicateReason::ReadingAndPostal},
        {Planted("中島", "ナカジマ", "3000002"), Planted("中嶋", "ﾅｶｼﾞﾏ", "3000002"),
         DuplicateReason::ReadingAndPostal},
        {Planted("小川", "", "", "京都府京都市1-2-3"), Planted("小川", "オガワ", "6000001", "京都府京都市１－２－３"),
         DuplicateReason::NameAndAddress},
        {Planted("株式会社 青葉", "", "", "大阪市北区1"), Planted("株式会社青葉", "", "5300001", "大阪市北区 1"),
         DuplicateReason::NameAndAddress},
        {phoneA, phoneB, DuplicateReason::Telephone},
        {mailA, mailB, DuplicateReason::Email},
        {Planted("京子", "キョウコ", "4000001"), Planted("恭子", "キヨウコ", "4000001"),
         DuplicateReason::SimilarReading},
        {Planted("光太郎", "コータロー", "4000002"), Planted("幸太郎", "コウタロウ", "4000002"),
         DuplicateReason::SimilarReading},
        {Planted("井上", "ヰノウエ", "4000003"), Planted("猪上", "イノウエ", "4000003"),
         DuplicateReason::SimilarReading},
        {Planted("大野", "オーノ", "4000004"), Planted("大野", "おおの", "4000004"), DuplicateReason::NameAndPostal},
    };
    std::set<std::pair<size_t, size_t>> planted;
    for (const Plant& plant : plants) {
        // Spread through the book so that order does not help.
        book.insert(book.begin() + static_cast<std::ptrdiff_t>(book.size() / 3), plant.a);
        book.push_back(plant.b);
    }
    std::vector<DuplicatePair> expected;
    for (const Plant& plant : plants) {
        // Positions are looked up only after all insertions, because each one in the middle moves
        // what follows: the first pair's b lands at 1001 and the next insertion pushes it to 1002.
        size_t a = 0, b = 0;
        for (size_t i = 0; i < book.size(); ++i) {
            if (book[i] == plant.a)
                a = i;
            if (book[i] == plant.b)
                b = i;
        }
        expected.push_back({std::min(a, b), std::max(a, b), plant.reason});
    }
    // The pairs found are compared by position in the list and must come ordered by their smaller
    // index.
    std::sort(expected.begin(), expected.end(),
              [](const DuplicatePair& x, const DuplicatePair& y) { return x.first < y.first; });

    const std::vector<DuplicatePair> found = FindDuplicateCandidates(book);
    ASSERT_EQ(found.size(), expected.size());
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i], expected[i]) << book[found[i].first].familyName << " / "
                                         << book[found[i].second].familyName;
    }

    // An import asks the same question of the book one contact at a time.
    const DuplicateIndex index(book);
    // The book holds both 高橋 and 髙橋 by now. The answer has to be 高橋, the earlier one, although the
    // other matches the incoming spelling.
    const auto candidate = index.CandidateFor(Planted("髙橋", "ﾀｶﾊｼ", "3000001"));
    ASSERT_TRUE(candidate);
    EXPECT_EQ(book[candidate->first].familyName, "高橋");
    // Name and reading agree, but the postal code differs and nothing else is shared: no
    // candidate.
    EXPECT_FALSE(index.CandidateFor(Planted("高橋", "タカハシ", "3000009")));
}

TEST(LooseReading, FoldsWhatPeopleWriteDifferently)
{
    struct Case {
        const char* a;
        const char* b;
        // False where the sound differs, by a missing vowel or a voiced mark. Kana size, long
        // marks, old kana, width and spaces do not count.
        bool same;
    } const cases[] = {
        {"キョウコ", "きようこ", true}, {"コータロー", "こうたろう", true},
        {"ヱビス", "えびす", true},     {"オーノ", "オオノ", true},
        {"ｻｲﾄｳ", "さいとう", true},     {"サトウ", "サイトウ", false},
        {"カトウ", "ガトウ", false},    {"ヤマダ タロウ", "やまだたろう", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LooseReadingKey(c.a) == LooseReadingKey(c.b), c.same) << c.a << " / " << c.b;
}

// An import asks the same: the one in the book under another spelling of the reading is found,
// and so is one the same import brought a row earlier.
TEST(DuplicateCandidates, ImportsFindTheSameCandidates)
{
    TempFolder folder;
    StoreStatus status;
    auto store = AddressStore::Open(folder / "book.sqlite3", BookAccess::CreateIfMissing, status);
    ASSERT_TRUE(store) << status.detail;
    Contact there = Planted("高橋", "タカハシ", "3000001");
    ASSERT_TRUE(store->Add(there).Ok());
    // The first merges into the stored 高橋, the second is new, and the third matches the second,
    // which was not in the book when the import began: one added, two merged.
    std::vector<Contact> incoming = {Planted("髙橋", "ﾀｶﾊｼ", "3000001"), Planted("大野", "オーノ", "4000004"),
                                     Planted("大野", "おおの", "4000004")};
    incoming[0].memo = "年賀状の住所";
    ImportCounts counts;
    ASSERT_TRUE(store->Import(incoming, DuplicatePolicy::Merge, counts).Ok());
    EXPECT_EQ(counts.added, 1u);
    EXPECT_EQ(counts.merged, 2u);
    std::vector<Contact> book;
    ASSERT_TRUE(store->ReadAll(book).Ok());
    ASSERT_EQ(book.size(), 2u);
    // The stored contact is picked out by id, so the check does not lean on the order ReadAll
    // gives.
    for (const Contact& contact : book)
        if (contact.id == there.id) {
            EXPECT_EQ(contact.familyName, "高橋") << "the book's own spelling stays";
            EXPECT_EQ(contact.memo, "年賀状の住所");
        }
}
