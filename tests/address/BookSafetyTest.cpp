// The address book refuses to write into damage, reads a book it may not write, keeps daily
// backups that bring it back, and names the program that holds it.
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "GeneratedBook.h"
#include "TempFolder.h"
#include "address/AddressStore.h"
#include "address/BookBackups.h"
#include "address/BookHolder.h"
#include "support/BookFixtures.h"

namespace {

// The default access needs an existing book; a test that wants one made has to pass
// CreateIfMissing.
std::unique_ptr<AddressStore> OpenBook(const std::filesystem::path& path, BookAccess access = BookAccess::ReadWrite)
{
    StoreStatus status;
    auto store = AddressStore::Open(path, access, status);
    EXPECT_TRUE(store) << status.detail;
    return store;
}

std::vector<Contact> All(AddressStore& store)
{
    std::vector<Contact> contacts;
    EXPECT_TRUE(store.ReadAll(contacts).Ok());
    return contacts;
}

// A closed book of count generated contacts (its log folded into the file), without backups.
void WriteBook(const std::filesystem::path& path, size_t count)
{
    StoreStatus status;
    auto store = AddressStore::Open(path, BookAccess::CreateIfMissing, status);
    ASSERT_TRUE(store) << status.detail;
    std::vector<Contact> book = GenerateBook(count);
    ImportCounts counts;
    ASSERT_TRUE(store->Import(book, DuplicatePolicy::KeepBoth, counts).Ok());
    // The import is itself a write that can leave a backup. The store is closed first and the
    // backups removed after it, so tests that count backups start from none.
    store.reset();
    std::filesystem::remove_all(BackupFolderFor(path));
}

TEST(BookSafety, DamagedBookIsNeverWrittenAndKeepsItsBytes)
{
    TempFolder folder;
    const auto path = folder / "book.sqlite3";
    WriteBook(path, 400);
    ASSERT_TRUE(DamageMiddlePage(path));
    const std::string damaged = FileBytes(path);

    {
        // A damaged book still opens, even for writing. The refusal comes with the first write,
        // which leaves the user able to reach RestoreBackup.
        auto store = OpenBook(path);
        ASSERT_TRUE(store);
        std::vector<Contact> more = GenerateBook(50, 3);
        ImportCounts counts;
        const StoreStatus imported = store->Import(more, DuplicatePolicy::KeepBoth, counts);
        EXPECT_EQ(imported.error, StoreError::Damaged);
        EXPECT_NE(imported.detail.find("book.sqlite3"), std::string::npos);
        Contact one = more.front();
        EXPECT_EQ(store->Add(one).error, StoreError::Damaged) << "checked again, still damaged";
        EXPECT_EQ(store->Remove(1).error, StoreError::Damaged);
    }
    // Compared after the store has closed, so anything written on closing would show up as well.
    EXPECT_EQ(FileBytes(path), damaged) << "byte for byte";
    // A log file may exist, since opening can create one, but it must be empty.
    EXPECT_FALSE(std::filesystem::exists(path.string() + "-wal") &&
                 std::filesystem::file_size(path.string() + "-wal") > 0)
        << "nothing written into the log either";
}

TEST(BookSafety, OnlyCreatingOpensMakeABookAndAnEmptyFileStaysEmpty)
{
    TempFolder folder;
    // Neither the folder nor the file exists, as after a mistyped path. An open that does not
    // create must leave no trace of it.
    const auto missing = folder / "typo" / "book.sqlite3";
    for (const BookAccess access : {BookAccess::ReadOnly, BookAccess::ReadWrite}) {
        StoreStatus status;
        EXPECT_FALSE(AddressStore::Open(missing, access, status));
        EXPECT_EQ(status.error, StoreError::NoBook);
        EXPECT_FALSE(std::filesystem::exists(missing.parent_path())) << "no folder made";
    }
    const auto empty = folder / "empty.sqlite3";
    // Creates a file of zero bytes. SQLite takes such a file for a new database, so the store has
    // to recognise it before anything is written.
    std::ofstream{empty};
    for (const BookAccess access : {BookAccess::ReadOnly, BookAccess::ReadWrite}) {
        StoreStatus status;
        EXPECT_FALSE(AddressStore::Open(empty, access, status));
        EXPECT_EQ(status.error, StoreError::EmptyFile);
        EXPECT_EQ(std::filesystem::file_size(empty), 0u);
    }
    auto created = OpenBook(missing, BookAccess::CreateIfMissing);
    ASSERT_TRUE(created);
    EXPECT_TRUE(created->Created());
    // The same access on the same path now finds a book, so Created tells what this open did and
    // not what it was allowed to do.
    EXPECT_FALSE(OpenBook(missing, BookAccess::CreateIfMissing)->Created());
}

TEST(BookSafety, ReadingOpenWritesNothingAndRefusesWrites)
{
    TempFolder folder;
    const auto path = folder / "book.sqlite3";
    WriteBook(path, 20);
    const std::string before = FileBytes(path);
    auto store = OpenBook(path, BookAccess::ReadOnly);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->ReadOnly());
    EXPECT_EQ(All(*store).size(), 20u);
    Contact extra = GenerateBook(1).front();
    EXPECT_EQ(store->Add(extra).error, StoreError::ReadOnly);
    // Closing comes before the comparison because the last connection to a book may still write
    // when it closes.
    store.reset();
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(BackupFolderFor(path))) << "no backup for a reading";
}

