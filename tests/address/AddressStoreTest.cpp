/*
 * Runs the address store against real SQLite files in temporary folders: storing and reading back,
 * reading order, duplicates on import, upgrades from the first schema, and files it must refuse.
 * Behaviour is tested through AddressStore; SqlDatabase opens the same files directly where a test
 * has to plant an old or unusual state, or look at the schema version and the integrity of the
 * file. Stores are closed before such a look or a reopening, so that what is found comes from the
 * file. The last test imports in a forked child, kills it and examines what is left.
 */
#include "address/AddressStore.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <map>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "GeneratedBook.h"
#include "TempFolder.h"
#include "address/AddressSchema.h"
#include "address/SqlDatabase.h"

namespace {

// Uses EXPECT because a gtest ASSERT can only return from a void function. The result may
// therefore be null, and callers assert on it before using it.
std::unique_ptr<AddressStore> OpenOrFail(const std::filesystem::path& path)
{
    StoreStatus status;
    auto store = AddressStore::Open(path, BookAccess::CreateIfMissing, status);
    EXPECT_TRUE(status.Ok()) << status.detail;
    return store;
}

// Lets two books be compared whatever order their contacts come in. If an id occurs twice the
// later contact replaces the earlier one, so the map alone does not reveal duplicates.
std::map<ContactId, Contact> ById(const std::vector<Contact>& contacts)
{
    std::map<ContactId, Contact> byId;
    for (const Contact& c : contacts)
        byId[c.id] = c;
    return byId;
}

std::vector<Contact> ReadAllOrFail(AddressStore& store)
{
    std::vector<Contact> contacts;
    const StoreStatus status = store.ReadAll(contacts);
    EXPECT_TRUE(status.Ok()) << status.detail;
    return contacts;
}

Contact Named(std::string family, std::string given, std::string code)
{
    Contact c;
    c.familyName = std::move(family);
    c.givenName = std::move(given);
    c.postalCode = std::move(code);
    return c;
}

TEST(AddressStore, EveryFieldSurvivesAddReadUpdateAndReopening)
{
    TempFolder folder;
    // The folder "sub" does not exist yet, so opening the book has to create it too.
    const auto path = folder / "sub" / "book.sqlite3";
    std::vector<Contact> book = GenerateBook(60);
    {
        auto store = OpenOrFail(path);
        ASSERT_TRUE(store);
        // Iterates by reference because Add leaves the new id in the contact, and the later
        // comparison by id depends on it.
        for (Contact& c : book)
            ASSERT_TRUE(store->Add(c).Ok());
        // The three changes cover a plain field, a list that becomes empty and a year that is new.
        // An update that only added rows would leave the old joint names behind.
        book[5].givenName = "変更後";
        book[5].jointNames.clear();
        book[5].history[2030].mourning = true;
        ASSERT_TRUE(store->Update(book[5]).Ok());
    }
    // The first store is gone with its scope, so everything read from here on was really in the
    // file.
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(ById(ReadAllOrFail(*store)), ById(book));
    Contact one;
    ASSERT_TRUE(store->Read(book[5].id, one).Ok());
    EXPECT_EQ(one, book[5]);
    EXPECT_EQ(store->Read(999999, one).error, StoreError::NotFound);
}

// The table mixes hiragana, katakana and half-width katakana. Voiced marks decide only between
// readings that are otherwise equal: カトウ comes before ガトウ, but パク, ﾊﾞﾊﾞ and はら follow their second
// kana く, は, ら. Equal family readings fall back on the given reading, an empty one first, and the
// contact without any reading comes last.
TEST(AddressStore, ReadsInGojuonOrderOfTheReadingWhateverTheScript)
{
    TempFolder folder;
    auto store = OpenOrFail(folder / "book.sqlite3");
    ASSERT_TRUE(store);
    // Family reading, given reading, name where there is no reading: in the order wanted.
    const std::vector<std::vector<std::string>> wanted = {
        {"あおき", "", "青木"}, {"アオキ", "ジロウ", "青木"}, {"カトウ", "", "加藤"},   {"ガトウ", "", "我堂"},
        {"ｷｰﾀ", "", "北"},      {"きょう", "", "京"},         {"サトウ", "", "佐藤"},   {"パク", "", "朴"},
        {"ﾊﾞﾊﾞ", "", "馬場"},   {"はら", "", "原"},           {"ワタナベ", "", "渡辺"}, {"", "", "山田"},
    };
    std::vector<Contact> shuffled;
    for (const auto& row : wanted) {
        Contact c;
        c.familyReading = row[0];
        c.givenReading = row[1];
        c.familyName = row[2];
        shuffled.push_back(c);
    }
    // Reversing and then swapping two entries makes the order of insertion neither the wanted
    // order nor its mirror image, so reading by id in either direction would fail.
    std::reverse(shuffled.begin(), shuffled.end());
    std::swap(shuffled[2], shuffled[7]);
    for (Contact& c : shuffled)
        ASSERT_TRUE(store->Add(c).Ok());
    std::vector<std::string> order;
    for (const Contact& c : ReadAllOrFail(*store))
        order.push_back(c.familyReading + "/" + c.givenReading + "/" + c.familyName);
    std::vector<std::string> expected;
    for (const auto& row : wanted)
        expected.push_back(row[0] + "/" + row[1] + "/" + row[2]);
    EXPECT_EQ(order, expected);
}

TEST(AddressStore, RemoveAndRestoreGiveBackTheSameContactUnderItsId)
{
    TempFolder folder;
    auto store = OpenOrFail(folder / "book.sqlite3");
    ASSERT_TRUE(store);
    std::vector<Contact> book = GenerateBook(3);
    for (Contact& c : book)
        ASSERT_TRUE(store->Add(c).Ok());
    ASSERT_TRUE(store->Remove(book[1].id).Ok());
    // Removing a contact that is already gone is reported as NotFound, not passed over as a
    // success.
    EXPECT_EQ(store->Remove(book[1].id).error, StoreError::NotFound);
    EXPECT_EQ(ReadAllOrFail(*store).size(), 2u);
    // Restore uses the id the contact already carries, where Add would assign one. The comparison
    // by id that follows depends on this.
    ASSERT_TRUE(store->Restore(book[1]).Ok());
    EXPECT_EQ(ById(ReadAllOrFail(*store)), ById(book));
    EXPECT_FALSE(store->Restore(book[1]).Ok()) << "the id is taken";
}

TEST(AddressStore, DuplicatesOnImportAreSkippedMergedOrKept)
{
    Contact existing = Named("山田", "太郎", "1000001");
    existing.address1 = "東京都千代田区千代田1";
    existing.groups = {"友人"};
    existing.history[2025].sent.nengajo = true;
    Contact incoming = Named("山田", "太郎", "1000001");
    // Same name and postal code but another address: the contact still counts as a duplicate, so
    // the address plays no part in the match.
    incoming.address1 = "別の住所";
    incoming.telephone = "03-1111-2222";
    incoming.groups = {"友人", "仕事"};
    incoming.history[2025].received.nengajo = true;
    incoming.history[2026].mourning = true;
    // The same name under another postal code is a different person, and is added under every
    // policy.
    const Contact other = Named("山田", "太郎", "1500001");

    struct Case {
        DuplicatePolicy policy;
        size_t added, merged, skipped, total;
    };
    // The columns are added, merged, skipped and the total read back. With Skip, other is added
    // and incoming skipped, so the book holds 1 + 1 = 2; with KeepBoth both are added, giving 1 +
    // 2 = 3.
    for (const Case& test : {Case{DuplicatePolicy::Skip, 1, 0, 1, 2}, Case{DuplicatePolicy::Merge, 1, 1, 0, 2},
                             Case{DuplicatePolicy::KeepBoth, 2, 0, 0, 3}}) {
        SCOPED_TRACE(static_cast<int>(test.policy));
        TempFolder folder;
        auto store = OpenOrFail(folder / "book.sqlite3");
        ASSERT_TRUE(store);
        // Add writes the id into its argument, so each round works on a fresh copy and existing
        // stays as it was for the next policy.
        Contact first = existing;
        ASSERT_TRUE(store->Add(first).Ok());
        std::vector<Contact> batch = {incoming, other};
        ImportCounts counts;
        ASSERT_TRUE(store->Import(batch, test.policy, counts).Ok());
        EXPECT_EQ(counts.added, test.added);
        EXPECT_EQ(counts.merged, test.merged);
        EXPECT_EQ(counts.skipped, test.skipped);
        EXPECT_EQ(ReadAllOrFail(*store).size(), test.total);

        Contact after;
        ASSERT_TRUE(store->Read(first.id, after).Ok());
        if (test.policy == DuplicatePolicy::Merge) {
            EXPECT_EQ(after.address1, existing.address1) << "the book's own value stays";
            EXPECT_EQ(after.telephone, incoming.telephone) << "an empty field is filled";
            // The groups are united without repeating 友人, and the book's own come first.
            EXPECT_EQ(after.groups, (std::vector<std::string>{"友人", "仕事"}));
            // Flags of the same year are combined: the card sent comes from the book and the card
            // received from the import.
            EXPECT_TRUE(after.Year(2025).sent.nengajo);
            EXPECT_TRUE(after.Year(2025).received.nengajo);
            EXPECT_TRUE(after.Year(2026).mourning);
            // After a merge the imported contact carries the id of the one it was merged into, so
            // the caller can find it in the book.
            EXPECT_EQ(batch[0].id, first.id);
        } else {
            first.id = after.id;
            EXPECT_EQ(after, first);
        }
    }
}

// Writes the first schema and two contacts the way the first version stored them.
void WriteFirstSchemaBook(const std::filesystem::path& path)
{
    // The asserts in this helper end only the helper, not the test that calls it. A test notices
    // the failure in its result but goes on running.
    SqlDatabase db(path);
    ASSERT_TRUE(db.Valid());
    // The last argument stops the migration at version 1. Opening the file through AddressStore
    // would bring it to the current schema at once.
    ASSERT_TRUE(MigrateAddressBook(db, path, 1).Ok());
    ASSERT_EQ(db.QueryInt("PRAGMA user_version", -1), 1);
    // The rows are written in plain SQL, with sent cards as comma-separated text. 渡辺 has the lower
    // id but must be read second, which shows that the migration fills in the sort order for rows
    // already there.
    ASSERT_TRUE(db.Exec(
        "INSERT INTO contacts (id, family_name, family_reading, postal_code) VALUES (7, '渡辺', 'ワタナベ', '1000001');"
        "INSERT INTO contacts (id, family_name, family_reading, honorific) VALUES (9, '青木', 'あおき', '先生');"
        "INSERT INTO joint_names (contact_id, position, given_name) VALUES (7, 0, '花子');"
        "INSERT INTO contact_groups (contact_id, position, name) VALUES (9, 0, '仕事');"
        "INSERT INTO history (contact_id, year, mourning, sent) VALUES (7, 2025, 1, '年賀状,寒中見舞い');"))
        << db.LastError();
}

TEST(AddressStore, FirstSchemaBookIsCopiedThenMigratedWithItsData)
{
    TempFolder folder;
    const auto path = folder / "book.sqlite3";
    WriteFirstSchemaBook(path);

    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    const std::vector<Contact> contacts = ReadAllOrFail(*store);
    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_EQ(contacts[0].familyName, "青木") << "sorted by the reading filled in by the migration";
    EXPECT_EQ(contacts[0].honorific, Honorific::Sensei);
    EXPECT_EQ(contacts[0].groups, std::vector<std::string>{"仕事"});
    EXPECT_EQ(contacts[1].jointNames.at(0).givenName, "花子");
    EXPECT_TRUE(contacts[1].Year(2025).mourning);
    EXPECT_TRUE(contacts[1].Year(2025).sent.kanchuMimai);
    // Closes the store before the file is inspected through a connection of its own.
    store.reset();

    SqlDatabase migrated(path);
    EXPECT_EQ(migrated.QueryInt("PRAGMA user_version", -1), AddressStore::kSchemaVersion);
    // WAL mode is recorded in the database file, so a new connection sees the mode the store has
    // set.
    EXPECT_EQ(migrated.QueryInt("SELECT count(*) FROM pragma_journal_mode WHERE journal_mode = 'wal'", 0), 1);
    // The copy carries the old version in its name and is still at version 1, so it was taken
    // before the first upgrade step.
    SqlDatabase backup(path.string() + ".v1-backup");
    EXPECT_EQ(backup.QueryInt("PRAGMA user_version", -1), 1);
    EXPECT_EQ(backup.QueryInt("SELECT count(*) FROM contacts", -1), 2);

    // A second old book in the same place keeps the first copy and adds another.
    store = nullptr;
    std::filesystem::remove(path);
    WriteFirstSchemaBook(path);
    // The returned store is a temporary and closes at the end of this statement; only the copy
    // made while opening matters here.
    ASSERT_TRUE(OpenOrFail(path));
    EXPECT_TRUE(std::filesystem::exists(path.string() + ".v1-backup-2"));
}

TEST(AddressStore, FailedUpgradeKeepsOneCopyHoweverOftenItIsTried)
{
    TempFolder folder;
    const auto path = folder / "book.sqlite3";
    WriteFirstSchemaBook(path);
    {
        // An index of that name already there makes the second step fail.
        SqlDatabase db(path);
        ASSERT_TRUE(db.Exec("CREATE INDEX contacts_by_name_and_code ON contacts (family_name)"));
    }
    // Each try meets the same obstacle. If a copy were kept per try, a user who keeps starting the
    // program would fill the folder with identical files.
    for (int attempt = 0; attempt < 3; ++attempt) {
        StoreStatus status;
        EXPECT_FALSE(AddressStore::Open(path, BookAccess::ReadWrite, status));
        EXPECT_EQ(status.error, StoreError::MigrationFailed);
    }
    EXPECT_TRUE(std::filesystem::exists(path.string() + ".v1-backup"));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".v1-backup-2")) << "one copy, not one per try";
    // A version still at 1 means the next try begins again from the same step.
    EXPECT_EQ(SqlDatabase(path).QueryInt("PRAGMA user_version", -1), 1) << "left at its version";
    EXPECT_EQ(SqlDatabase(path.string() + ".v1-backup").QueryInt("SELECT count(*) FROM contacts", -1), 2);
}

