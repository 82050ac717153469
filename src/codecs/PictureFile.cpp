/*
 * Opens picture files by path and reads them whole. OpenPictureFile lets only regular files
 * through, PictureFileLength measures the open file and rewinds it, and ReadPictureFile joins the
 * two with a size limit and one read.
 */
#include "codecs/PictureFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "imaging/DibBlock.h"

namespace {

// Called once a regular file has been ruled out; whatever is no folder, pipe or device becomes
// Other.
FileNodeKind NodeKind(mode_t mode)
{
    if (S_ISDIR(mode))
        return FileNodeKind::Folder;
    if (S_ISFIFO(mode))
        return FileNodeKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileNodeKind::Device;
    return FileNodeKind::Other;
}

}  // namespace

PictureFileHandle OpenPictureFile(const std::string& path, PictureStatus& status)
{
    // Non-blocking, so that opening a named pipe returns at once; fstat then tells what it is.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        status = PictureStatus::CannotOpenFile(errno);
        return nullptr;
    }
    struct stat st {};
    // Asking the descriptor rather than the path means the answer is about the very file that was
    // opened.
    if (::fstat(fd, &st) != 0) {
        // errno is taken before close, which could change it.
        status = PictureStatus::CannotOpenFile(errno);
        ::close(fd);
        return nullptr;
    }
    if (!S_ISREG(st.st_mode)) {
        status = PictureStatus::NotRegular(NodeKind(st.st_mode));
        ::close(fd);
        return nullptr;
    }
    // Regular files never block; plain blocking reads are what the readers expect.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    PictureFileHandle file(::fdopen(fd, "rb"));
    // Once fdopen succeeds, the FILE owns the descriptor and fclose closes it. When it fails, the
    // descriptor is still ours to close.
    if (!file) {
        status = PictureStatus::CannotOpenFile(errno);
        ::close(fd);
        return nullptr;
    }
    status = {};
    return file;
}

PictureStatus PictureFileLength(std::FILE* file, size_t& length)
{
    length = 0;
    if (std::fseek(file, 0, SEEK_END) != 0)
        return PictureStatus::CannotOpenFile(errno);
    const long end = std::ftell(file);
    // The rewind is part of the job: without it the next read would start at the end and get
    // nothing.
    if (end < 0 || std::fseek(file, 0, SEEK_SET) != 0)
        return PictureStatus::CannotOpenFile(errno);
    length = static_cast<size_t>(end);
    return {};
}

PictureStatus ReadPictureFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    PictureStatus status;
    PictureFileHandle file = OpenPictureFile(path, status);
    if (!file)
        return status;
    size_t length = 0;
    if (status = PictureFileLength(file.get(), length); !status)
        return status;
    // No picture block may exceed the cap, so neither may the file that holds one.
    if (length > DibBlock::kMaxBytes)
        return PictureStatus::Fail(PictureFault::TooLarge);
    bytes.resize(length);
    const size_t got = std::fread(bytes.data(), 1, bytes.size(), file.get());
    // got is where the data stopped. The partly filled buffer is emptied so that it isn't taken
    // for a whole file. An empty file passes with no bytes.
    if (got != bytes.size()) {
        bytes.clear();
        return PictureStatus::CutShortAt(got);
    }
    return {};
}
