// The sync plan from the book's contacts, the items of the last sync and the server's cards.
#include <gtest/gtest.h>

#include "address/ContactUid.h"
#include "address/SyncPlan.h"

namespace {

// The uid ties a contact to its card on the server, while the id is the book's own. An id of 0 is
// used below for a contact the book does not hold yet.
Contact Person(ContactId id, const std::string& uid, const std::string& family, const std::string& given)
{
    Contact c;
    c.id = id;
    c.familyName = family;
    c.givenName = given;
    c.postalCode = "1000001";
    c.address1 = "東京都千代田区千代田1-1";
    SetContactUid(c, uid);
    return c;
}

// The item and the server's card of a contact the last sync left agreed on.
SyncItem Agreed(const Contact& c)
{
    // The etag's quotes are part of its value. The path comes from the uid: urn:uuid:a gives
    // /book/urn:uuid:a.vcf.
    return {ContactUid(c), "/book/" + ContactUid(c) + ".vcf", "\"1\"", SyncVcardOf(c)};
}
// The etag equals the item's, so no card text needs to be supplied.
RemoteCard Unchanged(const SyncItem& item)
{
    return {item.href, item.etag, std::nullopt};
}
// The server's side after an edit: the same href, but etag "2" in place of "1" and the new card
// along with it.
RemoteCard Changed(const SyncItem& item, const Contact& now)
{
    return {item.href, "\"2\"", SyncVcardOf(now)};
}

// With no items from an earlier sync, a contact on one side only counts as new there, not as
// deleted on the other.
TEST(SyncPlanTest, FirstSyncUploadsTheBookAndTakesTheServersCards)
{
    const Contact ours = Person(1, "urn:uuid:ours", "山田", "太郎");
    const Contact theirs = Person(0, "urn:uuid:theirs", "佐藤", "花子");
    const SyncPlan plan = PlanSync({ours}, {}, {{"/book/theirs.vcf", "\"7\"", SyncVcardOf(theirs)}});
    ASSERT_EQ(plan.puts.size(), 1u);
    EXPECT_EQ(plan.puts[0].uid, "urn:uuid:ours");
    // An empty href marks an upload that has no card on the server yet.
    EXPECT_TRUE(plan.puts[0].href.empty());
    ASSERT_EQ(plan.addLocal.size(), 1u);
    EXPECT_EQ(plan.addLocal[0].familyName, "佐藤");
    // Only the card taken from the server gets an item here. The upload's etag is not known until
    // the server has accepted it.
    ASSERT_EQ(plan.setItems.size(), 1u);
    EXPECT_EQ(plan.setItems[0], (SyncItem{"urn:uuid:theirs", "/book/theirs.vcf", "\"7\"", SyncVcardOf(theirs)}));
}

TEST(SyncPlanTest, NothingChangedPlansNothing)
{
    const Contact c = Person(1, "urn:uuid:a", "山田", "太郎");
    const SyncPlan plan = PlanSync({c}, {Agreed(c)}, {Unchanged(Agreed(c))});
    EXPECT_FALSE(plan.ChangesBook());
    EXPECT_TRUE(plan.puts.empty());
    EXPECT_TRUE(plan.deletes.empty());
}

// The same edit is made once in the book and once on the server, and in both cases compared with
// the card of the last sync.
TEST(SyncPlanTest, OneSidedEditsTravelToTheOtherSide)
{
    const Contact base = Person(1, "urn:uuid:a", "山田", "太郎");
    Contact edited = base;
    edited.telephone = "03-1234-5678";

    const SyncPlan up = PlanSync({edited}, {Agreed(base)}, {Unchanged(Agreed(base))});
    ASSERT_EQ(up.puts.size(), 1u);
    EXPECT_EQ(up.puts[0].href, Agreed(base).href);
    // The upload names the version it replaces, so the server can refuse it if the card has
    // changed in the meantime.
    EXPECT_EQ(up.puts[0].etag, "\"1\"");
    EXPECT_EQ(up.puts[0].vcard, SyncVcardOf(edited));
    EXPECT_FALSE(up.ChangesBook());

    const SyncPlan down = PlanSync({base}, {Agreed(base)}, {Changed(Agreed(base), edited)});
    EXPECT_TRUE(down.puts.empty());
    ASSERT_EQ(down.updateLocal.size(), 1u);
    // The update keeps the id of the contact in the book, so it changes that contact instead of
    // adding one.
    EXPECT_EQ(down.updateLocal[0].id, 1);
    EXPECT_EQ(down.updateLocal[0].telephone, "03-1234-5678");
    ASSERT_EQ(down.setItems.size(), 1u);
    // The item takes the new etag; with the old one the next sync would see the same change again.
    EXPECT_EQ(down.setItems[0].etag, "\"2\"");
}

// The last agreed card serves as the base: a field that differs from it on one side only is taken
// from that side. Here the telephone and 2026 come from the server and 2027 from the book, so
// history is merged by year, not as a whole.
TEST(SyncPlanTest, EditsOfDifferentFieldsOnBothSidesAreMerged)
{
    const Contact base = Person(1, "urn:uuid:a", "山田", "太郎");
    Contact here = base;
    here.history[2027].received.nengajo = true;
    Contact there = base;
    there.telephone = "090-0000-1111";
    there.history[2026].sent.nengajo = true;

    const SyncPlan plan = PlanSync({here}, {Agreed(base)}, {Changed(Agreed(base), there)});
    EXPECT_TRUE(plan.conflicts.empty());
    ASSERT_EQ(plan.updateLocal.size(), 1u);
    const Contact& merged = plan.updateLocal[0];
    EXPECT_EQ(merged.telephone, "090-0000-1111");
    EXPECT_TRUE(merged.Year(2027).received.nengajo);
    EXPECT_TRUE(merged.Year(2026).sent.nengajo);
    ASSERT_EQ(plan.puts.size(), 1u);
    EXPECT_EQ(plan.puts[0].etag, "\"2\"");  // only over the version just read
    // The server lacks the 2027 entry, so the merged contact goes up as well as into the book.
    EXPECT_EQ(plan.puts[0].vcard, SyncVcardOf(merged));
}

// Neither address is lost. The server's version keeps the uid and the contact, while the book's
// version becomes a second contact with a new uid.
TEST(SyncPlanTest, TheSameFieldChangedOnBothSidesKeepsTwoContacts)
{
    const Contact base = Person(1, "urn:uuid:a", "山田", "太郎");
    Contact here = base;
    here.address1 = "大阪府大阪市北区1-1";
    Contact there = base;
    there.address1 = "京都府京都市左京区2-2";

    const SyncPlan plan = PlanSync({here}, {Agreed(base)}, {Changed(Agreed(base), there)});
    ASSERT_EQ(plan.conflicts.size(), 1u);
    EXPECT_EQ(plan.conflicts[0].uid, "urn:uuid:a");
    EXPECT_EQ(plan.conflicts[0].name, "山田 太郎");
    ASSERT_EQ(plan.updateLocal.size(), 1u);
    EXPECT_EQ(plan.updateLocal[0].address1, "京都府京都市左京区2-2");
    ASSERT_EQ(plan.addLocal.size(), 1u);
    EXPECT_EQ(plan.addLocal[0].address1, "大阪府大阪市北区1-1");
    EXPECT_EQ(ContactUid(plan.addLocal[0]), plan.conflicts[0].copyUid);
    ASSERT_EQ(plan.puts.size(), 1u);
    // Only the copy goes up, since the server already holds its own version under the old uid.
    EXPECT_EQ(plan.puts[0].uid, plan.conflicts[0].copyUid);
    EXPECT_TRUE(plan.puts[0].href.empty());
}

TEST(SyncPlanTest, DeletionsTravelUnlessTheOtherSideChangedTheContact)
{
    const Contact base = Person(1, "urn:uuid:a", "山田", "太郎");
    Contact edited = base;
    edited.memo = "引っ越し";
    const SyncItem item = Agreed(base);

    // Gone from the book and untouched on the server: the deletion travels up.
    const SyncPlan deletedHere = PlanSync({}, {item}, {Unchanged(item)});
    ASSERT_EQ(deletedHere.deletes.size(), 1u);
    EXPECT_EQ(deletedHere.deletes[0].href, item.href);
    EXPECT_FALSE(deletedHere.ChangesBook());

    // An edit on the server outweighs the deletion here, so the contact returns to the book.
    const SyncPlan deletedHereEditedThere = PlanSync({}, {item}, {Changed(item, edited)});
    EXPECT_TRUE(deletedHereEditedThere.deletes.empty());
    ASSERT_EQ(deletedHereEditedThere.addLocal.size(), 1u);
    EXPECT_EQ(deletedHereEditedThere.addLocal[0].memo, "引っ越し");

    // Gone from the server and unedited here: the contact leaves the book and its item is
    // forgotten with it.
    const SyncPlan deletedThere = PlanSync({base}, {item}, {});
    EXPECT_EQ(deletedThere.removeLocal, std::vector<ContactId>{1});
    EXPECT_EQ(deletedThere.forgetItems, std::vector<std::string>{"urn:uuid:a"});
    EXPECT_TRUE(deletedThere.puts.empty());

    // An edit here outweighs the deletion there. The old card no longer exists, so the contact
    // goes up as a new one, with an empty href.
    const SyncPlan deletedThereEditedHere = PlanSync({edited}, {item}, {});
    EXPECT_TRUE(deletedThereEditedHere.removeLocal.empty());
    ASSERT_EQ(deletedThereEditedHere.puts.size(), 1u);
    EXPECT_TRUE(deletedThereEditedHere.puts[0].href.empty());

    // With both sides gone, only the item is left to clear away.
    const SyncPlan deletedOnBoth = PlanSync({}, {item}, {});
    EXPECT_EQ(deletedOnBoth.forgetItems, std::vector<std::string>{"urn:uuid:a"});
    EXPECT_TRUE(deletedOnBoth.deletes.empty());
}

// An upload the server took before the sync stopped, with no item recorded for it.
TEST(SyncPlanTest, AnUploadWhoseItemWasNotRecordedIsNotUploadedAgain)
{
    const Contact c = Person(1, "urn:uuid:a", "山田", "太郎");
    // The uid matches and the contents agree, so the missing item is recorded and nothing else is
    // planned.
    const SyncPlan plan = PlanSync({c}, {}, {{"/book/a.vcf", "\"5\"", SyncVcardOf(c)}});
    EXPECT_TRUE(plan.puts.empty());
    EXPECT_TRUE(plan.addLocal.empty());
    EXPECT_TRUE(plan.updateLocal.empty());
    ASSERT_EQ(plan.setItems.size(), 1u);
    EXPECT_EQ(plan.setItems[0].href, "/book/a.vcf");
}

// What another program wrote and the book does not model goes back to the server as it came.
TEST(SyncPlanTest, OtherProgramsPropertiesGoBackUnchanged)
{
    const std::string card = "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:urn:uuid:phone\r\nFN:山田 太郎\r\nN:山田;太郎;;;\r\n"
                             "TEL;TYPE=cell:090-1111-2222\r\nTEL;TYPE=work:03-3333-4444\r\n"
                             "PHOTO:data:image/png;base64,iVBORw0KGgo=\r\nX-PHONE-FLAG:starred\r\nEND:VCARD\r\n";
    const SyncPlan first = PlanSync({}, {}, {{"/book/phone.vcf", "\"1\"", card}});
    ASSERT_EQ(first.addLocal.size(), 1u);
    Contact local = first.addLocal[0];
    // The id a store would have given the contact when it was added.
    local.id = 9;
    local.givenName = "次郎";
    // The second round builds on the items of the first, and the server sends no card text because
    // its etag has not moved. The foreign properties in the upload therefore have to come from
    // what the first round kept.
    const SyncPlan second = PlanSync({local}, first.setItems, {{"/book/phone.vcf", "\"1\"", std::nullopt}});
    ASSERT_EQ(second.puts.size(), 1u);
    const std::string& sent = second.puts[0].vcard;
    // The new given name must be there beside the properties that were not touched.
    for (const char* line : {"UID:urn:uuid:phone", "PHOTO:data:image/png;base64,iVBORw0KGgo=", "X-PHONE-FLAG:starred",
                             "090-1111-2222", "03-3333-4444", "N:山田;次郎;;;"})
        EXPECT_NE(sent.find(line), std::string::npos) << "have " << sent << ", want " << line;
}

TEST(SyncPlanTest, EveryContactGetsAUidOfItsOwn)
{
    Contact none = Person(1, "", "山田", "太郎");
    // Clears what SetContactUid may have left for the empty uid, so that this contact has none at
    // all.
    none.keptProperties.clear();
    std::vector<Contact> contacts = {none, Person(2, "urn:uuid:x", "佐藤", "一"),
                                     Person(3, "urn:uuid:x", "佐藤", "二")};
    // Works on the vector in place and returns the contacts it changed. Of two contacts that share
    // a uid the first keeps it and the later one gets a new one, so ids 1 and 3 come back.
    const std::vector<Contact> changed = AssignSyncUids(contacts);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0].id, 1);
    EXPECT_EQ(changed[1].id, 3);
    EXPECT_EQ(ContactUid(contacts[1]), "urn:uuid:x");
    EXPECT_TRUE(ContactUid(contacts[0]).starts_with("urn:uuid:"));
    EXPECT_NE(ContactUid(contacts[2]), "urn:uuid:x");
    EXPECT_NE(ContactUid(contacts[0]), ContactUid(contacts[2]));
}