TEST(AddressStore, RefusesABookFromANewerVersionAndAFileThatIsNoDatabase)
{
    TempFolder folder;
    const auto newer = folder / "newer.sqlite3";
    {
        SqlDatabase db(newer);
        ASSERT_TRUE(db.Exec("CREATE TABLE x (y); PRAGMA user_version = 99"));
    }
    StoreStatus status;
    EXPECT_FALSE(AddressStore::Open(newer, BookAccess::CreateIfMissing, status));
    EXPECT_EQ(status.error, StoreError::NewerVersion);
    EXPECT_EQ(SqlDatabase(newer).QueryInt("PRAGMA user_version", -1), 99) << "left untouched";

    const auto text = folder / "text.sqlite3";
    // The stream is a temporary, so the text is flushed and the file closed before the store opens
    // it.
    std::ofstream(text) << "not a database, but long enough to have a header of its own at all......\n";
    EXPECT_FALSE(AddressStore::Open(text, BookAccess::CreateIfMissing, status));
    EXPECT_EQ(status.error, StoreError::CannotOpen);
    // The message has to name the file, because the error code alone does not say which book was
    // meant.
    EXPECT_NE(status.detail.find("text.sqlite3"), std::string::npos);
}

// How the child doing the import is stopped.
enum class Stop { HeldAfter, FreeRunning };

