// Every file of the public GIF suite decodes: static files to their reference picture, animated
// ones to their last frame, whose own pixels show in the last reference frame where it is opaque.

#include <gtest/gtest.h>

#include <filesystem>

#include "codecs/GifDecode.h"
#include "codecs/GifTestSupport.h"
#include "codecs/PngReference.h"
#include "imaging/DibQuery.h"

namespace {

const std::filesystem::path kSuite = std::filesystem::path(HAGIRO_TESTDATA_DIR) / "gifsuite" / "gifs";

// The reference of the last frame: frames/NAME.png for a still, frames/NAME-K.png (highest K)
// for an animation.
std::filesystem::path LastReference(const std::string& stem)
{
    // The still name wins, so an animation must not also have a plain NAME.png beside its numbered
    // frames.
    const auto still = kSuite / "frames" / (stem + ".png");
    if (std::filesystem::exists(still))
        return still;
    // Counting down makes the first hit the highest K. A frame numbered above 64 would not be
    // found.
    for (int k = 64; k >= 0; --k) {
        const auto frame = kSuite / "frames" / (stem + "-" + std::to_string(k) + ".png");
        if (std::filesystem::exists(frame))
            return frame;
    }
    return {};
}

}  // namespace

TEST(GifSuite, EveryFileDecodesToItsReference)
{
    // Stops here when the folder is missing, since directory_iterator would throw on it.
    ASSERT_TRUE(std::filesystem::is_directory(kSuite)) << kSuite;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSuite)) {
        if (entry.path().extension() != ".gif")
            continue;
        ++files;
        const std::string name = entry.path().filename().string();
        const std::vector<uint8_t> bytes = ReadWholeFile(entry.path().string());
        const GifDecodeResult ours = GifDecode(bytes);
        ASSERT_TRUE(ours.picture) << name;
        const auto frames = DecodeWithGiflib(bytes);
        ASSERT_FALSE(frames.empty()) << name;
        const GiflibFrame& last = frames.back();
        const uint8_t* dib = ours.picture.Data();
        ASSERT_EQ(DibGetWidth(dib), last.width) << name;
        ASSERT_EQ(DibGetHeight(dib), last.height) << name;

        PngReference reference;
        ASSERT_TRUE(ReadPngReference(LastReference(entry.path().stem().string()).string(), reference)) << name;
        // The colour table starts right after the info header, four bytes per entry with blue
        // first.
        const uint8_t* table = dib + kInfoHeaderSize;
        const bool still = frames.size() == 1;
        int mismatches = 0;
        for (int y = 0; y < last.height; ++y) {
            for (int x = 0; x < last.width; ++x) {
                const uint8_t index = IndexAt(ours.picture, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
                // A wrong index counts once; the continue keeps its colour from being counted as a
                // second mismatch.
                if (index != last.indices[static_cast<size_t>(y * last.width + x)]) {
                    ++mismatches;
                    continue;
                }
                // The reference shows the whole screen while the frame may cover only part of it:
                // with left 10, frame column 3 is compared with reference column 13.
                const uint32_t rx = static_cast<uint32_t>(last.left + x);
                const uint32_t ry = static_cast<uint32_t>(last.top + y);
                if (rx >= reference.width || ry >= reference.height)
                    continue;
                const uint8_t* want = reference.At(rx, ry);
                const bool clear = ours.transparent == 1 && index == ours.transparentIndex;
                if (clear) {
                    // In a still, a transparent pixel must have alpha 0 in the reference. In an
                    // animation an earlier frame may show through it, so nothing can be expected
                    // there.
                    if (still && want[3] != 0)
                        ++mismatches;
                    continue;
                }
                const uint8_t* have = table + 4 * size_t{index};
                // Table entries are blue, green, red, but the reference is red, green, blue,
                // alpha, hence the crossed subscripts.
                if (have[2] != want[0] || have[1] != want[1] || have[0] != want[2] || want[3] != 255)
                    ++mismatches;
            }
        }
        EXPECT_EQ(mismatches, 0) << name;
    }
    // Without a minimum count, a folder with no GIF files would pass.
    EXPECT_GE(files, 13);
}
