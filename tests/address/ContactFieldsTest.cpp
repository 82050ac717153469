/*
 * Checks the table of contact fields together with the code that depends on it: header lookup, the
 * store, and CSV and vCard in both directions. Sample files go through Imported, which parses the
 * bytes and turns them into contacts. Whole contacts go through ExpectSameThroughEveryFormat,
 * which compares what comes back with what went in. The remaining cases pin how countries, postal
 * codes and dates are normalised, since a value must already be in its kept form to come back
 * equal.
 */
#include "address/ContactFields.h"

#include <set>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "address/AddressFile.h"
#include "address/AddressStore.h"
#include "address/ContactText.h"

namespace {

// An unknown key fails the test but still returns a row, the first of the table, because a
// reference has to refer to something.
const ContactFieldRow& Field(std::string_view key)
{
    const ContactFieldRow* field = FindContactField(key);
    EXPECT_TRUE(field) << key;
    return field ? *field : ContactFields().front();
}

// Uses EXPECT rather than ASSERT because GoogleTest's fatal assertions work only in functions
// returning void. After a parse error it therefore still returns whatever contacts the content
// yields.
std::vector<Contact> Imported(const std::string& name, const std::string& bytes)
{
    AddressFileContent content = ParseAddressBytes(name, bytes);
    EXPECT_EQ(content.error, FileError::None) << content.detail;
    return ContactsOf(content);
}

// The same contacts after the store, CSV and vCard: what each of them keeps.
void ExpectSameThroughEveryFormat(const std::vector<Contact>& book)
{
    // Declared before the store, so it is destroyed after it and the database file's folder
    // outlives the open store.
    TempFolder folder;
    StoreStatus status;
    auto store = AddressStore::Open(folder / "book.sqlite3", BookAccess::CreateIfMissing, status);
    ASSERT_TRUE(store) << status.detail;
    // Takes a copy, because the id used for Read below is the one the contact has after Add. The
    // contacts in `book` stay as they were for the file comparison further down.
    for (Contact contact : book) {
        ASSERT_TRUE(store->Add(contact).Ok());
        Contact stored;
        ASSERT_TRUE(store->Read(contact.id, stored).Ok());
        // Takes the id out of the comparison, so that only the contents decide it.
        stored.id = contact.id;
        EXPECT_EQ(stored, contact) << "through the store: " << contact.FullName();
    }
    // The whole book goes into one file, so the number and order of the contacts are checked as
    // well as their fields.
    for (ExportFormat format : {ExportFormat::CsvUtf8, ExportFormat::Vcard}) {
        std::string bytes;
        ASSERT_EQ(ExportBytes(book, format, bytes).error, FileError::None);
        const std::vector<Contact> back = Imported(format == ExportFormat::Vcard ? "b.vcf" : "b.csv", bytes);
        EXPECT_EQ(back, book) << bytes;
    }
}

TEST(ContactFields, EveryFieldHasItsOwnKeyColumnAndHeaderAndAStepThatAddsIt)
{
    // The `second` of insert is false for a value already in the set, which is how a duplicate key
    // or column shows up.
    std::set<std::string_view> keys, columns;
    for (const ContactFieldRow& field : ContactFields()) {
        SCOPED_TRACE(field.key);
        EXPECT_TRUE(keys.insert(field.key).second);
        EXPECT_TRUE(columns.insert(field.column).second);
        EXPECT_LE(field.schemaVersion, AddressStore::kSchemaVersion) << "a column no schema step adds";
        EXPECT_FALSE(field.label.empty());
        // The header our export writes must read back as this field and no other.
        const ColumnRole role = RoleOfHeader(HeaderOf({ContactField::Field, 0, &field}));
        // Compares addresses, not contents: RoleOfHeader has to point at the very row that
        // ContactFields lists.
        EXPECT_EQ(role.row, &field) << HeaderOf({ContactField::Field, 0, &field});
    }
}

TEST(ContactFields, CountryComesFromEachLayoutAndJapanIsHome)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* country;
    };
    // An empty expected country means Japan: both 日本 in the CSV and JAPAN in the vCard are dropped
    // on import, while other countries stay as written.
    const Case cases[] = {
        {"google.csv", "First Name,Last Name,Address 1 - Street,Address 1 - Country\r\nJohn,Smith,1 Main St,USA\r\n",
         "USA"},
        {"outlook.csv", "First Name,Last Name,Home Street,Home Country/Region\r\nAnn,Lee,2 High St,United Kingdom\r\n",
         "United Kingdom"},
        {"thunderbird.csv", "First Name,Last Name,Home Address,Home Country\r\nEva,Berg,Storgatan 1,Sverige\r\n",
         "Sverige"},
        {"ja.csv", "姓,名,住所,国\r\n山田,太郎,東京都,日本\r\n", ""},
        {"a.vcf",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Dupont;Marie\r\nADR;TYPE=home:;;1 rue X;Paris;;75001;France\r\n"
         "END:VCARD\r\n",
         "France"},
        {"b.vcf", "BEGIN:VCARD\r\nN:山田;花子\r\nADR:;;千代田1-1;千代田区;東京都;1000001;JAPAN\r\nEND:VCARD\r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Contact> contacts = Imported(c.name, c.bytes);
        ASSERT_EQ(contacts.size(), 1u);
        EXPECT_EQ(contacts[0].country, c.country);
    }
    for (const char* japan : {"Japan", "ＪＡＰＡＮ", "jp", "日本", "日本国", "にっぽん"})
        EXPECT_TRUE(NamesJapan(japan)) << japan;
    // The whole text has to name Japan; merely starting with the word is not enough.
    EXPECT_FALSE(NamesJapan("Japanese Garden Society"));
}

