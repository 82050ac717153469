#include "address/BookHolder.h"

#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace {

// SQLite's write lock in a write-ahead log's shared index: the first of its lock bytes.
constexpr off_t kWalWriteLockByte = 120;
// The reserved-lock byte of a book in a plain rollback journal (the byte after the pending byte).
constexpr off_t kReservedLockByte = 0x40000001;

// The process holding a lock that would conflict with a write lock on length bytes at start.
pid_t LockHolder(const std::filesystem::path& file, off_t start, off_t length)
{
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    const pid_t holder = fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK ? lock.l_pid : 0;
    close(fd);
    return holder;
}

std::string ProgramOf(pid_t pid)
{
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

// Another process with the book (or its log) among its open files.
pid_t OpenerOf(const std::filesystem::path& book)
{
    std::error_code error;
    const std::filesystem::path wanted = std::filesystem::weakly_canonical(book, error);
    const std::string wal = wanted.string() + "-wal";
    const pid_t self = getpid();
    for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = process.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(name));
        if (pid == self)
            continue;
        std::error_code fdError;
        for (const auto& fd : std::filesystem::directory_iterator(process.path() / "fd", fdError)) {
            std::error_code linkError;
            const std::filesystem::path target = std::filesystem::read_symlink(fd.path(), linkError);
            if (!linkError && (target == wanted || target.string() == wal))
                return pid;
        }
    }
    return 0;
}

}  // namespace

std::optional<BookHolder> FindBookHolder(const std::filesystem::path& book)
{
    pid_t pid = LockHolder(book.string() + "-shm", kWalWriteLockByte, 1);
    if (pid == 0)
        pid = LockHolder(book, kReservedLockByte, 1);
    if (pid == 0)
        pid = OpenerOf(book);
    if (pid == 0)
        return std::nullopt;
    return BookHolder{pid, ProgramOf(pid)};
}
