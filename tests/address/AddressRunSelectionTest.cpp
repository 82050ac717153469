// Choosing the contacts of a print run, and what the address side prints for a contact.
#include <gtest/gtest.h>

#include "address/AddressFromContact.h"
#include "address/AddressRunSelection.h"

namespace {

// The defaults give a contact nothing to be skipped for, so a test only has to spell out what
// makes its contact different.
Contact Person(ContactId id, std::string given, std::string group, std::string address = "東京都千代田区1-1")
{
    Contact contact;
    contact.id = id;
    contact.familyName = "山田";
    contact.givenName = std::move(given);
    contact.address1 = std::move(address);
    contact.groups = {std::move(group)};
    return contact;
}

TEST(AddressRunSelection, SkipsWithReasonsAndFiltersByGroupAndHand)
{
    // Contact 4 has an address of two spaces, which must count as no address at all.
    std::vector<Contact> book = {Person(1, "一", "友人"), Person(2, "二", "友人"), Person(3, "三", "仕事"),
                                 Person(4, "四", "友人", "  "), Person(5, "五", "友人")};
    book[1].history[2025].mourning = true;  // in mourning in 2025: no 年賀状 for 2026
    book[1].history[2025].sent.nengajo = true;
    // Contact 5 already has its 2026 card. Only the choice that sets skipSent leaves it out; the
    // other runs that reach it print it again.
    book[4].history[2026].sent.nengajo = true;
    book[0].history[2026].mourning = true;  // is about the New Year 2027
    // Contact 3 gave notice two years before the run and is still expected as Closed, so the
    // notice is not tied to the year just past as mourning is.
    book[2].history[2024].received.nengajoJimai = true;

    struct Case {
        const char* name;
        RunChoice choice;
        std::vector<ContactId> cards;
        std::vector<std::pair<ContactId, SkipReason>> skipped;
    };
    // The other choices are copies of this one, so a case differs from the plain run only in what
    // is changed after the copy.
    RunChoice all{2026};
    RunChoice keepMourning = all;
    // This lifts the Closed reason as well as Mourning: contacts 2 and 3 both move to the cards,
    // while 4 stays out for want of an address.
    keepMourning.skipMourning = false;
    RunChoice friendsNotSent = all;
    // Contact 3 belongs to another group and must appear in neither list. A filter drops contacts
    // silently; only those inside the choice get a reason.
    friendsNotSent.group = "友人";
    friendsNotSent.skipSent = true;
    RunChoice byHand = all;
    // Picking by hand narrows the run but overrides no reason, so both picked contacts end up
    // skipped and no card is left.
    byHand.picked = std::set<ContactId>{2, 3};
    RunChoice kanchu = all;
    kanchu.kind = CardKind::KanchuMimai;
    RunChoice ownMourning = all;
    ownMourning.kind = CardKind::MochuHagaki;
    const Case cases[] = {
        {"everyone", all, {1, 5}, {{2, SkipReason::Mourning}, {3, SkipReason::Closed}, {4, SkipReason::NoAddress}}},
        {"mourning kept", keepMourning, {1, 2, 3, 5}, {{4, SkipReason::NoAddress}}},
        {"friends not sent",
         friendsNotSent,
         {1},
         {{2, SkipReason::Mourning}, {4, SkipReason::NoAddress}, {5, SkipReason::AlreadySent}}},
        {"by hand", byHand, {}, {{2, SkipReason::Mourning}, {3, SkipReason::Closed}}},
        {"寒中見舞い reach the mourning", kanchu, {1, 2, 3, 5}, {{4, SkipReason::NoAddress}}},
        {"our 喪中はがき go where 年賀状 would",
         ownMourning,
         {1, 5},
         {{2, SkipReason::Mourning}, {3, SkipReason::Closed}, {4, SkipReason::NoAddress}}},
    };
    for (const Case& c : cases) {
        // Both lists are compared as vectors, so the order of the book has to be kept in each.
        const RunSelection selection = SelectForRun(book, c.choice);
        std::vector<ContactId> cards;
        for (const Contact& contact : selection.cards)
            cards.push_back(contact.id);
        std::vector<std::pair<ContactId, SkipReason>> skipped;
        for (const SkippedContact& entry : selection.skipped)
            skipped.emplace_back(entry.contact.id, entry.reason);
        EXPECT_EQ(cards, c.cards) << c.name;
        EXPECT_EQ(skipped, c.skipped) << c.name;
    }

    const Contact sent = MarkedSent(book[0], 2026, CardKind::Nengajo);
    EXPECT_TRUE(sent.Year(2026).sent.nengajo);
    EXPECT_TRUE(sent.Year(2026).mourning) << "the rest of the history stays";
}

TEST(AddressFromContact, EveryFieldTheCardPrints)
{
    Contact contact = Person(1, "太郎", "仕事");
    contact.honorific = Honorific::Sensei;
    // The first joint name has no family name and must stay that way, not be filled with the
    // contact's own.
    contact.jointNames = {{"", "花子", "", "", Honorific::Sama}, {"佐藤", "健", "", "", Honorific::Kun}};
    contact.postalCode = "1000001";
    contact.address2 = "ビル1F";
    contact.company = "会社";
    contact.department = "部";
    contact.title = "部長";
    const AddressRecipient recipient = RecipientOf(contact);
    EXPECT_EQ(recipient.person.honorific, "先生");
    ASSERT_EQ(recipient.joint.size(), 2u);
    EXPECT_EQ(recipient.joint[0].family, "");
    EXPECT_EQ(recipient.joint[1].family, "佐藤");
    EXPECT_EQ(recipient.joint[1].honorific, "くん");
    EXPECT_EQ(recipient.postalCode, "1000001");
    EXPECT_EQ(recipient.address2, "ビル1F");
    EXPECT_EQ(recipient.company + recipient.department + recipient.title, "会社部部長");
}

}  // namespace
