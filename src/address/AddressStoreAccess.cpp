// Opening the book and the guard in front of every write: how a book is opened as the caller's
// access allows, the check for damage, the day's backup, and putting a backup back.
#include "address/AddressStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include "address/AddressSchema.h"
#include "address/BookBackups.h"

namespace {

// A file that is no database at all is not taken for a damaged book.
StoreStatus OpenFailure(const std::filesystem::path& path, const SqlDatabase& db)
{
    if (db.LastErrorCode() == SQLITE_CORRUPT)
        return {StoreError::Damaged, path.string()};
    return {StoreError::CannotOpen, path.string() + ": " + db.LastError()};
}

// Opens the book for reading only. In a folder where the log's shared index cannot be made
// (no -shm beside the book), SQLite can read the book only as an immutable file.
std::unique_ptr<SqlDatabase> OpenForReading(const std::filesystem::path& path, int64_t& version)
{
    auto db = std::make_unique<SqlDatabase>(path, SqlOpenMode::ReadOnly);
    version = db->Valid() ? db->QueryInt("PRAGMA user_version", -1) : -1;
    if (version >= 0)
        return db;
    auto immutable = std::make_unique<SqlDatabase>(path, SqlOpenMode::Immutable);
    version = immutable->Valid() ? immutable->QueryInt("PRAGMA user_version", -1) : -1;
    return version >= 0 ? std::move(immutable) : std::move(db);
}

// A file and its folder this process may change (SQLite keeps its log beside the book).
bool MayWrite(const std::filesystem::path& path, SqlDatabase& db)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    return sqlite3_db_readonly(db.Handle(), "main") == 0 && access(path.c_str(), W_OK) == 0 &&
           access(folder.c_str(), W_OK) == 0;
}

}  // namespace

std::unique_ptr<AddressStore> AddressStore::Open(const std::filesystem::path& path, BookAccess access,
                                                 StoreStatus& status)
{
    std::error_code error;
    const auto state = std::filesystem::status(path, error);
    const bool exists = std::filesystem::exists(state);
    if (!exists && access != BookAccess::CreateIfMissing) {
        status = {StoreError::NoBook, path.string()};
        return nullptr;
    }
    if (exists && !std::filesystem::is_regular_file(state)) {
        status = {StoreError::CannotOpen, path.string()};
        return nullptr;
    }
    const bool empty = exists && std::filesystem::file_size(path, error) == 0;
    if (empty && access != BookAccess::CreateIfMissing) {
        status = {StoreError::EmptyFile, path.string()};
        return nullptr;
    }

    int64_t version = -1;
    std::unique_ptr<SqlDatabase> db;
    bool readOnly = access == BookAccess::ReadOnly;
    if (!readOnly) {
        if (!exists && path.has_parent_path())
            std::filesystem::create_directories(path.parent_path(), error);
        db = std::make_unique<SqlDatabase>(path, exists ? SqlOpenMode::ReadWrite : SqlOpenMode::CreateIfMissing);
        // A book the user may not change is still shown, read-only.
        if (exists && (!db->Valid() || !MayWrite(path, *db)))
            readOnly = true;
        else if (!db->Valid()) {
            status = OpenFailure(path, *db);
            return nullptr;
        }
    }
    if (readOnly)
        db = OpenForReading(path, version);
    else
        version = db->QueryInt("PRAGMA user_version", -1);
    if (version < 0) {
        status = OpenFailure(path, *db);
        return nullptr;
    }

    std::unique_ptr<AddressStore> store(new AddressStore(path, std::move(db)));
    store->m_created = !exists || empty;
    store->m_readOnly = readOnly;
    status = store->Prepare(version, access);
    return status.Ok() ? std::move(store) : nullptr;
}

