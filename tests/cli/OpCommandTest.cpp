// hagiro-cli op: operations applied in order to a loaded picture, the result written like decode;
// a watermark's pattern joins the mask in the alpha, rows matched from the bottom.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "model/PictureEdit.h"

namespace {

namespace fs = std::filesystem;

struct CliRun {
    int exitCode;
    std::string errors;
};

// Writes v lowest byte first, as BMP headers store numbers: 54 becomes 36 00 00 00 in hex. The
// four bytes from at must already exist in out.
void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

class OpCommand : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "hagiro-op-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder); }

    // A 24-bit BMP whose pixel (x, y), y from the top, is colour(x, y).
    fs::path WriteBmp(int width, int height, const std::function<QRgb(int x, int y)>& colour) const
    {
        // BMP rows are padded to a multiple of four bytes: width 5 needs 15 bytes, and (15 + 3)
        // with its two low bits cleared gives 16.
        const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
        // The vector starts out zeroed, so row padding and the header fields not set below are 0.
        // 54 is the 14-byte file header plus the 40-byte info header.
        std::vector<uint8_t> file(54 + stride * static_cast<size_t>(height));
        file[0] = 'B';
        file[1] = 'M';
        Put32(file, 2, static_cast<uint32_t>(file.size()));
        // Offset of the first pixel byte, which must agree with the 54 used to place the pixels
        // below.
        Put32(file, 10, 54);
        Put32(file, 14, 40);
        Put32(file, 18, static_cast<uint32_t>(width));
        Put32(file, 22, static_cast<uint32_t>(height));
        file[26] = 1;
        file[28] = 24;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QRgb c = colour(x, y);
                // A positive height means the rows are stored bottom first, so y = 0 goes last. In
                // a 3 x 2 picture the stride is 12 and pixel (0, 0) starts at 54 + 12 * 1 = 66.
                // Each pixel is stored blue, green, red.
                uint8_t* px = &file[54 + stride * static_cast<size_t>(height - 1 - y) + 3 * static_cast<size_t>(x)];
                px[0] = static_cast<uint8_t>(qBlue(c));
                px[1] = static_cast<uint8_t>(qGreen(c));
                px[2] = static_cast<uint8_t>(qRed(c));
            }
        // The name is fixed, so a second call within a test replaces the first picture.
        const fs::path path = folder / "picture.bmp";
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        return path;
    }

    // The operations go in unquoted so that the shell splits them into separate arguments; an
    // empty string leaves just the two paths after op.
    CliRun Op(const std::string& operations, const fs::path& picture) const
    {
        const fs::path errors = folder / "stderr.txt";
        const std::string command = std::string("'") + HAGIRO_CLI_PATH + "' op " + operations + " '" +
                                    picture.string() + "' '" + Out().string() + "' 2>'" + errors.string() + "'";
        const int status = std::system(command.c_str());
        std::ifstream in(errors, std::ios::binary);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
    }

    // Every Op call writes to this one path, so check the exit code before Result(): after a
    // failed run the file may still be the one from an earlier call.
    fs::path Out() const { return folder / "out.png"; }
    QImage Result() const { return QImage(QString::fromStdString(Out().string())); }

    fs::path folder;
};

// A picture without white, so its mask shows every pixel.
QRgb Gradient(int x, int y)
{
    // Red depends on x and green on y, so in these small pictures no two pixels are alike and a
    // moved pixel shows.
    return qRgb(10 + x, 20 + y, 30);
}

}  // namespace

TEST_F(OpCommand, AppliesOperationsInOrder)
{
    const fs::path picture = WriteBmp(3, 2, Gradient);
    // The order matters: halving before inverting would turn red 10 into 250, not 122.
    const CliRun run = Op("invert rgbshift brightness 50", picture);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const QImage image = Result();
    ASSERT_EQ(image.size(), QSize(3, 2));
    // (10 + x, 20 + y, 30) inverted, channels rotated (R' = B, G' = R, B' = G), then halved.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // Pixel (0, 0) is (10, 20, 30), inverted (245, 235, 225), rotated (225, 245, 235), and
            // halved with the fraction dropped (112, 122, 117).
            const int r = 255 - (10 + x), g = 255 - (20 + y), b = 255 - 30;
            EXPECT_EQ(image.pixel(x, y), qRgba(b / 2, r / 2, g / 2, 255)) << x << ',' << y;
        }
}

