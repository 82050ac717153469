#include "codecs/BmpLoader.h"

#include <cstring>

#include "codecs/BmpReader.h"
#include "codecs/DibReduceTo8.h"
#include "imaging/ByteOrder.h"
#include "imaging/DibCreate.h"
#include "imaging/DibMask.h"
#include "imaging/DibPalette.h"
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

// The colour-mode rule: true colour reduced in 256-colour mode, 256 colours expanded in
// full-colour mode, anything else kept.
DibBlock ApplyColorMode(DibBlock picture, int nColorMode)
{
    const uint32_t colors = DibGetColorCount(picture.Data());
    if (colors == 0 && nColorMode == kColorMode256)
        return DibReduceTo8(picture);
    if (colors == 256 && nColorMode == kColorModeTrueColor)
        return DibExpand8To24(picture);
    return picture;
}

int Adopt(DibBlock block, int nColorMode, LoadedPicture& out)
{
    out.Clear();
    if (!block)
        return 0;
    DibBlock picture = ToModelForm(std::move(block));
    if (!picture)
        return 0;
    LoadedPicture loaded;
    loaded.kind = 5;
    loaded.mask = DibMaskFromWhite(picture);
    if (!loaded.mask)
        return 0;
    loaded.width = DibGetWidth(picture.Data());
    loaded.height = DibGetHeight(picture.Data());
    loaded.placement = {20, 20, 20 + loaded.width, 20 + loaded.height};

    loaded.picture = ApplyColorMode(std::move(picture), nColorMode);
    if (!loaded.picture)
        return 0;
    // Recorded after the colour-mode rule, so the count always describes the picture held.
    loaded.colorCount = static_cast<int>(DibGetColorCount(loaded.picture.Data()) & 0xFFFF);
    if (!DibCreatePalette(loaded.picture, loaded.picturePalette) && loaded.colorCount != 0)
        return 0;
    if (!DibCreatePalette(loaded.mask, loaded.maskPalette))
        return 0;
    out = std::move(loaded);
    return 1;
}
}  // namespace

int LoadBmp(const std::string& path, int nColorMode, LoadedPicture& out)
{
    return Adopt(BmpReadFile(path), nColorMode, out);
}

int LoadBmpBytes(const uint8_t* data, size_t size, int nColorMode, LoadedPicture& out)
{
    return Adopt(BmpRead(data, size), nColorMode, out);
}
