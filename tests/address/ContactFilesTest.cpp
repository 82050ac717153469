// Contact files in the shapes other programs write them, each read, written by us and read again.

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "address/AddressStore.h"

#include "address/AddressFile.h"
#include "address/ContactFields.h"
#include "address/TextEncoding.h"

namespace {

// Turns UTF-8 test text into the bytes of a file, with a byte order mark if asked. Every encoding
// but UTF-16 LE would get the big-endian mark, so `mark` makes sense only for the two UTF-16
// encodings. Text that cannot be converted fails the test and yields no body.
std::string Encoded(const std::string& utf8, TextEncoding encoding, bool mark)
{
    std::optional<std::string> bytes = FromUtf8(utf8, encoding);
    EXPECT_TRUE(bytes) << utf8;
    const std::string bom = encoding == TextEncoding::Utf16Le ? "\xFF\xFE" : "\xFE\xFF";
    return (mark ? bom : "") + bytes.value_or("");
}

Contact Person(std::string family, std::string given, std::string familyReading = {}, std::string givenReading = {})
{
    Contact c;
    c.familyName = std::move(family);
    c.givenName = std::move(given);
    c.familyReading = std::move(familyReading);
    c.givenReading = std::move(givenReading);
    return c;
}

// Sets a field through its table row. The key must exist, since the lookup result is dereferenced
// unchecked.
void SetLabel(Contact& c, std::string_view key, const char* label)
{
    KeepFieldText(c, *FindContactField(key), label);
}

// One sample file and the contact it should become. The extension in `name` matches the format of
// `bytes`, and `expected` carries no id because nothing here has been stored.
struct FileCase {
    const char* program;  // who writes this shape
    const char* name;
    std::string bytes;
    Contact expected;
};

// Each block has its own scope, so `c` starts empty every time and nothing leaks from one case
// into the next.
std::vector<FileCase> Cases()
{
    std::vector<FileCase> cases;
    {
        Contact c = Person("山田", "花子", "やまだ", "はなこ");
        c.telephone = "090-1111-2222";
        // The file says only TYPE=CELL; the reader has to turn that into the book's Japanese
        // label.
        SetLabel(c, "telephoneLabel", "携帯");
        cases.push_back({"Windows programs saving vCard as Unicode (UTF-16 LE with its mark)", "utf16.vcf",
                         Encoded("BEGIN:VCARD\r\nVERSION:3.0\r\nN:山田;花子;;;\r\nX-PHONETIC-LAST-NAME:やまだ\r\n"
                                 "X-PHONETIC-FIRST-NAME:はなこ\r\nTEL;TYPE=CELL:090-1111-2222\r\nEND:VCARD\r\n",
                                 TextEncoding::Utf16Le, true),
                         c});
    }
    {
        Contact c = Person("佐藤", "健");
        c.email = "ken@example.jp";
        // With no mark to go by, the byte order has to come from the content: in big-endian UTF-16
        // the B of BEGIN is 00 42.
        cases.push_back({"the same without the mark, big-endian", "be.vcf",
                         Encoded("BEGIN:VCARD\r\nVERSION:3.0\r\nN:佐藤;健\r\nEMAIL:ken@example.jp\r\nEND:VCARD\r\n",
                                 TextEncoding::Utf16Be, false),
                         c});
    }
    {
        Contact c = Person("Iksi", "Jürgen");
        c.memo = "Café";
        // In windows-1252 the byte FC is ü and E9 is é. For the note, quoted-printable has to be
        // undone first, giving the byte E9, and only then can the charset be applied.
        cases.push_back({"The Bat!: vCard 2.1 in windows-1252, declared on each property", "thebat.vcf",
                         "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=windows-1252:Iksi;J\xFCrgen\r\n"
                         "NOTE;CHARSET=windows-1252;ENCODING=QUOTED-PRINTABLE:Caf=E9\r\nEND:VCARD\r\n",
                         c});
    }
    {
        Contact c = Person("長谷川", "あかり");
        c.address1 = "東京都千代田区千代田1-1";
        // The fold cuts り (E3 82 8A) and 都 (E9 83 BD) after their second byte. Lines must
        // therefore be joined as bytes before anything is decoded as UTF-8. ADR lists street, city
        // and region, while a Japanese address is put together the other way round, from 東京都 down
        // to 千代田1-1.
        cases.push_back({"ownCloud: folded inside a UTF-8 character", "owncloud.vcf",
                         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:長谷川;あか\xE3\x82\r\n \x8A;;;\r\n"
                         "ADR:;;千代田1-1;千代田区;東京\xE9\x83\r\n \xBD;;\r\nEND:VCARD\r\n",
                         c});
    }
    {
        Contact c = Person("安藤", "露伊土", "あんどう", "ろいど");
        // The semicolon inside the quotes separates the two readings. It must not be taken for the
        // start of another parameter, nor the quoted text for part of the name.
        cases.push_back({"Android: both readings in SORT-AS, separated by a semicolon", "android.vcf",
                         "BEGIN:VCARD\r\nVERSION:4.0\r\nN;SORT-AS=\"あんどう;ろいど\":安藤;露伊土;;;\r\nEND:VCARD\r\n",
                         c});
    }
    {
        Contact c = Person("鈴木", "一郎");
        c.telephone = "090-3333-4444";
        SetLabel(c, "telephoneLabel", "携帯");
        // Nothing in the file names the encoding, so the reader has to recognise Shift-JIS from
        // the bytes. The phone type is also bare, CELL instead of TYPE=CELL, as vCard 2.1 allows.
        cases.push_back({"Japanese feature phones: vCard 2.1 in Shift-JIS with no charset", "phone.vcf",
                         "BEGIN:VCARD\r\nVERSION:2.1\r\nN:\x97\xE9\x96\xD8;\x88\xEA\x98\x59\r\n"
                         "TEL;CELL:090-3333-4444\r\nEND:VCARD\r\n",
                         c});
    }
    {
        Contact c = Person("高橋", "美咲", "たかはし", "みさき");
        c.postalCode = "1000001";
        c.address1 = "東京都千代田区千代田1-1";
        c.company = "表参道ソフト";
        c.telephone = "03-1234-5678";
        SetLabel(c, "telephoneLabel", "自宅");
        c.email = "misaki@example.jp";
        c.address2 = "メゾン千代田101";
        c.fields["url"] = "https://example.jp/misaki";
        // The office columns come first in the file, yet the home address is expected as the main
        // one and the office goes to the list of further addresses. The home country 日本 leaves
        // `country` empty.
        c.moreAddresses.push_back({"勤務先", "1500001", "東京都渋谷区神宮前1-1", "表参道ビル3F", ""});
        // The header names as Outlook writes them in Japanese, in its order (the columns we do not
        // read left out).
        const std::string csv =
            "名,姓,会社名,番地 (会社),住所 2 (会社),市町村 (会社),都道府県 (会社),郵便番号 (会社),"
            "番地 (自宅),住所 2 (自宅),市町村 (自宅),都道府県 (自宅),郵便番号 (自宅),国 (自宅)/地域,"
            "自宅電話,Web ページ,姓フリガナ,電子メール アドレス,名前フリガナ\r\n"
            "美咲,高橋,表参道ソフト,神宮前1-1,表参道ビル3F,渋谷区,東京都,150-0001,"
            "千代田1-1,メゾン千代田101,千代田区,東京都,100-0001,日本,"
            "03-1234-5678,https://example.jp/misaki,たかはし,misaki@example.jp,みさき\r\n";
        // If the text could not be converted, the bytes would be empty and the case would fail
        // when it is read.
        cases.push_back(
            {"Outlook in Japanese: CP932", "outlook.csv", FromUtf8(csv, TextEncoding::Cp932).value_or(""), c});
    }
    {
        Contact c = Person("Smith", "John");
        c.postalCode = "SW1A 1AA";
        // A foreign address keeps the street first and is joined with a comma, unlike the Japanese
        // ones above.
        c.address1 = "10 Downing St, London";
        c.country = "United Kingdom";
        c.telephone = "+44 20 7946 0000";
        SetLabel(c, "telephoneLabel", "自宅");
        c.email = "john@example.org";
        const std::string csv = "First Name,Last Name,Display Name,Nickname,Primary Email,Home Phone,Home Address,"
                                "Home City,Home ZipCode,Home Country\r\n"
                                "John,Smith,John Smith,,john@example.org,+44 20 7946 0000,10 Downing St,London,"
                                "SW1A 1AA,United Kingdom\r\n";
        cases.push_back({"Thunderbird, saved as Unicode (UTF-16 LE with its mark)", "thunderbird.csv",
                         Encoded(csv, TextEncoding::Utf16Le, true), c});
    }
    {
        Contact c;
        c.email = "only@example.jp";
        // FN and N are present but empty. The contact must still be imported on the strength of
        // its e-mail address, and the empty properties must not be reported as problems.
        cases.push_back({"Gmail: someone saved with only an e-mail address", "gmail.vcf",
                         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:\r\nN:;;;;\r\nEMAIL;TYPE=INTERNET:only@example.jp\r\n"
                         "END:VCARD\r\n",
                         c});
    }
    return cases;
}

TEST(ContactFiles, EachProgramsShapeReadsWholeAndComesBackTheSame)
{
    for (const FileCase& file : Cases()) {
        SCOPED_TRACE(file.program);
        AddressFileContent content = ParseAddressBytes(file.name, file.bytes);
        ASSERT_EQ(content.error, FileError::None) << content.detail;
        const std::vector<Contact> contacts = ContactsOf(content);
        // The message is evaluated only when the check fails, so at(0) is never called on an empty
        // list. The check comes after ContactsOf so that it covers both steps of the import.
        EXPECT_TRUE(content.problems.empty()) << static_cast<int>(content.problems.at(0).issue);
        ASSERT_EQ(contacts.size(), 1u);
        // Goes field by field, so that a failure names the key instead of printing two whole
        // contacts.
        for (const ContactFieldRow& field : ContactFields())
            EXPECT_EQ(FieldText(contacts[0], field), FieldText(file.expected, field)) << field.key;
        // Compares the second reading with the first as whole contacts, so whatever the first
        // reading kept must survive our own export.
        for (ExportFormat format : {ExportFormat::Vcard, ExportFormat::CsvUtf8}) {
            std::string bytes;
            ASSERT_EQ(ExportBytes(contacts, format, bytes).error, FileError::None);
            AddressFileContent again = ParseAddressBytes(format == ExportFormat::Vcard ? "a.vcf" : "a.csv", bytes);
            EXPECT_EQ(ContactsOf(again), contacts) << bytes;
        }
    }
}

// What an iPhone exports (vCard 3.0) beyond what the book models: each such line must come back
// exactly, also after the book has stored the contact.
const char* const kIphoneExtras[] = {
    "PRODID:-//Apple Inc.//iPhone OS 17.0//EN",
    "URL;TYPE=WORK:https://example.jp/office",  // a second web address: the book holds one
    "IMPP;X-SERVICE-TYPE=Skype:skype:taro",
    "X-SOCIALPROFILE;type=twitter:https://twitter.com/taro",
    "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAD/"
    "2wBDAAgGBgcGBQgHBwcJCQgKDBQNDAsLDBkSEw8UHRofHh0aHBwgJC4nICIsIxwcKDcpLDAxNDQ0Hyc5PTgyPC4zNDL/",
    "item2.X-ABDATE;type=pref:2010-06-01",
    "item2.X-ABLabel:_$!<Anniversary>!$_",
    "X-HOBBY;CHARSET=UTF-8:山歩き",
    "UID:5E3F2C1A-0000-4000-8000-000000000001",
};

// Builds a card that mixes properties the book models with the extras above. `photo` goes in just
// before END:VCARD and must be a complete line with its own line end. The work address stands
// before the home one on purpose: the order in the file must not decide which goes on the cards.
std::string IphoneCard(const std::string& photo = {})
{
    std::string card = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:山田;太郎;;;\r\nFN:山田 太郎\r\nTEL;TYPE=CELL:090-1111-2222\r\n"
                       "EMAIL;TYPE=HOME:taro@example.jp\r\nADR;TYPE=WORK:;;1 Main St;Springfield;;12345;USA\r\n"
                       "ADR;TYPE=HOME:;;千代田1-1;千代田区;東京都;100-0001;\r\nTEL;TYPE=WORK:03-0000-0000\r\n"
                       "EMAIL;TYPE=WORK:taro.work@example.jp\r\nURL:https://example.jp/taro\r\n";
    for (const char* line : kIphoneExtras)
        card += std::string(line) + "\r\n";
    return card + photo + "END:VCARD\r\n";
}

// Undoes line folding by removing each line break together with the one space after it, three
// characters in all. A fold that continues with a tab is left as it is.
std::string Unfolded(std::string text)
{
    for (size_t at; (at = text.find("\r\n ")) != std::string::npos;)
        text.erase(at, 3);
    return text;
}

TEST(ContactFiles, PropertiesWeDoNotModelComeBackUnchangedThroughTheBook)
{
    AddressFileContent content = ParseAddressBytes("iphone.vcf", IphoneCard());
    std::vector<Contact> contacts = ContactsOf(content);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_TRUE(content.problems.empty());
    EXPECT_EQ(contacts[0].telephone, "090-1111-2222");
    // The first number becomes the main one and the later one goes to the list, labelled from
    // TYPE=WORK.
    EXPECT_EQ(contacts[0].morePhones, (std::vector<LabeledValue>{{"勤務先", "03-0000-0000"}}));
    EXPECT_EQ(contacts[0].moreEmails, (std::vector<LabeledValue>{{"勤務先", "taro.work@example.jp"}}));
    // The empty region between Springfield and 12345 leaves no stray comma in the joined address.
    EXPECT_EQ(contacts[0].moreAddresses,
              (std::vector<PostalAddress>{{"勤務先", "12345", "1 Main St, Springfield", "", "USA"}}));
    // The label belongs to the address chosen for the cards, here the home one although it comes
    // second.
    EXPECT_EQ(FieldText(contacts[0], *FindContactField("addressLabel")), "自宅");
    EXPECT_EQ(FieldText(contacts[0], *FindContactField("url")), "https://example.jp/taro");

    TempFolder folder;
    StoreStatus status;
    auto store = AddressStore::Open(folder / "book.sqlite3", BookAccess::CreateIfMissing, status);
    ASSERT_TRUE(store) << status.detail;
    ImportCounts counts;
    ASSERT_TRUE(store->Import(contacts, DuplicatePolicy::KeepBoth, counts).Ok());
    // Reads the contact back from the store, so the export below works from what the book kept and
    // not from the contact still in memory.
    std::vector<Contact> stored;
    ASSERT_TRUE(store->ReadAll(stored).Ok());

    std::string exported;
    ASSERT_EQ(ExportBytes(stored, ExportFormat::Vcard, exported).error, FileError::None);
    // Long lines such as PHOTO may be folded in the export, so they have to be joined before they
    // can be compared with the originals.
    const std::string lines = Unfolded(exported);
    // Looks for each line with a line break on both sides, so a lost group prefix, a changed
    // parameter or extra text at the end counts as a difference.
    for (const char* line : kIphoneExtras)
        EXPECT_NE(lines.find(std::string("\r\n") + line + "\r\n"), std::string::npos) << line;
    AddressFileContent again = ParseAddressBytes("again.vcf", exported);
    std::vector<Contact> back = ContactsOf(again);
    ASSERT_EQ(back.size(), 1u);
    // The contact read from the file does not have the id the store gave, and equality takes the
    // id into account.
    back[0].id = stored[0].id;
    EXPECT_EQ(back[0], stored[0]);
}

TEST(ContactFiles, APropertyTooLargeToKeepIsNamedWithItsContact)
{
    // 5u << 20 is 5,242,880 characters, which at 1,048,576 to the megabyte is the 5.0 MB expected
    // below. The few bytes of the property's name do not show at one decimal.
    const std::string photo = "PHOTO;ENCODING=b;TYPE=JPEG:" + std::string(5u << 20, 'A') + "\r\n";
    AddressFileContent content = ParseAddressBytes("big.vcf", IphoneCard(photo));
    const std::vector<Contact> contacts = ContactsOf(content);
    ASSERT_EQ(contacts.size(), 1u) << "the rest of the contact is imported";
    ASSERT_EQ(content.problems.size(), 1u);
    EXPECT_EQ(content.problems[0].issue, ImportIssue::NotKept);
    // The detail names the contact, the property and its size, so the user can tell which card
    // lost what.
    EXPECT_EQ(content.problems[0].detail, "山田 太郎: PHOTO (5.0 MB)");
    // The small PHOTO among the extras is still kept: size decides, not the kind of property.
    EXPECT_EQ(contacts[0].keptProperties.size(), std::size(kIphoneExtras));
}

TEST(ContactFiles, EveryNumberMailAndAddressOfARowIsKeptWithItsLabel)
{
    // Google Contacts writes numbered columns, several values of one kind in a cell, and puts the
    // office first when the user added it first; Outlook gives each kind its own column.
    const std::string google =
        "First Name,Last Name,Phone 1 - Label,Phone 1 - Value,Phone 2 - Label,Phone 2 - Value,E-mail 1 - Label,"
        "E-mail 1 - Value,Address 1 - Label,Address 1 - Street,Address 1 - City,Address 1 - Region,"
        "Address 1 - Postal Code,Address 2 - Label,Address 2 - Street,Address 2 - City,Address 2 - Region,"
        "Address 2 - Postal Code,Website 1 - Value\r\n"
        "太郎,山田,Mobile,090-1111-2222,Work,03-1111-2222 ::: 03-3333-4444,Home,a@example.jp ::: b@example.jp,"
        "Work,神宮前1-1,渋谷区,東京都,150-0001,Home,千代田1-1,千代田区,東京都,100-0001,https://example.jp\r\n";
    AddressFileContent content = ParseAddressBytes("google.csv", google);
    std::vector<Contact> contacts = ContactsOf(content);
    ASSERT_EQ(contacts.size(), 1u);
    const Contact& c = contacts[0];
    EXPECT_EQ(c.telephone, "090-1111-2222");
    EXPECT_EQ(FieldText(c, *FindContactField("telephoneLabel")), "携帯");
    // Both numbers of the second phone cell get that cell's label, so 勤務先 appears twice.
    EXPECT_EQ(c.morePhones, (std::vector<LabeledValue>{{"勤務先", "03-1111-2222"}, {"勤務先", "03-3333-4444"}}));
    EXPECT_EQ(c.email, "a@example.jp");
    // The first mail of the cell becomes the main one; the second moves to the list and takes the
    // label Home with it.
    EXPECT_EQ(c.moreEmails, (std::vector<LabeledValue>{{"自宅", "b@example.jp"}}));
    EXPECT_EQ(c.address1, "東京都千代田区千代田1-1") << "the home address goes on the cards";
    EXPECT_EQ(c.postalCode, "1000001");
    EXPECT_EQ(c.moreAddresses, (std::vector<PostalAddress>{{"勤務先", "1500001", "東京都渋谷区神宮前1-1", "", ""}}));
    EXPECT_EQ(FieldText(c, *FindContactField("url")), "https://example.jp");
    EXPECT_TRUE(content.problems.empty());

    // These columns have no label cells, so the labels have to come from the headers: Mobile Phone
    // gives 携帯 and Business Phone gives 勤務先.
    const std::string outlook = "First Name,Last Name,Home Phone,Mobile Phone,Business Phone,Business Street,"
                                "Business City,Business Postal Code\r\n"
                                "花子,鈴木,03-1,090-2,03-3,1 Main St,Springfield,12345\r\n";
    AddressFileContent fromOutlook = ParseAddressBytes("outlook.csv", outlook);
    const std::vector<Contact> suzuki = ContactsOf(fromOutlook);
    ASSERT_EQ(suzuki.size(), 1u);
    EXPECT_EQ(suzuki[0].telephone, "03-1");
    EXPECT_EQ(suzuki[0].morePhones, (std::vector<LabeledValue>{{"携帯", "090-2"}, {"勤務先", "03-3"}}));
    EXPECT_EQ(suzuki[0].postalCode, "12345") << "the only address goes on the cards";
    // With no home address the office one moves up to the cards, and its label has to say so.
    EXPECT_EQ(FieldText(suzuki[0], *FindContactField("addressLabel")), "勤務先");

    // Sends the Google contact through both of our formats. The lists must come back in the same
    // order with their labels, because whole contacts are compared.
    for (ExportFormat format : {ExportFormat::Vcard, ExportFormat::CsvUtf8}) {
        std::string bytes;
        ASSERT_EQ(ExportBytes(contacts, format, bytes).error, FileError::None);
        AddressFileContent again = ParseAddressBytes(format == ExportFormat::Vcard ? "a.vcf" : "a.csv", bytes);
        EXPECT_EQ(ContactsOf(again), contacts) << bytes;
        // Our own export must not contain anything that our own import reports as a problem.
        EXPECT_TRUE(again.problems.empty());
    }
}

}  // namespace
