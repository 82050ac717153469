// ContactXML files: the book through them and back, the shapes and encodings other programs
// write, what they hold that the book does not model, and files that are not what they claim.

#include <gtest/gtest.h>

#include "HardContacts.h"
#include "address/AddressFile.h"
#include "address/ContactFields.h"
#include "address/ContactXml.h"
#include "address/TextEncoding.h"
#include "address/Vcard.h"

namespace {

constexpr const char* kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<ContactXML xmlns=\"http://www.xmlns.org/2002/ContactXML\" version=\"1.1\" "
                              "creator=\"urn:test\">\n";

// Adds only the root's end tag, on a line of its own, so a head passed in place of kHead has to
// open ContactXML itself.
std::string Document(const std::string& items, const std::string& head = kHead)
{
    return head + items + "\n</ContactXML>\n";
}

// Goes through ParseAddressBytes under the name book.xml, so the choice of format and the encoding
// step run too. The kind must be ContactXml even for damaged bytes, since the damaged-file cases
// come through here as well. problems is replaced, not added to, so a caller may pass the same one
// again.
std::vector<Contact> Read(const std::string& bytes, ImportProblems& problems)
{
    AddressFileContent content = ParseAddressBytes("book.xml", bytes);
    EXPECT_EQ(content.kind, AddressFileKind::ContactXml);
    std::vector<Contact> contacts = ContactsOf(content);
    problems = content.problems;
    return contacts;
}

std::string Export(const std::vector<Contact>& contacts, ExportFormat format = ExportFormat::ContactXml)
{
    std::string bytes;
    EXPECT_EQ(ExportBytes(contacts, format, bytes).error, FileError::None);
    return bytes;
}

// The result of FindContactField is dereferenced unchecked, so key has to be one it knows.
std::string Field(const Contact& c, std::string_view key)
{
    return FieldText(c, *FindContactField(key));
}

// A contact with every kind of value the book holds.
Contact EveryKind()
{
    Contact c;
    c.familyName = "山田";
    c.givenName = "太郎";
    c.familyReading = "やまだ";
    c.givenReading = "たろう";
    c.honorific = Honorific::Sensei;
    // The first joint name has no family name of its own; the second has one and no honorific.
    // Both must come back so, without 山田 or 様 filled in.
    c.jointNames = {{"", "花子", "", "はなこ", Honorific::Sama}, {"別姓", "一", "べっせい", "はじめ", Honorific::None}};
    c.postalCode = "1000001";
    c.address1 = "東京都千代田区千代田1-1";
    c.address2 = "メゾン千代田101";
    c.company = "表参道ソフト";
    c.department = "開発部";
    c.title = "課長";
    c.telephone = "03-1111-2222";
    c.email = "taro@example.jp";
    // A line break beside characters that are markup in XML: the memo comes back only if the
    // writer escapes them and the reader undoes it.
    c.memo = "一行目\n二行目 & <三> \"四\"";
    c.morePhones = {{"携帯", "090-1111-2222"}, {"FAX", "03-3333-4444"}, {"実家", "0120-000-000"}, {"", "000"}};
    c.moreEmails = {{"勤務先", "taro@work.example.jp"}, {"その他", "t@example.org"}};
    c.moreAddresses = {{"勤務先", "1500001", "東京都渋谷区神宮前1-1", "", ""},
                       {"", "SW1A 1AA", "10 Downing St, London", "", "United Kingdom"}};
    for (const auto& [key, value] :
         {std::pair{"telephoneLabel", "自宅"}, std::pair{"emailLabel", "自宅"}, std::pair{"addressLabel", "自宅"},
          std::pair{"birthday", "1980-01-02"}, std::pair{"nickname", "たろちゃん"},
          std::pair{"url", "https://example.jp/?a=1&b=2"}})
        KeepFieldText(c, *FindContactField(key), value);
    // The second name contains a comma and a space, so a list joined with commas and split again
    // would give three groups for two.
    c.groups = {"友人", "仕事, 取引先"};
    // operator[] creates the year's record on first use. 2025 gets two marks, mourning and a
    // received card, which the exported text must show together on one line.
    c.history[2024].sent.nengajo = true;
    c.history[2025].mourning = true;
    c.history[2025].received.kanchuMimai = true;
    // Lines in vCard syntax, with a parameter, a group prefix and angle brackets. The XML has to
    // carry them as text and give them back unchanged and in order.
    c.keptProperties = {"IMPP;X-SERVICE-TYPE=Skype:skype:taro", "item2.X-ABLabel:_$!<Anniversary>!$_"};
    return c;
}

TEST(ContactXml, TheBookComesBackTheSame)
{
    std::vector<Contact> book = hard_contacts::Book(2026);
    // A code in another spelling could differ from what comes back, so each goes through its field
    // setter first. The argument is a copy, apart from the field being rewritten.
    for (Contact& c : book)  // as every import keeps them
        SetFieldText(c, *FindContactField("postalCode"), std::string(c.postalCode));
    book.push_back(EveryKind());
    // Two contacts without a personal name follow, one known by its company and one by its mail
    // address. Neither may be dropped, and None must not come back as the 様 that a file without a
    // Suffix is read with.
    Contact company;
    company.company = "会社だけ";
    company.honorific = Honorific::Onchu;
    book.push_back(company);
    Contact mailOnly;
    mailOnly.email = "only@example.jp";
    mailOnly.honorific = Honorific::None;
    book.push_back(mailOnly);

    const std::string xml = Export(book);
    ImportProblems problems;
    const std::vector<Contact> back = Read(xml, problems);
    // gtest evaluates the streamed message only when the expectation fails, so at(0) is not
    // reached on an empty list.
    EXPECT_TRUE(problems.empty()) << "line " << problems.at(0).line << ": " << problems.at(0).detail;
    // A wrong count ends the test here, because the loop indexes back by the positions of book.
    // Order therefore counts as well as content.
    ASSERT_EQ(back.size(), book.size());
    for (size_t i = 0; i < book.size(); ++i)
        EXPECT_EQ(back[i], book[i]) << book[i].memo << "\n" << xml;
    // The year marks are our application part; a Japanese postal code is written with its hyphen.
    EXPECT_NE(xml.find("<ExtensionItem extensionType=\"Application\" name=\"hagiro:year\">2025 喪中 受=寒中見舞い"),
              std::string::npos);
    EXPECT_NE(xml.find("<AddressCode codeDomain=\"ZIP7\">100-0001</AddressCode>"), std::string::npos);
    EXPECT_NE(xml.find("<FullName pronunciation=\"やまだ たろう\">山田 太郎</FullName>"), std::string::npos);
}

// The shape of ContactXML's published example: one person with readings, a home address given as
// a whole and in its parts, an office with its department, numbers and mail of both, a web page,
// and the common extensions the card programs exchange (the honorific and a joint name) beside
// one program's own.
const char* const kContactXmlExample = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE ContactXML SYSTEM "ContactXML_01_01_20020615.dtd">
<ContactXML xmlns="http://www.xmlns.org/2002/ContactXML" version="1.1" creator="http://www.xmlconsortium.org/">
  <ContactXMLItem lastModified="2002-06-15T10:00:00+09:00">
    <PersonName>
      <PersonNameItem xml:lang="ja-JP">
        <FullName pronunciation="ヤマダ タロウ">山田 太郎</FullName>
        <FirstName pronunciation="タロウ">太郎</FirstName>
        <LastName pronunciation="ヤマダ">山田</LastName>
      </PersonNameItem>
      <PersonNameItem xml:lang="en">
        <FullName>Taro Yamada</FullName>
        <FirstName>Taro</FirstName>
        <LastName>Yamada</LastName>
      </PersonNameItem>
    </PersonName>
    <Address>
      <AddressItem locationType="Home" preference="True" xml:lang="ja-JP">
        <AddressCode codeDomain="ZIP7">140-0011</AddressCode>
        <FullAddress>東京都品川区東大井1-2-3 大井ハイツ201</FullAddress>
        <AddressLine addressLineType="Prefecture">東京都</AddressLine>
        <AddressLine addressLineType="City">品川区</AddressLine>
        <AddressLine addressLineType="Town">東大井</AddressLine>
        <AddressLine addressLineType="Street">1-2-3</AddressLine>
        <AddressLine addressLineType="Building">大井ハイツ201</AddressLine>
      </AddressItem>
      <AddressItem locationType="Office">
        <AddressCode codeDomain="ZIP7">100-0005</AddressCode>
        <FullAddress>東京都千代田区丸の内1-1-1</FullAddress>
      </AddressItem>
    </Address>
    <Occupation>
      <OccupationItem>
        <OrganizationName pronunciation="エックスエムエルコンソーシアム">XMLコンソーシアム</OrganizationName>
        <Department>仕様部会</Department>
        <JobTitle>部会長</JobTitle>
      </OccupationItem>
    </Occupation>
    <Phone>
      <PhoneItem locationType="Home" phoneDevice="Phone">03-1234-5678</PhoneItem>
      <PhoneItem locationType="Office" phoneDevice="Fax">03-1234-9999</PhoneItem>
      <PhoneItem phoneDevice="Mobile">090-1234-5678</PhoneItem>
    </Phone>
    <Email>
      <EmailItem emailType="SMTP" locationType="Office">yamada@example.co.jp</EmailItem>
      <EmailItem locationType="Others">taro@example.org</EmailItem>
    </Email>
    <Web>
      <WebItem locationType="Office">http://www.xmlconsortium.org/</WebItem>
    </Web>
    <Birthday>1970-04-01</Birthday>
    <Extension>
      <ExtensionItem extensionType="Common" name="Suffix" xml:lang="ja-JP">先生</ExtensionItem>
      <ExtensionItem extensionType="Common" name="NamesOfFamily" xml:lang="ja-JP">花子</ExtensionItem>
      <ExtensionItem extensionType="Extended" name="X-NYCardHistory">55500015505555502007</ExtensionItem>
    </Extension>
    <Note>ContactXML の例</Note>
  </ContactXMLItem>
</ContactXML>
)";

