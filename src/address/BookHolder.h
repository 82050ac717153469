#pragma once
// Which other program holds the address book's write lock, so that a user kept waiting can be
// told what to close. Read from the lock itself (the byte of the write-ahead log's shared index
// that SQLite locks for a writer, or the reserved byte of a plain journal), else from the open
// files under /proc.

#include <filesystem>
#include <optional>
#include <string>

#include <sys/types.h>

struct BookHolder {
    pid_t pid = 0;
    std::string program;  // the command name the system gives the process
};

// The other process holding the book, when one can be found.
std::optional<BookHolder> FindBookHolder(const std::filesystem::path& book);
