/*
 * Fills a book with made-up contacts whose values are awkward for file formats: separators,
 * quotes, line breaks, half-width kana and a character outside the basic plane. One generator
 * started from seed supplies the chance values, while the contact's index decides which optional
 * fields it has. Each draw moves the generator on, so adding, removing or reordering one changes
 * what follows. A larger count with the same seed begins with the same contacts.
 */
#include "GeneratedBook.h"

#include <random>
#include <string>

namespace {

const char* const kFamilies[] = {"佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺",
                                 "山本", "中村", "小林", "加藤", "髙橋", "𠮷田"};
// Parallel to kFamilies, as kGivenReadings is to kGivens: one index picks name and reading
// together.
const char* const kFamilyReadings[] = {"サトウ",   "スズキ",   "タカハシ", "タナカ", "イトウ", "ワタナベ",
                                       "ヤマモト", "ナカムラ", "コバヤシ", "カトウ", "ﾀｶﾊｼ",   "ヨシダ"};
const char* const kGivens[] = {"太郎", "花子", "一郎", "美咲", "健太", "陽子", "翔", "さくら"};
const char* const kGivenReadings[] = {"タロウ", "ハナコ", "イチロウ", "ミサキ", "ケンタ", "ヨウコ", "ショウ", "さくら"};
const char* const kOdd[] = {"",    "a,b", "say \"hi\"", "line\nbreak", "semi;colon", "back\\slash",
                            "①㈱", "😀",   "ﾊﾝｶｸ",       "  spaces  ",  "tab\there",  "two\nlines"};
const char* const kGroups[] = {"家族", "友人", "仕事", "趣味,山", "ご近所"};

}  // namespace

std::vector<Contact> GenerateBook(size_t count, uint32_t seed)
{
    std::mt19937 random(seed);
    // n must not be zero, since it is the divisor; the result runs from 0 to n - 1.
    auto pick = [&random](size_t n) { return static_cast<size_t>(random() % n); };
    auto odd = [&] { return std::string(kOdd[pick(std::size(kOdd))]); };

    std::vector<Contact> book;
    book.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        Contact c;
        const size_t family = pick(std::size(kFamilies));
        const size_t given = pick(std::size(kGivens));
        c.familyName = kFamilies[family];
        c.givenName = kGivens[given] + (i % 7 == 0 ? odd() : std::string());
        c.familyReading = kFamilyReadings[family];
        c.givenReading = kGivenReadings[given];
        c.honorific = static_cast<Honorific>(pick(7));
        // Counts down, so the last joint name is the one without a family name: three of them get
        // 旧姓3, 旧姓2 and an empty one.
        for (size_t j = pick(4); j > 0; --j)
            c.jointNames.push_back({j == 1 ? "" : "旧姓" + std::to_string(j), kGivens[pick(std::size(kGivens))], "",
                                    kGivenReadings[pick(std::size(kGivenReadings))], static_cast<Honorific>(pick(7))});
        // Room for seven digits and the terminator. The remainder keeps the number below 10000000,
        // and 42 becomes 0000042.
        char code[8];
        std::snprintf(code, sizeof code, "%07u", static_cast<unsigned>(random() % 10000000));
        c.postalCode = code;
        c.address1 = "東京都千代田区千代田" + std::to_string(i % 9 + 1) + "-" + std::to_string(i % 13 + 1) + odd();
        c.address2 = i % 3 ? "" : "ハイツ" + std::to_string(i) + "号室" + odd();
        c.company = i % 4 ? "" : "株式会社" + odd();
        c.department = i % 4 ? "" : "営業部";
        c.title = i % 8 ? "" : "部長";
        // 9000 and 8999 have no common factor, so the same number comes again only after 80991000
        // contacts.
        c.telephone = "03-" + std::to_string(1000 + i % 9000) + "-" + std::to_string(1000 + i % 8999);
        c.email = "user" + std::to_string(i) + "@example.jp";
        c.memo = odd() + odd();
        if (i % 5 == 0) {
            c.morePhones = {{"勤務先", "03-5555-" + std::to_string(1000 + i % 9000)}, {odd(), "090-0000-0000"}};
            c.moreEmails = {{"", "other" + std::to_string(i) + "@example.jp"}};
            c.moreAddresses = {
                {"勤務先", "1500001", "東京都渋谷区神宮前" + std::to_string(i % 5 + 1) + odd(), odd(), ""}};
        }
        for (const char* group : kGroups)
            if (pick(3) == 0)
                c.groups.push_back(group);
        for (int year = 2020; year <= 2026; ++year) {
            YearRecord record;
            record.mourning = pick(10) == 0;
            for (CardKind kind : kCardKinds) {
                record.sent.Set(kind, pick(3) == 0);
                record.received.Set(kind, pick(3) == 0);
            }
            // A year without any mark gets no entry, so history holds no empty records.
            if (!record.Empty())
                c.history[year] = record;
        }
        book.push_back(std::move(c));
    }
    return book;
}
