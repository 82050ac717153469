#pragma once
// Opening and reading picture files. Only regular files are read: a folder, named pipe or device
// named like a picture is refused at once, never waited on. A symbolic link is followed.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "codecs/PictureStatus.h"

struct PictureFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using PictureFileHandle = std::unique_ptr<std::FILE, PictureFileCloser>;

// The file open for reading in binary mode, or null with the reason in status (CannotOpen with
// the system's error, or NotRegularFile).
PictureFileHandle OpenPictureFile(const std::string& path, PictureStatus& status);

// The open file's length in bytes, the file left at its start; CannotOpen with the system's
// error when it cannot be measured.
PictureStatus PictureFileLength(std::FILE* file, size_t& length);

// The whole file. CutShort when a read fails; TooLarge when the file is larger than any picture
// block we hold.
PictureStatus ReadPictureFile(const std::string& path, std::vector<uint8_t>& bytes);