TEST(ContactXml, TheContactXmlExampleImports)
{
    ImportProblems problems;
    std::vector<Contact> contacts = Read(kContactXmlExample, problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(contacts.size(), 1u);
    const Contact& c = contacts[0];
    EXPECT_EQ(c.FullName(), "山田 太郎");
    EXPECT_EQ(c.FullReading(), "ヤマダ タロウ");
    EXPECT_EQ(c.postalCode, "1400011");
    // Prefecture, City, Town and Street are joined, 東京都 + 品川区 + 東大井 + 1-2-3, and Building becomes
    // address2. FullAddress holds the same text once more and must not be added to it.
    EXPECT_EQ(c.address1, "東京都品川区東大井1-2-3") << "the parts, the finest level the file has";
    EXPECT_EQ(c.address2, "大井ハイツ201");
    EXPECT_EQ(Field(c, "addressLabel"), "自宅");
    // The office has a FullAddress but no AddressLine, so the whole text goes to address1 and
    // address2 stays empty. Its code loses the hyphen like the main one.
    EXPECT_EQ(c.moreAddresses,
              (std::vector<PostalAddress>{{"勤務先", "1000005", "東京都千代田区丸の内1-1-1", "", ""}}));
    EXPECT_EQ(c.company, "XMLコンソーシアム");
    EXPECT_EQ(c.department, "仕様部会");
    EXPECT_EQ(c.title, "部会長");
    // The first PhoneItem fills the main number, with its label kept in a field apart; the later
    // ones go to morePhones in file order. The device decides the label before the place does: the
    // Office fax becomes FAX, not 勤務先.
    EXPECT_EQ(c.telephone, "03-1234-5678");
    EXPECT_EQ(Field(c, "telephoneLabel"), "自宅");
    EXPECT_EQ(c.morePhones, (std::vector<LabeledValue>{{"FAX", "03-1234-9999"}, {"携帯", "090-1234-5678"}}));
    EXPECT_EQ(c.email, "yamada@example.co.jp");
    EXPECT_EQ(Field(c, "emailLabel"), "勤務先");
    EXPECT_EQ(c.moreEmails, (std::vector<LabeledValue>{{"その他", "taro@example.org"}}));
    EXPECT_EQ(c.honorific, Honorific::Sensei);
    // The text 花子 has no space to split at, so it is a given name with an empty family name. Its
    // honorific is 様, not the contact's own 先生.
    EXPECT_EQ(c.jointNames, (std::vector<JointName>{{"", "花子", "", "", Honorific::Sama}}));
    EXPECT_EQ(Field(c, "url"), "http://www.xmlconsortium.org/");
    EXPECT_EQ(Field(c, "birthday"), "1970-04-01");
    EXPECT_EQ(c.memo, "ContactXML の例");
    // What the book does not model is kept as written: the English name and the other program's item.
    ASSERT_EQ(c.keptProperties.size(), 2u);
    // The honorific and the joint name are written from the contact's fields, so their xml:lang is
    // gone, while the English name and the unknown extension come out of keptProperties with their
    // attributes.
    const std::string xml = Export(contacts);
    for (const char* written : {"<PersonNameItem xml:lang=\"en\">\n        <FullName>Taro Yamada</FullName>",
                                "<ExtensionItem extensionType=\"Extended\" name=\"X-NYCardHistory\">",
                                "<EmailItem locationType=\"Others\">taro@example.org</EmailItem>",
                                "<ExtensionItem extensionType=\"Common\" name=\"Suffix\">先生</ExtensionItem>",
                                "<ExtensionItem extensionType=\"Common\" name=\"NamesOfFamily\">花子</ExtensionItem>"})
        EXPECT_NE(xml.find(written), std::string::npos) << written << "\n" << xml;
    EXPECT_EQ(Read(xml, problems), contacts);
}

// Other card programs' honorifics and joint names: taken when they say something the book holds,
// else kept as written; either way the book comes back the same through our own file.
TEST(ContactXml, CommonExtensionsOfCardProgramsRead)
{
    // kept is how many pieces should land in keptProperties. A suffix is either understood or
    // kept: 殿 gives Dono and 0 kept, while an empty one and 閣下 leave Sama and 1 kept.
    const struct {
        const char* extension;
        Honorific honorific;
        std::vector<JointName> joints;
        size_t kept;
    } cases[] = {
        {R"(<ExtensionItem extensionType="Common" name="Suffix">殿</ExtensionItem>)", Honorific::Dono, {}, 0},
        {R"(<ExtensionItem extensionType="Common" name="Suffix"></ExtensionItem>)", Honorific::Sama, {}, 1},
        {R"(<ExtensionItem extensionType="Common" name="Suffix">閣下</ExtensionItem>)", Honorific::Sama, {}, 1},
        {R"(<ExtensionItem extensionType="Common" name="NamesOfFamily">佐藤 次郎</ExtensionItem>)"
         R"(<ExtensionItem extensionType="Common" name="NamesOfFamily">花子</ExtensionItem>)",
         Honorific::Sama,
         {{"佐藤", "次郎", "", "", Honorific::Sama}, {"", "花子", "", "", Honorific::Sama}},
         0},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.extension);
        ImportProblems problems;
        // The contact is a 佐藤 too, yet the joint name 佐藤 次郎 is expected with its family part: it
        // is split at the space, and a family name equal to the contact's is not dropped.
        const std::vector<Contact> contacts =
            Read(Document("<ContactXMLItem><PersonName><PersonNameItem><FullName>佐藤 一郎</FullName>"
                          "</PersonNameItem></PersonName><Extension>" +
                          std::string(one.extension) + "</Extension></ContactXMLItem>"),
                 problems);
        EXPECT_TRUE(problems.empty());
        ASSERT_EQ(contacts.size(), 1u);
        EXPECT_EQ(contacts[0].honorific, one.honorific);
        EXPECT_EQ(contacts[0].jointNames, one.joints);
        EXPECT_EQ(contacts[0].keptProperties.size(), one.kept);
        EXPECT_EQ(Read(Export(contacts), problems), contacts);
    }
}

