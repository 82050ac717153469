#pragma once
// What the address book's safety tests do to a book: damage it as a failing disk does, hold it
// from another process, and read it back byte for byte.

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "address/SqlDatabase.h"

inline std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Overwrites one page of the book as a failing disk does: the root of the index for duplicates,
// which reading the book never needs, so that only the check before a write finds the damage
// whatever else the schema holds; false when the book has fewer than eight pages.
inline bool DamageMiddlePage(const std::filesystem::path& path)
{
    constexpr size_t page = 4096;
    const auto pages = std::filesystem::file_size(path) / page;
    if (pages < 8)
        return false;
    int64_t root = 0;
    {
        SqlDatabase db(path);
        root = db.QueryInt("SELECT rootpage FROM sqlite_master WHERE name = 'contacts_by_name_and_code'", 0);
    }
    if (root < 2 || static_cast<uint64_t>(root) > pages)
        return false;
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>((root - 1) * static_cast<int64_t>(page)));
    const std::string garbage(page, '\x55');
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    return static_cast<bool>(file.flush());
}

// The copies a restore put aside of a damaged book (its log not counted).
inline std::vector<std::filesystem::path> DamagedCopiesOf(const std::filesystem::path& book)
{
    std::vector<std::filesystem::path> copies;
    const std::string prefix = book.filename().string() + ".damaged-";
    for (const auto& entry : std::filesystem::directory_iterator(book.parent_path()))
        if (entry.path().filename().string().starts_with(prefix) && !entry.path().string().ends_with("-wal"))
            copies.push_back(entry.path());
    return copies;
}

// A child process holding the book's write lock (an open BEGIN IMMEDIATE) for its lifetime.
class BookLockHolder {
public:
    explicit BookLockHolder(const std::filesystem::path& book)
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            SqlDatabase db(book, SqlOpenMode::ReadWrite);
            const char byte = db.Exec("BEGIN IMMEDIATE") ? 1 : 0;
            if (write(ready[1], &byte, 1) != 1)
                _exit(1);
            for (;;)
                pause();
        }
        char byte = 0;
        m_holding = m_pid > 0 && read(ready[0], &byte, 1) == 1 && byte == 1;
        close(ready[0]);
        close(ready[1]);
    }
    ~BookLockHolder() { Release(); }
    BookLockHolder(const BookLockHolder&) = delete;
    BookLockHolder& operator=(const BookLockHolder&) = delete;

    bool Holding() const { return m_holding; }
    pid_t Pid() const { return m_pid; }
    void Release()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        m_pid = -1;
        m_holding = false;
    }

private:
    pid_t m_pid = -1;
    bool m_holding = false;
};