struct KillCase {
    Stop stop;
    size_t value;  // contacts done before the child is held; or microseconds before the kill
};

// Imports book into the store at path in a child process and kills it with SIGKILL: either
// while it is held inside the import after a given number of contacts, or after a delay
// while it runs freely. Returns false when the child could not be started.
bool ImportAndKill(const std::filesystem::path& path, std::vector<Contact>& book, KillCase test)
{
    // The pipe carries a single byte from child to parent, meaning that the moment to be killed
    // has come or that the timed import is about to begin.
    int ready[2];
    if (pipe(ready) != 0)
        return false;
    // The child works on its own copy of the memory. Ids that Import writes into book never reach
    // the parent, so the same contacts serve for every case.
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        close(ready[0]);
        StoreStatus status;
        auto store = AddressStore::Open(path, BookAccess::CreateIfMissing, status);
        // The child leaves through _exit, which skips exit handlers and does not flush output
        // buffers inherited from the parent.
        if (!store)
            _exit(2);
        ImportCounts counts;
        const char byte = 1;
        // The free-running child reports before the import starts, so the parent's delay is
        // measured from about that point and does not include opening the book.
        if (test.stop == Stop::FreeRunning && write(ready[1], &byte, 1) != 1)
            _exit(3);
        store->Import(book, DuplicatePolicy::KeepBoth, counts, [&](size_t done, size_t) {
            // The callback runs inside Import, so a child held here has its import still open. The
            // test expects this even at the last contact, which means the commit comes after the
            // final progress call.
            if (test.stop == Stop::HeldAfter && done == test.value) {
                if (write(ready[1], &byte, 1) != 1)
                    _exit(3);
                // pause returns after a handled signal, so the loop is needed to keep the child
                // here until SIGKILL.
                for (;;)
                    pause();
            }
        });
        _exit(0);
    }
    // The parent must close its own write end. Otherwise, if the child died before writing, read
    // would wait forever instead of returning 0 and giving false.
    close(ready[1]);
    char byte = 0;
    const bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (started && test.stop == Stop::FreeRunning)
        std::this_thread::sleep_for(std::chrono::microseconds(test.value));
    // A child that has already finished stays a zombie until waitpid, so its pid cannot have
    // passed to another process.
    kill(child, SIGKILL);
    int status = 0;
    // Waiting makes sure the child is gone, and its file locks with it, before the caller opens
    // the book.
    waitpid(child, &status, 0);
    return started;
}