TEST(ContactXml, OtherProgramsElementsStayInTheirPlaceThroughVcardToo)
{
    // The prefix p is declared on the root: replace with length 0 inserts the declaration before
    // creator. q is declared on the Mark element itself. Once Mark is lifted out of the file and
    // kept, it has lost the root's declaration, so xmlns:p has to travel with it or the prefix
    // would be unbound.
    const std::string file =
        Document("<ContactXMLItem><PersonName><PersonNameItem><FullName>山本 優</FullName><LastName>山本</LastName>"
                 "<MiddleName>X</MiddleName></PersonNameItem></PersonName><PersonID>123</PersonID>"
                 "<Extension><ExtensionItem extensionType=\"Extended\" name=\"X-NYCardHistory\">2024:送</ExtensionItem>"
                 "<p:Mark xmlns:q=\"urn:q\"/></Extension></ContactXMLItem>",
                 std::string(kHead).replace(std::string(kHead).find("creator"), 0, "xmlns:p=\"urn:p\" "));
    ImportProblems problems;
    const std::vector<Contact> contacts = Read(file, problems);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].familyName, "山本");
    // The four are MiddleName, PersonID, the X-NYCardHistory item and p:Mark. They come from three
    // different parents, so each has to be kept together with its place.
    EXPECT_EQ(contacts[0].keptProperties.size(), 4u);
    const std::string xml = Export(contacts);
    for (const char* written :
         {"<MiddleName>X</MiddleName>\n      </PersonNameItem>", "<PersonID>123</PersonID>",
          "name=\"X-NYCardHistory\">2024:送</ExtensionItem>", "<p:Mark xmlns:p=\"urn:p\" xmlns:q=\"urn:q\"/>"})
        EXPECT_NE(xml.find(written), std::string::npos) << written << "\n" << xml;
    // Through a vCard file and back, they are still there and still in their places.
    ImportProblems vcardProblems;
    const std::vector<Contact> throughVcard = ContactsFromVcard(Export(contacts, ExportFormat::Vcard), vcardProblems);
    ASSERT_EQ(throughVcard.size(), 1u);
    EXPECT_EQ(throughVcard[0], contacts[0]);
    // Compared as whole text, so placement, order and indentation have to match and not only the
    // fields.
    EXPECT_EQ(Export(throughVcard), xml);
}

