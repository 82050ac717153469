// Two books syncing through a real Radicale on 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>

#include "address/ContactUid.h"
#include "address/TempFolder.h"
#include "carddav/CardDavMessages.h"
#include "carddav/CardDavSync.h"
#include "support/RadicaleServer.h"

namespace {

// Shared ground for the sync tests. gtest builds a new fixture object for each test, so each one
// starts with its own server and its own empty folder, and books from one test can't reach
// another.
class CardDavSyncTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to sync against
    // a server that didn't start.
    void SetUp() override { ASSERT_TRUE(m_server.Start()) << "radicale did not start"; }

    // Opens the book of that name under m_folder, creating the file on first use. The check is an
    // EXPECT because gtest's fatal assertions compile only in functions that return void.
    std::unique_ptr<AddressStore> Book(const std::string& name)
    {
        StoreStatus status;
        auto store = AddressStore::Open(m_folder / name, BookAccess::CreateIfMissing, status);
        EXPECT_TRUE(store) << status.detail;
        return store;
    }

    // The URL is asked of m_server at each call rather than kept, so a sync after a restart uses
    // whatever address the server then reports.
    SyncReport Sync(AddressStore& book, const QString& password = RadicaleServer::kPassword,
                    const SyncProgress& progress = {})
    {
        return RunCardDavSync(book, m_server.Url(), RadicaleServer::kUser, password, progress);
    }

    // Reading, postal code and address are the same for each person, so contacts made here differ
    // only in name. A test that compares addresses has to set address1 itself.
    static Contact Person(const std::string& family, const std::string& given)
    {
        Contact c;
        c.familyName = family;
        c.givenName = given;
        c.familyReading = "ヤマダ";
        c.postalCode = "1500001";
        c.address1 = "東京都渋谷区神宮前1-1-1";
        return c;
    }

    static std::vector<Contact> All(AddressStore& book)
    {
        std::vector<Contact> contacts;
        EXPECT_TRUE(book.ReadAll(contacts).Ok());
        return contacts;
    }

    // Sorted, so the order in which the store returns contacts doesn't matter. Duplicates stay in
    // the list, which lets a comparison of two lists catch a contact that was copied by mistake.
    static std::vector<std::string> Names(AddressStore& book)
    {
        std::vector<std::string> names;
        for (const Contact& c : All(book))
            names.push_back(c.FullName());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Returns a copy of the first contact with that full name, so an edit reaches the book only
    // through Update. A miss fails the test but still hands back an empty contact.
    static Contact Named(AddressStore& book, const std::string& name)
    {
        for (const Contact& c : All(book))
            if (c.FullName() == name)
                return c;
        ADD_FAILURE() << "no contact " << name;
        return {};
    }

    // The collection's address is read from the book's own sync settings, so the book must have
    // synced once before this is called.
    static QUrl Collection(AddressStore& book)
    {
        std::string collection;
        book.ReadSyncSetting(kSyncCollectionKey, collection);
        return QUrl(QString::fromStdString(collection));
    }

    // Adding up the six counters lets one comparison cover them: a single upload or removal is
    // enough to fail. The summary text is printed when the sync itself failed.
    static void ExpectQuiet(const SyncReport& report)
    {
        EXPECT_TRUE(report.Ok()) << SyncSummaryText(report).toStdString();
        const SyncCounts& c = report.counts;
        EXPECT_EQ(c.addedHere + c.changedHere + c.removedHere + c.uploaded + c.deletedThere + c.conflicts, 0u);
    }

    RadicaleServer m_server;
    TempFolder m_folder;
};

// Two books with the same contacts, synced once each way.
class TwoBooksTest : public CardDavSyncTest {
protected:
    // The base SetUp comes first because it starts the server that the syncs below need.
    void SetUp() override
    {
        CardDavSyncTest::SetUp();
        m_a = Book("a.sqlite3");
        m_b = Book("b.sqlite3");
        Contact yamada = Person("山田", "太郎");
        Contact sato = Person("佐藤", "花子");
        Contact suzuki = Person("鈴木", "一郎");
        ASSERT_TRUE(m_a->Add(yamada).Ok() && m_a->Add(sato).Ok() && m_b->Add(suzuki).Ok());
        // Three syncs are needed. The first uploads 山田 and 佐藤 from A; the second uploads 鈴木 from B
        // and brings A's two down; A synced before 鈴木 was on the server, so only the third brings
        // him to A. Both books then hold three contacts.
        ASSERT_TRUE(Sync(*m_a).Ok());
        ASSERT_TRUE(Sync(*m_b).Ok());
        ASSERT_TRUE(Sync(*m_a).Ok());
    }