TEST(SyncPlanTest, OnlyNewAndChangedCardsAreRead)
{
    const std::vector<SyncItem> items = {{"u1", "/b/1.vcf", "\"1\"", ""}, {"u2", "/b/2.vcf", "\"1\"", ""}};
    const std::vector<RemoteCard> remote = {
        {"/b/1.vcf", "\"1\"", {}}, {"/b/2.vcf", "\"2\"", {}}, {"/b/3.vcf", "\"1\"", {}}};
    // The first card's etag is the one in its item, so it is skipped. The second's has changed and
    // the third has no item.
    EXPECT_EQ(HrefsToRead(items, remote), (std::vector<std::string>{"/b/2.vcf", "/b/3.vcf"}));
}

// Radicale writes a property it does not know with its separators escaped.
TEST(SyncPlanTest, JointNamesReadBackFromAServerThatEscapedTheirSeparators)
{
    // Unescaped, the value is ;花子;;ハナコ;ちゃん, five fields of which the first and third are empty.
    const std::optional<Contact> c = ContactOfSyncVcard("BEGIN:VCARD\r\nVERSION:4.0\r\nUID:x\r\nN:山田;太郎;;;\r\nX-"
                                                        "HAGIRO-JOINT:\\;花子\\;\\;ハナコ\\;ちゃん\r\nEND:VCARD\r\n");
    ASSERT_TRUE(c);
    ASSERT_EQ(c->jointNames.size(), 1u);
    EXPECT_EQ(c->jointNames[0], (JointName{"", "花子", "", "ハナコ", Honorific::Chan}));
}

}  // namespace
