// hagiro-cli decode: a BMP becomes an RGBA PNG with the picture's colours and the mask as alpha;
// an unknown extension or an unreadable picture exits 1 with the program's message and the reason.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/PictureMessages.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSuite = fs::path(HAGIRO_TESTDATA_DIR) / "bmpsuite";

// exitCode is -1 when the command did not end by exiting; errors holds the whole of its standard
// error.
struct CliRun {
    int exitCode;
    std::string errors;
};

class DecodeCommand : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so the pattern has to be a modifiable
        // string; each test gets a folder of its own.
        std::string pattern = (fs::temp_directory_path() / "hagiro-decode-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder); }

    CliRun Decode(const fs::path& picture, const fs::path& png) const
    {
        // std::system hands back a status but no output, so the shell sends standard error to a
        // file that is read afterwards. The single quotes keep a path with spaces as one argument.
        const fs::path errors = folder / "stderr.txt";
        const std::string command = std::string("'") + HAGIRO_CLI_PATH + "' decode '" + picture.string() + "' '" +
                                    png.string() + "' 2>'" + errors.string() + "'";
        const int status = std::system(command.c_str());
        std::ifstream in(errors, std::ios::binary);
        // The status from std::system is a wait status, not the exit code itself, so it goes
        // through WIFEXITED and WEXITSTATUS before a test compares it.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
    }

    fs::path folder;
};

}  // namespace

TEST_F(DecodeCommand, WritesColoursAndMaskAsAlphaWhateverTheExtensionCase)
{
    // The suite's BMP, and its reference PNG read as a picture of its own: both give the same.
    const fs::path bmp = folder / "PAL8.BMP";
    fs::copy_file(kSuite / "g" / "pal8.bmp", bmp);
    const fs::path reference = folder / "REFERENCE.PNG";
    fs::copy_file(kSuite / "reference" / "pal8.png", reference);
    // Qt decodes the reference here without the CLI, which makes it an independent source for the
    // expected colours and size.
    const QImage want = QImage(QString::fromStdString(reference.string())).convertToFormat(QImage::Format_ARGB32);
    for (const fs::path& picture : {bmp, reference}) {
        const fs::path png = folder / "out.png";
        const CliRun run = Decode(picture, png);
        ASSERT_EQ(run.exitCode, 0) << picture << ": " << run.errors;

        const QImage have(QString::fromStdString(png.string()));
        // Has to stop the test on a mismatch, because the loops below read both pictures with the
        // same coordinates.
        ASSERT_EQ(have.size(), want.size()) << picture;
        int transparent = 0;
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x) {
                const QRgb h = have.pixel(x, y);
                const QRgb w = want.pixel(x, y);
                // qRgb sets alpha to 255 on both sides, so this compares colour alone. A
                // transparent pixel must therefore still hold its white in the PNG.
                ASSERT_EQ(qRgb(qRed(h), qGreen(h), qBlue(h)), qRgb(qRed(w), qGreen(w), qBlue(w)))
                    << picture << " " << x << "," << y;
                // Neither file says what is transparent, so exactly the white pixels are.
                const bool white = (w & 0xFFFFFF) == 0xFFFFFF;
                ASSERT_EQ(qAlpha(h), white ? 0 : 255) << picture << " " << x << "," << y;
                transparent += white;
            }
        // Without at least one white pixel the alpha check above would have tested opaque pixels
        // alone.
        EXPECT_GT(transparent, 0);
    }
}

TEST_F(DecodeCommand, FailuresExitOneWithTheMessageAndTheReason)
{
    const fs::path pipe = folder / "f.gif";
    // Opening a pipe that has no writer blocks, so a CLI that tried to read it would hang the test
    // inside std::system.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The extension is a known one, yet the expected message is the general CannotRead, not one
    // for a picture format.
    const fs::path folderNamedLikeAPicture = folder / "photo.jpg";
    fs::create_directory(folderNamedLikeAPicture);
    // 30 bytes that announce a picture of 20000 x 20000 pixels.
    const fs::path huge = folder / "huge.gif";
    const uint8_t hugeGif[] = {'G', 'I', 'F', '8',  '9',  'a',  1,    0, 1, 0, 0,    0,    0, 0x2C, 0,
                               0,   0,   0,   0x20, 0x4E, 0x20, 0x4E, 0, 2, 2, 0x4C, 0x01, 0, 0x3B, 0};
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the CLI runs.
    std::ofstream(huge, std::ios::binary).write(reinterpret_cast<const char*>(hugeGif), sizeof hugeGif);
    // The reference PNG without its last 40 bytes: the pixel data ends early.
    const fs::path cutPng = folder / "cut.png";
    // A copy is cut, which leaves the suite's own file whole for the other tests.
    fs::copy_file(kSuite / "reference" / "pal8.png", cutPng);
    fs::resize_file(cutPng, fs::file_size(cutPng) - 40);

    using enum PictureFault;
    // The expected text is built from message and reason by PictureFailureLines, so the cases pin
    // down which failure is reported and leave the wording to that function.
    struct Case {
        fs::path picture;
        PictureFailureMessage message;
        PictureStatus reason;
    };
    const Case cases[] = {
        {kSuite / "g" / "pal8rle.bmp", PictureFailureMessage::Bmp,
         PictureStatus::UnsupportedVariant(PictureVariant::BmpCompressed, 1)},
        {folder / "missing.bmp", PictureFailureMessage::Bmp, PictureStatus::CannotOpenFile(ENOENT)},
        // Refused at once, never waited on.
        {pipe, PictureFailureMessage::Gif, PictureStatus::NotRegular(FileNodeKind::Pipe)},
        {folderNamedLikeAPicture, PictureFailureMessage::CannotRead, PictureStatus::NotRegular(FileNodeKind::Folder)},
        {huge, PictureFailureMessage::Gif, {.fault = TooLarge, .width = 20000, .height = 20000}},
        {cutPng, PictureFailureMessage::Png, PictureStatus::Fail(Corrupt)},
    };
    for (const auto& c : cases) {
        // No run may create this file, so one name serves all the cases; a leftover from one would
        // show up in the check after it.
        const fs::path png = folder / "never.png";
        const CliRun run = Decode(c.picture, png);
        EXPECT_EQ(run.exitCode, 1) << c.picture;
        // (Qt may put a line of its own before ours.)
        const std::string lines = "hagiro-cli: " + PictureFailureLines(c.message, c.reason, c.picture.string()) + "\n";
        EXPECT_TRUE(run.errors.ends_with(lines)) << run.errors << "\nwant:\n" << lines;
        EXPECT_FALSE(fs::exists(png)) << c.picture;
    }

    // The bytes are a BMP that decodes under its own name, so the refusal can come from the
    // extension alone.
    const fs::path tiff = folder / "scan.tif";
    fs::copy_file(kSuite / "g" / "pal8.bmp", tiff);
    const CliRun unknown = Decode(tiff, folder / "never.png");
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.errors.ends_with("hagiro-cli: 拡張子のチェック うまくリード出来ません！！\n"))
        << unknown.errors;
}

TEST_F(DecodeCommand, FollowsASymbolicLinkToAPicture)
{
    // The pipe and the folder above are refused for not being regular files; a link must be judged
    // by its target, which is one.
    const fs::path link = folder / "link.bmp";
    fs::create_symlink(kSuite / "g" / "pal8.bmp", link);
    const CliRun run = Decode(link, folder / "out.png");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(fs::exists(folder / "out.png"));
}