TEST(AddressStore, ImportKilledPartWayLeavesAllOrNothingAndASoundBook)
{
    std::vector<Contact> book = GenerateBook(10000);
    // Held children stop after the first, the middle and the last of the 10000 contacts. The
    // others are killed after 0, 20 ms, 150 ms and 5 s, to hit whatever the import is doing then.
    const KillCase cases[] = {{Stop::HeldAfter, 1},        {Stop::HeldAfter, 5000},    {Stop::HeldAfter, 10000},
                              {Stop::FreeRunning, 0},      {Stop::FreeRunning, 20000}, {Stop::FreeRunning, 150000},
                              {Stop::FreeRunning, 5000000}};
    for (const KillCase& test : cases) {
        SCOPED_TRACE(::testing::Message() << "stop " << static_cast<int>(test.stop) << " at " << test.value);
        TempFolder folder;
        const auto path = folder / "book.sqlite3";
        std::vector<Contact> before = GenerateBook(3, 99);
        {
            // The scope closes this store before the fork, as an SQLite connection must not be
            // carried into a child process.
            auto store = OpenOrFail(path);
            ASSERT_TRUE(store);
            for (Contact& c : before)
                ASSERT_TRUE(store->Add(c).Ok());
        }
        ASSERT_TRUE(ImportAndKill(path, book, test));

        {
            // The first open after the kill is a plain connection, so SQLite's own recovery and
            // check come before the store touches the file.
            SqlDatabase db(path);
            SqlStatement check = db.Prepare("PRAGMA integrity_check");
            ASSERT_EQ(check.Step(), StepResult::Row) << db.LastError();
            EXPECT_EQ(check.Text(0), "ok");
        }
        auto store = OpenOrFail(path);
        ASSERT_TRUE(store);
        const std::vector<Contact> after = ReadAllOrFail(*store);
        // A held child was certainly not finished, so only the 3 earlier contacts may be there.
        // For a timed kill the outcome depends on the machine: 3 or 10003 are both right, anything
        // between is a torn import.
        if (test.stop == Stop::HeldAfter)
            EXPECT_EQ(after.size(), before.size()) << "nothing of an unfinished import";
        else
            EXPECT_TRUE(after.size() == before.size() || after.size() == before.size() + book.size())
                << "have " << after.size();
        const auto byId = ById(after);
        for (const Contact& c : before)
            EXPECT_EQ(byId.at(c.id), c);
    }
}

}  // namespace