StoreStatus AddressStore::Prepare(int64_t version, BookAccess access)
{
    if (version > kSchemaVersion)
        return {StoreError::NewerVersion, m_path.string()};
    if (m_readOnly) {
        if (version == kSchemaVersion)
            return {};
        // An older book is brought up to date first; that needs a book that may be written.
        if (access == BookAccess::ReadOnly && version > 0) {
            StoreStatus status;
            auto writable = Open(m_path, BookAccess::ReadWrite, status);
            if (writable && !writable->ReadOnly()) {
                m_db = std::move(writable->m_db);
                m_readOnly = false;
                m_checked = writable->m_checked;
                return {};
            }
        }
        if (version == 0)
            return {StoreError::CannotOpen, m_path.string()};
        return {StoreError::ReadOnly, m_path.string()};
    }
    if (version < kSchemaVersion) {
        // Migrating writes the book: not into damage.
        if (version > 0 || !m_created) {
            if (StoreStatus sound = CheckSound(); !sound.Ok())
                return sound;
        }
        if (StoreStatus migrated = MigrateAddressBook(*m_db, m_path); !migrated.Ok())
            return migrated;
    }
    // The write-ahead log keeps the book whole when the program is killed part way through a
    // change; FULL synchronisation makes a commit survive a power cut as well.
    if (m_db->QueryText("PRAGMA journal_mode = WAL") != "wal" ||
        !m_db->Exec("PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON"))
        return Failure(StoreError::CannotOpen);
    return {};
}

StoreStatus AddressStore::CheckSound()
{
    if (m_checked)
        return {};
    if (m_db->QueryText("PRAGMA quick_check") != "ok")
        return {StoreError::Damaged, m_path.string()};
    m_checked = true;
    return {};
}

std::string AddressStore::BackupDay() const
{
    return m_backupDayOverride.empty() ? LocalDay() : m_backupDayOverride;
}

StoreStatus AddressStore::PrepareWrite()
{
    if (m_readOnly)
        return {StoreError::ReadOnly, m_path.string()};
    if (StoreStatus sound = CheckSound(); !sound.Ok())
        return sound;
    const std::string day = BackupDay();
    if (m_backedUpDay != day) {
        if (StoreStatus kept = KeepDailyBackup(*m_db, m_path, day); !kept.Ok())
            return kept;
        m_backedUpDay = day;
    }
    return {};
}

StoreStatus AddressStore::Failure(StoreError error)
{
    switch (m_db->LastErrorCode()) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        // Checked again before any further write.
        m_checked = false;
        return {StoreError::Damaged, m_path.string()};
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return {StoreError::Busy, m_path.string()};
    case SQLITE_READONLY: return {StoreError::ReadOnly, m_path.string()};
    default: return {error, m_path.string() + ": " + m_db->LastError()};
    }
}

StoreStatus AddressStore::RestoreBackup(const std::filesystem::path& backup)
{
    if (m_readOnly)
        return {StoreError::ReadOnly, m_path.string()};
    if (CheckSound().Ok()) {
        // The book as it was goes among the backups first, so a restore can be taken back.
        const std::filesystem::path kept =
            BackupFolderFor(m_path) / (m_path.stem().string() + "-before-restore-" + LocalStamp() + ".sqlite3");
        if (StoreStatus copied = CopyBook(*m_db, kept); !copied.Ok())
            return copied;
        if (StoreStatus restored = CopyBackupInto(*m_db, backup); !restored.Ok())
            return restored.error == StoreError::WriteFailed ? Failure(StoreError::WriteFailed) : restored;
        return MigrateAddressBook(*m_db, m_path);
    }
    // A damaged book is not written: it is put aside whole, and the backup takes its place.
    m_db.reset();
    if (StoreStatus replaced = ReplaceDamagedBook(m_path, backup); !replaced.Ok())
        return replaced;
    StoreStatus status;
    std::unique_ptr<AddressStore> reopened = Open(m_path, BookAccess::ReadWrite, status);
    if (!reopened)
        return status;
    m_db = std::move(reopened->m_db);
    m_checked = false;
    return {};
}
