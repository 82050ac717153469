#pragma once
// The address book on disk: an SQLite database (write-ahead log, every change in one
// transaction) whose schema carries its version in PRAGMA user_version. Opening an older book
// first keeps a copy of it beside the file, then migrates it in one transaction.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "address/Contact.h"
#include "address/SqlDatabase.h"

enum class StoreError {
    None,
    CannotOpen,        // the file cannot be opened or created, or is not a database
    NewerVersion,      // written by a newer hagiro; left untouched
    BackupFailed,      // the copy kept before a migration could not be written; nothing migrated
    MigrationFailed,
    ReadFailed,
    WriteFailed,       // the change was rolled back
    NotFound,
};

struct StoreStatus {
    StoreError error = StoreError::None;
    std::string detail;  // SQLite's or the system's own words, or the path concerned

    bool Ok() const { return error == StoreError::None; }
};

// What to do with an imported contact whose name and postal code are already in the book.
enum class DuplicatePolicy { Skip, Merge, KeepBoth };

struct ImportCounts {
    size_t added = 0;
    size_t merged = 0;
    size_t skipped = 0;
};

// Called after each imported contact with the number done and the total.
using ImportProgress = std::function<void(size_t done, size_t total)>;

// $XDG_DATA_HOME/hagiro/addresses.sqlite3 (~/.local/share/... without the variable).
std::filesystem::path DefaultAddressBookPath();

class AddressStore {
public:
    // The version this program writes (its steps are in AddressSchema.cpp).
    static const int kSchemaVersion;

    // Opens the book at path, creating it (and its folder) when missing and migrating an older
    // schema. Null with the reason in status on failure.
    static std::unique_ptr<AddressStore> Open(const std::filesystem::path& path, StoreStatus& status);

    const std::filesystem::path& Path() const { return m_path; }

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
                       const ImportProgress& progress = {});

private:
    AddressStore(std::filesystem::path path, std::unique_ptr<SqlDatabase> db);

    StoreStatus Failure(StoreError error);
    bool Insert(Contact& contact, bool keepId);
    bool WriteDetails(const Contact& contact);
    bool DeleteDetails(ContactId id);
    std::optional<ContactId> FindDuplicate(const Contact& contact);

    std::filesystem::path m_path;
    std::unique_ptr<SqlDatabase> m_db;
};
