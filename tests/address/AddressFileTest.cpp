/*
 * Tests reading and writing of address books: bytes or a written file are parsed into an
 * AddressFileContent, ContactsOf turns that into contacts, and these are compared with the
 * expected values. Where a test looks at content.problems it does so after ContactsOf has run, so
 * whatever that call adds is seen too. The last tests check the CSV reader and the history text on
 * their own.
 */
#include "address/AddressFile.h"

#include <fstream>

#include <gtest/gtest.h>

#include "GeneratedBook.h"
#include "TempFolder.h"
#include "address/CsvReader.h"
#include "address/HistoryText.h"
#include "model/ShiftJis.h"

namespace {

std::string ShiftJis(const std::string& utf8)
{
    std::optional<std::string> bytes = Utf8ToShiftJis(utf8);
    // A failed conversion is recorded against the running test, which goes on with an empty
    // string; ASSERT_TRUE cannot be used in a function that returns a value.
    EXPECT_TRUE(bytes) << utf8;
    return bytes.value_or("");
}

AddressFileContent Parse(const std::string& name, const std::string& bytes)
{
    AddressFileContent content = ParseAddressBytes(name, bytes);
    EXPECT_EQ(content.error, FileError::None) << content.detail;
    return content;
}

TEST(AddressFile, OwnExportsReadBackToTheSameBook)
{
    std::vector<Contact> book = GenerateBook(300);
    book[0].honorific = Honorific::None;
    // The first joint name is empty and must keep its place before the second. The company-only
    // contact below puts a comma and quotes into a field, so the CSV writer has to quote and
    // double them.
    book[0].jointNames = {{"", "", "", "", Honorific::None}, {"別姓", "一", "べっせい", "はじめ", Honorific::Chan}};
    book[1] = Contact{};
    book[1].company = "会社だけ,\"株\"";
    TempFolder folder;
    for (ExportFormat format : {ExportFormat::CsvUtf8, ExportFormat::Vcard, ExportFormat::ContactXml}) {
        SCOPED_TRACE(static_cast<int>(format));
        const auto path = folder / (format == ExportFormat::Vcard        ? "book.vcf"
                                    : format == ExportFormat::ContactXml ? "book.xml"
                                                                         : "book.csv");
        ASSERT_EQ(WriteAddressFile(path, book, format).error, FileError::None);
        AddressFileContent content = ReadAddressFile(path);
        ASSERT_EQ(content.error, FileError::None);
        const std::vector<Contact> back = ContactsOf(content);
        // gtest evaluates the message only on failure, so at(0) does not throw on the empty list
        // of a passing run.
        EXPECT_TRUE(content.problems.empty()) << "line " << content.problems.at(0).line;
        ASSERT_EQ(back.size(), book.size());
        for (size_t i = 0; i < book.size(); ++i)
            ASSERT_EQ(back[i], book[i]) << "contact " << i << " " << book[i].FullName();
    }
}

TEST(AddressFile, Cp932ExportRefusesACharacterItCannotHoldAndSaysWhose)
{
    Contact plain;
    plain.familyName = "髙橋";  // in CP932 (an IBM extension)
    Contact outside;
    outside.familyName = "𠮷田";
    std::string bytes;
    EXPECT_EQ(ExportBytes({plain}, ExportFormat::CsvCp932, bytes).error, FileError::None);
    EXPECT_NE(bytes.find(ShiftJis("髙橋")), std::string::npos);
    // The contact that fits comes first, so the reported name has to be that of the contact at
    // fault. The detail is the single character, contactName the whole name.
    const ExportResult refused = ExportBytes({plain, outside}, ExportFormat::CsvCp932, bytes);
    EXPECT_EQ(refused.error, FileError::NotInEncoding);
    EXPECT_EQ(refused.detail, "𠮷");
    EXPECT_EQ(refused.contactName, "𠮷田");

    ASSERT_EQ(ExportBytes({plain}, ExportFormat::CsvUtf8, bytes).error, FileError::None);
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
}

TEST(AddressFile, GoogleContactsCsvWithByteOrderMark)
{
    // The mark is a literal of its own because the F of First is a hex digit and would be read as
    // part of the preceding escape.
    const std::string csv =
        "\xEF\xBB\xBF"
        "First Name,Middle Name,Last Name,Phonetic First Name,Phonetic Middle Name,Phonetic Last Name,"
        "Organization Name,Organization Title,Organization Department,Notes,Labels,E-mail 1 - Label,"
        "E-mail 1 - Value,Phone 1 - Label,Phone 1 - Value,Address 1 - Label,Address 1 - Street,Address 1 - City,"
        "Address 1 - Region,Address 1 - Postal Code,Address 1 - Country,Address 1 - Extended Address\r\n"
        "太郎,,山田,たろう,,やまだ,山田商事,課長,経理部,\"memo with\r\nbreak\",* myContacts ::: 友人 ::: 仕事,"
        "Home,taro@example.jp ::: t2@example.jp,Mobile,090-1111-2222,Home,千代田1-1,千代田区,東京都,100-0001,"
        "日本,メゾン101\r\n"
        "花子,,佐藤,,,,,,,,,,,,,,,,,,,\r\n";
    AddressFileContent content = Parse("contacts.csv", csv);
    ASSERT_TRUE(content.firstRowIsHeader);
    const std::vector<Contact> contacts = ContactsOf(content);
    EXPECT_TRUE(content.problems.empty());
    ASSERT_EQ(contacts.size(), 2u);
    const Contact& c = contacts[0];
    EXPECT_EQ(c.familyName, "山田");
    // Comes from the first column, so it would be lost if the byte order mark stayed stuck to that
    // column's name.
    EXPECT_EQ(c.givenName, "太郎");
    EXPECT_EQ(c.FullReading(), "やまだ たろう");
    EXPECT_EQ(c.company, "山田商事");
    EXPECT_EQ(c.department, "経理部");
    EXPECT_EQ(c.title, "課長");
    EXPECT_EQ(c.memo, "memo with\nbreak");
    // Labels split at the triple colon, and the entry starting with an asterisk is left out. Of
    // the two e-mail values the first is kept.
    EXPECT_EQ(c.groups, (std::vector<std::string>{"友人", "仕事"}));
    EXPECT_EQ(c.email, "taro@example.jp");
    EXPECT_EQ(c.telephone, "090-1111-2222");
    EXPECT_EQ(c.postalCode, "1000001");
    // Region, city and street are joined from the largest area down, without the country; the
    // extended address goes to address2.
    EXPECT_EQ(c.address1, "東京都千代田区千代田1-1");
    EXPECT_EQ(c.address2, "メゾン101");
    EXPECT_EQ(c.honorific, Honorific::Sama);
    EXPECT_EQ(contacts[1].FullName(), "佐藤 花子");
}

TEST(AddressFile, Cp932CsvWithJapaneseHeadersAndAnUnknownColumn)
{
    const std::string csv = ShiftJis(
        "氏名,フリガナ,〒,住所１,住所２,連名,敬称,会社,部署,役職,電話番号,メールアドレス,趣味\r\n"
        "鈴木　一郎,スズキ　イチロウ,１２３－４５６７,大阪府大阪市北区梅田1-2-3,\"梅田ビル\r\n5階\",花子・次郎,先生,"
        "表参道ソフト,開発部,部長,06-1234-5678,ichiro@example.jp,釣り\r\n");
    AddressFileContent content = Parse("jp.csv", csv);
    EXPECT_EQ(content.encoding, TextEncoding::Cp932);
    ASSERT_EQ(content.roles.size(), 13u);
    EXPECT_EQ(content.roles[12].field, ContactField::Ignore) << "left for the user to assign";
    const std::vector<Contact> contacts = ContactsOf(content);
    ASSERT_EQ(contacts.size(), 1u);
    const Contact& c = contacts[0];
    // The ideographic space splits the full name and its reading; a katakana reading stays
    // katakana.
    EXPECT_EQ(c.familyName, "鈴木");
    EXPECT_EQ(c.givenName, "一郎");
    EXPECT_EQ(c.familyReading, "スズキ");
    EXPECT_EQ(c.givenReading, "イチロウ");
    // Full-width digits become ASCII and the full-width hyphen is dropped.
    EXPECT_EQ(c.postalCode, "1234567");
    EXPECT_EQ(c.address2, "梅田ビル\n5階");
    ASSERT_EQ(c.jointNames.size(), 2u);
    EXPECT_EQ(c.jointNames[1].givenName, "次郎");
    EXPECT_EQ(c.honorific, Honorific::Sensei);
    EXPECT_EQ(c.company, "表参道ソフト");
    EXPECT_EQ(c.title, "部長");
    EXPECT_EQ(c.email, "ichiro@example.jp");
}

TEST(AddressFile, EucJpIsToldFromCp932)
{
    // The same text is tried in three encodings, so the bytes alone decide. Bytes that fit none
    // give nullopt, not a fallback.
    const std::string utf8 = "姓,名\r\n渡辺,さくら\r\n";
    std::optional<std::string> euc = FromUtf8(utf8, TextEncoding::EucJp);
    ASSERT_TRUE(euc);
    EXPECT_EQ(DetectEncoding(*euc), TextEncoding::EucJp);
    EXPECT_EQ(DetectEncoding(ShiftJis(utf8)), TextEncoding::Cp932);
    EXPECT_EQ(DetectEncoding(utf8), TextEncoding::Utf8);
    EXPECT_EQ(DetectEncoding("\x80\x80\xFF"), std::nullopt);
}

TEST(AddressFile, QuotedPrintableShiftJisVcard21)
{
    // 山田 太郎, ヤマダ タロウ, 東京都千代田区 in Shift-JIS, quoted-printable with a soft line
    // break; the raw Shift-JIS ORG holds 表 and ソ, whose second byte is a backslash.
    const std::string vcf =
        "BEGIN:VCARD\r\n"
        "VERSION:2.1\r\n"
        "N;CHARSET=SHIFT_JIS;ENCODING=QUOTED-PRINTABLE:=8E=52=93=63;=91=BE=98=59;;;\r\n"
        "SOUND;X-IRMC-N;CHARSET=SHIFT_JIS;ENCODING=QUOTED-PRINTABLE:=83=84=83=7D=83=5F;=83=5E=\r\n"
        "=83=8D=83=45;;;\r\n"
        "ADR;HOME;CHARSET=SHIFT_JIS;QUOTED-PRINTABLE:;;=93=8C=8B=9E=93=73;=90=E7=91=E3=93=63=8B=E6;;100-0001;\r\n"
        "ORG;CHARSET=SHIFT_JIS:" +
        ShiftJis("表参道ソフト") +
        ";\r\n"
        "TEL;CELL:090-0000-1111\r\n"
        "END:VCARD\r\n";
    AddressFileContent content = Parse("phone.vcf", vcf);
    const std::vector<Contact> contacts = ContactsOf(content);
    EXPECT_TRUE(content.problems.empty());
    ASSERT_EQ(contacts.size(), 1u);
    const Contact& c = contacts[0];
    EXPECT_EQ(c.FullName(), "山田 太郎");
    EXPECT_EQ(c.FullReading(), "ヤマダ タロウ");
    // The card has 東京都 in the street slot and 千代田区 in the locality slot; the parts are joined as
    // region, locality, street.
    EXPECT_EQ(c.address1, "千代田区東京都") << "locality before street as the card gives them";
    EXPECT_EQ(c.postalCode, "1000001");
    // Holds only if the bytes are decoded before backslash escapes are looked for: 表 is 0x95 0x5C
    // in Shift-JIS.
    EXPECT_EQ(c.company, "表参道ソフト");
    EXPECT_EQ(c.telephone, "090-0000-1111");
}

TEST(AddressFile, Vcard40WithSortAsAndFoldedLines)
{
    const std::string vcf = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:高橋 美咲\r\n"
                            "N;SORT-AS=\"たかはし,みさき\":高橋;美咲;;;\r\n"
                            "ADR;TYPE=home:;コーポ\r\n 201;千代田1-1;千代田区;東京都;1000001;Japan\r\n"
                            "NOTE:a\\, b\\; c\\nd\r\nCATEGORIES:友人,趣味\\,山\r\nEMAIL:m@example.jp\r\nEND:VCARD\r\n";
    AddressFileContent content = Parse("x.vcf", vcf);
    const std::vector<Contact> contacts = ContactsOf(content);
    ASSERT_EQ(contacts.size(), 1u);
    const Contact& c = contacts[0];
    EXPECT_EQ(c.FullReading(), "たかはし みさき");
    EXPECT_EQ(c.address1, "東京都千代田区千代田1-1");
    // Unfolding removes the line break and the one space after it, so no gap is left in the value.
    EXPECT_EQ(c.address2, "コーポ201");
    EXPECT_EQ(c.memo, "a, b; c\nd");
    // An escaped comma belongs to the value, a bare one separates.
    EXPECT_EQ(c.groups, (std::vector<std::string>{"友人", "趣味,山"}));
}

TEST(AddressFile, ProblemsAreReportedWithTheirLine)
{
    struct Case {
        const char* name;
        std::string bytes;
        size_t line;
        ImportIssue issue;
    };
    const Case cases[] = {
        {"a.csv", "姓,名\r\n山田,\"太郎\r\n", 2, ImportIssue::UnclosedQuote},
        {"a.csv", "姓,名\r\n\"山田\"x,太郎\r\n", 2, ImportIssue::TextAfterQuote},
        {"a.csv", "姓,名\r\n\"a\nb\",c\r\n山田,太郎,余分\r\n", 4, ImportIssue::FieldCountDiffers},
        {"a.csv", "姓,名,敬称\r\n山田,太郎,閣下\r\n", 2, ImportIssue::BadValue},
        {"a.csv", "姓,名\r\n,\r\n", 2, ImportIssue::EmptyContact},
        {"a.csv", "x,y\r\n1,2\r\n", 1, ImportIssue::NoColumns},
        {"a.vcf", "BEGIN:VCARD\r\nN:a;b\r\nnonsense\r\nEND:VCARD\r\n", 3, ImportIssue::MissingColon},
        {"a.vcf", "N:a;b\r\n", 1, ImportIssue::OutsideCard},
        {"a.vcf", "\r\nBEGIN:VCARD\r\nN:a;b\r\n", 2, ImportIssue::UnclosedCard},
        {"a.vcf", "BEGIN:VCARD\r\nN;ENCODING=QUOTED-PRINTABLE:=8X;b\r\nEND:VCARD\r\n", 2,
         ImportIssue::BadQuotedPrintable},
        {"a.vcf", "BEGIN:VCARD\r\nN;CHARSET=KLINGON;QUOTED-PRINTABLE:=FF;b\r\nEND:VCARD\r\n", 2,
         ImportIssue::UnknownCharset},
        {"a.vcf", "BEGIN:VCARD\r\nN:a\r\nX-HAGIRO-YEAR:二千\r\nEND:VCARD\r\n", 3, ImportIssue::BadValue},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.bytes);
        AddressFileContent content = ParseAddressBytes(test.name, test.bytes);
        ContactsOf(content);
        ASSERT_FALSE(content.problems.empty());
        EXPECT_EQ(content.problems[0].line, test.line);
        EXPECT_EQ(content.problems[0].issue, test.issue);
    }
    // A failure of the whole file is reported in error, not as a problem with a line.
    EXPECT_EQ(ParseAddressBytes("a.csv", "\x80\xFF\xFF").error, FileError::UnknownEncoding);
    EXPECT_EQ(ReadAddressFile("/nonexistent/book.csv").error, FileError::CannotOpen);
}

