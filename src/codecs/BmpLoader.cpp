#include "codecs/BmpLoader.h"

#include <cstring>

#include "codecs/BmpReader.h"
#include "codecs/PictureAdoption.h"
#include "imaging/ByteOrder.h"
#include "imaging/DibMask.h"
#include "imaging/DibQuery.h"
#include "imaging/DibWiden.h"

namespace {
// A 24-bit file may carry a colour table for display on palette devices. Its pixels do not use
// it, so the table is dropped to give the true-colour form (colour count 0) the rest of the
// program expects; the other header fields stay as the file has them.
DibBlock DropTrueColorTable(const DibBlock& block)
{
    const uint8_t* dib = block.Data();
    const size_t width = static_cast<size_t>(DibGetWidth(dib));
    const size_t height = static_cast<size_t>(DibGetHeight(dib));
    const size_t rowsBytes = DibRowStride(3 * width) * height;
    DibBlock out = DibBlock::Allocate(kInfoHeaderSize + rowsBytes);
    if (!out)
        return out;
    std::memcpy(out.Data(), dib, kInfoHeaderSize);
    WriteLE32(out.Data() + 32, 0);  // biClrUsed
    WriteLE32(out.Data() + 36, 0);  // biClrImportant, which would move the rows again
    std::memcpy(out.Data() + kInfoHeaderSize, DibGetBits(dib), rowsBytes);
    return out;
}

// Brings a picture read from a file to one of the two forms: the palette form or true colour.
DibBlock ToModelForm(DibBlock block)
{
    const uint8_t* dib = block.Data();
    const uint32_t n = DibGetColorCount(dib) & 0xFFFF;
    switch (DibGetBitCount(dib)) {
    case 1: return DibUnpack1To8(block, n);
    case 4: return DibUnpack4To8(block, n);
    case 24: return n == 0 ? std::move(block) : DropTrueColorTable(block);
    default: return (n == 256 || n == 0) ? std::move(block) : DibWidenPalette8(block, n);
    }
}

PictureStatus Adopt(PictureStatus read, DibBlock block, int nColorMode, LoadedPicture& out)
{
    out.Clear();
    if (!read)
        return read;
    DibBlock picture = ToModelForm(std::move(block));
    if (!picture)
        return PictureStatus::Fail(PictureFault::OutOfMemory);
    DibBlock mask = DibMaskFromWhite(picture);
    return AdoptLoadedPicture(std::move(picture), std::move(mask), 5, nColorMode, ColorModeHalves::Both, out);
}
}  // namespace

PictureStatus LoadBmp(const std::string& path, int nColorMode, LoadedPicture& out)
{
    DibBlock block;
    PictureStatus read = BmpReadFile(path, block);
    return Adopt(read, std::move(block), nColorMode, out);
}

PictureStatus LoadBmpBytes(const uint8_t* data, size_t size, int nColorMode, LoadedPicture& out)
{
    DibBlock block;
    PictureStatus read = BmpRead(data, size, block);
    return Adopt(read, std::move(block), nColorMode, out);
}
