#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "PngReference.h"
#include "codecs/BmpLoader.h"
#include "imaging/DibQuery.h"

// The public BMP conformance files, read in place. Every file inside the model decodes to the
// colours of its reference picture; every other file is refused, none crashes or reads out of
// bounds (run under the sanitizers in CI).

namespace {
const std::filesystem::path kSuite = std::filesystem::path(HAGIRO_TESTDATA_DIR) / "bmpsuite";

// File (relative to the suite) -> reference picture.
const std::map<std::string, std::string> kDecoded = {
    {"g/pal1.bmp", "pal1.png"},
    {"g/pal1bg.bmp", "pal1bg.png"},
    {"g/pal1wb.bmp", "pal1.png"},
    {"g/pal4.bmp", "pal4.png"},
    {"g/pal4gs.bmp", "pal4gs.png"},
    {"g/pal8.bmp", "pal8.png"},
    {"g/pal8-0.bmp", "pal8.png"},
    {"g/pal8gs.bmp", "pal8gs.png"},
    {"g/pal8nonsquare.bmp", "pal8nonsquare-e.png"},
    {"g/pal8w124.bmp", "pal8w124.png"},
    {"g/pal8w125.bmp", "pal8w125.png"},
    {"g/pal8w126.bmp", "pal8w126.png"},
    {"g/rgb24.bmp", "rgb24.png"},
    {"g/rgb24pal.bmp", "rgb24.png"},
    // Questionable but inside the model: a one-entry table, and a header that says 40 bytes.
    {"q/pal1p1.bmp", "pal1p1.png"},
    {"q/pal8os2v2-40sz.bmp", "pal8.png"},
    // Unused bytes between the table and the rows, which start where the file header says.
    {"q/pal8offs.bmp", "pal8.png"},
};

// Damaged only in fields the reader does not use (file size, image size, density, planes) or
// with indices past the table, which read the zero-filled entries: inside the model, adopted.
const std::set<std::string> kAdoptedWithoutReference = {
    "b/badbitssize.bmp", "b/baddens1.bmp",  "b/baddens2.bmp",
    "b/badfilesize.bmp", "b/badplanes.bmp", "b/pal8badindex.bmp",
};

std::string Relative(const std::filesystem::path& path)
{
    return std::filesystem::relative(path, kSuite).generic_string();
}

void ExpectColours(const std::string& name, const LoadedPicture& p, const PngReference& ref)
{
    ASSERT_EQ(static_cast<uint32_t>(p.width), ref.width) << name;
    ASSERT_EQ(static_cast<uint32_t>(p.height), ref.height) << name;
    ASSERT_EQ(DibGetBitCount(p.picture.Data()), 24) << name;
    const uint8_t* bits = DibGetBits(p.picture.Data());
    const size_t stride = DibRowStride(3 * static_cast<size_t>(p.width));
    int mismatches = 0;
    for (uint32_t y = 0; y < ref.height; ++y) {
        const uint8_t* row = bits + stride * (ref.height - 1 - y);
        for (uint32_t x = 0; x < ref.width; ++x) {
            const uint8_t* have = row + 3 * x;
            const uint8_t* want = ref.At(x, y);
            if (have[2] != want[0] || have[1] != want[1] || have[0] != want[2]) {
                if (++mismatches <= 3)
                    ADD_FAILURE() << name << " pixel (" << x << ", " << y << "): have RGB(" << int(have[2]) << ", "
                                  << int(have[1]) << ", " << int(have[0]) << "), want RGB(" << int(want[0]) << ", "
                                  << int(want[1]) << ", " << int(want[2]) << ")";
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << name;
}
}  // namespace

TEST(BmpSuite, EveryFileDecodesExactlyOrIsRefused)
{
    ASSERT_TRUE(std::filesystem::is_directory(kSuite)) << kSuite;
    std::set<std::string> seen;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSuite)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".bmp")
            continue;
        const std::string name = Relative(entry.path());
        seen.insert(name);
        for (const int mode : {kColorModeTrueColor, kColorMode256}) {
            LoadedPicture p;
            const bool result = static_cast<bool>(LoadBmp(entry.path().string(), mode, p));
            const bool inside = kDecoded.count(name) || kAdoptedWithoutReference.count(name);
            ASSERT_EQ(result, inside) << name << " in colour mode " << mode;
            if (!inside) {
                EXPECT_FALSE(p.picture) << name;
                continue;
            }
            EXPECT_EQ(DibGetWidth(p.mask.Data()), p.width) << name;
            EXPECT_EQ(DibGetHeight(p.mask.Data()), p.height) << name;
            EXPECT_EQ(p.colorCount, mode == kColorModeTrueColor ? 0 : 256) << name;
            const auto decoded = kDecoded.find(name);
            if (mode == kColorModeTrueColor && decoded != kDecoded.end()) {
                PngReference ref;
                ASSERT_TRUE(ReadPngReference((kSuite / "reference" / decoded->second).string(), ref))
                    << decoded->second;
                ExpectColours(name, p, ref);
            }
        }
    }
    for (const auto& [name, reference] : kDecoded)
        EXPECT_TRUE(seen.count(name)) << name << " is missing from the suite";
}