// The file is read in the encoding its declaration names, and the import preview names that one.
TEST(ContactXml, EachEncodingOfTheDeclarationReads)
{
    const std::string items = "<ContactXMLItem><PersonName><PersonNameItem><FullName pronunciation=\"わたなべ まい\">"
                              "渡辺 舞</FullName></PersonNameItem></PersonName></ContactXMLItem>";
    // Gives the document another encoding name: a new declaration, then kHead without its first
    // line. The string itself is still UTF-8, so each use has to convert it with FromUtf8 to the
    // encoding it names.
    auto declared = [&items](const char* name) {
        return Document(items, std::string("<?xml version=\"1.0\" encoding=\"") + name + "\"?>\n" +
                                   std::string(kHead).substr(std::string(kHead).find('\n') + 1));
    };
    // A failed conversion gives an empty file through value_or and then fails at the contact
    // count. The name UTF-16 does not settle the byte order: FF FE marks the little-endian case,
    // while the big-endian one has no mark and can be told only by its first bytes, 00 3C for the
    // opening bracket.
    const struct {
        const char* what;
        std::string bytes;
        TextEncoding encoding;
    } cases[] = {
        {"UTF-8 without a declaration", Document(items, std::string(kHead).substr(std::string(kHead).find('\n') + 1)),
         TextEncoding::Utf8},
        {"UTF-8 with its mark", std::string(kUtf8Bom) + Document(items), TextEncoding::Utf8},
        {"Shift_JIS as Windows writes it", FromUtf8(declared("Shift_JIS"), TextEncoding::Cp932).value_or(""),
         TextEncoding::Cp932},
        {"EUC-JP", FromUtf8(declared("EUC-JP"), TextEncoding::EucJp).value_or(""), TextEncoding::EucJp},
        {"UTF-16 with its mark", "\xFF\xFE" + FromUtf8(declared("UTF-16"), TextEncoding::Utf16Le).value_or(""),
         TextEncoding::Utf16Le},
        {"UTF-16 big-endian without one", FromUtf8(declared("UTF-16"), TextEncoding::Utf16Be).value_or(""),
         TextEncoding::Utf16Be},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        ImportProblems problems;
        const std::vector<Contact> contacts = Read(one.bytes, problems);
        EXPECT_TRUE(problems.empty());
        ASSERT_EQ(contacts.size(), 1u);
        EXPECT_EQ(contacts[0].FullName(), "渡辺 舞");
        EXPECT_EQ(contacts[0].FullReading(), "わたなべ まい");
        EXPECT_EQ(ParseAddressBytes("book.xml", one.bytes).encoding, one.encoding);
    }
    ImportProblems problems;
    // E9 is é in ISO-8859-1, but before an opening bracket it is not valid UTF-8, so René comes
    // out only if the declaration is followed. Dupont René is split at its space into family and
    // given name.
    const std::string latin1 = Document("<ContactXMLItem><PersonName><PersonNameItem><FullName>Dupont Ren\xE9"
                                        "</FullName></PersonNameItem></PersonName></ContactXMLItem>",
                                        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" +
                                            std::string(kHead).substr(std::string(kHead).find('\n') + 1));
    ASSERT_EQ(Read(latin1, problems).size(), 1u);
    EXPECT_EQ(Read(latin1, problems)[0].givenName, "René") << "any encoding iconv knows";
    const AddressFileContent content = ParseAddressBytes("book.xml", latin1);
    EXPECT_EQ(content.encoding, std::nullopt) << "not guessed from the bytes";
    EXPECT_EQ(content.declaredEncoding, "ISO-8859-1");
}