TEST(AddressFile, CsvReaderFollowsRfc4180)
{
    const CsvTable table = ReadCsv("a,\"b,\"\"c\"\"\",\"d\r\ne\"\r\n\r\n\"\",x\n;y\ttab,");
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0].fields, (std::vector<std::string>{"a", "b,\"c\"", "d\r\ne"}));
    EXPECT_EQ(table.rows[1].line, 4u);
    EXPECT_EQ(table.rows[1].fields, (std::vector<std::string>{"", "x"}));
    EXPECT_EQ(table.rows[2].fields, (std::vector<std::string>{";y\ttab", ""}));
    // Here the tab separates; above, where the first line has commas, tab and semicolon were plain
    // data.
    EXPECT_EQ(ReadCsv("姓\t名\n山田\t太郎").rows[1].fields, (std::vector<std::string>{"山田", "太郎"}));
    const std::vector<std::string> odd = {"", " lead", "a\"b", "x,y", "l\nf", "plain"};
    EXPECT_EQ(ReadCsv(CsvLine(odd)).rows.at(0).fields, odd);
}

TEST(AddressFile, CsvFieldsAreCappedSoMemoryStaysProportionalToTheText)
{
    // A row of separators would otherwise become a string of its own per byte.
    const CsvTable wide = ReadCsv(std::string(5000, ',') + "x\r\n山田,太郎\r\n");
    ASSERT_EQ(wide.rows.size(), 2u);
    // The row held 5001 fields; the surplus is dropped with a single problem, and the row after it
    // is read as usual.
    EXPECT_EQ(wide.rows[0].fields.size(), kMaxCsvFields);
    EXPECT_EQ(wide.rows[1].fields, (std::vector<std::string>{"山田", "太郎"}));
    ASSERT_EQ(wide.problems.size(), 1u);
    EXPECT_EQ(wide.problems[0].issue, ImportIssue::TooManyFields);
    EXPECT_EQ(wide.problems[0].line, 1u);

    std::string many;
    const std::string row = std::string(kMaxCsvFields - 1, ',') + "\n";
    for (size_t cells = 0; cells <= kMaxCsvCells; cells += kMaxCsvFields)
        many += row;
    const CsvTable tall = ReadCsv(many);
    EXPECT_EQ(tall.rows.size(), kMaxCsvCells / kMaxCsvFields);
    ASSERT_EQ(tall.problems.size(), 1u);
    EXPECT_EQ(tall.problems[0].issue, ImportIssue::TooManyCells);
    EXPECT_EQ(tall.problems[0].line, kMaxCsvCells / kMaxCsvFields + 1);
}

TEST(AddressFile, HistoryTextReadsWhatItWrites)
{
    YearRecord record;
    record.mourning = true;
    record.sent.nengajo = true;
    record.sent.kanchuMimai = true;
    record.received.mochuHagaki = true;
    EXPECT_EQ(YearText(2025, record), "2025 喪中 送=年賀状,寒中見舞い 受=喪中はがき");
    EXPECT_EQ(YearFromText("2025 喪中 送=年賀状,寒中見舞い 受=喪中はがき")->second, record);
    size_t bad = 0;
    // The line without a year and the one with an unknown word are counted as bad, and the
    // latter's year is dropped whole. Blank lines are neither kept nor counted.
    EXPECT_EQ(HistoryFromText("2025 喪中\nnot a year\n2026 何か\n\n", bad).size(), 1u);
    EXPECT_EQ(bad, 2u);
}

}  // namespace
