// hagiro-cli decode: a BMP becomes an RGBA PNG with the picture's colours and the mask as alpha;
// an unknown extension or an unreadable picture exits 1 with the program's message.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path kSuite = fs::path(HAGIRO_TESTDATA_DIR) / "bmpsuite";

struct CliRun {
    int exitCode;
    std::string errors;
};

class DecodeCommand : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "hagiro-decode-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder); }

    CliRun Decode(const fs::path& picture, const fs::path& png) const
    {
        const fs::path errors = folder / "stderr.txt";
        const std::string command = std::string("'") + HAGIRO_CLI_PATH + "' decode '" + picture.string() + "' '" +
                                    png.string() + "' 2>'" + errors.string() + "'";
        const int status = std::system(command.c_str());
        std::ifstream in(errors, std::ios::binary);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
    }

    fs::path folder;
};

}  // namespace

TEST_F(DecodeCommand, WritesColoursAndMaskAsAlphaWhateverTheExtensionCase)
{
    const fs::path picture = folder / "PAL8.BMP";
    fs::copy_file(kSuite / "g" / "pal8.bmp", picture);
    const fs::path png = folder / "out.png";
    const CliRun run = Decode(picture, png);
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const QImage have(QString::fromStdString(png.string()));
    const QImage want = QImage(QString::fromStdString((kSuite / "reference" / "pal8.png").string()))
                            .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(have.size(), want.size());
    int transparent = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) {
            const QRgb h = have.pixel(x, y);
            const QRgb w = want.pixel(x, y);
            ASSERT_EQ(qRgb(qRed(h), qGreen(h), qBlue(h)), qRgb(qRed(w), qGreen(w), qBlue(w))) << x << "," << y;
            // The file's table holds white, so exactly the white pixels are transparent.
            const bool white = (w & 0xFFFFFF) == 0xFFFFFF;
            ASSERT_EQ(qAlpha(h), white ? 0 : 255) << x << "," << y;
            transparent += white;
        }
    EXPECT_GT(transparent, 0);
}

TEST_F(DecodeCommand, FailuresExitOneWithTheProgramsMessage)
{
    struct Case {
        fs::path picture;
        const char* message;
    };
    const Case cases[] = {
        {kSuite / "g" / "pal8rle.bmp", "bmp画像うまくリード出来ません！！"},
        {folder / "missing.bmp", "bmp画像うまくリード出来ません！！"},
        {kSuite / "reference" / "pal8.png", "拡張子のチェック うまくリード出来ません！！"},
    };
    for (const auto& c : cases) {
        const fs::path png = folder / "never.png";
        const CliRun run = Decode(c.picture, png);
        EXPECT_EQ(run.exitCode, 1) << c.picture;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_FALSE(fs::exists(png)) << c.picture;
    }
}
