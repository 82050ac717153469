// The form's other numbers, e-mail addresses and postal addresses, through the real widgets.

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "address/ContactFields.h"
#include "addressui/ContactForm.h"

namespace {

// One contact with something in each list: the address used on the cards sits in the contact's own
// fields with its label kept as field text, while the other address is an entry of moreAddresses.
// The kept property stands for data that the form has no widget for.
Contact TwoAddresses()
{
    Contact c;
    c.familyName = "山田";
    c.postalCode = "1500001";
    c.address1 = "東京都渋谷区神宮前1-1";
    KeepFieldText(c, *FindContactField("addressLabel"), "勤務先");
    c.telephone = "090-1111-2222";
    c.morePhones = {{"勤務先", "03-1111-2222"}};
    c.moreEmails = {{"", "b@example.jp"}};
    c.moreAddresses = {{"自宅", "1000001", "東京都千代田区千代田1-1", "2階", ""}};
    c.keptProperties = {"X-HOBBY:山歩き"};
    return c;
}

TEST(ContactListsEditor, ShowsEditsAndKeepsEveryListAndMovesTheCardsToAnotherAddress)
{
    ContactForm form;
    const Contact contact = TwoAddresses();
    form.SetContact(contact);
    EXPECT_EQ(form.Edited(), contact) << "nothing lost by showing it, the lines the form does not show included";

    auto* values = form.findChild<QTableWidget*>("moreValues");
    ASSERT_TRUE(values);
    // Phones and e-mail addresses share this table: one of each gives two rows. The added phone
    // therefore lands in row 2, below the e-mail row, and must still come back as the second entry
    // of morePhones.
    ASSERT_EQ(values->rowCount(), 2);
    QTest::mouseClick(form.findChild<QPushButton*>("addPhone"), Qt::LeftButton);
    values->item(2, 1)->setText("FAX");
    values->item(2, 2)->setText("03-9999-0000");
    EXPECT_EQ(form.Edited().morePhones,
              (std::vector<LabeledValue>{{"勤務先", "03-1111-2222"}, {"FAX", "03-9999-0000"}}));

    auto* addresses = form.findChild<QTableWidget*>("moreAddresses");
    ASSERT_TRUE(addresses);
    // The row has to be current before the button is pressed, since that is how the form knows
    // which address is meant.
    addresses->setCurrentCell(0, 2);
    QTest::mouseClick(form.findChild<QPushButton*>("chooseCardAddress"), Qt::LeftButton);
    // The two addresses trade places. The chosen one fills the card fields along with its label,
    // and the former card address takes its place in the list under 勤務先, so the list still has one
    // entry and no address is lost.
    const Contact moved = form.Edited();
    EXPECT_EQ(moved.address1, "東京都千代田区千代田1-1") << "the home address now goes on the cards";
    EXPECT_EQ(moved.address2, "2階");
    EXPECT_EQ(FieldText(moved, *FindContactField("addressLabel")), "自宅");
    EXPECT_EQ(moved.moreAddresses,
              (std::vector<PostalAddress>{{"勤務先", "1500001", "東京都渋谷区神宮前1-1", "", ""}}));
    EXPECT_EQ(moved.morePhones.size(), 2u) << "the edit before the move stays";
}

}  // namespace