TEST(ContactXml, DamagedFilesSayWhatIsWrongAndImportNothing)
{
    const std::string item = "<ContactXMLItem><PersonName><PersonNameItem><FullName>山田</FullName>"
                             "</PersonNameItem></PersonName></ContactXMLItem>";
    std::string deep = Document(std::string(100, 'x'));
    for (int i = 0; i < 80; ++i)
        deep.insert(deep.find("xxx"), "<a>");
    const struct {
        const char* what;
        std::string bytes;
        ImportIssue issue;
        size_t line;
    } cases[] = {
        {"a tag left open", Document(item + "\n<ContactXMLItem><PersonName>"), ImportIssue::BadXml, 5},
        {"a misspelt end tag", Document("\n\n" + item.substr(0, 60) + "</FullNam>"), ImportIssue::BadXml, 5},
        {"cut in the middle of a character", Document(item).substr(0, 150) + "\xE5", ImportIssue::BadXml, 3},
        {"another kind of XML", "<?xml version=\"1.0\"?>\n<html><body/></html>", ImportIssue::NotContactXml, 2},
        {"an encoding nobody knows", Document(item, "<?xml version=\"1.0\" encoding=\"x-no-such\"?>\n<ContactXML>"),
         ImportIssue::UnknownCharset, 1},
        {"bytes that are not the declared Shift_JIS",
         Document(item, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<ContactXML>") + "\x81",
         ImportIssue::UnknownCharset, 1},
        {"entities that expand", "<?xml version=\"1.0\"?>\n<!DOCTYPE ContactXML [<!ENTITY a \"aaaa\">]>\n<ContactXML/>",
         ImportIssue::BadXml, 2},
        {"nested beyond any address file", deep, ImportIssue::BadXml, 3},
    };
    // Two cases end inside a character: E5 starts a three-byte one in UTF-8 and 81 a two-byte one
    // in Shift_JIS, and each is the last byte of its file.
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        ImportProblems problems;
        EXPECT_TRUE(Read(one.bytes, problems).empty());
        // One fault gives one report, and the checks below index problems[0], so the test must end
        // here if there is none.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].issue, one.issue);
        EXPECT_EQ(problems[0].line, one.line);
        EXPECT_FALSE(problems[0].detail.empty());
    }
}

TEST(ContactXml, FilesAreToldByTheirNameOrTheirContent)
{
    // The ending .dat names no format, so the first bytes have to decide.
    EXPECT_EQ(ParseAddressBytes("book.dat", kContactXmlExample).kind, AddressFileKind::ContactXml);
    EXPECT_EQ(ParseAddressBytes("book.dat", "BEGIN:VCARD\r\nEND:VCARD\r\n").kind, AddressFileKind::Vcard);
    EXPECT_EQ(ExportFormatOf("book.XML"), ExportFormat::ContactXml);
}

}  // namespace