// Runs check in a child process with the rights of an ordinary user (nobody), so that the
// permission bits count even when the tests run as root; the child's exit status is check's.
int AsOrdinaryUser(const std::function<int()>& check)
{
    const pid_t child = fork();
    if (child == 0) {
        // The group is given up first: once the user id has changed, the process may no longer
        // change its group. Status 90 means the rights could not be dropped, which keeps it apart
        // from the results of check.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(90);
        _exit(check());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status of its own and is reported as 99.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST(BookSafety, BookInAFolderTheUserMayNotWriteIsReadAndShownReadOnly)
{
    TempFolder folder;
    const auto shelf = folder / "shelf";
    std::filesystem::create_directories(shelf);
    const auto path = shelf / "book.sqlite3";
    WriteBook(path, 30);
    using std::filesystem::perms;
    // Others need the execute bit on the outer folder, or the ordinary user could not even reach
    // the shelf inside it.
    std::filesystem::permissions(folder.Path(), perms::owner_all | perms::group_exec | perms::others_exec);
    // Without write permission on the folder no log or journal can be created beside the book, so
    // it has to be read without one.
    std::filesystem::permissions(shelf, perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                                            perms::others_read | perms::others_exec);
    std::filesystem::permissions(path, perms::owner_read | perms::group_read | perms::others_read);

    // Failures are returned as numbers because an EXPECT failing in the child would be recorded
    // only in the child's copy of the test state.
    const int result = AsOrdinaryUser([&] {
        for (const BookAccess access : {BookAccess::ReadOnly, BookAccess::ReadWrite}) {
            StoreStatus status;
            auto store = AddressStore::Open(path, access, status);
            if (!store)
                return 1;
            std::vector<Contact> contacts;
            if (!store->ReadAll(contacts).Ok() || contacts.size() != 30)
                return 2;
            // Asking for ReadWrite must also end here: the store falls back to reading instead of
            // failing to open.
            if (!store->ReadOnly())
                return 3;
            Contact extra = contacts.front();
            extra.id = 0;
            if (store->Add(extra).error != StoreError::ReadOnly)
                return 4;
        }
        return 0;
    });
    // Write permission comes back before the result is checked, since the files in the shelf
    // cannot be deleted without it.
    std::filesystem::permissions(shelf, perms::owner_all);
    EXPECT_EQ(result, 0) << "1: not opened, 2: not read, 3: not read-only, 4: written";
}

TEST(BookSafety, FirstWriteOfEachDayKeepsABackupAndTheNewestSevenStay)
{
    TempFolder folder;
    const auto path = folder / "book.sqlite3";
    WriteBook(path, 10);
    auto store = OpenBook(path);
    ASSERT_TRUE(store);
    std::vector<Contact> batch = GenerateBook(9, 5);
    for (int day = 1; day <= 9; ++day) {
        // Sets the day the store goes by, so one open store passes through nine days without
        // waiting.
        store->SetBackupDay("2026-12-0" + std::to_string(day));
        // Two writes a day: only the first is preceded by a copy.
        for (int write = 0; write < 2; ++write) {
            Contact c = batch[static_cast<size_t>(day - 1)];
            // Both writes of a day use the same generated contact, entered as new each time and
            // told apart by the memo.
            c.id = 0;
            c.memo = std::to_string(write);
            ASSERT_TRUE(store->Add(c).Ok());
        }
    }
    const std::vector<BookBackup> backups = BackupsOf(path);
    // Nine days make nine copies; with seven kept, days 1 and 2 are gone. The list runs from the
    // newest, day 9, to the oldest, day 3.
    ASSERT_EQ(backups.size(), kKeptDailyBackups);
    EXPECT_EQ(backups.front().day, "2026-12-09");
    EXPECT_EQ(backups.back().day, "2026-12-03");

    // The copy of day 3 holds the book as it was before that day's first write: ten contacts
    // and two a day for days 1 and 2.
    const auto day3 = backups.back().path;
    std::vector<Contact> inCopy;
    ASSERT_TRUE(OpenBook(day3, BookAccess::ReadOnly)->ReadAll(inCopy).Ok());
    EXPECT_EQ(inCopy.size(), 14u);

    // Restoring works through the open store, which has to show the old contents at once without
    // being reopened.
    ASSERT_TRUE(store->RestoreBackup(day3).Ok());
    EXPECT_EQ(All(*store).size(), 14u) << "the backup's contents, through the open book";
    EXPECT_EQ(OpenBook(path, BookAccess::ReadOnly)->ReadAll(inCopy).error, StoreError::None);
    EXPECT_EQ(inCopy.size(), 14u) << "seen by another reader";
    bool keptBefore = false;
    // The copy is searched for by the start of its name. It holds 10 + 9 x 2 = 28 contacts, so a
    // restore can itself be undone.
    for (const auto& entry : std::filesystem::directory_iterator(BackupFolderFor(path)))
        if (entry.path().filename().string().starts_with("book-before-restore-")) {
            std::vector<Contact> kept;
            ASSERT_TRUE(OpenBook(entry.path(), BookAccess::ReadOnly)->ReadAll(kept).Ok());
            EXPECT_EQ(kept.size(), 28u) << "the book as it was before the restore";
            keptBefore = true;
        }
    EXPECT_TRUE(keptBefore);
}

TEST(BookSafety, DamagedBookIsPutAsideWholeAndTheBackupTakesItsPlace)
{
    TempFolder folder;
    const auto path = folder / "book.sqlite3";
    WriteBook(path, 400);
    {
        // The scope closes the store so that the book is complete in its file before a page of it
        // is damaged.
        auto store = OpenBook(path);
        Contact one = GenerateBook(1, 9).front();
        ASSERT_TRUE(store->Add(one).Ok()) << "today's backup: the 400";
    }
    ASSERT_TRUE(DamageMiddlePage(path));
    const std::string damaged = FileBytes(path);
    auto store = OpenBook(path);
    ASSERT_TRUE(store);
    const std::vector<BookBackup> backups = BackupsOf(path);
    ASSERT_EQ(backups.size(), 1u);
    ASSERT_TRUE(store->RestoreBackup(backups.front().path).Ok());
    // 400 and not 401: the backup was taken before the contact added above was written.
    EXPECT_EQ(All(*store).size(), 400u);
    Contact after = GenerateBook(1, 11).front();
    // The store refused writes while the book was damaged; after the restore that state must be
    // lifted without reopening.
    EXPECT_TRUE(store->Add(after).Ok()) << "the restored book is written again";

    const std::vector<std::filesystem::path> aside = DamagedCopiesOf(path);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(FileBytes(aside.front()), damaged) << "kept as it was";
}

TEST(BookSafety, BusyBookNamesTheProgramHoldingIt)
{
    TempFolder folder;
    const auto path = folder / "book.sqlite3";
    WriteBook(path, 5);
    BookLockHolder child(path);
    ASSERT_TRUE(child.Holding());

    // Asked while the child holds the lock and before this test opens the book itself, so the
    // child is the one to be found.
    const std::optional<BookHolder> holder = FindBookHolder(path);
    auto store = OpenBook(path);
    Contact one = GenerateBook(1).front();
    // Add is called only if the book could be opened, so a failed open does not end in a null
    // pointer.
    const StoreStatus status = store ? store->Add(one) : StoreStatus{};
    const pid_t childPid = child.Pid();
    // Everything is collected and the lock released before the first ASSERT, which would leave the
    // test at once if it failed.
    child.Release();

    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->pid, childPid);
    EXPECT_EQ(holder->program, "test_address");
    EXPECT_EQ(status.error, StoreError::Busy) << "after the busy timeout";
}

}  // namespace