TEST_F(OpCommand, GeometryChangesTheSize)
{
    const fs::path picture = WriteBmp(6, 4, Gradient);
    ASSERT_EQ(Op("rotate 90 1", picture).exitCode, 0);
    EXPECT_EQ(Result().size(), QSize(4, 6));
    // Starts again from the 6 x 4 file, not from the rotated result, so the size is expected to be
    // 6 x 4.
    ASSERT_EQ(Op("mirror flip trapezoid 50 3", picture).exitCode, 0);
    EXPECT_EQ(Result().size(), QSize(6, 4));
    // Mirroring takes the source's top-left pixel to x = 5 and flipping takes it to y = 3.
    EXPECT_EQ(Result().pixel(5, 3), Gradient(0, 0) | 0xFF000000u) << "mirrored and flipped";
}

TEST_F(OpCommand, WatermarkAlphaIsMaskAndPatternFromTheBottom)
{
    // 5 x 5 with one white (transparent) pixel at the bottom-left corner.
    const fs::path picture =
        WriteBmp(5, 5, [](int x, int y) { return x == 0 && y == 4 ? qRgb(255, 255, 255) : Gradient(x, y); });
    ASSERT_EQ(Op("watermark 3", picture).exitCode, 0);
    const QImage image = Result();
    // Pattern 3 is a checkerboard whose bottom row starts shown; the white pixel stays hidden.
    const char* want[] = {"#.#.#", ".#.#.", "#.#.#", ".#.#.", "..#.#"};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(qAlpha(image.pixel(x, y)), want[y][x] == '#' ? 255 : 0) << x << ',' << y;

    ASSERT_EQ(Op("watermark 3 watermark 7", picture).exitCode, 0);
    // Pattern 3 hides pixel (1, 0) and the mask shows it, so 255 here means the pattern is gone.
    EXPECT_EQ(qAlpha(Result().pixel(1, 0)), 255) << "type 7 removes the watermark";
}

TEST_F(OpCommand, RefusesBadOperationsWithAMessage)
{
    const fs::path picture = WriteBmp(2, 2, Gradient);
    struct Case {
        std::string operations;
        std::string message;
    };
    // Covers a name that does not exist, a value one past its limit, a word where a number
    // belongs, and no operation at all. Each message is a fragment looked up in the output, so the
    // text around it may change.
    const Case cases[] = {
        {"blur", "unknown operation blur"},
        {"brightness 201", "brightness needs P from 0 to 200"},
        {"colorize x", "colorize needs H from 0 to 255"},
        {"gradation 0 0 150 50 1 1 1", "gradation needs"},
        {"", "usage: op"},
    };
    for (const auto& c : cases) {
        const CliRun run = Op(c.operations, picture);
        EXPECT_EQ(run.exitCode, 1) << c.operations;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.operations << ": " << run.errors;
    }
    // The operation is valid here, so the failure comes from loading the picture.
    const CliRun missing = Op("invert", folder / "none.bmp");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.errors.find("bmp画像うまくリード出来ません！！"), std::string::npos) << missing.errors;
}

// Every operation the batch tool offers runs by its row's name, with the arguments its dialog
// starts at, on a picture the card window could hold.
TEST_F(OpCommand, EveryOperationOfTheTableRunsByName)
{
    const fs::path picture = WriteBmp(4, 3, Gradient);
    // Walking the table means a new row offered in the batch tool is tested without a change here,
    // and a row the CLI does not know by name fails.
    for (const PictureEditDescriptor& row : PictureEditDescriptors()) {
        if (!row.offeredInBatch)
            continue;
        // Builds the row's name followed by its starting arguments, separated by spaces, the form
        // Op expects.
        std::string words = row.name;
        for (const int argument : InitialPictureEdit(row).arguments)
            words += " " + std::to_string(argument);
        const CliRun run = Op(words, picture);
        EXPECT_EQ(run.exitCode, 0) << words << ": " << run.errors;
        EXPECT_FALSE(Result().isNull()) << words;
    }
}
