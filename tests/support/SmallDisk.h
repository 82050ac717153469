#pragma once
// Where writes fail for real: a small tmpfs of our own, mounted by the test (only root may mount;
// the suite runs as root in CI) and filled to leave exactly the free space asked for; and child
// processes started with a file-size limit, which any user may set.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// As root (CI runs the suite so) the disk must be there: a test fails rather than skip.
#define SKIP_UNLESS_MOUNTED(disk)                                                                                      \
    do {                                                                                                               \
        if (!(disk).Mounted()) {                                                                                       \
            ASSERT_NE(::geteuid(), 0u) << "root could not mount a small tmpfs: " << (disk).Failure();                  \
            GTEST_SKIP() << "mounting a small tmpfs needs root";                                                       \
        }                                                                                                              \
    } while (false)

class SmallDisk {
public:
    explicit SmallDisk(size_t kib = 1024)
    {
        char pattern[] = "/tmp/hagiro-small-disk-XXXXXX";
        if (::geteuid() != 0 || ::mkdtemp(pattern) == nullptr)
            return;
        m_path = pattern;
        const std::string options = "size=" + std::to_string(kib) + "k,mode=0777";
        m_mounted = ::mount("tmpfs", m_path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
        if (!m_mounted) {
            m_failure = std::strerror(errno);
            ::rmdir(m_path.c_str());
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk()
    {
        if (!m_mounted)
            return;
        ::umount2(m_path.c_str(), MNT_DETACH);
        ::rmdir(m_path.c_str());
    }

    bool Mounted() const { return m_mounted; }
    // Why root could not mount it (empty for other users, who may not try).
    const std::string& Failure() const { return m_failure; }
    const std::string& Path() const { return m_path; }

    // Fills the disk with 4 KiB files until it is full, then removes enough of them to leave
    // freeKib (a multiple of 4) free.
    void FillLeaving(size_t freeKib)
    {
        const std::vector<char> block(4096, 'f');
        for (int i = 0;; ++i) {
            const std::string name = m_path + "/filler-" + std::to_string(i);
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0)
                break;
            const ssize_t written = ::write(fd, block.data(), block.size());
            ::close(fd);
            if (written != static_cast<ssize_t>(block.size())) {
                ::unlink(name.c_str());
                break;
            }
            m_fillers.push_back(name);
        }
        for (size_t freed = 0; freed < freeKib && !m_fillers.empty(); freed += 4) {
            ::unlink(m_fillers.back().c_str());
            m_fillers.pop_back();
        }
    }

    // The names in the disk's top folder, the fillers left out.
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("filler-", 0) != 0)
                names.insert(name);
        }
        return names;
    }

private:
    std::string m_path;
    bool m_mounted = false;
    std::string m_failure;
    std::vector<std::string> m_fillers;
};

struct ChildRun {
    int exitCode = -1;  // -1 when the child did not exit by itself
    std::string err;
};

// Runs program with the arguments exactly as the bytes given (no text conversion on the way) and
// an optional file-size limit, with standard error collected and standard output discarded.
inline ChildRun RunWithLimit(const std::string& program, const std::vector<std::string>& arguments,
                             rlim_t fileSizeLimit = RLIM_INFINITY)
{
    char errorsName[] = "/tmp/hagiro-child-stderr-XXXXXX";
    const int errors = ::mkstemp(errorsName);
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& argument : argv)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(errors, 2);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        if (fileSizeLimit != RLIM_INFINITY)
            ::setrlimit(RLIMIT_FSIZE, &limit);
        ::execv(program.c_str(), pointers.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(errors);
    ChildRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errorsName, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ::unlink(errorsName);
    return run;
}
