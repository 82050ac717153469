// Every reader refuses a picture over the pixel limit from its header, before allocating it: run
// under an address-space limit far below the announced size, a reader that allocated first would
// report running out of memory instead.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>
#include <functional>
#include <vector>

#include "codecs/BmpLoader.h"
#include "codecs/GifDecode.h"
#include "codecs/JpegDecode.h"
#include "codecs/JpegTestSupport.h"
#include "codecs/PngLoader.h"
#include "imaging/ByteOrder.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceIsOurs = false;  // the sanitizer reserves terabytes of shadow memory
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSpaceIsOurs = false;
#else
constexpr bool kAddressSpaceIsOurs = true;
#endif
#else
constexpr bool kAddressSpaceIsOurs = true;
#endif

// The process's address space now, in bytes.
size_t AddressSpaceInUse()
{
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Runs read with at most 64 MB more address space than the process holds now.
PictureStatus WithLittleMemory(const std::function<PictureStatus()>& read)
{
    rlimit saved{};
    getrlimit(RLIMIT_AS, &saved);
    rlimit tight = saved;
    tight.rlim_cur = AddressSpaceInUse() + (size_t{64} << 20);
    setrlimit(RLIMIT_AS, &tight);
    const PictureStatus status = read();
    setrlimit(RLIMIT_AS, &saved);
    return status;
}

// A 20000 x 20000 picture announced by each format in a few hundred bytes.
std::vector<uint8_t> HugeGif()
{
    return {'G', 'I', 'F', '8',  '9',  'a',  1,    0, 1, 0, 0,    0,    0, 0x2C, 0,
            0,   0,   0,   0x20, 0x4E, 0x20, 0x4E, 0, 2, 2, 0x4C, 0x01, 0, 0x3B};
}

std::vector<uint8_t> HugeBmp()
{
    std::vector<uint8_t> file(54 + 1024 + 64);
    file[0] = 'B';
    file[1] = 'M';
    WriteLE32(&file[10], 54 + 1024);
    WriteLE32(&file[14], 40);
    WriteLE32(&file[18], 20000);
    WriteLE32(&file[22], 20000);
    WriteLE16(&file[26], 1);
    WriteLE16(&file[28], 8);
    return file;
}

std::vector<uint8_t> HugeJpeg()
{
    JpegFixture small;
    small.sample = [](uint32_t, uint32_t) { return std::vector<uint8_t>{90, 90, 90}; };
    std::vector<uint8_t> file = EncodeJpeg(small);
    for (size_t i = 0; i + 9 < file.size(); ++i)
        if (file[i] == 0xFF && file[i + 1] == 0xC0) {
            file[i + 5] = 0x4E, file[i + 6] = 0x20;  // height, big-endian
            file[i + 7] = 0x4E, file[i + 8] = 0x20;  // width
            break;
        }
    return file;
}

// A signature, a header chunk and the start of the pixel data: all libpng reads before the sides
// are known.
std::vector<uint8_t> HugePng()
{
    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto chunk = [&file](const char* type, std::vector<uint8_t> data) {
        std::vector<uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        const uLong crc = crc32(0, body.data(), static_cast<uInt>(body.size()));
        const uint32_t length = static_cast<uint32_t>(data.size());
        file.insert(file.end(), {uint8_t(length >> 24), uint8_t(length >> 16), uint8_t(length >> 8), uint8_t(length)});
        file.insert(file.end(), body.begin(), body.end());
        file.insert(file.end(), {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)});
    };
    chunk("IHDR", {0, 0, 0x4E, 0x20, 0, 0, 0x4E, 0x20, 8, 2, 0, 0, 0});
    chunk("IDAT", {0x78, 0x9C, 0x03, 0x00});
    chunk("IEND", {});
    return file;
}

}  // namespace

TEST(PictureLimit, HugeAnnouncementsAreRefusedBeforeAnythingIsAllocated)
{
    if (!kAddressSpaceIsOurs)
        GTEST_SKIP() << "the address space belongs to the sanitizer";
    const std::vector<uint8_t> gif = HugeGif();
    const std::vector<uint8_t> bmp = HugeBmp();
    const std::vector<uint8_t> jpeg = HugeJpeg();
    const std::vector<uint8_t> png = HugePng();
    struct Case {
        const char* name;
        std::function<PictureStatus()> read;
    };
    const Case cases[] = {
        {"gif", [&] { return GifDecode(gif).status; }},
        {"bmp",
         [&] {
             LoadedPicture out;
             return LoadBmpBytes(bmp.data(), bmp.size(), kColorModeTrueColor, out);
         }},
        {"jpeg", [&] { return JpegDecodeBytes(jpeg.data(), jpeg.size()).status; }},
        {"png",
         [&] {
             LoadedPicture out;
             return LoadPngBytes(png.data(), png.size(), kColorModeTrueColor, out);
         }},
    };
    for (const Case& c : cases) {
        const PictureStatus status = WithLittleMemory(c.read);
        EXPECT_EQ(status.fault, PictureFault::TooLarge) << c.name;
        EXPECT_EQ(status.width, 20000) << c.name;
        EXPECT_EQ(status.height, 20000) << c.name;
    }
}
