/*
 * Makes, lists, prunes and restores copies of a book, kept in a "backups" folder beside it.
 * KeepDailyBackup has CopyBook write the day's copy, then uses BackupsOf to find the ones to
 * delete; file names alone tell which copies are daily. A restore takes one of two ways:
 * CopyBackupInto overwrites the contents of an open, sound database, while ReplaceDamagedBook
 * swaps files and needs the book closed first. New files are completed under a temporary name and
 * then renamed into place.
 */
#include "address/BookBackups.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include <sqlite3.h>

namespace {

std::string BackupPrefix(const std::filesystem::path& book)
{
    return book.stem().string() + "-";
}

constexpr std::string_view kBackupExtension = ".sqlite3";

// The day of a daily backup's file name, empty for any other file.
std::string DayOfBackup(const std::string& name, const std::string& prefix)
{
    // For the book addresses.sqlite3, a daily name is "addresses-" (10), the day (10) and
    // ".sqlite3" (8), 28 characters in all. A copy named "addresses-before-restore-..." is longer,
    // so it is neither listed nor pruned. Only the shape of the day is tested, not whether the
    // calendar has it.
    constexpr size_t dayLength = 10;
    if (name.size() != prefix.size() + dayLength + kBackupExtension.size() || !name.starts_with(prefix) ||
        !name.ends_with(kBackupExtension))
        return {};
    const std::string day = name.substr(prefix.size(), dayLength);
    for (size_t i = 0; i < day.size(); ++i) {
        const bool dash = i == 4 || i == 7;
        if (dash ? day[i] != '-' : !std::isdigit(static_cast<unsigned char>(day[i])))
            return {};
    }
    return day;
}

// A read-only descriptor is enough for fsync. Syncing a folder is what makes a rename inside it
// last through a power cut.
bool SyncPath(const std::filesystem::path& path, int flags)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0)
        return false;
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

bool SyncFolder(const std::filesystem::path& folder)
{
    return SyncPath(folder, O_DIRECTORY);
}

// Runs SQLite's online backup from one open database into another, all pages in one step.
bool RunBackup(sqlite3* to, sqlite3* from)
{
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup)
        return false;
    const int step = sqlite3_backup_step(backup, -1);
    // Called even when the step failed, since it frees the backup object. A busy or locked
    // database also ends the step without SQLITE_DONE; it is not tried again here.
    const int finish = sqlite3_backup_finish(backup);
    return step == SQLITE_DONE && finish == SQLITE_OK;
}

}  // namespace

std::filesystem::path BackupFolderFor(const std::filesystem::path& book)
{
    return book.parent_path() / "backups";
}

std::vector<BookBackup> BackupsOf(const std::filesystem::path& book)
{
    std::vector<BookBackup> backups;
    const std::string prefix = BackupPrefix(book);
    std::error_code error;
    // With an error code passed in, a missing folder gives an empty range instead of an exception,
    // so a book without backups yields an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(BackupFolderFor(book), error)) {
        const std::string day = DayOfBackup(entry.path().filename().string(), prefix);
        if (!day.empty() && entry.is_regular_file(error))
            backups.push_back({entry.path(), day});
    }
    // Newest first, which KeepDailyBackup's pruning depends on. Days written year first sort as
    // text in calendar order.
    std::sort(backups.begin(), backups.end(), [](const BookBackup& a, const BookBackup& b) { return a.day > b.day; });
    return backups;
}

std::string LocalTime(const char* format)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A format must yield at most 31 characters, or strftime leaves the buffer undefined; the
    // longer of the two used here yields 15.
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

std::string LocalDay()
{
    // Has to keep the shape DayOfBackup looks for, or the daily copies would no longer be found
    // and pruned.
    return LocalTime("%Y-%m-%d");
}

std::string LocalStamp()
{
    return LocalTime("%Y%m%d-%H%M%S");
}

