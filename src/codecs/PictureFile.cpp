#include "codecs/PictureFile.h"

#include <cstdio>
#include <memory>

#include "imaging/DibBlock.h"

namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
}  // namespace

PictureFileResult ReadPictureFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return PictureFileResult::CannotOpen;
    if (std::fseek(file.get(), 0, SEEK_END) != 0)
        return PictureFileResult::ReadError;
    const long length = std::ftell(file.get());
    // No picture block may exceed the cap, so neither may the file that holds one.
    if (length < 0 || static_cast<unsigned long>(length) > DibBlock::kMaxBytes ||
        std::fseek(file.get(), 0, SEEK_SET) != 0)
        return PictureFileResult::ReadError;
    bytes.resize(static_cast<size_t>(length));
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        bytes.clear();
        return PictureFileResult::ReadError;
    }
    return PictureFileResult::Read;
}