    // Members of a derived class are destroyed before those of its base, so both books are closed
    // before m_folder goes away.
    std::unique_ptr<AddressStore> m_a;
    std::unique_ptr<AddressStore> m_b;
};

TEST_F(TwoBooksTest, FirstSyncBringsBothBooksTogether)
{
    // Written in the byte order that Names sorts by, which for UTF-8 is code point order: 佐
    // (U+4F50), 山 (U+5C71), 鈴 (U+9234).
    const std::vector<std::string> all = {"佐藤 花子", "山田 太郎", "鈴木 一郎"};
    EXPECT_EQ(Names(*m_a), all);
    EXPECT_EQ(Names(*m_b), all);
    // The same UID on both sides, and nothing more to do.
    EXPECT_EQ(ContactUid(Named(*m_a, "鈴木 一郎")), ContactUid(Named(*m_b, "鈴木 一郎")));
    ExpectQuiet(Sync(*m_a));
    ExpectQuiet(Sync(*m_b));
    std::string last;
    m_a->ReadSyncSetting(kSyncLastTimeKey, last);
    EXPECT_FALSE(last.empty());
}

// Servers without sync-collection are listed by their version tags, with the same result.
TEST_F(TwoBooksTest, ListingByVersionTagsFindsWhatSyncCollectionFinds)
{
    // This client talks to the server directly, past the book, so that the two ways of listing can
    // be compared on the same collection.
    CardDavClient client(RadicaleServer::kUser, RadicaleServer::kPassword);
    std::vector<RemoteCard> changes;
    std::vector<RemoteCard> tags;
    QString token;
    ASSERT_TRUE(client.List(Collection(*m_a), {}, {}, changes, token).Ok());
    ASSERT_TRUE(client.ListByEtags(Collection(*m_a), tags).Ok());
    EXPECT_FALSE(token.isEmpty());
    // Reduces each listing to sorted pairs of href and etag, so neither the order of the answer
    // nor the other fields of a card count in the comparison.
    auto key = [](const std::vector<RemoteCard>& cards) {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const RemoteCard& card : cards)
            pairs.emplace_back(card.href, card.etag);
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    };
    // Without the count, two empty listings would also compare equal.
    EXPECT_EQ(key(changes).size(), 3u);
    EXPECT_EQ(key(changes), key(tags));
}

TEST_F(TwoBooksTest, EditsOfBothBooksAreMerged)
{
    // A changes the telephone while B adds a history entry and a joint name. The edits start from
    // the same synced contact and touch different fields, which is what makes a merge without
    // conflict possible.
    Contact here = Named(*m_a, "山田 太郎");
    here.telephone = "03-1111-2222";
    ASSERT_TRUE(m_a->Update(here).Ok());
    Contact there = Named(*m_b, "山田 太郎");
    there.history[2027].received.nengajo = true;
    there.jointNames.push_back({"", "花子", "", "ハナコ", Honorific::Sama});
    ASSERT_TRUE(m_b->Update(there).Ok());

    // The order matters. A uploads its telephone first, so B's sync meets a card that changed on
    // both sides and has to merge it; A's second sync then fetches the merged card.
    ASSERT_TRUE(Sync(*m_a).Ok());
    const SyncReport merged = Sync(*m_b);
    ASSERT_TRUE(merged.Ok());
    EXPECT_EQ(merged.counts.conflicts, 0u);
    ASSERT_TRUE(Sync(*m_a).Ok());
    for (AddressStore* book : {m_a.get(), m_b.get()}) {
        const Contact c = Named(*book, "山田 太郎");
        EXPECT_EQ(c.telephone, "03-1111-2222");
        EXPECT_TRUE(c.Year(2027).received.nengajo);
        // Fatal, because the next line reads element 0.
        ASSERT_EQ(c.jointNames.size(), 1u);
        EXPECT_EQ(c.jointNames[0].givenName, "花子");
    }
    ExpectQuiet(Sync(*m_b));
}