// The copy is built as ".partial" and renamed only once complete. KeepDailyBackup takes any file
// under the final name for the day's backup, so a half-written one there would stop a good copy
// from being made. Reading through the open connection also brings in changes that are still in
// the write-ahead log, which copying the file alone would miss.
StoreStatus CopyBook(SqlDatabase& db, const std::filesystem::path& target)
{
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    const std::filesystem::path temporary = target.string() + ".partial";
    std::filesystem::remove(temporary, error);
    std::string failure;
    {
        // The inner block ends the life of copy before the file is renamed or removed.
        SqlDatabase copy(temporary, SqlOpenMode::CreateIfMissing);
        // The copy carries the book's write-ahead-log flag; a plain journal lets it be read
        // without anything beside it.
        if (!copy.Valid() || !RunBackup(copy.Handle(), db.Handle()) ||
            copy.QueryText("PRAGMA journal_mode = DELETE") != "delete")
            failure = copy.LastError();
    }
    if (failure.empty()) {
        std::filesystem::rename(temporary, target, error);
        if (error)
            failure = error.message();
        else
            SyncFolder(target.parent_path());
    }
    if (!failure.empty()) {
        std::filesystem::remove(temporary, error);
        return {StoreError::BackupFailed, target.string() + ": " + failure};
    }
    return {};
}

StoreStatus KeepDailyBackup(SqlDatabase& db, const std::filesystem::path& book, const std::string& day, size_t kept)
{
    const std::filesystem::path target =
        BackupFolderFor(book) / (BackupPrefix(book) + day + std::string(kBackupExtension));
    std::error_code error;
    // An existing copy is kept as it is, so the backup shows the book before the day's first write
    // even when the program is started several times that day.
    if (!std::filesystem::exists(target, error)) {
        if (StoreStatus copied = CopyBook(db, target); !copied.Ok())
            return copied;
    }
    const std::vector<BookBackup> backups = BackupsOf(book);
    // With kept at 3 and five backups, entries 3 and 4, the two oldest, are deleted. A failed
    // deletion is ignored and does not hold up the write.
    for (size_t i = kept; i < backups.size(); ++i)
        std::filesystem::remove(backups[i].path, error);
    return {};
}

StoreStatus CopyBackupInto(SqlDatabase& db, const std::filesystem::path& backup)
{
    SqlDatabase source(backup, SqlOpenMode::Immutable);
    if (!source.Valid() || source.QueryText("PRAGMA quick_check") != "ok")
        return {StoreError::Damaged, backup.string()};
    // An older backup is let through, because RestoreBackup migrates the book right afterwards; a
    // newer schema could not be brought back down.
    if (source.QueryInt("PRAGMA user_version", -1) > db.QueryInt("PRAGMA user_version", -1))
        return {StoreError::NewerVersion, backup.string()};
    if (!RunBackup(db.Handle(), source.Handle()))
        return {StoreError::WriteFailed, db.LastError()};
    return {};
}

StoreStatus ReplaceDamagedBook(const std::filesystem::path& book, const std::filesystem::path& backup)
{
    const std::filesystem::path incoming = book.string() + ".restoring";
    const std::string aside = book.string() + ".damaged-" + LocalStamp();
    std::error_code error;
    std::filesystem::remove(incoming, error);
    // The replacement is copied and synced in full before the damaged book is moved, so a failure
    // up to here leaves the book where it was.
    if (!std::filesystem::copy_file(backup, incoming, error) || !SyncPath(incoming, 0)) {
        std::filesystem::remove(incoming, error);
        return {StoreError::WriteFailed, incoming.string() + ": " + error.message()};
    }
    std::filesystem::rename(book, aside, error);
    if (error) {
        std::filesystem::remove(incoming);
        return {StoreError::WriteFailed, book.string() + ": " + error.message()};
    }
    // The damaged book's log belongs to it, never to the book that takes its place.
    std::error_code ignored;
    // SQLite finds a log by the database's name plus "-wal", so the log is renamed to match the
    // file set aside. The "-shm" index can be rebuilt from the log and is simply removed. Either
    // file may be absent, hence the ignored errors.
    std::filesystem::rename(book.string() + "-wal", aside + "-wal", ignored);
    std::filesystem::remove(book.string() + "-shm", ignored);
    std::filesystem::rename(incoming, book, error);
    if (error)
        return {StoreError::WriteFailed, book.string() + ": " + error.message()};
    // A bare file name has an empty parent path, which cannot be opened; "." stands for the same
    // folder.
    SyncFolder(book.parent_path().empty() ? "." : book.parent_path());
    return {};
}
