/*
 * Builds a fixed list of contacts whose names, addresses and postal codes are awkward to set on an
 * envelope. Book starts most entries with Person, which fills the fields common to them, then adds
 * joint names, a company, an honorific, mourning or a country where the case needs it. No state is
 * shared: a call returns a new vector, and the year passed in affects only the mourning entry.
 */
#pragma once
// The book of contacts that embarrass a typesetter: every one names what it tries in `memo`.
// Shared by the layout tests (through RecipientOf) and the PDF run of address-pdf.

#include <string>
#include <vector>

#include "address/Contact.h"

namespace hard_contacts {

// The strings are taken by value and moved into the contact, so literals and temporaries are not
// copied again. Fields without a parameter, such as country, honorific and history, keep their
// defaults until the caller sets them.
inline Contact Person(std::string memo, std::string family, std::string given, std::string postal, std::string address1,
                      std::string address2 = {})
{
    Contact contact;
    contact.memo = std::move(memo);
    contact.familyName = std::move(family);
    contact.givenName = std::move(given);
    contact.postalCode = std::move(postal);
    contact.address1 = std::move(address1);
    contact.address2 = std::move(address2);
    contact.groups = {"難しい宛名"};
    return contact;
}

// `year` is the year the 年賀状 are for.
inline std::vector<Contact> Book(int year)
{
    // Entries are told apart by their memo, not by their position.
    std::vector<Contact> book;
    book.push_back(Person("a long address that must wrap", "円山", "花子", "0640820",
                          "北海道札幌市中央区大通西二十八丁目", "グランドパレス円山公園ウエストタワー1203号室"));
    Contact four = Person("four joint names", "佐藤", "太郎", "2200012", "神奈川県横浜市西区みなとみらい2-3-1");
    // The joint names come on top of the contact's own, so three here make four. The first string
    // of a joint name is empty and only the given name is filled.
    four.jointNames = {{"", "花子"}, {"", "一郎"}, {"", "桜"}};
    book.push_back(four);
    Contact six = Person("six joint names", "鈴木", "健", "4600002", "愛知県名古屋市中区丸の内3-5-10");
    // Five joint names and 健 himself make six.
    six.jointNames = {{"", "恵"}, {"", "大輔"}, {"", "美咲"}, {"", "翔太"}, {"", "陽菜"}};
    book.push_back(six);
    // Both personal names are empty, so the company is the only thing left to address.
    Contact company = Person("a company only", "", "", "1000005", "東京都千代田区丸の内1-9-1");
    company.company = "株式会社山田製作所";
    book.push_back(company);
    Contact title = Person("a title only", "", "", "4500002", "愛知県名古屋市中村区名駅4-7-1");
    title.company = "東海商事株式会社";
    title.title = "代表取締役社長";
    book.push_back(title);
    Contact onchu = Person("onchu with a person", "山本", "京子", "8120011", "福岡県福岡市博多区博多駅前2-1-1");
    onchu.honorific = Honorific::Onchu;
    onchu.company = "株式会社博多物産";
    onchu.department = "総務部";
    book.push_back(onchu);
    book.push_back(Person("a building with Latin and letters", "桜木", "陽子", "2200012",
                          "神奈川県横浜市西区みなとみらい2-2-1", "ランドマークタワー12F"));
    book.push_back(
        Person("a block number with its letter", "屋久", "島子", "8914205", "鹿児島県熊毛郡屋久島町宮之浦3-4-5B"));
    // In half-width katakana the voicing marks are characters of their own, so ﾊﾟ and ﾋﾞ take two
    // each.
    book.push_back(Person("half-width katakana", "博多", "次郎", "8120012", "福岡県福岡市博多区博多駅中央街1-1",
                          "博多ﾊﾟｰｸﾋﾞﾙ201号室"));
    // Full-width digits are joined by minus signs in the first line; in the second a half-width
    // long vowel mark stands between ASCII digits.
    book.push_back(Person("mixed digits and hyphen variants", "芝", "公子", "1050011", "東京都港区芝公園２−１１−１５",
                          "芝ﾊｲﾂ5ｰ21"));
    book.push_back(
        Person("a multi-line street", "河原", "町子", "6048005", "京都府京都市中京区河原町通三条上る\n恵比須町427"));
    book.push_back(Person("a Google Formatted-only address", "京都", "駅子", "6008216",
                          "〒600-8216 京都府京都市下京区東塩小路町721-1"));
    // 𠮷 lies outside the Basic Multilingual Plane: four bytes in UTF-8, a surrogate pair in
    // UTF-16.
    book.push_back(Person("rare kanji", "𠮷田", "﨑子", "1600022", "東京都新宿区新宿3-38-1", "髙島ビル5階"));
    Contact mourning = Person("in mourning", "喪中", "静子", "1500001", "東京都渋谷区神宮前1-2-3");
    // For Book(2027) the mourning is recorded under 2026.
    mourning.history[year - 1].mourning = true;  // mourning this year: no 年賀状 for the next
    book.push_back(mourning);
    book.push_back(Person("no postal code", "番号", "無子", "", "埼玉県さいたま市浦和区高砂3-15-1"));
    // Eight digits where a Japanese code has seven.
    book.push_back(Person("a junk postal code", "桁違", "多子", "123-45678", "千葉県千葉市中央区市場町1-1"));
    Contact us =
        Person("a US address", "Smith", "John", "94043", "1600 Amphitheatre Parkway", "Mountain View, CA 94043");
    us.country = "United States";
    book.push_back(us);
    Contact fr = Person("a French address", "Dupont", "Marie", "75004", "12 Rue de Rivoli", "75004 Paris");
    fr.country = "France";
    book.push_back(fr);
    // The code has seven digits, as a Japanese one does, so the digit count alone cannot tell that
    // this address is foreign.
    Contact pt = Person("a Portuguese address", "Silva", "Ana", "1100-053", "Rua Augusta 100", "Lisboa");
    pt.country = "Portugal";
    book.push_back(pt);
    return book;
}

}  // namespace hard_contacts