TEST_F(TwoBooksTest, TheSameFieldEditedInBothBooksIsAConflictWithBothKept)
{
    // Both books change address1 from the same synced state, so neither value can be taken as the
    // newer one.
    Contact here = Named(*m_a, "佐藤 花子");
    here.address1 = "大阪府大阪市北区梅田1-1";
    ASSERT_TRUE(m_a->Update(here).Ok());
    Contact there = Named(*m_b, "佐藤 花子");
    there.address1 = "京都府京都市中京区2-2";
    ASSERT_TRUE(m_b->Update(there).Ok());

    // A's address goes up without trouble. The clash appears in B's sync, which is why the count
    // is taken from that report, and A needs another sync to receive the second contact.
    ASSERT_TRUE(Sync(*m_a).Ok());
    const SyncReport report = Sync(*m_b);
    ASSERT_TRUE(report.Ok());
    EXPECT_EQ(report.counts.conflicts, 1u);
    ASSERT_TRUE(Sync(*m_a).Ok());
    for (AddressStore* book : {m_a.get(), m_b.get()}) {
        // Collects by name across the whole book, since Named would stop at the first of the two
        // contacts that now share one.
        std::vector<std::string> addresses;
        for (const Contact& c : All(*book))
            if (c.FullName() == "佐藤 花子")
                addresses.push_back(c.address1);
        std::sort(addresses.begin(), addresses.end());
        EXPECT_EQ(addresses, (std::vector<std::string>{"京都府京都市中京区2-2", "大阪府大阪市北区梅田1-1"}));
    }
    std::vector<SyncConflict> conflicts;
    // The record is read from B, the book whose sync met the clash.
    ASSERT_TRUE(m_b->ReadSyncConflicts(conflicts).Ok());
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_EQ(conflicts[0].name, "佐藤 花子");

    // Once the user has made the two one, the conflict is settled.
    for (const Contact& c : All(*m_b)) {
        // copyUid tells the contact made for the conflict from the one that kept its identity. All
        // returned a separate list, so removing from the store doesn't disturb the loop.
        if (ContactUid(c) == conflicts[0].copyUid) {
            ASSERT_TRUE(m_b->Remove(c.id).Ok());
        }
    }
    ASSERT_TRUE(Sync(*m_b).Ok());
    // The vector still holds the entry of the first read, so the check below also needs this read
    // to replace what was there.
    ASSERT_TRUE(m_b->ReadSyncConflicts(conflicts).Ok());
    EXPECT_TRUE(conflicts.empty());
}

TEST_F(TwoBooksTest, DeletionsTravelBothWays)
{
    // Both deletions are made before either book syncs. A's sync then deletes 山田 on the server;
    // B's sync deletes 鈴木 there and drops 山田 locally; A's last sync drops 鈴木.
    ASSERT_TRUE(m_a->Remove(Named(*m_a, "山田 太郎").id).Ok());
    ASSERT_TRUE(m_b->Remove(Named(*m_b, "鈴木 一郎").id).Ok());
    EXPECT_EQ(Sync(*m_a).counts.deletedThere, 1u);
    const SyncReport b = Sync(*m_b);
    EXPECT_EQ(b.counts.deletedThere, 1u);
    EXPECT_EQ(b.counts.removedHere, 1u);
    EXPECT_EQ(Sync(*m_a).counts.removedHere, 1u);
    EXPECT_EQ(Names(*m_a), std::vector<std::string>{"佐藤 花子"});
    EXPECT_EQ(Names(*m_b), std::vector<std::string>{"佐藤 花子"});
}

TEST_F(CardDavSyncTest, ASyncStoppedByTheServerGoingDownResumesWithoutDuplicates)
{
    auto book = Book("book.sqlite3");
    for (int i = 0; i < 30; ++i) {
        Contact c = Person("山田", "太郎" + std::to_string(i));
        ASSERT_TRUE(book->Add(c).Ok());
    }
    size_t calls = 0;
    // Stops the server when the twelfth item is reported done. The short circuit raises calls only
    // at that point, so a repeated report of 12 doesn't stop it again. Returning true leaves the
    // ending to the network error.
    const SyncReport stopped = Sync(*book, RadicaleServer::kPassword, [&](size_t done, size_t total) {
        if (total > 0 && done == 12 && ++calls == 1)
            m_server.Stop();
        return true;
    });
    EXPECT_EQ(stopped.network.error, DavError::Unreachable);
    EXPECT_EQ(stopped.counts.uploaded, 12u);

    // A further attempt while the server is still down must fail without losing track of the
    // twelve cards already sent.
    const SyncReport down = Sync(*book);
    EXPECT_EQ(down.network.error, DavError::Unreachable);
    ASSERT_TRUE(m_server.Start());
    const SyncReport resumed = Sync(*book);
    ASSERT_TRUE(resumed.Ok());
    // 30 contacts less the 12 sent before the stop leaves 18. A higher count would mean cards were
    // sent twice.
    EXPECT_EQ(resumed.counts.uploaded, 18u);
    EXPECT_EQ(All(*book).size(), 30u);
    // A book syncing for the first time finds each contact once.
    auto other = Book("other.sqlite3");
    ASSERT_TRUE(Sync(*other).Ok());
    EXPECT_EQ(Names(*other), Names(*book));
}