TEST(ContactFields, EveryFieldSurvivesTheStoreCsvAndVcard)
{
    Contact full;
    // Filling the contact from the table covers a new row without a change here. A new kind of
    // value with its own syntax needs a branch below, or it gets the label text and SetFieldText
    // may refuse it.
    for (const ContactFieldRow& field : ContactFields()) {
        const std::string value = field.value == FieldValue::Honorific    ? "先生"
                                  : field.value == FieldValue::PostalCode ? "1000001"
                                  : field.value == FieldValue::Date       ? "1980-02-29"
                                  : field.value == FieldValue::Lines      ? "一行目\n二行目"
                                                                          : std::string(field.label) + "の値";
        ASSERT_TRUE(SetFieldText(full, field, value)) << field.key;
    }
    // The entry without a label sits in the middle, so a format that skips or shifts empty labels
    // would be noticed.
    full.morePhones = {{"勤務先", "03-0000-0000"}, {"", "050-1111-2222"}, {"実家", "0120-000-000"}};
    full.moreEmails = {{"携帯", "m@example.jp"}};
    full.moreAddresses = {{"勤務先", "1500001", "東京都渋谷区神宮前1-1", "ビル3階", ""},
                          {"", "SW1A 1AA", "10 Downing St, London", "", "United Kingdom"}};
    // Has no name at all, so nothing on the way may depend on one.
    Contact sparse;
    sparse.company = "会社だけ";
    sparse.country = "Deutschland";
    ExpectSameThroughEveryFormat({full, sparse});
}

TEST(ContactFields, ForeignPostalCodesAreKeptAsWrittenAndJapaneseOnesAsDigits)
{
    // Digits grouped as a Japanese code lose the mark, the width and the separator, so 100-01
    // becomes 10001. 1100-053 also has seven digits, but its 4-3 grouping is not Japanese and it
    // stays as written.
    const std::pair<const char*, const char*> cases[] = {
        {"〒100-0001", "1000001"},
        {"１００－０００１", "1000001"},
        {"100 0001", "1000001"},
        {"100ー0001", "1000001"},
        {"100", "100"},
        {"100-01", "10001"},
        {" SW1A 1AA ", "SW1A 1AA"},
        {"1100-053", "1100-053"},
        {"NYC887", "NYC887"},
        {"10115", "10115"},
        {"", ""},
    };
    for (const auto& [text, kept] : cases)
        EXPECT_EQ(PostalCodeText(text), kept) << text;

    // Thunderbird writes a contact of a mailing list with only its address (e-mail-only), and
    // a feature phone one with only a number: both are imported, and have no postal address.
    const std::vector<Contact> contacts =
        Imported("tb.csv", "First Name,Last Name,Primary Email,Home Phone,Home ZipCode,Home Country\r\n"
                           ",,list@example.org,,,\r\n,,,090-1234-5678,,\r\nJohn,Smith,,,SW1A 1AA,UK\r\n");
    ASSERT_EQ(contacts.size(), 3u);
    EXPECT_EQ(contacts[0].email, "list@example.org");
    EXPECT_EQ(contacts[1].telephone, "090-1234-5678");
    EXPECT_TRUE(contacts[0].address1.empty() && contacts[0].postalCode.empty());
    EXPECT_EQ(contacts[2].postalCode, "SW1A 1AA");
    EXPECT_EQ(contacts[2].country, "UK");
    const std::vector<Contact> vcard =
        Imported("a.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nEMAIL:only@example.jp\r\nEND:VCARD\r\n");
    ASSERT_EQ(vcard.size(), 1u);
    EXPECT_EQ(vcard[0].email, "only@example.jp");
}

TEST(ContactFields, DatesReadInTheSpellingsPeopleAndProgramsUse)
{
    // Dates without a year keep the leading dashes, so --0102 becomes --01-02. Empty text reads
    // successfully as an empty date, and "(none)" keeps that apart from a failed reading.
    const std::pair<const char*, const char*> cases[] = {
        {"1980-01-02", "1980-01-02"},
        {"1980/1/2", "1980-01-02"},
        {"19800102", "1980-01-02"},
        {"１９８０年１月２日", "1980-01-02"},
        {"1980-01-02T00:00:00Z", "1980-01-02"},
        {"--0102", "--01-02"},
        {"--01-02", "--01-02"},
        {" --01-02", "--01-02"},
        {"2000-02-29", "2000-02-29"},
        {"", ""},
        {"0990-01-02", "0990-01-02"},  // reads back as itself
    };
    for (const auto& [text, iso] : cases)
        EXPECT_EQ(IsoDate(text).value_or("(none)"), iso) << text;
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, unlike 2000 above. A
    // two-digit year is refused rather than assigned to a century.
    for (const char* bad : {"1900-02-29", "1980-13-01", "1980-04-31", "soon", "80/1/2", "--13-01"})
        EXPECT_FALSE(IsoDate(bad)) << bad;
    Contact c;
    EXPECT_FALSE(SetFieldText(c, Field("honorific"), "陛下")) << "an unknown honorific does not read";
    // After the refused text the contact still has the honorific Sama.
    EXPECT_EQ(c.honorific, Honorific::Sama);
}

}  // namespace
