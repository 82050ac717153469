#pragma once
// Reads a whole picture file into memory for the readers that parse bytes.

#include <cstdint>
#include <string>
#include <vector>

enum class PictureFileResult {
    Read,
    CannotOpen,
    ReadError,  // a read failed, or the file is larger than any picture we hold
};

PictureFileResult ReadPictureFile(const std::string& path, std::vector<uint8_t>& bytes);
