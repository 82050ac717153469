#pragma once
// The address book's daily backups: copies made through SQLite's online backup into a folder
// "backups" beside the book (for the default book that is $XDG_DATA_HOME/hagiro/backups), one a
// day named "<book name>-YYYY-MM-DD.sqlite3", the newest seven kept.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "address/SqlDatabase.h"
#include "address/StoreStatus.h"

inline constexpr size_t kKeptDailyBackups = 7;

struct BookBackup {
    std::filesystem::path path;
    std::string day;  // YYYY-MM-DD
};

std::filesystem::path BackupFolderFor(const std::filesystem::path& book);
// The daily backups of the book, newest first.
std::vector<BookBackup> BackupsOf(const std::filesystem::path& book);
// Today's local date as YYYY-MM-DD, and the local time as YYYYMMDD-HHMMSS.
std::string LocalDay();
std::string LocalStamp();

// Copies the open book into the day's backup unless there is one already, then removes all but
// the newest kept ones. The copy is written under a temporary name, synced and renamed, so a
// backup is whole or absent.
StoreStatus KeepDailyBackup(SqlDatabase& db, const std::filesystem::path& book, const std::string& day,
                            size_t kept = kKeptDailyBackups);
// Copies the open book to target the same way (any name, nothing removed).
StoreStatus CopyBook(SqlDatabase& db, const std::filesystem::path& target);
// Overwrites the open book with the backup's pages in one write of SQLite's online backup.
StoreStatus CopyBackupInto(SqlDatabase& db, const std::filesystem::path& backup);
// For a book SQLite cannot use: renames the book (and its log) to "<book>.damaged-<time>",
// leaving its bytes as they are, and puts a synced copy of the backup in its place. No
// connection may be open on the book.
StoreStatus ReplaceDamagedBook(const std::filesystem::path& book, const std::filesystem::path& backup);
