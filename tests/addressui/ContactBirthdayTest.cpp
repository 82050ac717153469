// The birthday, added through the field table: vCard BDAY, Google's Birthday column, a date
// field in the form, and search.

#include <QApplication>
#include <QDateEdit>

#include <gtest/gtest.h>

#include "address/AddressFile.h"
#include "address/ContactFields.h"
#include "address/ContactSearch.h"
#include "addressui/ContactForm.h"

namespace {

// Imported is for input that must read cleanly: an error or a reported problem fails the test,
// with name in the message. Input that is meant to be faulty has to go to ParseAddressBytes
// directly, as the bad.csv check further down does.
std::vector<Contact> Imported(const std::string& name, const std::string& bytes)
{
    AddressFileContent content = ParseAddressBytes(name, bytes);
    EXPECT_EQ(content.error, FileError::None) << content.detail;
    std::vector<Contact> contacts = ContactsOf(content);
    EXPECT_TRUE(content.problems.empty()) << name;
    return contacts;
}

// Reads the field through the field table, the way the rest of the program would look it up by
// key. The lookup result is dereferenced unchecked, so the key must exist in the table.
std::string Birthday(const Contact& c)
{
    return FieldText(c, *FindContactField("birthday"));
}

TEST(ContactBirthday, ReadFromVcardAndGoogleCsvAndWrittenBackTheSame)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* birthday;
    };
    // The expected text is one form for every source: 19800229 becomes 1980-02-29, a real day
    // because 1980 is a leap year, and --0704 becomes --07-04. The last row also has a space
    // before --05-06, which must not end up in the value.
    const Case cases[] = {
        // iPhone and Android write the extended form in vCard 3.0, Thunderbird the basic one in 4.0.
        {"iphone.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nN:佐藤;一郎\r\nBDAY;VALUE=date:1975-12-31\r\nEND:VCARD\r\n",
         "1975-12-31"},
        {"tb.vcf", "BEGIN:VCARD\r\nVERSION:4.0\r\nN:佐藤;次郎\r\nBDAY:19800229\r\nEND:VCARD\r\n", "1980-02-29"},
        {"noyear.vcf", "BEGIN:VCARD\r\nVERSION:4.0\r\nN:佐藤;三郎\r\nBDAY:--0704\r\nEND:VCARD\r\n", "--07-04"},
        // Google Contacts: the ISO date, or --MM-DD when the user gave no year.
        {"google.csv", "First Name,Last Name,Birthday\r\n花子,鈴木,1990-05-06\r\n", "1990-05-06"},
        {"google2.csv", "First Name,Last Name,Birthday\r\n花子,鈴木, --05-06\r\n", "--05-06"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Contact> contacts = Imported(c.name, c.bytes);
        ASSERT_EQ(contacts.size(), 1u);
        EXPECT_EQ(Birthday(contacts[0]), c.birthday);
        // The round trip compares whole contacts, not only the birthday, so a name changed by
        // writing or reading fails here too.
        for (ExportFormat format : {ExportFormat::Vcard, ExportFormat::CsvUtf8}) {
            std::string bytes;
            ASSERT_EQ(ExportBytes(contacts, format, bytes).error, FileError::None);
            EXPECT_EQ(Imported(format == ExportFormat::Vcard ? "x.vcf" : "x.csv", bytes), contacts) << bytes;
        }
    }
    std::string vcard;
    // The input has 1975-12-31 with dashes, but the export is expected in the basic form,
    // 19751231, whatever form was read.
    ExportBytes(Imported("tb.vcf", cases[0].bytes), ExportFormat::Vcard, vcard);
    EXPECT_NE(vcard.find("BDAY:19751231\r\n"), std::string::npos) << vcard;

    // February 1980 had 29 days, so the 30th must be refused. Only the value is dropped: the
    // contact itself still arrives, with an empty birthday and one problem recorded.
    AddressFileContent bad = ParseAddressBytes("bad.csv", "First Name,Birthday\r\n太郎,1980-02-30\r\n");
    const std::vector<Contact> contacts = ContactsOf(bad);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(Birthday(contacts[0]), "");
    ASSERT_EQ(bad.problems.size(), 1u) << "a day that does not exist is reported, not stored";
    EXPECT_EQ(bad.problems[0].issue, ImportIssue::BadValue);
}

TEST(ContactBirthday, SearchFindsItAndTheFormEditsItAsADate)
{
    Contact c;
    c.familyName = "高橋";
    // Slashes and single digits are accepted on input. The search for 1985-04 below can only match
    // if 1985/4/1 is found in its padded form, and the empty second contact must stay out of the
    // result, leaving index 0 alone.
    ASSERT_TRUE(SetFieldText(c, *FindContactField("birthday"), "1985/4/1"));
    const std::vector<Contact> book = {c, Contact{}};
    EXPECT_EQ(ContactSearch(book).Matches({"1985-04"}), std::vector<size_t>{0});

    ContactForm form;
    form.SetContact(c);
    auto* date = form.findChild<QDateEdit*>("birthday");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->date(), QDate(1985, 4, 1));
    date->setDate(QDate(1986, 5, 2));
    EXPECT_EQ(Birthday(form.Edited()), "1986-05-02");

    // A QDate needs a year, so the date field cannot hold --12-24 as it is. The form has to hand
    // the text back unchanged when the user has not touched it.
    Contact noYear = c;
    ASSERT_TRUE(SetFieldText(noYear, *FindContactField("birthday"), "--12-24"));
    form.SetContact(noYear);
    EXPECT_EQ(Birthday(form.Edited()), "--12-24") << "a day without its year is kept as it was";
    // The same form has just shown two other birthdays, so this also checks that nothing of them
    // is left behind for a contact without one.
    form.SetContact(Contact{});
    EXPECT_EQ(Birthday(form.Edited()), "") << "no birthday stays none";
}

}  // namespace
