#pragma once
// The address book on disk: an SQLite database (write-ahead log synchronised in full, every
// change in one transaction) whose schema carries its version in PRAGMA user_version. Opening an
// older book first keeps a copy of it beside the file, then migrates it in one transaction.
// Before its first write the book is checked (and again after SQLite found damage): a damaged
// book is never written. Before the first write of each day a copy goes into the backups.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "address/Contact.h"
#include "address/SqlDatabase.h"
#include "address/StoreStatus.h"
#include "address/SyncPlan.h"

// What to do with an imported contact that may already be in the book (a duplicate candidate:
// see DuplicateCandidates).
enum class DuplicatePolicy { Skip, Merge, KeepBoth };

struct ImportCounts {
    size_t added = 0;
    size_t merged = 0;
    size_t skipped = 0;
};

// How a book is opened: a command that only reads never writes it (nor creates anything), and
// only what may start a new book creates one. ReadWrite opens a book that cannot be written
// read-only rather than not at all.
enum class BookAccess { ReadOnly, ReadWrite, CreateIfMissing };

// What an import changed, so that it can be undone as one step: the contacts it added (as
// stored), and each contact it merged into, before and after.
struct ImportChanges {
    std::vector<Contact> added;
    std::vector<Contact> mergedBefore;
    std::vector<Contact> mergedAfter;
};

// Called after each imported contact with the number done and the total.
using ImportProgress = std::function<void(size_t done, size_t total)>;

// $XDG_DATA_HOME/hagiro/addresses.sqlite3 (~/.local/share/... without the variable).
std::filesystem::path DefaultAddressBookPath();

class AddressStore {
public:
    // The version this program writes (its steps are in AddressSchema.cpp).
    static const int kSchemaVersion;

    // Opens the book at path as access allows (CreateIfMissing makes its folder and the book),
    // migrating an older schema. Null with the reason in status on failure.
    static std::unique_ptr<AddressStore> Open(const std::filesystem::path& path, BookAccess access,
                                              StoreStatus& status);

    const std::filesystem::path& Path() const { return m_path; }
    // The book did not exist and was made by this opening.
    bool Created() const { return m_created; }
    // Every write is refused with StoreError::ReadOnly.
    bool ReadOnly() const { return m_readOnly; }
    // The day ("YYYY-MM-DD") whose backup the first write looks for; today's local date unless a
    // test sets another.
    void SetBackupDay(std::string day) { m_backupDayOverride = std::move(day); }
    // Puts the backup's contents in place of the book's (every other reader sees the change),
    // after keeping the book as it was among the backups. A damaged book is replaced as a file
    // instead and kept as it is beside the book; the store is then opened again.
    StoreStatus RestoreBackup(const std::filesystem::path& backup);

    // Every contact, in gojūon order of the reading (the name where there is no reading).
    StoreStatus ReadAll(std::vector<Contact>& contacts);
    StoreStatus Read(ContactId id, Contact& contact);
    // Every group name in use, sorted.
    StoreStatus ReadGroups(std::vector<std::string>& groups);

    // Stores a new contact and sets its id.
    StoreStatus Add(Contact& contact);
    // Puts back a contact with the id it had (undoing a delete).
    StoreStatus Restore(const Contact& contact);
    StoreStatus Update(const Contact& contact);
    StoreStatus Remove(ContactId id);
    // Adds all of contacts in one transaction: all of them or, on any failure, none. The ids of
    // the contacts added or merged into are set.
    StoreStatus Import(std::vector<Contact>& contacts, DuplicatePolicy policy, ImportCounts& counts,
                       const ImportProgress& progress = {}, ImportChanges* changes = nullptr);
    // In one transaction: takes out the contacts with the ids in remove, then stores each
    // contact of put under its id (replacing the one there). Undoes and redoes an import.
    StoreStatus Replace(const std::vector<ContactId>& remove, const std::vector<Contact>& put);

    // What two-way sync keeps in the book (AddressStoreSync.cpp).
    StoreStatus ReadSyncItems(std::vector<SyncItem>& items);
    StoreStatus SetSyncItem(const SyncItem& item);
    StoreStatus ForgetSyncItem(const std::string& uid);
    // Forgets every item and the server's sync token: the next sync compares everything anew.
    StoreStatus ForgetSyncState();
    // A setting of the sync (server, user, collection, token, last sync); "" when not set.
    StoreStatus ReadSyncSetting(const std::string& key, std::string& value);
    StoreStatus WriteSyncSetting(const std::string& key, const std::string& value);
    // The book's side of a plan in one transaction: the contacts added (their ids set),
    // changed and removed, the items set and forgotten, the conflicts recorded (and those whose
    // two contacts are no longer both in the book forgotten).
    StoreStatus ApplySyncPlan(SyncPlan& plan);
    StoreStatus ReadSyncConflicts(std::vector<SyncConflict>& conflicts);

private:
    AddressStore(std::filesystem::path path, std::unique_ptr<SqlDatabase> db);

    // Refuses a write to a read-only or damaged book and keeps the day's backup; every writer
    // calls it first.
    StoreStatus PrepareWrite();
    // Opening's second half: the version, the migration, the journal.
    StoreStatus Prepare(int64_t version, BookAccess access);
    // PRAGMA quick_check, once until SQLite reports damage again.
    StoreStatus CheckSound();
    bool ReadImportChanges(const std::vector<ContactId>& added, const std::unordered_map<ContactId, Contact>& before,
                           ImportChanges& changes);
    // The status for a failed read or write: damage, a busy book and a read-only one told apart.
    StoreStatus Failure(StoreError error);
    std::string BackupDay() const;
    bool Insert(Contact& contact, bool keepId);
    bool WriteDetails(const Contact& contact);
    bool DeleteDetails(ContactId id);
    // The contact and its details, inside the caller's transaction.
    bool TakeOut(ContactId id);

    std::filesystem::path m_path;
    std::unique_ptr<SqlDatabase> m_db;
    bool m_created = false;
    bool m_readOnly = false;
    bool m_checked = false;  // PRAGMA quick_check found the book sound since it was opened
    std::string m_backedUpDay;
    std::string m_backupDayOverride;
};
