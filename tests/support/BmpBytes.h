#pragma once
// A picture block as the bytes of a BMP file: the 14-byte file header before the packed DIB.

#include <cstdint>
#include <vector>

#include "imaging/DibBlock.h"
#include "imaging/DibQuery.h"

inline std::vector<uint8_t> BmpBytes(const DibBlock& dib)
{
    std::vector<uint8_t> file{'B', 'M'};
    auto put32 = [&file](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    put32(static_cast<uint32_t>(14 + dib.Size()));
    put32(0);
    put32(14 + kInfoHeaderSize);
    file.insert(file.end(), dib.Data(), dib.Data() + dib.Size());
    return file;
}
