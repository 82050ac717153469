// Adoption through every loader: each source below carries the same 2 x 2 picture whose top-right
// pixel is transparent by that source's own rule (white, a transparent index, a mask, an outline).

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "imaging/DibQuery.h"
#include "model/CClipDIB2.h"
#include "model/ClipPictures.h"

using cliptest::Form;
using cliptest::GridPicture;

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the low byte first and drops everything above 16 bits, which Put32 relies on for its
// upper half.
void Put16(Bytes& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(Bytes& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Copies header, colour table and pixels in one go, as the block holds them in a row.
void Append(Bytes& out, const DibBlock& block)
{
    out.insert(out.end(), block.Data(), block.Data() + block.Size());
}

// The 14 bytes that stand before a DIB in a BMP file. The size field counts these 14 bytes as
// well, and the two reserved words are written as one zero dword.
void AppendFileHeader(Bytes& out, size_t dibBytes)
{
    out.push_back('B');
    out.push_back('M');
    Put32(out, static_cast<uint32_t>(14 + dibBytes));
    Put32(out, 0);
    Put32(out, 54);
}

// CTest runs the tests of this file side by side: each process writes files of its own.
std::string PrivatePath(const std::string& name)
{
    return testing::TempDir() + "clip_" + std::to_string(::getpid()) + "_" + name;
}

std::string WriteFile(const std::string& name, const Bytes& bytes)
{
    const std::string path = PrivatePath(name);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a loader opens the path.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// White at the top right: transparent for the white-mask loaders.
LoadedPicture WhiteCorner(Form form)
{
    return GridPicture({"rw", "gb"}, form);
}

std::string BmpFile()
{
    const LoadedPicture picture = WhiteCorner(Form::TrueColour);
    Bytes file;
    AppendFileHeader(file, picture.picture.Size());
    Append(file, picture.picture);
    return WriteFile("corner.bmp", file);
}

// The file is two words, the byte length of the picture, the picture and then the mask, with
// nothing between them. The '.' in the grid is the transparent pixel, so here transparency comes
// from the mask and not from white.
std::string Clp2File()
{
    // The picture in palette form, so that its length also holds the mask.
    const LoadedPicture picture = GridPicture({"r.", "gb"}, Form::Palette);
    Bytes file;
    Put16(file, 5);
    Put16(file, 0);
    Put32(file, static_cast<uint32_t>(picture.picture.Size()));
    Append(file, picture.picture);
    Bytes mask(picture.mask.Data(), picture.mask.Data() + picture.mask.Size());
    // What remains after the header and table is the pixel data: two rows of 2 pixels, each padded
    // to 4 bytes, give 8.
    const uint32_t pixelBytes = static_cast<uint32_t>(mask.size() - kPaletteDibPrefix);
    for (int i = 0; i < 4; ++i)
        mask[20 + i] = static_cast<uint8_t>(pixelBytes >> (8 * i));  // biSizeImage
    file.insert(file.end(), mask.begin(), mask.end());
    return WriteFile("corner2.clp", file);
}

// Four words come first, then the outline points as pairs of words, then a complete BMP file with
// its own file header. No pixel of the grid is white, so the outline alone must make the corner
// transparent.
std::string Clp1File()
{
    // An L-shaped outline leaving out the top-right pixel (lines count from 1 at the top).
    const LoadedPicture picture = GridPicture({"rr", "gb"}, Form::Palette);
    const int points[][2] = {{0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {0, 3}};
    Bytes file;
    Put16(file, 0);
    Put16(file, 1);
    Put16(file, 0);
    // The number of points; it must change together with the array above.
    Put16(file, 6);
    for (const auto& p : points) {
        Put16(file, static_cast<uint32_t>(p[0]));
        Put16(file, static_cast<uint32_t>(p[1]));
    }
    AppendFileHeader(file, picture.picture.Size());
    Append(file, picture.picture);
    return WriteFile("corner1.clp", file);
}

// One way to fill a clip: adopt returns 1 on success, and kind is what Kind() must report
// afterwards.
struct Source {
    const char* name;
    std::function<int(CClipDIB2&, int nColorMode)> adopt;
    int kind;
};

// The list is built once, on the first call, but the files and pictures are made inside the
// lambdas. Each load therefore gets fresh input, and a file is written again for the second colour
// mode.
const std::vector<Source>& Sources()
{
    static const std::vector<Source> sources = {
        {"bmp", [](CClipDIB2& c, int mode) { return c.LoadBmp(BmpFile(), mode); }, 5},
        {"clp2", [](CClipDIB2& c, int mode) { return c.LoadClip2(Clp2File(), mode); }, 5},
        {"clp1", [](CClipDIB2& c, int mode) { return c.LoadClip1(Clp1File(), mode); }, 5},
        {"jpeg", [](CClipDIB2& c, int mode) { return c.SetFromJpegDib(WhiteCorner(Form::TrueColour).picture, mode); },
         5},
        {"gif",
         [](CClipDIB2& c, int mode) {
             // GridPicture numbers the colours in order of appearance: 'w' is index 1.
             return c.SetFromGifDib(WhiteCorner(Form::Palette).picture, true, 1, mode);
         },
         5},
    };
    return sources;
}

}  // namespace

TEST(CClipDIB2Load, EveryLoaderGivesPictureMaskAndPlacement)
{
    for (const Source& source : Sources())
        for (int mode : {kColorModeTrueColor, kColorMode256}) {
            CClipDIB2 clip;
            // Moves the empty clip away first, so that the rectangle below shows that loading sets
            // the position to (20, 20) whatever it was before. The 2 x 2 picture then ends at 22.
            clip.MoveTo(300, 300);
            ASSERT_EQ(source.adopt(clip, mode), 1) << source.name << " mode " << mode;
            EXPECT_EQ(clip.ImageRect(), (RECT{20, 20, 22, 22})) << source.name;
            EXPECT_EQ(clip.Kind(), source.kind) << source.name;
            EXPECT_EQ(clip.Colors(), mode) << source.name;
            // The lower 16 bits of the colour count are compared, so the picture itself must have
            // the requested depth and not just the value Colors() returns.
            EXPECT_EQ(DibGetColorCount(clip.Dib().Data()) & 0xFFFF, static_cast<uint32_t>(mode)) << source.name;
            ASSERT_NE(clip.MaskPalette(), nullptr);
            EXPECT_FALSE(clip.MaskPalette()->IsEmpty()) << source.name;
            ASSERT_NE(clip.ShownMask(), nullptr) << source.name;
            // Rows are stored from the bottom up: mask[0] and mask[1] are the bottom row, and the
            // top row starts one stride later. The single 0 belongs to the top-right pixel; the
            // other three are 255, shown.
            const uint8_t* mask = DibGetBits(clip.ShownMask()->Data());
            const size_t stride = DibRowStride(2);
            EXPECT_EQ((std::vector<int>{mask[stride], mask[stride + 1], mask[0], mask[1]}),
                      (std::vector<int>{255, 0, 255, 255}))
                << source.name << " mode " << mode << ": mask top row, then bottom row";
        }
}

TEST(CClipDIB2Load, AFailedLoadLeavesTheClipEmpty)
{
    const std::string missing = PrivatePath("no_such_file");
    // The file exists and can be read but does not start with "BM", so it tests the refusal of the
    // content, where the missing path tests the opening.
    const std::string notAPicture = WriteFile("garbage.bin", Bytes(100, 0x5A));
    const std::vector<std::pair<const char*, std::function<int(CClipDIB2&)>>> failures = {
        {"bmp missing", [&](CClipDIB2& c) { return c.LoadBmp(missing, 0); }},
        {"bmp garbage", [&](CClipDIB2& c) { return c.LoadBmp(notAPicture, 0); }},
        {"clp1 garbage", [&](CClipDIB2& c) { return c.LoadClip1(notAPicture, 0); }},
        {"clp2 missing", [&](CClipDIB2& c) { return c.LoadClip2(missing, 0); }},
        {"jpeg null", [](CClipDIB2& c) { return c.SetFromJpegDib(DibBlock{}, 0); }},
        {"gif null", [](CClipDIB2& c) { return c.SetFromGifDib(DibBlock{}, false, 0, 0); }},
    };
    for (const auto& [name, fail] : failures) {
        CClipDIB2 clip;
        // The clip gets a good picture first. A failing load must then remove that picture and its
        // mask; with an empty clip the checks below would pass even if nothing were cleared.
        ASSERT_EQ(clip.LoadBmp(BmpFile(), 0), 1);
        EXPECT_EQ(fail(clip), 0) << name;
        EXPECT_FALSE(clip.HasPicture()) << name;
        EXPECT_EQ(clip.ShownMask(), nullptr) << name;
    }
}
