#include "model/FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Owns a file descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }
    int Get() const { return m_fd; }
    bool Valid() const { return m_fd >= 0; }
    bool Close()
    {
        if (m_fd < 0)
            return true;
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, std::span<const uint8_t> bytes)
{
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// The permissions a new file would get, or the old file's own when it exists.
mode_t TargetMode(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string ResolveLinks(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec))
        return path;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : target.string();
}

// The rename reaches the disk only with the folder: without this a power cut could bring back the
// old name, or none. Some file systems cannot sync a folder (EINVAL); that is no failure.
int SyncFolder(const std::filesystem::path& folder)
{
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid())
        return 0;
    if (::fsync(dir.Get()) != 0 && errno != EINVAL && errno != EROFS)
        return errno;
    return 0;
}

}  // namespace

FileReadResult ReadFileBytes(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes, std::string& reason)
{
    // Non-blocking, so that opening a named pipe returns at once instead of waiting for a writer.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.Valid()) {
        reason = std::strerror(errno);
        return FileReadResult::CannotOpen;
    }
    struct stat st {};
    if (::fstat(file.Get(), &st) != 0) {
        reason = std::strerror(errno);
        return FileReadResult::CannotOpen;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = S_ISDIR(st.st_mode)    ? "フォルダーです"
                 : S_ISFIFO(st.st_mode) ? "名前付きパイプです"
                                        : "普通のファイルではありません";
        return FileReadResult::CannotOpen;
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes)
        return FileReadResult::TooLarge;

    bytes.clear();
    // Room for the whole file at once, so a large photo is not copied again as the bytes grow.
    bytes.reserve(static_cast<size_t>(st.st_size));
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            reason = std::strerror(errno);
            return FileReadResult::CannotOpen;
        }
        if (n == 0)
            break;
        if (bytes.size() + static_cast<size_t>(n) > maxBytes)
            return FileReadResult::TooLarge;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return FileReadResult::Ok;
}

FileReadResult ReadFileBytes(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes)
{
    std::string reason;
    return ReadFileBytes(path, maxBytes, bytes, reason);
}

std::string WriteErrorText(int error)
{
    switch (error) {
    case ENOSPC: return "ディスクの空き容量が足りません";
    case EDQUOT: return "ディスクの使用量が上限に達しています";
    case EFBIG: return "ファイルが大きすぎて書き込めません";
    case EACCES:
    case EPERM: return "書き込みの権限がありません";
    case EROFS: return "読み取り専用の場所です";
    case ENOENT:
    case ENOTDIR: return "保存先のフォルダーがありません";
    case EISDIR: return "同じ名前のフォルダーがあります";
    case ENAMETOOLONG: return "ファイル名が長すぎます";
    case EIO: return "ディスクの読み書きに失敗しました";
    default: return std::strerror(error);
    }
}

bool WriteFileBytesAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& reason)
{
    const std::filesystem::path target = ResolveLinks(path);
    const std::filesystem::path folder = target.parent_path();
    std::error_code ec;
    if (target.filename().empty() || std::filesystem::is_directory(target, ec)) {
        reason = WriteErrorText(EISDIR);
        return false;
    }
    // Built by appending: GCC 12 at -O3 misreports `"." + string` as an overlapping copy.
    std::string hiddenName(".");
    hiddenName.append(target.filename().string()).append(".XXXXXX");
    std::string pattern = (folder / hiddenName).string();

    FileDescriptor file(::mkostemp(pattern.data(), O_CLOEXEC));
    if (!file.Valid()) {
        reason = WriteErrorText(errno);
        return false;
    }
    const std::string temporary = pattern;
    auto fail = [&](int error) {
        reason = WriteErrorText(error);
        file.Close();
        ::unlink(temporary.c_str());
        return false;
    };

    if (::fchmod(file.Get(), TargetMode(target.string())) != 0)
        return fail(errno);
    if (!WriteAll(file.Get(), bytes))
        return fail(errno);
    if (::fsync(file.Get()) != 0)
        return fail(errno);
    if (!file.Close())
        return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail(errno);
    if (const int error = SyncFolder(folder); error != 0) {
        // The new file is in place and whole; only its lasting through a power cut is in doubt.
        reason = WriteErrorText(error);
        return false;
    }
    return true;
}