TEST_F(CardDavSyncTest, AWrongPasswordChangesNothing)
{
    auto book = Book("book.sqlite3");
    Contact c = Person("山田", "太郎");
    ASSERT_TRUE(book->Add(c).Ok());
    const SyncReport report = Sync(*book, "wrong");
    EXPECT_EQ(report.network.error, DavError::AuthFailed);
    EXPECT_TRUE(SyncSummaryText(report).contains(QStringLiteral("パスワードが違います")));
    // Compared with the contact as it was added: a refused sync must leave nothing behind in its
    // kept properties.
    EXPECT_EQ(All(*book).front().keptProperties, c.keptProperties);
    std::vector<SyncItem> items;
    ASSERT_TRUE(book->ReadSyncItems(items).Ok());
    EXPECT_TRUE(items.empty());
}

TEST_F(CardDavSyncTest, PlainHttpIsRefusedOffTheLoopback)
{
    auto book = Book("book.sqlite3");
    // One public name and one address in a private network range. Being on the local network isn't
    // enough; plain http is refused there too.
    for (const char* address : {"http://carddav.example.com/", "http://192.168.1.20:5232/"}) {
        const SyncReport report = RunCardDavSync(*book, QUrl(QString::fromLatin1(address)), "u", "p");
        EXPECT_EQ(report.network.error, DavError::PlainHttp) << address;
    }
    // A refused address must not be remembered as the book's server.
    std::string server;
    book->ReadSyncSetting(kSyncServerKey, server);
    EXPECT_TRUE(server.empty());
}

// A card another client wrote, with what the book does not model, comes back unchanged after
// the book edits its name.
TEST_F(CardDavSyncTest, AnotherClientsPropertiesSurviveAnEdit)
{
    auto book = Book("book.sqlite3");
    // The book is still empty here. This sync is needed for the collection address that Collection
    // reads below.
    ASSERT_TRUE(Sync(*book).Ok());
    const std::string card =
        "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:phone-card-1\r\nFN:山田 太郎\r\nN:山田;太郎;;;\r\n"
        "TEL;TYPE=cell:090-1111-2222\r\nTEL;TYPE=work:03-3333-4444\r\n"
        "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJCQgKDBQNDAsLDBkSEw8U\r\n"
        "X-PHONE-RINGTONE:kitsune\r\nEND:VCARD\r\n";
    CardDavClient phone(RadicaleServer::kUser, RadicaleServer::kPassword);
    const QUrl url = CardUrlFor(Collection(*book), "phone-card-1");
    std::string etag;
    ASSERT_TRUE(phone.Put(url, card, {}, etag).Ok());
    // The lines as the server keeps them (it may write them its own way).
    auto serverLines = [&] {
        // The request names the one card by its href, and the entry's vcard is filled in by Read.
        std::vector<RemoteCard> cards = {{HrefOf(url), {}, {}}};
        EXPECT_TRUE(phone.Read(Collection(*book), {HrefOf(url)}, cards).Ok());
        std::string text = cards.empty() || !cards.front().vcard ? std::string() : *cards.front().vcard;
        // vCard breaks long lines with a newline and a space. Each pass joins one fold: "AB\r\n
        // CD" has its fold at 2 and loses three characters, giving "ABCD"; with a bare "\n " it
        // loses two. Without this, a line folded at another place would look changed.
        for (size_t fold;
             (fold = text.find("\r\n ")) != std::string::npos || (fold = text.find("\n ")) != std::string::npos;)
            text.erase(fold, text[fold] == '\r' ? 3 : 2);
        std::vector<std::string> lines;
        // A last line without a newline ends at text.size(), so start becomes one past that and
        // the loop stops.
        for (size_t start = 0, end; start < text.size(); start = end + 1) {
            end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    };
    // Taken from the server rather than from the string above, so the server's own rewriting of
    // the card doesn't count as a change made by the book.
    const std::vector<std::string> before = serverLines();

    ASSERT_TRUE(Sync(*book).Ok());
    Contact c = Named(*book, "山田 太郎");
    c.givenName = "太一";
    ASSERT_TRUE(book->Update(c).Ok());
    ASSERT_EQ(Sync(*book).counts.uploaded, 1u);

    const std::vector<std::string> after = serverLines();
    EXPECT_NE(std::find(after.begin(), after.end(), "N:山田;太一;;;"), after.end());
    for (const std::string& line : before) {
        // Only the name and the formatted name may differ, since both follow from the edited given
        // name. Each other line has to come back exactly.
        const bool edited = line.starts_with("N:") || line.starts_with("FN:");
        EXPECT_TRUE(edited || std::find(after.begin(), after.end(), line) != after.end()) << "want " << line;
    }
    // Looks for fragments instead of whole lines because the server may write the parameters
    // around them in its own way.
    for (const char* kept : {"X-PHONE-RINGTONE:kitsune", "090-1111-2222", "03-3333-4444", "PHOTO"})
        EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const std::string& line) {
            return line.find(kept) != std::string::npos;
        })) << kept;
}

}  // namespace
